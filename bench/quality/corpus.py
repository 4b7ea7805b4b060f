"""The source documents: the PDF files found under the given folders, and,
when few are found, a set made here, so that the corpus holds text, fonts
(embedded and not), images, object streams, compressed and uncompressed
streams, incremental updates and documents of many pages:

- Ghostscript's example PostScript files where they are installed, and
  this folder's own documents/*.ps, through `gs -sDEVICE=pdfwrite` (ours
  also with the standard fonts left out);
- plain-text licences of the system laid out in pages by Ghostscript's
  gslp.ps;
- qpdf's rewritings of those: object streams, linearized, and
  uncompressed (QDF) form;
- the same document with two incremental updates (revisions.py);
- a flat tree of blank pages from bench/make-large-pdf.py.
"""
import glob
import hashlib
import os
import sys
from dataclasses import dataclass

import revisions
from runner import run

HERE = os.path.dirname(os.path.abspath(__file__))
MAKE_LARGE_PDF = os.path.join(HERE, "..", "make-large-pdf.py")
GS_EXAMPLES = ("/usr/share/ghostscript/*/examples/*.ps", "/usr/share/ghostscript/*/examples/*.eps",
               "/usr/share/doc/ghostscript/examples/*.ps", "/usr/share/doc/ghostscript/examples/*.eps")
GS_EXAMPLES_USED = 8
TEXTS = ("/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0")
BLANK_PAGES = 40
TIMEOUT = 120


@dataclass(frozen=True)
class Source:
    name: str
    path: str
    origin: str   # "found" or "made"


def find(folders, max_megabytes):
    """Every regular *.pdf file under folders (links not followed), each
    content once, in path order."""
    seen, found = set(), []
    for folder in folders:
        for top, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(top, name)
                if not name.lower().endswith(".pdf") or os.path.islink(path) or not os.path.isfile(path):
                    continue
                if os.path.getsize(path) > max_megabytes * 1e6:
                    continue
                try:
                    with open(path, "rb") as f:
                        digest = hashlib.sha256(f.read()).digest()
                except OSError:
                    continue
                if digest not in seen:
                    seen.add(digest)
                    found.append(path)
    return found


# The made documents are the same bytes on every run: no dates, no random
# file identifier.
def _gs(argv, out):
    result = run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                  "-dOmitInfoDate", "-dOmitID", "-dOmitXMP", "-sOutputFile=" + out] + argv, TIMEOUT)
    return result.code == 0 and os.path.isfile(out) and os.path.getsize(out) > 0


def _qpdf(argv, src, out):
    return run(["qpdf", "--deterministic-id"] + argv + [src, out], TIMEOUT).code == 0


def make(folder, log):
    """Writes the made documents into folder; returns {name: path}."""
    os.makedirs(folder, exist_ok=True)
    made = {}

    def add(name, path, ok):
        if ok:
            made[name] = path
        else:
            log(f"could not make {name}; left out")

    examples = sorted(p for pattern in GS_EXAMPLES for p in glob.glob(pattern))[:GS_EXAMPLES_USED]
    own = sorted(glob.glob(os.path.join(HERE, "documents", "*.ps")))
    for ps in examples + own:
        name = os.path.splitext(os.path.basename(ps))[0]
        out = os.path.join(folder, name + ".pdf")
        # Fonts embedded, as a print-ready document has them.
        crop = ["-dEPSCrop"] if ps.endswith(".eps") else []
        add(name, out, _gs(["-dPDFSETTINGS=/prepress"] + crop + [ps], out))
        if ps in own:
            # Ghostscript's default leaves the standard fonts out.
            out = os.path.join(folder, name + "-unembedded.pdf")
            add(name + "-unembedded", out, _gs([ps], out))

    gslp = sorted(glob.glob("/usr/share/ghostscript/*/lib/gslp.ps"))
    for text in (t for t in TEXTS if gslp and os.path.isfile(t)):
        name = os.path.basename(text).lower()
        out = os.path.join(folder, name + ".pdf")
        add(name, out, _gs(["--permit-file-read=" + text, "--", gslp[-1], text], out))

    for base in [n for n in ("report", "gpl-3") if n in made]:
        out = os.path.join(folder, base + "-objstm.pdf")
        add(base + "-objstm", out, _qpdf(["--object-streams=generate"], made[base], out))
    if "gpl-3" in made:
        out = os.path.join(folder, "gpl-3-linearized.pdf")
        add("gpl-3-linearized", out, _qpdf(["--linearize"], made["gpl-3"], out))
    if "report" in made:
        out = os.path.join(folder, "report-qdf.pdf")
        add("report-qdf", out, _qpdf(["--qdf", "--object-streams=disable"], made["report"], out))
        with open(made["report"], "rb") as f:
            updated = revisions.add_revisions(f.read())
        out = os.path.join(folder, "report-updated.pdf")
        if updated:
            with open(out, "wb") as f:
                f.write(updated)
        add("report-updated", out, updated is not None and run(["qpdf", "--check", out], TIMEOUT).code == 0)

    out = os.path.join(folder, "blank-pages.pdf")
    add("blank-pages", out,
        run([sys.executable, MAKE_LARGE_PDF, "pages", out, str(BLANK_PAGES)], TIMEOUT).code == 0)
    return made


def collect(folders, max_megabytes, generate, min_found, folder, log):
    """The sources: found ones first, then the made ones when generate is
    "always", or "auto" and fewer than min_found were found."""
    sources, names = [], set()

    def unique(name):
        candidate, n = name, 2
        while candidate in names:
            candidate, n = f"{name}-{n}", n + 1
        names.add(candidate)
        return candidate

    found = find(folders, max_megabytes)
    for path in found:
        sources.append(Source(unique(os.path.splitext(os.path.basename(path))[0]), path, "found"))
    if generate == "always" or (generate == "auto" and len(found) < min_found):
        for name, path in make(folder, log).items():
            sources.append(Source(unique(name), path, "made"))
    return sources
