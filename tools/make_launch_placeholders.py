#!/usr/bin/env python3
"""Writes the placeholder files of the app package that the launch loads.

- The two always-loaded sprite sheets, "sheet_common" and "sheet_signin", for
  HD and SD art (SD frames are half the HD size): a PNG picture of plain
  coloured frames and a property list (format 2) naming each frame.
- The ten sound effects: short silent Ogg Vorbis files.

The game's font is not shipped: labels fall back to an installed font.

Usage: tools/make_launch_placeholders.py [resource folder]   (default: Resources)
"""

import os
import plistlib
import struct
import sys
import zlib

# sheet name: [(frame name, HD width, HD height, colour RGB)]
SHEETS = {
    # Message dialog and network indicator frames, there whenever a scene builds them.
    "sheet_common": [
        ("bg_board_1.png", 560, 360, (236, 222, 190)),
        ("bg_board_2.png", 640, 420, (226, 210, 176)),
        ("bg_shop_diamond.png", 560, 360, (190, 226, 236)),
        ("btn_ok.png", 200, 80, (90, 170, 70)),
        ("btn_cancel.png", 200, 80, (170, 80, 70)),
        ("board_network.png", 280, 200, (40, 60, 90)),
        ("board_network_animation.png", 64, 64, (240, 240, 240)),
    ],
    # The sign-in screen's logo and loading animation.
    "sheet_signin": [("logo.png", 420, 180, (30, 110, 170))] +
                    [("loading_%d.png" % i, 96, 24, (255, 255, 255 - 24 * i)) for i in range(8)],
}

# Art size folder: divisor of the HD size.
ART_FOLDERS = {"images/common/hd": 1, "images/common/sd": 2}

SOUNDS = [
    "bosu40.ogg", "car01_custom10.ogg", "bubble-burst1_custom2.ogg", "switch02.ogg",
    "puyon1_custom6.ogg", "drawer_01.ogg", "walk-carpet1_custom8.ogg", "bubble03_custom5.ogg",
    "diving1_custom12.ogg", "reflection_custom14.ogg",
]

PADDING = 2


# --- pictures

