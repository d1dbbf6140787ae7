"""Buttons: glossy rounded shapes with a white rim and a clear white icon.

Some buttons are shown squashed to 0.8 of their height by their scene; those pictures are drawn
1.25 times taller than wide, so that they look round on screen."""

import math

import clothes
import coat
import gifts
import headwear
from canvas import (circle, ellipse, fill_outlined, gloss, linear, polygon, radial,
                    rounded_polygon, rounded_rect, set_rgba, soft_shadow)
from layout import BOOTS, COAT_DRESSUP_CENTRE, EYE_Y, FACE
from pack import picture
from palette import (BUTTON_BLUE, BUTTON_GREEN, BUTTON_ORANGE, BUTTON_PINK, BUTTON_PURPLE,
                     BUTTON_RED, BUTTON_TEAL, BUTTON_YELLOW, GOLD, INK, WHITE, darker,
                     lighter, rgb)
from wardrobe import fit_design_box


def _body(ctx, w, h, colour, shape="round"):
    """The button's body in a w x h box: shadow, dark outline, white rim, gradient, gloss."""
    def path(c, inset):
        if shape == "round":
            ellipse(c, w / 2.0, h / 2.0 - 2, w / 2.0 - inset, h / 2.0 - 2 - inset)
        else:
            rounded_rect(c, inset, inset, w - 2 * inset, h - 4 - 2 * inset,
                         min(w, h) * 0.3 - inset / 2)

    soft_shadow(ctx, lambda c: path(c, 5), 0, 3, 3, 0.35, 4)
    path(ctx, 3)
    set_rgba(ctx, INK)
    ctx.fill()
    path(ctx, 6)
    set_rgba(ctx, WHITE)
    ctx.fill()
    path(ctx, 11)
    ctx.set_source(linear(0, 0, 0, h, [(0, lighter(colour, 0.3)), (0.55, colour),
                                      (1, darker(colour, 0.25))]))
    ctx.fill()
    gloss(ctx, 10, 8, w - 20, h - 20, 0.5)


def _icon_stroke(ctx, width):
    """Strokes the current path as a white icon line with a dark edge."""
    set_rgba(ctx, darker(INK, 0.1), 0.55)
    ctx.set_line_width(width + 5)
    ctx.stroke_preserve()
    set_rgba(ctx, WHITE)
    ctx.set_line_width(width)
    ctx.stroke()


def _icon_fill(ctx):
    set_rgba(ctx, darker(INK, 0.1), 0.55)
    ctx.set_line_width(5)
    ctx.stroke_preserve()
    set_rgba(ctx, WHITE)
    ctx.fill()


def _in_unit(ctx, w, h, squash):
    """A frame with the origin in the button's middle and the icon's unit box +-1; `squash`
    stretches it upwards so a 0.8 squash on screen looks right."""
    ctx.translate(w / 2.0, h / 2.0 - 2)
    s = w * 0.3
    ctx.scale(s, s * squash)


def icon_play(ctx):
    rounded_polygon(ctx, [(-0.65, -1.0), (1.05, 0.0), (-0.65, 1.0)], 0.22)


def icon_house(ctx):
    rounded_polygon(ctx, [(0, -1.05), (1.05, -0.05), (0.7, -0.05), (0.7, 0.9), (-0.7, 0.9),
                          (-0.7, -0.05), (-1.05, -0.05)], 0.1)


def icon_gear(ctx):
    points = []
    for i in range(32):
        a = i * math.pi / 16
        r = 1.0 if (i // 2) % 2 == 0 else 0.74
        points.append((r * math.cos(a + math.pi / 32), r * math.sin(a + math.pi / 32)))
    rounded_polygon(ctx, points, 0.06)


def icon_speaker(ctx):
    polygon(ctx, [(-1.0, -0.38), (-0.55, -0.38), (0.05, -0.9), (0.05, 0.9), (-0.55, 0.38),
                  (-1.0, 0.38)])


def icon_arrow(ctx, angle):
    ctx.save()
    ctx.rotate(angle)
    rounded_polygon(ctx, [(-0.85, -0.3), (0.05, -0.3), (0.05, -0.8), (0.95, 0.0), (0.05, 0.8),
                          (0.05, 0.3), (-0.85, 0.3)], 0.1)
    ctx.restore()


def make_button(canvas, colour, draw_icon, shape="round", squash=1.0):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    _body(ctx, w, h, colour, shape)
    ctx.save()
    _in_unit(ctx, w, h, squash)
    draw_icon(ctx)
    ctx.restore()


def filled(path_fn):
    def draw(ctx):
        path_fn(ctx)
        ctx.save()
        ctx.identity_matrix()
        _icon_fill(ctx)
        ctx.restore()

    return draw


SQUASHED = 1.25


@picture(r"setting_home\.png")
def home_button(canvas, _):
    make_button(canvas, BUTTON_ORANGE, filled(icon_house), squash=SQUASHED)
    ctx = canvas.ctx
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, SQUASHED)
    rounded_rect(ctx, -0.22, 0.25, 0.44, 0.65, 0.1)
    ctx.restore()
    set_rgba(ctx, BUTTON_ORANGE)
    ctx.fill()


