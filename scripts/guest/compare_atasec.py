"""The ATA security state drive_report prints (atasec.*) against hdparm -I and the raw IDENTIFY
word 128 of hdparm --Istdout.

hdparm -I lists the Security feature set as tab-indented lines under "Security:", each flag either
"<tab><tab>name" (set) or "<tab>not<tab>name" (clear); a drive without the feature set shows
"not supported" or leaves the flags out. Word 128: bit 0 supported, 1 enabled, 2 locked, 3 frozen,
4 count expired, 5 enhanced erase supported.
"""
import re

FLAGS = (
    ("supported", "supported", 0),
    ("enabled", "enabled", 1),
    ("locked", "locked", 2),
    ("frozen", "frozen", 3),
    ("count_expired", "expired: security count", 4),
    ("enhanced_erase", "supported: enhanced erase", 5),
)


def hdparm_security(text):
    """{flag text: bool} of the Security section; None without one."""
    lines = (text or "").splitlines()
    for start, line in enumerate(lines):
        if line.strip() == "Security:":
            break
    else:
        return None
    flags = {}
    for line in lines[start + 1:]:
        if not line.startswith("\t"):
            break
        item = line.strip()
        negated = re.match(r"not\s+(.*)", item)
        name = negated.group(1) if negated else item
        flags[re.sub(r"\s+", " ", name)] = not negated
    return flags


def sec_state(enabled, locked, frozen):
    """SEC1-SEC6 as the library derives it; None where no state applies."""
    table = {(False, False, False): 1, (False, False, True): 2, (True, True, False): 4,
             (True, False, False): 5, (True, False, True): 6}
    return table.get((enabled, locked, frozen))


def compare_ata_security(check, node, lib, hdparm_text, words):
    """Adds the comparisons of one ATA drive to the checker."""
    if "atasec.supported" not in lib:
        check.expect(node, "atasec", False, "missing", "atasec.* lines", "drive_report")
        return
    # A drive on libata never offers the SAT protocol: the kernel refuses it, also when asked.
    check.same(node, "atasec.sat_protocol", lib.get("atasec.sat_protocol"), "0", "libata refuses protocol EFh")
    check.same(node, "atasec.efh_supported", lib.get("atasec.efh_supported"), "0", "libata refuses protocol EFh")
    hdparm = hdparm_security(hdparm_text)
    word128 = words[128] if words else None
    valid = word128 is not None and word128 not in (0x0000, 0xFFFF)
    supported = bool(valid and word128 & 1)
    bits = {}
    for key, label, bit in FLAGS:
        from_word = supported and bool(word128 & (1 << bit)) if word128 is not None else None
        bits[key] = from_word
        if from_word is not None:
            check.same(node, "atasec." + key, lib.get("atasec." + key), str(int(from_word)),
                       "hdparm --Istdout word 128", "int")
        if hdparm is None:
            # No Security section: hdparm found no feature set to show.
            reference = "0" if key == "supported" else None
        elif label in hdparm:
            reference = str(int(hdparm[label] and (key == "supported" or hdparm.get("supported", False))))
        else:
            reference = "0" if key == "supported" or not hdparm.get("supported", False) else None
        if reference is not None:
            check.same(node, "atasec.%s(hdparm -I)" % key, lib.get("atasec." + key), reference, "hdparm -I Security",
                       "int")
    if bits["supported"] is not None:
        state = sec_state(bits["enabled"], bits["locked"], bits["frozen"])
        check.same(node, "atasec.state", lib.get("atasec.state"), str(state if state is not None else 0),
                   "SEC state of word 128", "int")
