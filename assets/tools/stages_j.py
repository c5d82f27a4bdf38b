"""Stages 151 to 160: the kitchen, the house, the playground, the ski slope and the worksheet."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room
from stages_c import note
from stages_f import twinkles


# ---- pieces shared with stages_k and stages_l ------------------------------------------

def dashes(points, color=INK, width=9, dash=26, gap=22, opacity=0.55):
    """A dashed guide line: where a cut, a trace or a trail goes."""
    return ink_line(smooth_d(points), width, color, 'stroke-dasharray="%d %d" stroke-opacity="%s"' % (dash, gap, opacity))


def guide_dots(points, r=9, color=INK, opacity=0.45):
    return "".join(circle(x, y, r, color, 0, 'fill-opacity="%s"' % opacity) for x, y in points)


def start_dot(x, y, color="#ff5e7e"):
    """The big dot a worksheet puts where a trace begins."""
    return circle(x, y, 24, color, 8) + circle(x - 7, y - 7, 7, "#ffffff", 0, 'fill-opacity="0.8"')


def note_frames(spots, color="#ffffff"):
    """Two frames of music notes bobbing up and down."""
    return ["".join(note(x, y + (-18 if (i + k) % 2 else 18), s, color) for i, (x, y, s) in enumerate(spots))
            for k in range(2)]


def puffs(spots, color="#ffffff", opacity=0.85):
    """Two frames of little clouds (steam, smoke, dust) growing and rising."""
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate(spots):
            g = 1.0 if (i + k) % 2 == 0 else 0.7
            f += cloud(x, y - k * 30, r * g / 60.0, opacity)
        frames.append(f)
    return frames


def motion_marks(spots, length=60):
    """Two frames of short swoosh marks beside something that moves."""
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, a) in enumerate(spots):
            if (i + k) % 2:
                continue
            dx, dy = math.cos(math.radians(a)) * length, math.sin(math.radians(a)) * length
            f += ink_line("M%s %s L%s %s" % (fmt(x), fmt(y), fmt(x + dx), fmt(y + dy)), 10, "#ffffff")
        frames.append(f)
    return frames


def face(cx, cy, s=1.0, happy=False):
    """Two eyes and a small mouth; HAPPY closes the eyes and opens the smile."""
    if happy:
        f = closed_eye(cx - 45 * s, cy, 34 * s) + closed_eye(cx + 45 * s, cy, 34 * s)
        f += path("M%s %s Q%s %s %s %s Z" % (fmt(cx - 26 * s), fmt(cy + 30 * s), fmt(cx), fmt(cy + 70 * s),
                                             fmt(cx + 26 * s), fmt(cy + 30 * s)), "#ff7f9e", 6)
    else:
        f = eye(cx - 45 * s, cy, 14 * s) + eye(cx + 45 * s, cy, 14 * s)
        f += ink_line("M%s %s Q%s %s %s %s" % (fmt(cx - 18 * s), fmt(cy + 34 * s), fmt(cx), fmt(cy + 46 * s),
                                               fmt(cx + 18 * s), fmt(cy + 34 * s)), 7)
    return f + blush(cx - 80 * s, cy + 30 * s, 24 * s, 13 * s) + blush(cx + 80 * s, cy + 30 * s, 24 * s, 13 * s)


def sparkles(spots, color="#fff6b0"):
    return "".join(sparkle(x, y, r, color) for x, y, r in spots)


def ellipse_points(cx, cy, rx, ry, a0, a1, samples=64):
    out = []
    for i in range(samples + 1):
        a = math.radians(a0 + (a1 - a0) * i / samples)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def school(seed, top="#d9f0ff", bottom="#f4fbff", desk="#e0a872", desk_dark="#c48a55"):
    """A classroom wall over a wooden desk."""
    defs, body = background(top, bottom, seed, "#ffffff", (540, 960), 560)
    body += rect(-20, 1460, 1120, 500, desk, 0, 10) + rect(-20, 1500, 1120, 460, desk_dark, 0, 0)
    return defs, body


def snow(seed):
    defs, body = background("#a9dcff", "#f2fbff", seed, "#ffffff", (540, 900), 560)
    body += path("M0 560 Q270 500 540 540 T1080 520 L1080 1920 L0 1920 Z", "#ffffff", 0)
    body += path("M0 560 Q270 500 540 540 T1080 520", "none", 0) + ink_line(
        "M0 560 Q270 500 540 540 T1080 520", 6, "#cfe8ff")
    return defs, body


def snowfall(seed, count=16):
    frames = []
    for k in range(2):
        f, x = "", seed * 977 % 1000
        for i in range(count):
            x = (x * 1103515245 + 12345) % 2147483648
            px = 40 + x % 1000
            x = (x * 1103515245 + 12345) % 2147483648
            py = 320 + x % 1250 + k * 40
            f += circle(px, py, 9 + i % 3 * 3, "#ffffff", 0, 'fill-opacity="0.9"')
        frames.append(f)
    return frames


# ---- 151 to 160 ------------------------------------------------------------------------

def kebab_piece(x, y, kind, grilled):
    colors = {"meat": ("#c47a4a", "#8f5030"), "pepper": ("#6fd46a", "#3f9a3c"), "onion": ("#fff1d6", "#d8b98a"),
              "tomato": ("#ff6b5e", "#c9403a")}
    fill, dark = colors[kind]
    if kind == "tomato":
        s = circle(x, y, 50, fill if not grilled else "#e85a4f") + shine(x - 16, y - 18, 14, 8, -30)
    elif kind == "onion":
        s = ellipse(x, y, 42, 62, fill) + ellipse(x, y, 26, 44, "none", 6)
    else:
        s = rect(x - 45, y - 50, 90, 100, fill if not grilled else dark, 20)
    if grilled:
        for d in (-22, 8):
            s += ink_line("M%d %d L%d %d" % (x - 30, y + d, x + 30, y + d - 18), 8, INK, 'stroke-opacity="0.7"')
    return s


def stage151():
    defs, b = kitchen(151, window=False)
    pieces = [(300, "meat"), (410, "pepper"), (520, "onion"), (630, "tomato"), (740, "meat"), (850, "pepper")]
    y = 720
    body = shadow(540, 1250, 400, 26)
    # the grill, its coals glowing, and the two holders the skewer rests on
    body += rect(200, 1040, 700, 210, "#5a5f7a", 30) + rect(230, 1060, 640, 60, "#ff9a3d", 20, 8)
    for x in range(270, 860, 80):
        body += circle(x, 1090, 22, "#ff6b3d", 0) + circle(x + 40, 1100, 16, "#ffd23f", 0)
    body += ink_line("M210 1040 L890 1040", 12)
    for x in (170, 930):
        b += rect(x - 16, y + 18, 32, 1040 - y - 18, "#8a90ad", 8, 8)
        b += path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 34, y - 10, x - 6, y + 24, x + 6, y + 24, x + 34, y - 10),
                     "#8a90ad", 8)
    raw = "".join(kebab_piece(x, y, k, False) for x, k in pieces)
    body += raw
    stick = [(150, y), (950, y)]
    under = tube(path_d(stick), "#e8c48a", 16) + circle(950, y, 12, "#e8c48a", 6)
    over = "".join(kebab_piece(x, y, k, True) for x, k in pieces)
    steam = puffs([(300, 900, 40), (520, 880, 46), (760, 900, 40)])
    return Stage(151, ("Skewer the kebab!", "くしにさして焼こう！",
                       "Sizzle! Grilled just right.", "こんがり焼けたよ！"),
                 stick, (defs, b), body, under=under, over=over, guide=False, anim_after=(steam, 0.45))


def curtain(x0, x1, top, bottom, color, shade):
    s = path("M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        x0, top, x1, top, x1 + 10, (top + bottom) / 2, x1 + 30, bottom, x0 - 10, bottom, x0 - 30,
        (top + bottom) / 2, x0, top), color)
    for x in range(x0 + 45, x1, 55):
        s += ink_line("M%d %d L%d %d" % (x, top + 20, x + (x - (x0 + x1) / 2) * 0.15, bottom - 10), 7, shade)
    return s


def stage152():
    defs, b = room(152)
    body = rect(320, 640, 440, 560, "#bfe6ff", 20) + rect(320, 640, 440, 560, "none", 20)
    body += cloud(470, 800, 0.7) + circle(660, 760, 50, "#ffe27a", 0)
    body += ink_line("M540 650 L540 1190 M330 920 L750 920", 14, "#ffffff") + rect(300, 1190, 480, 36, "#ffffff", 10)
    # the two brackets, waiting for a rod
    for x in (190, 890):
        body += rect(x - 22, 520, 44, 70, "#ffd23f", 12) + circle(x, 560, 10, INK, 0)
    rod = [(160, 560), (920, 560)]
    over = tube(path_d(rod), "#c8874f", 20) + circle(152, 560, 22, "#ffd23f") + circle(928, 560, 22, "#ffd23f")
    over += curtain(230, 420, 570, 1320, "#ff8fb3", "#e0658f") + curtain(660, 850, 570, 1320, "#ff8fb3", "#e0658f")
    for x in list(range(240, 430, 45)) + list(range(670, 860, 45)):
        over += circle(x, 566, 14, "none", 7)
    frames = twinkles([(420, 720, 30), (640, 900, 24), (520, 1080, 28), (700, 680, 20)])
    return Stage(152, ("Put up the curtain rod!", "カーテンレールをつけよう！",
                       "Curtains up. So cosy!", "すてきなお部屋！"),
                 rod, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.45))


def scissors(x, y, angle=0, s=1.0):
    g = '<g transform="rotate(%s %s %s)">' % (angle, fmt(x), fmt(y))
    g += poly([(x, y), (x - 150 * s, y - 30 * s), (x - 150 * s, y - 8 * s)], "#cfd8e8", 8)
    g += poly([(x, y), (x - 150 * s, y + 30 * s), (x - 150 * s, y + 8 * s)], "#cfd8e8", 8)
    g += ellipse(x - 200 * s, y - 42 * s, 48 * s, 30 * s, "#ff6f8f") + ellipse(x - 200 * s, y - 42 * s, 24 * s, 13 * s,
                                                                            "#fff6ea", 6)
    g += ellipse(x - 200 * s, y + 42 * s, 48 * s, 30 * s, "#ff6f8f") + ellipse(x - 200 * s, y + 42 * s, 24 * s, 13 * s,
                                                                            "#fff6ea", 6)
    g += circle(x - 150 * s, y, 10 * s, "#ffd23f", 5)
    return g + "</g>"


def stage153():
    defs, b = school(153, "#fff0c9", "#fffaf0")
    body = shadow(540, 1470, 380, 24)
    body += rect(180, 520, 720, 920, "#ffffff", 16) + rect(180, 520, 720, 120, "#ffe0ea", 16, 0)
    body += rect(180, 520, 720, 920, "none", 16)
    body += circle(300, 1010, 54, "#ffd23f", 8) + path("M700 1040 L770 920 L840 1040 Z", "#6fd46a", 8)
    body += rect(470, 1260, 120, 120, "#5cb8ff", 12, 8) + circle(540, 700, 60, "#ff8fb3", 8)
    wave = [(180 + 720 * i / 60.0, 980 - 170 * math.sin(i / 60.0 * 2 * math.pi)) for i in range(61)]
    body += dashes(wave[::3] + [wave[-1]])
    body += scissors(170, 980, 0, 0.8)
    cut = ink_line(smooth_d(wave[::3] + [wave[-1]]), 18, "#f0c088") + ink_line(smooth_d(wave[::3] + [wave[-1]]), 6)
    over = cut + sparkles([(300, 900, 26), (760, 1040, 22), (540, 880, 18)])
    return Stage(153, ("Cut along the wavy line!", "なみなみの線にそって切ろう！",
                       "Snip snip! Neatly cut.", "じょうずに切れたね！"),
                 wave, (defs, b), body, over=over, guide=False, answer_points=24)


def stage154():
    defs, b = background("#c9f3d6", "#f3fff6", 154, "#ffffff")
    cx, cy, r = 540, 820, 320
    body = shadow(540, 1210, 340, 30)
    body += path("M%d %d A%d %d 0 0 0 %d %d Z" % (cx - r + 20, cy, r - 20, r - 20, cx + r - 20, cy), "#ff6b7e")
    body += ink_line("M%d %d L%d %d" % (cx - r + 20, cy, cx + r - 20, cy), 10)
    for x, y, a in ((420, 900, -20), (540, 960, 0), (660, 900, 20), (470, 1040, -10), (610, 1040, 10),
                    (330, 860, -30), (750, 860, 30)):
        body += ellipse(x, y, 9, 16, INK, 0, 'transform="rotate(%d %d %d)"' % (a, x, y))
    body += face(540, 870, 0.6)
    rind = arc(cx, cy, r, 180, 0, 60)
    under = ""
    over = path("M%d %d A%d %d 0 0 0 %d %d" % (cx - r, cy, r, r, cx + r, cy), "none", 0)
    over += ink_line(smooth_d(rind[::3] + [rind[-1]]), 62) + ink_line(smooth_d(rind[::3] + [rind[-1]]), 42,
                                                                         "#4fb85a")
    over += ink_line(smooth_d(arc(cx, cy, r - 24, 180, 0, 20)), 12, "#e9ffd9")
    over += face(540, 870, 0.6, True) + sparkles([(230, 640, 30), (850, 620, 26), (880, 1160, 20)])
    return Stage(154, ("Give the melon a rind!", "スイカに緑の皮をつけよう！",
                       "Juicy! Time for a bite.", "みずみずしい！いただきます！"),
                 rind, (defs, b), body, under=under, over=over, guide=False, answer_points=20)


def framed_picture(x0, y0, w, h):
    s = rect(x0, y0, w, h, "#ffd23f", 12) + rect(x0 + 30, y0 + 30, w - 60, h - 60, "#bfe6ff", 6, 8)
    s += path("M%d %d L%d %d L%d %d L%d %d Z" % (x0 + 30, y0 + h - 30, x0 + 150, y0 + h - 170, x0 + 260,
                                                 y0 + h - 60, x0 + 30, y0 + h - 30), "#6fd46a", 8)
    s += path("M%d %d L%d %d L%d %d Z" % (x0 + 180, y0 + h - 30, x0 + 320, y0 + h - 200, x0 + w - 30,
                                          y0 + h - 30), "#4fb85a", 8)
    return s + circle(x0 + w - 110, y0 + 110, 44, "#ffe27a", 8)


def stage155():
    defs, b = room(155, "#d7e9ff", "#f3f8ff", "#c9a27a", "#b08860")
    body = shadow(540, 1420, 220, 20)
    body += ink_line("M540 566 L556 530", 12) + circle(540, 566, 20, "#8a90ad", 8)
    body += framed_picture(320, 820, 440, 380)
    body += circle(360, 842, 14, "#cfd8e8", 7) + circle(720, 842, 14, "#cfd8e8", 7)
    wire = [(360, 842), (540, 570), (720, 842)]
    over = ink_line(path_d(wire), 8, "#8a90ad") + circle(540, 566, 20, "#8a90ad", 8)
    over += sparkles([(230, 760, 30), (850, 720, 24), (820, 1240, 20)])
    return Stage(155, ("Hang up the picture!", "絵をくぎにかけよう！",
                       "What a lovely view!", "すてきな絵がかざれたね！"),
                 wire, (defs, b), body, over=over, guide=False)


def wreath_bits(cx, cy, r):
    """Berries and pine cones waiting round where the ring goes."""
    s = ""
    for i, a in enumerate(range(-60, 240, 40)):
        x, y = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        if i % 2:
            s += circle(x - 10, y, 15, "#e5384f", 6) + circle(x + 12, y - 8, 15, "#e5384f", 6) + circle(
                x + 4, y + 14, 15, "#e5384f", 6)
        else:
            s += ellipse(x, y, 20, 28, "#b07a4a", 7) + ink_line("M%s %s L%s %s" % (fmt(x - 12), fmt(y), fmt(x + 12),
                                                                                   fmt(y)), 5)
    return s


def stage156():
    defs, b = background("#ffe0d6", "#fff5f0", 156, "#ffffff")
    cx, cy, r = 540, 960, 250
    # The floor is scenery; the door stands on it above the caption.
    b += rect(-20, 1440, 1120, 500, "#e8b38a", 0, 10)
    body = rect(230, 380, 620, 1060, "#3f9a8c", 24) + rect(270, 420, 540, 980, "#4fb5a4", 16, 8)
    body += circle(780, 1060, 20, "#ffd23f", 8)
    body += circle(cx, 560, 12, "#ffd23f", 6) + ink_line("M%d 570 L%d %d" % (cx, cx, cy - r - 30), 10, "#e5384f")
    bow = path("M540 1210 C470 1160 440 1260 500 1250 Z", "#e5384f", 8) + path(
        "M540 1210 C610 1160 640 1260 580 1250 Z", "#e5384f", 8) + ink_line("M528 1226 L500 1300 M552 1226 L582 1300",
                                                                             14, "#e5384f") + circle(540, 1214, 18, "#ff6f8f", 8)
    body += wreath_bits(cx, cy, r) + bow
    ring = arc(cx, cy, r, 90, 450, 72)
    over = ink_line(smooth_d(ring[::2]), 92) + ink_line(smooth_d(ring[::2]), 72, "#4fb85a")
    for a in range(0, 360, 20):
        x, y = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        over += ink_line("M%s %s L%s %s" % (fmt(x - 18 * math.cos(math.radians(a + 50))), fmt(y - 18 * math.sin(
            math.radians(a + 50))), fmt(x + 18 * math.cos(math.radians(a + 50))), fmt(y + 18 * math.sin(
                math.radians(a + 50)))), 8, "#2f8a48")
    over += wreath_bits(cx, cy, r) + bow
    lights = [(cx + (r - 2) * math.cos(math.radians(a)), cy + (r - 2) * math.sin(math.radians(a)), 20)
              for a in range(-80, 260, 45)]
    return Stage(156, ("Give the door its wreath!", "ドアにリースをかざろう！",
                       "Welcome home!", "おかえりなさい！"),
                 ring, (defs, b), body, over=over, guide=False, answer_points=28,
                 anim_after=(twinkles(lights), 0.4))


def kid(cx, cy, shirt="#5cb8ff", hair="#8b5a3c", happy=False, arms_to=None):
    """A child standing: head at CY, feet about 420 below; ARMS_TO are the two hands."""
    s = shadow(cx, cy + 430, 140, 22)
    s += rect(cx - 70, cy + 300, 50, 120, "#3d4a7a", 20) + rect(cx + 20, cy + 300, 50, 120, "#3d4a7a", 20)
    s += ellipse(cx - 50, cy + 420, 46, 22, "#ff6f8f") + ellipse(cx + 50, cy + 420, 46, 22, "#ff6f8f")
    if arms_to:
        for (hx, hy), sx in zip(arms_to, (cx - 80, cx + 80)):
            s += tube("M%s %s L%s %s" % (fmt(sx), fmt(cy + 170), fmt(hx), fmt(hy)), "#ffd9bd", 28)
    s += path("M%s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Z" % (
        fmt(cx - 95), fmt(cy + 320), fmt(cx - 110), fmt(cy + 150), fmt(cx - 60), fmt(cy + 130), fmt(cx + 60),
        fmt(cy + 130), fmt(cx + 95), fmt(cy + 320), fmt(cx + 110), fmt(cy + 150), fmt(cx - 95),
        fmt(cy + 320)), shirt)
    s += circle(cx, cy, 110, "#ffd9bd")
    s += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(cx - 112), fmt(cy - 10), fmt(cx - 100), fmt(cy - 130),
                                                     fmt(cx), fmt(cy - 118), fmt(cx + 100), fmt(cy - 130),
                                                     fmt(cx + 112), fmt(cy - 10)), hair)
    s += face(cx, cy + 20, 0.8, happy)
    return s


def stage157():
    defs, b = sky(157, "#bfe8ff", "#f0fbff", True)
    hands = [(300, 1230), (780, 1230)]
    body = kid(540, 880, "#ff8fb3", "#8b5a3c", False, hands)
    for x, y in hands:
        body += rect(x - 20, y - 50, 40, 100, "#ffd23f", 14)
    rope = [(300, 1180)] + [(540 + 250 * math.cos(math.radians(a)), 1100 - 520 * math.sin(math.radians(a)))
                            for a in range(172, 7, -11)] + [(780, 1180)]
    rope = catmull(rope, 6)
    over = ink_line(smooth_d(rope[::2] + [rope[-1]]), 22) + ink_line(smooth_d(rope[::2] + [rope[-1]]), 10,
                                                                       "#ff5e7e")
    over += kid(540, 880, "#ff8fb3", "#8b5a3c", True, hands)
    for x, y in hands:
        over += rect(x - 20, y - 50, 40, 100, "#ffd23f", 14)
    frames = motion_marks([(430, 1340, 200), (650, 1340, -20), (400, 1390, 180), (680, 1390, 0)], 50)
    return Stage(157, ("Swing the jump rope!", "なわとびのなわをかこう！",
                       "Hop! Hop! Hop!", "ピョンピョン！百回とべるかな？"),
                 rope, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.3), margin=100)


def bear_head(cx, cy, happy=False):
    s = circle(cx - 190, cy - 200, 70, "#c8874f") + circle(cx - 190, cy - 200, 36, "#f5d7a8", 0)
    s += circle(cx + 190, cy - 200, 70, "#c8874f") + circle(cx + 190, cy - 200, 36, "#f5d7a8", 0)
    s += circle(cx, cy, 240, "#c8874f") + ellipse(cx, cy + 90, 110, 80, "#f5d7a8", 0)
    s += ellipse(cx, cy + 50, 30, 20, INK, 0) + face(cx, cy - 10, 1.0, happy)
    return s


def stage158():
    defs, b = background("#e3d6ff", "#f8f4ff", 158, "#ffffff")
    cx, cy = 540, 1000
    body = shadow(540, 1290, 280, 26) + bear_head(cx, cy)
    for x in (265, 815):
        body += rect(x - 55, 880, 110, 210, "#ff6f8f", 40) + rect(x - 30, 900, 60, 170, "#ffd23f", 26, 8)
    band = arc(540, 960, 300, 197, 343, 40)
    over = ink_line(smooth_d(band[::2] + [band[-1]]), 60) + ink_line(smooth_d(band[::2] + [band[-1]]), 40,
                                                                       "#ff6f8f")
    over += bear_head(cx, cy, True)
    for x in (265, 815):
        over += rect(x - 55, 880, 110, 210, "#ff6f8f", 40) + rect(x - 30, 900, 60, 170, "#ffd23f", 26, 8)
    frames = note_frames([(180, 620, 0.9), (880, 600, 0.8), (140, 1250, 0.7), (930, 1230, 0.9)])
    return Stage(158, ("Finish the headphones!", "ヘッドホンをつなげよう！",
                       "Ooh, my favourite song!", "大好きな曲だ〜！"),
                 band, (defs, b), body, over=over, guide=False, answer_points=20,
                 anim_after=(frames, 0.4))


def gate(x, y, color):
    """A slalom gate: two poles with flags pointing in, and the snow between them."""
    s = ellipse(x, y + 22, 100, 14, "#cfe8ff", 0)
    for side in (-1, 1):
        px = x + side * 75
        s += rect(px - 7, y - 130, 14, 150, "#ffffff", 5, 6)
        s += poly([(px - side * 7, y - 128), (px - side * 70, y - 100), (px - side * 7, y - 72)], color, 6)
    return s


def skier(x, y, happy=False):
    s = ink_line("M%d %d L%d %d M%d %d L%d %d" % (x - 70, y + 70, x + 60, y + 90, x - 60, y + 90, x + 70, y + 70), 12,
                 "#ff5e7e")
    s += rect(x - 34, y - 40, 68, 100, "#5cb8ff", 24) + circle(x, y - 80, 46, "#ffd9bd")
    s += path("M%d %d Q%d %d %d %d Z" % (x - 48, y - 90, x, y - 160, x + 48, y - 90), "#ff5e7e", 8)
    s += circle(x, y - 150, 16, "#ffffff", 6)
    s += (closed_eye(x - 16, y - 80, 18) + closed_eye(x + 16, y - 80, 18)) if happy else (eye(x - 16, y - 80, 8) +
                                                                                         eye(x + 16, y - 80, 8))
    return s


def stage159():
    defs, b = snow(159)
    gates = [(320, 900, "#ff5e7e"), (760, 1150, "#5cb8ff")]
    body = "".join(gate(x, y, c) for x, y, c in gates)
    body += skier(560, 600)
    body += rect(460, 1350, 14, 150, "#ffffff", 5, 6) + rect(610, 1350, 14, 150, "#ffffff", 5, 6)
    body += rect(460, 1340, 164, 40, "#ffd23f", 10, 8)
    path_points = catmull([(560, 700), (320, 890), (760, 1140), (540, 1400)], 16)
    tracks = ink_line(smooth_d(path_points), 34, "#cfe8ff") + ink_line(smooth_d(path_points), 8, "#8fc4ee")
    over = tracks + "".join(gate(x, y, c) for x, y, c in gates) + skier(800, 1560, True)
    over += sparkles([(400, 1560, 26), (660, 1480, 22), (940, 1420, 28)])
    return Stage(159, ("Ski through the gates!", "旗の間をすべりおりよう！",
                       "A perfect run! Gold medal!", "完璧なすべり！金メダル！"),
                 path_points, (defs, b), body, over=over, guide=False, answer_points=28,
                 anim_before=(snowfall(159), 0.5))


def stage160():
    defs, b = school(160, "#e4f7d9", "#f7fff2")
    body = shadow(540, 1480, 380, 24)
    body += rect(190, 420, 700, 1040, "#ffffff", 16) + rect(190, 420, 700, 1040, "none", 16)
    for y in range(500, 1440, 90):
        body += ink_line("M220 %d L860 %d" % (y, y), 4, "#bfe0ff")
    # the letter: from its upper tip over the top, round the left and along the bottom
    letter = arc(540, 940, 270, -45, -315, 72)
    body += dashes(letter[::2] + [letter[-1]], INK, 10, 20, 24, 0.35) + start_dot(*letter[0])
    over = ink_line(smooth_d(letter[::2] + [letter[-1]]), 34, "#ff8fb3") + start_dot(*letter[0])
    over += sparkle(800, 560, 60, "#ffd23f") + sparkles([(280, 520, 24), (840, 1320, 28)])
    return Stage(160, ("Trace the big letter C!", "大きなCをなぞろう！",
                       "A classy C! Top marks!", "きれいなC！はなまる！"),
                 letter, (defs, b), body, over=over, guide=False, answer_points=32)


STAGES = [stage151, stage152, stage153, stage154, stage155, stage156, stage157, stage158, stage159, stage160]
