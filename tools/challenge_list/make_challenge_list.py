#!/usr/bin/env python3
"""Writes the challenge and daily-mission lists and their texts.

Outputs, under Resources/plists:
- "challenge.plist": one row per challenge (ids 1 to 384) in display order,
  with "id", "type" (icon kind 1 to 8), "reward_diamond", "reward_gold" and
  "reward_experience", all strings holding integers;
- "daily.plist": the six daily missions (ids 0 to 5) with "id", "type" (0 for
  no icon) and the four reward amounts;
- "challenge_text.plist" and "daily_text.plist": the texts by id, a
  dictionary of "ja" and "en" arrays (entry id - 1 for a challenge, entry id
  for a daily mission); "\\n" breaks a text into its two lines.

The first 163 challenges are the general ones (friends, logins, care, fish,
aquariums, likes, experience); the rest ask for the first fish of each
special kind (rare, super-rare, then gold) of the species in
species_names.json, in species order, with the golden Longfin Neon Tetra last.

Usage: tools/challenge_list/make_challenge_list.py [resource folder]
"""

import json
import os
import plistlib
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SPECIES = os.path.join(REPO, "tools", "fish_species", "fish_species.json")
NAMES = os.path.join(HERE, "species_names.json")

LOGIN, FISH, FRIEND, INTERIOR, AQUARIUM, REVIEW, SHOP, STAR = range(1, 9)
CHALLENGES = 384
GENERAL = 163
LAST_SPECIES = 108  # the golden Longfin Neon Tetra closes the list


def reward(diamond=0, gold=0, experience=0):
    return (diamond, gold, experience)


# Rewards grow with the step of a series: (diamond, gold, experience).
TIERS = [reward(0, 300, 10), reward(0, 500, 20), reward(0, 1000, 50), reward(1, 1000, 100),
         reward(2, 2000, 200), reward(3, 3000, 300), reward(5, 5000, 500), reward(10, 0, 1000)]


def series(kind, values, en, ja, first=None):
    """Rows of one series: the first value may have a text of its own."""
    rows = []
    for step, value in enumerate(values):
        texts = first if (first and step == 0) else (en.format(n=value), ja.format(n=value))
        rows.append((kind, texts[0], texts[1], TIERS[min(step, len(TIERS) - 1)]))
    return rows


