#!/usr/bin/env python3
"""Writes the item price table.

Usage: generate_item_prices.py [INPUT] [OUTPUT]
  INPUT   the table's definition (default: item_prices.json beside this script)
  OUTPUT  the data file (default: Classes/item/ItemPriceTable.inc)

The definition gives the rules every row keeps (counts, ranges, the sell
prices), the limited types and their common row, the gold-ticket figures, the
groups of types that share one row, the fixed rows, and the curves around
which the other rows are drawn from a fixed seed, so the output is the same on
every run. The rows are checked against every rule before the file is written.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from generator_support import Random, interpolate_log, parse_ranges  # noqa: E402

COINS, DIAMONDS, SELL, LEVEL, TICKETS = range(5)


def clamp(value, bounds):
    return max(bounds[0], min(bounds[1], value))


def shop_price(raw, step):
    """raw to two significant digits, a multiple of step."""
    unit = max(step, 10 ** max(0, int(math.floor(math.log10(max(raw, 1)))) - 1))
    unit -= unit % step
    return max(step, int(round(raw / unit)) * unit)


def sell_price(d, coins, diamonds, tickets):
    if coins:
        num, den = d["sell_per_coin"]
        return coins * num // den
    if diamonds:
        return diamonds * d["sell_per_diamond"]
    return tickets * d["sell_per_ticket"]


def units_of(d):
    """The types that carry one row together: each shared group, then every
    other type on its own, in type order of their first type."""
    grouped = {}
    units = []
    for text in d["shared_groups"]:
        group = parse_ranges(text)
        units.append(group)
        for t in group:
            if t in grouped:
                raise SystemExit("type %d is in two groups" % t)
            grouped[t] = group
    units += [[t] for t in range(1, d["type_count"] + 1) if t not in grouped]
    return sorted(units)


def generate(d):
    random = Random(d["seed"])
    limited = set(parse_ranges(d["limited_types"]))
    tickets = set(parse_ranges(d["ticket_types"]))
    fixed = {}
    for key, row in d["fixed_rows"].items():
        for t in parse_ranges(key):
            fixed[t] = list(row)

    rows = {}
    drawn = []
    for unit in units_of(d):
        first = unit[0]
        if first in limited:
            rows.update({t: list(d["limited_row"]) for t in unit})
        elif first in fixed:
            rows.update({t: list(fixed[t]) for t in unit})
        else:
            drawn.append(unit)

    # Which drawn units are bought with diamonds: the groups at random, then
    # just enough single types to meet the count.
    diamonds_left = d["diamond_type_count"] - sum(1 for t, r in fixed.items() if r[DIAMONDS] and t not in limited)
    diamond_units = []
    groups = [u for u in drawn if len(u) > 1]
    singles = [u for u in drawn if len(u) == 1]
    for unit in random.shuffled(groups):
        if random.below(3) == 0 and len(unit) <= diamonds_left:
            diamond_units.append(unit)
            diamonds_left -= len(unit)
    diamond_units += random.shuffled(singles)[:diamonds_left]

    for unit in drawn:
        centre = interpolate_log(d["level_by_type"], unit[0])
        level = clamp(int(round(centre * math.exp(0.2 * random.normal()))), d["level_range"])
        coins = diamonds = 0
        if unit in diamond_units:
            raw = level / 6.0 * math.exp(0.5 * random.normal())
            diamonds = clamp(int(round(raw)), d["drawn_diamond_range"])
        else:
            raw = interpolate_log(d["coins_by_level"], level) * math.exp(0.35 * random.normal())
            coins = clamp(shop_price(raw, d["coin_step"]), d["coin_range"])
        row = [coins, diamonds, sell_price(d, coins, diamonds, 0), level, 0]
        rows.update({t: list(row) for t in unit})
    check(d, rows, limited, tickets, fixed)
    return rows, tickets


def check(d, rows, limited, tickets, fixed):
    def fail(message):
        raise SystemExit("item price table: " + message)

    if len(limited) != d["limited_count"]:
        fail("%d limited types" % len(limited))
    if sorted(rows) != list(range(1, d["type_count"] + 1)):
        fail("not one row per type")
    counts = {"coins": 0, "diamonds": 0}
    for t, r in rows.items():
        currencies = [c for c in (COINS, DIAMONDS, TICKETS) if r[c]]
        if len(currencies) != 1:
            fail("type %d has not exactly one currency" % t)
        if t in limited:
            if r != d["limited_row"]:
                fail("limited type %d" % t)
            continue
        if (r[TICKETS] != 0) != (t in tickets):
            fail("type %d: tickets %d" % (t, r[TICKETS]))
        if r[COINS]:
            counts["coins"] += 1
            if not d["coin_range"][0] <= r[COINS] <= d["coin_range"][1] or r[COINS] % d["coin_step"]:
                fail("type %d: coins %d" % (t, r[COINS]))
        if r[DIAMONDS]:
            counts["diamonds"] += 1
            if not d["diamond_range"][0] <= r[DIAMONDS] <= d["diamond_range"][1]:
                fail("type %d: diamonds %d" % (t, r[DIAMONDS]))
        if r[SELL] != sell_price(d, r[COINS], r[DIAMONDS], r[TICKETS]):
            fail("type %d: sell price" % t)
        if not d["level_range"][0] <= r[LEVEL] <= d["level_range"][1]:
            fail("type %d: level %d" % (t, r[LEVEL]))
    if counts != {"coins": d["coin_type_count"], "diamonds": d["diamond_type_count"]}:
        fail("currency counts %s" % counts)
    for text in d["shared_groups"]:
        group = parse_ranges(text)
        if any(rows[t] != rows[group[0]] for t in group):
            fail("group %s does not share its row" % text)
    for t, row in fixed.items():
        if rows[t] != row:
            fail("fixed row %d" % t)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "item_prices.json")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "Classes", "item", "ItemPriceTable.inc")
    with open(source) as f:
        definition = json.load(f)
    rows, tickets = generate(definition)
    lines = [
        "// The item price table. Generated by tools/item_prices/generate_item_prices.py",
        "// from tools/item_prices/item_prices.json; change those and run the generator",
        "// again rather than editing this file.",
        "// ITEM_PRICE_ROW(type, coins, diamonds, sell, level)",
        "// ITEM_TICKET_ROW(type, sell, level, gold tickets)",
    ]
    for t in sorted(rows):
        r = rows[t]
        if t in tickets:
            lines.append("ITEM_TICKET_ROW(%d, %d, %d, %d)" % (t, r[SELL], r[LEVEL], r[TICKETS]))
        else:
            lines.append("ITEM_PRICE_ROW(%d, %d, %d, %d, %d)" % (t, r[COINS], r[DIAMONDS], r[SELL], r[LEVEL]))
    with open(target, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
