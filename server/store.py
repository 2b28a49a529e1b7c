"""The game state of the local server: one SQLite file per data folder.

Every statement takes its values as bound parameters. A command's writes run
in one transaction (`Store.transaction`), so a refused command leaves nothing
behind. Account codes and account secrets are kept only as salted hashes; the
restore passwords, which the player is shown again, are checked by their hash
and kept sealed with the data folder's key.
"""

import hashlib
import hmac
import os
import secrets
import sqlite3
import threading
from contextlib import contextmanager

SCHEMA = """
CREATE TABLE IF NOT EXISTS members (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    code_hash TEXT NOT NULL,
    secret_hash TEXT NOT NULL,
    restore_hash TEXT NOT NULL,
    restore_sealed TEXT NOT NULL DEFAULT '',
    salt TEXT NOT NULL,
    friend_code TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    total_experience INTEGER NOT NULL,
    gold INTEGER NOT NULL,
    purchase_gold INTEGER NOT NULL,
    diamond INTEGER NOT NULL,
    purchase_diamond INTEGER NOT NULL,
    gold_ticket INTEGER NOT NULL,
    add_fish_count INTEGER NOT NULL DEFAULT 0,
    add_item_count INTEGER NOT NULL DEFAULT 0,
    add_friend_count INTEGER NOT NULL DEFAULT 0,
    event_bit INTEGER NOT NULL DEFAULT 0,
    token_enable INTEGER NOT NULL DEFAULT 1,
    push_token TEXT NOT NULL DEFAULT '',
    login_count INTEGER NOT NULL DEFAULT 0,
    login_day INTEGER NOT NULL DEFAULT -1,
    sign_in_timestamp INTEGER NOT NULL DEFAULT 0,
    rewarded_level INTEGER NOT NULL DEFAULT 1,
    created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS rewards (
    member_id INTEGER NOT NULL,
    reward_id INTEGER NOT NULL,
    PRIMARY KEY (member_id, reward_id)
);
CREATE TABLE IF NOT EXISTS moved_codes (
    code_hash TEXT PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS waterboxes (
    member_id INTEGER NOT NULL,
    w_i INTEGER NOT NULL,
    moss_count INTEGER NOT NULL DEFAULT 0,
    drop_exp INTEGER NOT NULL DEFAULT 0,
    drop_diamond INTEGER NOT NULL DEFAULT 0,
    light_level INTEGER NOT NULL DEFAULT 0,
    box_flag INTEGER NOT NULL DEFAULT 1,
    grown_ts INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (member_id, w_i)
);
CREATE TABLE IF NOT EXISTS fish (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    member_id INTEGER NOT NULL,
    w_i INTEGER NOT NULL,
    fish_no INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    buy_ts INTEGER NOT NULL,
    hungry_percent INTEGER NOT NULL,
    hungry_ts INTEGER NOT NULL,
    full_grown INTEGER NOT NULL DEFAULT 0,
    full_grown_ts INTEGER NOT NULL,
    shortest_born_ts INTEGER NOT NULL,
    born_step INTEGER NOT NULL DEFAULT 0,
    lock INTEGER NOT NULL DEFAULT 0,
    scale_type INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS items (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    member_id INTEGER NOT NULL,
    w_i INTEGER NOT NULL,
    item_no INTEGER NOT NULL,
    x REAL NOT NULL DEFAULT 0,
    y REAL NOT NULL DEFAULT 0,
    z REAL NOT NULL DEFAULT 0,
    scale_type INTEGER NOT NULL DEFAULT 0,
    flip_x INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS friends (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    member_id INTEGER NOT NULL,
    other_id INTEGER NOT NULL,
    status INTEGER NOT NULL,
    UNIQUE (member_id, other_id)
);
CREATE TABLE IF NOT EXISTS infos (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    member_id INTEGER NOT NULL,
    type INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0,
    timestamp INTEGER NOT NULL,
    other_id INTEGER NOT NULL DEFAULT 0,
    title TEXT NOT NULL DEFAULT '',
    coin INTEGER NOT NULL DEFAULT 0,
    diamond INTEGER NOT NULL DEFAULT 0,
    bonus_rank INTEGER NOT NULL DEFAULT 0,
    bonus_count INTEGER NOT NULL DEFAULT 0,
    received INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS likes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    member_id INTEGER NOT NULL,
    to_member_id INTEGER NOT NULL,
    w_i INTEGER NOT NULL,
    day INTEGER NOT NULL,
    timestamp INTEGER NOT NULL,
    UNIQUE (member_id, to_member_id, w_i, day)
);
CREATE TABLE IF NOT EXISTS receipts (
    order_id TEXT PRIMARY KEY,
    member_id INTEGER NOT NULL,
    product INTEGER NOT NULL,
    timestamp INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
"""


