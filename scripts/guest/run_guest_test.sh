#!/usr/bin/env bash
# Boots the test guest under QEMU with emulated drives, runs drive_report and the reference tools
# inside it against the real Linux drivers, and compares what they found.
# Usage: scripts/guest/run_guest_test.sh --report <drive_report> --cache <folder> --work <folder> [--gui <file>]
#   --report  the drive_report program built on this host (the guest runs it from the host root)
#   --gui     the list of the windowed program and its guest tools (guest_gui_programs.txt of the
#             build); without the file the windowed program's check is left out, with a note
#   --cache   where the kernel and initramfs are kept between runs
#   --work    scratch folder of this run (emptied first; the drive images live here, the outputs
#             and the console log stay for inspection)
# Exits 0 only when the guest ran and every comparison matched.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
fail_prefix="GUEST TEST FAILED"
source "$here/guest_run_args.sh"
python=$(command -v python3 || true)
[[ -n $python ]] || fail "python3 is missing (run scripts/install_deps.sh test)"
for tool in lsscsi sg_inq sg_vpd sg_readcap smartctl hdparm nvme; do
  command -v "$tool" >/dev/null || fail "reference tool '$tool' is missing (run scripts/install_deps.sh test)"
done

if [[ -n $gui_programs && -f $gui_programs ]]; then
  for tool in Xvfb xdotool import identify dbus-daemon; do
    command -v "$tool" >/dev/null || fail "'$tool' for the windowed program's check is missing (run scripts/install_deps.sh test)"
  done
else
  echo "note: the windowed program is not built; the guest does not start it"
  gui_programs=""
fi

"$here/build_guest.sh" "$cache" || fail "the guest kernel and initramfs could not be built (see above)"

mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "${work:?}"/*
mkdir -p "$work/out" "$work/images"

# Drives of the guest; every one is a sparse scratch image of this run.
declare -A size_mb=([sata]=64 [nvme]=64 [vscsi]=32 [megasas]=32 [jbod]=32 [sas]=32 [usb]=32)
for drive in "${!size_mb[@]}"; do
  truncate -s "${size_mb[$drive]}M" "$work/images/$drive.img"
done
img() { echo "if=none,format=raw,cache=unsafe,id=$1,file=$work/images/$1.img"; }

# What the comparison expects of each drive, by its serial number.
cat >"$work/out/expected.txt" <<'EOF'
# serial driver interface drive_type logical physical
DRVSATA0001 ahci IDE ATA 512 4096
DRVNVME0001 nvme NVME NVME 4096 4096
DRVVSCSI001 virtio_scsi SCSI SCSI 512 512
DRVMEGASAS1 megaraid_sas SCSI SCSI 512 512
DRVMEGAJBOD megaraid_sas SCSI SCSI 512 4096
DRVSAS00001 mptsas SCSI SCSI 512 512
DRVUSB00001 usb-storage USB SCSI 512 512
- scsi_debug SCSI SCSI 4096 4096
EOF

cat >"$work/out/params" <<EOF
CHECK_SCRIPT='$here/guest_check.sh'
REPORT_PROGRAM='$report'
SCSI_DEBUG_ARGS='dev_size_mb=16 sector_size=4096'
EXPECT_SG=7
EXPECT_NVME=1
SPEED_MIB='${SPEED_MIB:-}'
SPEED_ROUNDS='${SPEED_ROUNDS:-}'
EOF
[[ -n $gui_programs ]] && cp "$gui_programs" "$work/out/gui_programs.txt"
# Where the guest finds its kernel's modules (the health check reloads scsi_debug).
readlink -f "$cache/vmlinuz" >"$work/out/guest_kernel"

drive_args=(
  # SATA through libata (the kernel's SAT layer); 512-byte logical, 4096-byte physical blocks
  -device ahci,id=ahci0
  -drive "$(img sata)"
  -device "ide-hd,bus=ahci0.0,drive=sata,model=DREVANE SATA TEST DISK,serial=DRVSATA0001,ver=DRV1.2,physical_block_size=4096,rotation_rate=7200"
  # NVMe with 4096-byte blocks; deallocation reaches the image (UNMAP through the translator)
  -drive "$(img nvme),discard=unmap"
  -device "nvme,drive=nvme,serial=DRVNVME0001,logical_block_size=4096,physical_block_size=4096"
  # virtio-scsi; its Device Identification page holds the serial (vendor specific, ASCII) before
  # the NAA name of the wwn
  -device virtio-scsi-pci,id=vscsi0
  -drive "$(img vscsi)"
  -device "scsi-hd,bus=vscsi0.0,drive=vscsi,vendor=DREVANE,product=VIRTIO TEST DISK,serial=DRVVSCSI001,ver=1.23,wwn=0x5000c50012345678"
  # a RAID host adapter: the disk as a logical drive of the adapter's firmware
  -device megasas-gen2,id=raid0
  -drive "$(img megasas)"
  -device "scsi-hd,bus=raid0.0,drive=megasas,vendor=DREVANE,product=RAID TEST DISK,serial=DRVMEGASAS1,ver=3.45"
  # the same adapter passing a disk through (JBOD); 512-byte logical, 4096-byte physical blocks
  -device megasas-gen2,id=raid1,use_jbod=on
  -drive "$(img jbod)"
  -device "scsi-hd,bus=raid1.0,drive=jbod,vendor=DREVANE,product=JBOD TEST DISK,serial=DRVMEGAJBOD,ver=2.34,physical_block_size=4096"
  # a SAS disk on the LSI SAS1068 model (mptsas). The model gives the disk's wwn as its SAS address;
  # without one the driver sees nothing attached to the phy and makes no port or disk.
  -device mptsas1068,id=sas0
  -drive "$(img sas)"
  -device "scsi-hd,bus=sas0.0,drive=sas,vendor=DREVANE,product=SAS TEST DISK,serial=DRVSAS00001,ver=4.56,wwn=0x5000c50015ea5e01"
  # USB mass storage behind xHCI
  -device qemu-xhci,id=xhci0
  -drive "$(img usb)"
  -device "usb-storage,bus=xhci0.0,drive=usb,serial=DRVUSB00001"
)
guest_boot 1024 2400 "${drive_args[@]}"
# The window with the real drives stays beside the build's other screenshots.
keep_guest_screenshot

"$python" "$here/compare_reports.py" "$work/out"
