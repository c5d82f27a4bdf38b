"""Draws every stage, unsolved and finished, side by side, onto contact sheets of fifty stages
each, large enough to read at full size: ids 1-50 on stages-001-050.png, 51-100 on
stages-051-100.png, and so on for as many stages as there are.
Run from anywhere: python3 assets/tools/contact_sheet.py [OUTPUT_DIR]
(default docs/screenshots). Needs rsvg-convert (librsvg2-bin) and montage
(imagemagick), both installed by scripts/install-deps.sh."""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
STAGES = os.path.normpath(os.path.join(HERE, "..", "stages"))
DEFAULT_OUTPUT = os.path.normpath(os.path.join(HERE, "..", "..", "docs", "screenshots"))
THUMB_WIDTH = 160  # of the 1080-wide canvas: a pair of thumbnails per stage, ten stages a row
STAGES_PER_ROW = 10
STAGES_PER_SHEET = 50
# The game's own Latin font (fonts-dejavu-core), so the labels need no font of ImageMagick's.
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def stage_folders():
    """(id, folder) of every stage folder holding a stage.json, in id order."""
    found = []
    for name in sorted(os.listdir(STAGES)):
        folder = os.path.join(STAGES, name)
        try:
            with open(os.path.join(folder, "stage.json")) as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print("contact sheet: skipping %s (%s)" % (folder, e), file=sys.stderr)
            continue
        found.append((data["id"], folder, data["pictures"]))
    return sorted(found)


def thumbnail(svg, png):
    subprocess.run(["rsvg-convert", "-w", str(THUMB_WIDTH), "-o", png, svg], check=True)


def sheet_name(block):
    """The sheet of ids BLOCK * 50 + 1 to (BLOCK + 1) * 50."""
    first = block * STAGES_PER_SHEET + 1
    return "stages-%03d-%03d.png" % (first, first + STAGES_PER_SHEET - 1)


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUTPUT
    for tool in ("rsvg-convert", "montage"):
        if not shutil.which(tool):
            sys.exit("contact sheet: %s is missing: run scripts/install-deps.sh" % tool)
    stages = stage_folders()
    if not stages:
        sys.exit("contact sheet: no stages under %s" % STAGES)
    os.makedirs(output, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        jobs = []
        for sid, folder, pictures in stages:
            for side in ("before", "after"):
                jobs.append((os.path.join(folder, pictures[side]), os.path.join(work, "%03d_%s.png" % (sid, side))))
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            list(pool.map(lambda job: thumbnail(*job), jobs))
        sheets = {}
        for sid, _, _ in stages:
            pair = os.path.join(work, "%03d.png" % sid)
            subprocess.run(["montage", os.path.join(work, "%03d_before.png" % sid),
                            os.path.join(work, "%03d_after.png" % sid), "-tile", "2x1", "-geometry", "+2+0",
                            "-background", "#3d3357", pair], check=True)
            sheets.setdefault((sid - 1) // STAGES_PER_SHEET, []).append((sid, pair))
        for block, members in sorted(sheets.items()):
            args = ["montage"]
            for sid, pair in members:
                args += ["-label", str(sid), pair]
            # Full colour: a palette bands the soft background gradients.
            args += ["-tile", "%dx" % STAGES_PER_ROW, "-geometry", "+12+8", "-font", LABEL_FONT, "-pointsize", "26", "-background",
                     "#f4f1fa", "-fill", "#3d3357", "-quality", "95", os.path.join(output, sheet_name(block))]
            subprocess.run(args, check=True)
            print("contact sheet: %d stages in %s" % (len(members), os.path.join(output, sheet_name(block))))


if __name__ == "__main__":
    main()
