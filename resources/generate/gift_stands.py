"""What the worn present stands on in the outdoor backdrops: a barrel, a tree stump, a candy
drum or a stack of crates, standing on the snow beside the character, its top where the
presents' bottoms are. Indoors the present stands on the mantelpiece."""

from canvas import ellipse, fill_outlined, linear, rounded_rect, set_rgba
from layout import DESIGN_SIZE, GIFT_STAND
from palette import INK, SANTA_RED, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, darker, lighter, rgb

SNOW_BLUE = rgb("#dbe9f7")


def _frame():
    """The stand's middle, top face, half width, top face's half depth and base, in pixels."""
    h = DESIGN_SIZE[1]
    s = GIFT_STAND
    return s["x"], h - s["top"], s["half_width"], s["depth"], h - s["base"]


def _ground_shadow(ctx, x, base, rx):
    ellipse(ctx, x + 6, base, rx * 1.15, 14)
    set_rgba(ctx, INK, 0.18)
    ctx.fill()


def _snow_cap(ctx, x, top, rx, ry):
    """Snow heaped on the top face, a little wider than it, running over the front edge."""
    ctx.move_to(x - rx - 6, top + 2)
    ctx.curve_to(x - rx - 6, top - ry - 8, x + rx + 6, top - ry - 8, x + rx + 6, top + 2)
    bumps = 5
    for i in range(bumps):
        x0 = x + rx + 6 - (i + 1) * (2 * rx + 12) / bumps
        drop = ry + 10 + (8 if i % 2 else 0)
        ctx.curve_to(x0 + (2 * rx + 12) / bumps * 0.7, top + drop,
                     x0 + (2 * rx + 12) / bumps * 0.3, top + drop, x0, top + ry * 0.6)
    ctx.close_path()
    fill_outlined(ctx, linear(0, top - ry, 0, top + ry + 14, [(0, WHITE), (1, SNOW_BLUE)]),
                  width=3)


def _barrel(ctx, x, top, rx, ry, base):
    bulge = rx * 0.14
    ctx.move_to(x - rx, top)
    ctx.curve_to(x - rx - bulge, top + (base - top) * 0.35, x - rx - bulge,
                 top + (base - top) * 0.65, x - rx, base)
    ctx.curve_to(x - rx * 0.5, base + ry, x + rx * 0.5, base + ry, x + rx, base)
    ctx.curve_to(x + rx + bulge, top + (base - top) * 0.65, x + rx + bulge,
                 top + (base - top) * 0.35, x + rx, top)
    ctx.close_path()
    ctx.save()
    fill_outlined(ctx, linear(x - rx, 0, x + rx, 0, [(0, WOOD_DARK), (0.35, WOOD_LIGHT),
                                                     (1, darker(WOOD, 0.3))]),
                  preserve_fill=True)
    ctx.clip()
    set_rgba(ctx, WOOD_DARK, 0.5)
    ctx.set_line_width(2.5)
    for k in range(1, 6):
        sx = x - rx + k * 2 * rx / 6
        ctx.move_to(sx, top)
        ctx.curve_to(sx + (sx - x) * 0.15, top + (base - top) * 0.5, sx + (sx - x) * 0.15,
                     top + (base - top) * 0.5, sx, base + ry)
    ctx.stroke()
    for t in (0.18, 0.82):
        y = top + (base - top) * t
        ctx.move_to(x - rx - bulge, y)
        ctx.curve_to(x - rx * 0.5, y + ry, x + rx * 0.5, y + ry, x + rx + bulge, y)
        set_rgba(ctx, rgb("#6d6f78"))
        ctx.set_line_width(12)
        ctx.stroke_preserve()
        set_rgba(ctx, rgb("#a4a7b0"))
        ctx.set_line_width(6)
        ctx.stroke()
    ctx.restore()
    ellipse(ctx, x, top, rx, ry)
    fill_outlined(ctx, linear(0, top - ry, 0, top + ry, [(0, WOOD_LIGHT), (1, WOOD)]), width=3)
    _snow_cap(ctx, x, top, rx, ry)


