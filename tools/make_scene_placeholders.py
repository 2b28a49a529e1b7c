#!/usr/bin/env python3
"""Writes the placeholder art of the scenes from tools/scene_art/scene_art.json.

The data file lists every sprite sheet, frame, picture file and particle file
that the scenes name, with its size in HD design points (SD art is half the
size) and the pixel format the code loads it in:

- a sheet becomes "<name>.png" and "<name>.plist" (format 2, as the engine's
  frame cache reads), its frames packed in shelves;
- a picture becomes "<name>" alone;
- a particle file becomes "<name>" (the emitter's values) and its texture,
  under "particles";
- each listed search-path folder that would otherwise be empty gets a ".keep".

A sheet may also list frames by species ("species_frames"): one frame for
each fish species of the given types that has the variant, named by the
pattern with the species' file key from tools/fish_species/fish_species.json.

Every frame is drawn in a colour of its own with a darker border and its name
written in it, so a picture of a screen shows which element is where. A frame
or picture of a text carries its words instead, in English and in Japanese:
a sheet or picture holding any text is written once per language, under
images/en/<art> and images/ja/<art>; the others under images/common/<art>.
Frames whose name ends in "_line" are gauge overlays and keep only their
border, so the bar under them shows; so do frames marked "outline" (light
laid over the whole water, which would hide everything under it). Sheets in RGBA4444 use colours with four
bits a channel, so the texture the engine makes shows them unchanged.

Text is drawn with the VL PGothic font (Debian package fonts-vlgothic, which
scripts/setup installs), read by tools/truetype_text.py.

The generator checks the whole data file before it writes anything: unknown
keys, frame names twice in one sheet, sheets or pictures twice, sizes that are
not even whole numbers or larger than a texture may be, unknown pixel
formats, texts without both languages, particles without their values.

Usage: tools/make_scene_placeholders.py [data file] [resource folder]
       (defaults: tools/scene_art/scene_art.json and Resources)
"""

import json
import os
import plistlib
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from generator_support import parse_ranges  # noqa: E402
from make_item_placeholders import colours  # noqa: E402
from make_launch_placeholders import sheet_plist, write  # noqa: E402
from truetype_text import Font  # noqa: E402

DATA = os.path.join(HERE, "scene_art", "scene_art.json")
SPECIES = os.path.join(HERE, "fish_species", "fish_species.json")
FONT = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf"

ART = {"hd": 1, "sd": 2}
LANGUAGES = ("en", "ja")
FORMATS = ("RGBA4444", "RGBA8888")
MAX_SIDE = 2048
SHEET_WIDTH = 1024
PADDING = 2
BORDER = 2
SMALLEST_TEXT = 6  # pixels per em; smaller text is left out
PARTICLE_FOLDER = "particles"
# The emitter values a particle file must give.
EMITTER_KEYS = ("maxParticles", "particleLifespan", "duration", "emitterType")

# Palette slots every picture shares.
CLEAR, DARK_INK, LIGHT_INK = 0, 1, 2


def fail(message):
    raise SystemExit("scene art: " + message)


# --- the data file

def check_keys(row, allowed, where):
    unknown = set(row) - set(allowed)
    if unknown:
        fail("%s: unknown keys %s" % (where, ", ".join(sorted(unknown))))


def check_size(size, where):
    if (not isinstance(size, list) or len(size) != 2 or
            not all(isinstance(v, int) and not isinstance(v, bool) for v in size)):
        fail("%s: a size is [width, height] in whole points" % where)
    if not all(2 <= v <= MAX_SIDE for v in size):
        fail("%s: size %s is outside 2 to %d points" % (where, size, MAX_SIDE))
    if any(v % 2 for v in size):
        fail("%s: size %s is odd, so SD art could not be half of it" % (where, size))


def check_text(text, where):
    if not isinstance(text, dict) or sorted(text) != sorted(LANGUAGES):
        fail("%s: a text gives its words in %s" % (where, " and ".join(LANGUAGES)))
    for language, words in text.items():
        if not isinstance(words, str) or not words.strip():
            fail("%s: no %s words" % (where, language))


