"""Trousers and footwear of the dress-up catalogue, drawn in design space (y up) on the
character's legs and feet."""

import patterns
from canvas import circle, ellipse, linear, radial, rounded_polygon, set_rgba
from layout import BODY_X, BOOTS
from palette import FUR, GOLD, INK, WHITE, darker, lighter, rgb

X = BODY_X

# Trousers: colour, pattern (or None), pattern colour, cuff kind, cuff colour, description.
PANTS = [
    (rgb("#d7262e"), None, None, "fur", FUR, "red Santa trousers with white fur cuffs"),
    (rgb("#2e9e4f"), None, None, "band", GOLD, "green elf trousers with gold cuffs"),
    (rgb("#3b6fc4"), None, None, "rolled", rgb("#7fa6e6"), "blue jeans with rolled cuffs"),
    (rgb("#f4f4f4"), "stripes", rgb("#d7262e"), "band", rgb("#d7262e"), "candy-striped trousers"),
    (rgb("#c0262c"), "checks", rgb("#1d6b35"), "band", rgb("#1d6b35"), "red tartan trousers"),
    (rgb("#7b3fb5"), "stars", GOLD, "band", GOLD, "purple trousers with gold stars"),
    (rgb("#8a5430"), None, None, "fur", rgb("#f5e6cc"), "brown trousers with cream fur"),
    (rgb("#2b2b33"), None, None, "band", GOLD, "black trousers with gold cuffs"),
    (rgb("#ff7fb3"), "dots", WHITE, "band", WHITE, "pink trousers with white dots"),
    (rgb("#ff9a2e"), None, None, "rolled", rgb("#ffd08a"), "orange trousers"),
    (rgb("#16a5a0"), "snowflakes", WHITE, "fur", FUR, "teal trousers with snowflakes"),
    (rgb("#f2bc2e"), None, None, "band", rgb("#d7262e"), "golden trousers with red cuffs"),
    (rgb("#1f2d6b"), "stripes", WHITE, "band", WHITE, "navy trousers with white stripes"),
    (rgb("#8cd13a"), "checks", rgb("#4b8a1a"), "band", rgb("#4b8a1a"), "lime checked trousers"),
    (rgb("#fafafa"), "dots", rgb("#e23a3a"), "band", rgb("#e23a3a"), "white trousers, red dots"),
    (rgb("#d7262e"), "stripes", WHITE, "fur", FUR, "red trousers with white candy stripes"),
    (rgb("#8f96a3"), None, None, "rolled", rgb("#c5cad3"), "grey trousers"),
    (rgb("#ee4444"), "rainbow", None, "band", WHITE, "rainbow trousers"),
    (rgb("#cf2f86"), "hearts", rgb("#ffd1e6"), "band", rgb("#ffd1e6"), "magenta trousers, hearts"),
    (rgb("#7cc4ff"), "clouds", WHITE, "fur", FUR, "sky-blue trousers with clouds"),
]

PANTS_BOX = (X - 100, 270, X + 100, 462)


def _pants_path(ctx):
    rounded_polygon(ctx, [
        (X - 92, 460), (X + 92, 460), (X + 98, 400), (X + 90, 282), (X + 12, 282),
        (X + 4, 352), (X - 4, 352), (X - 12, 282), (X - 90, 282), (X - 98, 400),
    ], [10, 10, 16, 8, 8, 6, 6, 8, 8, 16])


