"""Backgrounds, small parts and animation frames shared by stages 101 to 150: the outdoors,
the sea, the garden, snow and space. Built on stagekit; nothing here changes how a stroke
is judged."""
from stagekit import *
from stages_a import sky
from stages_e import heart, sea as seaside
from stages_f import night, sea as undersea, bubbles, rising_bubbles, twinkles, stars


def exact(stage, points):
    """STAGE judged against POINTS as given, so the corners of a zigzag or a hexagon stay
    sharp (the default spreads a few points evenly along the line and cuts corners)."""
    stage.answer = [(float(x), float(y)) for x, y in points]
    return stage


def knob(x, y, r=14, fill="#ffd23f", outline=7):
    """A small round anchor: where a missing part ties on."""
    return circle(x, y, r, fill, outline)


def quad(p0, p1, p2, samples=32):
    """Dense points of the quadratic Bezier curve P0, P1, P2."""
    out = []
    for i in range(samples + 1):
        t = i / samples
        a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t * t
        out.append((a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1]))
    return out


def half_ellipse(cx, cy, rx, ry, samples=40, up=True):
    """From (cx - rx, cy) over the top (or under the bottom) to (cx + rx, cy)."""
    sign = -1 if up else 1
    return [(cx - rx * math.cos(math.pi * i / samples), cy + sign * ry * math.sin(math.pi * i / samples))
            for i in range(samples + 1)]


def ellipse_loop(cx, cy, rx, ry, start_deg=90, samples=72):
    """A closed ellipse starting (and ending) at START_DEG (90: the bottom, y being down)."""
    return [(cx + rx * math.cos(math.radians(start_deg + 360 * i / samples)),
             cy + ry * math.sin(math.radians(start_deg + 360 * i / samples))) for i in range(samples + 1)]


def parabola(x0, y0, x1, y1, apex_y, samples=40):
    """A jump from (x0, y0) to (x1, y1) whose highest point is at APEX_Y."""
    out = []
    for i in range(samples + 1):
        t = i / samples
        base = y0 + (y1 - y0) * t
        lift = (min(y0, y1) - apex_y) * 4 * t * (1 - t)
        out.append((x0 + (x1 - x0) * t, base - lift))
    return out


def smile(cx, cy, w, depth, width=9):
    return ink_line("M%s %s Q%s %s %s %s" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy + 2 * depth), fmt(cx + w / 2),
                                              fmt(cy)), width)


def face(cx, cy, gap=56, r=13, mouth=34, happy=False, cheeks=True):
    """Two eyes, cheeks and a small mouth centred on (CX, CY)."""
    s = ""
    if happy:
        s += closed_eye(cx - gap / 2, cy, r * 2.4) + closed_eye(cx + gap / 2, cy, r * 2.4)
        s += path("M%s %s Q%s %s %s %s Z" % (fmt(cx - mouth / 2), fmt(cy + r * 2.2), fmt(cx), fmt(cy + r * 2.2 + mouth),
                                            fmt(cx + mouth / 2), fmt(cy + r * 2.2)), "#ff7f9e", 6)
    else:
        s += eye(cx - gap / 2, cy, r) + eye(cx + gap / 2, cy, r)
        s += smile(cx, cy + r * 2.2, mouth, mouth * 0.22, 6)
    if cheeks:
        s += blush(cx - gap / 2 - r * 1.6, cy + r * 1.8, r * 1.3, r * 0.8)
        s += blush(cx + gap / 2 + r * 1.6, cy + r * 1.8, r * 1.3, r * 0.8)
    return s


def dashes(points, step=46, r=7, color="#ffffff", opacity=0.9):
    """A dotted trail along POINTS: where something went."""
    return "".join(circle(x, y, r, color, 0, 'fill-opacity="%s"' % opacity)
                   for x, y in resample(points, max(2, int(length(points) / step) + 1)))


