"""The splash screen and the main menu."""

import math

import clothes
import coat
import figure
import gifts
import headwear
from canvas import (circle, ellipse, fill_outlined, linear, polygon, radial, rounded_polygon,
                    rounded_rect, set_rgba, soft_shadow, star)
from layout import BADGE_CENTRE, BADGE_REACH, COAT_DRESSUP_CENTRE, TITLE_CENTRE, panel_row_box
from lettering import draw_text, fitted_height, text_width
from pack import picture
from palette import (DEEP_RED, GOLD, INK, SANTA_RED, SKY_BOTTOM, SKY_TOP, SNOW, SNOW_SHADE,
                     WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, darker, lighter, rgb)
from wardrobe import fit_design_box

SANTA_BOX = (166, 182, 580, 830)  # the dressed character in design space


def draw_santa(ctx):
    """Santa, dressed: the dress-up character in the red coat and the first item of each
    category, in the dress-up scene's design space."""
    figure.draw_character(ctx)
    clothes.draw_shoes(ctx, 1)
    clothes.draw_pants(ctx, 1)
    ctx.save()
    ctx.translate(*COAT_DRESSUP_CENTRE)
    coat.draw_whole_coat(ctx, SANTA_RED)
    ctx.restore()
    headwear.draw_beard(ctx, 1)
    headwear.draw_cap(ctx, 1)
    headwear.draw_glasses(ctx, 1)


def _snowflake(ctx, x, y, r, alpha):
    set_rgba(ctx, WHITE, alpha)
    ctx.set_line_width(max(1.5, r * 0.18))
    for k in range(3):
        a = k * math.pi / 3
        ctx.move_to(x - r * math.cos(a), y - r * math.sin(a))
        ctx.line_to(x + r * math.cos(a), y + r * math.sin(a))
    ctx.stroke()


def scattered(count, w, h, seed):
    """Evenly scattered points that are the same on every run."""
    points = []
    for i in range(count):
        u = ((i + 1) * 0.6180339887 + seed * 0.137) % 1.0
        v = ((i + 1) * 0.7548776662 + seed * 0.291) % 1.0
        points.append((u * w, v * h, i))
    return points


def snowy_ground(ctx, w, h, top, shade=SNOW_SHADE):
    """Soft rolling snow from `top` down to the bottom of the picture."""
    for k, (y, amp, colour) in enumerate(((top, 24, shade), (top + 40, 30, SNOW))):
        ctx.move_to(0, y)
        for x in range(0, w + 1, 16):
            ctx.line_to(x, y + amp * math.sin(x / 110.0 + k * 1.7))
        ctx.line_to(w, h)
        ctx.line_to(0, h)
        ctx.close_path()
        ctx.set_source(linear(0, y - amp, 0, h, [(0, WHITE), (1, colour)]))
        ctx.fill()


def fir_tree(ctx, x, base, height, colour=rgb("#2e9e4f"), snow=True):
    """A fir tree in three tiers with snow on its branches (pixel space)."""
    ctx.rectangle(x - height * 0.06, base - height * 0.12, height * 0.12, height * 0.12)
    fill_outlined(ctx, WOOD_DARK, width=2.5)
    for tier in range(3):
        t0 = base - height * 0.1 - tier * height * 0.26
        width = height * (0.42 - tier * 0.1)
        points = [(x, t0 - height * 0.42), (x + width, t0), (x - width, t0)]
        rounded_polygon(ctx, points, 6)
        fill_outlined(ctx, linear(0, t0 - height * 0.42, 0, t0,
                                  [(0, lighter(colour, 0.25)), (1, darker(colour, 0.2))]),
                      width=3)
        if snow:
            ctx.move_to(x - width * 0.8, t0 - 4)
            ctx.curve_to(x - width * 0.3, t0 - 16, x + width * 0.3, t0 - 4, x + width * 0.8,
                         t0 - 10)
            set_rgba(ctx, WHITE, 0.95)
            ctx.set_line_width(7)
            ctx.stroke()


# --- Splash ---------------------------------------------------------------------------------