def draw_pants(ctx, k):
    colour, pattern, pattern_colour, cuff, cuff_colour, _ = PANTS[k - 1]
    _pants_path(ctx)
    ctx.set_source(linear(X - 100, 0, X + 100, 0, [(0, darker(colour, 0.18)),
                                                  (0.35, lighter(colour, 0.12)),
                                                  (0.5, darker(colour, 0.08)),
                                                  (0.65, lighter(colour, 0.12)),
                                                  (1, darker(colour, 0.2))]))
    ctx.fill()
    ctx.save()
    _pants_path(ctx)
    ctx.clip()
    if pattern == "rainbow":
        patterns.apply_upright(ctx, "rainbow", PANTS_BOX, WHITE, 0.85, 0.9)
    elif pattern:
        angle_free = pattern != "stripes"
        if angle_free:
            patterns.apply_upright(ctx, pattern, PANTS_BOX, pattern_colour, 0.9, 0.8)
        else:
            patterns.stripes(ctx, PANTS_BOX, pattern_colour, 0.9, 30, 0.0, 0.4)
    # Waistband and a crease down each leg.
    ctx.rectangle(X - 110, 442, 220, 20)
    set_rgba(ctx, darker(colour, 0.3))
    ctx.fill()
    set_rgba(ctx, (0, 0, 0), 0.12)
    ctx.set_line_width(4)
    for x in (X - 50, X + 50):
        ctx.move_to(x, 430)
        ctx.line_to(x + (x - X) * 0.04, 300)
    ctx.stroke()
    # Cuffs.
    if cuff == "fur":
        for x0 in (X - 94, X + 8):
            ctx.rectangle(x0, 276, 86, 30)
        ctx.set_source(linear(0, 306, 0, 276, [(0, cuff_colour), (1, darker(cuff_colour, 0.12))]))
        ctx.fill()
    else:
        height = 22 if cuff == "rolled" else 16
        for x0 in (X - 94, X + 8):
            ctx.rectangle(x0, 280, 86, height)
        set_rgba(ctx, cuff_colour)
        ctx.fill()
    ctx.restore()
    if cuff == "fur":
        for x0 in (X - 90, X + 12):
            for i in range(8):
                circle(ctx, x0 + 5 + i * 11, 306, 6)
        set_rgba(ctx, cuff_colour)
        ctx.fill()
    _pants_path(ctx)
    set_rgba(ctx, INK)
    ctx.set_line_width(3.5)
    ctx.stroke()


# Footwear: kind, colour, second colour, description.
SHOES = [
    ("boot", rgb("#2a1e1c"), FUR, "black Santa boots with white fur tops"),
    ("elf", rgb("#2e9e4f"), GOLD, "green elf shoes with curly toes and bells"),
    ("boot", rgb("#d7262e"), FUR, "red boots with fur tops"),
    ("boot", rgb("#8a5430"), rgb("#c98a4b"), "brown boots"),
    ("sneaker", rgb("#3d9be9"), WHITE, "blue trainers"),
    ("boot", rgb("#f2bc2e"), rgb("#d7262e"), "golden boots"),
    ("boot", rgb("#ff7fb3"), WHITE, "pink boots"),
    ("boot", rgb("#f4f4f4"), rgb("#bcd7f5"), "white snow boots"),
    ("elf", rgb("#d7262e"), WHITE, "red and white elf shoes"),
    ("boot", rgb("#7b3fb5"), GOLD, "purple boots"),
    ("sneaker", rgb("#ff9a2e"), WHITE, "orange trainers"),
    ("boot", rgb("#16a5a0"), FUR, "teal boots with fur"),
    ("shoe", rgb("#1c1c22"), rgb("#d7262e"), "shiny black shoes"),
    ("striped", rgb("#f4f4f4"), rgb("#d7262e"), "candy-cane boots"),
    ("sneaker", rgb("#ee4444"), rgb("#ffd23f"), "red and yellow trainers"),
    ("skate", rgb("#f4f4f4"), rgb("#b8c4d6"), "white ice skates"),
    ("elf", rgb("#7b3fb5"), rgb("#ffd23f"), "purple elf shoes"),
    ("boot", rgb("#1f2d6b"), WHITE, "navy boots with a white top"),
    ("sneaker", rgb("#8cd13a"), WHITE, "lime trainers"),
    ("boot", rgb("#b8c0cc"), rgb("#ffffff"), "silver boots"),
]


def _boot_points(kind, cx, sign):
    def p(dx, y):
        return (cx + sign * dx, y)

    if kind == "elf":
        return [p(-28, 262), p(26, 262), p(40, 240), p(70, 232), p(92, 258), p(84, 214),
                p(60, 206), p(-32, 206), p(-34, 236)]
    if kind in ("sneaker", "shoe"):
        return [p(-28, 262), p(24, 262), p(34, 246), p(64, 236), p(74, 222), p(72, 208),
                p(-34, 206), p(-36, 240)]
    return [p(-30, 304), p(30, 304), p(32, 252), p(58, 244), p(72, 226), p(72, 210),
            p(-34, 206), p(-36, 240)]


