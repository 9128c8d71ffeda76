"""The SCSI and NVMe drive information drive_report prints (info_scsi/<node>.txt, info.* and fwdl.*
lines) against sg3_utils and nvme-cli on the same drive.

SCSI disks: sg_inq, sg_vpd -p sn and -p di, sg_readcap -l, the pages of sg_vpd -a and the mode
pages of sg_modes -a -r; on scsi_debug also sg_logs -a (supported pages, temperature,
informational exceptions), sg_logs -p 0x0,0xff and -p 0xd,0x1 (subpages, environmental reporting)
and the command list of sg_opcodes -r. NVMe: nvme id-ctrl, id-ns, get-feature 06h, fw-log and
smart-log, the last read before and after the gathering so that growing counters are bracketed.
The gathering times are printed as notes, never judged.
"""
import json
import os
import re

SANITIZE_ACTIONS = (0x01, 0x02, 0x03)  # overwrite, block erase, cryptographic erase


def _text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
            return handle.read()
    except OSError:
        return None


def _bytes(path):
    try:
        with open(path, "rb") as handle:
            return handle.read()
    except OSError:
        return None


def _json(path):
    try:
        return json.loads(_text(path) or "")
    except ValueError:
        return {}


def _lines(text, prefix):
    values = {}
    for line in (text or "").splitlines():
        if line.startswith(prefix) and "=" in line:
            key, value = line.split("=", 1)
            values[key] = value
    return values


def _number(text, label):
    """The decimal or 0x-hex number after "label:" or "label=", None without the label."""
    match = re.search(r"%s\s*[:=]\s*(0x[0-9a-fA-F]+|\d+)" % re.escape(label), text or "")
    return int(match.group(1), 0) if match else None


def _report(out, name):
    """The lines of one drive: its own file (NVMe), else its part of scsi.txt."""
    text = _text(os.path.join(out, "info_scsi", name + ".txt"))
    if text is None:
        parts = re.split(r"^(?=info\.node=)", _text(os.path.join(out, "info_scsi", "scsi.txt")) or "", flags=re.M)
        text = next((part for part in parts if part.startswith("info.node=/dev/%s\n" % name)), None)
    return _lines(text, "")


def _section(text, title):
    """The lines of one decoded page of sg_vpd -a or sg_logs -a: its title line and the indented
    lines below it; None when the page is not there."""
    lines = (text or "").splitlines()
    for index, line in enumerate(lines):
        if line.startswith(title):
            end = index + 1
            while end < len(lines) and lines[end][:1] in (" ", "\t"):
                end += 1
            return "\n".join(lines[index:end])
    return None


def _features(lib, key="info.features"):
    return [name for name in (lib.get(key) or "").split("|") if name]


def _note_time(check, node, lib):
    for key, what in (("info.time_ms", "drive-information gathering"), ("fwdl.time_ms", "firmware-download query")):
        if key in lib:
            check.note(node, "%s took %s ms" % (what, lib[key]))


# ---- SCSI ----

def rotation_of(text):
    """The rotation rate sg_vpd -p bdc shows, as the record writes it (1 solid state, 0 unknown)."""
    if not text or "Block device characteristics" not in text:
        return None
    if "Non-rotating medium" in text:
        return 1
    rate = re.search(r"Nominal rotation rate:\s*(\d+)\s*rpm", text)
    if rate:
        return int(rate.group(1))
    return 0 if re.search(r"rotation rate (is )?not reported", text, re.I) else None


def unmap_entry(text):
    """The UNMAP feature text the Logical Block Provisioning page gives, "none" without one."""
    lbpu = _number(text, "(LBPU)")
    if not lbpu:
        return "none"
    zeros = _number(text, "(LBPRZ)") or 0
    anchored = _number(text, "(ANC_SUP)") or 0
    if not anchored and zeros == 0:
        return "UNMAP"
    pattern = {0: "Vendor Pattern", 2: "Provisioning Pattern"}.get(zeros, "Zeros" if zeros % 2 else "")
    if anchored:
        return "UNMAP [Deterministic, %s]" % pattern
    return "UNMAP [%s]" % pattern if pattern else "none"


