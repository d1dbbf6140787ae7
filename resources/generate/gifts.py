"""The sixteen presents of the dress-up catalogue, drawn in design space (y up) in the
character's hand on the left."""

import math

import patterns
from canvas import circle, ellipse, heart, linear, polygon, radial, rounded_polygon, rounded_rect
from canvas import set_rgba, star
from palette import GOLD, INK, WHITE, darker, lighter, rgb

GX, GY = 145, 522  # middle of a present
SIZE = 112


def _outline(ctx, width=3.5):
    set_rgba(ctx, INK)
    ctx.set_line_width(width)
    ctx.stroke()


def _bow(ctx, x, y, colour, scale=1.0):
    for sign in (-1, 1):
        ctx.move_to(x, y)
        ctx.curve_to(x + sign * 34 * scale, y + 30 * scale, x + sign * 44 * scale, y - 4 * scale,
                     x, y)
        ctx.close_path()
        ctx.set_source(linear(0, y + 24 * scale, 0, y - 4 * scale,
                              [(0, lighter(colour, 0.3)), (1, darker(colour, 0.15))]))
        ctx.fill_preserve()
        _outline(ctx, 3)
    circle(ctx, x, y, 8 * scale)
    set_rgba(ctx, colour)
    ctx.fill_preserve()
    _outline(ctx, 3)


def _box(ctx, colour, ribbon, pattern=None, pattern_colour=None, width=SIZE, height=SIZE):
    x0, y0 = GX - width / 2, GY - height / 2
    lid = 20
    rounded_rect(ctx, x0, y0, width, height - lid + 2, 6)
    ctx.set_source(linear(x0, 0, x0 + width, 0, [(0, lighter(colour, 0.15)), (0.7, colour),
                                                (1, darker(colour, 0.2))]))
    ctx.fill_preserve()
    if pattern:
        patterns.apply_clipped(ctx, pattern, (x0, y0, x0 + width, y0 + height), pattern_colour,
                               0.9, 0.6)
    _outline(ctx)
    rounded_rect(ctx, x0 - 8, y0 + height - lid, width + 16, lid + 4, 6)
    ctx.set_source(linear(0, y0 + height + 4, 0, y0 + height - lid,
                          [(0, lighter(colour, 0.3)), (1, darker(colour, 0.1))]))
    ctx.fill_preserve()
    _outline(ctx)
    # Ribbon down the middle and round the lid, then the bow.
    ctx.rectangle(GX - 9, y0, 18, height + 4)
    set_rgba(ctx, ribbon)
    ctx.fill_preserve()
    _outline(ctx, 2.5)
    _bow(ctx, GX, y0 + height + 4, ribbon)


def _tall(ctx, colour, ribbon, pattern, pattern_colour):
    _box(ctx, colour, ribbon, pattern, pattern_colour, width=88, height=138)


def _flat(ctx, colour, ribbon, pattern, pattern_colour):
    _box(ctx, colour, ribbon, pattern, pattern_colour, width=124, height=86)


def _round(ctx, colour, ribbon, pattern, pattern_colour):
    top = GY + 40
    ctx.move_to(GX - 56, top)
    ctx.line_to(GX - 56, GY - 46)
    ctx.curve_to(GX - 56, GY - 70, GX + 56, GY - 70, GX + 56, GY - 46)
    ctx.line_to(GX + 56, top)
    ctx.close_path()
    ctx.set_source(linear(GX - 56, 0, GX + 56, 0, [(0, darker(colour, 0.1)),
                                                  (0.35, lighter(colour, 0.2)),
                                                  (1, darker(colour, 0.25))]))
    ctx.fill_preserve()
    if pattern:
        patterns.apply_clipped(ctx, pattern, (GX - 60, GY - 80, GX + 60, top), pattern_colour,
                               0.9, 0.6)
    _outline(ctx)
    ellipse(ctx, GX, top, 60, 16)
    ctx.set_source(linear(0, top + 16, 0, top - 16, [(0, lighter(colour, 0.35)), (1, colour)]))
    ctx.fill_preserve()
    _outline(ctx)
    _bow(ctx, GX, top + 8, ribbon)


