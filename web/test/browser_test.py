#!/usr/bin/env python3
"""The web build in a real headless Chromium (SwiftShader WebGL), served from 127.0.0.1.

Plays the built-in demo in the page and compares its shots with the native headless runner's
shots of the same demo; reloads the page and checks that the writable folder survived in the
browser's database; plays with a corrupt picture in the pack and a malformed script; starts
without WebGL. Prints the sizes, the time to the first frame and the busiest dress-up frame's
time, web against native.

    browser_test.py --web build-web --native build/bin/tinselfit [--keep DIR]
"""

import argparse
import fcntl
import gzip
import http.server
import json
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from PIL import Image, ImageChops

# WebGL on SwiftShader and GLES2 on llvmpipe filter and blend with different rounding: every
# channel may differ by a few steps of 255. Where a sprite's edge passes exactly through a
# pixel's centre the two rasterisers may also decide that pixel differently; a shot may have a
# few such pixels beyond the tolerance, never a patch.
CHANNEL_TOLERANCE = 4
EDGE_PIXELS_ALLOWED = 16
# The shots compared: the splash screen, the main menu, the cloth selection with a cloth
# placed, the ironed cloth, the cut suit and the dress-up scene.
COMPARED_SHOTS = ['10-splash', '11-main-menu', '20-cloth-on-table', '20-ironed', '30-all-cut',
                  '40-dress-up']
FINISHED_CLOTH = 'cloth_pass_dressup.png'
SHARE_PICTURE = 'Image_Save.png'
# Written into the store at every launch.
STORE_KEY_AT_LAUNCH = 'tinselfit:Scale_Ratio'
# A script whose second line is malformed, as the page and the runner are given it (the runner
# from this folder's parent).
BAD_SCRIPT = 'test/bad.script'
# A picture on the splash screen, corrupted in the pack served for the bad-input run.
CORRUPTED_PICTURE = 'splash_pomvale_portarit.png'
PLACEHOLDER_MAGENTA = (255, 0, 255)
RUN_TIMEOUT_SECONDS = 600
# The dress-up scene's part of the demo, between these shots, and the frames of its busiest
# stretch whose median time is reported.
DRESSUP_FIRST_SHOT = '40-dress-up'
DRESSUP_LAST_SHOT = '40-catalogue-suit'
BUSY_WINDOW_FRAMES = 30


class Reports:
    """What the pages POST back, per run."""

    def __init__(self):
        self.lock = threading.Condition()
        self.shots = {}
        self.offered = {}
        self.end = None

    def reset(self):
        with self.lock:
            self.shots = {}
            self.offered = {}
            self.end = None

    def wait_for_end(self, timeout):
        with self.lock:
            self.lock.wait_for(lambda: self.end is not None, timeout)
            return self.end


TEST_DIR = os.path.dirname(os.path.abspath(__file__))


class UncachedHandler(http.server.SimpleHTTPRequestHandler):
    """Serves files quietly, and tells the browser to keep none of them in its HTTP cache."""

    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.js': 'text/javascript',
                             '.webmanifest': 'application/manifest+json'})

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()

    def send_bytes(self, body, kind):
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def make_handler(web_dir, broken_data, reports):
    class Handler(UncachedHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=web_dir, **kwargs)

        def do_GET(self):
            path = urllib.parse.urlparse(self.path).path
            if path.startswith('/test/') and path.endswith('.script'):
                script = os.path.join(TEST_DIR, os.path.basename(path))
                if os.path.isfile(script):
                    self.send_bytes(open(script, 'rb').read(), 'text/plain')
                    return
            if path.startswith('/broken/'):
                if path == '/broken/tinselfit.data':
                    self.send_bytes(broken_data, 'application/octet-stream')
                    return
                self.path = path[len('/broken'):]
            super().do_GET()

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get('Content-Length', '0')))
            path = urllib.parse.unquote(urllib.parse.urlparse(self.path).path)
            with reports.lock:
                if path.startswith('/report/shot/'):
                    reports.shots[path[len('/report/shot/'):]] = body
                elif path.startswith('/report/offered/'):
                    reports.offered[path[len('/report/offered/'):]] = body
                elif path == '/report/end':
                    reports.end = json.loads(body)
                    reports.lock.notify_all()
            self.send_response(204)
            self.end_headers()

    return Handler


