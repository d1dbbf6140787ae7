"""Scenes laid out from the pack's pictures as the game places them, to review how the pictures
fit together. Each sprite is (picture, x, y) in design space, optionally with scales, a
rotation in degrees (clockwise), a cloth tint and an opacity."""

import math
import os

import cairo

from layout import COAT_TEXTURE_CENTRE
from palette import cloth_colour

RED = cloth_colour(1)
BLUE = cloth_colour(15)


def S(name, x, y, sx=1.0, sy=1.0, rot=0.0, tint=None, alpha=1.0):
    return (name, x, y, sx, sy, rot, tint, alpha)


CENTRE = (384, 512)

SCENES = [
    ("splash", [S("splash_pomvale_portarit.png", *CENTRE), S("play_portrait.png", 398, 177)]),
    ("main menu", [
        S("background-sky-2.png", *CENTRE), S("maincircle.png", *CENTRE, rot=20),
        S("downbackground1.png", *CENTRE), S("santa-character.png", 498, 366),
        S("santa.png", 412, 858), S("dressupname.png", 238, 625, rot=-5),
        S("dressupbutton.png", 238, 760), S("red-button.png", 125, 426, sy=0.8),
        S("play-button.png", 128, 425), S("share_button.png", 290, 870, sy=0.8),
        S("sound-on button.png", 175, 870, sy=0.8), S("setting-button.png", 60, 870, sy=0.8),
    ]),
    ("cloth selection", [
        S("tailorbackground.png", *CENTRE), S("game-wood.png", 381, 592),
        S("tailorpanel.png", 384, 112), S("IORN-pepar.png", 381, 595, tint=RED),
        S("tailornext-button.png", 727, 256, sy=0.8), S("tailorprev-button.png", 43, 256),
    ] + [S("panelcolourcloth.png", x, 112, tint=cloth_colour(k + 5))
         for k, x in enumerate((111, 301, 481, 661), 1)] + [
        S("next-button.png", 541, 348, sy=0.8, rot=-5), S("decorationdori.png", 387, 850),
        S("panellight2.png", 366, 199), S("setting_home.png", 90, 850, sy=0.8),
    ]),
    ("spraying", [
        S("tailorbackground.png", *CENTRE), S("game-wood.png", 381, 592),
        S("decorationdori.png", 387, 850), S("IORN-pepar.png", 381, 595, tint=BLUE),
        S("spray-wetar.png", 288, 665), S("spray-wetar.png", 461, 665),
        S("sprayanimation3.png", 500, 416), S("spray-wetar.png", 371, 517, alpha=0.6),
        S("setting_home.png", 90, 850, sy=0.8),
    ]),
    ("ironing", [
        S("tailorbackground.png", *CENTRE), S("game-wood.png", 381, 592),
        S("decorationdori.png", 387, 850), S("IORN-pepar.png", 381, 595, tint=BLUE),
        S("spray-wetar.png", 288, 665, alpha=0.5), S("spray-wetar.png", 461, 665, alpha=0.5),
        S("spray-wetar.png", 371, 517, alpha=0.5), S("cloth-iorn.png", 420, 560),
        S("presspepar.png", 381, 595, tint=BLUE, alpha=0.5),
        S("setting_home.png", 90, 850, sy=0.8),
    ]),
    ("chalk design", [
        S("tailorbackground.png", *CENTRE), S("game-wood.png", 381, 592),
        S("decorationdori.png", 387, 850), S("presspepar.png", 381, 595, tint=BLUE),
        S("next-button.png", 541, 348),
        S("brakline2.png", 300, 635), S("brakline4.png", 465, 540), S("brakline3.png", 300, 532),
        S("newfullline1.png", 482, 673), S("newfullline4.png", 473, 546, alpha=0.5),
        S("mainchok.png", 560, 650), S("setting_home.png", 90, 850, sy=0.8),
    ]),
    ("cutting", [
        S("tailorbackground.png", *CENTRE), S("game-wood.png", 381, 592),
        S("decorationdori.png", 387, 850), S("newcut2.png", 287, 754, tint=BLUE),
        S("newcut1.png", 466, 672, tint=BLUE), S("newcut4.png", 466, 514, tint=BLUE),
        S("newcut3.png", 278, 514, tint=BLUE), S("cloth.png", 364, 602, tint=BLUE),
        S("newfullline1.png", 455, 672), S("newfullline4.png", 447, 547),
        S("newfullline3.png", 288, 534), S("cizeranimation2.png", 470, 686),
        S("setting_home.png", 90, 850, sy=0.8),
    ]),
    ("texture", [
        S("tailorbackground.png", *CENTRE), S("clothrope.png", 382, 770),
        S("tailorpanel.png", 384, 112), S("decorationdori.png", 387, 850),
        S("panellight1.png", 366, 199), S("grayscal texture.png", 384, 578, tint=RED),
        S("santa cloth texture (3).png", 384, 578), S("uper santa cloth texture (1).png", 384, 578),
        S("newclip1.png", 288, 707), S("clip2.png", 428, 722),
        S("tailornext-button.png", 727, 256, sy=0.8),
        S("panel_cloth_texture (1).png", 121, 112), S("panel_cloth_texture (2).png", 390, 112),
        S("panel_cloth_texture (3).png", 645, 112), S("next-button.png", 541, 348, sy=0.8),
        S("setting_home.png", 90, 850, sy=0.8),
    ]),
]

