#!/usr/bin/env python3
"""Writes the item species classes.

Usage: generate_item_species.py [INPUT] [OUTPUT]
  INPUT   the species table (default: item_species.json beside this script)
  OUTPUT  the item folder (default: Classes/item)

For every species it writes species/<Class>.h and species/<Class>.cpp in the
item folder, and ItemSpeciesConstructors.cpp, which builds the class of a type.
The table is checked first (types in order, one class per type, the counts of
limited and still species, the limited types of the price table, frame names,
the lights' beams and opacities, the values each behaviour needs and no
other); nothing is written when a check fails.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from generator_support import parse_ranges  # noqa: E402

PRICE_DEFINITION = os.path.join(REPO, "tools", "item_prices", "item_prices.json")
GENERATOR = "tools/item_species/generate_item_species.py"
DEFINITION = "tools/item_species/item_species.json"
BASES = ("Item", "BaseLight")
LIGHT_KEYS = ("beam", "color_beam", "color_beam_opacity")
# The values each behaviour of its own takes from the table.
BEHAVIOUR_KEYS = {
    "fireworks": ("burst", "burst_delay", "highlight_frame"),
    "treasure box": ("tap_delay", "tap_tag"),
    "full-height overlay": ("stretch_y", "depth"),
    "translucent": ("opacity",),
}
ALL_BEHAVIOUR_KEYS = {key for keys in BEHAVIOUR_KEYS.values() for key in keys}


def fail(message):
    raise SystemExit("item species: " + message)


def frame_stem(species):
    """The stem of an animated species' frame names: "amazon_sword" of "amazon_sword_0.png"."""
    first = species["first_frame"]
    if not first.endswith("_0.png"):
        fail("type %d animates but its first frame %s is not frame 0" % (species["type"], first))
    return first[:-len("_0.png")]


def check(d):
    species = d["species"]
    if [s["type"] for s in species] != list(range(1, d["type_count"] + 1)):
        fail("the types are not 1 to %d in order" % d["type_count"])
    classes = [s["class"] for s in species]
    if len(set(classes)) != len(classes):
        fail("a class serves two types")
    for s in species:
        if not s["class"].isidentifier() or not s["first_frame"].endswith(".png"):
            fail("type %d has a bad class or frame name" % s["type"])
        if any(c in s["first_frame"] for c in '"\\%'):
            fail("type %d has a frame name that is no plain text" % s["type"])
        if s.get("base", "Item") not in BASES:
            fail("type %d has an unknown base" % s["type"])
        if "animation" in s:
            frame_stem(s)
            if not s["animation"] or s.get("delay", 0) <= 0 or min(s["animation"]) < 0:
                fail("type %d has a bad animation" % s["type"])
    limited = [s["type"] for s in species if s.get("limited")]
    if len(limited) != d["limited_count"]:
        fail("%d limited species, not %d" % (len(limited), d["limited_count"]))
    with open(PRICE_DEFINITION, encoding="utf-8") as f:
        if parse_ranges(json.load(f)["limited_types"]) != limited:
            fail("the limited species are not the price table's limited types")
    # The fireworks burst in a way of their own; every other species without
    # an animation is a still picture.
    still = [s for s in species if "animation" not in s and s.get("behaviour") != "fireworks"]
    if len(still) != d["static_count"]:
        fail("%d still species, not %d" % (len(still), d["static_count"]))
    for s in species:
        check_light(s)
        check_behaviour(s)


def is_frame_name(name):
    return isinstance(name, str) and name.endswith(".png") and not any(c in name for c in '"\\%')


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def check_light(s):
    light = s.get("base") == "BaseLight"
    if not light:
        if any(key in s for key in LIGHT_KEYS):
            fail("type %d has beams but is no light" % s["type"])
        return
    if not is_frame_name(s.get("beam")):
        fail("light %d has no white beam frame" % s["type"])
    if ("color_beam" in s) != ("color_beam_opacity" in s):
        fail("light %d has a colour beam without its opacity, or the other way" % s["type"])
    if "color_beam" in s:
        opacity = s["color_beam_opacity"]
        if not is_frame_name(s["color_beam"]) or not isinstance(opacity, int) or not 0 <= opacity <= 255:
            fail("light %d has a bad colour beam" % s["type"])