def find_chromium():
    for name in (os.environ.get('TINSELFIT_CHROMIUM'), 'chromium', 'chromium-browser',
                 'google-chrome'):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def browser_flags(profile):
    flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
             '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--disable-quic',
             '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
             '--autoplay-policy=no-user-gesture-required', '--window-size=800,1100',
             '--user-data-dir=' + profile]
    if hasattr(os, 'geteuid') and os.geteuid() == 0:
        # Chromium's sandbox refuses to run as root; the project's users are not root.
        flags.append('--no-sandbox')
    return flags


def run_page(chromium, profile, url, reports, extra_flags=()):
    """Opens the page headless until it reports its end; returns the report and seconds taken."""
    reports.reset()
    started = time.monotonic()
    browser = subprocess.Popen([chromium, *browser_flags(profile), *extra_flags, url], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        end = reports.wait_for_end(RUN_TIMEOUT_SECONDS)
    finally:
        os.killpg(browser.pid, signal.SIGTERM)
        try:
            browser.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(browser.pid, signal.SIGKILL)
            browser.wait()
    return end, time.monotonic() - started


class DevToolsPipe:
    """Chromium driven through its DevTools protocol on a pipe (fds 3 and 4 of the browser)."""

    # How long a call waits for its answer; None waits as long as it takes.
    call_seconds = None

    def __init__(self, chromium, flags, url):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()

        def child_fds():
            # Above the two targets first, so that neither dup2 overwrites the other pipe.
            reading = fcntl.fcntl(to_browser_read, fcntl.F_DUPFD, 10)
            writing = fcntl.fcntl(from_browser_write, fcntl.F_DUPFD, 10)
            os.dup2(reading, 3)
            os.dup2(writing, 4)

        self.process = subprocess.Popen(
            [chromium, *flags, '--remote-debugging-pipe', url], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, pass_fds=(3, 4), preexec_fn=child_fds,
            start_new_session=True)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b''
        self.next_id = 0
        self.attach()

    def attach(self):
        """Speaks to the browser's page from here on."""
        targets = self.call('Target.getTargets')['targetInfos']
        page = next(t for t in targets if t['type'] == 'page')
        self.session = self.call('Target.attachToTarget', targetId=page['targetId'],
                                 flatten=True)['sessionId']

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params}
        if session:
            message['sessionId'] = session
        os.write(self.to_browser, json.dumps(message).encode() + b'\0')
        deadline = None if self.call_seconds is None else time.monotonic() + self.call_seconds
        while True:
            while b'\0' not in self.buffer:
                if deadline is not None and not select.select(
                        [self.from_browser], [], [], max(0.0, deadline - time.monotonic()))[0]:
                    raise RuntimeError(method + ': no answer')
                chunk = os.read(self.from_browser, 65536)
                if not chunk:
                    raise RuntimeError('the browser closed its DevTools pipe')
                self.buffer += chunk
            text, self.buffer = self.buffer.split(b'\0', 1)
            reply = json.loads(text)
            if reply.get('id') == self.next_id:
                if 'error' in reply:
                    raise RuntimeError(method + ': ' + reply['error'].get('message', ''))
                return reply.get('result', {})

    def page(self, method, **params):
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.page('Runtime.evaluate', expression=expression, returnByValue=True)
        return result.get('result', {}).get('value')

    def wait_for(self, expression, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return True
            time.sleep(0.2)
        return False

    def close(self):
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)


def scene_shown(browser, scene, seconds=30):
    return browser.wait_for('window.tinselfitLog && window.tinselfitLog.indexOf(%s) >= 0' %
                            json.dumps('I/Scene: ' + scene), seconds)


