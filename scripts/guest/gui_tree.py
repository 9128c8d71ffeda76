#!/usr/bin/env python3
"""Reads the accessibility tree that gui_a11y_probe prints: the drive tiles the program shows and
where their buttons are. Used in the guest (to wait for the tiles and to find what to click) and on
the host (compare_gui.py).

Commands (exit status 0 when the thing asked for is there):
  gui_tree.py tiles <tree>                          number of drive tiles shown
  gui_tree.py middle <tree>                         centre "x y" of the tiles' scroll area, or the window
  gui_tree.py crop <tree>                           the window as an X geometry, "WxH+X+Y"
  gui_tree.py point <tree> <label> <button>         centre "x y" of <button> in the tile of <label>;
                                                    status 3 (4) when a scroll area hides it below (above)
  gui_tree.py has <tree> <label> <text>...          every <text> is a label in the tile of <label>
  gui_tree.py any <tree> <label> <text>...          one of the <text>s is a label in the tile of <label>
"""
import sys

# The interface word a tile puts after the model, by the library's interface name.
INTERFACE_WORDS = {"IDE": "IDE", "SCSI": "SCSI", "RAID": "RAID", "NVME": "NVME", "USB": "USB", "MMC": "MMC",
                   "SD": "SD", "IEEE_1394": "IEEE_1394"}
UNITS = ["B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB"]
# Every tile has one of these; its count is the number of tiles.
TILE_BUTTON = "Drive Details"


class Node:
    def __init__(self, fields):
        self.id = int(fields[0])
        self.parent = int(fields[1])
        self.role = fields[2]
        self.showing = fields[3] == "1"
        self.x, self.y, self.width, self.height = (int(value) for value in fields[4:8])
        self.name = fields[8] if len(fields) > 8 else ""
        self.children = []


def read_tree(path):
    nodes = {}
    try:
        with open(path, encoding="utf-8", errors="replace") as handle:
            for line in handle:
                fields = line.rstrip("\n").split("\t")
                if len(fields) >= 8 and fields[0].isdigit():
                    node = Node(fields)
                    nodes[node.id] = node
    except OSError:
        return {}
    for node in nodes.values():
        if node.parent in nodes:
            nodes[node.parent].children.append(node)
    return nodes


def descendants(node):
    found = []
    pending = list(node.children)
    while pending:
        current = pending.pop(0)
        found.append(current)
        pending.extend(current.children)
    return found


def shown(nodes, role, name=None):
    return [node for node in nodes.values()
            if node.showing and node.role == role and (name is None or node.name == name)]


def blanks_folded(text):
    return " ".join(text.split())


def tile_of(nodes, label):
    """The tile frame that holds the shown label of that text (runs of blanks count as one, as a
    model padded with blanks shows them): the label's parent."""
    for node in shown(nodes, "label"):
        if blanks_folded(node.name) == blanks_folded(label) and node.parent in nodes:
            return nodes[node.parent]
    return None


def tile_label_text(nodes, label):
    """The text of the tile's label that tile_of matched, as the program shows it."""
    for node in shown(nodes, "label"):
        if blanks_folded(node.name) == blanks_folded(label):
            return node.name
    return None


def tile_labels(tile):
    return [node.name for node in descendants(tile) if node.role == "label"]


def tile_count(nodes):
    return len(shown(nodes, "push button", TILE_BUTTON))


def window_extents(nodes):
    """x, y, width, height of the program's largest shown window (the main window, not a box)."""
    windows = [node for node in nodes.values()
               if node.showing and node.width > 0 and node.height > 0 and node.parent in nodes and
               nodes[node.parent].role == "application"]
    if not windows:
        return None
    window = max(windows, key=lambda item: (item.width * item.height, -item.id))
    return window.x, window.y, window.width, window.height


def clipped(nodes, node, x, y):
    """Where a sized ancestor of the node (a scroll area's viewport) hides the point: "below" or
    "above" it (a scroll down or up brings it into view), "aside", or None when a click there
    reaches the node."""
    current = nodes.get(node.parent)
    while current is not None and current.role != "application":
        if current.width > 0 and current.height > 0:
            if y >= current.y + current.height:
                return "below"
            if y < current.y:
                return "above"
            if not current.x <= x < current.x + current.width:
                return "aside"
        current = nodes.get(current.parent)
    return None


def size_text(byte_count):
    """A size as the tiles show it: divided by 1000 while at least 1000 (at most seven times)."""
    value = float(byte_count)
    unit = 0
    while value >= 1000 and unit < 7:
        value /= 1000
        unit += 1
    return "%.2f %s" % (value, UNITS[unit])


def model_line(drive, namespace=None):
    """The tile's model line of a drive_report section (no boot drive in the guest); a namespace of
    a controller with several names its namespace identifier after the model."""
    model = drive.get("model", "")
    if namespace is not None:
        model = "%s (namespace %s)" % (model, namespace)
    return "%s - %s" % (model, INTERFACE_WORDS.get(drive.get("interface", ""), "Unknown"))


def capacity_bytes(drive):
    return (int(drive.get("max_lba", "0")) + 1) * int(drive.get("logical_block_size", "0"))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    command, nodes = argv[1], read_tree(argv[2])
    if command in ("middle", "crop") and len(argv) == 3:
        box = window_extents(nodes)
        if not box:
            return 1
        if command == "middle":
            # Over the scroll area of the tiles when there is one, where the wheel scrolls them.
            panes = [node for node in shown(nodes, "scroll pane") if node.width > 0 and node.height > 0]
            if panes:
                box = (panes[0].x, panes[0].y, panes[0].width, panes[0].height)
            print("%d %d" % (box[0] + box[2] // 2, box[1] + box[3] // 2))
        else:
            print("%dx%d+%d+%d" % (box[2], box[3], max(box[0], 0), max(box[1], 0)))
        return 0
    if command == "tiles" and len(argv) == 3:
        print(tile_count(nodes))
        return 0 if nodes else 1
    if command == "point" and len(argv) == 5:
        tile = tile_of(nodes, argv[3])
        buttons = [node for node in descendants(tile) if node.role == "push button" and node.name == argv[4]
                   and node.showing] if tile else []
        if not buttons:
            return 1
        button = buttons[0]
        x, y = button.x + button.width // 2, button.y + button.height // 2
        print("%d %d" % (x, y))
        return {None: 0, "below": 3, "above": 4}.get(clipped(nodes, button, x, y), 5)
    if command in ("has", "any") and len(argv) >= 5:
        tile = tile_of(nodes, argv[3])
        labels = tile_labels(tile) if tile else []
        found = [text in labels for text in argv[4:]]
        return 0 if (all(found) if command == "has" else any(found)) else 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