def check_behaviour(s):
    behaviour = s.get("behaviour")
    needs = BEHAVIOUR_KEYS.get(behaviour, ())
    if any(key not in s for key in needs):
        fail("type %d (%s) lacks one of %s" % (s["type"], behaviour, ", ".join(needs)))
    for key, value in s.items():
        if key in ALL_BEHAVIOUR_KEYS and key not in needs:
            fail("type %d has %s, which its behaviour does not use" % (s["type"], key))
    if behaviour in ("fireworks", "treasure box"):
        frame_stem(s)
        count = s.get("sheet_frames", 0)
        if not isinstance(count, int) or count < 1:
            fail("type %d has a bad frame count" % s["type"])
    if behaviour == "fireworks":
        shown = s["burst"] + [s["highlight_frame"]]
        if not s["burst"] or any(not isinstance(i, int) or not 0 <= i < s["sheet_frames"] for i in shown):
            fail("firework %d shows a frame its sheet lacks" % s["type"])
    for key in ("burst_delay", "tap_delay", "stretch_y"):
        if key in s and (not is_number(s[key]) or s[key] <= 0):
            fail("type %d has a bad %s" % (s["type"], key))
    if "depth" in s and not is_number(s["depth"]):
        fail("type %d has a bad depth" % s["type"])
    if "opacity" in s and (not isinstance(s["opacity"], int) or not 0 <= s["opacity"] <= 255):
        fail("type %d has a bad opacity" % s["type"])
    if "tap_tag" in s and not isinstance(s["tap_tag"], int):
        fail("type %d has a bad action tag" % s["type"])


def float_literal(value):
    return repr(float(value)) + "f"


def frame_format(s):
    return frame_stem(s) + "_%d.png"


def header(s):
    base = s.get("base", "Item")
    behaviour = s.get("behaviour")
    lines = ["#pragma once", ""]
    lines += ['#include "item/%s.h"' % base, ""]
    if behaviour == "fireworks":
        lines += ["namespace engine {", "class Array;", "}", ""]
    lines += [
        "// Item type %d, drawn from \"%s\". Generated by %s" % (s["type"], s["first_frame"], GENERATOR),
        "// from %s." % DEFINITION,
        "class %s : public %s {" % (s["class"], base),
        "public:",
        "    %s();" % s["class"],
        "    ~%s() override;" % s["class"],
    ]
    if base == "Item":
        lines.append("    void startItemAnimation() override;")
    if behaviour == "fireworks":
        lines.append("    void focus() override;")
    if behaviour == "full-height overlay":
        lines += ["    void memory() override;", "    void rollback() override;"]
    if s.get("limited"):
        lines.append("    bool isLimitItem() override { return true; }")
    if behaviour == "treasure box":
        lines.append("    void touchAnimation() override;")
    if behaviour == "fireworks":
        lines += [
            "",
            "    void _addAnimationFrame(engine::Array* frames, int index);",
            "    void _finishedAnimation();",
        ]
    if behaviour == "treasure box":
        lines += ["", "private:", "    bool _opened = false;"]
    lines += ["};", ""]
    return "\n".join(lines)


def includes(s):
    behaviour = s.get("behaviour")
    names = ["engine/draw/Sprite.h"]
    if behaviour == "fireworks":
        names += ["engine/Array.h", "item/FireworkBurst.h"]
    if "animation" in s or behaviour in ("fireworks", "treasure box"):
        names.append("item/ItemFrameAnimation.h")
    return ['#include "%s"' % name for name in sorted(names)]


def constructor_settings(s):
    """What the constructor sets after the sprite."""
    behaviour = s.get("behaviour")
    lines = []
    if s.get("base") == "BaseLight":
        lines.append('    setLightSprite(engine::Sprite::createWithSpriteFrameName("%s"));' % s["beam"])
        if "color_beam" in s:
            lines += [
                "    _colorLight = true;",
                '    setColorLightSprite(createColorBeam("%s", %d));' % (s["color_beam"], s["color_beam_opacity"]),
            ]
    elif behaviour == "full-height overlay":
        lines += [
            "    if (engine::Sprite* sprite = getSprite()) {",
            "        sprite->setScaleY(%s);" % float_literal(s["stretch_y"]),
            "        sprite->setVertexZ(%s);" % float_literal(s["depth"]),
            "    }",
        ]
    elif behaviour == "translucent":
        lines.append("    if (engine::Sprite* sprite = getSprite()) sprite->setOpacity(%d);" % s["opacity"])
    return lines


