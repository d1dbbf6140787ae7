"""Chunky round letters drawn as strokes, so that titles look the same on every machine
whatever fonts it has. Letters are in a box one unit high (y down); each entry is the letter's
width and its strokes, a stroke being a list of commands ('M', x, y), ('L', x, y) or
('C', x1, y1, x2, y2, x, y)."""

import cairo

from canvas import linear, set_rgba
from palette import INK, WHITE, lighter

LETTERS = {
    "T": (0.7, [[("M", 0, 0), ("L", 0.7, 0)], [("M", 0.35, 0), ("L", 0.35, 1)]]),
    "I": (0.0, [[("M", 0, 0), ("L", 0, 1)]]),
    "N": (0.62, [[("M", 0, 1), ("L", 0, 0), ("L", 0.62, 1), ("L", 0.62, 0)]]),
    "S": (0.6, [[("M", 0.58, 0.14), ("C", 0.48, -0.02, 0.04, -0.04, 0.04, 0.26),
                 ("C", 0.04, 0.52, 0.6, 0.44, 0.6, 0.74),
                 ("C", 0.6, 1.04, 0.1, 1.04, 0.02, 0.86)]]),
    "E": (0.52, [[("M", 0.52, 0), ("L", 0, 0), ("L", 0, 1), ("L", 0.52, 1)],
                 [("M", 0, 0.5), ("L", 0.42, 0.5)]]),
    "L": (0.52, [[("M", 0, 0), ("L", 0, 1), ("L", 0.52, 1)]]),
    "F": (0.52, [[("M", 0.52, 0), ("L", 0, 0), ("L", 0, 1)], [("M", 0, 0.5), ("L", 0.42, 0.5)]]),
    "D": (0.6, [[("M", 0, 0), ("L", 0.18, 0), ("C", 0.8, 0, 0.8, 1, 0.18, 1), ("L", 0, 1),
                 ("L", 0, 0)]]),
    "R": (0.6, [[("M", 0, 1), ("L", 0, 0), ("L", 0.26, 0), ("C", 0.7, 0, 0.7, 0.52, 0.26, 0.52),
                 ("L", 0, 0.52)], [("M", 0.28, 0.52), ("L", 0.6, 1)]]),
    "U": (0.6, [[("M", 0, 0), ("L", 0, 0.62), ("C", 0, 1.06, 0.6, 1.06, 0.6, 0.62),
                 ("L", 0.6, 0)]]),
    "P": (0.58, [[("M", 0, 1), ("L", 0, 0), ("L", 0.26, 0), ("C", 0.7, 0, 0.7, 0.54, 0.26, 0.54),
                  ("L", 0, 0.54)]]),
    " ": (0.3, []),
}

WEIGHT = 0.3  # stroke width, in letter heights
GAP = 0.36  # space between letters' strokes, in letter heights


def text_width(text, height, spacing=1.0):
    widths = [LETTERS[c][0] for c in text]
    return height * (sum(widths) + GAP * spacing * (len(text) - 1) + WEIGHT)


def fitted_height(text, height, max_width, spacing=1.0):
    """The letter height, no more than `height`, at which the text is at most `max_width`."""
    return min(height, max_width / text_width(text, 1.0, spacing))


def _letter_paths(ctx, text, x, y, height, spacing=1.0):
    cursor = x + height * WEIGHT / 2
    for ch in text:
        width, strokes = LETTERS[ch]
        for stroke in strokes:
            for cmd in stroke:
                pts = [(cursor + px * height, y + py * height)
                       for px, py in zip(cmd[1::2], cmd[2::2])]
                if cmd[0] == "M":
                    ctx.move_to(*pts[0])
                elif cmd[0] == "L":
                    ctx.line_to(*pts[0])
                else:
                    ctx.curve_to(*pts[0], *pts[1], *pts[2])
        cursor += (width + GAP * spacing) * height


def draw_text(ctx, text, cx, top, height, colour, outline=INK, rim=WHITE, spacing=1.0):
    """Bubble lettering centred on cx, its caps `height` tall from `top` (pixel space)."""
    left = cx - text_width(text, height, spacing) / 2
    ctx.save()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    w = height * WEIGHT
    # Shadow, outline, white rim, colour, shine.
    ctx.save()
    ctx.translate(0, height * 0.07)
    _letter_paths(ctx, text, left, top, height, spacing)
    set_rgba(ctx, INK, 0.35)
    ctx.set_line_width(w + height * 0.2)
    ctx.stroke()
    ctx.restore()
    for width, source in (
        (w + height * 0.16, outline),
        (w + height * 0.09, rim),
    ):
        _letter_paths(ctx, text, left, top, height, spacing)
        set_rgba(ctx, source)
        ctx.set_line_width(width)
        ctx.stroke()
    _letter_paths(ctx, text, left, top, height, spacing)
    ctx.set_source(
        linear(0, top, 0, top + height, [(0, lighter(colour, 0.35)), (0.6, colour), (1, colour)])
    )
    ctx.set_line_width(w)
    ctx.stroke()
    ctx.save()
    ctx.translate(-w * 0.12, -w * 0.16)
    _letter_paths(ctx, text, left, top, height, spacing)
    set_rgba(ctx, WHITE, 0.35)
    ctx.set_line_width(w * 0.28)
    ctx.stroke()
    ctx.restore()
    ctx.restore()
