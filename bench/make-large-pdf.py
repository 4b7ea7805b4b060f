#!/usr/bin/env python3
"""Writes large, valid PDF files for measuring repairs.

  make-large-pdf.py streams OUT [MEGABYTES]   pages whose content streams hold most of the bytes
  make-large-pdf.py noxref OUT [MEGABYTES]    the same without cross-reference table and trailer
  make-large-pdf.py objects OUT [COUNT]       COUNT small dictionaries besides one page
  make-large-pdf.py pages OUT [COUNT]         a flat page tree of COUNT pages
  make-large-pdf.py tiny OUT [COUNT]          COUNT objects holding one integer each besides one page
"""
import sys


class Writer:
    def __init__(self, path):
        self.out = open(path, "wb")
        self.offsets = {}
        self.pos = 0
        self.put(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")

    def put(self, data):
        self.out.write(data)
        self.pos += len(data)

    def obj(self, num, body):
        self.offsets[num] = self.pos
        self.put(b"%d 0 obj\n" % num + body + b"\nendobj\n")

    def finish(self, root):
        xref = self.pos
        size = max(self.offsets) + 1
        self.put(b"xref\n0 %d\n0000000000 65535 f \n" % size)
        for n in range(1, size):
            self.put(b"%010d 00000 n \n" % self.offsets.get(n, 0))
        self.put(b"trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (size, root, xref))
        self.out.close()


def page(num, parent, contents):
    return b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 612 792] /Contents %d 0 R >>" % (parent, contents)


def streams(path, megabytes, with_xref=True):
    w = Writer(path)
    pages = max(1, megabytes)
    chunk = (b"BT /F1 12 Tf 72 712 Td (Quillon benchmark line) Tj ET\n" * 20000)[: 1 << 20]
    kids = []
    for i in range(pages):
        pnum, cnum = 3 + 2 * i, 4 + 2 * i
        w.obj(pnum, page(pnum, 2, cnum))
        w.obj(cnum, b"<< /Length %d >>\nstream\n" % len(chunk) + chunk + b"\nendstream")
        kids.append(pnum)
    w.obj(2, b"<< /Type /Pages /Kids [%s] /Count %d >>" % (b" ".join(b"%d 0 R" % k for k in kids), len(kids)))
    w.obj(1, b"<< /Type /Catalog /Pages 2 0 R >>")
    if with_xref:
        w.finish(1)
    else:
        w.out.close()


def one_page_and(path, count, body):
    """One page, then COUNT objects numbered from 4 whose bodies body(n) gives."""
    w = Writer(path)
    w.obj(1, b"<< /Type /Catalog /Pages 2 0 R >>")
    w.obj(2, b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
    w.obj(3, b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>")
    for n in range(4, 4 + count):
        w.obj(n, body(n))
    w.finish(1)


def objects(path, count):
    one_page_and(path, count, lambda n: b"<< /Index %d /Name /Item%d /Values [1 2.5 (text) <414243>] >>" % (n, n))


def tiny(path, count):
    one_page_and(path, count, lambda n: b"%d" % n)


def pages(path, count):
    w = Writer(path)
    w.obj(1, b"<< /Type /Catalog /Pages 2 0 R >>")
    w.obj(3, b"<< /Length 0 >>\nstream\n\nendstream")
    kids = []
    for i in range(count):
        pnum = 4 + i
        w.obj(pnum, page(pnum, 2, 3))
        kids.append(pnum)
    w.obj(2, b"<< /Type /Pages /Kids [%s] /Count %d >>" % (b" ".join(b"%d 0 R" % k for k in kids), count))
    w.finish(1)


if __name__ == "__main__":
    kind, out = sys.argv[1], sys.argv[2]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else None
    {"streams": lambda: streams(out, n or 200),
     "noxref": lambda: streams(out, n or 100, with_xref=False),
     "objects": lambda: objects(out, n or 200000),
     "pages": lambda: pages(out, n or 50000),
     "tiny": lambda: tiny(out, n or 10000000)}[kind]()
