#!/usr/bin/env python3
"""Scriptable HTTPS server on loopback for the tests.

Start: https_test_server.py --dir DIR [--host NAME]
  Makes a fresh CA and a server certificate for NAME (default "localhost")
  in DIR (removed when the server stops), listens on a free port of 127.0.0.1 and prints one JSON line:
  {"port": N, "ca": "DIR/ca.pem"}.

Control: one JSON command per line on stdin, one JSON answer per line on
stdout. End of stdin (the test process went away) stops the server.
  {"cmd": "answer", "path": P, "page": F or null, "once": bool, "status": S,
   "body_hex": H, "content_type": T, "headers": [[name, value]...],
   "delay_ms": D, "reset": bool}
      Answers for requests to path P (and, when F is given, whose form field
      "page" is F). Answers given with "once" are used up one per request,
      before the lasting one. Requests nothing matches get 404.
  {"cmd": "requests"}     every request received, in arrival order
  {"cmd": "wait", "count": N, "timeout_ms": T}   until N requests arrived
  {"cmd": "clear"}        forgets requests and answers
"""

import argparse
import os
import shutil
import socket
import ssl
import struct
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "server"))
from loopback import TlsServer, make_certificates, reply, serve_json_lines  # noqa: E402


class Script:
    """Answers by (path, page) and the record of requests; shared by threads."""

    def __init__(self):
        self.lock = threading.Condition()
        self.clear()

    def clear(self):
        with self.lock:
            self.lasting = {}
            self.once = {}
            self.requests = []

    def add(self, command):
        key = (command["path"], command.get("page"))
        with self.lock:
            if command.get("once"):
                self.once.setdefault(key, []).append(command)
            else:
                self.lasting[key] = command

    def take(self, path, page):
        with self.lock:
            for key in ((path, page), (path, None)):
                if self.once.get(key):
                    return self.once[key].pop(0)
                if key in self.lasting:
                    return self.lasting[key]
        return {"status": 404}

    def record(self, entry):
        with self.lock:
            self.requests.append(entry)
            self.lock.notify_all()

    def mark_answered(self, entry):
        with self.lock:
            entry["answered"] = time.time()

    def snapshot(self):
        with self.lock:
            return [dict(entry) for entry in self.requests]

    def wait(self, count, timeout):
        with self.lock:
            self.lock.wait_for(lambda: len(self.requests) >= count, timeout)
            return len(self.requests)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    script = None  # set before serving

    def log_message(self, format, *args):
        pass  # requests carry account data; nothing of them is printed

    def handle_any(self):
        arrival = time.time()
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        path, _, query = self.path.partition("?")
        form = urllib.parse.parse_qsl(body.decode("utf-8", "replace"), keep_blank_values=True)
        page = next((value for key, value in form if key == "page"), None)
        entry = {
            "method": self.command,
            "path": path,
            "query": query,
            "headers": [[name, value] for name, value in self.headers.items()],
            "form": [[key, value] for key, value in form],
            "body_hex": body.hex(),
            "arrival": arrival,
            "answered": None,  # when the answer (after any delay) began
        }
        self.script.record(entry)
        answer = self.script.take(path, page)
        delay = answer.get("delay_ms", 0) / 1000.0
        if delay > 0:
            time.sleep(delay)
        self.script.mark_answered(entry)
        if answer.get("reset"):
            # Closing with a zero linger time sends a TCP reset.
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
            return
        payload = bytes.fromhex(answer.get("body_hex", ""))
        self.send_response(answer.get("status", 200))
        self.send_header("Content-Type", answer.get("content_type", "application/json"))
        self.send_header("Content-Length", str(len(payload)))
        for name, value in answer.get("headers", []):
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(payload)

    do_GET = do_POST = do_PUT = do_DELETE = handle_any


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--host", default="localhost")
    options = parser.parse_args()

    ca, certificate, key = make_certificates(options.dir, options.host, 2, "Coralune Test CA")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    script = Script()
    Handler.script = script
    server = TlsServer(("127.0.0.1", 0), Handler, context)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    reply({"port": server.server_address[1], "ca": ca})

    def wait(command):
        return {"count": script.wait(command.get("count", 1), command.get("timeout_ms", 10000) / 1000.0)}

    serve_json_lines({
        "answer": lambda command: script.add(command),
        "requests": lambda command: {"requests": script.snapshot()},
        "wait": wait,
        "clear": lambda command: script.clear(),
    })
    # The test process is gone or done: take the keys and certificates along.
    shutil.rmtree(options.dir, ignore_errors=True)
    os._exit(0)


if __name__ == "__main__":
    main()