def mode_pages(data):
    """(write protected, {page code: page bytes}) of a MODE SENSE (10) answer for all pages."""
    if data is None or len(data) < 8:
        return None
    end = min(len(data), ((data[0] << 8) | data[1]) + 2)
    at = 8 + ((data[6] << 8) | data[7])
    pages = {}
    while at + 2 <= end:
        spf = data[at] & 0x40
        length = (((data[at + 2] << 8) | data[at + 3]) + 4) if spf and at + 4 <= end else data[at + 1] + 2
        if not spf:
            pages.setdefault(data[at] & 0x3F, data[at:at + length])
        at += length
    return bool(data[3] & 0x80), pages


def opcodes_of(data):
    """{(opcode, service action or None)} of the command list sg_opcodes -r returned."""
    if data is None or len(data) < 4:
        return None
    end = min(len(data), 4 + int.from_bytes(data[0:4], "big"))
    commands, at = set(), 4
    while at + 8 <= end:
        flags = data[at + 5]
        action = int.from_bytes(data[at + 2:at + 4], "big") if flags & 0x01 else None
        commands.add((data[at], action))
        at += 20 if flags & 0x02 else 8
    return commands


def log_pages_of(text):
    if not text or "Supported log pages" not in text:
        return None
    return {int(code, 16) for code in re.findall(r"^\s+0x([0-9a-fA-F]{2})\b", text, re.M)}


def subpages_of(text):
    """{(page, subpage)} of sg_logs -p 0x0,0xff; None without the list."""
    if not text or "Supported log pages and subpages" not in text:
        return None
    return {(int(page, 16), int(subpage or "0", 16))
            for page, subpage in re.findall(r"^\s+0x([0-9a-fA-F]{2})(?:,0x([0-9a-fA-F]{2}))?\s", text, re.M)}


def compare_scsi_debug(check, node, lib, ref, base):
    """Log pages and supported commands, asked of scsi_debug only."""
    features = _features(lib)
    logs = _text(os.path.join(ref, base + ".sg_logs_all.txt"))
    pages = log_pages_of(_section(logs, "Supported log pages"))
    check.expect(node, "info.log_pages(sg_logs)", pages is not None, "read" if pages is not None else None,
                 "the supported log pages", "sg_logs -a")
    pages = pages or set()
    # scsi_debug's ATA Information page names libata's SAT layer, whose quirks (NLP among them)
    # hold only for an ATA drive behind it: this disk answers LOG SENSE itself.
    if pages:
        check.same(node, "info.quirks_before(NLP)", int("NLP" in (lib.get("info.quirks_before") or "").split()), 0,
                   "sg_logs -a lists log pages %s" % " ".join("%02Xh" % page for page in sorted(pages)), "int")
    temp_text = _section(logs, "Temperature page") if 0x0D in pages else None
    ie_text = _section(logs, "Informational Exceptions page") if 0x2F in pages else None
    temperature = re.search(r"Current temperature\s*=\s*(\d+)\s*C", temp_text or "")
    ie_temperature = re.search(r"Current temperature\s*=\s*(\d+)\s*C", ie_text or "")
    # The environmental reporting subpage (0Dh/01h), where listed, has the last word: its first
    # temperature is that of parameter 0000h.
    subpages = subpages_of(_text(os.path.join(ref, base + ".sg_logs_subpages.txt"))) or set()
    environment = None
    if (0x0D, 0x01) in subpages:
        environment = re.search(r"^\s*Temperature:\s*(-?\d+)\s*C",
                                _section(_text(os.path.join(ref, base + ".sg_logs_env.txt")),
                                         "Environmental reporting page") or "", re.M)
        check.expect(node, "info.temperature(sg_logs 0Dh/01h)", environment is not None, lib.get("info.temperature"),
                     "a decoded Temperature line", "sg_logs -p 0xd,0x1")
    if environment:
        expected, source = "1/%s" % environment.group(1), "sg_logs -p 0xd,0x1: environmental reporting"
    elif temperature:
        expected, source = "1/%s" % temperature.group(1), "sg_logs -a: temperature page"
    elif ie_temperature and int(ie_temperature.group(1)):
        expected, source = "1/%s" % ie_temperature.group(1), "sg_logs -a: IE page"
    else:
        expected, source = "0/0", "sg_logs -a: no temperature"
    check.same(node, "info.temperature", lib.get("info.temperature"), expected,
               "%s (pages %s)" % (source, " ".join("%02Xh" % page for page in sorted(pages))))
    asc = _number(ie_text, "IE asc")
    status = "2" if asc is None else str(int(asc != 0))
    check.same(node, "info.smart_status", lib.get("info.smart_status"), status, "sg_logs -a: IE asc", "int")

    commands = opcodes_of(_bytes(os.path.join(ref, base + ".opcodes.bin")))
    check.expect(node, "info.opcodes(sg_opcodes)", commands is not None, "read" if commands is not None else None,
                 "the command list", "sg_opcodes -r")
    commands = commands or set()
    opcodes = {opcode for opcode, _ in commands}
    check.same(node, "info.format_unit", int("Format Unit" in features), int(0x04 in opcodes),
               "sg_opcodes: FORMAT UNIT (04h) listed", "int")
    sanitize = any((0x48, action) in commands for action in SANITIZE_ACTIONS)
    check.same(node, "info.sanitize", int("Sanitize" in features), int(sanitize),
               "sg_opcodes: SANITIZE (48h) overwrite, block or crypto erase listed", "int")
    check.same(node, "info.fwdl.supported", (lib.get("info.fwdl") or "").split("/")[0], int(0x3B in opcodes),
               "sg_opcodes: WRITE BUFFER (3Bh) listed", "int")


