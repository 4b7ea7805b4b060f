"""The kinds of damage applied to a source document.

Each kind is a function of the document's bytes and a seeded random
generator that returns the damaged bytes, or None where the kind does not
apply to that document (no top-level catalog to remove, say). Kinds that
draw no random numbers give the same copy every time, so one copy of them
is enough; the others are made once per copy number with its own seed.

The objects are found by their text at top level (`N G obj` ... `endobj`)
and, for the kinds that damage one object, inside Flate object streams too:
there the member's bytes are changed in the inflated data, which is
deflated again and padded with line feeds to its old length, so that every
offset in the file stays as it was. A kind that finds no such object skips
the document.
"""
import re
import zlib
from collections import namedtuple

SECTOR = 512
ZEROED_SECTORS = 3
FLIPPED_BYTES = 8
JUNK_BYTES = 64
# A bare `obj` keyword and open parentheses: a string that starts here runs
# over every following object until its parentheses balance.
OBJ_PAREN_JUNK = b" obj ( ( ("

_HEADER = re.compile(rb"(?<![0-9])(\d+)\s+(\d+)\s+obj\b")
_ENDOBJ = re.compile(rb"endobj")
_ENDSTREAM = re.compile(rb"endstream")
_CLASSIC_XREF = re.compile(rb"(?:^|(?<=[\r\n]))xref\s+\d+\s+\d+\s")
_BARE_LF = re.compile(rb"(?<!\r)\n")


# A top-level object: start at its header, end after its `endobj`; head is
# its text before any stream data, starting at head_start.
Obj = namedtuple("Obj", "number start end head_start head")


def _objects(data):
    found = []
    for m in _HEADER.finditer(data):
        end = data.find(b"endobj", m.end())
        if end < 0:
            continue
        text = data[m.end():end]
        stream = re.search(rb"\bstream\b", text)
        head = text[: stream.start()] if stream else text
        found.append(Obj(int(m.group(1)), m.start(), end + len(b"endobj"), m.end(), head))
    return found


def _stream_data(data, obj):
    """(start, end) of the stream data of obj by its direct /Length."""
    length = re.search(rb"/Length\s+(\d+)(?!\s+\d+\s+R)", obj.head)
    m = re.compile(rb"stream\r?\n").search(data, obj.head_start + len(obj.head))
    if not length or not m:
        return None
    return m.end(), m.end() + int(length.group(1))


def _members(data):
    """(object stream, its data span, inflated data, {number: (start, end)})
    of each Flate object stream without predictor."""
    for obj in _objects(data):
        if not _is_type(obj.head, rb"ObjStm") or b"/DecodeParms" in obj.head or \
                not re.search(rb"/Filter\s*/FlateDecode", obj.head):
            continue
        span = _stream_data(data, obj)
        first = re.search(rb"/First\s+(\d+)", obj.head)
        if not span or not first:
            continue
        first = int(first.group(1))
        try:
            inflated = zlib.decompressobj().decompress(data[span[0]:span[1]])
            pairs = [int(n) for n in inflated[:first].split()]
        except (zlib.error, ValueError):
            continue
        numbers, offsets = pairs[0::2], [first + o for o in pairs[1::2]] + [len(inflated)]
        yield obj, span, inflated, {n: (offsets[i], offsets[i + 1]) for i, n in enumerate(numbers)}


def _replace_inflated(data, span, inflated):
    packed = zlib.compress(inflated, 9)
    if len(packed) > span[1] - span[0]:
        return None
    return data[:span[0]] + packed + b"\n" * (span[1] - span[0] - len(packed)) + data[span[1]:]


def _is_type(head, name):
    return re.search(rb"/Type\s*/" + name + rb"(?![A-Za-z0-9])", head) is not None


def _remove_spans(data, spans):
    if not spans:
        return None
    out, pos = [], 0
    for start, end in sorted(spans):
        out.append(data[pos:start])
        pos = max(pos, end)
    out.append(data[pos:])
    return b"".join(out)


def truncate(share):
    return lambda data, rng: data[: int(len(data) * share)]


def zero_sectors(data, rng):
    sectors = (len(data) + SECTOR - 1) // SECTOR
    out = bytearray(data)
    for s in rng.sample(range(sectors), min(ZEROED_SECTORS, sectors)):
        start = s * SECTOR
        end = min(start + SECTOR, len(out))
        out[start:end] = bytes(end - start)
    return bytes(out)