@picture(r"splash_pomvale_portarit\.png")
def splash(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(radial(w / 2, h * 0.42, 40, h * 0.75, [(0, rgb("#ff5a4f")),
                                                         (0.55, SANTA_RED), (1, DEEP_RED)]))
    ctx.fill()
    # Soft rays and snow.
    ctx.save()
    ctx.translate(w / 2, h * 0.45)
    for i in range(18):
        ctx.move_to(0, 0)
        ctx.arc(0, 0, h, i * math.pi / 9, i * math.pi / 9 + math.pi / 18)
        ctx.close_path()
    set_rgba(ctx, WHITE, 0.07)
    ctx.fill()
    ctx.restore()
    for x, y, i in scattered(70, w, h, 1):
        _snowflake(ctx, x, y, 5 + (i % 4) * 3, 0.35 + (i % 3) * 0.15)
    # Title.
    size = fitted_height("TINSELFIT", 112, w - 90)
    draw_text(ctx, "TINSELFIT", w / 2, 150 - size / 2, size, GOLD, outline=DEEP_RED)
    # A needle and thread making a heart under the title.
    ctx.move_to(w / 2 - 200, 262)
    ctx.curve_to(w / 2 - 90, 300, w / 2 - 60, 226, w / 2, 262)
    ctx.curve_to(w / 2 + 60, 226, w / 2 + 90, 300, w / 2 + 200, 262)
    set_rgba(ctx, WHITE, 0.9)
    ctx.set_line_width(4)
    ctx.set_dash([12, 8])
    ctx.stroke()
    ctx.set_dash([])
    # Santa in the middle, standing on snow.
    snowy_ground(ctx, w, h, 720)
    ctx.save()
    fit_design_box(ctx, SANTA_BOX, 90, 290, w - 180, 470)
    draw_santa(ctx)
    ctx.restore()
    for x, base, size in ((80, 790, 150), (690, 800, 170)):
        fir_tree(ctx, x, base, size)
    # Presents in the snow on both sides of the play button.
    box = (gifts.GX - 86, gifts.GY - 82, gifts.GX + 86, gifts.GY + 100)
    for k, (x, y, size) in zip((1, 5, 3, 12), ((24, 870, 110), (130, 905, 84), (548, 905, 84),
                                               (636, 870, 110))):
        ctx.save()
        fit_design_box(ctx, box, x, y, size, size)
        gifts.draw_gift(ctx, k)
        ctx.restore()


# --- Main menu ------------------------------------------------------------------------------


@picture(r"background-sky-2\.png")
def menu_sky(canvas, _):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, [(0, SKY_TOP), (0.6, rgb("#9fd2f5")), (1, SKY_BOTTOM)]))
    ctx.fill()
    for x, y, i in scattered(40, w, h * 0.6, 2):
        star(ctx, x, y, 3 + (i % 3) * 2, 1.5 + (i % 3))
        set_rgba(ctx, WHITE, 0.5)
        ctx.fill()


