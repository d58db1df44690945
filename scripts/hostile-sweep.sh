#!/bin/sh
# The hostile-value sweep at full length: each stored key given each hostile value in
# turn (negative, zero, the int extremes, NaN, huge and bracketed texts, the wrong
# type); every run must start, win a game and record the win. Prints the number of
# runs and any failure. Needs the sanitizer build or BUILD=<build folder>.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-asan}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
TRIPEAKS_HOSTILE=each "$BUILD/tests/tests_e2e" --gtest_filter='HostileStore.*' 2>&1 |
    grep -E '^hostile store:|Failure|Trace|^\[  (PASSED|FAILED)|runtime error|ERROR: AddressSanitizer' 
