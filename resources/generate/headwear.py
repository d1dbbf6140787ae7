"""Caps, beards with mustaches, and glasses of the dress-up catalogue, drawn in design space
(y up) on the character's head."""

import patterns
from canvas import circle, ellipse, heart, linear, polygon, radial, rounded_polygon, rounded_rect
from canvas import set_rgba, smooth_path, star
from layout import EYE_DX, EYE_Y, FACE, FACE_RADIUS
from palette import FUR, FUR_SHADE, GOLD, INK, WHITE, darker, lighter, rgb

FX, FY = FACE
R = FACE_RADIUS
BRIM_Y = 712  # middle of a cap's brim


def _outline(ctx, width=3.5):
    set_rgba(ctx, INK)
    ctx.set_line_width(width)
    ctx.stroke()


def _shade_fill(ctx, colour, top, bottom):
    ctx.set_source(linear(0, top, 0, bottom, [(0, lighter(colour, 0.25)), (0.6, colour),
                                             (1, darker(colour, 0.2))]))
    ctx.fill_preserve()


def _pompom(ctx, x, y, r, colour):
    circle(ctx, x, y, r)
    ctx.set_source(radial(x - r * 0.3, y + r * 0.3, 1, r * 1.1, [(0, lighter(colour, 0.5)),
                                                                 (1, darker(colour, 0.12))]))
    ctx.fill_preserve()
    _outline(ctx, 3)


def _brim(ctx, colour, fluffy=True):
    rounded_rect(ctx, FX - 100, BRIM_Y - 20, 200, 40, 20)
    _shade_fill(ctx, colour, BRIM_Y + 20, BRIM_Y - 20)
    _outline(ctx)
    if fluffy:
        for i in range(9):
            circle(ctx, FX - 80 + i * 20, BRIM_Y + 2 + (i % 2) * 4, 4)
        set_rgba(ctx, darker(colour, 0.08))
        ctx.fill()


def _cone(ctx, colour, tip, pattern=None, pattern_colour=None, flop=True):
    """A soft cone from the brim up to `tip`, bending over when `flop`."""
    tx, ty = tip
    ctx.move_to(FX - 90, BRIM_Y + 10)
    if flop:
        ctx.curve_to(FX - 70, BRIM_Y + 90, FX + 10, ty + 16, tx - 20, ty)
        ctx.curve_to(tx + 10, ty - 10, tx + 16, ty - 30, tx + 14, ty - 40)
        ctx.curve_to(tx - 10, ty - 20, FX + 60, BRIM_Y + 50, FX + 90, BRIM_Y + 10)
    else:
        ctx.curve_to(FX - 70, BRIM_Y + 60, tx - 12, ty - 30, tx, ty)
        ctx.curve_to(tx + 12, ty - 30, FX + 70, BRIM_Y + 60, FX + 90, BRIM_Y + 10)
    ctx.close_path()
    ctx.set_source(linear(FX - 90, 0, FX + 90, 0, [(0, darker(colour, 0.15)),
                                                  (0.4, lighter(colour, 0.15)),
                                                  (1, darker(colour, 0.22))]))
    ctx.fill_preserve()
    if pattern:
        patterns.apply_clipped(ctx, pattern, (FX - 120, BRIM_Y, FX + 160, 830), pattern_colour,
                               0.9, 0.7)
    _outline(ctx)


def _santa(ctx, colour, trim, pattern=None, pattern_colour=None):
    _cone(ctx, colour, (FX + 80, 806), pattern, pattern_colour)
    _brim(ctx, trim)
    _pompom(ctx, FX + 96, 762, 22, trim)


def _elf(ctx, colour, trim, pattern=None, pattern_colour=None):
    ctx.move_to(FX - 90, BRIM_Y + 8)
    ctx.curve_to(FX - 60, 790, FX + 60, 800, FX + 150, 800)
    ctx.curve_to(FX + 110, 780, FX + 80, 760, FX + 90, BRIM_Y + 8)
    ctx.close_path()
    _shade_fill(ctx, colour, 810, BRIM_Y)
    if pattern:
        patterns.apply_clipped(ctx, pattern, (FX - 120, BRIM_Y, FX + 170, 820), pattern_colour,
                               0.9, 1.0)
    _outline(ctx)
    # A zigzag brim and a bell.
    points = []
    for i in range(11):
        points.append((FX - 100 + i * 20, BRIM_Y - 22 if i % 2 else BRIM_Y + 14))
    points += [(FX + 100, BRIM_Y + 14), (FX - 100, BRIM_Y + 14)]
    polygon(ctx, points)
    _shade_fill(ctx, trim, BRIM_Y + 14, BRIM_Y - 22)
    _outline(ctx, 3)
    _pompom(ctx, FX + 150, 796, 14, GOLD)