def compare_scsi(check, node, out, ref, base, driver, designated_wwn):
    """Adds the comparisons of one SCSI disk to the checker."""
    lib = _report(out, base)
    if "info.result" not in lib:
        check.expect(node, "info", False, "missing", "info.* lines", "drive_report info_scsi")
        return
    _note_time(check, node, lib)
    check.same(node, "info.result", lib.get("info.result"), "SUCCESS (0)", "get_SCSI_Drive_Information")
    features = _features(lib)
    inq = _text(os.path.join(ref, base + ".sg_inq.txt"))
    for key, label in (("vendor", "Vendor identification"), ("model", "Product identification"),
                       ("firmware", "Product revision level")):
        match = re.search(r"%s:[ \t]*(.*)" % label, inq or "")
        check.same(node, "info." + key, lib.get("info." + key), match.group(1).strip() if match else None, "sg_inq")
    serial = re.search(r"Unit serial number:[ \t]*(.*)", _text(os.path.join(ref, base + ".sg_vpd_sn.txt")) or "")
    check.same(node, "info.serial", lib.get("info.serial"), serial.group(1).strip() if serial else None,
               "sg_vpd -p sn")

    # Capacity and protection.
    cap = _text(os.path.join(ref, base + ".sg_readcap.txt"))
    last = _number(cap, "Last LBA")
    length = _number(cap, "Logical block length")
    exponent = _number(cap, "Logical blocks per physical block exponent")
    check.same(node, "info.max_lba", lib.get("info.max_lba"), last, "sg_readcap -l Last LBA", "int")
    check.same(node, "info.logical_sector_size", lib.get("info.logical_sector_size"), length,
               "sg_readcap -l", "int")
    check.same(node, "info.physical_sector_size", lib.get("info.physical_sector_size"),
               length << exponent if length is not None and exponent is not None else None,
               "sg_readcap -l block length << exponent", "int")
    check.same(node, "info.sector_alignment", lib.get("info.sector_alignment"), _number(cap, "Lowest aligned LBA"),
               "sg_readcap -l Lowest aligned LBA", "int")
    protect = _number(inq, "Protect")
    enabled = [name for name in features if name.startswith("Protection Type") and name.endswith("[Enabled]")]
    listed = [name for name in features if name.startswith("Protection Type")]
    if not protect:
        check.same(node, "info.protection", "|".join(listed) or "none", "none", "sg_inq Protect=0")
    else:
        prot_en, p_type = _number(cap, "prot_en"), _number(cap, "p_type")
        expected = "Protection Type %d [Enabled]" % (p_type + 1) if prot_en and p_type is not None and p_type < 3 \
            else "none"
        check.same(node, "info.protection_enabled", "|".join(enabled) or "none", expected,
                   "sg_readcap -l prot_en, p_type")

    # Identification and the block device pages.
    wwn = lib.get("info.wwn") if lib.get("info.wwn_supported") == "1" else "0"
    check.same(node, "info.wwn", wwn, designated_wwn(_text(os.path.join(ref, base + ".sg_vpd_di.txt"))),
               "sg_vpd -p di: first binary NAA designator of the logical unit", "hex")
    # The pages the disk lists, as sg_vpd -a decodes them.
    vpd = _text(os.path.join(ref, base + ".sg_vpd_all.txt"))
    current = mode_pages(_bytes(os.path.join(ref, base + ".mode_all.bin")))
    # The rotation rate: Block Device Characteristics, else (not reported there) the Rigid Disk
    # Geometry page, which is asked only of drives on a fixed interface.
    rotation = rotation_of(_section(vpd, "Block device characteristics")) or 0
    source = "sg_vpd -a: Block device characteristics"
    geometry = current[1].get(0x04) if current and driver != "usb-storage" else None
    if not rotation and geometry is not None and len(geometry) >= 22:
        rotation = int.from_bytes(geometry[20:22], "big")
        source += " not reported; sg_modes -a: Rigid Disk Geometry MEDIUM ROTATION RATE"
    check.same(node, "info.rotation_rate", lib.get("info.rotation_rate"), rotation, source, "int")
    lbpv = _section(vpd, "Logical block provisioning")
    unmap = next((name for name in features if name.startswith("UNMAP")), "none")
    check.same(node, "info.unmap", unmap, unmap_entry(lbpv) if lbpv else "none",
               "sg_vpd -a: Logical block provisioning LBPU, ANC_SUP, LBPRZ")
    bl = _section(vpd, "Block limits")
    write_same = _number(bl, "Maximum write same length") or 0
    check.same(node, "info.write_same", int("Write Same" in features), int(write_same != 0),
               "sg_vpd -a: Block limits Maximum write same length", "int")
    atomic = any(_number(bl, label) for label in (
        "Maximum atomic transfer length", "Atomic alignment", "Atomic transfer length granularity",
        "Maximum atomic transfer length with atomic boundary", "Maximum atomic boundary size"))
    check.same(node, "info.atomic_writes", int("Atomic Writes" in features), int(atomic),
               "sg_vpd -a: Block limits atomic fields", "int")

    # The Caching page's current values; where they say a cache is off, only the changeable
    # values (not read here) would tell whether it can be switched on.
    caching = current[1].get(0x08) if current else None
    if caching is None or len(caching) < 13:
        check.expect(node, "info.caching(sg_modes)", False, lib.get("info.write_cache"), "a Caching page",
                     "sg_modes -a -r")
    else:
        wce, dra = bool(caching[2] & 0x04), bool(caching[12] & 0x20)
        for key, enabled, bit in (("write_cache", wce, "WCE"), ("look_ahead", not dra, "DRA")):
            supported, state = (lib.get("info." + key) or "/").split("/")
            if enabled:
                check.same(node, "info." + key, lib.get("info." + key), "1/1", "sg_modes -a: Caching %s" % bit)
            else:
                check.same(node, "info.%s(enabled)" % key, state, 0, "sg_modes -a: Caching %s" % bit, "int")
        check.same(node, "info.write_protected", lib.get("info.write_protected"), int(current[0]),
                   "sg_modes -a header WP", "int")

    if os.path.exists(os.path.join(ref, base + ".opcodes.bin")):  # scsi_debug
        compare_scsi_debug(check, node, lib, ref, base)


