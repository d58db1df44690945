#!/bin/sh
# The kill test at full length: the game killed (SIGKILL) KILLS times (default 300)
# over whole games on one data folder, each restart checked. Prints the figures line
# ("kill test: kills=... restarts=... states-checked=... faults=...") and every failure
# with its message; the whole output, one line per run, goes to LOG (default
# <build>/kill-test.log, to follow with tail -f). SEED=N plays another sequence of
# kills, so several of these can share a long run. Needs the sanitizer build
# (scripts/setup.sh test) or BUILD=<build folder>. Exits with the test's status.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-asan}
LOG=${LOG:-$BUILD/kill-test.log}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
status=0
TRIPEAKS_KILLS=${KILLS:-${TRIPEAKS_KILLS:-300}} TRIPEAKS_KILL_SEED=${SEED:-0} \
    "$BUILD/tests/tests_e2e" --gtest_filter='KillTest.*' > "$LOG" 2>&1 || status=$?
awk '/^kill test: kills=|^\[  (PASSED|FAILED)/ { print } /Failure$/ { n = 3 } n > 0 { print; n-- }' "$LOG"
exit "$status"
