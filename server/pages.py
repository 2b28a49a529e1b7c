"""The game's pages: one function per "page" value of the client's commands.

A page gets the checked form and the store inside the command's transaction
and returns the answer's keys; a refusal raises `Refused`, which undoes every
write of the command and answers with the business-error code.
"""

import base64
import calendar
import hashlib
import hmac
import json
import os
import plistlib
import re
import secrets
import time

from catalogue import REPO
from store import hash_secret, matches, seal, unseal

# Result codes of the answers.
SUCCESS = 0
BUSINESS_ERROR = 1

START = {"gold": 1000, "diamond": 10, "gold_ticket": 0}
FRIEND_LIMIT = 20
FRIEND_DELETES_PER_DAY = 5
LIKES_PER_DAY = 10
RANKING_ROWS = 100
LEVEL_UP_BONUS_GOLD = 100
MAX_WATERBOXES = 9
WATERBOX_DIAMONDS = 100
LOGIN_BONUS_DAYS = 18
LOGIN_BONUS_TABLE = "Resources/plists/login_bonus_%02d.plist"
FISH_HUNGER_SECONDS = 24 * 3600
FISH_BORN_WAIT = 3600
MAX_BUY_COUNT = 99
# What --session-start gives a new account: (species, count) of fish, and an item type.
SESSION_START_FISH = (1, 2)
SESSION_START_ITEM = 64
SESSION_NEIGHBOUR = "Sora"
NAME_LIMIT = 8
DAILY_MISSIONS = 6
# Levels at which an aquarium holds one more fish, and one more item (the client's rule).
FISH_HOLDER_UP_LEVELS = (2, 3, 6, 7, 11, 13, 15, 17, 21, 23, 25, 26, 29, 31, 33, 35, 36, 39, 43, 44, 46, 47, 49, 52,
                         53, 55, 59)
ITEM_HOLDER_UP_LEVELS = (4, 5, 6, 8, 9, 13, 15, 17, 19, 22, 24, 27, 30, 32, 33, 34, 37, 39, 42, 45, 46, 48, 49, 51,
                         53, 55, 59)
FISH_HOLDER_START = 3
ITEM_HOLDER_START = 3
MAX_AMOUNT = 99999999

EXP_PACKS = {1: (200, 1), 2: (650, 3), 3: (1150, 5), 4: (2500, 10), 5: (15000, 50), 6: (80000, 200),
             7: (300000, 500)}
# A fed fish takes a quarter of its hunger per pellet: at most four pellets earn experience.
MEALS_PER_FISH = 4
# A wiped golden dirt gives the most experience.
EXP_PER_MOSS = 10
MAX_SCALE_TYPE = 16
MAX_POSITION = 100000.0
HELP_GOLD = 100
SHARE_BONUS_DIAMONDS = 1
# An aquarium with fish gets dirty and its fish drop stars and diamonds as time passes.
GROW_SECONDS = 2 * 3600
MAX_MOSS, MAX_STAR_EXP, MAX_DROP_DIAMONDS = 10, 20, 3
CHALLENGE_LIST = "Resources/plists/challenge.plist"
CHALLENGE_TEXTS = "Resources/plists/challenge_text.plist"


# What each store product credits: (column, amount). The column names are the
# program's own, never taken from the receipt.
STORE_PRODUCTS = {
    101: ("purchase_gold", 8000), 102: ("purchase_gold", 17000), 103: ("purchase_gold", 27000),
    104: ("purchase_gold", 46000), 105: ("purchase_gold", 95000), 106: ("purchase_gold", 200000),
    201: ("purchase_diamond", 20), 202: ("purchase_diamond", 42), 203: ("purchase_diamond", 65),
    204: ("purchase_diamond", 110), 205: ("purchase_diamond", 240), 206: ("purchase_diamond", 500),
    301: ("add_fish_count", 3), 302: ("add_item_count", 3), 303: ("add_friend_count", 3),
}


CREDIT_STATEMENTS = {
    column: "UPDATE members SET %s = MIN(%s + ?, ?) WHERE id = ?" % (column, column)
    for column in ("purchase_gold", "purchase_diamond", "add_fish_count", "add_item_count", "add_friend_count")
}


def receipt_signature(key, data):
    """The store stand-in's signature of purchase data: base64 of its HMAC-SHA256."""
    return base64.b64encode(hmac.new(key, data.encode("utf-8"), hashlib.sha256).digest()).decode("ascii")


def login_bonus_tables(repo):
    """{table: {day: (coins, diamonds)}}: the app package's login-bonus tables
    where it has them; otherwise the coins grow by the day and every sixth day
    gives diamonds."""
    tables = {}
    for table in (1, 2):
        days = {day: (0, 1) if day % 6 == 0 else (100 * table * day, 0) for day in range(1, LOGIN_BONUS_DAYS + 1)}
        path = os.path.join(repo, LOGIN_BONUS_TABLE % table)
        if os.path.exists(path):
            with open(path, "rb") as f:
                for entry in plistlib.load(f):
                    coins, diamonds = int(entry["gold"]), int(entry["diamond"])
                    days[int(entry["login_count"])] = (coins, 0) if coins >= 1 else (0, diamonds)
        tables[table] = days
    return tables


def challenge_rewards(repo):
    """{challenge id: (coins, diamonds, experience)} of the packaged challenge list."""
    with open(os.path.join(repo, CHALLENGE_LIST), "rb") as f:
        rows = plistlib.load(f)
    return {int(row["id"]): (int(row["reward_gold"]), int(row["reward_diamond"]), int(row["reward_experience"]))
            for row in rows}

def aquarium_challenges(repo):
    """{aquarium count: challenge id} of the "Own N aquariums" challenges, found by their English texts."""
    with open(os.path.join(repo, CHALLENGE_TEXTS), "rb") as f:
        texts = plistlib.load(f)["en"]
    found = {}
    for index, text in enumerate(texts):
        match = re.fullmatch(r"Own ([0-9]+) aquariums", text)
        if match:
            found[int(match.group(1))] = index + 1
    return found


class Refused(Exception):
    """A business error: the command is undone and the player told why."""


class BadRequest(Exception):
    """The form itself is unusable: wrong type, missing or malformed field."""


INT_PATTERN = re.compile(r"-?[0-9]{1,10}\Z")
FLOAT_PATTERN = re.compile(r"-?[0-9]{1,7}(\.[0-9]{1,6})?\Z")


class Form:
    def __init__(self, fields):
        self.fields = fields

    def has(self, key):
        return key in self.fields

    def text(self, key, default=None):
        if key not in self.fields:
            if default is None:
                raise BadRequest("The field %s is missing." % key)
            return default
        return self.fields[key]

    def int(self, key, default=None, low=-2147483648, high=2147483647):
        if key not in self.fields:
            if default is None:
                raise BadRequest("The field %s is missing." % key)
            return default
        value = self.fields[key]
        if not INT_PATTERN.match(value):
            raise BadRequest("The field %s is not a whole number." % key)
        number = int(value)
        if not low <= number <= high:
            raise BadRequest("The field %s is out of range." % key)
        return number

    def float(self, key):
        value = self.text(key)
        if not FLOAT_PATTERN.match(value):
            raise BadRequest("The field %s is not a number." % key)
        return float(value)

    def numbered(self, pattern):
        """(id, value) of every key "prefix<id>suffix" of the pattern "prefix%dsuffix"."""
        prefix, _, suffix = pattern.partition("%d")
        found = []
        for key in self.fields:
            if key.startswith(prefix) and key.endswith(suffix) and len(key) > len(prefix) + len(suffix):
                middle = key[len(prefix):len(key) - len(suffix)] if suffix else key[len(prefix):]
                if middle.isdigit() and len(middle) <= 10:
                    found.append((int(middle), key))
        return found


def day_of(timestamp):
    return timestamp // 86400


def holder_counts(level):
    return (FISH_HOLDER_START + sum(1 for lv in FISH_HOLDER_UP_LEVELS if lv <= level),
            ITEM_HOLDER_START + sum(1 for lv in ITEM_HOLDER_UP_LEVELS if lv <= level))


def valid_name(name):
    stripped = name.strip()
    return 0 < len(stripped) <= NAME_LIMIT and not any(ord(c) < 32 or ord(c) == 127 for c in name)