def _beanie(ctx, colour, trim, pattern=None, pattern_colour=None):
    ctx.move_to(FX - 94, BRIM_Y)
    ctx.curve_to(FX - 94, 810, FX + 94, 810, FX + 94, BRIM_Y)
    ctx.close_path()
    _shade_fill(ctx, colour, 800, BRIM_Y)
    if pattern:
        patterns.apply_clipped(ctx, pattern, (FX - 100, BRIM_Y, FX + 100, 810), pattern_colour,
                               0.9, 0.7)
    _outline(ctx)
    set_rgba(ctx, darker(colour, 0.15))
    ctx.set_line_width(3)
    for i in range(-3, 4):
        ctx.move_to(FX + i * 24, BRIM_Y + 20)
        ctx.curve_to(FX + i * 26, 760, FX + i * 20, 780, FX + i * 14, 792)
    ctx.stroke()
    _brim(ctx, trim, fluffy=False)
    _pompom(ctx, FX, 806, 22, trim)


def _earflap(ctx, colour, trim, pattern=None, pattern_colour=None):
    for sign in (-1, 1):
        rounded_polygon(ctx, [(FX + sign * 70, BRIM_Y), (FX + sign * 100, BRIM_Y),
                              (FX + sign * 96, 640), (FX + sign * 78, 640)], 12)
        _shade_fill(ctx, trim, BRIM_Y, 640)
        _outline(ctx)
    _beanie(ctx, colour, trim, pattern, pattern_colour)


def _crown(ctx, colour, trim, pattern=None, pattern_colour=None):
    points = [(FX - 90, BRIM_Y - 16)]
    for i in range(5):
        x = FX - 90 + i * 45
        points += [(x, 790 if i % 2 == 0 else 776), (x + 22.5, 752)]
    points = points[:-1] + [(FX + 90, 790), (FX + 90, BRIM_Y - 16)]
    polygon(ctx, points)
    _shade_fill(ctx, colour, 790, BRIM_Y - 16)
    _outline(ctx)
    for i in range(5):
        x = FX - 90 + i * 45
        circle(ctx, x, 796 if i % 2 == 0 else 782, 8)
        set_rgba(ctx, trim)
        ctx.fill_preserve()
        _outline(ctx, 2)
    rounded_rect(ctx, FX - 94, BRIM_Y - 20, 188, 30, 8)
    _shade_fill(ctx, darker(colour, 0.1), BRIM_Y + 10, BRIM_Y - 20)
    _outline(ctx)
    for i, jewel in enumerate((trim, (0.3, 0.6, 1.0), trim)):
        ellipse(ctx, FX - 50 + i * 50, BRIM_Y - 5, 10, 8)
        set_rgba(ctx, jewel)
        ctx.fill_preserve()
        _outline(ctx, 2)


def _tophat(ctx, colour, trim, pattern=None, pattern_colour=None):
    ellipse(ctx, FX, BRIM_Y, 120, 18)
    _shade_fill(ctx, colour, BRIM_Y + 18, BRIM_Y - 18)
    _outline(ctx)
    rounded_rect(ctx, FX - 66, BRIM_Y, 132, 106, 8)
    ctx.set_source(linear(FX - 66, 0, FX + 66, 0, [(0, darker(colour, 0.2)),
                                                  (0.35, lighter(colour, 0.25)),
                                                  (1, darker(colour, 0.3))]))
    ctx.fill_preserve()
    _outline(ctx)
    ctx.rectangle(FX - 66, BRIM_Y + 10, 132, 20)
    set_rgba(ctx, trim)
    ctx.fill_preserve()
    _outline(ctx, 2.5)
    # Holly on the band.
    for sign in (-1, 1):
        ctx.save()
        ctx.translate(FX + 30, BRIM_Y + 26)
        ctx.rotate(sign * 0.6)
        ctx.scale(1, 0.42)
        circle(ctx, sign * 14, 0, 14)
        ctx.restore()
        set_rgba(ctx, (0.16, 0.6, 0.3))
        ctx.fill()
    for dx, dy in ((-4, 0), (5, 4)):
        circle(ctx, FX + 30 + dx, BRIM_Y + 24 + dy, 5)
    set_rgba(ctx, (0.9, 0.15, 0.2))
    ctx.fill()


