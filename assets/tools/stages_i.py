"""Stages 135 to 150: the lake, the garden, space, the stream, the woods, the deep sea,
the mountains and the fairy ring that closes the hundred and fifty."""
from naturekit import *


# ---- 135 to 140 ----------------------------------------------------------------------

def stage135():
    defs, b = seaside(135, "#b3e6ff", "#f2fbff", 1150)
    b += path("M-20 1150 L160 900 L330 1150 Z M700 1150 L900 860 L1100 1150 Z", "#9fcfb0", 0)
    green = "#6fcf8a"
    feet = [150, 370, 590, 810]
    body = ""
    for x in feet:
        body += ellipse(x, 1152, 56, 12, "none", 0, 'stroke="#ffffff" stroke-width="8"')
    body += tube("M150 1150 Q120 1110 140 1080", green, 30)
    body += tube("M850 1160 Q860 1000 900 880", green, 60)
    head = ellipse(930, 850, 74, 52, green) + eye(935, 832, 11) + circle(990, 850, 6, INK, 0)
    body += head + blush(950, 875, 16, 9)
    humps = []
    for i in range(3):
        part = half_ellipse((feet[i] + feet[i + 1]) / 2, 1150, 110, 240, 30)
        humps += part if not humps else part[1:]
    over = ""
    for i in range(3):
        part = half_ellipse((feet[i] + feet[i + 1]) / 2, 1150, 110, 240, 30)
        over += path(path_d(part, True), green)
        over += ink_line(path_d(half_ellipse((feet[i] + feet[i + 1]) / 2, 1150, 60, 170, 20)), 8, "#9fe0ae")
    over += head + closed_eye(935, 834, 22) + blush(950, 875, 16, 9) + ink_line("M960 878 Q975 890 990 875", 6)
    frames = ripple_frames([(x, 1152, 70) for x in feet])
    return exact(Stage(135, ("Give Nessie her humps!", "ネッシーにこぶをかこう！", "Hello from the deep!",
                             "みずうみから、こんにちは！"), humps, (defs, b), body, over=over, guide=False,
                       anim_after=(frames, 0.4)), humps)


def stage136():
    defs, b = sky(136, "#a9e4ff", "#f0fbff", True)
    cx, cy, r = 540, 800, 210
    body = tube("M540 1010 Q520 1250 540 1560", "#5cae5a", 30)
    body += path("M535 1250 C460 1170 360 1190 330 1230 C390 1280 470 1290 535 1250 Z", "#6fd46a", 8)
    body += path("M540 1350 C620 1270 720 1290 750 1330 C690 1380 610 1390 540 1350 Z", "#6fd46a", 8)
    for i in range(18):
        a = i * 20
        x, y = cx + (r + 85) * math.cos(math.radians(a)), cy + (r + 85) * math.sin(math.radians(a))
        body += ellipse(x, y, 38, 92, "#ffd23f" if i % 2 else "#ffc21f", 8,
                        'transform="rotate(%d %s %s)"' % (a + 90, fmt(x), fmt(y)))
    loop = ellipse_loop(cx, cy, r, r, 90)
    over = circle(cx, cy, r, "#a2703f")
    for k in range(1, 4):
        rr = r * k / 4
        for j in range(int(6 * k)):
            a = math.radians(j * 360 / (6 * k) + k * 10)
            over += circle(cx + rr * math.cos(a), cy + rr * math.sin(a), 9, "#7a5238", 0)
    over += face(cx, cy - 10, 90, 18, 44, True)
    frames = []
    for k in range(2):
        bx, by = 850 - 60 * k, 1150 - 50 * k
        frames.append(ellipse(bx, by, 34, 26, "#ffe14d", 6) + ink_line("M%d %d l0 48 M%d %d l0 48" % (
            bx - 8, by - 24, bx + 8, by - 24), 6) + ellipse(bx - 10, by - 34, 16, 12, "#ffffff", 5, 'fill-opacity="0.8"'))
    return Stage(136, ("A face for the sunflower!", "ひまわりにお顔をかこう！", "Sunny smiles all day!",
                       "一日中にっこにこ！"), loop, (defs, b), body, over=over, guide=False, answer_points=40,
                 anim_after=(frames, 0.35))