@picture(r"maincircle\.png")
def menu_rays(canvas, _):
    """Warm light rays; the main menu turns this picture behind everything."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    cx, cy, r = w / 2.0, h / 2.0, min(w, h) / 2.0
    ctx.save()
    ctx.translate(cx, cy)
    for i in range(24):
        a = i * math.pi / 12
        ctx.move_to(0, 0)
        ctx.arc(0, 0, r, a, a + math.pi / 24)
        ctx.close_path()
    ctx.set_source(radial(0, 0, 0, r, [(0, WHITE, 0.55), (0.5, rgb("#fff3c4"), 0.28),
                                       (1, rgb("#fff3c4"), 0.0)]))
    ctx.fill()
    circle(ctx, 0, 0, r * 0.45)
    ctx.set_source(radial(0, 0, 0, r * 0.45, [(0, WHITE, 0.45), (1, WHITE, 0.0)]))
    ctx.fill()
    ctx.restore()


def _candy_frame(ctx, w, h, thickness=18):
    """A candy-cane border round the screen."""
    ctx.save()
    ctx.rectangle(0, 0, w, h)
    rounded_rect(ctx, thickness, thickness, w - 2 * thickness, h - 2 * thickness, 30)
    ctx.set_fill_rule(1)
    ctx.clip()
    ctx.rectangle(0, 0, w, h)
    set_rgba(ctx, WHITE)
    ctx.fill()
    ctx.rotate(-math.pi / 4)
    for k in range(-60, 60):
        ctx.rectangle(k * 28, -2000, 14, 4000)
    set_rgba(ctx, SANTA_RED)
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, thickness, thickness, w - 2 * thickness, h - 2 * thickness, 30)
    set_rgba(ctx, INK)
    ctx.set_line_width(4)
    ctx.stroke()
    ctx.rectangle(2, 2, w - 4, h - 4)
    ctx.set_line_width(4)
    ctx.stroke()


def holly_sprig(ctx, x, y, size):
    for a in (-0.5, 0.6, 2.2):
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(a)
        ctx.scale(1, 0.45)
        circle(ctx, size * 0.9, 0, size)
        ctx.restore()
        fill_outlined(ctx, linear(0, y - size, 0, y + size, [(0, rgb("#4cc24a")),
                                                            (1, rgb("#17653a"))]), width=3)
    for dx, dy in ((-6, -4), (6, -6), (0, 6)):
        circle(ctx, x + dx * size / 20, y + dy * size / 20, size * 0.32)
        fill_outlined(ctx, radial(x + dx, y + dy, 1, size * 0.4, [(0, rgb("#ff7b7b")),
                                                                 (1, rgb("#c8102e"))]), width=2)


@picture(r"downbackground1\.png")
def menu_ground(canvas, _):
    """The menu's snowy ground with trees and a cottage, and a candy-cane frame; open above so
    the sky and the turning rays show."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    # Distant hills.
    ctx.move_to(0, 700)
    ctx.curve_to(160, 610, 300, 640, 420, 690)
    ctx.curve_to(540, 620, 680, 640, w, 690)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source(linear(0, 620, 0, 760, [(0, rgb("#e8f2ff")), (1, SNOW_SHADE)]))
    ctx.fill()
    # A cottage on the left hill, between the play button and Santa.
    hx, hy = 250, 700
    rounded_rect(ctx, hx - 60, hy - 70, 120, 80, 6)
    fill_outlined(ctx, linear(0, hy - 70, 0, hy, [(0, rgb("#e8a060")), (1, rgb("#b86a30"))]))
    polygon(ctx, [(hx - 76, hy - 66), (hx, hy - 130), (hx + 76, hy - 66)])
    fill_outlined(ctx, linear(0, hy - 130, 0, hy - 66, [(0, rgb("#ff6b5b")), (1, DEEP_RED)]))
    ctx.move_to(hx - 70, hy - 70)
    ctx.line_to(hx, hy - 126)
    ctx.line_to(hx + 70, hy - 70)
    set_rgba(ctx, WHITE)
    ctx.set_line_width(10)
    ctx.stroke()
    for x in (hx - 30, hx + 30):
        rounded_rect(ctx, x - 14, hy - 52, 28, 26, 4)
        fill_outlined(ctx, radial(x, hy - 40, 2, 20, [(0, rgb("#fff4b0")), (1, GOLD)]),
                      width=2.5)
    for x, base, size in ((90, 800, 120), (620, 720, 140), (700, 760, 110)):
        fir_tree(ctx, x, base, size)
    snowy_ground(ctx, w, h, 770)
    for x, y, i in scattered(24, w, 200, 4):
        ellipse(ctx, x, 840 + y * 0.8, 18 + (i % 3) * 8, 4)
        set_rgba(ctx, SNOW_SHADE, 0.6)
        ctx.fill()
    _candy_frame(ctx, w, h)
    for x, y in ((34, 34), (w - 34, 34), (34, h - 34), (w - 34, h - 34)):
        holly_sprig(ctx, x, y, 26)


