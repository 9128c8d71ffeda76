#!/usr/bin/env bash
# Runs inside the test guest after guest_check_info_ata.sh: what sg3_utils say of every SCSI disk
# (all but the AHCI ones) and nvme-cli of every NVMe namespace, then drive_report's drive
# information of them, one gathering per drive. The NVMe health log is read before and after the
# gathering, so that growing counters can be bracketed. Few tool runs: each costs seconds here.
# Usage: guest_check_info_scsi.sh <output folder> <drive_report>
set -uo pipefail

out=${1:?usage: guest_check_info_scsi.sh <output folder> <drive_report>}
report=${2:?usage: guest_check_info_scsi.sh <output folder> <drive_report>}
ref=$out/ref
mkdir -p "$ref" "$out/info_scsi"

source "$(dirname "$0")/guest_run_lib.sh"

nodes=()
for sgdir in /sys/class/scsi_generic/sg*; do
  [[ -e $sgdir ]] || continue
  host=$(basename "$(readlink -f "$sgdir/device")" | cut -d: -f1)
  driver=$(cat "/sys/class/scsi_host/host$host/proc_name" 2>/dev/null)
  [[ $driver == ahci ]] && continue
  sg=${sgdir##*/}
  node=/dev/$sg
  nodes+=("$node")
  # Every VPD page the disk lists, and every mode page's current values (sg_inq, sg_vpd -p sn
  # and -p di and sg_readcap -l are already in ref/).
  run "$ref/$sg.sg_vpd_all.txt" sg_vpd -a "$node"
  run "$ref/$sg.mode_all.bin" sg_modes -a -r "$node"
  if [[ $driver == scsi_debug ]]; then
    run "$ref/$sg.sg_logs_all.txt" sg_logs -a "$node"
    # -a leaves the subpages out: their list, and the environmental reporting one the record reads.
    run "$ref/$sg.sg_logs_subpages.txt" sg_logs -p 0x0,0xff "$node"
    run "$ref/$sg.sg_logs_env.txt" sg_logs -p 0xd,0x1 "$node"
    run "$ref/$sg.opcodes.bin" sg_opcodes -n -r "$node"
  fi
done
((${#nodes[@]})) && run "$out/info_scsi/scsi.txt" "$report" info_scsi "${nodes[@]}"

for nsdir in /sys/block/nvme*n*; do
  [[ -e $nsdir ]] || continue
  ns=${nsdir##*/}
  controller=/dev/${ns%n[0-9]*}
  # id-ctrl and id-ns are already in ref/.
  run "$ref/$ns.fw_log.json" nvme fw-log "$controller" -o json
  run "$ref/$ns.vwc_feature.txt" nvme get-feature "$controller" -f 6
  run "$ref/$ns.smart_log_before.json" nvme smart-log "$controller" -o json
  run "$out/info_scsi/$ns.txt" "$report" info_nvme "/dev/$ns"
  run "$ref/$ns.smart_log_after.json" nvme smart-log "$controller" -o json
done
exit 0
