"""The software SCSI-to-ATA translator's answers for a guest SATA drive against libata's and hdparm's.

drive_report satl makes the drive a RAID record whose SCSI commands the translator answers with ATA
commands sent through libata's SAT pass-through. Compared here: the T10 vendor, the product (the
first 16 model characters), the VPD 80h serial number, READ CAPACITY (16)'s last LBA, block length
and exponent, VPD 89h's IDENTIFY data against hdparm's words, and the data written by WRITE (16):
read back by READ (16), verified by VERIFY (16) and read again through the block device. Fields in
which the translator's choices differ from libata's are not compared.
"""
import os
import re

import compare_reports as base


def compare(check, node, out, ref, name):
    """Adds the comparisons of one ATA drive to the checker; nothing when the drive was not run."""
    satl = base.key_values(base.read_text(os.path.join(out, "satl", name + ".txt")))
    if not satl:
        check.expect(node, "satl.report", False, None, "drive_report satl output", "guest_check.sh")
        return
    hdparm = base.read_text(os.path.join(ref, name + ".hdparm.txt"))
    inquiry = base.read_text(os.path.join(ref, name + ".sg_inq.txt"))
    serial = base.field_after(base.read_text(os.path.join(ref, name + ".sg_vpd_sn.txt")), "Unit serial number")
    cap = base.read_text(os.path.join(ref, name + ".sg_readcap.txt")) or ""
    model = base.field_after(hdparm, "Model Number") or ""

    check.same(node, "satl.vendor", satl.get("satl.vendor"), base.field_after(inquiry, "Vendor identification"),
               "sg_inq (libata)")
    check.same(node, "satl.product", satl.get("satl.product"), model[:16].rstrip(), "hdparm -I model, 16 characters")
    check.same(node, "satl.serial", satl.get("satl.serial", "").strip(), serial, "sg_vpd -p sn (libata)")
    for field, pattern in (("satl.last_lba", r"Last LBA=(\d+)"), ("satl.block_length", r"Logical block length=(\d+)"),
                           ("satl.exponent", r"Logical blocks per physical block exponent=(\d+)")):
        match = re.search(pattern, cap)
        check.same(node, field, satl.get(field), match.group(1) if match else None, "sg_readcap -l (libata)", "int")

    words = base.hdparm_words(base.read_text(os.path.join(ref, name + ".hdparm_raw.txt")))
    mine = base.words_of(base.read_bytes(os.path.join(out, "satl", satl.get("satl.vpd89_identify") or "-")))
    if words is None or mine is None:
        check.expect(node, "satl.vpd89 identify", False, mine is not None, "hdparm --Istdout words", "hdparm")
    else:
        differing = [index for index in range(256) if words[index] != mine[index]]
        check.expect(node, "satl.vpd89 identify", not differing, "words differ: %s" % differing[:8] if differing else
                     "256 words", "256 words", "hdparm --Istdout")

    for field in ("satl.inquiry", "satl.vpd89", "satl.readcap16", "satl.write16", "satl.read16", "satl.verify16"):
        check.expect(node, field, (satl.get(field) or "").startswith("SUCCESS") and satl.get(field, "").endswith("GOOD"),
                     satl.get(field), "SUCCESS (0) GOOD", "drive_report satl")
    check.same(node, "satl.read_back", satl.get("satl.read_back"), "match", "the data written by WRITE (16)")
    check.same(node, "satl.verify16_changed", satl.get("satl.verify16_changed"), "0E/1D/00",
               "VERIFY (16) BYTCHK 01b of changed data: MISCOMPARE")
    kernel = base.key_values(base.read_text(os.path.join(out, "satl", name + ".kernel.txt")))
    check.same(node, "satl.kernel read", kernel.get("kernel.satl_pattern.bin"), "match", "dd through the block device")
