#!/usr/bin/env python3
"""Compares drive_report's view of the guest's drives with the reference tools' view.

Input: the output folder of a guest run (report.txt, data/, raw/, ref/, links/, expected.txt, status).
Every field is checked against an independent source: sg3_utils, hdparm, smartctl, nvme-cli or the
kernel's sysfs, and the drive models' expected interface and drive types. Only presentation is
normalised (surrounding blanks, number bases); any other difference is a failure that prints both
values. Exit status 0 only when nothing failed.
"""
import json
import os
import re
import sys

from compare_atasec import compare_ata_security
import compare_tcg
import compare_erase
from compare_sntl import compare_sntl
sys.dont_write_bytecode = True  # nothing of this run stays in the source tree
import speed_report  # noqa: E402
from compare_health import compare_health  # noqa: E402
import compare_info_ata  # noqa: E402
import compare_info_scsi  # noqa: E402
import compare_format  # noqa: E402
from compare_nvmeops import compare_nvmeops  # noqa: E402
from compare_pulls import compare_pulls  # noqa: E402
from compare_gui import compare_gui  # noqa: E402


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
            return handle.read()
    except OSError:
        return None


def read_bytes(path):
    try:
        with open(path, "rb") as handle:
            return handle.read()
    except OSError:
        return None


def key_values(text):
    values = {}
    for line in (text or "").splitlines():
        if "=" in line:
            key, value = line.split("=", 1)
            values[key] = value
    return values


def parse_report(text):
    """The scan header and one dict per "[node]" section."""
    header, drives, current = {}, {}, None
    for line in (text or "").splitlines():
        section = re.fullmatch(r"\[(.+)\]", line)
        if section:
            current = drives.setdefault(section.group(1), {})
        elif "=" in line:
            key, value = line.split("=", 1)
            (current if current is not None else header)[key] = value
    return header, drives


def load_json(path):
    text = read_text(path)
    if not text:
        return None
    try:
        return json.loads(text)
    except ValueError:
        return None


def field_after(text, label):
    """The value after "label:" on its line, surrounding blanks removed."""
    match = re.search(re.escape(label) + r":[ \t]*(.*)", text or "")
    return match.group(1).strip() if match else None


def hdparm_words(text):
    """The 256 identify words of hdparm --Istdout."""
    words = re.findall(r"\b[0-9a-fA-F]{4}\b", "\n".join((text or "").splitlines()[1:]))
    return [int(word, 16) for word in words[:256]] if len(words) >= 256 else None


def words_of(raw):
    if raw is None or len(raw) < 512:
        return None
    return [raw[2 * index] | (raw[2 * index + 1] << 8) for index in range(256)]


class Checker:
    def __init__(self):
        self.results = []  # (drive, field, ok, library, reference, source)
        self.notes = []

    def same(self, drive, field, library, reference, source, kind="text"):
        ok = library is not None and reference is not None and normalise(library, kind) == normalise(reference, kind)
        self.results.append((drive, field, ok, library, reference, source))
        return ok

    def expect(self, drive, field, ok, library, reference, source):
        self.results.append((drive, field, bool(ok), library, reference, source))

    def note(self, drive, text):
        self.notes.append((drive, text))


def print_results(check):
    """Prints every comparison, drive by drive, and the notes; returns the number of mismatches."""
    failed = 0
    current = None
    for drive, field, ok, library, reference, source in check.results:
        if drive != current:
            print("== %s" % drive)
            current = drive
        if ok:
            print("  ok    %-28s %s" % (field, library))
        else:
            failed += 1
            print("  FAIL  %-28s library=%r reference=%r (%s)" % (field, library, reference, source))
    for drive, text in check.notes:
        print("note: %s: %s" % (drive, text))
    return failed


def normalise(value, kind):
    if kind == "int":
        try:
            return int(str(value).strip(), 0)
        except ValueError:
            return ("not a number", value)
    if kind == "hex":
        try:
            return int(str(value).strip(), 16)
        except ValueError:
            return ("not a number", value)
    return str(value).strip()


def reference_drives(ref):
    """Every drive the kernel and the reference tools show, by node."""
    drives = {}
    for name in sorted(os.listdir(ref)):
        if not name.endswith(".sys"):
            continue
        base = name[: -len(".sys")]
        info = key_values(read_text(os.path.join(ref, name)))
        info["base"] = base
        drives[info["node"]] = info
    return drives