def flip_bytes(data, rng):
    out = bytearray(data)
    for pos in rng.sample(range(len(out)), min(FLIPPED_BYTES, len(out))):
        out[pos] ^= rng.randrange(1, 256)
    return bytes(out)


def _insert_after_endobj(junk):
    def damage(data, rng):
        ends = [m.end() for m in _ENDOBJ.finditer(data)]
        if not ends:
            return None
        pos = rng.choice(ends)
        return data[:pos] + junk(rng) + data[pos:]
    return damage


def remove_xref(data, rng):
    """Classic sections from `xref` to their `trailer` (the trailer stays),
    and every cross-reference stream object (its dictionary is the trailer)."""
    spans = []
    for m in _CLASSIC_XREF.finditer(data):
        end = data.find(b"trailer", m.end())
        if end < 0:
            end = data.find(b"startxref", m.end())
        spans.append((m.start(), end if end >= 0 else len(data)))
    spans += [(o.start, o.end) for o in _objects(data) if _is_type(o.head, rb"XRef")]
    return _remove_spans(data, spans)


def _every_object(data):
    """(number, text, replace) of each top-level object (its text before any
    stream data) and each object stream member; replace(new text of the
    same length) gives the damaged file."""
    for o in _objects(data):
        yield o.number, o.head, \
            lambda new, o=o: data[:o.head_start] + new + data[o.head_start + len(o.head):]
    for _, span, inflated, members in _members(data):
        for number, (start, end) in members.items():
            yield number, inflated[start:end], \
                lambda new, span=span, inflated=inflated, start=start, end=end: \
                _replace_inflated(data, span, inflated[:start] + new + inflated[end:])


def remove_catalog(data, rng):
    """The catalog object cut out, or its bytes in an object stream blanked."""
    damaged = _remove_spans(data, [(o.start, o.end) for o in _objects(data) if _is_type(o.head, rb"Catalog")])
    if damaged:
        return damaged
    for _, text, replace in _every_object(data):
        if _is_type(text, rb"Catalog"):
            return replace(b" " * len(text))
    return None


def break_kids(data, rng):
    """The inside of the root page node's `/Kids` array zeroed in place."""
    objects = list(_every_object(data))
    root = None
    for _, text, _ in objects:
        m = re.search(rb"/Pages\s+(\d+)\s+\d+\s+R", text) if _is_type(text, rb"Catalog") else None
        if m:
            root = int(m.group(1))
    # The last copy counts, as in an updated file; without a catalog, a page
    # node without parent is the root.
    candidates = [o for o in objects if o[0] == root] or \
                 [o for o in objects if _is_type(o[1], rb"Pages") and b"/Parent" not in o[1]]
    if not candidates:
        return None
    _, text, replace = candidates[-1]
    kids = re.search(rb"/Kids\s*\[([^\]]*)\]", text)
    if not kids:
        return None
    return replace(text[:kids.start(1)] + bytes(kids.end(1) - kids.start(1)) + text[kids.end(1):])


def text_mode_line_ends(data, rng):
    """Every LF that does not follow a CR becomes CR LF, as a text-mode
    transfer writes it."""
    out = _BARE_LF.sub(b"\r\n", data)
    return out if out != data else None


def destroy_endstream(data, rng):
    """One `endstream` keyword, chosen at random, overwritten with zeros."""
    found = [m.start() for m in _ENDSTREAM.finditer(data)]
    if not found:
        return None
    pos = rng.choice(found)
    return data[:pos] + bytes(len(b"endstream")) + data[pos + len(b"endstream"):]


# name: (function, whether it draws random numbers), in the order of the table.
KINDS = {
    "intact": (lambda data, rng: data, False),
    "truncated-90": (truncate(0.9), False),
    "truncated-50": (truncate(0.5), False),
    "zeroed-sectors": (zero_sectors, True),
    "flipped-bytes": (flip_bytes, True),
    "junk-between": (_insert_after_endobj(lambda rng: rng.randbytes(JUNK_BYTES)), True),
    "junk-obj-paren": (_insert_after_endobj(lambda rng: OBJ_PAREN_JUNK), True),
    "no-xref": (remove_xref, False),
    "no-catalog": (remove_catalog, False),
    "broken-kids": (break_kids, False),
    "text-mode-crlf": (text_mode_line_ends, False),
    "broken-endstream": (destroy_endstream, True),
}