def stage137():
    defs, b = space(137, "#252a6e", "#6a5cc0")
    b += circle(880, 1500, 120, "#ffb3c6", 0) + circle(840, 1460, 20, "#ff8fb0", 0)
    cx, cy, r = 540, 720, 205
    body = rect(360, 930, 360, 380, "#ffffff", 60) + rect(450, 1010, 180, 110, "#bfe6ff", 18, 8)
    body += circle(480, 1060, 14, "#ff6f61", 6) + circle(540, 1060, 14, "#ffd23f", 6) + circle(600, 1060, 14, "#6fd46a", 6)
    body += tube("M380 980 Q280 1040 300 1160", "#ffffff", 80) + tube("M700 980 Q800 1040 780 1160", "#ffffff", 80)
    body += circle(300, 1185, 40, "#ff8a6b") + circle(780, 1185, 40, "#ff8a6b")
    body += rect(400, 1300, 110, 150, "#ffffff", 40) + rect(570, 1300, 110, 150, "#ffffff", 40)
    body += ellipse(cx, 915, 160, 40, "#c9d2e8")
    body += circle(cx, cy + 20, 130, "#ffd9bd") + face(cx, cy + 10, 70, 14, 30)
    body += path("M415 690 Q540 540 665 690 Q600 640 540 650 Q480 640 415 690 Z", "#8b5a3c", 8)
    for x in (cx - r, cx + r):
        body += knob(x, cy, 18, "#ffe14d", 7)
    loop = ellipse_loop(cx, cy, r, r, 180)
    under = circle(cx, cy, r, "#dff3ff", 10)
    over = circle(cx, cy, r, "none", 10) + shine(cx - 90, cy - 110, 50, 24, -35, 0.7)
    over += ellipse(cx, 915, 160, 40, "#c9d2e8") + face(cx, cy + 10, 70, 14, 30, True)
    for x in (cx - r, cx + r):
        over += knob(x, cy, 18, "#ffe14d", 7)
    frames = twinkles([(180, 520, 30), (900, 560, 26), (150, 1300, 24), (930, 1100, 28), (540, 420, 22)])
    return Stage(137, ("Give her a space helmet!", "宇宙ヘルメットをかぶせよう！", "Ready for a spacewalk!",
                       "宇宙さんぽに出発！"), loop, (defs, b), body, under=under, over=over, guide=False, answer_points=40,
                 anim_after=(frames, 0.4))


def fox(cx, cy, happy=False, s=1.0):
    g = tube("M%s %s Q%s %s %s %s" % (fmt(cx - 40 * s), fmt(cy + 40 * s), fmt(cx - 120 * s), fmt(cy + 20 * s),
                                     fmt(cx - 120 * s), fmt(cy - 50 * s)), "#ff9a3d", 36 * s)
    g += ellipse(cx, cy + 30 * s, 50 * s, 60 * s, "#ff9a3d") + circle(cx, cy - 50 * s, 50 * s, "#ff9a3d")
    g += poly([(cx - 44 * s, cy - 70 * s), (cx - 40 * s, cy - 125 * s), (cx - 10 * s, cy - 95 * s)], "#ff9a3d", 7)
    g += poly([(cx + 44 * s, cy - 70 * s), (cx + 40 * s, cy - 125 * s), (cx + 10 * s, cy - 95 * s)], "#ff9a3d", 7)
    g += ellipse(cx, cy - 30 * s, 30 * s, 20 * s, "#fff3e0", 0) + circle(cx, cy - 40 * s, 8 * s, INK, 0)
    return g + face(cx, cy - 60 * s, 40 * s, 8 * s, 0, happy, True).replace('d="M', 'd="M', 1)


def stage138():
    defs, b = background("#c6f0d0", "#f2fff4", 138, "#ffffff", (540, 960), 560)
    b += rect(-20, 760, 1120, 560, "#6cc3ef", 0, 0)
    b += path("M-20 760 Q300 730 560 770 T1100 760 L1100 700 L-20 700 Z", "#8fd36a", 0)
    b += path("M-20 1320 Q300 1350 560 1310 T1100 1330 L1100 1400 L-20 1400 Z", "#8fd36a", 0)
    b += rect(-20, 1380, 1120, 560, "#9ee07a", 0, 0) + rect(-20, 300, 1120, 420, "#b8ebb0", 0, 0)
    for x, y in ((120, 900), (900, 1000), (160, 1200), (820, 1240), (500, 880)):
        b += ink_line("M%d %d Q%d %d %d %d" % (x, y, x + 40, y - 16, x + 80, y), 8, "#ffffff", 'stroke-opacity="0.7"')
    stones = [(330, 1190), (740, 1070), (330, 950), (740, 830)]
    body = ""
    for x, y in stones:
        body += ellipse(x, y + 8, 96, 40, "#8a93b8", 0) + ellipse(x, y, 90, 38, "#c9d2e8")
    body += fox(540, 1470)
    path_pts = [(540, 1400)] + stones + [(540, 690)]
    body += path("M440 690 Q540 620 640 690 Z", "#ff8fc8", 8)
    over = fox(540, 650, True, 0.8) + poof(540, 1450, 1.1, "#ffffff", 0.95)
    over += dashes(path_pts, 40, 9, INK, 0.45)
    for x, y in stones:
        over += ellipse(x, y, 90, 38, "#c9d2e8") + ellipse(x - 20, y - 6, 24, 10, "#ffffff", 0)
    return exact(Stage(138, ("Cross on the stones!", "とび石をわたって向こう岸へ！", "Hop, hop, hop! Made it!",
                             "ぴょん、ぴょん、到着！"), path_pts, (defs, b), body, over=over, guide=False),
                 path_pts)