def check_picture_name(name, where):
    if not isinstance(name, str) or not name.endswith(".png") or "/" in name or len(name) <= 4:
        fail("%s: a picture's name ends in .png" % where)


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    check_keys(data, ("comment", "sheets", "pictures", "particles", "folders"), "data file")
    files = set()

    def claim(name, where):
        if name in files:
            fail("%s: %s is listed twice" % (where, name))
        files.add(name)

    for sheet in data.get("sheets", []):
        check_keys(sheet, ("name", "format", "made_by", "frames", "species_frames", "comment"), "sheet")
        name = sheet.get("name")
        where = "sheet %s" % name
        if not isinstance(name, str) or not name or "." in name:
            fail("%s: a sheet's name has no extension" % where)
        claim(name, where)
        if sheet.get("format") not in FORMATS:
            fail("%s: pixel format is one of %s" % (where, ", ".join(FORMATS)))
        if "made_by" in sheet:
            if sheet.get("frames") or sheet.get("species_frames"):
                fail("%s: made by %s, so it lists no frames here" % (where, sheet["made_by"]))
            continue
        sheet["frames"] = sheet.get("frames", []) + species_frames(sheet.pop("species_frames", []), where)
        seen = set()
        for frame in sheet["frames"]:
            check_keys(frame, ("name", "size", "text", "outline"), where)
            check_picture_name(frame.get("name"), where)
            if frame["name"] in seen:
                fail("%s: frame %s twice" % (where, frame["name"]))
            seen.add(frame["name"])
            check_size(frame.get("size"), "%s frame %s" % (where, frame["name"]))
            if "text" in frame:
                check_text(frame["text"], "%s frame %s" % (where, frame["name"]))
    for picture in data.get("pictures", []):
        check_keys(picture, ("name", "size", "format", "text"), "picture")
        where = "picture %s" % picture.get("name")
        check_picture_name(picture.get("name"), where)
        claim(picture["name"], where)
        check_size(picture.get("size"), where)
        if picture.get("format") not in FORMATS:
            fail("%s: pixel format is one of %s" % (where, ", ".join(FORMATS)))
        if "text" in picture:
            check_text(picture["text"], where)
    for particle in data.get("particles", []):
        check_keys(particle, ("name", "texture", "emitter", "comment"), "particle")
        name = particle.get("name")
        where = "particle %s" % name
        if not isinstance(name, str) or not name.endswith(".plist"):
            fail("%s: a particle file's name ends in .plist" % where)
        claim(name, where)
        texture = particle.get("texture")
        if not isinstance(texture, dict):
            fail("%s: no texture" % where)
        check_keys(texture, ("name", "size", "shape", "colour"), where)
        check_picture_name(texture.get("name"), where)
        claim(texture["name"], where)
        check_size(texture.get("size"), where)
        if texture.get("shape") not in SHAPES:
            fail("%s: shape is one of %s" % (where, ", ".join(sorted(SHAPES))))
        check_colour(texture.get("colour"), where)
        emitter = particle.get("emitter")
        if not isinstance(emitter, dict):
            fail("%s: no emitter values" % where)
        for key in EMITTER_KEYS:
            if key not in emitter:
                fail("%s: the emitter lacks %s" % (where, key))
        for key, value in emitter.items():
            if not isinstance(value, (int, float)) or isinstance(value, bool):
                fail("%s: emitter value %s is not a number" % (where, key))
        if emitter["maxParticles"] <= 0 or emitter["particleLifespan"] <= 0:
            fail("%s: the emitter shows no particle" % where)
        if "textureFileName" in emitter:
            fail("%s: the texture is named by the texture row" % where)
    folders = data.get("folders", [])
    if len(set(folders)) != len(folders):
        fail("a folder is listed twice")
    for folder in folders:
        if not isinstance(folder, str) or not folder or folder.startswith("/") or ".." in folder.split("/"):
            fail("folder %r is not a folder of the package" % (folder,))
    return data


