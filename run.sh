#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Drevane.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)"
if [[ -x build/release/gui/drevane ]]; then
  exec build/release/gui/drevane "$@"
fi
echo "Drevane's graphical program is not built yet: the libraries and the Brannoch program are built under build/release."
