"""The pack's checker finds what a player would miss: a picture or sound that is not there or
does not decode, and a name in the game's code that the pack lacks."""

import os
import tempfile
import unittest

import cairo

import check_resources as check

HEADER = "name\twidth\theight\tdescription\n"

# One MPEG-1 layer III frame: 128 kbit/s, 44.1 kHz, no padding, 417 bytes.
MP3_FRAME = bytes([0xFF, 0xFB, 0x90, 0x64]) + bytes(413)


class Fixture:
    def __init__(self, rows, files, sources):
        self.dir = tempfile.TemporaryDirectory()
        root = self.dir.name
        self.manifest = os.path.join(root, "manifest.tsv")
        with open(self.manifest, "w", encoding="utf-8") as f:
            f.write(HEADER + "".join("\t".join(map(str, r)) + "\n" for r in rows))
        self.pack = os.path.join(root, "pack")
        os.makedirs(self.pack)
        for name, content in files.items():
            path = os.path.join(self.pack, name)
            if isinstance(content, tuple):
                surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *content)
                context = cairo.Context(surface)
                context.set_source_rgb(1, 0, 0)
                context.paint()
                surface.write_to_png(path)
            else:
                with open(path, "wb") as f:
                    f.write(content)
        self.sources = os.path.join(root, "scenes")
        os.makedirs(self.sources)
        for name, text in sources.items():
            with open(os.path.join(self.sources, name), "w", encoding="utf-8") as f:
                f.write(text)

    def problems(self):
        manifest = check.read_manifest(self.manifest)
        return check.check_pack(manifest, self.pack) + check.check_code(manifest, [self.sources])


ROWS = [("a.png", 4, 2, "red"), ("tex (1).png", 2, 2, "one"), ("tex (2).png", 2, 2, "two"),
        ("beep.mp3", "-", "-", "a beep")]
FILES = {"a.png": (4, 2), "tex (1).png": (2, 2), "tex (2).png": (2, 2),
         "beep.mp3": MP3_FRAME * 3}


class PackTest(unittest.TestCase):
    def test_a_complete_pack_and_code_that_names_it_pass(self):
        code = 'load("a.png"); load(format("tex (%d).png", k)); play("beep.mp3");'
        fixture = Fixture(ROWS, FILES, {"scene.cpp": code})
        self.assertEqual(fixture.problems(), [])

    def test_missing_and_undecodable_files_are_reported(self):
        cases = [
            ({"a.png": None}, "a.png: missing from the pack"),
            ({"a.png": b"not a picture"}, "a.png: does not decode as PNG"),
            ({"a.png": (5, 2)}, "a.png: is 5 x 2, the manifest says 4 x 2"),
            ({"beep.mp3": b"ID3" + bytes(20)}, "beep.mp3: does not decode as MP3"),
            ({"extra.png": (1, 1)}, "extra.png: in the pack but not in the manifest"),
        ]
        for change, expected in cases:
            files = dict(FILES)
            for name, content in change.items():
                if content is None:
                    files.pop(name)
                else:
                    files[name] = content
            with self.subTest(expected=expected):
                problems = Fixture(ROWS, files, {}).problems()
                self.assertTrue(any(p.startswith(expected) for p in problems), problems)

    def test_a_name_in_the_code_that_the_manifest_lacks_is_reported(self):
        cases = [
            ('"b.png"', '"b.png" is not in the manifest'),
            ('"pics/b.png"', '"b.png" is not in the manifest'),
            ('"other (%d).png"', '"other (%d).png" matches no numbered series'),
            ('"boop.mp3"', '"boop.mp3" is not in the manifest'),
        ]
        for literal, expected in cases:
            with self.subTest(literal=literal):
                problems = Fixture(ROWS, FILES, {"x.h": f"auto n = {literal};"}).problems()
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_files_the_game_writes_and_absent_code_are_not_checked(self):
        code = '"cloth_pass_dressup.png" "Image_Save.png" ".png" "log %s"'
        self.assertEqual(Fixture(ROWS, FILES, {"a.cpp": code}).problems(), [])
        fixture = Fixture(ROWS, FILES, {})
        manifest = check.read_manifest(fixture.manifest)
        self.assertEqual(check.check_code(manifest, ["/no/such/folder"]), [])

    def test_particle_description_names_a_picture_of_the_pack(self):
        plist = (b'<?xml version="1.0"?><plist version="1.0"><dict>'
                 + b"".join(b"<key>%s</key><real>1</real>" % k.encode()
                            for k in check.PARTICLE_KEYS if k != "textureFileName")
                 + b"<key>textureFileName</key><string>%s</string></dict></plist>")
        rows = ROWS + [("p.plist", "-", "-", "sparkle")]
        good = Fixture(rows, dict(FILES, **{"p.plist": plist % b"a.png"}), {})
        self.assertEqual(good.problems(), [])
        bad = Fixture(rows, dict(FILES, **{"p.plist": plist % b"gone.png"}), {})
        self.assertIn("names the texture gone.png", bad.problems()[0])


if __name__ == "__main__":
    unittest.main()
