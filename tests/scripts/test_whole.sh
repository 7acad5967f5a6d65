#!/usr/bin/env bash
# scripts/test-whole over build folders made here: each lists what ctest would (a test program, one not built, none),
# and its test programs are small stand-ins. It fails, saying why, when it runs nothing; a program ctest lists but
# whose file is missing is a failure it names, not a crash; a passing program passes.
#
#   test_whole.sh <scripts/test-whole>
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A stand-in test program that passes its one test, or fails it.
stand_in() {
    local file=$1 verdict=$2
    if [ "$verdict" = pass ]; then
        printf '#!/bin/sh\necho "[       OK ] Suite.Case (0 ms)"\necho "[  PASSED  ] 1 test."\n' >"$file"
    else
        printf '#!/bin/sh\necho "[  FAILED  ] Suite.Case (0 ms)"\nexit 1\n' >"$file"
    fi
    chmod +x "$file"
}
# A build folder whose ctest lists the given programs: "name" runs the stand-in of that name, "name:missing" is a
# program not built yet, as the test discovery lists it.
build_folder() {
    local dir=$1
    shift
    mkdir -p "$dir"
    : >"$dir/CTestTestfile.cmake"
    for entry in "$@"; do
        local name=${entry%%:*}
        if [ "$entry" = "$name:missing" ]; then
            echo "add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)" >>"$dir/CTestTestfile.cmake"
        else
            echo "add_test([=[Suite.Case]=] $dir/$name [==[--gtest_filter=Suite.Case]==])" >>"$dir/CTestTestfile.cmake"
        fi
    done
}

# expect WHAT STATUS TEXT ARGS...: the run over ARGS ends with STATUS and its output holds TEXT, and no traceback.
expect() {
    local what=$1 status=$2 text=$3
    shift 3
    local out code
    out=$(python3 "$script" "$@" 2>&1)
    code=$?
    if [ "$code" != "$status" ] || ! grep -qF -- "$text" <<<"$out" || grep -q Traceback <<<"$out"; then
        echo "FAIL $what: status $code (wanted $status), output:"
        echo "$out"
        failures=$((failures + 1))
    fi
}

build_folder "$work/passing" test_good
stand_in "$work/passing/test_good" pass
build_folder "$work/failing" test_bad
stand_in "$work/failing/test_bad" fail
build_folder "$work/partly" test_good test_later:missing
stand_in "$work/partly/test_good" pass
build_folder "$work/empty"

expect "a program that passes" 0 "1 programs run whole, 0 failed" --build "$work/passing" --logs "$work/logs"
expect "a program that fails" 1 "test_bad failed" --build "$work/failing" --logs "$work/logs"
expect "a program not built" 1 "test_later failed: it is not built" --build "$work/partly" --logs "$work/logs"
expect "only a program not built" 1 "test_later failed: it is not built" --build "$work/partly" --logs "$work/logs" \
    --only test_later
expect "a program name mistyped" 2 "ctest lists no test program test_godo" --build "$work/passing" --logs "$work/logs" \
    --only test_godo
expect "a build folder without tests" 2 "ctest lists no test program in $work/empty" --build "$work/empty" \
    --logs "$work/logs"
expect "a build folder that is not there" 2 "there is no build folder $work/nowhere" --build "$work/nowhere" \
    --logs "$work/logs"
[ ! -e "$work/nowhere" ] || { echo "FAIL the missing build folder was made"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "every case passed"
exit $((failures > 0))
