"""Loopback HTTP and HTTPS file server of the online benchmarks.

Usage: loopback_server.py ROOT CERT KEY. Prints "<http port> <https port>" once both listen.
GET and HEAD serve the files of ROOT with their length. Paths below "/trickle/" send 16 KiB
every 20 ms; paths below "/stall/" send the headers and then nothing for a minute.
"""

import http.server
import os
import ssl
import sys
import threading
import time

root, cert, key = sys.argv[1:4]
CHUNK = 1 << 20


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def handle_one(self, body):
        mode, path = "", self.path.split("?")[0]
        for prefix in ("/trickle/", "/stall/"):
            if path.startswith(prefix):
                mode, path = prefix.strip("/"), "/" + path[len(prefix):]
        full = os.path.join(root, path.lstrip("/"))
        if ".." in path.split("/") or not os.path.isfile(full):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        size = os.path.getsize(full)
        self.send_response(200)
        self.send_header("Content-Type", "audio/wav" if full.endswith(".wav") else "application/octet-stream")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if not body:
            return
        with open(full, "rb") as f:
            if mode == "stall":
                time.sleep(60)
            elif mode == "trickle":
                while chunk := f.read(16384):
                    self.wfile.write(chunk)
                    time.sleep(0.02)
            elif isinstance(self.connection, ssl.SSLSocket):
                while chunk := f.read(CHUNK):
                    self.wfile.write(chunk)
            else:
                self.connection.sendfile(f)

    def do_GET(self):
        try:
            self.handle_one(True)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def do_HEAD(self):
        self.handle_one(False)


class PlainServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)


class TlsServer(PlainServer):
    # The handshake runs in the request's thread, so one slow client holds up no other.
    def finish_request(self, request, client_address):
        try:
            request = context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return
        super().finish_request(request, client_address)


plain = PlainServer(("127.0.0.1", 0), Handler)
tls = TlsServer(("127.0.0.1", 0), Handler)
threading.Thread(target=tls.serve_forever, daemon=True).start()
print(plain.server_address[1], tls.server_address[1], flush=True)
plain.serve_forever()
