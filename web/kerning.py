#!/usr/bin/env python3
"""kerning.py JSON REGULAR.ttf BOLD.ttf: the faces' kerning of pairs with a space in them,
which the browser leaves out of text it measures, as {"unitsPerEm", "regular", "bold"},
each face's pairs of characters to their kerning in font units."""
import json
import sys

from fontTools.ttLib import TTFont


def space_pairs(path):
    font = TTFont(path)
    characters = {}
    for code, glyph in font.getBestCmap().items():
        characters.setdefault(glyph, chr(code))
    pairs = {}
    for table in font["kern"].kernTables if "kern" in font else []:
        for (left, right), value in table.kernTable.items():
            if "space" not in (left, right) or left not in characters or right not in characters:
                continue
            pairs[characters[left] + characters[right]] = value
    return font["head"].unitsPerEm, pairs


out, regular, bold = sys.argv[1:4]
units, regular_pairs = space_pairs(regular)
bold_units, bold_pairs = space_pairs(bold)
if units != bold_units:
    sys.exit("kerning.py: the faces differ in their units per em")
with open(out, "w", encoding="utf-8") as f:
    json.dump({"unitsPerEm": units, "regular": regular_pairs, "bold": bold_pairs}, f, ensure_ascii=False,
              separators=(",", ":"), sort_keys=True)
