"""The table printed at the end and the CSV file of every case."""
import csv
from collections import defaultdict

FIELDS = ("source", "damage", "copy", "tool", "status", "exit", "seconds",
          "pages", "output_pages", "identical_pages", "page_score", "words", "text_recall")
PEERS = "peers' best"


def write_csv(path, rows):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, FIELDS)
        writer.writeheader()
        for row in rows:
            writer.writerow({k: (f"{v:.4f}" if isinstance(v, float) else v) for k, v in row.items()})


def _mean(values):
    values = [v for v in values if v is not None]
    return sum(values) / len(values) if values else None


def _best(values):
    values = [v for v in values if v is not None]
    return max(values) if values else None


def _pct(value):
    return "    -" if value is None else f"{100 * value:5.1f}"


def _with_peers(rows, tools):
    """rows plus, for each case, a row of the best page score and the best
    recall among the tools other than quillon."""
    peers = [t for t in tools if t != "quillon"]
    if "quillon" not in tools or not peers:
        return rows, tools
    cases = defaultdict(list)
    for row in rows:
        if row["tool"] in peers:
            cases[(row["source"], row["damage"], row["copy"])].append(row)
    best = [{"source": s, "damage": d, "copy": c, "tool": PEERS, "status": "ok",
             "page_score": _best(r["page_score"] for r in group),
             "text_recall": _best(r["text_recall"] for r in group)}
            for (s, d, c), group in cases.items()]
    return rows + best, tools + [PEERS]


def print_table(rows, tools, kinds, out):
    """Per kind of damage and per tool: the mean share of the original's
    pages that render the same, and the mean text recall, over the cases."""
    rows, columns = _with_peers(rows, list(tools))
    by = defaultdict(list)
    for row in rows:
        by[(row["damage"], row["tool"])].append(row)
        if row["damage"] != "intact":
            by[("all damaged", row["tool"])].append(row)

    width = max(len(k) for k in list(kinds) + ["all damaged"])
    head = f"{'':{width}} {'cases':>5}"
    sub = f"{'':{width}} {'':>5}"
    for tool in columns:
        head += f" | {tool:^13}"
        sub += f" | {'pages':>6} {'text':>6}"
    print(head, file=out)
    print(sub, file=out)

    def line(kind):
        group = [by[(kind, t)] for t in columns]
        if not any(group):
            return
        cases = len({(r["source"], r["copy"]) if kind != "all damaged" else (r["source"], r["damage"], r["copy"])
                     for r in group[0]})
        text = f"{kind:{width}} {cases:>5}"
        for g in group:
            text += f" | {_pct(_mean([r['page_score'] for r in g])):>6} " \
                    f"{_pct(_mean([r['text_recall'] for r in g])):>6}"
        print(text, file=out)

    for kind in kinds:
        line(kind)
    print("-" * len(head), file=out)
    line("all damaged")
    failed = f"{'failed (share)':{width}} {'':>5}"
    seconds = f"{'seconds (mean)':{width}} {'':>5}"
    for tool in columns:
        group = by[("all damaged", tool)]
        if tool == PEERS or not group:
            failed += f" | {'':13}"
            seconds += f" | {'':13}"
            continue
        failed += f" | {_pct(sum(r['status'] != 'ok' for r in group) / len(group)):>13}"
        seconds += f" | {_mean([r['seconds'] for r in group]):>13.2f}"
    print(failed, file=out)
    print(seconds, file=out)