def swallow(cx, cy, angle=0, s=1.0, happy=False):
    g = '<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(cx), fmt(cy))
    g += path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - 50 * s), fmt(cy), fmt(cx - 120 * s), fmt(cy - 30 * s),
                                                fmt(cx - 95 * s), fmt(cy), fmt(cx - 120 * s), fmt(cy + 25 * s)),
              "#3f4a8a", 7)
    g += ellipse(cx, cy, 60 * s, 30 * s, "#3f4a8a") + ellipse(cx + 10 * s, cy + 12 * s, 36 * s, 14 * s, "#ffffff", 0)
    g += path("M%s %s Q%s %s %s %s Z" % (fmt(cx - 10 * s), fmt(cy - 10 * s), fmt(cx - 40 * s), fmt(cy - 90 * s),
                                         fmt(cx + 30 * s), fmt(cy - 20 * s)), "#3f4a8a", 7)
    g += circle(cx + 52 * s, cy - 8 * s, 22 * s, "#3f4a8a") + circle(cx + 56 * s, cy + 2 * s, 10 * s, "#ff6f61", 0)
    g += poly([(cx + 70 * s, cy - 12 * s), (cx + 90 * s, cy - 6 * s), (cx + 70 * s, cy)], "#ffb12e", 5)
    g += (closed_eye(cx + 58 * s, cy - 12 * s, 14 * s) if happy else eye(cx + 58 * s, cy - 12 * s, 6 * s))
    return g + "</g>"


def stage139():
    defs, b = sky(139, "#a9e4ff", "#f0fbff", True)
    body = cloud(540, 900, 1.5, 1) + face(560, 905, 60, 10, 22)
    # the nest under the barn roof on the right
    body += poly([(820, 1150), (1100, 1000), (1100, 1150)], "#ff6f61") + rect(880, 1150, 220, 300, "#ffe0b3", 0, 8)
    body += path("M880 1180 Q930 1260 980 1180 Z", "#c8874f", 8) + circle(915, 1175, 14, "#ffd9bd", 6)
    body += circle(945, 1175, 14, "#ffd9bd", 6)
    body += swallow(190, 1300, -20)
    cx, cy, r = 540, 900, 215
    run_in = [(240, 1280), (350, 1180), (470, 1125)]
    loop = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(110, 470, 12)]
    run_out = [(700, 1140), (800, 1160), (900, 1180)]
    line = catmull(run_in + loop + run_out, 6)
    over = dashes(line, 38, 8, INK, 0.4) + swallow(880, 1120, 10, 1.0, True)
    over += face(560, 905, 60, 10, 22, True)
    return Stage(139, ("Loop round the cloud!", "雲のまわりを一回転！", "Home sweet nest!",
                       "ただいま、巣にとうちゃく！"), line, (defs, b), body, over=over, guide=False, answer_points=48)


def stage140():
    defs, b = space(140, "#14163f", "#45388a")
    cx, cy, r = 540, 860, 200
    body = circle(cx, cy, r - 30, "#2c2a4a") + circle(cx - 60, cy - 50, 24, "#3a3760", 0)
    body += circle(cx + 70, cy + 60, 18, "#3a3760", 0) + face(cx, cy + 10, 70, 12, 26, False, False)
    # watchers on a hill below
    b += path("M0 1500 Q300 1450 560 1490 T1080 1480 L1080 1920 L0 1920 Z", "#3f5a8a", 0)
    body += circle(300, 1440, 50, "#ffd9bd") + rect(250, 1480, 100, 120, "#ff8a6b", 30)
    body += ink_line("M280 1432 L320 1432", 14) + circle(780, 1450, 44, "#ffd9bd") + rect(735, 1485, 90, 110, "#5cb8ff", 28)
    body += ink_line("M760 1442 L800 1442", 14)
    loop = ellipse_loop(cx, cy, r, r, 0)
    over = circle(cx, cy, r + 70, "#fff3b0", 0, 'fill-opacity="0.25"') + circle(cx, cy, r + 25, "#ffe27a", 0,
                                                                              'fill-opacity="0.6"')
    over += circle(cx, cy, r, "#fff6c8", 0) + circle(cx, cy, r - 30, "#2c2a4a")
    over += circle(cx - 60, cy - 50, 24, "#3a3760", 0) + face(cx, cy + 10, 70, 12, 26, True, False)
    frames = []
    for k in range(2):
        f = ""
        for i in range(12):
            a = math.radians(i * 30 + k * 15)
            r0, r1 = r + 30, r + (110 if i % 2 else 70)
            f += ink_line("M%s %s L%s %s" % (fmt(cx + r0 * math.cos(a)), fmt(cy + r0 * math.sin(a)),
                                             fmt(cx + r1 * math.cos(a)), fmt(cy + r1 * math.sin(a))), 10, "#fff6b0",
                          'stroke-opacity="0.8"')
        frames.append(f)
    return Stage(140, ("Ring the Moon with light!", "月のまわりに光の輪を！", "An eclipse! Wow!",
                       "日食だ！すごーい！"), loop, (defs, b), body, over=over, guide=False, answer_points=40,
                 anim_after=(frames, 0.4))


# ---- 141 to 150 ----------------------------------------------------------------------

def kingfisher(cx, cy, angle=0, happy=False, fish=False):
    g = '<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(cx), fmt(cy))
    g += ellipse(cx, cy, 56, 40, "#3fa0e0") + ellipse(cx + 5, cy + 18, 40, 20, "#ff9a3d", 0)
    g += circle(cx - 40, cy - 30, 34, "#3fa0e0") + poly([(cx - 66, cy - 36), (cx - 140, cy - 22), (cx - 66, cy - 20)],
                                                         "#3d3357", 0)
    g += ellipse(cx - 44, cy - 22, 14, 8, "#ffffff", 0)
    g += (closed_eye(cx - 42, cy - 40, 16) if happy else eye(cx - 42, cy - 40, 8))
    g += poly([(cx + 50, cy - 5), (cx + 100, cy - 20), (cx + 100, cy + 15)], "#2f86c8", 6)
    if fish:
        g += ellipse(cx - 150, cy - 28, 30, 14, "#ffd23f", 6) + poly([(cx - 180, cy - 28), (cx - 200, cy - 44),
                                                                     (cx - 200, cy - 12)], "#ffd23f", 5)
    return g + "</g>"


