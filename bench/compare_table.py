#!/usr/bin/env python3
"""The before/after table of a bench/compare.sh run.

Reads OUT_DIR/raw/{before,after}/<pair>/: each Google Benchmark program's
JSON output, the plain drivers' and the real-game scripts' printed lines.
For every figure: the median on each side, the change, the spread (half the
range of the runs on the noisier side, relative to its median) and a
verdict: "worse" or "better" when the change exceeds the spread and every
pair moved the same way (with three pairs or more), else nothing. Figures with no better direction
(a packet size, a frame count the game may skip) read "changed" instead.
Usage: compare_table.py OUT_DIR
"""
import json
import os
import re
import statistics
import sys

LOWER, HIGHER, NEUTRAL = -1, 1, 0

NUMBER = re.compile(r"^\(?([-+]?\d+(?:\.\d+)?)([a-zA-Z%/]*[a-zA-Z%])?[,;:)]*$")
UNIT_WORDS = {"us", "ms", "s", "MB", "KB", "B/s", "bytes", "%", "cores", "packets/s", "pixels"}
# Lines that describe the machine or the harness, not a figure.
SKIP_LINE = re.compile(
    r"^(cores:|Running |Run on|Load Average|\*\*\*WARNING|-{5}|Benchmark |gl_renderer|frame at|CPU Caches|"
    r"  L\d |\d{4}-\d\d-\d\dT|BM_|pathfinder per query|\(median, p99|  query's|grid |noise:|   units|"
    r"units made|last run's|  the rest is)")
GB_FIELDS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
             "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label",
             "error_occurred", "error_message", "aggregate_name", "aggregate_unit"}
GB_SKIP_COUNTERS = {"cores"}


# Google Benchmark counters that are figures; the rest say what was measured
# (units drawn, sprites, cells, bytes) and change with the content only.
GB_FIGURES = re.compile(r"(_per_s|^fps|_us|_ms|_MB)$")


def direction_of(name, unit):
    n = name.lower()
    if n.endswith(" runs"):
        return NEUTRAL  # how often a phase ran in a fixed window
    if "found" in n:
        return HIGHER
    if "packet sizes" in n or n.endswith(" bytes") or "bytes" == unit:
        return NEUTRAL
    if unit in ("B/s", "count"):
        return NEUTRAL
    if unit.endswith("/s") or n.endswith("fps") or n.endswith("_per_s"):
        return HIGHER
    return LOWER


def parse_lines(prog, text, figures):
    """Generic reading of a printed line: every number with the words before it."""
    for line in text.splitlines():
        if not line.strip() or SKIP_LINE.match(line):
            continue
        tokens = line.split()
        prefix, segment = [], []
        seen_number = False
        index = {}
        i = 0
        while i < len(tokens):
            tok = tokens[i]
            if tok.strip("(:") in ("goal", "target"):
                # The printed goal is the same on both sides: skip it, to
                # the end of its parenthesis when it has one.
                if not tok.startswith("("):
                    break
                while i < len(tokens) and not tokens[i].rstrip(",;:").endswith(")"):
                    i += 1
                i += 1
                continue
            m = NUMBER.match(tok)
            if not m:
                (segment if seen_number else prefix).append(tok.strip(",;()"))
                i += 1
                continue
            seen_number = True
            value = float(m.group(1))
            unit = m.group(2) or ""
            if not unit and i + 1 < len(tokens) and tokens[i + 1].strip(",;:()") in UNIT_WORDS:
                unit = tokens[i + 1].strip(",;:()")
                i += 1
            # The words before the line's first number name the line; those
            # since the previous number name this one.
            label = " ".join(prefix).rstrip(":,")
            if not label:  # a line that starts with a number: its shape names it
                label = " ".join("#" if NUMBER.match(t) else t for t in tokens)[:48]
            words = " ".join(w for w in segment if w).rstrip(":,")
            if words:
                label = f"{label} | {words}"
            n = index.get(label, 0)
            index[label] = n + 1
            figures[f"{prog}: {label}" + (f" #{n + 1}" if n else "")] = (value, unit)
            segment = []
            i += 1


def parse_pathfinder(text, figures):
    cols = ["median", "p99", "worst", "worst own", "found"]
    section = "query"
    for line in text.splitlines():
        if line.startswith("noise:"):
            section = "noise"
            continue
        if section == "query" and "|" in line and not line.startswith("grid"):
            head, ours, ref = (p.split() for p in line.split("|"))
            grid = " ".join(head[:-1])
            for c, v in zip(cols, ours):
                m = NUMBER.match(v)
                if m:
                    figures[f"bench_pathfinder: {grid} {c}"] = (float(m.group(1)), m.group(2) or "")
            for c, v in zip(cols, ref):
                m = NUMBER.match(v)
                if m:
                    figures[f"bench_pathfinder: {grid} reference A* {c}"] = (float(m.group(1)), m.group(2) or "")
        elif section == "noise":
            t = line.split()
            if len(t) == 4 and t[0].isdigit():
                for c, v in zip(["median pass", "worst pass", "per order"], t[1:]):
                    m = NUMBER.match(v)
                    figures[f"bench_pathfinder: {t[0]} units to one point, {c}"] = (float(m.group(1)), m.group(2) or "")


