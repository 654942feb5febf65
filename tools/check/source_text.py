"""The text of C++ sources as the listings read it, and the command line they
share.

strip_source tells code from comments, literals and preprocessor lines;
directives gives the preprocessor lines themselves. Both keep every newline,
so a line number found in the result is a line number of the file.
"""
import argparse
import os
import re

RAW_STRING = re.compile(r'(?:u8|[uUL])?R"([^()\\\s"]{0,16})\(')
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def _block_comment_end(text, i):
    end = text.find("*/", i + 2)
    return len(text) if end < 0 else end + 2


def strip_source(text, keep_directives=False):
    """Blanks comments and the insides of string and character literals
    (a literal becomes its two quotes). Preprocessor lines are blanked too, or
    with keep_directives kept as written: their comments blanked, a comment
    that spans lines turned into line continuations."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            out.append(c)
            at_line_start = True
            i += 1
            continue
        if c in " \t\r\f\v":
            out.append(c)
            i += 1
            continue
        if text.startswith("/*", i):
            end = _block_comment_end(text, i)
            out.append("\n" * text.count("\n", i, end) or " ")
            i = end
            continue
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if at_line_start and c == "#":
            # A directive runs to the end of the line, with continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\\\n" if keep_directives else "\n")
                    i += 2
                    continue
                if text.startswith("//", i):
                    while i < n and text[i] != "\n":
                        i += 1
                    break
                if text.startswith("/*", i):
                    end = _block_comment_end(text, i)
                    lines = text.count("\n", i, end)
                    out.append((" " + "\\\n" * lines) if keep_directives else "\n" * lines)
                    i = end
                    continue
                if keep_directives:
                    out.append(text[i])
                i += 1
            continue
        at_line_start = False
        raw = RAW_STRING.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c in "\"'":
            # A quote between two letters or digits is a digit separator.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1 if j < n and text[j] == c else j
            continue
        out.append(c)
        i += 1
    return "".join(out)


def directives(text):
    """Yields (line, text) for every preprocessor directive, leaving out what
    stands in comments and literals; comments inside a directive are blanked
    and its continuation lines joined."""
    lines = strip_source(text, keep_directives=True).split("\n")
    k = 0
    while k < len(lines):
        start = k
        if lines[k].lstrip().startswith("#"):
            parts = [lines[k]]
            while parts[-1].endswith("\\") and k + 1 < len(lines):
                parts[-1] = parts[-1][:-1]
                k += 1
                parts.append(lines[k])
            yield start + 1, "".join(parts).lstrip()
        k += 1


def listing_main(argv, doc, default_folders, scan, show, summary):
    """The command line of a listing: [--root DIR] [FOLDER...]. Prints
    show(finding) for each finding of scan(root, folders), then
    summary(count). A listing gates nothing: the status is 0."""
    parser = argparse.ArgumentParser(description=doc.split("\n")[0])
    parser.add_argument("--root", default=ROOT)
    parser.add_argument("folders", nargs="*")
    args = parser.parse_args(argv)
    findings = scan(args.root, args.folders or list(default_folders))
    for finding in findings:
        print(show(finding))
    print(summary(len(findings)))
    return 0
