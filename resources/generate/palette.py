"""The pack's one warm palette, as (red, green, blue) in 0..1."""


def rgb(hex_colour):
    """'#rrggbb' to a (r, g, b) tuple of floats."""
    value = hex_colour.lstrip("#")
    return tuple(int(value[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    """Linear blend from colour a (t = 0) to colour b (t = 1)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(colour, t=0.35):
    return mix(colour, (1.0, 1.0, 1.0), t)


def darker(colour, t=0.35):
    return mix(colour, (0.0, 0.0, 0.0), t)


def times(colour, tint):
    """The engine's multiplicative tint applied to a colour."""
    return tuple(x * y for x, y in zip(colour, tint))


WHITE = (1.0, 1.0, 1.0)
INK = rgb("#4a2418")  # warm dark brown used for every outline
SHADOW = (0.20, 0.08, 0.04)

SANTA_RED = rgb("#d7262e")
DEEP_RED = rgb("#9c1220")
FUR = rgb("#fffaf2")
FUR_SHADE = rgb("#e3dccf")
GOLD = rgb("#ffc53a")
DEEP_GOLD = rgb("#d88f12")
BELT = rgb("#2b1d1a")
SKIN = rgb("#ffd7b8")
CHEEK = rgb("#ff8c8c")
NOSE = rgb("#ff9c8a")

GREEN = rgb("#2e9e4f")
DEEP_GREEN = rgb("#17653a")
LEAF = rgb("#3cb55a")
BERRY = rgb("#e8243a")

SKY_TOP = rgb("#4aa7e8")
SKY_BOTTOM = rgb("#fde7c4")
NIGHT_TOP = rgb("#1b2a5c")
NIGHT_BOTTOM = rgb("#5a4f9a")
SNOW = rgb("#f7fbff")
SNOW_SHADE = rgb("#c9dcf0")

WOOD = rgb("#c98a4b")
WOOD_DARK = rgb("#8d5526")
WOOD_LIGHT = rgb("#e8b27a")
WALL = rgb("#f7d9a8")
WALL_STRIPE = rgb("#f2c98c")

BUTTON_GREEN = rgb("#4cc24a")
BUTTON_ORANGE = rgb("#ff9a2e")
BUTTON_BLUE = rgb("#3d9be9")
BUTTON_RED = rgb("#ef4444")
BUTTON_PURPLE = rgb("#a35ee0")
BUTTON_PINK = rgb("#ff6fae")
BUTTON_TEAL = rgb("#1fb5a8")
BUTTON_YELLOW = rgb("#ffd23f")

BULBS = [rgb("#ff4d4d"), rgb("#ffd23f"), rgb("#4cd36a"), rgb("#4db8ff"), rgb("#ff7de0")]
