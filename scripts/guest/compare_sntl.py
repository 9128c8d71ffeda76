"""The SCSI-to-NVMe translator's answers (drive_report sntl) against nvme-cli.

Every value the translator builds from the NVMe controller is worked out here again from the
controller's own identify data (nvme id-ctrl/id-ns -b), SMART log (nvme smart-log), volatile
write cache feature (nvme get-feature -f 6) and namespace list (nvme list-ns), and compared.
"""
import json
import os
import re


def _read(path, binary=False):
    try:
        with open(path, "rb" if binary else "r") as handle:
            return handle.read()
    except OSError:
        return None


def _values(text):
    values = {}
    for line in (text or "").splitlines():
        if "=" in line:
            key, value = line.split("=", 1)
            values.setdefault(key, value)
    return values


def _le(data, offset, width):
    return int.from_bytes(data[offset:offset + width], "little")


def _be(data, offset, width):
    return int.from_bytes(data[offset:offset + width], "big")


def _hexbytes(text):
    try:
        return bytes.fromhex(text or "")
    except ValueError:
        return b""


def _group_hex(identifier):
    digits = identifier.hex().upper()
    return "_".join(digits[i:i + 4] for i in range(0, len(digits), 4)) + "."


def _nibbles(nibbles):
    return bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, len(nibbles), 2))


def _byte_nibbles(data):
    out = []
    for byte in data:
        out += [byte >> 4, byte & 0x0F]
    return out


def _designator(code_set, kind, body):
    return bytes([code_set, kind, 0, len(body)]) + body


def expected_device_identification(ctrl, ns, nsid):
    """VPD page 83h from the identify data, by which of EUI64 and NGUID the namespace has."""
    eui64, nguid = ns[120:128], ns[104:120]
    has_eui, has_nguid = any(eui64), any(nguid)
    vid = _le(ctrl, 0, 2)
    vid_nibbles = [vid >> 12, (vid >> 8) & 0xF, (vid >> 4) & 0xF, vid & 0xF]
    sn, mn = ctrl[4:24], ctrl[24:64]
    page = b""
    if has_eui:
        page += _designator(1, 3, _nibbles([6] + _byte_nibbles(ctrl[73:76]) + _byte_nibbles(eui64) + [0]) + bytes(4))
        page += _designator(1, 3, bytes([0x30 | (eui64[0] & 0xF)]) + eui64[1:])
    elif not has_nguid:
        page += _designator(1, 3, _nibbles([6] + vid_nibbles + _byte_nibbles(sn[:9]) + [sn[9] >> 4]) +
                            nsid.to_bytes(4, "big"))
        page += _designator(1, 3, _nibbles([3] + vid_nibbles + _byte_nibbles(sn[:4]) + [sn[4] >> 4]) +
                            bytes([nsid & 0xFF]))
    vendor = b"NVMe    " + mn[:16]
    if has_nguid:
        vendor += nguid[:12].hex().upper().encode()
    elif has_eui:
        vendor += eui64[:4].hex().upper().encode()
    else:
        vendor += ("%04X" % vid).encode() + sn[:7] + ("%08X" % nsid).encode()
    page += _designator(2, 1, vendor)
    if has_nguid:
        page += _designator(3, 8, b"eui." + nguid.hex().upper().encode())
    if has_eui:
        page += _designator(3, 8, b"eui." + eui64.hex().upper().encode())
    if not has_nguid and not has_eui:
        page += _designator(3, 8, ("%04X" % vid).encode() + mn +
                            bytes((b + 0x30) & 0xFF for b in nsid.to_bytes(4, "big")) + sn)
    if has_nguid:
        page += _designator(1, 2, nguid)
    if has_eui:
        page += _designator(1, 2, eui64)
    return bytes([0, 0x83]) + len(page).to_bytes(2, "big") + page


def expected_revision(fr):
    text = fr.decode("ascii", "replace").strip(" \0")
    part = text[4:8] if len(text) > 4 else text[:4]
    return part


def _ok(check, node, key, values):
    check.expect(node, key, values.get(key, "").startswith("SUCCESS") and values.get(key + ".sense") == "00/00/00",
                 "%s %s" % (values.get(key), values.get(key + ".sense")), "SUCCESS 00/00/00", "drive_report sntl")


def _refused(check, node, key, values, why):
    sense = values.get(key + ".sense", "")
    check.expect(node, key, sense.startswith("05/"), "%s %s" % (values.get(key), sense), "ILLEGAL REQUEST (05/..)",
                 why)


