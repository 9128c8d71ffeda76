#!/usr/bin/env bash
# Boots the test guest under QEMU with a SATA disk beside an NVMe controller that has two
# namespaces of one size (the same model, serial and firmware), starts the windowed program there
# (guest_check_names.sh, guest_check_gui.sh) and judges what its accessibility tree shows: one tile
# per drive, each namespace's tile naming its namespace as sysfs numbers it, and no two tiles alike.
# Usage: scripts/guest/run_names_guest_test.sh --report <drive_report> --cache <folder> --work <folder> --gui <file>
#   (the arguments of run_guest_test.sh)
# Exits 0 only when the guest ran and every comparison matched.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fail_prefix="NAMES GUEST TEST FAILED"
source "$here/guest_run_args.sh"
[[ -n $gui_programs && -f $gui_programs ]] || fail "the windowed program's tool list '$gui_programs' is missing"
for tool in python3 nvme smartctl Xvfb xdotool import identify dbus-daemon; do
  command -v "$tool" >/dev/null || fail "'$tool' is missing (run scripts/install_deps.sh test)"
done

"$here/build_guest.sh" "$cache" || fail "the guest kernel and initramfs could not be built (see above)"

mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "${work:?}"/*
mkdir -p "$work/out" "$work/images"
for drive in sata ns1 ns2; do
  truncate -s 32M "$work/images/$drive.img"
done
img() { echo "if=none,format=raw,cache=unsafe,id=$1,file=$work/images/$1.img"; }

cat >"$work/out/params" <<PARAMS
CHECK_SCRIPT='$here/guest_check_names.sh'
REPORT_PROGRAM='$report'
SCSI_DEBUG_ARGS='dev_size_mb=16'
EXPECT_SG=2
EXPECT_NVME=1
EXPECT_NVME_NS=2
PARAMS
cp "$gui_programs" "$work/out/gui_programs.txt"

guest_boot 1024 1200 \
  -device ahci,id=ahci0 \
  -drive "$(img sata)" \
  -device "ide-hd,bus=ahci0.0,drive=sata,model=DREVANE SATA TEST DISK,serial=DRVSATA0001,ver=DRV1.2" \
  -device "nvme,id=nvme0,serial=DRVNVME0002" \
  -drive "$(img ns1)" -device "nvme-ns,drive=ns1,bus=nvme0,nsid=1" \
  -drive "$(img ns2)" -device "nvme-ns,drive=ns2,bus=nvme0,nsid=2"
keep_guest_screenshot _names

python3 "$here/compare_names.py" "$work/out"