# ---- NVMe ----

def find_key(tree, key):
    """The first value under key anywhere in nested dicts and lists."""
    if isinstance(tree, dict):
        if key in tree:
            return tree[key]
        values = tree.values()
    elif isinstance(tree, list):
        values = tree
    else:
        return None
    for value in values:
        found = find_key(value, key)
        if found is not None:
            return found
    return None


def as_int(value):
    try:
        return int(float(value)) if not isinstance(value, int) else value
    except (TypeError, ValueError):
        return None


def granularity(fwug):
    """(offset boundary bytes, exponent) of the firmware update granularity."""
    if fwug is None:
        return None
    if fwug == 0xFF:
        return "1/255"
    if fwug == 0:
        return "0/0"
    size = fwug * 4096
    return "%d/%d" % (size, size.bit_length() - 1)


def compare_health(check, node, lib, before, after):
    for key, source, growing in (("smart_status", "critical_warning", False), ("temperature_k", "temperature", False),
                                 ("available_spare", "avail_spare", False), ("spare_threshold", "spare_thresh", False),
                                 ("percentage_used", "percent_used", False),
                                 ("data_units_read", "data_units_read", True),
                                 ("data_units_written", "data_units_written", True),
                                 ("power_on_hours", "power_on_hours", True)):
        low, high = as_int(before.get(source)), as_int(after.get(source))
        if key == "smart_status":
            low, high = (None if low is None else int(low != 0)), (None if high is None else int(high != 0))
        mine = as_int(lib.get("info.health." + key))
        if low is None or high is None:
            check.expect(node, "info.health." + key, False, mine, "missing", "nvme smart-log " + source)
            continue
        low, high = min(low, high), max(low, high)
        what = "nvme smart-log %s before and after%s" % (source, " (growing)" if growing else "")
        if low == high:
            check.same(node, "info.health." + key, mine, low, what, "int")
        else:
            check.expect(node, "info.health." + key, mine is not None and low <= mine <= high, mine,
                         "%d..%d" % (low, high), what)


