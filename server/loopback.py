"""What the local servers and the tests' scriptable HTTPS server share: a CA
and a server certificate made with openssl, a threading HTTPS server on
loopback, and the control channel of one JSON command per line on stdin with
one JSON answer per line on stdout."""

import ipaddress
import json
import os
import subprocess
import sys
from http.server import ThreadingHTTPServer


def run_openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def make_certificates(directory, host, days, ca_name):
    """A new CA, and a certificate for host signed by it, in directory: (CA file, certificate, key)."""
    ca_key, ca_pem = os.path.join(directory, "ca.key"), os.path.join(directory, "ca.pem")
    key, csr = os.path.join(directory, "server.key"), os.path.join(directory, "server.csr")
    pem, ext = os.path.join(directory, "server.pem"), os.path.join(directory, "server.ext")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run_openssl("req", "-x509", *ec, "-keyout", ca_key, "-out", ca_pem + ".new", "-days", str(days),
                "-subj", "/CN=" + ca_name,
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
    run_openssl("x509", "-req", "-in", csr, "-CA", ca_pem + ".new", "-CAkey", ca_key, "-CAcreateserial",
                "-out", pem, "-days", str(days), "-extfile", ext)
    os.remove(ca_key)  # nothing more is signed with it
    os.replace(ca_pem + ".new", ca_pem)
    return ca_pem, pem, key


class TlsServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, handler, context):
        super().__init__(address, handler)
        self.tls = context

    def get_request(self):
        # The handshake runs in the request's own thread, not in accept.
        sock, address = self.socket.accept()
        return self.tls.wrap_socket(sock, server_side=True, do_handshake_on_connect=False), address

    def handle_error(self, request, client_address):
        # Refused handshakes and dropped connections are what tests provoke.
        if not isinstance(sys.exc_info()[1], OSError):
            super().handle_error(request, client_address)


def reply(message):
    sys.stdout.write(json.dumps(message) + "\n")
    sys.stdout.flush()


def serve_json_lines(commands):
    """Until stdin ends: each line's command {"cmd": NAME, ...} goes to
    commands[NAME], whose dict is sent back with "ok": true."""
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            command = json.loads(line)
            handler = commands.get(command.get("cmd"))
            if handler is None:
                reply({"ok": False, "error": "unknown command"})
                continue
            answer = {"ok": True}
            answer.update(handler(command) or {})
            reply(answer)
        except (ValueError, KeyError, TypeError) as error:
            reply({"ok": False, "error": str(error)})
