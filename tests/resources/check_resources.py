"""Checks the resource pack against its manifest and the game's code.

    check_resources.py --manifest resources/manifest.tsv --pack build/resources \
        --sources shell app scenes

Reports, one line each, and exits with 1 when there is any:
- a picture, sound or particle description of the manifest that is missing from the pack, does
  not decode, or (pictures) is not the manifest's size or is empty;
- a file in the pack that the manifest does not list;
- a size that breaks the scenes' geometry (full-screen pictures, worn items of a category,
  texture overlays, thumbnails in their slots, button sizes, the chalk's hit dot);
- a resource name in the game's code (a string literal naming a .png, .mp3 or .plist, with a
  "%d" standing for a numbered series) that the manifest does not have.
Source folders that do not exist are skipped.
"""

import argparse
import csv
import os
import plistlib
import re
import sys

import cairo

KINDS = (".png", ".mp3", ".plist")
# Files the game writes itself into its writable folder; they are not resources.
WRITTEN_BY_THE_GAME = {"cloth_pass_dressup.png", "Image_Save.png"}

PARTICLE_KEYS = [
    "maxParticles", "duration", "particleLifespan", "particleLifespanVariance", "angle",
    "angleVariance", "speed", "speedVariance", "startParticleSize", "startParticleSizeVariance",
    "finishParticleSize", "finishParticleSizeVariance", "startColorRed", "startColorGreen",
    "startColorBlue", "startColorAlpha", "finishColorRed", "finishColorGreen", "finishColorBlue",
    "finishColorAlpha", "sourcePositionx", "sourcePositiony", "sourcePositionVariancex",
    "sourcePositionVariancey", "emitterType", "gravityx", "gravityy", "blendFuncSource",
    "blendFuncDestination", "textureFileName",
]


def read_manifest(path):
    """name -> (width, height, description); width and height are None for non-pictures."""
    entries = {}
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            name = row["name"]
            if name in entries:
                raise ValueError(f"{name} is listed twice")
            if name.endswith(".png"):
                entries[name] = (int(row["width"]), int(row["height"]), row["description"])
            else:
                entries[name] = (None, None, row["description"])
    return entries


# --- The pack -------------------------------------------------------------------------------

MP3_BITRATES = {  # kbit/s by bitrate index, layer III
    3: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
    2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160],
}
MP3_RATES = {3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000]}


def mp3_duration(data):
    """Walks an MP3 file frame by frame; gives its length in seconds or raises ValueError."""
    pos = 0
    if data[:3] == b"ID3":
        size = 0
        for b in data[6:10]:
            size = (size << 7) | (b & 0x7F)
        pos = 10 + size
    frames, seconds = 0, 0.0
    while pos < len(data):
        if data[pos : pos + 3] == b"TAG" and len(data) - pos == 128:
            break
        if pos + 4 > len(data):
            raise ValueError(f"cut off in a frame header at byte {pos}")
        header = int.from_bytes(data[pos : pos + 4], "big")
        version, layer = (header >> 19) & 3, (header >> 17) & 3
        bitrate_index, rate_index = (header >> 12) & 15, (header >> 10) & 3
        if (header >> 21) != 0x7FF or version == 1 or layer != 1 or bitrate_index in (0, 15) \
                or rate_index == 3:
            raise ValueError(f"no MPEG layer III frame at byte {pos}")
        rate = MP3_RATES[version][rate_index]
        bitrate = MP3_BITRATES[3 if version == 3 else 2][bitrate_index] * 1000
        samples = 1152 if version == 3 else 576
        pos += samples // 8 * bitrate // rate + ((header >> 9) & 1)
        frames += 1
        seconds += samples / float(rate)
    if pos > len(data):
        raise ValueError("the last frame is cut off")
    if frames < 2:
        raise ValueError("no audio frames")
    return seconds


def check_picture(path, width, height):
    try:
        surface = cairo.ImageSurface.create_from_png(path)
    except (cairo.Error, MemoryError, OSError) as error:
        return [f"does not decode as PNG ({error})"]
    problems = []
    if (surface.get_width(), surface.get_height()) != (width, height):
        problems.append(f"is {surface.get_width()} x {surface.get_height()}, the manifest says "
                        f"{width} x {height}")
    data = surface.get_data()
    if surface.get_format() == cairo.FORMAT_ARGB32 and not any(data[3::4]):
        problems.append("is fully transparent")
    return problems