@picture(r"setting-button\.png")
def settings_button(canvas, _):
    make_button(canvas, BUTTON_BLUE, filled(icon_gear), squash=SQUASHED)
    ctx = canvas.ctx
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, SQUASHED)
    circle(ctx, 0, 0, 0.36)
    ctx.restore()
    set_rgba(ctx, BUTTON_BLUE)
    ctx.fill()


def _speaker(canvas, colour, on):
    make_button(canvas, colour, filled(icon_speaker), squash=SQUASHED)
    ctx = canvas.ctx
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, SQUASHED)
    if on:
        for r in (0.45, 0.85):
            ctx.new_sub_path()
            ctx.arc(0.12, 0, r, -0.8, 0.8)
    else:
        ctx.move_to(0.35, -0.45)
        ctx.line_to(1.0, 0.45)
        ctx.move_to(1.0, -0.45)
        ctx.line_to(0.35, 0.45)
    ctx.restore()
    _icon_stroke(ctx, canvas.width * 0.06)


@picture(r"sound-on button\.png")
def sound_on_button(canvas, _):
    _speaker(canvas, BUTTON_GREEN, True)


@picture(r"sound-off-button\.png")
def sound_off_button(canvas, _):
    _speaker(canvas, BUTTON_RED, False)


@picture(r"share_button\.png")
def share_button(canvas, _):
    make_button(canvas, BUTTON_PURPLE, lambda c: None, squash=SQUASHED)
    ctx = canvas.ctx
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, SQUASHED)
    nodes = [(0.55, -0.6), (-0.55, 0.0), (0.55, 0.6)]
    ctx.move_to(*nodes[0])
    ctx.line_to(*nodes[1])
    ctx.line_to(*nodes[2])
    ctx.restore()
    _icon_stroke(ctx, canvas.width * 0.07)
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, SQUASHED)
    for x, y in nodes:
        circle(ctx, x, y, 0.3)
    ctx.restore()
    _icon_fill(ctx)


@picture(r"play_portrait\.png")
def splash_play_button(canvas, _):
    make_button(canvas, BUTTON_GREEN, lambda c: None, shape="pill")
    ctx = canvas.ctx
    ctx.save()
    ctx.translate(canvas.width / 2.0 + 6, canvas.height / 2.0 - 2)
    s = canvas.height * 0.28
    ctx.scale(s, s)
    icon_play(ctx)
    ctx.restore()
    _icon_fill(ctx)


@picture(r"play-button\.png")
def menu_play_button(canvas, _):
    ctx = canvas.ctx
    make_button(canvas, BUTTON_GREEN, lambda c: None)
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, 1.0)
    ctx.translate(0.12, 0)
    ctx.scale(0.95, 0.95)
    icon_play(ctx)
    ctx.restore()
    _icon_fill(ctx)


def _arrow_button(canvas, colour, angle, squash=1.0, shape="pill"):
    ctx = canvas.ctx
    make_button(canvas, colour, lambda c: None, shape=shape)
    ctx.save()
    ctx.translate(canvas.width / 2.0, canvas.height / 2.0 - 2)
    s = min(canvas.width, canvas.height / squash) * 0.34
    ctx.scale(s, s * squash)
    icon_arrow(ctx, angle)
    ctx.restore()
    _icon_fill(ctx)


