#!/usr/bin/env bash
# Sourced by app_guest_check.sh inside the test guest: the application core (app_guest_core)
# against the real kernel and the kernel's own tools.
# - The long generic test of the scsi_debug disk with medium errors switched on in sysfs fails and
#   names the first LBA that badblocks finds; an error on the last LBA is found too.
# - The simple overwrite of a disk filled with a pattern leaves every LBA, the last one included,
#   reading zeros through the block device.
# - Every destructive operation on a disk with a mounted file system is refused with 37 and the
#   disk's checksum stays the same.
# - A scsi_debug disk added while the core runs reaches both models with the identity that sg_inq
#   and sg_vpd read, and leaves them when its host is removed, while the long generic test of
#   another disk goes on and passes.
# - Benchmarks, printed and never judged: the long generic test and the simple overwrite against
#   dd with direct I/O and 1-MiB blocks on the same disk (also on one disk of each kind,
#   app_guest_bench_kinds.sh), the CPU share of the idle polling, and the idle polling's CPU per
#   cycle against smartd's at the same interval with the time of the first discovery
#   (app_guest_bench_polling.sh).
# Uses note, fail, field, expect_Result, disk_With_Model, sg_Of, $out, $work, $results and $report
# of the calling script.
# shellcheck disable=SC2154 # those are set by the calling script

core=$(dirname "$report")/app_guest_core
core_log=$out/app_core.txt
core_errors=$out/app_core_stderr.txt
: >"$core_log"
: >"$core_errors"
scsi_debug_options=/sys/bus/pseudo/drivers/scsi_debug/opts
scsi_debug_parameters=/sys/module/scsi_debug/parameters