def species_frames(rules, where):
    """The frame rows of the species rules: one frame per species of the types
    that has the variant, named by the pattern with the species' file key."""
    with open(SPECIES, encoding="utf-8") as f:
        species = {s["type"]: s for s in json.load(f)["species"]}
    frames = []
    for rule in rules:
        check_keys(rule, ("name", "variant", "types", "size"), where)
        pattern = rule.get("name")
        if not isinstance(pattern, str) or pattern.count("%s") != 1:
            fail("%s: a species frame's name holds the file key's place, %%s" % where)
        try:
            types = parse_ranges(str(rule.get("types", "")))
        except ValueError:
            fail("%s: species types are numbers and ranges" % where)
        for number in types:
            if number not in species:
                fail("%s: no fish species %d" % (where, number))
            if rule.get("variant") in species[number]["variants"]:
                frames.append({"name": pattern % species[number]["stem"], "size": rule.get("size")})
    return frames


def check_colour(colour, where):
    if (not isinstance(colour, list) or len(colour) != 3 or
            not all(isinstance(c, int) and 0 <= c <= 255 for c in colour)):
        fail("%s: a colour is [red, green, blue] from 0 to 255" % where)


# --- drawing into palette pictures

class Picture:
    """Rows of palette indices with their palette."""

    def __init__(self, width, height, four_bits):
        self.width, self.height = width, height
        self.rows = [bytearray(width) for _ in range(height)]
        self.four_bits = four_bits
        self.palette = [(0, 0, 0, 0)]
        self.add_colour((24, 24, 24))
        self.add_colour((248, 248, 248))

    def add_colour(self, rgb):
        if self.four_bits:
            rgb = tuple(min(255, (c + 8) // 17 * 17) for c in rgb)
        rgba = tuple(rgb) + (255,)
        if rgba not in self.palette:
            self.palette.append(rgba)
        return self.palette.index(rgba)

    def fill(self, x0, y0, x1, y1, index):
        x0, x1 = max(x0, 0), min(x1, self.width)
        if x1 <= x0:
            return
        span = bytes((index,)) * (x1 - x0)
        for y in range(max(y0, 0), min(y1, self.height)):
            self.rows[y][x0:x1] = span

    def spans(self, spans, index, clip):
        cx0, cy0, cx1, cy1 = clip
        for y, x0, x1 in spans:
            if cy0 <= y < cy1:
                x0, x1 = max(x0, cx0), min(x1, cx1)
                if x1 > x0:
                    self.rows[y][x0:x1] = bytes((index,)) * (x1 - x0)

    def png(self):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        if len(self.palette) > 256:
            fail("more than 256 colours in one picture")
        raw = b"".join(b"\x00" + bytes(row) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 3, 0, 0, 0)
        palette = b"".join(bytes(c[:3]) for c in self.palette)
        alpha = bytes(c[3] for c in self.palette)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
                chunk(b"tRNS", alpha.rstrip(b"\xff")) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def name_lines(name):
    """The ways to write a frame's name on one to three lines, broken at "_"."""
    stem = name[:-len(".png")]
    parts = stem.split("_")
    layouts = [[stem]]
    for count in (2, 3):
        if len(parts) >= count:
            # Break where the lines come out most even.
            best = None
            for cut in _cuts(len(parts), count):
                lines = ["_".join(parts[a:b]) + ("_" if b < len(parts) else "") for a, b in cut]
                worst = max(len(line) for line in lines)
                if best is None or worst < best[0]:
                    best = (worst, lines)
            layouts.append(best[1])
    return layouts


def _cuts(parts, count):
    if count == 1:
        yield [(0, parts)]
        return
    for first in range(1, parts - count + 2):
        for rest in _cuts(parts - first, count - 1):
            yield [(0, first)] + [(a + first, b + first) for a, b in rest]


def fit(font, layouts, width, height, largest):
    """(lines, size) of the layout that writes largest within width × height."""
    best = None
    for lines in layouts:
        low, high = SMALLEST_TEXT, max(SMALLEST_TEXT, largest)
        if not _fits(font, lines, low, width, height):
            continue
        while low < high:
            middle = (low + high + 1) // 2
            if _fits(font, lines, middle, width, height):
                low = middle
            else:
                high = middle - 1
        if best is None or low > best[1]:
            best = (lines, low)
    return best


def _fits(font, lines, size, width, height):
    w, h = font.measure(lines, size)
    return w <= width and h <= height


def draw_frame(picture, font, x, y, w, h, rgb, words, outline_only, own_border=True):
    fill = picture.add_colour(rgb)
    border = picture.add_colour(tuple(c * 3 // 5 for c in rgb)) if own_border else DARK_INK
    b = min(BORDER, w // 4, h // 4)
    if outline_only:
        for rect in ((x, y, x + w, y + b), (x, y + h - b, x + w, y + h),
                     (x, y, x + b, y + h), (x + w - b, y, x + w, y + h)):
            picture.fill(*rect, border)
    else:
        picture.fill(x, y, x + w, y + h, border)
        picture.fill(x + b, y + b, x + w - b, y + h - b, fill)
    margin = b + (1 if min(w, h) >= 24 else 0) + min(w, h) // 16
    inner_w, inner_h = w - 2 * margin, h - 2 * margin
    if inner_w < SMALLEST_TEXT or inner_h < SMALLEST_TEXT:
        return
    layouts = [words.split("\n")] if isinstance(words, str) else words
    # Words as large as they fit; names no larger than a caption.
    found = fit(font, layouts, inner_w, inner_h, 40 if isinstance(words, str) else 20)
    if not found:
        return
    lines, size = found
    text_h = font.line_height(size) * len(lines)
    top = y + margin + (inner_h - text_h) / 2.0
    ink = DARK_INK if outline_only or sum(rgb) > 380 else LIGHT_INK
    picture.spans(font.runs(lines, size, x + margin, top, inner_w), ink, (x + b, y + b, x + w - b, y + h - b))


# --- colours: stable per name, different within a picture

PALETTE = colours(729)


def colour_for(name, taken, choices=len(PALETTE)):
    """A colour no other frame of the sheet has, drawn from the first `choices`
    of the palette; once all of those are taken they are handed out again."""
    if len(taken) >= choices:
        taken.clear()
    n = zlib.crc32(name.encode("utf-8")) % choices
    while PALETTE[n] in taken:
        n = (n + 1) % choices
    taken.add(PALETTE[n])
    return PALETTE[n]


# A sheet of more frames than a palette can give fills of their own shares this many out, leaving
# palette room for the borders and the words.
OWN_FILLS_UP_TO = 240
SHARED_FILLS = 200


# --- sheets

def pack(frames, divisor):
    """Shelves of frames, tallest first: (width, height, [(frame, x, y, w, h)]); twice
    as wide when the sheet would be taller than a texture may be."""
    result = _pack(frames, divisor, SHEET_WIDTH // divisor)
    if result[1] > MAX_SIDE // divisor:
        result = _pack(frames, divisor, MAX_SIDE // divisor)
    if max(result[:2]) > MAX_SIDE // divisor:
        fail("the frames do not fit in one texture")
    return result


def _pack(frames, divisor, sheet_width):
    sized = [(f, max(1, f["size"][0] // divisor), max(1, f["size"][1] // divisor)) for f in frames]
    order = sorted(sized, key=lambda s: (-s[2], -s[1], s[0]["name"]))
    width = max([sheet_width] + [w + 2 * PADDING for _, w, _ in sized])
    placed, x, y, shelf = [], PADDING, PADDING, 0
    for frame, w, h in order:
        if x + w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        placed.append((frame, x, y, w, h))
        x += w + PADDING
        shelf = max(shelf, h)
    used = max([x + w for _, x, _, w, _ in placed] + [0]) + PADDING
    return max(used, 2), max(y + shelf + PADDING, 2), placed


def words_of(row, language):
    text = row.get("text")
    return text[language] if text else name_lines(row["name"])


def draw_sheet(sheet, divisor, language, font):
    width, height, placed = pack(sheet.get("frames", []), divisor)
    picture = Picture(width, height, sheet["format"] == "RGBA4444")
    taken = set()
    # A palette has room for a fill and a border colour of 126 frames; more share a dark border.
    own_borders = 2 * len(placed) + len(picture.palette) <= 256
    # Sheets of very many frames (a list's icons) repeat fill colours; their names still tell them apart.
    choices = len(PALETTE) if len(placed) <= OWN_FILLS_UP_TO else SHARED_FILLS
    for frame, x, y, w, h in placed:
        rgb = colour_for(frame["name"], taken, choices)
        draw_frame(picture, font, x, y, w, h, rgb, words_of(frame, language),
                   frame["name"].endswith("_line.png") or frame.get("outline", False), own_borders)
    plist = sheet_plist(sheet["name"] + ".png", width, height,
                        [(f["name"], x, y, w, h, None) for f, x, y, w, h in placed])
    return picture.png(), plist


def draw_picture(row, divisor, language, font):
    w, h = (max(1, v // divisor) for v in row["size"])
    picture = Picture(w, h, row["format"] == "RGBA4444")
    draw_frame(picture, font, 0, 0, w, h, colour_for(row["name"], set()), words_of(row, language), False)
    return picture.png()


# --- particles

def heart(u, v):
    x, y = 1.3 * u, 1.3 * v + 0.35
    return (x * x + y * y - 1) ** 3 - x * x * y * y * y <= 0


def sparkle(u, v):
    return abs(u) * abs(v) <= 0.02 or abs(u) + abs(v) <= 0.35


SHAPES = {"heart": heart, "sparkle": sparkle}


def particle_texture(texture):
    w, h = texture["size"]
    picture = Picture(w, h, False)
    index = picture.add_colour(texture["colour"])
    inside = SHAPES[texture["shape"]]
    for y in range(h):
        for x in range(w):
            # Centred, y up, -1 to 1.
            if inside(2.0 * (x + 0.5) / w - 1, 1 - 2.0 * (y + 0.5) / h):
                picture.rows[y][x] = index
    return picture.png()


def particle_plist(particle):
    values = dict(particle["emitter"])
    values["textureFileName"] = particle["texture"]["name"]
    return plistlib.dumps(values, sort_keys=True)


# --- output

def outputs(data, font):
    """(path in the package, bytes) of every file, in a fixed order."""
    files = []
    for art, divisor in ART.items():
        for sheet in data.get("sheets", []):
            if "made_by" in sheet:
                continue
            by_language = any("text" in f for f in sheet.get("frames", []))
            for language in (LANGUAGES if by_language else (None,)):
                folder = "images/%s/%s" % (language or "common", art)
                png, plist = draw_sheet(sheet, divisor, language or "en", font)
                files.append(("%s/%s.png" % (folder, sheet["name"]), png))
                files.append(("%s/%s.plist" % (folder, sheet["name"]), plist))
        for row in data.get("pictures", []):
            for language in (LANGUAGES if "text" in row else (None,)):
                folder = "images/%s/%s" % (language or "common", art)
                files.append(("%s/%s" % (folder, row["name"]), draw_picture(row, divisor, language or "en", font)))
    for particle in data.get("particles", []):
        files.append(("%s/%s" % (PARTICLE_FOLDER, particle["texture"]["name"]), particle_texture(particle["texture"])))
        files.append(("%s/%s" % (PARTICLE_FOLDER, particle["name"]), particle_plist(particle)))
    filled = {os.path.dirname(path) for path, _ in files}
    for folder in data.get("folders", []):
        if folder not in filled:
            files.append((folder + "/.keep", b""))
    return files


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DATA
    root = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "Resources")
    data = load(path)
    if not os.path.exists(FONT):
        fail("the font %s is missing: install fonts-vlgothic (scripts/setup)" % FONT)
    font = Font(FONT)
    for row in [f for s in data.get("sheets", []) for f in s.get("frames", [])] + data.get("pictures", []):
        for language, words in row.get("text", {}).items():
            if not font.has(words):
                fail("%s: the font cannot write the %s words %r" % (row["name"], language, words))
    files = outputs(data, font)
    for relative, content in files:
        write(os.path.join(root, relative), content)


if __name__ == "__main__":
    main()