def _teddy(ctx, colour, ribbon, pattern, pattern_colour):
    fur = colour
    parts = [((GX, GY - 22), 42, 46), ((GX - 44, GY - 50), 18, 16), ((GX + 44, GY - 50), 18, 16),
             ((GX - 46, GY - 6), 16, 20), ((GX + 46, GY - 6), 16, 20)]
    for (x, y), rx, ry in parts:
        ellipse(ctx, x, y, rx, ry)
        ctx.set_source(radial(x - rx * 0.3, y + ry * 0.3, 2, rx * 1.2,
                              [(0, lighter(fur, 0.25)), (1, darker(fur, 0.12))]))
        ctx.fill_preserve()
        _outline(ctx, 3)
    for sign in (-1, 1):
        circle(ctx, GX + sign * 30, GY + 66, 14)
        set_rgba(ctx, fur)
        ctx.fill_preserve()
        _outline(ctx, 3)
        circle(ctx, GX + sign * 30, GY + 66, 7)
        set_rgba(ctx, lighter(fur, 0.45))
        ctx.fill()
    circle(ctx, GX, GY + 40, 36)
    ctx.set_source(radial(GX - 10, GY + 52, 2, 40, [(0, lighter(fur, 0.25)),
                                                    (1, darker(fur, 0.1))]))
    ctx.fill_preserve()
    _outline(ctx, 3)
    ellipse(ctx, GX, GY + 28, 16, 12)
    set_rgba(ctx, lighter(fur, 0.5))
    ctx.fill()
    circle(ctx, GX, GY + 32, 5)
    for sign in (-1, 1):
        circle(ctx, GX + sign * 13, GY + 48, 4.5)
    set_rgba(ctx, INK)
    ctx.fill()
    _bow(ctx, GX, GY + 6, ribbon, 0.7)


def _candycane(ctx, colour, ribbon, pattern, pattern_colour):
    def path(c):
        c.move_to(GX + 10, GY - 70)
        c.line_to(GX + 10, GY + 40)
        c.curve_to(GX + 10, GY + 88, GX - 56, GY + 88, GX - 56, GY + 44)

    for width, source in ((30, INK), (24, WHITE)):
        path(ctx)
        set_rgba(ctx, source)
        ctx.set_line_width(width)
        ctx.stroke()
    path(ctx)
    set_rgba(ctx, colour)
    ctx.set_line_width(24)
    ctx.set_dash([14, 14])
    ctx.stroke()
    ctx.set_dash([])
    _bow(ctx, GX + 10, GY + 10, ribbon, 0.7)


def _ball(ctx, colour, ribbon, pattern, pattern_colour):
    circle(ctx, GX, GY, 56)
    ctx.set_source(radial(GX - 18, GY + 20, 4, 62, [(0, lighter(colour, 0.5)), (0.6, colour),
                                                    (1, darker(colour, 0.25))]))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    for dy in (-18, 18):
        ctx.rectangle(GX - 60, GY + dy - 7, 120, 14)
    set_rgba(ctx, ribbon)
    ctx.fill()
    ctx.restore()
    _outline(ctx)
    ellipse(ctx, GX - 20, GY + 26, 14, 9)
    set_rgba(ctx, WHITE, 0.6)
    ctx.fill()


def _drum(ctx, colour, ribbon, pattern, pattern_colour):
    top, bottom = GY + 36, GY - 50
    ctx.rectangle(GX - 56, bottom, 112, top - bottom)
    ctx.set_source(linear(GX - 56, 0, GX + 56, 0, [(0, darker(colour, 0.1)),
                                                  (0.35, lighter(colour, 0.2)),
                                                  (1, darker(colour, 0.25))]))
    ctx.fill_preserve()
    _outline(ctx)
    ctx.move_to(GX - 56, top - 6)
    for i in range(6):
        ctx.line_to(GX - 56 + (i + 0.5) * 112 / 6, bottom + 8 if i % 2 == 0 else top - 6)
    ctx.line_to(GX + 56, top - 6)
    set_rgba(ctx, GOLD)
    ctx.set_line_width(4)
    ctx.stroke()
    for y in (top, bottom):
        ellipse(ctx, GX, y, 58, 14)
        set_rgba(ctx, ribbon if y == bottom else (0.98, 0.95, 0.88))
        ctx.fill_preserve()
        _outline(ctx, 3)
    for sign in (-1, 1):
        ctx.move_to(GX + sign * 20, top + 4)
        ctx.line_to(GX + sign * 50, top + 60)
        set_rgba(ctx, INK)
        ctx.set_line_width(9)
        ctx.stroke()
        circle(ctx, GX + sign * 52, top + 62, 8)
        set_rgba(ctx, ribbon)
        ctx.fill_preserve()
        _outline(ctx, 2.5)


