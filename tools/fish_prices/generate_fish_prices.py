#!/usr/bin/env python3
"""Writes the fish price table.

Usage: generate_fish_prices.py [INPUT] [OUTPUT]
  INPUT   the table's definition (default: fish_prices.json beside this script)
  OUTPUT  the data file (default: Classes/fish/FishPriceTable.inc)

The definition gives the rules every row keeps (counts, ranges, multiples,
the sell prices, the gold species, the levels), the fixed rows, and the
curves around which the other rows are drawn from a fixed seed, so the output
is the same on every run. The rows are checked against every rule before the
file is written.
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
from generator_support import Random, interpolate_log, parse_ranges  # noqa: E402

COINS, DIAMONDS, TICKETS, SELL, GOLD_SELL, LEVEL, MINUTES = range(7)


def clamp(value, bounds):
    return max(bounds[0], min(bounds[1], value))


def shop_price(raw, step):
    """raw to two significant digits, a multiple of step."""
    unit = max(step, 10 ** max(0, int(math.floor(math.log10(max(raw, 1)))) - 1))
    unit -= unit % step
    return max(step, int(round(raw / unit)) * unit)


def sell_prices(d, coins, diamonds, tickets, gold):
    num, den = d["sell_per_coin"]
    sell = coins * num // den if coins else diamonds * d["sell_per_diamond"]
    gold_sell = tickets * d["gold_sell_per_ticket"] if gold else d["no_gold_value"]
    return sell, gold_sell


def draw_levels(d, species, fixed, random):
    """Levels: the fixed ones, the shared one, and a level of its own for every
    other species near the curve, taken from the levels still free."""
    levels = {s: row[LEVEL] for s, row in fixed.items()}
    shared = d["shared_level"]
    for s in shared["species"]:
        levels[s] = shared["level"]
    low, high = d["level_range"]
    wanted = {}
    for s in species:
        if s not in levels:
            centre = interpolate_log(d["level_by_species"], s)
            wanted[s] = clamp(centre * math.exp(0.25 * random.normal()), (low, high))
    taken = set(levels.values())
    for s in sorted(wanted, key=lambda s: (wanted[s], s)):
        free = [lv for lv in range(low, high + 1) if lv not in taken]
        level = min(free, key=lambda lv: (abs(lv - wanted[s]), lv))
        levels[s] = level
        taken.add(level)
    return levels


def generate(d):
    random = Random(d["seed"])
    count = d["species_count"]
    species = list(range(1, count + 1))
    gold = set(parse_ranges(d["gold_species"]))
    fixed = {int(k): v for k, v in d["fixed_rows"].items()}

    # Which free species are bought with diamonds.
    fixed_diamond = [s for s, row in fixed.items() if row[DIAMONDS]]
    free = [s for s in species if s not in fixed]
    diamond = set(fixed_diamond) | set(random.shuffled(free)[:d["diamond_species_count"] - len(fixed_diamond)])

    levels = draw_levels(d, species, fixed, random)
    menu = d["grow_minutes"]
    top_level = d["level_range"][1]
    rows = {}
    for s in species:
        if s in fixed:
            rows[s] = list(fixed[s])
            continue
        level = levels[s]
        coins = diamonds = 0
        if s in diamond:
            diamonds = clamp(int(round(level / 8.0 * math.exp(0.8 * random.normal()))), d["diamond_range"])
        else:
            raw = interpolate_log(d["coins_by_level"], level) * math.exp(0.2 * random.normal())
            coins = clamp(shop_price(raw, d["coin_step"]), d["coin_range"])
        tickets = d["no_gold_value"]
        if s in gold:
            tickets = clamp(int(round(level / 6.0 * math.exp(0.3 * random.normal()))), d["ticket_range"])
        # Longer growth for the species of higher levels.
        position = math.log(level) / math.log(top_level) * (len(menu) - 1) + 2.0 * random.normal()
        minutes = menu[clamp(int(round(position)), (0, len(menu) - 1))]
        sell, gold_sell = sell_prices(d, coins, diamonds, tickets, s in gold)
        rows[s] = [coins, diamonds, tickets, sell, gold_sell, level, minutes]
    check(d, rows, gold, fixed)
    return rows


def check(d, rows, gold, fixed):
    def fail(message):
        raise SystemExit("fish price table: " + message)

    if len(gold) != d["gold_species_count"]:
        fail("%d gold species, not %d" % (len(gold), d["gold_species_count"]))
    coin_species = [s for s, r in rows.items() if r[COINS]]
    if len(coin_species) != d["coin_species_count"]:
        fail("%d coin species" % len(coin_species))
    levels = {}
    for s, r in rows.items():
        is_coin = r[COINS] != 0
        if is_coin == (r[DIAMONDS] != 0):
            fail("species %d has not exactly one currency" % s)
        if is_coin and (not d["coin_range"][0] <= r[COINS] <= d["coin_range"][1] or r[COINS] % d["coin_step"]):
            fail("species %d: coins %d" % (s, r[COINS]))
        if not is_coin and not d["diamond_range"][0] <= r[DIAMONDS] <= d["diamond_range"][1]:
            fail("species %d: diamonds %d" % (s, r[DIAMONDS]))
        if s in gold and not d["ticket_range"][0] <= r[TICKETS] <= d["ticket_range"][1]:
            fail("species %d: tickets %d" % (s, r[TICKETS]))
        if s not in gold and r[TICKETS] != d["no_gold_value"]:
            fail("species %d has no gold variant but tickets %d" % (s, r[TICKETS]))
        if (r[SELL], r[GOLD_SELL]) != sell_prices(d, r[COINS], r[DIAMONDS], r[TICKETS], s in gold):
            fail("species %d: sell prices" % s)
        if not d["level_range"][0] <= r[LEVEL] <= d["level_range"][1]:
            fail("species %d: level %d" % (s, r[LEVEL]))
        if not d["minutes_range"][0] <= r[MINUTES] <= d["minutes_range"][1]:
            fail("species %d: minutes %d" % (s, r[MINUTES]))
        levels.setdefault(r[LEVEL], []).append(s)
    shared = d["shared_level"]
    for level, owners in levels.items():
        expected = shared["species"] if level == shared["level"] else owners[:1]
        if sorted(owners) != sorted(expected):
            fail("level %d is shared by %s" % (level, owners))
    for s, row in fixed.items():
        if rows[s] != row:
            fail("fixed row %d" % s)


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "fish_prices.json")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "Classes", "fish", "FishPriceTable.inc")
    with open(source) as f:
        definition = json.load(f)
    rows = generate(definition)
    lines = [
        "// The fish price table. Generated by tools/fish_prices/generate_fish_prices.py",
        "// from tools/fish_prices/fish_prices.json; change those and run the generator",
        "// again rather than editing this file.",
        "// FISH_PRICE_ROW(species, coins, diamonds, gold tickets, sell, gold sell, level, grow minutes)",
    ]
    lines += ["FISH_PRICE_ROW(%d, %s)" % (s, ", ".join(str(v) for v in rows[s])) for s in sorted(rows)]
    with open(target, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
