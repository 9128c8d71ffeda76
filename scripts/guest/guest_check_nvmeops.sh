# Sourced by guest_check.sh (which gives run); nvmeops_check <output folder> <drive_report> then
# runs in the test guest: what nvme-cli says of the error-information, firmware-slot and
# commands-supported-and-effects logs, the features and the controller registers of every NVMe
# controller, then drive_report's printers of the same. Results go to <output folder>/nvmeops.
nvmeops_check() {
  local out=$1 report=$2
  local dir=$out/nvmeops
  mkdir -p "$dir"
  local ctrl name ns fid
  for ctrl in /sys/class/nvme/nvme*; do
    [[ -e $ctrl ]] || continue
    name=${ctrl##*/}
    ns=$(ls -d "/sys/block/${name}n"* 2>/dev/null | head -n 1)
    [[ -n $ns ]] || continue
    ns=${ns##*/}
    echo "$ns $name" >>"$dir/nvme.list"
    run "$dir/$ns.fw_log.json" nvme fw-log "/dev/$name" -o json
    run "$dir/$ns.fw_log.bin" nvme fw-log "/dev/$name" -b
    run "$dir/$ns.effects_log.json" nvme effects-log "/dev/$name" -o json
    # nvme-cli 2.3's effects-log prints nothing for QEMU's controller: the log's raw bytes instead.
    run "$dir/$ns.effects_log.bin" nvme get-log "/dev/$name" --log-id=5 --log-len=4096 -b
    for fid in 1 2 4 5 6 7 8 9 10 11 13; do
      run "$dir/$ns.feature_$fid.txt" nvme get-feature "/dev/$ns" -f "$fid"
    done
    run "$dir/$ns.feature_4_under.txt" nvme get-feature "/dev/$ns" -f 4 --cdw11=0x100000
    run "$dir/$ns.regs.json" nvme show-regs "/dev/$name" -o json
    # Last before the library's own read, so no command of the checks above comes in between.
    run "$dir/$ns.error_log.json" nvme error-log "/dev/$name" -o json
    run "$dir/$ns.lib.txt" "$report" nvmeops "/dev/$ns"
  done
}
