"""The health part of the guest comparison: drive_report's SMART attributes, health checks,
self-tests and self-test log against smartctl and nvme-cli on the same drives, and the repair of
one unreadable block of scsi_debug against the kernel's read of the other blocks of its
physical block."""
import json
import os


def load_json(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
            return json.loads(handle.read())
    except (OSError, ValueError):
        return None


def dig(data, *keys):
    for key in keys:
        if isinstance(data, dict):
            data = data.get(key)
        elif isinstance(data, list) and isinstance(key, int) and -len(data) <= key < len(data):
            data = data[key]
        else:
            return None
    return data


def fields(text):
    """"a=1 b=2" into a dict."""
    return dict(part.split("=", 1) for part in (text or "").split() if "=" in part)


def listed(out, name):
    path = os.path.join(out, "health", name)
    try:
        with open(path, encoding="utf-8") as handle:
            return [line.split() for line in handle if line.strip()]
    except OSError:
        return []


class Health:
    def __init__(self, check, out, read_text, key_values):
        self.check, self.out, self.read_text, self.key_values = check, out, read_text, key_values

    def report(self, name):
        return self.key_values(self.read_text(os.path.join(self.out, "health", name)) or "")

    def ref(self, name):
        return load_json(os.path.join(self.out, "health", name))

    def status(self, name):
        return (self.read_text(os.path.join(self.out, "health", name + ".status")) or "").strip()

    def opened(self, drive, name, kind):
        lib = self.report(name)
        self.check.expect(drive, name + " open", lib.get("health.open", "").startswith("SUCCESS"),
                          lib.get("health.open"), "SUCCESS (0)", "drive_report health: get_Device")
        self.check.same(drive, name + " drive type", lib.get("health.type"), kind, "the drive the test attached")
        return lib

    def health_check(self, drive, lib, passed, source):
        expected = "SUCCESS (0)" if passed else "FAILURE (1)"
        self.check.same(drive, "health check", lib.get("health.check"), expected if passed is not None else None,
                        source)


def compare_attributes(h, drive, lib, ref):
    table = dig(ref, "ata_smart_attributes", "table") or []
    theirs = {entry["id"]: entry for entry in table if isinstance(entry, dict) and "id" in entry}
    mine = {int(key.rsplit(".", 1)[1]): fields(value) for key, value in lib.items() if key.startswith("health.attr.")}
    h.check.same(drive, "attribute IDs", " ".join(map(str, sorted(mine))), " ".join(map(str, sorted(theirs))),
                 "smartctl -A -j")
    h.check.expect(drive, "attributes read", bool(theirs) and lib.get("health.attributes", "").startswith("SUCCESS"),
                   lib.get("health.attributes"), "SUCCESS with %d attributes" % len(theirs), "smartctl -A -j")
    for ident in sorted(set(mine) & set(theirs)):
        entry, attribute = theirs[ident], mine[ident]
        for field, reference in (("value", entry.get("value")), ("worst", entry.get("worst")),
                                 ("thresh", entry.get("thresh", "-")), ("flags", dig(entry, "flags", "value")),
                                 ("raw", dig(entry, "raw", "value"))):
            h.check.same(drive, "attribute %d %s" % (ident, field), attribute.get(field), reference,
                         "smartctl -A -j", "text" if field == "thresh" and reference == "-" else "int")
        prefail = dig(entry, "flags", "prefailure")
        h.check.same(drive, "attribute %d pre-fail" % ident, attribute.get("prefail"),
                     None if prefail is None else int(bool(prefail)), "smartctl -A -j", "int")


def compare_capabilities(h, drive, lib, ref):
    data = dig(ref, "ata_smart_data") or {}
    capabilities = data.get("capabilities") or {}
    for mine, theirs in (("health.self_test", "self_tests_supported"),
                         ("health.conveyance", "conveyance_self_test_supported"),
                         ("health.selective", "selective_self_test_supported"),
                         ("health.offline", "exec_offline_immediate_supported")):
        value = capabilities.get(theirs)
        h.check.same(drive, mine, lib.get(mine), None if value is None else int(bool(value)), "smartctl -c -j", "int")
    h.check.same(drive, "extended self-test minutes", lib.get("health.long_minutes"),
                 dig(data, "self_test", "polling_minutes", "extended"), "smartctl -c -j", "int")
    h.check.same(drive, "off-line collection seconds", lib.get("health.offline_seconds"),
                 dig(data, "offline_data_collection", "completion_seconds"), "smartctl -c -j", "int")


def log_entries(lib):
    count = int(lib.get("health.log.entries", "0"))
    return [fields(lib.get("health.log.%d" % index)) for index in range(count)]


def compare_ata_log(h, drive, before, after, ref):
    table = dig(ref, "ata_smart_self_test_log", "standard", "table") or []
    mine = log_entries(after)
    h.check.expect(drive, "self-test log read", after.get("health.log", "").startswith("SUCCESS"),
                   after.get("health.log"), "SUCCESS (0)", "get_DST_Log_Entries")
    h.check.same(drive, "self-test log entries", len(mine), len(table), "smartctl -l selftest -j", "int")
    grown = min(len(log_entries(before)) + 2, 21)
    h.check.same(drive, "entries added by the two tests", len(mine), grown, "entries before + 2", "int")
    for index, (entry, theirs) in enumerate(zip(mine, table)):
        compared = [("code", dig(theirs, "type", "value")), ("status", dig(theirs, "status", "value")),
                    ("hours", theirs.get("lifetime_hours"))]
        if "lba" in theirs:  # smartctl lists the LBA of a failed test only
            compared.append(("lba", theirs["lba"]))
        for field, reference in compared:
            h.check.same(drive, "self-test %d %s" % (index, field), entry.get(field), reference,
                         "smartctl -l selftest -j", "int")
    # The newest two are the extended and the short test just run, both passed.
    h.check.same(drive, "newest tests", " ".join(entry.get("code", "?") for entry in mine[:2]), "2 1",
                 "extended after short")
    h.check.same(drive, "newest results", " ".join(entry.get("status", "?") for entry in mine[:2]), "0x00 0x00",
                 "QEMU ends its self-tests at once, passed")


def compare_sata(h):
    for sg, _block in listed(h.out, "ahci.list"):
        drive = "/dev/" + sg
        before = h.opened(drive, sg + ".before.txt", "ATA")
        after = h.report(sg + ".after.txt")
        smartctl = h.ref(sg + ".smartctl.json")
        compare_attributes(h, drive, before, smartctl)
        h.health_check(drive, before, dig(smartctl, "smart_status", "passed"), "smartctl -H -j")
        compare_capabilities(h, drive, before, smartctl)
        for kind in ("1", "2"):
            result = h.report("%s.dst%s.txt" % (sg, kind)).get("health.dst." + kind)
            h.check.same(drive, "run_DST " + kind, result, "SUCCESS (0)", "QEMU's self-test passes at once")
        compare_ata_log(h, drive, before, after, h.ref(sg + ".smartctl_selftest.json"))


# Health-log fields that stay put while the test runs, and counters that only grow.
NVME_STABLE = ("critical_warning", "temperature", "avail_spare", "spare_thresh", "percent_used", "power_cycles",
               "unsafe_shutdowns", "media_errors", "num_err_log_entries", "warning_temp_time", "critical_comp_time")
NVME_GROWING = ("data_units_read", "data_units_written", "host_read_commands", "host_write_commands",
                "controller_busy_time", "power_on_hours")


def nvme_value(log, field):
    value = (log or {}).get(field)
    if isinstance(value, dict):  # newer nvme-cli nests some fields
        value = value.get("value")
    return value


def compare_nvme(h):
    for ns, ctrl in listed(h.out, "nvme.list"):
        drive = "/dev/" + ns
        lib = h.opened(drive, ns + ".report.txt", "NVME")
        first, last = h.ref(ns + ".smart_log.json"), h.ref(ns + ".smart_log_after.json")
        h.check.expect(drive, "health log read", lib.get("health.attributes", "").startswith("SUCCESS") and first,
                       lib.get("health.attributes"), "SUCCESS (0)", "nvme smart-log -o json")
        for field in NVME_STABLE:
            h.check.same(drive, "health log " + field, lib.get("health.nvme." + field), nvme_value(first, field),
                         "nvme smart-log -o json", "int")
        for field in NVME_GROWING:
            low, high, mine = nvme_value(first, field), nvme_value(last, field), lib.get("health.nvme." + field)
            ok = None not in (low, high, mine) and int(low) <= int(mine) <= int(high)
            h.check.expect(drive, "health log " + field, ok, mine, "%s..%s" % (low, high),
                           "nvme smart-log -o json before and after")
        warning = nvme_value(first, "critical_warning")
        h.health_check(drive, lib, None if warning is None else int(warning) == 0, "nvme smart-log critical_warning")
        supported = h.status(ns + ".nvme_dst.txt") == "0"
        h.check.same(drive, "self-test support", lib.get("health.self_test"), int(supported),
                     "nvme device-self-test on " + ctrl, "int")
        h.check.same(drive, "run_DST 1", h.report(ns + ".dst1.txt").get("health.dst.1"),
                     "SUCCESS (0)" if supported else "NOT_SUPPORTED (2)", "nvme device-self-test on " + ctrl)


def compare_scsi_debug(h):
    for sg, _block in listed(h.out, "scsi_debug.list"):
        drive = "/dev/" + sg
        lib = h.opened(drive, sg + ".report.txt", "SCSI")
        selftest = h.ref(sg + ".smartctl.json")
        h.health_check(drive, lib, dig(selftest, "smart_status", "passed"), "smartctl -H -j")
        # smartctl reads the self-test results log page (10h) and lists it only when the drive has it.
        supported = selftest is not None and "scsi_self_test_0" in selftest
        h.check.same(drive, "self-test support", lib.get("health.self_test"), int(supported),
                     "smartctl -l selftest -j", "int")


def compare_repair(h):
    drive = "scsi_debug 512/4096 with a medium error"
    kernel = h.key_values(h.read_text(os.path.join(h.out, "health", "repair.kernel.txt")) or "")
    lib = h.report("repair.txt")
    h.check.expect(drive, "reloaded", kernel.get("written") == "1", kernel.get("reload", "written"), "written",
                   "scsi_debug reload and dd")
    h.check.same(drive, "logical/physical (setup)", "%s/%s" % (kernel.get("logical"), kernel.get("physical")),
                 "512/4096", "sysfs queue")
    h.check.same(drive, "bad block before the repair (setup)", kernel.get("before.4099"), "unreadable",
                 "dd of LBA 4099")
    h.check.same(drive, "repair_LBA", lib.get("health.repair"), "SUCCESS (0)", "repair_LBA")
    h.check.same(drive, "aligned LBA", lib.get("health.repair.lba"), "4096", "first LBA of the physical block",
                 "int")
    for lba in range(4096, 4104):
        if lba == 4099:
            continue
        h.check.same(drive, "block %d after the repair" % lba, kernel.get("kernel.%d" % lba), "match",
                     "dd of the block device against what was written")


def compare_health(check, out, read_text, key_values):
    if not os.path.isdir(os.path.join(out, "health")):
        check.expect("health", "health check ran", False, "no health folder", "health/", "guest_check_health.sh")
        return
    h = Health(check, out, read_text, key_values)
    check.expect("health", "drives checked", listed(out, "ahci.list") and listed(out, "nvme.list") and
                 listed(out, "scsi_debug.list"), "%d SATA, %d NVMe, %d scsi_debug" % (
                     len(listed(out, "ahci.list")), len(listed(out, "nvme.list")), len(listed(out, "scsi_debug.list"))),
                 "one of each at least", "guest_check_health.sh")
    compare_sata(h)
    compare_nvme(h)
    compare_scsi_debug(h)
    compare_repair(h)