def hash_secret(salt, text):
    return hashlib.sha256((salt + "\0" + text).encode("utf-8")).hexdigest()


def matches(salt, text, stored):
    return hmac.compare_digest(hash_secret(salt, text), stored)


def _keystream(key, nonce, length):
    blocks = (hmac.new(key, b"stream" + nonce + counter.to_bytes(4, "big"), hashlib.sha256).digest()
              for counter in range((length + 31) // 32))
    return b"".join(blocks)[:length]


def seal(key, text):
    """The text encrypted and authenticated with the folder's sealing key
    (HMAC-SHA256 as key stream and as tag), for secrets the player must be
    shown again."""
    nonce = secrets.token_bytes(16)
    plain = text.encode("utf-8")
    cipher = bytes(a ^ b for a, b in zip(plain, _keystream(key, nonce, len(plain))))
    tag = hmac.new(key, b"tag" + nonce + cipher, hashlib.sha256).digest()
    return (nonce + cipher + tag).hex()


def unseal(key, sealed):
    """The text of `seal`, or "" when it is not one this key made."""
    try:
        data = bytes.fromhex(sealed)
    except ValueError:
        return ""
    if len(data) < 48:
        return ""
    nonce, cipher, tag = data[:16], data[16:-32], data[-32:]
    if not hmac.compare_digest(tag, hmac.new(key, b"tag" + nonce + cipher, hashlib.sha256).digest()):
        return ""
    return bytes(a ^ b for a, b in zip(cipher, _keystream(key, nonce, len(cipher)))).decode("utf-8", "replace")



class Store:
    def __init__(self, data_dir):
        os.makedirs(data_dir, exist_ok=True)
        self.path = os.path.join(data_dir, "coralune.sqlite3")
        self.db = sqlite3.connect(self.path, isolation_level=None, check_same_thread=False)
        self.db.row_factory = sqlite3.Row
        self.db.execute("PRAGMA journal_mode=WAL")
        self.db.execute("PRAGMA synchronous=FULL")
        self.db.executescript(SCHEMA)
        self.lock = threading.Lock()
        # Set by --seed: the codes a player is shown are drawn from it, so a played session repeats.
        self.shown_random = None

    def shown_draw(self, below):
        """A number below `below` for a code the player is shown."""
        return self.shown_random.randrange(below) if self.shown_random else secrets.randbelow(below)

    @contextmanager
    def transaction(self):
        """One command: every write or none of them."""
        with self.lock:
            self.db.execute("BEGIN IMMEDIATE")
            try:
                yield self.db
            except BaseException:
                self.db.execute("ROLLBACK")
                raise
            else:
                self.db.execute("COMMIT")

    def one(self, sql, *args):
        return self.db.execute(sql, args).fetchone()

    def all(self, sql, *args):
        return self.db.execute(sql, args).fetchall()

    def run(self, sql, *args):
        return self.db.execute(sql, args)

    def setting(self, key, default=None):
        row = self.one("SELECT value FROM settings WHERE key = ?", key)
        return row["value"] if row else default

    def set_setting(self, key, value):
        self.run("INSERT INTO settings (key, value) VALUES (?, ?) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value", key, str(value))

    def new_friend_code(self):
        # Typed on a number pad: eight digits.
        while True:
            code = "%08d" % self.shown_draw(10 ** 8)
            if not self.one("SELECT 1 FROM members WHERE friend_code = ?", code):
                return code

    def dump_member(self, member_id):
        """Everything stored of one account, for the tests' comparisons."""
        member = self.one("SELECT * FROM members WHERE id = ?", member_id)
        if not member:
            return None
        hidden = {"code_hash", "secret_hash", "restore_hash", "restore_sealed", "salt", "push_token"}
        return {
            "member": {k: member[k] for k in member.keys() if k not in hidden},
            "waterboxes": [dict(r) for r in self.all("SELECT * FROM waterboxes WHERE member_id = ? ORDER BY w_i",
                                                     member_id)],
            "fish": [dict(r) for r in self.all("SELECT * FROM fish WHERE member_id = ? ORDER BY id", member_id)],
            "items": [dict(r) for r in self.all("SELECT * FROM items WHERE member_id = ? ORDER BY id", member_id)],
            "friends": [dict(r) for r in self.all("SELECT * FROM friends WHERE member_id = ? ORDER BY id",
                                                  member_id)],
            "infos": [dict(r) for r in self.all("SELECT * FROM infos WHERE member_id = ? ORDER BY id", member_id)],
            "likes_given": [dict(r) for r in self.all("SELECT * FROM likes WHERE member_id = ? ORDER BY id",
                                                      member_id)],
            "likes_received": [dict(r) for r in self.all("SELECT * FROM likes WHERE to_member_id = ? ORDER BY id",
                                                         member_id)],
        }
