"""The transfer part of the guest test, for compare_reports.py.

check_limits(): every drive's read and write at the record's transfer limit must succeed, one block
more must be refused with BAD_PARAMETER before it is sent, and the limit must be known.
print_speeds(): the timed reads and writes through read_LBA/write_LBA against dd with direct I/O on
the same disk, in MB/s and as a ratio. Printed only: speeds under emulation vary from run to run.
"""
import os


def _values(path):
    values = {}
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
            for line in handle:
                if "=" in line:
                    key, value = line.rstrip("\n").split("=", 1)
                    values[key] = value
    except OSError:
        pass
    return values


def _results(out):
    """Per node the first round's values, and the list of every round's values."""
    folder = os.path.join(out, "speed")
    try:
        names = sorted(name for name in os.listdir(folder) if name.endswith(".txt"))
    except OSError:
        return {}
    rounds = {}
    for name in names:
        node = "/dev/" + name[:-4].split(".round")[0]
        rounds.setdefault(node, []).append(_values(os.path.join(folder, name)))
    return rounds


def check_limits(check, out, nodes):
    results = _results(out)
    for node in nodes:
        result = (results.get(node) or [None])[0]
        if result is None:
            check.expect(node, "speed.run", False, "no result", "a result", "speed_check.sh")
            continue
        source = "drive_report speed"
        check.expect(node, "speed.open", result.get("speed.open", "").startswith("SUCCESS"),
                     result.get("speed.open"), "SUCCESS", source)
        limit = result.get("speed.limit", "0")
        check.expect(node, "speed.limit", limit not in ("", "0"), limit, "the kernel's limit (non-zero)",
                     "maxTransferLength after get_Device")
        for key in ("speed.at_limit.write", "speed.at_limit.read"):
            check.expect(node, key, result.get(key, "").startswith("SUCCESS"), result.get(key), "SUCCESS",
                         "%s at %s bytes" % (source, result.get("speed.chunk")))
        check.expect(node, "speed.above_limit.read", result.get("speed.above_limit.read", "").startswith("BAD_PARAMETER"),
                     result.get("speed.above_limit.read"), "BAD_PARAMETER", source + ", one block above the limit")
        for direction in ("write", "read"):
            key = "speed.%s.result" % direction
            if key in result:
                check.expect(node, key, result[key].startswith("SUCCESS"), result[key], "SUCCESS",
                             "timed %s at the limit" % direction)
        for key, how in (("speed.pass_read", "the region in one read_LBA_Range"),
                         ("speed.range_1m_read", "the region in read_LBA_Range calls of 1 MiB")):
            if key + ".result" in result:
                check.expect(node, key + ".result", result[key + ".result"].startswith("SUCCESS"),
                             result[key + ".result"], "SUCCESS", how)
            if key + ".same_data" in result:
                check.expect(node, key + ".same_data", result[key + ".same_data"] == "1", result[key + ".same_data"],
                             "1 (the pattern the range write wrote)", how)


def _rate(result, prefix):
    try:
        return float(result[prefix + ".bytes"]) / float(result[prefix + ".seconds"]) / 1e6
    except (KeyError, ValueError, ZeroDivisionError):
        return None


def _best(rounds, prefix):
    rates = [rate for rate in (_rate(result, prefix) for result in rounds) if rate]
    return max(rates) if rates else None


def _cell(value, form):
    return form % value if value else "-"