def _wizard(ctx, colour, trim, pattern=None, pattern_colour=None):
    ellipse(ctx, FX, BRIM_Y, 122, 18)
    _shade_fill(ctx, colour, BRIM_Y + 18, BRIM_Y - 18)
    _outline(ctx)
    ctx.move_to(FX - 70, BRIM_Y + 4)
    ctx.curve_to(FX - 40, 770, FX + 10, 800, FX + 40, 822)
    ctx.curve_to(FX + 40, 790, FX + 60, 760, FX + 70, BRIM_Y + 4)
    ctx.close_path()
    _shade_fill(ctx, colour, 822, BRIM_Y)
    patterns.apply_clipped(ctx, "stars", (FX - 80, BRIM_Y, FX + 80, 830), trim, 1.0, 1.1)
    _outline(ctx)


def _antlers(ctx, colour, trim, pattern=None, pattern_colour=None):
    for sign in (-1, 1):
        base = (FX + sign * 44, 722)
        ctx.move_to(*base)
        ctx.curve_to(base[0] + sign * 10, 760, base[0] + sign * 30, 790, base[0] + sign * 40, 812)
        ctx.move_to(base[0] + sign * 16, 768)
        ctx.line_to(base[0] + sign * 52, 776)
        ctx.move_to(base[0] + sign * 28, 792)
        ctx.line_to(base[0] + sign * 8, 812)
        set_rgba(ctx, INK)
        ctx.set_line_width(19)
        ctx.stroke_preserve()
        set_rgba(ctx, colour)
        ctx.set_line_width(13)
        ctx.stroke()
    # The headband over the hair.
    ctx.move_to(FX - 84, 690)
    ctx.curve_to(FX - 80, 756, FX + 80, 756, FX + 84, 690)
    set_rgba(ctx, INK)
    ctx.set_line_width(17)
    ctx.stroke_preserve()
    set_rgba(ctx, trim)
    ctx.set_line_width(11)
    ctx.stroke()
    for sign in (-1, 1):
        ellipse(ctx, FX + sign * 76, 736, 14, 22)
        set_rgba(ctx, darker(colour, 0.1))
        ctx.fill_preserve()
        _outline(ctx, 2.5)


def _party(ctx, colour, trim, pattern=None, pattern_colour=None):
    polygon(ctx, [(FX - 60, BRIM_Y - 4), (FX + 20, 822), (FX + 64, BRIM_Y - 4)])
    _shade_fill(ctx, colour, 822, BRIM_Y)
    patterns.apply_clipped(ctx, "dots", (FX - 70, BRIM_Y, FX + 70, 830), trim, 1.0, 0.6)
    _outline(ctx)
    ctx.move_to(FX - 70, BRIM_Y - 6)
    for i in range(8):
        ctx.line_to(FX - 62 + i * 18, BRIM_Y + (6 if i % 2 else -8))
    set_rgba(ctx, trim)
    ctx.set_line_width(9)
    ctx.stroke()
    _pompom(ctx, FX + 20, 824, 14, trim)


CAP_KINDS = {
    "santa": _santa, "elf": _elf, "beanie": _beanie, "earflap": _earflap, "crown": _crown,
    "tophat": _tophat, "wizard": _wizard, "antlers": _antlers, "party": _party,
}

