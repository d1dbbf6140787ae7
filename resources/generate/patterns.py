"""Fabric patterns. Each fills a box (x0, y0, x1, y1) with motifs of one colour; the caller clips
to the garment. `step` is the distance between motifs."""

import math

import cairo

from canvas import circle, heart, polygon, set_rgba, star


def _grid(box, step, stagger=True):
    x0, y0, x1, y1 = box
    lo_y, hi_y = min(y0, y1), max(y0, y1)
    lo_x, hi_x = min(x0, x1), max(x0, x1)
    row = 0
    y = lo_y - step
    while y <= hi_y + step:
        offset = step / 2.0 if (stagger and row % 2) else 0.0
        x = lo_x - step + offset
        while x <= hi_x + step:
            yield x, y, row
            x += step
        y += step * 0.87 if stagger else step
        row += 1


def dots(ctx, box, colour, alpha=1.0, step=34.0):
    set_rgba(ctx, colour, alpha)
    for x, y, _ in _grid(box, step):
        circle(ctx, x, y, step * 0.22)
    ctx.fill()


def stars(ctx, box, colour, alpha=1.0, step=40.0):
    set_rgba(ctx, colour, alpha)
    for i, (x, y, _) in enumerate(_grid(box, step)):
        star(ctx, x, y, step * 0.3, step * 0.13, rotation=-math.pi / 2 + (i % 3) * 0.3)
    ctx.fill()


def snowflakes(ctx, box, colour, alpha=1.0, step=46.0):
    set_rgba(ctx, colour, alpha)
    ctx.set_line_width(step * 0.06)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for x, y, _ in _grid(box, step):
        r = step * 0.3
        for k in range(6):
            a = k * math.pi / 3
            ex, ey = x + r * math.cos(a), y + r * math.sin(a)
            ctx.move_to(x, y)
            ctx.line_to(ex, ey)
            for side in (-1, 1):
                bx = x + r * 0.6 * math.cos(a)
                by = y + r * 0.6 * math.sin(a)
                ctx.move_to(bx, by)
                ctx.line_to(bx + r * 0.3 * math.cos(a + side * 0.9),
                            by + r * 0.3 * math.sin(a + side * 0.9))
    ctx.stroke()


def hearts(ctx, box, colour, alpha=1.0, step=40.0):
    set_rgba(ctx, colour, alpha)
    for x, y, _ in _grid(box, step):
        heart(ctx, x, y, step * 0.5)
    ctx.fill()


