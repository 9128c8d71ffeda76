"""The ATA drive information drive_report prints (info/<sg>.txt, info.* lines) against hdparm -I,
hdparm --Istdout and smartctl -x of the same SATA drive: ATA and SATA versions, 48-bit addressing,
SMART enabled, write cache and look-ahead, transfer modes and the rotation rate.

hdparm -I lists the standards as "Supported: <major numbers>" and "Transport: Serial, <versions>",
the features as "<tab>   *<tab>name" (enabled) or "<tab>    <tab>name" (supported) lines under
"Commands/features:", and the modes as "DMA:" and "PIO:" lines with the selected one starred.
"""
import json
import os
import re

EXPECTED_ROTATION = "7200"  # run_guest_test.sh gives the SATA disk this rotation_rate

MAJOR_BITS = {"ATA-1": 1, "ATA-2": 2, "ATA-3": 3, "ATA/ATAPI-4": 4, "ATA/ATAPI-5": 5, "ATA/ATAPI-6": 6,
              "ATA/ATAPI-7": 7, "ATA8-ACS": 8, "ACS-2": 9, "ACS-3": 10, "ACS-4": 11, "ACS-5": 12, "ACS-6": 13,
              "ACS-7": 14, "ACS-8": 15}
SERIAL_SPEEDS = {"1": "1.5 Gb/s", "2": "3.0 Gb/s", "3": "6.0 Gb/s"}
MODE_NAMES = {"udma": "UDMA-", "mdma": "MWDMA-", "sdma": "SWDMA-", "pio": "PIO-"}


def _text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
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
            values[key[len(prefix):]] = value
    return values


def hdparm_features(text):
    """{feature name: enabled} of the Commands/features section."""
    features, inside = {}, False
    for line in (text or "").splitlines():
        if line.startswith("Commands/features:"):
            inside = True
            continue
        if inside and line and not line.startswith("\t"):
            break
        match = re.match(r"\t   ([* ])\t(.+)$", line) if inside else None
        if match:
            features[match.group(2).strip()] = match.group(1) == "*"
    return features


def hdparm_majors(text):
    """The major version numbers of "Supported: 7 6 5 4 & some of 6" (the tail is not a claim)."""
    match = re.search(r"^\tSupported:((?:[ \t]+\d+)+)", text or "", re.M)
    return sorted(int(number) for number in match.group(1).split()) if match else []


def smartctl_setting(text, label):
    """1 or 0 for "Enabled" or "Disabled"/"Unavailable" after "label is:" in smartctl -x; None without."""
    match = re.search(r"^%s is:\s*(\w+)" % re.escape(label), text or "", re.M)
    return None if not match else int(match.group(1) == "Enabled")


def hdparm_transport(text):
    """The serial versions of the "Transport:" line, written as the library writes them."""
    match = re.search(r"^\tTransport:\s*(.*)$", text or "", re.M)
    if not match:
        return []
    names = []
    for item in (part.strip() for part in match.group(1).split(",")):
        if item in ("Serial", "Parallel", ""):
            continue
        item = re.sub(r"^SATA Rev ", "SATA ", item)
        names.append("SATA II: Extensions" if item == "SATA II Extensions" else item)
    return sorted(names)


def hdparm_modes(text, label):
    """(fastest mode, selected mode) of the "DMA:" or "PIO:" line, as the library names them."""
    match = re.search(r"^\t%s:(.*)$" % label, text or "", re.M)
    best, selected = None, None
    rank = {"pio": 0, "sdma": 1, "mdma": 2, "udma": 3}
    for token in (match.group(1).split() if match else []):
        mode = re.fullmatch(r"(\*?)(udma|mdma|sdma|pio)(\d)", token)
        if not mode:
            continue
        name = MODE_NAMES[mode.group(2)] + mode.group(3)
        key = (rank[mode.group(2)], int(mode.group(3)))
        if best is None or key > best[0]:
            best = (key, name)
        if mode.group(1):
            selected = name
    return (best[1] if best else None), selected


