"""Animated decorations: strings of lights in three frames, clouds, fireworks, the snowman,
Santa's sleigh and the balloon."""

import math

from canvas import (circle, ellipse, fill_outlined, linear, polygon, radial, rounded_polygon,
                    rounded_rect, set_rgba, smooth_path, star)
from layout import TREE
from pack import picture
from palette import (BULBS, DEEP_RED, GOLD, INK, SANTA_RED, WHITE, WOOD, darker,
                     lighter, rgb)


def bulb(ctx, x, y, colour, lit, angle=0.0, size=1.0):
    """A light bulb hanging from its socket at (x, y); lit bulbs glow."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.scale(size, size)
    if lit:
        circle(ctx, 0, 14, 22)
        ctx.set_source(radial(0, 14, 2, 22, [(0, colour, 0.75), (1, colour, 0.0)]))
        ctx.fill()
    rounded_rect(ctx, -5, -2, 10, 9, 2)
    fill_outlined(ctx, rgb("#5a6270"), width=2)
    ellipse(ctx, 0, 15, 7.5, 10)
    body = lighter(colour, 0.55) if lit else darker(colour, 0.25)
    fill_outlined(ctx, radial(-2, 11, 1, 11, [(0, WHITE if lit else lighter(colour, 0.2)),
                                              (1, body if not lit else colour)]), width=2)
    ctx.restore()


def _lit(index, frame):
    """Which bulbs glow in which of the three frames: a chase, one bulb in three at a time,
    with every other bulb dimly on."""
    return (index % 3) == (frame - 1)


def _wire(ctx, points):
    smooth_path(ctx, points)
    set_rgba(ctx, rgb("#2f5d3a"))
    ctx.set_line_width(3)
    ctx.stroke()


def _string_of_lights(ctx, points, frame, count, size=1.0):
    """A wire through the points with `count` bulbs spread along it."""
    _wire(ctx, points)
    # Walk the polyline at even steps.
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(points, points[1:])]
    total = sum(lengths)
    for j in range(count):
        d = (j + 0.5) * total / count
        for (a, b), seg in zip(zip(points, points[1:]), lengths):
            if d <= seg:
                t = d / seg
                x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
                angle = 0.25 * math.sin(j * 1.3)
                bulb(ctx, x, y, BULBS[j % len(BULBS)], _lit(j, frame), angle, size)
                break
            d -= seg


def _sag(x0, x1, y, depth, loops, steps=12):
    points = []
    for i in range(loops * steps + 1):
        t = i / float(steps)
        x = x0 + (x1 - x0) * i / float(loops * steps)
        points.append((x, y + depth * math.sin(math.pi * (t % 1.0))))
    return points


@picture(r"panellight([123])\.png")
def panel_lights(canvas, match):
    _string_of_lights(canvas.ctx, _sag(4, canvas.width - 4, 6, 10, 6), int(match.group(1)), 24,
                      0.8)


@picture(r"light([123])\.png")
def top_lights(canvas, match):
    _string_of_lights(canvas.ctx, _sag(0, canvas.width, 10, 46, 3), int(match.group(1)), 21)


@picture(r"bg6light([123])\.png")
def lantern_lights(canvas, match):
    """A star that twinkles over a string of lights, for the gingerbread house's roof."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    frame = int(match.group(1))
    _string_of_lights(ctx, _sag(6, w - 6, h * 0.5, 18, 2), frame, 10, 0.9)
    cx, cy = w / 2.0, h * 0.3
    glow = (0.6, 0.85, 1.0)[frame - 1]
    circle(ctx, cx, cy, 34 * glow + 8)
    ctx.set_source(radial(cx, cy, 2, 34 * glow + 8, [(0, GOLD, 0.8), (1, GOLD, 0.0)]))
    ctx.fill()
    star(ctx, cx, cy, 22, 10, rotation=-math.pi / 2 + (frame - 2) * 0.12)
    fill_outlined(ctx, radial(cx - 4, cy - 4, 1, 22, [(0, WHITE), (1, GOLD)]), width=3)


