"""Drawing surfaces and the shape helpers every kind of art uses."""

import math

import cairo

from palette import INK, SHADOW


class Canvas:
    """A transparent ARGB picture of a given size with its cairo context."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def design_frame(self, centre):
        """From here on the context speaks design space: y grows upwards and the sprite's design
        position `centre` is the middle of the picture."""
        x, y = centre
        self.ctx.set_matrix(
            cairo.Matrix(1, 0, 0, -1, self.width / 2.0 - x, self.height / 2.0 + y)
        )

    def pixel_frame(self):
        self.ctx.identity_matrix()

    def save(self, path):
        self.surface.flush()
        self.surface.write_to_png(path)


def set_rgba(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha)


def linear(x0, y0, x1, y1, stops):
    """A linear gradient; stops are (offset, colour) or (offset, colour, alpha)."""
    gradient = cairo.LinearGradient(x0, y0, x1, y1)
    _add_stops(gradient, stops)
    return gradient


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    gradient = cairo.RadialGradient(
        cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1
    )
    _add_stops(gradient, stops)
    return gradient


def _add_stops(gradient, stops):
    for stop in stops:
        offset, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        gradient.add_color_stop_rgba(offset, colour[0], colour[1], colour[2], alpha)


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2.0, h / 2.0)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 1e-3), max(ry, 1e-3))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def rounded_polygon(ctx, points, radius):
    """A closed polygon whose corners are rounded by up to `radius` (a number or one per
    point)."""
    n = len(points)
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * n

    def towards(a, b, d):
        length = math.hypot(b[0] - a[0], b[1] - a[1]) or 1.0
        t = min(d / length, 0.5)
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    for i in range(n):
        prev_p, p, next_p = points[i - 1], points[i], points[(i + 1) % n]
        start = towards(p, prev_p, radii[i])
        end = towards(p, next_p, radii[i])
        if i == 0:
            ctx.move_to(*start)
        else:
            ctx.line_to(*start)
        ctx.curve_to(
            start[0] + (p[0] - start[0]) * 0.55,
            start[1] + (p[1] - start[1]) * 0.55,
            end[0] + (p[0] - end[0]) * 0.55,
            end[1] + (p[1] - end[1]) * 0.55,
            end[0],
            end[1],
        )
    ctx.close_path()


def smooth_path(ctx, points, closed=False, tension=0.5, move=True):
    """A Catmull-Rom curve through the points."""
    pts = list(points)
    n = len(pts)
    if n < 2:
        return
    if move:
        ctx.move_to(*pts[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3.0, p1[1] + (p2[1] - p0[1]) * tension / 3.0)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3.0, p2[1] - (p3[1] - p1[1]) * tension / 3.0)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        ctx.close_path()


def star_points(cx, cy, outer, inner, count=5, rotation=-math.pi / 2):
    points = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = rotation + i * math.pi / count
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def star(ctx, cx, cy, outer, inner=None, count=5, rotation=-math.pi / 2, roundness=0.0):
    inner = outer * 0.45 if inner is None else inner
    points = star_points(cx, cy, outer, inner, count, rotation)
    if roundness > 0:
        rounded_polygon(ctx, points, outer * roundness)
    else:
        polygon(ctx, points)


def heart(ctx, cx, cy, size):
    """A heart of about `size` width, point downwards in pixel space."""
    s = size / 2.0
    ctx.move_to(cx, cy + s * 0.9)
    ctx.curve_to(cx - s * 1.6, cy - s * 0.1, cx - s * 0.7, cy - s * 1.3, cx, cy - s * 0.45)
    ctx.curve_to(cx + s * 0.7, cy - s * 1.3, cx + s * 1.6, cy - s * 0.1, cx, cy + s * 0.9)
    ctx.close_path()


def fill_outlined(ctx, fill, outline=INK, width=4.0, preserve_fill=False):
    """Fills the current path with a colour or pattern and strokes it with the ink colour."""
    if isinstance(fill, tuple):
        set_rgba(ctx, fill)
    else:
        ctx.set_source(fill)
    ctx.fill_preserve()
    if outline is not None and width > 0:
        set_rgba(ctx, outline)
        ctx.set_line_width(width)
        if preserve_fill:
            ctx.stroke_preserve()
        else:
            ctx.stroke()
    elif not preserve_fill:
        ctx.new_path()


def soft_shadow(ctx, draw_path, dx=0.0, dy=6.0, spread=8.0, alpha=0.28, steps=6):
    """A blurred-looking drop shadow: the shape filled, then stroked ever thinner, each layer
    faint, so the edge fades out."""
    ctx.save()
    ctx.translate(dx, dy)
    for i in range(steps):
        width = spread * 2.0 * (1.0 - i / float(steps))
        draw_path(ctx)
        set_rgba(ctx, SHADOW, alpha / steps)
        ctx.fill_preserve()
        ctx.set_line_width(width)
        ctx.stroke()
    ctx.restore()


def gloss(ctx, x, y, w, h, alpha=0.45):
    """A soft white highlight ellipse across the top of a shape of the given box."""
    ctx.save()
    ellipse(ctx, x + w / 2.0, y + h * 0.28, w * 0.36, h * 0.16)
    ctx.set_source(
        linear(0, y + h * 0.12, 0, y + h * 0.46, [(0, (1, 1, 1), alpha), (1, (1, 1, 1), 0.0)])
    )
    ctx.fill()
    ctx.restore()