def general_rows():
    rows = [
        (FRIEND, "Make 5 Friends", "友達を5人作る", reward(0, 500, 20)),
        (FRIEND, "Make 10 Friends", "友達を10人作る", reward(1, 1000, 50)),
        (FRIEND, "Make 20 Friends", "友達を20人作る", reward(3, 0, 100)),
        (LOGIN, "Login for 10 days!", "ログイン10日目", reward(0, 500, 20)),
        (LOGIN, "Login for 30 days!", "ログイン30日目", reward(1, 1000, 50)),
        (LOGIN, "Login for 50 days!", "ログイン50日目", reward(2, 2000, 100)),
        (LOGIN, "Login for 100 days!", "ログイン100日目", reward(5, 3000, 300)),
        (FISH, "Feed your fish\n3 times in a day", "1日に3回\nエサをやる", reward(0, 300, 10)),
        (AQUARIUM, "Clean your aquarium\n3 times in a day", "1日に3回\n水槽をお掃除する", reward(0, 300, 10)),
        (FRIEND, "Visit 3 friends in a day", "1日に3人の水槽に\n遊びにいく", reward(5, 3000, 300)),
        (FISH, "Raise a fish to full size", "魚を大人まで育てる", reward(0, 500, 20)),
        (SHOP, "Sell your first fish", "はじめて魚を売る", reward(0, 300, 10)),
        (SHOP, "Sell 10 fish", "魚を10匹売る", reward(0, 1000, 50)),
        (FRIEND, "Introduce a Friend\nto the game", "友達をはじめて紹介する", reward(5, 0, 0)),
        (FRIEND, "Introduce 3 Friends\nto the game", "友達を3人紹介する", reward(10, 0, 0)),
        (FRIEND, "Introduce 5 Friends\nto the game", "友達を5人紹介する", reward(20, 0, 0)),
        (FRIEND, "Tweet about your aquarium", "水槽のことをつぶやく", reward(0, 500, 20)),
        (FRIEND, "Tweet 10 times", "10回つぶやく", reward(1, 1000, 50)),
        (REVIEW, "Write a review", "レビューを書く", reward(5, 0, 0)),
        (STAR, "Pass 777 total xp", "合計の経験値が\n777に到達", reward(0, 777, 0)),
    ]
    rows += series(STAR, [1500, 3000, 5000, 7777, 10000, 15000, 20000, 30000, 50000, 77777, 100000, 200000,
                          500000, 777777],
                   "Pass {n} total xp", "合計の経験値が\n{n}に到達")
    rows += series(STAR, [5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 120, 150, 200, 250, 300, 400, 450],
                   "Reach level {n}", "レベル{n}に到達する")
    rows += series(FRIEND, [30, 40, 50, 60, 70, 80, 100], "Make {n} Friends", "友達を{n}人作る")
    rows += series(LOGIN, [150, 200, 250, 300, 365, 500, 700, 1000], "Login for {n} days!", "ログイン{n}日目")
    rows += series(FISH, [5, 10, 30, 50, 100, 200, 300, 500],
                   "Raise {n} fish to full size", "魚を{n}匹\n大人まで育てる")
    rows += series(SHOP, [30, 50, 100, 200, 300, 500, 1000], "Sell {n} fish", "魚を{n}匹売る")
    rows += series(FISH, [1, 5, 10, 30, 50, 100, 200, 300], "Breed your fish\n{n} times", "繁殖を{n}回\n成功させる",
                   first=("Breed your fish\nfor the first time", "はじめて繁殖を\n成功させる"))
    rows += series(AQUARIUM, [2, 3, 4, 5, 6, 7, 8, 9], "Own {n} aquariums", "水槽を{n}個持つ")
    rows += series(INTERIOR, [10, 30, 50, 100, 200, 300],
                   "Place {n} interior items", "インテリアを{n}個置く")
    rows += series(FRIEND, [10, 30, 50, 100, 200, 300, 500, 1000],
                   "Visit aquariums {n} times", "水槽に{n}回\n遊びにいく")
    rows += [
        (FRIEND, "Give your first Like", "はじめて「いいね！」で応援する", reward(0, 300, 10)),
        (FRIEND, "Give 10 Likes", "「いいね！」で10回応援する", reward(0, 500, 20)),
        (FRIEND, "Give 50 Likes", "「いいね！」で50回応援する", reward(0, 1000, 50)),
        (FRIEND, "Give 100 Likes", "「いいね！」で100回応援する", reward(1, 1000, 100)),
        (FRIEND, "Get your first Like", "はじめて「いいね！」をもらう", reward(0, 500, 20)),
    ]
    rows += series(FRIEND, [300, 500, 1000], "Give {n} Likes", "「いいね！」で{n}回応援する")
    rows += series(FRIEND, [10, 50, 100, 300], "Get {n} Likes", "「いいね！」を{n}回もらう")
    rows += series(FRIEND, [1, 10, 50, 100, 300], "Feed fish at friends'\naquariums {n} times",
                   "友達の水槽で\n{n}回エサやりをする",
                   first=("Feed the fish\nat your friend's aquarium", "友達の水槽で\nはじめてエサやりをする"))
    rows += series(FRIEND, [1, 10, 50, 100, 300], "Clean friends' aquariums\n{n} times",
                   "友達の水槽を\n{n}回お掃除する",
                   first=("Clean your friend's aquarium", "友達の水槽を\nはじめてお掃除する"))
    rows += series(SHOP, [1, 10, 50, 100], "Buy {n} fish at the shop", "ショップで魚を{n}匹買う",
                   first=("Buy your first fish\nat the shop", "ショップではじめて魚を買う"))
    rows += series(SHOP, [1, 10, 50, 100], "Buy {n} interior items", "インテリアを{n}個買う",
                   first=("Buy your first\ninterior item", "はじめてインテリアを買う"))
    rows += series(FISH, [10, 20, 30, 50, 80, 100, 150, 200], "Keep {n} kinds of fish", "{n}種類の魚を飼う")
    rows += [
        (FISH, "Keep your first rare fish", "はじめてレアの魚を飼う", reward(0, 1000, 50)),
        (FISH, "Keep 10 rare fish", "レアの魚を10匹飼う", reward(2, 2000, 200)),
        (FISH, "Keep your first\nsuper-rare fish", "はじめて超レアの魚を飼う", reward(3, 3000, 100)),
        (FISH, "Keep 5 super-rare fish", "超レアの魚を5匹飼う", reward(5, 5000, 500)),
        (FISH, "Keep your first gold fish", "はじめてゴールドの魚を飼う", reward(3, 3000, 100)),
        (FISH, "Keep 5 gold fish", "ゴールドの魚を5匹飼う", reward(5, 5000, 500)),
    ]
    rows += series(FISH, [100, 500, 1000, 3000, 5000], "Feed your fish\n{n} times", "エサを{n}回やる")
    return rows