def stripes(ctx, box, colour, alpha=1.0, step=36.0, angle=-0.6, width=0.45):
    """Straight stripes at `angle` radians; `width` is the stripe's share of a step."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    reach = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    set_rgba(ctx, colour, alpha)
    k = -reach
    while k < reach:
        ctx.rectangle(k, -reach, step * width, 2 * reach)
        k += step
    ctx.fill()
    ctx.restore()


def checks(ctx, box, colour, alpha=1.0, step=40.0, second=None):
    """Plaid: two crossing sets of bands, with thin lines between."""
    stripes(ctx, box, colour, alpha * 0.55, step, 0.0, 0.4)
    stripes(ctx, box, colour, alpha * 0.55, step, math.pi / 2, 0.4)
    stripes(ctx, box, second or colour, alpha * 0.8, step, 0.0, 0.06)
    stripes(ctx, box, second or colour, alpha * 0.8, step, math.pi / 2, 0.06)


def zigzag(ctx, box, colour, alpha=1.0, step=40.0):
    x0, y0, x1, y1 = box
    lo_x, hi_x = min(x0, x1), max(x0, x1)
    lo_y, hi_y = min(y0, y1), max(y0, y1)
    set_rgba(ctx, colour, alpha)
    ctx.set_line_width(step * 0.18)
    ctx.set_line_join(cairo.LINE_JOIN_MITER)
    y = lo_y
    while y <= hi_y + step:
        x = lo_x - step
        ctx.move_to(x, y)
        up = True
        while x <= hi_x + step:
            x += step / 2.0
            ctx.line_to(x, y + (step * 0.3 if up else 0))
            up = not up
        y += step * 0.8
    ctx.stroke()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)


def holly(ctx, box, colour, alpha=1.0, step=52.0, berry=(0.9, 0.15, 0.2)):
    for x, y, _ in _grid(box, step):
        for side in (-1, 1):
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(side * 0.5)
            ctx.scale(1, 0.45)
            circle(ctx, side * step * 0.2, 0, step * 0.2)
            ctx.restore()
        set_rgba(ctx, colour, alpha)
        ctx.fill()
        set_rgba(ctx, berry, alpha)
        circle(ctx, x - step * 0.04, y, step * 0.07)
        circle(ctx, x + step * 0.06, y + step * 0.05, step * 0.07)
        ctx.fill()


def trees(ctx, box, colour, alpha=1.0, step=48.0):
    set_rgba(ctx, colour, alpha)
    for x, y, _ in _grid(box, step):
        s = step * 0.32
        polygon(ctx, [(x, y - s), (x + s * 0.8, y + s * 0.6), (x - s * 0.8, y + s * 0.6)])
        ctx.rectangle(x - s * 0.15, y + s * 0.6, s * 0.3, s * 0.3)
    ctx.fill()


def diamonds(ctx, box, colour, alpha=1.0, step=44.0):
    set_rgba(ctx, colour, alpha)
    for x, y, _ in _grid(box, step, stagger=True):
        s = step * 0.3
        polygon(ctx, [(x, y - s), (x + s * 0.7, y), (x, y + s), (x - s * 0.7, y)])
    ctx.fill()


def clouds(ctx, box, colour, alpha=1.0, step=56.0):
    set_rgba(ctx, colour, alpha)
    for x, y, _ in _grid(box, step):
        s = step * 0.14
        circle(ctx, x - s, y, s)
        circle(ctx, x + s, y, s)
        circle(ctx, x, y - s * 0.8, s * 1.2)
    ctx.fill()


def rainbow(ctx, box, alpha=1.0, step=22.0, angle=0.0):
    """Bands of the rainbow's colours in turn."""
    colours = [(0.95, 0.25, 0.25), (1.0, 0.6, 0.15), (1.0, 0.85, 0.2), (0.3, 0.8, 0.35),
               (0.25, 0.6, 0.95), (0.6, 0.4, 0.9)]
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    reach = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    i = 0
    k = -reach
    while k < reach:
        set_rgba(ctx, colours[i % len(colours)], alpha)
        ctx.rectangle(-reach, k, 2 * reach, step + 0.5)
        ctx.fill()
        k += step
        i += 1
    ctx.restore()


def apply(ctx, name, box, colour, alpha=1.0, scale=1.0):
    """Draws the named pattern; `scale` multiplies its motif spacing."""
    table = {
        "dots": (dots, 34.0), "stars": (stars, 40.0), "snowflakes": (snowflakes, 46.0),
        "hearts": (hearts, 40.0), "stripes": (stripes, 36.0), "checks": (checks, 40.0),
        "zigzag": (zigzag, 40.0), "holly": (holly, 52.0), "trees": (trees, 48.0),
        "diamonds": (diamonds, 44.0), "clouds": (clouds, 56.0),
    }
    if name == "rainbow":
        rainbow(ctx, box, alpha, 22.0 * scale)
        return
    function, step = table[name]
    function(ctx, box, colour, alpha, step * scale)


def apply_upright(ctx, name, box, colour, alpha=1.0, scale=1.0):
    """As `apply`, in a y-up frame: motifs stay the right way up."""
    x0, y0, x1, y1 = box
    ctx.save()
    ctx.scale(1, -1)
    apply(ctx, name, (x0, -y1, x1, -y0), colour, alpha, scale)
    ctx.restore()


def apply_clipped(ctx, name, box, colour, alpha=1.0, scale=1.0):
    """As `apply_upright`, inside the current path, which is left in place for an outline."""
    path = ctx.copy_path()
    ctx.save()
    ctx.clip()
    apply_upright(ctx, name, box, colour, alpha, scale)
    ctx.restore()
    ctx.new_path()
    ctx.append_path(path)
