"""The format part of the guest comparison: the library's FORMAT UNIT support must be what sg_opcodes
lists; FORMAT UNIT with IMMED on QEMU's virtio-scsi disk must succeed and leave the data; the
refusal of scsi_debug (sg_format exit 9) must never read as SUCCESS; after each NVMe Format NVM,
nvme id-ns, sysfs and the library's record must agree on block size and capacity, and every byte
must read back as zero."""
import json
import os
import re

from compare_erase import sg_opcodes_listed

# sg_format's exit status for ILLEGAL REQUEST, invalid operation code (sg3_utils SG_LIB_CAT_INVALID_OP).
SG_INVALID_OPCODE = "9"
RSOC_SUPPORTED = (3, 5)
NVME_SIZES = ("512", "4096")


def read_raw(path):
    try:
        with open(path, "rb") as handle:
            return handle.read()
    except OSError:
        return None


def succeeded(value):
    return (value or "").startswith("SUCCESS")


def compare_support(check, node, base, read_text, key_values):
    if (read_text(base + ".opcode04.bin.status") or "").strip() != "0":
        check.note(node, "sg_opcodes -o 4 exit %s: nothing to set FORMAT UNIT support against" %
                   ((read_text(base + ".opcode04.bin.status") or "").strip() or "missing"))
        return
    claims = key_values(read_text(base + ".support.txt") or "")
    claimed = claims.get("format.supported")
    check.expect(node, "format.supported answered", claimed in ("0", "1"), claimed, "0 or 1",
                 "drive_report format support")
    status = (read_text(base + ".opcodes.txt.status") or "").strip()
    if status == "0":
        listed = (0x04, None) in sg_opcodes_listed(read_text(base + ".opcodes.txt") or "")
        check.expect(node, "format.supported", claimed == ("1" if listed else "0"), claimed,
                     "04h listed" if listed else "04h not listed", "sg_opcodes")
    else:
        check.note(node, "sg_opcodes exit %s: no command list to set FORMAT UNIT support against" % (status or "missing"))
    raw = read_raw(base + ".opcode04.bin")
    if raw and len(raw) >= 2:
        supported = raw[1] & 0x07 in RSOC_SUPPORTED
        check.expect(node, "format.supported (04h alone)", claimed == ("1" if supported else "0"), claimed,
                     "SUPPORT %d" % (raw[1] & 0x07), "sg_opcodes -o 4")
        if claims.get("format.fast") == "1":
            usable = len(raw) >= 9 and not (raw[7] == 0xFF and raw[8] == 0xFF) and raw[8] & 0x03
            check.expect(node, "format.fast", usable, "1", "CDB usage byte 4 %s" % (raw[8:9].hex() or "missing"),
                         "sg_opcodes -o 4")


def compare_unit_kept(check, node, base, read_text, key_values):
    result = key_values(read_text(base + ".unit.txt") or "")
    source = "drive_report format unit"
    check.expect(node, "format.supported (QEMU disk)", result.get("format.supported") == "1",
                 result.get("format.supported"), "1", "QEMU's SCSI disk takes FORMAT UNIT")
    # QEMU keeps the sense of the last failed command (the REPORT SUPPORTED OPERATION CODES it does
    # not have) for the next REQUEST SENSE, so the query before the format may read FAILURE; it
    # must never claim a format in progress.
    before = result.get("format.progress.before") or ""
    check.expect(node, "format.progress.before", before and not before.startswith("IN_PROGRESS"), before,
                 "no format in progress", source)
    if not succeeded(before):
        check.note(node, "progress before FORMAT UNIT: %s (QEMU's REQUEST SENSE returns the last failed command's "
                         "sense)" % before)
    check.expect(node, "format.unit.result", succeeded(result.get("format.unit.result")),
                 result.get("format.unit.result"), "SUCCESS (0)", source)
    check.expect(node, "format.progress.after", succeeded(result.get("format.progress.after")),
                 result.get("format.progress.after"), "SUCCESS (0)", source)
    check.expect(node, "format.exit", result.get("format.exit") == "0", result.get("format.exit"), "0", source)
    check.expect(node, "format.fill", result.get("format.fill.cmp") == "equal", result.get("format.fill.cmp"),
                 "equal", "first and last MiB against the pattern, before the format")
    check.expect(node, "format.kept", result.get("format.kept.cmp") == "equal", result.get("format.kept.cmp"),
                 "equal", "every byte against the pattern written before (dd, direct)")
    check.same(node, "format.blockdev.bytes", result.get("format.blockdev.bytes"), result.get("format.fill.bytes"),
               "blockdev --getsize64 before the format", "int")
    for stage in ("before", "after"):
        check.same(node, "format.%s.bytes" % stage, result.get("format.%s.bytes" % stage),
                   result.get("format.fill.bytes"), "blockdev --getsize64", "int")