def stage141():
    defs, b = sky(141, "#bfe8ff", "#f2fbff", False)
    b += rect(-20, 1200, 1120, 760, "#5cb8e6", 0, 0) + rect(-20, 1200, 1120, 24, "#9ad6ff", 0, 0)
    b += path("M-20 1210 Q150 1150 330 1210 Z", "#8fd36a", 0)
    body = tube("M1100 560 L760 600", "#a2703f", 30) + ellipse(820, 560, 30, 16, "#6fd46a", 6)
    body += kingfisher(880, 540, 0)
    body += ellipse(360, 1250, 50, 24, "#ffd23f", 7) + poly([(408, 1250), (440, 1228), (440, 1272)], "#ffd23f", 6)
    body += eye(340, 1244, 6) + ellipse(360, 1290, 80, 16, "none", 0, 'stroke="#ffffff" stroke-width="7"')
    dive = [(820, 560), (380, 1230)]
    over = dashes(dive, 50, 8, INK, 0.35) + poof(360, 1250, 0.9) + kingfisher(450, 1130, -50, True, True)
    frames = splash_frames([(360, 1230)])
    return Stage(141, ("Dive for the fish!", "さかなめがけてダイブ！", "Splash! Caught one!",
                       "ザブン！つかまえた！"), dive, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.25),
                 # A dive swoops: down steeply first, then along to the fish.
                 readings=[catmull([(820, 560), (800, 700), (620, 1030), (380, 1230)])])


def tortoise(cx, base, happy=False):
    g = ""
    for dx in (-150, -60, 60, 150):
        g += ellipse(cx + dx, base + 20, 40, 34, "#9fd67a")
    g += path("M%d %d Q%d %d %d %d Z" % (cx - 260, base, cx - 300, base - 10, cx - 270, base - 40), "#9fd67a", 8)
    g += circle(cx + 290, base - 70, 60, "#9fd67a") + tube("M%d %d Q%d %d %d %d" % (cx + 200, base - 10, cx + 250,
                                                                                  base - 20, cx + 270, base - 50),
                                                           "#9fd67a", 50)
    g += (closed_eye(cx + 305, base - 85, 22) if happy else eye(cx + 305, base - 85, 10))
    g += smile(cx + 310, base - 55, 30, 5, 6) + blush(cx + 320, base - 62, 14, 8)
    g += rect(cx - 250, base - 12, 500, 30, "#e8d58a", 14)
    return g


def stage142():
    defs, b = sky(142, "#b3e6ff", "#f2fff0", True, "#b8ea98", "#9ee07a")
    cx, base = 480, 1330
    body = shadow(cx + 20, 1385, 320, 24, 0.16) + tortoise(cx, base)
    shell = half_ellipse(cx, base - 12, 250, 230, 30)
    under = path(path_d(shell, True), "#7fc46a")
    for x, y in ((cx - 120, base - 100), (cx, base - 160), (cx + 120, base - 100), (cx - 60, base - 40),
                 (cx + 60, base - 40)):
        under += poly([(x - 40, y), (x - 20, y - 36), (x + 20, y - 36), (x + 40, y), (x + 20, y + 36), (x - 20, y + 36)],
                      "#a6d98a", 6)
    over = tortoise(cx, base, True) + rect(cx - 250, base - 12, 500, 30, "#e8d58a", 14)
    over += sparkle(cx - 200, base - 300, 26, "#ffffff") + sparkle(cx + 220, base - 320, 20, "#ffffff")
    return Stage(142, ("A shell for the tortoise!", "カメにこうらをかこう！", "Snug and slow. Hello!",
                       "のんびり、こんにちは！"), shell, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=24)


def squirrel(cx, cy, happy=False, flip=False, acorn=False):
    k = -1 if flip else 1
    g = path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(cx - 30 * k), fmt(cy + 40), fmt(cx - 140 * k), fmt(cy + 40), fmt(cx - 150 * k), fmt(cy - 120),
        fmt(cx - 60 * k), fmt(cy - 110), fmt(cx - 110 * k), fmt(cy - 60), fmt(cx - 80 * k), fmt(cy), fmt(cx - 30 * k),
        fmt(cy + 40)), "#d9915a")
    g += ellipse(cx, cy, 44, 56, "#e0a06a") + ellipse(cx + 6 * k, cy + 12, 24, 34, "#f6d2a8", 0)
    g += circle(cx + 14 * k, cy - 66, 38, "#e0a06a") + poly([(cx - 6 * k, cy - 96), (cx + 2 * k, cy - 130),
                                                             (cx + 22 * k, cy - 100)], "#e0a06a", 7)
    g += (closed_eye(cx + 28 * k, cy - 70, 16) if happy else eye(cx + 28 * k, cy - 70, 8))
    g += circle(cx + 50 * k, cy - 58, 6, INK, 0) + blush(cx + 24 * k, cy - 48, 12, 7)
    if acorn:
        g += ellipse(cx + 40 * k, cy - 10, 18, 22, "#c8874f", 6) + ellipse(cx + 40 * k, cy - 28, 22, 10, "#8b5a3c", 6)
    return g


