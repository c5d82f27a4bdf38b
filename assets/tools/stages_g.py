"""Stages 101 to 117: camping, the sea at dusk, the garden, snow, the pond and the jungle."""
from naturekit import *


# ---- 101 to 110 ----------------------------------------------------------------------

def pennant(x, y, k):
    tip = (x + 110, y + 26 + (14 if k else -6))
    return ink_line("M%d %d L%d %d" % (x, y + 60, x, y - 10), 8) + poly(
        [(x, y - 10), (x + 60, y + (4 if k else 0)), tip, (x, y + 44)], "#ff6f8f", 7)


def stage101():
    defs, b = sky(101, "#ffd4a3", "#fff4e4", True)
    b += circle(860, 470, 70, "#ffb347", 0) + circle(860, 470, 52, "#ffd23f", 0)
    apex = (540, 822)
    body = shadow(540, 1410, 330, 30, 0.16)
    body += poly([apex, (250, 1400), (830, 1400)], "#ff9a3d")
    body += poly([apex, (460, 1400), (620, 1400)], "#d9702a", 8)
    body += path("M540 960 Q520 1180 470 1400 L540 1400 Z", "#ffd9a8", 8)
    # a bear camper peeping out of the door
    body += circle(560, 1300, 52, "#b5835a") + circle(530, 1255, 16, "#b5835a") + circle(592, 1257, 16, "#b5835a")
    body += ellipse(565, 1318, 22, 15, "#e8c29a", 0) + eye(545, 1292, 8) + eye(585, 1292, 8)
    body += ellipse(565, 1310, 7, 5, INK, 0)
    # the rope on the left, already tied to its peg; the right peg waits
    body += ink_line("M540 822 L110 1405", 11, "#8b5a3c")
    for x in (110, 965):
        body += poly([(x - 16, 1392), (x + 16, 1392), (x, 1440)], "#c8874f", 6) + knob(x, 1395, 12, "#ffe0a8", 6)
    body += knob(apex[0], apex[1], 16)
    rope = [(548, 834), (958, 1392)]
    over = ink_line(path_d(rope), 11, "#8b5a3c") + pennant(540, 740, 0) + knob(apex[0], apex[1], 16) + knob(965, 1395, 12, "#ffe0a8", 6)
    over += closed_eye(545, 1292, 16) + closed_eye(585, 1292, 16)
    frames = [pennant(540, 740, k) + knob(apex[0], apex[1], 16) for k in range(2)]
    return Stage(101, ("Tie down the tent!", "テントのロープをはろう！", "Snug and steady. Night!",
                       "これでぐっすり、おやすみ！"), rope, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.35))


def boat(cx, y, happy=False):
    s = path("M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        cx - 130, y - 40, cx + 130, y - 40, cx + 120, y + 20, cx + 80, y + 30, cx - 80, y + 30, cx - 120, y + 20,
        cx - 130, y - 40), "#ff6f61")
    s += rect(cx - 130, y - 48, 260, 18, "#ffffff", 8, 7)
    s += circle(cx - 10, y - 95, 42, "#ffd9bd") + path("M%d %d Q%d %d %d %d Z" % (cx - 55, y - 110, cx - 10, y - 175,
                                                                                  cx + 35, y - 110), "#ffd23f", 7)
    s += (face(cx - 10, y - 98, 30, 7, 16, True) if happy else
          eye(cx - 25, y - 98, 7) + eye(cx + 5, y - 98, 7) + ellipse(cx - 10, y - 70, 8, 10, INK, 0))
    return s


def stage102():
    defs, b = seaside(102, "#5b63c4", "#ffb38a", 1180)
    b += stars(102, 8, "#fff6c8", 320, 900)
    body = path("M40 1240 Q60 1150 170 1140 L380 1140 Q470 1150 480 1240 Z", "#8b8fa8")
    body += poly([(190, 1150), (350, 1150), (325, 710), (215, 710)], "#ffffff")
    for y0 in (1040, 860):
        body += poly([(190 + (1150 - y0) * 0.06, y0), (350 - (1150 - y0) * 0.06, y0),
                      (350 - (1150 - y0 + 80) * 0.06, y0 - 80), (190 + (1150 - y0 + 80) * 0.06, y0 - 80)], "#ff6f61", 0)
    body += poly([(190, 1150), (350, 1150), (325, 710), (215, 710)], "none")
    body += rect(185, 690, 170, 26, "#3d3357", 6, 0) + rect(215, 600, 110, 92, "#fff3b0", 10)
    body += poly([(200, 604), (340, 604), (270, 530)], "#ff6f61") + knob(270, 525, 10, "#ffd23f", 6)
    body += circle(270, 646, 30, "#ffd23f", 7)
    body += rect(250, 1060, 40, 60, "#5cb8ff", 12, 7)
    body += boat(560, 1190)
    body += ink_line("M620 1070 Q640 1030 620 1010 M650 1080 Q675 1040 655 1015", 6)
    beam = [(302, 664), (530, 1100)]
    over = poly([(300, 640), (300, 690), (600, 1190), (470, 1080)], "#fff6a8", 0, 'fill-opacity="0.55"')
    over += ink_line(path_d(beam), 10, "#fff27a") + circle(270, 646, 30, "#fff27a", 7) + boat(560, 1190, True)
    over += sparkle(520, 860, 26, "#fff6b0") + sparkle(700, 760, 18, "#fff6b0")
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate(((560, 1300), (120, 1420), (760, 1480), (400, 1600), (940, 1360))):
            x += 30 * k if i % 2 else -30 * k
            f += ink_line("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x, y, x + 30, y - 18, x + 60, y, x + 90, y + 18,
                                                                 x + 120, y), 8, "#ffffff", 'stroke-opacity="0.7"')
        frames.append(f)
    return Stage(102, ("Light the boat's way!", "灯台の光でボートをてらそう！", "Safe and sound. Thanks!",
                       "ありがとう、もうまよわないよ！"), beam, (defs, b), body, over=over, guide=False,
                 anim_before=(frames, 0.5))


