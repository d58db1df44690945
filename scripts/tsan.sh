#!/usr/bin/env bash
# The tests that run more than one thread, built and run under ThreadSanitizer in their
# own tree (build-tsan/; the address sanitizer cannot share a build with it):
#   scripts/tsan.sh              configure if needed, build, run the threaded tests
#   scripts/tsan.sh 'REGEX'      the same for the ctest names matching REGEX instead
# JOBS=N sets the build's and the run's parallelism (default: all cores). Every race
# report stops its test (halt_on_error) and fails the run; the script exits with ctest's
# status.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-tsan}
JOBS=${JOBS:-$(nproc)}
# The still-winnable worker (the judge and its position search, the end-to-end games
# through the watch and the stuck panel, the honest statistics decided at a game's end),
# the sheets decoded on a worker thread (theme and card resources, bundles), the
# proven-deal batches on a thread pool, and the loopback HTTP server's thread. Every
# end-to-end test runs the worker too: `scripts/tsan.sh .` runs them all (long, and the
# largest screens want several GB).
THREADED='PositionJudge|PositionSearch|Winnable|HonestStatistic|ThemeResources|ResoucesManager|ContentBundle|BatchGenerator|DealSolver|UserInfo'
PATTERN=${1:-$THREADED}

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DTRIPEAKS_SANITIZE=thread -DTRIPEAKS_BENCH=OFF "${launcher[@]}"
fi
cmake --build "$BUILD" -j "$JOBS"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# second_deadlock_stack: both stacks of a lock-order report; the history size keeps the
# old accesses of a long search in memory so a race names both sides.
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:history_size=4}
ctest --test-dir "$BUILD" -R "$PATTERN" --output-on-failure -j "$JOBS"