def png_bytes(width, height, rows):
    """An 8-bit RGBA PNG; `rows` are bytes of width * 4 each."""
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def pack(frames, divisor):
    """Places the frames in shelves; (sheet width, sheet height, [(name, x, y, w, h, colour)])."""
    sized = [(name, max(1, w // divisor), max(1, h // divisor), rgb) for name, w, h, rgb in frames]
    sheet_width = 1024 // divisor
    placed, x, y, shelf = [], PADDING, PADDING, 0
    for name, w, h, rgb in sized:
        if x + w + PADDING > sheet_width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        placed.append((name, x, y, w, h, rgb))
        x += w + PADDING
        shelf = max(shelf, h)
    return sheet_width, y + shelf + PADDING, placed


def draw(width, height, placed):
    """Each frame a filled rectangle with a darker border, on a transparent ground."""
    rows = [bytearray(width * 4) for _ in range(height)]
    for _, fx, fy, w, h, rgb in placed:
        border = tuple(c * 3 // 5 for c in rgb)
        for y in range(fy, fy + h):
            edge_row = y < fy + 2 or y >= fy + h - 2
            for x in range(fx, fx + w):
                edge = edge_row or x < fx + 2 or x >= fx + w - 2
                rows[y][x * 4:x * 4 + 4] = bytes((border if edge else rgb) + (255,))
    return [bytes(row) for row in rows]


def sheet_plist(picture, width, height, placed):
    frames = {}
    for name, x, y, w, h, _ in placed:
        frames[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
    metadata = {
        "format": 2,
        "realTextureFileName": picture,
        "size": "{%d,%d}" % (width, height),
        "textureFileName": picture,
    }
    return plistlib.dumps({"frames": frames, "metadata": metadata}, sort_keys=True)


# --- sounds: silent Ogg Vorbis, mono, 8 kHz, short blocks only

class Bits:
    """Vorbis packs bits from the least significant end of each byte."""

    def __init__(self):
        self.data, self.bit = bytearray(), 0

    def put(self, value, count):
        for i in range(count):
            if self.bit == 0:
                self.data.append(0)
            if (value >> i) & 1:
                self.data[-1] |= 1 << self.bit
            self.bit = (self.bit + 1) % 8


def vorbis_headers(rate):
    ident = (b"\x01vorbis" + struct.pack("<IBIiii", 0, 1, rate, 0, 0, 0) +
             bytes((8 | (11 << 4), 1)))  # blocks of 256 and 2048 samples, framing bit
    vendor = b"coralune placeholder"
    comment = b"\x03vorbis" + struct.pack("<I", len(vendor)) + vendor + struct.pack("<I", 0) + b"\x01"

    bits = Bits()
    bits.put(0, 8)                       # one codebook
    bits.put(0x564342, 24)
    bits.put(1, 16)                      # dimensions
    bits.put(2, 24)                      # entries
    bits.put(0, 1)                       # not ordered
    bits.put(0, 1)                       # not sparse
    bits.put(0, 5)                       # entry lengths 1 and 1
    bits.put(0, 5)
    bits.put(0, 4)                       # no value lookup
    bits.put(0, 6)                       # one time transform, unused
    bits.put(0, 16)
    bits.put(0, 6)                       # one floor, type 1, without partitions
    bits.put(1, 16)
    bits.put(0, 5)
    bits.put(1, 2)                       # multiplier 2
    bits.put(8, 4)                       # range bits
    bits.put(0, 6)                       # one residue, type 0, covering nothing
    bits.put(0, 16)
    bits.put(0, 24)
    bits.put(0, 24)
    bits.put(31, 24)                     # partition size 32
    bits.put(0, 6)                       # one classification
    bits.put(0, 8)                       # classbook 0
    bits.put(0, 3)                       # no cascade
    bits.put(0, 1)
    bits.put(0, 6)                       # one mapping, type 0
    bits.put(0, 16)
    bits.put(0, 1)                       # one submap
    bits.put(0, 1)                       # no coupling
    bits.put(0, 2)
    bits.put(0, 8)
    bits.put(0, 8)                       # floor 0
    bits.put(0, 8)                       # residue 0
    bits.put(0, 6)                       # one mode: short blocks, mapping 0
    bits.put(0, 1)
    bits.put(0, 16)
    bits.put(0, 16)
    bits.put(0, 8)
    bits.put(1, 1)                       # framing bit
    setup = b"\x05vorbis" + bytes(bits.data)
    return ident, comment, setup


def ogg_crc(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def ogg_page(packets, granule, sequence, flags, serial=0x434F524C):
    lacing = bytearray()
    for packet in packets:
        lacing.extend([255] * (len(packet) // 255))
        lacing.append(len(packet) % 255)
    header = (b"OggS" + struct.pack("<BBqIII", 0, flags, granule, serial, sequence, 0) +
              bytes((len(lacing),)) + bytes(lacing))
    page = bytearray(header + b"".join(packets))
    page[22:26] = struct.pack("<I", ogg_crc(page))
    return bytes(page)


def silent_ogg(rate=8000, audio_packets=8):
    ident, comment, setup = vorbis_headers(rate)
    # An audio packet of a silent channel: packet type 0, mode 0, floor unused.
    audio = [b"\x00"] * audio_packets
    samples = (audio_packets - 1) * 128  # overlapping short blocks of 256 give 128 samples each
    return (ogg_page([ident], 0, 0, 0x02) + ogg_page([comment, setup], 0, 1, 0) +
            ogg_page(audio, samples, 2, 0x04))


# --- output

def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "Resources"
    for folder, divisor in ART_FOLDERS.items():
        for sheet, frames in SHEETS.items():
            width, height, placed = pack(frames, divisor)
            picture = sheet + ".png"
            write(os.path.join(root, folder, picture), png_bytes(width, height, draw(width, height, placed)))
            write(os.path.join(root, folder, sheet + ".plist"), sheet_plist(picture, width, height, placed))
    sound = silent_ogg()
    for name in SOUNDS:
        write(os.path.join(root, "sounds", name), sound)


if __name__ == "__main__":
    main()