def parse_frame_cost(text, figures):
    cols = ["cores", "main thread", "llvmpipe", "other threads", "pres/s", "drawn/s", "skip/s", "overdraw",
            "RSS MB", "private MB", "anon MB"]
    for line in text.splitlines():
        t = line.split()
        if len(t) == 13 and t[1] in ("menu", "play", "menu-w", "play-w"):
            for c, v in zip(cols, t[2:]):
                unit = "/s" if c.endswith("/s") else ""
                # Frames drawn or skipped follow what moves on the screen;
                # only with every frame drawn whole is a higher rate better.
                if c.endswith("/s") and not t[1].endswith("-w"):
                    unit = "count"
                figures[f"frame_cost {t[1]}: {c}"] = (float(v), unit)


def parse_json(prog, path, figures):
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return
    for b in data.get("benchmarks", []):
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = b["name"]
        figures[f"{prog}: {name} time"] = (b["real_time"], b["time_unit"])
        for k, v in b.items():
            if k in GB_FIELDS or k in GB_SKIP_COUNTERS or not isinstance(v, (int, float)):
                continue
            figures[f"{prog}: {name} {k}"] = (float(v), "" if GB_FIGURES.search(k) else "count")


def read_run(folder):
    figures = {}
    for fname in sorted(os.listdir(folder)):
        path = os.path.join(folder, fname)
        if not fname.endswith(".txt"):
            continue
        prog = fname[:-4]
        with open(path, errors="replace") as f:
            text = f.read()
        if prog == "bench_pathfinder":
            parse_pathfinder(text, figures)
        elif prog == "frame_cost":
            parse_frame_cost(text, figures)
        else:
            parse_lines(prog, text, figures)
            parse_json(prog, os.path.join(folder, prog + ".json"), figures)
    return figures


def fmt(v):
    if v == 0:
        return "0"
    a = abs(v)
    if a >= 1000:
        return f"{v:.0f}"
    if a >= 100:
        return f"{v:.1f}"
    if a >= 1:
        return f"{v:.2f}"
    return f"{v:.3g}"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    out = sys.argv[1]
    runs = {}
    for side in ("before", "after"):
        base = os.path.join(out, "raw", side)
        runs[side] = {}
        if os.path.isdir(base):
            for pair in sorted(os.listdir(base), key=lambda p: int(p) if p.isdigit() else 0):
                runs[side][pair] = read_run(os.path.join(base, pair))
    pairs = sorted(set(runs["before"]) & set(runs["after"]), key=lambda p: int(p) if p.isdigit() else 0)
    if not pairs:
        print(f"no pairs of runs in {out}/raw", file=sys.stderr)
        return 1
    keys = []
    for p in pairs:
        for side in ("before", "after"):
            for k in runs[side][p]:
                if k not in keys:
                    keys.append(k)
    rows, same = [], []
    for k in keys:
        both = [(runs["before"][p][k], runs["after"][p][k]) for p in pairs
                if k in runs["before"][p] and k in runs["after"][p]]
        if not both:
            continue
        unit = both[0][0][1]
        b = [x[0][0] for x in both]
        a = [x[1][0] for x in both]
        if len(set(b + a)) == 1:
            same.append(k)
            continue
        mb, ma = statistics.median(b), statistics.median(a)
        change = (ma - mb) / abs(mb) * 100 if mb else float("inf") if ma else 0.0
        spreads = []
        for vals, med in ((b, mb), (a, ma)):
            spreads.append((max(vals) - min(vals)) / 2 / abs(med) * 100 if med else 0.0)
        spread = max(spreads)
        ups = sum(1 for x, y in zip(b, a) if y > x)
        downs = sum(1 for x, y in zip(b, a) if y < x)
        one_way = ups == len(b) or downs == len(b)
        d = direction_of(k, unit)
        verdict = ""
        if len(b) >= 3 and abs(change) > spread and one_way:
            if d == NEUTRAL:
                verdict = "changed"
            else:
                verdict = "better" if (change > 0) == (d == HIGHER) else "worse"
        rows.append((k, unit, mb, ma, change, spread, f"{ups}/{len(b)}", verdict, d))
    w = max(len(r[0]) for r in rows) if rows else 20
    print(f"{len(pairs)} pairs; medians; change = after against before; spread = half the range of the runs on the "
          "noisier side; up = pairs in which after was higher; verdict only when the change exceeds the spread and "
          "every pair of three or more moved the same way")
    print(f"{'figure':<{w}} {'unit':>6} {'before':>10} {'after':>10} {'change':>8} {'spread':>7} {'up':>5}  "
          f"{'better':>6}  verdict")
    for k, unit, mb, ma, change, spread, up, verdict, d in rows:
        better = {LOWER: "lower", HIGHER: "higher", NEUTRAL: "-"}[d]
        print(f"{k:<{w}} {unit:>6} {fmt(mb):>10} {fmt(ma):>10} {change:>+7.1f}% {spread:>6.1f}% {up:>5}  "
              f"{better:>6}  {verdict}")
    if same:
        print(f"\nthe same in every run on both sides ({len(same)}):")
        for k in same:
            print(f"  {k}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
