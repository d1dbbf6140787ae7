#!/usr/bin/env python3
"""The web page kept on the device, in a real headless Chromium served from 127.0.0.1.

A first visit installs the page's service worker, which keeps every file of the build in a
cache named after the build; Chromium finds the page installable (its manifest and icons).
With the server stopped the page loads again and plays: the splash screen, then a click to the
main menu. A new build served at the same address replaces the old one's cache, and with the
server stopped again the page that loads is the new build's.

    offline_test.py --web build-web
"""

import argparse
import http.server
import json
import os
import re
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

from browser_test import Checks, DevToolsPipe, UncachedHandler, browser_flags, find_chromium

WORKER = 'tinselfit-sw.js'
# What a new build changes, as the test serves it: the worker's cache name and the page.
NEW_BUILD_MARK = '<meta name="tinselfit-build" content="next">'
LOAD_SECONDS = 120


class Server:
    """Serves the web build on a fixed port, stopped and started again at the same address,
    as the current build or as a next one."""

    def __init__(self, web_dir):
        self.web_dir = web_dir
        self.next_build = False
        self.port = None
        self.httpd = None

    def handler(self):
        server = self

        class Handler(UncachedHandler):
            # Nothing is in the browser's HTTP cache: offline, only the worker can serve.
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=server.web_dir, **kwargs)

            def do_GET(self):
                path = self.path.split('?', 1)[0]
                if server.next_build and path == '/' + WORKER:
                    body = open(os.path.join(server.web_dir, WORKER), 'rb').read()
                    self.send_bytes(re.sub(rb"tinselfit-([0-9a-f]+)'", rb"tinselfit-\1-next'",
                                           body, count=1), 'text/javascript')
                elif server.next_build and path == '/index.html':
                    body = open(os.path.join(server.web_dir, 'index.html'), 'rb').read()
                    self.send_bytes(body.replace(b'</head>', NEW_BUILD_MARK.encode() +
                                                 b'\n</head>'), 'text/html')
                else:
                    super().do_GET()

        return Handler

    def start(self):
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', self.port or 0),
                                                     self.handler())
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def base(self):
        return 'http://127.0.0.1:%d/' % self.port

    def answers(self):
        try:
            urllib.request.urlopen(self.base() + 'index.html', timeout=5).close()
            return True
        except (urllib.error.URLError, OSError):
            return False


class Browser(DevToolsPipe):
    """A page the server no longer serves becomes the browser's error page, whose session may
    never answer: calls give up after a while, and the page is attached again after a
    navigation, as its document may live in another process by then."""

    call_seconds = 30


def evaluate(browser, expression):
    """An expression's value in the page; a promise is waited for."""
    result = browser.page('Runtime.evaluate', expression=expression, returnByValue=True,
                          awaitPromise=True)
    return result.get('result', {}).get('value')


def wait_for_value(browser, expression, wanted, seconds):
    deadline = time.monotonic() + seconds
    value = None
    while time.monotonic() < deadline:
        try:
            value = evaluate(browser, expression)
        except RuntimeError:
            value = None  # the page is between two documents
        if value == wanted:
            return True, value
        time.sleep(0.3)
    return False, value


CACHES = 'caches.keys().then(function (names) { return names.join(","); })'
CONTROLLED = '!!navigator.serviceWorker.controller'


def cached_files(browser, cache):
    return evaluate(browser, 'caches.open(%s).then(function (c) { return c.keys(); })'
                    '.then(function (r) { return r.map(function (q) { return new URL(q.url)'
                    '.pathname.slice(1); }).sort(); })' % json.dumps(cache)) or []


def open_page(browser, url):
    """Opens url and waits until the new document is the one the page speaks for."""
    try:
        evaluate(browser, 'window.tinselfitLeftPage = true')
    except RuntimeError:
        pass
    browser.page('Page.navigate', url=url)
    deadline = time.monotonic() + LOAD_SECONDS
    while time.monotonic() < deadline:
        try:
            if evaluate(browser, 'window.tinselfitLeftPage === undefined && '
                        'document.readyState !== "loading"'):
                return
        except RuntimeError:
            try:
                browser.attach()
            except (RuntimeError, StopIteration):
                pass
        time.sleep(0.3)


