"""The dress-up scene's seven backdrops. The character stands in the middle with its feet near
the bottom, so each backdrop keeps its middle calm and its ground low; the animated
decorations of each background (lights, clouds, fireworks, snowman, sleigh, balloon) are
separate pictures placed where these backdrops leave room for them."""

import math

from canvas import (circle, ellipse, fill_outlined, linear, polygon, radial, rounded_rect,
                    set_rgba, star)
from front import scattered, fir_tree, holly_sprig, snowy_ground
from gift_stands import gift_stand
from layout import DESIGN_SIZE, TREE
from pack import picture
from palette import (BULBS, DEEP_RED, GOLD, INK, NIGHT_BOTTOM, NIGHT_TOP, SANTA_RED, SNOW_SHADE,
                     WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, darker, lighter, rgb)

H = DESIGN_SIZE[1]


def px_y(design_y):
    return H - design_y


def sky(ctx, w, h, top, bottom, horizon=1.0):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h * horizon, [(0, top), (1, bottom)]))
    ctx.fill()


def stars(ctx, w, h, count, seed, alpha=0.9):
    for x, y, i in scattered(count, w, h, seed):
        star(ctx, x, y, 2.5 + (i % 3) * 2, 1.2 + (i % 3))
        set_rgba(ctx, WHITE, alpha * (0.5 + (i % 2) * 0.5))
        ctx.fill()


def moon(ctx, x, y, r):
    circle(ctx, x, y, r * 1.8)
    ctx.set_source(radial(x, y, r * 0.8, r * 1.8, [(0, rgb("#fff7d6"), 0.35),
                                                   (1, rgb("#fff7d6"), 0.0)]))
    ctx.fill()
    circle(ctx, x, y, r)
    fill_outlined(ctx, radial(x - r * 0.3, y - r * 0.3, 2, r, [(0, WHITE), (1, rgb("#fff0b0"))]),
                  outline=None)
    for dx, dy, cr in ((-0.3, 0.2, 0.18), (0.3, -0.2, 0.12), (0.1, 0.45, 0.1)):
        circle(ctx, x + dx * r, y + dy * r, cr * r)
        set_rgba(ctx, rgb("#f0dc96"), 0.6)
        ctx.fill()


def hills(ctx, w, h, top, amp, colour, phase=0.0):
    ctx.move_to(0, top)
    for x in range(0, w + 1, 16):
        ctx.line_to(x, top + amp * math.sin(x / 150.0 + phase))
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source(linear(0, top - amp, 0, h, [(0, lighter(colour, 0.4)), (1, colour)]))
    ctx.fill()


def house(ctx, x, base, w, h, wall, roof, lit=True, snow=True):
    rounded_rect(ctx, x - w / 2, base - h, w, h, 4)
    fill_outlined(ctx, linear(0, base - h, 0, base, [(0, lighter(wall, 0.15)), (1, wall)]))
    polygon(ctx, [(x - w / 2 - 14, base - h + 4), (x, base - h - w * 0.55),
                  (x + w / 2 + 14, base - h + 4)])
    fill_outlined(ctx, linear(0, base - h - w * 0.55, 0, base - h,
                              [(0, lighter(roof, 0.2)), (1, roof)]))
    if snow:
        ctx.move_to(x - w / 2 - 8, base - h + 2)
        ctx.line_to(x, base - h - w * 0.52)
        ctx.line_to(x + w / 2 + 8, base - h + 2)
        set_rgba(ctx, WHITE)
        ctx.set_line_width(9)
        ctx.stroke()
    glow = rgb("#ffe27a") if lit else rgb("#9fc4e8")
    for dx in (-w * 0.22, w * 0.22):
        rounded_rect(ctx, x + dx - 11, base - h * 0.72, 22, 22, 3)
        fill_outlined(ctx, radial(x + dx, base - h * 0.62, 2, 18, [(0, WHITE), (1, glow)]),
                      width=2.5)
    rounded_rect(ctx, x - 12, base - h * 0.45, 24, h * 0.45, 4)
    fill_outlined(ctx, darker(wall, 0.35), width=2.5)


