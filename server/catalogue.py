"""The game's catalogue as the local server charges it.

Prices, sell prices, levels and growth times are read from the same generated
tables the client is built from (Classes/fish/FishPriceTable.inc and
Classes/item/ItemPriceTable.inc), the level curve is the client's, and the
sheet pictures the image server may hand out are those of the built-in image
list (Classes/network/DownloadResourceList.inc), named as the client names
them.
"""

import json
import math
import os
import re

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

FISH_TABLE = os.path.join(REPO, "Classes", "fish", "FishPriceTable.inc")
ITEM_TABLE = os.path.join(REPO, "Classes", "item", "ItemPriceTable.inc")
IMAGE_LIST = os.path.join(REPO, "Classes", "network", "DownloadResourceList.inc")
ITEM_KEYS = os.path.join(REPO, "Classes", "item", "ItemKeyList.inc")
FISH_SPECIES = os.path.join(REPO, "tools", "fish_species", "fish_species.json")

MAX_LEVEL = 450
# Seconds of growth left below which each number of diamonds applies.
DIAMOND_STEPS = (6 * 3600, 12 * 3600, 24 * 3600, 36 * 3600)


def _rows(path, macro):
    pattern = re.compile(r"^%s\(([-\d, ]+)\)\s*$" % macro)
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line.strip())
            if m:
                yield [int(v) for v in m.group(1).split(",")]


class FishPrice:
    __slots__ = ("coins", "diamonds", "gold_tickets", "sell", "gold_sell", "level", "grow_minutes")

    def __init__(self, coins, diamonds, gold_tickets, sell, gold_sell, level, grow_minutes):
        self.coins, self.diamonds, self.gold_tickets = coins, diamonds, gold_tickets
        self.sell, self.gold_sell, self.level, self.grow_minutes = sell, gold_sell, level, grow_minutes


class ItemPrice:
    __slots__ = ("coins", "diamonds", "sell", "level", "gold_tickets")

    def __init__(self, coins, diamonds, sell, level, gold_tickets):
        self.coins, self.diamonds, self.sell, self.level, self.gold_tickets = coins, diamonds, sell, level, gold_tickets


def _level_lines():
    """lines[L] is the total experience at which level L begins."""
    bands = [(6, 15, 0), (9, 25, 0), (12, 50, 0), (20, 75, 0), (25, 100, 0), (30, 120, 0), (50, 150, 0),
             (70, 200, 0), (90, 0, 10000), (100, 0, 12000), (110, 0, 16000), (120, 0, 18000), (130, 0, 20000),
             (140, 0, 22000), (150, 0, 24000), (160, 0, 26000), (170, 0, 28000), (180, 0, 30000),
             (190, 0, 32000), (200, 0, 34000), (220, 0, 36000), (240, 0, 38000), (250, 0, 40000),
             (270, 0, 42000), (290, 0, 44000), (320, 0, 46000), (350, 0, 48000), (449, 0, 50000)]
    lines = [0] * (MAX_LEVEL + 1)
    lines[2], lines[3] = 3, 18
    step, band = 15, 0
    for level in range(3, MAX_LEVEL):
        while level > bands[band][0]:
            band += 1
        step = step + bands[band][1] if bands[band][1] else bands[band][2]
        lines[level + 1] = lines[level] + step
    return lines


class Catalogue:
    def __init__(self):
        self.fish = {}
        for species, *values in _rows(FISH_TABLE, "FISH_PRICE_ROW"):
            self.fish[species] = FishPrice(*values)
        self.items = {}
        for item_type, coins, diamonds, sell, level in _rows(ITEM_TABLE, "ITEM_PRICE_ROW"):
            self.items[item_type] = ItemPrice(coins, diamonds, sell, level, 0)
        for item_type, sell, level, tickets in _rows(ITEM_TABLE, "ITEM_TICKET_ROW"):
            self.items[item_type] = ItemPrice(0, 0, sell, level, tickets)
        if len(self.fish) != 224 or not self.items:
            raise RuntimeError("the price tables could not be read")
        self.level_lines = _level_lines()

    # Levels -----------------------------------------------------------------
    def level_of(self, total_experience):
        level = 1
        while level < MAX_LEVEL and total_experience >= self.level_lines[level + 1]:
            level += 1
        return level

    # Fish growth and prices, by the client's own rules -----------------------
    def grow_seconds(self, species):
        return self.fish[species].grow_minutes * 60

    def fish_sell_price(self, species, kind, buy_ts, full_grown, now):
        price = self.fish[species]
        full = price.gold_sell if kind != 0 else price.sell
        seconds = self.grow_seconds(species)
        ratio = 1.0
        if not full_grown and seconds > 0:
            ratio = min((now - buy_ts) / seconds, 1.0)
        if ratio >= 1.0:
            return full
        base = int(math.floor(full * 0.1 + 0.5))
        grown = math.floor(max(ratio, 0.0) * (full - base))
        return min(base + int(grown), full)

    def direct_grow_diamonds(self, species, buy_ts, full_grown, now):
        if full_grown:
            return 1
        left = max(buy_ts + self.grow_seconds(species) - now, 0)
        diamonds = 1
        for step in DIAMOND_STEPS:
            if left < step:
                break
            diamonds += 1
        return diamonds


def downloadable_sheets():
    """{("fish" or "item", file name)} of every picture the built-in image list names."""
    with open(FISH_SPECIES, encoding="utf-8") as f:
        species = {entry["type"]: entry for entry in json.load(f)["species"]}
    names = set()
    for species_type, rank, kind, _size in _rows(IMAGE_LIST, "FISH_ROW"):
        entry = species[species_type]
        variants = entry["variants"]
        if kind != 0 and "g" in variants:
            suffix = "_g"
        elif rank == 1 and "r" in variants:
            suffix = "_r"
        elif rank == 2 and "sr" in variants:
            suffix = "_sr"
        elif rank == 2 and "r" in variants:
            suffix = "_r"
        else:
            suffix = ""
        names.add(("fish", "sheet_fish_%s%s.png" % (entry["stem"], suffix)))
    keys = {}
    with open(ITEM_KEYS, encoding="utf-8") as f:
        for line in f:
            m = re.match(r'ITEM_KEY(?:_SHEET)?\((\d+), "([^"]*)"(?:, "([^"]*)")?\)', line)
            if m:
                keys[int(m.group(1))] = m.group(3) or m.group(2)
    for item_type, _size in _rows(IMAGE_LIST, "ITEM_ROW"):
        names.add(("item", "sheet_item_%s.png" % keys[item_type]))
    return names
