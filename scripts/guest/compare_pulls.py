"""The log pulls and listings part of the guest comparison (files under <out>/pulls):
- NVMe: the library's log files of logs 02h and 03h byte for byte against nvme get-log -b on the
  same controller (the health log bracketed by two reads with no other command in between); the
  telemetry pulls of a controller without telemetry refused before any command and without a file;
- SATA: the ATA log listing against smartctl -l directory, or, where the drive has neither log
  directory, against the logs smartctl's identify and SMART capabilities imply;
- scsi_debug: the SCSI log listing against sg_logs' supported pages and page lengths, and the
  library's file of every page byte for byte against sg_logs -r.
A field missing on either side fails with both values printed."""
import json
import os
import re

# scsi_debug names a SAT layer but translates no ATA command: its record must not take the layer's
# quirks (NLP among them). Should one carry NLP again, its listing and pull mismatches fail; False
# would turn them into notes naming the cause.
SCSI_DEBUG_LOGS_STRICT_UNDER_NLP = True

NVME_LOGS = (2, 3)
ATA_PULLED_LOGS = (0x01, 0x06)  # the SMART logs QEMU keeps
TIMESTAMP = r"\d{8}T\d{6}"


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


def key_values(text):
    return dict(line.split("=", 1) for line in (text or "").splitlines() if "=" in line and not line.startswith("@@"))


def sections(text):
    """The "@@ name" blocks of drive_report pulls: name -> (lines, result, commands)."""
    found, name, lines = {}, None, []
    for line in (text or "").splitlines():
        end = re.match(r"^@@ (\S+) result=(.*) commands=(\d+)$", line)
        start = re.match(r"^@@ (\S+)$", line)
        if end:
            found[end.group(1)] = (lines, end.group(2), int(end.group(3)))
            name, lines = None, []
        elif start:
            name, lines = start.group(1), []
        elif name is not None:
            lines.append(line)
    return found


def file_id(serial):
    """A serial as the log-file naming keeps it."""
    return re.sub(r"[^A-Za-z0-9_-]", "", (serial or "").strip())


def first_difference(mine, theirs):
    for index, (a, b) in enumerate(zip(mine, theirs)):
        if a != b:
            return "offset %d: %02X/%02X" % (index, a, b)
    return "lengths %d/%d" % (len(mine), len(theirs))


def listed(path):
    try:
        with open(path, encoding="utf-8") as handle:
            return [line.split() for line in handle if line.strip()]
    except OSError:
        return []


