#!/usr/bin/env bash
# Boots the test guest under QEMU with a few scratch drives and runs the application's OS-helper
# check in it (app_guest_check.sh): drive use against mounts and swap, and hot-plug events; then
# the application core's operations with their benchmarks and its hot-plug handling
# (app_guest_check_core.sh, which runs app_guest_core from beside the report program).
# Usage: scripts/guest/run_app_guest_test.sh --report <app_guest_report> --cache <folder> --work <folder>
# Exits 0 only when the guest ran and every check held.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fail_prefix="APP GUEST TEST FAILED"
source "$here/guest_run_args.sh"
[[ -x $(dirname "$report")/app_guest_core ]] || fail "app_guest_core is not built beside $report"
"$here/build_guest.sh" "$cache" || fail "the guest kernel and initramfs could not be built (see above)"

mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "${work:?}"/*
mkdir -p "$work/out" "$work/images"
for drive in fs swap nvme busy sata bench; do
  truncate -s 64M "$work/images/$drive.img"
done
truncate -s 32M "$work/images/usb.img"
truncate -s 128M "$work/images/erase.img"
truncate -s 32M "$work/images/slow.img"
img() { echo "if=none,format=raw,cache=unsafe,id=$1,file=$work/images/$1.img"; }
# The disk whose long read test runs through the hot-plug check: its reads are held to 2 MiB/s,
# so the test lasts about 16 s however fast the host, longer than a drive's addition and removal.
slow_reads=throttling.bps-read=2097152

cat >"$work/out/params" <<PARAMS
CHECK_SCRIPT='$here/app_guest_check.sh'
REPORT_PROGRAM='$report'
SCSI_DEBUG_ARGS='dev_size_mb=128'
EXPECT_SG=9
EXPECT_NVME=1
PARAMS

timeout -k 10 "${DREVANE_GUEST_TIMEOUT:-1800}" "$qemu" \
  -machine pc -accel tcg -cpu max -smp 2 -m 1536 \
  -nodefaults -nographic -no-reboot -monitor none -serial "file:$work/console.log" \
  -kernel "$cache/vmlinuz" -initrd "$cache/initramfs.cpio.gz" \
  -append "console=ttyS0 panic=-1 loglevel=4 rdinit=/init" \
  -fsdev "local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap" \
  -device "virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot" \
  -fsdev "local,id=out,path=$work/out,security_model=none,multidevs=remap" \
  -device "virtio-9p-pci,fsdev=out,mount_tag=out" \
  -device virtio-scsi-pci,id=vscsi0 \
  -drive "$(img fs)" -device "scsi-hd,bus=vscsi0.0,drive=fs,vendor=DREVANE,product=FS TEST DISK,serial=DRVAPPFS001" \
  -drive "$(img swap)" -device "scsi-hd,bus=vscsi0.0,drive=swap,vendor=DREVANE,product=SWAP TEST DISK,serial=DRVAPPSW001" \
  -drive "$(img erase)" -device "scsi-hd,bus=vscsi0.0,drive=erase,vendor=DREVANE,product=ERASE TEST DISK,serial=DRVAPPER001" \
  -drive "$(img busy)" -device "scsi-hd,bus=vscsi0.0,drive=busy,vendor=DREVANE,product=BUSY TEST DISK,serial=DRVAPPBS001" \
  -drive "$(img slow),$slow_reads" -device "scsi-hd,bus=vscsi0.0,drive=slow,vendor=DREVANE,product=SLOW TEST DISK,serial=DRVAPPSL001" \
  -drive "$(img bench)" -device "scsi-hd,bus=vscsi0.0,drive=bench,vendor=DREVANE,product=BENCH VIRTIO DISK,serial=DRVAPPBV001" \
  -drive "$(img nvme)" -device "nvme,drive=nvme,serial=DRVAPPNV001" \
  -device ahci,id=ahci0 \
  -drive "$(img sata)" -device "ide-hd,bus=ahci0.0,drive=sata,model=BENCH SATA DISK,serial=DRVAPPSA001" \
  -device qemu-xhci,id=xhci0 \
  -drive "$(img usb)" -device "usb-storage,bus=xhci0.0,drive=usb,serial=DRVAPPUS001" \
  </dev/null >"$work/qemu.log" 2>&1 || true
rm -rf "$work/images"

[[ -f $work/out/status ]] || { tail -n 40 "$work/console.log" >&2; fail "the guest left no status"; }
cat "$work/out/app_results.txt" 2>/dev/null || true
grep '^BENCHMARK' "$work/out/app_results.txt" 2>/dev/null || true
[[ -s $work/out/init_error ]] && { echo "guest init reported:" >&2; cat "$work/out/init_error" >&2; }
[[ $(cat "$work/out/status") == 0 ]] || fail "the check found differences (see $work/out)"
echo "app guest test passed"