# kind, colour, trim, pattern, pattern colour, description
CAPS = [
    ("santa", rgb("#d7262e"), FUR, None, None, "red Santa hat with a white pompom"),
    ("elf", rgb("#2e9e4f"), rgb("#d7262e"), None, None, "green elf hat with a bell"),
    ("beanie", rgb("#3d9be9"), WHITE, "snowflakes", WHITE, "blue woolly hat with snowflakes"),
    ("santa", rgb("#f4f4f4"), rgb("#d7262e"), "stripes", rgb("#d7262e"), "striped long hat"),
    ("crown", GOLD, rgb("#e8243a"), None, None, "golden crown with jewels"),
    ("tophat", rgb("#2b2b33"), rgb("#d7262e"), None, None, "black top hat with holly"),
    ("wizard", rgb("#6a3fb5"), GOLD, None, None, "purple wizard hat with stars"),
    ("beanie", rgb("#ff7fb3"), WHITE, None, None, "pink bobble hat"),
    ("antlers", rgb("#9a6232"), rgb("#d7262e"), None, None, "reindeer antlers headband"),
    ("earflap", rgb("#ff9a2e"), rgb("#fff1d6"), None, None, "orange hat with ear flaps"),
    ("santa", rgb("#16a5a0"), FUR, None, None, "teal Santa hat"),
    ("beanie", rgb("#f4f4f4"), rgb("#3d9be9"), None, None, "white woolly hat, blue pompom"),
    ("elf", rgb("#d7262e"), rgb("#2e9e4f"), "dots", WHITE, "red elf hat with dots"),
    ("santa", rgb("#2e9e4f"), FUR, None, None, "green Santa hat"),
    ("santa", rgb("#1f2d6b"), FUR, "stars", GOLD, "night-blue hat with stars"),
    ("party", rgb("#3d9be9"), rgb("#ffd23f"), None, None, "blue party hat"),
    ("crown", rgb("#bfe4ff"), rgb("#3d9be9"), None, None, "ice crown"),
    ("earflap", rgb("#7b3fb5"), rgb("#ffd23f"), "stripes", rgb("#ffd23f"), "purple striped hat"),
    ("party", rgb("#ff6fae"), WHITE, None, None, "pink party hat"),
    ("beanie", rgb("#ee4444"), WHITE, "rainbow", None, "rainbow bobble hat"),
]


def draw_cap(ctx, k):
    kind, colour, trim, pattern, pattern_colour, _ = CAPS[k - 1]
    CAP_KINDS[kind](ctx, colour, trim, pattern, pattern_colour)


# --- Beards and mustaches -------------------------------------------------------------------
# shape, colour, description
BEARDS = [
    ("santa", FUR, "big white Santa beard and mustache"),
    ("pointed", rgb("#c9ccd2"), "grey pointed beard"),
    ("santa", rgb("#8a5430"), "big brown beard"),
    ("curly", rgb("#2b1d1a"), "black curly mustache"),
    ("long", FUR, "long white beard"),
    ("short", rgb("#d9742b"), "short ginger beard"),
    ("santa", rgb("#ffd23f"), "golden beard"),
    ("pointed", rgb("#3d9be9"), "blue pointed beard"),
    ("curly", FUR, "white curly mustache"),
    ("santa", rgb("#ff8fc3"), "pink fluffy beard"),
    ("short", rgb("#6b4428"), "short brown beard"),
    ("long", rgb("#b28be8"), "long purple beard"),
    ("curly", rgb("#d9742b"), "ginger curly mustache"),
    ("santa", rgb("#8be0a0"), "mint-green beard"),
    ("pointed", rgb("#2b1d1a"), "black pointed beard"),
    ("short", FUR, "short white beard"),
    ("long", rgb("#ffb347"), "long orange beard"),
    ("curly", rgb("#8a5430"), "brown curly mustache"),
    ("santa", rgb("#bfe4ff"), "icy-blue beard"),
    ("short", rgb("#ff6b6b"), "short red beard"),
]


def _beard_outline(shape):
    """Points round the beard's edge from the left cheek, down, to the right cheek."""
    if shape == "santa":
        return [(FX - 84, 650), (FX - 96, 580), (FX - 82, 510), (FX - 44, 468), (FX, 452),
                (FX + 44, 468), (FX + 82, 510), (FX + 96, 580), (FX + 84, 650)]
    if shape == "pointed":
        return [(FX - 80, 640), (FX - 78, 580), (FX - 50, 520), (FX, 446), (FX + 50, 520),
                (FX + 78, 580), (FX + 80, 640)]
    if shape == "long":
        return [(FX - 82, 645), (FX - 86, 570), (FX - 64, 490), (FX - 30, 430), (FX, 418),
                (FX + 30, 430), (FX + 64, 490), (FX + 86, 570), (FX + 82, 645)]
    return [(FX - 80, 630), (FX - 76, 580), (FX - 44, 550), (FX, 542), (FX + 44, 550),
            (FX + 76, 580), (FX + 80, 630)]


def _mustache(ctx, colour, curly):
    for sign in (-1, 1):
        ctx.move_to(FX, 624)
        ctx.curve_to(FX + sign * 20, 640, FX + sign * 60, 636, FX + sign * 78, 616)
        if curly:
            ctx.curve_to(FX + sign * 96, 600, FX + sign * 92, 630, FX + sign * 82, 626)
            ctx.curve_to(FX + sign * 70, 606, FX + sign * 40, 600, FX, 610)
        else:
            ctx.curve_to(FX + sign * 84, 604, FX + sign * 70, 596, FX + sign * 56, 598)
            ctx.curve_to(FX + sign * 36, 598, FX + sign * 14, 604, FX, 612)
        ctx.close_path()
    ctx.set_source(linear(0, 640, 0, 596, [(0, lighter(colour, 0.3)), (1, darker(colour, 0.14))]))
    ctx.fill_preserve()
    _outline(ctx, 3)