def acorn(x, y):
    return ellipse(x, y, 20, 24, "#c8874f", 6) + ellipse(x, y - 20, 24, 11, "#8b5a3c", 6)


def stage143():
    defs, b = forest(143, "#ffe6c0", "#fff8ec")
    body = rect(20, 500, 130, 1100, "#a2703f", 30) + rect(930, 560, 130, 1040, "#a2703f", 30)
    body += circle(90, 470, 170, "#ff9a3d") + circle(1000, 520, 160, "#ffb12e")
    body += tube("M140 960 L330 960", "#a2703f", 34) + tube("M940 1080 L760 1080", "#a2703f", 34)
    body += squirrel(260, 885)
    for x in (790, 850, 900):
        body += acorn(x, 1040)
    leap = parabola(300, 880, 800, 1010, 640, 40)
    over = dashes(leap, 44, 8, INK, 0.35) + poof(250, 880, 1.0, "#ffe6c0", 1) + tube("M140 960 L330 960", "#a2703f", 34)
    over += squirrel(730, 995, True, True, True)
    return Stage(143, ("Leap to the acorn tree!", "どんぐりの木へジャンプ！", "Whee! Acorns for me!",
                       "やったー！どんぐりゲット！"), leap, (defs, b), body, over=over, guide=False)


def angler(cx, cy, happy=False):
    g = path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx - 250, cy, cx - 230, cy - 180, cx + 60, cy - 220, cx + 170, cy - 40, cx + 120, cy + 140, cx - 160, cy + 160,
        cx - 250, cy), "#7a6bb8")
    g += poly([(cx - 240, cy), (cx - 360, cy - 100), (cx - 340, cy + 110)], "#7a6bb8", 10)
    g += path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx + 40, cy - 10, cx + 130, cy - 10, cx + 165, cy - 35, cx + 130,
                                                      cy + 90, cx + 40, cy - 10), "#3a2f5a", 8)
    for i in range(4):
        x = cx + 70 + i * 24
        g += poly([(x, cy - 12), (x + 10, cy + 18), (x + 20, cy - 12)], "#ffffff", 4)
    g += circle(cx + 30, cy - 90, 36, "#ffffff") + (closed_eye(cx + 30, cy - 90, 30) if happy else eye(cx + 34, cy - 88, 16))
    return g + blush(cx - 10, cy - 40, 20, 11)


def lure(x, y, bright):
    return (circle(x, y, 90 if bright else 60, "#fff6a8", 0, 'fill-opacity="%s"' % (0.45 if bright else 0.3)) +
            circle(x, y, 30, "#fff27a", 8))


def stage144():
    defs, b = background("#1d2a5a", "#2f4f8a", 144, "#9fd6ff", (540, 960), 560)
    b += path("M0 1560 Q300 1520 560 1560 T1080 1540 L1080 1920 L0 1920 Z", "#3a4a7a", 0)
    for x, y in ((150, 600), (900, 500), (200, 1350), (920, 1300)):
        b += circle(x, y, 14, "#9fd6ff", 0, 'fill-opacity="0.5"')
    cx, cy = 480, 1130
    body = angler(cx, cy) + lure(820, 900, False)
    for x, y in ((760, 1250), (860, 1180)):
        body += ellipse(x, y, 34, 18, "#ffb3c6", 6) + eye(x + 14, y - 4, 5)
    stalk = [(470, 940), (480, 760), (560, 640), (680, 610), (790, 680), (820, 780), (820, 868)]
    dense = catmull(stalk)
    over = tube(smooth_d(stalk), "#7a6bb8", 16, 8) + lure(820, 900, True) + angler(cx, cy, True)
    frames = [lure(820, 900, k == 0) for k in range(2)]
    return Stage(144, ("Light the angler's lamp!", "チョウチンアンコウに光を！", "Glow! Hello, friends!",
                       "ピカッ！みんな、こんにちは！"), dense, (defs, b), body, over=over, guide=False,
                 anim_before=([lure(820, 900, k == 1) for k in range(2)], 0.5), anim_after=(frames, 0.5),
                 # A lower arch over to the lamp holds it up as well.
                 readings=[catmull([(470, 960), (480, 870), (620, 750), (790, 820), (820, 868)])])


def goat(cx, cy, happy=False):
    g = circle(cx - 120, cy - 20, 40, "#f2ede4") + circle(cx + 120, cy - 20, 40, "#f2ede4")
    g += ellipse(cx, cy + 40, 130, 160, "#f7f3ec") + ellipse(cx, cy + 150, 70, 50, "#e6dccb", 8)
    g += ellipse(cx - 20, cy + 150, 8, 6, INK, 0) + ellipse(cx + 20, cy + 150, 8, 6, INK, 0)
    g += path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx - 30, cy + 200, cx, cy + 320, cx + 30, cy + 200, cx, cy + 215,
                                                      cx - 30, cy + 200), "#e6dccb", 7)
    g += face(cx, cy + 30, 100, 16, 0, happy, True)
    return g