@picture(r"next-button\.png")
def step_arrow(canvas, _):
    """The big arrow to the next step: an arrow shape of its own, bright green."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height

    def shape(c, inset=0.0):
        pts = [(8 + inset, h * 0.3 + inset), (w * 0.56, h * 0.3 + inset),
               (w * 0.56, 6 + inset * 1.6), (w - 6 - inset * 1.6, h / 2.0),
               (w * 0.56, h - 10 - inset * 1.6), (w * 0.56, h * 0.7 - inset),
               (8 + inset, h * 0.7 - inset)]
        rounded_polygon(c, pts, 12)

    soft_shadow(ctx, shape, 0, 5, 4, 0.35, 4)
    shape(ctx)
    set_rgba(ctx, INK)
    ctx.fill()
    shape(ctx, 4)
    set_rgba(ctx, WHITE)
    ctx.fill()
    shape(ctx, 9)
    ctx.set_source(linear(0, 0, 0, h, [(0, lighter(BUTTON_GREEN, 0.35)), (0.55, BUTTON_GREEN),
                                      (1, darker(BUTTON_GREEN, 0.25))]))
    ctx.fill()
    ellipse(ctx, w * 0.42, h * 0.38, w * 0.3, h * 0.08)
    set_rgba(ctx, WHITE, 0.45)
    ctx.fill()


@picture(r"tailornext-button\.png")
def page_forward(canvas, _):
    _arrow_button(canvas, BUTTON_ORANGE, 0.0, squash=SQUASHED)


@picture(r"tailorprev-button\.png")
def page_back(canvas, _):
    _arrow_button(canvas, BUTTON_ORANGE, math.pi)


@picture(r"down-button\.png")
def category_down(canvas, _):
    _arrow_button(canvas, BUTTON_TEAL, math.pi / 2)


@picture(r"up-button\.png")
def category_up(canvas, _):
    _arrow_button(canvas, BUTTON_TEAL, -math.pi / 2)


@picture(r"panel_next_button\.png")
def strip_forward(canvas, _):
    _arrow_button(canvas, BUTTON_GREEN, 0.0)


@picture(r"panel_prev_button\.png")
def strip_back(canvas, _):
    _arrow_button(canvas, BUTTON_GREEN, math.pi)


@picture(r"panel-cancle-button\.png")
def strip_close(canvas, _):
    ctx = canvas.ctx
    make_button(canvas, BUTTON_RED, lambda c: None)
    ctx.save()
    _in_unit(ctx, canvas.width, canvas.height, 1.0)
    for a in (math.pi / 4, -math.pi / 4):
        ctx.save()
        ctx.rotate(a)
        rounded_rect(ctx, -0.95, -0.24, 1.9, 0.48, 0.2)
        ctx.restore()
    ctx.restore()
    _icon_fill(ctx)


# --- Category buttons of the dress-up scene -------------------------------------------------


def _category(canvas, colour, box, draw):
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    _body(ctx, w, h, colour)
    ctx.save()
    ellipse(ctx, w / 2.0, h / 2.0 - 2, w / 2.0 - 13, h / 2.0 - 15)
    ctx.clip()
    fit_design_box(ctx, box, 20, 18, w - 40, h - 40)
    draw(ctx)
    ctx.restore()


FX, FY = FACE
CX, CY = COAT_DRESSUP_CENTRE


def _suit_icon(ctx):
    ctx.translate(CX, CY)
    coat.draw_suit(ctx, 1)


@picture(r"cloth-button\.png")
def suit_button(canvas, _):
    _category(canvas, BUTTON_YELLOW, (CX - 178, CY - 124, CX + 178, CY + 128), _suit_icon)


@picture(r"pant-button\.png")
def pants_button(canvas, _):
    _category(canvas, BUTTON_BLUE, clothes.PANTS_BOX, lambda c: clothes.draw_pants(c, 1))


@picture(r"cap-button\.png")
def cap_button(canvas, _):
    _category(canvas, BUTTON_GREEN, (FX - 110, 680, FX + 130, 830),
              lambda c: headwear.draw_cap(c, 1))


@picture(r"gift-button\.png")
def gift_button(canvas, _):
    _category(canvas, BUTTON_PURPLE, (gifts.GX - 80, gifts.GY - 70, gifts.GX + 80, gifts.GY + 90),
              lambda c: gifts.draw_gift(c, 1))


@picture(r"shoes-button\.png")
def shoes_button(canvas, _):
    box = (BOOTS[0][0] - 110, 180, BOOTS[1][0] + 110, 320)
    _category(canvas, BUTTON_ORANGE, box, lambda c: clothes.draw_shoes(c, 1))


@picture(r"mustache-button\.png")
def mustache_button(canvas, _):
    _category(canvas, BUTTON_PINK, (FX - 100, 560, FX + 100, 660),
              lambda c: headwear.draw_beard(c, 4))


@picture(r"goggles-button\.png")
def goggles_button(canvas, _):
    _category(canvas, BUTTON_TEAL, (FX - 92, EYE_Y - 60, FX + 92, EYE_Y + 60),
              lambda c: headwear.draw_glasses(c, 1))


@picture(r"background-button\.png")
def background_button(canvas, _):
    """A little landscape: sky, sun, snowy hill and a fir tree."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    _body(ctx, w, h, BUTTON_RED)
    ctx.save()
    ellipse(ctx, w / 2.0, h / 2.0 - 2, w / 2.0 - 13, h / 2.0 - 15)
    ctx.clip()
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, [(0, rgb("#5fb4ff")), (1, rgb("#cfeaff"))]))
    ctx.fill()
    circle(ctx, w * 0.7, h * 0.32, w * 0.11)
    fill_outlined(ctx, radial(w * 0.7, h * 0.32, 1, w * 0.12, [(0, WHITE), (1, GOLD)]), width=2)
    ctx.move_to(0, h * 0.7)
    ctx.curve_to(w * 0.3, h * 0.5, w * 0.6, h * 0.62, w, h * 0.58)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    fill_outlined(ctx, linear(0, h * 0.5, 0, h, [(0, WHITE), (1, rgb("#cfe0f5"))]), width=2.5)
    polygon(ctx, [(w * 0.32, h * 0.28), (w * 0.46, h * 0.62), (w * 0.18, h * 0.62)])
    fill_outlined(ctx, linear(0, h * 0.28, 0, h * 0.62, [(0, rgb("#4cc24a")),
                                                        (1, rgb("#1f7a3a"))]), width=2.5)
    ctx.restore()