def sprout(x, y, perky):
    if perky:
        s = ink_line("M%d %d L%d %d" % (x, y, x, y - 130), 12, "#4fae4f")
        s += path("M%d %d C%d %d %d %d %d %d Z" % (x, y - 80, x - 40, y - 130, x - 100, y - 110, x - 110, y - 90),
                  "#6fd46a", 7)
        s += path("M%d %d C%d %d %d %d %d %d Z" % (x, y - 100, x + 40, y - 150, x + 100, y - 130, x + 110, y - 110),
                  "#6fd46a", 7)
        for i in range(6):
            a = math.radians(i * 60)
            s += circle(x + 28 * math.cos(a), y - 150 + 28 * math.sin(a), 20, "#ff8fc8", 6)
        return s + circle(x, y - 150, 16, "#ffd23f", 6)
    s = ink_line("M%d %d Q%d %d %d %d" % (x, y, x + 10, y - 70, x + 45, y - 80), 12, "#8fb05a")
    s += path("M%d %d C%d %d %d %d %d %d Z" % (x + 40, y - 80, x + 60, y - 60, x + 80, y - 30, x + 70, y - 10),
              "#a9c46a", 7)
    return s + path("M%d %d C%d %d %d %d %d %d Z" % (x + 2, y - 40, x - 30, y - 30, x - 50, y - 5, x - 45, y + 10),
                    "#a9c46a", 7)