def _stump(ctx, x, top, rx, ry, base):
    ctx.move_to(x - rx, top)
    ctx.line_to(x - rx - 4, base - 20)
    ctx.curve_to(x - rx - 20, base, x - rx - 26, base + 6, x - rx - 30, base + 8)
    ctx.curve_to(x - rx * 0.4, base + ry + 4, x + rx * 0.4, base + ry + 4, x + rx + 30,
                 base + 8)
    ctx.curve_to(x + rx + 24, base + 4, x + rx + 12, base - 6, x + rx + 4, base - 20)
    ctx.line_to(x + rx, top)
    ctx.close_path()
    ctx.save()
    fill_outlined(ctx, linear(x - rx, 0, x + rx, 0, [(0, rgb("#5a3a22")), (0.4, rgb("#8a5a36")),
                                                     (1, rgb("#4a2e1a"))]), preserve_fill=True)
    ctx.clip()
    set_rgba(ctx, rgb("#3a2414"), 0.55)
    ctx.set_line_width(3)
    for k in range(7):
        bx = x - rx + 12 + k * (2 * rx - 24) / 6
        ctx.move_to(bx, top + 10 + (k % 3) * 14)
        ctx.curve_to(bx + 6, top + (base - top) * 0.4, bx - 6, top + (base - top) * 0.7, bx,
                     base + ry)
    ctx.stroke()
    ctx.restore()
    ellipse(ctx, x, top, rx, ry)
    fill_outlined(ctx, rgb("#e8c08a"), width=3)
    for k in (0.7, 0.45, 0.2):
        ellipse(ctx, x, top, rx * k, ry * k)
        set_rgba(ctx, rgb("#b98a55"))
        ctx.set_line_width(2)
        ctx.stroke()
    _snow_cap(ctx, x, top, rx, ry)


def _candy_drum(ctx, x, top, rx, ry, base):
    """A peppermint drum with icing running over its top."""
    ctx.move_to(x - rx, top)
    ctx.line_to(x - rx, base)
    ctx.curve_to(x - rx * 0.5, base + ry, x + rx * 0.5, base + ry, x + rx, base)
    ctx.line_to(x + rx, top)
    ctx.close_path()
    ctx.save()
    fill_outlined(ctx, linear(x - rx, 0, x + rx, 0, [(0, rgb("#f3e6ee")), (0.4, WHITE),
                                                     (1, rgb("#e2cfdb"))]), preserve_fill=True)
    ctx.clip()
    set_rgba(ctx, SANTA_RED, 0.9)
    ctx.set_line_width(20)
    for k in range(-3, 7):
        sx = x - rx + k * 44
        ctx.move_to(sx, base + ry)
        ctx.line_to(sx + (base - top) * 0.5, top)
    ctx.stroke()
    ctx.restore()
    ellipse(ctx, x, top, rx, ry)
    fill_outlined(ctx, rgb("#ff9ecb"), width=3)
    ctx.move_to(x - rx - 4, top)
    ctx.curve_to(x - rx - 4, top - ry - 6, x + rx + 4, top - ry - 6, x + rx + 4, top)
    for i in range(6):
        x0 = x + rx + 4 - (i + 1) * (2 * rx + 8) / 6
        drop = ry + 8 + (14 if i % 2 else 0)
        ctx.curve_to(x0 + (2 * rx + 8) / 6 * 0.8, top + drop, x0 + (2 * rx + 8) / 6 * 0.2,
                     top + drop, x0, top + ry * 0.5)
    ctx.close_path()
    fill_outlined(ctx, linear(0, top - ry, 0, top + ry + 20, [(0, WHITE), (1, rgb("#ffe3f0"))]),
                  width=3)


def _crates(ctx, x, top, rx, ry, base):
    """Two wooden crates, one on the other, the upper one a little narrower."""
    mid = top + (base - top) * 0.52
    for (half, y0, y1) in ((rx + 8, mid, base), (rx, top, mid)):
        rounded_rect(ctx, x - half, y0, 2 * half, y1 - y0, 5)
        fill_outlined(ctx, linear(0, y0, 0, y1, [(0, WOOD_LIGHT), (1, WOOD)]))
        for k in range(1, 3):
            yy = y0 + k * (y1 - y0) / 3
            ctx.move_to(x - half + 4, yy)
            ctx.line_to(x + half - 4, yy)
        set_rgba(ctx, WOOD_DARK, 0.6)
        ctx.set_line_width(3)
        ctx.stroke()
        ctx.move_to(x - half + 10, y0 + 8)
        ctx.line_to(x + half - 10, y1 - 8)
        ctx.move_to(x + half - 10, y0 + 8)
        ctx.line_to(x - half + 10, y1 - 8)
        set_rgba(ctx, darker(WOOD, 0.2))
        ctx.set_line_width(9)
        ctx.stroke()
    ellipse(ctx, x, top, rx, ry)
    set_rgba(ctx, lighter(WOOD_LIGHT, 0.2))
    ctx.fill()
    _snow_cap(ctx, x, top, rx, ry)


_KINDS = {"barrel": _barrel, "stump": _stump, "candy": _candy_drum, "crates": _crates}


def gift_stand(ctx, kind):
    """Draws the stand of the given kind into a backdrop (768 x 1024 pixels)."""
    x, top, rx, ry, base = _frame()
    _ground_shadow(ctx, x, base, rx)
    _KINDS[kind](ctx, x, top, rx, ry, base)