def compare(check, node, out, ref, base, words=None):
    """Adds the comparisons of one SATA drive to the checker."""
    report = _text(os.path.join(out, "info_ata", base + ".txt"))
    lib = _lines(report, "info.")
    if "result" not in lib:
        check.expect(node, "info", False, "missing", "info.* lines", "drive_report info_ata")
        return
    check.same(node, "info.result", lib.get("result"), "SUCCESS (0)", "get_ATA_Drive_Information")
    hdparm = _text(os.path.join(ref, base + ".hdparm.txt"))
    smart = _json(os.path.join(ref, base + ".smartctl_x.json"))
    smart_text = _text(os.path.join(ref, base + ".smartctl_x.txt"))
    features = set((lib.get("features") or "").split("|")) - {""}
    specifications = [name for name in (lib.get("specifications") or "").split("|") if name]
    hd_features = hdparm_features(hdparm)

    for key, label in (("model", "Model Number"), ("serial", "Serial Number"), ("firmware", "Firmware Revision")):
        match = re.search(r"%s:\s*(.*)" % label, hdparm or "")
        check.same(node, "info." + key, lib.get(key), match.group(1).strip() if match else None, "hdparm -I")
    lba48 = re.search(r"LBA48\s+user addressable sectors:\s*(\d+)", hdparm or "")
    check.same(node, "info.max_lba", lib.get("max_lba"), str(int(lba48.group(1)) - 1) if lba48 else None,
               "hdparm -I LBA48 sectors - 1", "int")

    # Standards: the leading major versions, then the serial transport versions.
    majors = []
    for name in specifications:
        if name not in MAJOR_BITS:
            break
        majors.append(MAJOR_BITS[name])
    check.same(node, "info.ata_versions", " ".join(map(str, sorted(majors))),
               " ".join(map(str, hdparm_majors(hdparm))), "hdparm -I Supported:")
    major_word = (smart.get("ata_version") or {}).get("major_value")
    if major_word is not None:
        bits = [bit for bit in range(1, 16) if major_word >> bit & 1]
        check.same(node, "info.ata_versions(smartctl)", " ".join(map(str, sorted(majors))),
                   " ".join(map(str, bits)), "smartctl ata_version.major_value")
    serial = sorted(name for name in specifications if name.startswith("SATA ") or name == "ATA8-AST")
    check.same(node, "info.sata_versions", ", ".join(serial), ", ".join(hdparm_transport(hdparm)),
               "hdparm -I Transport:")
    sata_version = (smart.get("sata_version") or {}).get("string")
    newest = next((name for name in specifications if name.startswith("SATA ")), None)
    check.same(node, "info.sata_version(smartctl)", newest or "none", sata_version or "none",
               "smartctl sata_version")

    # Features.
    check.same(node, "info.48bit", int("48bit Address" in features),
               int("48-bit Address feature set" in hd_features), "hdparm -I 48-bit Address feature set", "int")
    smart_enabled = (smart.get("smart_support") or {}).get("enabled")
    check.same(node, "info.smart_enabled", int("SMART [Enabled]" in features),
               int(bool(smart_enabled)) if smart_enabled is not None else None, "smartctl smart_support.enabled",
               "int")
    check.same(node, "info.smart_enabled(hdparm)", int("SMART [Enabled]" in features),
               int(hd_features.get("SMART feature set", False)), "hdparm -I SMART feature set", "int")
    write_cache = "%d/%d" % ("Write cache" in hd_features, hd_features.get("Write cache", False))
    check.same(node, "info.write_cache", lib.get("write_cache"), write_cache, "hdparm -I Write cache")
    cache_json = (smart.get("write_cache") or {}).get("enabled")
    if cache_json is not None:
        check.same(node, "info.write_cache(smartctl -j)", (lib.get("write_cache") or "").split("/")[-1],
                   int(bool(cache_json)), "smartctl write_cache.enabled", "int")
    # Look-ahead: word 82 bit 6, or the old buffer type 3 of word 20 (hdparm's "DualPortCache").
    dual_port = words is not None and words[20] == 3
    look_ahead = "%d/%d" % ("Look-ahead" in hd_features or dual_port, hd_features.get("Look-ahead", False))
    check.same(node, "info.look_ahead", lib.get("look_ahead"), look_ahead, "hdparm -I Look-ahead, word 20")
    for key, label in (("look_ahead", "Rd look-ahead"), ("write_cache", "Write cache")):
        setting = smartctl_setting(smart_text, label)
        check.same(node, "info.%s(smartctl)" % key, (lib.get(key) or "").split("/")[-1], setting,
                   "smartctl -x %s is:" % label, "int")
    # TRIM with its deterministic and zeroed reads (word 69 bits 14 and 5).
    trim = smart.get("trim") or {}
    entry = next((name for name in features if name.startswith("TRIM")), "none")
    expected = "none"
    if trim.get("supported"):
        kinds = [kind for kind, flag in (("Deterministic", "deterministic"), ("Zeroes", "zeroed")) if trim.get(flag)]
        expected = "TRIM [%s]" % ", ".join(kinds) if kinds else "TRIM"
    check.same(node, "info.trim", entry, expected, "smartctl trim")

    # Transfer modes: link speeds of a serial drive, the fastest and the selected mode otherwise.
    speed = smart.get("interface_speed") or {}
    if lib.get("speed_kind") == "1":
        for key, which in (("serial_max", "max"), ("serial_negotiated", "current")):
            check.same(node, "info." + key, SERIAL_SPEEDS.get(lib.get(key), "none"),
                       (speed.get(which) or {}).get("string") or "none", "smartctl interface_speed." + which)
    else:
        fastest, selected = hdparm_modes(hdparm, "DMA")
        if fastest is None:
            fastest, selected = hdparm_modes(hdparm, "PIO")
        check.same(node, "info.parallel_max", lib.get("parallel_max"), fastest, "hdparm -I DMA:/PIO:")
        check.same(node, "info.parallel_negotiated", lib.get("parallel_negotiated"), selected,
                   "hdparm -I DMA:/PIO: starred")

    rotation = re.search(r"Nominal Media Rotation Rate:\s*(.*)", hdparm or "")
    hd_rotation = None
    if rotation:
        hd_rotation = "1" if "Solid State" in rotation.group(1) else rotation.group(1).strip()
    check.same(node, "info.rotation_rate", lib.get("rotation_rate"), hd_rotation, "hdparm -I", "int")
    check.same(node, "info.rotation_rate(smartctl)", lib.get("rotation_rate"), smart.get("rotation_rate"),
               "smartctl rotation_rate", "int")
    check.same(node, "info.rotation_rate(setup)", lib.get("rotation_rate"), EXPECTED_ROTATION,
               "run_guest_test.sh rotation_rate", "int")