def stage103():
    defs, b = garden(103)
    body = shadow(790, 1400, 120, 18, 0.2)
    body += path("M700 1280 L880 1280 L860 1400 L720 1400 Z", "#ff8a6b") + rect(690, 1262, 200, 34, "#ffa58a", 10)
    body += ellipse(790, 1270, 90, 12, "#8b5a3c", 0)
    body += sprout(790, 1270, False)
    # the can, tipped forward to pour, its spout aimed across at the pot
    can = '<g transform="rotate(25 260 760)">'
    can += rect(130, 650, 240, 210, "#5cb8ff", 30) + ink_line("M170 650 Q250 540 330 650", 22, INK)
    can += ink_line("M170 650 Q250 540 330 650", 8, "#5cb8ff") + rect(150, 720, 200, 22, "#ffffff", 0, 0,
                                                                     'fill-opacity="0.6"')
    can += tube("M360 800 L470 690", "#5cb8ff", 30) + "</g>"
    body += can
    body += poly([(478, 770), (508, 740), (538, 780), (508, 810)], "#ffd23f", 7)
    body += face(239, 794, 54, 11, 26)
    # The water leaves the rose and falls in an arc onto the sprout.
    shower = [(530, 780), (610, 790), (690, 840), (750, 930), (785, 1040), (795, 1160)]
    dense = catmull(shower)
    over = tube(smooth_d(shower), "#9ad6ff", 26, 6) + ink_line(smooth_d(shower), 8, "#ffffff", 'stroke-opacity="0.8"')
    over += sprout(790, 1270, True) + face(239, 794, 54, 11, 26, True)
    frames = []
    for k in range(3):
        f = ""
        for i, t in enumerate((0.2, 0.45, 0.7, 0.9)):
            x, y = resample(dense, 41)[min(40, int((t + k * 0.08) * 40))]
            f += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(x + 24), fmt(y - 14), fmt(x + 42), fmt(y + 10),
                                                              fmt(x + 30), fmt(y + 22), fmt(x + 14), fmt(y + 10),
                                                              fmt(x + 24), fmt(y - 14)), "#9ad6ff", 5)
        frames.append(f)
    return Stage(103, ("Water the thirsty sprout!", "めばえにお水をあげよう！", "Glug glug! It blooms!",
                       "ごくごく、お花がさいた！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


def penguin(cx, cy, s=1.0, happy=False, shiver=False):
    g = ellipse(cx, cy, 70 * s, 95 * s, "#3d3357", 0) + ellipse(cx, cy + 15 * s, 48 * s, 72 * s, "#ffffff", 0)
    g += ellipse(cx, cy, 70 * s, 95 * s, "none")
    g += poly([(cx - 12 * s, cy - 40 * s), (cx + 12 * s, cy - 40 * s), (cx, cy - 25 * s)], "#ffb12e", 5)
    g += ellipse(cx - 30 * s, cy + 92 * s, 24 * s, 10 * s, "#ffb12e", 5) + ellipse(cx + 30 * s, cy + 92 * s, 24 * s,
                                                                                10 * s, "#ffb12e", 5)
    if happy:
        g += closed_eye(cx - 22 * s, cy - 55 * s, 22 * s) + closed_eye(cx + 22 * s, cy - 55 * s, 22 * s)
    else:
        g += circle(cx - 22 * s, cy - 58 * s, 11 * s, "#ffffff", 0) + circle(cx + 22 * s, cy - 58 * s, 11 * s, "#ffffff", 0)
        g += eye(cx - 22 * s, cy - 58 * s, 7 * s) + eye(cx + 22 * s, cy - 58 * s, 7 * s)
    g += blush(cx - 40 * s, cy - 30 * s, 12 * s, 7 * s) + blush(cx + 40 * s, cy - 30 * s, 12 * s, 7 * s)
    if shiver:
        g += ink_line("M%s %s l-14 10 l14 10 l-14 10" % (fmt(cx - 95 * s), fmt(cy - 20 * s)), 6)
        g += ink_line("M%s %s l14 10 l-14 10 l14 10" % (fmt(cx + 95 * s), fmt(cy - 20 * s)), 6)
    return g


def stage104():
    defs, b = snowfield(104)
    cx, base, r = 540, 1290, 300
    body = shadow(cx, 1360, 340, 28, 0.14)
    for i in range(5):
        x = cx - r + i * (2 * r / 5)
        body += rect(x, base, 2 * r / 5, 62, "#eaf6ff", 6, 8)
    # the door tunnel in front
    body += path("M460 1352 L460 1270 Q540 1180 620 1270 L620 1352 Z", "#eaf6ff")
    body += path("M490 1352 L490 1282 Q540 1230 590 1282 L590 1352 Z", "#6a7bb0", 8)
    body += penguin(920, 1330, 0.9, False, True)
    dome = half_ellipse(cx, base, r, r)
    shell = path(path_d(dome, True), "#eaf6ff")
    for k, y in enumerate((1200, 1100, 1030)):
        w = math.sqrt(max(0, r * r - (base - y) ** 2))
        shell += ink_line("M%s %s Q%s %s %s %s" % (fmt(cx - w + 6), fmt(y), fmt(cx), fmt(y - 24), fmt(cx + w - 6), fmt(y)),
                          6)
        for j in range(-2, 3):
            x = cx + j * w / 3 + (k % 2) * w / 6
            if abs(x - cx) < w - 20:
                shell += ink_line("M%s %s L%s %s" % (fmt(x), fmt(y - 20), fmt(x), fmt(y + 60)), 6)
    under = shell
    over = path("M490 1352 L490 1282 Q540 1230 590 1282 L590 1352 Z", "#ffd88a", 8)
    over += glow(540, 1310, 90) + penguin(920, 1330, 0.9, True)
    over += '<path d="M440 960 Q480 910 460 870 M610 960 Q650 910 630 870" fill="none" stroke="#ffffff" ' \
            'stroke-width="12" stroke-linecap="round" stroke-opacity="0.8"/>'
    return Stage(104, ("Finish the igloo's dome!", "イグルーのドームをつくろう！", "Cozy and warm inside!",
                       "中はぽかぽか、あったかい！"), dome, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=24, anim_before=(snowfall(), 0.4))


def bird(cx, cy, s=1.0, happy=False, color="#ff9ec4"):
    g = ""
    for k in (-1, 1):
        wx, wy = cx + k * 105 * s, cy - 30 * s
        g += ellipse(wx, wy, 70 * s, 28 * s, color, 8, 'transform="rotate(%d %s %s)"' % (-25 * k, fmt(wx), fmt(wy)))
    g += poly([(cx - 30 * s, cy + 50 * s), (cx, cy + 110 * s), (cx + 30 * s, cy + 50 * s)], color, 7)
    g += ellipse(cx, cy, 78 * s, 68 * s, color) + ellipse(cx, cy + 22 * s, 46 * s, 34 * s, "#ffe0ec", 0)
    g += poly([(cx - 14 * s, cy - 6 * s), (cx + 14 * s, cy - 6 * s), (cx, cy + 16 * s)], "#ffb12e", 5)
    g += face(cx, cy - 24 * s, 52 * s, 9 * s, 0, happy).replace("#ff7f9e", color) if happy else \
        eye(cx - 26 * s, cy - 24 * s, 9 * s) + eye(cx + 26 * s, cy - 24 * s, 9 * s)
    return g


def stage105():
    defs, b = sky(105, "#bfe8ff", "#f2fbff", False)
    b += path("M0 1500 Q300 1440 560 1490 T1080 1470 L1080 1920 L0 1920 Z", "#9ee07a", 0)
    body = tube("M-20 1250 Q300 1220 560 1260 T1100 1240", "#a2703f", 44)
    body += tube("M760 1255 Q860 1180 930 1120", "#a2703f", 22) + ellipse(960, 1095, 40, 22, "#6fd46a", 7)
    for x, c in ((440, "#bfe6ff"), (540, "#d8f0ff"), (640, "#bfe6ff")):
        y = 1110 if x != 540 else 1098
        body += ellipse(x, y, 52, 66, c) + circle(x - 15, y - 20, 6, "#8fb8d8", 0) + circle(x + 18, y + 12, 5, "#8fb8d8", 0)
    for x in (292, 788):
        body += ink_line("M%d 1000 L%d 1045 M%d 1002 L%d 1040 M%d 1020 L%d 1020" % (
            x - 20, x + 20, x + 22, x - 18, x - 28, x + 28), 10, "#8b5a3c")
    body += bird(540, 720, 1.1)
    nest = [(295, 1022), (318, 1140), (405, 1228), (540, 1258), (675, 1228), (762, 1140), (785, 1022)]
    dense = catmull(nest)
    over = path(smooth_d(nest) + " Q540 1150 295 1022 Z", "#c8874f", 10)
    for k in range(4):
        over += ink_line(smooth_d([(330 + k * 10, 1070 + k * 40), (540, 1130 + k * 32), (750 - k * 10, 1070 + k * 40)]),
                         7, "#8b5a3c")
    over += bird(540, 720, 1.1, True)
    frames = rising_hearts([(360, 820, 26), (720, 760, 22), (540, 560, 20)])
    return Stage(105, ("Weave a cozy nest!", "ふかふかの巣をつくろう！", "Cozy! The eggs are safe.",
                       "たまごもぬくぬく、ひと安心！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.4))


def stage106():
    defs, b = pond(106, 1330)
    hippo = "#a99bd8"
    body = circle(360, 620, 50, hippo) + circle(720, 620, 50, hippo)
    body += circle(360, 620, 24, "#ff9ec4", 0) + circle(720, 620, 24, "#ff9ec4", 0)
    body += ellipse(540, 820, 250, 210, hippo)
    body += ellipse(540, 1120, 330, 225, "#bdb1e6")
    body += eye(450, 760, 18) + eye(630, 760, 18)
    body += ellipse(450, 1010, 22, 14, "#7d6fb8", 0) + ellipse(630, 1010, 22, 14, "#7d6fb8", 0)
    body += shine(420, 690, 40, 18, -20, 0.45)
    # dimples where the smile will end
    for x, s in ((332, -1), (748, 1)):
        body += ink_line("M%d 1095 Q%d 1112 %d 1128" % (x - 8 * s, x - 14 * s, x - 4 * s), 7)
    body += blush(360, 1180, 40, 22) + blush(720, 1180, 40, 22)
    mouth = quad((338, 1112), (540, 1470), (742, 1112), 40)
    over = path("M338 1112 Q540 1470 742 1112 Q540 1210 338 1112 Z", "#b03a5b", 9)
    over += path("M430 1230 Q540 1190 650 1230 Q600 1280 540 1290 Q480 1280 430 1230 Z", "#ff8fa8", 0)
    over += rect(420, 1150, 48, 52, "#ffffff", 10, 7) + rect(612, 1150, 48, 52, "#ffffff", 10, 7)
    over += closed_eye(450, 760, 44) + closed_eye(630, 760, 44)
    over += ellipse(450, 760, 22, 22, "#a99bd8", 0) + ellipse(630, 760, 22, 22, "#a99bd8", 0)
    over += closed_eye(450, 760, 44) + closed_eye(630, 760, 44)
    frames = twinkles([(200, 820, 30), (880, 860, 26), (170, 1180, 22), (910, 1220, 24), (540, 470, 26)])
    return Stage(106, ("Make the hippo smile!", "カバさんをにっこりさせよう！", "Ha ha! A happy hippo!",
                       "わっはっは！ごきげんカバさん！"), mouth, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.4))


def frog(cx, cy, happy=False, flip=False):
    s = -1 if flip else 1
    g = ellipse(cx - 60 * s, cy + 50, 40, 24, "#5cc46a") + ellipse(cx + 60 * s, cy + 50, 40, 24, "#5cc46a")
    g += ellipse(cx, cy + 10, 90, 70, "#6fd46a")
    g += circle(cx - 45, cy - 55, 30, "#6fd46a") + circle(cx + 45, cy - 55, 30, "#6fd46a")
    g += ellipse(cx, cy + 25, 55, 38, "#c9f3a8", 0)
    if happy:
        g += closed_eye(cx - 45, cy - 55, 30) + closed_eye(cx + 45, cy - 55, 30)
    else:
        g += circle(cx - 45, cy - 55, 17, "#ffffff", 0) + circle(cx + 45, cy - 55, 17, "#ffffff", 0)
        g += eye(cx - 45 + 5 * s, cy - 55, 10) + eye(cx + 45 + 5 * s, cy - 55, 10)
    g += smile(cx, cy - 15, 70, 8, 7) + blush(cx - 60, cy - 10, 14, 8) + blush(cx + 60, cy - 10, 14, 8)
    return g


def lily(cx, cy, rx=150, ry=52):
    return (ellipse(cx, cy, rx, ry, "#5cc46a") + poly([(cx, cy), (cx + rx * 0.7, cy - ry * 0.55), (cx + rx * 0.8, cy - ry * 0.1)],
                                                         "#79cde6", 0) + ink_line("M%d %d L%d %d" % (cx - rx * 0.5, cy + 6,
                                                                                                     cx, cy), 6, "#3fa653"))


def stage107():
    water = "#79cde6"
    defs, b = pond(107, 1150, water)
    left, right = (300, 1360), (770, 1360)
    body = lily(*left) + lily(*right)
    body += frog(300, 1255)
    body += circle(830, 1220, 12, INK, 0) + ellipse(815, 1205, 14, 9, "#ffffff", 5) + ellipse(845, 1205, 14, 9, "#ffffff", 5)
    body += ink_line("M860 1190 q14 -10 8 -24 M800 1180 q-12 -12 -4 -26", 5)
    leap = parabola(325, 1250, 760, 1290, 1010)
    over = rect(120, 1160, 370, 270, water, 0, 0) + lily(*left)
    over += ellipse(300, 1360, 190, 70, "none", 0, 'stroke="#ffffff" stroke-width="7" stroke-opacity="0.8"')
    over += dashes(leap[2:-6], 50, 8, INK, 0.4) + frog(770, 1255, True, True)
    over += ink_line("M800 1240 Q820 1230 830 1220", 8, "#ff7f9e") + circle(830, 1220, 12, INK, 0)
    frames = ripple_frames([(300, 1360, 200), (300, 1360, 240)])
    return Stage(107, ("Leap to the lily pad!", "となりのハスの葉へジャンプ！", "Boing! Got the fly!",
                       "ぴょーん！ハエをつかまえた！"), leap, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.4))


def sloth(cx, cy, happy=False, arms=True):
    g = ""
    if arms:
        for s in (-1, 1):
            g += tube("M%d %d Q%d %d %d %d" % (cx + 40 * s, cy - 40, cx + 60 * s, cy - 90, cx + 35 * s, cy - 130),
                      "#b59a7a", 34)
            g += ink_line("M%d %d l%d -18 M%d %d l%d -20" % (cx + 28 * s, cy - 138, -6 * s, cx + 42 * s, cy - 136,
                                                            6 * s), 6)
    g += ellipse(cx, cy + 40, 95, 120, "#b59a7a") + circle(cx, cy - 40, 78, "#c9b08e")
    g += ellipse(cx, cy - 35, 62, 48, "#f1e2c8", 0)
    g += ellipse(cx - 28, cy - 42, 22, 14, "#7a5d44", 0, 'transform="rotate(-20 %d %d)"' % (cx - 28, cy - 42))
    g += ellipse(cx + 28, cy - 42, 22, 14, "#7a5d44", 0, 'transform="rotate(20 %d %d)"' % (cx + 28, cy - 42))
    if happy:
        g += closed_eye(cx - 28, cy - 42, 22) + closed_eye(cx + 28, cy - 42, 22)
    else:
        g += eye(cx - 28, cy - 42, 8) + eye(cx + 28, cy - 42, 8)
    g += ellipse(cx, cy - 20, 9, 6, INK, 0) + smile(cx, cy - 8, 30, 5, 6)
    return g


def stage108():
    defs, b = forest(108, "#c6f0d0", "#f3fff4")
    body = rect(40, 380, 120, 1200, "#a2703f", 30) + rect(920, 380, 120, 1200, "#a2703f", 30)
    for x in (40, 920):
        body += path("M%d 420 C%d 300 %d 300 %d 420 Z" % (x - 90, x + 20, x + 110, x + 210), "#5cc46a")
    body += tube("M150 700 L190 700", "#a2703f", 30) + tube("M930 700 L890 700", "#a2703f", 30)
    body += knob(180, 700, 13, "#6fd46a") + knob(900, 700, 13, "#6fd46a")
    body += scaled(sloth(540, 1202), 1.4, (540, 1202))
    vine = quad((180, 700), (540, 1290), (900, 700), 40)
    over = ink_line(path_d(vine), 22) + ink_line(path_d(vine), 10, "#5cc46a")
    for x, y in resample(vine, 9)[1:-1]:
        over += ellipse(x, y - 22, 14, 26, "#6fd46a", 6, 'transform="rotate(30 %s %s)"' % (fmt(x), fmt(y - 22)))
    over += scaled(sloth(540, 1202, True), 1.4, (540, 1202))
    return Stage(108, ("A vine for the sloth!", "ナマケモノにつるを！", "Ahh... nap time.",
                       "あ〜、おひるねタイム…"), vine, (defs, b), body, over=over, guide=False,
                 anim_after=(zzz(650, 900), 0.5))


def stage109():
    defs, b = garden(109, "#c8f0ff", "#f6fdff", 1500)
    body = tube("M120 1180 Q540 1150 960 1190", "#a2703f", 30)
    body += path("M900 1180 C960 1100 1040 1090 1060 1120 C1040 1170 980 1200 900 1180 Z", "#6fd46a", 8)
    body += path("M180 1170 C120 1080 40 1090 20 1120 C40 1160 100 1190 180 1170 Z", "#6fd46a", 8)
    # the two ends of the inchworm, holding on
    body += circle(400, 1135, 34, "#a6e35a") + circle(360, 1140, 28, "#a6e35a")
    body += circle(808, 1110, 50, "#a6e35a") + eye(800, 1098, 10) + eye(832, 1098, 10)
    body += ink_line("M795 1065 Q780 1020 760 1010 M825 1062 Q835 1015 855 1000", 6)
    body += circle(760, 1010, 9, "#ffd23f", 5) + circle(855, 1000, 9, "#ffd23f", 5)
    arch = half_ellipse(600, 1140, 200, 220)
    over = "".join(circle(x, y, 34, "#a6e35a") for x, y in resample(arch, 14)[1:-1])
    over += circle(808, 1110, 50, "#a6e35a") + face(816, 1098, 32, 8, 16, True)
    over += ink_line("M795 1065 Q780 1020 760 1010 M825 1062 Q835 1015 855 1000", 6)
    over += circle(760, 1010, 9, "#ffd23f", 5) + circle(855, 1000, 9, "#ffd23f", 5)
    # drawn a third larger about the middle of the arch
    grow = dict(s=1.3, centre=(600, 1140))
    body, over = scaled(body, **grow), scaled(over, **grow)
    arch = [(600 + 1.3 * (x - 600), 1140 + 1.3 * (y - 1140)) for x, y in arch]
    return Stage(109, ("Arch the inchworm!", "シャクトリムシをまあるく！", "Inch by inch, off we go!",
                       "すこしずつ、前へすすむよ！"), arch, (defs, b), body, over=over, guide=False)


def earth(cx, cy, r, happy=False):
    g = circle(cx, cy, r, "#5cb8ff")
    g += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx - 90, cy - 60, cx - 50, cy - 120, cx + 10, cy - 90, cx - 10, cy - 40, cx - 40, cy, cx - 100, cy + 10, cx - 90,
        cy - 60), "#6fd46a", 0)
    g += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx + 40, cy + 40, cx + 110, cy + 20, cx + 130, cy + 80, cx + 80, cy + 110, cx + 40, cy + 120, cx + 20, cy + 80,
        cx + 40, cy + 40), "#6fd46a", 0)
    g += circle(cx, cy, r, "none") + shine(cx - r * 0.45, cy - r * 0.5, r * 0.18, r * 0.1, -35, 0.6)
    return g + face(cx, cy - 10, 56, 12, 28, happy)


