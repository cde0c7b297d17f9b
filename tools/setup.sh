# Shared by ./run, ./test and tools/sanitize.sh: installs the Debian packages
# the build needs (only those missing), generates the comma locale the tests
# run under, and configures and builds the project in a build folder of its
# own for each use, so that none rebuilds what another built:
#   build/          ./run: the program alone, RelWithDebInfo
#   build-test/     ./test: the program, the tests, the benchmarks, the fuzz replays
#   build-release/  Installing (README): the program alone, Release; the whole ./test builds it too
#   build-asan/     tools/sanitize.sh: everything with the sanitizers
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
TEST_BUILD="$ROOT/build-test"
RELEASE_BUILD="$ROOT/build-release"
# What building the program needs; also what Installing needs.
PROGRAM_PACKAGES=(cmake g++ make qt6-base-dev qt6-charts-dev libgl-dev libsqlite3-dev libjpeg-dev)
# What the tests need besides: GoogleTest, Google Benchmark, xlrd (reads the
# exported spreadsheets back), the locale generator, the desktop entry's
# checker, an X server with a window manager and the X tools that read its
# windows (xprop, xwininfo) for the window tests that need a real display, a
# session bus with the desktop's accessibility bus and the Python bindings that
# read it as a screen reader does (tests/support/with-accessibility-bus.sh),
# and the formatter whose output the format check compares (tools/format.py).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev python3-xlrd locales desktop-file-utils xvfb openbox
               x11-utils dbus at-spi2-core python3-pyatspi clang-format-14)
# A locale that writes numbers with a decimal comma: tests check that files and
# messages keep "1.5" under it.
TEST_LOCALE=de_DE.UTF-8

# install_missing_packages <package>...: installs those of them that are missing.
install_missing_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}

install_program_packages() { install_missing_packages "${PROGRAM_PACKAGES[@]}"; }

install_test_packages() {
    install_missing_packages "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    generate_test_locale
}

# Generates $TEST_LOCALE once; does nothing when it is already there.
generate_test_locale() {
    local wanted="${TEST_LOCALE%.UTF-8}.utf8"
    locale -a 2>/dev/null | grep -qix "$wanted" && return 0
    echo "Generating the locale $TEST_LOCALE"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    local line="$TEST_LOCALE UTF-8"
    if grep -qE "^[# ]*$line\$" /etc/locale.gen 2>/dev/null; then
        $sudo sed -i -E "s/^[# ]*($line)\$/\1/" /etc/locale.gen
    else
        echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen >/dev/null
}

# build_project <build folder> [cmake options]: configures with the options
# (each given every time, so that a folder keeps the set its command gives it)
# and builds, with BUILD_JOBS jobs when set.
build_project() {
    local build="$1"
    shift
    cmake -S "$ROOT" -B "$build" "$@" >/dev/null
    cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}"
}

# The options of the builds that check the code (./test, tools/sanitize.sh):
# any compiler warning fails them.
CHECKED=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
