"""Text drawn from a TrueType font without any imaging library: the glyph
outlines are read from the font file ("glyf" outlines, "cmap" formats 4 and
12) and filled at pixel centres by the non-zero rule, one bit a pixel, so
the same font file gives the same pixels on every machine.

    font = Font(path)
    runs = font.runs("Text\\nlines", size)   # [(row, x0, x1)], pixel spans
    width, height = font.measure(lines, size)
"""

import struct


# The line box text is laid out in, in ems: tighter than the font's own
# ascender and descender so that words fit small pictures.
LINE_BOX = 1.15
BASELINE = 0.9


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (offset, length)
        for needed in ("head", "hhea", "hmtx", "maxp", "cmap", "loca", "glyf"):
            if needed not in self.tables:
                raise ValueError("not a TrueType outline font: %s lacks %s" % (path, needed))
        head = self.tables["head"][0]
        self.units_per_em = self._u16(head + 18)
        self.long_loca = self._i16(head + 50) == 1
        hhea = self.tables["hhea"][0]
        self.metric_count = self._u16(hhea + 34)
        self.glyph_count = self._u16(self.tables["maxp"][0] + 4)
        self.cmap = self._read_cmap()
        self._outlines = {}
        self._masks = {}

    # --- tables

    def _u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def _i16(self, at):
        return struct.unpack(">h", self.data[at:at + 2])[0]

    def _u32(self, at):
        return struct.unpack(">I", self.data[at:at + 4])[0]

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        subtables = {}
        for i in range(self._u16(base + 2)):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            subtables[(platform, encoding)] = base + offset
        for key in ((3, 10), (0, 4), (3, 1), (0, 3)):
            if key in subtables:
                at = subtables[key]
                kind = self._u16(at)
                if kind == 12:
                    return self._cmap12(at)
                if kind == 4:
                    return self._cmap4(at)
        raise ValueError("no Unicode character map")

    def _cmap4(self, at):
        segments = self._u16(at + 6) // 2
        ends = at + 14
        starts = ends + 2 * segments + 2
        deltas = starts + 2 * segments
        ranges = deltas + 2 * segments
        table = {}
        for s in range(segments):
            end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
            delta, range_offset = self._u16(deltas + 2 * s), self._u16(ranges + 2 * s)
            for code in range(start, end + 1):
                if code == 0xFFFF:
                    continue
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    glyph = self._u16(ranges + 2 * s + range_offset + 2 * (code - start))
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                if glyph:
                    table[code] = glyph
        return table

    def _cmap12(self, at):
        table = {}
        for g in range(self._u32(at + 12)):
            start, end, first = struct.unpack(">III", self.data[at + 16 + 12 * g:at + 28 + 12 * g])
            for code in range(start, end + 1):
                table[code] = first + code - start
        return table

    def has(self, text):
        return all(ord(ch) in self.cmap for ch in text if ch not in "\n ")

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        return self._u16(hmtx + 4 * min(glyph, self.metric_count - 1))

    # --- outlines: contours of (x, y, on curve) in font units

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            start, end = self._u32(loca + 4 * glyph), self._u32(loca + 4 * glyph + 4)
        else:
            start, end = 2 * self._u16(loca + 2 * glyph), 2 * self._u16(loca + 2 * glyph + 2)
        return self.tables["glyf"][0] + start, end - start

    def outline(self, glyph, depth=0):
        if glyph in self._outlines:
            return self._outlines[glyph]
        at, length = self._glyph_range(glyph)
        contours = []
        if length > 0 and depth < 8:
            count = self._i16(at)
            contours = self._simple(at, count) if count >= 0 else self._composite(at, depth)
        self._outlines[glyph] = contours
        return contours

    def _simple(self, at, count):
        ends = [self._u16(at + 10 + 2 * i) for i in range(count)]
        points = ends[-1] + 1 if ends else 0
        p = at + 10 + 2 * count
        p += 2 + self._u16(p)  # skip the instructions
        flags = []
        while len(flags) < points:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * self.data[p])
                p += 1
        coordinates = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags[:points]:
                if flag & short_bit:
                    step = self.data[p]
                    p += 1
                    value += step if flag & same_bit else -step
                elif not flag & same_bit:
                    value += self._i16(p)
                    p += 2
                values.append(value)
            coordinates.append(values)
        xs, ys = coordinates
        contours, start = [], 0
        for end in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return contours

    def _composite(self, at, depth):
        contours = []
        p = at + 10
        while True:
            flags, glyph = self._u16(p), self._u16(p + 2)
            p += 4
            if flags & 1:
                dx, dy = self._i16(p), self._i16(p + 2)
                p += 4
            else:
                dx, dy = struct.unpack(">bb", self.data[p:p + 2])
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = self._i16(p) / 16384.0
                p += 2
            elif flags & 0x40:
                a, d = self._i16(p) / 16384.0, self._i16(p + 2) / 16384.0
                p += 4
            elif flags & 0x80:
                a, b, c, d = (self._i16(p + 2 * i) / 16384.0 for i in range(4))
                p += 8
            if not flags & 2:
                dx = dy = 0  # point matching: not used by the fonts we draw with
            for contour in self.outline(glyph, depth + 1):
                contours.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                break
        return contours

    # --- drawing

    def _edges(self, glyph, scale):
        """The outline flattened to line segments, in pixels, y growing downwards from the baseline."""
        edges = []
        for contour in self.outline(glyph):
            if len(contour) < 2:
                continue
            points = [(x * scale, -y * scale, on) for x, y, on in contour]
            # Start at an on-curve point; two off-curve points imply one between them.
            if not points[0][2]:
                if points[-1][2]:
                    points = points[-1:] + points[:-1]
                else:
                    mid = ((points[0][0] + points[-1][0]) / 2, (points[0][1] + points[-1][1]) / 2, True)
                    points = [mid] + points
            path = [points[0][:2]]
            control = None
            for x, y, on in points[1:] + points[:1]:
                if on:
                    if control:
                        path.extend(_quadratic(path[-1], control, (x, y)))
                        control = None
                    else:
                        path.append((x, y))
                else:
                    if control:
                        mid = ((control[0] + x) / 2, (control[1] + y) / 2)
                        path.extend(_quadratic(path[-1], control, mid))
                    control = (x, y)
            edges.extend(zip(path, path[1:]))
        return edges

    def glyph_mask(self, glyph, size):
        """Pixel spans [(row from the top of the line box, x0, x1)] of the glyph at `size` pixels per em."""
        key = (glyph, size)
        if key in self._masks:
            return self._masks[key]
        scale = size / float(self.units_per_em)
        baseline = BASELINE * size
        edges = [((x0, y0 + baseline), (x1, y1 + baseline)) for (x0, y0), (x1, y1) in self._edges(glyph, scale)]
        runs = []
        if edges:
            top = int(min(min(a[1], b[1]) for a, b in edges))
            bottom = int(max(max(a[1], b[1]) for a, b in edges)) + 1
            for row in range(max(top, 0), bottom + 1):
                cy = row + 0.5
                crossings = []
                for (x0, y0), (x1, y1) in edges:
                    if (y0 <= cy < y1) or (y1 <= cy < y0):
                        x = x0 + (cy - y0) * (x1 - x0) / (y1 - y0)
                        crossings.append((x, 1 if y1 > y0 else -1))
                crossings.sort()
                winding = 0
                for i, (x, direction) in enumerate(crossings[:-1]):
                    winding += direction
                    if winding:
                        x0 = int(x + 0.5)
                        x1 = int(crossings[i + 1][0] + 0.5)
                        if x1 > x0:
                            runs.append((row, x0, x1))
        self._masks[key] = runs
        return runs

    def line_height(self, size):
        return LINE_BOX * size

    def line_width(self, line, size):
        scale = size / float(self.units_per_em)
        return sum(self.advance(self.cmap.get(ord(ch), 0)) for ch in line) * scale

    def measure(self, lines, size):
        return max(self.line_width(line, size) for line in lines), self.line_height(size) * len(lines)

    def runs(self, lines, size, left, top, width):
        """The spans of the lines, each centred in [left, left + width), the first line box at `top`."""
        spans = []
        height = self.line_height(size)
        for n, line in enumerate(lines):
            pen = left + (width - self.line_width(line, size)) / 2.0
            y = int(top + n * height + 0.5)
            scale = size / float(self.units_per_em)
            for ch in line:
                glyph = self.cmap.get(ord(ch), 0)
                x = int(pen + 0.5)
                spans.extend((y + row, x + x0, x + x1) for row, x0, x1 in self.glyph_mask(glyph, size))
                pen += self.advance(glyph) * scale
        return spans


def _quadratic(start, control, end, steps=4):
    points = []
    for i in range(1, steps + 1):
        t = i / float(steps)
        u = 1 - t
        points.append((u * u * start[0] + 2 * u * t * control[0] + t * t * end[0],
                       u * u * start[1] + 2 * u * t * control[1] + t * t * end[1]))
    return points
