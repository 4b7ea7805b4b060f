#!/usr/bin/env python3
"""Repair quality of quillon beside qpdf, `mutool clean` and Ghostscript.

Makes damaged copies of source PDFs with a fixed seed, repairs each copy
with every tool, and scores each output against the original: the share of
the original's pages that render the same, and the share of its words that
come back. Prints a table per kind of damage and per tool, and writes a CSV
file of every case. A benchmark, not a test; README.md tells more.
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, as_completed

import corpus
import damage
import report
import score
from repairers import repairers

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NEEDED = ("qpdf", "mutool", "gs", "pdftoppm", "pdftotext", "pdfinfo")


def parse_args():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("folders", nargs="*", default=["/usr/share"],
                   help="folders searched for PDF files (default: /usr/share)")
    p.add_argument("--quillon", default=os.path.join(REPO, "build-release", "bin", "quillon"),
                   help="the quillon program (default: build-release/bin/quillon)")
    p.add_argument("--tools", default="quillon,qpdf,mutool,gs",
                   help="comma-separated tools to compare (default: all four)")
    p.add_argument("--damage", default=",".join(damage.KINDS),
                   help="comma-separated kinds of damage (default: all)")
    p.add_argument("--max-sources", type=int, default=0, help="use at most N sources (0: all)")
    p.add_argument("--copies", type=int, default=2,
                   help="copies of each random kind of damage per source (default: 2)")
    p.add_argument("--seed", default="1", help="seed of the random damage (default: 1)")
    p.add_argument("--jobs", type=int, default=2, help="cases at once (default: 2)")
    p.add_argument("--timeout", type=float, default=60, help="seconds for one repair (default: 60)")
    p.add_argument("--generate", choices=("auto", "always", "never"), default="auto",
                   help="make sources of our own: when few are found (auto), always or never")
    p.add_argument("--min-found", type=int, default=8,
                   help="with --generate auto, make sources when fewer PDFs are found (default: 8)")
    p.add_argument("--max-megabytes", type=float, default=30,
                   help="skip found PDFs larger than this (default: 30)")
    p.add_argument("--dpi", type=int, default=score.Settings.dpi)
    p.add_argument("--tolerance", type=int, default=score.Settings.tolerance,
                   help="gray levels a pixel may differ by (default: %(default)s)")
    p.add_argument("--max-diff", type=float, default=score.Settings.max_diff,
                   help="share of pixels that may differ more on a page that counts as the same "
                        "(default: %(default)s)")
    p.add_argument("--csv", default="quality-results.csv", help="the CSV file of every case")
    p.add_argument("--work", help="keep the sources, damaged copies and outputs in this folder")
    return p.parse_args()


def check_tools(args, tools):
    missing = [t for t in NEEDED if shutil.which(t) is None]
    if missing:
        sys.exit(f"missing {', '.join(missing)}: run scripts/install-deps.sh bench")
    if "quillon" in tools and not os.access(args.quillon, os.X_OK):
        sys.exit(f"no quillon at {args.quillon}: build it or give --quillon")


def reference(source, folder, settings):
    """What the original gives: its rendered pages and its words."""
    rendered = score.render(source.path, os.path.join(folder, "pages"), settings)
    if not rendered:
        return source, None
    return source, {"folder": os.path.join(folder, "pages"), "rendered": rendered,
                    "words": score.words(source.path, settings)}


def run_case(source, ref, kind, copy, folder, config):
    """Damages the source, repairs the copy with every tool and scores each
    output; returns one row per tool, none where the kind does not apply."""
    make, _ = damage.KINDS[kind]
    with open(source.path, "rb") as f:
        damaged = make(f.read(), random.Random(f"{config['seed']}/{source.name}/{kind}/{copy}"))
    if damaged is None:
        return []
    os.makedirs(folder, exist_ok=True)
    copy_path = os.path.join(folder, "damaged.pdf")
    with open(copy_path, "wb") as f:
        f.write(damaged)
    settings = config["settings"]
    reference_words = sum(ref["words"].values())
    rows = []
    for tool in config["tools"]:
        out = os.path.join(folder, tool.name + ".pdf")
        status, code, seconds = tool.repair(copy_path, out, config["timeout"])
        row = {"source": source.name, "damage": kind, "copy": copy, "tool": tool.name,
               "status": status, "exit": code, "seconds": round(seconds, 3),
               "pages": len(ref["rendered"]), "output_pages": 0, "identical_pages": 0,
               "words": reference_words, "text_recall": 0.0 if reference_words else None}
        if status == "ok":
            pages_folder = os.path.join(folder, tool.name)
            rendered = score.render(out, pages_folder, settings, last_page=max(ref["rendered"]))
            row["output_pages"] = score.page_count(out, settings.timeout)
            row["identical_pages"] = score.identical_pages(ref["folder"], ref["rendered"],
                                                           pages_folder, rendered, settings)
            row["text_recall"] = score.recall(ref["words"], score.words(out, settings))
            if not config["keep"]:
                shutil.rmtree(pages_folder)
        row["page_score"] = row["identical_pages"] / row["pages"]
        rows.append(row)
    if not config["keep"]:
        shutil.rmtree(folder)
    return rows


def in_parallel(pool, calls, label):
    """Results of (function, args...) calls as they finish, with a progress
    count on a terminal."""
    futures = [pool.submit(*call) for call in calls]
    for done, future in enumerate(as_completed(futures), 1):
        if sys.stderr.isatty():
            print(f"\r{label}: {done}/{len(futures)}", end="", file=sys.stderr, flush=True)
        yield future.result()
    if sys.stderr.isatty():
        print(file=sys.stderr)


def main():
    args = parse_args()
    tool_names = [t for t in args.tools.split(",") if t]
    kinds = [k for k in args.damage.split(",") if k]
    unknown = [t for t in tool_names if t not in repairers("")] + [k for k in kinds if k not in damage.KINDS]
    if unknown:
        sys.exit(f"unknown tool or damage: {', '.join(unknown)}")
    check_tools(args, tool_names)
    work = os.path.abspath(args.work) if args.work else tempfile.mkdtemp(prefix="quality-")
    os.makedirs(work, exist_ok=True)
    os.environ["TMPDIR"] = work  # what a tool leaves in its temporary folder goes with the rest
    settings = score.Settings(args.dpi, args.tolerance, args.max_diff)
    all_tools = repairers(os.path.abspath(args.quillon))
    config = {"seed": args.seed, "settings": settings, "timeout": args.timeout,
              "tools": [all_tools[t] for t in tool_names], "keep": bool(args.work)}
    try:
        sources = corpus.collect(args.folders, args.max_megabytes, args.generate, args.min_found,
                                 os.path.join(work, "made"), lambda m: print(m, file=sys.stderr))
        if args.max_sources:
            sources = sources[: args.max_sources]
        with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            refs = dict(in_parallel(pool, [(reference, s, os.path.join(work, "ref", s.name), settings)
                                           for s in sources], "originals"))
            usable = [s for s in sources if refs[s]]
            cases = [(run_case, s, refs[s], kind, copy,
                      os.path.join(work, "cases", s.name, f"{kind}-{copy}"), config)
                     for s in sorted(usable, key=lambda s: -os.path.getsize(s.path))
                     for kind in kinds
                     for copy in range(1, (args.copies if damage.KINDS[kind][1] else 1) + 1)]
            rows = [row for result in in_parallel(pool, cases, "cases") for row in result]
        print_summary(args, sources, refs, rows, tool_names, kinds)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)


def version(quillon):
    try:
        return subprocess.run([quillon, "--version"], capture_output=True, text=True,
                              timeout=10).stdout.strip().splitlines()[0]
    except (OSError, IndexError, subprocess.TimeoutExpired):
        return "?"


def print_summary(args, sources, refs, rows, tools, kinds):
    rows.sort(key=lambda r: (r["source"], kinds.index(r["damage"]), r["copy"], tools.index(r["tool"])))
    report.write_csv(args.csv, rows)
    print("sources:")
    for s in sources:
        ref = refs[s]
        detail = f"{len(ref['rendered']):5} pages {sum(ref['words'].values()):7} words" if ref \
            else "  left out: renders no page"
        print(f"  {s.name:32} {s.origin:5} {os.path.getsize(s.path) / 1e3:9.1f} kB {detail}")
    if "quillon" in tools:
        print(f"quillon: {os.path.abspath(args.quillon)} ({version(args.quillon)})")
    print(f"seed {args.seed}, {args.copies} copies of each random damage, {args.dpi} dpi gray, "
          f"pixel tolerance {args.tolerance}, at most {100 * args.max_diff:g} % of pixels differing")
    print(f"per kind of damage and tool: mean % of the original's pages rendering the same, "
          f"and mean % of its words found (text recall); CSV of every case: {args.csv}\n")
    report.print_table(rows, tools, [k for k in kinds if any(r["damage"] == k for r in rows)], sys.stdout)


if __name__ == "__main__":
    main()
