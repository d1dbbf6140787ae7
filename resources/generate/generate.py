"""Draws every picture of the manifest into one flat folder.

    generate.py --manifest resources/manifest.tsv --out build/resources [--art resources/art]
                [--jobs N] [--only NAME]

A picture that a designer has put in the art folder, under its manifest name, is copied as it
is instead of being drawn. Drawn pictures come out the same on every run: no randomness
without a fixed seed, no timestamps. Files in the folder that the manifest does not list are
removed, so the folder holds the pack.
"""

import argparse
import os
import shutil
import sys
from multiprocessing import Pool

import pack

# Importing the modules registers their drawing functions.
import backgrounds  # noqa: F401
import buttons  # noqa: F401
import decorations  # noqa: F401
import front  # noqa: F401
import outline  # noqa: F401
import textures  # noqa: F401
import wardrobe  # noqa: F401
import workshop  # noqa: F401
from canvas import Canvas

PACK_KINDS = (".png", ".mp3", ".plist")


def draw(entry, out_dir, art_dir):
    designed = os.path.join(art_dir, entry.name) if art_dir else None
    if designed and os.path.isfile(designed):
        shutil.copyfile(designed, os.path.join(out_dir, entry.name))
        return entry.name
    function, match = pack.painter_for(entry.name)
    canvas = Canvas(entry.width, entry.height)
    function(canvas, match)
    canvas.save(os.path.join(out_dir, entry.name))
    return entry.name


def _draw_job(job):
    return draw(*job)


def remove_strays(entries, out_dir):
    listed = {e.name for e in entries}
    for name in os.listdir(out_dir):
        if name.endswith(PACK_KINDS) and name not in listed:
            os.remove(os.path.join(out_dir, name))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--art", default=None)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--only", action="append", default=[])
    args = parser.parse_args(argv)

    entries = pack.read_manifest(args.manifest)
    pictures = [e for e in entries if e.is_picture]
    if args.only:
        pictures = [e for e in pictures if e.name in args.only]
    for entry in pictures:
        pack.painter_for(entry.name)  # every picture has exactly one drawing function

    os.makedirs(args.out, exist_ok=True)
    jobs = [(e, args.out, args.art) for e in pictures]
    if args.jobs > 1:
        with Pool(args.jobs) as pool:
            for _ in pool.imap_unordered(_draw_job, jobs, chunksize=4):
                pass
    else:
        for job in jobs:
            _draw_job(job)
    if not args.only:
        remove_strays(entries, args.out)
    print(f"drew {len(pictures)} pictures into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
