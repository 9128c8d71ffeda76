#!/bin/sh
# The direct-output check against a made-up source tree: each line of code below is put alone in a
# library source and must be flagged (1) or pass (0).
# Usage: direct_output_check_test.sh <direct_output_check.sh>
set -u
check=${1:?check script}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/common/src" "$work/app/src" "$work/testbed/src"
: >"$work/allowed.txt"

failures=0
expect() {
    printf '%s\n' "$3" >"$work/$2"
    sh "$check" "$work" "$work/allowed.txt" >"$work/out" 2>&1
    got=$?
    if [ "$got" -ne "$1" ]; then
        printf 'expected %s, got %s for %s: %s\n' "$1" "$got" "$2" "$3"
        cat "$work/out"
        failures=$((failures + 1))
    fi
    rm -f "$work/$2"
}

while IFS='|' read -r want file code; do
    expect "$want" "$file" "$code"
done <<'CASES'
1|common/src/a.cpp|    printf("x\n");
1|common/src/a.cpp|    std::printf("x\n");
1|common/src/a.cpp|    ::printf ("x\n");
1|common/src/a.cpp|    vprintf(format, args);
1|common/src/a.cpp|    fprintf(stdout, "x");
1|common/src/a.cpp|    fprintf(stderr, "x");
1|common/src/a.cpp|    vfprintf(stderr, format, args);
1|common/src/a.cpp|    puts("x");
1|common/src/a.cpp|    putchar('x');
1|common/src/a.cpp|    perror("open");
1|common/src/a.cpp|    fputs(text, stdout);
1|common/src/a.cpp|    fflush(stdout);
1|common/src/a.cpp|    std::cout << "x";
1|common/src/a.cpp|    std::cerr << "x";
1|common/src/a.h|inline void f() { printf("x"); }
1|app/src/a.cpp|    printf("x\n");
1|common/src/a.cpp|    const char c = '"'; printf("x");
1|common/src/a.cpp|    if (c == '\''); puts("it's");
0|common/src/a.cpp|    snprintf(buffer, sizeof(buffer), "%d", 1);
0|common/src/a.cpp|    vsnprintf(buffer, sizeof(buffer), format, args);
0|common/src/a.cpp|    drev_printf("x\n"); drev_eprintf("y"); drev_puts("z"); drev_putchar('c'); drev_perror("p");
0|common/src/a.cpp|    drev_asprintf(&text, "%s", name);
0|common/src/a.cpp|    secure_fprintf_File(file, "%s", text);
0|common/src/a.cpp|    drev_printf("printf(\"%s\") to stdout\n", text);
0|common/src/a.cpp|    drev_flush(); // was fflush(stdout)
0|common/src/a.cpp|/* printf("x"); */ int outputs = 0;
0|common/src/a.cpp| * perror(message) and null when it cannot be had.
0|common/src/a.cpp|int f(const char* format, ...) __attribute__((format(printf, 1, 2)));
0|testbed/src/a.cpp|    printf("x\n");
CASES

# An allow-listed source may print directly; others in the same tree may not.
echo 'common/src/legacy.cpp' >"$work/allowed.txt"
expect 0 common/src/legacy.cpp '    printf("x\n");'

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases pass"
