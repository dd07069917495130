#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads an application's windows over AT-SPI as a screen reader does, on the
# session bus of the environment: one line "role<TAB>name<TAB>named controls"
# per top-level window, once the application has registered.
#   atspi_tree.py APPLICATION [SECONDS]
import sys
import time

import pyatspi


def named_controls(accessible):
    count = 0
    for child in accessible:
        if child is None:
            continue
        if child.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_CHECK_BOX) and child.name:
            count += 1
        count += named_controls(child)
    return count


def main():
    name = sys.argv[1]
    deadline = time.monotonic() + (float(sys.argv[2]) if len(sys.argv) > 2 else 10)
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                for window in app:
                    print(f"{window.getRoleName()}\t{window.name}\t{named_controls(window)}")
                return 0
        time.sleep(0.2)
    print(f"no application {name} on the accessibility bus", file=sys.stderr)
    return 1


sys.exit(main())
