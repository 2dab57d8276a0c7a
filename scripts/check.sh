#!/bin/sh
# make check: the whole project built with AddressSanitizer and
# UndefinedBehaviorSanitizer by clang, its full test suite, then every fuzz
# target for FUZZ_SECONDS (default 60) from its seed corpus. One tree serves
# both: the libraries carry the fuzzer's coverage instrumentation as well.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR=${CHECK_BUILD_DIR:-build-check}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
JOBS=${JOBS:-2}

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFOOTING_SANITIZE=ON -DFOOTING_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$JOBS"

# Qt and fontconfig keep caches alive until exit: their leaks are not ours.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$JOBS")

for target in "$BUILD_DIR"/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target" | sed 's/^fuzz_//')
    seeds=fuzz/$name/corpus
    work=$BUILD_DIR/fuzz-corpus/$name   # new inputs stay in the build tree
    mkdir -p "$work"
    dict=""
    [ -f "fuzz/$name/$name.dict" ] && dict="-dict=fuzz/$name/$name.dict"
    echo "fuzzing $name for ${FUZZ_SECONDS}s"
    "$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$BUILD_DIR/fuzz-findings-$name-" $dict "$work" "$seeds" 2>"$BUILD_DIR/fuzz-$name.log" || {
        tail -40 "$BUILD_DIR/fuzz-$name.log"
        echo "fuzz target $name found a fault (see $BUILD_DIR/fuzz-$name.log)"
        exit 1
    }
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$BUILD_DIR/fuzz-$name.log" | sed "s/^/  $name /"
done
