#!/usr/bin/env python3
"""Writes the placeholder digit pictures of the number labels.

Each picture is one row of equal glyph cells: ".", "/", "0" to "9", or for the
game picture "-", ".", "/", "0" to "9". HD cells have the sizes below, SD cells
half of them. Glyphs are plain seven-segment shapes on a transparent ground.

Usage: tools/make_atlas_placeholders.py [resource folder]   (default: Resources)
"""

import os
import struct
import sys
import zlib

DIGITS = "./0123456789"
GAME_DIGITS = "-./0123456789"

# picture name: (HD cell width, HD cell height, glyphs, colour RGB)
PICTURES = {
    "count_number_level.png": (24, 36, DIGITS, (255, 255, 255)),
    "count_number_level_shop.png": (22, 32, DIGITS, (255, 255, 255)),
    "count_number_ex.png": (16, 24, DIGITS, (255, 255, 255)),
    "count_number_game.png": (16, 22, GAME_DIGITS, (255, 255, 255)),
    "count_number_item.png": (12, 18, DIGITS, (255, 255, 255)),
    "count_number_shop.png": (18, 24, DIGITS, (96, 60, 20)),
    "count_number_sell.png": (18, 24, DIGITS, (40, 120, 40)),
    "count_number_grow.png": (14, 16, DIGITS, (60, 60, 160)),
    "count_number_btn_grow.png": (22, 30, DIGITS, (255, 255, 255)),
    "count_number_lvup.png": (36, 48, DIGITS, (255, 255, 255)),
    "count_number_lvup_yellow.png": (38, 48, DIGITS, (255, 220, 40)),
    "count_number_lvup_yellow_small.png": (28, 40, DIGITS, (255, 220, 40)),
    "count_number_friend.png": (18, 26, DIGITS, (96, 60, 20)),
    "count_number_log.png": (16, 22, DIGITS, (96, 60, 20)),
    "count_number_log_y.png": (16, 22, DIGITS, (255, 220, 40)),
    "count_number_visit_level.png": (18, 26, DIGITS, (255, 255, 255)),
    "count_number_visit_ex.png": (12, 18, DIGITS, (255, 255, 255)),
    "count_number_badge.png": (16, 20, DIGITS, (255, 255, 255)),
    "count_number_reward.png": (18, 28, DIGITS, (96, 60, 20)),
    "count_number_login_day.png": (16, 24, DIGITS, (200, 40, 40)),
    "count_number_login_item.png": (18, 26, DIGITS, (96, 60, 20)),
    "count_number_charge.png": (26, 32, DIGITS, (96, 60, 20)),
    "count_number_charge_price.png": (18, 24, DIGITS, (200, 40, 40)),
    "count_number_tank.png": (22, 32, DIGITS, (255, 255, 255)),
}

# Art size folder: divisor of the HD cell size.
ART_FOLDERS = {"images/common/hd/atlas": 1, "images/common/sd/atlas": 2}

# Segments: a top, b upper right, c lower right, d bottom, e lower left,
# f upper left, g middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
    "-": "g",
}


def draw_glyph(pixels, width, left, w, h, glyph, colour):
    """Draws one glyph into the cell whose left edge is `left`."""
    t = max(1, w // 8)  # stroke
    mx, my = max(1, w // 6), max(1, h // 8)  # margins
    x0, x1 = left + mx, left + w - mx - 1
    y0, y1 = my, h - my - 1
    ym = (y0 + y1) // 2

    def fill(ax, ay, bx, by):
        for y in range(max(ay, 0), min(by, h - 1) + 1):
            for x in range(max(ax, left), min(bx, left + w - 1) + 1):
                pixels[y * width + x] = colour

    if glyph == ".":
        cx = left + w // 2
        fill(cx - t, y1 - 2 * t + 1, cx + t - 1, y1)
        return
    if glyph == "/":
        span = y1 - y0
        for y in range(y0, y1 + 1):
            x = x1 - (x1 - x0) * (y - y0) // max(span, 1)
            fill(x - t // 2, y, x - t // 2 + t - 1, y)
        return
    segments = SEGMENTS[glyph]
    if "a" in segments: fill(x0, y0, x1, y0 + t - 1)
    if "g" in segments: fill(x0, ym - t // 2, x1, ym - t // 2 + t - 1)
    if "d" in segments: fill(x0, y1 - t + 1, x1, y1)
    if "f" in segments: fill(x0, y0, x0 + t - 1, ym)
    if "b" in segments: fill(x1 - t + 1, y0, x1, ym)
    if "e" in segments: fill(x0, ym, x0 + t - 1, y1)
    if "c" in segments: fill(x1 - t + 1, ym, x1, y1)


def png_bytes(width, height, pixels):
    """An 8-bit RGBA PNG of the rows of `pixels` (tuples of four)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        for x in range(width):
            raw.extend(pixels[y * width + x])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def make_picture(cell_w, cell_h, glyphs, rgb):
    width = cell_w * len(glyphs)
    clear = (0, 0, 0, 0)
    colour = rgb + (255,)
    pixels = [clear] * (width * cell_h)
    for i, glyph in enumerate(glyphs):
        draw_glyph(pixels, width, i * cell_w, cell_w, cell_h, glyph, colour)
    return png_bytes(width, cell_h, pixels)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "Resources"
    for folder, divisor in ART_FOLDERS.items():
        target = os.path.join(root, folder)
        os.makedirs(target, exist_ok=True)
        for name, (w, h, glyphs, rgb) in sorted(PICTURES.items()):
            if w % divisor or h % divisor:
                sys.exit("%s: cell %dx%d does not halve" % (name, w, h))
            data = make_picture(w // divisor, h // divisor, glyphs, rgb)
            with open(os.path.join(target, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