@picture(r"santa-character\.png")
def menu_santa(canvas, _):
    ctx = canvas.ctx
    fit_design_box(ctx, SANTA_BOX, 4, 4, canvas.width - 8, canvas.height - 8)
    draw_santa(ctx)


TITLE_SPACING = 0.7  # letters a little closer than usual, so the name is larger in its room


def _title_room(w, h):
    """The part of the title picture, in its pixels, that the open settings panel leaves free:
    everything right of the panel's row with a margin, since the row covers the picture's left
    part over most of its height."""
    left, _, right, _ = panel_row_box()
    picture_left = TITLE_CENTRE[0] - w / 2
    return right - picture_left + 14, w - 4


def _ribbon(ctx, x0, x1, mid_y, thickness):
    """A red ribbon from x0 to x1, arched a little, its right end folded back in a notch."""
    top, bottom = mid_y - thickness / 2, mid_y + thickness / 2
    arch = 16
    polygon(ctx, [(x1 - 40, top + 12), (x1, top + 20), (x1 - 18, mid_y + 10), (x1, bottom + 18),
                  (x1 - 40, bottom + 10)])
    fill_outlined(ctx, linear(0, top, 0, bottom + 18, [(0, SANTA_RED), (1, DEEP_RED)]))
    ctx.move_to(x0, top)
    ctx.curve_to(x0 + (x1 - x0) * 0.35, top - arch, x0 + (x1 - x0) * 0.65, top - arch, x1 - 30,
                 top + 4)
    ctx.line_to(x1 - 30, bottom + 4)
    ctx.curve_to(x0 + (x1 - x0) * 0.65, bottom - arch, x0 + (x1 - x0) * 0.35, bottom - arch, x0,
                 bottom)
    ctx.close_path()
    fill_outlined(ctx, linear(0, top - arch, 0, bottom, [(0, lighter(SANTA_RED, 0.2)),
                                                        (1, SANTA_RED)]))


def _ribbon_tail(ctx, x0, mid_y, thickness, badge_x, badge_top):
    """The ribbon's left end, falling behind the badge, which seems to hang from it."""
    end_x = badge_x - 92
    low = badge_top + 26
    ctx.move_to(x0 + 6, mid_y - thickness / 2 + 6)
    ctx.curve_to(x0 - 40, mid_y - 10, badge_x + 60, low - 30, end_x + 10, low - 22)
    ctx.line_to(end_x + 24, low + 4)
    ctx.line_to(end_x, low + 30)
    ctx.curve_to(badge_x + 60, low + 28, x0 - 30, mid_y + 40, x0 + 6, mid_y + thickness / 2 - 2)
    ctx.close_path()
    fill_outlined(ctx, linear(0, mid_y, 0, low + 30, [(0, SANTA_RED), (1, DEEP_RED)]))


def _santa_hat(ctx, x, y):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(-0.25)
    ctx.scale(0.85, 0.85)
    ctx.move_to(-34, 0)
    ctx.curve_to(-20, -50, 20, -66, 50, -50)
    ctx.curve_to(30, -40, 26, -20, 34, 0)
    ctx.close_path()
    fill_outlined(ctx, linear(0, -60, 0, 0, [(0, lighter(SANTA_RED, 0.2)), (1, SANTA_RED)]))
    rounded_rect(ctx, -40, -8, 80, 20, 10)
    fill_outlined(ctx, WHITE, width=3)
    circle(ctx, 52, -50, 12)
    fill_outlined(ctx, WHITE, width=3)
    ctx.restore()


