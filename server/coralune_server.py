#!/usr/bin/env python3
"""The local game server and image server of Coralune, on loopback over TLS.

Start: coralune_server.py --data DIR [--clock UNIX_SECONDS] [--game-port N]
       [--image-port N] [--download-no N] [--control]
  Keeps the game state in DIR/coralune.sqlite3, makes a CA for the folder and a
  certificate for "localhost" under DIR/tls, and prints one JSON line:
  {"game_url": ..., "image_url": ..., "ca": ..., "admin_token_file": ...}.
  With --clock the server's clock stands still at that time (the admin page
  moves it); without it the clock is the machine's.

The game server answers POST /page_route.php with the game's commands, and
POST /admin, reached only from loopback with the admin token (header
"Coralune-Admin-Token"), sets its states: form field "action" is one of
  maintenance, update, extend, end   answer every command with that verdict
  normal                             back to ordinary answers
  delay (field "ms")                 wait before every answer
  drop (field "count")               close the next `count` connections unanswered
  clock (field "time")               set the fixed clock
  present (fields "member_id", "title", "coin", "diamond")  a present in that mailbox
The image server answers POST /image/{hd,sd}/{fish,item}/<sheet file name>
with the app package's picture of a sheet that the built-in image list names.

With --control, one JSON command per line on stdin gets one JSON line back
(the tests' channel; end of stdin stops the server):
  {"cmd": "state", "member_id": N}   the account as stored
  {"cmd": "admin", "action": ..., ...}  as the admin page
  {"cmd": "sign_receipt", "data": TEXT}  the store stand-in's signature of purchase data
  {"cmd": "images"}                  the picture paths served so far
  {"cmd": "pages"}                   the page names of the commands received so far
Store receipts ("purchase") are purchase data signed with the data folder's
store key (DIR/store_key) as base64 of HMAC-SHA256: the store stand-in's
format, checked before anything is credited, each order once.
"""

import argparse
import hmac
import json
import os
import random
import secrets
import socket
import ssl
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import loopback  # noqa: E402
from catalogue import REPO, Catalogue, downloadable_sheets  # noqa: E402
from pages import PAGES, BadRequest, Form, Game, Moved, Refused, receipt_signature  # noqa: E402
from store import Store  # noqa: E402

MAX_BODY = 64 * 1024
MAX_DRAINED = 1024 * 1024
MAX_FIELD = 2048
MAX_FIELDS = 2000
# Messages of the verdicts, as the player reads them.
VERDICTS = {
    "maintenance": (2, "Currently under maintenance."),
    "update": (3, "Please update to the latest version."),
    "extend": (4, "This account has been moved to another device."),
    "end": (9, "The service has ended."),
}