class Pulls:
    def __init__(self, check, out, read_text, hdparm_words):
        self.check, self.out, self.read_text, self.hdparm_words = check, out, read_text, hdparm_words
        self.dir = os.path.join(out, "pulls")

    def path(self, *names):
        return os.path.join(self.dir, *names)

    def status(self, name):
        return (self.read_text(self.path(name + ".status")) or "").strip()

    def log_files(self, folder, name_pattern):
        """(drive ID, file name) of the library's files in <folder> whose log name matches."""
        try:
            names = sorted(os.listdir(folder))
        except OSError:
            return []
        pattern = re.compile(r"^(.*)_(%s)_%s\.bin$" % (name_pattern, TIMESTAMP))
        return [(match.group(1), name) for name in names for match in [pattern.match(name)] if match]

    def one_file(self, judge, drive, what, folder, name_pattern, drive_id, source):
        """The single library file of a log; its drive ID checked against the reference serial."""
        files = self.log_files(folder, name_pattern)
        judge(drive, what + " file", len(files) == 1, [name for _, name in files], "one file", source)
        if len(files) != 1:
            return None
        judge(drive, what + " file drive ID", files[0][0] == drive_id, files[0][0], drive_id,
              "the serial the reference tool reads, as the log-file naming keeps it")
        return read_bytes(os.path.join(folder, files[0][1]))

    # ---- NVMe ----

    def nvme(self, ns, ctrl):
        drive = "/dev/" + ns
        lib_text = self.read_text(self.path(ns + ".lib.txt"))
        lib, found = key_values(lib_text), sections(lib_text)
        self.check.expect(drive, "pulls open", (lib.get("pulls.open") or "").startswith("SUCCESS"),
                          lib.get("pulls.open"), "SUCCESS (0)", "drive_report pulls nvme")
        ident = load_json(os.path.join(self.out, "ref", ctrl + ".id_ctrl.json")) or {}
        serial = file_id(ident.get("sn"))
        folder = self.path("files", ns)
        for log in NVME_LOGS:
            self.nvme_log(drive, ns, log, found, folder, serial)
        self.telemetry(drive, ns, found, folder, ident)
        self.nvme_listing(drive, ns, found, ident)

    def nvme_listing(self, drive, ns, found, ident):
        """The listing against nvme-cli's supported log pages log, and the logs the identify fields
        nvme-cli reads imply."""
        lines, result, _ = found.get("listing", ([], None, 0))
        source = "nvme id-ctrl -o json"
        self.check.same(drive, "nvme listing result", result, "SUCCESS (0)", source)
        supported = read_bytes(self.path(ns + ".log0.bin")) if self.status(ns + ".log0.bin") == "0" else None
        mine_log = nvme_listed(lines, "Log Pages (from supported pages log page)")
        theirs_log = None
        if supported:
            theirs_log = [index for index in range(min(256, len(supported) // 4)) if supported[4 * index] & 1]
        self.check.expect(drive, "nvme listing from log 00h", mine_log == theirs_log, mine_log, theirs_log,
                          "nvme get-log --log-id=0 --log-len=1024 -b (None: refused)")
        # A controller that lists its logs in log 00h gets no list from identify data.
        implied = None if ident.get("lpa", 0) & 0x20 and supported else implied_nvme_logs(ident)
        mine_implied = nvme_listed(lines, "Log Pages  (Generated based on identify data)")
        self.check.expect(drive, "nvme listing from identify", mine_implied == implied, mine_implied, implied, source)

    def nvme_log(self, drive, ns, log, found, folder, serial):
        source = "nvme get-log --log-id=%d --log-len=512 -b" % log
        names = ["log2_before", "log2_after"] if log == 2 else ["log%d" % log]
        refs = [read_bytes(self.path("%s.%s.bin" % (ns, name))) if self.status("%s.%s.bin" % (ns, name)) == "0"
                else None for name in names]
        lines, result, commands = found.get("pull_log_%d" % log, ([], None, None))
        if not self.check.same(drive, "pull log %02Xh result" % log, result,
                               "SUCCESS (0)" if refs[0] else "(nvme-cli failed)", source):
            return
        # A log of fixed size: one Get Log Page of the whole log.
        self.check.same(drive, "pull log %02Xh commands" % log, commands, 1, "one Get Log Page of 512 bytes", "int")
        mine = self.one_file(self.check.expect, drive, "pull log %02Xh" % log, folder, "LOG_PAGE_%d" % log, serial,
                             source)
        if mine is None:
            return
        created = [line for line in lines if re.match(r"^Created .* with Log Page %d Information$" % log, line)]
        self.check.expect(drive, "pull log %02Xh message" % log, len(created) == 1, created,
                          "Created <file> with Log Page %d Information" % log, "the pull's report of its file")
        matching = [index for index, ref in enumerate(refs) if ref is not None and mine == ref]
        if log == 2 and refs[0] is not None and refs[1] is not None and refs[0] != refs[1]:
            self.check.note(drive, "health log changed around the library's read (%s)" %
                            first_difference(refs[0], refs[1]))
        self.check.expect(drive, "pull log %02Xh bytes" % log, bool(matching),
                          "%d bytes" % len(mine) if matching else mine.hex(),
                          "%d bytes" % len(refs[0]) if matching else (refs[0] or b"").hex(),
                          source + ("" if matching else " (first difference %s)" % first_difference(mine, refs[0] or b"")))

    def telemetry(self, drive, ns, found, folder, ident):
        lpa = ident.get("lpa")
        if not isinstance(lpa, int):
            self.check.expect(drive, "telemetry reference", False, None, "lpa of nvme id-ctrl", "nvme id-ctrl -o json")
            return
        if lpa & 0x08:
            self.check.note(drive, "the controller reports telemetry (LPA %02Xh): its pulls are not checked" % lpa)
            return
        refused = self.status(ns + ".log7.bin") != "0"
        self.check.expect(drive, "telemetry log 07h (nvme-cli)", refused, "read" if not refused else "refused",
                          "refused", "nvme get-log --log-id=7 on a controller without LPA bit 3")
        for name in ("telemetry_host_file", "telemetry_controller_file", "telemetry_host_buffer"):
            _, result, commands = found.get(name, ([], None, None))
            self.check.same(drive, name + " result", result, "NOT_SUPPORTED (2)", "nvme id-ctrl: LPA %02Xh" % lpa)
            self.check.same(drive, name + " commands", commands, 0, "no command for a drive without telemetry", "int")
        files = self.log_files(folder, "TELEMETRY")
        self.check.expect(drive, "telemetry files", not files, [name for _, name in files], "none",
                          "a refused pull leaves no file")

    # ---- SATA ----

    def ata(self, sg, block):
        drive = "/dev/" + sg
        source = "smartctl -i -c -l directory -j /dev/" + block
        lib_text = self.read_text(self.path(sg + ".lib.txt"))
        lines, result, _ = sections(lib_text).get("listing", ([], None, 0))
        ref = load_json(self.path(sg + ".smartctl.json"))
        self.check.expect(drive, "ata listing reference", isinstance(ref, dict), "read" if ref else None,
                          "smartctl's JSON", source)
        words = self.hdparm_words(self.read_text(os.path.join(self.out, "ref", sg + ".hdparm_raw.txt")))
        self.check.expect(drive, "ata identify (hdparm)", words is not None, "read" if words else None,
                          "256 words", "hdparm --Istdout")
        if not isinstance(ref, dict) or words is None:
            return
        smart = smart_logging(ref, words)
        self.ata_pulls(drive, sg, sections(lib_text), file_id(ref.get("serial_number")), smart)
        mine = ata_listing(lines)
        directory = ata_directory(ref)
        if directory:
            self.check.same(drive, "ata listing result", result, "SUCCESS (0)", source)
            self.check.same(drive, "ata listing logs", format_logs(mine), format_logs(directory), source)
            return
        expected = implied_ata_logs(ref, words) if smart else {}
        said = [line.strip() for line in (self.read_text(self.path(sg + ".smartctl_directory.txt")) or "").splitlines()
                if re.search(r"director", line, re.I)]
        self.check.note(drive, "smartctl reads neither log directory of this drive (%s); the listing is held against "
                               "the logs its identify and SMART capabilities imply (%s)" % (
                                   "; ".join(said) or "no directory shown", format_logs(expected) or "none"))
        if not expected:
            self.check.same(drive, "ata listing result", result, "NOT_SUPPORTED (2)", source)
            return
        self.check.same(drive, "ata listing result", result, "SUCCESS (0)", source)
        self.check.same(drive, "ata listing logs", format_logs(mine), format_logs(expected), source)
        note = [line for line in lines if line.startswith("NOTE: SMART log detection came from identify")]
        self.check.expect(drive, "ata listing identify note", bool(note), note, "the NOTE lines",
                          "a drive without a SMART log directory")

    def ata_pulls(self, drive, sg, found, drive_id, smart):
        """The library's files of the SMART logs smartctl dumps, byte for byte. The generic pull
        reads them with SMART READ LOG only when identify data claims SMART error logging."""
        for address in ATA_PULLED_LOGS:
            source = "smartctl -T permissive -l smartlog,0x%02x" % address
            theirs = smartctl_log_bytes(self.read_text(self.path("%s.smartlog_%02x.txt" % (sg, address))))
            _, result, _ = found.get("pull_%02X_00" % address, ([], None, 0))
            what = "pull log %02Xh" % address
            if theirs is None:
                self.check.note(drive, "%s shows no log %02Xh: the library's pull (%s) is not compared" %
                                (source, address, result))
                continue
            if not smart:
                self.check.same(drive, what + " result", result, "NOT_SUPPORTED (2)",
                                "identify words 84/87 (hdparm): no SMART error logging")
                self.check.note(drive, "identify data claims no SMART error logging, so the library does not pull "
                                       "SMART log %02Xh, which smartctl reads permissively" % address)
                continue
            if not self.check.same(drive, what + " result", result, "SUCCESS (0)", source):
                continue
            mine = self.one_file(self.check.expect, drive, what, self.path("files", sg), "GENERIC_LOG-%d" % address,
                                 drive_id, source)
            if mine is not None:
                self.check.expect(drive, what + " bytes", mine == theirs, mine.hex(), theirs.hex(),
                                  source + " (first difference %s)" % first_difference(mine, theirs))

    # ---- scsi_debug ----

    def scsi(self, sg):
        drive = "/dev/" + sg
        lib_text = self.read_text(self.path(sg + ".lib.txt"))
        lib, found = key_values(lib_text), sections(lib_text)
        nlp = lib.get("pulls.quirks_before.nlp") == "1"
        lenient = nlp and not SCSI_DEBUG_LOGS_STRICT_UNDER_NLP
        cause = "the identification set NLP (no log pages) on this drive"

        def judge(drive_name, field, ok, mine, theirs, source):
            if ok or not lenient:
                self.check.expect(drive_name, field, ok, mine, theirs, source)
            else:
                self.check.note(drive_name, "%s: library=%r reference=%r (%s); not a failure while %s" %
                                (field, mine, theirs, source, cause))

        self.check.expect(drive, "pulls open", (lib.get("pulls.open") or "").startswith("SUCCESS"),
                          lib.get("pulls.open"), "SUCCESS (0)", "drive_report pulls scsi")
        with_subpages = self.status(sg + ".sg_logs_p0ff.bin") == "0"
        listing = read_bytes(self.path(sg + (".sg_logs_p0ff.bin" if with_subpages else ".sg_logs_p0.bin")))
        pages = supported_pages(listing, with_subpages)
        source = "sg_logs -r -p 0" + (",0xff" if with_subpages else "")
        self.check.expect(drive, "scsi log pages (sg_logs)", bool(pages), pages and len(pages), "a page list", source)
        if not pages:
            return
        plain = supported_pages(read_bytes(self.path(sg + ".sg_logs_p0.bin")), False)
        text_pages = {int(code, 16) for code in
                      re.findall(r"^\s+0x([0-9a-fA-F]{2})\b", self.read_text(self.path(sg + ".sg_logs_p0.txt")) or "",
                                 re.M)}
        self.check.same(drive, "sg_logs -p 0 text and raw", sorted(text_pages), sorted({p for p, _ in plain}),
                        "sg_logs -p 0 (decoded and -r)")
        lengths = {}
        for page, subpage in pages:
            raw = read_bytes(self.path("%s.page_%02x_%02x.bin" % (sg, page, subpage)))
            ok = self.status("%s.page_%02x_%02x.bin" % (sg, page, subpage)) == "0" and raw and len(raw) >= 4
            lengths[(page, subpage)] = raw if ok else None
        lines, result, _ = found.get("listing", ([], None, 0))
        judge(drive, "scsi listing result", result == "SUCCESS (0)", result, "SUCCESS (0)", source)
        mine = scsi_listing(lines)
        theirs = {key: (str(len(raw)) if raw else "Unknown") for key, raw in lengths.items()}
        judge(drive, "scsi listing pages", mine == theirs, format_pages(mine), format_pages(theirs),
              source + " and the length of each page's sg_logs -r answer")
        if nlp:
            self.check.note(drive, "%s; the listing %s sg_logs's pages %s" % (
                cause, "matches" if mine == theirs else "differs from", format_pages(theirs)))
        drive_id = file_id(field_after(self.read_text(os.path.join(self.out, "ref", sg + ".sg_vpd_sn.txt")),
                                       "Unit serial number"))
        for (page, subpage), raw in sorted(lengths.items()):
            name = "pull_%02X_%02X" % (page, subpage)
            _, result, _ = found.get(name, ([], None, 0))
            what = "pull page %02Xh/%02Xh" % (page, subpage)
            page_source = "sg_logs -r -p 0x%02x,0x%02x" % (page, subpage)
            judge(drive, what + " result", result is not None and (result == "SUCCESS (0)") == (raw is not None),
                  result, "SUCCESS (0)" if raw else "a failure, as sg_logs's", page_source)
            if raw is None or result != "SUCCESS (0)":
                continue
            log_name = "GENERIC_LOG-%d-%d" % (page, subpage) if subpage else "GENERIC_LOG-%d" % page
            # What a pull that succeeded wrote is held strictly, quirk or not.
            mine_bytes = self.one_file(self.check.expect, drive, what, self.path("files", sg), re.escape(log_name),
                                       drive_id, page_source)
            if mine_bytes is not None:
                self.check.expect(drive, what + " bytes", mine_bytes == raw, mine_bytes.hex(), raw.hex(),
                                  page_source + " (first difference %s)" % first_difference(mine_bytes, raw))


def nvme_listed(lines, heading):
    """The log identifiers (decimal column) listed after a heading of the NVMe listing, up to the
    next heading; None without the heading."""
    logs, inside = None, False
    for line in lines:
        if line.strip().startswith("Log Pages"):
            inside = line.strip() == heading.strip()
            if inside:
                logs = []
            continue
        match = re.match(r"^\s+(\d+) \([0-9A-F]+h\)", line)
        if inside and match:
            logs.append(int(match.group(1)))
    return logs


def implied_nvme_logs(ident):
    """The logs a controller's identify fields imply, as the listing derives them."""
    lpa, oaes, oacs = ident.get("lpa", 0), ident.get("oaes", 0), ident.get("oacs", 0)
    ctratt, oncs, sanicap = ident.get("ctratt", 0), ident.get("oncs", 0), ident.get("sanicap", 0)
    rules = [(0x04, oaes >> 8), (0x05, lpa >> 1), (0x06, oacs >> 4), (0x07, lpa >> 3), (0x08, lpa >> 3),
             (0x09, ctratt >> 4), (0x0A, ctratt >> 5), (0x0B, oaes >> 12), (0x0C, oaes >> 11), (0x0D, lpa >> 4),
             (0x0E, oacs >> 9), (0x0F, oaes >> 14), (0x70, oaes >> 31), (0x80, oncs >> 5), (0x81, int(sanicap != 0))]
    return [1, 2, 3] + [log for log, bit in rules if bit & 1]


def smartctl_log_bytes(text):
    """The bytes of smartctl -l smartlog's hex dump ("0000000: 01 00 ... |...|" lines); None
    without a dump."""
    data = bytearray()
    for line in (text or "").splitlines():
        match = re.match(r"^([0-9a-fA-F]{5,8}):((?:\s[0-9a-fA-F]{2}){1,16})", line)
        if match and int(match.group(1), 16) == len(data):
            data.extend(bytes.fromhex(match.group(2).replace(" ", "")))
    return bytes(data) if data else None


def field_after(text, label):
    match = re.search(re.escape(label) + r":[ \t]*(.*)", text or "")
    return match.group(1).strip() if match else None


def supported_pages(data, with_subpages):
    """[(page, subpage)] of a raw supported pages (and subpages) answer."""
    if not data or len(data) < 4:
        return []
    end = min(len(data), 4 + ((data[2] << 8) | data[3]))
    if with_subpages:
        return [(data[at] & 0x3F, data[at + 1]) for at in range(4, end - 1, 2)]
    return [(data[at] & 0x3F, 0) for at in range(4, end)]


def scsi_listing(lines):
    """{(page, subpage): size text} of the SCSI listing lines."""
    found = {}
    for line in lines:
        match = re.match(r"^\s+(\d+) \(([0-9A-F]{2})h\)\s+:\s+(\d+) \(([0-9A-F]{2})h\)\s+:\s+(\S+)\s*$", line)
        if match and int(match.group(1)) == int(match.group(2), 16) and int(match.group(3)) == int(match.group(4), 16):
            found[(int(match.group(1)), int(match.group(3)))] = match.group(5)
    return found


def format_pages(pages):
    return " ".join("%02X/%02X:%s" % (page, subpage, size) for (page, subpage), size in sorted(pages.items()))


def ata_listing(lines):
    """{address: (pages, SMART access, GPL access)} of the ATA listing lines."""
    found = {}
    for line in lines:
        match = re.match(r"^\s+(\d+) \(([0-9A-F]{2})h\)\s+:\s+(\d+)\s+:\s+(\d+)\s+:\s+(.*?)\s*$", line)
        if not match or int(match.group(1)) != int(match.group(2), 16):
            continue
        access = match.group(5).replace("!", "").split(",")
        access = {part.strip() for part in access}
        found[int(match.group(1))] = (int(match.group(3)), "SL" in access, "GPL" in access)
    return found


def ata_directory(ref):
    """{address: (pages, in SMART directory, in GPL directory)} of smartctl's log directory table."""
    table = (ref.get("ata_log_directory") or {}).get("table") or []
    found = {}
    for entry in table:
        if not isinstance(entry, dict) or "address" not in entry:
            continue
        gp = entry.get("gp_sectors") or 0
        sl = entry.get("smart_sectors") or 0
        if gp or sl:
            found[entry["address"]] = (max(gp, sl), bool(sl), bool(gp))
    return found


def identify_bit(words, word, bit):
    """A bit of an identify word whose bits 15:14 must read 01b to count."""
    value = words[word]
    return value not in (0, 0xFFFF) and value >> 14 == 1 and bool(value >> bit & 1)


def smart_logging(ref, words):
    """SMART enabled (smartctl) with SMART error logging in identify word 84 or 87 bit 0 (hdparm)."""
    enabled = (ref.get("smart_support") or {}).get("enabled")
    return bool(enabled) and (identify_bit(words, 84, 0) or identify_bit(words, 87, 0))


def implied_ata_logs(ref, words):
    """The SMART logs a drive with SMART error logging but no SMART log directory has: the error
    log, the extended one from ATA-6 (word 80), the self-test log when identify and the SMART data
    claim self-tests, the selective one with selective self-tests."""
    caps = (ref.get("ata_smart_data") or {}).get("capabilities") or {}
    logs = {0x01: (1, True, False)}
    if words[80] not in (0, 0xFFFF) and words[80] & 0xFFC0:
        logs[0x02] = (1, True, False)
    self_test = identify_bit(words, 84, 1) or identify_bit(words, 87, 1)
    if self_test and caps.get("exec_offline_immediate_supported") and caps.get("self_tests_supported"):
        logs[0x06] = (1, True, False)
        if caps.get("selective_self_test_supported"):
            logs[0x09] = (1, True, False)
    return logs


def format_logs(logs):
    return " ".join("%02Xh:%u:%s%s" % (address, pages, "SL" if sl else "", "GPL" if gp else "")
                    for address, (pages, sl, gp) in sorted(logs.items()))


def compare_pulls(check, out, read_text, hdparm_words):
    """hdparm_words: the 256 identify words of hdparm --Istdout's text (None when it has none)."""
    pulls = Pulls(check, out, read_text, hdparm_words)
    nvme = listed(pulls.path("nvme.list"))
    ahci = listed(pulls.path("ahci.list"))
    debug = listed(pulls.path("scsi_debug.list"))
    check.expect("pulls", "drives checked", nvme and ahci and debug, "%d nvme, %d ahci, %d scsi_debug" % (
        len(nvme), len(ahci), len(debug)), "at least one of each", "guest_check_pulls.sh")
    for ns, ctrl in nvme:
        pulls.nvme(ns, ctrl)
    for sg, block in ahci:
        pulls.ata(sg, block)
    for (sg,) in debug:
        pulls.scsi(sg)