def compare_identity_scsi(check, node, lib, ref, base):
    inq = read_text(os.path.join(ref, base + ".sg_inq.txt"))
    vpd = read_text(os.path.join(ref, base + ".sg_vpd_sn.txt"))
    cap = read_text(os.path.join(ref, base + ".sg_readcap.txt"))
    vendor = field_after(inq, "Vendor identification")
    check.same(node, "vendor", lib.get("vendor"), vendor, "sg_inq")
    if lib.get("drive_type") == "ATA":
        return cap  # the ATA strings are compared with hdparm's
    check.same(node, "model", lib.get("model"), field_after(inq, "Product identification"), "sg_inq")
    check.same(node, "serial", lib.get("serial"), field_after(vpd, "Unit serial number"), "sg_vpd -p sn")
    check.same(node, "firmware", lib.get("firmware"), field_after(inq, "Product revision level"), "sg_inq")
    return cap


def designated_wwn(text):
    """The WWN sg_vpd -p di shows: the first binary NAA designator of the addressed logical unit,
    its first 16 hex digits; "0" when the page has none; None without the page."""
    if not text or "Device Identification VPD page" not in text:
        return None
    logical_unit = naa = False
    for line in text.splitlines():
        if re.match(r"  \S", line):  # a section: addressed logical unit, target port, target device
            logical_unit = line.strip().startswith("Addressed logical unit")
            naa = False
            continue
        if not logical_unit:
            continue
        designator = re.match(r"\s+designator type: (.*?),\s+code set: (\w+)", line)
        if designator:
            naa = designator.group(1) == "NAA" and designator.group(2) == "Binary"
            continue
        value = re.match(r"\s+0x([0-9a-fA-F]{16,})", line)
        if naa and value:
            return value.group(1)[:16]
    return "0"


def compare_wwn(check, node, lib, ref, base, sysinfo):
    wwn = lib.get("wwn")
    check.same(node, "wwn", wwn, designated_wwn(read_text(os.path.join(ref, base + ".sg_vpd_di.txt"))),
               "sg_vpd -p di: first binary NAA designator of the logical unit", "hex")
    # The kernel's pick among the unit's designators: an NAA name when it chose one, a T10 vendor ID
    # only when the unit has no NAA (nor EUI-64) designator.
    wwid = sysinfo.get("wwid") or ""
    if wwid.startswith("naa."):
        check.same(node, "wwn(sysfs wwid)", wwn, wwid[4:20], "sysfs device/wwid", "hex")
    elif wwid.startswith("t10."):
        check.same(node, "wwn(sysfs wwid)", wwn, "0", "sysfs device/wwid (no NAA designator)", "hex")
    else:
        check.note(node, "sysfs wwid '%s' does not tell the NAA designator" % wwid)


def compare_links(check, node, out, has_block):
    """The drive opened through links to its nodes gives the section of the node itself."""
    name = os.path.basename(node)
    folder = os.path.join(out, "links")
    header, sections = parse_report(read_text(os.path.join(folder, name + ".node.txt")))
    check.expect(node, "open(node)", header.get("open.result", "").startswith("SUCCESS"), header.get("open.result"),
                 "SUCCESS (0)", "drive_report open " + node)
    reference = sections.get(node)
    check.expect(node, "open(node) section", reference is not None, " ".join(sorted(sections)), node,
                 "drive_report open " + node)
    variants = [("link", "a link to " + node)]
    if has_block:
        variants.append(("udev", "a /dev/disk/by-id link to its block node"))
    for variant, what in variants:
        header, linked = parse_report(read_text(os.path.join(folder, "%s.%s.txt" % (name, variant))))
        check.expect(node, "open(%s)" % variant, header.get("open.result", "").startswith("SUCCESS"),
                     header.get("open.result"), "SUCCESS (0)", "drive_report open through " + what)
        check.same(node, "open(%s) node" % variant, " ".join(sorted(linked)), node, "drive_report open " + node)
        mine = linked.get(node) or {}
        theirs = reference or {}
        differing = [key for key in sorted(set(mine) | set(theirs)) if mine.get(key) != theirs.get(key)]
        check.expect(node, "open(%s) identity" % variant, bool(mine) and not differing,
                     "differs: " + ", ".join("%s=%r" % (key, mine.get(key)) for key in differing[:8])
                     if differing else ("equal" if mine else "missing"),
                     ", ".join("%s=%r" % (key, theirs.get(key)) for key in differing[:8]) if differing else "equal",
                     "drive_report open " + node)


