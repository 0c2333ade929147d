#!/bin/bash
# kurvix-trace on drawings within the file's limits that once took gigabytes,
# under an address-space limit of a few hundred MB: each must end with status
# 2 and the reason, never be killed or abort. An AddressSanitizer build
# reserves terabytes of address space up front, so there the test skips.
# Usage: runner_memory_limit.sh KURVIX_TRACE WRITER SANITIZED(ON/OFF) WORK_DIR
set -u
trace=$1 writer=$2 sanitized=$3 work=$4
if [ "$sanitized" = ON ] || [ "$sanitized" = 1 ]; then
    echo "skipped: prlimit --as cannot run a sanitizer build"
    exit 77
fi
command -v prlimit >/dev/null || { echo "skipped: no prlimit"; exit 77; }
mkdir -p "$work"
limit=$((400 * 1024 * 1024))
reason='the picture needs more than its 32768 tiles of memory; the script goes no further'
failed=0
check() {  # NAME WRITER-ARGUMENTS...
    local name=$1
    shift
    "$writer" "$@" >"$work/$name.kurvix" || { echo "FAIL $name: cannot write the drawing"; failed=1; return; }
    prlimit --as=$limit "$trace" <"$work/$name.kurvix" >/dev/null 2>"$work/$name.err"
    local status=$?
    if [ $status -ne 2 ] || ! grep -Eq "^kurvix-trace: line [0-9]+: $reason\$" "$work/$name.err"; then
        echo "FAIL $name: status $status, diagnostics:"
        head -5 "$work/$name.err"
        failed=1
    else
        echo "ok $name ($(wc -c <"$work/$name.kurvix") bytes): $(tail -1 "$work/$name.err")"
    fi
}
check changing-sizes-2000 changing-sizes 2000
check changing-sizes-10000 changing-sizes 10000
exit $failed
