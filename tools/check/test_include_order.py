#!/usr/bin/env python3
"""The include-order listing on a small tree whose answers are known, and its
floor table against the folders the build compiles."""
import contextlib
import io
import os
import re
import subprocess
import sys
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(HERE, "include_order.py")
FIXTURE = os.path.join(ROOT, "tests", "fixtures", "include_order")
sys.path.insert(0, HERE)
import include_order  # noqa: E402

# The fixture has its own floors, so that moving the game's folders edits the
# script's table without touching this test.
FIXTURE_FLOORS = {"platform": 0, "state": 1, "formats": 1, "sound": 2, "hud": 2, "game": 3}


def listing(*args):
    out = io.StringIO()
    with mock.patch.dict(include_order.FLOORS, FIXTURE_FLOORS, clear=True), \
            contextlib.redirect_stdout(out), contextlib.redirect_stderr(io.StringIO()):
        status = include_order.main(["--root", FIXTURE, *args])
    return status, out.getvalue().splitlines()


class Listing(unittest.TestCase):
    def test_fixture_tree(self):
        status, lines = listing()
        self.assertEqual(status, 0)
        self.assertEqual(lines, [
            "game/loop.cpp:4 includes sound/sound_local.h (floor 3 -> floor 2, local header)",
            "hud/hud.cpp:2 includes sound/sound.h (floor 2 -> floor 2)",
            "hud/hud.cpp:3 includes tools/odd.h (floor 2 -> not in the table)",
            "hud/hud.cpp:5 includes game/not_yet.h (floor 2 -> floor 3)",
            "platform/clock.cpp:2 includes state/state.h (floor 0 -> floor 1)",
            "sound/sound.cpp:9 includes state/state_local.h (floor 2 -> floor 1, local header)",
            "sound/sound.cpp:10 includes hud/hud.h (floor 2 -> floor 2)",
            "sound/sound.cpp:11 includes game/game.h (floor 2 -> floor 3)",
            "sound/sound.cpp:16 includes hud/hud.h (floor 2 -> floor 2)",
            "state/state.cpp:3 includes formats/formats.h (floor 1 -> floor 1)",
            "10 include(s) against the floor order",
        ])

    def test_named_folders_only(self):
        status, lines = listing("state", "game")
        self.assertEqual(status, 0)
        self.assertEqual(lines, [
            "game/loop.cpp:4 includes sound/sound_local.h (floor 3 -> floor 2, local header)",
            "state/state.cpp:3 includes formats/formats.h (floor 1 -> floor 1)",
            "2 include(s) against the floor order",
        ])

    def test_a_folder_outside_the_table_is_not_scanned(self):
        r = subprocess.run([sys.executable, SCRIPT, "--root", FIXTURE, "no_such_folder"],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.strip(), "0 include(s) against the floor order")
        self.assertIn("no_such_folder: not in the floor table", r.stderr)


class Includes(unittest.TestCase):
    def test_what_counts_as_an_include(self):
        cases = [
            ('#include "a/b.h"\n', [(1, "a/b.h")]),
            ('  #  include   "a/b.h"  // why\n', [(1, "a/b.h")]),
            ("#include <a/b.h>\n", []),
            ('#define X "a/b.h"\n', []),
            ('// #include "a/b.h"\n', []),
            ('/*\n#include "a/b.h"\n*/\n#include "c/d.h"\n', [(4, "c/d.h")]),
            ('/* x */ #include "a/b.h"\n', [(1, "a/b.h")]),
            ('int x; #include "a/b.h"\n', []),
            ('#include \\\n  "a/b.h"\n#include "c/d.h"\n', [(1, "a/b.h"), (3, "c/d.h")]),
            ('#include /* a\n b */ "a/b.h"\n#include "c/d.h"\n', [(1, "a/b.h"), (3, "c/d.h")]),
            ('const char* s = "\\"/*";\n#include "a/b.h"\n', [(2, "a/b.h")]),
            ("char q = '\"';\n#include \"a/b.h\"\n", [(2, "a/b.h")]),
            ('auto r = R"(\n#include "a/b.h"\n)";\n#include "c/d.h"\n', [(4, "c/d.h")]),
            ('auto r = u8R"z()"\n#include "a/b.h"\n)z";\n', []),
            ('int n = 1\'000;\n#include "a/b.h"\n', [(2, "a/b.h")]),
        ]
        for text, want in cases:
            with self.subTest(text=text):
                self.assertEqual(include_order.includes(text), want)


class GameTable(unittest.TestCase):
    def test_every_compiled_folder_has_a_floor(self):
        with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as fh:
            m = re.search(r"set\(SUBSYSTEMS([^)]*)\)", fh.read())
        self.assertIsNotNone(m)
        self.assertEqual(set(m.group(1).split()), set(include_order.FLOORS))

    def test_the_tree_lists_and_succeeds(self):
        r = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, "")
        lines = r.stdout.splitlines()
        count = re.fullmatch(r"(\d+) include\(s\) against the floor order", lines[-1])
        self.assertIsNotNone(count, lines[-1])
        self.assertEqual(int(count.group(1)), len(lines) - 1)
        for line in lines[:-1]:
            self.assertRegex(line, r"^[a-z_]+/\S+:\d+ includes \S+ \(floor \d -> (floor \d|not in the table)")


if __name__ == "__main__":
    unittest.main()