def compare_capacity_scsi(check, node, lib, cap, sysinfo):
    last = re.search(r"Last LBA=(\d+)", cap or "")
    length = re.search(r"Logical block length=(\d+)", cap or "")
    exponent = re.search(r"Logical blocks per physical block exponent=(\d+)", cap or "")
    check.same(node, "max_lba", lib.get("max_lba"), last.group(1) if last else None, "sg_readcap -l", "int")
    check.same(node, "logical_block_size", lib.get("logical_block_size"), length.group(1) if length else None,
               "sg_readcap -l", "int")
    physical = None
    if length and exponent:
        physical = str(int(length.group(1)) << int(exponent.group(1)))
    check.same(node, "physical_block_size", lib.get("physical_block_size"), physical, "sg_readcap -l", "int")
    check.same(node, "logical_block_size(sysfs)", lib.get("logical_block_size"), sysinfo.get("logical_block_size"),
               "sysfs queue/logical_block_size", "int")
    check.same(node, "physical_block_size(sysfs)", lib.get("physical_block_size"),
               sysinfo.get("physical_block_size"), "sysfs queue/physical_block_size", "int")


def compare_ata(check, node, lib, ref, base, raw):
    hdparm = read_text(os.path.join(ref, base + ".hdparm.txt"))
    smart = load_json(os.path.join(ref, base + ".smartctl.json")) or {}
    words = hdparm_words(read_text(os.path.join(ref, base + ".hdparm_raw.txt")))
    model = field_after(hdparm, "Model Number")
    serial = field_after(hdparm, "Serial Number")
    firmware = field_after(hdparm, "Firmware Revision")
    check.same(node, "model", lib.get("model"), model, "hdparm -I")
    check.same(node, "serial", lib.get("serial"), serial, "hdparm -I")
    check.same(node, "firmware", lib.get("firmware"), firmware, "hdparm -I")
    check.same(node, "model(smartctl)", lib.get("model"), smart.get("model_name"), "smartctl -x -j")
    lba48 = re.search(r"LBA48\s+user addressable sectors:\s*(\d+)", hdparm or "")
    check.same(node, "max_lba(hdparm)", lib.get("max_lba"), str(int(lba48.group(1)) - 1) if lba48 else None,
               "hdparm -I LBA48 sectors - 1", "int")
    compare_ata_security(check, node, lib, hdparm, words)
    support = smart.get("smart_support", {})
    for prefix, label in (("lib.ata", "record identify"), ("cmd.ata", "fresh identify")):
        present = lib.get(prefix + ".present")
        check.expect(node, prefix + ".present", present == "1", present, "1", label + " data present")
        if present != "1":
            continue
        check.same(node, prefix + ".model", lib.get(prefix + ".model"), model, "hdparm -I")
        check.same(node, prefix + ".serial", lib.get(prefix + ".serial"), serial, "hdparm -I")
        check.same(node, prefix + ".firmware", lib.get(prefix + ".firmware"), firmware, "hdparm -I")
        for key in sorted(k for k in lib if k.startswith(prefix + ".word")):
            index = int(key[len(prefix + ".word"):])
            check.same(node, key, lib[key], "%04X" % words[index] if words else None, "hdparm --Istdout", "hex")
        check.same(node, prefix + ".smart_supported", lib.get(prefix + ".smart_supported"),
                   str(int(bool(support.get("available")))) if "available" in support else None,
                   "smartctl smart_support.available", "int")
        check.same(node, prefix + ".smart_enabled", lib.get(prefix + ".smart_enabled"),
                   str(int(bool(support.get("enabled")))) if "enabled" in support else None,
                   "smartctl smart_support.enabled", "int")
        kind = "lib_ata_identify" if prefix == "lib.ata" else "cmd_ata_identify"
        mine = words_of(read_bytes(os.path.join(raw, "%s.%s.bin" % (os.path.basename(node), kind))))
        differing = [i for i in range(256) if mine and words and mine[i] != words[i]]
        check.expect(node, prefix + ".all_256_words", mine is not None and words is not None and not differing,
                     "words differ: " + ", ".join("%d=%04X" % (i, mine[i]) for i in differing[:12])
                     if differing else ("equal" if mine else None),
                     ", ".join("%d=%04X" % (i, words[i]) for i in differing[:12]) if differing else "equal",
                     "hdparm --Istdout")


