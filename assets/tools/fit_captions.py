#!/usr/bin/env python3
"""Measures where each stage's subject is drawn and writes tools/caption_fits.json: for every
stage whose subject reaches under the caption card, how make_stages.py moves it clear (see
stagekit.fit_for). Run it after changing a stage's art, then python3 assets/tools/make_stages.py.

The subject is what a picture draws over its backdrop: both are drawn with rsvg-convert at half
the canvas size and compared with ImageMagick (both from scripts/install-deps.sh), the unsolved
and the finished picture alike. `palettenest content check` proves the result with the game's
own rasteriser."""
import concurrent.futures
import importlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import stagekit  # noqa: E402

stagekit.APPLY_FITS = False
stagekit.FITS = {}
from make_stages import MODULES  # noqa: E402

SCALE = 0.5
WIDTH, HEIGHT = int(stagekit.W * SCALE), int(stagekit.H * SCALE)


def drawn_mask(folder, name, svg, backdrop_png):
    svg_file, png_file = os.path.join(folder, name + ".svg"), os.path.join(folder, name + ".png")
    with open(svg_file, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), svg_file, "-o", png_file], check=True)
    return subprocess.run(["convert", png_file, backdrop_png, "-compose", "difference", "-composite", "-colorspace",
                           "gray", "-threshold", "0.5%", "-depth", "8", "gray:-"], check=True,
                          capture_output=True).stdout


def measure(stage, work):
    """The subject's top, its bottom over the card's width and its middle, in canvas units."""
    folder = os.path.join(work, "%03d" % stage.sid)
    os.makedirs(folder, exist_ok=True)
    defs, bg = stage.background
    backdrop_svg = os.path.join(folder, "backdrop.svg")
    with open(backdrop_svg, "w") as f:
        f.write(stagekit.svg_doc(defs, bg))
    backdrop_png = os.path.join(folder, "backdrop.png")
    subprocess.run(["rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), backdrop_svg, "-o", backdrop_png],
                   check=True)
    top, bottom, left, right = HEIGHT, 0, WIDTH, 0
    card_left, card_right = int(stagekit.CAPTION_LEFT * SCALE), int(stagekit.CAPTION_RIGHT * SCALE)
    for name, body in (("before", stage.body + stage.before_extra), ("after", stage.under + stage.body + stage.over)):
        mask = drawn_mask(folder, name, stagekit.svg_doc(defs, bg + body), backdrop_png)
        for y in range(HEIGHT):
            row = mask[y * WIDTH:(y + 1) * WIDTH]
            xs = [x for x, v in enumerate(row) if v]
            if not xs:
                continue
            top, left, right = min(top, y), min(left, xs[0]), max(right, xs[-1] + 1)
            if any(card_left <= x < card_right for x in xs):
                bottom = max(bottom, y + 1)
    return top / SCALE, bottom / SCALE, (left + right) / 2 / SCALE


# Slides tried, shortest first; and how far apart two stages' answer lines must stay on average
# (the content check asks for 30).
RISES = (0, 20, 40, 60, 90, 120, 160)
SIDEWAYS = (0, -30, 30, -60, 60)
APART = 33
# The content check cannot tell a scribble three times an answer's length from an answer
# shorter than about 250 units (its distance range must let a slow, trembling stroke through),
# so a longer answer is never shrunk below this.
LEAST_FITTED_LENGTH = 270
# Stages whose judging rests on the answer's own size: they only slide.
KEEP_SIZE = {60}


def keeps_judging(stage, fit):
    if stage.sid in KEEP_SIZE and fit["scale"] < 1:
        return False
    before = stagekit.length(stage.answer)
    return stagekit.length(stagekit.fit_points(stage.answer, fit)) >= min(before, LEAST_FITTED_LENGTH) - 0.01


def mean_distance(a, b):
    """Average distance from points every 5 units along A to the polyline B."""
    count = max(2, int(stagekit.length(a) / 5) + 1)
    points = stagekit.resample(a, count)
    return sum(min(stagekit.distance_to_segment(p, b[i - 1], b[i]) for i in range(1, len(b))) for p in points) / count


def apart(a, b):
    # Lines whose boxes lie APART from each other are at least that far apart on average.
    (ax0, ay0), (ax1, ay1) = box(a)
    (bx0, by0), (bx1, by1) = box(b)
    if max(bx0 - ax1, ax0 - bx1, by0 - ay1, ay0 - by1) >= APART:
        return APART
    return max(mean_distance(a, b), mean_distance(b, a))


def box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys)), (max(xs), max(ys))


def main():
    stages = [make() for name in MODULES if os.path.exists(os.path.join(HERE, name + ".py"))
              for make in importlib.import_module(name).STAGES]
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        measures = list(pool.map(lambda stage: measure(stage, work), stages))
    # Each stage takes the fit that shrinks it least among those that keep its answer line
    # apart from every other stage's (as the content check asks), trying slides of up to
    # RISES units; the stages before it are already fitted.
    answers = {stage.sid: stage.answer for stage in stages}
    fits = {}
    for stage, (top, bottom, middle) in zip(stages, measures):
        candidates = [f for f in (stagekit.fit_for(top, bottom, middle, rise, dx) for dx in SIDEWAYS for rise in RISES)
                      if f and keeps_judging(stage, f)]
        if not candidates:
            if stagekit.fit_for(top, bottom, middle):
                print("fit_captions: stage %d cannot move clear of the card without shrinking its answer" % stage.sid)
            continue
        # The least shrunk, then the least moved sideways, then the least raised.
        candidates.sort(key=lambda f: (-f["scale"], abs(f["dx"]), -f["dy"]))
        nearest = []
        for fit in candidates:
            moved = stagekit.fit_points(stage.answer, fit)
            gap = min((apart(moved, other) for sid, other in answers.items() if sid != stage.sid), default=1e9)
            if gap >= APART:
                break
            nearest.append((gap, fit))
        else:
            fit = max(nearest, key=lambda n: n[0])[1]
            print("fit_captions: stage %d comes near another stage's answer however it moves" % stage.sid)
        answers[stage.sid] = stagekit.fit_points(stage.answer, fit)
        fits[str(stage.sid)] = fit
    with open(stagekit.FITS_FILE, "w") as f:
        lines = ['  "%s": %s' % (sid, json.dumps(fit)) for sid, fit in sorted(fits.items(), key=lambda kv: int(kv[0]))]
        f.write("{\n" + ",\n".join(lines) + "\n}\n")
    print("fit_captions: %d of %d stages moved clear of the caption card" % (len(fits), len(stages)))


if __name__ == "__main__":
    main()