def moon(cx, cy, r, happy=False):
    g = circle(cx, cy, r, "#e6e2f5") + circle(cx - r * 0.4, cy - r * 0.35, r * 0.18, "#c9c3e6", 0)
    g += circle(cx + r * 0.45, cy + r * 0.3, r * 0.14, "#c9c3e6", 0)
    return g + face(cx, cy + 2, r * 0.6, r * 0.13, r * 0.3, happy, False)


def stage110():
    defs, b = space(110)
    cx, cy, r = 540, 960, 300
    body = glow(cx, cy, 280) + earth(cx, cy, 150)
    body += moon(cx + r, cy, 58)
    body += ink_line("M%d %d q-20 30 -10 60 M%d %d q-12 20 -6 40" % (cx + r - 90, cy + 60, cx + r - 60, cy + 80), 7,
                     "#ffffff", 'stroke-opacity="0.7"')
    orbit = ellipse_loop(cx, cy, r, r, 0)
    over = ink_line(path_d(orbit), 12, "#fff6c8", 'stroke-opacity="0.7" stroke-dasharray="30 26"')
    over += earth(cx, cy, 150, True) + moon(cx + r, cy, 58, True)
    frames = twinkles([(180, 500, 30), (900, 520, 26), (160, 1400, 24), (930, 1380, 28), (540, 560, 20)])
    return Stage(110, ("Moon, go round the Earth!", "月を地球のまわりに一周！",
                       "Round we go, each month!", "ひと月かけて、ぐるっと一周！"), orbit, (defs, b), body,
                 over=over, guide=False, answer_points=40, anim_after=(frames, 0.4))


