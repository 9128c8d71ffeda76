#!/usr/bin/env bash
# Runs inside the names guest (run_names_guest_test.sh): a SATA disk beside an NVMe controller with
# two namespaces of one size. Keeps what sysfs says of the namespaces and drive_report's listing,
# then runs the windowed program's check (guest_check_gui.sh) on these drives; the host judges that
# every tile reads apart.
# Usage: guest_check_names.sh <output folder> <drive_report>
set -uo pipefail

out=${1:?usage: guest_check_names.sh <output folder> <drive_report>}
report=${2:?usage: guest_check_names.sh <output folder> <drive_report>}
ref=$out/ref
mkdir -p "$ref"

source "$(dirname "$0")/guest_run_lib.sh"
source "$(dirname "$0")/speed_check.sh" # driver_of

run "$ref/nvme_list_ns.txt" nvme list-ns /dev/nvme0
for nsdir in /sys/block/nvme*n*; do
  [[ -e $nsdir ]] || continue
  namespace_sys "$nsdir" >"$ref/${nsdir##*/}.sys"
done
run "$out/report.txt" "$report" list "$out/raw"

if [[ -f $out/gui_programs.txt ]]; then
  source "$(dirname "$0")/guest_check_gui.sh"
  gui_check "$out" "$report"
fi
exit 0