def play_with_pointer_and_keys(chromium, profile, url, checks):
    """The player's own game: a click, two fingers with one cancelled, and Escape."""
    browser = DevToolsPipe(chromium, browser_flags(profile), url)
    try:
        checks.check('the player\'s game starts on the splash screen',
                     scene_shown(browser, 'SplashActivity', 60))
        # The same point as the demo's first tap, in CSS pixels of the fitted canvas.
        box = browser.evaluate('(function () { var r = document.getElementById("canvas")'
                               '.getBoundingClientRect(); return [r.left, r.top, r.width, '
                               'r.height]; })()')

        def at(x, y):
            return box[0] + x / 768.0 * box[2], box[1] + (1024.0 - y) / 1024.0 * box[3]

        def click(x, y):
            cx, cy = at(x, y)
            for kind in ('mousePressed', 'mouseReleased'):
                browser.page('Input.dispatchMouseEvent', type=kind, x=cx, y=cy, button='left',
                             clickCount=1)

        time.sleep(0.6)
        # Two fingers down, one on the play button, which acts where a touch ends; then the
        # browser cancels them: that is no tap, so the splash screen stays.
        first, second = at(398, 177), at(400, 600)
        browser.page('Input.dispatchTouchEvent', type='touchStart', touchPoints=[
            {'x': first[0], 'y': first[1], 'id': 1}, {'x': second[0], 'y': second[1], 'id': 2}])
        browser.page('Input.dispatchTouchEvent', type='touchCancel', touchPoints=[])
        checks.check('a cancelled touch on the play button is no tap',
                     not scene_shown(browser, 'HelloWorld', 3))
        click(398, 177)
        checks.check('a click on the splash screen\'s play button opens the main menu',
                     scene_shown(browser, 'HelloWorld'))
        time.sleep(1.5)
        click(128, 425)
        checks.check('a click on the main menu\'s play button opens the cloth selection',
                     scene_shown(browser, 'Tailorview'))
        time.sleep(1.5)
        for kind in ('rawKeyDown', 'keyUp'):
            browser.page('Input.dispatchKeyEvent', type=kind, key='Escape', code='Escape',
                         windowsVirtualKeyCode=27)
        checks.check('Escape is the back key: the cloth selection goes back to the main menu',
                     browser.wait_for('window.tinselfitLog.lastIndexOf("I/Scene: HelloWorld") >'
                                      ' window.tinselfitLog.indexOf("I/Scene: Tailorview")', 30))
        scrolled = browser.evaluate('window.scrollX + window.scrollY')
        checks.check('the page never scrolls', scrolled == 0, 'scrolled by %s' % scrolled)
    finally:
        browser.close()


def corrupt_pack(web_dir, name):
    """The pack with the bytes of one picture overwritten: the same size, not a PNG any more."""
    script = open(os.path.join(web_dir, 'tinselfit.js'), encoding='utf-8').read()
    match = re.search(r'"filename":\s*"/pack/' + re.escape(name) + r'",\s*"start":\s*(\d+),'
                      r'\s*"end":\s*(\d+)', script)
    if not match:
        raise SystemExit('the pack has no ' + name)
    start, end = int(match.group(1)), int(match.group(2))
    data = bytearray(open(os.path.join(web_dir, 'tinselfit.data'), 'rb').read())
    data[start:end] = b'\0' * (end - start)
    return bytes(data)


def channel_difference(first, second):
    """The largest difference of any channel of any pixel, and how many pixels have a channel
    beyond the tolerance."""
    a = Image.open(first).convert('RGB')
    b = Image.open(second).convert('RGB')
    if a.size != b.size:
        return 256, a.size[0] * a.size[1]
    bands = ImageChops.difference(a, b).split()
    largest = max(band.getextrema()[1] for band in bands)
    beyond = ImageChops.lighter(ImageChops.lighter(bands[0], bands[1]), bands[2])
    return largest, sum(beyond.histogram()[CHANNEL_TOLERANCE + 1:])


def compressed_size(path):
    with open(path, 'rb') as file:
        return len(gzip.compress(file.read(), 9))