def stage145():
    defs, b = sky(145, "#a9d8ff", "#eef8ff", False)
    b += path("M-20 1700 L300 1250 L520 1500 L780 1150 L1100 1650 L1100 1920 L-20 1920 Z", "#b8aec8", 0)
    b += path("M300 1250 L350 1320 L300 1300 L250 1320 Z M780 1150 L830 1220 L780 1200 L730 1220 Z", "#ffffff", 0)
    cx, cy = 540, 900
    right = [(600, 760), (640, 650), (740, 560), (850, 560), (900, 640), (880, 720)]
    left = [(1080 - x, y) for x, y in right]
    body = tube(smooth_d(right), "#c8a070", 46) + ink_line(smooth_d(right[1:]), 6, "#a2804f")
    body += goat(cx, cy)
    over = tube(smooth_d(left), "#c8a070", 46) + ink_line(smooth_d(left[1:]), 6, "#a2804f")
    over += goat(cx, cy, True) + sparkle(230, 470, 30, "#fff6b0") + sparkle(850, 440, 26, "#fff6b0")
    return Stage(145, ("The goat's other horn!", "ヤギにもう一本ツノを！", "King of the mountain!",
                       "山の王さまだ！"), catmull(left), (defs, b), body, over=over, guide=False, answer_points=20)


def hexagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(0, 361, 60)]


def stage146():
    defs, b = background("#ffe9a8", "#fff8e0", 146, "#ffffff", (540, 1100), 600)
    cx, cy, r = 540, 1200, 230
    body = ""
    for dx, dy in ((0, -2), (1.5, -1), (1.5, 1), (0, 2), (-1.5, 1), (-1.5, -1)):
        x, y = cx + dx * r, cy + dy * r * math.sqrt(3) / 2
        body += poly(hexagon(x, y, r * 0.86)[:-1], "#ffc43d" if (dx + dy) % 2 else "#ffd66b", 10)
        body += poly(hexagon(x, y, r * 0.6)[:-1], "#ffb21f", 0, 'fill-opacity="0.5"')
    # the bee who brings the honey
    bx, by = 540, 1200
    body += ellipse(bx, by, 70, 52, "#ffe14d") + rect(bx - 20, by - 50, 18, 100, INK, 0, 0) + rect(bx + 18, by - 48, 18,
                                                                                                    96, INK, 0, 0)
    body += ellipse(bx, by, 70, 52, "none") + ellipse(bx - 20, by - 70, 30, 22, "#ffffff", 6, 'fill-opacity="0.8"')
    body += ellipse(bx + 20, by - 72, 30, 22, "#ffffff", 6, 'fill-opacity="0.8"') + eye(bx + 40, by - 10, 8)
    cell = hexagon(cx, cy, r * 0.86)
    over = poly(cell[:-1], "#ffc43d", 10) + poly(hexagon(cx, cy, r * 0.6)[:-1], "#ffb21f", 0, 'fill-opacity="0.5"')
    over += ellipse(bx, by + 20, 70, 52, "#ffe14d") + rect(bx - 20, by - 30, 18, 100, INK, 0, 0)
    over += rect(bx + 18, by - 28, 18, 96, INK, 0, 0) + ellipse(bx, by + 20, 70, 52, "none")
    over += ellipse(bx - 20, by - 50, 30, 22, "#ffffff", 6, 'fill-opacity="0.8"') + closed_eye(bx + 40, by + 10, 16)
    over += heart(bx - 120, by - 120, 24, "#ff7f9e", 6)
    dense = []
    for i in range(6):
        dense += [(cell[i][0] + (cell[i + 1][0] - cell[i][0]) * k / 6, cell[i][1] + (cell[i + 1][1] - cell[i][1]) * k / 6)
                  for k in range(6)]
    dense.append(cell[0])
    frames = []
    for k in range(3):
        frames.append(path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
            cx - 100, cy + 160 + k * 30, cx - 80, cy + 200 + k * 30, cx - 90, cy + 215 + k * 30, cx - 110,
            cy + 200 + k * 30, cx - 100, cy + 160 + k * 30), "#ffb21f", 5))
    return exact(Stage(146, ("Finish the honeycomb!", "ハチの巣をしあげよう！", "Sweet! Honey for all!",
                             "あまーい！はちみつどうぞ！"), dense, (defs, b), body, over=over, guide=False,
                       anim_after=(frames, 0.35)), dense)