def animation_source(s):
    name = s["class"]
    behaviour = s.get("behaviour")
    if behaviour == "fireworks":
        fmt = frame_format(s)
        return [
            "void %s::startItemAnimation() {" % name,
            "    static const int kBurst[] = {%s};" % ", ".join(str(i) for i in s["burst"]),
            "    engine::Array* frames = engine::Array::create();",
            "    for (int index : kBurst) _addAnimationFrame(frames, index);",
            "    runFireworkBursts(getSprite(), frames, %s, this, callfunc_sel(%s::_finishedAnimation));" % (
                float_literal(s["burst_delay"]), name),
            "}",
            "",
            "// Rests on its first frame under a highlight of its full burst.",
            "void %s::focus() {" % name,
            '    showItemFrame(getSprite(), "%s", 0);' % fmt,
            '    if (engine::SpriteFrame* burst = itemFrame("%s", %d)) {' % (fmt, s["highlight_frame"]),
            "        addFocusHighlight(engine::Sprite::createWithSpriteFrame(burst));",
            "    }",
            "}",
            "",
            "void %s::_addAnimationFrame(engine::Array* frames, int index) {" % name,
            '    appendItemFrame(frames, "%s", index);' % fmt,
            "}",
            "",
            "void %s::_finishedAnimation() {" % name,
            '    showItemFrame(getSprite(), "%s", 0);' % fmt,
            "}",
            "",
        ]
    if "animation" in s:
        indices = ", ".join(str(i) for i in s["animation"])
        return [
            "void %s::startItemAnimation() {" % name,
            "    static const int kFrames[] = {%s};" % indices,
            '    runLoopingFrameAnimation(getSprite(), "%s", kFrames, %s);' % (frame_format(s),
                                                                          float_literal(s["delay"])),
            "}",
            "",
        ]
    return ["void %s::startItemAnimation() {}" % name, ""]


def behaviour_source(s):
    name = s["class"]
    behaviour = s.get("behaviour")
    if behaviour == "full-height overlay":
        return [
            "// The stretch and depth are the class's, whatever the layer gave the sprite.",
            "void %s::memory() {" % name,
            "    rememberPlacement(%s, %s);" % (float_literal(s["stretch_y"]), float_literal(s["depth"])),
            "}",
            "",
            "// Only the height is stretched.",
            "void %s::rollback() {" % name,
            "    rollbackToScale(1.0f, getMemoryScale());",
            "}",
            "",
        ]
    if behaviour == "treasure box":
        count = s["sheet_frames"]
        opening = ", ".join(str(i) for i in range(count))
        closing = ", ".join(str(i) for i in reversed(range(count)))
        return [
            "// Opens or closes; a tap while it opens or closes changes nothing.",
            "void %s::touchAnimation() {" % name,
            "    constexpr int kOpenCloseTag = %d;" % s["tap_tag"],
            "    static const int kOpening[] = {%s};" % opening,
            "    static const int kClosing[] = {%s};" % closing,
            "    engine::Sprite* sprite = getSprite();",
            "    if (!sprite || sprite->getActionByTag(kOpenCloseTag)) return;",
            '    if (runItemFrameAnimationOnce(sprite, "%s", _opened ? kClosing : kOpening, %s, kOpenCloseTag)) {' % (
                frame_format(s), float_literal(s["tap_delay"])),
            "        _opened = !_opened;",
            "    }",
            "}",
            "",
        ]
    return []


def source(s):
    name = s["class"]
    lines = ['#include "item/species/%s.h"' % name, ""]
    lines += includes(s)
    lines += [
        "",
        "%s::%s() {" % (name, name),
        "    _itemType = %d;" % s["type"],
        "    _scaleType = 3;",
        "    _sheetNo = %d;" % s.get("sheet_no", 0),
        '    setSprite(engine::Sprite::createWithSpriteFrameName("%s"));' % s["first_frame"],
    ]
    lines += constructor_settings(s)
    lines += [
        "}",
        "",
        "%s::~%s() {" % (name, name),
        "    setSprite(nullptr);",
        "}",
        "",
    ]
    if s.get("base", "Item") == "Item":
        lines += animation_source(s)
    lines += behaviour_source(s)
    return "\n".join(lines)


def constructors(species):
    lines = [
        "// The species class of every item type. Generated by %s" % GENERATOR,
        "// from %s; change those and run the generator again." % DEFINITION,
        '#include "item/ItemSpeciesConstructors.h"',
        "",
    ]
    lines += ['#include "item/species/%s.h"' % s["class"] for s in species]
    lines += [
        "",
        "Item* constructItemSpecies(Item::ITEM_TYPE type) {",
        "    switch (type) {",
    ]
    for s in species:
        lines.append("        case %d: return new %s();" % (s["type"], s["class"]))
    lines += [
        "        default: return nullptr;",
        "    }",
        "}",
        "",
    ]
    return "\n".join(lines)


def outputs(d):
    files = {}
    for s in d["species"]:
        files[os.path.join("species", s["class"] + ".h")] = header(s)
        files[os.path.join("species", s["class"] + ".cpp")] = source(s)
    files["ItemSpeciesConstructors.cpp"] = constructors(d["species"])
    return files


def main():
    definition = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "item_species.json")
    folder = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "Classes", "item")
    with open(definition, encoding="utf-8") as f:
        d = json.load(f)
    check(d)
    files = outputs(d)
    os.makedirs(os.path.join(folder, "species"), exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


if __name__ == "__main__":
    main()
