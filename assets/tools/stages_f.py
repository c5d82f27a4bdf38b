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


STAGES = [stage76, stage77, stage78, stage79, stage80, stage81, stage82, stage83]