# ---- 111 to 117 ----------------------------------------------------------------------

def crow(cx, cy, s=1.0, flying=False):
    g = ellipse(cx, cy, 50 * s, 34 * s, "#4a4560") + circle(cx + 42 * s, cy - 26 * s, 24 * s, "#4a4560")
    g += poly([(cx + 62 * s, cy - 30 * s), (cx + 92 * s, cy - 22 * s), (cx + 62 * s, cy - 16 * s)], "#ffb12e", 5)
    g += circle(cx + 48 * s, cy - 30 * s, 6 * s, "#ffffff", 0)
    if flying:
        g += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(cx - 10 * s), fmt(cy - 10 * s), fmt(cx - 60 * s),
                                                          fmt(cy - 90 * s), fmt(cx - 100 * s), fmt(cy - 70 * s),
                                                          fmt(cx - 60 * s), fmt(cy - 30 * s), fmt(cx - 10 * s),
                                                          fmt(cy - 10 * s)), "#4a4560", 6)
    else:
        g += ink_line("M%s %s l0 30 M%s %s l0 30" % (fmt(cx - 10 * s), fmt(cy + 30 * s), fmt(cx + 14 * s),
                                                    fmt(cy + 30 * s)), 6)
    return g


def stage111():
    defs, b = sky(111, "#bfe6ff", "#fff8e8", True, "#e6d27a", "#d4bd5f")
    for x in range(40, 1080, 90):
        b += ink_line("M%d 1560 L%d 1500 M%d 1560 L%d 1490" % (x, x - 14, x, x + 16), 8, "#b8963f")
    body = shadow(540, 1490, 150, 22, 0.18) + rect(522, 760, 36, 740, "#a2703f", 10)
    body += path("M440 790 L640 790 L660 1110 L420 1110 Z", "#6fb8e6")
    body += ink_line("M470 790 L450 1110 M540 790 L540 1110 M610 790 L630 1110 M430 900 L650 900 M425 1000 L655 1000",
                     6, "#4a98c8")
    body += rect(470, 950, 60, 60, "#ffd23f", 6, 7)
    body += circle(540, 660, 100, "#e8c89a") + ink_line("M470 720 L610 720", 6, "#b89860")
    body += path("M400 600 L680 600 L640 560 Q540 440 440 560 Z", "#c8874f") + rect(380, 585, 320, 30, "#d99a66", 14)
    body += eye(505, 650, 12) + eye(575, 650, 12) + ink_line("M510 690 L525 700 L540 690 L555 700 L570 690", 6)
    gloves = ""
    for x, s in ((250, 1), (830, -1)):
        gloves += ink_line("M%d 880 l%d -16 M%d 895 l%d 0 M%d 910 l%d 14" % (x - 40 * s, -30 * s, x - 40 * s, -36 * s,
                                                                          x - 40 * s, -30 * s), 8, "#d9b45a")
        gloves += circle(x - 8 * s, 895, 40, "#ff8a6b")
    body += gloves + crow(220, 1430) + crow(820, 1440, 0.9)
    bar = [(250, 895), (830, 895)]
    over = tube("M250 895 L830 895", "#a2703f", 22)
    over += tube("M300 895 L520 895", "#6fb8e6", 64) + tube("M560 895 L780 895", "#6fb8e6", 64)
    over += path("M440 790 L640 790 L660 1110 L420 1110 Z", "#6fb8e6")
    over += ink_line("M470 790 L450 1110 M540 790 L540 1110 M610 790 L630 1110 M430 900 L650 900 M425 1000 L655 1000",
                     6, "#4a98c8") + rect(470, 950, 60, 60, "#ffd23f", 6, 7)
    over += tube("M420 895 L660 895", "#a2703f", 22) + gloves + path("M505 700 Q540 740 575 700 Z", "#ff7f9e", 6)
    frames = [crow(200 - 30 * k, 600 - 40 * k, 0.9, True) + crow(880 + 30 * k, 700 - 50 * k, 0.8, True)
              for k in range(2)]
    return Stage(111, ("Give the scarecrow arms!", "かかしにうでをつけよう！", "Shoo, crows, shoo!",
                       "カラスさん、あっちいけ〜！"), bar, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.35))