def draw_beard(ctx, k):
    shape, colour, _ = BEARDS[k - 1]
    shade = darker(colour, 0.16) if colour != FUR else FUR_SHADE
    if shape != "curly":
        points = _beard_outline(shape)
        ctx.move_to(*points[0])
        smooth_path(ctx, points, move=False)
        ctx.curve_to(FX + 60, 600, FX - 60, 600, points[0][0], points[0][1])
        ctx.close_path()
        ctx.set_source(radial(FX - 20, 600, 10, 150, [(0, lighter(colour, 0.25)), (0.7, colour),
                                                      (1, shade)]))
        ctx.fill_preserve()
        _outline(ctx)
        # Curls.
        set_rgba(ctx, shade)
        ctx.set_line_width(3)
        low = min(y for _, y in points)
        rows = int((600 - low) / 34)
        for row in range(rows):
            y = 590 - row * 34
            half = 70 - row * 8
            for i in range(-2, 3):
                x = FX + i * half / 2.4
                ctx.move_to(x - 10, y)
                ctx.curve_to(x - 6, y - 14, x + 6, y - 14, x + 10, y)
        ctx.stroke()
    else:
        # A little tuft under the lip.
        ctx.move_to(FX - 16, 590)
        ctx.curve_to(FX - 12, 560, FX + 12, 560, FX + 16, 590)
        ctx.close_path()
        set_rgba(ctx, colour)
        ctx.fill_preserve()
        _outline(ctx, 3)
    _mustache(ctx, colour, shape == "curly")


# --- Glasses --------------------------------------------------------------------------------
# lens shape, frame colour, lens colour, lens opacity, description
GLASSES = [
    ("round", GOLD, (0.85, 0.95, 1.0), 0.35, "round golden Santa glasses"),
    ("ski", rgb("#3d9be9"), rgb("#ff9a2e"), 0.85, "ski goggles with orange lenses"),
    ("star", rgb("#ff6fae"), (0.7, 0.9, 1.0), 0.45, "pink star glasses"),
    ("heart", rgb("#e8243a"), rgb("#ff8fb0"), 0.6, "red heart glasses"),
    ("round", rgb("#2b2b33"), rgb("#2b2b33"), 0.9, "black sunglasses"),
    ("swim", rgb("#1fb5a8"), (0.6, 0.95, 1.0), 0.55, "teal swimming goggles"),
    ("square", rgb("#2b1d1a"), (0.85, 0.95, 1.0), 0.3, "square black glasses"),
    ("star", rgb("#2e9e4f"), rgb("#ffd23f"), 0.6, "green and yellow star glasses"),
    ("cateye", rgb("#a35ee0"), (0.9, 0.8, 1.0), 0.45, "purple cat-eye glasses"),
    ("aviator", GOLD, rgb("#1fb5a8"), 0.7, "golden aviator glasses"),
    ("round", rgb("#ee4444"), (0.85, 0.95, 1.0), 0.35, "red round glasses"),
    ("ski", WHITE, rgb("#5ab4ff"), 0.8, "white snow goggles"),
    ("square", rgb("#ffd23f"), rgb("#ff5a5a"), 0.55, "yellow party glasses"),
    ("heart", rgb("#ff9a2e"), rgb("#ffe08a"), 0.55, "orange heart glasses"),
    ("swim", rgb("#ff6fae"), (1.0, 0.8, 0.9), 0.55, "pink swimming goggles"),
    ("cateye", rgb("#2b2b33"), rgb("#5a2a6e"), 0.8, "black cat-eye sunglasses"),
    ("aviator", rgb("#b8c0cc"), rgb("#3b3b48"), 0.8, "silver aviator sunglasses"),
    ("round", rgb("#4cc24a"), (0.85, 1.0, 0.85), 0.4, "green round glasses"),
    ("star", GOLD, rgb("#ff4d4d"), 0.6, "golden star glasses"),
    ("ski", rgb("#a35ee0"), rgb("#ffd23f"), 0.85, "purple ski goggles"),
]