def still_valid(pem):
    """The certificate exists and is good for at least one more day."""
    if not os.path.exists(pem):
        return False
    check = subprocess.run(["openssl", "x509", "-checkend", "86400", "-noout", "-in", pem],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return check.returncode == 0


def make_certificates(directory, host="localhost"):
    """A CA made for this data folder, and a server certificate for host signed by it.
    A restart on the same folder keeps them while they are valid, so that clients
    holding the CA go on trusting the servers."""
    os.makedirs(directory, mode=0o700, exist_ok=True)
    ca_pem, pem, key = (os.path.join(directory, name) for name in ("ca.pem", "server.pem", "server.key"))
    if os.path.exists(key) and still_valid(ca_pem) and still_valid(pem):
        return ca_pem, pem, key
    return loopback.make_certificates(directory, host, 30, "Coralune Local CA")


def write_private(path, text):
    """A file only this user reads, written whole or not at all."""
    descriptor = os.open(path + ".new", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "w") as f:
        f.write(text)
    os.replace(path + ".new", path)


def private_key(path):
    """A key of this data folder (the store stand-in's signing key, the sealing
    key of the restore passwords), made on first use and readable by this user only."""
    if not os.path.exists(path):
        write_private(path, secrets.token_hex(32) + "\n")
    with open(path) as f:
        return bytes.fromhex(f.read().strip())


class Clock:
    def __init__(self, fixed):
        self.fixed = fixed
        self.lock = threading.Lock()

    def __call__(self):
        with self.lock:
            return self.fixed if self.fixed is not None else int(time.time())

    def set(self, value):
        with self.lock:
            self.fixed = value


class States:
    """The admin page's states, shared by the request threads."""

    def __init__(self):
        self.lock = threading.Lock()
        self.verdict = None
        self.delay_ms = 0
        self.drops = 0

    def apply(self, action, fields, clock, game):
        if action == "present":
            with game.store.transaction():
                game.give_present(int(fields["member_id"]), fields.get("title", "")[:64], int(fields.get("coin", "0")),
                                  int(fields.get("diamond", "0")))
            return
        with self.lock:
            if action in VERDICTS:
                self.verdict = VERDICTS[action]
            elif action == "normal":
                self.verdict, self.delay_ms, self.drops = None, 0, 0
            elif action == "delay":
                self.delay_ms = max(0, min(int(fields.get("ms", "0")), 120000))
            elif action == "drop":
                self.drops = max(0, min(int(fields.get("count", "1")), 1000))
            elif action == "clock":
                clock.set(int(fields["time"]))
            else:
                raise ValueError("unknown action")

    def take(self):
        """(verdict or None, delay in seconds, whether to drop this answer)."""
        with self.lock:
            drop = self.drops > 0
            if drop:
                self.drops -= 1
            return self.verdict, self.delay_ms / 1000.0, drop


def answer_json(handler, payload, status=200):
    body = json.dumps(payload, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    handler.send_response(status)
    handler.send_header("Content-Type", "application/json; charset=utf-8")
    handler.send_header("Content-Length", str(len(body)))
    handler.end_headers()
    handler.wfile.write(body)


def error_answer(message):
    return {"exception": 1, "exception_message": message}


def read_body(handler):
    """The body, or None after an answer about its length was sent."""
    length = handler.headers.get("Content-Length")
    if length is None or not length.isdigit():
        answer_json(handler, error_answer("The request has no length."))
        return None
    if int(length) > MAX_BODY:
        handler.close_connection = True
        # Read what a client may still be sending, so that it gets the answer,
        # up to a bound; a larger body just loses its connection.
        left = int(length)
        if left > MAX_DRAINED:
            drop_connection(handler)
            return None
        while left > 0:
            chunk = handler.rfile.read(min(left, 65536))
            if not chunk:
                break
            left -= len(chunk)
        answer_json(handler, error_answer("The request is too large."))
        return None
    return handler.rfile.read(int(length))


def parse_form(body):
    """The form's fields; BadRequest when it is not a well-formed form."""
    try:
        text = body.decode("utf-8")
        pairs = urllib.parse.parse_qsl(text, keep_blank_values=True, strict_parsing=bool(text),
                                       encoding="utf-8", errors="strict", max_num_fields=MAX_FIELDS)
    except (UnicodeDecodeError, ValueError):
        raise BadRequest("The request is not a well-formed form.")
    fields = {}
    for key, value in pairs:
        if key in fields:
            raise BadRequest("The field %s is sent twice." % key[:64])
        if len(key) > 128 or len(value) > MAX_FIELD:
            raise BadRequest("A field of the request is too long.")
        fields[key] = value
    return fields


def drop_connection(handler):
    # A zero linger time closes with a reset: the client sees a lost answer.
    handler.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    handler.connection.close()
    handler.close_connection = True


class GameHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "CoraluneLocal"
    context = None  # set before serving: game, states, clock, token

    def log_message(self, format, *args):
        pass  # requests carry account codes and secrets: nothing of them is printed

    def do_GET(self):
        answer_json(self, error_answer("Unknown address."), 404)

    def do_POST(self):
        path = self.path.partition("?")[0]
        if path == "/admin":
            return self.admin()
        if path != "/page_route.php":
            return answer_json(self, error_answer("Unknown address."), 404)
        body = read_body(self)
        if body is None:
            return
        game, states = self.context["game"], self.context["states"]
        verdict, delay, drop = states.take()
        if delay:
            time.sleep(delay)
        if drop:
            return drop_connection(self)
        if verdict:
            return answer_json(self, {"exception": verdict[0], "exception_message": verdict[1]})
        answer_json(self, self.run_command(game, body))

    def run_command(self, game, body):
        try:
            fields = parse_form(body)
            page = fields.get("page", "")
            with GameHandler.lock:
                GameHandler.pages.append(page[:64])
            method = PAGES.get(page)
            if method is None:
                raise BadRequest("Unknown page.")
            if fields.get("platform_type") != "2" or not fields.get("app_version"):
                raise BadRequest("The request does not come from the game.")
            with game.store.transaction():
                answer = method(game, Form(fields))
        except BadRequest as error:
            return error_answer(str(error))
        except Refused as error:
            return error_answer(str(error))
        except Moved:
            code, message = VERDICTS["extend"]
            return {"exception": code, "exception_message": message}
        answer = dict(answer)
        answer["exception"] = 0
        return answer

    def admin(self):
        host = self.client_address[0]
        if host not in ("127.0.0.1", "::1"):
            return answer_json(self, error_answer("Not allowed."), 403)
        token = self.headers.get("Coralune-Admin-Token", "")
        if not hmac.compare_digest(token.encode("utf-8"), self.context["token"].encode("utf-8")):
            return answer_json(self, error_answer("Not allowed."), 403)
        body = read_body(self)
        if body is None:
            return
        try:
            fields = parse_form(body)
            self.context["states"].apply(fields.get("action", ""), fields, self.context["clock"], self.context["game"])
        except (BadRequest, ValueError, KeyError):
            return answer_json(self, error_answer("Unknown admin action."), 400)
        answer_json(self, {"exception": 0})


class ImageHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "CoraluneLocal"
    sheets = frozenset()
    received = None  # paths asked for, for the tests

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.send_error(405)

    def do_POST(self):
        length = self.headers.get("Content-Length", "0")
        if length.isdigit() and 0 < int(length) <= MAX_BODY:
            self.rfile.read(int(length))
        parts = self.path.partition("?")[0].split("/")
        # "", "image", art, family, file name: the name must be one the list names.
        if len(parts) != 5 or parts[:2] != ["", "image"] or parts[2] not in ("hd", "sd") or \
                (parts[3], parts[4]) not in self.sheets:
            self.send_error(404)
            return
        with ImageHandler.lock:
            ImageHandler.received.append(self.path)
        path = os.path.join(REPO, "Resources", "images", "common", parts[2], parts[3], parts[4])
        with open(path, "rb") as f:
            picture = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(picture)))
        self.end_headers()
        self.wfile.write(picture)


