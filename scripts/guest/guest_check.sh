#!/usr/bin/env bash
# Runs inside the test guest (in a chroot of the host's root): collects what the reference tools
# and the kernel say about every drive, then drive_report's listing, each drive opened again
# through symbolic links to its nodes, and its data test on every drive (all of them are scratch
# images of the test), and reads the written blocks back through the block devices. Everything
# goes to the output folder; the host compares it.
# Usage: guest_check.sh <output folder> <drive_report>
set -uo pipefail

out=${1:?usage: guest_check.sh <output folder> <drive_report>}
report=${2:?usage: guest_check.sh <output folder> <drive_report>}
ref=$out/ref
mkdir -p "$ref" "$out/raw" "$out/data"

# Every tool gets a time limit so one stuck command cannot hold the guest until the hard time-out.
source "$(dirname "$0")/guest_run_lib.sh"

run "$ref/lsscsi.txt" lsscsi -g

for sgdir in /sys/class/scsi_generic/sg*; do
  [[ -e $sgdir ]] || continue
  sg=${sgdir##*/}
  node=/dev/$sg
  hctl=$(basename "$(readlink -f "$sgdir/device")")
  host=${hctl%%:*}
  block=$(ls "$sgdir/device/block" 2>/dev/null | head -n 1)
  {
    echo "node=$node"
    echo "hctl=$hctl"
    echo "driver=$(sysval "/sys/class/scsi_host/host$host/proc_name")"
    echo "type=$(sysval "$sgdir/device/type")"
    echo "block=${block:+/dev/$block}"
    echo "wwid=$(sysval "$sgdir/device/wwid")"
    if [[ -n $block ]]; then
      echo "logical_block_size=$(sysval "/sys/block/$block/queue/logical_block_size")"
      echo "physical_block_size=$(sysval "/sys/block/$block/queue/physical_block_size")"
      echo "size_512=$(sysval "/sys/block/$block/size")"
    fi
  } >"$ref/$sg.sys"
  run "$ref/$sg.sg_inq.txt" sg_inq "$node"
  run "$ref/$sg.sg_vpd_sn.txt" sg_vpd -p sn "$node"
  run "$ref/$sg.sg_vpd_di.txt" sg_vpd -p di "$node"
  run "$ref/$sg.sg_readcap.txt" sg_readcap -l "$node"
  # Whether the drive takes VERIFY and SYNCHRONIZE CACHE at all, for judging the library's data test.
  run "$ref/$sg.sg_verify.txt" sg_verify --lba=0 --count=8 "$node"
  run "$ref/$sg.sg_sync.txt" sg_sync "$node"
  if [[ -n $block ]]; then
    run "$ref/$sg.smartctl.json" smartctl -i -j "/dev/$block"
    if [[ $(sysval "/sys/class/scsi_host/host$host/proc_name") == ahci ]]; then
      run "$ref/$sg.hdparm.txt" hdparm -I "/dev/$block"
      run "$ref/$sg.hdparm_raw.txt" hdparm --Istdout "/dev/$block"
    fi
  fi
done

run "$ref/nvme_list.json" nvme list -o json
for ctrl in /sys/class/nvme/nvme*; do
  [[ -e $ctrl ]] || continue
  name=${ctrl##*/}
  run "$ref/$name.id_ctrl.json" nvme id-ctrl "/dev/$name" -o json
  run "$ref/$name.id_ctrl.bin" nvme id-ctrl "/dev/$name" -b
done
for nsdir in /sys/block/nvme*n*; do
  [[ -e $nsdir ]] || continue
  ns=${nsdir##*/}
  namespace_sys "$nsdir" >"$ref/$ns.sys"
  run "$ref/$ns.id_ns.json" nvme id-ns "/dev/$ns" -o json
  run "$ref/$ns.id_ns.bin" nvme id-ns "/dev/$ns" -b
  run "$ref/$ns.smartctl.json" smartctl -i -j "/dev/$ns"
  run "$ref/$ns.verify.txt" nvme verify "/dev/$ns" --start-block=0 --block-count=7
  run "$ref/$ns.flush.txt" nvme flush "/dev/$ns"
done

run "$out/report.txt" "$report" list "$out/raw"

# Every listed drive opened by its node and through links: one outside /dev to the node itself,
# and one under /dev/disk/by-id to its block node, relative as udev writes it (no udev runs here).
mkdir -p "$out/links" "$TMPDIR/links" /dev/disk/by-id
sed -n 's/^node=//p' "$out/report.txt" | while read -r node; do
  name=${node##*/}
  ln -sfn "$node" "$TMPDIR/links/$name"
  run "$out/links/$name.node.txt" "$report" open "$node"
  run "$out/links/$name.link.txt" "$report" open "$TMPDIR/links/$name"
  block=$(block_of "$node")
  if [[ -n $block ]]; then
    ln -sfn "../../${block#/dev/}" "/dev/disk/by-id/drevane-$name"
    run "$out/links/$name.udev.txt" "$report" open "/dev/disk/by-id/drevane-$name"
  fi
done

# The data test on every drive drive_report listed, then the kernel's own read of those blocks.
sed -n 's/^node=//p' "$out/report.txt" | while read -r node; do
  name=${node##*/}
  run "$out/data/$name.txt" "$report" data "$node" "$out/data"
  block=$(block_of "$node")
  result=$out/data/$name.kernel.txt
  : >"$result"
  if [[ -z $block ]]; then
    echo "kernel.block=" >>"$result"
    continue
  fi
  echo "kernel.block=$block" >>"$result"
  sed -n 's/^data.expect=//p' "$out/data/$name.txt" | while read -r lba blocks size file; do
    if dd if="$block" of="$TMPDIR/readback.bin" bs="$size" skip="$lba" count="$blocks" iflag=direct status=none 2>>"$result.err" &&
      cmp -s "$TMPDIR/readback.bin" "$out/data/$file"; then
      echo "kernel.$file=match" >>"$result"
    else
      echo "kernel.$file=mismatch" >>"$result"
    fi
  done
done

# The software SCSI-to-ATA translator on every AHCI drive, then the kernel's read of its blocks.
mkdir -p "$out/satl"
for sgdir in /sys/class/scsi_generic/sg*; do
  [[ -e $sgdir && $(sysval "/sys/class/scsi_host/host$(basename "$(readlink -f "$sgdir/device")" | cut -d: -f1)/proc_name") == ahci ]] || continue
  sg=${sgdir##*/}
  run "$out/satl/$sg.txt" "$report" satl "/dev/$sg" "$out/satl"
  block=$(block_of "/dev/$sg")
  sed -n 's/^satl.expect=//p' "$out/satl/$sg.txt" | while read -r lba blocks size file; do
    if dd if="$block" of="$TMPDIR/satl.bin" bs="$size" skip="$lba" count="$blocks" iflag=direct status=none &&
      cmp -s "$TMPDIR/satl.bin" "$out/satl/$file"; then
      echo "kernel.$file=match" >"$out/satl/$sg.kernel.txt"
    else
      echo "kernel.$file=mismatch" >"$out/satl/$sg.kernel.txt"
    fi
  done
done

# revert and revert_SP on every drive: none has TCG, so both must refuse and leave the data.
mkdir -p "$out/tcg"
sed -n 's/^node=//p' "$out/report.txt" | while read -r node; do
  run "$out/tcg/${node##*/}.txt" "$report" tcg "$node"
done

# The ATA drive information of every SATA drive, with hdparm and smartctl -x as reference.
bash "$(dirname "$0")/guest_check_info_ata.sh" "$out" "$report"
# The SCSI and NVMe drive information of every other drive, with sg3_utils and nvme-cli.
bash "$(dirname "$0")/guest_check_info_scsi.sh" "$out" "$report"

# The SCSI-to-NVMe translator against the nvme driver, with nvme-cli as reference.
bash "$(dirname "$0")/guest_check_sntl.sh" "$out" "$report"

# The transfer limit and the speed against dd (destroys the data the checks above looked at).
source "$(dirname "$0")/speed_check.sh"
speed_check "$out" "$report"

# FORMAT UNIT and NVMe Format NVM; leaves the NVMe namespace at the block size it found.
source "$(dirname "$0")/guest_check_format.sh"
format_check "$out" "$report"

# Sanitize, write same and erase-method claims against the tools; write same on scsi_debug.
source "$(dirname "$0")/guest_check_erase.sh"
erase_check "$out" "$report"

source "$(dirname "$0")/guest_check_nvmeops.sh" && nvmeops_check "$out" "$report" # NVMe printers vs nvme-cli
source "$(dirname "$0")/guest_check_pulls.sh" && pulls_check "$out" "$report" # log pulls and listings vs the tools

# SMART, self-tests and repair against smartctl and nvme-cli; last, since it reloads scsi_debug.
source "$(dirname "$0")/guest_check_health.sh"
health_check "$out" "$report"

# The windowed program on these drives, when it is built (the host leaves the list of its tools).
if [[ -f $out/gui_programs.txt ]]; then
  source "$(dirname "$0")/guest_check_gui.sh"
  gui_check "$out" "$report"
fi
exit 0
