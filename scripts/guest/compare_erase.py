"""The erase part of the guest comparison: the library's sanitize, write-same and erase-method
claims of each drive must be ones nvme id-ctrl, sg_opcodes or hdparm -I confirm; the whole-disk
writesame on scsi_debug must leave every block, the last included, zero. The timings of the
writesame and of the write_LBA overwrite beside dd are printed as notes, not judged."""
import json
import os
import re

SANITIZE_ACTIONS = (("crypto", 3, 0x1), ("block", 2, 0x2), ("overwrite", 1, 0x4))
HDPARM_SANITIZE = {"crypto": "CRYPTO_SCRAMBLE_EXT", "block": "BLOCK_ERASE_EXT", "overwrite": "OVERWRITE_EXT"}
METHOD_BY_ACTION = {"crypto": 5, "block": 6, "overwrite": 7}


def sg_opcodes_listed(text):
    """(opcode, service action or None) of every command sg_opcodes lists."""
    listed = set()
    for line in text.splitlines():
        tokens = line.split()
        if len(tokens) < 2 or not re.fullmatch(r"[0-9a-fA-F]{2}", tokens[0]):
            continue
        opcode = int(tokens[0], 16)
        if len(tokens) >= 3 and re.fullmatch(r"[0-9a-fA-F]{1,4}", tokens[1]) and tokens[2].isdigit():
            listed.add((opcode, int(tokens[1], 16)))
        listed.add((opcode, None))
    return listed


def methods_of(result):
    return [int(code) for code in (result.get("erase.methods") or "").split()]


def compare_claims_nvme(check, node, base, result, read_text):
    try:
        ctrl = json.loads(read_text(base + ".id_ctrl.json") or "")
    except ValueError:
        ctrl = None
    check.expect(node, "erase: nvme id-ctrl", ctrl is not None, "read" if ctrl else "missing", "json", "nvme id-ctrl")
    if not ctrl:
        return
    sanicap, oacs, fna = ctrl.get("sanicap", 0), ctrl.get("oacs", 0), ctrl.get("fna", 0)
    for name, _, bit in SANITIZE_ACTIONS:
        claimed = result.get("erase.sanitize." + name) == "1"
        check.expect(node, "erase.sanitize." + name, not claimed or sanicap & bit, result.get("erase.sanitize." + name),
                     "SANICAP %08X" % sanicap, "nvme id-ctrl")
    methods = methods_of(result)
    check.expect(node, "erase.methods NVM format", (12 not in methods and 13 not in methods) or oacs & 0x2,
                 result.get("erase.methods"), "OACS %04X" % oacs, "nvme id-ctrl")
    check.expect(node, "erase.methods crypto format", 13 not in methods or fna & 0x4, result.get("erase.methods"),
                 "FNA %02X" % fna, "nvme id-ctrl")


def compare_claims_scsi(check, node, base, result, read_text):
    status = (read_text(base + ".opcodes.txt.status") or "").strip()
    if status != "0":
        # Without REPORT SUPPORTED OPERATION CODES the tool can deny nothing; the library, which
        # asks the same, claims no sanitize then.
        check.note(node, "sg_opcodes exit %s: the drive lists no commands" % (status or "missing"))
        for name, _, _ in SANITIZE_ACTIONS:
            check.expect(node, "erase.sanitize." + name, result.get("erase.sanitize." + name) == "0",
                         result.get("erase.sanitize." + name), "0", "no command list")
        return
    listed = sg_opcodes_listed(read_text(base + ".opcodes.txt") or "")
    source = "sg_opcodes"
    for name, action, _ in SANITIZE_ACTIONS:
        claimed = result.get("erase.sanitize." + name) == "1"
        check.expect(node, "erase.sanitize." + name, not claimed or (0x48, action) in listed,
                     result.get("erase.sanitize." + name), "48h/%d listed" % action, source)
    claimed = result.get("erase.writesame") == "1"
    check.expect(node, "erase.writesame", not claimed or (0x93, None) in listed or (0x41, None) in listed,
                 result.get("erase.writesame"), "93h or 41h listed", source)
    check.expect(node, "erase.methods Format Unit", 11 not in methods_of(result) or (0x04, None) in listed,
                 result.get("erase.methods"), "04h listed", source)


