"""The TCG part of the guest comparison: QEMU's drives have no TPer, so drive_report tcg must find
revert and revert_SP answering NOT SUPPORTED and the drive's blocks unchanged."""
import os

REGIONS = ("start", "middle", "end")


def compare_tcg(check, node, out, read_text, key_values):
    name = os.path.basename(node)
    path = os.path.join(out, "tcg", name + ".txt")
    result = key_values(read_text(path) or "")
    status = (read_text(path + ".status") or "").strip()
    check.expect(node, "tcg exit status", status == "0", status or "missing", "0", "drive_report tcg")
    check.expect(node, "tcg.open", result.get("tcg.open", "").startswith("SUCCESS"), result.get("tcg.open"),
                 "SUCCESS", "drive_report tcg: get_Device")
    for flow in ("tcg.revert", "tcg.revert_SP"):
        check.expect(node, flow, result.get(flow, "").startswith("NOT_SUPPORTED"), result.get(flow),
                     "NOT_SUPPORTED (2)", "a drive without TCG")
    for region in REGIONS:
        key = "tcg.data." + region
        check.expect(node, key, result.get(key) == "unchanged", result.get(key), "unchanged",
                     "read_LBA before and after the reverts")
    if "tcg.protocols" in result:
        check.note(node, "security protocols: " + result["tcg.protocols"])