def _draw_one(ctx, kind, colour, second, cx, sign):
    points = _boot_points(kind, cx, sign)
    radii = [8] * len(points)

    def path(c):
        rounded_polygon(c, points, radii)

    path(ctx)
    ctx.set_source(linear(0, 300, 0, 206, [(0, lighter(colour, 0.2)), (0.6, colour),
                                          (1, darker(colour, 0.25))]))
    ctx.fill()
    ctx.save()
    path(ctx)
    ctx.clip()
    # Sole.
    ctx.rectangle(cx - 120, 196, 240, 16 if kind != "shoe" else 10)
    set_rgba(ctx, WHITE if kind == "sneaker" else darker(colour, 0.5))
    ctx.fill()
    if kind == "striped":
        for i in range(5):
            ctx.rectangle(cx - 40, 232 + i * 16, 80, 7)
        set_rgba(ctx, second, 0.9)
        ctx.fill()
    if kind == "sneaker":
        set_rgba(ctx, second)
        ctx.set_line_width(3.5)
        for i in range(3):
            ctx.move_to(cx + sign * (8 + i * 10), 256 - i * 6)
            ctx.line_to(cx + sign * (22 + i * 10), 250 - i * 6)
        ctx.stroke()
        ellipse(ctx, cx + sign * 52, 228, 10, 6)
        set_rgba(ctx, second, 0.85)
        ctx.fill()
    if kind == "shoe":
        ctx.rectangle(cx - 40, 238, 80, 6)
        set_rgba(ctx, second)
        ctx.fill()
    ctx.restore()
    # Shine.
    ellipse(ctx, cx + sign * 40, 236, 14, 6)
    set_rgba(ctx, WHITE, 0.45)
    ctx.fill()
    path(ctx)
    set_rgba(ctx, INK)
    ctx.set_line_width(3.5)
    ctx.stroke()
    if kind in ("boot", "striped"):
        # Fur or coloured top.
        ctx.rectangle(cx - 36, 284, 72, 24)
        ctx.set_source(linear(0, 308, 0, 284, [(0, second), (1, darker(second, 0.12))]))
        ctx.fill()
        for i in range(7):
            circle(ctx, cx - 33 + i * 11, 284, 6)
        set_rgba(ctx, second)
        ctx.fill()
        ctx.rectangle(cx - 36, 284, 72, 24)
        set_rgba(ctx, darker(second, 0.35), 0.7)
        ctx.set_line_width(1.5)
        ctx.stroke()
        if colour == rgb("#2a1e1c"):
            ctx.rectangle(cx - 14, 240, 28, 20)
            set_rgba(ctx, GOLD)
            ctx.set_line_width(4)
            ctx.stroke()
    if kind == "elf":
        tip = (cx + sign * 92, 258)
        circle(ctx, tip[0], tip[1] + 6, 9)
        ctx.set_source(radial(tip[0] - 3, tip[1] + 9, 1, 10, [(0, lighter(second, 0.5)),
                                                              (1, second)]))
        ctx.fill_preserve()
        set_rgba(ctx, INK)
        ctx.set_line_width(2)
        ctx.stroke()
    if kind == "skate":
        ctx.save()
        ctx.translate(cx, 0)
        ctx.scale(sign, 1)
        ctx.rectangle(-40, 186, 116, 7)
        set_rgba(ctx, (0.75, 0.8, 0.88))
        ctx.fill_preserve()
        set_rgba(ctx, INK)
        ctx.set_line_width(2)
        ctx.stroke()
        for x in (-26, 50):
            ctx.rectangle(x, 193, 8, 14)
        set_rgba(ctx, (0.6, 0.65, 0.72))
        ctx.fill()
        ctx.restore()
        ctx.new_path()


def draw_shoes(ctx, k):
    kind, colour, second, _ = SHOES[k - 1]
    for (cx, _), sign in zip(BOOTS, (-1, 1)):
        _draw_one(ctx, kind, colour, second, cx, sign)

