#!/bin/sh
# The hostile-value sweep at full length: each stored key given each hostile value in
# turn (negative, zero, the int extremes, NaN, huge and bracketed texts, the wrong
# type); every run must start, win a game and record the win. Prints one line per run
# ("hostile store: run N KEY = VALUE: ok" or FAILED), the number of runs and every
# failure with its message; the whole output goes to LOG (default
# <build>/hostile-sweep.log). SHARD=I/N runs only every N-th pair from the I-th, so N
# of these can share the sweep. Needs the sanitizer build or BUILD=<build folder>.
# Exits with the test's status.
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build-asan}
LOG=${LOG:-$BUILD/hostile-sweep.log}
. scripts/test-env.sh
status=0
TRIPEAKS_HOSTILE=each TRIPEAKS_HOSTILE_SHARD=${SHARD:-0/1} \
    "$BUILD/tests/tests_e2e" --gtest_filter='EveryKind/HostileStore.*' > "$LOG" 2>&1 || status=$?
awk '/^hostile store:|^\[  (PASSED|FAILED)|runtime error|ERROR: AddressSanitizer/ { print }
     /Failure$/ { n = 4 } n > 0 { print; n-- } /^Google Test trace:/ { t = 2 } t > 0 { print; t-- }' "$LOG"
exit "$status"
