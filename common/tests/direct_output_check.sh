#!/bin/sh
# Fails when library code writes to the console past the output sink: any use of printf, vprintf,
# puts, putchar, perror, of the stdout/stderr streams or descriptors, or of the C++ console
# streams, in the sources of the library layers. Comments and string literals do not count.
# Usage: direct_output_check.sh <source root> <allow-list file>
set -u
root=${1:?source root}
allowList=${2:?allow-list file}

# Whole identifiers only, so snprintf, drev_printf and the like pass.
calls='(^|[^[:alnum:]_])(printf|vprintf|puts|putchar|perror|stdout|stderr|STDOUT_FILENO|STDERR_FILENO|w?cout|w?cerr|w?clog)([^[:alnum:]_]|$)'

# Blanks character and string literals, comments and printf-format attributes; lines keep their
# numbers.
strip_Code() {
    sed -E -e "s/'\\\\?\"'/''/g" \
        -e 's/"([^"\\]|\\.)*"/""/g' \
        -e "s/'([^'\\\\]|\\\\.[^']{0,3})'/''/g" \
        -e 's|/\*.*\*/||g' \
        -e 's|//.*||' \
        -e 's|^[[:space:]]*\*([[:space:]].*)?$||' \
        -e 's|/\*.*||' \
        -e 's/(__)?format(__)?[[:space:]]*\([[:space:]]*(__)?printf(__)?/format(/g' "$1"
}

allowed() {
    grep -v -E '^[[:space:]]*(#|$)' "$allowList" | sed -E 's/[[:space:]]+$//' | grep -qxF "$1"
}

status=0
for layer in common transport operations app; do
    [ -d "$root/$layer/src" ] || continue
    for file in $(cd "$root" && find "$layer/src" -type f \( -name '*.c' -o -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) | sort); do
        found=$(strip_Code "$root/$file" | grep -nE "$calls")
        if allowed "$file"; then
            # A note only: the list may run ahead of work that lands separately.
            [ -n "$found" ] || echo "note: $file no longer writes to the console directly; it can leave the allow-list"
        elif [ -n "$found" ]; then
            echo "$found" | sed "s|^|$file:|"
            status=1
        fi
    done
done
for file in $(grep -v -E '^[[:space:]]*(#|$)' "$allowList"); do
    if [ ! -f "$root/$file" ]; then
        echo "note: $file is on the allow-list but does not exist"
    fi
done
if [ "$status" -ne 0 ]; then
    echo "Library console text goes through the output sink (output_sink.h: drev_printf, drev_eprintf, ...)."
fi
exit "$status"
