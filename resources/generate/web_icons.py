"""Draws the web page's home-screen icons: Santa's head, from the game's own drawing of him, on
a red ground with snow.

    web_icons.py --out DIR

writes icon-192.png and icon-512.png (a rounded square, transparent in its corners),
icon-maskable-512.png (the ground fills the square and Santa keeps inside the middle 80 %,
which every mask shape leaves) and apple-touch-icon.png (180, square). Output is the same on
every run.
"""

import argparse
import os
import sys

from canvas import Canvas, circle, linear, radial, rounded_rect, set_rgba
from front import draw_santa, scattered
from palette import DEEP_RED, SANTA_RED, WHITE, lighter
from wardrobe import fit_design_box

# Santa's head in the dress-up design space: hat, face, glasses and beard.
HEAD_BOX = (212, 470, 532, 850)


def _shape(ctx, size, rounded):
    if rounded:
        rounded_rect(ctx, 0, 0, size, size, size * 0.22)
    else:
        ctx.rectangle(0, 0, size, size)


def _sky(ctx, size):
    ctx.set_source(radial(size * 0.5, size * 0.42, size * 0.05, size * 0.75,
                          [(0, lighter(SANTA_RED, 0.25)), (0.6, SANTA_RED), (1, DEEP_RED)]))
    ctx.paint()
    for x, y, i in scattered(26, size, size, 4):
        circle(ctx, x, y, size * (0.006 + 0.004 * (i % 3)))
        set_rgba(ctx, WHITE, 0.55)
        ctx.fill()


def _snow_bank(ctx, size):
    """In front of Santa, hiding where his picture is cut off."""
    ctx.move_to(0, size * 0.86)
    ctx.curve_to(size * 0.3, size * 0.8, size * 0.7, size * 0.9, size, size * 0.84)
    ctx.line_to(size, size)
    ctx.line_to(0, size)
    ctx.close_path()
    ctx.set_source(linear(0, size * 0.8, 0, size, [(0, WHITE), (1, (0.86, 0.91, 0.97))]))
    ctx.fill()


def icon(size, rounded, content):
    """A square icon of `size` pixels with Santa's head filling `content` of its width."""
    canvas = Canvas(size, size)
    ctx = canvas.ctx
    _shape(ctx, size, rounded)
    ctx.clip()
    _sky(ctx, size)
    margin = size * (1 - content) / 2
    ctx.save()
    fit_design_box(ctx, HEAD_BOX, margin, margin, size - 2 * margin, size - 2 * margin)
    draw_santa(ctx)
    ctx.restore()
    _snow_bank(ctx, size)
    return canvas


ICONS = {
    "icon-192.png": (192, True, 0.84),
    "icon-512.png": (512, True, 0.84),
    "icon-maskable-512.png": (512, False, 0.66),
    "apple-touch-icon.png": (180, False, 0.78),
}


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name, (size, rounded, content) in ICONS.items():
        icon(size, rounded, content).save(os.path.join(args.out, name))
    return 0



if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