def stage147():
    defs, b = night(147, "#3a3f8f", "#9d8fe0", 12)
    b += circle(860, 460, 80, "#fff3c4", 0)
    cx, cy = 540, 900
    wrist_r, wrist_l = (760, 760), (320, 760)
    tips_r = [(940, 770), (930, 960), (810, 1090)]
    tips_l = [(1080 - x, y) for x, y in tips_r]
    body = ""
    edge_r = [(940, 770), (885, 860), (930, 960), (850, 990), (810, 1090), (720, 1010), (610, 985)]
    body += path("M600 860 L%d %d L940 770 " % wrist_r + smooth_d(edge_r)[1:].replace("M", "L", 1) + " Z", "#6a5f9a")
    body += path("M600 860 L%d %d L940 770" % wrist_r, "none") + ink_line("M600 860 L%d %d L940 770" % wrist_r, 12)
    for t in tips_r[1:]:
        body += ink_line("M%d %d L%d %d" % (wrist_r + t), 8)
    body += ink_line("M480 860 L%d %d L140 770" % wrist_l, 12)
    for t in tips_l[1:]:
        body += ink_line("M%d %d L%d %d" % (wrist_l + t), 8) + circle(t[0], t[1], 10, INK, 0)
    body += circle(140, 770, 10, INK, 0)
    body += ellipse(cx, cy + 20, 80, 100, "#6a5f9a") + circle(cx, cy - 80, 62, "#6a5f9a")
    body += poly([(cx - 50, cy - 120), (cx - 40, cy - 180), (cx - 10, cy - 135)], "#6a5f9a", 7)
    body += poly([(cx + 50, cy - 120), (cx + 40, cy - 180), (cx + 10, cy - 135)], "#6a5f9a", 7)
    body += circle(cx - 22, cy - 85, 14, "#ffffff", 0) + circle(cx + 22, cy - 85, 14, "#ffffff", 0)
    body += eye(cx - 22, cy - 85, 8) + eye(cx + 22, cy - 85, 8) + ink_line("M%d %d l8 12 l8 -12" % (cx - 8, cy - 55), 5)
    edge_l = [(1080 - x, y) for x, y in edge_r]
    dense = catmull(edge_l)
    over = path("M480 860 L%d %d L140 770 " % wrist_l + smooth_d(edge_l)[1:].replace("M", "L", 1) + " Z", "#6a5f9a")
    over += ink_line("M480 860 L%d %d L140 770" % wrist_l, 12)
    for t in tips_l[1:]:
        over += ink_line("M%d %d L%d %d" % (wrist_l + t), 8)
    over += ellipse(cx, cy + 20, 80, 100, "#6a5f9a") + circle(cx, cy - 80, 62, "#6a5f9a")
    over += closed_eye(cx - 22, cy - 85, 20).replace(INK, "#ffffff") + closed_eye(cx + 22, cy - 85, 20).replace(INK, "#ffffff")
    over += blush(cx - 40, cy - 60, 12, 7) + blush(cx + 40, cy - 60, 12, 7)
    frames = twinkles([(200, 500, 26), (700, 420, 22), (150, 1300, 24), (930, 1250, 28), (540, 1400, 22)])
    return Stage(147, ("Finish the bat's wing!", "コウモリのはねをしあげよう！", "Flap flap! Off we fly!",
                       "パタパタ、夜空へ！"), dense, (defs, b), body, over=over, guide=False, answer_points=20,
                 anim_after=(frames, 0.4))


def trumpet_flower(x, y, color, flip=False):
    k = -1 if flip else 1
    g = ink_line("M%d %d Q%d %d %d %d" % (x, y + 40, x + 20 * k, y + 200, x, y + 420), 12, "#5cae5a")
    g += path("M%d %d L%d %d Q%d %d %d %d Z" % (x - 16, y + 50, x + 16, y + 50, x + 60, y - 20, x - 60, y - 20), color)
    return g + ellipse(x, y - 20, 60, 20, "#ffe0f0", 8) + circle(x, y - 20, 10, "#ffd23f", 0)


def hummingbird(cx, cy, angle=0, happy=False):
    g = '<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(cx), fmt(cy))
    g += ellipse(cx - 10, cy - 40, 20, 50, "#bff3d8", 6, 'transform="rotate(-30 %s %s)"' % (fmt(cx - 10), fmt(cy - 40)))
    g += ellipse(cx, cy, 44, 28, "#4fc0a0") + poly([(cx - 40, cy), (cx - 80, cy - 16), (cx - 80, cy + 16)], "#4fc0a0", 6)
    g += circle(cx + 34, cy - 14, 22, "#ff5e9a") + ink_line("M%d %d L%d %d" % (cx + 54, cy - 12, cx + 110, cy - 4), 6)
    g += (closed_eye(cx + 38, cy - 20, 12) if happy else eye(cx + 38, cy - 20, 6))
    return g + "</g>"


def stage148():
    defs, b = sky(148, "#b3e6ff", "#f2fbff", True)
    flowers = [(300, 1150, "#ff7fa0"), (470, 820, "#c69cf0"), (640, 1140, "#ff9a3d"), (820, 810, "#ff6f8f")]
    body = ""
    for x, y, c in flowers:
        body += trumpet_flower(x, y, c)
    body += hummingbird(150, 820, 30)
    visits = [(200, 860)] + [(x, y - 40) for x, y, _ in flowers]
    over = dashes(visits, 40, 8, INK, 0.35) + hummingbird(820, 720, 0, True)
    for x, y, _ in flowers:
        over += sparkle(x + 60, y - 90, 22, "#fff6b0")
    over += rect(40, 740, 220, 160, "#ffffff", 0, 0, 'fill-opacity="0"')
    return exact(Stage(148, ("Visit every flower!", "お花をぜんぶまわろう！", "Sip, sip! Sweet nectar!",
                             "チュウチュウ、あまーい！"), visits, (defs, b), body, over=over, guide=False), visits)


def snow_monkey(cx, cy, happy=False):
    g = ellipse(cx, cy + 70, 110, 80, "#b59a8a") + circle(cx, cy - 30, 92, "#b59a8a")
    g += ellipse(cx, cy - 20, 62, 54, "#ffb3a8", 0) + circle(cx - 92, cy - 30, 24, "#b59a8a")
    g += circle(cx + 92, cy - 30, 24, "#b59a8a")
    g += face(cx, cy - 30, 44, 10, 20, happy, True)
    return g + rect(cx - 50, cy - 140, 100, 40, "#ffffff", 16, 6)


