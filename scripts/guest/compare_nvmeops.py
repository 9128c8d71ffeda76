"""The NVMe printers part of the guest comparison: drive_report's error-information,
firmware-slot and commands-supported-and-effects printers, the feature printers and the
controller registers against nvme-cli on the same controller. Every field is held against the
reference tool's own value; a field missing on either side fails with both values printed."""
import json
import os
import re
import struct


def load_json(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
            return json.loads(handle.read())
    except (OSError, ValueError):
        return None


def read_bytes(path):
    try:
        with open(path, "rb") as handle:
            return handle.read()
    except OSError:
        return None


def sections(text):
    """The "@@ name" blocks of drive_report nvmeops: name -> (lines, result)."""
    found, name, lines = {}, None, []
    for line in (text or "").splitlines():
        match = re.match(r"^@@ (\S+)( result=(.*))?$", line)
        if match and match.group(2):
            found[match.group(1)] = (lines, match.group(3))
            name, lines = None, []
        elif match:
            name, lines = match.group(1), []
        elif name is not None:
            lines.append(line)
    return found


def labelled(lines):
    """"Label :\t\tvalue" lines into label -> value (labels without blanks around them)."""
    values = {}
    for line in lines:
        if ":" in line and "\t" in line:
            label, value = line.split(":", 1)
            values[label.strip()] = value.strip()
    return values


def walk(data):
    if isinstance(data, dict):
        yield data
        for value in data.values():
            yield from walk(value)
    elif isinstance(data, list):
        for value in data:
            yield from walk(value)


def feature_value(text):
    # nvme-cli prints a value of 0 without its "0x".
    match = re.search(r"value:\s*(?:0x)?([0-9a-fA-F]+)", text or "")
    return int(match.group(1), 16) if match else None


def enabled(bit):
    return "Enabled" if bit else "Disabled"


# Per feature: (label, reference text from dword 0) as the NVMe base standard lays dword 0 out.
FEATURE_FIELDS = {
    1: [("Hi  Priority Weight (HPW)", lambda v: "0x%02X" % (v >> 24 & 0xFF)),
        ("Med Priority Weight (MPW)", lambda v: "0x%02X" % (v >> 16 & 0xFF)),
        ("Low Priority Weight (LPW)", lambda v: "0x%02X" % (v >> 8 & 0xFF)),
        ("Arbitration Burst    (AB)", lambda v: "0x%02X" % (v & 0x7))],
    2: [("Workload Hint  (WH)", lambda v: "0x%02X" % (v >> 5 & 0x7)),
        ("Power State    (PS)", lambda v: "0x%02X" % (v & 0x1F))],
    5: [("Deallocated Logical Block Error (DULBE)", lambda v: enabled(v >> 16 & 1)),
        ("Time Limited Error Recovery     (TLER)", lambda v: "0x%04X" % (v & 0xFFFF))],
    6: [("Volatile Write Cache (WCE)", lambda v: enabled(v & 1))],
    7: [("# of I/O Completion Queues Requested (NCQR)", lambda v: "0x%04X" % (v >> 16 & 0xFFFF)),
        ("# of I/O Submission Queues Requested (NSQR)", lambda v: "0x%04X" % (v & 0xFFFF))],
    8: [("Aggregation Time     (TIME)", lambda v: "0x%02X" % (v >> 8 & 0xFF)),
        ("Aggregation Threshold (THR)", lambda v: "0x%02X" % (v & 0xFF))],
    9: [("Coalescing Disable (CD)", lambda v: enabled(v >> 16 & 1)),
        ("Interrupt Vector   (IV)", lambda v: "0x%02X" % (v & 0xFF))],
    10: [("Disable Normal (DN)", lambda v: enabled(v & 1))],
    11: [("Firmware Activation Notices", lambda v: enabled(v >> 9 & 1)),
         ("Namespace Attribute Notices", lambda v: enabled(v >> 8 & 1)),
         ("SMART/Health Critical Warnings", lambda v: "0x%02X" % (v & 0xFF))],
    13: [("Enable Host Memory", lambda v: enabled(v & 1))],
}


class NvmeOps:
    def __init__(self, check, out, read_text):
        self.check, self.dir, self.read_text = check, os.path.join(out, "nvmeops"), read_text

    def path(self, name):
        return os.path.join(self.dir, name)

    def status(self, name):
        return (self.read_text(self.path(name + ".status")) or "").strip()

    def result_ok(self, drive, name, result, reference_ok, source):
        expected = "SUCCESS (0)" if reference_ok else "a failure"
        ok = (result == "SUCCESS (0)") == reference_ok
        self.check.expect(drive, name + " result", ok, result, expected, source)
        return ok and reference_ok

    def error_log(self, drive, ns, found):
        lines, result = found.get("error_log", ([], None))
        source = "nvme error-log -o json"
        ref = load_json(self.path(ns + ".error_log.json"))
        if not self.result_ok(drive, "error log", result, ref is not None, source):
            return
        theirs = []
        for entry in walk(ref):
            if "error_count" in entry and int(entry["error_count"]) != 0:
                theirs.append("%d %d %d %d %d %d" % (
                    int(entry["error_count"]), int(entry.get("lba", -1)), int(entry.get("sqid", -1)),
                    int(entry.get("cmdid", -1)), int(entry.get("status_field", -1)),
                    int(entry.get("parm_error_location", entry.get("parm_err_loc", -1)))))
        mine = []
        for line in lines[2:]:
            parts = line.split("\t")
            if len(parts) == 6:
                # The library prints the whole status word; nvme-cli drops its phase tag (bit 0).
                mine.append("%d %d %d %d %d %d" % (int(parts[0]), int(parts[1]), int(parts[2]), int(parts[3]),
                                                   int(parts[4], 16) >> 1, int(parts[5], 16)))
        self.check.same(drive, "error log header", lines[0] if lines else None,
                        "Err #\tLBA\t\tSQ ID\tCMD ID\tStatus\tLocation", "the printer's header")
        self.check.same(drive, "error log entries", "; ".join(sorted(mine)), "; ".join(sorted(theirs)), source)

    def fw_log(self, drive, ns, found):
        lines, result = found.get("fw_log", ([], None))
        raw = read_bytes(self.path(ns + ".fw_log.bin"))
        source = "nvme fw-log -b"
        if not self.result_ok(drive, "fw log", result, self.status(ns + ".fw_log.bin") == "0" and raw and
                              len(raw) >= 64, source):
            return
        text = "\n".join(lines)
        active = re.search(r"actively running firmware: (\d+)", text)
        self.check.same(drive, "fw log active slot", active and active.group(1), raw[0] & 0x7, source, "int")
        pending = re.search(r"activated at next reset: (\S+)", text)
        self.check.same(drive, "fw log next slot", pending and pending.group(1),
                        str(raw[0] >> 4 & 0x7) if raw[0] >> 4 & 0x7 else "None", source)
        mine = {int(m.group(1)): m.group(2) for m in re.finditer(r"^ Slot (\d+) : (.*)$", text, re.M)}
        theirs = {}
        for slot in range(1, 8):
            revision = raw[8 * slot:8 * slot + 8]
            if any(revision):
                theirs[slot] = revision.split(b"\0")[0].decode("ascii", "replace")
        self.check.same(drive, "fw log slots", sorted(mine.items()), sorted(theirs.items()), source)
        ref = load_json(self.path(ns + ".fw_log.json"))
        afi = next((entry[key] for entry in walk(ref) for key in entry if "afi" in key.lower()), None)
        self.check.same(drive, "fw log afi (json)", raw[0], afi, "nvme fw-log -o json", "int")

    def effects_log(self, drive, ns, found):
        lines, result = found.get("effects_log", ([], None))
        raw = read_bytes(self.path(ns + ".effects_log.bin"))
        source = "nvme get-log --log-id=5 --log-len=4096 -b"
        if not self.result_ok(drive, "effects log", result, self.status(ns + ".effects_log.bin") == "0" and raw and
                              len(raw) >= 2048, source):
            return
        mine = []
        for line in lines:
            match = re.match(r"^(ACS|IOCS)(\d+)\s*\[.*\] ([0-9A-F]{8})  CSUPP\+  LBCC(.)  NCC(.)  NIC(.)  CCC(.)  (.*)$",
                             line)
            if match:
                mine.append("%s%s %s %s" % (match.group(1), match.group(2), match.group(3),
                                            "".join(match.group(n) for n in range(4, 8))))
        theirs = []
        for base, name in ((0, "ACS"), (1024, "IOCS")):
            for opcode in range(256):
                effect = struct.unpack_from("<I", raw, base + 4 * opcode)[0]
                if effect & 1:
                    theirs.append("%s%d %08X %s" % (name, opcode, effect,
                                                    "".join("+" if effect >> bit & 1 else "-" for bit in (1, 2, 3, 4))))
        self.check.same(drive, "effects log entries", "; ".join(mine), "; ".join(theirs), source)

    def features(self, drive, ns, found):
        for fid, fields in sorted(FEATURE_FIELDS.items()):
            name = "feature_%d" % fid
            lines, result = found.get(name, ([], None))
            source = "nvme get-feature -f %d" % fid
            reference = feature_value(self.read_text(self.path(ns + "." + name + ".txt")))
            if not self.result_ok(drive, name, result, self.status(ns + "." + name + ".txt") == "0" and
                                  reference is not None, source):
                continue
            values = labelled(lines)
            for label, decode in fields:
                self.check.same(drive, "%s %s" % (name, label), values.get(label), decode(reference), source)
        # Temperature thresholds: the composite temperature's over and under threshold.
        lines, result = found.get("feature_4", ([], None))
        text = "\n".join(lines)
        for kind, file in (("Over ", "feature_4"), ("Under", "feature_4_under")):
            reference = feature_value(self.read_text(self.path(ns + "." + file + ".txt")))
            match = re.search(r"Composite Temperature : \t(0x[0-9A-F]{4})\t%s Temp. Threshold" % kind, text)
            self.check.same(drive, "feature_4 composite %s" % kind.strip(), match and match.group(1),
                            None if reference is None else "0x%04X" % (reference & 0xFFFF),
                            "nvme get-feature -f 4" + (" --cdw11=0x100000" if kind == "Under" else ""))

    def registers(self, drive, ns, found):
        lines, result = found.get("regs", ([], None))
        ref = load_json(self.path(ns + ".regs.json"))
        source = "nvme show-regs -o json"
        if not self.result_ok(drive, "registers", result, isinstance(ref, dict), source):
            return
        values = labelled(lines)
        for label, key in (("Controller Capabilities (CAP)", "cap"), ("Version (VS)", "vs"),
                           ("Interrupt Mask Set (INTMS)", "intms"), ("Interrupt Mask Clear (INTMC)", "intmc"),
                           ("Controller Configuration (CC)", "cc"), ("Controller Status (CSTS)", "csts"),
                           ("Admin Queue Attributes (AQA)", "aqa"),
                           ("Admin Submission Queue Base Address (ASQ)", "asq"),
                           ("Admin Completion Queue Base Address (ACQ)", "acq")):
            reference = next((entry[key] for entry in walk(ref) if key in entry), None)
            if isinstance(reference, int):
                reference = "%x" % reference
            self.check.same(drive, "register " + key, values.get(label), reference, source, "hex")


def compare_nvmeops(check, out, read_text):
    ops = NvmeOps(check, out, read_text)
    try:
        with open(ops.path("nvme.list"), encoding="utf-8") as handle:
            drives = [line.split() for line in handle if line.strip()]
    except OSError:
        drives = []
    check.expect("nvmeops", "controllers checked", bool(drives), len(drives), "at least 1", "guest_check_nvmeops.sh")
    for ns, _ctrl in drives:
        drive = "/dev/" + ns
        found = sections(read_text(ops.path(ns + ".lib.txt")))
        ops.error_log(drive, ns, found)
        ops.fw_log(drive, ns, found)
        ops.effects_log(drive, ns, found)
        ops.features(drive, ns, found)
        ops.registers(drive, ns, found)