def compare_firmware(check, node, lib, ctrl, ref, base):
    frmw, oacs = ctrl.get("frmw"), ctrl.get("oacs")
    slots = (frmw >> 1) & 0x07 if frmw is not None else None
    check.same(node, "info.firmware_slots", lib.get("info.firmware_slots"), slots, "nvme id-ctrl frmw bits 3:1",
               "int")
    log = _json(os.path.join(ref, base + ".fw_log.json"))
    afi = as_int(find_key(log, "Active Firmware Slot (afi)"))
    supported = oacs is not None and bool(oacs & 0x04)
    check.same(node, "fwdl.result", (lib.get("fwdl.result") or "").split(" ")[0],
               "SUCCESS" if supported else "NOT_SUPPORTED", "nvme id-ctrl oacs bit 2")
    if not supported:
        # No download command: the slot log is not read, every slot entry stays empty.
        for slot in range(1, 8):
            check.same(node, "fwdl.slot%d" % slot, lib.get("fwdl.slot%d" % slot) or "empty", "empty",
                       "nvme id-ctrl oacs bit 2 clear")
        return
    check.same(node, "fwdl.slot_count", lib.get("fwdl.slot_count"), slots, "nvme id-ctrl frmw bits 3:1", "int")
    check.same(node, "fwdl.first_slot_read_only", lib.get("fwdl.first_slot_read_only"), frmw & 1,
               "nvme id-ctrl frmw bit 0", "int")
    check.same(node, "fwdl.activation_without_reset", lib.get("fwdl.activation_without_reset"), (frmw >> 4) & 1,
               "nvme id-ctrl frmw bit 4", "int")
    check.same(node, "fwdl.offset_boundary", lib.get("fwdl.offset_boundary"), granularity(ctrl.get("fwug")),
               "nvme id-ctrl fwug (4 KiB units)")
    check.same(node, "fwdl.slot_info_valid", lib.get("fwdl.slot_info_valid"), int(bool(log)), "nvme fw-log", "int")
    check.same(node, "fwdl.active_slot", lib.get("fwdl.active_slot"), afi & 7 if afi is not None else None,
               "nvme fw-log afi bits 2:0", "int")
    check.same(node, "fwdl.next_active_slot", lib.get("fwdl.next_active_slot"),
               (afi >> 4) & 7 if afi is not None else None, "nvme fw-log afi bits 6:4", "int")
    for slot in range(1, 8):
        mine = lib.get("fwdl.slot%d" % slot)
        if slot > slots:
            check.same(node, "fwdl.slot%d" % slot, mine or "empty", "empty", "no such slot (frmw %d slots)" % slots)
            continue
        entry = find_key(log, "Firmware Rev Slot %d" % slot)
        revision = re.search(r"\((.*)\)\s*$", entry) if isinstance(entry, str) else None
        # nvme-cli shows the blanks that pad a revision as dots.
        expected = revision.group(1).rstrip(".") if revision else ("" if entry is None and log else None)
        check.same(node, "fwdl.slot%d" % slot, mine, expected, "nvme fw-log -o json Firmware Rev Slot %d" % slot)


