"""The coat: its fabric (drawn light grey so the engine's tint colours it), its fur trim and
belt, its ten texture patterns and the catalogue's twenty finished coats.

Everything here is drawn in the coat's own frame: origin at its centre, y up."""

import patterns
from canvas import circle, linear, rounded_polygon, rounded_rect, set_rgba
from layout import coat_outline
from palette import BELT, FUR, FUR_SHADE, GOLD, INK, WHITE, darker, times

COAT_BOX = (-176, -124, 176, 128)


def coat_path(ctx):
    points = coat_outline()
    radii = [6 if abs(x) < 1 else 12 for x, _ in points]
    rounded_polygon(ctx, points, radii)


def draw_base(ctx, tint=WHITE):
    """Soft grey-white fabric with folds, weave and seams; the outline darkens with the tint."""
    coat_path(ctx)
    ctx.set_source(
        linear(0, 124, 0, -120, [(0, times((0.99, 0.99, 0.99), tint)),
                                 (0.6, times((0.93, 0.93, 0.93), tint)),
                                 (1, times((0.84, 0.84, 0.84), tint))])
    )
    ctx.fill()
    ctx.save()
    coat_path(ctx)
    ctx.clip()
    # Side shading: rounder at the edges.
    for sign in (-1, 1):
        ctx.set_source(linear(sign * 40, 0, sign * 110, 0, [(0, (0, 0, 0), 0.0),
                                                           (1, (0, 0, 0), 0.10)]))
        ctx.rectangle(min(sign * 40, sign * 180), -130, 140, 260)
        ctx.fill()
    # Weave.
    set_rgba(ctx, (0, 0, 0), 0.035)
    ctx.set_line_width(1.0)
    for k in range(-400, 400, 5):
        ctx.move_to(k, -130)
        ctx.line_to(k + 260, 130)
    ctx.stroke()
    # Folds on the body and creases on the sleeves.
    ctx.set_line_width(9)
    set_rgba(ctx, (0, 0, 0), 0.06)
    for x0, x1 in ((-46, -56), (44, 52), (-8, -2)):
        ctx.move_to(x0, 70)
        ctx.curve_to(x0 - 6, 20, x1 + 8, -40, x1, -104)
    for sign in (-1, 1):
        ctx.move_to(sign * 104, 86)
        ctx.curve_to(sign * 120, 70, sign * 130, 52, sign * 128, 40)
        ctx.move_to(sign * 128, 70)
        ctx.curve_to(sign * 138, 56, sign * 146, 44, sign * 142, 30)
    ctx.stroke()
    set_rgba(ctx, WHITE, 0.35)
    ctx.set_line_width(5)
    for x in (-30, 24):
        ctx.move_to(x, 80)
        ctx.curve_to(x - 4, 30, x + 4, -30, x - 2, -96)
    ctx.stroke()
    # Seams: stitches along shoulders and armholes.
    set_rgba(ctx, (0, 0, 0), 0.22)
    ctx.set_line_width(1.6)
    ctx.set_dash([5, 5])
    for sign in (-1, 1):
        ctx.move_to(sign * 98, 104)
        ctx.curve_to(sign * 86, 80, sign * 84, 56, sign * 92, 42)
    ctx.stroke()
    ctx.set_dash([])
    ctx.restore()
    coat_path(ctx)
    set_rgba(ctx, times(INK, tint) if tint != WHITE else (0.45, 0.45, 0.47))
    ctx.set_line_width(3.5)
    ctx.stroke()


def _fur_band(ctx, draw_shape, colour, shade, top, bottom, fluffy_edges=()):
    """Fills a fur band that runs from y = top down to y = bottom, shades its lower part and
    makes the given edges fluffy: each edge is a list of points along which tufts sit."""
    draw_shape(ctx)
    ctx.set_source(linear(0, top, 0, bottom, [(0, colour), (0.55, colour), (1, shade)]))
    ctx.fill()
    for edge in fluffy_edges:
        for x, y in edge:
            circle(ctx, x, y, 5.5)
        set_rgba(ctx, colour)
        ctx.fill()
    draw_shape(ctx)
    set_rgba(ctx, darker(shade, 0.25), 0.8)
    ctx.set_line_width(1.6)
    ctx.stroke()


