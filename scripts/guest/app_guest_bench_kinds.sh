#!/usr/bin/env bash
# Sourced by app_guest_check_core.sh inside the test guest: on one free disk of each kind (AHCI
# SATA, virtio-scsi, NVMe, usb-storage, scsi_debug) the core's long generic test and simple
# overwrite, each after dd with direct I/O and 1-MiB blocks over the whole disk and again at depth 1
# (one command at a time), printed as BENCHMARK lines with the ratio (never judged). Both must pass, and the overwrite must leave the
# whole disk reading zeros through the block device.
# Uses the helpers and variables of app_guest_check_core.sh and app_guest_check.sh.
# shellcheck disable=SC2154 # those are set by the calling scripts

# The sd disk whose sysfs path runs through <pattern> (an adapter's part of the path).
disk_On_Path() {
  local link
  for link in /sys/block/sd*; do
    if [[ $(readlink -f "$link") == *$1* ]]; then
      basename "$link"
      return
    fi
  done
}

# bench_Kind <kind> <block name> <drive name of the core>
bench_Kind() {
  local kind=$1 disk=$2 drive=$3 size start ddRead ddWrite line difference
  if [[ -z $disk || -z $drive ]]; then
    fail "benchmark: no $kind disk (${disk:-no block node}, ${drive:-no drive})"
    return
  fi
  size=$(blockdev --getsize64 "/dev/$disk")
  start=$(now)
  dd if="/dev/$disk" of=/dev/null iflag=direct bs=1M count=$((size / 1048576)) status=none ||
    fail "dd could not read $disk"
  ddRead=$(seconds_Since "$start")
  line=$(run_Core "$drive" generic:1 | tail -n 1)
  expect_Result "$line" "long generic test of the $kind disk" 5 0
  benchmark "$kind long generic test of $disk ($size bytes): core $(field "$line" seconds) s, dd iflag=direct bs=1M $ddRead s, ratio $(ratio "$ddRead" "$(field "$line" seconds)")"
  line=$(DREVANE_PASS_DEPTH=1 run_Core "$drive" generic:1 | tail -n 1)
  expect_Result "$line" "long generic test of the $kind disk at depth 1" 5 0
  benchmark "$kind long generic test of $disk at depth 1: core $(field "$line" seconds) s, ratio $(ratio "$ddRead" "$(field "$line" seconds)")"
  start=$(now)
  dd if=/dev/zero of="/dev/$disk" oflag=direct bs=1M count=$((size / 1048576)) status=none ||
    fail "dd could not write $disk"
  ddWrite=$(seconds_Since "$start")
  # A pattern first, so that the overwrite's zeros are its own.
  tr '\0' '\132' </dev/zero | dd of="/dev/$disk" oflag=direct bs=1M count=$((size / 1048576)) iflag=fullblock status=none
  line=$(run_Core "$drive" overwrite | tail -n 1)
  expect_Result "$line" "simple overwrite of the $kind disk" 5 0
  benchmark "$kind simple overwrite of $disk ($size bytes): core $(field "$line" seconds) s, dd oflag=direct bs=1M $ddWrite s, ratio $(ratio "$ddWrite" "$(field "$line" seconds)")"
  line=$(DREVANE_PASS_DEPTH=1 run_Core "$drive" overwrite | tail -n 1)
  expect_Result "$line" "simple overwrite of the $kind disk at depth 1" 5 0
  benchmark "$kind simple overwrite of $disk at depth 1: core $(field "$line" seconds) s, ratio $(ratio "$ddWrite" "$(field "$line" seconds)")"
  blockdev --flushbufs "/dev/$disk"
  difference=$(compare_With_Zeros "$disk")
  [[ -z $difference ]] || fail "after the simple overwrite the $kind disk $disk differs from zeros: $difference"
}

bench_Kinds() {
  local sata usb debug nvmeDrive
  sata=$(disk_On_Path "/ata")
  usb=$(disk_On_Path "/usb")
  debug=$(disk_With_Model "scsi_debug")
  nvmeDrive=$(sed -n 's/^drive \([^ ]*nvme[^ ]*\) .*/\1/p' "$out/app_core_drives.txt" | head -n 1)
  bench_Kind "AHCI SATA" "$sata" "$(sg_Of "$sata")"
  bench_Kind "virtio-scsi" "$(disk_With_Model "BENCH VIRTIO")" "$(sg_Of "$(disk_With_Model "BENCH VIRTIO")")"
  bench_Kind "NVMe" "nvme0n1" "$nvmeDrive"
  bench_Kind "usb-storage" "$usb" "$(sg_Of "$usb")"
  bench_Kind "scsi_debug" "$debug" "$(sg_Of "$debug")"
}
