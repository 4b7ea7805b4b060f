"""What a repaired document gives back of the original: its pages rendered
by `pdftoppm` and its words extracted by `pdftotext`.

A page counts as back when page i of the output renders like page i of the
original at a low resolution in gray: the same size in pixels, and at most
a small share of pixels whose gray levels differ by more than a tolerance
(anti-aliasing and re-encoded images differ a little between writers).
Text recall is the share of the original's words, as a multiset, found in
the output's words.
"""
import os
import re
from collections import Counter
from dataclasses import dataclass

from runner import run


@dataclass(frozen=True)
class Settings:
    dpi: int = 30
    tolerance: int = 64       # gray levels a pixel may differ by
    max_diff: float = 0.001   # share of pixels that may differ by more
    timeout: float = 120.0    # seconds for one pdftoppm or pdftotext run


_PAGE_FILE = re.compile(r"-(\d+)\.pgm$")


def _read_pgm(path):
    """(width, height, gray bytes) of a binary 8-bit PGM file."""
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not fields or fields.group(3) != b"255":
        raise ValueError(f"{path}: not an 8-bit binary PGM file")
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():fields.end() + width * height]


def render(pdf, folder, settings, last_page=None):
    """Renders the pages of pdf into folder as page-N.pgm and returns the
    page numbers that were written (a page that fails is missing)."""
    os.makedirs(folder, exist_ok=True)
    argv = ["pdftoppm", "-q", "-gray", "-r", str(settings.dpi)]
    if last_page:
        argv += ["-l", str(last_page)]
    run(argv + [pdf, os.path.join(folder, "page")], settings.timeout)
    pages = set()
    for name in os.listdir(folder):
        m = _PAGE_FILE.search(name)
        if m:
            number = int(m.group(1))
            os.replace(os.path.join(folder, name), os.path.join(folder, f"page-{number}.pgm"))
            pages.add(number)
    return pages


def page_count(pdf, timeout):
    result = run(["pdfinfo", pdf], timeout, capture=True)
    m = re.search(rb"^Pages:\s+(\d+)", result.stdout or b"", re.M)
    return int(m.group(1)) if m else 0


def words(pdf, settings):
    """The words of pdf as a multiset, or an empty one when nothing reads."""
    result = run(["pdftotext", "-q", "-enc", "UTF-8", pdf, "-"], settings.timeout, capture=True)
    return Counter((result.stdout or b"").decode("utf-8", "replace").split())


def same_page(a, b, settings):
    if a[0] != b[0] or a[1] != b[1]:
        return False
    if a[2] == b[2]:
        return True
    allowed = int(a[0] * a[1] * settings.max_diff)
    tolerance = settings.tolerance
    differing = 0
    for x, y in zip(a[2], b[2]):
        if abs(x - y) > tolerance:
            differing += 1
            if differing > allowed:
                return False
    return True


def identical_pages(reference_folder, reference_pages, output_folder, output_pages, settings):
    """How many of the reference's pages the output renders the same."""
    count = 0
    for number in sorted(reference_pages & output_pages):
        ref = _read_pgm(os.path.join(reference_folder, f"page-{number}.pgm"))
        out = _read_pgm(os.path.join(output_folder, f"page-{number}.pgm"))
        count += same_page(ref, out, settings)
    return count


def recall(reference_words, output_words):
    total = sum(reference_words.values())
    if total == 0:
        return None
    return sum((reference_words & output_words).values()) / total
