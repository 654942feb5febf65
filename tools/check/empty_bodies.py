#!/usr/bin/env python3
"""Lists the functions declared in a public header whose body does nothing.

A public header is any .h in the scanned folders whose name does not end in
"_local.h". A function is listed when one of its definitions (in a .cpp or
inline in a header) has an empty body, a bare "return;", or a body that only
returns a literal (a number, true, false, nullptr, a string, a character or
"{}"); "(void)name;" lines are not counted as work. Each finding is printed as
"file:line function (what)", then the count. It is a listing to review, not a
gate: the exit status is 0 whatever it finds.

usage: empty_bodies.py [--root DIR] [FOLDER...]
With no folders, the game's subsystem folders under the root (by default the
tree this script lives in) are scanned.
"""
import os
import re
import sys

from source_text import listing_main, strip_source

SUBSYSTEMS = ["platform", "game", "sound", "world", "scene", "render", "player", "ai", "hud", "scripts", "camp",
              "net"]

# Words that can stand before "(" without naming a function.
NOT_NAMES = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype", "static_assert",
             "else", "do", "case", "new", "delete", "throw", "defined", "noexcept", "alignas", "typeid",
             "static_cast", "reinterpret_cast", "const_cast", "dynamic_cast", "operator"}
QUALIFIERS = ("const", "noexcept", "override", "final", "volatile")
CONSTANT = re.compile(r"""^return\s*(?:
      [-+]?\s*\(?\s*[-+]?(?:\d[\w.']*|\.\d[\w.']*)\s*\)?   # a number, maybe signed or in brackets
    | true | false | nullptr | NULL
    | "" | '' | \{\s*\}                                      # string and character literals are emptied
    )\s*;$""", re.X)
VOID_CAST = re.compile(r"\(\s*void\s*\)\s*[A-Za-z_]\w*\s*;")


def match_close(text, i, opening, closing):
    """Index just past the bracket that closes the one at text[i], or -1."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == opening:
            depth += 1
        elif text[j] == closing:
            depth -= 1
            if depth == 0:
                return j + 1
    return -1


NAME_BEFORE_PAREN = re.compile(r"([A-Za-z_]\w*(?:\s*::\s*~?[A-Za-z_]\w*)*)\s*\(")


def functions(text):
    """Yields (name, offset, kind, body) for every function-like "name(...)"
    that stands after a type: kind is ";" for a declaration, "{" for a
    definition (body holds the text between the braces)."""
    for m in NAME_BEFORE_PAREN.finditer(text):
        full = m.group(1)
        name = re.split(r"\s*::\s*", full)[-1]
        if name in NOT_NAMES:
            continue
        # Something that names a type must stand before it: a word, "*", "&",
        # ">" (not "return"/"else"...); this leaves out calls and initialisers.
        before = text[max(0, m.start() - 200):m.start()].rstrip()
        prev_word = re.search(r"([A-Za-z_]\w*)$", before)
        if not before or not (before[-1] in "*&>" or prev_word):
            continue
        if prev_word and prev_word.group(1) in NOT_NAMES:
            continue
        close = match_close(text, m.end() - 1, "(", ")")
        if close < 0:
            continue
        k = close
        while True:
            while k < len(text) and text[k].isspace():
                k += 1
            word = re.match(r"[A-Za-z_]\w*", text[k:])
            if word and word.group(0) in QUALIFIERS:
                k += word.end()
                if word.group(0) == "noexcept" and text[k:].lstrip().startswith("("):
                    k = match_close(text, text.index("(", k), "(", ")")
                continue
            if text.startswith("&&", k):
                k += 2
                continue
            if text.startswith("&", k):
                k += 1
                continue
            if text.startswith("->", k):
                stop = re.compile(r"[;{]").search(text, k)
                if not stop:
                    break
                k = stop.start()
                continue
            break
        if k >= len(text):
            continue
        if text[k] == ";" or text.startswith("= 0", k) or text.startswith("= delete", k) \
                or text.startswith("= default", k):
            yield name, m.start(), ";", None
        elif text[k] == "{":
            end = match_close(text, k, "{", "}")
            if end > 0:
                yield name, m.start(), "{", text[k + 1:end - 1]


def does_nothing(body):
    """What the body amounts to when it does nothing, else None."""
    rest = VOID_CAST.sub("", body)
    rest = " ".join(rest.split())
    if rest == "" or rest == "return;":
        return "empty"
    if CONSTANT.match(rest):
        return rest[len("return"):-1].strip().replace(" ", "")
    return None


def is_public_header(path):
    return path.endswith(".h") and not path.endswith("_local.h")


def scan(root, folders):
    sources = []
    for folder in folders:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for f in sorted(filenames):
                if f.endswith((".h", ".cpp")):
                    sources.append(os.path.join(dirpath, f))
    stripped = {}
    for path in sources:
        with open(path, encoding="utf-8", errors="replace") as fh:
            stripped[path] = strip_source(fh.read())
    public = set()
    for path, text in stripped.items():
        if is_public_header(path):
            public.update(name for name, _, _, _ in functions(text))
    findings = []
    for path, text in stripped.items():
        for name, offset, kind, body in functions(text):
            if kind != "{" or name not in public:
                continue
            what = does_nothing(body)
            if what is None:
                continue
            line = text.count("\n", 0, offset) + 1
            findings.append((os.path.relpath(path, root), line, name, what))
    findings.sort()
    return findings


def show(finding):
    path, line, name, what = finding
    shown = {"empty": "empty", '""': "returns a string literal", "''": "returns a character literal"}
    return f"{path}:{line} {name} ({shown.get(what, 'returns ' + what)})"


def main(argv):
    return listing_main(argv, __doc__, SUBSYSTEMS, scan, show,
                        lambda count: f"{count} public function(s) with an empty or constant body")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