def compare_nvme(check, node, lib, ref, base, raw, sysinfo):
    controller = re.sub(r"n\d+$", "", base)
    ctrl = load_json(os.path.join(ref, controller + ".id_ctrl.json")) or {}
    ns = load_json(os.path.join(ref, base + ".id_ns.json")) or {}
    flbas = ns.get("flbas")
    formats = ns.get("lbafs") or []
    lbads = formats[flbas & 0x0F].get("ds") if flbas is not None and len(formats) > (flbas & 0x0F) else None
    check.same(node, "vendor", lib.get("vendor"), "NVMe", "the record's fixed vendor text of NVMe drives")
    check.same(node, "model", lib.get("model"), ctrl.get("mn"), "nvme id-ctrl")
    check.same(node, "serial", lib.get("serial"), ctrl.get("sn"), "nvme id-ctrl")
    check.same(node, "firmware", lib.get("firmware"), ctrl.get("fr"), "nvme id-ctrl")
    check.same(node, "max_lba", lib.get("max_lba"), ns["nsze"] - 1 if "nsze" in ns else None, "nvme id-ns nsze - 1",
               "int")
    check.same(node, "logical_block_size", lib.get("logical_block_size"),
               1 << lbads if lbads is not None else None, "nvme id-ns lbaf[flbas].ds", "int")
    check.same(node, "logical_block_size(sysfs)", lib.get("logical_block_size"), sysinfo.get("logical_block_size"),
               "sysfs queue/logical_block_size", "int")
    check.same(node, "physical_block_size(sysfs)", lib.get("physical_block_size"),
               sysinfo.get("physical_block_size"), "sysfs queue/physical_block_size", "int")
    check.same(node, "namespace_id", lib.get("namespace_id"), sysinfo.get("nsid"), "sysfs nsid", "int")
    ctrl_bin = read_bytes(os.path.join(ref, controller + ".id_ctrl.bin"))
    ns_bin = read_bytes(os.path.join(ref, base + ".id_ns.bin"))
    for prefix, label in (("lib.nvme", "lib"), ("cmd.nvme", "cmd")):
        present = lib.get(prefix + ".ctrl_present")
        check.expect(node, prefix + ".ctrl_present", present == "1", present, "1", "controller identify data")
        if present == "1":
            for key, source in (("vid", "vid"), ("ssvid", "ssvid")):
                check.same(node, prefix + "." + key, lib.get(prefix + "." + key),
                           "%04X" % ctrl[source] if source in ctrl else None, "nvme id-ctrl", "hex")
            for key in ("sn", "mn", "fr"):
                check.same(node, prefix + "." + key, lib.get(prefix + "." + key), ctrl.get(key), "nvme id-ctrl")
            check.same(node, prefix + ".nn", lib.get(prefix + ".nn"), ctrl.get("nn"), "nvme id-ctrl", "int")
            compare_blocks(check, node, prefix + ".ctrl_4096_bytes",
                           read_bytes(os.path.join(raw, "%s.%s_nvme_ctrl.bin" % (base, label))), ctrl_bin,
                           "nvme id-ctrl -b")
        present = lib.get(prefix + ".ns_present")
        check.expect(node, prefix + ".ns_present", present == "1", present, "1", "namespace identify data")
        if present == "1":
            for key in ("nsze", "ncap", "flbas", "nlbaf"):
                check.same(node, prefix + "." + key, lib.get(prefix + "." + key), ns.get(key), "nvme id-ns", "int")
            check.same(node, prefix + ".lbads", lib.get(prefix + ".lbads"), lbads, "nvme id-ns lbaf[flbas].ds",
                       "int")
            compare_blocks(check, node, prefix + ".ns_4096_bytes",
                           read_bytes(os.path.join(raw, "%s.%s_nvme_ns.bin" % (base, label))), ns_bin,
                           "nvme id-ns -b")