def print_speeds(out):
    rows = []
    for node, rounds in sorted(_results(out).items()):
        first = rounds[0]
        if "speed.read.bytes" not in first:
            continue
        cells = [node, first.get("speed.driver", "?"), first.get("speed.chunk", "?"),
                 first.get("speed.block_route_after", "?")]
        for direction in ("read", "write"):
            library = _best(rounds, "speed." + direction)
            reference = _best(rounds, "speed.dd." + direction)
            same_size = _best(rounds, "speed.dd_chunk." + direction) or reference
            cells.append(_cell(library, "%.0f"))
            cells.append(_cell(reference, "%.0f"))
            cells.append(_cell(library / reference if library and reference else None, "%.2f"))
            cells.append(_cell(same_size, "%.0f"))
            cells.append(_cell(library / same_size if library and same_size else None, "%.2f"))
        sg_read = _best(rounds, "speed.sg_read")
        cells.append(_cell(sg_read, "%.0f"))
        rows.append((cells, first.get("speed.read.bytes"), len(rounds)))
    if not rows:
        print("speed: no timed drives")
        return
    print("speed in MB/s, the best round of each: read_LBA and write_LBA at the record's limit (chunk, bytes;")
    print("blk: data through the block node) against dd with direct I/O on the same disk in the same run, bs=1M")
    print("and bs=chunk (when smaller); dd's writes also fill their buffer from /dev/zero each time; sg read:")
    print("read_LBA with the data on the SCSI generic node, as before the block node took it:")
    header = ["node", "driver", "chunk", "blk"]
    for direction in ("read", "write"):
        header += [direction, "dd", "ratio", "dd@chunk", "ratio"]
    header += ["sg read"]
    widths = [max(len(header[i]), max(len(cells[i]) for cells, _, _ in rows)) for i in range(len(header))]
    print("  " + "  ".join(header[i].ljust(widths[i]) for i in range(len(header))))
    for cells, moved, count in rows:
        line = "  ".join(cells[i].ljust(widths[i]) for i in range(len(cells)))
        print("  %s  (%d MiB each way, %d rounds)" % (line, int(moved) // (1024 * 1024), count))
    _print_pass_speeds(out)


def _print_pass_speeds(out):
    """The same region through read_LBA_Range/write_LBA_Range, the whole region in one call: in
    commands at the limit, several outstanding."""
    lines = []
    for node, rounds in sorted(_results(out).items()):
        first = rounds[0]
        if "speed.pass_read.bytes" not in first:
            continue
        cells = []
        for direction in ("read", "write"):
            library = _best(rounds, "speed.pass_" + direction)
            reference = _best(rounds, "speed.dd." + direction)
            cells.append("%s %s MB/s, dd bs=1M %s MB/s, ratio %s" % (
                direction, _cell(library, "%.0f"), _cell(reference, "%.0f"),
                _cell(library / reference if library and reference else None, "%.2f")))
        lines.append("BENCHMARK pass %s (%s, chunk %s, depth %s): %s" % (
            node, first.get("speed.driver", "?"), first.get("speed.chunk", "?"),
            first.get("speed.pass_read.depth", "?"), "; ".join(cells)))
    if not lines:
        print("speed: no drive timed through the pass")
        return
    print("speed through the library's pass (the region in one call, commands at the chunk size, depth of them outstanding),")
    print("the best round of each, against dd with direct I/O bs=1M on the same disk:")
    for line in lines:
        print(line)
    _print_range_call_speeds(out)


def _ratio(value, reference):
    return _cell(value / reference if value and reference else None, "%.2f")


def _least(rounds, key):
    """The smallest figure of the rounds (the one least slowed by other work on the host)."""
    values = []
    for result in rounds:
        try:
            values.append(float(result[key]))
        except (KeyError, ValueError):
            pass
    return min(values) if values else None


def _print_range_call_speeds(out):
    """The region read in read_LBA_Range calls of 1 MiB, as a program reading in dd's requests calls
    it (at the library's choice of depth, and at fixed depths on its workers), against dd bs=1M and
    against read_LBA one command at a time at the limit; with what a call pays besides its
    commands, measured in the same guest."""
    lines = []
    for node, rounds in sorted(_results(out).items()):
        first = rounds[0]
        if "speed.range_1m_read.bytes" not in first:
            continue
        calls = _best(rounds, "speed.range_1m_read")
        deep = _best(rounds, "speed.range_1m_deep_read")
        two = _best(rounds, "speed.range_1m_two_read")
        reference = _best(rounds, "speed.dd.read")
        single = _best(rounds, "speed.read")
        per_call = None
        try:
            per_call = min(float(r["speed.range_1m_read.seconds"]) / float(r["speed.range_1m_read.calls"]) * 1e3
                           for r in rounds if "speed.range_1m_read.calls" in r)
        except (ValueError, ZeroDivisionError):
            pass
        costs = [_least(rounds, "speed.cost." + name) for name in ("thread_us", "copy_us", "handoff_us")]
        lines.append(
            "BENCHMARK range 1MiB %s (%s, chunk %s, %s a call): %s MB/s, %s ms a call, ratio to dd %s, to the loop %s; "
            "dd bs=1M %s MB/s; read_LBA loop %s MB/s (ratio to dd %s); on the workers at depth %s %s MB/s (ratio to dd %s), "
            "at depth 2 %s MB/s (ratio to dd %s); "
            "thread start+join %s us, record copy (%s bytes) %s us, hand-off %s us" % (
                node, first.get("speed.driver", "?"), first.get("speed.chunk", "?"),
                first.get("speed.range_1m_read.chunks_per_call", "?"), _cell(calls, "%.0f"),
                _cell(per_call, "%.2f"), _ratio(calls, reference), _ratio(calls, single), _cell(reference, "%.0f"),
                _cell(single, "%.0f"), _ratio(single, reference), first.get("speed.range_1m_deep_read.depth", "?"),
                _cell(deep, "%.0f"), _ratio(deep, reference), _cell(two, "%.0f"), _ratio(two, reference),
                _cell(costs[0], "%.0f"), first.get("speed.cost.record_bytes", "?"), _cell(costs[1], "%.1f"),
                _cell(costs[2], "%.0f")))
    if not lines:
        print("speed: no drive timed in range calls of 1 MiB")
        return
    print("the region read in read_LBA_Range calls of 1 MiB (dd's request size), the best round of each, against dd")
    print("with direct I/O bs=1M and against read_LBA one command at a time at the limit, on the same disk:")
    for line in lines:
        print(line)