def _stocking(ctx, colour, ribbon, pattern, pattern_colour):
    rounded_polygon(ctx, [(GX - 30, GY + 66), (GX + 34, GY + 66), (GX + 34, GY - 20),
                          (GX + 6, GY - 66), (GX - 62, GY - 60), (GX - 58, GY - 30),
                          (GX - 30, GY - 20)], [4, 4, 14, 30, 24, 14, 10])
    ctx.set_source(linear(GX - 60, 0, GX + 34, 0, [(0, lighter(colour, 0.15)), (1, colour)]))
    ctx.fill_preserve()
    _outline(ctx)
    rounded_rect(ctx, GX - 36, GY + 44, 76, 30, 10)
    set_rgba(ctx, WHITE)
    ctx.fill_preserve()
    _outline(ctx, 3)
    ctx.save()
    ctx.translate(GX, GY + 4)
    ctx.scale(1, -1)
    star(ctx, 0, 0, 18, 8)
    ctx.restore()
    set_rgba(ctx, ribbon)
    ctx.fill()


def _heartbox(ctx, colour, ribbon, pattern, pattern_colour):
    ctx.save()
    ctx.translate(GX, GY + 6)
    ctx.scale(1, -1)
    heart(ctx, 0, 0, 120)
    ctx.restore()
    ctx.set_source(radial(GX - 20, GY + 30, 4, 80, [(0, lighter(colour, 0.4)), (1, colour)]))
    ctx.fill_preserve()
    _outline(ctx)
    _bow(ctx, GX, GY + 40, ribbon, 0.8)


def _sack(ctx, colour, ribbon, pattern, pattern_colour):
    ctx.move_to(GX - 30, GY + 40)
    ctx.curve_to(GX - 80, GY + 10, GX - 76, GY - 64, GX, GY - 64)
    ctx.curve_to(GX + 76, GY - 64, GX + 80, GY + 10, GX + 30, GY + 40)
    ctx.close_path()
    ctx.set_source(radial(GX - 20, GY - 10, 4, 90, [(0, lighter(colour, 0.25)), (1, colour)]))
    ctx.fill_preserve()
    _outline(ctx)
    # Toys peeking out.
    circle(ctx, GX - 14, GY + 56, 18)
    set_rgba(ctx, rgb("#3d9be9"))
    ctx.fill_preserve()
    _outline(ctx, 3)
    rounded_rect(ctx, GX + 2, GY + 42, 34, 34, 4)
    set_rgba(ctx, rgb("#ffd23f"))
    ctx.fill_preserve()
    _outline(ctx, 3)
    ctx.move_to(GX - 34, GY + 38)
    ctx.curve_to(GX - 10, GY + 30, GX + 10, GY + 30, GX + 34, GY + 38)
    set_rgba(ctx, ribbon)
    ctx.set_line_width(10)
    ctx.stroke()


def _globe(ctx, colour, ribbon, pattern, pattern_colour):
    rounded_polygon(ctx, [(GX - 50, GY - 40), (GX + 50, GY - 40), (GX + 60, GY - 70),
                          (GX - 60, GY - 70)], 6)
    ctx.set_source(linear(0, GY - 40, 0, GY - 70, [(0, lighter(ribbon, 0.2)), (1, ribbon)]))
    ctx.fill_preserve()
    _outline(ctx)
    circle(ctx, GX, GY + 12, 58)
    ctx.set_source(radial(GX, GY + 12, 4, 58, [(0, lighter(colour, 0.6)), (1, colour)]))
    ctx.fill_preserve()
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    ellipse(ctx, GX, GY - 40, 70, 30)
    set_rgba(ctx, WHITE)
    ctx.fill()
    polygon(ctx, [(GX, GY + 40), (GX + 22, GY - 14), (GX - 22, GY - 14)])
    set_rgba(ctx, rgb("#2e9e4f"))
    ctx.fill()
    for i in range(12):
        circle(ctx, GX - 44 + (i * 37) % 88, GY - 20 + (i * 53) % 80, 3)
    set_rgba(ctx, WHITE)
    ctx.fill()
    ctx.restore()
    _outline(ctx)
    ctx.move_to(GX - 30, GY + 46)
    ctx.curve_to(GX - 40, GY + 30, GX - 44, GY + 20, GX - 44, GY + 6)
    set_rgba(ctx, WHITE, 0.6)
    ctx.set_line_width(6)
    ctx.stroke()