def check_particles(path, pictures):
    try:
        with open(path, "rb") as f:
            settings = plistlib.load(f)
    except (plistlib.InvalidFileException, ValueError, OSError) as error:
        return [f"does not parse as a property list ({error})"]
    problems = [f"lacks the key {key}" for key in PARTICLE_KEYS if key not in settings]
    texture = settings.get("textureFileName")
    if texture is not None and texture not in pictures:
        problems.append(f"names the texture {texture}, which is not a picture of the manifest")
    if settings.get("maxParticles", 0) <= 0 or settings.get("particleLifespan", 0) <= 0:
        problems.append("emits nothing (maxParticles and particleLifespan must be above 0)")
    return problems


def check_pack(manifest, pack_dir):
    problems = []
    if not os.path.isdir(pack_dir):
        return [f"{pack_dir}: the pack's folder does not exist"]
    present = set(os.listdir(pack_dir))
    pictures = {n for n in manifest if n.endswith(".png")}
    for name, (width, height, description) in sorted(manifest.items()):
        if not description.strip():
            problems.append(f"{name}: the manifest does not say what it shows")
        path = os.path.join(pack_dir, name)
        if name not in present:
            problems.append(f"{name}: missing from the pack")
            continue
        if name.endswith(".png"):
            found = check_picture(path, width, height)
        elif name.endswith(".mp3"):
            try:
                with open(path, "rb") as f:
                    mp3_duration(f.read())
                found = []
            except ValueError as error:
                found = [f"does not decode as MP3 ({error})"]
        elif name.endswith(".plist"):
            found = check_particles(path, pictures)
        else:
            found = ["is of a kind the pack does not hold"]
        problems += [f"{name}: {p}" for p in found]
    for name in sorted(present - set(manifest)):
        if name.endswith(KINDS):
            problems.append(f"{name}: in the pack but not in the manifest")
    return problems


# --- Geometry the scenes rely on ------------------------------------------------------------

FULL_SCREEN = ["splash_pomvale_portarit.png", "downbackground1.png", "background-sky-2.png",
               "tailorbackground.png"] + [f"background{k}.png" for k in (1, 2, 4, 5, 6, 7, 8)]
CATEGORIES = {"cloth": 20, "pant": 20, "cap": 20, "gift": 16, "shoes": 20, "mustache": 20,
              "goggles": 20}
# Buttons and tools and how much of their height the scenes show (0.8 when squashed).
TOUCH_TARGETS = {
    "play_portrait.png": 1.0, "play-button.png": 1.0, "setting-button.png": 0.8,
    "sound-on button.png": 0.8, "sound-off-button.png": 0.8, "share_button.png": 0.8,
    "setting_home.png": 0.8, "tailornext-button.png": 0.8, "tailorprev-button.png": 1.0,
    "next-button.png": 0.8, "down-button.png": 1.0, "up-button.png": 1.0,
    "panel_next_button.png": 1.0, "panel_prev_button.png": 1.0,
    "panel-cancle-button.png": 1.0, "background-button.png": 1.0, "cloth-button.png": 1.0,
    "pant-button.png": 1.0, "cap-button.png": 1.0, "gift-button.png": 1.0,
    "shoes-button.png": 1.0, "mustache-button.png": 1.0, "goggles-button.png": 1.0,
    "chookbutton.png": 1.0, "mainchok.png": 1.0, "cloth-iorn.png": 1.0,
    "sprayanimation1.png": 1.0, "cizeranimation2.png": 1.0, "cizervertical2.png": 1.0,
}
MIN_TOUCH = 80
# Thumbnails: picture, scale the scene gives them, distance between neighbouring slots.
SLOTS = [("panelcolourcloth.png", 1.0, 180), ("panel_cloth_texture (%d).png", 1.0, 255)] + [
    (f"tinselfit_panel_{c}_ipad (%d).png", 0.7, 180) for c in CATEGORIES]


