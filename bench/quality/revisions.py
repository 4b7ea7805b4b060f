"""Adds two incremental updates to a document with a classic cross-reference
table and a flat page tree, as an editor saving in place would:

  1. page 1 gets a second content stream that draws a black bar at its
     foot (a repair that keeps the first revision of page 1 loses the page);
  2. the last page is deleted: the page node is rewritten without it, and
     its object is listed free with generation 1.

Returns the updated bytes, or None when the document is not of that form.
"""
import re

_TRAILER = re.compile(rb"trailer\s*<<(.*?)>>\s*startxref\s+(\d+)", re.S)
BAR = b"q 0 g 72 16 468 10 re f Q\n"


def _last_object(data, number):
    """The text between `N 0 obj` and `endobj` of the last copy of N."""
    heads = list(re.finditer(rb"(?<![0-9])%d\s+0\s+obj\b" % number, data))
    if not heads:
        return None
    start = heads[-1].end()
    end = data.find(b"endobj", start)
    return data[start:end].strip() if end >= 0 else None


def _ref(text, key):
    m = re.search(rb"/" + key + rb"\s+(\d+)\s+0\s+R", text)
    return int(m.group(1)) if m else None


class _Appender:
    def __init__(self, data, size, kept):
        self.data = bytearray(data if data.endswith(b"\n") else data + b"\n")
        self.kept = kept  # the entries that every new trailer repeats
        self.prev = int(_TRAILER.findall(data)[-1][1])
        self.size = size

    def revision(self, objects, freed=()):
        """Appends the objects {number: body}, then a cross-reference
        section for them and for the freed numbers, and a trailer."""
        offsets = {}
        for number, body in objects.items():
            offsets[number] = len(self.data)
            self.data += b"%d 0 obj\n%s\nendobj\n" % (number, body)
        self.size = max([self.size] + [n + 1 for n in objects])
        xref = len(self.data)
        # The free list runs from object 0 through the freed numbers.
        chain = sorted(freed)
        entries = {0: b"%010d 65535 f \n" % (chain[0] if chain else 0)}
        for i, number in enumerate(chain):
            entries[number] = b"%010d 00001 f \n" % (chain[i + 1] if i + 1 < len(chain) else 0)
        for number, offset in offsets.items():
            entries[number] = b"%010d 00000 n \n" % offset
        section = b"xref\n" + b"".join(b"%d 1\n%s" % (n, entries[n]) for n in sorted(entries))
        self.data += section
        self.data += b"trailer\n<< /Size %d%s /Prev %d >>\nstartxref\n%d\n%%%%EOF\n" % (
            self.size, self.kept, self.prev, xref)
        self.prev = xref


def add_revisions(data):
    trailers = _TRAILER.findall(data)
    if not trailers:
        return None
    trailer = trailers[-1][0]
    size = re.search(rb"/Size\s+(\d+)", trailer)
    root = _ref(trailer, rb"Root")
    catalog = _last_object(data, root) if root is not None else None
    pages = _ref(catalog, rb"Pages") if catalog else None
    node = _last_object(data, pages) if pages is not None else None
    kids = re.search(rb"/Kids\s*\[([^\]]*)\]", node) if node else None
    count = re.search(rb"/Count\s+(\d+)", node) if node else None
    if not kids or not count or not size:
        return None
    refs = [int(n) for n in re.findall(rb"(\d+)\s+0\s+R", kids.group(1))]
    first = _last_object(data, refs[0]) if len(refs) >= 2 else None
    if first is None or b"/Type /Pages" in first or b"/Type/Pages" in first:
        return None  # too few pages, or not a flat tree
    contents = re.search(rb"/Contents\s*(\d+\s+0\s+R|\[)", first)
    if not contents:
        return None

    kept = b"".join(b" /" + key + value for key, value in
                    re.findall(rb"/(Root|Info)(\s+\d+\s+0\s+R)", trailer))
    kept += b"".join(re.findall(rb"\s*/ID\s*\[[^\]]*\]", trailer))
    out = _Appender(data, int(size.group(1)), kept)

    bar = out.size
    if contents.group(1) == b"[":
        page = first[:contents.end()] + b" %d 0 R " % bar + first[contents.end():]
    else:
        page = first[:contents.start()] + b"/Contents [%s %d 0 R]" % (contents.group(1), bar) + \
            first[contents.end():]
    stream = b"<< /Length %d >>\nstream\n%s\nendstream" % (len(BAR), BAR)
    out.revision({bar: stream, refs[0]: page})

    remaining = b" ".join(b"%d 0 R" % n for n in refs[:-1])
    node = node[:kids.start(1)] + remaining + node[kids.end(1):]
    node = re.sub(rb"/Count\s+\d+", b"/Count %d" % (int(count.group(1)) - 1), node, count=1)
    out.revision({pages: node}, freed=(refs[-1],))
    return bytes(out.data)
