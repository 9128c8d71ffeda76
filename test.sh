#!/usr/bin/env bash
# Installs what is missing, builds the optimised and the sanitizer build, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh test

jobs=$(nproc)
status=0
for variant in release asan; do
  dir=build/$variant
  if [[ $variant == asan ]]; then
    flags=(-DCMAKE_BUILD_TYPE=Debug -DDREVANE_SANITIZE=ON -DDREVANE_GUEST_TEST=OFF)
  else
    # Only the optimised build also runs the library in a QEMU guest against the real kernel drivers.
    flags=(-DCMAKE_BUILD_TYPE=Release -DDREVANE_GUEST_TEST=ON)
  fi
  echo "=== $variant build ==="
  cmake -S . -B "$dir" "${flags[@]}"
  cmake --build "$dir" -j "$jobs"
  echo "=== $variant tests ==="
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       ctest --test-dir "$dir" --output-on-failure -j "$jobs"; then
    status=1
  fi
done
exit $status
