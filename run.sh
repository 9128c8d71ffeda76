#!/usr/bin/env bash
# Installs what is missing, builds the two programs (Drevane with its resources and help pages, and Brannoch) and
# starts Drevane. The tests are built by ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target drevane brannoch
exec build/release/gui/drevane "$@"