# --- 1: the living room with the Christmas tree ---------------------------------------------


def christmas_tree(ctx):
    apex_x, apex_y = TREE["apex"]
    base_y, half = TREE["base_y"], TREE["half_width"]
    ax, ay, by = apex_x, px_y(apex_y), px_y(base_y)
    # Pot.
    rounded_rect(ctx, ax - 40, by - 6, 80, 56, 8)
    fill_outlined(ctx, linear(0, by, 0, by + 50, [(0, rgb("#e8243a")), (1, DEEP_RED)]))
    rounded_rect(ctx, ax - 46, by - 10, 92, 16, 6)
    fill_outlined(ctx, GOLD, width=3)
    tiers = 4
    for t in range(tiers):
        top = ay + t * (by - ay) * 0.2
        bottom = ay + (t + 1) * (by - ay) / tiers + 20
        width = half * (bottom - ay) / (by - ay)
        polygon(ctx, [(ax, top), (ax + width, bottom), (ax - width, bottom)])
        fill_outlined(ctx, linear(ax - width, 0, ax + width, 0, [(0, rgb("#1f7a3a")),
                                                                (0.45, rgb("#3cb55a")),
                                                                (1, rgb("#17653a"))]))
    # Baubles.
    for i in range(14):
        t = 0.2 + 0.75 * ((i * 0.618) % 1.0)
        y = ay + t * (by - ay)
        x = ax + (((i * 0.381) % 1.0) - 0.5) * 1.5 * half * t
        circle(ctx, x, y, 9)
        fill_outlined(ctx, radial(x - 3, y - 3, 1, 10, [(0, WHITE), (1, BULBS[i % 5])]), width=2)