def narwhal(happy=False):
    g = '<g transform="translate(70 -60)">' + path("M120 1500 C60 1420 120 1280 260 1200 C330 1160 420 1130 460 1150 C500 1180 470 1250 420 1300 "
             "C340 1380 240 1450 120 1500 Z", "#8fa8d8")
    g += path("M120 1500 C80 1540 40 1560 20 1540 C40 1520 70 1500 100 1480 Z", "#8fa8d8", 8)
    g += path("M200 1420 C260 1390 330 1330 390 1270", "none", 0) + ellipse(300, 1330, 60, 26, "#c6d6f2", 0,
                                                                          'transform="rotate(-35 300 1330)"')
    for x, y in ((220, 1380), (300, 1280), (250, 1320), (350, 1240)):
        g += circle(x, y, 9, "#6a84b8", 0)
    g += (closed_eye(405, 1190, 26) if happy else eye(405, 1190, 11)) + blush(420, 1225, 16, 9)
    return g + "</g>"


def stage112():
    defs, b = undersea(112)
    ring = (790, 740)
    body = narwhal()
    body += circle(ring[0], ring[1], 96, "none", 0, 'stroke="#ffffff" stroke-width="30" stroke-opacity="0.75"')
    body += circle(ring[0], ring[1], 96, "none", 0, 'stroke="%s" stroke-width="6"' % INK)
    body += shine(ring[0] - 50, ring[1] - 60, 18, 8, -40, 0.9)
    tusk = [(522, 1072), ring]
    over = tube(path_d(tusk), "#fff6dc", 24, 8)
    for i in range(1, 9):
        x = 522 + (ring[0] - 522) * i / 9.5
        y = 1072 + (ring[1] - 1072) * i / 9.5
        over += ink_line("M%s %s l18 10" % (fmt(x - 9), fmt(y - 5)), 5)
    over += narwhal(True)
    over += circle(ring[0], ring[1], 96, "none", 0, 'stroke="#ffffff" stroke-width="30" stroke-opacity="0.75"')
    over += circle(ring[0], ring[1], 96, "none", 0, 'stroke="%s" stroke-width="6"' % INK)
    over += sparkle(640, 620, 28, "#fff6b0") + sparkle(930, 900, 22, "#fff6b0")
    frames = rising_bubbles([(600, 1200, 20), (700, 1050, 14), (880, 1300, 24), (160, 900, 16)])
    return Stage(112, ("Tusk through the ring!", "キバをわっかに通そう！", "Ta-da! A ring trick!",
                       "じゃーん！わっかの芸だよ！"), tusk, (defs, b), body, over=over, guide=False,
                 anim_before=(frames, 0.45))


