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
import ipaddress
import json
import os
import shutil
import socket
import ssl
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def run_openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def make_certificates(directory, host):
    """A CA of its own, and a server certificate for host signed by it."""
    ca_key = os.path.join(directory, "ca.key")
    ca_pem = os.path.join(directory, "ca.pem")
    key = os.path.join(directory, "server.key")
    csr = os.path.join(directory, "server.csr")
    pem = os.path.join(directory, "server.pem")
    ext = os.path.join(directory, "server.ext")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run_openssl("req", "-x509", *ec, "-keyout", ca_key, "-out", ca_pem, "-days", "2",
                "-subj", "/CN=Coralune Test CA",
                "-addext", "basicConstraints=critical,CA:TRUE",
                "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run_openssl("req", "-new", *ec, "-keyout", key, "-out", csr, "-subj", "/CN=" + host)
    try:
        ipaddress.ip_address(host)
        alt_name = "IP:" + host
    except ValueError:
        alt_name = "DNS:" + host
    with open(ext, "w") as f:
        f.write("subjectAltName=%s\nbasicConstraints=CA:FALSE\n"
                "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n" % alt_name)
    run_openssl("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
                "-out", pem, "-days", "2", "-extfile", ext)
    return ca_pem, pem, key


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


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, context):
        super().__init__(address, Handler)
        self.context = context

    def get_request(self):
        # The handshake runs in the request's own thread, not in accept.
        sock, address = self.socket.accept()
        return self.context.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        error = sys.exc_info()[1]
        # Refused handshakes and dropped connections are what tests provoke.
        if not isinstance(error, OSError):
            super().handle_error(request, client_address)


def reply(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--host", default="localhost")
    options = parser.parse_args()

    ca, certificate, key = make_certificates(options.dir, options.host)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    script = Script()
    Handler.script = script
    server = Server(("127.0.0.1", 0), context)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    reply({"port": server.server_address[1], "ca": ca})

    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            command = json.loads(line)
            name = command.get("cmd")
            if name == "answer":
                script.add(command)
                reply({"ok": True})
            elif name == "requests":
                reply({"ok": True, "requests": script.snapshot()})
            elif name == "wait":
                count = script.wait(command.get("count", 1), command.get("timeout_ms", 10000) / 1000.0)
                reply({"ok": True, "count": count})
            elif name == "clear":
                script.clear()
                reply({"ok": True})
            else:
                reply({"ok": False, "error": "unknown command"})
        except (ValueError, KeyError, TypeError) as error:
            reply({"ok": False, "error": str(error)})
    # The test process is gone or done: take the keys and certificates along.
    shutil.rmtree(options.dir, ignore_errors=True)
    os._exit(0)


if __name__ == "__main__":
    main()