@picture(r"santa\.png")
def title(canvas, _):
    """The game's name on a red ribbon, with a Santa hat on its first letter. The name sits in
    the picture's right part, beside the settings panel's row when it is open; the ribbon's
    left end falls behind the badge that hangs below the picture's left part."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    room_left, room_right = _title_room(w, h)
    badge_x = BADGE_CENTRE[0] - (TITLE_CENTRE[0] - w / 2)
    badge_top = (TITLE_CENTRE[1] + h / 2) - (BADGE_CENTRE[1] + BADGE_REACH)
    ribbon_y, thickness = h * 0.5, 92
    ribbon_left = room_left - 10
    _ribbon_tail(ctx, ribbon_left, ribbon_y, thickness, badge_x, badge_top)
    _ribbon(ctx, ribbon_left, room_right, ribbon_y, thickness)
    text = "TINSELFIT"
    letters_left, letters_right = room_left + 6, room_right - 28
    size = fitted_height(text, 92, letters_right - letters_left, TITLE_SPACING)
    cx = (letters_left + letters_right) / 2
    top = ribbon_y - 12 - size / 2
    draw_text(ctx, text, cx, top, size, GOLD, outline=DEEP_RED, spacing=TITLE_SPACING)
    left = cx - text_width(text, size, TITLE_SPACING) / 2
    _santa_hat(ctx, left + size * 0.3, top - size * 0.05)
    for x, y in ((26, 30), (w - 22, 22)):
        star(ctx, x, y, 14, 6)
        fill_outlined(ctx, GOLD, width=2.5)


@picture(r"dressupname\.png")
def hanging_sign(canvas, _):
    """A wooden sign on two cords that meet at the top, where the badge hangs it."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    board_top = h * 0.42
    ctx.move_to(w * 0.2, board_top + 8)
    ctx.line_to(w / 2, 4)
    ctx.line_to(w * 0.8, board_top + 8)
    set_rgba(ctx, INK)
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    set_rgba(ctx, rgb("#f2e2c4"))
    ctx.set_line_width(4)
    ctx.stroke()

    def board(c):
        rounded_rect(c, 8, board_top, w - 16, h - board_top - 10, 18)

    soft_shadow(ctx, board, 0, 5, 4, 0.35, 4)
    board(ctx)
    fill_outlined(ctx, linear(0, board_top, 0, h, [(0, WOOD_LIGHT), (1, WOOD)]), width=4)
    rounded_rect(ctx, 18, board_top + 10, w - 36, h - board_top - 30, 12)
    set_rgba(ctx, WOOD_DARK, 0.6)
    ctx.set_line_width(2.5)
    ctx.set_dash([8, 6])
    ctx.stroke()
    ctx.set_dash([])
    size = fitted_height("DRESS UP", 46, w - 70)
    draw_text(ctx, "DRESS UP", w / 2, (board_top + h - 10) / 2 - size / 2, size, WHITE,
              outline=DEEP_RED, rim=SANTA_RED)
    for x in (w * 0.2, w * 0.8):
        circle(ctx, x, board_top + 8, 6)
        fill_outlined(ctx, GOLD, width=2)


def _light_ring(canvas, lit_colour, other_colour):
    """A ring of bulbs round the play button, with a glow; shown squashed to 0.8 height."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    ctx.save()
    ctx.translate(w / 2.0, h / 2.0)
    ctx.scale(1, h / float(w))
    r = w / 2.0 - 14
    circle(ctx, 0, 0, r + 12)
    ctx.set_source(radial(0, 0, r * 0.5, r + 12, [(0, lit_colour, 0.0), (0.7, lit_colour, 0.55),
                                                  (1, lit_colour, 0.0)]))
    ctx.fill()
    circle(ctx, 0, 0, r - 4)
    set_rgba(ctx, GOLD)
    ctx.set_line_width(8)
    ctx.stroke()
    for i in range(16):
        a = i * math.pi / 8
        x, y = (r - 4) * math.cos(a), (r - 4) * math.sin(a)
        colour = lit_colour if i % 2 == 0 else other_colour
        circle(ctx, x, y, 11 if i % 2 == 0 else 8)
        fill_outlined(ctx, radial(x - 3, y - 3, 1, 12, [(0, WHITE), (1, colour)]), width=2.5)
    ctx.restore()


@picture(r"red-button\.png")
def light_red(canvas, _):
    _light_ring(canvas, rgb("#ff3b3b"), rgb("#ffd23f"))


@picture(r"green-button\.png")
def light_green(canvas, _):
    _light_ring(canvas, rgb("#3bd65a"), rgb("#ffd23f"))