def compare_unit_refused(check, node, base, read_text, key_values):
    status = (read_text(base + ".sg_format.txt.status") or "").strip()
    check.expect(node, "sg_format exit", status == SG_INVALID_OPCODE, status or "missing",
                 SG_INVALID_OPCODE + " (invalid opcode)", "sg_format -FFF")
    result = key_values(read_text(base + ".unit.txt") or "")
    library = result.get("format.unit.result")
    check.expect(node, "format.unit.result", library is not None and not succeeded(library), library,
                 "an error, as sg_format exit " + (status or "missing"), "drive_report format unit")
    if "format.unit.raw" in result:
        raw = result.get("format.unit.raw")
        check.expect(node, "format.unit.raw", not succeeded(raw), raw, "an error (ILLEGAL REQUEST)",
                     "scsi_Format_Unit on a drive that refuses it")
    if (read_text(base + ".support.txt.status") or "").strip() == "0":
        check.same(node, "format.supported (unit)", result.get("format.supported"),
                   key_values(read_text(base + ".support.txt") or "").get("format.supported"),
                   "drive_report format support")


def namespace_format(id_ns):
    """(block size, blocks) of the namespace's current LBA format, or None."""
    try:
        lbaf = id_ns["lbafs"][id_ns["flbas"] & 0x0F]
        return 1 << lbaf["ds"], int(id_ns["nsze"])
    except (KeyError, IndexError, TypeError, ValueError):
        return None


def compare_nvme_size(check, node, base, size, read_text, key_values):
    result = key_values(read_text("%s.%s.txt" % (base, size)) or "")
    prefix = "format %s: " % size
    source = "drive_report format nvme"
    check.expect(node, prefix + "format.nvme.result", succeeded(result.get("format.nvme.result")),
                 result.get("format.nvme.result"), "SUCCESS (0)", source)
    check.expect(node, prefix + "format.exit", result.get("format.exit") == "0", result.get("format.exit"), "0",
                 source)
    check.expect(node, prefix + "format.fill", result.get("format.fill.cmp") == "equal",
                 result.get("format.fill.cmp"), "equal", "first and last MiB against the pattern, before the format")
    try:
        id_ns = json.loads(read_text("%s.%s.id_ns.json" % (base, size)) or "")
    except ValueError:
        id_ns = None
    current = namespace_format(id_ns) if id_ns else None
    check.expect(node, prefix + "nvme id-ns", current is not None, "read" if current else "missing",
                 "nsze, flbas, lbafs", "nvme id-ns")
    if current is None:
        return
    block_size, blocks = current
    capacity = block_size * blocks
    check.same(node, prefix + "id-ns block size", block_size, size, "the format asked for", "int")
    check.same(node, prefix + "sys.logical_block_size", result.get("sys.logical_block_size"), block_size,
               "nvme id-ns", "int")
    try:
        sys_bytes = int(result.get("sys.size_512")) * 512
    except (TypeError, ValueError):
        sys_bytes = result.get("sys.size_512")
    check.same(node, prefix + "sysfs size in bytes", sys_bytes, capacity, "nvme id-ns nsze x block size", "int")
    for stage in ("record", "reopen"):
        check.same(node, prefix + "format.%s.block_size" % stage, result.get("format.%s.block_size" % stage),
                   block_size, "nvme id-ns", "int")
        check.same(node, prefix + "format.%s.max_lba" % stage, result.get("format.%s.max_lba" % stage), blocks - 1,
                   "nvme id-ns nsze - 1", "int")
    check.same(node, prefix + "format.blockdev.bytes", result.get("format.blockdev.bytes"), capacity,
               "nvme id-ns nsze x block size", "int")
    check.expect(node, prefix + "format.cmp", result.get("format.cmp") == "equal", result.get("format.cmp"),
                 "equal", "cmp of the pattern's three MiB against /dev/zero")


def compare_nvme_support(check, node, out, read_text, key_values):
    controller = re.sub(r"n\d+$", "", os.path.basename(node))
    try:
        oacs = json.loads(read_text(os.path.join(out, "ref", controller + ".id_ctrl.json")) or "").get("oacs")
    except ValueError:
        oacs = None
    result = key_values(read_text(os.path.join(out, "format", os.path.basename(node) + ".512.txt")) or "")
    claimed = result.get("format.nvme.format_supported")
    check.expect(node, "format.nvme.format_supported", oacs is not None and claimed == ("1" if oacs & 0x2 else "0"),
                 claimed, "OACS %s" % ("%04X" % oacs if oacs is not None else "missing"), "nvme id-ctrl")


def compare_format(check, node, driver, out, read_text, key_values):
    base = os.path.join(out, "format", os.path.basename(node))
    if driver == "nvme":
        compare_nvme_support(check, node, out, read_text, key_values)
        for size in NVME_SIZES:
            compare_nvme_size(check, node, base, size, read_text, key_values)
        return
    compare_support(check, node, base, read_text, key_values)
    if driver == "virtio_scsi":
        compare_unit_kept(check, node, base, read_text, key_values)
    elif driver == "scsi_debug":
        compare_unit_refused(check, node, base, read_text, key_values)
