"""Serves a static site on 127.0.0.1, as a plain static host would.

Used by tools/web-serve, by the page's tests and by tools/web-bench. Text and
WebAssembly go out compressed with gzip to a browser that accepts it, as any
host of static files does, so that what is transferred is what a player's
phone would fetch. Every answer may be kept by the browser but is checked
first (no-cache, with the file's time); or, as most static hosts answer (the
static-host mode, max_age), kept unchecked for max_age seconds, with an ETag
of the file's content and its time, either answering 304 to a check.
"""

import email.utils
import gzip
import hashlib
import http.server
import os
import posixpath
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".json": "application/json; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".woff2": "font/woff2",
    ".txt": "text/plain; charset=utf-8",
}
# Already compressed: PNG and WOFF2.
COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".json", ".svg", ".txt"}


class CountingWriter:
    """The connection's writer, counting what goes out, headers included."""

    def __init__(self, writer, count):
        self.writer = writer
        self.count = count

    def write(self, data):
        self.count(len(data))
        return self.writer.write(data)

    def __getattr__(self, name):
        return getattr(self.writer, name)


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = "."
    quiet = True
    max_age = None  # seconds an answer is kept unchecked; None: checked every time
    protocol_version = "HTTP/1.1"
    # Headers and body go out in two writes: without TCP_NODELAY, as static
    # hosts set it, the body would wait for the browser's delayed acknowledgement.
    disable_nagle_algorithm = True

    def setup(self):
        super().setup()
        self.wfile = CountingWriter(self.wfile, lambda size: self.server.count_sent(self.path, size))

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if not self.quiet:
            super().log_message(format, *args)

    def do_HEAD(self):  # noqa: N802 (the base class's name)
        self.answer(with_body=False)

    def do_GET(self):  # noqa: N802
        self.answer(with_body=True)

    def file_path(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        path = posixpath.normpath(path)
        parts = [part for part in path.split("/") if part not in ("", ".", "..")]
        full = os.path.join(self.root, *parts)
        if os.path.isdir(full):
            full = os.path.join(full, "index.html")
        return full

    def answer(self, with_body):
        path = self.file_path()
        extension = os.path.splitext(path)[1]
        if not os.path.isfile(path) or extension not in TYPES:
            self.send_error(404)
            return
        modified = int(os.path.getmtime(path))
        tag = self.server.etag(path, modified)
        caching = "no-cache" if self.max_age is None else f"public, max-age={self.max_age}"
        if self.unchanged_for_browser(modified, tag):
            self.send_response(304)
            self.send_header("Cache-Control", caching)
            self.send_header("ETag", tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        compress = extension in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
        body = self.server.body(path, modified, compress)
        self.send_response(200)
        self.send_header("Content-Type", TYPES[extension])
        if extension in COMPRESSED:
            self.send_header("Vary", "Accept-Encoding")
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", caching)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def unchanged_for_browser(self, modified, tag):
        """The browser's check says it holds the file as it is: by its ETag
        where it sends one, else by its time."""
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return tag in [t.strip() for t in tags.split(",")] or tags.strip() == "*"
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                return int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified
            except (TypeError, ValueError):
                pass  # an unreadable date: the file itself, as if not asked
        return False


class CountingServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that went on before an answer was whole drops the connection.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    def __init__(self, address, handler):
        super().__init__(address, handler)
        self.lock = threading.Lock()
        self.sent = {}  # bytes sent for each path asked for, headers included
        self.bodies = {}

    def body(self, path, modified, compress):
        """The file's bytes, compressed once for as long as it stays the same,
        as a host compresses its static files ahead of the requests."""
        key = (path, modified, compress)
        with self.lock:
            if key in self.bodies:
                return self.bodies[key]
        with open(path, "rb") as file:
            body = file.read()
        if compress:
            body = gzip.compress(body, compresslevel=9, mtime=0)
        with self.lock:
            self.bodies[key] = body
        return body

    def etag(self, path, modified):
        """A tag of the file's bytes, as it is now: weak, as the same for its
        compressed answer."""
        key = (path, modified, "etag")
        with self.lock:
            if key in self.bodies:
                return self.bodies[key]
        with open(path, "rb") as file:
            tag = 'W/"' + hashlib.sha256(file.read()).hexdigest()[:32] + '"'
        with self.lock:
            self.bodies[key] = tag
        return tag

    def count_sent(self, path, size):
        with self.lock:
            self.sent[path] = self.sent.get(path, 0) + size


class SiteServer:
    """The site in `root` on 127.0.0.1:`port` (0: any free port), in a thread."""

    def __init__(self, root, port=0, quiet=True, max_age=None):
        handler = type("Handler", (SiteHandler,),
                       {"root": os.path.abspath(root), "quiet": quiet, "max_age": max_age})
        self.httpd = CountingServer(("127.0.0.1", port), handler)
        self.thread = None

    def take_sent(self):
        """Bytes sent for each path since the last call, headers included."""
        with self.httpd.lock:
            sent, self.httpd.sent = self.httpd.sent, {}
        return sent

    @property
    def url(self):
        return f"http://127.0.0.1:{self.httpd.server_address[1]}/"

    def start(self):
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        return self

    def stop(self):
        """Stops serving; once stopped, does nothing."""
        if self.thread:
            self.httpd.shutdown()
            self.thread.join()
            self.thread = None
        self.httpd.server_close()


def main():
    import argparse

    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", help="the site's folder")
    parser.add_argument("--port", type=int, default=8018, help="0 for any free port")
    arguments = parser.parse_args()
    if not os.path.isfile(os.path.join(arguments.root, "index.html")):
        parser.error(f"{arguments.root} holds no index.html: build the site first (tools/web)")
    server = SiteServer(arguments.root, arguments.port, quiet=False)
    print(f"Serving {arguments.root} at {server.url} (Ctrl+C stops)", flush=True)
    try:
        server.httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.httpd.server_close()


if __name__ == "__main__":
    main()
