"""The suit's chalk outline on the cloth and the pieces the scissors cut along it.

The outline is one closed curve through the sixteen checkpoints of the chalk step, split into
its four segments at four joins: the left cuff, the neck, the right armpit and the hem. The cutting
step shows the same solid lines a little further left, so its cloth, its four pieces and the
cloth inside the outline are the workshop cloth moved by the same amount: the pieces meet along
the outline and along straight cuts from the outline's four joins to the cloth's edges."""

import cairo

import fabric
from canvas import set_rgba
from layout import (CLOTH_CENTRE, CLOTH_CORNER, CLOTH_SIZE, CUT_INSIDE_CENTRE, CUT_PIECES,
                    CUT_SHIFT, OUTLINE_ORDER, OUTLINE_PATHS, OUTLINE_SEGMENTS)
from pack import picture
from palette import WHITE

# Direction of the straight cut from each segment's starting join out to the cloth's edge.
JOIN_RAYS = {2: (-1, 0), 1: (0, 1), 4: (1, 0), 3: (0, -1)}
FAR = 1000.0


def ring():
    """The closed list of points round the outline, segment after segment."""
    points = []
    for seg in OUTLINE_ORDER:
        path = OUTLINE_PATHS[seg]
        remaining = iter(path)
        if not all(p in remaining for p in OUTLINE_SEGMENTS[seg]["checkpoints"]):
            raise ValueError(f"segment {seg}'s line misses one of its checkpoints")
        points.extend(path)
    return points


TENSION = 0.45  # below 1 the outline runs straighter between checkpoints, like a garment's


def _edges(shift=(0, 0)):
    """Cubic pieces (p0, c1, c2, p1) of the closed Catmull-Rom curve through the ring."""
    pts = [(x + shift[0], y + shift[1]) for x, y in ring()]
    n = len(pts)
    edges = []
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        k = TENSION / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        edges.append((p1, c1, c2, p2))
    return edges


def segment_edges(seg, shift=(0, 0)):
    """The pieces of curve from the segment's starting join to the next segment's join."""
    start = sum(len(OUTLINE_PATHS[s]) for s in OUTLINE_ORDER[: OUTLINE_ORDER.index(seg)])
    return _edges(shift)[start : start + len(OUTLINE_PATHS[seg])]


def join(seg, shift=(0, 0)):
    x, y = OUTLINE_PATHS[seg][0]
    return (x + shift[0], y + shift[1])


def _trace(ctx, edges, move=True):
    if move:
        ctx.move_to(*edges[0][0])
    for _, c1, c2, p1 in edges:
        ctx.curve_to(*c1, *c2, *p1)


def _trace_back(ctx, edges):
    for p0, c1, c2, _ in reversed(edges):
        ctx.curve_to(*c2, *c1, *p0)


def outline_path(ctx, shift=(0, 0)):
    _trace(ctx, _edges(shift))
    ctx.close_path()


def piece_path(ctx, seg, shift=CUT_SHIFT):
    """The piece beyond segment `seg`: out along the straight cuts from its two joins, round
    the cloth's corner, and back along the segment."""
    order = OUTLINE_ORDER
    next_seg = order[(order.index(seg) + 1) % len(order)]
    start, end = join(seg, shift), join(next_seg, shift)
    ray_start, ray_end = JOIN_RAYS[seg], JOIN_RAYS[next_seg]
    far_start = (start[0] + FAR * ray_start[0], start[1] + FAR * ray_start[1])
    far_end = (end[0] + FAR * ray_end[0], end[1] + FAR * ray_end[1])
    horizontal, vertical = (far_start, far_end) if ray_start[1] == 0 else (far_end, far_start)
    corner = (horizontal[0], vertical[1])
    ctx.move_to(*start)
    for p in (far_start, corner, far_end, end):
        ctx.line_to(*p)
    _trace_back(ctx, segment_edges(seg, shift))
    ctx.close_path()


# --- Chalk lines ----------------------------------------------------------------------------


def _stroke_segment(ctx, seg, layers, dash=None):
    edges = segment_edges(seg)
    for width, colour, alpha in layers:
        _trace(ctx, edges)
        set_rgba(ctx, colour, alpha)
        ctx.set_line_width(width)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND if dash is None else cairo.LINE_CAP_BUTT)
        if dash:
            ctx.set_dash(dash)
        ctx.stroke()
    ctx.set_dash([])


@picture(r"brakline([1-4])\.png")
def dashed_line(canvas, match):
    seg = int(match.group(1))
    canvas.design_frame(OUTLINE_SEGMENTS[seg]["dashed"])
    _stroke_segment(canvas.ctx, seg, [(9, (0.15, 0.12, 0.2), 0.55), (5, WHITE, 0.95)], [14, 10])


@picture(r"newfullline([1-4])\.png")
def solid_line(canvas, match):
    seg = int(match.group(1))
    canvas.design_frame(OUTLINE_SEGMENTS[seg]["solid"])
    _stroke_segment(canvas.ctx, seg, [(14, (1.0, 0.95, 0.6), 0.35), (10, (0.15, 0.12, 0.2), 0.5),
                                      (7, WHITE, 1.0), (2.5, (0.85, 0.92, 1.0), 0.9)])


# --- Cut pieces -----------------------------------------------------------------------------

CUT_CLOTH = fabric.cloth_rect((CLOTH_CENTRE[0] + CUT_SHIFT[0], CLOTH_CENTRE[1] + CUT_SHIFT[1]),
                              CLOTH_SIZE, CLOTH_CORNER)


def _cut_part(ctx, draw_path, tint=WHITE):
    """Fills a part of the cutting step's cloth. Its edge is widened by a pixel and a half so
    that neighbouring parts overlap and no seam shows."""
    ctx.push_group()
    fabric.draw_fabric(ctx, CUT_CLOTH, tint, wrinkled=False, edge=True)
    cloth = ctx.pop_group()
    ctx.save()
    fabric.cloth_path(ctx, CUT_CLOTH)
    ctx.clip()
    draw_path(ctx)
    ctx.set_source(cloth)
    ctx.fill_preserve()
    ctx.set_line_width(3.0)
    ctx.stroke()
    ctx.restore()


def _cut_edge(ctx, edges_list):
    """A faint darker line along a cut, so a piece's cut side reads once it slides away."""
    for edges in edges_list:
        _trace(ctx, edges)
        set_rgba(ctx, (0, 0, 0), 0.28)
        ctx.set_line_width(2.0)
        ctx.stroke()


@picture(r"newcut([1-4])\.png")
def cut_piece(canvas, match):
    seg = int(match.group(1))
    canvas.design_frame(CUT_PIECES[seg])
    ctx = canvas.ctx
    _cut_part(ctx, lambda c: piece_path(c, seg))
    ctx.save()
    fabric.cloth_path(ctx, CUT_CLOTH)
    ctx.clip()
    _cut_edge(ctx, [segment_edges(seg, CUT_SHIFT)])
    ctx.restore()
    # The cloth's own outer edge on this piece.
    ctx.save()
    piece_path(ctx, seg)
    ctx.clip()
    fabric.cloth_path(ctx, CUT_CLOTH)
    set_rgba(ctx, (0.55, 0.55, 0.57))
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.restore()


@picture(r"cloth\.png")
def cut_inside(canvas, _):
    canvas.design_frame(CUT_INSIDE_CENTRE)
    ctx = canvas.ctx
    _cut_part(ctx, lambda c: outline_path(c, CUT_SHIFT))
    _cut_edge(ctx, [segment_edges(seg, CUT_SHIFT) for seg in OUTLINE_ORDER])
