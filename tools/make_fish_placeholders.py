#!/usr/bin/env python3
"""Writes the placeholder fish sprite sheets of the app package.

One sheet per variant of every species in tools/fish_species/fish_species.json
(normal, rare "_r", super-rare "_sr", gold "_g"), for HD and SD art (SD frames
are half the HD size), under images/common/<art>/fish/: a palette PNG picture
and a property list (format 2) naming exactly the frames the species shows:
frame 0, the frames of its swim animation, and for the garden eel the nine
frames of its idle animation and breeding show. Every frame is a rectangle of
a colour of its own with the species' number drawn in it, so that a picture of
an aquarium tells which fish is where.

Usage: tools/make_fish_placeholders.py [resource folder]   (default: Resources)
"""

import colorsys
import json
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_launch_placeholders as base  # noqa: E402

SPECIES_FILE = os.path.join(HERE, "fish_species", "fish_species.json")
ART_FOLDERS = {"images/common/hd/fish": 1, "images/common/sd/fish": 2}
SUFFIXES = {"n": "", "r": "_r", "sr": "_sr", "g": "_g"}
GARDEN_EEL_FRAMES = list(range(9))  # idle 0 to 4, breeding show 5 to 8

# HD frame sizes: the large swimmers, the tall eel, and the rest by a fixed rule.
LARGE = {25, 26, 45, 50, 58, 60, 65, 72, 75, 79, 91, 97, 106, 114, 130, 138, 146, 150, 156, 157, 177, 181, 189, 192}
SHEET_WIDTH = 512
PADDING = 2

# A 3 x 5 digit font, rows from the top, bits from the left.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


def frame_size(species_type):
    if species_type == 73:
        return 60, 150
    if species_type in LARGE:
        return 280, 140
    width = 80 + (species_type * 53 % 7) * 10
    return width, width * 5 // 8


def variant_frames(species, variant):
    """The frame indices of one variant's sheet, in order."""
    swim = species["swim"]
    if species["type"] == 73:
        frames = GARDEN_EEL_FRAMES
    elif swim is None:
        frames = [0, 1, 2, 3]
    elif swim == "none":
        frames = []
    elif "rest_frame" in swim:
        frames = [swim["rest_frame"]] + swim["frames"]
    elif variant == "g" and "gold_frames" in swim:
        frames = swim["gold_frames"]
    else:
        frames = swim["frames"]
    return sorted(set([0] + frames))


def sheets(species_list):
    """(sheet stem, species type, [frame names]) for every variant."""
    for species in species_list:
        for variant in species["variants"]:
            stem = species["stem"] + SUFFIXES[variant]
            names = ["%s_%d.png" % (stem, index) for index in variant_frames(species, variant)]
            yield stem, species["type"], names


def colours(count):
    """`count` distinct colours, spread over hue, saturation and brightness."""
    result, seen, n = [], set(), 0
    while len(result) < count:
        hue = (n * 0.618033988749895) % 1.0
        saturation = (0.55, 0.8, 0.95)[n % 3]
        value = (0.95, 0.78, 0.62)[(n // 3) % 3]
        rgb = tuple(int(round(c * 255)) for c in colorsys.hsv_to_rgb(hue, saturation, value))
        n += 1
        if rgb not in seen:
            seen.add(rgb)
            result.append(rgb)
    return result


def palette_png(width, height, rows, palette):
    """An 8-bit palette PNG; index 0 is transparent."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(rgb) for rgb in palette)
    trns = b"\x00" + b"\xff" * (len(palette) - 1)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte) + chunk(b"tRNS", trns) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def pack(names, width, height, sheet_width):
    placed, x, y, shelf = [], PADDING, PADDING, 0
    for name in names:
        if x + width + PADDING > sheet_width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        placed.append((name, x, y, width, height))
        x += width + PADDING
        shelf = max(shelf, height)
    return y + shelf + PADDING, placed


def draw_number(rows, x, y, w, h, text, ink):
    scale = max(1, min(w // (4 * len(text) + 1), h // 7))
    text_width = (4 * len(text) - 1) * scale
    left, top = x + (w - text_width) // 2, y + (h - 5 * scale) // 2
    for position, digit in enumerate(text):
        for row, bits in enumerate(DIGITS[digit]):
            for column, bit in enumerate(bits):
                if bit == "1":
                    px = left + (position * 4 + column) * scale
                    for py in range(top + row * scale, top + (row + 1) * scale):
                        rows[py][px:px + scale] = bytes((ink,)) * scale


def draw_sheet(species_type, placed, frame_colours, divisor):
    """Rows of palette indices and the palette: 0 clear, 1 black, 2 white, then fill and border per frame."""
    width = SHEET_WIDTH // divisor
    height = max(y + h for _, _, y, _, h in placed) + PADDING
    rows = [bytearray(width) for _ in range(height)]
    palette = [(0, 0, 0), (20, 20, 20), (250, 250, 250)]
    for (name, x, y, w, h), rgb in zip(placed, frame_colours):
        fill, border = len(palette), len(palette) + 1
        palette += [rgb, tuple(c * 3 // 5 for c in rgb)]
        for py in range(y, y + h):
            edge = py < y + 2 or py >= y + h - 2
            rows[py][x:x + w] = bytes((border if edge else fill,)) * w
            if not edge:
                rows[py][x:x + 2] = bytes((border, border))
                rows[py][x + w - 2:x + w] = bytes((border, border))
        ink = 1 if sum(rgb) > 380 else 2
        draw_number(rows, x, y, w, h, str(species_type), ink)
    return width, height, rows, palette


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "Resources"
    with open(SPECIES_FILE) as f:
        species_list = json.load(f)["species"]
    all_sheets = list(sheets(species_list))
    frame_colours = iter(colours(sum(len(names) for _, _, names in all_sheets)))
    by_sheet = {stem: [next(frame_colours) for _ in names] for stem, _, names in all_sheets}
    for folder, divisor in ART_FOLDERS.items():
        os.makedirs(os.path.join(root, folder), exist_ok=True)
        for stem, species_type, names in all_sheets:
            w, h = frame_size(species_type)
            w, h = max(1, w // divisor), max(1, h // divisor)
            _, placed = pack(names, w, h, SHEET_WIDTH // divisor)
            width, height, rows, palette = draw_sheet(species_type, placed, by_sheet[stem], divisor)
            picture = "sheet_fish_%s.png" % stem
            base.write(os.path.join(root, folder, picture), palette_png(width, height, rows, palette))
            plist_frames = [(n, x, y, fw, fh, None) for n, x, y, fw, fh in placed]
            base.write(os.path.join(root, folder, "sheet_fish_%s.plist" % stem),
                       base.sheet_plist(picture, width, height, plist_frames))


if __name__ == "__main__":
    main()
