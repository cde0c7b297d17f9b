#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer: builds
# the program and every test in build-asan/ and runs them all through ctest.
# Any sanitizer report fails its test; leaks count too, except those that
# tools/lsan.supp names (inside Qt and the system libraries only). Any compiler
# warning fails the build.
#
#   tools/sanitize.sh [ctest options]      (also: ./test --sanitize [ctest options])
#
# It builds and tests on every processor (BUILD_JOBS and TEST_JOBS choose fewer).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ASAN_BUILD="$ROOT/build-asan"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The kill tests' hundred kills of each rewrite prove the files whole in the
# plain suite; here a few kills of each run its code under the sanitizers,
# which a killed process cannot report on anyway.
export HALVICOR_KILLS="${HALVICOR_KILLS:-8}"

install_test_packages
build_project "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON -DBUILD_TESTING=ON "${CHECKED[@]}"
cd "$ASAN_BUILD"
ctest --output-on-failure -j"${TEST_JOBS:-$(nproc)}" "$@"