def compare_blocks(check, node, field, mine, theirs, source):
    if mine is None or theirs is None:
        check.expect(node, field, False, "missing" if mine is None else "present",
                     "missing" if theirs is None else "present", source)
        return
    differing = [i for i in range(min(len(mine), len(theirs))) if mine[i] != theirs[i]]
    if len(mine) != len(theirs):
        differing.append(min(len(mine), len(theirs)))
    check.expect(node, field, not differing,
                 "bytes differ at " + ", ".join("%d=%02X" % (i, mine[i]) for i in differing[:12] if i < len(mine))
                 if differing else "equal",
                 ", ".join("%d=%02X" % (i, theirs[i]) for i in differing[:12] if i < len(theirs))
                 if differing else "equal", source)


def compare_data(check, node, out, nvme):
    name = os.path.basename(node)
    result = key_values(read_text(os.path.join(out, "data", name + ".txt")))
    kernel = key_values(read_text(os.path.join(out, "data", name + ".kernel.txt")))
    # A verify or flush the drive itself refuses (the reference tool fails on it too) is the drive's
    # limit, not the library's fault.
    reference_status = {}
    for command, sources in (("verify", ("sg_verify", "verify")), ("flush", ("sg_sync", "flush"))):
        source = sources[1] if nvme else sources[0]
        status = (read_text(os.path.join(out, "ref", "%s.%s.txt.status" % (name, source))) or "").strip()
        reference_status[command] = (source, status)
    check.expect(node, "data.open", result.get("data.open", "").startswith("SUCCESS"), result.get("data.open"),
                 "SUCCESS", "drive_report data: get_Device")
    verify_source, verify_status = reference_status["verify"]
    verify_refused = verify_status not in ("", "0")
    for key in sorted(result):
        command = re.fullmatch(r"data\.(\w+)\.(write|read|verify|match)|data\.(flush)", key)
        if not command:
            continue
        kind = command.group(2) or command.group(3)
        ok = result[key] == "1" if kind == "match" else result[key].startswith("SUCCESS")
        library = result[key]
        if not ok and kind != "match":
            library += " sense " + result.get(key + ".sense", "?")
        if not ok and kind in reference_status:
            source, status = reference_status[kind]
            if status not in ("", "0"):
                check.note(node, "%s refused by the drive (library %s; %s exit status %s too)"
                           % (key, library, source, status))
                ok = True
        # Force unit access on a drive without DPO/FUA is done with a VERIFY; a drive refusing VERIFY
        # fails it too. The data written is still compared through the block device below.
        if not ok and kind in ("write", "read", "match") and verify_refused and \
                result.get("data.%s.fua" % command.group(1)) == "1":
            check.note(node, "%s failed on a drive that refuses VERIFY (library %s; %s exit status %s)"
                       % (key, library, verify_source, verify_status))
            ok = True
        check.expect(node, key, ok, library, "1" if kind == "match" else "SUCCESS",
                     "read_LBA data equal to the written data" if kind == "match" else "drive_report data")
    regions = [key for key in kernel if key.startswith("kernel.data.")]
    check.expect(node, "data.regions", len(regions) == 3, len(regions), 3,
                 "regions at the start, middle and end of the medium")
    for key in sorted(regions):
        check.expect(node, key, kernel[key] == "match", kernel[key], "match",
                     "block device read (O_DIRECT) of " + kernel.get("kernel.block", "?"))


