"""The dress-up character without its clothes: a round friendly face with rosy cheeks, white
hair and eyebrows, cream long johns, white gloves and a soft shadow on the ground. Drawn in
design space (y up) where the dress-up scene stands it; the worn items cover the rest."""

from canvas import circle, ellipse, linear, radial, rounded_polygon, set_rgba, smooth_path
from layout import BODY_X, EYE_DX, EYE_Y, FACE, FACE_RADIUS, GROUND_Y, HANDS, NOSE
from palette import CHEEK, FUR, FUR_SHADE, INK, NOSE as NOSE_COLOUR, SKIN, WHITE, darker, rgb

LONG_JOHNS = rgb("#fbe8cf")


def draw_shadow(ctx):
    ctx.save()
    ctx.translate(BODY_X, GROUND_Y)
    ctx.scale(1, 22 / 150.0)
    circle(ctx, 0, 0, 150)
    ctx.set_source(radial(0, 0, 0, 150, [(0, (0, 0, 0), 0.34), (0.6, (0, 0, 0), 0.2),
                                         (1, (0, 0, 0), 0.0)]))
    ctx.fill()
    ctx.restore()


def _limb(ctx, points, width, colour):
    smooth_path(ctx, points)
    set_rgba(ctx, INK)
    ctx.set_line_width(width + 6)
    ctx.stroke()
    smooth_path(ctx, points)
    set_rgba(ctx, colour)
    ctx.set_line_width(width)
    ctx.stroke()


