"""Stages 76 to 100: stargazing, the fair, the sea, the desert, treats and the hundredth trophy."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room
from stages_e import heart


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


def perching_bird(cx, cy, flying):
    """A small bird: wings up while it looks for somewhere to land, folded once it sits."""
    color = "#7ad3ff"
    s = ""
    if flying:
        s += path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx - 18, cy - 14, cx - 30, cy - 80, cx - 4, cy - 92, cx + 4,
                                                          cy - 40, cx + 10, cy - 20), "#4fb8f0", 7)
    s += circle(cx, cy, 34, color, 8) + eye(cx + 12, cy - 8, 8)
    s += poly([(cx + 30, cy - 6), (cx + 52, cy + 2), (cx + 30, cy + 10)], "#ffb347", 6)
    s += path("M%d %d Q%d %d %d %d Z" % (cx - 14, cy, cx - 10, cy + 30, cx + 14, cy + 14), "#4fb8f0", 6)
    if not flying:
        s += ink_line("M%d %d L%d %d M%d %d L%d %d" % (cx - 8, cy + 32, cx - 10, cy + 46, cx + 8, cy + 32, cx + 10,
                                                       cy + 46), 6, "#ffb347")
    return s


def stage81():
    defs, b = background("#ffd39a", "#fff3dc", 81, "#ffffff", (540, 960), 560)
    b += circle(850, 480, 90, "#ffb12e", 0) + circle(850, 480, 70, "#ffd23f", 0)
    b += path("M0 1380 Q300 1320 560 1380 T1080 1360 L1080 1920 L0 1920 Z", "#f7c98a", 0)
    b += path("M0 1500 Q320 1450 640 1510 T1080 1490 L1080 1920 L0 1920 Z", "#efb873", 0)
    b += ellipse(200, 1560, 50, 24, "#c9a47e", 8) + ellipse(880, 1640, 36, 18, "#c9a47e", 8)
    green, dark = "#5cc46a", "#3fa653"
    body = shadow(540, 1460, 200, 26, 0.18)
    body += tube("M470 1150 L370 1150 Q320 1150 320 1100 L320 900", green, 80)
    body += ink_line("M320 1090 L320 920", 6, dark)
    body += rect(460, 650, 160, 820, green, 80)
    for x in (500, 580):
        body += ink_line("M%d 720 L%d 1440" % (x, x), 6, dark)
    spines = [(455, 800), (625, 760), (455, 1000), (625, 1020), (455, 1300), (625, 1320), (280, 980), (380, 1040)]
    for x, y in spines:
        body += ink_line("M%d %d L%d %d" % (x - 12, y - 8, x + 12, y + 8), 5)
    face = eye(512, 850, 13) + eye(568, 850, 13) + blush(492, 890, 16, 10) + blush(590, 890, 16, 10)
    body += face + ink_line("M525 895 Q540 908 555 895", 6)
    # The right arm mirrors the left one: a bud on the trunk shows where it grows out, and a
    # bird looks for the perch its tip will give.
    bud = path("M612 1118 Q662 1118 662 1150 Q662 1182 612 1182 Z", green, 9) + ink_line("M640 1132 L660 1120", 5)
    arm = [(620, 1150), (685, 1132), (732, 1085), (758, 1000), (768, 880)]
    under = tube(smooth_d([(560, 1158)] + arm), green, 80) + ink_line(smooth_d([(746, 1040), (758, 990), (766, 900)]), 6,
                                                                     dark)
    under += ink_line("M798 960 L822 950 M740 960 L716 950 M690 1172 L680 1196", 5)
    over = face + path("M520 880 Q540 925 560 880 Z", "#ff7f9e", 6)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        over += circle(540 + 30 * math.cos(a), 648 + 30 * math.sin(a), 24, "#ff8fc8", 7)
    over += circle(540, 648, 18, "#ffd23f", 6)
    over += perching_bird(768, 796, False) + sparkle(660, 700, 22, "#fff6b0") + sparkle(880, 760, 18, "#fff6b0")
    return Stage(81, ("One more arm, please!", "サボテンにうでをつけよう！", "A perch for a friend! Ouch?",
                      "小鳥がとまった！チクッ？"), catmull(arm), (defs, b), body, under=under, over=over,
                 guide=False,
                 before_extra=bud + perching_bird(790, 790, True))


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
    tail = [(750, 690), (570, 835), (385, 985), (200, 1135)]
    dense = catmull(tail)
    # a tail that fans out behind the head and fades to a point
    edge_a, edge_b = offset_line(dense, 78), offset_line(dense, -78)
    under = path(smooth_d(edge_a[::4] + [edge_a[-1]] + edge_b[::-4]), "url(#tail)", 8)
    inner = offset_line(dense, 34)
    under += path(smooth_d(inner[::4] + [inner[-1]] + offset_line(dense, -34)[::-4]), "#ffffff", 0,
                  'fill-opacity="0.7"')
    over = ""
    for x, y in ((500, 930), (330, 1070), (660, 800)):
        over += sparkle(x, y, 18, "#ffffff")
    frames = twinkles([(150, 520, 30), (420, 440, 24), (960, 900, 28), (700, 1300, 24), (930, 1450, 20)])
    return Stage(83, ("Give the comet its tail!", "すい星にしっぽをつけよう！", "Quick, make a wish!",
                      "いそいで、お願いごとしよう！"), dense, (defs, b), body, under=under, over=over, guide=False,
                 anim_after=(frames, 0.4),
                 # Which way it flies is the player's to say: a tail streaming up and away passes too.
                 readings=[catmull([(750, 690), (560, 570), (420, 500), (290, 450)])])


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
    # The cord leaves the handset and the phone pointing down, so what is missing hangs between
    # them: a loose coil of three turns (a wavy or curly cord from end to end passes).
    handset_end, phone_end = (656, 1174), (517, 1302)
    stubs = "M668 1090 L%d %d M503 1240 L%d %d" % (handset_end + phone_end)
    body += ink_line(stubs, 24) + ink_line(stubs, 10, "#ff7a9c")
    cord = coil([handset_end, (640, 1260), (610, 1330), (565, 1350), (530, 1335), phone_end], 3, 36)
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
    head = ellipse(540, 870, 220, 210, pink) + ellipse(540, 1030, 180, 40, pink, 0)
    head += shine(450, 760, 40, 70, -30, 0.45) + circle(650, 780, 18, light, 0) + circle(420, 900, 14, light, 0)
    body += head + eye(480, 920, 20) + eye(600, 920, 20) + blush(440, 975, 26, 15) + blush(640, 975, 26, 15)
    body += circle(540, 990, 24, "#ff5e8c", 8)
    # The arm that is missing mirrors the one on the far left; its stump wears a plaster.
    stump = tentacle([(690, 1012), (770, 1030)], pink) + \
        rect(722, 1006, 54, 26, "#fff3e0", 8, 6, 'transform="rotate(13 749 1019)"')
    arm = [(700, 1015), (830, 1040), (910, 1120), (985, 1130)]
    dense = catmull(arm)
    under = tentacle(arm, pink)
    for i in range(8, len(dense) - 4, 8):
        x, y = dense[i]
        under += circle(x - 6, y + 10, 8, light, 4)
    over = head + closed_eye(480, 925) + closed_eye(600, 925) + blush(440, 975, 26, 15) + blush(640, 975, 26, 15)
    over += path("M515 985 Q540 1030 565 985 Z", "#ff5e8c", 7)
    over += "".join(heart(x, y, s, "#ff5e8c", 6) for x, y, s in ((1000, 990, 24), (930, 930, 18), (190, 1090, 24)))
    frames = rising_bubbles([(180, 900, 20), (240, 700, 14), (900, 1100, 18), (960, 600, 24), (700, 560, 12)])
    return Stage(85, ("The octopus lost an arm!", "タコの足が1本たりないよ！", "Eight arms, eight hugs!",
                      "8本そろって、ハグし放題！"), dense, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=24, anim_before=(frames, 0.4), before_extra=stump)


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


def tangent_ring(contact, towards, r, samples=48):
    """A circle of radius R touching CONTACT, its centre along the unit direction TOWARDS,
    drawn from its leftmost point round (so its middle half is the right half, a stroke
    over which spans too little to pass for the whole)."""
    cx, cy = contact[0] + towards[0] * r, contact[1] + towards[1] * r
    return arc(cx, cy, r, 180, 540, samples)


def stage87():
    defs, b = sky(87, "#b8e6ff", "#f0faff", True, "#a6e38a", "#86cf68")
    defs += radial("soap", [(0, "#ffffff", 0.1), (0.7, "#bfe6ff", 0.3), (0.88, "#ffc2e6", 0.55),
                            (1, "#fff3a0", 0.7)], 0.45, 0.45, 0.55)
    from stages_b import bunny
    body = bunny(240, 1290)
    body += ink_line("M290 1330 L350 1185", 12) + ink_line("M290 1330 L350 1185", 5, "#ff8fb3")
    body += circle(360, 1150, 40, "none", 10) + circle(360, 1150, 40, "none", 0, 'stroke="#ff8fb3" stroke-width="5"')
    body += ellipse(296, 1335, 22, 16, "#ffffff", 8)
    body += bubbles([(150, 1000, 18), (120, 930, 12), (900, 1300, 20)])
    # The bubble grows out of the wand's ring, up and to the right: a film already bulges
    # from the ring, and the bubble it will be is dashed round it.
    towards = (math.cos(math.radians(-48)), math.sin(math.radians(-48)))
    contact = (360 + 40 * towards[0], 1150 + 40 * towards[1])
    film = circle(contact[0] + 44 * towards[0], contact[1] + 44 * towards[1], 46, "url(#soap)", 6) + \
        shine(contact[0] + 30 * towards[0] - 12, contact[1] + 30 * towards[1] - 14, 12, 6, -40, 0.8)
    r = 210
    ring = tangent_ring(contact, towards, r, 64)
    outline = ink_line(smooth_d(ring), 8, "#7fc4ee", 'stroke-dasharray="26 22" stroke-opacity="0.8"')
    cx, cy = contact[0] + towards[0] * r, contact[1] + towards[1] * r
    over = circle(cx, cy, r, "url(#soap)", 9) + shine(cx - 80, cy - 90, 50, 24, -40, 0.8) + \
        shine(cx + 110, cy + 90, 16, 8, -40, 0.6)
    over += eye(cx - 50, cy + 10, 13) + eye(cx + 50, cy + 10, 13) + ink_line(
        "M%d %d Q%d %d %d %d" % (cx - 20, cy + 50, cx, cy + 66, cx + 20, cy + 50), 6)
    over += sparkle(cx + 240, cy - 170, 30, "#fff6b0") + sparkle(cx - 230, cy - 170, 22, "#fff6b0")
    # The same bubble blown a quarter smaller or larger stays on the ring too.
    readings = [tangent_ring(contact, towards, r * k, 64) for k in (0.85, 1.2)]
    return Stage(87, ("Blow a big bubble!", "大きなシャボン玉をふこう！", "Whoa, it's huge!",
                      "わあ、こんなに大きい！"), ring, (defs, b), body, over=over, guide=False, answer_points=32,
                 before_extra=outline + film, readings=readings)


def stage88():
    defs, b = background("#ffe3e3", "#fff5f0", 88, "#ffffff", (540, 960), 600)
    for i in range(0, 9):
        for j in range(0, 16):
            if (i + j) % 2 == 0:
                b += rect(i * 120, j * 120, 120, 120, "#ffb8b8", 0, 0, 'fill-opacity="0.35"')
    cx, cy = 540, 1010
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
    # The last cut is nicked into the crust at both ends, and the cutter waits at one of them.
    for side in (-1, 1):
        body += ink_line("M%d %d L%d %d" % (cx + side * 326, cy, cx + side * 270, cy), 9)

    def cutter(x, y, lean):
        hx, hy = x + 110 * math.cos(math.radians(lean)), y + 110 * math.sin(math.radians(lean))
        c = ink_line("M%d %d L%s %s" % (x, y, fmt(hx), fmt(hy)), 30) + ink_line("M%d %d L%s %s" % (x, y, fmt(hx), fmt(hy)),
                                                                               14, "#ff6f61")
        return c + circle(x, y, 48, "#cfd8e3") + circle(x, y, 10, INK, 0)

    cut = [(235, cy), (845, cy)]
    over = ink_line(path_d([(cx - 300, cy), (cx + 300, cy)]), 8) + cutter(cx - 360, cy - 20, 230)
    for x in (cx - 120, cx, cx + 120):
        over += ink_line("M%d %d C%d %d %d %d %d %d" % (x, cy - 380, x - 30, cy - 420, x + 30, cy - 450, x, cy - 490), 10,
                         "#ffffff", 'stroke-opacity="0.85"')
    over += sparkle(170, 560, 30, "#ffffff") + sparkle(920, 640, 24, "#ffffff")
    return Stage(88, ("Make the last cut!", "ピザを8つに切り分けよう！", "8 slices, all for me!",
                      "8切れ、ぜんぶわたしの！"), cut, (defs, b), body, over=over, guide=False,
                 before_extra=cutter(cx + 360, cy - 20, -50))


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
    # The crab and the shell sit on the sand above the caption card.
    body += transformed(crab(210, 1560) + path("M860 1560 Q890 1500 920 1560 Z", "#ffb3cb", 7) +
                        ink_line("M890 1515 L890 1555 M872 1530 L880 1555 M908 1530 L900 1555", 4), dy=-150)
    # Straight up out of the hole in the tower top, a flagpole of any sensible height.
    pole = [(740, 905), (740, 650)]
    over = tube(path_d(pole), "#ffffff", 12, 6)
    over += path("M745 660 Q815 640 885 685 Q815 715 737 745 Z", "#ff5e7e", 8) + circle(740, 643, 14, "#ffd23f", 6)
    over += transformed(crab(210, 1560, True), dy=-150)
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
    # The stroke is the bow's two loops and a tail; the other tail comes with it.
    bow = [(540, 1010), (450, 930), (370, 870), (340, 940), (420, 1000), (540, 1010), (660, 1000), (740, 940),
           (710, 870), (630, 930), (540, 1010), (610, 1160), (640, 1300)]
    tails = [(440, 1300), (470, 1160), (540, 1010), (610, 1160), (640, 1300)]
    dense = catmull(bow)
    over = ink_line(smooth_d(tails), 40) + ink_line(smooth_d(tails), 22, band_c)
    over += ink_line(smooth_d(bow), 40) + ink_line(smooth_d(bow), 22, band_c) + circle(540, 1010, 32, band_c, 9)
    over += poly([(415, 1310), (465, 1310), (440, 1270)], band_c, 7) + poly([(615, 1310), (665, 1310), (640, 1270)],
                                                                            band_c, 7)
    for x, y in ((250, 800), (830, 780), (260, 1120), (830, 1100)):
        over += sparkle(x, y, 26, "#fff6b0")
    return Stage(90, ("Tie a bow on the gift!", "リボンをむすんであげよう！", "Ta-da! All wrapped up!",
                      "じゃーん！できあがり！"), dense, (defs, b), body, over=over, guide=False, answer_points=40)


def tadpole(cx, cy, r, tail_to, dark, happy=False, swish=0.0):
    """A tadpole facing right, its tail trailing left to x TAIL_TO (no tail when None)."""
    t = ""
    if tail_to is not None:
        line = wavy(cx - r * 0.95, cy, tail_to, cy + swish, r * 0.2, 1.5, 40)
        d = smooth_d(line[::4] + [line[-1]])
        t += ink_line(d, r * 0.27 + 18) + ink_line(d, r * 0.27, dark)
    t += ellipse(cx, cy, r, r * 0.83, dark) + shine(cx - r * 0.33, cy - r * 0.4, r * 0.24, r * 0.15, -30, 0.4)
    t += eye(cx + r * 0.2, cy - r * 0.17, r * 0.13) + eye(cx + r * 0.67, cy - r * 0.17, r * 0.13)
    if happy:
        t += path("M%s %s Q%s %s %s %s Z" % (fmt(cx + r * 0.3), fmt(cy + r * 0.13), fmt(cx + r * 0.47), fmt(cy + r * 0.43),
                                            fmt(cx + r * 0.63), fmt(cy + r * 0.12)), "#ff7f9e", 6)
    else:
        t += ink_line("M%s %s Q%s %s %s %s" % (fmt(cx + r * 0.3), fmt(cy + r * 0.2), fmt(cx + r * 0.47), fmt(cy + r * 0.3),
                                              fmt(cx + r * 0.63), fmt(cy + r * 0.17)), 7)
    return t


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
    # A brother swims ahead, tail behind him; ours faces the same way and has none yet.
    b += tadpole(800, 860, 62, 640, dark, True, 10)
    body = shadow(680, 1400, 220, 24, 0.12) + tadpole(680, 1180, 150, None, dark)
    # Nearly straight, so a plain straight tail passes as well as a wiggly one.
    tail = wavy(538, 1180, 200, 1180, 30, 1.5, 40)
    d = smooth_d(tail[::4] + [tail[-1]])
    under = ink_line(d, 40) + ink_line(d, 22, dark)
    over = tadpole(680, 1180, 150, None, dark, True)
    for i, (x, y) in enumerate(((170, 1110), (150, 1250), (120, 1180))):
        over += ink_line("M%d %d L%d %d" % (x, y, x - 40, y - (i - 1) * 20), 8, "#ffffff")
    return Stage(91, ("Give the tadpole a tail!", "おたまじゃくしにしっぽ！", "Swish swish! Off it goes!",
                      "スイスイ、およげたね！"), tail, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=24)


# ---- 92 to 100 -----------------------------------------------------------------------

def bear_face(cx, cy, r=100, fur="#b5835a", muzzle="#e8c29a", happy=False):
    f = circle(cx - r * 0.75, cy - r * 0.75, r * 0.32, fur) + circle(cx + r * 0.75, cy - r * 0.75, r * 0.32, fur)
    f += circle(cx, cy, r, fur) + ellipse(cx, cy + r * 0.3, r * 0.42, r * 0.3, muzzle, 0)
    f += ellipse(cx, cy + r * 0.18, r * 0.13, r * 0.09, INK, 0)
    if happy:
        f += closed_eye(cx - r * 0.38, cy - r * 0.12, r * 0.3) + closed_eye(cx + r * 0.38, cy - r * 0.12, r * 0.3)
        f += path("M%s %s Q%s %s %s %s Z" % (fmt(cx - r * 0.2), fmt(cy + r * 0.36), fmt(cx), fmt(cy + r * 0.7),
                                            fmt(cx + r * 0.2), fmt(cy + r * 0.36)), "#ff7f9e", 6)
    else:
        f += eye(cx - r * 0.38, cy - r * 0.12, r * 0.12) + eye(cx + r * 0.38, cy - r * 0.12, r * 0.12)
        f += ink_line("M%s %s Q%s %s %s %s" % (fmt(cx - r * 0.16), fmt(cy + r * 0.4), fmt(cx), fmt(cy + r * 0.5),
                                              fmt(cx + r * 0.16), fmt(cy + r * 0.4)), 6)
    return f + blush(cx - r * 0.62, cy + r * 0.25, r * 0.18, r * 0.1) + blush(cx + r * 0.62, cy + r * 0.25, r * 0.18,
                                                                           r * 0.1)


def stage92():
    defs, b = room(92, "#ffd9ec", "#fff2f8", "#c9b3ff", "#b39af0")
    b += ink_line("M0 470 Q270 560 540 470 T1080 470", 8, "#ff8fb3")
    for i, x in enumerate(range(90, 1080, 150)):
        b += poly([(x - 30, 510 + (i % 2) * 10), (x + 30, 510 + (i % 2) * 10), (x, 580)],
                  ["#ffd23f", "#7ad3ff", "#9ee07a"][i % 3], 6)
    body = shadow(540, 1420, 300, 30, 0.18)
    body += ellipse(540, 1010, 170, 190, "#b5835a") + ellipse(540, 1040, 100, 120, "#e8c29a", 0)
    body += bear_face(540, 790, 115)
    body += tube("M420 960 L370 1040 L420 1110", "#b5835a", 44)
    body += tube("M660 960 L720 900 L700 850", "#b5835a", 44)
    body += circle(700, 850, 32, "#b5835a")
    # the drum
    body += rect(300, 1190, 480, 220, "#ff5e7e", 20)
    for i in range(5):
        x = 320 + i * 88
        body += ink_line("M%d 1200 L%d 1400" % (x, x + 44), 7, "#ffd23f") + ink_line("M%d 1400 L%d 1200" % (x + 44, x + 88),
                                                                                     7, "#ffd23f")
    body += rect(290, 1380, 500, 40, "#ffffff", 14) + ellipse(540, 1190, 250, 64, "#fff8ea")
    body += ellipse(540, 1190, 250, 64, "none") + ellipse(540, 1190, 220, 48, "none", 0, 'stroke="#e8dcc8" stroke-width="5"')
    body += ink_line("M425 1110 L480 1160", 26) + ink_line("M425 1110 L480 1160", 12, "#ffe0b3")
    body += circle(480, 1160, 14, "#ffe0b3", 7) + circle(425, 1110, 32, "#b5835a")
    # The stick is held aloft in the raised paw, ready to strike; brought down onto the worn
    # spot of the drum head, or held straight up, is as fair a reading.
    spot = ellipse(614, 1164, 44, 16, "#f0dfc0", 0) + ellipse(614, 1164, 44, 16, "none", 0,
                                                             'stroke="#d9c39a" stroke-width="5"')
    body += spot
    stick = [(705, 845), (850, 652)]
    struck = [(705, 845), (610, 1150)]
    upright = [(705, 845), (790, 600)]
    over = ink_line(path_d(stick), 26) + ink_line(path_d(stick), 12, "#ffe0b3") + circle(850, 652, 14, "#ffe0b3", 7)
    over += circle(700, 850, 32, "#b5835a") + bear_face(540, 790, 115, happy=True)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, a) in enumerate(((600, 1130, -60), (470, 1130, -120), (540, 1090, -90))):
            r0, r1 = (70, 120) if k == 0 else (90, 150)
            for da in (-30, 0, 30):
                ang = math.radians(a + da)
                f += ink_line("M%s %s L%s %s" % (fmt(x + r0 * math.cos(ang)), fmt(y + r0 * math.sin(ang)),
                                                 fmt(x + r1 * math.cos(ang)), fmt(y + r1 * math.sin(ang))), 10,
                              "#ffd23f") if i == k else ""
        f += sparkle(300 - k * 20, 1000, 26, "#fff6b0") + sparkle(800 + k * 20, 1040, 22, "#fff6b0")
        frames.append(f)
    return Stage(92, ("Give the bear a drumstick!", "スティックでドラムをたたこう！", "Ba-dum tss!",
                      "ドンドン、パーン！"), stick, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.25),
                 readings=[struck, upright])


def stage93():
    defs, b = background("#cdeeff", "#f2fbff", 93, "#ffffff", (540, 960), 600)
    b += rect(-20, 1500, 1120, 500, "#c8874f", 0, 0) + rect(-20, 1500, 1120, 24, "#a2703f", 0, 0)
    paper = [(140, 540), (300, 520), (470, 545), (640, 515), (800, 540), (940, 525), (925, 760), (950, 1000),
             (930, 1250), (945, 1440), (780, 1460), (600, 1440), (420, 1465), (250, 1440), (135, 1455), (150, 1200),
             (130, 960), (150, 740)]
    body = shadow(540, 1480, 420, 26, 0.2) + poly(paper, "#f7e3b5")
    body += rect(190, 580, 700, 820, "#a9ddf0", 30, 0)
    body += path("M300 1360 C220 1200 260 1000 330 900 C380 760 560 660 720 640 C860 630 880 760 850 880 "
                 "C830 1000 760 1080 720 1200 C680 1330 500 1400 300 1360 Z", "#bfe69a", 8)
    body += path("M580 1230 L650 1110 L720 1230 Z", "#b5a08a", 8) + path("M627 1150 L650 1110 L673 1150 Z",
                                                                         "#ffffff", 0)
    body += rect(455, 880, 16, 110, "#a2703f", 6, 6)
    for a in (-150, -110, -70, -30):
        r = math.radians(a)
        body += ellipse(463 + 50 * math.cos(r), 880 + 30 * math.sin(r), 50, 16, "#5cc45a", 6,
                        'transform="rotate(%d %s %s)"' % (a + 90 if a < -90 else a + 90 - 180,
                                                          fmt(463 + 50 * math.cos(r)), fmt(880 + 30 * math.sin(r))))
    # the ship, bottom left
    body += path("M200 1300 L330 1300 L310 1340 L220 1340 Z", "#c8874f", 7) + ink_line("M265 1300 L265 1220", 6)
    body += poly([(270, 1225), (320, 1265), (270, 1285)], "#ffffff", 6)
    # the X
    body += ink_line("M760 700 L820 760 M820 700 L760 760", 18, "#e5484d")
    for x, y in ((240, 1000), (880, 1150), (600, 600)):
        body += ink_line("M%d %d q20 -12 40 0 t40 0" % (x, y), 5, "#ffffff")
    route = [(300, 1290), (430, 1260), (420, 1160), (330, 1070), (390, 960), (540, 990), (650, 950), (600, 850),
             (680, 770), (775, 735)]
    dense = catmull(route)
    over = ink_line(smooth_d(route), 12, "#e5484d", 'stroke-dasharray="26 22"')
    over += ink_line("M760 700 L820 760 M820 700 L760 760", 18, "#e5484d")
    over += rect(830, 640, 80, 56, "#c8874f", 8, 7) + rect(826, 620, 88, 30, "#a2703f", 8, 7) + \
        rect(862, 640, 16, 20, "#ffd23f", 3, 5)
    frames = twinkles([(870, 600, 26), (960, 680, 18), (790, 610, 16), (930, 560, 14)])
    return Stage(93, ("Find the way to the X!", "宝までの道をかこう！", "X marks the spot!",
                      "お宝はっけん！"), dense, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.35))


def fly(cx, cy):
    f = ellipse(cx - 18, cy - 28, 26, 16, "#eaf7ff", 6, 'transform="rotate(-30 %d %d)"' % (cx - 18, cy - 28))
    f += ellipse(cx + 18, cy - 28, 26, 16, "#eaf7ff", 6, 'transform="rotate(30 %d %d)"' % (cx + 18, cy - 28))
    return f + ellipse(cx, cy, 24, 20, "#55607a", 6) + eye(cx - 9, cy - 4, 6) + eye(cx + 9, cy - 4, 6)


def stage94():
    defs, b = background("#c6f5c2", "#f1fff0", 94, "#ffffff", (540, 960), 600)
    b += path("M-20 300 C120 420 260 380 340 300 Z", "#7ad36a", 0) + path("M760 300 C880 440 1000 400 1100 320 Z",
                                                                          "#7ad36a", 0)
    b += path("M0 1560 Q300 1500 560 1560 T1080 1540 L1080 1920 L0 1920 Z", "#8fd66f", 0)
    green, light = "#6fd46a", "#bff0a0"
    body = shadow(740, 1300, 260, 20, 0.12)
    body += path("M1100 1195 L400 1215 Q380 1230 400 1245 L1100 1250 Z", "#a2703f")
    body += ellipse(440, 1205, 40, 18, "#6fd46a", 7, 'transform="rotate(-30 440 1205)"')
    g = '<g transform="translate(700 1200) scale(1.4) translate(-760 -1200)">'
    c = ink_line(smooth_d(spiral(930, 1160, 70, 20, 1.0, 90, False, 40)), 50) + \
        ink_line(smooth_d(spiral(930, 1160, 70, 20, 1.0, 90, False, 40)), 30, green)
    c += tube("M720 1180 L700 1225 M840 1180 L860 1225", green, 26)
    c += path("M620 1120 C640 1030 760 1010 860 1060 C900 1090 900 1160 860 1180 L640 1180 C610 1170 605 1140 620 "
                 "1120 Z", green)
    c += path("M660 1070 L690 1030 L720 1065 L750 1030 L780 1068 L810 1040 L835 1075", "none", 7)
    for x in (690, 750, 810):
        c += circle(x, 1130, 14, light, 0)
    c += path("M640 1075 C600 1060 560 1090 570 1140 L645 1150 Z", green)
    c += circle(640, 1080, 40, light) + circle(640, 1080, 14, INK, 0) + circle(634, 1074, 5, "#ffffff", 0)
    c += ink_line("M572 1135 L640 1140", 6)
    body += g + c + "</g>"
    body += fly(190, 720)
    for i in range(3):
        body += ink_line("M%d %d Q%d %d %d %d" % (110 - i * 10, 690 + i * 30, 130, 700 + i * 30, 150, 690 + i * 30),
                         5, "#55607a", 'stroke-opacity="0.5"')
    tongue = [(437, 1112), (195, 725)]
    over = ink_line(path_d(tongue), 30) + ink_line(path_d(tongue), 16, "#ff7fa6") + circle(200, 728, 32, "#ff7fa6")
    over += fly(190, 720)
    over += g + circle(640, 1080, 40, light) + circle(625, 1085, 14, INK, 0) + circle(620, 1079, 5, "#ffffff", 0) + \
        "</g>"
    for x, y in ((250, 620), (110, 820)):
        over += sparkle(x, y, 20, "#ffffff")
    return Stage(94, ("Catch the fly, chameleon!", "カメレオン、ハエをつかまえて！", "Gotcha! Lunch is served.",
                      "パクッ！ランチゲット！"), tongue, (defs, b), body, over=over, guide=False)


def stage95():
    defs, b = background("#bff0d8", "#effff7", 95, "#ffffff", (540, 1000), 600)
    b += path("M0 1560 Q300 1500 560 1560 T1080 1540 L1080 1920 L0 1920 Z", "#8fd66f", 0)
    body = path("M-20 590 L760 600 Q800 610 790 630 L-20 645 Z", "#a2703f")
    for x, y, a in ((120, 570, -20), (300, 650, 30), (460, 570, -30), (760, 580, 20), (820, 640, 50), (40, 660, 20)):
        body += ellipse(x, y, 70, 30, "#5cc45a", 8, 'transform="rotate(%d %d %d)"' % (a, x, y))
    fur, face = "#b5835a", "#f2d0a4"
    m = '<g transform="rotate(180 540 1030)">'
    m += ellipse(540, 1100, 90, 110, fur) + ellipse(540, 1110, 55, 70, face, 0)
    m += tube("M500 1190 L480 1260", fur, 34) + tube("M580 1190 L600 1260", fur, 34)
    m += circle(450, 900, 30, fur) + circle(630, 900, 30, fur) + circle(450, 900, 14, face, 0) + \
        circle(630, 900, 14, face, 0)
    m += circle(540, 910, 95, fur) + ellipse(540, 935, 62, 52, face, 0)
    m += eye(510, 905, 12) + eye(570, 905, 12) + ellipse(540, 955, 12, 14, INK, 0)
    m += "</g>"
    arms = tube("M480 1090 L420 1250", fur, 30) + tube("M600 1090 L660 1250", fur, 30)
    arms += path("M610 1270 C640 1330 720 1330 760 1280 C720 1300 660 1300 640 1250 Z", "#ffe14d", 7)
    arms += circle(420, 1255, 22, fur) + circle(660, 1255, 22, fur)
    body += arms + m
    tail = [(555, 888), (600, 790), (612, 700), (600, 620), (560, 575), (515, 600), (510, 650), (540, 680)]
    dense = catmull(tail)
    over = tube(smooth_d(tail), fur, 26)
    for x, y in ((350, 1000), (740, 980), (560, 1400)):
        over += sparkle(x, y, 22, "#ffffff")
    return Stage(95, ("Help the monkey hang on!", "おさるさんをぶら下げよう！", "Just hanging around!",
                      "ぶらぶら〜、らくちん！"), dense, (defs, b), body, over=over, guide=False, answer_points=20)


def boomerang(cx, cy, angle, opacity=1.0):
    return ('<g transform="rotate(%s %s %s)" opacity="%s">' % (angle, cx, cy, opacity) +
            path("M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
                cx - 90, cy + 40, cx, cy - 50, cx + 10, cy - 60, cx + 20, cy - 50, cx + 110, cy + 40, cx + 80,
                cy + 60, cx + 10, cy, ), "#ff9a3d") + "</g>")


def stage96():
    defs, b = sky(96, "#a8e0ff", "#f0faff", True)
    body = shadow(260, 1440, 120, 18, 0.16)
    body += ellipse(260, 1350, 90, 100, "#f5d7a8") + tube("M320 1290 L380 1210", "#f5d7a8", 34)
    body += circle(385, 1205, 26, "#f5d7a8") + tube("M200 1300 L160 1390", "#f5d7a8", 34)
    body += bear_face(260, 1170, 95, "#f5d7a8", "#fff3e0")
    # Where it turns: drawn on the unsolved picture only, as it is back in the paw once solved.
    turning = boomerang(830, 600, 20)
    for i in range(3):
        turning += ink_line(smooth_d(arc(830, 600, 120 + i * 22, 200 + i * 10, 250 + i * 10, 10)), 8, "#ffffff")
    # Its flight out, dashed: up from the paw round to where it turns. The way back closes the loop.
    out_pts = [(390, 1180), (380, 1010), (450, 820), (580, 680), (730, 600), (790, 600)]
    body += ink_line(smooth_d(out_pts), 10, "#ffffff", 'stroke-dasharray="26 26" stroke-opacity="0.8"')
    # The way back swings round the right about as far out as the way up reaches on the left.
    path_pts = [(800, 630), (860, 780), (850, 960), (760, 1110), (600, 1200), (400, 1215)]
    dense = catmull(path_pts)
    over = ink_line(smooth_d(path_pts), 12, "#ffffff", 'stroke-dasharray="30 24"')
    over += poly([(395, 1222), (450, 1205), (430, 1255)], "#ffffff", 0)
    over += boomerang(420, 1200, -30)
    over += bear_face(260, 1170, 95, "#f5d7a8", "#fff3e0", happy=True)
    over += sparkle(480, 1120, 24, "#fff6b0") + sparkle(360, 1090, 18, "#fff6b0")
    return Stage(96, ("Bring the boomerang back!", "ブーメランをもどそう！", "It came back! Nice catch!",
                      "おかえり！ナイスキャッチ！"), dense, (defs, b), body, over=over, guide=False, answer_points=20,
                 before_extra=turning, margin=100,
                 # Home the way it went out: the dashed flight, followed back to the paw.
                 readings=[catmull(list(reversed(out_pts)))])


def stage97():
    defs, b = night(97, "#5a5fc0", "#c2b4f0", 16)
    defs += linear("planet", [(0, "#ffd98a"), (1, "#ff9f6b")], 0, 0, 0.3, 1)
    cx, cy, rx, ry, tilt = 540, 960, 385, 95, -5
    ring_pts = [(cx + rx * math.cos(math.radians(a)) * math.cos(math.radians(tilt)) -
                 ry * math.sin(math.radians(a)) * math.sin(math.radians(tilt)),
                 cy + rx * math.cos(math.radians(a)) * math.sin(math.radians(tilt)) +
                 ry * math.sin(math.radians(a)) * math.cos(math.radians(tilt))) for a in range(180, 541, 5)]

    def ring(a0, a1):
        pts = [p for a, p in zip(range(180, 541, 5), ring_pts) if a0 <= a <= a1]
        d = smooth_d(pts)
        return ink_line(d, 46) + ink_line(d, 26, "#ffe9b8") + ink_line(d, 6, "#ffc46b")

    body = circle(cx, cy, 210, "url(#planet)")
    body += path("M%d %d Q%d %d %d %d" % (cx - 200, cy - 60, cx, cy - 20, cx + 205, cy - 70), "none", 0)
    for dy, w in ((-120, 150), (70, 200), (140, 150)):
        body += ellipse(cx, cy + dy, w, 14, "#ffffff", 0, 'fill-opacity="0.3"')
    body += shine(cx - 100, cy - 100, 40, 70, -35, 0.4)
    body += eye(cx - 60, cy - 20, 17) + eye(cx + 60, cy - 20, 17) + ink_line(
        "M%d %d Q%d %d %d %d" % (cx - 22, cy + 30, cx, cy + 46, cx + 22, cy + 30), 7)
    body += blush(cx - 110, cy + 20, 26, 14) + blush(cx + 110, cy + 20, 26, 14)
    under = ring(180, 360)
    over = ring(360, 540) + sparkle(cx + 300, cy - 250, 30, "#fff6b0") + sparkle(cx - 320, cy + 230, 24, "#fff6b0")
    frames = twinkles([(160, 560, 28), (900, 620, 24), (220, 1340, 26), (860, 1330, 30), (540, 480, 20)])
    return Stage(97, ("Give Saturn its ring!", "土星にわっかをつけよう！", "Looking stylish, Saturn!",
                      "おしゃれな土星になったね！"), ring_pts, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=40, anim_after=(frames, 0.4))


def stage98():
    defs, b = room(98, "#c9d3f5", "#eef1ff", "#b8c0e6", "#a3acd9")
    defs += radial("lit", [(0, "#fffbe0", 1), (0.7, "#ffe98a", 0.9), (1, "#ffd23f", 0.8)], 0.5, 0.45, 0.6)
    cx = 540
    b += ink_line("M540 0 L540 520", 10)
    body = ""
    bulb = "M450 1070 C450 980 310 920 310 760 C310 620 420 530 540 530 C660 530 770 620 770 760 C770 920 630 980 " \
           "630 1070 Z"
    body += path(bulb, "#f4f8ff") + shine(420, 680, 30, 80, 25, 0.7)
    body += rect(440, 1060, 200, 170, "#b8c2d6", 30)
    for y in (1100, 1145, 1190):
        body += ink_line("M445 %d L635 %d" % (y, y + 10), 7)
    body += path("M490 1228 L590 1228 L565 1275 L515 1275 Z", INK, 0)
    body += ink_line("M500 1060 L450 870 M580 1060 L630 870", 7)
    # A low zigzag between the two wires: drawn taller it still passes.
    fil = [(450, 870), (495, 805), (540, 850), (585, 805), (630, 870)]
    over = path(bulb, "url(#lit)") + shine(420, 680, 30, 80, 25, 0.7)
    over += ink_line("M500 1060 L450 870 M580 1060 L630 870", 7) + ink_line(path_d(fil), 9, "#ff9a1f")
    for i in range(10):
        a = math.radians(i * 36 - 90)
        over += ink_line("M%s %s L%s %s" % (fmt(cx + 290 * math.cos(a)), fmt(780 + 290 * math.sin(a)),
                                           fmt(cx + 360 * math.cos(a)), fmt(780 + 360 * math.sin(a))), 16, "#ffd23f")
    frames = []
    for k in range(2):
        s = 1.0 + 0.12 * k
        frames.append('<ellipse cx="540" cy="780" rx="%s" ry="%s" fill="#fff3a0" fill-opacity="0.3"/>'
                      % (fmt(330 * s), fmt(330 * s)) + sparkle(200 - k * 20, 600, 26, "#fffbe0") +
                      sparkle(880 + k * 20, 980, 22, "#fffbe0"))
    return Stage(98, ("Fix the bulb's filament!", "フィラメントをつなごう！", "Ding! Bright idea!",
                      "ピカッ！ひらめいた！"), fil, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.35))


def stage99():
    defs, b = sea(99, "#8ad8f5", "#2f7fc4")
    b += rect(-20, 0, 1120, 620, "#bfeaff", 0, 0) + cloud(780, 380, 1.0)
    b += rect(-20, 605, 1120, 30, "#e6fbff", 0, 0)
    body = path("M160 560 L520 560 Q500 650 440 660 L230 660 Q180 650 160 560 Z", "#ff7a6b")
    body += rect(150, 540, 380, 30, "#ffffff", 10) + rect(320, 360, 14, 180, "#a2703f", 4, 6)
    body += poly([(340, 380), (470, 520), (340, 520)], "#ffffff", 8)
    body += circle(250, 610, 16, "#bfe6ff", 6) + circle(310, 610, 16, "#bfe6ff", 6)
    body += ink_line("M450 640 L470 660", 8)
    # the anchor on the sea bed
    ax, ay = 770, 1240
    body += circle(ax, ay - 20, 28, "none") + ink_line("M%d %d L%d %d" % (ax, ay + 8, ax, ay + 250), 26)
    body += ink_line("M%d %d L%d %d" % (ax, ay + 8, ax, ay + 250), 12, "#9aa6b8")
    body += ink_line("M%d %d L%d %d" % (ax - 60, ay + 60, ax + 60, ay + 60), 24)
    body += ink_line("M%d %d L%d %d" % (ax - 60, ay + 60, ax + 60, ay + 60), 10, "#9aa6b8")
    arc_d = "M%d %d Q%d %d %d %d" % (ax - 110, ay + 170, ax - 60, ay + 290, ax, ay + 280) + \
        " M%d %d Q%d %d %d %d" % (ax, ay + 280, ax + 60, ay + 290, ax + 110, ay + 170)
    body += ink_line(arc_d, 26) + ink_line(arc_d, 12, "#9aa6b8")
    body += poly([(ax - 125, ay + 150), (ax - 90, ay + 160), (ax - 120, ay + 190)], "#9aa6b8", 6)
    body += poly([(ax + 125, ay + 150), (ax + 90, ay + 160), (ax + 120, ay + 190)], "#9aa6b8", 6)
    body += circle(ax, ay - 20, 28, "none", 0, 'stroke="%s" stroke-width="24"' % INK)
    body += circle(ax, ay - 20, 28, "none", 0, 'stroke="#9aa6b8" stroke-width="10"')
    from stages_b import fish
    body += fish(300, 1150) + bubbles([(230, 1020, 14), (200, 950, 10)])
    chain = [(470, 660), (520, 880), (610, 1060), (745, 1205)]
    dense = catmull(chain)
    over = ""
    pts = resample(dense, 18)
    for i, (x, y) in enumerate(pts):
        nx, ny = pts[min(i + 1, len(pts) - 1)]
        px, py = pts[max(i - 1, 0)]
        ang = math.degrees(math.atan2(ny - py, nx - px))
        if i % 2 == 0:
            over += ellipse(x, y, 26, 14, "none", 0, 'stroke="%s" stroke-width="22" transform="rotate(%s %s %s)"' % (
                INK, fmt(ang), fmt(x), fmt(y)))
            over += ellipse(x, y, 26, 14, "none", 0, 'stroke="#cfd8e3" stroke-width="9" transform="rotate(%s %s %s)"'
                            % (fmt(ang), fmt(x), fmt(y)))
        else:
            over += ink_line("M%s %s L%s %s" % (fmt(x - 18 * math.cos(math.radians(ang))), fmt(y - 18 * math.sin(
                math.radians(ang))), fmt(x + 18 * math.cos(math.radians(ang))), fmt(y + 18 * math.sin(
                    math.radians(ang)))), 22) + ink_line("M%s %s L%s %s" % (
                fmt(x - 18 * math.cos(math.radians(ang))), fmt(y - 18 * math.sin(math.radians(ang))),
                fmt(x + 18 * math.cos(math.radians(ang))), fmt(y + 18 * math.sin(math.radians(ang)))), 9, "#cfd8e3")
    over += sparkle(860, 1180, 22, "#ffffff") + sparkle(650, 1380, 18, "#ffffff")
    return Stage(99, ("Drop the anchor chain!", "いかりのくさりをつなごう！", "Anchored! Nap time.",
                      "これで流されないね！"), dense, (defs, b), body, over=over, guide=False, answer_points=18)


def stage100():
    defs, b = background("#ffe08a", "#fff8e0", 100, "#ffffff", (540, 900), 620)
    defs += linear("gold", [(0, "#ffe27a"), (0.5, "#ffc43d"), (1, "#f0a020")], 0, 0, 1, 1)
    for i in range(12):
        a = math.radians(i * 30 + 15)
        b += poly([(540, 860), (540 + 900 * math.cos(a - 0.1), 860 + 900 * math.sin(a - 0.1)),
                   (540 + 900 * math.cos(a + 0.1), 860 + 900 * math.sin(a + 0.1))], "#ffffff", 0, 'fill-opacity="0.35"')
    gold = "url(#gold)"
    body = shadow(540, 1380, 260, 30, 0.18)
    right = [(705, 680), (800, 650), (845, 720), (820, 830), (690, 900)]
    body += tube(smooth_d(right), "#ffc43d", 34)
    body += path("M360 600 L720 600 C720 820 650 950 540 970 C430 950 360 820 360 600 Z", gold)
    body += ellipse(540, 600, 180, 30, "#ffe9a8") + shine(430, 720, 24, 90, -8, 0.6)
    body += poly([(540, 680), (562, 735), (620, 738), (575, 772), (592, 830), (540, 797), (488, 830), (505, 772),
                  (460, 738), (518, 735)], "#ffffff", 7)
    body += rect(505, 965, 70, 110, gold, 8) + rect(430, 1070, 220, 50, gold, 14)
    body += rect(380, 1120, 320, 180, "#8b5a3c", 18) + rect(430, 1160, 220, 100, "#ffe9a8", 10, 8)
    # "100" engraved on the plate
    body += ink_line("M475 1185 L475 1235 M465 1192 L475 1185", 9) + ellipse(530, 1210, 20, 26, "none", 9) + \
        ellipse(595, 1210, 20, 26, "none", 9)
    left = [(378, 680), (285, 650), (238, 720), (262, 830), (392, 900)]
    dense = catmull(left)
    over = tube(smooth_d(left), "#ffc43d", 34)
    over += path("M360 600 L720 600 C720 820 650 950 540 970 C430 950 360 820 360 600 Z", gold)
    over += ellipse(540, 600, 180, 30, "#ffe9a8") + shine(430, 720, 24, 90, -8, 0.6)
    over += poly([(540, 680), (562, 735), (620, 738), (575, 772), (592, 830), (540, 797), (488, 830), (505, 772),
                  (460, 738), (518, 735)], "#ffffff", 7)
    colors = ("#ff5e7e", "#5cb8ff", "#6fd46a", "#9b7bff", "#ff9a3d")
    frames = []
    for k in range(3):
        f = ""
        for i in range(16):
            x = 80 + (i * 137) % 920
            y = 380 + ((i * 211 + k * 60) % 1100)
            f += rect(x, y, 26, 14, colors[i % 5], 4, 0, 'transform="rotate(%d %d %d)"' % ((i * 40 + k * 50) % 180, x, y))
        frames.append(f)
    return Stage(100, ("The 100th! Add a handle!", "100面！取っ手をつけよう！", "100 stages! You're a star!",
                       "100面クリア！おめでとう！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


STAGES = [stage76, stage77, stage78, stage79, stage80, stage81, stage82, stage83, stage84, stage85, stage86,
          stage87, stage88, stage89, stage90, stage91, stage92, stage93, stage94, stage95, stage96, stage97, stage98,
          stage99, stage100]
