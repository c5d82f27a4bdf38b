"""A blind review of the stages: what a newcomer draws from the unsolved picture alone.

  python3 assets/tools/blind_review.py render OUTDIR [ID...]
      draws each stage's unsolved picture with a grid in canvas units (x right, y down, lines
      every 100, labels every 200) and its caption, as OUTDIR/<id>.png, and nothing else: a
      reviewer who looks only at these never sees an answer.
  python3 assets/tools/blind_review.py play STROKES.json [--binary PATH]
      plays each reviewer's stroke through the real game, headless, and prints one line a
      stroke and the share accepted. STROKES.json: {"<id>": [[x, y], ...], ...}, or
      {"<id>": [[[x, y], ...], ...]} for several strokes a stage; canvas units.

Needs rsvg-convert and convert (librsvg2-bin, imagemagick), from scripts/install-deps.sh, and
a built game (scripts/build.sh release)."""
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
STAGES = os.path.join(ROOT, "assets", "stages")
DEFAULT_BINARY = os.path.join(ROOT, "build", "release", "src", "palettenest")
SCALE = 0.5  # of the 1080 x 1920 canvas
FONT = "DejaVu-Sans"


def stages():
    """{id: (folder, stage)} of every stage of the pack."""
    found = {}
    for name in sorted(os.listdir(STAGES)):
        path = os.path.join(STAGES, name, "stage.json")
        if os.path.isfile(path):
            with open(path) as f:
                stage = json.load(f)
            found[stage["id"]] = (os.path.join(STAGES, name), stage)
    return found


def render_one(folder, stage, out):
    with tempfile.TemporaryDirectory() as work:
        picture = os.path.join(work, "before.png")
        subprocess.run(["rsvg-convert", "-w", str(int(1080 * SCALE)), "-o", picture,
                        os.path.join(folder, stage["pictures"]["before"])], check=True)
        draw = []
        for v in range(0, 1921, 100):
            p = v * SCALE
            if v <= 1080:
                draw += ["-stroke", "#a0a0a0", "-draw", "line %g,0 %g,%g" % (p + 0.5, p + 0.5, 1920 * SCALE)]
            draw += ["-stroke", "#a0a0a0", "-draw", "line 0,%g %g,%g" % (p + 0.5, 1080 * SCALE, p + 0.5)]
        labels = []
        for v in range(0, 1921, 200):
            p = v * SCALE
            if v <= 1080:
                labels += ["-draw", "text %g,12 '%d'" % (p + 2, v)]
            labels += ["-draw", "text 2,%g '%d'" % (p - 2, v)]
        caption = stage["caption"]["before"]["en"].replace("'", "\u2019")
        subprocess.run(["convert", picture, "-strokewidth", "1"] + draw +
                       ["-stroke", "none", "-fill", "#000000", "-font", FONT, "-pointsize", "11"] + labels +
                       ["-background", "white", "-gravity", "south", "-splice", "0x40",
                        "-pointsize", "18", "-annotate", "+0+10", caption, out], check=True)


def render(outdir, ids):
    os.makedirs(outdir, exist_ok=True)
    pack = stages()
    chosen = [int(i) for i in ids] or sorted(pack)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        jobs = [pool.submit(render_one, pack[i][0], pack[i][1], os.path.join(outdir, "%d.png" % i))
                for i in chosen]
        for job in jobs:
            job.result()
    print("blind review: %d pictures in %s" % (len(chosen), outdir))


def default_order():
    """The stage ids levels 1, 2, ... play without a remote order (the game's built-in list)."""
    return list(range(1, 38)) + [40, 39, 40, 41, 42, 43, 44, 45, 6] + list(range(47, 201))


def play_one(binary, stage_id, points):
    """True when the game accepts POINTS on the stage STAGE_ID."""
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        os.makedirs(data)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
        order = default_order()
        words = " ".join("%g %g" % (x, y) for x, y in points)
        draw = "state\nstroke %s over 0.6\nwait 0.3\nstate\nquit\n" % words
        args = []
        if stage_id in order:
            # Start at the level that plays the stage, as a player who got there would.
            subprocess.run([binary, "prefs", "set", "ClearedLevel", "--int", str(order.index(stage_id)),
                            "--data-dir", data], check=True, capture_output=True, env=env)
            script = "frames 1\nwait 0.5\n" + draw
        else:
            # Only a remote order plays it: solve level 1, and level 2 follows the fetched order.
            with open(os.path.join(work, "remote.json"), "w") as f:
                json.dump({"StageIdList": "1,%d" % stage_id}, f)
            with open(os.path.join(work, "config.json"), "w") as f:
                json.dump({"remoteConfig": {"url": "file://" + os.path.join(work, "remote.json")}}, f)
            args = ["--config", os.path.join(work, "config.json")]
            script = "frames 1\nwait 2\nanswer\nwait 1.5\ntap NextButton\nwait 2.5\n" + draw
        with open(os.path.join(work, "script.txt"), "w") as f:
            f.write(script)
        log = os.path.join(work, "log.txt")
        run = subprocess.run([binary, "--headless", "--scene", "GameScene", "--seed", "1", "--log", log,
                              "--script", os.path.join(work, "script.txt"), "--data-dir", data] + args,
                             capture_output=True, text=True, env=env)
        states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
        if run.returncode != 0 or len(states) != 2:
            raise RuntimeError("stage %s: the run failed: %s" % (stage_id, run.stderr.strip()[-300:]))
        if states[0]["stageId"] != stage_id:
            raise RuntimeError("stage %s: the game played stage %s" % (stage_id, states[0]["stageId"]))
        with open(log) as f:
            results = [line.split("{", 1)[1].rstrip("}\n") for line in f if "draw result:" in line]
        return bool(states[1]["succeeded"]) and not states[0]["succeeded"], results[-1] if results else "no stroke"


def play(strokes_file, binary):
    with open(strokes_file) as f:
        strokes = json.load(f)
    jobs = []
    for sid, value in strokes.items():
        several = value and isinstance(value[0][0], list)
        for points in (value if several else [value]):
            jobs.append((int(sid), points))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = list(pool.map(lambda job: play_one(binary, *job), jobs))
    accepted = 0
    for (sid, _), (ok, measured) in sorted(zip(jobs, results), key=lambda pair: pair[0][0]):
        accepted += ok
        print("%3d %s  (%s)" % (sid, "accepted" if ok else "REFUSED", measured))
    print("blind review: %d of %d strokes accepted (%.0f %%)" % (accepted, len(jobs), 100.0 * accepted / max(1, len(jobs))))


def main():
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "render":
        render(args[1], args[2:])
    elif len(args) >= 2 and args[0] == "play":
        binary = args[args.index("--binary") + 1] if "--binary" in args else DEFAULT_BINARY
        play(args[1], binary)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