def _smart_value(smart, *names):
    for name in names:
        if name in smart:
            return smart[name]
    return None


def compare_one(check, out, ns_name):
    ref = os.path.join(out, "ref")
    node = "sntl /dev/" + ns_name
    ctrl_name = re.sub(r"n\d+$", "", ns_name)
    values = _values(_read(os.path.join(out, "sntl", ns_name + ".txt")))
    kernel = _values(_read(os.path.join(out, "sntl", ns_name + ".kernel.txt")))
    ctrl = _read(os.path.join(ref, ctrl_name + ".id_ctrl.bin"), True)
    ns = _read(os.path.join(ref, ns_name + ".id_ns.bin"), True)
    sysinfo = _values(_read(os.path.join(ref, ns_name + ".sys")))
    check.expect(node, "open", values.get("sntl.open", "").startswith("SUCCESS") and
                 values.get("sntl.interface_nvme") == "1", values.get("sntl.open"), "SUCCESS, NVMe interface",
                 "get_Device")
    if not ctrl or len(ctrl) < 4096 or not ns or len(ns) < 4096:
        check.expect(node, "identify data", False, "missing", "nvme id-ctrl/id-ns -b", "reference")
        return
    nsid = int(sysinfo.get("nsid", "1"))
    oacs, oncs, sanicap = _le(ctrl, 256, 2), _le(ctrl, 520, 2), _le(ctrl, 328, 4)
    vwc, mdts, lpa, ctratt = ctrl[525], ctrl[77], ctrl[261], _le(ctrl, 96, 4)
    nsze, nsfeat, dlfeat, endgid = _le(ns, 0, 8), ns[24], ns[33], _le(ns, 102, 2)
    index = ns[26] & 0x0F
    if ns[25] > 16:
        index |= ((ns[26] >> 5) & 3) << 4
    block = 1 << ns[128 + 4 * index + 2]

    # INQUIRY and the VPD pages.
    _ok(check, node, "sntl.inquiry", values)
    check.same(node, "inquiry.vendor", values.get("sntl.inquiry.vendor"), "NVMe    ", "fixed vendor")
    check.same(node, "inquiry.product", values.get("sntl.inquiry.product"), ctrl[24:40].decode("ascii", "replace"),
               "nvme id-ctrl mn[0:16]")
    check.same(node, "inquiry.revision", values.get("sntl.inquiry.revision"), expected_revision(ctrl[64:72]),
               "nvme id-ctrl fr")
    check.same(node, "inquiry.serial", values.get("sntl.inquiry.serial"),
               ctrl[4:24].decode("ascii", "replace").strip(" \0"), "nvme id-ctrl sn")
    for page in ("00", "80", "83", "B0", "B1", "B2"):
        _ok(check, node, "sntl.vpd" + page, values)
    check.same(node, "vpd00", values.get("sntl.vpd00.hex"), "0000000700808386B0B1B2", "the pages translated")
    eui64, nguid = ns[120:128], ns[104:120]
    if any(nguid):
        serial = _group_hex(nguid)
    elif any(eui64):
        serial = _group_hex(eui64)
    else:
        serial = ctrl[4:24].decode("ascii", "replace") + "_%08X." % nsid
    vpd80 = _hexbytes(values.get("sntl.vpd80.hex"))
    check.same(node, "vpd80.serial", vpd80[4:].decode("ascii", "replace"), serial, "nvme id-ns eui64/nguid")
    check.same(node, "vpd83", values.get("sntl.vpd83.hex"), expected_device_identification(ctrl, ns, nsid).hex().upper(),
               "nvme id-ctrl/id-ns identifiers")
    vpdb0 = _hexbytes(values.get("sntl.vpdB0.hex"))
    if len(vpdb0) >= 28:
        check.same(node, "vpdB0.max_transfer", _be(vpdb0, 8, 4), (1 << mdts) if 0 < mdts < 32 else 0xFFFFFFFF,
                   "nvme id-ctrl mdts", "int")
        check.same(node, "vpdB0.optimal_transfer", _be(vpdb0, 12, 4), 65536 // block, "LBA format", "int")
        unmap = oncs & 0x4 != 0
        check.same(node, "vpdB0.max_unmap_lba_count", _be(vpdb0, 20, 4), 0xFFFFFFFF if unmap else 0,
                   "nvme id-ctrl oncs bit 2", "int")
        check.same(node, "vpdB0.max_unmap_descriptors", _be(vpdb0, 24, 4), 256 if unmap else 0,
                   "nvme id-ctrl oncs bit 2", "int")
    else:
        check.expect(node, "vpdB0", False, values.get("sntl.vpdB0.hex"), "64 bytes", "drive_report sntl")
    vpdb1 = _hexbytes(values.get("sntl.vpdB1.hex"))
    if not (lpa & 0x20 and ctratt & 0x10 and endgid):
        check.same(node, "vpdB1.rotation_rate", _be(vpdb1, 4, 2) if len(vpdb1) >= 6 else None, 1,
                   "no rotational media log (lpa, ctratt, endgid)", "int")
    vpdb2 = _hexbytes(values.get("sntl.vpdB2.hex"))
    byte5 = (0x80 | (0x04 if dlfeat & 7 == 1 else 0)) if oncs & 0x4 else 0
    byte6 = (2 if nsfeat & 1 else 1) if oncs & 0x4 else 0
    check.same(node, "vpdB2", vpdb2.hex().upper(), bytes([0, 0xB2, 0, 4, 0, byte5, byte6, 0]).hex().upper(),
               "nvme id-ctrl oncs, id-ns dlfeat/nsfeat")

    # READ CAPACITY.
    _ok(check, node, "sntl.rc10", values)
    _ok(check, node, "sntl.rc16", values)
    check.same(node, "rc10.max_lba", values.get("sntl.rc10.max_lba"), min(nsze - 1, 0xFFFFFFFF), "nvme id-ns nsze - 1",
               "int")
    check.same(node, "rc16.max_lba", values.get("sntl.rc16.max_lba"), nsze - 1, "nvme id-ns nsze - 1", "int")
    for key in ("sntl.rc10.block_length", "sntl.rc16.block_length"):
        check.same(node, key[5:], values.get(key), block, "nvme id-ns lbaf[flbas].ds", "int")
    byte14 = (0x80 | (0x40 if dlfeat & 7 == 1 else 0)) if oncs & 0x4 and nsfeat & 1 else 0
    check.same(node, "rc16.provisioning", values.get("sntl.rc16.byte14"), "%02X" % byte14,
               "nvme id-ctrl oncs, id-ns nsfeat/dlfeat", "hex")

    # LOG SENSE against the SMART / health log.
    smart = {}
    try:
        smart = json.loads(_read(os.path.join(ref, ns_name + ".smart_log.json")) or "{}")
    except ValueError:
        pass
    kelvin = _smart_value(smart, "temperature")
    if isinstance(kelvin, (int, float)) and kelvin < 200:
        kelvin += 273  # a reader in Celsius
    celsius = None if kelvin is None else (0xFF if kelvin == 0 else max(0, min(0xFE, int(kelvin) - 273)))
    for page in ("0D", "11", "19", "2F"):
        _ok(check, node, "sntl.log" + page, values)
    log0d = _hexbytes(values.get("sntl.log0D.hex"))
    check.same(node, "log0D.temperature", log0d[9] if len(log0d) > 9 else None, celsius, "nvme smart-log temperature",
               "int")
    log2f = _hexbytes(values.get("sntl.log2F.hex"))
    check.same(node, "log2F.temperature", log2f[10] if len(log2f) > 10 else None, celsius,
               "nvme smart-log temperature", "int")
    log11 = _hexbytes(values.get("sntl.log11.hex"))
    check.same(node, "log11.percentage_used", log11[11] if len(log11) > 11 else None,
               _smart_value(smart, "percent_used", "percentage_used"), "nvme smart-log percent_used", "int")
    log19 = _hexbytes(values.get("sntl.log19.hex"))
    if len(log19) >= 40:
        pairs = (("read_commands", 8, _smart_value(smart, "host_read_commands")),
                 ("write_commands", 16, _smart_value(smart, "host_write_commands")))
        for name, offset, reference in pairs:
            check.same(node, "log19." + name, _be(log19, offset, 8), reference, "nvme smart-log", "int")
        units = (("blocks_received", 24, _smart_value(smart, "data_units_written")),
                 ("blocks_transmitted", 32, _smart_value(smart, "data_units_read")))
        for name, offset, reference in units:
            check.same(node, "log19." + name, _be(log19, offset, 8),
                       None if reference is None else int(reference) * 512000 // block, "nvme smart-log data units",
                       "int")
    else:
        check.expect(node, "log19", False, values.get("sntl.log19.hex"), "72 bytes", "drive_report sntl")

    # The caching page and the volatile write cache feature.
    before = re.search(r"Current value:\s*(0x[0-9a-fA-F]+)", _read(os.path.join(ref, ns_name + ".vwc_before.txt")) or "")
    after = re.search(r"Current value:\s*(0x[0-9a-fA-F]+)", _read(os.path.join(ref, ns_name + ".vwc_after.txt")) or "")
    initial = int(before.group(1), 16) & 1 if before else 0
    check.same(node, "cache.initial.wce", values.get("sntl.cache.initial.wce"), initial, "nvme get-feature -f 6", "int")
    if vwc & 1:
        for stage, wce in (("off", 0), ("on", 1), ("restored", initial)):
            check.same(node, "cache.%s.wce" % stage, values.get("sntl.cache.%s.wce" % stage), wce, "MODE SELECT",
                       "int")
            check.same(node, "cache.%s.feature" % stage, values.get("sntl.cache.%s.feature_wce" % stage), wce,
                       "Get Features 06h", "int")
        for key in ("sntl.cache.select_off", "sntl.cache.select_on", "sntl.cache.restore"):
            _ok(check, node, key, values)
        check.same(node, "cache.after", int(after.group(1), 16) & 1 if after else None, initial,
                   "nvme get-feature -f 6 after the test", "int")
    else:
        _ok(check, node, "sntl.cache.select_off", values)
        _refused(check, node, "sntl.cache.select_on", values, "no volatile write cache (id-ctrl vwc)")

    # READ and WRITE with FUA, SYNCHRONIZE CACHE, and the kernel's read of the same blocks.
    for region in ("rw10", "rw16"):
        for command in ("write", "read"):
            _ok(check, node, "sntl.data.%s.%s" % (region, command), values)
        check.same(node, "data.%s.match" % region, values.get("sntl.data.%s.match" % region), "1",
                   "the data written", "int")
        check.same(node, "kernel.%s" % region, kernel.get("kernel.sntl.%s.%s.bin" % (ns_name, region)), "match",
                   "block device read (O_DIRECT)")
    _ok(check, node, "sntl.sync10", values)

    # UNMAP: deallocated blocks read back as DLFEAT says.
    if oncs & 0x4:
        _ok(check, node, "sntl.unmap", values)
        reads = {1: "zeros", 2: "ones"}.get(dlfeat & 7)
        if reads:
            check.same(node, "unmap.read", values.get("sntl.unmap.reads"), reads, "nvme id-ns dlfeat")
            check.same(node, "unmap.kernel", kernel.get("kernel.unmap"), reads, "block device read, id-ns dlfeat")
        else:
            check.note(node, "deallocated blocks read as %s (DLFEAT %d promises nothing)"
                       % (values.get("sntl.unmap.reads"), dlfeat & 7))
    else:
        _refused(check, node, "sntl.unmap", values, "no dataset management (id-ctrl oncs bit 2)")

    # REPORT LUNS against the active namespaces.
    _ok(check, node, "sntl.luns", values)
    listed = re.findall(r"\]:\s*(0x[0-9a-fA-F]+)", _read(os.path.join(ref, ctrl_name + ".list_ns.txt")) or "")
    check.same(node, "luns", values.get("sntl.luns.list"), " ".join(str(int(n, 16)) for n in listed), "nvme list-ns")

    # What the controller lacks is refused as an illegal request.
    for key, offered, why in (("sntl.self_test", oacs & 0x10, "id-ctrl oacs bit 4 (device self-test)"),
                              ("sntl.sanitize", sanicap & 0x7, "id-ctrl sanicap"),
                              ("sntl.write_buffer", oacs & 0x4, "id-ctrl oacs bit 2 (firmware download)")):
        if offered:
            check.note(node, "%s offered by this controller (%s): %s %s" % (key, why, values.get(key),
                                                                            values.get(key + ".sense")))
        else:
            _refused(check, node, key, values, "not offered: " + why)


def compare_sntl(check, out):
    """Every NVMe namespace the guest saw."""
    ref = os.path.join(out, "ref")
    names = sorted(name[: -len(".id_ns.json")] for name in os.listdir(ref) if name.endswith(".id_ns.json"))
    check.expect("sntl", "namespaces", bool(names), len(names), ">= 1", "nvme id-ns")
    for ns_name in names:
        compare_one(check, out, ns_name)
