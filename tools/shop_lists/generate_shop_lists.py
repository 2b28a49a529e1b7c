#!/usr/bin/env python3
"""Writes the shop's fish and interior lists, plists/fish.plist and item.plist
under the resource folder given as the argument (Resources/ without one), from the price tables (Classes/fish/FishPriceTable.inc and
Classes/item/ItemPriceTable.inc).

Rules: a list holds every type with a coin or diamond price exactly once, as
a decimal text; limited items (sold only on the limited rows during a sale)
and gold-ticket-only items are left out. The order is the shop's: by the
level that unlocks the type, then by type number, so the top rows are the
first ones a new player can buy.
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def ranges(text):
    out = set()
    for part in text.split(','):
        part = part.strip()
        if '-' in part:
            a, b = part.split('-')
            out.update(range(int(a), int(b) + 1))
        elif part:
            out.add(int(part))
    return out


def rows(path, macro):
    pattern = re.compile(r'^' + macro + r'\(([^)]*)\)', re.M)
    with open(os.path.join(ROOT, path), encoding='utf-8') as f:
        return [[int(v) for v in m.group(1).split(',')] for m in pattern.finditer(f.read())]


def write_list(out, name, types):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<array>']
    lines += ['\t<string>%d</string>' % t for t in types]
    lines += ['</array>', '</plist>', '']
    with open(os.path.join(out, 'plists', name), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'Resources')
    with open(os.path.join(ROOT, 'tools', 'item_prices', 'item_prices.json'), encoding='utf-8') as f:
        item_rules = json.load(f)
    left_out = ranges(item_rules['limited_types']) | ranges(item_rules['ticket_types'])

    # FISH_PRICE_ROW(species, coins, diamonds, gold tickets, sell, gold sell, level, grow minutes)
    fish = [(r[6], r[0]) for r in rows('Classes/fish/FishPriceTable.inc', 'FISH_PRICE_ROW') if r[1] or r[2]]
    # ITEM_PRICE_ROW(type, coins, diamonds, sell, level)
    items = [(r[4], r[0]) for r in rows('Classes/item/ItemPriceTable.inc', 'ITEM_PRICE_ROW')
             if (r[1] or r[2]) and r[0] not in left_out]
    write_list(out, 'fish.plist', [t for _, t in sorted(fish)])
    write_list(out, 'item.plist', [t for _, t in sorted(items)])


if __name__ == '__main__':
    main()
