"""Serves the web page of a build folder on 127.0.0.1, and nothing else of the folder.

    python3 serve_page.py FOLDER PORT

The page is index.html and every file of FOLDER that a served page file names, followed from
file to file: the page's script, style and manifest, the program and the pack its script loads,
the icons its manifest lists, what its service worker caches. The build's own files (the CMake
cache, object files, the resource pack's sources) are named by none of them and are answered
with 404. Each request asks again, so a rebuild while it serves is seen at once.

Exit status 2, with one line saying why, when the port is not free or not a port.
"""

import http.server
import os
import re
import sys
import urllib.parse

ENTRY = 'index.html'
# The page's files that can name others; pictures, the program and the pack cannot.
TEXT_SUFFIXES = ('.html', '.js', '.mjs', '.css', '.json', '.webmanifest')
# A quoted or parenthesised name with no spaces: "tinselfit.wasm", 'sw.js', url(icons/a.png).
NAMED = re.compile(r'''["'(]([^"'()\s<>]{1,200})["')]''')


def named_files(folder, relative, text):
    """The files of `folder` that `text`, the file at `relative`, names."""
    base = os.path.dirname(relative)
    found = set()
    for name in NAMED.findall(text):
        path = urllib.parse.urlsplit(name).path
        if not path or '://' in name or name.startswith('//'):
            continue
        path = urllib.parse.unquote(path)
        joined = path.lstrip('/') if path.startswith('/') else os.path.join(base, path)
        candidate = os.path.normpath(joined)
        if candidate.startswith('..') or os.path.isabs(candidate):
            continue
        if os.path.isfile(os.path.join(folder, candidate)):
            found.add(candidate.replace(os.sep, '/'))
    return found


def page_files(folder):
    """index.html and every file reachable from it by name."""
    served = set()
    waiting = [ENTRY] if os.path.isfile(os.path.join(folder, ENTRY)) else []
    while waiting:
        relative = waiting.pop()
        if relative in served:
            continue
        served.add(relative)
        if relative.endswith(TEXT_SUFFIXES):
            with open(os.path.join(folder, relative), encoding='utf-8', errors='replace') as f:
                waiting.extend(named_files(folder, relative, f.read()) - served)
    return served


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.data': 'application/octet-stream',
                             '.webmanifest': 'application/manifest+json'})

    def send_head(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip('/')
        if path == '':
            path = ENTRY
        if path not in page_files(self.directory):
            self.send_error(404, 'Not part of the page')
            return None
        self.path = '/' + urllib.parse.quote(path)
        return super().send_head()

    def log_message(self, format, *args):
        # Only what was refused: the rest is the page working.
        if len(args) > 1 and str(args[1]) == '404':
            sys.stderr.write('not served (not part of the page): %s\n' % args[0])


def main():
    if len(sys.argv) != 3:
        sys.stderr.write('usage: serve_page.py FOLDER PORT\n')
        return 2
    folder, port_text = sys.argv[1], sys.argv[2]
    if not port_text.isdigit() or not 1 <= int(port_text) <= 65535:
        sys.stderr.write('--port takes a number from 1 to 65535, not %r\n' % port_text)
        return 2
    port = int(port_text)

    def handler(*args, **kwargs):
        return PageHandler(*args, directory=folder, **kwargs)

    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    except OSError as error:
        sys.stderr.write('cannot serve on 127.0.0.1:%d: %s; choose another port with --port N\n'
                         % (port, error.strerror or error))
        return 2
    print('Tinselfit: http://127.0.0.1:%d/index.html (Ctrl-C stops the server)' % port,
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
