"""The texture step's coat layers and its panel of texture thumbnails.

The base, the ten textures and the top are one size and are drawn with the coat's centre in the
middle of the picture, so the scene can stack them at one point."""

import coat
from canvas import linear, rounded_rect
from pack import picture
from palette import GOLD, WHITE, rgb
from wardrobe import draw_card

THUMBNAIL_COAT = rgb("#e0433f")


@picture(r"grayscal texture\.png")
def coat_base(canvas, _):
    canvas.design_frame((0, 0))
    coat.draw_base(canvas.ctx)


@picture(r"santa cloth texture \((\d+)\)\.png")
def coat_texture(canvas, match):
    canvas.design_frame((0, 0))
    coat.draw_texture(canvas.ctx, int(match.group(1)))


@picture(r"uper santa cloth texture \(1\)\.png")
def coat_top(canvas, _):
    canvas.design_frame((0, 0))
    coat.draw_trim(canvas.ctx)


@picture(r"panel_cloth_texture \((\d+)\)\.png")
def texture_thumbnail(canvas, match):
    """A little coat wearing texture k, on a card."""
    ctx = canvas.ctx
    w, h = canvas.width, canvas.height
    draw_card(ctx, w, h, rgb("#fff1e0"))
    ctx.save()
    rounded_rect(ctx, 7, 6, w - 18, h - 18, 19)
    ctx.clip()
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(linear(0, 0, 0, h, [(0, WHITE, 0.0), (1, GOLD, 0.12)]))
    ctx.fill()
    scale = min((w - 36) / 352.0, (h - 34) / 256.0)
    ctx.translate(w / 2.0 - 3, h / 2.0 - 4)
    ctx.scale(scale, -scale)
    coat.draw_whole_coat(ctx, THUMBNAIL_COAT, int(match.group(1)))
    ctx.restore()