now() { date +%s.%N; }
seconds_Since() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.3f", end - start }'; }
# Runs the operations on the drive; the result lines go to the log and to stdout.
run_Core() {
  timeout 1800 "$core" run "$@" 2>>"$core_errors" | tee -a "$core_log"
}
ratio() { awk -v dd="$1" -v core="$2" 'BEGIN { if (core > 0) printf "%.3f", dd / core; else print "n/a" }'; }
benchmark() { note "BENCHMARK: $*"; }
# The first number in a text.
first_Number() { grep -oE '[0-9]+' <<<"$1" | head -n 1; }
# The whole device read with direct I/O against zeros: empty when equal, else cmp's finding with
# the LBA of the first differing byte.
compare_With_Zeros() {
  local size block finding byte
  size=$(blockdev --getsize64 "/dev/$1")
  block=$(blockdev --getss "/dev/$1")
  finding=$(dd if="/dev/$1" iflag=direct bs=1M status=none | cmp -n "$size" - /dev/zero 2>&1)
  [[ -z $finding ]] && return
  byte=$(sed -n 's/.*differ: \(byte\|char\) \([0-9]*\).*/\2/p' <<<"$finding")
  [[ -n $byte ]] && finding="$finding (LBA $(((byte - 1) / block)))"
  echo "$finding"
}
# The distinct byte values (hex) of the last logical block, read with direct I/O.
last_Block_Bytes() {
  local block last
  block=$(blockdev --getss "/dev/$1")
  last=$(($(blockdev --getsize64 "/dev/$1") / block - 1))
  dd if="/dev/$1" iflag=direct bs="$block" skip="$last" count=1 status=none | od -An -tx1 -v | tr -s ' ' '\n' |
    grep -v '^$' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

# Where the SCSI pass-through path itself stands: sg_dd reads of the whole disk in 1-MiB transfers
# through the generic node (copied by the sg driver, then mapped directly) and through the block
# node's SG_IO, each against dd. Printed only.
reference_Reads() {
  local disk=$1 sg=$2 ddSeconds=$3 block blocks allowDio start seconds mode
  command -v sg_dd >/dev/null || return
  block=$(blockdev --getss "/dev/$disk")
  blocks=$(($(blockdev --getsize64 "/dev/$disk") / block))
  allowDio=$(cat /proc/scsi/sg/allow_dio 2>/dev/null)
  echo 1 >/proc/scsi/sg/allow_dio 2>/dev/null
  for mode in "if=$sg" "if=$sg dio=1" "if=/dev/$disk blk_sgio=1"; do
    start=$(now)
    # shellcheck disable=SC2086 # the mode is separate words
    if sg_dd $mode of=/dev/null bs="$block" bpt=$((1048576 / block)) count="$blocks" >/dev/null 2>>"$core_errors"; then
      seconds=$(seconds_Since "$start")
      benchmark "reference read of $disk: sg_dd $mode bpt=1MiB $seconds s, ratio to dd $(ratio "$ddSeconds" "$seconds")"
    else
      benchmark "reference read of $disk: sg_dd $mode bpt=1MiB failed"
    fi
  done
  [[ -n $allowDio ]] && echo "$allowDio" >/proc/scsi/sg/allow_dio
}

[[ -x $core ]] || fail "app_guest_core is missing beside $report"
timeout 600 "$core" drives >"$out/app_core_drives.txt" 2>&1
cat "$out/app_core_drives.txt" >>"$results"
[[ -s $out/app_core_drives.txt ]] || fail "the data model discovered no drive"

# 1. The long generic test of the scsi_debug disk: clean first (the read benchmark), then with
# medium errors injected, once inside the disk and once on its last LBA.
debugdisk=$(disk_With_Model "scsi_debug")
debugsg=$(sg_Of "$debugdisk")
note "scsi_debug disk: $debugdisk ($debugsg)"
if [[ -z $debugdisk || -z $debugsg ]]; then
  fail "the scsi_debug disk is missing"
elif ! grep -q "^drive $debugsg " "$out/app_core_drives.txt"; then
  fail "the data model did not discover $debugsg"
else
  block=$(blockdev --getss "/dev/$debugdisk")
  last=$(($(blockdev --getsize64 "/dev/$debugdisk") / block - 1))
  start=$(now)
  dd if="/dev/$debugdisk" of=/dev/null iflag=direct bs=1M status=none || fail "dd could not read $debugdisk"
  ddRead=$(seconds_Since "$start")
  line=$(run_Core "$debugsg" generic:1 | tail -n 1)
  expect_Result "$line" "long generic test of the clean disk" 5 0
  benchmark "long generic test of $debugdisk ($((last + 1)) LBAs): core $(field "$line" seconds) s, dd iflag=direct bs=1M $ddRead s, ratio $(ratio "$ddRead" "$(field "$line" seconds)")"

  reference_Reads "$debugdisk" "$debugsg" "$ddRead"

  savedOptions=$(cat "$scsi_debug_options")
  savedStart=$(cat "$scsi_debug_parameters/medium_error_start")
  savedCount=$(cat "$scsi_debug_parameters/medium_error_count")
  # inject <first LBA> <count> <what>: the test must fail and name the first unreadable LBA.
  # badblocks reads through the page cache, so it finds the pages around the errors; dd with
  # direct I/O then tells which LBAs of those cannot be read.
  inject() {
    local first=$1 count=$2 what=$3 found named lba
    echo "$first" >"$scsi_debug_parameters/medium_error_start"
    echo "$count" >"$scsi_debug_parameters/medium_error_count"
    echo $((savedOptions | 2)) >"$scsi_debug_options"
    badblocks -b "$block" "/dev/$debugdisk" >"$work/badblocks.txt" 2>>"$results"
    : >"$work/unreadable.txt"
    while read -r lba; do
      dd if="/dev/$debugdisk" of=/dev/null iflag=direct bs="$block" skip="$lba" count=1 status=none 2>/dev/null ||
        echo "$lba" >>"$work/unreadable.txt"
    done <"$work/badblocks.txt"
    found=$(head -n 1 "$work/unreadable.txt")
    note "$what: medium errors at $first (+$count); badblocks finds $(wc -l <"$work/badblocks.txt") LBAs, of them dd iflag=direct cannot read: $(tr '\n' ' ' <"$work/unreadable.txt")"
    [[ $found == "$first" ]] || fail "$what: the first LBA that badblocks and dd find is ${found:-none}, the error starts at $first"
    line=$(run_Core "$debugsg" generic:1 | tail -n 1)
    expect_Result "$line" "long generic test, $what" 7 nonzero
    named=$(first_Number "$(field "$line" extra)")
    [[ -n $found && $named == "$found" ]] ||
      fail "$what: the test names LBA ${named:-none} ('$(field "$line" extra)'), badblocks finds ${found:-nothing}"
    echo "$savedOptions" >"$scsi_debug_options"
  }
  inject $((last / 2 + 7)) 3 "errors inside the disk"
  inject "$last" 1 "an error on the last LBA"
  echo "$savedOptions" >"$scsi_debug_options"
  echo "$savedStart" >"$scsi_debug_parameters/medium_error_start"
  echo "$savedCount" >"$scsi_debug_parameters/medium_error_count"
  note "scsi_debug options back to $(cat "$scsi_debug_options")"
fi

# 2. The simple overwrite of a disk filled with a pattern (after the write benchmark of dd).
erasedisk=$(disk_With_Model "ERASE TEST DISK")
erasesg=$(sg_Of "$erasedisk")
note "overwrite disk: $erasedisk ($erasesg)"
if [[ -z $erasedisk || -z $erasesg ]]; then
  fail "the overwrite disk is missing"
else
  size=$(blockdev --getsize64 "/dev/$erasedisk")
  start=$(now)
  dd if=/dev/zero of="/dev/$erasedisk" oflag=direct bs=1M count=$((size / 1048576)) status=none ||
    fail "dd could not write $erasedisk"
  ddWrite=$(seconds_Since "$start")
  tr '\0' '\132' </dev/zero | dd of="/dev/$erasedisk" oflag=direct bs=1M count=$((size / 1048576)) iflag=fullblock status=none
  lastBytes=$(last_Block_Bytes "$erasedisk")
  [[ $lastBytes == 5a ]] || fail "the last LBA of $erasedisk holds bytes '$lastBytes' after the fill, expected 5a"
  line=$(run_Core "$erasesg" overwrite | tail -n 1)
  expect_Result "$line" "simple overwrite" 5 0
  benchmark "simple overwrite of $erasedisk ($size bytes): core $(field "$line" seconds) s, dd oflag=direct bs=1M $ddWrite s, ratio $(ratio "$ddWrite" "$(field "$line" seconds)")"
  blockdev --flushbufs "/dev/$erasedisk"
  difference=$(compare_With_Zeros "$erasedisk")
  [[ -z $difference ]] || fail "after the simple overwrite $erasedisk differs from zeros: $difference"
  lastBytes=$(last_Block_Bytes "$erasedisk")
  [[ $lastBytes == 00 ]] || fail "the last LBA of $erasedisk holds bytes '$lastBytes' after the overwrite, expected 00"
fi

# 2b. The long generic test and the simple overwrite on one disk of each kind, against dd.
source "$(dirname "${BASH_SOURCE[0]}")/app_guest_bench_kinds.sh"
bench_Kinds

# 3. A disk with a mounted file system: every destructive operation is refused with 37 and
# nothing on the disk changes.
busydisk=$(disk_With_Model "BUSY TEST DISK")
busysg=$(sg_Of "$busydisk")
note "mounted disk: $busydisk ($busysg)"
if [[ -z $busydisk || -z $busysg ]]; then
  fail "the mounted disk is missing"
else
  mkdir -p "$work/busy"
  # Quiet once synced: no inode tables or journal zeroed in the background, no access times.
  mkfs.ext4 -q -F -E lazy_itable_init=0,lazy_journal_init=0 "/dev/$busydisk" >>"$results" 2>&1 ||
    fail "mkfs.ext4 on $busydisk failed"
  mount -o noatime "/dev/$busydisk" "$work/busy" >>"$results" 2>&1 || fail "mounting $busydisk failed"
  dd if=/dev/urandom of="$work/busy/data" bs=1M count=2 status=none
  sync
  echo 3 >/proc/sys/vm/drop_caches
  before=$(sha256sum <"/dev/$busydisk" | cut -d' ' -f1)
  blocks=$(($(blockdev --getsize64 "/dev/$busydisk") / $(blockdev --getss "/dev/$busydisk")))
  destructive=(setmaxlba:$((blocks / 2)) tunable:$((blocks / 2)) overwrite writesame:0:$((blocks / 2)) writesame:8:16
    sanitize:1 sanitize:2 sanitize:3 format ise)
  run_Core "$busysg" "${destructive[@]}" >"$work/busy.txt"
  for request in "${destructive[@]}"; do
    line=$(grep -F " request=$request " "$work/busy.txt" | tail -n 1)
    expect_Result "$line" "$request on the mounted disk" 4 37
  done
  sync
  echo 3 >/proc/sys/vm/drop_caches
  after=$(sha256sum <"/dev/$busydisk" | cut -d' ' -f1)
  [[ $after == "$before" ]] || fail "the mounted disk's checksum changed: $before before, $after after"
  findmnt -rn "$work/busy" >/dev/null || fail "$busydisk is no longer mounted"
  umount "$work/busy"
fi

# 4. The idle cost of the polling of every drive at the configured interval.
line=$(timeout 300 "$core" poll 60 2>>"$core_errors" | tee -a "$core_log" | tail -n 1)
[[ $line == polling* ]] || fail "the polling run printed no result (${line:-nothing})"
benchmark "idle polling of $(field "$line" drives) drives at $(field "$line" interval) s: cpu $(field "$line" cpu) s in $(field "$line" seconds) s, share $(field "$line" share)"

# 4b. The idle polling's CPU per cycle against smartd's at the same interval, taking turns.
source "$(dirname "${BASH_SOURCE[0]}")/app_guest_bench_polling.sh"
bench_Polling

# 5. Hot plug while the core runs with its polling and hot-plug threads: during the long generic
# test of the slow disk a scsi_debug host is added, and the models list its disk with the product
# and unit serial number that sg_inq and sg_vpd read; the host is removed and the models drop the
# disk; the event register records one addition and one removal; the test on the slow disk goes on
# and passes.
# core_Line <prefix>: the first line of the hot-plug run that starts so, waiting up to 2 minutes
# while the run lasts.
core_Line() {
  local line
  for _ in $(seq 1200); do
    line=$(grep -m 1 "^$1" "$work/core_hotplug.txt")
    [[ -n $line ]] && { echo "$line"; return; }
    kill -0 "$corePid" 2>/dev/null || break
    sleep 0.1
  done
  grep -m 1 "^$1" "$work/core_hotplug.txt"
}
trimmed() { sed 's/^ *//; s/ *$//' <<<"$1"; }
hotPlugStart=$SECONDS
slowdisk=$(disk_With_Model "SLOW TEST DISK")
slowsg=$(sg_Of "$slowdisk")
note "hot plug during the long generic test of $slowdisk ($slowsg)"
if [[ -z $slowdisk || -z $slowsg ]]; then
  fail "the slow disk is missing"
else
  scsi_debug_hosts=/sys/bus/pseudo/drivers/scsi_debug/add_host
  : >"$work/core_hotplug.txt"
  timeout 600 "$core" hotplug "$slowsg" generic:1 >"$work/core_hotplug.txt" 2>>"$core_errors" &
  corePid=$!
  ready=$(core_Line ready)
  note "the core came up in $((SECONDS - hotPlugStart)) s"
  if [[ -z $ready ]]; then
    fail "the hot-plug run did not come up: $(grep '^error' "$work/core_hotplug.txt")"
  else
    ls /sys/class/scsi_generic >"$work/sg_before_core"
    step=$(now)
    echo 1 >"$scsi_debug_hosts"
    added=$(core_Line added)
    note "the addition reached the models in $(seconds_Since "$step") s"
    node=$(ls /sys/class/scsi_generic | grep -vxF -f "$work/sg_before_core" | head -n 1)
    note "the kernel added ${node:-nothing}; the core: ${added:-nothing}"
    if [[ -z $added || -z $node ]]; then
      fail "the added scsi_debug disk did not reach the models"
    else
      [[ $(field "$added" drive) == "/dev/$node" ]] || fail "the models added $(field "$added" drive), the kernel /dev/$node"
      product=$(trimmed "$(sg_inq "/dev/$node" 2>&1 | sed -n 's/^ *Product identification: *//p')")
      serial=$(trimmed "$(sg_vpd -p sn "/dev/$node" 2>&1 | sed -n 's/^ *Unit serial number: *//p')")
      model=$(trimmed "$(sed -n 's/.* model=//p' <<<"$added")")
      note "sg_inq product '$product', sg_vpd serial '$serial'"
      [[ -n $product && $model == "$product" ]] || fail "the models name the added disk '$model', sg_inq '$product'"
      [[ -n $serial && $(field "$added" serial) == "$serial" ]] ||
        fail "the models give the added disk serial '$(field "$added" serial)', sg_vpd '$serial'"
      [[ $(field "$added" running) == 1 ]] || fail "the test on $slowsg had ended before the disk was added"
    fi
    # The newest scsi_debug host goes, whether or not the models saw it come.
    step=$(now)
    echo -1 >"$scsi_debug_hosts"
    if [[ -n $added ]]; then
      removed=$(core_Line removed)
      note "the core: ${removed:-nothing}, in $(seconds_Since "$step") s"
      if [[ -z $removed ]]; then
        fail "the removed scsi_debug disk stays in the models"
      else
        [[ $(field "$removed" running) == 1 ]] || fail "the test on $slowsg had ended before the disk was removed"
        [[ $(field "$removed" recorded) == 1,1 ]] ||
          fail "the event register holds $(field "$removed" recorded) (adds,removes) for the disk, expected one of each"
      fi
    fi
  fi
  wait "$corePid"
  tee -a "$core_log" <"$work/core_hotplug.txt" >>"$results"
  expect_Result "$(grep '^result' "$work/core_hotplug.txt" | tail -n 1)" "long generic test of $slowsg during hot plug" 5 0
fi
note "the hot-plug check of the core took $((SECONDS - hotPlugStart)) s"
