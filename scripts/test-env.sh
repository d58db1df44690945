# The environment the sanitizer build's tests run in, sourced (`. scripts/test-env.sh`
# from the checkout's top folder) by `setup.sh test`, kill-test.sh and hostile-sweep.sh:
# no window or sound device, sanitizers that stop at their first report (options given
# beforehand stay), and the leak suppressions for the system libraries.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
