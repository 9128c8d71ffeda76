#!/usr/bin/env bash
# Runs inside the test guest after guest_check.sh's own checks: what nvme-cli says of every NVMe
# namespace, then drive_report's translator test on it (SCSI builders through the SCSI-to-NVMe
# translator), then the kernel's read of the blocks that test wrote and unmapped.
# Usage: guest_check_sntl.sh <output folder> <drive_report>
set -uo pipefail

out=${1:?usage: guest_check_sntl.sh <output folder> <drive_report>}
report=${2:?usage: guest_check_sntl.sh <output folder> <drive_report>}
ref=$out/ref
mkdir -p "$ref" "$out/sntl"

source "$(dirname "$0")/guest_run_lib.sh"

for nsdir in /sys/block/nvme*n*; do
  [[ -e $nsdir ]] || continue
  ns=${nsdir##*/}
  ctrl=${ns%n*}
  run "$ref/$ns.smart_log.json" nvme smart-log "/dev/$ctrl" -o json
  run "$ref/$ns.vwc_before.txt" nvme get-feature "/dev/$ns" -f 6
  run "$ref/$ctrl.list_ns.txt" nvme list-ns "/dev/$ctrl"
  run "$out/sntl/$ns.txt" "$report" sntl "/dev/$ns" "$out/sntl"
  run "$ref/$ns.vwc_after.txt" nvme get-feature "/dev/$ns" -f 6
  result=$out/sntl/$ns.kernel.txt
  : >"$result"
  sed -n 's/^sntl.expect=//p' "$out/sntl/$ns.txt" | while read -r lba blocks size file; do
    if dd if="/dev/$ns" of="$TMPDIR/sntl.bin" bs="$size" skip="$lba" count="$blocks" iflag=direct status=none \
      2>>"$result.err" && cmp -s "$TMPDIR/sntl.bin" "$out/sntl/$file"; then
      echo "kernel.$file=match" >>"$result"
    else
      echo "kernel.$file=mismatch" >>"$result"
    fi
  done
  sed -n 's/^sntl.unmap.expect=//p' "$out/sntl/$ns.txt" | while read -r lba blocks size; do
    # Files to compare with (the guest's /dev has no /dev/fd for process substitution).
    head -c "$((blocks * size))" /dev/zero >"$TMPDIR/sntl_zeros.bin"
    tr '\0' '\377' <"$TMPDIR/sntl_zeros.bin" >"$TMPDIR/sntl_ones.bin"
    if dd if="/dev/$ns" of="$TMPDIR/sntl_unmap.bin" bs="$size" skip="$lba" count="$blocks" iflag=direct \
      status=none 2>>"$result.err"; then
      if cmp -s "$TMPDIR/sntl_unmap.bin" "$TMPDIR/sntl_zeros.bin"; then
        echo "kernel.unmap=zeros" >>"$result"
      elif cmp -s "$TMPDIR/sntl_unmap.bin" "$TMPDIR/sntl_ones.bin"; then
        echo "kernel.unmap=ones" >>"$result"
      else
        echo "kernel.unmap=other" >>"$result"
      fi
    else
      echo "kernel.unmap=unreadable" >>"$result"
    fi
  done
done
exit 0