@picture(r"background1\.png")
def living_room(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    floor_top = 700
    sky(ctx, w, floor_top, rgb("#c8343c"), rgb("#9c1f2b"))
    for x, y, i in scattered(80, w, floor_top, 7):
        star(ctx, x, y, 6, 2.6)
        set_rgba(ctx, GOLD, 0.25)
        ctx.fill()
    # Window with a snowy night outside.
    wx, wy, ww, wh = 260, 180, 250, 250
    rounded_rect(ctx, wx - 14, wy - 14, ww + 28, wh + 28, 16)
    fill_outlined(ctx, linear(0, wy, 0, wy + wh, [(0, WOOD_LIGHT), (1, WOOD)]))
    ctx.rectangle(wx, wy, ww, wh)
    ctx.set_source(linear(0, wy, 0, wy + wh, [(0, NIGHT_TOP), (1, NIGHT_BOTTOM)]))
    ctx.fill()
    ctx.save()
    ctx.rectangle(wx, wy, ww, wh)
    ctx.clip()
    moon(ctx, wx + ww * 0.72, wy + 60, 26)
    for x, y, i in scattered(30, ww, wh, 3):
        circle(ctx, wx + x, wy + y, 2 + i % 3)
        set_rgba(ctx, WHITE, 0.8)
        ctx.fill()
    hills(ctx, wx + ww, wy + wh, wy + wh - 50, 12, SNOW_SHADE)
    ctx.restore()
    ctx.move_to(wx + ww / 2, wy)
    ctx.line_to(wx + ww / 2, wy + wh)
    ctx.move_to(wx, wy + wh / 2)
    ctx.line_to(wx + ww, wy + wh / 2)
    set_rgba(ctx, WOOD)
    ctx.set_line_width(12)
    ctx.stroke()
    ctx.rectangle(wx, wy, ww, wh)
    set_rgba(ctx, INK)
    ctx.set_line_width(4)
    ctx.stroke()
    holly_sprig(ctx, wx + ww / 2, wy - 14, 22)
    # Floor and rug.
    ctx.rectangle(0, floor_top, w, h - floor_top)
    ctx.set_source(linear(0, floor_top, 0, h, [(0, rgb("#c98a4b")), (1, rgb("#8d5526"))]))
    ctx.fill()
    set_rgba(ctx, WOOD_DARK, 0.4)
    ctx.set_line_width(2)
    for y in range(floor_top, h, 40):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
    ctx.stroke()
    ellipse(ctx, 380, 830, 250, 70)
    fill_outlined(ctx, radial(380, 830, 10, 250, [(0, rgb("#ffd23f")), (0.5, rgb("#ff9a2e")),
                                                  (1, rgb("#e8243a"))]))
    ellipse(ctx, 380, 830, 200, 50)
    set_rgba(ctx, WHITE, 0.5)
    ctx.set_line_width(4)
    ctx.set_dash([12, 8])
    ctx.stroke()
    ctx.set_dash([])
    # Fireplace on the left.
    fx0, fy0, fw, fh = 20, 470, 200, 240
    rounded_rect(ctx, fx0, fy0, fw, fh, 10)
    fill_outlined(ctx, linear(0, fy0, 0, fy0 + fh, [(0, rgb("#e6d2b5")), (1, rgb("#c2a886"))]))
    set_rgba(ctx, rgb("#a88c6a"), 0.6)
    ctx.set_line_width(2)
    for y in range(fy0 + 30, fy0 + fh, 30):
        ctx.move_to(fx0, y)
        ctx.line_to(fx0 + fw, y)
    ctx.stroke()
    rounded_rect(ctx, fx0 - 14, fy0 - 20, fw + 28, 28, 6)
    fill_outlined(ctx, linear(0, fy0 - 20, 0, fy0 + 8, [(0, WOOD_LIGHT), (1, WOOD_DARK)]))
    ctx.move_to(fx0 + 40, fy0 + fh)
    ctx.line_to(fx0 + 40, fy0 + 110)
    ctx.curve_to(fx0 + 40, fy0 + 60, fx0 + fw - 40, fy0 + 60, fx0 + fw - 40, fy0 + 110)
    ctx.line_to(fx0 + fw - 40, fy0 + fh)
    ctx.close_path()
    fill_outlined(ctx, rgb("#2b1d1a"))
    for i, (dx, size, colour) in enumerate(((0, 60, rgb("#ff5a1f")), (-20, 40, rgb("#ffb020")),
                                            (18, 44, rgb("#ffb020")), (0, 30, rgb("#fff0a0")))):
        x, y = fx0 + fw / 2 + dx, fy0 + fh - 20
        ctx.move_to(x - size * 0.4, y)
        ctx.curve_to(x - size * 0.5, y - size * 0.6, x, y - size * 0.8, x, y - size * 1.2)
        ctx.curve_to(x, y - size * 0.8, x + size * 0.5, y - size * 0.6, x + size * 0.4, y)
        ctx.close_path()
        set_rgba(ctx, colour, 0.95)
        ctx.fill()
    for i, x in enumerate((fx0 + 30, fx0 + 100, fx0 + 170)):
        rounded_rect(ctx, x - 14, fy0 + 2, 28, 44, 6)
        colour = (SANTA_RED, rgb("#2e9e4f"), SANTA_RED)[i]
        fill_outlined(ctx, colour, width=3)
        ellipse(ctx, x - 4, fy0 + 50, 20, 12)
        fill_outlined(ctx, colour, width=3)
        rounded_rect(ctx, x - 16, fy0 + 2, 32, 12, 4)
        fill_outlined(ctx, WHITE, width=2.5)
    christmas_tree(ctx)
    # Presents under the tree.
    for x, y, size, colour in ((600, 740, 56, rgb("#3d9be9")), (700, 750, 64, rgb("#ffd23f")),
                               (650, 770, 44, rgb("#a35ee0"))):
        rounded_rect(ctx, x - size / 2, y - size / 2, size, size, 5)
        fill_outlined(ctx, colour)
        ctx.rectangle(x - 5, y - size / 2, 10, size)
        set_rgba(ctx, WHITE)
        ctx.fill()


# --- 2: a sunny snowy day -------------------------------------------------------------------


@picture(r"background2\.png")
def snowy_day(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    sky(ctx, w, h, rgb("#3f9de6"), rgb("#e6f4ff"), 0.75)
    circle(ctx, 120, 300, 120)
    ctx.set_source(radial(120, 300, 30, 120, [(0, rgb("#fff3b0"), 0.8), (1, rgb("#fff3b0"), 0.0)]))
    ctx.fill()
    circle(ctx, 120, 300, 48)
    fill_outlined(ctx, radial(110, 290, 4, 50, [(0, WHITE), (1, GOLD)]), outline=None)
    # Mountains.
    for x0, peak, colour in ((-60, 420, rgb("#9fb8d9")), (260, 380, rgb("#8aa6cc")),
                             (520, 440, rgb("#9fb8d9"))):
        polygon(ctx, [(x0, 700), (x0 + 180, peak), (x0 + 380, 700)])
        fill_outlined(ctx, linear(0, peak, 0, 700, [(0, lighter(colour, 0.2)), (1, colour)]),
                      outline=None)
        polygon(ctx, [(x0 + 130, peak + 60), (x0 + 180, peak), (x0 + 236, peak + 64),
                      (x0 + 200, peak + 54), (x0 + 180, peak + 70), (x0 + 160, peak + 52)])
        set_rgba(ctx, WHITE)
        ctx.fill()
    hills(ctx, w, h, 640, 26, rgb("#d6e6f8"), 0.5)
    house(ctx, 120, 700, 110, 80, rgb("#e8a060"), SANTA_RED)
    for x, base, size in ((250, 690, 110), (600, 680, 130), (690, 700, 100), (40, 740, 120)):
        fir_tree(ctx, x, base, size)
    snowy_ground(ctx, w, h, 740)
    gift_stand(ctx, "barrel")


# --- 4: a night village with fireworks ------------------------------------------------------


@picture(r"background4\.png")
def night_village(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    sky(ctx, w, h, NIGHT_TOP, NIGHT_BOTTOM, 0.75)
    stars(ctx, w, 600, 90, 5)
    moon(ctx, 130, 160, 46)
    hills(ctx, w, h, 650, 20, rgb("#b9c8e8"), 1.2)
    for x, base, width, height, wall, roof in (
            (90, 720, 110, 90, rgb("#e8a060"), DEEP_RED), (230, 700, 90, 80, rgb("#7fb0e0"),
                                                           rgb("#3a4a8a")),
            (560, 705, 100, 90, rgb("#f2c98c"), rgb("#2e7a4a")),
            (690, 715, 110, 100, rgb("#e88a8a"), rgb("#6a2a5a"))):
        house(ctx, x, base, width, height, wall, roof)
    for x, base, size in ((340, 700, 90), (460, 700, 100)):
        fir_tree(ctx, x, base, size)
    snowy_ground(ctx, w, h, 745)
    gift_stand(ctx, "crates")


# --- 5: snowy hills at dusk, the snowman on the hill ----------------------------------------


@picture(r"background5\.png")
def dusk_hills(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    sky(ctx, w, h, rgb("#6a5acd"), rgb("#ffb0c0"), 0.65)
    stars(ctx, w, 300, 40, 9, 0.7)
    # The snowman's hill on the right: its top is under the snowman's feet.
    hill_top = px_y(597)
    ctx.move_to(300, h * 0.7)
    ctx.curve_to(420, hill_top + 10, 500, hill_top - 4, 560, hill_top)
    ctx.curve_to(650, hill_top + 6, 720, hill_top + 40, w, hill_top + 90)
    ctx.line_to(w, h)
    ctx.line_to(300, h)
    ctx.close_path()
    ctx.set_source(linear(0, hill_top, 0, h, [(0, WHITE), (1, rgb("#d2c8ee"))]))
    ctx.fill()
    hills(ctx, w, h, 640, 30, rgb("#e4dcf5"), 2.2)
    for x, base, size in ((60, 690, 120), (170, 670, 90), (700, 600, 100)):
        fir_tree(ctx, x, base, size, rgb("#2a8a5a"))
    snowy_ground(ctx, w, h, 750, rgb("#d2c8ee"))
    gift_stand(ctx, "stump")


# --- 6: candy land with a gingerbread house -------------------------------------------------


@picture(r"background6\.png")
def candy_land(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    sky(ctx, w, h, rgb("#ff9ecb"), rgb("#fff0d6"), 0.7)
    hills(ctx, w, h, 620, 30, rgb("#ffd6ea"), 0.3)
    # Gingerbread house on a candy hill: its roof's peak is under the twinkling star.
    gx, peak = 613, px_y(800)
    base = peak + 300
    ctx.move_to(300, 790)
    ctx.curve_to(420, base - 10, 560, base - 30, 640, base - 24)
    ctx.curve_to(700, base - 20, 740, base, w, base + 30)
    ctx.line_to(w, h)
    ctx.line_to(300, h)
    ctx.close_path()
    ctx.set_source(linear(0, base - 30, 0, h * 0.75, [(0, rgb("#ffe3f0")), (1, rgb("#ffb3d6"))]))
    ctx.fill()
    rounded_rect(ctx, gx - 100, peak + 110, 200, base - peak - 110, 8)
    fill_outlined(ctx, linear(0, peak + 110, 0, base, [(0, rgb("#d9924f")), (1, rgb("#a8652c"))]))
    polygon(ctx, [(gx - 126, peak + 124), (gx, peak), (gx + 126, peak + 124)])
    fill_outlined(ctx, linear(0, peak, 0, peak + 124, [(0, rgb("#b36b32")),
                                                      (1, rgb("#7a4420"))]))
    ctx.move_to(gx - 118, peak + 118)
    ctx.line_to(gx, peak + 6)
    ctx.line_to(gx + 118, peak + 118)
    set_rgba(ctx, WHITE)
    ctx.set_line_width(12)
    ctx.stroke()
    for i in range(7):
        circle(ctx, gx - 90 + i * 30, peak + 124, 8)
        set_rgba(ctx, BULBS[i % 5])
        ctx.fill()
    rounded_rect(ctx, gx - 24, base - 80, 48, 80, 20)
    fill_outlined(ctx, rgb("#ff6fae"))
    for dx in (-66, 66):
        rounded_rect(ctx, gx + dx - 18, peak + 140, 36, 36, 6)
        fill_outlined(ctx, radial(gx + dx, peak + 158, 2, 24, [(0, WHITE), (1, rgb("#ffe27a"))]))
        ctx.move_to(gx + dx - 18, peak + 180)
        for k in range(5):
            ctx.line_to(gx + dx - 18 + (k + 0.5) * 9, peak + 188 if k % 2 == 0 else peak + 180)
        set_rgba(ctx, WHITE)
        ctx.set_line_width(4)
        ctx.stroke()
    # Candy canes and lollipops.
    for x, base_y, colour in ((90, 760, SANTA_RED), (250, 730, rgb("#2e9e4f")),
                              (470, 735, SANTA_RED)):
        ctx.move_to(x, base_y)
        ctx.line_to(x, base_y - 140)
        ctx.curve_to(x, base_y - 190, x - 60, base_y - 190, x - 60, base_y - 150)
        for width, c in ((22, INK), (16, WHITE)):
            set_rgba(ctx, c)
            ctx.set_line_width(width)
            ctx.stroke_preserve()
        set_rgba(ctx, colour)
        ctx.set_dash([12, 12])
        ctx.stroke()
        ctx.set_dash([])
    for x, y, r, colour in ((170, 610, 40, rgb("#a35ee0")), (370, 640, 34, rgb("#3d9be9"))):
        ctx.move_to(x, y)
        ctx.line_to(x, y + 120)
        set_rgba(ctx, INK)
        ctx.set_line_width(10)
        ctx.stroke_preserve()
        set_rgba(ctx, WHITE)
        ctx.set_line_width(6)
        ctx.stroke()
        circle(ctx, x, y, r)
        fill_outlined(ctx, colour)
        for k in range(3):
            circle(ctx, x, y, r * (0.75 - k * 0.22))
            set_rgba(ctx, WHITE, 0.7)
            ctx.set_line_width(4)
            ctx.stroke()
    snowy_ground(ctx, w, h, 760, rgb("#ffd6ea"))
    gift_stand(ctx, "candy")


# --- 7: a moonlit night over the rooftops ----------------------------------------------------


@picture(r"background7\.png")
def moonlit_night(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    sky(ctx, w, h, rgb("#0f1a45"), rgb("#3b4f9a"), 0.8)
    stars(ctx, w, 700, 120, 11)
    moon(ctx, 600, 200, 90)
    # Rooftops with chimneys.
    roofs = [(0, 640, 200, rgb("#2a2f5a")), (170, 660, 220, rgb("#343a6a")),
             (380, 630, 200, rgb("#2a2f5a")), (560, 650, 240, rgb("#343a6a"))]
    for x0, top, width, colour in roofs:
        polygon(ctx, [(x0, h), (x0, top + 40), (x0 + width / 2, top), (x0 + width, top + 40),
                      (x0 + width, h)])
        fill_outlined(ctx, colour, width=3)
        ctx.move_to(x0 + 6, top + 40)
        ctx.line_to(x0 + width / 2, top + 6)
        ctx.line_to(x0 + width - 6, top + 40)
        set_rgba(ctx, WHITE)
        ctx.set_line_width(8)
        ctx.stroke()
        rounded_rect(ctx, x0 + width * 0.7, top - 10, 28, 46, 3)
        fill_outlined(ctx, rgb("#8a3a3a"), width=3)
        for k in range(2):
            rounded_rect(ctx, x0 + width * (0.25 + k * 0.3), top + 80, 30, 34, 4)
            fill_outlined(ctx, radial(x0 + width * (0.25 + k * 0.3) + 15, top + 97, 2, 24,
                                      [(0, WHITE), (1, rgb("#ffd25a"))]), width=2.5)
    snowy_ground(ctx, w, h, 770)
    gift_stand(ctx, "crates")


# --- 8: a winter fair -----------------------------------------------------------------------


@picture(r"background8\.png")
def winter_fair(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    sky(ctx, w, h, rgb("#55b8f0"), rgb("#fff4dc"), 0.7)
    circle(ctx, 640, 140, 60)
    ctx.set_source(radial(640, 140, 10, 60, [(0, rgb("#fff6c0")), (1, rgb("#fff6c0"), 0.0)]))
    ctx.fill()
    # Bunting across the top.
    ctx.move_to(0, 60)
    ctx.curve_to(250, 150, 520, 150, w, 60)
    set_rgba(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()
    for i in range(12):
        t = (i + 0.5) / 12.0
        x = w * t
        y = 60 + 340 * t * (1 - t) * 0.85
        polygon(ctx, [(x - 22, y), (x + 22, y + 2), (x, y + 44)])
        fill_outlined(ctx, BULBS[i % 5], width=2.5)
    # Market stalls with striped roofs.
    for x0, colour in ((20, SANTA_RED), (250, rgb("#2e9e4f")), (500, rgb("#3d9be9"))):
        rounded_rect(ctx, x0 + 10, 560, 220, 150, 6)
        fill_outlined(ctx, linear(0, 560, 0, 710, [(0, WOOD_LIGHT), (1, WOOD)]))
        ctx.rectangle(x0 + 24, 600, 192, 70)
        fill_outlined(ctx, rgb("#5a3a1a"), width=2.5)
        for k in range(6):
            polygon(ctx, [(x0 + k * 40, 560), (x0 + (k + 1) * 40, 560), (x0 + (k + 0.5) * 40,
                                                                          510)])
            fill_outlined(ctx, colour if k % 2 == 0 else WHITE, width=2.5)
        for k in range(5):
            circle(ctx, x0 + 44 + k * 38, 640, 12)
            fill_outlined(ctx, BULBS[(k + x0) % 5], width=2)
    hills(ctx, w, h, 720, 12, SNOW_SHADE, 0.9)
    snowy_ground(ctx, w, h, 760)
    gift_stand(ctx, "barrel")