def _lens_path(ctx, shape, cx, cy, sign):
    if shape == "round":
        circle(ctx, cx, cy, 22)
    elif shape == "star":
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1, -1)
        star(ctx, 0, 0, 31, 16, roundness=0.12)
        ctx.restore()
    elif shape == "heart":
        ctx.save()
        ctx.translate(cx, cy + 2)
        ctx.scale(1, -1)
        heart(ctx, 0, 0, 40)
        ctx.restore()
    elif shape == "square":
        rounded_rect(ctx, cx - 24, cy - 18, 48, 36, 8)
    elif shape == "cateye":
        rounded_polygon(ctx, [(cx - sign * 22, cy - 16), (cx + sign * 22, cy - 14),
                              (cx + sign * 30, cy + 20), (cx - sign * 24, cy + 12)], 10)
    elif shape == "aviator":
        rounded_polygon(ctx, [(cx - 24, cy + 16), (cx + 24, cy + 16), (cx + sign * 18, cy - 20),
                              (cx - sign * 14, cy - 20)], [6, 6, 16, 16])
    elif shape == "swim":
        ellipse(ctx, cx, cy, 22, 15)


def draw_glasses(ctx, k):
    shape, frame, lens, lens_alpha, _ = GLASSES[k - 1]
    if shape == "ski":
        # A strap round the head and one wide lens.
        ctx.move_to(FX - R - 4, EYE_Y + 2)
        ctx.line_to(FX + R + 4, EYE_Y + 2)
        set_rgba(ctx, INK)
        ctx.set_line_width(20)
        ctx.stroke()
        ctx.move_to(FX - R - 2, EYE_Y + 2)
        ctx.line_to(FX + R + 2, EYE_Y + 2)
        set_rgba(ctx, darker(frame, 0.2))
        ctx.set_line_width(14)
        ctx.stroke()
        rounded_rect(ctx, FX - 66, EYE_Y - 24, 132, 50, 24)
        set_rgba(ctx, frame)
        ctx.fill_preserve()
        _outline(ctx)
        rounded_rect(ctx, FX - 58, EYE_Y - 17, 116, 36, 18)
        ctx.set_source(linear(0, EYE_Y + 19, 0, EYE_Y - 17, [(0, lighter(lens, 0.4)), (1, lens)]))
        ctx.fill_preserve()
        _outline(ctx, 2.5)
        ctx.move_to(FX - 40, EYE_Y + 10)
        ctx.line_to(FX - 10, EYE_Y + 10)
        set_rgba(ctx, WHITE, 0.7)
        ctx.set_line_width(5)
        ctx.stroke()
        return
    # Temples to the ears, or a strap for swimming goggles.
    ctx.move_to(FX - R - 2, EYE_Y + 4)
    ctx.line_to(FX - EYE_DX - 20, EYE_Y + 2)
    ctx.move_to(FX + R + 2, EYE_Y + 4)
    ctx.line_to(FX + EYE_DX + 20, EYE_Y + 2)
    set_rgba(ctx, INK)
    ctx.set_line_width(10 if shape == "swim" else 8)
    ctx.stroke()
    ctx.move_to(FX - R - 2, EYE_Y + 4)
    ctx.line_to(FX - EYE_DX - 20, EYE_Y + 2)
    ctx.move_to(FX + R + 2, EYE_Y + 4)
    ctx.line_to(FX + EYE_DX + 20, EYE_Y + 2)
    set_rgba(ctx, frame)
    ctx.set_line_width(5 if shape == "swim" else 3.5)
    ctx.stroke()
    # Bridge.
    ctx.move_to(FX - 10, EYE_Y + 4)
    ctx.curve_to(FX - 4, EYE_Y + 10, FX + 4, EYE_Y + 10, FX + 10, EYE_Y + 4)
    set_rgba(ctx, INK)
    ctx.set_line_width(8)
    ctx.stroke_preserve()
    set_rgba(ctx, frame)
    ctx.set_line_width(4)
    ctx.stroke()
    for sign in (-1, 1):
        cx = FX + sign * EYE_DX
        _lens_path(ctx, shape, cx, EYE_Y, sign)
        set_rgba(ctx, lens, lens_alpha)
        ctx.fill_preserve()
        set_rgba(ctx, INK)
        ctx.set_line_width(9)
        ctx.stroke_preserve()
        set_rgba(ctx, frame)
        ctx.set_line_width(5)
        ctx.stroke()
        ctx.move_to(cx - 10, EYE_Y + 8)
        ctx.line_to(cx - 2, EYE_Y + 14)
        set_rgba(ctx, WHITE, 0.8)
        ctx.set_line_width(4)
        ctx.stroke()

