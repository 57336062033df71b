#!/usr/bin/python3
"""Prints the window's accessibility tree as assistive technology sees it
through AT-SPI: the first levels of the window, then the grid table with three
of its cells.

Run it in a session that has an accessibility bus, next to a running
wannianli started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, for example under
Xvfb (Debian packages xvfb, at-spi2-core, python3-pyatspi):

  xvfb-run -a dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 wannianli & sleep 4
    python3 window/tools/atspi_tree.py'
"""
import sys
import time

import pyatspi


def describe(node):
    role = node.getRoleName()
    name = node.name or ""
    text = f"[{role}] {name!r}"
    description = node.description or ""
    if description:
        text += f"  ({description.splitlines()[0]}…)" if "\n" in description else f"  ({description})"
    states = node.getState().getStates()
    marks = [pyatspi.stateToString(s) for s in states
             if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSABLE)]
    if marks:
        text += "  {" + ", ".join(marks) + "}"
    return text


def dump(node, depth, limit, skip_roles=()):
    print("  " * depth + describe(node))
    if depth >= limit or node.getRoleName() in skip_roles:
        return
    for child in node:
        if child is not None:
            dump(child, depth + 1, limit, skip_roles)


def find(node, role):
    if node.getRoleName() == role:
        return node
    for child in node:
        if child is not None:
            found = find(child, role)
            if found is not None:
                return found
    return None


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(20):
        apps = [a for a in desktop if a is not None and a.name == "wannianli"]
        if apps:
            break
        time.sleep(0.5)
    else:
        sys.exit("wannianli is not on the accessibility bus")
    app = apps[0]
    print("The window, three levels (the grid's cells below):")
    dump(app, 0, 3, skip_roles=("table",))
    table = find(app, "table")
    if table is None:
        sys.exit("no grid table")
    grid = table.queryTable()
    print(f"\nThe grid: {grid.nRows} rows × {grid.nColumns} columns, "
          f"columns {[grid.getColumnDescription(c) for c in range(grid.nColumns)]}")
    # The first filled cell, today's (selected) cell and the one after it.
    cells = [table[i] for i in range(table.childCount)]
    filled = [i for i, c in enumerate(cells) if c.name]
    selected = [i for i, c in enumerate(cells) if c.getState().contains(pyatspi.STATE_SELECTED)]
    chosen = [filled[0]] + selected[:1] + [selected[0] + 1 if selected else filled[-1]]
    for i in chosen:
        cell = cells[i]
        print(f"  cell {i} (row {i // 7}, column {i % 7}): " + describe(cell))


if __name__ == "__main__":
    main()