def _candy(ctx, colour, ribbon, pattern, pattern_colour):
    for sign in (-1, 1):
        polygon(ctx, [(GX + sign * 34, GY), (GX + sign * 72, GY + 30), (GX + sign * 72, GY - 30)])
        set_rgba(ctx, ribbon)
        ctx.fill_preserve()
        _outline(ctx, 3)
    circle(ctx, GX, GY, 42)
    ctx.set_source(radial(GX - 12, GY + 14, 2, 46, [(0, lighter(colour, 0.5)), (1, colour)]))
    ctx.fill_preserve()
    _outline(ctx)
    ctx.save()
    circle(ctx, GX, GY, 40)
    ctx.clip()
    for i in range(6):
        a = i * math.pi / 3
        ctx.move_to(GX, GY)
        ctx.arc(GX, GY, 44, a, a + math.pi / 6)
        ctx.close_path()
    set_rgba(ctx, WHITE, 0.7)
    ctx.fill()
    ctx.restore()


GIFT_KINDS = {
    "box": _box, "tall": _tall, "flat": _flat, "round": _round, "teddy": _teddy,
    "candycane": _candycane, "ball": _ball, "drum": _drum, "stocking": _stocking,
    "heartbox": _heartbox, "sack": _sack, "globe": _globe, "candy": _candy,
}

# kind, colour, ribbon, pattern, pattern colour, description
GIFTS = [
    ("box", rgb("#d7262e"), GOLD, None, None, "red present with a golden bow"),
    ("box", rgb("#2e9e4f"), rgb("#e8243a"), "dots", WHITE, "green spotty present, red bow"),
    ("tall", rgb("#3d9be9"), WHITE, "stars", WHITE, "tall blue present with stars"),
    ("round", rgb("#a35ee0"), GOLD, "stripes", rgb("#c99af0"), "purple round hat box"),
    ("teddy", rgb("#b7804a"), rgb("#e8243a"), None, None, "teddy bear with a red bow"),
    ("candycane", rgb("#e8243a"), rgb("#2e9e4f"), None, None, "candy cane"),
    ("flat", rgb("#ffd23f"), rgb("#e8243a"), "hearts", rgb("#ff8c8c"), "flat yellow present"),
    ("ball", rgb("#ff6fae"), rgb("#ffd23f"), None, None, "pink bouncy ball"),
    ("drum", rgb("#e8243a"), rgb("#3d9be9"), None, None, "toy drum with sticks"),
    ("stocking", rgb("#d7262e"), GOLD, None, None, "Christmas stocking"),
    ("heartbox", rgb("#ff4d7a"), WHITE, None, None, "heart-shaped present"),
    ("sack", rgb("#c98a4b"), rgb("#d7262e"), None, None, "Santa's sack of toys"),
    ("globe", rgb("#9fd4ff"), rgb("#c98a4b"), None, None, "snow globe with a little tree"),
    ("candy", rgb("#ff9a2e"), rgb("#ff6fae"), None, None, "wrapped sweet"),
    ("box", rgb("#1fb5a8"), WHITE, "snowflakes", WHITE, "teal present with snowflakes"),
    ("tall", rgb("#ff9a2e"), rgb("#2e9e4f"), "stripes", rgb("#ffd08a"), "orange striped present"),
]


def draw_gift(ctx, k):
    kind, colour, ribbon, pattern, pattern_colour, _ = GIFTS[k - 1]
    GIFT_KINDS[kind](ctx, colour, ribbon, pattern, pattern_colour)
