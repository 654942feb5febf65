#!/usr/bin/env python3
"""The empty-body listing on a small tree whose answers are known."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "empty_bodies.py")
FIXTURE = os.path.join(HERE, "..", "..", "tests", "fixtures", "empty_bodies")
sys.path.insert(0, HERE)
import empty_bodies  # noqa: E402


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)


class Listing(unittest.TestCase):
    def test_fixture_tree(self):
        r = run("--root", FIXTURE, "thing")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.splitlines(), [
            "thing/thing.cpp:4 Nothing_Yet (empty)",
            "thing/thing.cpp:9 Count_Later (returns 0)",
            "thing/thing.cpp:11 Ready (returns false)",
            "thing/thing.cpp:15 Find_None (returns -1)",
            "thing/thing.cpp:27 Title (returns a string literal)",
            "thing/thing.h:7 Sides (returns 4)",
            "thing/thing.h:19 Always (returns true)",
            "7 public function(s) with an empty or constant body",
        ])

    def test_an_empty_listing_still_succeeds(self):
        r = run("--root", FIXTURE, "no_such_folder")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.strip(), "0 public function(s) with an empty or constant body")


class Bodies(unittest.TestCase):
    def test_what_counts_as_doing_nothing(self):
        cases = [
            ("", "empty"),
            ("  return;  ", "empty"),
            ("(void)a; (void)b;", "empty"),
            ("return 0;", "0"),
            ("return -1;", "-1"),
            ("return 0.5f;", "0.5f"),
            ("return (1);", "(1)"),
            ("return nullptr;", "nullptr"),
            ("return {};", "{}"),
            ("return a;", None),
            ("return MAX_THINGS;", None),
            ("x = 0; return 0;", None),
            ("if (a) return 0; return 1;", None),
            ("return f(0);", None),
            ("return 0 + a;", None),
        ]
        for body, want in cases:
            with self.subTest(body=body):
                self.assertEqual(empty_bodies.does_nothing(body), want)

    def test_comments_and_strings_hold_no_code(self):
        text = 'int f() { // }\n  return "}{"; /* { */\n}\nint g();\n'
        stripped = empty_bodies.strip_source(text)
        self.assertEqual(stripped.count("\n"), text.count("\n"))
        found = [(n, k, b) for n, _, k, b in empty_bodies.functions(stripped)]
        self.assertEqual([(n, k) for n, k, _ in found], [("f", "{"), ("g", ";")])
        self.assertEqual(empty_bodies.does_nothing(found[0][2]), '""')

    def test_a_raw_string_holds_no_code(self):
        text = 'int f() { return R"x(}{\n)")x"; }\nint g() { return 2; }\n'
        stripped = empty_bodies.strip_source(text)
        self.assertEqual(stripped.count("\n"), text.count("\n"))
        found = [(n, empty_bodies.does_nothing(b)) for n, _, _, b in empty_bodies.functions(stripped)]
        self.assertEqual(found, [("f", '""'), ("g", "2")])

    def test_digit_separator_is_not_a_character(self):
        stripped = empty_bodies.strip_source("int f() { return 1'000; }\nint g() { return 'x'; }\n")
        bodies = [b for _, _, _, b in empty_bodies.functions(stripped)]
        self.assertEqual([empty_bodies.does_nothing(b) for b in bodies], ["1'000", "''"])


if __name__ == "__main__":
    unittest.main()
