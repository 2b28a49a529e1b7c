#!/usr/bin/env python3
"""Writes the placeholder sprite sheets of the interior items.

One sheet for every item type, "sheet_item_" + its sheet key (from
Classes/item/ItemKeyList.inc), as a PNG picture and a property list (format 2)
that names exactly the frames the type's species shows: its first frame, the
frames of its animation, and the frames its own behaviour shows (from
tools/item_species/item_species.json). Every frame has a colour of its own and
the item's type number drawn in it. HD and SD art (SD frames half the HD size),
under images/common/<art>/item. Beside them, under images/common/<art>, the
beam sheet "sheet_light_type" with the lights' white and colour beams, each
beam filled with its light's colour.

Usage: tools/make_item_placeholders.py [resource folder]   (default: Resources)
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from generator_support import Random  # noqa: E402
from make_atlas_placeholders import SEGMENTS  # noqa: E402
from make_launch_placeholders import PADDING, pack, png_bytes, sheet_plist, write  # noqa: E402

SPECIES = os.path.join(HERE, "item_species", "item_species.json")
KEY_LIST = os.path.join(REPO, "Classes", "item", "ItemKeyList.inc")
ART_FOLDERS = {"images/common/hd/item": 1, "images/common/sd/item": 2}
SEED = 20261226

# HD frame sizes where a species' picture is not an ordinary one.
FULL_HEIGHT = (960, 266)  # stretched to 2.4 times its height in the tank
SIZES = {208: FULL_HEIGHT, 246: FULL_HEIGHT, 236: (600, 300)}
LAMP = (64, 48)
BEAM_SHEET = "sheet_light_type"
BEAM_HEIGHT = 320
# HD beam widths by the frame's stem.
BEAM_WIDTHS = {"light_s": 96, "light_m": 144, "light_l": 192, "light_square": 320}
BEAM_COLOURS = {"green": (60, 200, 90), "red": (230, 70, 90), "yellow": (240, 220, 60)}
WHITE_BEAM = (250, 250, 250)


def sheet_keys():
    keys = {}
    with open(KEY_LIST, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'ITEM_KEY(?:_SHEET)?\((\d+), "[^"]*"(?:, "([^"]*)")?\)', line)
            if m:
                keys[int(m.group(1))] = m.group(2) or re.search(r'"([^"]*)"', line).group(1)
    return keys


def frame_names(species):
    """The frames the species shows, first frame first."""
    names = [species["first_frame"]]
    stem = species["first_frame"][:-len("_0.png")] if species["first_frame"].endswith("_0.png") else None
    indices = sorted(set(species.get("animation", [])) | set(range(species.get("sheet_frames", 0))))
    for i in indices:
        name = "%s_%d.png" % (stem, i)
        if name not in names:
            names.append(name)
    return names


def frame_size(species, random):
    if species["type"] in SIZES:
        return SIZES[species["type"]]
    if species.get("base") == "BaseLight":
        return LAMP
    return (2 * (40 + random.below(71)), 2 * (40 + random.below(71)))


def colours(count):
    """`count` different opaque colours: nine levels a channel, visited in a
    scattered order so that neighbouring frames differ plainly."""
    levels = [40 + 25 * i for i in range(9)]
    cube = len(levels) ** 3
    if count > cube:
        raise SystemExit("more frames than colours")
    result = []
    for i in range(count):
        n = (i * 307) % cube  # 307 is prime to 729, so no colour repeats
        result.append((levels[n % 9], levels[n // 9 % 9], levels[n // 81]))
    return result


def fill(rows, x0, y0, x1, y1, rgba):
    """The rectangle [x0, x1) × [y0, y1)."""
    if x1 <= x0:
        return
    span = bytes(rgba) * (x1 - x0)
    for y in range(max(y0, 0), min(y1, len(rows))):
        rows[y][x0 * 4:x1 * 4] = span


def draw_number(rows, fx, fy, w, h, number, rgba):
    """The number in seven-segment digits, centred in the frame."""
    text = str(number)
    cell_h = max(5, h // 2)
    cell_w = max(3, min(cell_h * 2 // 3, (w - 4) // len(text)))
    t = max(1, cell_w // 6)
    left = fx + (w - cell_w * len(text)) // 2
    top = fy + (h - cell_h) // 2
    for digit in text:
        x0, x1 = left + t, left + cell_w - t
        y0, y1 = top, top + cell_h
        ym = (y0 + y1) // 2
        segments = SEGMENTS[digit]
        parts = {
            "a": (x0, y0, x1, y0 + t), "g": (x0, ym - t // 2, x1, ym - t // 2 + t), "d": (x0, y1 - t, x1, y1),
            "f": (x0, y0, x0 + t, ym), "b": (x1 - t, y0, x1, ym), "e": (x0, ym, x0 + t, y1), "c": (x1 - t, ym, x1, y1),
        }
        for s in segments:
            fill(rows, *parts[s], rgba)
        left += cell_w


def draw_sheet(width, height, placed, number):
    rows = [bytearray(width * 4) for _ in range(height)]
    for _, fx, fy, w, h, rgb in placed:
        fill(rows, fx, fy, fx + w, fy + h, rgb + (255,))
        ink = (20, 20, 20, 255) if sum(rgb) > 360 else (240, 240, 240, 255)
        draw_number(rows, fx, fy, w, h, number, ink)
    return [bytes(row) for row in rows]


def beam_frames(species):
    """The beam frames of the lights, each once: (name, w, h, colour)."""
    frames = {}
    for s in species:
        for key in ("beam", "color_beam"):
            name = s.get(key)
            if not name or name in frames:
                continue
            stem = name[:-len(".png")]
            size = next(k for k in sorted(BEAM_WIDTHS, key=len, reverse=True) if stem.startswith(k))
            colour = BEAM_COLOURS.get(stem[len(size) + 1:], WHITE_BEAM) if stem != size else WHITE_BEAM
            frames[name] = (name, BEAM_WIDTHS[size], BEAM_HEIGHT, colour)
    return list(frames.values())


def write_beam_sheet(target, frames, divisor):
    picture = BEAM_SHEET + ".png"
    _, height, placed = pack(frames, divisor)
    width = max(x + w for _, x, _, w, _, _ in placed) + PADDING
    rows = [bytearray(width * 4) for _ in range(height)]
    for _, fx, fy, w, h, rgb in placed:
        fill(rows, fx, fy, fx + w, fy + h, rgb + (255,))
    write(os.path.join(target, picture), png_bytes(width, height, [bytes(row) for row in rows]))
    write(os.path.join(target, BEAM_SHEET + ".plist"), sheet_plist(picture, width, height, placed))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "Resources")
    with open(SPECIES, encoding="utf-8") as f:
        species = json.load(f)["species"]
    keys = sheet_keys()
    random = Random(SEED)
    sheets = []
    for s in species:
        w, h = frame_size(s, random)
        sheets.append((s["type"], keys[s["type"]], [(name, w, h) for name in frame_names(s)]))
    palette = iter(colours(sum(len(frames) for _, _, frames in sheets)))
    sheets = [(t, key, [(name, w, h, next(palette)) for name, w, h in frames]) for t, key, frames in sheets]
    for folder, divisor in ART_FOLDERS.items():
        target = os.path.join(root, folder)
        os.makedirs(target, exist_ok=True)
        for number, key, frames in sheets:
            picture = "sheet_item_%s.png" % key
            _, height, placed = pack(frames, divisor)
            # As wide as the frames need.
            width = max(x + w for _, x, _, w, _, _ in placed) + PADDING
            write(os.path.join(target, picture), png_bytes(width, height, draw_sheet(width, height, placed, number)))
            write(os.path.join(target, "sheet_item_%s.plist" % key), sheet_plist(picture, width, height, placed))
        write_beam_sheet(os.path.dirname(target), beam_frames(species), divisor)


if __name__ == "__main__":
    main()
