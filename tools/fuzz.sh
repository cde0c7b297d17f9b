#!/usr/bin/env bash
# The fuzz targets of fuzz/ as libFuzzer programs, built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/.
#
#   tools/fuzz.sh build                          installs clang if missing, builds every target
#   tools/fuzz.sh run <target> [seconds] [opts]  fuzzes one target (default 600 s); extra libFuzzer options follow
#   tools/fuzz.sh all [seconds] [jobs]           every target for <seconds> each, at most <jobs> (default 3)
#                                                at once, then a summary: "all 600" takes about
#                                                ceil(30 targets / 3) x 10 min = 100 minutes
#   tools/fuzz.sh list                           the targets
#
# HALVICOR_FUZZ_SMALL_PIECES=1 in the environment makes the targets that read
# the tickets file read it in pieces of 16 to 64 bytes (fuzz/support/fuzzsupport.h).
#
# fuzz/limits.txt holds the own options (input length, memory limit) of the
# targets that need other than the defaults here; they come after the defaults
# and before the options of the command line.
#
# A run starts from the checked-in corpus fuzz/corpus/<target>/ and keeps the
# inputs it finds in build-fuzz/corpus/<target>/; a failing input is saved in
# build-fuzz/crashes/<target>/ and its report in build-fuzz/logs/<target>.log.
# Once the fault is fixed, copy the input into fuzz/corpus/<target>/, where the
# replay test of ./test runs it from then on.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-fuzz"
JOBS="${BUILD_JOBS:-3}"

install_clang() {
    if command -v clang++ >/dev/null; then
        local version
        version="$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)"
        dpkg-query -W -f='${Status}' "libclang-rt-$version-dev" 2>/dev/null | grep -q "install ok installed" && return
    fi
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang libclang-rt-dev ||
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq clang "libclang-rt-$(clang++ --version |
            sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)-dev"
}

targets() { (cd "$ROOT/fuzz" && ls ./*_fuzz.cpp | sed 's|^\./||; s|_fuzz\.cpp$||'); }

build() {
    install_clang
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON -DBUILD_TESTING=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$BUILD" -j"$JOBS" --target fuzz_targets
}

# The options of fuzz/limits.txt for a target (none when it is not listed).
limits() {
    [ -f "$ROOT/fuzz/limits.txt" ] || return 0
    awk -v t="$1" '$1 == t { $1 = ""; print }' "$ROOT/fuzz/limits.txt"
}

run() {
    local target="$1" seconds="${2:-600}"
    shift 2 || shift $#
    local own
    read -r -a own <<<"$(limits "$target")"
    local program="$BUILD/fuzz/${target}_fuzz"
    [ -x "$program" ] || { echo "no fuzz program $program: run tools/fuzz.sh build" >&2; exit 2; }
    mkdir -p "$BUILD/corpus/$target" "$BUILD/crashes/$target" "$BUILD/logs"
    # Qt and the system libraries are not instrumented; leaks are checked by the sanitizer suite.
    ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$program" "$BUILD/corpus/$target" "$ROOT/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$BUILD/crashes/$target/" "${own[@]}" "$@" >"$BUILD/logs/$target.log" 2>&1 || true
    summary "$target"
}

summary() {
    local target="$1" log="$BUILD/logs/$1.log"
    local runs crashes
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    # slow-unit-* files are inputs that took long, not failures.
    crashes="$(find "$BUILD/crashes/$target" -type f ! -name 'slow-unit-*' | wc -l)"
    printf '%-16s %12s executions  %3s failing inputs  (%s)\n' "$target" "${runs:-?}" "$crashes" "$log"
}

case "${1:-}" in
    build) build ;;
    list) targets ;;
    run) [ $# -ge 2 ] || { echo "usage: $0 run <target> [seconds] [libFuzzer options]" >&2; exit 2; }
         shift; run "$@" ;;
    all)
        seconds="${2:-600}"
        parallel="${3:-3}"
        targets | xargs -P "$parallel" -I{} "$0" run {} "$seconds" >/dev/null
        for t in $(targets); do summary "$t"; done ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
esac