@picture(r"treelight([123])\.png")
def tree_lights(canvas, match):
    """Garlands of lights across the Christmas tree of the first background."""
    canvas.design_frame(TREE["centre"])
    ctx = canvas.ctx
    frame = int(match.group(1))
    apex_x, apex_y = TREE["apex"]
    base_y, half = TREE["base_y"], TREE["half_width"]

    def half_width(y):
        return half * (apex_y - y) / float(apex_y - base_y)

    index = 0
    for k in range(5):
        y_left = apex_y - 80 - k * 88
        y_right = y_left - 40
        x_left = apex_x - half_width(y_left) * 0.9
        x_right = apex_x + half_width(y_right) * 0.9
        points = [(x_left + (x_right - x_left) * t / 10.0,
                   y_left + (y_right - y_left) * t / 10.0 - 16 * math.sin(math.pi * t / 10.0))
                  for t in range(11)]
        _wire(ctx, points)
        for j in range(3 + k):
            t = (j + 0.5) / (3 + k)
            i = int(t * 10)
            x, y = points[i]
            ctx.save()
            ctx.translate(x, y)
            ctx.scale(1, -1)
            bulb(ctx, 0, 0, BULBS[index % len(BULBS)], _lit(index, frame))
            ctx.restore()
            index += 1
    # The star on top.
    ctx.save()
    ctx.translate(apex_x, apex_y + 8)
    ctx.scale(1, -1)
    glow = (0.7, 1.0, 0.85)[frame - 1]
    circle(ctx, 0, 0, 44 * glow)
    ctx.set_source(radial(0, 0, 2, 44 * glow, [(0, GOLD, 0.9), (1, GOLD, 0.0)]))
    ctx.fill()
    star(ctx, 0, 0, 28, 12)
    fill_outlined(ctx, radial(-4, -4, 1, 28, [(0, WHITE), (1, GOLD)]), width=3)
    ctx.restore()


