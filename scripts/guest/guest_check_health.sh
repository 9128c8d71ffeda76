# Sourced by guest_check.sh (which gives run and block_of, and speed_check.sh driver_of) as the
# last of the checks; health_check <output folder> <drive_report> then runs in the test guest:
# what smartctl and nvme-cli say of SMART, the health and the self-tests of every drive, then
# drive_report's health lines for the same drives. At the very end scsi_debug is reloaded with
# 512-byte logical and 4096-byte physical blocks and one unreadable block; drive_report repairs
# that block and the kernel reads back the other blocks of its physical block. No other drive check
# runs after it (the windowed program's check lists that disk anew). Results go to <output folder>/health.

# The SCSI generic names of the drives behind a host driver.
sg_of_driver() {
  local sgdir
  for sgdir in /sys/class/scsi_generic/sg*; do
    [[ -e $sgdir && $(driver_of "/dev/${sgdir##*/}") == "$1" ]] && echo "${sgdir##*/}"
  done
}

health_check() {
  local out=$1 report=$2
  local health=$out/health
  mkdir -p "$health"
  local sg block ctrl name ns
  # SATA behind AHCI: QEMU keeps SMART data, thresholds and a self-test log; its tests end at once.
  for sg in $(sg_of_driver ahci); do
    block=$(block_of "/dev/$sg")
    block=${block#/dev/}
    echo "$sg $block" >>"$health/ahci.list"
    # One smartctl run for the attributes, the health and the capabilities (each run is slow here).
    run "$health/$sg.smartctl.json" smartctl -A -H -c -j "/dev/$block"
    run "$health/$sg.before.txt" "$report" health report "/dev/$sg"
    run "$health/$sg.dst1.txt" "$report" health dst "/dev/$sg" 1
    run "$health/$sg.dst2.txt" "$report" health dst "/dev/$sg" 2
    run "$health/$sg.after.txt" "$report" health report "/dev/$sg"
    run "$health/$sg.smartctl_selftest.json" smartctl -l selftest -j "/dev/$block"
  done

  # NVMe: the health log; QEMU's controller has no device self-test.
  for ctrl in /sys/class/nvme/nvme*; do
    [[ -e $ctrl ]] || continue
    name=${ctrl##*/}
    ns=$(ls -d "/sys/block/${name}n"* 2>/dev/null | head -n 1)
    [[ -n $ns ]] || continue
    ns=${ns##*/}
    echo "$ns $name" >>"$health/nvme.list"
    run "$health/$ns.smart_log.json" nvme smart-log "/dev/$name" -o json
    run "$health/$ns.report.txt" "$report" health report "/dev/$ns"
    run "$health/$ns.smart_log_after.json" nvme smart-log "/dev/$name" -o json
    run "$health/$ns.dst1.txt" "$report" health dst "/dev/$ns" 1
    run "$health/$ns.nvme_dst.txt" nvme device-self-test "/dev/$name" -n 1 -s 1
  done

  # scsi_debug as the guest loaded it.
  for sg in $(sg_of_driver scsi_debug); do
    block=$(block_of "/dev/$sg")
    block=${block#/dev/}
    echo "$sg $block" >>"$health/scsi_debug.list"
    run "$health/$sg.smartctl.json" smartctl -H -l selftest -j "/dev/$block"
    run "$health/$sg.report.txt" "$report" health report "/dev/$sg"
  done

  # The repair: scsi_debug again with 4096-byte physical blocks and a medium error at one LBA.
  local bad_lba=4099 first_lba=4096 repair=$health/repair.kernel.txt
  : >"$repair"
  local kernel_image module lba
  kernel_image=$(cat "$out/guest_kernel" 2>/dev/null)
  module=$(ls "$(dirname "$(dirname "$kernel_image")")/lib/modules/$(uname -r)/kernel/drivers/scsi/scsi_debug.ko"* 2>/dev/null |
    head -n 1)
  echo "module=$module" >>"$repair"
  if [[ -n $module ]] && timeout 60 rmmod scsi_debug 2>>"$repair" &&
    timeout 60 insmod "$module" dev_size_mb=16 sector_size=512 physblk_exp=3 opts=2 \
      medium_error_start=$bad_lba medium_error_count=1 2>>"$repair"; then
    sg=""
    for _ in $(seq 300); do
      sg=$(sg_of_driver scsi_debug | head -n 1)
      block=$(block_of "/dev/$sg")
      [[ -n $sg && -b $block ]] && break
      sleep 0.1
    done
    block=$(block_of "/dev/$sg")
    block=${block#/dev/}
    echo "node=/dev/$sg" >>"$repair"
    echo "block=/dev/$block" >>"$repair"
    echo "logical=$(cat "/sys/block/$block/queue/logical_block_size" 2>/dev/null)" >>"$repair"
    echo "physical=$(cat "/sys/block/$block/queue/physical_block_size" 2>/dev/null)" >>"$repair"
    sleep 1 # the partition scan
    head -c 4096 /dev/urandom >"$health/repair.pattern"
    dd if="$health/repair.pattern" of="/dev/$block" bs=512 seek=$first_lba count=8 oflag=direct status=none \
      2>>"$repair" && echo "written=1" >>"$repair"
    # Before the repair: the bad block must fail, or the check would prove nothing.
    if dd if="/dev/$block" of=/dev/null bs=512 skip=$bad_lba count=1 iflag=direct status=none 2>/dev/null; then
      echo "before.$bad_lba=readable" >>"$repair"
    else
      echo "before.$bad_lba=unreadable" >>"$repair"
    fi
    run "$health/repair.txt" "$report" health repair "/dev/$sg" "$bad_lba"
    for lba in $(seq $first_lba $((first_lba + 7))); do
      ((lba == bad_lba)) && continue
      if dd if="/dev/$block" of="$TMPDIR/repair.block" bs=512 skip="$lba" count=1 iflag=direct status=none 2>/dev/null; then
        dd if="$health/repair.pattern" of="$TMPDIR/repair.expect" bs=512 skip=$((lba - first_lba)) count=1 status=none
        if cmp -s "$TMPDIR/repair.block" "$TMPDIR/repair.expect"; then
          echo "kernel.$lba=match" >>"$repair"
        else
          echo "kernel.$lba=mismatch" >>"$repair"
        fi
      else
        echo "kernel.$lba=unreadable" >>"$repair"
      fi
    done
  else
    echo "reload=failed" >>"$repair"
  fi
  dmesg | tail -n 40 >"$health/dmesg_tail.txt"
}
