#!/usr/bin/env python3
"""Serves the browser build as a static host should: the precompressed copy (.br, else .gz) of a file
when the browser accepts it, with the file's own type, WebAssembly and the manifest typed as the
browser requires, and every answer revalidated (the files keep their names from build to build; the
service worker holds the offline copy).

    web-serve.py FOLDER PORT
"""
import email.utils
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".webp": "image/webp",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, *params = [p.strip() for p in part.split(";")]
        quality = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            codings.add(name.lower())
    return codings


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path) or path.endswith((".gz", ".br")):
            self.send_error(404, "File not found")
            return None
        kind = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        body, coding = path, None
        for name, suffix in ENCODINGS:
            if name in codings and os.path.isfile(path + suffix):
                body, coding = path + suffix, name
                break
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_common(modified)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        f = open(body, "rb")
        self.send_response(200)
        self.send_header("Content-Type", kind)
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_common(modified)
        self.end_headers()
        return f

    def send_common(self, modified):
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")

    def log_message(self, format, *args):
        sys.stderr.write("web-serve: %s %s\n" % (self.address_string(), format % args))


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    os.chdir(folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.serve_forever()


if __name__ == "__main__":
    main()