def shows(browser, scene, seconds):
    return wait_for_value(browser, '!!window.tinselfitLog && window.tinselfitLog.indexOf(%s) '
                          '>= 0' % json.dumps('I/Scene: ' + scene), True, seconds)[0]


def plays(browser, checks, what):
    """The splash screen shows; a click on its play button opens the main menu."""
    shown = shows(browser, 'SplashActivity', LOAD_SECONDS)
    checks.check(what + ': the splash screen shows', shown)
    if not shown:
        return
    box = evaluate(browser, '(function () { var r = document.getElementById("canvas")'
                   '.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()')
    x, y = box[0] + 398 / 768.0 * box[2], box[1] + (1024 - 177) / 1024.0 * box[3]
    time.sleep(0.6)
    for kind in ('mousePressed', 'mouseReleased'):
        browser.page('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                     clickCount=1)
    checks.check(what + ': a click on the play button opens the main menu',
                 shows(browser, 'HelloWorld', 60))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--web', required=True, help='the web build folder (build-web)')
    options = parser.parse_args()
    chromium = find_chromium()
    if chromium is None:
        print('FAILED no chromium on PATH (apt-get install chromium, or set TINSELFIT_CHROMIUM)')
        return 1
    web_dir = os.path.abspath(options.web)
    if not os.path.isfile(os.path.join(web_dir, WORKER)):
        print('FAILED %s has no %s: build it again (bash .ci/web --build-only)' % (web_dir,
                                                                                WORKER))
        return 1
    worker_source = open(os.path.join(web_dir, WORKER), encoding='utf-8').read()
    cache = re.search(r"var CACHE = '([^']+)'", worker_source).group(1)
    kept = sorted(json.loads('[' + re.search(r'var KEPT = \[([^\]]*)\]', worker_source)
                             .group(1).replace("'", '"') + ']'))
    checks = Checks()
    for name in ('tinselfit.js', 'tinselfit.wasm', 'tinselfit.data', 'index.html',
                 'tinselfit.webmanifest', 'icon-192.png', 'icon-512.png'):
        checks.check('the worker keeps ' + name, name in kept)

    server = Server(web_dir)
    server.start()
    work = tempfile.mkdtemp(prefix='tinselfit-offline-')
    flags = browser_flags(os.path.join(work, 'profile'))
    browser = Browser(chromium, flags, 'about:blank')
    try:
        open_page(browser, server.base() + 'index.html')
        plays(browser, checks, 'first visit')
        controlled, _ = wait_for_value(browser, CONTROLLED, True, LOAD_SECONDS)
        checks.check('the first visit installs the service worker', controlled)
        ok, names = wait_for_value(browser, CACHES, cache, 30)
        checks.check('its cache is named after the build', ok, 'caches: %s' % names)
        files = cached_files(browser, cache)
        checks.check('its cache holds every file of the build', files == kept,
                     'missing: %s' % sorted(set(kept) - set(files)))
        errors = browser.page('Page.getInstallabilityErrors').get('installabilityErrors', [])
        checks.check('Chromium finds the page installable', errors == [],
                     ', '.join(e.get('errorId', '?') for e in errors))
        manifest = browser.page('Page.getAppManifest')
        checks.check('the manifest parses without errors', manifest.get('errors') == [] and
                     manifest.get('url', '').endswith('tinselfit.webmanifest'),
                     json.dumps(manifest.get('errors')))

        server.stop()
        checks.check('the server is stopped', not server.answers())
        open_page(browser, server.base() + 'index.html')
        plays(browser, checks, 'offline')

        server.next_build = True
        server.start()
        open_page(browser, server.base() + 'index.html')
        ok, names = wait_for_value(browser, CACHES, cache + '-next', LOAD_SECONDS)
        checks.check('a new build served replaces the old build\'s cache', ok,
                     'caches: %s' % names)
        server.stop()
        open_page(browser, server.base() + 'index.html')
        plays(browser, checks, 'offline after the new build')
        marked, _ = wait_for_value(browser, 'document.head.innerHTML.indexOf(%s) >= 0' %
                                   json.dumps(NEW_BUILD_MARK), True, 5)
        checks.check('the page offline is the new build\'s', marked)
    finally:
        browser.close()
    print('%d passed, %d failed' % (checks.passed, checks.failed))
    return 0 if checks.failed == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
