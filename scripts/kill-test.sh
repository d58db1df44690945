#!/bin/sh
# The kill test at full length: the game killed (SIGKILL) KILLS times (default 300)
# over whole games on one data folder, each restart checked. Prints the figures line
# ("kill test: kills=... restarts=... states-checked=... faults=..."). Needs the
# sanitizer build (scripts/setup.sh test) or BUILD=<build folder>.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-asan}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
TRIPEAKS_KILLS=${KILLS:-300} "$BUILD/tests/tests_e2e" --gtest_filter='KillTest.*' 2>&1 |
    grep -E '^kill test:|Failure|^\[  (PASSED|FAILED)' | grep -v ' run [0-9]* killed'
