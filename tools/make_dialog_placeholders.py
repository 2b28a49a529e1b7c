#!/usr/bin/env python3
"""Writes the placeholder pictures of the message dialog and the one-point help.

- "sheet_message", for HD and SD art (SD frames are half the HD size): the
  frames the dialog loads when a board that needs them opens (the gold-ticket
  purchase board, the restart notice in both languages, the experience
  product's picture).
- "bg_board_3.png", the large message board, a picture file of its own.
- The thirteen one-point help pictures, picture files of their own.

The always-loaded frames of the dialog and the network indicator are in
"sheet_common" (tools/make_launch_placeholders.py).

Usage: tools/make_dialog_placeholders.py [resource folder]   (default: Resources)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_launch_placeholders as base  # noqa: E402

# frame name, HD width, HD height, colour RGB
SHEET_FRAMES = [
    ("bg_shop_gold.png", 560, 360, (236, 214, 140)),
    ("lang44_ja.png", 460, 150, (250, 246, 236)),
    ("lang44_en.png", 460, 150, (246, 250, 236)),
    ("shop_icon_exp_bg.png", 120, 120, (120, 180, 220)),
    ("shop_icon_exp.png", 96, 96, (250, 210, 60)),
    ("shop_exp.png", 110, 40, (255, 255, 255)),
]

# file name: (HD width, HD height, colour RGB)
PICTURES = {
    "bg_board_3.png": (680, 560, (220, 204, 168)),
    "txt_tutorial_visit.png": (760, 480, (250, 240, 210)),
    "txt_tutorial_tank0.png": (760, 480, (230, 244, 250)),
    "txt_tutorial_tank1.png": (760, 480, (220, 240, 250)),
    "txt_tutorial_tank2.png": (760, 480, (210, 236, 250)),
    "help_event2202.png": (760, 480, (250, 220, 220)),
    "help_rank.png": (760, 480, (250, 230, 200)),
    "help_like_friend.png": (760, 480, (250, 214, 230)),
    "help_dairy.png": (760, 480, (220, 250, 220)),
    "help_goldfish.png": (760, 480, (250, 236, 160)),
    "help_light_1.png": (760, 480, (250, 250, 200)),
    "help_light_2.png": (760, 480, (244, 244, 190)),
    "txt_tutorial_inventory0.png": (760, 480, (230, 220, 250)),
    "txt_tutorial_inventory1.png": (760, 480, (220, 210, 250)),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "Resources"
    for folder, divisor in base.ART_FOLDERS.items():
        width, height, placed = base.pack(SHEET_FRAMES, divisor)
        picture = "sheet_message.png"
        base.write(os.path.join(root, folder, picture), base.png_bytes(width, height, base.draw(width, height, placed)))
        base.write(os.path.join(root, folder, "sheet_message.plist"),
                   base.sheet_plist(picture, width, height, placed))
        for name, (w, h, rgb) in PICTURES.items():
            w, h = max(1, w // divisor), max(1, h // divisor)
            # The whole picture is one frame, without a sheet's padding.
            placed = [(name, 0, 0, w, h, rgb)]
            base.write(os.path.join(root, folder, name), base.png_bytes(w, h, base.draw(w, h, placed)))


if __name__ == "__main__":
    main()
