#!/usr/bin/env python3
"""The service worker's cache name follows the files it keeps: the same files give the same
name and leave the worker untouched, a changed file gives a new name, and a file the build
lacks is an error that names it.

    service_worker_name_test.py --cmake cmake --script web/make_service_worker.cmake \
        --template web/page/tinselfit-sw.js.in
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, detail=''):
        self.passed += bool(ok)
        self.failed += not ok
        print(('ok     ' if ok else 'FAILED ') + name + ('' if ok else ': ' + detail.strip()))


def write(path, text):
    with open(path, 'w', encoding='utf-8') as file:
        file.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--cmake', required=True)
    parser.add_argument('--script', required=True)
    parser.add_argument('--template', required=True)
    options = parser.parse_args()
    checks = Checks()
    folder = tempfile.mkdtemp(prefix='tinselfit-worker-')
    worker = os.path.join(folder, 'tinselfit-sw.js')
    write(os.path.join(folder, 'index.html'), '<!doctype html>\n')
    write(os.path.join(folder, 'tinselfit.data'), 'pack one\n')

    def make(kept):
        return subprocess.run([options.cmake, '-DWEB_DIR=' + folder,
                               '-DTEMPLATE=' + os.path.abspath(options.template),
                               '-DKEPT=' + '|'.join(kept), '-P', options.script],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def cache_name():
        match = re.search(r"var CACHE = '(tinselfit-[0-9a-f]{16})';",
                          open(worker, encoding='utf-8').read())
        return match.group(1) if match else None

    kept = ['index.html', 'tinselfit.data']
    first = make(kept)
    name = cache_name() if first.returncode == 0 else None
    checks.check('the worker is written with a cache name made of 16 hex digits',
                 name is not None, first.stdout)
    source = open(worker, encoding='utf-8').read() if name else ''
    checks.check('it lists the files it keeps', "['index.html', 'tinselfit.data']" in source)

    os.utime(worker, (1, 1))
    again = make(kept)
    checks.check('the same files: the same name, the worker not written again',
                 again.returncode == 0 and cache_name() == name and
                 os.stat(worker).st_mtime == 1, again.stdout)

    write(os.path.join(folder, 'tinselfit.data'), 'pack two\n')
    changed = make(kept)
    checks.check('a changed file: a new name',
                 changed.returncode == 0 and cache_name() not in (None, name), changed.stdout)

    missing = make(kept + ['tinselfit.wasm'])
    checks.check('a file the build lacks is an error naming it',
                 missing.returncode != 0 and 'tinselfit.wasm' in missing.stdout, missing.stdout)
    print('%d passed, %d failed' % (checks.passed, checks.failed))
    return 0 if checks.failed == 0 else 1


if __name__ == '__main__':
    sys.exit(main())
