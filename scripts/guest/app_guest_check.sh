#!/usr/bin/env bash
# Runs inside the test guest (in a chroot of the host's root) for the application's OS helpers:
# every drive reads unused; then a file system on one scratch disk and swap on another read in use,
# with the used bytes that df gives, both by the OS helpers and in the application core's model; then the hot-plug listener sees exactly one add and one remove
# of a scsi_debug device; last the application core's checks (app_guest_check_core.sh).
# Findings go to <output>/app_results.txt, "FAIL" lines for mismatches.
# Usage: app_guest_check.sh <output folder> <app_guest_report>
set -uo pipefail

out=${1:?usage: app_guest_check.sh <output folder> <app_guest_report>}
report=${2:?usage: app_guest_check.sh <output folder> <app_guest_report>}
results=$out/app_results.txt
: >"$results"
work=$(mktemp -d)
cd "$work" || exit 1
failures=0

note() { echo "$*" | tee -a "$results"; }
fail() {
  note "FAIL: $*"
  failures=$((failures + 1))
}
# The block device of the disk whose model the test gave it.
disk_With_Model() {
  for model in /sys/block/sd*/device/model; do
    if [[ $(cat "$model") == "$1"* ]]; then
      basename "$(dirname "$(dirname "$model")")"
      return
    fi
  done
}
# The SCSI generic node of a block device, as the data model names drives.
sg_Of() {
  local node
  node=$(ls "/sys/block/$1/device/scsi_generic" 2>/dev/null | head -n 1)
  [[ -n $node ]] && echo "/dev/$node"
}
# One field of a result line; extra= is last and may hold spaces.
field() {
  if [[ $2 == extra ]]; then
    sed -n 's/.* extra=//p' <<<"$1"
  else
    sed -n "s/.* $2=\([^ ]*\).*/\1/p" <<<"$1"
  fi
}
# Checks one result line: status, failure code, and that the GUI model holds the same status.
expect_Result() {
  local line=$1 what=$2 status=$3 failure=$4
  if [[ $line != result*status=* ]]; then
    fail "$what: no outcome (${line:-nothing printed})"
    return 1
  fi
  [[ $(field "$line" status) == "$status" ]] || fail "$what: status $(field "$line" status), expected $status"
  if [[ $failure == nonzero ]]; then
    [[ $(field "$line" failure) != 0 ]] || fail "$what: failure code 0, expected a read error code"
  else
    [[ $(field "$line" failure) == "$failure" ]] || fail "$what: failure code $(field "$line" failure), expected $failure"
  fi
  [[ $(field "$line" gui) == "$(field "$line" status)" ]] ||
    fail "$what: the GUI model's last status is $(field "$line" gui), the event's $(field "$line" status)"
}
# In use by the kernel's own tools: 1 when lsblk shows a mount point or [SWAP] on the disk or any
# device below it; the same from findmnt's device numbers and /proc/swaps.
lsblk_Use() { [[ -n $(lsblk -rno MOUNTPOINT "/dev/$1" 2>/dev/null | grep -v '^$') ]] && echo 1 || echo 0; }
table_Use() {
  # Whole tables first (grep -q ending early would fail a pipe under pipefail); the guest's /dev
  # has no /dev/fd, so no process substitution either.
  local mounts swaps number name
  mounts=$(findmnt -rn -o MAJ:MIN)
  swaps=$(awk 'NR > 1 { print $1 }' /proc/swaps)
  for number in $(lsblk -rno MAJ:MIN "/dev/$1" 2>/dev/null); do
    grep -qxF "$number" <<<"$mounts" && { echo 1; return; }
  done
  for name in $(lsblk -rno NAME "/dev/$1" 2>/dev/null); do
    grep -qxF "/dev/$name" <<<"$swaps" && { echo 1; return; }
  done
  echo 0
}
# Every disk of the report against lsblk and against findmnt with /proc/swaps.
compare_With_Tools() {
  local node block state rest
  while read -r node block state rest; do
    [[ $block == /dev/* ]] || continue
    state=${state#state=}
    [[ -n $(lsblk -rno NAME "$block" 2>/dev/null) ]] || fail "lsblk does not know $block ($1)"
    [[ $(lsblk_Use "${block#/dev/}") == "$state" ]] || fail "$block: state=$state, lsblk says $(lsblk_Use "${block#/dev/}") ($1)"
    [[ $(table_Use "${block#/dev/}") == "$state" ]] ||
      fail "$block: state=$state, findmnt and /proc/swaps say $(table_Use "${block#/dev/}") ($1)"
  done <"$2"
}
state_Of() { awk -v block="/dev/$2" '$2 == block { sub("state=", "", $3); print $3 }' "$1"; }
used_Of() { awk -v block="/dev/$2" '$2 == block { sub("used=", "", $4); print $4 }' "$1"; }

# 1. Nothing of the guest's own drives is in use (its roots are the 9p share and tmpfs).
timeout 120 "$report" usage >"$out/app_usage_before.txt" 2>&1
cat "$out/app_usage_before.txt" >>"$results"
[[ -s $out/app_usage_before.txt ]] || fail "no drives listed"
# Drive lines only: the library's notes (a driver's version, ...) may stand between them.
if grep '^/dev/' "$out/app_usage_before.txt" | grep -v 'state=0' | grep -q .; then
  fail "a drive reads in use before anything was mounted"
fi
compare_With_Tools "before mounting" "$out/app_usage_before.txt"

# 2. A file system on one disk, swap on another.
fsdisk=$(disk_With_Model "FS TEST DISK")
swapdisk=$(disk_With_Model "SWAP TEST DISK")
note "file-system disk: $fsdisk, swap disk: $swapdisk"
if [[ -z $fsdisk || -z $swapdisk ]]; then
  fail "the scratch disks are missing"
else
  mkdir -p "$work/mnt"
  mkfs.ext4 -q -F "/dev/$fsdisk" >>"$results" 2>&1 || fail "mkfs.ext4 failed"
  mount "/dev/$fsdisk" "$work/mnt" >>"$results" 2>&1 || fail "mount failed"
  dd if=/dev/urandom of="$work/mnt/data" bs=1M count=3 status=none
  sync
  mkswap "/dev/$swapdisk" >>"$results" 2>&1 || fail "mkswap failed"
  swapon "/dev/$swapdisk" >>"$results" 2>&1 || fail "swapon failed"
  timeout 120 "$report" usage >"$out/app_usage_after.txt" 2>&1
  dfUsed=$(df -B1 --output=used "$work/mnt" | tail -n 1 | tr -d ' ')
  cat "$out/app_usage_after.txt" >>"$results"
  note "df used bytes: $dfUsed"
  [[ $(state_Of "$out/app_usage_after.txt" "$fsdisk") == 1 ]] || fail "the mounted disk does not read in use"
  [[ $(state_Of "$out/app_usage_after.txt" "$swapdisk") == 1 ]] || fail "the swap disk does not read in use"
  [[ $(used_Of "$out/app_usage_after.txt" "$fsdisk") == "$dfUsed" ]] || fail "used bytes differ from df"
  others=$(awk -v a="/dev/$fsdisk" -v b="/dev/$swapdisk" '$1 ~ /^\/dev\// && $2 != a && $2 != b && $3 != "state=0"' \
    "$out/app_usage_after.txt")
  [[ -z $others ]] || fail "other drives read in use: $others"
  compare_With_Tools "mounted and swapping" "$out/app_usage_after.txt"
  # The same through the application core: the GUI model's record of each drive after a
  # discovery; and the simple overwrite of the swap disk is refused as for a mounted one, with
  # nothing written.
  swapBefore=$(sha256sum <"/dev/$swapdisk" | cut -d' ' -f1)
  fssg=$(sg_Of "$fsdisk")
  swapsg=$(sg_Of "$swapdisk")
  timeout 600 "$(dirname "$report")/app_guest_core" run "$swapsg" overwrite >"$out/app_core_drives_in_use.txt" 2>&1
  cat "$out/app_core_drives_in_use.txt" >>"$results"
  for sg in "$fssg" "$swapsg"; do
    grep -q "^drive $sg inuse=1 " "$out/app_core_drives_in_use.txt" || fail "the core's model does not hold $sg in use"
  done
  others=$(awk -v a="$fssg" -v b="$swapsg" '$1 == "drive" && $2 != a && $2 != b && $3 != "inuse=0"' \
    "$out/app_core_drives_in_use.txt")
  [[ -z $others ]] || fail "the core's model holds other drives in use: $others"
  expect_Result "$(grep '^result' "$out/app_core_drives_in_use.txt" | tail -n 1)" "simple overwrite of the swap disk" 4 37
  grep -qx "/dev/$swapdisk .*" /proc/swaps || fail "$swapdisk no longer swaps"
  [[ $(sha256sum <"/dev/$swapdisk" | cut -d' ' -f1) == "$swapBefore" ]] || fail "the swap disk's checksum changed"
  [[ $(grep -c '^drive ' "$out/app_core_drives_in_use.txt") == $(grep -c '^/dev/' "$out/app_usage_after.txt") ]] ||
    fail "the core's model lists another number of drives than the OS helpers"
  { lsblk; findmnt -rn -o SOURCE,TARGET,MAJ:MIN; cat /proc/swaps; } >>"$results" 2>&1
  swapoff "/dev/$swapdisk"
  umount "$work/mnt"
fi

# 3. Hot plug: one scsi_debug host added, its device deleted.
"$report" hotplug "$work/ready" "$work/stop" >"$out/app_hotplug.txt" 2>&1 &
listener=$!
for _ in $(seq 600); do [[ -e $work/ready ]] && break; sleep 0.1; done
[[ -e $work/ready ]] || fail "the listener did not come up"
ls /sys/class/scsi_generic >"$work/before"
echo 1 >/sys/bus/pseudo/drivers/scsi_debug/add_host
added=""
for _ in $(seq 600); do
  added=$(ls /sys/class/scsi_generic | grep -vxF -f "$work/before" | head -n 1)
  [[ -n $added ]] && break
  sleep 0.1
done
note "added: $added"
if [[ -z $added ]]; then
  fail "scsi_debug added no device"
else
  echo 1 >"/sys/class/scsi_generic/$added/device/delete"
  for _ in $(seq 600); do
    [[ $(wc -l <"$out/app_hotplug.txt") -ge 2 ]] && break
    sleep 0.1
  done
  sleep 2 # anything more that would come
fi
touch "$work/stop"
wait "$listener"
cat "$out/app_hotplug.txt" >>"$results"
expected=$(printf 'add /dev/%s\nremove /dev/%s' "$added" "$added")
[[ $(cat "$out/app_hotplug.txt") == "$expected" ]] || fail "hot-plug events differ from one add and one remove of $added"

# 4. The application core: operations, their refusals on a mounted disk, and the benchmarks.
source "$(dirname "$0")/app_guest_check_core.sh"

cp "$work"/drevdebug.txt "$out/app_drevdebug.txt" 2>/dev/null
note "failures: $failures"
((failures == 0))