def _edge(x0, y0, x1, y1, step=10.0):
    n = max(2, int(((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5 / step))
    return [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n + 1)]


def draw_trim(ctx, trim=FUR, shade=FUR_SHADE, belt=BELT, buckle=GOLD, placket=True,
              fluffy=True):
    """Fur hem, cuffs, collar and front band, then the belt with its buckle."""
    ctx.save()
    coat_path(ctx)
    ctx.clip()

    def rect(x0, y0, x1, y1):
        return lambda c: c.rectangle(x0, y0, x1 - x0, y1 - y0)

    if placket:
        _fur_band(ctx, rect(-14, -120, 14, 110), trim, shade, 110, -120)
    _fur_band(ctx, rect(-200, -122, 200, -90), trim, shade, -86, -122,
              [_edge(-112, -90, 112, -90)] if fluffy else [])
    for sign in (-1, 1):
        cuff = [(sign * 146, 74), (sign * 176, 60), (sign * 168, -4), (sign * 138, 14)]

        def draw_cuff(c, pts=cuff):
            c.move_to(*pts[0])
            for p in pts[1:]:
                c.line_to(*p)
            c.close_path()

        _fur_band(ctx, draw_cuff, trim, shade, 74, -4,
                  [_edge(sign * 146, 74, sign * 138, 14)] if fluffy else [])
    ctx.restore()
    # The collar sits on the neckline, a little above the coat's edge.
    ctx.save()
    ctx.move_to(-44, 120)
    ctx.curve_to(-20, 112, -10, 100, 0, 100)
    ctx.curve_to(10, 100, 20, 112, 44, 120)
    set_rgba(ctx, darker(shade, 0.2))
    ctx.set_line_width(24)
    ctx.stroke_preserve()
    set_rgba(ctx, trim)
    ctx.set_line_width(21)
    ctx.stroke()
    ctx.restore()
    if belt is not None:
        ctx.save()
        coat_path(ctx)
        ctx.clip()
        ctx.rectangle(-200, -60, 400, 26)
        ctx.set_source(linear(0, -34, 0, -60, [(0, belt), (1, darker(belt, 0.3))]))
        ctx.fill()
        set_rgba(ctx, WHITE, 0.18)
        ctx.rectangle(-200, -40, 400, 3)
        ctx.fill()
        ctx.restore()
        rounded_rect(ctx, -24, -64, 48, 34, 6)
        ctx.set_source(linear(0, -30, 0, -64, [(0, buckle), (1, darker(buckle, 0.25))]))
        ctx.fill_preserve()
        set_rgba(ctx, darker(buckle, 0.5))
        ctx.set_line_width(2)
        ctx.stroke()
        rounded_rect(ctx, -12, -55, 24, 16, 3)
        set_rgba(ctx, belt)
        ctx.fill()


# The ten texture patterns laid over the tinted coat: pattern, colour, opacity, spacing.
TEXTURES = [
    ("snowflakes", "white snowflakes", WHITE, 0.8, 1.0),
    ("dots", "white polka dots", WHITE, 0.75, 1.0),
    ("stars", "golden stars", GOLD, 0.95, 1.0),
    ("stripes", "white candy stripes", WHITE, 0.55, 1.0),
    ("checks", "a white plaid", WHITE, 0.6, 1.0),
    ("hearts", "pink hearts", (1.0, 0.78, 0.86), 0.9, 1.0),
    ("zigzag", "golden zigzags", GOLD, 0.9, 1.0),
    ("holly", "holly leaves with red berries", (0.16, 0.62, 0.3), 0.95, 1.0),
    ("trees", "little green fir trees", (0.18, 0.58, 0.3), 0.9, 1.0),
    ("diamonds", "white diamonds", WHITE, 0.65, 1.0),
]


def draw_texture(ctx, k):
    """Texture k (1..10): the pattern alone, clipped to the coat, transparent elsewhere."""
    name, _, colour, alpha, scale = TEXTURES[k - 1]
    ctx.save()
    coat_path(ctx)
    ctx.clip()
    patterns.apply_upright(ctx, name, COAT_BOX, colour, alpha, scale)
    ctx.restore()


# The catalogue's coats: body colour, pattern (or None), pattern colour, trim colour, belt,
# buckle, and the words for the manifest.
SUITS = [
    ((0.84, 0.10, 0.14), None, None, FUR, BELT, GOLD, "classic red Santa coat with white fur"),
    ((0.18, 0.62, 0.30), None, None, GOLD, (0.45, 0.26, 0.12), GOLD, "green elf coat, gold trim"),
    ((0.35, 0.62, 0.95), "snowflakes", WHITE, FUR, (0.15, 0.25, 0.5), (0.85, 0.9, 1.0),
     "ice-blue coat with snowflakes"),
    ((0.50, 0.22, 0.70), "stars", GOLD, GOLD, BELT, GOLD, "purple royal coat with gold stars"),
    ((1.00, 0.52, 0.72), "dots", WHITE, FUR, (0.75, 0.2, 0.45), GOLD, "pink coat with white dots"),
    ((1.00, 0.58, 0.16), "stripes", (1.0, 0.85, 0.4), FUR, BELT, GOLD, "orange striped coat"),
    ((1.00, 0.80, 0.22), None, None, (0.86, 0.12, 0.16), (0.6, 0.1, 0.1), WHITE,
     "golden coat with red trim"),
    ((0.10, 0.60, 0.58), "holly", (0.1, 0.45, 0.2), FUR, BELT, GOLD, "teal coat with holly"),
    ((0.92, 0.92, 0.92), "stripes", (0.88, 0.12, 0.16), (0.88, 0.12, 0.16), BELT, GOLD,
     "candy-cane striped coat"),
    ((0.78, 0.12, 0.14), "checks", (0.1, 0.45, 0.2), FUR, BELT, GOLD, "red and green plaid coat"),
    ((0.97, 0.98, 1.00), "snowflakes", (0.55, 0.75, 1.0), (0.45, 0.65, 0.95), (0.2, 0.35, 0.7),
     WHITE, "snow-white coat with blue trim"),
    ((0.55, 0.34, 0.20), None, None, (0.98, 0.9, 0.75), (0.3, 0.18, 0.1), GOLD,
     "reindeer-brown coat with cream trim"),
    ((0.12, 0.18, 0.45), "stars", (1.0, 0.9, 0.4), FUR, BELT, GOLD, "night-blue coat with stars"),
    ((0.55, 0.82, 0.22), "zigzag", (0.9, 0.15, 0.2), FUR, BELT, GOLD, "lime holiday sweater"),
    ((0.85, 0.18, 0.55), "hearts", (1.0, 0.8, 0.9), FUR, BELT, GOLD, "magenta coat with hearts"),
    ((0.55, 0.80, 1.00), "clouds", WHITE, FUR, (0.2, 0.4, 0.7), GOLD, "sky-blue coat with clouds"),
    ((0.84, 0.10, 0.14), "trees", (0.2, 0.65, 0.3), FUR, BELT, GOLD, "red coat with fir trees"),
    ((0.08, 0.42, 0.22), "diamonds", GOLD, GOLD, BELT, GOLD, "dark green coat, gold diamonds"),
    ((1.00, 0.90, 0.30), "dots", (1.0, 0.55, 0.15), FUR, (0.8, 0.4, 0.1), WHITE,
     "yellow coat with orange dots"),
    ((0.95, 0.25, 0.25), "rainbow", None, FUR, BELT, GOLD, "rainbow-striped coat"),
]


def draw_suit(ctx, k):
    colour, pattern, pattern_colour, trim, belt, buckle, _ = SUITS[k - 1]
    draw_base(ctx, colour)
    if pattern:
        ctx.save()
        coat_path(ctx)
        ctx.clip()
        if pattern == "rainbow":
            patterns.apply_upright(ctx, "rainbow", COAT_BOX, WHITE, 0.85, 1.0)
        else:
            patterns.apply_upright(ctx, pattern, COAT_BOX, pattern_colour, 0.85, 1.0)
        ctx.restore()
        # Keep the fabric's folds visible over the pattern.
        ctx.save()
        coat_path(ctx)
        ctx.clip()
        ctx.set_source(linear(0, 124, 0, -120, [(0, WHITE, 0.12), (1, (0, 0, 0), 0.12)]))
        ctx.paint()
        ctx.restore()
        coat_path(ctx)
        set_rgba(ctx, darker(colour, 0.55))
        ctx.set_line_width(3.5)
        ctx.stroke()
    trim_shade = darker(trim, 0.12)
    draw_trim(ctx, trim, trim_shade, belt, buckle, placket=True)


def draw_whole_coat(ctx, tint, texture=None):
    """The finished workshop coat: tinted fabric, an optional texture, then the trim."""
    draw_base(ctx, tint)
    if texture:
        draw_texture(ctx, texture)
    draw_trim(ctx)

