"""Stages 76 to 100: stargazing, the fair, the sea, the desert, treats and the hundredth trophy."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room


# ---- backgrounds and small pieces used only here -------------------------------------

def stars(seed, count=14, color="#fff6c8", top=340, bottom=1500, big=26):
    """Small twinkles scattered over a night sky (deterministic per SEED)."""
    out, x = "", seed * 4241 % 997
    for i in range(count):
        x = (x * 1103515245 + 12345) % 2147483648
        px = 70 + x % 940
        x = (x * 1103515245 + 12345) % 2147483648
        py = top + x % (bottom - top)
        out += sparkle(px, py, 10 + (i * 7) % big, color, 0.8)
    return out


def night(seed, top="#5b63c4", bottom="#c7b8f2", star_count=14):
    defs, body = background(top, bottom, seed, "#ffffff", (540, 960), 560)
    return defs, body + stars(seed, star_count)


def sea(seed, top="#7fd6f0", bottom="#2f8fd0"):
    """Under the water: light from above, sand below, a few weeds."""
    defs, body = background(top, bottom, seed, "#ffffff", (540, 700), 600)
    body += path("M0 1560 Q270 1500 560 1550 T1080 1530 L1080 1920 L0 1920 Z", "#f3d9a4", 0)
    body += path("M0 1650 Q300 1610 620 1660 T1080 1640 L1080 1920 L0 1920 Z", "#e8c68a", 0)
    for x, h in ((90, 260), (150, 180), (960, 300), (1010, 200)):
        body += ink_line("M%d 1580 Q%d %d %d %d Q%d %d %d %d" % (x, x - 30, 1580 - h * 0.4, x, 1580 - h * 0.6, x + 30,
                                                                  1580 - h * 0.8, x, 1580 - h), 22, "#5cc46a")
    return defs, body


def bubbles(points, color="#ffffff"):
    return "".join(circle(x, y, r, color, 5, 'fill-opacity="0.35" stroke-opacity="0.7"') +
                   shine(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.15, -35, 0.8) for x, y, r in points)


def rising_bubbles(spots, frames=3, rise=60):
    out = []
    for k in range(frames):
        out.append(bubbles([(x + (8 if (i + k) % 2 else -8), y - k * rise, r) for i, (x, y, r) in enumerate(spots)]))
    return out


def twinkles(spots, color="#fff6b0"):
    """Two frames of sparkles that grow and shrink in turn."""
    frames = []
    for k in range(2):
        frames.append("".join(sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), color)
                              for i, (x, y, r) in enumerate(spots)))
    return frames


def wavy(x0, y0, x1, y1, amplitude, waves, samples=60):
    """Points along the straight line from (x0, y0) to (x1, y1), swaying sideways."""
    dx, dy = x1 - x0, y1 - y0
    l = math.hypot(dx, dy)
    nx, ny = -dy / l, dx / l
    out = []
    for i in range(samples + 1):
        t = i / samples
        s = amplitude * math.sin(t * waves * 2 * math.pi)
        out.append((x0 + dx * t + nx * s, y0 + dy * t + ny * s))
    return out


# ---- 76 to 83 ------------------------------------------------------------------------

def stage76():
    defs, b = night(76)
    b += circle(860, 470, 70, "#fff3c4", 0) + circle(840, 455, 14, "#f4e1a0", 0) + circle(880, 495, 9, "#f4e1a0", 0)
    b += path("M0 1420 Q300 1360 560 1410 T1080 1390 L1080 1920 L0 1920 Z", "#8fd0a0", 0)
    b += path("M0 1540 Q320 1480 640 1550 T1080 1520 L1080 1920 L0 1920 Z", "#74bd8a", 0)
    body = shadow(545, 1440, 260, 28, 0.18)
    # the back leg, a shade darker, and the front-left leg
    body += tube("M548 1010 L575 1405", "#a9703f", 22) + ellipse(576, 1408, 24, 10, INK, 0)
    body += tube("M532 1010 L330 1425", "#c8874f", 26) + ellipse(328, 1428, 28, 11, INK, 0)
    # the tube, aimed at the moon
    tele = '<g transform="rotate(-28 560 880)">'
    tele += rect(330, 830, 470, 100, "#5cb8ff", 30) + rect(800, 815, 46, 130, "#ff8fb3", 14)
    tele += rect(280, 850, 60, 60, "#ff8fb3", 12) + rect(470, 830, 40, 100, "#ffd23f", 0, 8)
    tele += ellipse(846, 880, 12, 50, "#dff3ff", 6) + shine(600, 852, 120, 10, 0, 0.5)
    tele += "</g>"
    body += tele
    body += rect(515, 930, 60, 80, "#8b5a3c", 14) + circle(545, 955, 14, "#ffd23f", 6)
    leg = [(560, 1012), (770, 1425)]
    over = tube(path_d(leg), "#c8874f", 26) + ellipse(772, 1428, 28, 11, INK, 0)
    over += sparkle(760, 560, 30, "#fff6b0") + sparkle(940, 640, 20, "#fff6b0")
    frames = twinkles([(200, 520, 30), (330, 700, 22), (700, 420, 26), (980, 820, 24), (150, 1000, 20)])
    return Stage(76, ("Give the telescope a leg!", "望遠鏡に足をたそう！",
                      "Steady! Time to stargaze.", "これで星がよく見える！"),
                 leg, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.45))


def coaster_y(x):
    """Height of the roller coaster track at X: a dip on the left, the hump, flat on the right."""
    if x <= 360:
        u = (x + 40) / 400.0
        return 1040 + 210 * (1 - math.cos(math.pi * u)) / 2
    if x <= 840:
        u = (x - 360) / 480.0
        return 1250 - 500 * (1 - math.cos(2 * math.pi * u)) / 2
    return 1250 - (x - 840) * 0.25


def stage77():
    defs, b = sky(77, "#9fdcff", "#eaf8ff", True)
    body = ""
    left = [(x, coaster_y(x)) for x in range(-40, 361, 20)]
    hump = [(x, coaster_y(x)) for x in range(360, 841, 12)]
    right = [(x, coaster_y(x)) for x in range(840, 1121, 20)]
    # white posts under the whole track, the hump's included: they show where it ran
    for x in range(20, 1080, 80):
        y = coaster_y(x) + 12
        body += rect(x - 9, y, 18, 1560 - y, "#ffffff", 4, 7)
    body += ink_line("M0 1500 L1080 1500", 8, "#ffffff")

    def track(points):
        s = ink_line(path_d(points), 34) + ink_line(path_d(points), 16, "#ff5e7e")
        for i in range(0, len(points), 2):
            x, y = points[i]
            s += ink_line("M%s %s L%s %s" % (fmt(x), fmt(y + 14), fmt(x), fmt(y + 30)), 8)
        return s

    body += track(left) + track(right)
    # the car, waiting at the bottom of the dip with two riders
    a = math.degrees(math.atan2(coaster_y(250) - coaster_y(230), 20))
    cy = coaster_y(240)

    def car(arms):
        g = '<g transform="rotate(%s 240 %s)">' % (fmt(a), fmt(cy))
        if arms:
            for hx in (190, 290):
                g += ink_line("M%d %s L%d %s" % (hx - 25, fmt(cy - 60), hx - 45, fmt(cy - 125)), 9)
                g += ink_line("M%d %s L%d %s" % (hx + 25, fmt(cy - 60), hx + 45, fmt(cy - 125)), 9)
                g += circle(hx - 45, cy - 128, 12, "#ffd9bd", 6) + circle(hx + 45, cy - 128, 12, "#ffd9bd", 6)
        g += circle(190, cy - 55, 40, "#ffd9bd") + circle(290, cy - 60, 40, "#f5d7a8")
        if arms:
            g += path("M175 %s Q190 %s 205 %s Z" % (fmt(cy - 42), fmt(cy - 20), fmt(cy - 42)), "#ff7f9e", 5)
            g += path("M275 %s Q290 %s 305 %s Z" % (fmt(cy - 47), fmt(cy - 25), fmt(cy - 47)), "#ff7f9e", 5)
        g += eye(180, cy - 60, 8) + eye(205, cy - 60, 8) + eye(280, cy - 65, 8) + eye(305, cy - 65, 8)
        g += path("M150 %s L340 %s L320 %s L170 %s Z" % (fmt(cy - 40), fmt(cy - 40), fmt(cy - 5), fmt(cy - 5)),
                  "#5cb8ff")
        return g + circle(185, cy - 4, 16, INK, 0) + circle(305, cy - 4, 16, INK, 0) + "</g>"

    body += car(False)
    over = track(hump) + car(True)
    over += sparkle(620, 650, 34, "#fff6b0") + sparkle(480, 720, 20, "#fff6b0") + sparkle(770, 720, 22, "#fff6b0")
    return Stage(77, ("Finish the coaster track!", "レールをつなげてあげよう！",
                      "Hands up! Wheee!", "手をあげて、キャー！"),
                 hump, (defs, b), body, over=over, guide=False, answer_points=20)


def stage78():
    defs, b = sky(78, "#a9e4ff", "#e9f9ff", False)
    b += rect(-20, 1200, 1120, 760, "#6cc3ef", 0, 0) + rect(-20, 1200, 1120, 26, "#9ddaf7", 0, 0)
    for x, y in ((170, 1480), (820, 1560), (330, 1700), (900, 1330)):
        b += ink_line("M%d %d Q%d %d %d %d" % (x, y, x + 50, y - 20, x + 100, y), 8, "#ffffff", 'stroke-opacity="0.6"')
    b += path("M80 1200 C60 1120 120 1080 140 1130 C150 1060 220 1080 200 1200 Z", "#6fd46a", 0)
    body = ellipse(600, 1300, 330, 40, "#9ddaf7", 0)
    body += path("M380 1230 C380 1120 520 1110 620 1140 C720 1160 800 1130 880 1040 C900 1140 880 1280 760 1320 "
                 "L480 1320 C420 1310 380 1280 380 1230 Z", "#ffffff")
    body += path("M540 1190 C600 1150 720 1170 800 1140 C780 1230 700 1270 600 1260 C560 1250 530 1220 540 1190 Z",
                 "#eef4ff", 8)
    body += ink_line("M610 1215 Q680 1225 750 1190 M640 1245 Q700 1250 760 1225", 6)
    # the head, waiting above the water
    head = circle(450, 730, 58, "#ffffff") + poly([(400, 720), (330, 752), (402, 762)], "#ff9a3d", 8)
    head += path("M400 716 C408 700 420 700 424 718 L404 740 Z", INK, 0) + eye(455, 715, 12)
    body += head
    neck = [(486, 1170), (420, 1095), (410, 995), (468, 915), (505, 838), (478, 770), (452, 742)]
    dense = catmull(neck)
    under = tube(smooth_d(neck), "#ffffff", 58)
    over = head + blush(470, 752, 18, 10)
    for x, y, s in ((300, 620, 1.0), (250, 520, 0.7)):
        over += path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            fmt(x), fmt(y + 30 * s), fmt(x - 40 * s), fmt(y), fmt(x - 20 * s), fmt(y - 30 * s), fmt(x), fmt(y - 10 * s),
            fmt(x + 20 * s), fmt(y - 30 * s), fmt(x + 40 * s), fmt(y), fmt(x), fmt(y + 30 * s)), "#ff8fb3", 6)
    return Stage(78, ("Give the swan a long neck!", "白鳥に長い首をかこう！", "So graceful!",
                      "なんて優雅なの〜！"), dense, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=20)


def windmill_blade(cx, cy, angle):
    g = '<g transform="rotate(%s %s %s)">' % (angle, cx, cy)
    g += rect(cx + 30, cy - 9, 330, 18, "#a2703f", 6, 8)
    g += rect(cx + 120, cy + 9, 240, 70, "#fff8ea", 8, 8)
    for x in range(cx + 180, cx + 360, 60):
        g += ink_line("M%d %d L%d %d" % (x, cy + 12, x, cy + 76), 6)
    g += ink_line("M%d %d L%d %d" % (cx + 122, cy + 44, cx + 358, cy + 44), 6)
    return g + "</g>"


def stage79():
    defs, b = sky(79, "#9fdcff", "#f0fbff", True, "#a6e38a", "#86cf68")
    for i, x in enumerate(range(60, 1080, 70)):
        c = ("#ff6f8f", "#ffd23f", "#ff9a3d")[i % 3]
        y = 1640 + (i % 2) * 40
        b += ink_line("M%d %d L%d %d" % (x, y, x, y + 70), 8, "#5cc45a") + circle(x, y, 18, c, 6)
    body = shadow(540, 1480, 200, 26, 0.16)
    body += path("M440 1480 L480 880 L600 880 L640 1480 Z", "#ffe0b3")
    body += path("M455 880 Q540 730 625 880 Z", "#ff7a6b")
    body += path("M505 1480 L505 1370 Q540 1320 575 1370 L575 1480 Z", "#a2703f", 8)
    body += circle(540, 1100, 40, "#bfe6ff") + ink_line("M540 1060 L540 1140 M500 1100 L580 1100", 6)
    cx, cy = 540, 830
    for angle in (45, 135, 225):
        body += windmill_blade(cx, cy, angle)
    body += circle(cx, cy, 36, "#ffd23f")
    blade = windmill_blade(cx, cy, 315) + circle(cx, cy, 36, "#ffd23f")
    frames = []
    for k in range(3):
        f = ""
        for i, (x, y) in enumerate(((120, 620), (150, 900), (860, 1180), (900, 1000))):
            ox = k * 40
            f += ink_line("M%d %d Q%d %d %d %d" % (x + ox, y, x + ox + 60, y - 30, x + ox + 120, y), 10, "#ffffff",
                          'stroke-opacity="%s"' % (0.9 - 0.25 * ((i + k) % 3)))
        f += ellipse(200 + k * 90, 1230 - k * 40, 20, 10, "#6fd46a", 6, 'transform="rotate(%d %d %d)"' % (
            30 + 60 * k, 200 + k * 90, 1230 - k * 40))
        frames.append(f)
    end = (cx + 360 * math.cos(math.radians(315)), cy + 360 * math.sin(math.radians(315)))
    return Stage(79, ("Add the missing blade!", "風車に羽根をつけてあげよう！",
                      "Round and round it goes!", "風をうけて、くるくる回るよ！"),
                 [(cx + 20, cy - 20), end], (defs, b), body, over=blade, guide=False, anim_after=(frames, 0.3))


def stage80():
    defs, b = kitchen(80, "#e6f0ff", "#f6faff", "#c9a47e", "#b38c66", window=False)
    body = shadow(620, 1252, 190, 26, 0.2) + shadow(290, 1252, 110, 18, 0.2)
    # the cup of instant noodles, waiting
    body += path("M200 1000 L380 1000 L360 1245 L220 1245 Z", "#ffffff")
    body += rect(205, 1070, 170, 60, "#ff6f61", 0, 0) + ink_line("M205 1070 L375 1070 M210 1130 L370 1130", 6)
    body += path("M190 985 L390 985 L395 1010 L185 1010 Z", "#ffd23f", 8)
    body += path("M310 985 L400 940 L410 960 L330 992 Z", "#ffd23f", 7)
    body += ink_line("M240 975 L420 880 M262 980 L432 900", 10, "#c8874f")
    # the hourglass
    cx = 620
    body += rect(cx - 175, 560, 350, 44, "#c8874f", 16) + rect(cx - 175, 1210, 350, 44, "#c8874f", 16)
    body += rect(cx - 160, 604, 22, 606, "#a2703f", 6, 7) + rect(cx + 138, 604, 22, 606, "#a2703f", 6, 7)
    glass = ("M{a} 604 L{b} 604 C{b} 760 {n2} 840 {n2} 905 C{n2} 970 {b} 1050 {b} 1210 L{a} 1210 "
             "C{a} 1050 {n1} 970 {n1} 905 C{n1} 840 {a} 760 {a} 604 Z").format(
        a=cx - 125, b=cx + 125, n1=cx - 14, n2=cx + 14)
    body += path(glass, "#eaf7ff")
    body += path("M%d 760 L%d 760 C%d 820 %d 860 %d 905 L%d 905 C%d 860 %d 820 %d 760 Z" % (
        cx - 108, cx + 108, cx + 90, cx + 14, cx + 14, cx - 14, cx - 14, cx - 90, cx - 108), "#ffc46b", 0)
    body += path("M%d 1206 Q%d 1135 %d 1140 Q%d 1135 %d 1206 Z" % (cx - 120, cx - 40, cx, cx + 40, cx + 120),
                 "#ffc46b", 0)
    body += path(glass, "none") + shine(cx - 80, 700, 10, 50, -10, 0.6) + shine(cx - 85, 1120, 10, 40, 10, 0.6)
    sand = [(cx, 906), (cx, 1140)]
    over = tube(path_d(sand), "#ffc46b", 12, 4)
    frames = []
    for k in range(3):
        f = ""
        for i in range(4):
            y = 950 + ((i * 50 + k * 17) % 180)
            f += circle(cx + (6 if i % 2 else -6), y, 5, "#e7a84a", 0)
        for i, x in enumerate((250, 290, 330)):
            dy = ((k + i) % 3) * 24
            f += ink_line("M%d %d C%d %d %d %d %d %d" % (x, 880 - dy, x - 25, 840 - dy, x + 25, 800 - dy, x, 760 - dy),
                          12, "#ffffff", 'stroke-opacity="0.85"')
        frames.append(f)
    return Stage(80, ("Let the sand run down!", "砂を下に落としてあげよう！", "Time's up: noodles ready!",
                      "3分たった！ラーメンできた！"), sand, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


def stage81():
    defs, b = background("#ffd39a", "#fff3dc", 81, "#ffffff", (540, 960), 560)
    b += circle(850, 480, 90, "#ffb12e", 0) + circle(850, 480, 70, "#ffd23f", 0)
    b += path("M0 1380 Q300 1320 560 1380 T1080 1360 L1080 1920 L0 1920 Z", "#f7c98a", 0)
    b += path("M0 1500 Q320 1450 640 1510 T1080 1490 L1080 1920 L0 1920 Z", "#efb873", 0)
    b += ellipse(200, 1560, 50, 24, "#c9a47e", 8) + ellipse(880, 1640, 36, 18, "#c9a47e", 8)
    green, dark = "#5cc46a", "#3fa653"
    body = shadow(540, 1460, 200, 26, 0.18)
    body += tube("M470 1150 L380 1150 Q340 1150 340 1110 L340 930", green, 80)
    body += ink_line("M340 1100 L340 950", 6, dark)
    body += rect(460, 650, 160, 820, green, 80)
    for x in (500, 580):
        body += ink_line("M%d 720 L%d 1440" % (x, x), 6, dark)
    spines = [(455, 800), (625, 760), (455, 1000), (625, 1100), (455, 1300), (625, 1320), (300, 980), (380, 1040)]
    for x, y in spines:
        body += ink_line("M%d %d L%d %d" % (x - 12, y - 8, x + 12, y + 8), 5)
    body += eye(512, 850, 13) + eye(568, 850, 13) + blush(492, 890, 16, 10) + blush(590, 890, 16, 10)
    body += ink_line("M525 895 Q540 908 555 895", 6)
    arm = [(600, 1000), (700, 1000), (740, 968), (745, 900), (745, 790)]
    over = tube(smooth_d(arm), green, 80) + ink_line("M745 960 L745 810", 6, dark)
    over += ink_line("M755 860 L781 850 M755 930 L781 940", 5)
    over += rect(460, 700, 160, 300, green, 0, 0) + ink_line("M500 720 L500 1000 M580 720 L580 1000", 6, dark)
    over += eye(512, 850, 13) + eye(568, 850, 13) + blush(492, 890, 16, 10) + blush(590, 890, 16, 10)
    over += path("M520 880 Q540 925 560 880 Z", "#ff7f9e", 6)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        over += circle(540 + 30 * math.cos(a), 648 + 30 * math.sin(a), 24, "#ff8fc8", 7)
    over += circle(540, 648, 18, "#ffd23f", 6)
    return Stage(81, ("One more arm, please!", "サボテンにうでをつけよう！", "High five? Ouch!",
                      "ハイタッチ…いたたっ！"), catmull(arm), (defs, b), body, over=over, guide=False)


def bell_shape(cx, top):
    return ("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
        fmt(cx - 40), fmt(top), fmt(cx - 120), fmt(top + 10), fmt(cx - 130), fmt(top + 120), fmt(cx - 140),
        fmt(top + 220), fmt(cx - 170), fmt(top + 270), fmt(cx), fmt(top + 300), fmt(cx + 170), fmt(top + 270),
        fmt(cx + 140), fmt(top + 220), fmt(cx + 130), fmt(top + 120), fmt(cx + 120), fmt(top + 10), fmt(cx + 40),
        fmt(top)))


def stage82():
    defs, b = background("#ffd2b3", "#fff3e8", 82, "#ffffff", (640, 900), 560)
    b += path("M0 1460 Q300 1400 560 1450 T1080 1430 L1080 1920 L0 1920 Z", "#a6e38a", 0)
    b += path("M0 1580 Q320 1520 640 1590 T1080 1560 L1080 1920 L0 1920 Z", "#86cf68", 0)
    defs += linear("bell", [(0, "#ffe27a"), (1, "#f0a830")], 0, 0, 1, 1)
    body = shadow(660, 1480, 300, 28, 0.16)
    body += rect(380, 560, 40, 920, "#a2703f", 8) + rect(920, 560, 40, 920, "#a2703f", 8)
    body += path("M330 540 Q670 470 1010 540 L1010 590 Q670 520 330 590 Z", "#c8874f")
    body += rect(650, 540, 20, 50, "#8b5a3c", 0, 7)
    cx = 660
    body += path(bell_shape(cx, 590), "url(#bell)") + ink_line("M%d 840 Q%d 870 %d 840" % (cx - 150, cx, cx + 150), 7)
    body += shine(cx - 70, 700, 20, 60, 10, 0.5) + circle(cx, 895, 22, "#b57a2a", 8)
    # a little bear waiting to ring it
    bx, by = 830, 1330
    body += ellipse(bx, by + 70, 70, 70, "#b5835a") + circle(bx, by - 40, 62, "#b5835a")
    body += circle(bx - 48, by - 90, 22, "#b5835a") + circle(bx + 48, by - 90, 22, "#b5835a")
    body += ellipse(bx - 5, by - 20, 28, 20, "#e8c29a", 0) + eye(bx - 30, by - 50, 9) + eye(bx + 20, by - 50, 9)
    body += ellipse(bx - 5, by - 28, 9, 7, INK, 0) + blush(bx - 45, by - 20, 13, 8) + blush(bx + 35, by - 20, 13, 8)
    body += tube("M%d %d L%d %d" % (bx - 45, by + 40, bx - 120, by - 20), "#b5835a", 26)
    rope = wavy(cx, 918, cx + 10, 1310, 18, 1.5)
    over = tube(smooth_d(rope[::4] + [rope[-1]]), "#f4e1b5", 22)
    over += ellipse(cx + 10, 1330, 26, 34, "#ff6f61", 8) + circle(bx - 120, by - 20, 24, "#b5835a")
    frames = []
    for k in range(2):
        f = ""
        for r in ((210, 260) if k == 0 else (250, 300)):
            f += ink_line(smooth_d(arc(cx, 740, r, 200, 250, 10)), 10, "#ffffff", 'stroke-opacity="0.9"')
            f += ink_line(smooth_d(arc(cx, 740, r, -70, -20, 10)), 10, "#ffffff", 'stroke-opacity="0.9"')
        f += sparkle(cx - 260 - k * 20, 900, 24, "#fff6b0") + sparkle(cx + 250 + k * 20, 880, 20, "#fff6b0")
        frames.append(f)
    return Stage(82, ("Hang a rope on the bell!", "かねにロープをつけよう！", "Ding dong! Ding dong!",
                      "カーン、カーン！いい音！"), rope, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.35))


def stage83():
    defs, b = night(83, "#4a52b0", "#b3a3ea", 18)
    defs += linear("tail", [(0, "#ffe14d"), (0.5, "#ffb3d9"), (1, "#cfe6ff")], 1, 0, 0, 1)
    b += circle(880, 1390, 100, "#ff9ec4") + circle(845, 1345, 18, "#f57fae", 0) + circle(925, 1440, 22, "#f57fae", 0)
    b += eye(860, 1380, 11) + eye(905, 1380, 11) + ink_line("M868 1412 Q882 1424 896 1412", 6)
    head = (790, 640)
    body = circle(head[0], head[1], 96, "#fff6c8", 0, 'fill-opacity="0.5"')
    body += circle(head[0], head[1], 70, "#ffe14d") + shine(765, 612, 14, 24, -30, 0.7)
    body += eye(770, 640, 10) + eye(812, 640, 10) + ink_line("M778 668 Q791 680 804 668", 6)
    tail = [(750, 690), (600, 895), (440, 1110), (290, 1330)]
    dense = catmull(tail)
    # a tail that fans out behind the head and fades to a point
    edge_a, edge_b = offset_line(dense, 78), offset_line(dense, -78)
    under = path(smooth_d(edge_a[::4] + [edge_a[-1]] + edge_b[::-4]), "url(#tail)", 8)
    inner = offset_line(dense, 34)
    under += path(smooth_d(inner[::4] + [inner[-1]] + offset_line(dense, -34)[::-4]), "#ffffff", 0,
                  'fill-opacity="0.7"')
    over = ""
    for x, y in ((520, 980), (380, 1200), (650, 820)):
        over += sparkle(x, y, 18, "#ffffff")
    frames = twinkles([(150, 520, 30), (420, 440, 24), (960, 900, 28), (700, 1300, 24), (930, 1450, 20)])
    return Stage(83, ("Give the comet its tail!", "すい星にしっぽをつけよう！", "Quick, make a wish!",
                      "いそいで、お願いごとしよう！"), dense, (defs, b), body, under=under, over=over, guide=False,
                 anim_after=(frames, 0.4))


def offset_line(points, amount):
    """POINTS moved AMOUNT to one side, tapering to nothing at the last point."""
    out = []
    n = len(points)
    for i, (x, y) in enumerate(points):
        a, c = points[max(0, i - 1)], points[min(n - 1, i + 1)]
        dx, dy = c[0] - a[0], c[1] - a[1]
        l = math.hypot(dx, dy) or 1
        k = amount * (1 - i / (n - 1)) ** 0.8
        out.append((x - dy / l * k, y + dx / l * k))
    return out



# ---- 84 to 91 ------------------------------------------------------------------------

def coil(base, loops, r, samples_per_loop=24):
    """A coiled cord along BASE: LOOPS turns of radius R, starting and ending on the base line."""
    line = resample(catmull(base), 200)
    total = length(line)
    out = []
    n = loops * samples_per_loop
    for i in range(n + 1):
        t = i / n
        x, y = resample_at(line, t)
        ax, ay = resample_at(line, min(1, t + 0.01))
        bx, by = resample_at(line, max(0, t - 0.01))
        tx, ty = ax - bx, ay - by
        l = math.hypot(tx, ty) or 1
        tx, ty = tx / l, ty / l
        th = t * loops * 2 * math.pi
        k = min(1.0, t * 14, (1 - t) * 14)  # the loops grow out of the line and settle back into it
        # circles rolled along the line: each turn runs ahead, loops back over itself and on again
        out.append((x + r * k * (math.sin(th) * tx + (1 - math.cos(th)) * ty * 0.6),
                    y + r * k * (math.sin(th) * ty - (1 - math.cos(th)) * tx * 0.6)))
    return out


def resample_at(points, t):
    total = length(points)
    target, run = total * t, 0.0
    for j in range(1, len(points)):
        seg = math.dist(points[j - 1], points[j])
        if run + seg >= target:
            u = 0 if seg == 0 else (target - run) / seg
            a, b = points[j - 1], points[j]
            return a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u
        run += seg
    return points[-1]


def stage84():
    defs, b = room(84, "#d7f0e8", "#f2fbf8", "#e8b38a", "#d49a6e")
    b += rect(150, 470, 200, 250, "#ffffff", 12, 10) + rect(170, 490, 160, 210, "#ffd0dc", 6, 0)
    b += circle(250, 595, 50, "#ff8fb3", 0)
    body = shadow(380, 1395, 200, 24, 0.18) + shadow(790, 1395, 170, 24, 0.18)
    # the telephone on a stool
    body += rect(250, 1250, 260, 40, "#c8874f", 14) + rect(280, 1290, 30, 110, "#a2703f", 0, 8) + \
        rect(450, 1290, 30, 110, "#a2703f", 0, 8)
    body += path("M260 1250 L300 1100 L460 1100 L500 1250 Z", "#ff7a9c")
    body += rect(290, 1060, 180, 50, "#ff7a9c", 24) + circle(380, 1180, 48, "#fff3d6", 8)
    for i in range(8):
        a = math.radians(i * 45)
        body += circle(380 + 30 * math.cos(a), 1180 + 18 * 0 + 30 * math.sin(a), 7, "#ff7a9c", 0)
    # the cat, taking a call
    body += ellipse(800, 1250, 150, 150, "#ffb347") + ellipse(800, 1290, 90, 90, "#ffe0b3", 0)
    body += poly([(690, 900), (700, 770), (770, 860)], "#ffb347") + poly([(910, 900), (900, 770), (830, 860)],
                                                                        "#ffb347")
    body += circle(800, 960, 140, "#ffb347") + eye(760, 950, 14) + eye(850, 950, 14)
    body += blush(735, 1000, 22, 13) + blush(870, 1000, 22, 13)
    body += poly([(790, 985), (810, 985), (800, 998)], "#ff7f9e", 6) + ink_line("M785 1012 Q800 1026 815 1012", 6)
    body += ellipse(740, 1390, 50, 28, "#ffb347") + ellipse(860, 1390, 50, 28, "#ffb347")
    hs = '<g transform="rotate(-12 660 970)">' + rect(640, 850, 44, 240, "#ff7a9c", 22) + \
        rect(615, 850, 80, 60, "#ff7a9c", 24) + rect(615, 1030, 80, 60, "#ff7a9c", 24) + "</g>"
    body += hs + ellipse(700, 1000, 34, 30, "#ffb347")
    cord = coil([(668, 1090), (635, 1260), (565, 1335), (505, 1230)], 4, 58)
    over = ink_line(smooth_d(cord[::2] + [cord[-1]]), 24) + ink_line(smooth_d(cord[::2] + [cord[-1]]), 10, "#ff7a9c")
    for x, y, s in ((880, 760, 1.0), (950, 680, 0.7)):
        over += ink_line(smooth_d(arc(x - 60, y + 60, 60 * s, -80, 10, 8)), 9, "#ffffff")
    return Stage(84, ("Hook the phone up!", "電話のコードをつなごう！", "Hello? ...Meow?",
                      "もしもし？…ニャー？"), cord, (defs, b), body, over=over, guide=False, answer_points=80)


def tentacle(points, color, width=44):
    d = smooth_d(points)
    return ink_line(d, width + 20) + ink_line(d, width, color)


def stage85():
    defs, b = sea(85)
    pink, light = "#ff7aa2", "#ffc2d6"
    body = shadow(540, 1540, 300, 30, 0.15)
    legs = [[(400, 1040), (330, 1180), (360, 1300), (280, 1420)],
            [(440, 1050), (420, 1200), (460, 1330), (410, 1450)],
            [(490, 1060), (500, 1220), (540, 1330), (520, 1470)],
            [(560, 1060), (600, 1210), (620, 1330), (660, 1450)],
            [(620, 1050), (690, 1180), (700, 1300), (790, 1410)],
            [(660, 1040), (760, 1130), (820, 1250), (900, 1310)],
            [(380, 1020), (270, 1080), (220, 1190), (150, 1230)]]
    for leg in legs:
        body += tentacle(leg, pink)
    body += ellipse(540, 870, 220, 210, pink) + ellipse(540, 1030, 180, 40, pink, 0)
    body += shine(450, 760, 40, 70, -30, 0.45) + circle(650, 780, 18, light, 0) + circle(420, 900, 14, light, 0)
    body += eye(480, 920, 20) + eye(600, 920, 20) + blush(440, 975, 26, 15) + blush(640, 975, 26, 15)
    body += circle(540, 990, 24, "#ff5e8c", 8)
    wave = [(680, 1010), (800, 990), (880, 900), (890, 790), (840, 740), (790, 770), (805, 820)]
    dense = catmull(wave)
    over = tentacle(wave, pink)
    for i in range(12, len(dense) - 10, 9):
        x, y = dense[i]
        over += circle(x + 4, y + 10, 8, light, 4)
    over += ellipse(540, 870, 220, 210, pink) + ellipse(540, 1030, 180, 40, pink, 0)
    over += shine(450, 760, 40, 70, -30, 0.45) + circle(650, 780, 18, light, 0) + circle(420, 900, 14, light, 0)
    over += closed_eye(480, 925) + closed_eye(600, 925) + blush(440, 975, 26, 15) + blush(640, 975, 26, 15)
    over += path("M515 985 Q540 1030 565 985 Z", "#ff5e8c", 7)
    frames = rising_bubbles([(180, 900, 20), (240, 700, 14), (900, 1100, 18), (960, 600, 24), (700, 560, 12)])
    return Stage(85, ("The octopus lost an arm!", "タコの足が1本たりないよ！", "Eight arms, eight hugs!",
                      "8本そろって、ハグし放題！"), dense, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_before=(frames, 0.4))


def stage86():
    defs, b = sea(86, "#a6f0dc", "#3fb3b0")
    b += bubbles([(200, 700, 22), (250, 620, 14), (880, 820, 18)])
    gold, light = "#ffc24a", "#ffe39a"
    body = shadow(560, 1560, 180, 24, 0.15)
    body += path("M680 880 C760 900 780 1000 700 1060 C740 1000 720 930 680 880 Z", "#ff9ec4", 8)
    body += ellipse(590, 960, 120, 230, gold, 10, 'transform="rotate(-6 590 960)"')
    for y in range(820, 1160, 50):
        body += ink_line("M%d %d Q%d %d %d %d" % (480, y, 530, y + 18, 580, y + 6), 6, "#e0a02a")
    body += ellipse(545, 1000, 50, 150, light, 0, 'transform="rotate(-6 545 1000)"')
    body += path("M560 560 L580 500 L600 560 L630 510 L640 580 Z", gold, 8)
    body += circle(590, 650, 95, gold) + ink_line("M510 680 L400 700", 56) + ink_line("M510 680 L400 700", 36, gold)
    body += ellipse(396, 700, 14, 24, INK, 0) + eye(600, 630, 16) + blush(620, 690, 22, 13)
    lead = [(600, 1180), (612, 1260), (612, 1340)]
    curl = spiral(540, 1340, 72, 16, 1.3, 0, True, 80)
    tail = lead[:-1] + curl
    dense = catmull(lead) + curl[1:]
    under = tube(smooth_d(tail[::1] if len(tail) < 40 else lead[:-1] + curl[::4] + [curl[-1]]), gold, 40)
    over = ellipse(590, 960, 120, 230, gold, 10, 'transform="rotate(-6 590 960)"')
    for y in range(820, 1160, 50):
        over += ink_line("M%d %d Q%d %d %d %d" % (480, y, 530, y + 18, 580, y + 6), 6, "#e0a02a")
    over += ellipse(545, 1000, 50, 150, light, 0, 'transform="rotate(-6 545 1000)"')
    over += path("M500 618 Q520 600 540 618", "none", 0) + sparkle(430, 1300, 22, "#ffffff") + sparkle(
        700, 1420, 18, "#ffffff")
    return Stage(86, ("Curl the seahorse's tail!", "しっぽをくるんと巻こう！", "All curled up and cozy!",
                      "くるりん！できあがり"), dense, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=40)


def stage87():
    defs, b = sky(87, "#b8e6ff", "#f0faff", True, "#a6e38a", "#86cf68")
    defs += radial("soap", [(0, "#ffffff", 0.1), (0.7, "#bfe6ff", 0.3), (0.88, "#ffc2e6", 0.55),
                            (1, "#fff3a0", 0.7)], 0.45, 0.45, 0.55)
    from stages_b import bunny
    body = bunny(240, 1290)
    body += ink_line("M290 1330 L350 1185", 12) + ink_line("M290 1330 L350 1185", 5, "#ff8fb3")
    body += circle(360, 1150, 40, "none", 10) + circle(360, 1150, 40, "none", 0, 'stroke="#ff8fb3" stroke-width="5"')
    body += ellipse(296, 1335, 22, 16, "#ffffff", 8)
    body += bubbles([(470, 1100, 26), (430, 1030, 14), (840, 1220, 20)])
    cx, cy, r = 620, 850, 200
    ring = arc(cx, cy, r, 180, 540, 64)
    over = circle(cx, cy, r, "url(#soap)", 9) + shine(cx - 80, cy - 90, 50, 24, -40, 0.8) + \
        shine(cx + 110, cy + 90, 16, 8, -40, 0.6)
    over += eye(cx - 50, cy + 10, 13) + eye(cx + 50, cy + 10, 13) + ink_line(
        "M%d %d Q%d %d %d %d" % (cx - 20, cy + 50, cx, cy + 66, cx + 20, cy + 50), 6)
    over += sparkle(cx + 230, cy - 170, 30, "#fff6b0") + sparkle(cx - 250, cy - 150, 22, "#fff6b0")
    return Stage(87, ("Blow a big bubble!", "大きなシャボン玉をふこう！", "Whoa, it's huge!",
                      "わあ、こんなに大きい！"), ring, (defs, b), body, over=over, guide=False, answer_points=32)


def stage88():
    defs, b = background("#ffe3e3", "#fff5f0", 88, "#ffffff", (540, 960), 600)
    for i in range(0, 9):
        for j in range(0, 16):
            if (i + j) % 2 == 0:
                b += rect(i * 120, j * 120, 120, 120, "#ffb8b8", 0, 0, 'fill-opacity="0.35"')
    cx, cy = 540, 960
    body = shadow(cx, cy + 330, 300, 30, 0.2)
    body += circle(cx, cy, 330, "#c8874f") + circle(cx, cy, 300, "#f0b866") + circle(cx, cy, 262, "#ffd66b", 8)
    body += path("M%d %d Q%d %d %d %d" % (cx - 200, cy - 120, cx - 160, cy - 180, cx - 110, cy - 150), "none", 0)
    for x, y in ((-150, -120), (120, -170), (170, 60), (-60, 150), (-190, 90), (40, -60), (60, 210), (-110, -10),
                 (200, -60)):
        body += circle(cx + x, cy + y, 34, "#e5484d", 7) + circle(cx + x - 10, cy + y - 10, 7, "#ff8a8a", 0)
    for x, y, a in ((-20, -190, 20), (130, 150, -30), (-200, 10, 60)):
        body += ellipse(cx + x, cy + y, 24, 12, "#5cc45a", 6, 'transform="rotate(%d %d %d)"' % (a, cx + x, cy + y))
    for a in (90, 45, 135):
        dx, dy = 300 * math.cos(math.radians(a)), 300 * math.sin(math.radians(a))
        body += ink_line("M%s %s L%s %s" % (fmt(cx - dx), fmt(cy - dy), fmt(cx + dx), fmt(cy + dy)), 8)
    # the pizza cutter, waiting on the cloth
    body += ink_line("M860 1420 L960 1540", 30) + ink_line("M860 1420 L960 1540", 14, "#ff6f61")
    body += circle(840, 1395, 48, "#cfd8e3") + circle(840, 1395, 10, INK, 0)
    cut = [(235, cy), (845, cy)]
    over = ink_line(path_d([(cx - 300, cy), (cx + 300, cy)]), 8)
    over += ink_line("M%d %d Q%d %d %d %d" % (cx + 180, cy + 10, cx + 195, cy + 40, cx + 210, cy + 8), 6, "#fff3c4")
    over += sparkle(170, 560, 30, "#ffffff") + sparkle(920, 640, 24, "#ffffff")
    return Stage(88, ("Make the last cut!", "ピザを8つに切り分けよう！", "8 slices, all for me!",
                      "8切れ、ぜんぶわたしの！"), cut, (defs, b), body, over=over, guide=False)


def crab(cx, cy, happy=False):
    c = ink_line("M%d %d L%d %d M%d %d L%d %d" % (cx - 30, cy - 50, cx - 40, cy - 90, cx + 30, cy - 50, cx + 40,
                                                  cy - 90), 8)
    c += eye(cx - 40, cy - 96, 12) + eye(cx + 40, cy - 96, 12)
    for s in (-1, 1):
        for k in range(3):
            c += ink_line("M%d %d L%d %d" % (cx + s * 60, cy + k * 14, cx + s * 105, cy + 20 + k * 18), 8)
        arm = -70 if happy else -20
        c += ink_line("M%d %d L%d %d" % (cx + s * 70, cy - 20, cx + s * 110, cy + arm), 10)
        c += circle(cx + s * 118, cy + arm - 12, 26, "#ff6f61")
        c += poly([(cx + s * 118, cy + arm - 12), (cx + s * 150, cy + arm - 40), (cx + s * 140, cy + arm - 4)],
                  "#fff5e6", 0)
    c += ellipse(cx, cy, 80, 55, "#ff6f61") + ink_line("M%d %d Q%d %d %d %d" % (cx - 20, cy + 5, cx, cy + 20, cx + 20,
                                                                               cy + 5), 6)
    return c


def stage89():
    defs, b = background("#9fdcff", "#e9f8ff", 89, "#ffffff", (560, 900), 560)
    b += cloud(220, 380, 1.0) + cloud(880, 470, 0.8)
    b += rect(-20, 1020, 1120, 200, "#5cb8ff", 0, 0) + rect(-20, 1020, 1120, 24, "#8fd0ff", 0, 0)
    b += path("M-20 1200 Q200 1170 400 1200 T820 1195 T1100 1200 L1100 1920 L-20 1920 Z", "#ffe6b3", 0)
    b += ink_line("M-20 1200 Q200 1170 400 1200 T820 1195 T1100 1200", 14, "#ffffff")
    sand, dark = "#f7cf84", "#e0ac5a"
    body = shadow(580, 1460, 330, 30, 0.18)

    def tower(x0, x1, top, bottom):
        s = rect(x0, top, x1 - x0, bottom - top, sand, 10)
        w = (x1 - x0) / 5
        for i in (0, 2, 4):
            s += rect(x0 + i * w, top - 40, w, 50, sand, 6)
        return s + rect((x0 + x1) / 2 - 18, top + 60, 36, 50, dark, 18, 0)

    body += tower(280, 430, 1050, 1450) + tower(650, 830, 910, 1450)
    body += rect(380, 1170, 320, 280, sand, 10)
    body += path("M480 1450 L480 1340 Q540 1280 600 1340 L600 1450 Z", dark, 8)
    for x, y in ((320, 1300), (760, 1200), (420, 1220), (720, 1380)):
        body += circle(x, y, 9, dark, 0)
    body += ellipse(740, 908, 16, 6, INK, 0)
    body += crab(210, 1560)
    body += path("M860 1560 Q890 1500 920 1560 Z", "#ffb3cb", 7) + ink_line("M890 1515 L890 1555 M872 1530 L880 1555 "
                                                                           "M908 1530 L900 1555", 4)
    pole = [(740, 905), (740, 560)]
    over = tube(path_d(pole), "#ffffff", 12, 6)
    over += path("M746 570 Q820 550 890 590 Q820 620 746 650 Z", "#ff5e7e", 8) + circle(740, 555, 14, "#ffd23f", 6)
    over += crab(210, 1560, True)
    over += sparkle(620, 560, 26, "#fff6b0") + sparkle(950, 700, 20, "#fff6b0")
    return Stage(89, ("Plant the castle's flag!", "お城に旗を立てよう！", "The sand king's castle!",
                      "砂のお城のできあがり！"), pole, (defs, b), body, over=over, guide=False)


def stage90():
    defs, b = room(90, "#e7dcff", "#f7f3ff", "#ffd0dc", "#f5b6c6")
    b += dots(91, "#ffd23f", 14, 0.5, 360, 900)
    red, band_c = "#ff6f8f", "#ffd23f"
    body = shadow(540, 1440, 260, 30, 0.18)
    body += rect(330, 1080, 420, 370, red) + rect(300, 1010, 480, 100, "#ff8fa8")
    body += rect(512, 1080, 56, 370, band_c, 0, 8) + rect(508, 1010, 64, 100, band_c, 0, 8)
    for x, y in ((400, 1180), (690, 1380), (400, 1390), (690, 1180)):
        body += circle(x, y, 14, "#ffffff", 0, 'fill-opacity="0.7"')
    bow = [(440, 1300), (470, 1160), (540, 1010), (450, 930), (370, 870), (340, 940), (420, 1000), (540, 1010),
           (660, 1000), (740, 940), (710, 870), (630, 930), (540, 1010), (610, 1160), (640, 1300)]
    dense = catmull(bow)
    over = ink_line(smooth_d(bow), 40) + ink_line(smooth_d(bow), 22, band_c) + circle(540, 1010, 32, band_c, 9)
    over += poly([(415, 1310), (465, 1310), (440, 1270)], band_c, 7) + poly([(615, 1310), (665, 1310), (640, 1270)],
                                                                            band_c, 7)
    for x, y in ((250, 800), (830, 780), (260, 1120), (830, 1100)):
        over += sparkle(x, y, 26, "#fff6b0")
    return Stage(90, ("Tie a bow on the gift!", "リボンをむすんであげよう！", "Ta-da! All wrapped up!",
                      "じゃーん！できあがり！"), dense, (defs, b), body, over=over, guide=False, answer_points=40)


def stage91():
    defs, b = sea(91, "#c6f0c8", "#5cb89a")
    b += rect(-20, 0, 1120, 420, "#bfe9ff", 0, 0) + rect(-20, 400, 1120, 30, "#e6fbff", 0, 0)
    b += ellipse(260, 412, 150, 26, "#5cc45a", 8) + ellipse(830, 412, 170, 28, "#5cc45a", 8)
    frog = (830, 350)
    b += ellipse(frog[0], frog[1], 90, 60, "#7ad36a") + circle(frog[0] - 45, frog[1] - 60, 30, "#7ad36a") + \
        circle(frog[0] + 45, frog[1] - 60, 30, "#7ad36a")
    b += eye(frog[0] - 45, frog[1] - 60, 12) + eye(frog[0] + 45, frog[1] - 60, 12)
    b += ink_line("M%d %d Q%d %d %d %d" % (frog[0] - 40, frog[1] - 10, frog[0], frog[1] + 15, frog[0] + 40,
                                           frog[1] - 10), 7) + blush(frog[0] - 60, frog[1], 16, 9) + \
        blush(frog[0] + 60, frog[1], 16, 9)
    dark = "#55607a"
    body = shadow(540, 1400, 220, 24, 0.12)
    body += ellipse(400, 1180, 150, 125, dark) + shine(350, 1120, 36, 22, -30, 0.4)
    body += eye(430, 1155, 19) + eye(500, 1155, 19) + ink_line("M445 1210 Q470 1226 495 1205", 7)
    tail = wavy(545, 1180, 880, 1180, 40, 1.5, 40)
    d = smooth_d(tail[::4] + [tail[-1]])
    over = ink_line(d, 40) + ink_line(d, 22, dark)
    over += ellipse(400, 1180, 150, 125, dark) + shine(350, 1120, 36, 22, -30, 0.4)
    over += eye(430, 1155, 19) + eye(500, 1155, 19) + path("M445 1200 Q470 1244 495 1198 Z", "#ff7f9e", 6)
    for i, (x, y) in enumerate(((900, 1110), (915, 1250), (940, 1180))):
        over += ink_line("M%d %d L%d %d" % (x, y, x + 40, y + (i - 1) * 20), 8, "#ffffff")
    return Stage(91, ("Give the tadpole a tail!", "おたまじゃくしにしっぽ！", "Swish swish! Off it goes!",
                      "スイスイ、およげたね！"), tail, (defs, b), body, over=over, guide=False, answer_points=24)


STAGES = [stage76, stage77, stage78, stage79, stage80, stage81, stage82, stage83, stage84, stage85, stage86,
          stage87, stage88, stage89, stage90, stage91]