def main():
    if len(sys.argv) != 2:
        print("usage: compare_reports.py <guest output folder>", file=sys.stderr)
        return 2
    out = sys.argv[1]
    ref = os.path.join(out, "ref")
    raw = os.path.join(out, "raw")
    check = Checker()

    status = (read_text(os.path.join(out, "status")) or "").strip()
    check.expect("guest", "check script status", status == "0", status or "missing", "0", "guest_check.sh")
    report_status = (read_text(os.path.join(out, "report.txt.status")) or "").strip()
    check.expect("guest", "drive_report list exit status", report_status == "0", report_status or "missing", "0",
                 "drive_report list")
    header, lib_drives = parse_report(read_text(os.path.join(out, "report.txt")))
    ref_drives = reference_drives(ref)

    expected = {}
    for line in (read_text(os.path.join(out, "expected.txt")) or "").splitlines():
        if line.strip() and not line.startswith("#"):
            serial, driver, interface, drive_type, logical, physical = line.split()
            expected[serial if serial != "-" else "driver:" + driver] = dict(
                serial=serial, driver=driver, interface=interface, drive_type=drive_type, logical=logical,
                physical=physical)

    # The list of drives and their nodes.
    check.expect("scan", "list result", header.get("scan.list_result", "").startswith("SUCCESS"),
                 header.get("scan.list_result"), "SUCCESS (0)", "get_Device_List")
    check.same("scan", "drive count", header.get("scan.count"), len(ref_drives), "sysfs scsi_generic + nvme blocks",
               "int")
    check.same("scan", "drives listed", header.get("scan.listed"), len(ref_drives), "sysfs scsi_generic + nvme blocks",
               "int")
    check.same("scan", "nodes", " ".join(sorted(lib_drives)), " ".join(sorted(ref_drives)),
               "sysfs scsi_generic + nvme blocks")
    check.same("scan", "drive models present", len(expected), len(ref_drives), "the drives the test attached", "int")

    for node in sorted(set(ref_drives) | set(lib_drives)):
        sysinfo = ref_drives.get(node)
        lib = lib_drives.get(node)
        if sysinfo is None or lib is None:
            check.expect(node, "present", False, "listed" if lib else "not listed",
                         "present" if sysinfo else "absent", "sysfs")
            continue
        base = sysinfo["base"]
        if sysinfo.get("driver") == "nvme":
            controller = re.sub(r"n\d+$", "", base)
            ref_serial = ((load_json(os.path.join(ref, controller + ".id_ctrl.json")) or {}).get("sn") or "").strip()
        else:
            ref_serial = field_after(read_text(os.path.join(ref, base + ".sg_vpd_sn.txt")), "Unit serial number")
        model = expected.get(ref_serial) or expected.get("driver:" + sysinfo.get("driver", ""))
        if model is None:
            check.expect(node, "drive model", False, ref_serial, "a drive the test attached", "expected.txt")
            continue
        check.same(node, "host driver (setup)", sysinfo.get("driver"), model["driver"], "sysfs proc_name")
        check.expect(node, "open", lib.get("open") == "1", lib.get("open"), "1", "get_Device_List")
        if lib.get("driver") != sysinfo.get("driver"):
            check.note(node, "driver name: library '%s', sysfs '%s'" % (lib.get("driver"), sysinfo.get("driver")))
        check.same(node, "interface", lib.get("interface"), model["interface"], "drive model " + model["driver"])
        check.same(node, "drive_type", lib.get("drive_type"), model["drive_type"], "drive model " + model["driver"])
        check.same(node, "logical_block_size(setup)", sysinfo.get("logical_block_size"), model["logical"],
                   "drive model " + model["driver"], "int")
        check.same(node, "physical_block_size(setup)", sysinfo.get("physical_block_size"), model["physical"],
                   "drive model " + model["driver"], "int")
        if model["driver"] == "nvme":
            compare_nvme(check, node, lib, ref, base, raw, sysinfo)
        else:
            check.same(node, "second_node", lib.get("second_node"), sysinfo.get("block"), "sysfs block of the sg node")
            cap = compare_identity_scsi(check, node, lib, ref, base)
            compare_wwn(check, node, lib, ref, base, sysinfo)
            compare_capacity_scsi(check, node, lib, cap, sysinfo)
            if model["drive_type"] == "ATA":
                compare_ata(check, node, lib, ref, base, raw)
                if sysinfo.get("driver") == "ahci":
                    import compare_satl
                    compare_satl.compare(check, node, out, ref, base)
                    compare_info_ata.compare(check, node, out, ref, base,
                                             hdparm_words(read_text(os.path.join(ref, base + ".hdparm_raw.txt"))))
        compare_links(check, node, out, bool(sysinfo.get("block")))
        compare_data(check, node, out, model["driver"] == "nvme")
        compare_tcg.compare_tcg(check, node, out, read_text, key_values)
        compare_erase.compare_erase(check, node, out, read_text, key_values)
        compare_info_scsi.compare(check, node, out, ref, base, sysinfo.get("driver"), designated_wwn)
        compare_format.compare_format(check, node, sysinfo.get("driver"), out, read_text, key_values)
    compare_erase.compare_writesame(check, out, read_text, key_values)
    compare_sntl(check, out)
    compare_health(check, out, read_text, key_values)
    compare_nvmeops(check, out, read_text)
    compare_pulls(check, out, read_text, hdparm_words)
    compare_gui(check, out, read_text, key_values)
    speed_report.check_limits(check, out, sorted(set(ref_drives) & set(lib_drives)))

    failed = print_results(check)
    speed_report.print_speeds(out)
    print("guest test: %d comparisons, %d mismatches" % (len(check.results), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
