"""The tailor's workshop: its room, table, panel, cloth and tools."""

import math

import fabric
from canvas import (circle, ellipse, fill_outlined, gloss, linear, polygon, radial,
                    rounded_polygon, rounded_rect, set_rgba, smooth_path, soft_shadow, star)
from layout import CLOTH_CENTRE, CLOTH_CORNER, CLOTH_SIZE, ROPE_CENTRE, rope_y
from pack import picture
from palette import (BULBS, GOLD, INK, WALL, WALL_STRIPE, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT,
                     darker, lighter, rgb)

SPOOL_COLOURS = [rgb("#e8243a"), rgb("#3d9be9"), rgb("#ffd23f"), rgb("#4cc24a"), rgb("#a35ee0"),
                 rgb("#ff9a2e"), rgb("#ff6fae")]


def spool(ctx, cx, cy, w, h, colour):
    """A cotton reel, upright, in pixel space."""
    rounded_rect(ctx, cx - w * 0.42, cy - h * 0.4, w * 0.84, h * 0.8, 4)
    ctx.set_source(linear(cx - w / 2, 0, cx + w / 2, 0, [(0, darker(colour, 0.2)),
                                                        (0.35, lighter(colour, 0.3)),
                                                        (1, darker(colour, 0.3))]))
    ctx.fill_preserve()
    set_rgba(ctx, INK)
    ctx.set_line_width(2.5)
    ctx.stroke()
    set_rgba(ctx, darker(colour, 0.25), 0.6)
    ctx.set_line_width(1.2)
    for i in range(1, 6):
        y = cy - h * 0.4 + i * h * 0.8 / 6
        ctx.move_to(cx - w * 0.42, y)
        ctx.line_to(cx + w * 0.42, y - 2)
    ctx.stroke()
    for y in (cy - h * 0.5, cy + h * 0.4):
        rounded_rect(ctx, cx - w / 2, y, w, h * 0.1, 3)
        fill_outlined(ctx, linear(0, y, 0, y + h * 0.1, [(0, WOOD_LIGHT), (1, WOOD)]), width=2.5)