def busiest_window(web_times, native_times):
    """The medians of both runs over the same frames: the window where the native frames are
    slowest, as the dress-up scene is busiest there."""
    count = min(len(web_times), len(native_times))
    best_at, best = 0, -1.0
    for at in range(0, max(1, count - BUSY_WINDOW_FRAMES + 1)):
        median = statistics.median(native_times[at:at + BUSY_WINDOW_FRAMES])
        if median > best:
            best_at, best = at, median
    window = slice(best_at, best_at + BUSY_WINDOW_FRAMES)
    return statistics.median(web_times[window]), statistics.median(native_times[window]), best_at


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, detail=''):
        if ok:
            self.passed += 1
            print('ok     ' + name + (': ' + detail if detail else ''))
        else:
            self.failed += 1
            print('FAILED ' + name + (': ' + detail if detail else ''))
        sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--web', required=True, help='the web build folder (build-web)')
    parser.add_argument('--native', required=True, help='the native tinselfit executable')
    parser.add_argument('--keep', help='keep shots and reports in this folder')
    options = parser.parse_args()

    chromium = find_chromium()
    if chromium is None:
        print('FAILED no chromium on PATH (apt-get install chromium, or set TINSELFIT_CHROMIUM)')
        return 1
    web_dir = os.path.abspath(options.web)
    work = options.keep or tempfile.mkdtemp(prefix='tinselfit-web-')
    os.makedirs(work, exist_ok=True)
    checks = Checks()

    for name in ('index.html', 'tinselfit.js', 'tinselfit.wasm', 'tinselfit.data'):
        path = os.path.join(web_dir, name)
        if os.path.exists(path):
            print('size   %-15s %9d bytes, %9d gzip -9' % (name, os.path.getsize(path),
                                                         compressed_size(path)))

    # The native headless runner's demo: the shots to compare with, and its frame times.
    native_shots = os.path.join(work, 'native-shots')
    native_data = os.path.join(work, 'native-data')
    native = subprocess.run([options.native, '--headless', '--shots', native_shots, '--data',
                             native_data, '--frame-times', os.path.join(work, 'native-times')],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            env=dict(os.environ, MESA_GLES_VERSION_OVERRIDE='2.0'))
    checks.check('native demo', native.returncode == 0, native.stdout[-400:])

    reports = Reports()
    server = http.server.ThreadingHTTPServer(
        ('127.0.0.1', 0),
        make_handler(web_dir, corrupt_pack(web_dir, CORRUPTED_PICTURE), reports))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = 'http://127.0.0.1:%d/' % server.server_address[1]
    print('served at ' + base)
    profile = os.path.join(work, 'profile')

    # The demo, in the page.
    end, seconds = run_page(chromium, profile, base + 'index.html?demo&report&frame-times',
                            reports)
    checks.check('demo ends with done', end is not None and end['error'] == '',
                 'no report' if end is None else end['error'])
    if end is None:
        return 1
    web_shots = os.path.join(work, 'web-shots')
    os.makedirs(web_shots, exist_ok=True)
    for name, png in reports.shots.items():
        with open(os.path.join(web_shots, name + '.png'), 'wb') as file:
            file.write(png)
    with open(os.path.join(work, 'web-log.txt'), 'w') as file:
        file.write('\n'.join(end['log']) + '\n')
    print('demo   %.1f s in the page; first frame %.0f ms after the page was asked for' %
          (seconds, end['firstFrameMilliseconds'] or -1))
    for name in COMPARED_SHOTS:
        web_shot = os.path.join(web_shots, name + '.png')
        native_shot = os.path.join(native_shots, name + '.png')
        if not (os.path.exists(web_shot) and os.path.exists(native_shot)):
            checks.check('shot ' + name, False, 'missing')
            continue
        largest, beyond = channel_difference(web_shot, native_shot)
        checks.check('shot ' + name, beyond <= EDGE_PIXELS_ALLOWED,
                     '%d pixels beyond %d steps (at most %d allowed), largest difference %d' %
                     (beyond, CHANNEL_TOLERANCE, EDGE_PIXELS_ALLOWED, largest))
    checks.check('share offers ' + SHARE_PICTURE, SHARE_PICTURE in reports.offered,
                 ', '.join(reports.offered) or 'nothing offered')
    host_lines = [line for line in end['log'] if line.startswith('I/Host: ')]
    checks.check('host calls logged', any('AndroidJNI.SaveImageAndroidJNI(Image_Save.png)' in
                                          line for line in host_lines),
                 '%d I/Host lines' % len(host_lines))
    native_log = os.path.join(native_shots, 'demo.log')
    if os.path.exists(native_log):
        native_audio = [line.strip() for line in open(native_log) if line.startswith('I/Audio: ')]
        web_audio = [line for line in end['log'] if line.startswith('I/Audio: ')]
        checks.check('the page plays the sounds and volumes the native runner plays',
                     web_audio == native_audio and len(web_audio) > 0,
                     '%d audio commands in the page, %d native' % (len(web_audio),
                                                                  len(native_audio)))
    files = {entry['name']: entry['size'] for entry in end['files']}
    checks.check('the finished cloth is written', files.get(FINISHED_CLOTH, 0) > 0,
                 str(files))

    native_times_path = os.path.join(work, 'native-times')
    timing = end['frameTimes']
    if timing and os.path.exists(native_times_path):
        native_times = [float(line) for line in open(native_times_path) if line.strip()]
        marks = timing['framesAtShots']
        first, last = marks.get(DRESSUP_FIRST_SHOT), marks.get(DRESSUP_LAST_SHOT)
        if first is not None and last is not None:
            web_median, native_median, at = busiest_window(timing['times'][first:last],
                                                           native_times[first:last])
            print('frame  busiest dress-up frames (%d from frame %d), median: %.2f ms in '
                  'Chromium, %.2f ms native' %
                  (BUSY_WINDOW_FRAMES, first + at, web_median, native_median))

    # A reload: the writable folder comes back from the browser's database.
    end, _ = run_page(chromium, profile, base + 'index.html?script=/test/reload.script&report',
                      reports, ())
    files = {} if end is None else {entry['name']: entry['size'] for entry in end['files']}
    checks.check('a reload keeps ' + FINISHED_CLOTH,
                 end is not None and end['error'] == '' and files.get(FINISHED_CLOTH, 0) > 0,
                 str(files) if end else 'no report')
    kept = {} if end is None else end['storeAtStart']
    checks.check('a reload keeps the store', STORE_KEY_AT_LAUNCH in kept, str(kept))

    # A corrupt picture in the pack: the placeholder shows and the game goes on.
    end, _ = run_page(chromium, os.path.join(work, 'profile-broken'),
                      base + 'broken/index.html?script=/test/reload.script&report', reports)
    ok = end is not None and end['error'] == '' and 'splash' in reports.shots
    detail = 'no report' if end is None else end['error'] or 'no splash shot'
    if ok:
        splash = Image.open(__import__('io').BytesIO(reports.shots['splash'])).convert('RGB')
        magenta = sum(1 for pixel in splash.getdata() if pixel == PLACEHOLDER_MAGENTA)
        ok = magenta > 1000
        detail = '%d placeholder-magenta pixels on the splash screen' % magenta
    checks.check('a corrupt picture shows the placeholder', ok, detail)
    checks.check('a new browser profile starts with an empty store',
                 end is not None and end['storeAtStart'] == {} and STORE_KEY_AT_LAUNCH in
                 end['store'], '' if end is None else str(end['storeAtStart']))

    # A malformed script: the page ends with the native runner's message, word for word.
    native_bad = subprocess.run([options.native, '--headless', '--script', BAD_SCRIPT,
                                 '--data', os.path.join(work, 'native-bad-data')],
                                cwd=os.path.dirname(TEST_DIR), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)
    runner_message = native_bad.stderr.strip()
    end, _ = run_page(chromium, os.path.join(work, 'profile-bad-script'),
                      base + 'index.html?script=' + BAD_SCRIPT + '&report', reports)
    page_message = 'no report' if end is None else end['error']
    checks.check('a malformed script ends the page with the runner\'s message',
                 native_bad.returncode == 2 and page_message == runner_message,
                 'page: %r, runner (exit %d): %r' % (page_message, native_bad.returncode,
                                                     runner_message))

    # The player's own game, with a real mouse, fingers and keys.
    play_with_pointer_and_keys(chromium, os.path.join(work, 'profile-play'),
                               base + 'index.html', checks)

    # No WebGL: a clear message instead of a blank canvas.
    end, _ = run_page(chromium, os.path.join(work, 'profile-nogl'),
                      base + 'index.html?demo&report', reports, ('--disable-webgl',))
    checks.check('no WebGL gives a clear message',
                 end is not None and 'WebGL' in end['error'],
                 'no report' if end is None else end['error'])

    server.shutdown()
    print('%d passed, %d failed' % (checks.passed, checks.failed))
    return 0 if checks.failed == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
