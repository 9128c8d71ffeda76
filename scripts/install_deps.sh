#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and nothing when they are all present.
# Usage: scripts/install_deps.sh build|test
set -euo pipefail

# Qt's translation tools (lrelease, lupdate) and their CMake files; the fonts that draw the pictures' texts and the
# languages' own names (Latin, Cyrillic and Greek, Chinese, Japanese and Korean, Thai) with Thai line breaking; Qt's
# own catalogues (standard buttons, file dialog) for the languages Qt translates.
build_packages=(cmake g++ make pkg-config googletest libgtest-dev libfltk1.3-dev gettext qtbase5-dev qttools5-dev
  qttools5-dev-tools libssl-dev openssl fonts-dejavu-core fonts-wqy-microhei fonts-thai-tlwg libthai0
  qttranslations5-l10n)
# The guest test: QEMU, the guest's busybox and module tools, the reference tools it compares with, and what the
# windowed program needs there: a session bus and the accessibility bus (read by the test), a screen grabber.
test_packages=(xvfb xdotool qemu-system-x86 busybox-static kmod cpio sg3-utils smartmontools nvme-cli hdparm lsscsi
  python3 dbus-daemon at-spi2-core imagemagick)

wanted=("${build_packages[@]}")
if [[ "${1:-build}" == "test" ]]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [[ "$(id -u)" != 0 ]]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
