#!/usr/bin/env python3
"""Cuts fonts down to the glyphs the game's texts can show, for the browser build.

Every character of the given text files (the content pack's JSON and the sources, whose
string literals hold the interface's words) is kept, plus printable ASCII for numbers and
whatever a player's data may add, so a subset font shows every text the game draws.
Usage: subset_fonts.py --out DIR --fonts FONT... --texts FILE...
"""
import argparse
import pathlib
import sys

from fontTools import subset


def characters(files):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for name in files:
        try:
            chars.update(pathlib.Path(name).read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError) as error:
            sys.exit(f"subset_fonts: cannot read {name}: {error}")
    return "".join(sorted(c for c in chars if c.isprintable()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--fonts", nargs="+", required=True)
    parser.add_argument("--texts", nargs="+", required=True)
    args = parser.parse_args()
    text = characters(args.texts)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for font in args.fonts:
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        face = subset.load_font(font, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(face)
        subset.save_font(face, str(out / pathlib.Path(font).name), options)


if __name__ == "__main__":
    main()