def compare_claims_ata(check, node, base, result, read_text):
    text = read_text(base + ".hdparm.txt") or ""
    check.expect(node, "erase: hdparm -I", bool(text), "read" if text else "missing", "output", "hdparm -I")
    if not text:
        return
    for name, _, _ in SANITIZE_ACTIONS:
        claimed = result.get("erase.sanitize." + name) == "1"
        check.expect(node, "erase.sanitize." + name, not claimed or HDPARM_SANITIZE[name] in text,
                     result.get("erase.sanitize." + name), HDPARM_SANITIZE[name], "hdparm -I")
    claimed = result.get("erase.writesame") == "1"
    check.expect(node, "erase.writesame", not claimed or "SCT Write Same" in text, result.get("erase.writesame"),
                 "SCT Write Same", "hdparm -I")
    security = re.search(r"^\s*supported\s*$", text, re.M) is not None
    methods = methods_of(result)
    check.expect(node, "erase.methods ATA security", (3 not in methods and 4 not in methods) or security,
                 result.get("erase.methods"), "Security: supported", "hdparm -I")


def compare_erase(check, node, out, read_text, key_values):
    name = os.path.basename(node)
    base = os.path.join(out, "erase", name)
    result = key_values(read_text(base + ".txt") or "")
    status = (read_text(base + ".txt.status") or "").strip()
    check.expect(node, "erase exit status", status == "0", status or "missing", "0", "drive_report erase")
    check.expect(node, "erase.methods", 1 in methods_of(result), result.get("erase.methods"), "overwrite listed",
                 "every drive can be overwritten")
    for action, code in METHOD_BY_ACTION.items():
        claimed = result.get("erase.sanitize." + action) == "1"
        check.expect(node, "erase.methods sanitize %s" % action, claimed == (code in methods_of(result)),
                     result.get("erase.methods"), "as erase.sanitize." + action, "the library's own feature query")
    kind = result.get("erase.kind")
    if kind == "nvme":
        compare_claims_nvme(check, node, base, result, read_text)
    elif kind == "scsi":
        compare_claims_scsi(check, node, base, result, read_text)
    elif kind == "ata":
        compare_claims_ata(check, node, base, result, read_text)


def ratio_Note(check, drive, label, library_mbps, result):
    try:
        dd_mbps = int(result["erase.dd.bytes"]) / float(result["erase.dd.seconds"]) / 1e6
        check.note(drive, "%s %.1f MB/s, dd bs=1M %.1f MB/s, ratio %.2f" %
                   (label, float(library_mbps), dd_mbps, float(library_mbps) / dd_mbps))
    except (KeyError, ValueError, ZeroDivisionError, TypeError):
        check.note(drive, "%s: no timing (%s)" % (label, result.get("erase.dd.error", "dd missing")))


def compare_writesame(check, out, read_text, key_values):
    path = os.path.join(out, "erase", "writesame.txt")
    text = read_text(path)
    if text is None:
        check.expect("scsi_debug", "erase writesame", False, "missing", "run", "guest_check_erase.sh")
        return
    result = key_values(text)
    drive = result.get("erase.node", "scsi_debug")
    check.expect(drive, "erase.filled", result.get("erase.filled") == "yes", result.get("erase.filled"), "yes",
                 "tr | dd before the write same")
    check.expect(drive, "writesame.result", (result.get("writesame.result") or "").startswith("SUCCESS"),
                 result.get("writesame.result"), "SUCCESS (0)", "drive_report writesame")
    check.expect(drive, "erase.cmp", result.get("erase.cmp") == "equal", result.get("erase.cmp"), "equal",
                 "cmp of every block against /dev/zero")
    check.note(drive, "MAXIMUM WRITE SAME LENGTH " + str(result.get("erase.write_same_length")))
    ratio_Note(check, drive, "writesame whole disk", result.get("writesame.mbps"), result)
    for name in sorted(os.listdir(os.path.join(out, "erase"))):
        if not name.endswith(".bench.txt"):
            continue
        bench = key_values(read_text(os.path.join(out, "erase", name)) or "")
        label = name[:-len(".bench.txt")] + " " + bench.get("erase.driver", "")
        for size in ("64k", "1024k"):
            check.note(label, "write_LBA %s: %s" % (size, bench.get("overwrite.%s.result" % size)))
            ratio_Note(check, label, "write_LBA overwrite %s" % size, bench.get("overwrite.%s.mbps" % size), bench)