ImageHandler.lock = threading.Lock()
ImageHandler.received = []
# The page names of the commands received, in order (only the names: nothing of an account), for the tests.
GameHandler.lock = threading.Lock()
GameHandler.pages = []


def control_loop(store, states, clock, game):
    def state(command):
        with store.lock:
            return {"state": store.dump_member(int(command["member_id"]))}

    def images(command):
        with ImageHandler.lock:
            return {"paths": list(ImageHandler.received)}

    def pages(command):
        with GameHandler.lock:
            return {"pages": list(GameHandler.pages)}

    def sign_receipt(command):
        # The tests' store: it signs the purchase data it hands to the host.
        return {"signature": receipt_signature(game.store_key, command["data"])}

    loopback.serve_json_lines({
        "state": state,
        "sign_receipt": sign_receipt,
        "admin": lambda command: states.apply(command.get("action", ""), {k: str(v) for k, v in command.items()},
                                              clock, game),
        "images": images,
        "pages": pages,
    })


def main():
    parser = argparse.ArgumentParser(description="Coralune's local game server and image server")
    parser.add_argument("--data", required=True)
    parser.add_argument("--clock", type=int)
    parser.add_argument("--game-port", type=int, default=0)
    parser.add_argument("--image-port", type=int, default=0)
    parser.add_argument("--control", action="store_true")
    parser.add_argument("--download-no", type=int, default=0,
                        help="the download number of the service check (0: every listed picture)")
    parser.add_argument("--seed", type=int,
                        help="draw the codes a player is shown (friend codes, restore passwords) from this seed, "
                             "so that a played session's pictures repeat; account codes and secrets stay random")
    parser.add_argument("--session-start", action="store_true",
                        help="new accounts begin past the tutorial with two fish, an item and a present of "
                             "diamonds, as the played session (scripts/run) needs them")
    parser.add_argument("--session-tour", action="store_true",
                        help="with --session-start: new accounts keep the tutorial and get only the present and "
                             "the neighbour, for a played session that follows the tutorial's tour")
    options = parser.parse_args()

    data = os.path.abspath(options.data)
    store = Store(data)
    if options.seed is not None:
        store.shown_random = random.Random(options.seed)
    clock = Clock(options.clock)
    states = States()
    ca, certificate, key = make_certificates(os.path.join(data, "tls"))
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(certificate, key)

    token = secrets.token_hex(16)
    token_file = os.path.join(data, "admin_token")
    write_private(token_file, token + "\n")

    game_pages = Game(store, Catalogue(), clock, options.download_no, private_key(os.path.join(data, "store_key")),
                      private_key(os.path.join(data, "seal_key")))
    game_pages.session_start = options.session_start
    game_pages.session_tour = options.session_tour
    GameHandler.context = {"game": game_pages, "states": states, "clock": clock, "token": token}
    ImageHandler.sheets = frozenset(downloadable_sheets())
    game = loopback.TlsServer(("127.0.0.1", options.game_port), GameHandler, tls)
    image = loopback.TlsServer(("127.0.0.1", options.image_port), ImageHandler, tls)
    for server in (game, image):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    loopback.reply({"game_url": "https://localhost:%d/" % game.server_address[1],
           "image_url": "https://localhost:%d" % image.server_address[1],
           "ca": ca, "admin_token_file": token_file})
    if options.control:
        control_loop(store, states, clock, game_pages)
        os._exit(0)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