@picture(r"clouds\.png")
def clouds(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    puffs = [(0.22, 0.62, 0.2), (0.42, 0.45, 0.26), (0.64, 0.5, 0.22), (0.8, 0.64, 0.16),
             (0.5, 0.68, 0.22)]

    def path(c, grow=0.0):
        for px, py, pr in puffs:
            circle(c, px * w, py * h, pr * w * 0.9 + grow)

    path(ctx, 4)
    set_rgba(ctx, rgb("#8fb3d9"), 0.5)
    ctx.fill()
    path(ctx)
    ctx.set_source(linear(0, h * 0.2, 0, h * 0.9, [(0, WHITE), (1, rgb("#dbe9f7"))]))
    ctx.fill()


@picture(r"fok([123])\.png")
def fireworks(canvas, match):
    """A firework: a small burst, a big one, then falling sparkles."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    frame = int(match.group(1))
    cx, cy = w / 2.0, h / 2.0
    radius = (0.22, 0.42, 0.47)[frame - 1] * w
    colours = [rgb("#ff5a5a"), rgb("#ffd23f"), rgb("#7ad8ff"), rgb("#ff7de0")]
    circle(ctx, cx, cy, radius * 0.9)
    ctx.set_source(radial(cx, cy, 2, radius * 0.9, [(0, WHITE, 0.5), (1, WHITE, 0.0)]))
    ctx.fill()
    for i in range(16):
        a = i * math.pi / 8 + frame * 0.1
        colour = colours[i % len(colours)]
        inner = radius * (0.2 if frame < 3 else 0.55)
        x0, y0 = cx + inner * math.cos(a), cy + inner * math.sin(a)
        x1, y1 = cx + radius * math.cos(a), cy + radius * math.sin(a) + (18 if frame == 3 else 0)
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        set_rgba(ctx, colour, 0.9 if frame < 3 else 0.6)
        ctx.set_line_width(5 if frame == 2 else 4)
        ctx.stroke()
        star(ctx, x1, y1, 9 if frame == 2 else 6, 3.5)
        set_rgba(ctx, lighter(colour, 0.5))
        ctx.fill()
    if frame == 1:
        ctx.move_to(cx, h - 4)
        ctx.line_to(cx, cy + radius)
        set_rgba(ctx, GOLD, 0.6)
        ctx.set_line_width(4)
        ctx.set_dash([6, 6])
        ctx.stroke()
        ctx.set_dash([])


# --- The snowman (39 frames, 0.1 s each) ----------------------------------------------------


@picture(r"tinselfit_background 5_snow_man_animation \((\d+)\)\.png")
def snowman(canvas, match):
    """A snowman who bounces, waves one arm and blinks; the last frame leads into the first."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    k = int(match.group(1))
    phase = 2 * math.pi * (k - 1) / 39.0
    bounce = 4 * abs(math.sin(phase))
    wave = 0.55 * math.sin(phase * 2)
    blink = k in (18, 19)
    cx = w / 2.0
    ground = h - 16
    ellipse(ctx, cx, ground, 80 * (h - 28) / 326.0, 12)
    set_rgba(ctx, rgb("#8fb3d9"), 0.5)
    ctx.fill()
    # Drawn for a snowman 326 units tall, scaled to the picture's height about his feet.
    ctx.translate(cx, ground)
    ctx.scale((h - 28) / 326.0, (h - 28) / 326.0)
    ctx.translate(-cx, -ground)
    body = [(ground - 60 - bounce * 0.3, 66), (ground - 158 - bounce * 0.7, 50),
            (ground - 238 - bounce, 38)]
    for y, r in body:
        circle(ctx, cx, y, r)
        fill_outlined(ctx, radial(cx - r * 0.35, y - r * 0.35, 2, r * 1.15,
                                  [(0, WHITE), (0.7, rgb("#f1f6fc")), (1, rgb("#c9dcf0"))]),
                      width=3.5)
    head_y = body[2][0]
    # Stick arms; the right one waves.
    arm_y = body[1][0] - 10
    for sign, swing in ((-1, 0.25), (1, wave)):
        ctx.save()
        ctx.translate(cx + sign * 44, arm_y)
        ctx.rotate(sign * (-0.5 - swing))
        ctx.move_to(0, 0)
        ctx.line_to(sign * 58, 0)
        ctx.move_to(sign * 40, 0)
        ctx.line_to(sign * 52, -14)
        set_rgba(ctx, INK)
        ctx.set_line_width(9)
        ctx.stroke_preserve()
        set_rgba(ctx, WOOD)
        ctx.set_line_width(5)
        ctx.stroke()
        ctx.restore()
    # Buttons, scarf, face, hat.
    for dy in (-16, 12):
        circle(ctx, cx, body[1][0] + dy, 5.5)
        set_rgba(ctx, INK)
        ctx.fill()
    rounded_rect(ctx, cx - 40, head_y + 26, 80, 18, 8)
    fill_outlined(ctx, SANTA_RED, width=3)
    rounded_rect(ctx, cx + 10, head_y + 34, 18, 44, 6)
    fill_outlined(ctx, SANTA_RED, width=3)
    for sign in (-1, 1):
        if blink:
            ctx.move_to(cx + sign * 14 - 6, head_y - 8)
            ctx.line_to(cx + sign * 14 + 6, head_y - 8)
            set_rgba(ctx, INK)
            ctx.set_line_width(3)
            ctx.stroke()
        else:
            circle(ctx, cx + sign * 14, head_y - 8, 4.5)
            set_rgba(ctx, INK)
            ctx.fill()
    polygon(ctx, [(cx, head_y - 2), (cx + 30, head_y + 6), (cx, head_y + 8)])
    fill_outlined(ctx, rgb("#ff8a2a"), width=2.5)
    ctx.move_to(cx - 14, head_y + 16)
    ctx.curve_to(cx - 6, head_y + 22, cx + 6, head_y + 22, cx + 14, head_y + 16)
    set_rgba(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()
    tilt = 0.12 * math.sin(phase)
    ctx.save()
    ctx.translate(cx, head_y - 32)
    ctx.rotate(tilt)
    rounded_rect(ctx, -44, -6, 88, 12, 5)
    fill_outlined(ctx, rgb("#2b2b33"), width=3)
    rounded_rect(ctx, -28, -52, 56, 48, 5)
    fill_outlined(ctx, linear(-28, 0, 28, 0, [(0, rgb("#3a3a44")), (0.4, rgb("#5a5a66")),
                                             (1, rgb("#22222a"))]), width=3)
    ctx.rectangle(-28, -16, 56, 10)
    fill_outlined(ctx, SANTA_RED, width=2)
    ctx.restore()


# --- Santa's sleigh -------------------------------------------------------------------------


def _reindeer(ctx, x, y, nose_red=False):
    ellipse(ctx, x, y, 40, 20)
    fill_outlined(ctx, linear(0, y - 20, 0, y + 20, [(0, rgb("#b7804a")), (1, rgb("#7a4a22"))]))
    for dx, phase in ((-26, 0.4), (-12, -0.4), (18, 0.5), (30, -0.3)):
        ctx.move_to(x + dx, y + 12)
        ctx.line_to(x + dx + 14 * math.sin(phase), y + 40)
        set_rgba(ctx, INK)
        ctx.set_line_width(8)
        ctx.stroke_preserve()
        set_rgba(ctx, rgb("#8a5430"))
        ctx.set_line_width(5)
        ctx.stroke()
    ctx.move_to(x + 30, y - 6)
    ctx.line_to(x + 44, y - 30)
    set_rgba(ctx, INK)
    ctx.set_line_width(18)
    ctx.stroke_preserve()
    set_rgba(ctx, rgb("#a06a3a"))
    ctx.set_line_width(13)
    ctx.stroke()
    ellipse(ctx, x + 54, y - 36, 18, 13)
    fill_outlined(ctx, rgb("#a06a3a"), width=3)
    for dx in (-6, 6):
        ctx.move_to(x + 46 + dx, y - 46)
        ctx.line_to(x + 40 + dx * 2, y - 70)
        ctx.line_to(x + 30 + dx * 2, y - 76)
        set_rgba(ctx, rgb("#5a3a1a"))
        ctx.set_line_width(5)
        ctx.stroke()
    circle(ctx, x + 72, y - 36, 6)
    fill_outlined(ctx, rgb("#ff3b3b") if nose_red else rgb("#2b1d1a"), width=2)
    circle(ctx, x + 56, y - 40, 3)
    set_rgba(ctx, INK)
    ctx.fill()
    ctx.move_to(x - 40, y - 2)
    ctx.line_to(x - 56, y - 10)
    set_rgba(ctx, WHITE)
    ctx.set_line_width(7)
    ctx.stroke()


@picture(r"animation\.png")
def sleigh(canvas, _):
    """Santa's sleigh pulled by two reindeer, flying to the right across the sky."""
    ctx = canvas.ctx
    # Reins.
    ctx.move_to(150, 104)
    ctx.curve_to(200, 80, 240, 92, 292, 96)
    ctx.move_to(150, 104)
    ctx.curve_to(240, 84, 330, 80, 378, 92)
    set_rgba(ctx, GOLD)
    ctx.set_line_width(3)
    ctx.stroke()
    _reindeer(ctx, 262, 110)
    _reindeer(ctx, 348, 100, nose_red=True)
    # Sleigh with runners.
    ctx.move_to(14, 150)
    ctx.curve_to(40, 176, 150, 176, 176, 150)
    ctx.curve_to(186, 140, 196, 142, 196, 152)
    set_rgba(ctx, GOLD)
    ctx.set_line_width(6)
    ctx.stroke()
    rounded_polygon(ctx, [(24, 86), (150, 86), (168, 110), (160, 146), (30, 146), (14, 110)],
                    16)
    fill_outlined(ctx, linear(0, 86, 0, 146, [(0, lighter(SANTA_RED, 0.2)), (1, DEEP_RED)]))
    rounded_rect(ctx, 24, 100, 136, 10, 4)
    set_rgba(ctx, GOLD)
    ctx.fill()
    # Santa in it: head, hat, beard, and a sack of toys behind.
    circle(ctx, 40, 66, 26)
    fill_outlined(ctx, rgb("#c98a4b"), width=3)
    circle(ctx, 26, 52, 10)
    fill_outlined(ctx, rgb("#3d9be9"), width=2.5)
    circle(ctx, 108, 62, 22)
    fill_outlined(ctx, radial(104, 58, 2, 24, [(0, rgb("#ffe3cf")), (1, rgb("#ffc7a3"))]),
                  width=3)
    ctx.move_to(88, 66)
    ctx.curve_to(86, 104, 130, 104, 128, 66)
    fill_outlined(ctx, WHITE, width=3)
    circle(ctx, 114, 60, 3)
    set_rgba(ctx, INK)
    ctx.fill()
    ctx.move_to(88, 56)
    ctx.curve_to(94, 24, 124, 20, 140, 40)
    ctx.line_to(126, 52)
    ctx.close_path()
    fill_outlined(ctx, SANTA_RED, width=3)
    circle(ctx, 142, 40, 7)
    fill_outlined(ctx, WHITE, width=2)
    rounded_rect(ctx, 86, 48, 44, 12, 6)
    fill_outlined(ctx, WHITE, width=2.5)
    # A trail of sparkles behind.
    for i in range(6):
        star(ctx, 8 + i * 6, 176 - i * 14 + (i % 2) * 6, 5, 2)
    set_rgba(ctx, GOLD, 0.9)
    ctx.fill()


# --- The balloon (33 frames, 0.1 s each, then it flies away) --------------------------------


@picture(r"tinselfit_background 8_balloon_animation \((\d+)\)\.png")
def balloon(canvas, match):
    """A balloon blown up over the first twenty frames, then bobbing on its string."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    k = int(match.group(1))
    grow = min(1.0, 0.3 + 0.7 * (k - 1) / 19.0)
    sway = 0.0 if k <= 20 else 0.08 * math.sin((k - 20) * math.pi / 6.5)
    knot = (w / 2.0, h * 0.62)
    ctx.save()
    ctx.translate(*knot)
    ctx.rotate(sway)
    rx, ry = 78 * grow, 96 * grow
    cy = -ry - 4
    ctx.move_to(0, 0)
    ctx.curve_to(-rx * 0.2, -8, -rx, cy + ry * 0.6, -rx, cy)
    ctx.curve_to(-rx, cy - ry * 1.3, rx, cy - ry * 1.3, rx, cy)
    ctx.curve_to(rx, cy + ry * 0.6, rx * 0.2, -8, 0, 0)
    ctx.close_path()
    fill_outlined(ctx, radial(-rx * 0.35, cy - ry * 0.4, 4, ry * 1.4,
                              [(0, rgb("#ff9a9a")), (0.6, rgb("#ee3344")), (1, DEEP_RED)]),
                  width=3.5)
    ellipse(ctx, -rx * 0.38, cy - ry * 0.35, rx * 0.16, ry * 0.24)
    set_rgba(ctx, WHITE, 0.6)
    ctx.fill()
    star(ctx, 0, cy, 20 * grow, 9 * grow)
    fill_outlined(ctx, GOLD, width=2.5)
    polygon(ctx, [(0, -2), (-8, 10), (8, 10)])
    fill_outlined(ctx, rgb("#ee3344"), width=2.5)
    ctx.restore()
    # The string.
    ctx.move_to(knot[0], knot[1] + 10)
    ctx.curve_to(knot[0] - 16, knot[1] + 40, knot[0] + 16, knot[1] + 70, knot[0] - 4, h - 6)
    set_rgba(ctx, INK)
    ctx.set_line_width(2.5)
    ctx.stroke()
