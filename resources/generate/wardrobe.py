"""The dress-up character and its catalogue: for each category the worn pictures, the flying
pictures and the strip's thumbnails."""

import clothes
import coat
import figure
import gifts
import headwear
from canvas import linear, rounded_rect, set_rgba
from layout import CHARACTER_CENTRE, COAT_DRESSUP_CENTRE, EYE_Y, FACE, WORN
from pack import picture
from palette import GOLD, WHITE, rgb


def _draw_suit(ctx, k):
    ctx.save()
    ctx.translate(*COAT_DRESSUP_CENTRE)
    coat.draw_suit(ctx, k)
    ctx.restore()


FX, FY = FACE
CX, CY = COAT_DRESSUP_CENTRE

# name in the file names: drawing function, content box in design space (for thumbnails),
# and whether the thumbnail shows the item on the character's face.
CATEGORIES = {
    "cloth": (_draw_suit, (CX - 180, CY - 126, CX + 180, CY + 130), False),
    "pant": (clothes.draw_pants, clothes.PANTS_BOX, False),
    "cap": (headwear.draw_cap, (FX - 118, 600, FX + 158, 840), True),
    "gift": (gifts.draw_gift, (gifts.GX - 86, gifts.GY - 82, gifts.GX + 86, gifts.GY + 100),
             False),
    "shoes": (clothes.draw_shoes, (232, 182, 512, 312), False),
    "mustache": (headwear.draw_beard, (FX - 110, 410, FX + 110, 720), True),
    "goggles": (headwear.draw_glasses, (FX - 96, EYE_Y - 70, FX + 96, EYE_Y + 56), True),
}


@picture(r"new_shadow_character\.png")
def character(canvas, _):
    canvas.design_frame(CHARACTER_CENTRE)
    figure.draw_character(canvas.ctx)


@picture(r"tinselfit_(cloth|pant|cap|gift|shoes|mustache|goggles)_ipad \((\d+)\)\.png")
def worn(canvas, match):
    category, k = match.group(1), int(match.group(2))
    canvas.design_frame(WORN[category]["place"])
    CATEGORIES[category][0](canvas.ctx, k)


@picture(r"move_tinselfit_shoes_ipad \((\d+)\)\.png")
def flying_shoes(canvas, match):
    # Drawn around the flight's target so that the landing lines up with the worn shoes.
    canvas.design_frame(WORN["shoes"]["target"])
    clothes.draw_shoes(canvas.ctx, int(match.group(1)))


CARD_COLOURS = {
    "cloth": rgb("#fff3df"), "pant": rgb("#e9f6ff"), "cap": rgb("#fff0f0"),
    "gift": rgb("#f3ffe9"), "shoes": rgb("#fff7e0"), "mustache": rgb("#eef0ff"),
    "goggles": rgb("#e9fffb"),
}


def draw_card(ctx, w, h, colour):
    """The rounded card every thumbnail of the strip sits on."""
    rounded_rect(ctx, 6, 8, w - 12, h - 12, 22)
    set_rgba(ctx, (0.3, 0.15, 0.05), 0.25)
    ctx.fill()
    rounded_rect(ctx, 4, 3, w - 12, h - 12, 22)
    ctx.set_source(linear(0, 0, 0, h, [(0, WHITE), (1, colour)]))
    ctx.fill_preserve()
    set_rgba(ctx, GOLD)
    ctx.set_line_width(5)
    ctx.stroke()


def fit_design_box(ctx, box, x, y, w, h):
    """Sets the context so that a design-space box (y up) fits, centred, in the pixel box."""
    x0, y0, x1, y1 = box
    scale = min(w / float(x1 - x0), h / float(y1 - y0))
    ctx.translate(x + w / 2.0, y + h / 2.0)
    ctx.scale(scale, -scale)
    ctx.translate(-(x0 + x1) / 2.0, -(y0 + y1) / 2.0)


@picture(r"tinselfit_panel_(cloth|pant|cap|gift|shoes|mustache|goggles)_ipad \((\d+)\)\.png")
def thumbnail(canvas, match):
    category, k = match.group(1), int(match.group(2))
    function, box, on_face = CATEGORIES[category]
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    draw_card(ctx, w, h, CARD_COLOURS[category])
    ctx.save()
    rounded_rect(ctx, 7, 6, w - 18, h - 18, 19)
    ctx.clip()
    fit_design_box(ctx, box, 14, 12, w - 32, h - 30)
    if on_face:
        figure.draw_head(ctx)
    function(ctx, k)
    ctx.restore()
