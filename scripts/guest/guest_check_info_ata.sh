#!/usr/bin/env bash
# Runs inside the test guest after guest_check.sh's own checks: what smartctl -x says of every
# SATA drive on AHCI (hdparm -I is already in ref/), then drive_report's ATA drive information of it.
# Usage: guest_check_info_ata.sh <output folder> <drive_report>
set -uo pipefail

out=${1:?usage: guest_check_info_ata.sh <output folder> <drive_report>}
report=${2:?usage: guest_check_info_ata.sh <output folder> <drive_report>}
ref=$out/ref
mkdir -p "$ref" "$out/info_ata"

source "$(dirname "$0")/guest_run_lib.sh"

for sgdir in /sys/class/scsi_generic/sg*; do
  [[ -e $sgdir ]] || continue
  host=$(basename "$(readlink -f "$sgdir/device")" | cut -d: -f1)
  [[ $(cat "/sys/class/scsi_host/host$host/proc_name" 2>/dev/null) == ahci ]] || continue
  sg=${sgdir##*/}
  block=$(ls "$sgdir/device/block" 2>/dev/null | head -n 1)
  [[ -n $block ]] || continue
  run "$ref/$sg.smartctl_x.json" smartctl -x -j "/dev/$block"
  run "$ref/$sg.smartctl_x.txt" smartctl -x "/dev/$block"
  run "$out/info_ata/$sg.txt" "$report" info_ata "/dev/$sg"
done
exit 0