def poof(cx, cy, s=1.0, color="#ffffff", opacity=0.95):
    """A round dust or splash puff, big enough to hide what was there."""
    parts = [(-60, 10, 52), (-15, -30, 62), (45, -8, 56), (70, 30, 40), (0, 30, 58), (-55, 45, 36)]
    return '<g fill="%s" fill-opacity="%s">%s</g>' % (color, opacity, "".join(
        '<circle cx="%s" cy="%s" r="%s"/>' % (fmt(cx + dx * s), fmt(cy + dy * s), fmt(r * s)) for dx, dy, r in parts))


# ---- backgrounds ---------------------------------------------------------------------

def snowfield(seed, top="#b9d7f5", bottom="#eef6ff"):
    defs, body = background(top, bottom, seed, "#ffffff", (540, 960), 560)
    body += cloud(210, 380, 1.0) + cloud(870, 500, 0.75)
    body += path("M0 1380 Q300 1320 560 1380 T1080 1360 L1080 1920 L0 1920 Z", "#ffffff", 0)
    body += path("M0 1520 Q320 1470 640 1530 T1080 1500 L1080 1920 L0 1920 Z", "#e3eefb", 0)
    return defs, body


def outback(seed, top="#ffc27a", bottom="#ffe9c7", ground_y=1350, plain="#f6c98e"):
    """A warm sky, a flat far plain (one colour, so a patch of it hides what stood there)
    and red earth below."""
    defs, body = background(top, bottom, seed, "#ffffff", (540, 900), 560)
    body += circle(860, 470, 80, "#ffb12e", 0) + circle(860, 470, 62, "#ffd23f", 0)
    body += rect(-20, ground_y - 300, 1120, 300, plain, 0, 0)
    body += rect(-20, ground_y, 1120, 1920 - ground_y + 20, "#e59a5c", 0, 0)
    body += rect(-20, ground_y, 1120, 18, "#d9854a", 0, 0)
    for x, y in ((150, 1560), (480, 1700), (860, 1600), (300, 1820)):
        body += ellipse(x, y, 38, 14, "#c9773f", 0)
    return defs, body


def pond(seed, water_y=1150, water="#79cde6"):
    """Sky and reeds over flat still water."""
    defs, body = sky(seed, "#a6e4ff", "#eefaff", False)
    body += rect(-20, water_y, 1120, 1920 - water_y + 20, water, 0, 0)
    body += rect(-20, water_y, 1120, 20, "#a8e2f2", 0, 0)
    for x in (60, 110, 990, 1030):
        body += ink_line("M%d %d Q%d %d %d %d" % (x, water_y + 30, x + 10, water_y - 120, x - 5, water_y - 230), 10,
                         "#5cae5a")
        body += ellipse(x - 5, water_y - 235, 12, 40, "#a2703f", 6)
    for x, y in ((160, 1700), (520, 1800), (900, 1720)):
        body += ink_line("M%d %d Q%d %d %d %d" % (x, y, x + 50, y - 18, x + 100, y), 8, "#ffffff", 'stroke-opacity="0.6"')
    return defs, body


def garden(seed, top="#a9e4ff", bottom="#f0fbff", soil_y=1400):
    defs, body = sky(seed, top, bottom, False)
    body += rect(-20, soil_y - 40, 1120, 60, "#8fd36a", 0, 0)
    body += rect(-20, soil_y, 1120, 1920 - soil_y + 20, "#b07a4e", 0, 0)
    for i, x in enumerate(range(40, 1080, 130)):
        body += ellipse(x + (i % 2) * 40, soil_y + 140 + (i % 3) * 110, 34, 12, "#94623b", 0)
    return defs, body


def forest(seed, top="#bfeccb", bottom="#f0fff2"):
    defs, body = background(top, bottom, seed, "#ffffff", (540, 900), 560)
    for x, h, c in ((90, 900, "#9fdcaa"), (260, 700, "#aee3b6"), (860, 820, "#9fdcaa"), (1000, 640, "#aee3b6")):
        body += path("M%d %d L%d %d L%d %d Z" % (x - 110, 1500, x, 1500 - h, x + 110, 1500), c, 0)
    body += path("M0 1460 Q300 1400 560 1450 T1080 1430 L1080 1920 L0 1920 Z", "#8ed07a", 0)
    body += path("M0 1580 Q320 1520 640 1590 T1080 1560 L1080 1920 L0 1920 Z", "#74bd66", 0)
    return defs, body