def _series(manifest, pattern):
    return [n for n in manifest if re.fullmatch(_pattern_regex(pattern), n)]


def check_geometry(manifest):
    problems = []

    def size(name):
        width, height, _ = manifest[name]
        return width, height

    def need(name):
        if name not in manifest:
            problems.append(f"{name}: not in the manifest")
            return False
        return True

    for name in FULL_SCREEN:
        if need(name) and size(name) != (768, 1024):
            problems.append(f"{name}: a full-screen picture must be 768 x 1024")
    groups = {f"worn {c}": f"tinselfit_{c}_ipad (%d).png" for c in CATEGORIES}
    groups["flying shoes"] = "move_tinselfit_shoes_ipad (%d).png"
    groups.update({f"thumbnails {c}": f"tinselfit_panel_{c}_ipad (%d).png" for c in CATEGORIES})
    groups["textures"] = "santa cloth texture (%d).png"
    for group, pattern in groups.items():
        sizes = {size(n) for n in _series(manifest, pattern)}
        if len(sizes) > 1:
            problems.append(f"{pattern}: the {group} differ in size {sorted(sizes)}")
    if need("grayscal texture.png"):
        base = size("grayscal texture.png")
        for name in _series(manifest, "santa cloth texture (%d).png") + [
                "uper santa cloth texture (1).png"]:
            if need(name) and size(name) != base:
                problems.append(f"{name}: must be the size of grayscal texture.png, {base}")
    if need("dot.png") and not all(12 <= s <= 32 for s in size("dot.png")):
        problems.append("dot.png: the chalk's hit dot should be about 20 px")
    for name, shown in TOUCH_TARGETS.items():
        if need(name):
            width, height = size(name)
            if min(width, height * shown) < MIN_TOUCH:
                problems.append(f"{name}: shown {width} x {height * shown:.0f}, smaller than "
                                f"{MIN_TOUCH} px for a child's finger")
    for pattern, scale, spacing in SLOTS:
        for name in _series(manifest, pattern):
            if size(name)[0] * scale >= spacing:
                problems.append(f"{name}: {size(name)[0] * scale:.0f} px wide in a slot "
                                f"{spacing} px from the next; neighbours would touch")
    return problems


# --- Names in the game's code ---------------------------------------------------------------

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NUMBERED = re.compile(r"%0?\d*[di]")


def _pattern_regex(pattern):
    parts = NUMBERED.split(pattern)
    return r"([0-9]+)".join(re.escape(p) for p in parts)


def names_in_code(source_dirs):
    """(file, name) for every string literal of the code that names a resource."""
    found = []
    for folder in source_dirs:
        if not os.path.isdir(folder):
            continue
        for root, _, files in os.walk(folder):
            for file in sorted(files):
                if not file.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, file)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for literal in LITERAL.findall(text):
                    name = literal.rsplit("/", 1)[-1]
                    stem, ext = os.path.splitext(name)
                    if ext in KINDS and stem and name not in WRITTEN_BY_THE_GAME:
                        found.append((path, name))
    return found


def check_code(manifest, source_dirs):
    problems = []
    for path, name in names_in_code(source_dirs):
        if NUMBERED.search(name):
            numbers = sorted(int(m.group(1)) for m in (
                re.fullmatch(_pattern_regex(name), n) for n in manifest) if m)
            if not numbers:
                problems.append(f"{path}: \"{name}\" matches no numbered series of the manifest")
            elif numbers != list(range(1, len(numbers) + 1)):
                problems.append(f"{path}: \"{name}\" has gaps in its series {numbers}")
        elif name not in manifest:
            problems.append(f"{path}: \"{name}\" is not in the manifest")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--pack", required=True)
    parser.add_argument("--sources", nargs="*", default=[])
    args = parser.parse_args(argv)
    manifest = read_manifest(args.manifest)
    problems = (check_pack(manifest, args.pack) + check_geometry(manifest)
                + check_code(manifest, args.sources))
    for problem in problems:
        print(problem)
    counted = len(names_in_code(args.sources))
    print(f"{len(manifest)} resources in the manifest; {counted} resource names in the code; "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
