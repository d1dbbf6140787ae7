"""The page server of `bash .ci/web`: it serves the page and the files the page names, and none
of the build folder's other files; a taken port is one line and exit status 2.

    python3 serve_page_test.py SERVE_PAGE_PY
"""

import os
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVER = None

# A build folder: the page's files, which name one another, beside the build's own.
PAGE = {
    'index.html': '<link rel="manifest" href="app.webmanifest"><link href="style.css" '
                  'rel="stylesheet"><script src="page.js"></script><script src="./prog.js">'
                  '</script>',
    'page.js': "navigator.serviceWorker.register('sw.js?v=3'); fetch(\"/pack/list.txt\");",
    'prog.js': 'var wasm = "prog.wasm", data = "prog.data", odd = "../outside.txt";',
    'sw.js': 'const files = ["index.html", "icons/icon-192.png", "page.js"];',
    'app.webmanifest': '{"icons": [{"src": "icons/icon-512.png", "sizes": "512x512"}]}',
    'style.css': 'body { background: url(snow.png); }',
    'prog.wasm': '\0asm',
    'prog.data': 'pack bytes',
    'pack/list.txt': 'a list',
    'icons/icon-192.png': 'png 192',
    'icons/icon-512.png': 'png 512',
    'snow.png': 'png snow',
}
BUILD_OWN = {
    'CMakeCache.txt': 'CMAKE_HOME_DIRECTORY:INTERNAL=/home/someone/tinselfit',
    'Makefile': 'all:',
    'CMakeFiles/web.dir/main.cpp.o': 'object',
    'compile_commands.json': '[]',
    'resources/picture.png': 'a source of the pack',
}


def write(folder, files):
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(text)


def free_port():
    with socket.socket() as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def status_of(url):
    try:
        with urllib.request.urlopen(url, timeout=10) as response:
            return response.status, response.read().decode()
    except urllib.error.HTTPError as error:
        return error.code, ''


class Served(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.build = os.path.join(cls.work.name, 'build-web')
        write(cls.build, PAGE)
        write(cls.build, BUILD_OWN)
        write(cls.work.name, {'outside.txt': 'beside the build folder'})
        cls.port = free_port()
        cls.server = subprocess.Popen([sys.executable, SERVER, cls.build, str(cls.port)],
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        cls.first_line = cls.server.stdout.readline()
        cls.base = 'http://127.0.0.1:%d/' % cls.port

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(timeout=10)
        cls.server.stdout.close()
        cls.server.stderr.close()
        cls.work.cleanup()

    def test_prints_the_address_first(self):
        self.assertEqual(self.first_line,
                         'Tinselfit: http://127.0.0.1:%d/index.html (Ctrl-C stops the server)\n'
                         % self.port)

    def test_serves_every_file_the_page_names_as_it_is(self):
        for name, text in PAGE.items():
            with self.subTest(name=name):
                self.assertEqual(status_of(self.base + name), (200, text))
        self.assertEqual(status_of(self.base), (200, PAGE['index.html']))
        self.assertEqual(status_of(self.base + 'sw.js?v=4'), (200, PAGE['sw.js']))

    def test_serves_none_of_the_build_folders_own_files_nor_anything_outside_it(self):
        for name in list(BUILD_OWN) + ['CMakeFiles/', 'icons/', '../outside.txt',
                                       '%2e%2e/outside.txt', 'missing.js']:
            with self.subTest(name=name):
                self.assertEqual(status_of(self.base + name)[0], 404)

    def test_a_file_the_page_names_after_a_rebuild_is_served_without_a_restart(self):
        self.assertEqual(status_of(self.base + 'late.png')[0], 404)
        self.addCleanup(write, self.build, {'style.css': PAGE['style.css']})
        write(self.build, {'late.png': 'late', 'style.css': PAGE['style.css'] + ' url(late.png)'})
        self.assertEqual(status_of(self.base + 'late.png'), (200, 'late'))


class Refused(unittest.TestCase):
    def run_server(self, port):
        with tempfile.TemporaryDirectory() as build:
            write(build, PAGE)
            return subprocess.run([sys.executable, SERVER, build, port], capture_output=True,
                                  text=True, timeout=30)

    def test_a_taken_port_is_one_line_and_exit_status_2(self):
        with socket.socket() as holder:
            holder.bind(('127.0.0.1', 0))
            holder.listen()
            port = holder.getsockname()[1]
            run = self.run_server(str(port))
        self.assertEqual(run.returncode, 2)
        self.assertEqual(run.stdout, '')
        self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
        self.assertTrue(run.stderr.startswith('cannot serve on 127.0.0.1:%d: ' % port),
                        run.stderr)
        self.assertIn('--port N', run.stderr)

    def test_a_port_that_is_no_port_is_one_line_and_exit_status_2(self):
        for port in ('x', '0', '70000', '-1'):
            with self.subTest(port=port):
                run = self.run_server(port)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)


if __name__ == '__main__':
    SERVER = sys.argv.pop(1)
    unittest.main(verbosity=1)
