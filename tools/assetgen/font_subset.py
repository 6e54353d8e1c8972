#!/usr/bin/python3
"""Cuts the game's font down to the characters it can show, for the browser build's download.

The characters are those of the game's own sources (every text table and shown text is a literal
there) plus printable ASCII for numbers and names. Uses Debian's python3-fonttools.
    font_subset.py --font FONT.ttc --sources SRC_DIR --out SUBSET.ttf
"""
import argparse
import os
import pathlib
import sys

from fontTools import subset


def characters(sources):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(pathlib.Path(sources).rglob("*")):
        if path.suffix in (".cpp", ".h"):
            found |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E}
    return "".join(sorted(found))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    text = characters(args.sources)
    chars_file = args.out + ".characters.txt"
    if os.path.exists(args.out) and os.path.exists(chars_file):
        with open(chars_file, encoding="utf-8") as f:
            if f.read() == text:
                return 0  # nothing new to show: keep the file (and its time stamp)
    options = subset.Options()
    options.font_number = 0
    options.hinting = False
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font tool's time stamp, unknown to the subsetter
    font = subset.load_font(args.font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    os.makedirs(os.path.dirname(args.out) or ".", exist_ok=True)
    subset.save_font(font, args.out + ".tmp", options)
    os.replace(args.out + ".tmp", args.out)
    with open(chars_file, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
