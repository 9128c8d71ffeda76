"""The windowed program in the guest (guest_check_gui.sh): what its tiles show against drive_report's
listing of the same moment (a namespace of a controller with several naming its namespace as sysfs
numbers it, and no two tiles alike), the Quick Test clicked on the SATA disk's tile against smartctl's
self-test log, and the screenshot of its window. Without the program (not built), the stand-in
window proves the display chain: shown, clicked, changed, grabbed."""
import json
import os
import re

import gui_tree

# A grab of a drawn window has many colours (text edges, pictures); a blank or one-colour one few.
MIN_SCREENSHOT_COLOURS = 32


def parse_report(text):
    drives, current = {}, None
    for line in (text or "").splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = drives.setdefault(line[1:-1], {})
        elif "=" in line and current is not None:
            key, value = line.split("=", 1)
            current[key] = value
    return drives


def self_tests(text):
    """The self-test log's entries, newest first, and its count, as smartctl -j gives them."""
    try:
        log = json.loads(text or "").get("ata_smart_self_test_log", {}).get("standard", {})
    except ValueError:
        return None, None
    return log.get("table", []), log.get("count", len(log.get("table", [])))


def compare_screenshot(check, result, nodes):
    fields = result.get("screenshot", "").split()
    width, height, colours = (int(value) for value in fields) if len(fields) == 3 else (0, 0, 0)
    box = gui_tree.window_extents(nodes)
    check.expect("gui", "screenshot size", box is not None and (width, height) == (box[2], box[3]),
                 "%dx%d" % (width, height), "%dx%d" % box[2:4] if box else "a window", "the window's extents")
    check.expect("gui", "screenshot colours", colours >= MIN_SCREENSHOT_COLOURS, colours,
                 "at least %d" % MIN_SCREENSHOT_COLOURS, "identify %k of window.png")


def shown_namespaces(ref, read_text, key_values):
    """The namespace identifier sysfs gives each NVMe namespace whose controller has several, by
    node: the ones whose tiles must name their namespace."""
    namespaces = {}
    for name in sorted(os.listdir(ref)) if os.path.isdir(ref) else []:
        match = re.match(r"^(nvme\d+)n\d+\.sys$", name)
        if match:
            info = key_values(read_text(os.path.join(ref, name)))
            namespaces.setdefault(match.group(1), {})[info.get("node")] = info.get("nsid")
    return {node: nsid for nodes in namespaces.values() if len(nodes) > 1 for node, nsid in nodes.items()}


def compare_tiles(check, gui, result, read_text, key_values):
    start = gui_tree.read_tree(os.path.join(gui, "tree_start.txt"))
    drives = parse_report(read_text(os.path.join(gui, "report.txt")))
    namespaces = shown_namespaces(os.path.join(os.path.dirname(gui), "ref"), read_text, key_values)
    check.same("gui", "tiles shown", gui_tree.tile_count(start), len(drives), "drive_report list", "int")
    # Every tile as the user reads it: its labels, in order. No two drives may look the same.
    seen = {}
    for node in sorted(drives):
        drive = drives[node]
        line = gui_tree.model_line(drive, namespaces.get(node))
        tile = gui_tree.tile_of(start, line)
        if tile is not None:
            seen.setdefault(tuple(gui_tree.tile_labels(tile)), []).append(node)
        check.expect(node, "tile model line", tile is not None, line if tile else "no tile", line,
                     "drive_report model and interface")
        if tile is None:
            continue
        shown_text = gui_tree.tile_label_text(start, line)
        if shown_text != line:
            check.note(node, "the tile shows the model with its blanks: %r" % shown_text)
        # The scratch drives hold no mounted file system: the free space is the whole capacity.
        free = gui_tree.size_text(gui_tree.capacity_bytes(drive))
        labels = gui_tree.tile_labels(tile)
        check.expect(node, "tile capacity (free)", free in labels, " | ".join(labels), free,
                     "drive_report max_lba and logical_block_size")
    alike = [" ".join(nodes) for nodes in seen.values() if len(nodes) > 1]
    check.expect("gui", "tiles read apart", not alike, "; ".join(alike) or "every tile its own",
                 "no two tiles with the same labels", "the tiles' labels in the tree")
    if namespaces:
        check.note("gui", "namespaces named on their tiles: %s" % ", ".join(
            "%s %s" % item for item in sorted(namespaces.items())))


