#!/usr/bin/env python3
"""Judges the names guest (run_names_guest_test.sh): a SATA disk beside an NVMe controller with two
namespaces of one size. The windowed program's tiles against drive_report's listing and sysfs, as
compare_gui does it in the main guest: one tile per drive, each namespace's tile naming its namespace
identifier, no two tiles alike, the Quick Test of the SATA disk, the screenshot.

Input: the output folder of the run. Exit status 0 only when nothing failed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing of this run stays in the source tree
from compare_reports import Checker, key_values, print_results, read_text  # noqa: E402
from compare_gui import compare_gui, shown_namespaces  # noqa: E402


def main():
    if len(sys.argv) != 2:
        print("usage: compare_names.py <guest output folder>", file=sys.stderr)
        return 2
    out = sys.argv[1]
    check = Checker()
    status = (read_text(os.path.join(out, "status")) or "").strip()
    check.expect("guest", "check script status", status == "0", status or "missing", "0", "guest_check_names.sh")
    namespaces = shown_namespaces(os.path.join(out, "ref"), read_text, key_values)
    check.same("guest", "namespaces of one controller", len(namespaces), 2, "sysfs nsid of /sys/block/nvme0n*",
               "int")
    compare_gui(check, out, read_text, key_values)
    failed = print_results(check)
    print("names guest test: %d comparisons, %d mismatches" % (len(check.results), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