KINDS = [
    ("r", "rare", "レア", reward(0, 1000, 100)),
    ("sr", "super-rare", "超レア", reward(3, 3000, 0)),
    ("g", "golden", "ゴールド", reward(5, 5000, 500)),
]


def species_rows():
    with open(SPECIES, encoding="utf-8") as f:
        species = json.load(f)["species"]
    with open(NAMES, encoding="utf-8") as f:
        names = json.load(f)["names"]
    rows = []
    last = None
    for variant, kind_en, kind_ja, amounts in KINDS:
        for row in species:
            if variant not in row["variants"]:
                continue
            name_en, name_ja = names[str(row["type"])]
            texts = ("Raise your first\n%s %s" % (kind_en, name_en), "%sの%sを\nはじめて飼う" % (kind_ja, name_ja))
            entry = (FISH, texts[0], texts[1], amounts)
            if variant == "g" and row["type"] == LAST_SPECIES:
                # Its Japanese text breaks inside the long name.
                last = (FISH, texts[0], "ゴールドのロングフィン\nネオンテトラをはじめて飼う", amounts)
            else:
                rows.append(entry)
    rows.append(last)
    return rows


DAILY = [
    # (type, en, ja, diamond, gold, experience, like)
    (STAR, "All daily challenges complete", "デイリーチャレンジを\nすべて達成する", 1, 500, 0, 0),
    (FISH, "Feed your fish", "魚にエサをやる", 0, 100, 10, 0),
    (FISH, "Successfully breed your fish", "繁殖を成功させる", 0, 200, 20, 0),
    (FRIEND, "Give a like", "「いいね」で応援する", 0, 0, 0, 1),
    (FRIEND, "Visit 3 people's aquarium", "3人の水槽に遊びにいく", 0, 150, 10, 0),
    (FRIEND, "Feed the fish\nat your friend's aquarium", "友達の水槽でエサやりをする", 0, 0, 10, 1),
]


def write_plist(path, value):
    with open(path, "wb") as f:
        plistlib.dump(value, f, sort_keys=False)


def main():
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "Resources")
    rows = general_rows()
    if len(rows) != GENERAL:
        sys.exit("general challenges: %d, not %d" % (len(rows), GENERAL))
    rows += species_rows()
    if len(rows) != CHALLENGES:
        sys.exit("challenges: %d, not %d" % (len(rows), CHALLENGES))
    plists = os.path.join(resources, "plists")
    challenge = []
    for index, (kind, _, _, (diamond, gold, experience)) in enumerate(rows):
        challenge.append({"id": str(index + 1), "type": str(kind), "reward_diamond": str(diamond),
                          "reward_gold": str(gold), "reward_experience": str(experience)})
    write_plist(os.path.join(plists, "challenge.plist"), challenge)
    write_plist(os.path.join(plists, "challenge_text.plist"),
                {"ja": [row[2] for row in rows], "en": [row[1] for row in rows]})
    daily = [{"id": str(i), "type": str(kind), "reward_diamond": str(d), "reward_gold": str(g),
              "reward_experience": str(e), "reward_like": str(like)}
             for i, (kind, _, _, d, g, e, like) in enumerate(DAILY)]
    daily[0]["type"] = "0"  # the all-complete mission carries no icon
    write_plist(os.path.join(plists, "daily.plist"), daily)
    write_plist(os.path.join(plists, "daily_text.plist"),
                {"ja": [row[2] for row in DAILY], "en": [row[1] for row in DAILY]})


if __name__ == "__main__":
    main()
