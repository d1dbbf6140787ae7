"""The manifest and the table of drawing functions that make its pictures."""

import csv
import re
from dataclasses import dataclass

PICTURE_KINDS = (".png",)


@dataclass(frozen=True)
class Entry:
    name: str
    width: int
    height: int
    description: str

    @property
    def is_picture(self):
        return self.name.endswith(PICTURE_KINDS)


def read_manifest(path):
    """The manifest: a tab-separated table with the columns name, width, height, description.
    Width and height are '-' for sounds and particle descriptions."""
    entries = []
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            is_picture = row["name"].endswith(PICTURE_KINDS)
            entries.append(
                Entry(
                    row["name"],
                    int(row["width"]) if is_picture else 0,
                    int(row["height"]) if is_picture else 0,
                    row["description"],
                )
            )
    return entries


_painters = []


def picture(pattern):
    """Registers a drawing function for the picture names that fully match `pattern`. The
    function is called with a Canvas of the manifest's size and the regex match."""

    def register(function):
        _painters.append((re.compile(pattern), function))
        return function

    return register


def painter_for(name):
    found = [(p, f) for p, f in _painters if p.fullmatch(name)]
    if len(found) != 1:
        raise LookupError(
            f"{name}: {'no' if not found else len(found)} drawing functions match this name"
        )
    pattern, function = found[0]
    return function, pattern.fullmatch(name)