@picture(r"tailorbackground\.png")
def tailor_background(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    floor_top = 760
    # Wallpaper with soft stripes and little stars.
    ctx.rectangle(0, 0, w, floor_top)
    ctx.set_source(linear(0, 0, 0, floor_top, [(0, lighter(WALL, 0.2)), (1, WALL)]))
    ctx.fill()
    for i in range(0, w, 64):
        ctx.rectangle(i, 0, 28, floor_top)
    set_rgba(ctx, WALL_STRIPE, 0.55)
    ctx.fill()
    for row in range(12):
        for col in range(13):
            x = col * 64 + 46 + (row % 2) * 32
            y = 40 + row * 62
            star(ctx, x, y, 7, 3)
    set_rgba(ctx, WHITE, 0.6)
    ctx.fill()
    # Wainscot.
    ctx.rectangle(0, floor_top - 170, w, 170)
    ctx.set_source(linear(0, floor_top - 170, 0, floor_top, [(0, rgb("#c4814a")),
                                                            (1, rgb("#a86a36"))]))
    ctx.fill()
    for x in range(14, w, 110):
        rounded_rect(ctx, x, floor_top - 150, 92, 130, 10)
        set_rgba(ctx, darker(rgb("#c4814a"), 0.12))
        ctx.set_line_width(5)
        ctx.stroke()
    ctx.rectangle(0, floor_top - 182, w, 16)
    fill_outlined(ctx, linear(0, floor_top - 182, 0, floor_top - 166,
                              [(0, WOOD_LIGHT), (1, WOOD_DARK)]), width=2)
    # Floor planks.
    ctx.rectangle(0, floor_top, w, h - floor_top)
    ctx.set_source(linear(0, floor_top, 0, h, [(0, rgb("#b77a44")), (1, rgb("#8c5526"))]))
    ctx.fill()
    set_rgba(ctx, darker(rgb("#8c5526"), 0.2), 0.5)
    ctx.set_line_width(2)
    for i, y in enumerate(range(floor_top, h, 44)):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
        for x in range((i % 2) * 90, w, 180):
            ctx.move_to(x, y)
            ctx.line_to(x, y + 44)
    ctx.stroke()
    # Shelves with cotton reels, left and right, high above the table: the table reaches up to
    # where the cutting step's offcuts slide, just below the thread across the room.
    for x0, x1 in ((16, 250), (520, 752)):
        for k, sx in enumerate(range(x0 + 26, x1 - 10, 42)):
            spool(ctx, sx, 44, 30, 50, SPOOL_COLOURS[(k + x0) % len(SPOOL_COLOURS)])
        rounded_rect(ctx, x0, 70, x1 - x0, 14, 4)
        fill_outlined(ctx, linear(0, 70, 0, 84, [(0, WOOD_LIGHT), (1, WOOD_DARK)]), width=2.5)
    # A round wall clock-like pincushion in the middle, high up.
    cx, cy = 384, 48
    circle(ctx, cx, cy, 40)
    fill_outlined(ctx, radial(cx - 10, cy - 10, 4, 48, [(0, rgb("#ff7d7d")),
                                                       (1, rgb("#d7262e"))]))
    for a in range(0, 360, 45):
        x = cx + 30 * math.cos(math.radians(a))
        y = cy + 30 * math.sin(math.radians(a))
        ctx.move_to(cx, cy)
        ctx.line_to(x, y)
    set_rgba(ctx, darker(rgb("#d7262e"), 0.3))
    ctx.set_line_width(2)
    ctx.stroke()
    for i, (dx, dy) in enumerate(((-20, -36), (6, -44), (28, -30))):
        ctx.move_to(cx + dx * 0.5, cy + dy * 0.5)
        ctx.line_to(cx + dx, cy + dy)
        set_rgba(ctx, (0.6, 0.62, 0.66))
        ctx.set_line_width(3)
        ctx.stroke()
        circle(ctx, cx + dx, cy + dy, 6)
        set_rgba(ctx, BULBS[i])
        ctx.fill()
    # Rolls of fabric leaning on the wall, bottom corners.
    for x, colour in ((30, rgb("#4db8ff")), (66, rgb("#ffd23f")), (700, rgb("#ff7de0")),
                      (736, rgb("#4cd36a"))):
        rounded_rect(ctx, x - 18, 560, 36, 230, 16)
        fill_outlined(ctx, linear(x - 18, 0, x + 18, 0, [(0, darker(colour, 0.15)),
                                                        (0.4, lighter(colour, 0.3)),
                                                        (1, darker(colour, 0.3))]))
        ellipse(ctx, x, 566, 18, 7)
        fill_outlined(ctx, lighter(colour, 0.4), width=2)


@picture(r"game-wood\.png")
def work_table(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height

    def top(c):
        rounded_rect(c, 10, 6, w - 20, h - 20, 30)

    soft_shadow(ctx, top, 0, 8, 6, 0.35)
    top(ctx)
    ctx.set_source(linear(0, 0, 0, h, [(0, rgb("#e6a865")), (1, rgb("#c07c3c"))]))
    ctx.fill()
    ctx.save()
    top(ctx)
    ctx.clip()
    # Planks with grain.
    for i, x in enumerate(range(10, w, 118)):
        ctx.move_to(x, 0)
        ctx.line_to(x, h)
        set_rgba(ctx, WOOD_DARK, 0.45)
        ctx.set_line_width(3)
        ctx.stroke()
        for j in range(7):
            gx = x + 16 + j * 14
            ctx.move_to(gx, 0)
            for y in range(0, h + 40, 40):
                ctx.line_to(gx + 4 * math.sin((y + i * 37 + j * 19) / 60.0), y)
        set_rgba(ctx, WOOD_DARK, 0.12)
        ctx.set_line_width(2)
        ctx.stroke()
    for x, y in ((120, 90), (470, 380), (610, 150)):
        ellipse(ctx, x, y, 14, 6)
        set_rgba(ctx, WOOD_DARK, 0.25)
        ctx.set_line_width(2)
        ctx.stroke()
    # Lighter rim.
    rounded_rect(ctx, 22, 18, w - 44, h - 44, 22)
    set_rgba(ctx, WHITE, 0.18)
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.restore()
    top(ctx)
    set_rgba(ctx, INK)
    ctx.set_line_width(4)
    ctx.stroke()
    # A measuring tape along the bottom edge.
    tape_y = h - 52
    rounded_rect(ctx, 60, tape_y, w - 120, 22, 4)
    fill_outlined(ctx, linear(0, tape_y, 0, tape_y + 22, [(0, rgb("#ffe27a")),
                                                        (1, rgb("#f2bc2e"))]), width=2)
    set_rgba(ctx, INK, 0.8)
    ctx.set_line_width(1.5)
    for i, x in enumerate(range(70, w - 64, 12)):
        ctx.move_to(x, tape_y)
        ctx.line_to(x, tape_y + (11 if i % 5 == 0 else 6))
    ctx.stroke()


@picture(r"tailorpanel\.png")
def thumbnail_panel(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    rounded_rect(ctx, 0, 10, w, h + 30, 34)
    fill_outlined(ctx, linear(0, 10, 0, h, [(0, rgb("#d9954f")), (1, rgb("#9a5a26"))]), width=4)
    rounded_rect(ctx, 18, 30, w - 36, h - 20, 24)
    ctx.set_source(linear(0, 30, 0, h, [(0, rgb("#c8283a")), (1, rgb("#8e1422"))]))
    ctx.fill_preserve()
    set_rgba(ctx, darker(rgb("#8e1422"), 0.3))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 28, 40, w - 56, h - 40, 18)
    set_rgba(ctx, GOLD, 0.8)
    ctx.set_line_width(2)
    ctx.set_dash([8, 6])
    ctx.stroke()
    ctx.set_dash([])
    gloss(ctx, 18, 14, w - 36, 60, 0.25)


def _cloth_picture(canvas, wrinkled):
    canvas.design_frame(CLOTH_CENTRE)
    rect = fabric.cloth_rect(CLOTH_CENTRE, CLOTH_SIZE, CLOTH_CORNER)
    fabric.draw_cloth(canvas.ctx, rect, wrinkled=wrinkled)


@picture(r"IORN-pepar\.png")
def wrinkled_cloth(canvas, _):
    _cloth_picture(canvas, True)


@picture(r"presspepar\.png")
def pressed_cloth(canvas, _):
    _cloth_picture(canvas, False)


@picture(r"panelcolourcloth\.png")
def cloth_swatch(canvas, _):
    """A folded piece of cloth, grey so that each thumbnail's tint shows its colour."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    for i, (dy, shade) in enumerate(((34, 0.88), (16, 0.93), (0, 0.98))):
        y = h - 40 - dy - 26
        rounded_rect(ctx, 12 + i * 2, y, w - 24 - i * 4, 44, 14)
        fill_outlined(ctx, linear(0, y, 0, y + 44, [(0, (shade, shade, shade)),
                                                   (1, (shade - 0.08,) * 3)]),
                      outline=(0.4, 0.4, 0.42), width=3)
    # The top fold with a flap and stitches.
    rounded_polygon(ctx, [(14, 20), (w - 14, 20), (w - 14, 70), (14, 70)], 16)
    fill_outlined(ctx, linear(0, 20, 0, 70, [(0, (1, 1, 1)), (1, (0.9, 0.9, 0.9))]),
                  outline=(0.4, 0.4, 0.42), width=3)
    polygon(ctx, [(w - 14, 40), (w - 14, 70), (w - 56, 70)])
    fill_outlined(ctx, (0.8, 0.8, 0.8), outline=(0.4, 0.4, 0.42), width=2.5)
    rounded_rect(ctx, 24, 30, w - 48, 30, 8)
    set_rgba(ctx, (0.3, 0.3, 0.3), 0.4)
    ctx.set_line_width(1.6)
    ctx.set_dash([5, 4])
    ctx.stroke()
    ctx.set_dash([])


@picture(r"decorationdori\.png")
def bunting(canvas, _):
    """A thread across the top of the workshop with little flags and buttons on it."""
    ctx = canvas.ctx
    w = canvas.width

    # The thread sags only a little and its flags are short: the cutting step's offcuts slide up
    # to just below them, and must not cover them.
    def thread_y(x):
        return 9 + 10 * math.sin(math.pi * x / w)

    ctx.move_to(0, thread_y(0))
    for x in range(0, w + 1, 8):
        ctx.line_to(x, thread_y(x))
    set_rgba(ctx, INK)
    ctx.set_line_width(4)
    ctx.stroke()
    for i, x in enumerate(range(34, w - 20, 62)):
        y = thread_y(x)
        colour = BULBS[i % len(BULBS)]
        if i % 2 == 0:
            polygon(ctx, [(x - 17, y), (x + 17, thread_y(x + 17)), (x, y + 28)])
            fill_outlined(ctx, linear(0, y, 0, y + 28, [(0, lighter(colour, 0.3)), (1, colour)]),
                          width=2.5)
            circle(ctx, x, y + 9, 4)
            set_rgba(ctx, WHITE, 0.8)
            ctx.fill()
        else:
            circle(ctx, x, y + 12, 11)
            fill_outlined(ctx, radial(x - 3, y + 9, 2, 12, [(0, lighter(colour, 0.4)),
                                                           (1, colour)]), width=2.5)
            for dx, dy in ((-3, -3), (3, -3), (-3, 3), (3, 3)):
                circle(ctx, x + dx, y + 12 + dy, 1.8)
            set_rgba(ctx, darker(colour, 0.4))
            ctx.fill()
    # A reel hanging on its own thread from each end, beside the table.
    for x, colour in ((28, SPOOL_COLOURS[0]), (w - 28, SPOOL_COLOURS[1])):
        ctx.move_to(x, thread_y(x))
        ctx.line_to(x, 74)
        set_rgba(ctx, INK)
        ctx.set_line_width(2.5)
        ctx.stroke()
        spool(ctx, x, 104, 38, 64, colour)


# --- Spraying -------------------------------------------------------------------------------

# Where the spray lands, relative to the bottle picture's centre (design units, y up): every
# place the scene moves the bottle to puts this point on a wet patch.
SPRAY_REACH = (-130, 105)


def _bottle(ctx, w, h, frame):
    """A blue spray bottle; the nozzle points up and left towards the patch it wets."""
    bx, top = 196, 118
    # Body.
    rounded_polygon(ctx, [(bx - 52, top + 22), (bx + 52, top + 22), (bx + 62, h - 14),
                          (bx - 62, h - 14)], [14, 14, 26, 26])
    fill_outlined(ctx, linear(bx - 62, 0, bx + 62, 0, [(0, rgb("#3f8fe0")),
                                                      (0.35, rgb("#8fd0ff")),
                                                      (1, rgb("#2a6fc2"))]))
    # Water inside, and a label with a drop.
    ctx.save()
    rounded_polygon(ctx, [(bx - 50, top + 90), (bx + 50, top + 90), (bx + 58, h - 20),
                          (bx - 58, h - 20)], [6, 6, 22, 22])
    set_rgba(ctx, rgb("#bfe6ff"), 0.55)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, bx - 40, top + 70, 80, 62, 12)
    fill_outlined(ctx, (1, 1, 1), width=3)
    ctx.move_to(bx, top + 80)
    ctx.curve_to(bx + 24, top + 110, bx + 14, top + 124, bx, top + 124)
    ctx.curve_to(bx - 14, top + 124, bx - 24, top + 110, bx, top + 80)
    fill_outlined(ctx, rgb("#3d9be9"), width=2.5)
    gloss(ctx, bx - 60, top + 26, 70, 120, 0.4)
    # Neck and head.
    rounded_rect(ctx, bx - 26, top, 52, 26, 6)
    fill_outlined(ctx, linear(0, top, 0, top + 26, [(0, WHITE), (1, rgb("#d9dde6"))]))
    head = [(bx - 30, top + 4), (bx + 34, top + 4), (bx + 34, top - 40), (bx - 4, top - 56),
            (bx - 78, top - 56), (bx - 84, top - 34)]
    rounded_polygon(ctx, head, 10)
    fill_outlined(ctx, linear(0, top - 56, 0, top + 4, [(0, WHITE), (1, rgb("#cfd6e2"))]))
    # Nozzle.
    rounded_rect(ctx, bx - 100, top - 52, 26, 18, 5)
    fill_outlined(ctx, rgb("#ff9a2e"), width=3)
    # Trigger: pulled in frames 2 and 3.
    pull = 0 if frame == 1 else 14
    trigger = [(bx - 40, top - 30), (bx - 26 + pull * 0.3, top - 30), (bx - 30 + pull, top + 40),
               (bx - 48 + pull, top + 44)]
    rounded_polygon(ctx, trigger, 7)
    fill_outlined(ctx, rgb("#ff9a2e"), width=3)
    return (bx - 100, top - 43)


@picture(r"sprayanimation([123])\.png")
def spray_bottle(canvas, match):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    frame = int(match.group(1))
    nozzle = _bottle(ctx, w, h, frame)
    if frame == 1:
        return
    # The mist: from the nozzle towards the target, wider and fuller in frame 3.
    target = (w / 2.0 + SPRAY_REACH[0], h / 2.0 - SPRAY_REACH[1])
    spread = 0.45 if frame == 2 else 1.0
    for i in range(26 if frame == 3 else 12):
        t = ((i * 0.37) % 1.0) * spread
        side = ((i * 0.61) % 1.0) - 0.5
        x = nozzle[0] + (target[0] - nozzle[0]) * t + side * 60 * t
        y = nozzle[1] + (target[1] - nozzle[1]) * t + side * 44 * t
        circle(ctx, x, y, 3 + 7 * t)
        set_rgba(ctx, rgb("#bfe6ff"), 0.85 - 0.4 * t)
        ctx.fill()
    ctx.move_to(*nozzle)
    ctx.line_to(target[0] - 30 * spread, target[1] + 34 * spread)
    ctx.line_to(target[0] + 30 * spread, target[1] - 34 * spread)
    ctx.close_path()
    ctx.set_source(linear(nozzle[0], nozzle[1], target[0], target[1],
                          [(0, WHITE, 0.7), (1, rgb("#bfe6ff"), 0.15)]))
    ctx.fill()


@picture(r"spray-wetar\.png")
def wet_patch(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    cx, cy = w / 2.0, h / 2.0
    blob = [(cx + (w * 0.44 + 8 * math.sin(a * 3)) * math.cos(a),
             cy + (h * 0.4 + 6 * math.cos(a * 5)) * math.sin(a))
            for a in [i * math.pi / 9 for i in range(18)]]
    smooth_path(ctx, blob, closed=True)
    ctx.set_source(radial(cx, cy, 4, w * 0.5, [(0, rgb("#1d4f8a"), 0.42),
                                               (0.8, rgb("#1d4f8a"), 0.32),
                                               (1, rgb("#1d4f8a"), 0.18)]))
    ctx.fill()
    for i in range(9):
        x = cx + (((i * 47) % 90) - 45) * w / 130.0
        y = cy + (((i * 31) % 60) - 30) * h / 100.0
        r = 4 + (i % 3) * 2.5
        ellipse(ctx, x, y, r, r * 1.15)
        set_rgba(ctx, rgb("#9fd4ff"), 0.75)
        ctx.fill()
        circle(ctx, x - r * 0.35, y - r * 0.4, r * 0.35)
        set_rgba(ctx, WHITE, 0.9)
        ctx.fill()


# --- Ironing --------------------------------------------------------------------------------


@picture(r"cloth-iorn\.png")
def iron(canvas, _):
    """A red and white iron seen from the side, its nose to the right."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    base = h - 30
    # Sole plate.
    sole = [(14, base - 26), (w - 60, base - 26), (w - 8, base - 6), (w - 14, base + 10),
            (14, base + 10)]
    soft_shadow(ctx, lambda c: rounded_polygon(c, sole, 8), 0, 10, 6, 0.3)
    rounded_polygon(ctx, sole, 8)
    fill_outlined(ctx, linear(0, base - 26, 0, base + 10, [(0, rgb("#f4f6fa")),
                                                          (0.5, rgb("#b8c0cc")),
                                                          (1, rgb("#8a94a3"))]))
    # Body.
    body = [(20, base - 24), (w - 56, base - 24), (w - 90, base - 92), (60, base - 96),
            (22, base - 60)]
    rounded_polygon(ctx, body, 22)
    fill_outlined(ctx, linear(0, base - 96, 0, base - 24, [(0, rgb("#ff6b6b")),
                                                          (1, rgb("#c81e2a"))]))
    gloss(ctx, 40, base - 94, w - 140, 70, 0.45)
    # Handle.
    ctx.move_to(56, base - 90)
    ctx.curve_to(56, base - 140, 90, base - 140, 120, base - 140)
    ctx.line_to(w - 96, base - 140)
    ctx.curve_to(w - 70, base - 140, w - 80, base - 110, w - 100, base - 94)
    set_rgba(ctx, INK)
    ctx.set_line_width(26)
    ctx.stroke_preserve()
    set_rgba(ctx, rgb("#fff6e8"))
    ctx.set_line_width(19)
    ctx.stroke()
    # Dial and steam holes.
    circle(ctx, 100, base - 58, 15)
    fill_outlined(ctx, radial(96, base - 62, 2, 16, [(0, WHITE), (1, rgb("#ffd23f"))]), width=3)
    ctx.move_to(100, base - 58)
    ctx.line_to(108, base - 66)
    set_rgba(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()
    for x in range(40, w - 50, 26):
        circle(ctx, x, base - 8, 3)
    set_rgba(ctx, rgb("#6a7482"))
    ctx.fill()


# --- Chalk ----------------------------------------------------------------------------------


@picture(r"chookbutton\.png")
def chalk_box(canvas, _):
    """An open box of tailor's chalk: tap it to take the chalk."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    colours = [WHITE, rgb("#8fd0ff"), rgb("#ffd23f"), rgb("#ff8fc3"), rgb("#8be0a0")]
    for i, colour in enumerate(colours):
        x = 26 + i * (w - 52) / 5.0
        rounded_polygon(ctx, [(x + 4, 46), (x + 24, 30), (x + 26, 74), (x + 2, 74)], 4)
        fill_outlined(ctx, linear(x, 0, x + 26, 0, [(0, colour), (1, darker(colour, 0.15))]),
                      width=2.5)
    box = [(8, 58), (w - 8, 58), (w - 18, h - 8), (18, h - 8)]

    def box_path(c):
        rounded_polygon(c, box, 12)

    soft_shadow(ctx, box_path, 0, 5, 4, 0.3)
    box_path(ctx)
    fill_outlined(ctx, linear(0, 58, 0, h, [(0, rgb("#4db8ff")), (1, rgb("#1f6fbf"))]), width=4)
    gloss(ctx, 8, 58, w - 16, h - 66, 0.35)
    # A chalk mark on the box: a dashed line with scissors' dots.
    ctx.move_to(30, h - 34)
    ctx.curve_to(60, h - 54, w - 60, h - 20, w - 30, h - 40)
    set_rgba(ctx, WHITE)
    ctx.set_line_width(5)
    ctx.set_dash([10, 8])
    ctx.stroke()
    ctx.set_dash([])


@picture(r"mainchok\.png")
def chalk(canvas, _):
    """A stick of chalk held by its middle; its tip is up and left of the finger."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    ctx.save()
    ctx.translate(w / 2.0, h / 2.0)
    ctx.rotate(math.pi / 4)
    length, thick = 92.0, 26.0
    rounded_rect(ctx, -length / 2, -thick / 2, length, thick, 8)
    fill_outlined(ctx, linear(0, -thick / 2, 0, thick / 2, [(0, WHITE), (0.5, rgb("#eef4ff")),
                                                           (1, rgb("#b9c8e0"))]), width=3.5)
    # A blue paper sleeve round the back half.
    rounded_rect(ctx, 4, -thick / 2 - 2, length / 2 - 2, thick + 4, 6)
    fill_outlined(ctx, linear(0, -thick / 2, 0, thick / 2, [(0, rgb("#7ec4ff")),
                                                           (1, rgb("#2a6fc2"))]), width=3)
    polygon(ctx, [(-length / 2 + 2, -thick / 2 + 2), (-length / 2 - 10, 0),
                  (-length / 2 + 2, thick / 2 - 2)])
    fill_outlined(ctx, rgb("#f4f7ff"), width=3)
    ctx.restore()


@picture(r"dot\.png")
def dot(canvas, _):
    """A soft white glow with a faint four-point glint: the chalk's hit area, and the texture of
    the snow, star and sparkle particles."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    cx, cy, r = w / 2.0, h / 2.0, min(w, h) / 2.0
    circle(ctx, cx, cy, r)
    ctx.set_source(radial(cx, cy, 0, r, [(0, WHITE, 1.0), (0.45, WHITE, 0.85), (0.75, WHITE, 0.35),
                                         (1, WHITE, 0.0)]))
    ctx.fill()
    for angle in (0, math.pi / 2):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(angle)
        ellipse(ctx, 0, 0, r, r * 0.16)
        set_rgba(ctx, WHITE, 0.55)
        ctx.fill()
        ctx.restore()


# --- Cutting --------------------------------------------------------------------------------


def _scissors(ctx, length):
    """Open scissors pointing right along +x, their pivot at the origin: two steel blades and
    two red finger loops."""
    L = length
    for sign in (-1, 1):
        # Handle: a shank from the pivot to a loop.
        ctx.move_to(0, 0)
        ctx.curve_to(-0.06 * L, sign * 0.03 * L, -0.1 * L, sign * 0.08 * L, -0.16 * L,
                     sign * 0.1 * L)
        for width, colour in ((16, INK), (10, rgb("#e8243a"))):
            set_rgba(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke_preserve()
        ctx.new_path()
        ellipse(ctx, -0.29 * L, sign * 0.15 * L, 0.13 * L, 0.1 * L)
        for width, colour in ((17, INK), (11, rgb("#e8243a"))):
            set_rgba(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke_preserve()
        ctx.new_path()
        ellipse(ctx, -0.31 * L, sign * 0.13 * L, 0.06 * L, 0.025 * L)
        set_rgba(ctx, WHITE, 0.5)
        ctx.fill()
    for sign in (-1, 1):
        # Blade, crossing the other at the pivot.
        polygon(ctx, [(-0.06 * L, -sign * 0.05 * L), (0.6 * L, sign * 0.13 * L),
                      (0.56 * L, sign * 0.04 * L), (0.04 * L, sign * 0.08 * L)])
        fill_outlined(ctx, linear(0, -0.1 * L, 0, 0.1 * L, [(0, rgb("#f4f6fa")),
                                                          (0.5, rgb("#c9d0db")),
                                                          (1, rgb("#8a94a3"))]), width=3)
    circle(ctx, 0, 0, 7)
    fill_outlined(ctx, radial(-2, -2, 1, 8, [(0, WHITE), (1, GOLD)]), width=2.5)


@picture(r"cizeranimation2\.png")
def scissors_across(canvas, _):
    ctx = canvas.ctx
    ctx.translate(canvas.width * 0.45, canvas.height / 2.0)
    _scissors(ctx, canvas.width * 0.86)


@picture(r"cizervertical2\.png")
def scissors_down(canvas, _):
    ctx = canvas.ctx
    ctx.translate(canvas.width / 2.0, canvas.height * 0.45)
    ctx.rotate(math.pi / 2)
    _scissors(ctx, canvas.height * 0.86)


# --- Texture step ---------------------------------------------------------------------------


@picture(r"clothrope\.png")
def clothes_line(canvas, _):
    canvas.design_frame(ROPE_CENTRE)
    ctx = canvas.ctx
    points = [(x, rope_y(x)) for x in range(-20, 800, 20)]
    for width, colour in ((9, INK), (6, rgb("#f2e2c4"))):
        smooth_path(ctx, points)
        set_rgba(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke()
    # A twist along the rope.
    set_rgba(ctx, rgb("#c9a877"))
    ctx.set_line_width(2)
    for x in range(-20, 800, 12):
        y = rope_y(x)
        ctx.move_to(x - 3, y - 3)
        ctx.line_to(x + 3, y + 3)
    ctx.stroke()


def _peg(ctx, colour):
    """A wooden clothes peg, upright, its jaws down (pixel space, origin at its middle)."""
    for sign in (-1, 1):
        rounded_polygon(ctx, [(sign * 2, -46), (sign * 16, -46), (sign * 13, 44),
                              (sign * 3, 44)], 5)
        fill_outlined(ctx, linear(-16, 0, 16, 0, [(0, darker(colour, 0.15)),
                                                 (0.5, lighter(colour, 0.3)),
                                                 (1, darker(colour, 0.2))]), width=3)
    rounded_rect(ctx, -17, -10, 34, 14, 6)
    fill_outlined(ctx, linear(0, -10, 0, 4, [(0, rgb("#dfe4ec")), (1, rgb("#9aa4b3"))]), width=2.5)
    circle(ctx, 0, -30, 5)
    set_rgba(ctx, rgb("#ff6fae"))
    ctx.fill()


@picture(r"(newclip1|clip2)\.png")
def clothes_peg(canvas, match):
    ctx = canvas.ctx
    ctx.translate(canvas.width / 2.0, canvas.height / 2.0)
    _peg(ctx, WOOD_LIGHT if match.group(1) == "newclip1" else rgb("#f0c48a"))