def stage113():
    defs, b = undersea(113, "#8fe0f5", "#3f8fd8")
    cx, rim = 540, 1040
    body = ""
    for i, x in enumerate((390, 465, 540, 615, 690)):
        pts = [(x, rim + 10), (x + 30, rim + 130), (x - 20, rim + 260), (x + 25, rim + 380), (x, rim + 460)]
        body += tube(smooth_d(pts), "#ffb3d9", 18, 7)
    frill = "M345 %d " % rim + " ".join("Q%d %d %d %d" % (345 + 30 * i, rim + 50, 360 + 30 * i, rim) for i in range(13))
    body += path(frill + " Z", "#ff9ec4", 8)
    body += face(cx, rim - 100, 110, 15, 36)
    bell = half_ellipse(cx, rim, 190, 320)
    under = path(path_d(bell, True), "#ffc9e6", 10, 'fill-opacity="0.95"')
    under += shine(460, rim - 180, 30, 70, 25, 0.55) + circle(620, rim - 220, 18, "#ffffff", 0, 'fill-opacity="0.5"')
    over = face(cx, rim - 100, 110, 15, 36, True)
    frames = rising_bubbles([(200, 1200, 22), (860, 1100, 18), (780, 1400, 26), (300, 800, 14)])
    return Stage(113, ("A bell for the jellyfish!", "クラゲにかさをつけよう！", "Bloop! Off it floats.",
                       "ぷかぷか〜、おさんぽだ！"), bell, (defs, b), body, under=under, over=over, guide=False,
                 anim_before=(frames, 0.45), anim_after=(frames, 0.45))


def fish_small(cx, cy, s=1.0, color="#ffb12e"):
    g = poly([(cx + 50 * s, cy), (cx + 90 * s, cy - 30 * s), (cx + 90 * s, cy + 30 * s)], color, 6)
    return g + ellipse(cx, cy, 60 * s, 34 * s, color, 7) + eye(cx - 28 * s, cy - 6 * s, 7 * s)


def stage114():
    defs, b = seaside(114, "#a6e0ff", "#f2fbff", 1300)
    body = rect(640, 1220, 120, 400, "#a2703f", 14) + ellipse(700, 1222, 60, 16, "#c8874f", 8)
    body += ink_line("M670 1300 L730 1300 M660 1400 L740 1400", 6, "#8b5a3c")
    body += ink_line("M670 1170 L665 1220 M730 1170 L735 1220", 10, "#ffb12e")
    body += ellipse(720, 1090, 170, 120, "#ffffff") + path("M790 1040 Q900 1080 890 1170 Q830 1140 760 1130 Z", "#e3eaf5", 8)
    body += tube("M650 1010 Q610 930 650 840", "#ffffff", 70)
    body += circle(660, 780, 80, "#ffffff")
    body += path("M600 760 L240 820 Q230 832 250 842 L610 835 Z", "#ffb12e")
    body += eye(680, 755, 12) + blush(700, 800, 18, 10)
    body += fish_small(430, 950, 0.9)
    pouch = [(252, 844), (300, 960), (420, 1050), (545, 1030), (612, 940), (630, 850)]
    dense = catmull(pouch)
    over = path(smooth_d(pouch) + " L610 835 Z", "#ffd9a0", 9, 'fill-opacity="0.85"')
    over += fish_small(430, 950, 0.9) + ink_line(smooth_d(pouch), 9)
    over += circle(680, 755, 16, "#ffffff", 0) + closed_eye(680, 758, 26)
    return Stage(114, ("Give the pelican a pouch!", "ペリカンにのどぶくろを！", "Gulp! Fish for lunch.",
                       "ごっくん！おさかなランチ！"), dense, (defs, b), body, over=over, guide=False)


def mole(cx, cy, flip=False, happy=False):
    s = -1 if flip else 1
    g = ellipse(cx, cy, 70, 60, "#6d5a7a") + ellipse(cx + 10 * s, cy + 8, 22, 16, "#ff9ec4", 7)
    g += (closed_eye(cx - 18 + 10 * s, cy - 22, 18) + closed_eye(cx + 18 + 10 * s, cy - 22, 18) if happy else
          eye(cx - 18 + 10 * s, cy - 22, 7) + eye(cx + 18 + 10 * s, cy - 22, 7))
    g += ellipse(cx - 40 * s, cy + 40, 26, 16, "#ffc9a8", 6) + ellipse(cx + 20 * s, cy + 48, 26, 16, "#ffc9a8", 6)
    return g + blush(cx + 10 * s, cy + 10, 12, 7)


def stage115():
    defs, b = sky(115, "#a9e4ff", "#effbff", False)
    defs += linear("soil", [(0, "#c08a5c"), (1, "#8a5c3c")])
    b += rect(-20, 900, 1120, 1040, "url(#soil)", 0, 0) + rect(-20, 880, 1120, 40, "#8fd36a", 0, 0)
    for x, y, r in ((130, 1100, 30), (940, 1250, 36), (700, 1560, 28), (260, 1640, 40), (540, 1180, 0)):
        if r:
            b += ellipse(x, y, r * 1.4, r, "#a07650", 6)
    b += ink_line("M160 880 Q170 980 140 1040 M170 960 Q200 990 220 1000", 8, "#e8c89a")
    body = ""
    for x in (250, 830):
        body += path("M%d 905 Q%d 780 %d 905 Z" % (x - 120, x, x + 120), "#9a6a44")
        body += ellipse(x, 880, 40, 14, "#5a3a26", 0)
    body += mole(250, 815) + mole(830, 815, True)
    body += path("M430 905 Q450 1000 520 1040 Q600 1000 620 905", "none", 0)
    body += ellipse(540, 1500, 60, 16, "#ff9ec4", 6, 'transform="rotate(-8 540 1500)"')
    tunnel = [(250, 925), (272, 1130), (380, 1310), (540, 1370), (700, 1310), (808, 1130), (830, 925)]
    dense = catmull(tunnel)
    under = ink_line(smooth_d(tunnel), 120, "#5a3a26") + ink_line(smooth_d(tunnel), 96, "#7a5238")
    over = mole(540, 1330, False, True) + mole(250, 815, False, True) + mole(830, 815, True, True)
    over += heart(540, 760, 40, "#ff7f9e", 7)
    return Stage(115, ("Dig a tunnel to a friend!", "ともだちまでトンネルを！",
                       "Peekaboo, neighbour!", "ばあっ！こんにちは！"), dense, (defs, b), body,
                 under=under, over=over, guide=False)