def compare_self_test(check, gui, result, read_text):
    sata = result.get("sata", "")
    label = result.get("sata_label", "")
    check.expect(sata or "gui", "Quick Test clicked", result.get("clicked", "").count(" ") == 1,
                 result.get("clicked"), "the button's centre", "the tile's Quick Test in the tree")
    end = gui_tree.read_tree(os.path.join(gui, "tree_end.txt"))
    tile = gui_tree.tile_of(end, label)
    labels = gui_tree.tile_labels(tile) if tile else []
    check.expect(sata, "tile history", "Short Self Test" in labels and "Passed" in labels, " | ".join(labels),
                 "Short Self Test | Passed", "the tile after the click")
    before, before_count = self_tests(read_text(os.path.join(gui, "selftest_before.json")))
    after, after_count = self_tests(read_text(os.path.join(gui, "selftest_after.json")))
    if before is None or after is None:
        check.expect(sata, "self-test log", False, "unreadable", "smartctl -l selftest -j", "smartctl")
        return
    check.same(sata, "self-test log entries", after_count, (before_count or 0) + 1, "smartctl before the click + 1",
               "int")
    newest = after[0] if after else {}
    check.same(sata, "newest self-test", newest.get("type", {}).get("string"), "Short offline", "smartctl -l selftest")
    check.expect(sata, "newest self-test passed", newest.get("status", {}).get("passed") is True,
                 newest.get("status", {}).get("string"), "Completed without error", "smartctl -l selftest")


def compare_gui(check, out, read_text, key_values):
    gui = os.path.join(out, "gui")
    if not os.path.exists(os.path.join(out, "gui_programs.txt")):
        check.note("gui", "the windowed program is not built: its guest check did not run")
        return
    result = key_values(read_text(os.path.join(gui, "result.txt")))
    check.expect("gui", "check finished", result.get("done") == "1", result.get("done", "no"), "1",
                 "guest_check_gui.sh")
    if "missing" in result:
        check.expect("gui", "tools", False, "missing " + result["missing"], "present",
                     "scripts/install_deps.sh test")
        return
    check.expect("gui", "window shown", result.get("window") != "none", result.get("window_seconds"),
                 "a window", "xdotool search")
    started = result.get("a11y_start") == "0"
    check.expect("gui", "accessibility bus", started,
                 result.get("a11y_start") if started else "%s: %s" % (
                     result.get("a11y_start"), (read_text(os.path.join(gui, "a11y_start.txt")) or "").strip()),
                 "0", "gui_a11y_probe --start (at-spi2-core)")
    if result.get("mode") == "drevane":
        compare_tiles(check, gui, result, read_text, key_values)
        compare_self_test(check, gui, result, read_text)
    else:
        check.note("gui", "drevane is not built: the guest ran the stand-in window, the tiles are not checked")
        end = gui_tree.read_tree(os.path.join(gui, "tree_end.txt"))
        label = result.get("sata_label", "")
        check.expect("gui", "stand-in shown", gui_tree.tile_of(end, label) is not None, result.get("shown_seconds"),
                     label, "the stand-in's label in the tree")
        check.expect("gui", "stand-in clicked", "Passed" in (gui_tree.tile_labels(gui_tree.tile_of(end, label))
                                                             if gui_tree.tile_of(end, label) else []),
                     result.get("clicked"), "Passed", "the stand-in's label after the click")
    compare_screenshot(check, result, gui_tree.read_tree(os.path.join(gui, "tree_end.txt")))
    for key in ("window_seconds", "tiles_seconds", "passed_seconds"):
        if key in result:
            check.note("gui", "%s=%s" % (key, result[key]))
