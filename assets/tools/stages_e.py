"""Stages 51 to 75: letters and jewels, animals, the sea and the sky, the town and the playground."""
from stagekit import *
from stages_a import sky
from stages_b import room


# ---- helpers of this module -----------------------------------------------------------

def rot(points, cx, cy, deg):
    """POINTS turned DEG degrees (clockwise on screen) about (CX, CY)."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def heart(cx, cy, s, fill, outline=8, extra=""):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" %
         (fmt(cx), fmt(cy + 0.9 * s), fmt(cx - 1.3 * s), fmt(cy + 0.1 * s), fmt(cx - 0.9 * s), fmt(cy - 1.0 * s),
          fmt(cx), fmt(cy - 0.35 * s), fmt(cx + 0.9 * s), fmt(cy - 1.0 * s), fmt(cx + 1.3 * s), fmt(cy + 0.1 * s),
          fmt(cx), fmt(cy + 0.9 * s)))
    return path(d, fill, outline, extra)


def stars(seed, count=14, top=320, bottom=1500, color="#fff6b0"):
    out = ""
    x = seed * 4099 % 977
    for i in range(count):
        x = (x * 1103515245 + 12345) % 2147483648
        px = 70 + x % 940
        x = (x * 1103515245 + 12345) % 2147483648
        py = top + x % (bottom - top)
        out += sparkle(px, py, 10 + (x >> 8) % 14, color, 0.8)
    return out


def along(dense, step):
    """Points every STEP units along the dense polyline DENSE."""
    n = max(2, int(length(dense) / step) + 1)
    return resample(dense, n)


def sea(seed, top="#8fd3ff", bottom="#e6f7ff", water_y=1260):
    defs, body = background(top, bottom, seed)
    body += cloud(210, 380, 1.1) + cloud(860, 520, 0.8)
    defs += linear("sea", [(0, "#5cb8ff"), (1, "#2f86d6")])
    body += rect(-20, water_y, 1120, 1920 - water_y + 20, "url(#sea)", 0, 0)
    body += rect(-20, water_y, 1120, 26, "#9ad6ff", 0, 0)
    for x, y in ((120, water_y + 260), (430, water_y + 420), (800, water_y + 300), (620, water_y + 560)):
        body += ink_line("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x, y, x + 30, y - 18, x + 60, y, x + 90, y + 18,
                                                             x + 120, y), 8, "#ffffff", 'stroke-opacity="0.6"')
    return defs, body


# ---- 51 to 58 -------------------------------------------------------------------------

def stage51():
    defs, b = background("#cfe6ff", "#f4f9ff", 51, "#ffffff", (540, 940), 560)
    b += heart(180, 470, 40, "#ffb3cb", 0, 'fill-opacity="0.7"') + heart(900, 1380, 50, "#ffb3cb", 0,
                                                                          'fill-opacity="0.7"')
    body = shadow(540, 1220, 380, 34, 0.16)
    body += rect(170, 700, 740, 480, "#fff4e0", 26)
    body += poly([(178, 1172), (540, 905), (902, 1172)], "#ffe8c7", 8)
    # The flap stands open above the envelope, a letter peeking out: folding it down closes it.
    opened = rect(300, 560, 480, 150, "#ffffff", 12, 8) + heart(540, 630, 30, "#ff7fa0", 0)
    opened += poly([(176, 706), (540, 430), (904, 706)], "#ffd49a", 10)
    opened += ink_line("M210 700 L540 455 L870 700", 5, "#fff4e0", 'stroke-opacity="0.7"')
    flap = [(176, 706), (540, 985), (904, 706)]
    over = poly(flap, "#ffd49a", 10)
    over += ink_line("M200 720 L540 960 L880 720", 5, "#fff4e0", 'stroke-opacity="0.7"')
    over += circle(540, 965, 56, "#ff5e7e", 8) + heart(540, 965, 24, "#ffffff", 0)
    frames = []
    for k in range(3):
        f = ""
        for i, (x, y) in enumerate(((330, 640), (540, 600), (750, 640))):
            dy = ((k + i) % 3) * 55
            f += heart(x + (18 if (k + i) % 2 else -18), y - dy, 22 + 6 * ((k + i) % 2), "#ff7fa0", 6)
        frames.append(f)
    return Stage(51, ("Close the envelope's flap!", "封筒のふたをしめよう！", "Sealed with love!",
                      "気持ち、とどくかな？"), [(186, 712), (540, 982), (894, 712)], (defs, b), body, over=over,
                 guide=False, answer_points=15, anim_after=(frames, 0.35), before_extra=opened)


def stage52():
    defs, b = background("#f3d9ff", "#fff4ff", 52, "#ffffff", (540, 900), 560)
    defs += linear("velvet", [(0, "#8f7ae0"), (1, "#5f4bb8")], 0, 0, 1, 1)
    defs += linear("gem", [(0, "#9ff3ff"), (1, "#2bb3d9")], 0, 0, 1, 1)
    body = shadow(540, 1545, 300, 30, 0.18)
    body += rect(330, 1470, 420, 80, "#ffd23f", 20)
    bust = ("M470 730 L470 850 C470 925 330 935 260 1000 C190 1070 180 1230 215 1340 "
            "C400 1380 680 1380 865 1340 C900 1230 890 1070 820 1000 C750 935 610 925 610 850 L610 730 Z")
    body += rect(520, 1340, 40, 140, "#c99a1a", 0, 8)
    body += path(bust, "url(#velvet)")
    body += ellipse(540, 732, 70, 18, "#a897ee", 8)
    body += shine(300, 1180, 20, 100, 15, 0.25)
    pend = "M540 1150 C580 1190 605 1235 540 1310 C475 1235 500 1190 540 1150 Z"
    body += path(pend, "url(#gem)") + shine(524, 1215, 9, 22, 20, 0.8)
    body += circle(540, 1138, 14, "none", 7)
    chain = [(472, 850), (452, 960), (476, 1070), (540, 1126), (604, 1070), (628, 960), (608, 850)]
    dense = catmull(chain)
    over = ink_line(smooth_d(chain), 8, "#c99a1a")
    for x, y in along(dense, 24):
        over += circle(x, y, 10, "#ffd23f", 4)
    over += circle(540, 1138, 14, "none", 7)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate(((615, 1190, 26), (462, 1260, 20), (640, 1310, 16), (380, 840, 22),
                                       (710, 820, 18))):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), "#ffffff")
        frames.append(f)
    return Stage(52, ("Give the pendant a chain!", "ネックレスをつなごう！", "Simply dazzling!",
                      "キラキラでうっとり！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.4))


def note_face(cx, cy, color):
    s = ellipse(cx, cy, 100, 72, color, 10, 'transform="rotate(-20 %d %d)"' % (cx, cy))
    s += eye(cx - 30, cy - 8, 10) + eye(cx + 22, cy - 22, 10) + blush(cx - 50, cy + 22, 15, 9) + \
        blush(cx + 42, cy + 4, 15, 9)
    s += ink_line("M%d %d Q%d %d %d %d" % (cx - 18, cy + 16, cx, cy + 30, cx + 16, cy + 8), 6)
    return s


def stage53():
    defs, b = background("#c8f5e4", "#f0fff8", 53, "#ffffff", (540, 940), 560)
    for y in (620, 720, 820, 920, 1020):
        b += ink_line("M60 %d L1020 %d" % (y + 200, y + 200), 6, "#9fdcc5", 'stroke-opacity="0.6"')
    body = shadow(540, 1330, 300, 26, 0.12)
    body += ink_line("M408 1170 L408 795", 16)
    body += poly([(398, 760), (742, 660), (742, 745), (398, 845)], INK, 0)
    body += note_face(318, 1190, "#ff8fb3") + note_face(640, 1095, "#7ad3ff")
    stem = [(730, 1078), (730, 690)]
    over = ink_line(path_d(stem), 16)
    return Stage(53, ("Give the note its stem!", "音符のぼうをかこう！", "Now they're in harmony!",
                      "ふたりでハモろう！"), stem, (defs, b), body, over=over, guide=False)


def stage54():
    defs, b = sky(54, "#9fdcff", "#eaf8ff", True, "#b4e38a", "#97d06c")
    body = shadow(420, 1490, 240, 26, 0.16)
    # the tree with the tasty leaves
    body += rect(880, 760, 70, 760, "#a2703f", 20)
    for x, y, r in ((820, 640, 110), (960, 600, 120), (900, 500, 110), (1010, 720, 90), (780, 760, 80)):
        body += circle(x, y, r, "#6fd46a", 0)
    # giraffe body, legs, tail
    for x in (250, 320, 470, 540):
        body += rect(x - 22, 1220, 44, 270, "#ffc94d", 16) + rect(x - 24, 1462, 48, 30, "#8b5a3c", 10)
    body += ink_line("M215 1180 Q170 1240 180 1300", 10) + circle(180, 1305, 14, "#8b5a3c", 0)
    body += ellipse(400, 1200, 210, 110, "#ffc94d")
    for x, y, r in ((300, 1170, 32), (390, 1230, 28), (470, 1150, 30), (250, 1250, 20), (540, 1230, 22)):
        body += circle(x, y, r, "#d9913a", 0)
    # head, waiting up by the leaves
    hx, hy = 760, 650
    body += ink_line("M%d %d L%d %d M%d %d L%d %d" % (hx - 20, hy - 50, hx - 30, hy - 110, hx + 20, hy - 55, hx + 22,
                                                      hy - 115), 12)
    body += circle(hx - 30, hy - 115, 16, "#8b5a3c", 6) + circle(hx + 22, hy - 120, 16, "#8b5a3c", 6)
    body += ellipse(hx - 70, hy - 35, 36, 18, "#ffc94d", 8, 'transform="rotate(-25 %d %d)"' % (hx - 70, hy - 35))
    body += ellipse(hx, hy, 88, 70, "#ffc94d")
    body += ellipse(hx + 55, hy + 22, 52, 40, "#ffe3a3", 8)
    body += circle(hx + 45, hy + 14, 6, INK, 0) + circle(hx + 72, hy + 14, 6, INK, 0)
    body += eye(hx - 10, hy - 18, 13) + blush(hx - 30, hy + 20, 18, 11)
    body += ink_line("M%d %d Q%d %d %d %d" % (hx + 35, hy + 45, hx + 55, hy + 55, hx + 75, hy + 42), 6)
    body += path("M838 676 C870 650 900 660 905 690 C880 700 858 700 838 676 Z", "#5cc45a", 6)
    neck = [(500, 1130), (580, 960), (660, 820), (730, 705)]
    under = tube(smooth_d(neck), "#ffc94d", 96)
    dense = catmull(neck)
    for t, r in ((0.2, 24), (0.42, 20), (0.62, 22), (0.82, 16)):
        x, y = dense[int(t * (len(dense) - 1))]
        under += circle(x + (14 if t > 0.5 else -12), y, r, "#d9913a", 0)
    under += ink_line(smooth_d([(470, 1110), (545, 955), (622, 815), (690, 700)]), 14, "#c8874f")
    return Stage(54, ("Stretch the giraffe's neck!", "キリンの首をのばそう！", "Mmm, the tastiest leaves!",
                      "高い葉っぱもパクッ！"), dense, (defs, b), body, under=under, guide=False)


def stage55():
    defs, b = sky(55, "#c2f0d0", "#f2fff5", True, "#a6e38a", "#86cf68")
    body = shadow(540, 1480, 260, 30, 0.18)
    body += ellipse(540, 1370, 230, 140, "#ffffff")
    body += ellipse(430, 1470, 70, 34, "#ffffff") + ellipse(650, 1470, 70, 34, "#ffffff")
    left = [(480, 830), (430, 640), (420, 500), (455, 420), (505, 470), (530, 640), (530, 830)]
    body += path(smooth_d(left, True), "#ffffff") + path(smooth_d([(480, 800), (455, 640), (452, 520), (470, 470),
                                                                   (495, 520), (505, 640), (510, 800)], True),
                                                         "#ffc2d6", 0)
    body += circle(540, 1010, 250, "#ffffff")
    body += eye(455, 980, 20) + eye(625, 980, 20) + blush(410, 1060, 36, 20) + blush(670, 1060, 36, 20)
    body += poly([(522, 1040), (558, 1040), (540, 1060)], "#ff7f9e", 6)
    body += ink_line("M540 1060 L540 1085 M505 1085 Q522 1105 540 1085 Q558 1105 575 1085", 7)
    body += rect(522, 1092, 36, 34, "#ffffff", 6, 6)
    for s in (-1, 1):
        for dy in (-14, 14):
            body += ink_line("M%d %d L%d %d" % (540 + s * 95, 1060 + dy, 540 + s * 185, 1050 + dy * 2), 5)
    ear = [(600, 830), (605, 660), (630, 500), (680, 440), (728, 500), (742, 660), (718, 830)]
    inner = [(632, 800), (635, 660), (652, 535), (680, 495), (706, 535), (712, 660), (692, 800)]
    under = path(smooth_d(ear, True), "#ffffff") + path(smooth_d(inner, True), "#ffc2d6", 0)
    return Stage(55, ("The bunny lost an ear!", "うさぎの耳をもう一本かこう！", "Now it's all ears!",
                      "これでよーく聞こえるね！"), catmull(ear), (defs, b), body, under=under, guide=False,
                 answer_points=18)


def bird_body(cx, cy, color="#ffb347"):
    s = poly([(cx - 50, cy + 5), (cx - 95, cy - 20), (cx - 90, cy + 30)], color)
    s += circle(cx, cy, 58, color) + ellipse(cx + 8, cy + 22, 34, 26, "#fff1d6", 0)
    s += eye(cx + 22, cy - 16, 10) + blush(cx + 34, cy + 8, 13, 8)
    s += poly([(cx + 52, cy - 10), (cx + 86, cy + 2), (cx + 52, cy + 14)], "#ff8a3d", 7)
    return s


def stage56():
    defs, b = sky(56, "#a8dcff", "#eef8ff", True, "#a6e38a", "#86cf68")
    body = shadow(270, 1500, 150, 22, 0.18)
    body += path("M195 1510 C225 1420 230 1200 225 620 L320 620 C315 1200 320 1420 350 1510 Z", "#a2703f")
    body += ink_line("M255 900 Q270 960 258 1020 M290 1200 Q280 1260 292 1320", 6, "#7d5230")
    for x, y, r in ((170, 560, 120), (300, 480, 140), (420, 590, 110), (260, 650, 110), (110, 690, 80)):
        body += circle(x, y, r, "#5cc45a")
    for x, y, r in ((170, 560, 120), (300, 480, 140), (420, 590, 110), (260, 650, 110), (110, 690, 80)):
        body += circle(x, y, r - 10, "#6fd46a", 0)
    body += circle(230, 520, 18, "#ff6f61", 6) + circle(370, 600, 16, "#ff6f61", 6)
    bx, by = 730, 895
    grow = 'transform="matrix(1.3 0 0 1.3 %s %s)"' % (fmt(-0.3 * bx), fmt(-0.3 * (by + 58)))
    body += '<g %s>%s</g>' % (grow, bird_body(bx, by))
    # Level, from the trunk to just past the bird: a straight branch is the natural one.
    branch = [(318, 972), (560, 962), (800, 955)]
    dense = catmull(branch)
    over = tube(smooth_d(branch), "#a2703f", 32)
    over += path("M560 1000 C580 940 640 930 660 940 C640 985 600 1000 560 1000 Z", "#6fd46a", 8)
    over += path("M800 955 C840 917 890 922 910 937 C880 972 840 977 800 955 Z", "#6fd46a", 8)
    over += '<g %s>%s</g>' % (grow, ellipse(bx - 18, by + 8, 40, 24, "#ff9a3d", 8, 'transform="rotate(20 %d %d)"' % (bx - 18, by + 8)))
    over += ink_line("M712 955 L708 978 M752 955 L756 978", 8, "#ff8a3d")
    frames = []
    for k in range(2):
        if k == 0:
            wing = [(bx - 10, by - 10), (bx - 70, by - 110), (bx - 20, by - 95), (bx + 15, by - 25)]
        else:
            wing = [(bx - 10, by + 5), (bx - 80, by + 70), (bx - 30, by + 75), (bx + 15, by + 15)]
        f = '<g %s>%s</g>' % (grow, path(smooth_d(wing, True), "#ff9a3d", 8))
        f += ink_line("M%d %d Q%d %d %d %d" % (bx - 120, by + 40 - 30 * k, bx - 140, by + 20, bx - 160, by + 40 - 30 * k),
                      6, "#ffffff")
        frames.append(f)
    return Stage(56, ("Grow a branch for the bird!", "小鳥がとまれる枝をかこう！", "Ahh, a nice place to rest!",
                      "ふう、ひと休み！"), dense, (defs, b), body, over=over, guide=False,
                 anim_before=(frames, 0.22))


def stage57():
    defs = linear("bg", [(0, "#d9d3ff"), (0.22, "#8a7fe0"), (0.6, "#4a40a8"), (1, "#2e2876")]) + GLOW_DEF
    b = '<rect x="0" y="0" width="1080" height="1920" fill="url(#bg)"/>' + dots(57, "#ffffff")
    b += stars(57, 16, 480, 1500)
    body = circle(860, 1330, 120, "#ff9ad0") + circle(820, 1300, 24, "#ff7fbf", 0) + \
        circle(900, 1380, 16, "#ff7fbf", 0) + shine(820, 1270, 18, 34, -30, 0.4)
    body += circle(180, 520, 50, "#7ad3ff") + circle(168, 508, 10, "#5cb8ff", 0)
    cx, cy, a = 770, 610, 40
    t = 'transform="rotate(%d %d %d)"' % (a, cx, cy)
    rocket = path("M%d %d C%d %d %d %d %d %d L%d %d L%d %d C%d %d %d %d %d %d Z" % (
        cx, cy - 210, cx + 70, cy - 150, cx + 85, cy - 60, cx + 80, cy + 40, cx + 70, cy + 140, cx - 70, cy + 140,
        cx - 80, cy + 40, cx - 85, cy - 60, cx, cy - 210), "#ffffff")
    fins = poly([(cx - 75, cy + 30), (cx - 140, cy + 140), (cx - 75, cy + 130)], "#ff5e5e") + \
        poly([(cx + 75, cy + 30), (cx + 140, cy + 140), (cx + 75, cy + 130)], "#ff5e5e")
    nose = path("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
        cx, cy - 210, cx + 45, cy - 175, cx + 62, cy - 140, cx + 66, cy - 115, cx - 66, cy - 115, cx - 62, cy - 140,
        cx - 45, cy - 175, cx, cy - 210), "#ff5e5e")
    window = circle(cx, cy - 20, 42, "#7ad3ff") + shine(cx - 14, cy - 34, 10, 18, -30, 0.7)
    nozzle = rect(cx - 45, cy + 140, 90, 36, "#9aa0b8", 8)
    body += "<g %s>%s%s%s%s%s%s</g>" % (t, fins, rocket, nose, window, nozzle, "")
    # The moon it took off from, with the launch pad the trail leads back to.
    body += circle(90, 1520, 150, "#b8b4d6") + circle(60, 1470, 24, "#a09cc4", 0) + circle(150, 1580, 16, "#a09cc4", 0)
    body += rect(70, 1365, 110, 26, "#9aa0b8", 8) + ink_line("M90 1391 L80 1420 M160 1391 L170 1420", 10)
    nx, ny = rot([(cx, cy + 185)], cx, cy, a)[0]
    dx, dy = -math.sin(math.radians(a)), math.cos(math.radians(a))
    px, py = dy, -dx
    trail = []
    for i in range(9):
        t1 = i / 8
        off = 0
        trail.append((nx + dx * 820 * t1 + px * off, ny + dy * 820 * t1 + py * off))
    dense = catmull(trail)
    # A player may draw the climb as a launch goes: straight up off the pad, then leaning
    # over into the rocket's line.
    pad_x, pad_y = trail[-1]
    climb = cubic((nx, ny), (nx + dx * 250, ny + dy * 250), (pad_x, pad_y - 450), (pad_x, pad_y))
    over = ink_line(smooth_d(trail), 96, "#ffd23f", 'stroke-opacity="0.35"') + ink_line(smooth_d(trail), 50,
                                                                                         "#fff6d0")
    puffs = along(dense, 70)[1:]
    for i, (x, y) in enumerate(puffs):
        r = 26 + 30 * i / len(puffs) + 6 * (i % 2)
        over += circle(x + (8 if i % 2 else -8), y, r, "#ffffff", 0, 'fill-opacity="0.85"')
    flame = rot([(cx - 40, cy + 176), (cx, cy + 290), (cx + 40, cy + 176)], cx, cy, a)
    over += path(smooth_d(flame), "#ff8a3d", 8) + path(smooth_d(rot([(cx - 20, cy + 178), (cx, cy + 240),
                                                                     (cx + 20, cy + 178)], cx, cy, a)), "#ffe14d", 0)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate(((420, 420, 26), (960, 840, 22), (300, 960, 20), (620, 1460, 24),
                                       (120, 1200, 18))):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), "#fff6b0")
        frames.append(f)
    return Stage(57, ("Light up the rocket's trail!", "ロケットの煙をかこう！", "3, 2, 1... blast off!",
                      "3、2、1、発射！"), dense, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.35), readings=[climb])


def stage58():
    defs, b = sea(58)
    body = ""
    main = [(588, 600), (588, 1262), (905, 1262)]
    jib = [(533, 690), (533, 1262), (300, 1262)]
    body += poly(main, "#ffffff") + ink_line("M600 800 L680 1250", 6, "#d8e6f5")
    body += poly(jib, "#ffe9a8")
    hull = "M210 1290 L880 1290 C860 1370 810 1420 760 1430 L330 1430 C280 1420 240 1370 210 1290 Z"
    body += path(hull, "#ff6f61") + rect(210, 1290, 670, 30, "#ffffff", 10, 8)
    for x in (360, 470, 580):
        body += circle(x, 1372, 20, "#bfe6ff", 8)
    body += ink_line("M200 1460 Q320 1440 440 1460 T680 1460 T900 1460", 12, "#ffffff", 'stroke-opacity="0.8"')
    mast = [(560, 1288), (560, 580)]
    over = tube(path_d(mast), "#c8874f", 22) + circle(560, 570, 16, "#ffd23f", 8)
    frames = []
    for k in range(2):
        w = 30 if k == 0 else -30
        f = path("M572 585 Q620 %d 680 600 Q650 625 680 650 Q620 %d 572 650 Z" % (585 + w, 650 + w), "#ff5e7e", 8)
        frames.append(f)
    return Stage(58, ("Raise the sailboat's mast!", "ヨットにマストを立てよう！", "Full sail ahead!",
                      "いざ、出航！"), mast, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.4))



# ---- 59 to 66 -------------------------------------------------------------------------

def tshirt(cx, top, color, w=300, h=420):
    """A T-shirt hanging with its shoulders at TOP."""
    x0, x1 = cx - w / 2, cx + w / 2
    pts = [(cx - 70, top), (x0, top), (x0 - 110, top + 110), (x0 - 50, top + 180), (x0, top + 130), (x0, top + h),
           (x1, top + h), (x1, top + 130), (x1 + 50, top + 180), (x1 + 110, top + 110), (x1, top), (cx + 70, top)]
    d = path_d(pts) + " Q%s %s %s %s Z" % (fmt(cx), fmt(top + 80), fmt(cx - 70), fmt(top))
    return path(d, color)


def stage59():
    defs, b = room(59, "#dff1ff", "#f4faff", "#e8c9a0", "#d4b088")
    b += rect(40, 560, 1000, 840, "#fff7ec", 30, 10)
    b += rect(70, 590, 940, 780, "#f3e4cf", 20, 0)
    body = rect(60, 770, 960, 34, "#c8874f", 17)
    body += rect(70, 740, 40, 90, "#9c6b4a", 10, 8) + rect(970, 740, 40, 90, "#9c6b4a", 10, 8)
    # the other garments already hung up, at the sides
    body += ink_line("M165 830 L165 870 M915 830 L915 870", 10, "#9aa0b8")
    body += ink_line("M165 815 Q165 760 190 760 Q215 760 215 790", 10, "#9aa0b8")
    body += ink_line("M915 815 Q915 760 940 760 Q965 760 965 790", 10, "#9aa0b8")
    body += path("M95 880 L235 880 L250 1250 L80 1250 Z", "#9ee07a")
    body += path("M845 880 L985 880 L1000 1250 L830 1250 Z", "#ffd23f")
    body += ink_line("M95 880 L165 865 L235 880 M845 880 L915 865 L985 880", 10, "#9aa0b8")
    # the shirt on its hanger, still without a hook
    body += tshirt(540, 1000, "#ff7a9c")
    body += circle(480, 1200, 20, "#ffffff", 0, 'fill-opacity="0.8"') + circle(600, 1280, 16, "#ffffff", 0,
                                                                                'fill-opacity="0.8"')
    body += heart(540, 1170, 44, "#ffffff", 0, 'fill-opacity="0.9"')
    body += ink_line("M540 930 L360 1010 M540 930 L720 1010", 14, "#c8874f")
    body += ink_line("M540 930 L360 1010 L720 1010 Z", 12, "none")
    body += circle(540, 930, 14, "#c8874f", 6)
    hook = [(540, 918), (540, 830)] + arc(590, 825, 50, 180, 360, 24)[1:] + [(640, 860)]
    over = ink_line(smooth_d(hook[:2]) + " " + smooth_d(hook[1:]).replace("M", "L", 1), 30)
    over += ink_line(smooth_d(hook[:2]) + " " + smooth_d(hook[1:]).replace("M", "L", 1), 14, "#cfd8e3")
    over += sparkle(700, 760, 34, "#ffffff") + sparkle(380, 820, 24, "#ffffff") + sparkle(760, 1060, 20, "#ffffff")
    over += heart(470, 1080, 26, "#ff7fa0", 0)
    over += circle(540, 930, 14, "#c8874f", 6)
    return Stage(59, ("The hanger needs a hook!", "ハンガーにフックをつけよう！", "Neat and tidy!",
                      "きちんとおかたづけ！"), hook, (defs, b), body, over=over, guide=False, answer_points=18)


def stage60():
    defs, b = background("#ffe1c9", "#fff6ee", 60, "#ffffff", (540, 950), 560)
    body = shadow(540, 1470, 260, 28, 0.14)
    body += path("M250 1480 C260 1330 360 1270 540 1270 C720 1270 820 1330 830 1480 Z", "#3d4a8a")
    body += poly([(470, 1275), (540, 1390), (610, 1275)], "#ffffff", 8)
    body += poly([(540, 1300), (470, 1270), (470, 1330)], "#ff5e5e", 8) + \
        poly([(540, 1300), (610, 1270), (610, 1330)], "#ff5e5e", 8) + circle(540, 1300, 14, "#ff5e5e", 8)
    body += ellipse(270, 960, 40, 56, "#ffd2b0") + ellipse(810, 960, 40, 56, "#ffd2b0")
    body += ellipse(540, 990, 260, 280, "#ffd9bd")
    # top hat
    body += ellipse(540, 735, 300, 46, "#3d3357", 0)
    body += rect(370, 430, 340, 310, "#4a4066", 20) + rect(370, 650, 340, 50, "#ff8fb3", 0, 0)
    body += ink_line("M370 650 L710 650 M370 700 L710 700", 8)
    body += ellipse(540, 735, 300, 46, "#4a4066")
    body += ink_line("M380 870 Q430 845 470 870", 10)
    body += ink_line("M610 870 Q650 845 700 870", 10)
    body += eye(430, 925, 18) + eye(650, 925, 18)
    body += circle(650, 925, 50, "#dff3ff", 8, 'fill-opacity="0.45"') + ink_line("M690 955 Q720 1040 700 1120", 5,
                                                                                  "#c99a1a")
    body += ellipse(540, 1010, 52, 44, "#ffb89a", 8) + shine(525, 995, 12, 8, 0, 0.6)
    body += blush(380, 1040, 30, 17) + blush(700, 1040, 30, 17)
    body += ink_line("M505 1150 Q540 1170 575 1150", 8)
    tache = [(440, 1050), (405, 1025), (375, 1045), (385, 1080), (430, 1098), (490, 1090), (540, 1068),
             (590, 1090), (650, 1098), (695, 1080), (705, 1045), (675, 1025), (640, 1050)]
    dense = catmull(tache)
    over = ink_line(smooth_d(tache), 40) + ink_line(smooth_d(tache), 22, "#7a4a2e")
    over += ellipse(540, 1010, 52, 44, "#ffb89a", 8) + shine(525, 995, 12, 8, 0, 0.6)
    over += ink_line("M495 1150 Q540 1185 585 1150", 8)
    return Stage(60, ("Draw a curly moustache!", "くるりんおひげをかこう！", "Splendid, old chap!",
                      "ダンディでしょう？"), dense, (defs, b), body, over=over, guide=False, answer_points=24)


def stage61():
    defs, b = background("#bfe9ff", "#effaff", 61, "#ffffff", (560, 940), 560)
    b += path("M0 1420 L1080 1420 L1080 1920 L0 1920 Z", "#6fc37a", 0) + \
        ink_line("M0 1430 L1080 1430", 14, "#ffffff")
    defs += radial("felt", [(0, "#f3ff8a", 1), (1, "#bde03a", 1)], 0.4, 0.35, 0.7)
    body = shadow(560, 1405, 250, 28, 0.2)
    # racket behind the ball
    rk = 'transform="rotate(-35 300 1000)"'
    body += "<g %s>%s%s</g>" % (rk, rect(282, 1150, 36, 280, "#ff6f61", 14) + rect(290, 1080, 20, 90, "#9aa0b8", 6, 6), "")
    strings = ""
    for i in range(-4, 5):
        strings += ink_line("M%d %d L%d %d" % (300 + i * 30, 950 - 175 * math.sqrt(1 - (i / 5) ** 2),
                                               300 + i * 30, 950 + 175 * math.sqrt(1 - (i / 5) ** 2)), 4, "#ffffff")
        strings += ink_line("M%d %d L%d %d" % (300 - 140 * math.sqrt(1 - (i / 5) ** 2), 950 + i * 36,
                                               300 + 140 * math.sqrt(1 - (i / 5) ** 2), 950 + i * 36), 4, "#ffffff")
    body += "<g %s>%s</g>" % (rk, strings)
    body += "<g %s>%s</g>" % (rk, '<ellipse cx="300" cy="950" rx="150" ry="190" fill="none" stroke="%s" '
                                   'stroke-width="26"/><ellipse cx="300" cy="950" rx="150" ry="190" fill="none" '
                                   'stroke="#5cb8ff" stroke-width="12"/>' % INK)
    body += circle(580, 960, 270, "url(#felt)") + shine(470, 850, 40, 80, -35, 0.45)
    seam = [(340, 845), (420, 805), (520, 862), (580, 960), (640, 1058), (740, 1115), (820, 1075)]
    dense = catmull(seam)
    for x, y in along(dense, 40)[1:-1]:
        body += circle(x, y, 7, "#a8c82e", 0)
    over = ink_line(smooth_d(seam), 26, "#ffffff") + ink_line(smooth_d(seam), 6, "#e8f5c8")
    return Stage(61, ("Draw the ball's seam!", "テニスボールの線をかこう！", "Game, set, match!",
                      "ナイスショット！"), dense, (defs, b), body, over=over, guide=False, answer_points=18)


def stage62():
    defs, b = sky(62, "#ffcf9e", "#fff1e0", False)
    b += path("M0 1430 Q300 1390 560 1420 T1080 1410 L1080 1920 L0 1920 Z", "#b5d67a", 0)
    b += path("M0 1520 Q320 1480 640 1520 T1080 1500 L1080 1920 L0 1920 Z", "#97c25e", 0)
    defs += linear("rock", [(0, "#a0785a"), (1, "#7a563c")])
    body = shadow(540, 1450, 400, 34, 0.18)
    body += path("M130 1460 L430 770 Q540 740 650 770 L950 1460 Z", "url(#rock)")
    body += path("M430 770 Q540 740 650 770 L600 850 Q540 830 480 850 Z", "#6b4a32", 0)
    body += ellipse(540, 775, 110, 26, "#ff7a3d", 8)
    body += path("M570 782 C585 790 600 800 596 818 C590 830 578 826 578 812 C578 800 566 792 556 788 Z", "#ff5a1f", 6)
    body += ink_line("M280 1320 Q320 1290 360 1330 M720 1240 Q760 1210 800 1250", 8, "#6b4a32")
    for x, y, r in ((520, 640, 60), (590, 580, 70), (500, 520, 50), (640, 480, 55)):
        body += circle(x, y, r, "#c9c3d6", 0, 'fill-opacity="0.9"')
    body += eye(480, 1100, 16) + eye(600, 1100, 16) + ink_line("M510 1150 Q540 1170 570 1150", 8)
    lava = [(590, 790), (650, 890), (630, 1000), (720, 1110), (715, 1230), (820, 1390)]
    # A worn channel down the flank from the drip to a scorched hollow at the foot: the way
    # the lava ran before, and will again.
    body += ink_line(smooth_d(lava), 40, "#6b4a32", 'stroke-opacity="0.55"') + ellipse(820, 1400, 56, 17, "#6b4a32", 0)
    dense = catmull(lava)
    over = ink_line(smooth_d(lava), 64) + ink_line(smooth_d(lava), 44, "#ff5a1f") + \
        ink_line(smooth_d(lava), 16, "#ffd23f")
    over += ellipse(820, 1400, 60, 20, "#ff5a1f", 8)
    over += ellipse(540, 775, 110, 26, "#ff7a3d", 8) + ellipse(540, 772, 60, 10, "#ffd23f", 0)
    over += ink_line("M500 1165 Q540 1190 580 1165", 8)
    frames = []
    for k in range(3):
        f = ""
        for i, (x, r) in enumerate(((530, 44), (600, 36), (470, 32))):
            y = 430 - ((k + i) % 3) * 50
            f += circle(x + ((k + i) % 2) * 20, y, r, "#b7b0c9", 0, 'fill-opacity="0.75"')
        for i, (x, y) in enumerate(((470, 720), (610, 700), (560, 690))):
            if (k + i) % 3 != 2:
                f += circle(x + (i - 1) * 20 * k, y - 40 * k, 12, "#ffb12e", 5)
        frames.append(f)
    return Stage(62, ("Let the lava flow!", "溶岩を流そう！", "Hot hot hot!", "あちちち！"),
                 dense, (defs, b), body, over=over, guide=False, answer_points=18, anim_after=(frames, 0.3))


def house(cx, base, s=1.0):
    w, h = 280 * s, 200 * s
    x0 = cx - w / 2
    o = rect(x0, base - h, w, h, "#fff1d6")
    o += poly([(x0 - 30 * s, base - h + 10), (cx, base - h - 150 * s), (x0 + w + 30 * s, base - h + 10)], "#ff6f61")
    o += rect(cx - 35 * s, base - 110 * s, 70 * s, 110 * s, "#a2703f", 12 * s, 8)
    o += rect(x0 + 30 * s, base - h + 50 * s, 60 * s, 55 * s, "#bfe6ff", 8, 8)
    o += rect(x0 + w - 90 * s, base - h + 50 * s, 60 * s, 55 * s, "#bfe6ff", 8, 8)
    o += rect(cx + 60 * s, base - h - 120 * s, 36 * s, 80 * s, "#c8874f", 4, 8)
    return o


def stage63():
    defs, b = sky(63, "#9fdcff", "#eaf8ff", False)
    b += path("M0 900 Q280 820 560 880 T1080 860 L1080 1920 L0 1920 Z", "#a6e38a", 0)
    b += path("M0 1150 Q300 1080 640 1140 T1080 1120 L1080 1920 L0 1920 Z", "#8fd66f", 0)
    b += path("M0 1400 Q320 1340 620 1400 T1080 1380 L1080 1920 L0 1920 Z", "#7cc65a", 0)
    body = ""
    # a pond and a grove the road winds around
    body += ellipse(290, 1290, 150, 60, "#7cc8f5") + ellipse(250, 1275, 60, 14, "#ffffff", 0, 'fill-opacity="0.6"')
    body += ellipse(330, 1280, 22, 16, "#ffffff", 6) + circle(350, 1262, 13, "#ffffff", 6) + \
        poly([(361, 1260), (378, 1265), (361, 1270)], "#ffb12e", 4)
    for x, y, s in ((180, 880, 1.0), (920, 1420, 0.9), (760, 1180, 1.1), (880, 1140, 1.0), (830, 1240, 0.9)):
        body += rect(x - 12 * s, y - 20 * s, 24 * s, 70 * s, "#a2703f", 6, 6)
        body += circle(x, y - 60 * s, 60 * s, "#5cc45a", 8)
    body += house(780, 880, 1.0)
    body += ellipse(780, 888, 60, 12, "#d8c9a8", 0)
    # the little car waiting at the start
    cx, cy = 200, 1520
    car = rect(cx - 90, cy - 60, 180, 60, "#5cb8ff", 20) + path("M%d %d L%d %d L%d %d L%d %d Z" % (
        cx - 50, cy - 60, cx - 30, cy - 110, cx + 40, cy - 110, cx + 60, cy - 60), "#5cb8ff")
    car += rect(cx - 22, cy - 98, 50, 34, "#dff3ff", 6, 6) + circle(cx - 50, cy, 24, INK, 0) + \
        circle(cx + 50, cy, 24, INK, 0) + circle(cx - 50, cy, 9, "#ffffff", 0) + circle(cx + 50, cy, 9, "#ffffff", 0)
    body += car
    # From the car to the door the way is clear: the road bends only gently.
    road = [(300, 1500), (450, 1310), (610, 1090), (760, 895)]
    dense = catmull(road)
    over = ink_line(smooth_d(road), 96) + ink_line(smooth_d(road), 78, "#c9c0b2")
    dashes = along(dense, 46)
    for i in range(1, len(dashes) - 1, 2):
        (x0, y0), (x1, y1) = dashes[i], dashes[i + 1]
        over += ink_line("M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), 8, "#ffffff")
    over += house(780, 880, 1.0) + car
    return Stage(63, ("Draw the road home!", "おうちまで道をつなごう！", "Home sweet home!", "ただいま〜！"),
                 dense, (defs, b), body, over=over, guide=False, answer_points=20)


def stage64():
    defs, b = background("#d8f5c8", "#f4fff0", 64, "#ffffff", (540, 960), 560)
    defs += radial("apple", [(0, "#ff7a7a", 1), (1, "#d81f3a", 1)], 0.38, 0.35, 0.75)
    body = shadow(540, 1300, 280, 32, 0.18)
    body += path("M540 780 C400 680 220 760 230 980 C240 1180 380 1300 470 1290 C510 1285 520 1270 540 1270 "
                 "C560 1270 570 1285 610 1290 C700 1300 840 1180 850 980 C860 760 680 680 540 780 Z", "url(#apple)")
    body += shine(360, 890, 36, 80, -20, 0.45)
    body += ink_line("M540 790 Q530 720 560 660", 18, "#7a4a2e")
    body += path("M555 700 C600 620 690 620 720 640 C690 700 610 720 555 700 Z", "#6fd46a", 8)
    body += ellipse(690, 930, 42, 34, "#5a1220", 8)
    hx, hy = 925, 815
    head = circle(hx, hy, 44, "#ff9ed0") + eye(hx - 14, hy - 6, 9) + eye(hx + 16, hy - 8, 9) + \
        ink_line("M%d %d Q%d %d %d %d" % (hx - 12, hy + 16, hx + 2, hy + 28, hx + 16, hy + 14), 6) + \
        blush(hx + 30, hy + 12, 10, 7)
    head += ink_line("M%d %d Q%d %d %d %d" % (hx - 10, hy - 42, hx - 20, hy - 80, hx - 40, hy - 86), 6)
    head += circle(hx - 40, hy - 86, 9, "#ffd23f", 5)
    body += head
    worm = [(690, 930), (750, 885), (800, 895), (860, 840), (910, 830)]
    dense = catmull(worm)
    over = tube(smooth_d(worm), "#ff9ed0", 44)
    for x, y in along(dense, 34)[1:-1]:
        over += circle(x, y, 5, "#ff7fbf", 0)
    over += ellipse(690, 930, 42, 34, "none", 8)
    over += head
    return Stage(64, ("Help the worm wiggle out!", "虫くんをにょろっと出そう！", "Hi! I live here now!",
                      "ここ、ぼくのおうち！"), dense, (defs, b), body, over=over, guide=False, answer_points=16)


def stage65():
    defs, b = sky(65, "#a9b9dc", "#e6edf8", True, "#9fd27f", "#86c06a")
    body = shadow(540, 1430, 320, 30, 0.2)
    wall = [(330, 1420), (330, 1020), (540, 810), (750, 1020), (750, 1420)]
    body += poly(wall, "#ffb35c")
    for y in (1100, 1180, 1260, 1340):
        body += ink_line("M340 %d L740 %d" % (y, y), 5, "#e8913a")
    body += path("M440 1420 L440 1220 C440 1130 640 1130 640 1220 L640 1420 Z", "#5a4438")
    # the puppy peeking out
    body += circle(540, 1300, 82, "#f5d7a8")
    body += ellipse(470, 1290, 26, 52, "#c8874f") + ellipse(610, 1290, 26, 52, "#c8874f")
    body += eye(512, 1290, 11) + eye(568, 1290, 11) + ellipse(540, 1325, 16, 12, INK, 0)
    body += ink_line("M525 1345 Q540 1356 555 1345", 6)
    body += ellipse(490, 1410, 34, 20, "#f5d7a8", 8) + ellipse(590, 1410, 34, 20, "#f5d7a8", 8)
    body += rect(490, 1030, 100, 46, "#ffffff", 12, 8) + ellipse(540, 1053, 26, 12, "#c8874f", 0)
    body += ellipse(800, 1425, 70, 16, "#9fd0f0", 0)
    roof = [(262, 1050), (540, 772), (818, 1050)]
    over = ink_line(path_d(roof), 74) + ink_line(path_d(roof), 54, "#5cb8ff")
    over += ink_line("M300 1040 L540 800 L780 1040", 6, "#9ad6ff")
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate(((170, 560), (330, 460), (760, 520), (930, 620), (120, 900), (960, 940),
                                    (200, 1220), (880, 1200), (600, 600), (420, 700))):
            oy = 70 if (i + k) % 2 else 0
            f += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
                x, y + oy, x - 6, y + oy + 22, x - 16, y + oy + 34, x, y + oy + 38, x + 16, y + oy + 34, x + 6,
                y + oy + 22, x, y + oy), "#ffffff", 0, 'fill-opacity="0.9"')
        frames.append(f)
    return Stage(65, ("Build the pup a roof!", "犬小屋に屋根をつけよう！", "Cozy and dry! Woof!",
                      "ぬくぬくだワン！"), roof, (defs, b), body, over=over, guide=False, answer_points=15,
                 anim_before=(frames, 0.25))


def striped(points, width, colors=("#ffffff", "#ff3d5a"), step=34):
    """A candy-striped tube along POINTS (dense), outlined in ink."""
    d = path_d(points)
    out = ink_line(d, width + 20)
    marks = along(points, step)
    for i in range(len(marks) - 1):
        (x0, y0), (x1, y1) = marks[i], marks[i + 1]
        out += '<path d="M%s %s L%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s"/>' % (
            fmt(x0), fmt(y0), fmt(x1), fmt(y1), colors[i % 2], width, "round" if i in (0, len(marks) - 2) else "butt")
    return out


def stage66():
    defs, b = background("#d6f2e0", "#f3fff7", 66, "#ffffff", (540, 940), 580)
    b += stars(66, 10, 350, 1450, "#ffffff")
    body = ink_line("M-20 805 Q300 790 600 802", 40) + ink_line("M-20 805 Q300 790 600 802", 22, "#8b5a3c")
    for x in range(20, 600, 45):
        for dy in (-1, 1):
            body += ink_line("M%d %d L%d %d" % (x, 800, x + 40, 800 + dy * 52), 14, "#3f9e4a")
    for x in range(40, 600, 90):
        body += ink_line("M%d 800 L%d %d" % (x, x + 30, 800 - 60), 12, "#5cc45a")
    body += ink_line("M200 812 L200 900", 6) + circle(200, 940, 44, "#7ad3ff") + shine(185, 925, 9, 16, -30, 0.7)
    body += rect(186, 888, 28, 16, "#ffd23f", 4, 6)
    stick = [(640, 1460), (640, 900)]
    body += striped(resample(stick, 40), 76, step=44)
    body += shine(622, 1150, 9, 200, 0, 0.5)
    hook = [(540 + 100 * math.cos(math.radians(a)), 900 + 145 * math.sin(math.radians(a)))
            for a in range(0, -181, -5)] + [(440, 960)]
    dense = catmull(hook[::4] + [hook[-2], hook[-1]])
    over = striped(resample(dense, 80), 76, step=44)
    over += path("M640 1000 C570 930 550 1000 580 1035 Z", "#5cc45a", 8) + \
        path("M640 1000 C710 930 730 1000 700 1035 Z", "#5cc45a", 8)
    over += ink_line("M628 1008 Q600 1080 580 1110 M652 1008 Q680 1080 700 1110", 16, "#5cc45a")
    over += circle(640, 1002, 20, "#5cc45a", 8)
    over += path("M680 960 C740 900 830 910 860 930 C820 975 740 990 680 960 Z", "#6fd46a", 8) + \
        circle(690, 950, 20, "#ff3d5a", 6) + circle(718, 968, 18, "#ff3d5a", 6)
    return Stage(66, ("Hang the candy cane up!", "キャンディケーンをつるそう！", "Sweet holidays!",
                      "あまーいクリスマス！"), dense, (defs, b), body, over=over, guide=False, answer_points=20)



# ---- 67 to 75 -------------------------------------------------------------------------

def bear(cx, cy, color="#b5835a", light="#e8c29a"):
    """A sitting bear, its seat at CY."""
    s = ellipse(cx, cy - 90, 105, 100, color) + ellipse(cx, cy - 70, 60, 55, light, 0)
    s += ellipse(cx - 70, cy - 10, 40, 26, color) + ellipse(cx + 70, cy - 10, 40, 26, color)
    s += circle(cx - 62, cy - 285, 34, color) + circle(cx + 62, cy - 285, 34, color)
    s += circle(cx - 62, cy - 285, 16, light, 0) + circle(cx + 62, cy - 285, 16, light, 0)
    s += circle(cx, cy - 225, 90, color) + ellipse(cx, cy - 190, 40, 30, light, 0)
    s += eye(cx - 32, cy - 240, 11) + eye(cx + 32, cy - 240, 11) + ellipse(cx, cy - 202, 14, 10, INK, 0)
    s += ink_line("M%d %d Q%d %d %d %d" % (cx - 14, cy - 180, cx, cy - 170, cx + 14, cy - 180), 6)
    s += blush(cx - 58, cy - 200, 16, 10) + blush(cx + 58, cy - 200, 16, 10)
    return s


def stage67():
    from stages_b import bunny
    defs, b = sky(67, "#a8e0ff", "#eefaff", True, "#a6e38a", "#86cf68")
    b += rect(-20, 1420, 1120, 520, "#f0d9a8", 0, 0) + rect(-20, 1420, 1120, 16, "#dcc08a", 0, 0)
    body = shadow(540, 1430, 380, 22, 0.16)
    body += poly([(455, 1425), (540, 1272), (625, 1425)], "#ff6f61") + circle(540, 1285, 16, "#ffd23f", 7)
    riders = bear(240, 1345) + bunny(860, 1000)
    body += riders
    plank = [(150, 1390), (930, 1130)]
    over = ink_line(path_d(plank), 48) + ink_line(path_d(plank), 28, "#ffcf4a") + circle(540, 1260, 12, INK, 0)
    over += riders
    return Stage(67, ("Put the seesaw's plank on!", "シーソーに板をのせよう！", "Hmm... who's heavier?",
                      "あれれ、どっちが重い？"), plank, (defs, b), body, over=over, guide=False)


def stage68():
    defs, b = sky(68, "#bfe8ff", "#f2fbff", True, "#a6e38a", "#86cf68")
    b += circle(900, 420, 70, "#ffd23f", 0) + circle(900, 420, 90, "#ffd23f", 0, 'fill-opacity="0.3"')
    body = shadow(140, 1500, 70, 12, 0.16) + shadow(940, 1500, 70, 12, 0.16)
    for x in (140, 940):
        body += rect(x - 18, 660, 36, 840, "#a2703f", 12) + rect(x - 60, 650, 120, 30, "#c8874f", 10)

    def sag(x):
        return 700 + 100 * (1 - ((x - 540) / 390) ** 2)

    line = [(x, sag(x)) for x in range(150, 931, 65)]
    # the washing, waiting to be hung up
    body += tshirt(330, sag(330) + 4, "#7ad3ff", 170, 260)
    for x, c in ((505, "#ff8fb3"), (575, "#ffd23f")):
        y = sag(x) + 4
        body += path("M%d %d L%d %d L%d %d Q%d %d %d %d L%d %d L%d %d Z" % (
            x - 26, y, x + 26, y, x + 26, y + 150, x + 26, y + 200, x - 30, y + 200, x - 50, y + 190, x - 26, y + 140),
            c)
        body += rect(x - 26, y + 20, 52, 22, "#ffffff", 0, 0, 'fill-opacity="0.8"')
    x = 760
    body += rect(x - 90, sag(x) + 4, 180, 300, "#9ee07a", 10)
    for yy in (60, 240):
        body += rect(x - 90, sag(x) + yy, 180, 24, "#ffffff", 0, 0, 'fill-opacity="0.8"')
    pegs = ""
    for x in (270, 390, 505, 575, 690, 830):
        y = sag(x)
        pegs += rect(x - 9, y - 22, 18, 44, "#ff6f61", 6, 6)
    body += pegs
    dense = catmull(line)
    over = ink_line(smooth_d(line), 8) + pegs
    return Stage(68, ("String up the clothesline!", "物干しのロープをはろう！", "Sunny day, dry in no time!",
                      "お日さまでカラッと！"), dense, (defs, b), body, over=over, guide=False, answer_points=18)


def stage69():
    defs, b = background("#ffe0a8", "#fff6e2", 69, "#ffffff", (540, 900), 600)
    b += path("M0 1380 Q300 1330 600 1380 T1080 1360 L1080 1920 L0 1920 Z", "#e8b86a", 0)
    b += path("M880 1380 L880 1200 Q880 1160 920 1160 Q960 1160 960 1200 L960 1380 Z", "#7cc65a", 8)
    b += rect(60, 1250, 26, 140, "#a2703f", 6, 6) + rect(220, 1250, 26, 140, "#a2703f", 6, 6) + \
        rect(40, 1280, 230, 20, "#c8874f", 6, 6)
    body = shadow(450, 1400, 180, 24, 0.18)
    cx = 450
    body += rect(cx - 70, 1220, 56, 170, "#5b6bd6", 18) + rect(cx + 14, 1220, 56, 170, "#5b6bd6", 18)
    body += path("M%d 1390 L%d 1350 L%d 1350 L%d 1400 L%d 1400 Z" % (cx - 80, cx - 70, cx - 14, cx - 10, cx - 90),
                 "#8b5a3c", 8)
    body += path("M%d 1390 L%d 1350 L%d 1350 L%d 1400 L%d 1400 Z" % (cx + 8, cx + 14, cx + 70, cx + 80, cx + 2),
                 "#8b5a3c", 8)
    body += path("M%d 1240 L%d 1030 C%d 990 %d 990 %d 1030 L%d 1240 Z" % (cx - 100, cx - 90, cx - 70, cx + 70,
                                                                           cx + 90, cx + 100), "#ff6f61")
    body += path("M%d 1040 L%d 1240 L%d 1240 L%d 1040 Z" % (cx - 40, cx - 50, cx - 30, cx - 25), "#ffffff", 0,
                 'fill-opacity="0.35"')
    body += ink_line("M%d 1060 L%d 1190" % (cx - 80, cx - 150), 34) + ink_line("M%d 1060 L%d 1190" % (cx - 80, cx - 150),
                                                                                18, "#ff6f61")
    body += circle(cx - 152, 1196, 22, "#ffd9bd")
    body += ink_line("M%d 1050 L%d 890" % (cx + 70, cx + 185), 34) + ink_line("M%d 1050 L%d 890" % (cx + 70, cx + 185),
                                                                              18, "#ff6f61")
    body += circle(cx + 190, 882, 24, "#ffd9bd")
    body += poly([(cx - 45, 1000), (cx + 45, 1000), (cx, 1060)], "#ffd23f", 8)
    body += circle(cx, 920, 85, "#ffd9bd")
    body += eye(cx - 28, 925, 11) + eye(cx + 28, 925, 11) + blush(cx - 50, 955, 16, 10) + blush(cx + 50, 955, 16, 10)
    body += ink_line("M%d 960 Q%d 980 %d 960" % (cx - 20, cx, cx + 20), 7)
    body += ellipse(cx, 850, 170, 30, "#a2703f") + path("M%d 850 C%d 760 %d 740 %d 780 C%d 740 %d 760 %d 850 Z" % (
        cx - 90, cx - 90, cx - 30, cx, cx + 30, cx + 90, cx + 90), "#a2703f")
    body += ink_line("M%d 838 L%d 838" % (cx - 88, cx + 88), 14, "#ffd23f")
    hand = (cx + 192, 872)
    # The loop spins overhead, seen a little from below: an oval about half as tall as wide.
    loop = [(hand[0] + 240 * math.cos(math.radians(a)) - 60, 650 + 115 * math.sin(math.radians(a)))
            for a in range(80, 80 + 361, 15)]
    lasso = [hand, (hand[0] - 5, 800)] + loop
    # The player twirls the loop, from its far end round; the rope up from the hand comes with
    # it in the finished picture.
    dense = catmull([(hand[0] + 240 * math.cos(math.radians(a)) - 60, 650 + 115 * math.sin(math.radians(a)))
                     for a in range(0, 361, 15)])
    over = ink_line(smooth_d(lasso), 20) + ink_line(smooth_d(lasso), 10, "#e8c27a")
    over += circle(cx + 190, 882, 24, "#ffd9bd")
    frames = []
    for k in range(2):
        f = ""
        for a0 in ((200, 250), (20, 70)) if k == 0 else ((110, 160), (290, 340)):
            pts = [(hand[0] - 60 + 290 * math.cos(math.radians(a)), 650 + 130 * math.sin(math.radians(a)))
                   for a in range(a0[0], a0[1] + 1, 10)]
            f += ink_line(smooth_d(pts), 10, "#ffffff", 'stroke-opacity="0.9"')
        frames.append(f)
    return Stage(69, ("Twirl the cowboy's lasso!", "投げなわをくるっとかこう！", "Yee-haw!", "イーハー！"),
                 dense, (defs, b), body, over=over, guide=False, answer_points=36, anim_before=(frames, 0.25),
                 anim_after=(frames, 0.25))


def stage70():
    defs, b = background("#ffd6e8", "#fff4f9", 70, "#ffffff", (540, 960), 600)
    body = shadow(540, 1330, 260, 28, 0.14)
    hair = "#7a4a2e"
    body += circle(300, 680, 100, hair) + circle(780, 680, 100, hair)
    body += heart(380, 620, 34, "#ff5e7e", 8) + heart(700, 620, 34, "#ff5e7e", 8)
    body += circle(540, 960, 320, "#ffdcc2")
    body += path("M230 900 C220 640 420 560 540 580 C660 560 860 640 850 900 C800 760 720 720 640 740 "
                 "C600 800 520 800 460 740 C380 730 290 780 230 900 Z", hair)
    body += ellipse(400, 935, 86, 96, "#ffffff") + circle(412, 950, 64, "#5a3a2a", 0) + circle(412, 950, 34, INK, 0)
    body += circle(390, 922, 17, "#ffffff", 0) + circle(436, 976, 8, "#ffffff", 0)
    body += ellipse(400, 935, 86, 96, "none", 10)
    body += ink_line("M312 815 Q400 785 488 808", 10) + ink_line("M592 815 Q680 790 768 810", 10)
    body += blush(370, 1060, 40, 22) + blush(720, 1060, 40, 22)
    body += ink_line("M470 1120 Q540 1180 610 1120", 10) + path("M520 1146 Q540 1190 565 1147 Z", "#ff7f9e", 6)
    # The wink is the open eye's width, mirrored across the face (the eye it closes is the size
    # of the one left open), and arched high, a happy closed eye.
    wink = [(594, 945), (637, 885), (680, 865), (723, 885), (766, 945)]
    dense = catmull(wink)
    over = ink_line(smooth_d(wink), 12)
    for x, y, dx, dy in ((612, 918, -28, -20), (680, 865, 0, -30), (748, 918, 28, -20)):
        over += ink_line("M%d %d L%d %d" % (x, y, x + dx, y + dy), 8)
    frames = []
    for k in range(2):
        f = sparkle(850, 860, 46 if k == 0 else 26, "#ffd23f") + sparkle(900, 960, 22 if k == 0 else 34, "#ffd23f")
        frames.append(f)
    return Stage(70, ("Give us a cheeky wink!", "パチッとウインクしよう！", "Our little secret!",
                      "ふたりだけのひみつ！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.35))


def stage71():
    defs, b = background("#fff0b8", "#fffbe8", 71, "#ffffff", (540, 960), 600)
    body = shadow(540, 1350, 330, 30, 0.18)
    body += path("M200 1220 C220 1360 860 1360 880 1220 Z", "#b5835a")
    body += ellipse(540, 990, 240, 310, "#fffaf0") + shine(430, 840, 40, 90, -20, 0.6)
    body += circle(640, 1120, 16, "#ffd0dc", 0) + circle(450, 1160, 12, "#cdeaff", 0)
    body += path("M190 1220 C260 1150 820 1150 890 1220 C880 1330 760 1350 540 1350 C320 1350 200 1330 190 1220 Z",
                 "#c8874f")
    for x0 in range(230, 860, 70):
        body += ink_line("M%d 1215 Q%d 1260 %d 1300" % (x0, x0 + 40, x0 + 15), 6, "#8b5a3c")
    crack = [(365, 845)] + [(415 + 55 * i, 800 if i % 2 == 0 else 860) for i in range(6)] + [(740, 835)]
    body += ink_line(path_d([(326, 852), (345, 822), (365, 845)]), 12)
    over = ink_line(path_d(crack), 14)
    # The chick pops its head out, the top of the shell tipped off beside it.
    cap = [(330, 850)] + crack[1:-1] + [(750, 835), (720, 740), (640, 690), (540, 680), (440, 690), (360, 750)]
    over += '<g transform="rotate(-28 330 850) translate(-40 -150)">%s</g>' % poly(cap, "#fffaf0", 10)
    over += circle(540, 790, 120, "#ffe14d") + shine(490, 730, 22, 40, -30, 0.6)
    over += path("M540 672 C520 620 560 610 550 660 C575 620 600 650 560 676 Z", "#ffe14d", 7)
    over += eye(495, 790, 16) + eye(585, 790, 16) + blush(470, 835, 20, 12) + blush(610, 835, 20, 12)
    over += poly([(520, 820), (560, 820), (540, 850)], "#ff9a3d", 7)
    over += ink_line(path_d(crack), 14)
    over += ink_line("M230 760 L190 730 M220 820 L170 815 M850 760 L890 730 M860 820 L910 815", 9, "#ffb12e")
    frames = []
    for k in range(2):
        s = 1 if k == 0 else -1
        frames.append(ink_line("M%d 820 Q%d 880 %d 940" % (260 - 20 * s, 240 - 20 * s, 260 - 20 * s), 9, "#ffb12e") +
                      ink_line("M%d 820 Q%d 880 %d 940" % (820 + 20 * s, 840 + 20 * s, 820 + 20 * s), 9, "#ffb12e"))
    return Stage(71, ("Crack! Who's hatching?", "たまごにヒビを入れよう！", "Peep peep, hello world!",
                      "ピヨッ、はじめまして！"), crack, (defs, b), body, over=over, guide=False, answer_points=29,
                 anim_before=(frames, 0.2),
                 # A crack round the egg's middle reads as well as one near its top.
                 readings=[moved(crack, dy=80)])


def stage72():
    defs, b = room(72, "#d6f0ff", "#f2faff", "#ffd0a8", "#f0b888")
    body = shadow(720, 1395, 170, 24, 0.18)
    kx = 740
    body += rect(kx - 70, 1180, 56, 210, "#5b6bd6", 18) + rect(kx + 14, 1180, 56, 210, "#5b6bd6", 18)
    body += ellipse(kx - 45, 1392, 50, 22, "#ff6f61", 8) + ellipse(kx + 45, 1392, 50, 22, "#ff6f61", 8)
    body += path("M%d 1200 L%d 950 C%d 900 %d 900 %d 950 L%d 1200 Z" % (kx - 110, kx - 100, kx - 80, kx + 80,
                                                                          kx + 100, kx + 110), "#9ee07a")
    body += ink_line("M%d 960 L%d 1110" % (kx + 80, kx + 130), 34) + ink_line("M%d 960 L%d 1110" % (kx + 80, kx + 130),
                                                                              18, "#9ee07a")
    body += circle(kx + 132, 1118, 22, "#ffd9bd")
    body += ink_line("M%d 960 L%d 715" % (kx - 80, 420), 34) + ink_line("M%d 960 L%d 715" % (kx - 80, 420), 18,
                                                                        "#9ee07a")
    body += circle(410, 702, 30, "#ffd9bd")
    body += circle(kx, 800, 100, "#ffd9bd")
    body += path("M%d 800 C%d 680 %d 680 %d 800 C%d 740 %d 740 %d 800 Z" % (kx - 100, kx - 90, kx + 90, kx + 100,
                                                                             kx + 40, kx - 40, kx - 100), "#ffb12e")
    body += eye(kx - 50, 820, 11) + eye(kx - 5, 822, 11) + blush(kx - 70, 850, 16, 10) + blush(kx + 30, 852, 16, 10)
    body += ink_line("M%d 862 Q%d 880 %d 862" % (kx - 45, kx - 25, kx - 5), 7)
    yx, yy = 410, 1250
    body += circle(yx, yy, 95, "#ff5e7e") + circle(yx, yy, 58, "#ffd23f", 8) + circle(yx, yy, 14, INK, 0)
    body += shine(yx - 40, yy - 45, 14, 26, -30, 0.6)
    string = [(410, 720), (410, 1240)]
    over = ink_line(path_d(string), 7) + circle(yx, yy, 14, INK, 0) + circle(410, 702, 30, "#ffd9bd")
    frames = []
    for k in range(2):
        a0 = 20 + 90 * k
        f = ""
        for a in (a0, a0 + 180):
            pts = [(yx + 125 * math.cos(math.radians(t)), yy + 125 * math.sin(math.radians(t))) for t in
                   range(a, a + 61, 10)]
            f += ink_line(smooth_d(pts), 9, "#ffffff", 'stroke-opacity="0.9"')
        frames.append(f)
    return Stage(72, ("The yo-yo needs a string!", "ヨーヨーにひもをつけよう！", "Up and down, so smooth!",
                      "シュッ、シュッ、上手だね！"), string, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.2))


def stage73():
    defs, b = background("#cfe3ff", "#f2f7ff", 73, "#ffffff", (540, 960), 600)
    b += rect(-20, 1280, 1120, 700, "#b8bfd0", 0, 0) + rect(-20, 1280, 1120, 18, "#9aa3b8", 0, 0)
    b += ink_line("M60 1420 L200 1420 M700 1500 L900 1500", 8, "#a6aec2")
    body = shadow(880, 1290, 140, 16, 0.15)
    body += rect(820, 760, 150, 520, "#9aa0b8", 0, 10)
    for y in (880, 1020, 1160):
        body += ink_line("M820 %d L970 %d" % (y, y + 100), 8, "#7d849c") + ink_line("M970 %d L820 %d" % (y, y + 100),
                                                                                    8, "#7d849c")
    body += rect(800, 740, 190, 30, "#ff6f61", 8)
    body += ink_line("M980 740 L980 640 L830 640", 10)
    # the skater on the deck, ready to drop in
    sx = 880
    body += rect(sx - 70, 722, 140, 16, "#ffd23f", 8, 7) + circle(sx - 45, 740, 10, INK, 0) + \
        circle(sx + 45, 740, 10, INK, 0)
    body += rect(sx - 36, 620, 26, 104, "#5b6bd6", 10) + rect(sx + 10, 620, 26, 104, "#5b6bd6", 10)
    body += path("M%d 640 L%d 500 C%d 470 %d 470 %d 500 L%d 640 Z" % (sx - 50, sx - 45, sx - 30, sx + 30, sx + 45,
                                                                        sx + 50), "#ff8fb3")
    body += ink_line("M%d 520 L%d 600" % (sx - 40, sx - 110), 26) + ink_line("M%d 520 L%d 600" % (sx - 40, sx - 110), 12,
                                                                             "#ff8fb3")
    body += circle(sx, 430, 62, "#ffd9bd") + path("M%d 430 C%d 350 %d 350 %d 430 Z" % (sx - 66, sx - 60, sx + 60,
                                                                                       sx + 66), "#7ad3ff")
    body += eye(sx - 30, 440, 10) + eye(sx + 10, 440, 10) + ink_line("M%d 468 Q%d 480 %d 466" % (sx - 26, sx - 10,
                                                                                                   sx + 6), 6)
    ramp = arc(300, 760, 520, 0, 90, 40)
    fill = "M820 760 " + " ".join("L%s %s" % (fmt(x), fmt(y)) for x, y in ramp[1:]) + " L300 1280 L820 1280 Z"
    under = path(fill, "#e8a860", 10)
    under += rect(820, 760, 150, 520, "#9aa0b8", 0, 10)
    for x0 in (440, 540, 640, 740):
        top = 760 + math.sqrt(520 ** 2 - (x0 - 300) ** 2) + 14
        body += rect(x0 - 10, top, 20, 1282 - top, "#c98a3a", 4, 7)
    over = ink_line(smooth_d(ramp[::4] + [ramp[-1]]), 16, "#9aa0b8")
    return Stage(73, ("Build the skater a ramp!", "スケボーのスロープをかこう！", "Drop in! Totally rad!",
                      "いっくぞー！かっこいい！"), ramp, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=18)


def stage74():
    defs, b = background("#c9e8ff", "#f0f8ff", 74, "#ffffff", (540, 900), 600)
    b += rect(-20, 1420, 1120, 120, "#d8d2c8", 0, 0) + rect(-20, 1420, 1120, 16, "#bdb5a8", 0, 0)
    b += rect(-20, 1540, 1120, 400, "#6b7088", 0, 0)
    for x in range(40, 1080, 120):
        b += rect(x, 1580, 70, 300, "#ffffff", 6, 0, 'fill-opacity="0.85"')
    b += rect(700, 1060, 300, 360, "#ffd9b0", 10, 10) + rect(740, 1110, 90, 90, "#bfe6ff", 8, 8) + \
        rect(870, 1110, 90, 90, "#bfe6ff", 8, 8) + rect(800, 1260, 100, 160, "#a2703f", 10, 8)
    body = shadow(640, 1460, 80, 12, 0.2) + rect(590, 1440, 100, 30, "#7d849c", 8)
    body += rect(560, 740, 160, 380, "#3d4a6b", 30) + rect(580, 740, 120, 20, "#3d4a6b", 0, 0)
    for y in (810, 930, 1050):
        body += circle(640, y, 46, "#5a6280", 8)
    body += path("M566 800 L530 790 L566 860 Z M714 800 L750 790 L714 860 Z", "#3d4a6b", 0)
    pole = [(640, 1440), (640, 1125)]
    over = tube(path_d(pole), "#9aa0b8", 26)
    lit = (("#ff4d4d", 810), ("#ffc21f", 930), ("#3ddc84", 1050))
    # The light stands left of the house (and of the lamp cord's place in another stage).
    left = dict(dx=-260)
    body, over, pole = transformed(body, **left), transformed(over, **left), moved(pole, **left)
    frames = []
    for c, y in lit:
        frames.append('<circle cx="640" cy="%d" r="90" fill="%s" fill-opacity="0.25"/>' % (y, c) +
                      circle(640, y, 46, c, 8) + shine(625, y - 15, 10, 16, -30, 0.6))
    frames = [transformed(f, **left) for f in frames]
    return Stage(74, ("Put up the traffic light!", "信号機に柱を立てよう！", "Green means go!",
                      "青になったら渡ろうね！"), pole, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.7))


def stage75():
    defs, b = sky(75, "#ffe0f0", "#fff6fb", True, "#b4e38a", "#97d06c")
    for x, y, c in ((170, 1450, "#ff8fc8"), (900, 1480, "#ffd23f"), (330, 1520, "#7ad3ff")):
        b += ink_line("M%d %d L%d %d" % (x, y, x, y + 120), 10, "#5cc45a")
        for i in range(5):
            a = math.radians(i * 72 - 90)
            b += circle(x + 30 * math.cos(a), y + 30 * math.sin(a), 24, c, 6)
        b += circle(x, y, 18, "#fff3a0", 6)
    body = shadow(540, 1400, 200, 22, 0.12)
    for s in (-1, 1):
        body += ellipse(540 + s * 200, 880, 200, 150, "#ff9ad0", 10,
                        'transform="rotate(%d %d 880)"' % (s * -25, 540 + s * 200))
        body += ellipse(540 + s * 160, 1130, 140, 120, "#b59cff", 10,
                        'transform="rotate(%d %d 1130)"' % (s * 25, 540 + s * 160))
        body += circle(540 + s * 220, 870, 56, "#ffe0f2", 0) + circle(540 + s * 165, 1140, 40, "#e0d6ff", 0)
        body += circle(540 + s * 300, 800, 22, "#ffffff", 0, 'fill-opacity="0.8"')
    body += ellipse(540, 1020, 36, 190, "#6b4fa8")
    for y in (930, 990, 1050, 1110):
        body += ink_line("M510 %d Q540 %d 570 %d" % (y, y + 12, y), 5, "#8d72c9")
    body += circle(540, 800, 52, "#6b4fa8") + eye(520, 795, 10) + eye(560, 795, 10) + \
        ink_line("M527 822 Q540 832 553 822", 6, "#ffffff")
    left = [(522, 758), (490, 680), (450, 615), (400, 585), (365, 600), (365, 640), (395, 650), (410, 625)]
    body += ink_line(smooth_d(left), 10)
    antenna = [(558, 758), (590, 680), (630, 615), (680, 585), (715, 600), (715, 640), (685, 650), (670, 625)]
    dense = catmull(antenna)
    over = ink_line(smooth_d(antenna), 10)
    return Stage(75, ("Curl the other antenna!", "ちょうちょの触角をかこう！", "Flutter flutter!",
                      "ひらひら〜、きれいだね！"), dense, (defs, b), body, over=over, guide=False, answer_points=20)


STAGES = [stage51, stage52, stage53, stage54, stage55, stage56, stage57, stage58, stage59, stage60, stage61,
          stage62, stage63, stage64, stage65, stage66, stage67, stage68, stage69, stage70, stage71, stage72,
          stage73, stage74, stage75]
