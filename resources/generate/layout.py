"""Where things are in the game's 768 x 1024 design space (origin bottom-left, y up).

The scenes place every sprite by its centre. Pictures whose content must meet other pictures
(the cloth and its cut pieces, the chalk outline, the coat, the character and what it wears)
are drawn in design coordinates around the point where their scene puts them, so each lands
where the others expect it.
"""

DESIGN_SIZE = (768, 1024)

# --- The workshop cloth -------------------------------------------------------------------
CLOTH_CENTRE = (381, 595)  # the cloth on the table: spraying, ironing, chalk
CLOTH_SIZE = (480, 420)
CLOTH_CORNER = 26

# Chalk outline: per segment, its dashed and solid pictures' centres and its checkpoints,
# in the order the segments are tested. The outline runs round the suit clockwise on screen:
# segment 2 (upper left), 1 (upper right), 4 (lower right), 3 (lower left).
OUTLINE_SEGMENTS = {
    2: {"dashed": (300, 635), "solid": (315, 642),
        "checkpoints": [(238, 625), (281, 638), (324, 664), (377, 672)]},
    1: {"dashed": (471, 679), "solid": (482, 673),
        "checkpoints": [(426, 708), (491, 741), (541, 705), (506, 647)]},
    4: {"dashed": (465, 540), "solid": (473, 546),
        "checkpoints": [(512, 587), (525, 522), (458, 522), (414, 515)]},
    3: {"dashed": (300, 532), "solid": (315, 532),
        "checkpoints": [(361, 470), (279, 480), (284, 551), (229, 573)]},
}
OUTLINE_ORDER = [2, 1, 4, 3]  # order round the ring
# The points each segment's line runs through: first the join where it starts (the left cuff,
# a V at the neck, the right armpit, the hem), then its checkpoints, with two more points that
# square off the left cuff.
OUTLINE_PATHS = {
    2: [(205, 603), (207, 626), (238, 625), (281, 638), (324, 664), (377, 672)],
    1: [(400, 664), (426, 708), (491, 741), (541, 705), (506, 647)],
    4: [(508, 617), (512, 587), (525, 522), (458, 522), (414, 515)],
    3: [(388, 493), (361, 470), (279, 480), (284, 551), (229, 573), (206, 580)],
}

# The cutting scene shows the same solid lines about 27 units further left; its cloth and
# pieces are the workshop cloth moved by the same amount so that the lines lie on their edges.
CUT_SHIFT = (-27, 0)
CUT_PIECES = {  # piece beyond line k: its picture's centre
    2: (278, 672), 1: (466, 672), 4: (466, 514), 3: (278, 514),
}
CUT_INSIDE_CENTRE = (364, 602)

# --- The coat -------------------------------------------------------------------------------
# The coat of the texture step, in its own coordinates (origin at the picture's centre, y up).
# Its right half; the left half mirrors it. The sleeves reach out and a little down.
COAT_RIGHT_HALF = [
    (0, 102),     # collar dip
    (34, 122),    # collar corner
    (98, 110),    # shoulder
    (170, 58),    # top of the cuff
    (162, 2),     # bottom of the cuff
    (92, 38),     # armpit
    (106, -110),  # hem corner
    (0, -118),    # middle of the hem
]
COAT_TEXTURE_CENTRE = (384, 578)
# The finished cloth (768 x 1024, the coat at (384, 578)) is shown centred at (372, 429) in
# dress-up, which puts the coat's centre here, on the character's torso.
COAT_DRESSUP_CENTRE = (372, 495)


def coat_outline():
    right = COAT_RIGHT_HALF
    left = [(-x, y) for x, y in reversed(right[1:-1])]
    return right + left


# --- The dress-up character -----------------------------------------------------------------
BODY_X = 372
FACE = (372, 648)
FACE_RADIUS = 82
EYE_Y = 668
EYE_DX = 28
NOSE = (372, 632)
GROUND_Y = 205
HANDS = [(190, 522), (554, 522)]
BOOTS = [(328, 236), (416, 236)]  # middle of each boot's foot

CHARACTER_CENTRE = (369, 498)

# Category code: worn sprite's place and the flying item's target.
WORN = {
    "cloth": {"place": (368, 479), "target": (368, 479)},
    "pant": {"place": (379, 362), "target": (378, 362)},
    "cap": {"place": (354, 696), "target": (354, 696)},
    "gift": {"place": (145, 526), "target": (145, 526)},
    "shoes": {"place": (398, 246), "target": (396, 257)},
    "mustache": {"place": (343, 541), "target": (343, 541)},
    "goggles": {"place": (311, 682), "target": (311, 682)},
}

# --- Texture step ---------------------------------------------------------------------------
ROPE_CENTRE = (382, 770)
PEGS = {"newclip1.png": (288, 707), "clip2.png": (428, 722)}


def rope_y(x):
    """Height of the clothes line at x: a gentle sag, lowest in the middle, crossing both pegs."""
    return 718.0 + 0.000285 * (x - 384.0) ** 2


# --- Dress-up backgrounds -------------------------------------------------------------------
# What the worn present stands on outdoors: the middle of the stand, its top face (the presents'
# bottoms lie between 438 and 479, so the face spans them), its half width and the top face's
# half depth, and its base on the snow, a little behind the character's feet.
GIFT_STAND = {"x": WORN["gift"]["place"][0], "top": 460, "half_width": 82, "depth": 20,
              "base": 226}
# The Christmas tree of the first background, which its string of lights hangs on.
TREE = {"centre": (681, 564), "apex": (681, 792), "base_y": 330, "half_width": 150}

# --- Main menu ------------------------------------------------------------------------------
# The title picture's centre, and the row the open settings panel makes at the top left: three
# 100 x 100 buttons, the first centred at PANEL_FIRST, each next one 115 to the right. The
# title's lettering stays clear of that row so it can be read with the panel open.
TITLE_CENTRE = (412, 858)
PANEL_FIRST = (60, 870)
PANEL_BUTTON = (100, 100)
PANEL_STEP = 115
PANEL_COUNT = 3


def panel_row_box():
    """The open panel's row in design space: (left, bottom, right, top)."""
    (x, y), (w, h) = PANEL_FIRST, PANEL_BUTTON
    return (x - w / 2, y - h / 2, x + (PANEL_COUNT - 1) * PANEL_STEP + w / 2, y + h / 2)

# The badge that hangs below the title's left part, and how far the top of its cap is above
# its centre.
BADGE_CENTRE = (238, 760)
BADGE_REACH = 61
