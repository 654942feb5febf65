#!/usr/bin/env python3
"""Lists the #include lines that run against the floor order of the folders.

Each folder stands on a floor (FLOORS below). A file may include headers of
its own folder and public headers of folders on lower floors. Listed are:
  - an include of another folder on the same floor or a higher one;
  - an include of another folder's local header ("*_local.h"): those are the
    folder's internals, whatever the floor;
  - an include of a folder the table does not know.
Quoted includes only; <...> names an outside library. Includes inside
comments, string literals and raw strings are not includes. Each finding is
printed as "file:line includes folder/header.h (floor X -> floor Y)", then the
count. It is a listing to review, not a gate: the exit status is 0 whatever it
finds.

The floors, from the ground up:
  0  platform: the only code that talks to the system and its libraries.
  1  world: the shared state (world/state_*.h, the object arrays, the codes)
     and the small pure rules on it (sheet cells, cells of a point).
  2  scene: the file formats and their readers and writers, which fill the
     state of floor 1.
  3  the systems. Each uses only the floors below; it calls a sibling or the
     game only through a call table it is handed, never by including its
     header, so any one of them builds and is tested over the state alone.
  4  game: the loop, the scene change and start-up, which wire the tables.
world/ also holds the combat and effect rules, which reach the systems
through their call table. A move edits the table only.

usage: include_order.py [--root DIR] [FOLDER...]
With no folders, every folder of the table under the root (by default the tree
this script lives in) is scanned.
"""
import os
import re
import sys

from source_text import directives, listing_main

FLOORS = {
    "platform": 0,
    "world": 1,
    "scene": 2,
    "sound": 3,
    "render": 3,
    "ai": 3,
    "player": 3,
    "hud": 3,
    "net": 3,
    "camp": 3,
    "scripts": 3,
    "game": 4,
}

QUOTED_INCLUDE = re.compile(r'#\s*include\s*"([^"\n]+)"')


def includes(text):
    """(line, written path) of every quoted #include in a source text."""
    found = []
    for line, directive in directives(text):
        m = QUOTED_INCLUDE.match(directive)
        if m:
            found.append((line, m.group(1)))
    return found


def resolve(root, including, written, floors):
    """The included file as a path relative to the root, found the way the
    compiler looks (beside the including file, then from the root), or None for
    a header from outside the tree."""
    for base in (os.path.dirname(including), root):
        candidate = os.path.normpath(os.path.join(base, written))
        if os.path.isfile(candidate):
            break
    else:
        # A header that is not there yet still names its folder.
        if written.split("/")[0] not in floors:
            return None
        candidate = os.path.normpath(os.path.join(root, written))
    rel = os.path.relpath(candidate, root)
    if rel.startswith(os.pardir + os.sep) or rel == os.pardir:
        return None
    return rel.replace(os.sep, "/")


def against_order(src_floor, target, floors):
    """Why an include of target (root-relative) from a folder on src_floor
    runs against the order, or None when it does not."""
    folder = target.split("/")[0] if "/" in target else ""
    if folder not in floors:
        return f"floor {src_floor} -> not in the table"
    to_floor = floors[folder]
    if to_floor >= src_floor:
        return f"floor {src_floor} -> floor {to_floor}"
    if target.endswith("_local.h"):
        return f"floor {src_floor} -> floor {to_floor}, local header"
    return None


def scan(root, folders, floors=None):
    floors = FLOORS if floors is None else floors
    root = os.path.normpath(root)
    findings = []
    for folder in folders:
        if folder not in floors:
            print(f"{folder}: not in the floor table, not scanned", file=sys.stderr)
            continue
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for f in sorted(filenames):
                if not f.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, f)
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                for line, written in includes(text):
                    target = resolve(root, path, written, floors)
                    if target is None or target.split("/")[0] == folder:
                        continue
                    why = against_order(floors[folder], target, floors)
                    if why:
                        rel = os.path.relpath(path, root).replace(os.sep, "/")
                        findings.append((rel, line, target, why))
    findings.sort()
    return findings


def main(argv):
    return listing_main(argv, __doc__, FLOORS, scan,
                        lambda f: f"{f[0]}:{f[1]} includes {f[2]} ({f[3]})",
                        lambda count: f"{count} include(s) against the floor order")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
