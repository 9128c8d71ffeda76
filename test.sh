#!/usr/bin/env bash
# Installs what is missing, builds the optimised and the sanitizer build and runs every test in both, then runs the
# application tests in a thread-sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh test

jobs=$(nproc)
status=0
for variant in release asan tsan; do
  dir=build/$variant
  targets=(all)
  only=()
  if [[ $variant == asan ]]; then
    flags=(-DCMAKE_BUILD_TYPE=Debug -DDREVANE_SANITIZE=ON -DDREVANE_GUEST_TEST=OFF)
  elif [[ $variant == tsan ]]; then
    # The application's threads (polling, hot plug, discovery, operations) under the thread sanitizer.
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDREVANE_SANITIZE_THREAD=ON -DDREVANE_GUEST_TEST=OFF)
    targets=(app_tests)
    only=(-R '^app_')
  else
    # Only the optimised build also runs the library in a QEMU guest against the real kernel drivers.
    flags=(-DCMAKE_BUILD_TYPE=Release -DDREVANE_GUEST_TEST=ON)
  fi
  echo "=== $variant build ==="
  cmake -S . -B "$dir" "${flags[@]}"
  cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
  echo "=== $variant tests ==="
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${only[@]}"; then
    status=1
  fi
done
exit $status