def compare_nvme(check, node, out, ref, base):
    """Adds the comparisons of one NVMe namespace to the checker."""
    lib = _report(out, base)
    if "info.result" not in lib:
        check.expect(node, "info", False, "missing", "info.* lines", "drive_report info_nvme")
        return
    _note_time(check, node, lib)
    check.same(node, "info.result", lib.get("info.result"), "SUCCESS (0)", "get_NVMe_Drive_Information")
    controller = re.sub(r"n\d+$", "", base)
    ctrl = _json(os.path.join(ref, controller + ".id_ctrl.json"))
    ns = _json(os.path.join(ref, base + ".id_ns.json"))
    for key in ("mn", "sn", "fr"):
        field = {"mn": "model", "sn": "serial", "fr": "firmware"}[key]
        check.same(node, "info." + field, lib.get("info." + field), ctrl.get(key), "nvme id-ctrl " + key)
    ver = ctrl.get("ver")
    check.same(node, "info.version", lib.get("info.version"),
               "%d.%d.%d" % (ver >> 16, (ver >> 8) & 0xFF, ver & 0xFF) if ver is not None else None,
               "nvme id-ctrl ver")
    for key, source in (("ieee_oui", "ieee"), ("vid", "vid"), ("ssvid", "ssvid")):
        value = ctrl.get(source)
        check.same(node, "info." + key, lib.get("info." + key), "%X" % value if value is not None else None,
                   "nvme id-ctrl " + source, "hex")
    check.same(node, "info.cntlid", lib.get("info.cntlid"), ctrl.get("cntlid"), "nvme id-ctrl cntlid", "int")
    npss = ctrl.get("npss")
    check.same(node, "info.power_states", lib.get("info.power_states"),
               (npss + 1) & 0xFF if npss is not None else None, "nvme id-ctrl npss + 1", "int")
    psds = ctrl.get("psds")
    if isinstance(psds, list):
        check.same(node, "info.power_states(psds)", lib.get("info.power_states"), len(psds),
                   "nvme id-ctrl psds entries", "int")
    check.same(node, "info.max_namespaces", lib.get("info.max_namespaces"), ctrl.get("nn"), "nvme id-ctrl nn", "int")
    check.same(node, "info.temperature_thresholds", lib.get("info.temperature_thresholds"),
               "%s/%s" % (ctrl.get("wctemp"), ctrl.get("cctemp")), "nvme id-ctrl wctemp/cctemp")
    vwc = ctrl.get("vwc")
    feature = re.search(r"[Cc]urrent value:\s*(0x[0-9a-fA-F]+|\d+)",
                        _text(os.path.join(ref, base + ".vwc_feature.txt")) or "")
    if vwc is None:
        expected = None
    elif not vwc & 1:
        expected = "0/0"
    else:
        expected = "1/%d" % (int(feature.group(1), 0) & 1) if feature else "0/0"  # a refused feature: no cache
    check.same(node, "info.write_cache", lib.get("info.write_cache"), expected,
               "nvme id-ctrl vwc bit 0, get-feature 06h")

    # The namespace.
    check.same(node, "info.namespace_valid", lib.get("info.namespace_valid"), int(bool(ns)), "nvme id-ns", "int")
    for key, source, less in (("namespace_size", "nsze", 1), ("namespace_capacity", "ncap", 0),
                              ("namespace_utilization", "nuse", 0)):
        value = ns.get(source)
        check.same(node, "info." + key, lib.get("info." + key), value - less if value is not None else None,
                   "nvme id-ns %s%s" % (source, " - 1" if less else ""), "int")
    flbas, formats, count = ns.get("flbas"), ns.get("lbafs") or [], ns.get("nlbaf")
    index = None
    if flbas is not None:
        index = (flbas & 0x0F) | (((flbas >> 5) & 0x03) << 4 if count is not None and count > 16 else 0)
    ds = formats[index].get("ds") if index is not None and index < len(formats) else None
    check.same(node, "info.logical_block_size", lib.get("info.logical_block_size"),
               1 << ds if ds is not None else None, "nvme id-ns lbaf[flbas].ds", "int")

    before = _json(os.path.join(ref, base + ".smart_log_before.json"))
    after = _json(os.path.join(ref, base + ".smart_log_after.json"))
    check.same(node, "info.health.valid", lib.get("info.health.valid"), int(bool(before and after)),
               "nvme smart-log", "int")
    compare_health(check, node, lib, before, after)
    compare_firmware(check, node, lib, ctrl, ref, base)


def compare(check, node, out, ref, base, driver, designated_wwn):
    """The NVMe namespaces and the SCSI disks; the AHCI drives have their ATA comparison."""
    if driver == "nvme":
        compare_nvme(check, node, out, ref, base)
    elif driver != "ahci":
        compare_scsi(check, node, out, ref, base, driver, designated_wwn)