def space(seed, top="#2f3482", bottom="#7d6fd0"):
    defs, body = background(top, bottom, seed, "#ffffff", (540, 960), 560)
    return defs, body + stars(seed, 18)


# ---- animation frames ----------------------------------------------------------------

def snowfall(frames=3):
    out = []
    spots = ((140, 480), (320, 640), (860, 560), (960, 800), (110, 900), (700, 440), (930, 1150), (160, 1240),
             (420, 1560), (820, 1520), (560, 380), (250, 1050))
    for k in range(frames):
        out.append("".join(circle(x + (8 if (i + k) % 2 else -8), y + (k * 45 + i * 13) % 90, 12 if i % 2 else 9,
                                  "#ffffff", 0, 'fill-opacity="0.95"') for i, (x, y) in enumerate(spots)))
    return out


def rainfall(x0, x1, y0, y1, frames=3, color="#5cb8ff"):
    out = []
    for k in range(frames):
        f = ""
        for i, x in enumerate(range(x0, x1, 60)):
            y = y0 + (i * 37 + k * 40) % max(1, y1 - y0 - 60)
            f += ink_line("M%d %d L%d %d" % (x, y, x - 10, y + 44), 10, color, 'stroke-opacity="0.9"')
        out.append(f)
    return out


def rising_hearts(spots, frames=3, color="#ff7f9e"):
    return ["".join(heart(x + (10 if (i + k) % 2 else -10), y - k * 40, s * (1 if (i + k) % 3 else 0.8), color, 6)
                    for i, (x, y, s) in enumerate(spots)) for k in range(frames)]


def zzz(x, y, frames=3):
    out = []
    for k in range(frames):
        f = ""
        for i in range(k + 1):
            s = 22 + 10 * i
            zx, zy = x + 40 * i, y - 60 * i
            f += ink_line("M%s %s L%s %s L%s %s L%s %s" % (fmt(zx), fmt(zy), fmt(zx + s), fmt(zy), fmt(zx), fmt(zy + s),
                                                            fmt(zx + s), fmt(zy + s)), 8, "#ffffff")
        out.append(f)
    return out


def ripple_frames(spots, frames=2, color="#ffffff"):
    out = []
    for k in range(frames):
        out.append("".join('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="7" '
                           'stroke-opacity="%s"/>' % (fmt(x), fmt(y), fmt(r * (1 + 0.35 * k)), fmt(r * 0.3 * (1 + 0.35 * k)),
                                                      color, 0.9 - 0.3 * k) for x, y, r in spots))
    return out


def splash_frames(spots, frames=3, color="#ffffff"):
    """Drops thrown up and falling back about each (x, y)."""
    out = []
    for k in range(frames):
        f = ""
        for x, y in spots:
            for j, dx in enumerate((-60, -25, 25, 60)):
                h = (40, 70, 70, 40)[j] * (1.0 if k == 1 else 0.6)
                f += circle(x + dx * (1 + 0.3 * k), y - h + 20 * k, 11 - 2 * (j % 2), color, 0, 'fill-opacity="0.9"')
        out.append(f)
    return out


def mirrored(svg):
    """SVG flipped left to right across the canvas (pair with mirror_points for its answer)."""
    return '<g transform="matrix(-1 0 0 1 1080 0)">%s</g>' % svg


def mirror_points(points):
    return [(W - x, y) for x, y in points]


def scaled(svg, s, centre):
    """SVG drawn S times as large about CENTRE."""
    cx, cy = centre
    return '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (fmt(cx), fmt(cy), s, fmt(-cx),
                                                                               fmt(-cy), svg)