@picture(r"dressupbutton\.png")
def badge(canvas, _):
    """A golden bauble with a red coat on it, above the swinging sign."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    cx, cy, r = w / 2.0, h / 2.0 + 6, w / 2.0 - 10
    rounded_rect(ctx, cx - 16, cy - r - 12, 32, 20, 5)
    fill_outlined(ctx, linear(0, cy - r - 12, 0, cy - r + 8, [(0, lighter(GOLD, 0.3)),
                                                             (1, darker(GOLD, 0.3))]), width=3)
    soft_shadow(ctx, lambda c: circle(c, cx, cy, r), 0, 4, 4, 0.35, 4)
    circle(ctx, cx, cy, r)
    fill_outlined(ctx, radial(cx - r * 0.35, cy - r * 0.35, 2, r * 1.2,
                              [(0, rgb("#fff2b0")), (0.5, GOLD), (1, darker(GOLD, 0.35))]),
                  width=4)
    circle(ctx, cx, cy, r * 0.72)
    set_rgba(ctx, WHITE, 0.9)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.save()
    circle(ctx, cx, cy, r * 0.7)
    ctx.clip()
    fit_design_box(ctx, (CX - 182, CY - 128, CX + 182, CY + 132), cx - r * 0.62, cy - r * 0.5,
                   r * 1.24, r * 1.0)
    _suit_icon(ctx)
    ctx.restore()
    ellipse(ctx, cx - r * 0.38, cy - r * 0.42, r * 0.22, r * 0.12)
    set_rgba(ctx, WHITE, 0.7)
    ctx.fill()



# --- Panels of the dress-up scene -----------------------------------------------------------


@picture(r"newpanal\.png")
def item_strip(canvas, _):
    """The tray along the bottom that holds four thumbnails."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    rounded_rect(ctx, 2, 8, w - 4, h + 30, 30)
    fill_outlined(ctx, linear(0, 8, 0, h, [(0, rgb("#d9954f")), (1, rgb("#9a5a26"))]), width=4)
    rounded_rect(ctx, 16, 24, w - 32, h - 12, 22)
    ctx.set_source(linear(0, 24, 0, h, [(0, rgb("#4aa3e8")), (1, rgb("#1f5fae"))]))
    ctx.fill_preserve()
    set_rgba(ctx, darker(rgb("#1f5fae"), 0.3))
    ctx.set_line_width(3)
    ctx.stroke()
    rounded_rect(ctx, 26, 34, w - 52, h - 30, 16)
    set_rgba(ctx, WHITE, 0.7)
    ctx.set_line_width(2)
    ctx.set_dash([8, 6])
    ctx.stroke()
    ctx.set_dash([])
    gloss(ctx, 16, 12, w - 32, 50, 0.25)


@picture(r"button-panel\.png")
def category_panel(canvas, _):
    """A frosted glass column behind the category buttons; the backdrop's lights show through."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 40)
    ctx.set_source(linear(0, 0, w, 0, [(0, WHITE, 0.38), (0.5, WHITE, 0.22), (1, WHITE, 0.34)]))
    ctx.fill_preserve()
    set_rgba(ctx, GOLD, 0.95)
    ctx.set_line_width(5)
    ctx.stroke()
    rounded_rect(ctx, 16, 16, w - 32, h - 32, 32)
    set_rgba(ctx, WHITE, 0.8)
    ctx.set_line_width(2)
    ctx.stroke()
    for y in (24, h - 24):
        ctx.save()
        ctx.translate(w / 2.0, y)
        polygon(ctx, [(0, -12), (12, 0), (0, 12), (-12, 0)])
        ctx.restore()
        fill_outlined(ctx, GOLD, width=2.5)