def stage149():
    defs, b = snowfield(149)
    b += path("M-20 1000 L250 640 L520 1000 Z M520 1000 L820 560 L1100 1000 Z", "#d8e3f5", 0)
    b += path("M250 640 L300 710 L250 690 L200 710 Z M820 560 L870 630 L820 610 L770 630 Z", "#ffffff", 0)
    cx, cy, rx, ry = 540, 1300, 330, 175
    rocks = [(cx + (rx + 60) * math.cos(math.radians(a)), cy + (ry + 45) * math.sin(math.radians(a))) for a in range(90, 450, 45)]
    body = ""
    for x, y in sorted(rocks, key=lambda p: p[1]):
        body += ellipse(x, y, 56, 36, "#a89bb8") + ellipse(x - 10, y - 20, 34, 12, "#ffffff", 0)
    body += snow_monkey(cx, 1200)
    loop = ellipse_loop(cx, cy, rx, ry, 90)
    under = path(path_d(loop, True), "#8fd3ff")
    under += ellipse(cx, cy, rx - 40, ry - 30, "#b8e6ff", 0)
    over = path(path_d(loop, True), "#8fd3ff", 10, 'fill-opacity="0.9"')
    for x, y in sorted(rocks, key=lambda p: p[1]):
        over += ellipse(x, y, 56, 36, "#a89bb8") + ellipse(x - 10, y - 20, 34, 12, "#ffffff", 0)
    over += snow_monkey(cx, 1200, True) + path(path_d(ellipse_loop(cx, cy, rx - 30, ry - 30, 0, 48)[12:36]), "none", 0)
    over += ellipse(cx, 1290, 170, 40, "#8fd3ff", 0)
    frames = []
    for k in range(3):
        f = ""
        for i, x in enumerate((380, 540, 700)):
            dy = ((k + i) % 3) * 30
            f += ink_line("M%d %d C%d %d %d %d %d %d" % (x, 1060 - dy, x - 30, 1010 - dy, x + 30, 960 - dy, x, 910 - dy),
                          14, "#ffffff", 'stroke-opacity="0.85"')
        frames.append(f)
    return Stage(149, ("Ring the hot spring!", "温泉のふちをかこう！", "Ahh... so warm!", "あ〜、いいお湯！"),
                 loop, (defs, b), body, under=under, over=over, guide=False, answer_points=40,
                 anim_before=(frames, 0.4), anim_after=(frames, 0.4))


def mushroom(x, y, s=1.0):
    g = rect(x - 16 * s, y - 40 * s, 32 * s, 50 * s, "#fff3e0", 10, 7)
    g += path("M%s %s Q%s %s %s %s Z" % (fmt(x - 55 * s), fmt(y - 36 * s), fmt(x), fmt(y - 130 * s), fmt(x + 55 * s),
                                         fmt(y - 36 * s)), "#ff5e5e", 8)
    return g + circle(x - 18 * s, y - 66 * s, 9 * s, "#ffffff", 0) + circle(x + 16 * s, y - 76 * s, 8 * s, "#ffffff", 0)


def stage150():
    defs, b = forest(150, "#5b63c4", "#c7b8f2")
    b += stars(150, 10, "#fff6c8", 320, 800)
    cx, cy, rx, ry = 540, 1130, 390, 250
    spots = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(90, 450, 40)]
    body = ellipse(cx, cy, rx + 40, ry + 30, "#8ed07a", 0, 'fill-opacity="0.6"')
    for x, y in sorted(spots, key=lambda p: p[1]):
        body += mushroom(x, y + 10, 0.9)
    body += fox(540, 1130, False, 0.9)
    loop = ellipse_loop(cx, cy, rx, ry, 90)
    over = ink_line(path_d(loop), 30, "#fff6a8", 'stroke-opacity="0.7"') + ink_line(path_d(loop), 10, "#ffffff")
    for x, y in sorted(spots, key=lambda p: p[1]):
        over += mushroom(x, y + 10, 0.9)
    over += fox(540, 1130, True, 0.9)
    for x, y in ((380, 950), (700, 960), (540, 880)):
        over += ellipse(x, y, 18, 24, "#ffd9ff", 6) + ellipse(x - 22, y - 10, 16, 10, "#ffffff", 5, 'fill-opacity="0.8"')
        over += ellipse(x + 22, y - 10, 16, 10, "#ffffff", 5, 'fill-opacity="0.8"')
    frames = twinkles([(200, 900, 24), (880, 880, 22), (300, 1450, 20), (800, 1450, 24), (540, 760, 28),
                       (120, 1200, 20), (960, 1200, 22)], "#fff6a8")
    return Stage(150, ("Join the fairy ring!", "キノコをつないで妖精の輪を！", "Stage 150! Let's dance!",
                       "150面！みんなでおどろう！"), loop, (defs, b), body, over=over, guide=False,
                 answer_points=40, anim_after=(frames, 0.35))


STAGES = [stage135, stage136, stage137, stage138, stage139, stage140, stage141, stage142, stage143, stage144,
          stage145, stage146, stage147, stage148, stage149, stage150]
