"""Checks where the pack's pictures meet on screen, at the places the scenes put them (design
space, 768 x 1024, y up, each sprite placed by its centre, at scale 1):

- with the main menu's settings panel open, none of the title's gold lettering is under the
  panel's row of three buttons;
- after the four cuts, the two top pieces lie on the work table and cover none of the thread's
  flags and buttons above it;
- every outdoor backdrop of the dress-up scene has a stand beside the character, and every
  present of the catalogue, worn at its place, stands on it: its lowest point lies on the
  stand's top face.

    check_screens.py --pack build/resources

Prints one line per finding and exits with 1 when there is any.
"""

import argparse
import os
import sys

import cairo

OPAQUE = 128
TITLE = ("santa.png", (412, 858))
PANEL_BUTTONS = ["setting-button.png", "sound-on button.png", "share_button.png"]
PANEL_FIRST = (60, 870)
PANEL_GAP = 15
PANEL_Y_SCALE = 0.8
TABLE = ("game-wood.png", (381, 592))
THREAD = ("decorationdori.png", (387, 850))
TOP_PIECES_AFTER_CUTS = [("newcut2.png", (287, 754)), ("newcut1.png", (516, 754))]
GIFT_PLACE = (145, 526)
GIFT_COUNT = 16
# The outdoor backdrops' stand: its top face, in design space, and a point on it, which shows
# the snow (or icing) heaped there, whiter than any of those backdrops' skies at that height.
STAND_FACE = {"left": 63, "right": 227, "bottom": 436, "top": 482}
STAND_SNOW = (145, 466)
SNOW_WHITE = 228
OUTDOOR_BACKDROPS = [f"background{k}.png" for k in (2, 4, 5, 6, 7, 8)]


class Placed:
    """A picture of the pack at a design-space centre, read pixel by pixel in design space."""

    def __init__(self, pack, name, centre):
        self.name = name
        self.surface = cairo.ImageSurface.create_from_png(os.path.join(pack, name))
        self.width, self.height = self.surface.get_width(), self.surface.get_height()
        self.stride = self.surface.get_stride()
        self.data = self.surface.get_data()
        self.left = centre[0] - self.width / 2.0
        self.top = centre[1] + self.height / 2.0

    def pixel(self, x, y):
        """(r, g, b, a) in 0..255 at design point (x, y); transparent outside the picture."""
        column, row = int(x - self.left), int(self.top - y)
        if not (0 <= column < self.width and 0 <= row < self.height):
            return (0, 0, 0, 0)
        at = row * self.stride + column * 4
        b, g, r, a = self.data[at:at + 4]
        if a == 0:
            return (0, 0, 0, 0)
        # Cairo keeps colours premultiplied.
        return (r * 255 // a, g * 255 // a, b * 255 // a, a)

    def opaque(self, x, y):
        return self.pixel(x, y)[3] >= OPAQUE

    def design_points(self):
        for row in range(self.height):
            for column in range(self.width):
                yield self.left + column + 0.5, self.top - row - 0.5


def is_gold(pixel):
    r, g, b, a = pixel
    return a >= OPAQUE and r > 200 and g > 140 and b < 150 and r - b > 110


def panel_row(pack):
    """The open panel's buttons as boxes (left, bottom, right, top): each is scaled to 0.8 of
    its height and slides out its own width plus 15 to the right of the one before."""
    boxes = []
    x, y = PANEL_FIRST
    for name in PANEL_BUTTONS:
        surface = cairo.ImageSurface.create_from_png(os.path.join(pack, name))
        w, h = surface.get_width(), surface.get_height() * PANEL_Y_SCALE
        boxes.append((x - w / 2, y - h / 2, x + w / 2, y + h / 2))
        x += w + PANEL_GAP
    return boxes


def check_title(pack):
    title = Placed(pack, *TITLE)
    hidden = 0
    for left, bottom, right, top in panel_row(pack):
        for yy in range(int(bottom), int(top)):
            for xx in range(int(left), int(right)):
                if is_gold(title.pixel(xx + 0.5, yy + 0.5)):
                    hidden += 1
    if hidden:
        return [f"{TITLE[0]}: {hidden} pixels of its lettering lie under the open settings "
                f"panel's buttons"]
    return []


def check_cut_pieces(pack):
    table = Placed(pack, *TABLE)
    thread = Placed(pack, *THREAD)
    findings = []
    for name, centre in TOP_PIECES_AFTER_CUTS:
        piece = Placed(pack, name, centre)
        off_table = over_thread = 0
        for x, y in piece.design_points():
            if not piece.opaque(x, y):
                continue
            off_table += not table.opaque(x, y)
            over_thread += thread.opaque(x, y)
        if off_table:
            findings.append(f"{name} at {centre}: {off_table} pixels off the work table")
        if over_thread:
            findings.append(f"{name} at {centre}: {over_thread} pixels over the thread's flags")
    return findings


def check_gifts(pack):
    findings = []
    for k in range(1, GIFT_COUNT + 1):
        name = f"tinselfit_gift_ipad ({k}).png"
        gift = Placed(pack, name, GIFT_PLACE)
        lowest = None
        for x, y in gift.design_points():
            if gift.opaque(x, y) and (lowest is None or y < lowest[1]):
                lowest = (x, y)
        if lowest is None:
            findings.append(f"{name}: empty")
            continue
        x, y = lowest
        if not (STAND_FACE["left"] <= x <= STAND_FACE["right"] and
                STAND_FACE["bottom"] <= y <= STAND_FACE["top"]):
            findings.append(f"{name}: its lowest point ({x:.0f}, {y:.0f}) is not on the "
                            f"stand's top face {STAND_FACE}")
    for name in OUTDOOR_BACKDROPS:
        backdrop = Placed(pack, name, (384, 512))
        pixel = backdrop.pixel(*STAND_SNOW)
        if min(pixel[:3]) <= SNOW_WHITE:
            findings.append(f"{name}: no stand for the present, {pixel[:3]} at {STAND_SNOW}")
    return findings


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pack", required=True)
    args = parser.parse_args(argv)
    findings = check_title(args.pack) + check_cut_pieces(args.pack) + check_gifts(args.pack)
    for line in findings:
        print(line)
    print(f"{len(findings)} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
