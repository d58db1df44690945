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
. scripts/test-env.sh
status=0
TRIPEAKS_KILLS=${KILLS:-${TRIPEAKS_KILLS:-300}} TRIPEAKS_KILL_SEED=${SEED:-0} \
    "$BUILD/tests/tests_e2e" --gtest_filter='KillTest.*' > "$LOG" 2>&1 || status=$?
awk '/^kill test: kills=|^\[  (PASSED|FAILED)/ { print } /Failure$/ { n = 3 } n > 0 { print; n-- }' "$LOG"
exit "$status"