class Game:
    """The pages, over one store, one catalogue and the server's clock."""

    def __init__(self, store, catalogue, clock, download_no=0, store_key=None, seal_key=None):
        self.download_no = download_no
        self.store_key = store_key
        self.seal_key = seal_key or secrets.token_bytes(32)
        self.rewards = challenge_rewards(REPO)
        self.aquarium_challenges = aquarium_challenges(REPO)
        self.login_bonus = login_bonus_tables(REPO)
        self.store = store
        self.catalogue = catalogue
        self.clock = clock
        # Set by --session-start: new accounts begin as the played session needs them (see _start_past_tutorial);
        # with --session-tour too they keep the tutorial and get only what its tour does not give (_start_for_tour).
        self.session_start = False
        self.session_tour = False

    # Accounts ---------------------------------------------------------------
    def member(self, form, need_secret=False):
        """The account the common fields name; refused unless the code, and the
        secret where the command sends it, are the account's."""
        member_id = form.int("member_id", 0)
        code = form.text("code", "")
        row = self.store.one("SELECT * FROM members WHERE id = ?", member_id) if member_id > 0 else None
        if row is None or not code or not matches("", code, row["code_hash"]):
            if code and self.store.one("SELECT 1 FROM moved_codes WHERE code_hash = ?", hash_secret("", code)):
                raise Moved()
            raise Refused("This account could not be confirmed.")
        if need_secret or form.has("s_code"):
            secret = form.text("s_code", "")
            if not secret or not matches(row["salt"], secret, row["secret_hash"]):
                raise Refused("This account could not be confirmed.")
        return row

    def _issue_codes(self):
        return secrets.token_hex(16), secrets.token_hex(16), "%08X" % self.store.shown_draw(16 ** 8)

    def _new_member(self, name, push_token):
        """A new account with what a new player starts with; its id and the codes it is given."""
        code, secret, restore = self._issue_codes()
        salt = secrets.token_hex(8)
        cursor = self.store.run(
            "INSERT INTO members (code_hash, secret_hash, restore_hash, restore_sealed, salt, friend_code, name,"
            " total_experience, gold, purchase_gold, diamond, purchase_diamond, gold_ticket, push_token, created)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, 0, ?, ?, ?)",
            hash_secret("", code), hash_secret(salt, secret), hash_secret(salt, restore), seal(self.seal_key, restore),
            salt,
            self.store.new_friend_code(), name, START["gold"], START["diamond"], START["gold_ticket"],
            push_token, self.clock())
        member_id = cursor.lastrowid
        self.store.run("INSERT INTO waterboxes (member_id, w_i) VALUES (?, 1)", member_id)
        return member_id, code, secret, restore

    def sign_up(self, form):
        name = form.text("name")
        if not valid_name(name):
            raise Refused("Please choose a name of 1 to 8 characters.")
        fish_count, item_count = holder_counts(1)
        member_id, code, secret, restore = self._new_member(name, form.text("push_token", "")[:512])
        if self.session_start and self.session_tour:
            self._start_for_tour(member_id)
        elif self.session_start:
            self._start_past_tutorial(member_id)
        answer = self._sign_in(self.store.one("SELECT * FROM members WHERE id = ?", member_id))
        answer.update({"code": code, "s_code": secret, "extend_code": restore})
        return answer

    def _start_past_tutorial(self, member_id):
        """A new account of the played session: the tutorial already done, two fish and an item in the first
        aquarium, and a present of diamonds in the mailbox (enough for a second aquarium)."""
        self.store.run("UPDATE members SET event_bit = event_bit | 1 WHERE id = ?", member_id)
        for _ in range(SESSION_START_FISH[1]):
            self._new_fish(member_id, 1, SESSION_START_FISH[0], 0, 0)
        self.store.run("INSERT INTO items (member_id, w_i, item_no, scale_type) VALUES (?, 1, ?, 3)",
                       member_id, SESSION_START_ITEM)
        self._start_for_tour(member_id)

    def _start_for_tour(self, member_id):
        """What the tutorial's tour does not give the played session: a present of diamonds in the mailbox (enough
        for a second aquarium) and, with the first account, a neighbour to visit."""
        self.give_present(member_id, "Welcome", 0, WATERBOX_DIAMONDS)
        if self._value("SELECT COUNT(*) FROM members") == 1:
            self._neighbour()

    def _neighbour(self):
        """Someone for the played session to find, visit, like and ask to be friends: an account nobody signs in
        to (its codes are thrown away), with a fish in its aquarium."""
        neighbour = self._new_member(SESSION_NEIGHBOUR, "")[0]
        self.store.run("UPDATE members SET event_bit = event_bit | 1 WHERE id = ?", neighbour)
        self._new_fish(neighbour, 1, SESSION_START_FISH[0], 0, 0)

    def sign_in(self, form):
        # Every account has a secret: a sign-in without it is refused too.
        return self._sign_in(self.member(form, need_secret=True))

    def sign_restore(self, form):
        friend_code = form.text("friend_code")
        restore = form.text("extend_code")
        row = self.store.one("SELECT * FROM members WHERE friend_code = ?", friend_code)
        if row is None or not matches(row["salt"], restore, row["restore_hash"]):
            raise Refused("The user code or the password is wrong.")
        code, secret, new_restore = self._issue_codes()
        self.store.run("INSERT OR IGNORE INTO moved_codes (code_hash) VALUES (?)", row["code_hash"])
        self.store.run("UPDATE members SET code_hash = ?, secret_hash = ?, restore_hash = ?, restore_sealed = ?"
                       " WHERE id = ?", hash_secret("", code), hash_secret(row["salt"], secret),
                       hash_secret(row["salt"], new_restore), seal(self.seal_key, new_restore), row["id"])
        answer = self._sign_in(self.store.one("SELECT * FROM members WHERE id = ?", row["id"]))
        answer.update({"code": code, "s_code": secret, "extend_code": new_restore})
        return answer

    def _first_login_of_the_day(self, row):
        """On a new day: one more login and its bonus in the mailbox; true then."""
        now = self.clock()
        today = day_of(now)
        if row["login_day"] == today:
            return False
        count = row["login_count"] + 1
        self.store.run("UPDATE members SET login_count = ?, login_day = ? WHERE id = ?", count, today, row["id"])
        # The first table serves the first 18 logins, the second every later one.
        table = 1 if count <= LOGIN_BONUS_DAYS else 2
        day = count % LOGIN_BONUS_DAYS or LOGIN_BONUS_DAYS
        coins, diamonds = self.login_bonus[table][day]
        self.store.run("INSERT INTO infos (member_id, type, timestamp, bonus_rank, bonus_count, coin, diamond)"
                       " VALUES (?, 9, ?, ?, ?, ?, ?)", row["id"], now, table, day, coins, diamonds)
        return True

    def _sign_in(self, row):
        first = self._first_login_of_the_day(row)
        self.store.run("UPDATE members SET sign_in_timestamp = ? WHERE id = ?", self.clock(), row["id"])
        return self.player_data(row["id"], own=True, first_login=first)

    def check_online(self, form):
        return {"download_no": self.download_no}

    def reload(self, form):
        row = self.member(form)
        return self.player_data(row["id"], own=True, first_login=self._first_login_of_the_day(row))

    push_reload = reload

    def finish_tutorial(self, form):
        row = self.member(form)
        self.store.run("UPDATE members SET event_bit = event_bit | 1 WHERE id = ?", row["id"])
        if form.has("item_x"):
            items = self.store.all("SELECT id FROM items WHERE member_id = ? AND w_i = 1", row["id"])
            if len(items) == 1:
                self.store.run("UPDATE items SET x = ?, y = ?, z = ?, scale_type = ?, flip_x = ? WHERE id = ?",
                               form.float("item_x"), form.float("item_y"), form.float("item_z"),
                               form.int("item_scale_type", low=0, high=16), form.int("item_flip_x", low=0, high=1),
                               items[0]["id"])
        return self.player_data(row["id"], own=True)

    def rename(self, form):
        row = self.member(form)
        name = form.text("name")
        if not valid_name(name):
            raise Refused("Please choose a name of 1 to 8 characters.")
        self.store.run("UPDATE members SET name = ? WHERE id = ?", name, row["id"])
        return {"name": name}

    def update_push_token(self, form):
        row = self.member(form)
        self.store.run("UPDATE members SET push_token = ? WHERE id = ?", form.text("push_token")[:512], row["id"])
        return {}

    def togle_token_enable(self, form):
        row = self.member(form)
        enable = 0 if row["token_enable"] else 1
        self.store.run("UPDATE members SET token_enable = ? WHERE id = ?", enable, row["id"])
        return {"member_token_enable": enable}

    # What the set-up reads ---------------------------------------------------
    def money(self, member_id):
        row = self.store.one("SELECT * FROM members WHERE id = ?", member_id)
        level = self.catalogue.level_of(row["total_experience"])
        fish_count, item_count = holder_counts(level)
        return {
            "gold": row["gold"], "purchase_gold": row["purchase_gold"], "diamond": row["diamond"],
            "purchase_diamond": row["purchase_diamond"], "gold_ticket": row["gold_ticket"],
            "fish_count": fish_count, "add_fish_count": row["add_fish_count"],
            "item_count": item_count, "add_item_count": row["add_item_count"],
            "friend_count": FRIEND_LIMIT, "add_friend_count": row["add_friend_count"],
            "total_experience": row["total_experience"],
        }

    def fish_record(self, fish):
        return {
            "c_w_b_i": fish["w_i"], "fish_id": fish["id"], "fish_no": fish["fish_no"], "fish_rank": fish["rank"],
            "kind_type": fish["kind"], "fish_buy_timestamp": fish["buy_ts"],
            "fish_hungry_percent": fish["hungry_percent"], "fish_hungry_percent_update_timestamp": fish["hungry_ts"],
            "fish_full_grown": self._full_grown(fish), "fish_full_grown_timestamp": fish["full_grown_ts"],
            "fish_shortest_born_timestamp": fish["shortest_born_ts"], "fish_born_step": fish["born_step"],
            "fish_lock": fish["lock"], "fish_scale_type": fish["scale_type"],
        }

    def _full_grown(self, fish):
        return 1 if fish["full_grown"] or self.clock() >= fish["full_grown_ts"] else 0

    @staticmethod
    def item_record(item):
        return {
            "c_w_b_i": item["w_i"], "item_id": item["id"], "item_no": item["item_no"], "item_x": item["x"],
            "item_y": item["y"], "item_z": item["z"], "item_scale_type": item["scale_type"],
            "item_flip_x": item["flip_x"],
        }

    def _let_time_pass(self, member_id):
        """Dirt and drops that came since each aquarium was last looked at: every
        period an aquarium with fish gets one more dirt and two more stars' worth
        of experience, every day one diamond, each up to its limit."""
        now = self.clock()
        start = now - now % GROW_SECONDS
        for box in self.store.all("SELECT * FROM waterboxes WHERE member_id = ?", member_id):
            held = self._value("SELECT COUNT(*) FROM fish WHERE member_id = ? AND w_i = ?", member_id, box["w_i"])
            if box["grown_ts"] <= 0 or box["grown_ts"] > now or not held:
                self.store.run("UPDATE waterboxes SET grown_ts = ? WHERE member_id = ? AND w_i = ?", start,
                               member_id, box["w_i"])
                continue
            periods = (now - box["grown_ts"]) // GROW_SECONDS
            if periods <= 0:
                continue
            grown = box["grown_ts"] + periods * GROW_SECONDS
            days = grown // 86400 - box["grown_ts"] // 86400
            self.store.run("UPDATE waterboxes SET moss_count = MIN(moss_count + ?, ?), drop_exp = MIN(drop_exp + ?, ?),"
                           " drop_diamond = MIN(drop_diamond + ?, ?), grown_ts = ? WHERE member_id = ? AND w_i = ?",
                           periods, MAX_MOSS, 2 * periods, MAX_STAR_EXP, days, MAX_DROP_DIAMONDS, grown, member_id,
                           box["w_i"])

    def _aquariums(self, member_id, answer, own):
        self._let_time_pass(member_id)
        for index, box in enumerate(self.store.all("SELECT * FROM waterboxes WHERE member_id = ? ORDER BY w_i",
                                                   member_id)):
            record = {"w_i": box["w_i"], "m_c": box["moss_count"], "w_l_d_l": box["light_level"],
                      "w_b_f": box["box_flag"]}
            if own:
                record.update({"d_e_c": box["drop_exp"], "d_d_c": box["drop_diamond"]})
            answer["waterbox_%d" % index] = record
        for index, fish in enumerate(self.store.all("SELECT * FROM fish WHERE member_id = ? ORDER BY id",
                                                    member_id)):
            answer["fish_%d" % index] = self.fish_record(fish)
        for index, item in enumerate(self.store.all("SELECT * FROM items WHERE member_id = ? ORDER BY id",
                                                    member_id)):
            answer["item_%d" % index] = self.item_record(item)

    def other_player(self, member_id):
        return self.store.one("SELECT id, name, total_experience, sign_in_timestamp FROM members WHERE id = ?",
                              member_id)

    def _friend_record(self, friend):
        other = self.other_player(friend["other_id"])
        return {
            "friend_id": friend["id"], "friend_member_id": other["id"], "status": friend["status"],
            "friend_member_name": other["name"], "friend_member_total_experience": other["total_experience"],
            "friend_member_sign_in_stamp": other["sign_in_timestamp"],
            "friend_moss_count": self._value("SELECT COALESCE(SUM(moss_count), 0) FROM waterboxes"
                                             " WHERE member_id = ?", other["id"]),
            "f_m_w_c": self._value("SELECT COUNT(*) FROM waterboxes WHERE member_id = ?", other["id"]),
        }

    def _friends(self, member_id, answer):
        rows = self.store.all("SELECT * FROM friends WHERE member_id = ? ORDER BY id", member_id)
        for index, friend in enumerate(rows):
            answer["friend_%d" % index] = self._friend_record(friend)

    def _value(self, sql, *args):
        return self.store.one(sql, *args)[0]

    def _infos(self, member_id, answer):
        rows = self.store.all("SELECT * FROM infos WHERE member_id = ? AND received = 0 ORDER BY id DESC", member_id)
        for index, info in enumerate(rows):
            entry = {"info_id": info["id"], "info_type": info["type"], "info_status": info["status"],
                     "info_timestamp": info["timestamp"]}
            if info["type"] == 9:
                entry.update({"info_bridge_login_bonus_rank": info["bonus_rank"],
                              "info_bridge_login_bonus_count": info["bonus_count"]})
            elif info["type"] in (10, 20, 21):
                entry.update({"info_bridge_present_coin": info["coin"], "info_bridge_present_diamond": info["diamond"]})
            elif info["type"] == 30:
                entry.update({"app_news_title": info["title"], "app_news_coin": info["coin"],
                              "app_news_diamond": info["diamond"]})
            else:
                other = self.other_player(info["other_id"])
                if other is None:
                    continue
                entry.update({"info_other_member_id": other["id"], "info_other_member_name": other["name"],
                              "info_other_member_total_experience": other["total_experience"],
                              "info_other_member_sign_in_timestamp": other["sign_in_timestamp"]})
            answer["info_%d" % index] = entry

    def _likes(self, member_id, answer):
        today = day_of(self.clock())
        answer["favo_t_count"] = self._value("SELECT COUNT(*) FROM likes WHERE member_id = ? AND day = ?",
                                             member_id, today)
        answer["favo_tm_count"] = LIKES_PER_DAY
        latest = self.store.one("SELECT MAX(id) FROM likes WHERE to_member_id = ?", member_id)[0]
        answer["favo_latest_id"] = latest or 0

    def player_data(self, member_id, own, first_login=False):
        row = self.store.one("SELECT * FROM members WHERE id = ?", member_id)
        now = self.clock()
        answer = {"timestamp": now, "member_id": row["id"], "friend_code": row["friend_code"], "name": row["name"],
                  "sign_in_timestamp": row["sign_in_timestamp"], "member_event_bit": row["event_bit"]}
        if first_login:
            # Only then: the login count is what queues the login-bonus board.
            answer["login_count"] = row["login_count"]
        answer.update(self.money(member_id))
        self._aquariums(member_id, answer, own)
        if own:
            # The password for moving the account, which the settings show.
            answer["extend_code"] = unseal(self.seal_key, row["restore_sealed"])
            answer["member_token_enable"] = row["token_enable"]
            for mission in range(DAILY_MISSIONS):
                answer["day_%d" % mission] = 0
            today = day_of(now)
            answer["fdtc"] = int(self.store.setting("friend_delete:%d:%d" % (member_id, today), "0"))
            answer["fdtmc"] = FRIEND_DELETES_PER_DAY
            answer["x_e_t"] = 0
            answer["pickup1"] = 0
            self._friends(member_id, answer)
            self._infos(member_id, answer)
            self._likes(member_id, answer)
            self._achievements(member_id, answer)
        return answer

    def _cleared_challenges(self, member_id):
        """The challenges the account has cleared: so far those of the aquariums it owns."""
        owned = self._value("SELECT COUNT(*) FROM waterboxes WHERE member_id = ?", member_id)
        return sorted(cid for count, cid in self.aquarium_challenges.items() if count <= owned)

    def _achievements(self, member_id, answer):
        for index, cid in enumerate(self._cleared_challenges(member_id)):
            answer["mca_ids_%d" % index] = cid
        received = self.store.all("SELECT reward_id FROM rewards WHERE member_id = ? ORDER BY reward_id", member_id)
        for index, reward in enumerate(received):
            answer["mra_ids_%d" % index] = reward["reward_id"]

    # Spending ----------------------------------------------------------------
    def _charge(self, member_id, coins=0, diamonds=0, gold_tickets=0):
        """Takes the amounts, free coins and diamonds before purchased ones;
        refused when the player does not hold them."""
        row = self.store.one("SELECT * FROM members WHERE id = ?", member_id)
        if coins < 0 or diamonds < 0 or gold_tickets < 0:
            raise Refused("The price is not valid.")
        if coins > row["gold"] + row["purchase_gold"]:
            raise Refused("Not enough coins.")
        if diamonds > row["diamond"] + row["purchase_diamond"]:
            raise Refused("Not enough diamonds.")
        if gold_tickets > row["gold_ticket"]:
            raise Refused("Not enough gold tickets.")
        free_gold = min(coins, row["gold"])
        free_diamond = min(diamonds, row["diamond"])
        self.store.run("UPDATE members SET gold = gold - ?, purchase_gold = purchase_gold - ?, diamond = diamond - ?,"
                       " purchase_diamond = purchase_diamond - ?, gold_ticket = gold_ticket - ? WHERE id = ?",
                       free_gold, coins - free_gold, free_diamond, diamonds - free_diamond, gold_tickets, member_id)

    def _grant(self, member_id, coins=0, diamonds=0, gold_tickets=0, experience=0):
        self.store.run("UPDATE members SET gold = MIN(gold + ?, ?), diamond = MIN(diamond + ?, ?),"
                       " gold_ticket = MIN(gold_ticket + ?, ?), total_experience = total_experience + ?"
                       " WHERE id = ?", coins, MAX_AMOUNT, diamonds, MAX_AMOUNT, gold_tickets, MAX_AMOUNT,
                       experience, member_id)

    def _level(self, member_id):
        return self.catalogue.level_of(self._value("SELECT total_experience FROM members WHERE id = ?", member_id))

    def _waterbox(self, member_id, w_i):
        box = self.store.one("SELECT * FROM waterboxes WHERE member_id = ? AND w_i = ?", member_id, w_i)
        if box is None:
            raise Refused("This aquarium does not exist.")
        return box

    def _own_fish(self, member_id, fish_id, fish_no=None):
        fish = self.store.one("SELECT * FROM fish WHERE id = ? AND member_id = ?", fish_id, member_id)
        if fish is None or (fish_no is not None and fish["fish_no"] != fish_no):
            raise Refused("This fish is not in your aquarium.")
        return fish

    def _fish_capacity(self, member_id):
        money = self.money(member_id)
        return money["fish_count"] + money["add_fish_count"]

    def _item_capacity(self, member_id):
        money = self.money(member_id)
        return money["item_count"] + money["add_item_count"]

    def _new_fish(self, member_id, w_i, fish_no, rank, kind, born=False):
        now = self.clock()
        cursor = self.store.run(
            "INSERT INTO fish (member_id, w_i, fish_no, rank, kind, buy_ts, hungry_percent, hungry_ts, full_grown_ts,"
            " shortest_born_ts) VALUES (?, ?, ?, ?, ?, ?, 100, ?, ?, ?)",
            member_id, w_i, fish_no, rank, kind, now, now, now + self.catalogue.grow_seconds(fish_no),
            now + self.catalogue.grow_seconds(fish_no) + FISH_BORN_WAIT)
        return self.store.one("SELECT * FROM fish WHERE id = ?", cursor.lastrowid)

    def _answer_with_money(self, member_id, answer=None):
        result = self.money(member_id)
        result.update(answer or {})
        return result

    def _pay_for(self, member_id, sent, expected, count, held, capacity, things):
        """Charges count times the catalogue's unit price, which the client must
        have named; refused when the aquarium has no room for them."""
        if sent != expected or sum(expected) <= 0:
            raise Refused("The price has changed.")
        if held + count > capacity:
            raise Refused("The aquarium has no room for more %s." % things)
        self._charge(member_id, *(value * count for value in expected))

    def fish_insert(self, form):
        row = self.member(form)
        fish_no = form.int("fish_no", low=1, high=224)
        kind = form.int("kind_type", low=0, high=1)
        count = form.int("buy_count", low=1, high=MAX_BUY_COUNT)
        w_i = form.int("c_w_b_i")
        self._waterbox(row["id"], w_i)
        price = self.catalogue.fish[fish_no]
        if self._level(row["id"]) < price.level:
            raise Refused("Your level is too low for this fish.")
        coins, diamonds, tickets = form.int("spend_gold"), form.int("spend_diamond"), form.int("spend_gold_ticket")
        if kind == 1:
            expected = (0, 0, price.gold_tickets)
            if count != 1 or price.gold_tickets <= 0:
                raise Refused("This fish cannot be bought so.")
        elif diamonds > 0:
            expected = (0, price.diamonds, 0)
        else:
            expected = (price.coins, 0, 0)
        self._pay_for(row["id"], (coins, diamonds, tickets), expected, count,
                      self._value("SELECT COUNT(*) FROM fish WHERE member_id = ? AND w_i = ?", row["id"], w_i),
                      self._fish_capacity(row["id"]), "fish")
        answer = {}
        for index in range(count):
            answer["fish_%d" % index] = self.fish_record(self._new_fish(row["id"], w_i, fish_no, 0, kind))
        return self._answer_with_money(row["id"], answer)

    def item_insert(self, form):
        row = self.member(form)
        item_no = form.int("item_no", low=1, high=316)
        count = form.int("buy_count", low=1, high=MAX_BUY_COUNT)
        w_i = form.int("c_w_b_i")
        self._waterbox(row["id"], w_i)
        price = self.catalogue.items[item_no]
        if self._level(row["id"]) < price.level:
            raise Refused("Your level is too low for this item.")
        coins, diamonds, tickets = form.int("spend_gold"), form.int("spend_diamond"), form.int("spend_gold_ticket")
        if price.gold_tickets > 0:
            expected = (0, 0, price.gold_tickets)
        elif diamonds > 0 or price.coins == 0:
            expected = (0, price.diamonds, 0)
        else:
            expected = (price.coins, 0, 0)
        self._pay_for(row["id"], (coins, diamonds, tickets), expected, count,
                      self._value("SELECT COUNT(*) FROM items WHERE member_id = ? AND w_i = ?", row["id"], w_i),
                      self._item_capacity(row["id"]), "items")
        answer = {}
        for index in range(count):
            cursor = self.store.run("INSERT INTO items (member_id, w_i, item_no, scale_type) VALUES (?, ?, ?, 3)",
                                    row["id"], w_i, item_no)
            answer["item_%d" % index] = self.item_record(self.store.one("SELECT * FROM items WHERE id = ?",
                                                                        cursor.lastrowid))
        return self._answer_with_money(row["id"], answer)

    def buy_waterbox(self, form):
        row = self.member(form)
        if form.int("spend_gold") != 0 or form.int("spend_diamond") != WATERBOX_DIAMONDS:
            raise Refused("The price has changed.")
        count = self._value("SELECT COUNT(*) FROM waterboxes WHERE member_id = ?", row["id"])
        if count >= MAX_WATERBOXES:
            raise Refused("You cannot have more aquariums.")
        self._charge(row["id"], diamonds=WATERBOX_DIAMONDS)
        w_i = self._value("SELECT MAX(w_i) FROM waterboxes WHERE member_id = ?", row["id"]) + 1
        self.store.run("INSERT INTO waterboxes (member_id, w_i) VALUES (?, ?)", row["id"], w_i)
        answer = {"waterbox_0": {"w_i": w_i, "m_c": 0, "d_e_c": 0, "d_d_c": 0, "w_l_d_l": 0, "w_b_f": 1}}
        cleared = self.aquarium_challenges.get(count + 1)
        if cleared:
            answer["pca_ids_0"] = cleared
        return self._answer_with_money(row["id"], answer)

    def _sale_price(self, fish):
        return self.catalogue.fish_sell_price(fish["fish_no"], fish["kind"], fish["buy_ts"], self._full_grown(fish),
                                              self.clock())

    def _sell(self, member_id, fish):
        if fish["lock"]:
            raise Refused("A locked fish cannot be sold.")
        price = self._sale_price(fish)
        # A gold fish sells for gold tickets' worth of coins, as the client shows it.
        self._grant(member_id, coins=price)
        self.store.run("DELETE FROM fish WHERE id = ?", fish["id"])

    def fish_delete(self, form):
        row = self.member(form)
        fish = self._own_fish(row["id"], form.int("fish_id"), form.int("fish_no"))
        if fish["w_i"] != form.int("c_w_b_i"):
            raise Refused("This fish is not in this aquarium.")
        self._sell(row["id"], fish)
        return self._answer_with_money(row["id"], {"fish_id": fish["id"]})

    def fishes_delete(self, form):
        row = self.member(form)
        w_i = form.int("c_w_b_i")
        answer = {}
        for index, (fish_id, key) in enumerate(sorted(form.numbered("sfs_no_%d"))):
            fish = self._own_fish(row["id"], fish_id, form.int(key))
            if fish["w_i"] != w_i:
                raise Refused("This fish is not in this aquarium.")
            self._sell(row["id"], fish)
            answer["sfs_did_%d" % index] = fish_id
        return self._answer_with_money(row["id"], answer)

    def item_delete(self, form):
        row = self.member(form)
        item = self.store.one("SELECT * FROM items WHERE id = ? AND member_id = ?", form.int("item_id"), row["id"])
        if item is None or item["item_no"] != form.int("item_no") or item["w_i"] != form.int("c_w_b_i"):
            raise Refused("This item is not in your aquarium.")
        self._grant(row["id"], coins=self.catalogue.items[item["item_no"]].sell)
        self.store.run("DELETE FROM items WHERE id = ?", item["id"])
        return self._answer_with_money(row["id"], {"item_id": item["id"]})

    def fish_born(self, form):
        row = self.member(form)
        w_i = form.int("c_w_b_i")
        first = self._own_fish(row["id"], form.int("pair_1_fish_id"), form.int("pair_fish_no"))
        second = self._own_fish(row["id"], form.int("pair_2_fish_id"), form.int("pair_fish_no"))
        now = self.clock()
        if first["id"] == second["id"] or first["w_i"] != w_i or second["w_i"] != w_i:
            raise Refused("These fish cannot breed.")
        if first["kind"] != form.int("pair_fish_kind_type") or second["kind"] != first["kind"]:
            raise Refused("These fish cannot breed.")
        for parent in (first, second):
            if not self._full_grown(parent) or now < parent["shortest_born_ts"]:
                raise Refused("These fish cannot breed yet.")
        held = self._value("SELECT COUNT(*) FROM fish WHERE member_id = ? AND w_i = ?", row["id"], w_i)
        if held + 1 > self._fish_capacity(row["id"]):
            raise Refused("The aquarium has no room for more fish.")
        next_birth = now + FISH_BORN_WAIT
        self.store.run("UPDATE fish SET born_step = 1, shortest_born_ts = ? WHERE id IN (?, ?)", next_birth,
                       first["id"], second["id"])
        young = self._new_fish(row["id"], w_i, first["fish_no"], 0, first["kind"])
        answer = {"fish_0": self.fish_record(self._own_fish(row["id"], first["id"])),
                  "fish_1": self.fish_record(self._own_fish(row["id"], second["id"])),
                  "fish_2": self.fish_record(young)}
        return self._answer_with_money(row["id"], answer)

    def grow_fish(self, form):
        row = self.member(form)
        answer = {}
        for index, (position, key) in enumerate(sorted(form.numbered("grow_fish_id_%d"))):
            fish = self._own_fish(row["id"], form.int(key), form.int("grow_fish_no_%d" % position))
            if self._full_grown(fish):
                self.store.run("UPDATE fish SET full_grown = 1 WHERE id = ?", fish["id"])
            answer["fish_%d" % index] = self.fish_record(self._own_fish(row["id"], fish["id"]))
        return self._answer_with_money(row["id"], answer)

    def _grow_now(self, member_id, fish):
        self.store.run("UPDATE fish SET full_grown = 1, full_grown_ts = MIN(full_grown_ts, ?) WHERE id = ?",
                       self.clock(), fish["id"])

    def direct_grow_fish(self, form):
        row = self.member(form)
        fish = self._own_fish(row["id"], form.int("fish_id"), form.int("fish_no"))
        if self._full_grown(fish):
            raise Refused("This fish is already grown.")
        price = self.catalogue.direct_grow_diamonds(fish["fish_no"], fish["buy_ts"], 0, self.clock())
        if form.int("spend_diamond") != price:
            raise Refused("The price has changed.")
        self._charge(row["id"], diamonds=price)
        self._grow_now(row["id"], fish)
        return self._answer_with_money(row["id"], {"fish_0": self.fish_record(self._own_fish(row["id"], fish["id"]))})

    def direct_grow_fishes(self, form):
        row = self.member(form)
        total = 0
        grown = []
        for fish_id, key in sorted(form.numbered("sfs_no_%d")):
            fish = self._own_fish(row["id"], fish_id, form.int(key))
            if self._full_grown(fish):
                continue
            total += self.catalogue.direct_grow_diamonds(fish["fish_no"], fish["buy_ts"], 0, self.clock())
            grown.append(fish)
        if form.int("spend_diamond") != total:
            raise Refused("The price has changed.")
        self._charge(row["id"], diamonds=total)
        answer = {}
        for index, fish in enumerate(grown):
            self._grow_now(row["id"], fish)
            answer["fish_%d" % index] = self.fish_record(self._own_fish(row["id"], fish["id"]))
        return self._answer_with_money(row["id"], answer)

    def fish_lock(self, form):
        row = self.member(form)
        fish = self._own_fish(row["id"], form.int("fish_id"), form.int("fish_no"))
        self.store.run("UPDATE fish SET lock = ? WHERE id = ?", 0 if fish["lock"] else 1, fish["id"])
        return {"fish_0": self.fish_record(self._own_fish(row["id"], fish["id"]))}

    # Social ------------------------------------------------------------------
    def _friend_row(self, member_id, other_id):
        return self.store.one("SELECT * FROM friends WHERE member_id = ? AND other_id = ?", member_id, other_id)

    @staticmethod
    def _search_row(other):
        return {"friend_search_member_id": other["id"], "friend_search_member_name": other["name"],
                "friend_search_member_total_experience": other["total_experience"],
                "friend_search_member_sign_in_timestamp": other["sign_in_timestamp"]}

    def friend_search(self, form):
        row = self.member(form)
        if form.has("search_code"):
            others = self.store.all("SELECT * FROM members WHERE friend_code = ? AND id != ?",
                                    form.text("search_code"), row["id"])
        else:
            others = self.store.all("SELECT * FROM members WHERE id != ? AND id NOT IN"
                                    " (SELECT other_id FROM friends WHERE member_id = ?) ORDER BY id DESC LIMIT 10",
                                    row["id"], row["id"])
        return {"friend_search_%d" % index: self._search_row(other) for index, other in enumerate(others)}

    def _friend_count(self, member_id):
        return self._value("SELECT COUNT(*) FROM friends WHERE member_id = ? AND status = 3", member_id)

    def friend_request(self, form):
        row = self.member(form)
        other_id = form.int("friend_request_member_id")
        if other_id == row["id"] or self.other_player(other_id) is None:
            raise Refused("This player cannot be found.")
        if self._friend_row(row["id"], other_id):
            raise Refused("A request or friendship with this player already exists.")
        if self._friend_count(row["id"]) >= FRIEND_LIMIT + row["add_friend_count"]:
            raise Refused("You cannot have more friends.")
        now = self.clock()
        self.store.run("INSERT INTO friends (member_id, other_id, status) VALUES (?, ?, 1)", row["id"], other_id)
        self.store.run("INSERT INTO friends (member_id, other_id, status) VALUES (?, ?, 2)", other_id, row["id"])
        self.store.run("INSERT INTO infos (member_id, type, timestamp, other_id) VALUES (?, 1, ?, ?)",
                       other_id, now, row["id"])
        # The new sent-request row.
        return {"friend_0": self._friend_record(self._friend_row(row["id"], other_id))}

    def _drop_friendship(self, member_id, other_id):
        self.store.run("DELETE FROM friends WHERE (member_id = ? AND other_id = ?) OR (member_id = ? AND other_id = ?)",
                       member_id, other_id, other_id, member_id)
        self.store.run("DELETE FROM infos WHERE type = 1 AND ((member_id = ? AND other_id = ?) OR"
                       " (member_id = ? AND other_id = ?))", member_id, other_id, other_id, member_id)

    def _own_friend_row(self, member_id, friend_id, status):
        friend = self.store.one("SELECT * FROM friends WHERE id = ? AND member_id = ?", friend_id, member_id)
        if friend is None or friend["status"] != status:
            raise Refused("This friend cannot be found.")
        return friend

    def friend_request_delete(self, form):
        row = self.member(form)
        friend = self._own_friend_row(row["id"], form.int("friend_id"), 1)
        self._drop_friendship(row["id"], friend["other_id"])
        return {"delete_friend_ids_0": friend["id"]}

    def friend_delete(self, form):
        row = self.member(form)
        friend = self._own_friend_row(row["id"], form.int("friend_id"), 3)
        key = "friend_delete:%d:%d" % (row["id"], day_of(self.clock()))
        deleted = int(self.store.setting(key, "0"))
        if deleted >= FRIEND_DELETES_PER_DAY:
            raise Refused("You cannot remove more friends today.")
        self.store.set_setting(key, deleted + 1)
        self._drop_friendship(row["id"], friend["other_id"])
        return {"delete_friend_ids_0": friend["id"]}

    def _answer_request(self, form, approve):
        row = self.member(form)
        other_id = form.int("friend_member_id")
        friend = self._friend_row(row["id"], other_id)
        if friend is None or friend["status"] != 2:
            raise Refused("This request cannot be found.")
        answer = {}
        if form.has("info_id"):
            info_id = form.int("info_id")
            if self.store.run("UPDATE infos SET status = 1 WHERE id = ? AND member_id = ?", info_id,
                              row["id"]).rowcount:
                answer["read_info_ids_0"] = info_id
        if approve:
            if self._friend_count(row["id"]) >= FRIEND_LIMIT + row["add_friend_count"]:
                raise Refused("You cannot have more friends.")
            self.store.run("UPDATE friends SET status = 3 WHERE (member_id = ? AND other_id = ?) OR"
                           " (member_id = ? AND other_id = ?)", row["id"], other_id, other_id, row["id"])
            answer["friend_0"] = self._friend_record(self._friend_row(row["id"], other_id))
        else:
            self._drop_friendship(row["id"], other_id)
            answer["delete_friend_ids_0"] = friend["id"]
        return answer

    def friend_approval_ok(self, form):
        return self._answer_request(form, True)

    def friend_approval_ng(self, form):
        return self._answer_request(form, False)

    def visit_friend(self, form):
        row = self.member(form)
        other_id = form.int("friend_member_id")
        friend = self._friend_row(row["id"], other_id)
        if other_id == row["id"] or self.other_player(other_id) is None:
            raise Refused("This player cannot be found.")
        if form.has("info_id"):
            self.store.run("UPDATE infos SET status = 1 WHERE id = ? AND member_id = ?", form.int("info_id"),
                           row["id"])
        answer = self.player_data(other_id, own=False)
        if friend is None or friend["status"] != 3:
            # Only friends may feed and clean there.
            answer["member_not_control"] = 1
        today = day_of(self.clock())
        for index, like in enumerate(self.store.all("SELECT w_i FROM likes WHERE member_id = ? AND to_member_id = ?"
                                                    " AND day = ? ORDER BY w_i", row["id"], other_id, today)):
            answer["favo_w_id_%d" % index] = like["w_i"]
        answer["favo_t_count"] = self._value("SELECT COUNT(*) FROM likes WHERE member_id = ? AND day = ?",
                                             row["id"], today)
        answer["favo_tm_count"] = LIKES_PER_DAY
        return answer

    def tweet(self, form):
        """A posted share: once a day a present of diamonds waits in the mailbox,
        and the answer brings the mailbox rows with it."""
        row = self.member(form)
        key = "share_bonus:%d:%d" % (row["id"], day_of(self.clock()))
        if self.store.setting(key) is not None:
            return {}
        self.store.set_setting(key, 1)
        self.store.run("INSERT INTO infos (member_id, type, timestamp, diamond) VALUES (?, 10, ?, ?)", row["id"],
                       self.clock(), SHARE_BONUS_DIAMONDS)
        answer = {"t_b_s": 1}
        self._infos(row["id"], answer)
        return answer

    # Mailbox -----------------------------------------------------------------
    def info_already_read(self, form):
        row = self.member(form)
        self.store.run("UPDATE infos SET status = 1 WHERE id = ? AND member_id = ?", form.int("info_id"), row["id"])
        return {}

    def info_already_read_all(self, form):
        row = self.member(form)
        self.store.run("UPDATE infos SET status = 1 WHERE member_id = ?", row["id"])
        return {}

    def _receive(self, form, types):
        row = self.member(form)
        info_id = form.int("receive_present_info_id")
        info = self.store.one("SELECT * FROM infos WHERE id = ? AND member_id = ? AND received = 0", info_id,
                              row["id"])
        if info is None or info["type"] not in types:
            raise Refused("This present has already been received.")
        self._grant(row["id"], coins=info["coin"], diamonds=info["diamond"])
        self.store.run("UPDATE infos SET received = 1, status = 1 WHERE id = ?", info_id)
        return self._answer_with_money(row["id"], {"received_present_info_ids_0": info_id})

    def give_present(self, member_id, title, coin, diamond):
        if self.other_player(member_id) is None or coin < 0 or diamond < 0:
            raise ValueError("no such member or amount")
        self.store.run("INSERT INTO infos (member_id, type, timestamp, title, coin, diamond) VALUES (?, 30, ?, ?, ?, ?)",
                       member_id, self.clock(), title, coin, diamond)

    def receive_login_bonus(self, form):
        return self._receive(form, (9,))

    def receive_present(self, form):
        return self._receive(form, (10, 20, 21, 30, 31))

    # Likes -------------------------------------------------------------------
    def favorite(self, form):
        row = self.member(form, need_secret=True)
        other_id = form.int("fm_id_%d")
        w_i = form.int("fw_id_%d")
        if other_id == row["id"] or self.other_player(other_id) is None:
            raise Refused("This aquarium cannot be liked.")
        self._waterbox(other_id, w_i)
        now = self.clock()
        today = day_of(now)
        if self._value("SELECT COUNT(*) FROM likes WHERE member_id = ? AND day = ?", row["id"], today) >= \
                LIKES_PER_DAY:
            raise Refused("You cannot give more likes today.")
        if self.store.one("SELECT 1 FROM likes WHERE member_id = ? AND to_member_id = ? AND w_i = ? AND day = ?",
                          row["id"], other_id, w_i, today):
            raise Refused("You have already liked this aquarium today.")
        self.store.run("INSERT INTO likes (member_id, to_member_id, w_i, day, timestamp) VALUES (?, ?, ?, ?, ?)",
                       row["id"], other_id, w_i, today, now)
        # "favo_ok" is what the client's like button waits for.
        return {"favo_ok": 1,
                "favo_t_count": self._value("SELECT COUNT(*) FROM likes WHERE member_id = ? AND day = ?",
                                            row["id"], today), "favo_tm_count": LIKES_PER_DAY}

    def _month_of(self, timestamp):
        moment = time.gmtime(timestamp)
        return moment.tm_year, moment.tm_mon

    def _ranking(self, year, month):
        """(member, name, total experience, likes) of the month, most likes first."""
        start = calendar.timegm((year, month, 1, 0, 0, 0))
        end = calendar.timegm((year + month // 12, month % 12 + 1, 1, 0, 0, 0))
        return self.store.all(
            "SELECT m.id AS id, m.name AS name, m.total_experience AS exp, COUNT(*) AS point FROM likes l"
            " JOIN members m ON m.id = l.to_member_id WHERE l.timestamp >= ? AND l.timestamp < ?"
            " GROUP BY m.id ORDER BY point DESC, m.id LIMIT ?", start, end, RANKING_ROWS)

    @staticmethod
    def _ranking_rows(answer, pattern, rows):
        rank, previous = 0, None
        for index, row in enumerate(rows):
            if row["point"] != previous:
                rank, previous = index + 1, row["point"]
            answer[pattern % index] = {"favo_r_id": index, "favo_r_rank": rank, "favo_r_mid": row["id"],
                                       "favo_r_point": row["point"], "favo_r_name": row["name"],
                                       "favo_r_exp": row["exp"]}

    def favorite_page(self, form):
        """The month's like ranking, last month's result and the likes the player's aquariums received."""
        row = self.member(form)
        form.int("favo_lgt", 0, low=0, high=2 ** 62)
        form.int("favo_lrgt", 0, low=0, high=2 ** 62)
        seen = form.int("favo_l_latest_id", 0)
        now = self.clock()
        year, month = self._month_of(now)
        last_year, last_month = (year, month - 1) if month > 1 else (year - 1, 12)
        answer = {"favo_y": year, "favo_m": month, "favo_gt": now, "favo_rgt": now}
        self._ranking_rows(answer, "favo_r_%d", self._ranking(year, month))
        self._ranking_rows(answer, "favo_rr_%d", self._ranking(last_year, last_month))
        history = self.store.all(
            "SELECT l.id AS id, l.w_i AS w_i, l.timestamp AS timestamp, m.id AS member, m.name AS name,"
            " m.total_experience AS exp FROM likes l JOIN members m ON m.id = l.member_id"
            " WHERE l.to_member_id = ? ORDER BY l.id DESC LIMIT ?", row["id"], RANKING_ROWS)
        for index, like in enumerate(history):
            answer["favo_h_%d" % index] = {"favo_h_lid": like["id"], "favo_h_lwb": like["w_i"],
                                           "favo_h_mid": like["member"], "favo_h_name": like["name"],
                                           "favo_h_exp": like["exp"], "favo_h_stamp": like["timestamp"]}
        self._likes(row["id"], answer)
        answer["favo_cup"] = self._value("SELECT COUNT(*) FROM likes WHERE to_member_id = ? AND id > ?", row["id"],
                                         seen)
        return answer

    # Store receipts -----------------------------------------------------------
    def purchase(self, form):
        """A store purchase: the purchase data the store signed, checked with the
        store's key, credited once per order."""
        row = self.member(form)
        if not form.has("purchase_android_json"):
            raise Refused("The store receipt could not be verified.")
        data = form.text("purchase_android_json")
        if self.store_key is None or not hmac.compare_digest(form.text("purchase_android_signature", ""),
                                                            receipt_signature(self.store_key, data)):
            raise Refused("The store receipt could not be verified.")
        try:
            receipt = json.loads(data)
            order = receipt["orderId"]
            product = int(receipt["productId"])
            state = receipt.get("purchaseState", 0)
        except (ValueError, KeyError, TypeError):
            raise Refused("The store receipt could not be verified.")
        if not isinstance(order, str) or not order or product not in STORE_PRODUCTS or state != 0:
            raise Refused("The store receipt could not be verified.")
        if self.store.one("SELECT 1 FROM receipts WHERE order_id = ?", order):
            raise Refused("This purchase has already been credited.")
        self.store.run("INSERT INTO receipts (order_id, member_id, product, timestamp) VALUES (?, ?, ?, ?)", order,
                       row["id"], product, self.clock())
        column, amount = STORE_PRODUCTS[product]
        self.store.run(CREDIT_STATEMENTS[column], amount, MAX_AMOUNT, row["id"])
        return self._answer_with_money(row["id"])

    def _visited_box(self, form, row):
        """The aquarium a mode was played in: the player's own, or a friend's when visiting."""
        owner = row["id"]
        if form.has("friend_member_id"):
            owner = form.int("friend_member_id")
            friend = self._friend_row(row["id"], owner)
            if friend is None or friend["status"] != 3:
                raise Refused("This player cannot be found.")
        self._let_time_pass(owner)
        return owner, self._waterbox(owner, form.int("c_w_b_i"))

    def _experience_gain(self, form, row, bound):
        total = form.int("total_experience", low=0)
        gain = total - row["total_experience"]
        if gain < 0 or gain > bound:
            raise Refused("The experience does not match what was played.")
        return gain

    def _apply_hunger(self, form, owner, box):
        fish = self.store.all("SELECT * FROM fish WHERE member_id = ? AND w_i = ?", owner, box["w_i"])
        now = self.clock()
        for each in fish:
            key = "fish_%d_hungry_percent" % each["id"]
            if not form.has(key):
                continue
            hunger = form.int(key, low=0, high=100)
            stamp = min(form.int("fish_%d_hungry_percent_update_timestamp" % each["id"], low=0, high=2 ** 62), now)
            self.store.run("UPDATE fish SET hungry_percent = ?, hungry_ts = ? WHERE id = ?", hunger, stamp, each["id"])
        return len(fish) * MEALS_PER_FISH

    def _apply_cleaning(self, form, row, owner, box):
        moss_left = form.int("m_c", low=0)
        if moss_left > box["moss_count"]:
            raise Refused("The aquarium does not hold that much dirt.")
        bound = (box["moss_count"] - moss_left) * EXP_PER_MOSS
        self.store.run("UPDATE waterboxes SET moss_count = ? WHERE member_id = ? AND w_i = ?", moss_left, owner,
                       box["w_i"])
        if owner == row["id"]:
            stars = form.int("d_e_g_c", 0, low=0)
            diamonds = form.int("d_d_g_c", 0, low=0)
            if stars > box["drop_exp"] or diamonds > box["drop_diamond"]:
                raise Refused("The aquarium does not hold that much.")
            self.store.run("UPDATE waterboxes SET drop_exp = drop_exp - ?, drop_diamond = drop_diamond - ?"
                           " WHERE member_id = ? AND w_i = ?", stars, diamonds, owner, box["w_i"])
            self._grant(row["id"], diamonds=diamonds)
            bound += stars
        elif moss_left < box["moss_count"]:
            self.store.run("INSERT INTO infos (member_id, type, timestamp, other_id) VALUES (?, 2, ?, ?)", owner,
                           self.clock(), row["id"])
        return bound

    def _set_experience(self, member_id, gain):
        self.store.run("UPDATE members SET total_experience = total_experience + ? WHERE id = ?", gain, member_id)

    def close_food_mode(self, form):
        row = self.member(form)
        owner, box = self._visited_box(form, row)
        self._set_experience(row["id"], self._experience_gain(form, row, self._apply_hunger(form, owner, box)))
        return {"total_experience": self.money(row["id"])["total_experience"]}

    def close_clean_mode(self, form):
        row = self.member(form)
        owner, box = self._visited_box(form, row)
        self._set_experience(row["id"], self._experience_gain(form, row, self._apply_cleaning(form, row, owner, box)))
        return self._answer_with_money(row["id"])

    def _level_rewards(self, member_id):
        """The bonuses of every level reached and not yet rewarded, as the level-up board shows them."""
        row = self.store.one("SELECT * FROM members WHERE id = ?", member_id)
        level = self.catalogue.level_of(row["total_experience"])
        answer = {}
        if level <= row["rewarded_level"]:
            return answer
        old_fish, old_items = holder_counts(row["rewarded_level"])
        new_fish, new_items = holder_counts(level)
        reached = range(row["rewarded_level"] + 1, level + 1)
        fish = [t for t, price in sorted(self.catalogue.fish.items()) if price.level in reached]
        items = [t for t, price in sorted(self.catalogue.items.items()) if price.level in reached]
        for index, fish_no in enumerate(fish):
            answer["levelup_bonus_fish_%d" % index] = fish_no
        for index, item_no in enumerate(items):
            answer["levelup_bonus_item_%d" % index] = item_no
        if new_fish > old_fish:
            answer["levelup_bonus_fish_holder_0"] = new_fish - old_fish
        if new_items > old_items:
            answer["levelup_bonus_item_holder_0"] = new_items - old_items
        coins = LEVEL_UP_BONUS_GOLD * len(reached)
        answer["levelup_bonus_gold_0"] = coins
        self._grant(member_id, coins=coins)
        self.store.run("UPDATE members SET rewarded_level = ? WHERE id = ?", level, member_id)
        return answer

    def level_up(self, form):
        row = self.member(form)
        owner, box = self._visited_box(form, row)
        if form.has("level_up_type_food"):
            bound = self._apply_hunger(form, owner, box)
        elif form.has("level_up_type_clean"):
            bound = self._apply_cleaning(form, row, owner, box)
        else:
            raise BadRequest("The field level_up_type_food is missing.")
        self._set_experience(row["id"], self._experience_gain(form, row, bound))
        answer = self._level_rewards(row["id"])
        return self._answer_with_money(row["id"], answer)

    def exp_insert(self, form):
        row = self.member(form)
        pack = EXP_PACKS.get(form.int("buy_exp_no"))
        if pack is None:
            raise Refused("This experience pack does not exist.")
        if form.int("spend_gold") != 0 or form.int("spend_diamond") != pack[1]:
            raise Refused("The price has changed.")
        self._charge(row["id"], diamonds=pack[1])
        level = self._level(row["id"])
        self._set_experience(row["id"], pack[0])
        answer = {}
        if self._level(row["id"]) > level:
            answer = self._level_rewards(row["id"])
            answer["challenge_levelup"] = 1
        return self._answer_with_money(row["id"], answer)

    def help_gold(self, form):
        row = self.member(form)
        owns = self._value("SELECT COUNT(*) FROM fish WHERE member_id = ?", row["id"]) + \
            self._value("SELECT COUNT(*) FROM items WHERE member_id = ?", row["id"])
        if owns or row["gold"] + row["purchase_gold"] >= self.catalogue.fish[1].coins:
            raise Refused("You still have enough to go on.")
        self.store.run("UPDATE members SET gold = ? WHERE id = ?", HELP_GOLD, row["id"])
        return self._answer_with_money(row["id"])

    def reward(self, form):
        row = self.member(form)
        reward_id = form.int("reward_id")
        amounts = self.rewards.get(reward_id)
        if amounts is None:
            raise Refused("This challenge does not exist.")
        sent = (form.int("reward_gold"), form.int("reward_diamond"), form.int("reward_experience"))
        if sent != amounts:
            raise Refused("The reward has changed.")
        if self.store.one("SELECT 1 FROM rewards WHERE member_id = ? AND reward_id = ?", row["id"], reward_id):
            raise Refused("This reward has already been received.")
        self.store.run("INSERT INTO rewards (member_id, reward_id) VALUES (?, ?)", row["id"], reward_id)
        level = self._level(row["id"])
        self._grant(row["id"], coins=amounts[0], diamonds=amounts[1], experience=amounts[2])
        answer = {}
        if self._level(row["id"]) > level:
            answer = self._level_rewards(row["id"])
            answer["challenge_levelup"] = 1
        return self._answer_with_money(row["id"], answer)

    # Edit mode ---------------------------------------------------------------
    def _apply_status(self, form, member_id):
        if not form.has("w_s_w_i"):
            return
        w_i = form.int("w_s_w_i")
        self._waterbox(member_id, w_i)
        if form.has("w_l_d_l"):
            self.store.run("UPDATE waterboxes SET light_level = ? WHERE member_id = ? AND w_i = ?",
                           form.int("w_l_d_l", low=0, high=10), member_id, w_i)
        if form.has("w_b_f"):
            self.store.run("UPDATE waterboxes SET box_flag = ? WHERE member_id = ? AND w_i = ?",
                           form.int("w_b_f", low=0, high=1), member_id, w_i)

    def _apply_fish_edits(self, form, member_id):
        for fish_id, key in form.numbered("fish_%d_scale_type"):
            self._own_fish(member_id, fish_id)
            self.store.run("UPDATE fish SET scale_type = ? WHERE id = ?", form.int(key, low=0, high=MAX_SCALE_TYPE),
                           fish_id)
        moved = set()
        for fish_id, key in form.numbered("fish_%d_destination_waterbox_id"):
            w_i = form.int(key)
            self._waterbox(member_id, w_i)
            self._own_fish(member_id, fish_id)
            self.store.run("UPDATE fish SET w_i = ? WHERE id = ?", w_i, fish_id)
            moved.add(w_i)
        for w_i in moved:
            held = self._value("SELECT COUNT(*) FROM fish WHERE member_id = ? AND w_i = ?", member_id, w_i)
            if held > self._fish_capacity(member_id):
                raise Refused("The aquarium has no room for more fish.")

    def _position(self, form, key):
        value = form.float(key)
        if not -MAX_POSITION <= value <= MAX_POSITION:
            raise BadRequest("The field %s is out of range." % key)
        return value

    def _apply_item_edits(self, form, member_id):
        for item_id, key in form.numbered("item_%d_x"):
            item = self.store.one("SELECT * FROM items WHERE id = ? AND member_id = ?", item_id, member_id)
            if item is None:
                raise Refused("This item is not in your aquarium.")
            prefix = "item_%d_" % item_id
            self.store.run("UPDATE items SET x = ?, y = ?, z = ?, scale_type = ?, flip_x = ? WHERE id = ?",
                           self._position(form, prefix + "x"), self._position(form, prefix + "y"),
                           self._position(form, prefix + "z"),
                           form.int(prefix + "scale_type", low=0, high=MAX_SCALE_TYPE),
                           form.int(prefix + "flip_x", low=0, high=1), item_id)
        moved = set()
        for item_id, key in form.numbered("item_%d_destination_waterbox_id"):
            w_i = form.int(key)
            self._waterbox(member_id, w_i)
            if self.store.one("SELECT 1 FROM items WHERE id = ? AND member_id = ?", item_id, member_id) is None:
                raise Refused("This item is not in your aquarium.")
            self.store.run("UPDATE items SET w_i = ? WHERE id = ?", w_i, item_id)
            moved.add(w_i)
        for w_i in moved:
            held = self._value("SELECT COUNT(*) FROM items WHERE member_id = ? AND w_i = ?", member_id, w_i)
            if held > self._item_capacity(member_id):
                raise Refused("The aquarium has no room for more items.")

    def _aquarium_answer(self, member_id):
        answer = {}
        self._aquariums(member_id, answer, own=True)
        return answer

    def fish_update_sync(self, form):
        row = self.member(form)
        self._apply_fish_edits(form, row["id"])
        self._apply_status(form, row["id"])
        return self._aquarium_answer(row["id"])

    change_waterbox_status = fish_update_sync
    change_waterbox_status_and_fish = fish_update_sync

    def item_update_sync(self, form):
        row = self.member(form)
        self._apply_item_edits(form, row["id"])
        self._apply_status(form, row["id"])
        return self._aquarium_answer(row["id"])

    item_update = item_update_sync


PAGES = {
    name: getattr(Game, name) for name in (
        "check_online", "sign_up", "sign_in", "sign_restore", "reload", "push_reload", "finish_tutorial", "rename",
        "update_push_token", "togle_token_enable", "fish_insert", "item_insert", "buy_waterbox", "fish_delete",
        "fishes_delete", "item_delete", "fish_born", "grow_fish", "direct_grow_fish", "direct_grow_fishes",
        "fish_lock", "friend_search", "friend_request", "friend_request_delete", "friend_delete",
        "friend_approval_ok", "friend_approval_ng", "visit_friend", "tweet", "info_already_read",
        "info_already_read_all", "receive_login_bonus", "receive_present", "favorite", "favorite_page", "purchase",
        "close_food_mode", "close_clean_mode", "level_up", "exp_insert", "help_gold", "reward", "fish_update_sync",
        "change_waterbox_status", "change_waterbox_status_and_fish", "item_update_sync", "item_update")
}


class Moved(Exception):
    """The account has been taken to another device."""