def draw_body(ctx):
    # Legs down into the boots.
    for x in (BODY_X - 44, BODY_X + 44):
        _limb(ctx, [(x, 440), (x, 340), (x + (x - BODY_X) * 0.1, 250)], 62, LONG_JOHNS)
    # Arms along the coat's sleeves.
    for hand in HANDS:
        sign = 1 if hand[0] > BODY_X else -1
        _limb(ctx, [(BODY_X + sign * 70, 580), (BODY_X + sign * 120, 560), hand], 52, LONG_JOHNS)
    # Torso.
    rounded_polygon(ctx, [(BODY_X - 96, 610), (BODY_X + 96, 610), (BODY_X + 104, 400),
                          (BODY_X - 104, 400)], 30)
    ctx.set_source(linear(BODY_X - 100, 0, BODY_X + 100, 0,
                          [(0, darker(LONG_JOHNS, 0.1)), (0.4, LONG_JOHNS),
                           (1, darker(LONG_JOHNS, 0.12))]))
    ctx.fill_preserve()
    set_rgba(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()
    for y in (560, 520, 480):
        circle(ctx, BODY_X, y, 4.5)
    set_rgba(ctx, darker(LONG_JOHNS, 0.3))
    ctx.fill()
    for hand in HANDS:
        draw_glove(ctx, hand)


def draw_glove(ctx, centre):
    x, y = centre
    sign = 1 if x > BODY_X else -1
    ellipse(ctx, x + sign * 4, y, 25, 23)
    ctx.set_source(radial(x - 6, y + 8, 2, 30, [(0, WHITE), (1, FUR_SHADE)]))
    ctx.fill_preserve()
    set_rgba(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()
    ellipse(ctx, x - sign * 2, y + 20, 9, 12)  # thumb
    ctx.set_source(radial(x, y + 22, 1, 12, [(0, WHITE), (1, FUR_SHADE)]))
    ctx.fill_preserve()
    set_rgba(ctx, INK)
    ctx.stroke()


def draw_head(ctx):
    fx, fy = FACE
    r = FACE_RADIUS
    # Neck.
    ctx.rectangle(fx - 30, fy - r - 20, 60, 50)
    set_rgba(ctx, darker(SKIN, 0.12))
    ctx.fill()
    # Ears.
    for sign in (-1, 1):
        ellipse(ctx, fx + sign * (r - 2), fy - 4, 17, 22)
        ctx.set_source(radial(fx + sign * r, fy - 4, 2, 22, [(0, SKIN), (1, darker(SKIN, 0.12))]))
        ctx.fill_preserve()
        set_rgba(ctx, INK)
        ctx.set_line_width(3)
        ctx.stroke()
    # Face.
    circle(ctx, fx, fy, r)
    ctx.set_source(radial(fx - 20, fy + 26, 10, r * 1.1, [(0, (1.0, 0.89, 0.8)), (0.7, SKIN),
                                                          (1, darker(SKIN, 0.1))]))
    ctx.fill_preserve()
    set_rgba(ctx, INK)
    ctx.set_line_width(3.5)
    ctx.stroke()
    # White hair puffs at the sides, under where the cap's brim sits.
    for sign in (-1, 1):
        for dx, dy, pr in ((r - 6, 32, 22), (r + 4, 8, 20), (r - 2, -16, 17)):
            circle(ctx, fx + sign * dx, fy + dy, pr)
        set_rgba(ctx, FUR)
        ctx.fill_preserve()
        set_rgba(ctx, FUR_SHADE)
        ctx.set_line_width(2)
        ctx.stroke()
    # Cheeks.
    for sign in (-1, 1):
        circle(ctx, fx + sign * 44, NOSE[1] - 6, 20)
        ctx.set_source(radial(fx + sign * 44, NOSE[1] - 6, 0, 20,
                              [(0, CHEEK, 0.7), (1, CHEEK, 0.0)]))
        ctx.fill()
    # Eyes with a glint, bushy white brows.
    for sign in (-1, 1):
        ex = fx + sign * EYE_DX
        ellipse(ctx, ex, EYE_Y, 8.5, 12)
        set_rgba(ctx, INK)
        ctx.fill()
        circle(ctx, ex - 2.5, EYE_Y + 4, 3.2)
        set_rgba(ctx, WHITE)
        ctx.fill()
        ctx.move_to(ex - sign * 16, EYE_Y + 20)
        ctx.curve_to(ex - sign * 6, EYE_Y + 30, ex + sign * 8, EYE_Y + 30, ex + sign * 18,
                     EYE_Y + 22)
        set_rgba(ctx, FUR_SHADE)
        ctx.set_line_width(11)
        ctx.stroke_preserve()
        set_rgba(ctx, FUR)
        ctx.set_line_width(8)
        ctx.stroke()
    # A smile, mostly hidden by the mustache.
    ctx.move_to(fx - 22, fy - 52)
    ctx.curve_to(fx - 10, fy - 64, fx + 10, fy - 64, fx + 22, fy - 52)
    set_rgba(ctx, darker(SKIN, 0.5))
    ctx.set_line_width(4)
    ctx.stroke()
    # Nose.
    circle(ctx, NOSE[0], NOSE[1], 17)
    ctx.set_source(radial(NOSE[0] - 5, NOSE[1] + 6, 1, 19, [(0, (1.0, 0.78, 0.72)),
                                                            (1, NOSE_COLOUR)]))
    ctx.fill_preserve()
    set_rgba(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()
    circle(ctx, NOSE[0] - 5, NOSE[1] + 6, 4.5)
    set_rgba(ctx, WHITE, 0.8)
    ctx.fill()
    # The top of the head: white hair, covered by any cap.
    ctx.move_to(fx - r + 8, fy + 30)
    ctx.curve_to(fx - r + 10, fy + r + 18, fx + r - 10, fy + r + 18, fx + r - 8, fy + 30)
    ctx.curve_to(fx + 40, fy + 52, fx - 40, fy + 52, fx - r + 8, fy + 30)
    set_rgba(ctx, FUR)
    ctx.fill_preserve()
    set_rgba(ctx, FUR_SHADE)
    ctx.set_line_width(2.5)
    ctx.stroke()


def draw_character(ctx):
    draw_shadow(ctx)
    draw_body(ctx)
    draw_head(ctx)

