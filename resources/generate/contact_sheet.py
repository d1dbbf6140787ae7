"""One picture for reviewing the pack: the game's scenes laid out from the pack first, then
every picture of the manifest on a checkerboard with its name.

    contact_sheet.py --manifest resources/manifest.tsv --pack build/resources --out sheet.png
"""

import argparse
import os
import sys

import cairo

import pack
import previews

COLUMNS = 12
CELL_W, CELL_H = 160, 190
IMAGE_H = 140
SCENE_SCALE = 0.4
SCENE_COLUMNS = 6
MARGIN = 16


def checkerboard(ctx, x, y, w, h, size=10):
    ctx.rectangle(x, y, w, h)
    ctx.set_source_rgb(0.86, 0.86, 0.88)
    ctx.fill()
    ctx.set_source_rgb(0.74, 0.74, 0.77)
    for row in range(int(h // size) + 1):
        for col in range(int(w // size) + 1):
            if (row + col) % 2 == 0:
                ctx.rectangle(x + col * size, y + row * size, min(size, w - col * size),
                              min(size, h - row * size))
    ctx.fill()


def wrap(ctx, text, width):
    lines, line = [], ""
    for word in text.replace("_", "_\u200b").replace(" ", " \u200b").split("\u200b"):
        if line and ctx.text_extents(line + word).x_advance > width:
            lines.append(line)
            line = word
        else:
            line += word
    lines.append(line)
    return lines


def label(ctx, text, x, y, width, size=11.0, colour=(0.15, 0.1, 0.08)):
    ctx.select_font_face("Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ctx.set_source_rgb(*colour)
    for i, line in enumerate(wrap(ctx, text, width)[:3]):
        extents = ctx.text_extents(line)
        ctx.move_to(x + (width - extents.x_advance) / 2.0, y + size * (i + 1) * 1.15)
        ctx.show_text(line)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--pack", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)

    pictures = [e for e in pack.read_manifest(args.manifest) if e.is_picture]
    scene_w, scene_h = 768 * SCENE_SCALE, 1024 * SCENE_SCALE
    scene_rows = (len(previews.SCENES) + SCENE_COLUMNS - 1) // SCENE_COLUMNS
    rows = (len(pictures) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * CELL_W + 2 * MARGIN
    scenes_height = scene_rows * (scene_h + 36)
    height = int(MARGIN * 3 + scenes_height + rows * CELL_H)
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(1.0, 0.98, 0.94)
    ctx.paint()

    gap = (width - 2 * MARGIN - SCENE_COLUMNS * scene_w) / max(1, SCENE_COLUMNS - 1)
    for i, (title, sprites) in enumerate(previews.SCENES):
        x = MARGIN + (i % SCENE_COLUMNS) * (scene_w + gap)
        y = MARGIN + (i // SCENE_COLUMNS) * (scene_h + 36)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(SCENE_SCALE, SCENE_SCALE)
        ctx.set_source_surface(previews.render(args.pack, sprites))
        ctx.paint()
        ctx.restore()
        label(ctx, title, x, y + scene_h + 2, scene_w, 14)

    top = MARGIN * 2 + scenes_height
    for i, entry in enumerate(pictures):
        x = MARGIN + (i % COLUMNS) * CELL_W
        y = top + (i // COLUMNS) * CELL_H
        checkerboard(ctx, x + 4, y + 4, CELL_W - 8, IMAGE_H)
        picture = cairo.ImageSurface.create_from_png(os.path.join(args.pack, entry.name))
        w, h = picture.get_width(), picture.get_height()
        scale = min((CELL_W - 12) / float(w), (IMAGE_H - 4) / float(h), 1.0)
        ctx.save()
        ctx.translate(x + CELL_W / 2.0 - w * scale / 2, y + 4 + IMAGE_H / 2.0 - h * scale / 2)
        ctx.scale(scale, scale)
        ctx.set_source_surface(picture)
        ctx.paint()
        ctx.restore()
        label(ctx, f"{entry.name} {w}x{h}", x + 2, y + IMAGE_H + 4, CELL_W - 4, 10)
    sheet.write_to_png(args.out)
    print(f"contact sheet with {len(previews.SCENES)} scenes and {len(pictures)} pictures: "
          f"{args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