def stage116():
    defs, b = sky(116, "#a9e4ff", "#f0fbff", False)
    b += path("M0 1560 Q300 1500 560 1540 T1080 1520 L1080 1920 L0 1920 Z", "#8fd36a", 0)
    body = '<g transform="translate(150 0)">' + path("M-170 660 L420 660 Q460 680 455 760 L470 1560 L-20 1560 Z", "#a89bb8")
    body += path("M-170 660 L420 660 Q460 680 455 760 L440 800 L-170 800 Z", "#8fd36a", 10)
    body += path("M-170 640 Q200 610 440 680 L440 700 Q220 660 -170 700 Z", "#5cb8ff", 8)
    for x, y in ((120, 1000), (300, 1200), (200, 1380), (360, 900)):
        body += ellipse(x, y, 50, 24, "#958aa8", 0)
    body += ellipse(690, 1420, 300, 90, "#5cb8ff") + ellipse(690, 1410, 220, 50, "#8fd3ff", 0)
    body += ellipse(930, 1470, 60, 30, "#a89bb8", 8) + ellipse(470, 1480, 50, 24, "#a89bb8", 8)
    # a duckling waiting in the pool
    body += ellipse(800, 1390, 50, 30, "#ffe14d") + circle(830, 1350, 26, "#ffe14d")
    body += poly([(852, 1352), (876, 1358), (852, 1364)], "#ffb12e", 5) + eye(836, 1344, 6) + "</g>"
    fall = [(595, 690), (650, 712), (695, 800), (716, 980), (728, 1180), (735, 1380)]
    dense = catmull(fall)
    over = tube(smooth_d(fall), "#5cb8ff", 80, 8)
    for dx in (-22, 0, 22):
        over += ink_line(smooth_d([(x + dx, y) for x, y in fall[2:]]), 6, "#ffffff", 'stroke-opacity="0.8"')
    over += poof(735, 1400, 0.9)
    over += closed_eye(986, 1346, 14)
    return Stage(116, ("Let the waterfall pour!", "たきの水をながそう！", "Splash! What a roar!",
                       "ザザーッ！すごいはくりょく！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(splash_frames([(735, 1390)]), 0.25))


def stage117():
    defs, b = background("#d4f5c8", "#f4fff0", 117, "#ffffff", (540, 960), 560)
    base, tip = (330, 1380), (760, 620)
    d = ((tip[0] - base[0]), (tip[1] - base[1]))
    l = math.hypot(*d)
    u = (d[0] / l, d[1] / l)
    n = (u[1], -u[0])  # towards the upper left

    def edge(side):
        return [(base[0] + u[0] * l * t + side * n[0] * 250 * math.sin(math.pi * t) ** 0.9,
                 base[1] + u[1] * l * t + side * n[1] * 250 * math.sin(math.pi * t) ** 0.9) for t in
                [i / 40 for i in range(41)]]

    left, right = edge(1), edge(-1)
    body = tube("M330 1380 Q300 1460 260 1520", "#5cae5a", 18)
    body += path(path_d(right + [base], True), "#6fd46a")
    body += ink_line(path_d([base, tip]), 8, "#3f9a4a")
    for t in (0.22, 0.42, 0.62, 0.8):
        p = (base[0] + u[0] * l * t, base[1] + u[1] * l * t)
        for side, col in ((-1, "#3f9a4a"), (1, "#5cae5a")):
            q = edge(side)[min(40, int((t + 0.09) * 40))]
            q = (p[0] + (q[0] - p[0]) * 0.88, p[1] + (q[1] - p[1]) * 0.88)
            body += ink_line("M%s %s L%s %s" % (fmt(p[0]), fmt(p[1]), fmt(q[0]), fmt(q[1])), 7, col)
            if side == 1:
                body += circle(q[0], q[1], 9, "#5cae5a", 0)
    body += circle(640, 1030, 34, "#dff6ff", 6, 'fill-opacity="0.8"') + shine(630, 1020, 8, 12, -30, 0.9)
    over = path(path_d(left + [base], True), "#7ddc73")
    over += path(path_d(right + [base], True), "none") + ink_line(path_d([base, tip]), 8, "#3f9a4a")
    for t in (0.22, 0.42, 0.62, 0.8):
        p = (base[0] + u[0] * l * t, base[1] + u[1] * l * t)
        for side in (-1, 1):
            q = edge(side)[min(40, int((t + 0.09) * 40))]
            q = (p[0] + (q[0] - p[0]) * 0.88, p[1] + (q[1] - p[1]) * 0.88)
            over += ink_line("M%s %s L%s %s" % (fmt(p[0]), fmt(p[1]), fmt(q[0]), fmt(q[1])), 7, "#3f9a4a")
    over += circle(640, 1030, 34, "#dff6ff", 6, 'fill-opacity="0.8"') + face(640, 1030, 26, 5, 12, True, False)
    over += sparkle(420, 820, 30, "#ffffff") + sparkle(820, 1060, 22, "#ffffff")
    return Stage(117, ("Finish the leaf!", "はっぱをしあげよう！", "Fresh and green!",
                       "みずみずしいはっぱ！"), left, (defs, b), body, over=over, guide=False,
                 answer_points=20)


STAGES = [stage101, stage102, stage103, stage104, stage105, stage106, stage107, stage108, stage109, stage110,
          stage111, stage112, stage113, stage114, stage115, stage116, stage117]