FINISHED_CLOTH = "finished cloth"


def dressup(background=1, category="cloth", lights=True):
    sprites = [S("background%d.png" % background, *CENTRE)]
    if lights:
        sprites += [S("treelight2.png", 681, 564), S("light1.png", 387, 930)]
    sprites += [
        S("new_shadow_character.png", 369, 498), S("newpanal.png", 383, 94),
        S("button-panel.png", 683, 562), S("panel-cancle-button.png", 53, 228),
        S("tinselfit_shoes_ipad (1).png", 398, 246), S("tinselfit_pant_ipad (1).png", 379, 362),
        S(FINISHED_CLOTH, 372, 429), S("tinselfit_gift_ipad (1).png", 145, 526),
        S("tinselfit_mustache_ipad (1).png", 343, 541), S("tinselfit_cap_ipad (1).png", 354, 696),
        S("tinselfit_goggles_ipad (1).png", 311, 682), S("down-button.png", 595, 398),
        S("cloth-button.png", 690, 807), S("pant-button.png", 690, 640),
        S("cap-button.png", 690, 475), S("gift-button.png", 690, 310),
        S("panel_next_button.png", 522, 180),
    ]
    sprites += [S("tinselfit_panel_%s_ipad (%d).png" % (category, k), x, 80, 0.7, 0.7)
                for k, x in zip((1, 2, 3, 4), (100, 280, 465, 657))]
    sprites.append(S("setting_home.png", 90, 850, sy=0.8))
    return sprites


SCENES += [
    ("dress-up", dressup()),
    ("dress-up, background 5", dressup(5, "cap", False) + [
        S("tinselfit_background 5_snow_man_animation (10).png", 554, 722)]),
    ("dress-up, background 7", dressup(7, "goggles", False) + [S("animation.png", 200, 600)]),
]


def load(pack_dir, name, cache):
    if name not in cache:
        cache[name] = cairo.ImageSurface.create_from_png(os.path.join(pack_dir, name))
    return cache[name]


def tinted(surface, tint):
    w, h = surface.get_width(), surface.get_height()
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(out)
    ctx.set_source_surface(surface)
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_MULTIPLY)
    ctx.set_source_rgb(*tint)
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_DEST_IN)
    ctx.set_source_surface(surface)
    ctx.paint()
    return out


def finished_cloth(pack_dir, cache):
    """The texture step's snapshot: the three coat layers at (384, 578) in a 768 x 1024
    transparent picture, the coat tinted red with texture 3."""
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
    layers = [("grayscal texture.png", RED), ("santa cloth texture (3).png", None),
              ("uper santa cloth texture (1).png", None)]
    draw_sprites(cairo.Context(out), pack_dir, cache,
                 [S(n, *COAT_TEXTURE_CENTRE, tint=t) for n, t in layers])
    return out


def draw_sprites(ctx, pack_dir, cache, sprites):
    for name, x, y, sx, sy, rot, tint, alpha in sprites:
        surface = (finished_cloth(pack_dir, cache) if name == FINISHED_CLOTH
                   else load(pack_dir, name, cache))
        if tint is not None:
            surface = tinted(surface, tint)
        w, h = surface.get_width(), surface.get_height()
        ctx.save()
        ctx.translate(x, 1024 - y)
        ctx.rotate(math.radians(rot))
        ctx.scale(sx, sy)
        ctx.set_source_surface(surface, -w / 2.0, -h / 2.0)
        ctx.paint_with_alpha(alpha)
        ctx.restore()


def render(pack_dir, sprites):
    out = cairo.ImageSurface(cairo.FORMAT_ARGB32, 768, 1024)
    ctx = cairo.Context(out)
    ctx.rectangle(0, 0, 768, 1024)
    ctx.clip()
    draw_sprites(ctx, pack_dir, {}, sprites)
    return out
