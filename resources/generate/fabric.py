"""The workshop's cloth: light grey fabric that the engine tints with the chosen colour. Drawn
in design space (y up) so that the whole cloth and its cut pieces share one weave."""

import math

from canvas import linear, rounded_rect, set_rgba
from palette import WHITE, times


def cloth_rect(centre, size, corner):
    (cx, cy), (w, h) = centre, size
    return (cx - w / 2.0, cy - h / 2.0, w, h, corner)


def cloth_path(ctx, rect):
    x, y, w, h, r = rect
    rounded_rect(ctx, x, y, w, h, r)


def draw_fabric(ctx, rect, tint=WHITE, wrinkled=False, edge=True):
    """Fills the current clip with the cloth of `rect`: soft shading, weave, folds or a pressed
    sheen. The caller clips to the part it wants."""
    x, y, w, h, _ = rect
    ctx.rectangle(x - 4, y - 4, w + 8, h + 8)
    ctx.set_source(linear(x, y + h, x + w, y, [(0, times((0.97, 0.97, 0.97), tint)),
                                              (0.5, times((0.99, 0.99, 0.99), tint)),
                                              (1, times((0.9, 0.9, 0.9), tint))]))
    ctx.fill()
    # Weave.
    set_rgba(ctx, (0, 0, 0), 0.04)
    ctx.set_line_width(1.0)
    k = -h
    while k < w + h:
        ctx.move_to(x + k, y)
        ctx.line_to(x + k + h, y + h)
        k += 5
    ctx.stroke()
    if wrinkled:
        # Creases: soft dark valleys with a light ridge beside each.
        creases = [((0.1, 0.8), (0.45, 0.62), (0.7, 0.9)), ((0.2, 0.3), (0.5, 0.45), (0.9, 0.2)),
                   ((0.05, 0.55), (0.3, 0.5), (0.55, 0.35)), ((0.6, 0.6), (0.8, 0.5), (0.95, 0.7)),
                   ((0.3, 0.1), (0.45, 0.2), (0.5, 0.05)), ((0.35, 0.95), (0.5, 0.78), (0.6, 0.75))]
        for points in creases:
            pts = [(x + px * w, y + py * h) for px, py in points]
            for dx, colour, alpha, width in ((0, (0, 0, 0), 0.09, 10), (5, WHITE, 0.5, 5)):
                ctx.move_to(pts[0][0] + dx, pts[0][1] + dx)
                ctx.curve_to(pts[1][0] + dx, pts[1][1] + dx, pts[1][0] + dx, pts[1][1] + dx,
                             pts[2][0] + dx, pts[2][1] + dx)
                set_rgba(ctx, colour if colour is not WHITE else times(WHITE, tint), alpha)
                ctx.set_line_width(width)
                ctx.stroke()
    else:
        # Pressed: one broad diagonal sheen.
        ctx.save()
        ctx.translate(x + w * 0.35, y + h * 0.65)
        ctx.rotate(-math.pi / 5)
        ctx.rectangle(-w, -30, 2 * w, 60)
        ctx.set_source(linear(0, -30, 0, 30, [(0, WHITE, 0.0), (0.5, WHITE, 0.35),
                                              (1, WHITE, 0.0)]))
        ctx.fill()
        ctx.restore()
    if edge:
        # A stitched hem a little inside the edge.
        x0, y0, w0, h0, r0 = rect
        rounded_rect(ctx, x0 + 12, y0 + 12, w0 - 24, h0 - 24, max(r0 - 10, 4))
        set_rgba(ctx, (0, 0, 0), 0.2)
        ctx.set_line_width(1.6)
        ctx.set_dash([6, 5])
        ctx.stroke()
        ctx.set_dash([])


def draw_cloth(ctx, rect, tint=WHITE, wrinkled=False):
    """The whole cloth: fabric inside its rounded rectangle, with a soft shadow and an edge."""
    x, y, w, h, r = rect
    for i in range(5):
        rounded_rect(ctx, x + 4 - i, y - 8 - i, w + 2 * i, h + 2 * i, r + i)
        set_rgba(ctx, (0.25, 0.1, 0.0), 0.05)
        ctx.fill()
    ctx.save()
    cloth_path(ctx, rect)
    ctx.clip()
    draw_fabric(ctx, rect, tint, wrinkled)
    ctx.restore()
    cloth_path(ctx, rect)
    set_rgba(ctx, times((0.55, 0.55, 0.57), tint))
    ctx.set_line_width(2.5)
    ctx.stroke()
