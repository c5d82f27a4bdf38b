"""Stages 118 to 134: the desert, the hills, the farm at night, the sea and the garden."""
from naturekit import *


# ---- 118 to 120 ----------------------------------------------------------------------

def camel_face(cx, cy, happy):
    g = ellipse(cx, cy, 70, 52, "#e0b57a") + ellipse(cx + 50, cy + 12, 34, 28, "#eac996", 7)
    g += circle(cx - 40, cy - 48, 16, "#e0b57a", 7)
    g += (closed_eye(cx + 2, cy - 14, 24) if happy else eye(cx + 2, cy - 14, 10))
    return g + ellipse(cx + 68, cy + 8, 5, 8, INK, 0) + blush(cx + 14, cy + 18, 14, 8)


def stage118():
    defs, b = outback(118, "#ffd08a", "#fff0d6", 1400, "#f7d49a")
    fur = "#e0b57a"
    body = shadow(520, 1405, 290, 26, 0.18)
    for x in (340, 400, 610, 670):
        body += tube("M%d 1080 L%d 1380" % (x, x + (8 if x % 20 else -8)), fur, 34)
        body += ellipse(x, 1388, 28, 12, "#c8874f", 6)
    body += tube("M300 1030 Q270 1100 280 1160", fur, 14)
    body += path("M300 1010 Q300 950 380 945 L680 945 Q740 950 740 1010 Q740 1110 620 1120 L420 1120 "
                 "Q300 1110 300 1010 Z", fur)
    body += tube("M700 980 Q760 900 780 780", fur, 70) + camel_face(820, 740, False)
    humps = [(305, 990), (330, 870), (400, 768), (460, 820), (515, 905), (565, 820), (625, 772), (690, 865),
             (712, 962)]
    dense = catmull(humps)
    over = path(smooth_d(humps) + " L712 1000 L305 1000 Z", fur, 0) + ink_line(smooth_d(humps), 10)
    over += ink_line("M430 800 Q450 790 470 800 M600 800 Q620 790 640 800", 6, "#c8874f")
    over += path("M430 925 Q515 895 600 925 L590 985 Q515 960 440 985 Z", "#ff6f8f", 7)
    over += camel_face(820, 740, True)
    return Stage(118, ("Two humps for the camel!", "ラクダにこぶを2つかこう！", "Bumpy ride, here we go!",
                       "でこぼこ、らくだの旅へ出発！"), dense, (defs, b), body, over=over, guide=False,
                 answer_points=24)


def signpost(x, y, flip=False):
    s = -1 if flip else 1
    return (rect(x - 7, y - 60, 14, 70, "#a2703f", 4, 6) +
            poly([(x - 4 * s, y - 70), (x + 44 * s, y - 70), (x + 60 * s, y - 55), (x + 44 * s, y - 40),
                  (x - 4 * s, y - 40)], "#ffd23f", 6) + knob(x, y, 12, "#ff8a6b", 6))


def hiker(cx, cy, happy=False, arm_up=False):
    g = rect(cx - 40, cy - 60, 80, 100, "#ff8a6b", 24) + rect(cx + 20, cy - 50, 40, 70, "#5cb8ff", 12, 7)
    g += ink_line("M%d %d l-8 50 M%d %d l8 50" % (cx - 18, cy + 40, cx + 18, cy + 40), 14)
    g += circle(cx, cy - 100, 44, "#ffd9bd") + path("M%d %d Q%d %d %d %d Z" % (cx - 48, cy - 112, cx, cy - 180, cx + 48,
                                                                                cy - 112), "#5cc46a", 7)
    g += face(cx, cy - 100, 30, 7, 16, happy, True)
    if arm_up:
        g += ink_line("M%d %d L%d %d" % (cx - 36, cy - 40, cx - 70, cy - 120), 12) + circle(cx - 72, cy - 126, 12,
                                                                                          "#ffd9bd", 6)
    return g


def stage119():
    # Hills behind the mountain's foot, which stands clear of the caption.
    defs, b = sky(119, "#b3e6ff", "#f2fbff")
    body = path("M-40 1620 C120 1300 330 700 540 640 C750 700 960 1300 1120 1620 L1120 1920 L-40 1920 Z", "#9ee07a")
    body += path("M-40 1640 C160 1560 400 1540 540 1580 C700 1540 900 1560 1120 1640 L1120 1920 L-40 1920 Z", "#86cf68", 0)
    for x, y in ((250, 1250), (860, 1180), (170, 1420), (930, 1400)):
        body += circle(x, y - 40, 40, "#5cc46a", 7) + rect(x - 8, y - 10, 16, 40, "#a2703f", 4, 6)
    # the hut at the top
    body += rect(490, 560, 100, 90, "#c8874f", 6) + poly([(470, 570), (540, 500), (610, 570)], "#ff6f61")
    body += rect(525, 600, 30, 50, "#8b5a3c", 6, 6)
    turns = [(300, 1460), (790, 1330), (320, 1150), (740, 960), (420, 790), (540, 655)]
    for i, (x, y) in enumerate(turns[1:-1]):
        body += signpost(x, y, i % 2 == 0)
    body += hiker(300, 1430)
    over = ink_line(path_d(turns), 44, "#e8c89a") + ink_line(path_d(turns), 10, "#c8a070", 'stroke-dasharray="20 30"')
    for i, (x, y) in enumerate(turns[1:-1]):
        over += signpost(x, y, i % 2 == 0)
    over += rect(490, 560, 100, 90, "#c8874f", 6) + poly([(470, 570), (540, 500), (610, 570)], "#ff6f61")
    over += rect(525, 600, 30, 50, "#ffd88a", 6, 6) + hiker(640, 660, True, True)
    frames = [ink_line("M585 505 L585 410", 7) + poly([(585, 410), (660 - 10 * k, 425 + 8 * k), (585, 450)], "#ff6f8f", 6)
              for k in range(2)]
    return exact(Stage(119, ("Zigzag up the signposts!", "みちしるべをたどって山小屋へ！",
                             "At the top! Yoo-hoo!", "ちょうじょうに到着！ヤッホー！"), turns, (defs, b), body,
                       over=over, guide=False, anim_after=(frames, 0.35)), turns)


def sheep(cx, cy, happy=False):
    g = ""
    for dx in (-35, -10, 20, 40):
        g += rect(cx + dx - 7, cy + 30, 14, 50, INK, 6, 0)
    g += cloud(cx - 10, cy, 0.85, 1) .replace('fill="#ffffff"', 'fill="#ffffff" stroke="%s" stroke-width="8"' % INK)
    g += cloud(cx - 10, cy, 0.85, 1)
    g += ellipse(cx + 70, cy - 10, 36, 44, "#4a4560") + ellipse(cx + 70, cy - 50, 30, 16, "#ffffff", 6)
    g += ((closed_eye(cx + 60, cy - 10, 16) + closed_eye(cx + 84, cy - 10, 16)) if happy else
          circle(cx + 60, cy - 12, 7, "#ffffff", 0) + circle(cx + 84, cy - 12, 7, "#ffffff", 0))
    return g


def fence_post(x, y):
    return rect(x - 14, y - 80, 28, 120, "#c8874f", 8, 7) + knob(x, y, 12, "#ffd23f", 6)


def stage120():
    defs, b = sky(120, "#bfe8ff", "#f4fff0", True, "#a6e38a", "#8fd36a")
    cx, cy, rx, ry = 540, 1080, 400, 280
    spots = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(90, 450, 36)]
    back = [p for p in spots if p[1] < cy + 1]
    front = [p for p in spots if p[1] >= cy + 1]
    body = ellipse(cx, cy + 20, rx + 20, ry + 10, "#b8ea98", 0)
    body += "".join(fence_post(x, y) for x, y in sorted(back, key=lambda p: p[1]))
    body += sheep(420, 1020) + sheep(640, 1100) + sheep(470, 1220)
    body += "".join(fence_post(x, y) for x, y in sorted(front, key=lambda p: p[1]))
    loop = ellipse_loop(cx, cy, rx, ry, 90)
    over = ink_line(path_d(loop), 24) + ink_line(path_d(loop), 12, "#e8a866")
    over += "".join(fence_post(x, y) for x, y in sorted(front, key=lambda p: p[1]))
    over += sheep(420, 1020, True) + sheep(640, 1100, True) + sheep(470, 1220, True)
    frames = rising_hearts([(360, 880, 24), (720, 960, 20), (560, 1150, 22)])
    return Stage(120, ("Fence the sheep in!", "ひつじをさくでかこもう！", "Baa! Safe and sound.",
                       "メェ〜、これで安心！"), loop, (defs, b), body, over=over, guide=False, answer_points=40,
                 anim_after=(frames, 0.4))


# ---- 121 to 130 ----------------------------------------------------------------------

def ufo(cx, cy, k=0, happy=False):
    g = ellipse(cx, cy - 40, 100, 80, "#bff3d8", 8, 'fill-opacity="0.9"')
    g += circle(cx, cy - 60, 40, "#8fe08a") + face(cx, cy - 62, 30, 7, 14, happy, False)
    g += ink_line("M%d %d l-10 -36 M%d %d l10 -36" % (cx - 15, cy - 96, cx + 15, cy - 96), 5)
    g += ellipse(cx, cy, 230, 62, "#c9d2e8") + ellipse(cx, cy - 10, 150, 22, "#e6ebf7", 0)
    for i, x in enumerate(range(cx - 160, cx + 161, 80)):
        on = (i + k) % 2 == 0
        g += circle(x, cy + 18, 14, "#ffe14d" if on else "#ff8fb3", 5)
    return g + ellipse(cx, cy + 58, 50, 16, "#8a93b8", 7)


def cow(cx, cy, happy=False):
    g = ""
    for dx in (-90, -50, 50, 90):
        g += rect(cx + dx - 14, cy + 40, 28, 80, "#ffffff", 8, 7)
    g += ellipse(cx, cy, 140, 80, "#ffffff") + ellipse(cx - 40, cy - 10, 40, 30, "#4a4560", 0)
    g += ellipse(cx + 60, cy + 30, 30, 22, "#4a4560", 0)
    g += circle(cx - 150, cy - 60, 60, "#ffffff") + ellipse(cx - 160, cy - 30, 46, 30, "#ffc9d6", 7)
    g += ink_line("M%d %d l-26 -30 M%d %d l26 -30" % (cx - 185, cy - 105, cx - 115, cy - 105), 9)
    g += ((closed_eye(cx - 172, cy - 75, 20) + closed_eye(cx - 130, cy - 75, 20)) if happy else
          eye(cx - 172, cy - 78, 9) + eye(cx - 130, cy - 78, 9))
    return g + circle(cx - 175, cy - 30, 5, INK, 0) + circle(cx - 145, cy - 30, 5, INK, 0)


def stage121():
    defs, b = night(121, "#2f3482", "#7d6fd0", 14)
    b += path("M0 1380 Q300 1340 560 1380 T1080 1370 L1080 1920 L0 1920 Z", "#5c9a6a", 0)
    b += path("M0 1500 Q320 1460 640 1510 T1080 1490 L1080 1920 L0 1920 Z", "#4f8a5c", 0)
    b += rect(80, 1220, 180, 160, "#ff6f61", 6) + poly([(60, 1230), (170, 1140), (280, 1230)], "#c8474a")
    body = shadow(640, 1440, 220, 22, 0.22) + cow(680, 1320)
    body += ufo(340, 640)
    beam = [(352, 712), (610, 1236)]
    over = poly([(300, 705), (390, 705), (820, 1300), (440, 1320)], "#fff6a8", 0, 'fill-opacity="0.45"')
    over += cow(680, 1320, True) + sparkle(460, 1100, 22, "#fff6b0") + sparkle(640, 900, 26, "#fff6b0")
    over += ufo(340, 640, 0, True)
    frames = [ufo(340, 640, k) for k in range(2)]
    return Stage(121, ("Beam the cow aboard!", "UFOのビームをウシへ！", "Moo! Off to the stars!",
                       "モ〜！宇宙旅行へ出発！"), beam, (defs, b), body, over=over, guide=False,
                 anim_before=(frames, 0.3))


def dolphin(cx, cy, angle=0, happy=False, s=1.0):
    g = '<g transform="rotate(%s %s %s) translate(%s %s) scale(%s) translate(%s %s)">' % (
        angle, fmt(cx), fmt(cy), fmt(cx), fmt(cy), s, fmt(-cx), fmt(-cy))
    g += path("M%d %d L%d %d L%d %d Z" % (cx - 10, cy - 50, cx - 40, cy - 110, cx + 40, cy - 55), "#6fa8e6", 8)
    g += path("M%d %d L%d %d L%d %d Z" % (cx - 150, cy + 5, cx - 215, cy - 45, cx - 200, cy + 55), "#6fa8e6", 8)
    g += path("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
        cx - 160, cy + 5, cx - 90, cy - 80, cx + 90, cy - 80, cx + 140, cy - 10, cx + 200, cy + 5, cx + 120, cy + 40,
        cx - 60, cy + 50, cx - 160, cy + 5), "#6fa8e6")
    g += path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx - 60, cy + 30, cx + 40, cy + 10, cx + 150, cy + 12, cx + 60,
                                                      cy + 45, cx - 60, cy + 30), "#d5ebff", 0)
    g += ink_line("M%d %d Q%d %d %d %d" % (cx + 130, cy + 8, cx + 160, cy + 18, cx + 195, cy + 6), 6)
    g += (closed_eye(cx + 85, cy - 20, 22) if happy else eye(cx + 85, cy - 20, 10)) + blush(cx + 100, cy + 5, 14, 8)
    return g + "</g>"


def dolphin_head(x, water, s=1.0):
    """A dolphin's head out of the water at X, its snout to the right."""
    g = path("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x - 60 * s), fmt(water), fmt(x - 60 * s), fmt(water - 130 * s), fmt(x + 20 * s), fmt(water - 150 * s),
        fmt(x + 40 * s), fmt(water - 95 * s), fmt(x + 90 * s), fmt(water - 85 * s), fmt(x + 95 * s),
        fmt(water - 70 * s), fmt(x + 92 * s), fmt(water - 58 * s), fmt(x + 50 * s), fmt(water - 60 * s),
        fmt(x + 45 * s), fmt(water - 30 * s), fmt(x + 45 * s), fmt(water)), "#6fa8e6")
    g += ink_line("M%s %s Q%s %s %s %s" % (fmt(x + 45 * s), fmt(water - 62 * s), fmt(x + 70 * s), fmt(water - 55 * s),
                                         fmt(x + 90 * s), fmt(water - 62 * s)), 6)
    return g + eye(x + 12 * s, water - 100 * s, 9 * s) + blush(x + 20 * s, water - 65 * s, 12 * s, 7 * s)


def stage122():
    defs, b = seaside(122, "#a6e0ff", "#f2fbff", 1150)
    body = path("M460 1150 L620 1150 L600 1190 L480 1190 Z", "#ff6f61")
    body += rect(536, 930, 10, 220, "#a2703f", 3, 5) + poly([(550, 935), (640, 1120), (550, 1120)], "#ffffff", 8)
    body += circle(500, 1120, 22, "#ffd9bd", 7) + eye(494, 1116, 5) + eye(508, 1116, 5)
    # the dolphin about to leap, and its friend waiting on the far side
    # the dolphin about to leap, and its friend waiting on the far side
    body += dolphin_head(220, 1150) + mirrored(dolphin_head(1080 - 860, 1150, 0.85))
    leap = parabola(240, 1110, 840, 1110, 720)
    over = poof(240, 1150, 0.9) + dashes(leap, 40, 8, INK, 0.35) + dolphin(540, 760, 0, True, 0.9)
    over += ink_line("M485 1098 l-20 -40 M515 1098 l20 -40", 7)
    frames = splash_frames([(240, 1150), (860, 1150)])
    return Stage(122, ("Leap over the boat!", "ボートをとびこえよう！", "Splash! What a jump!",
                       "ザブーン！だいジャンプ！"), leap, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.25))


def zigzag_along(base, amplitude, teeth):
    """Points zigzagging AMPLITUDE outward (to the left of travel) and back along BASE."""
    line = resample(base, 2 * teeth + 1)
    out = []
    for i, (x, y) in enumerate(line):
        a, c = line[max(0, i - 1)], line[min(len(line) - 1, i + 1)]
        dx, dy = c[0] - a[0], c[1] - a[1]
        l = math.hypot(dx, dy) or 1
        k = amplitude if i % 2 else 0
        out.append((x + dy / l * k, y - dx / l * k))
    return out


def stage123():
    defs, b = forest(123, "#ffe2b8", "#fff8ec")
    for x, y, c in ((140, 1600, "#ff9a3d"), (900, 1650, "#ffb12e"), (300, 1750, "#e5733a")):
        b += ellipse(x, y, 40, 20, c, 6, 'transform="rotate(25 %d %d)"' % (x, y))
    body = shadow(520, 1330, 300, 26, 0.18)
    body += path("M262 1280 Q280 1200 360 1220 L720 1180 Q800 1170 860 1250 Q820 1300 720 1310 L320 1320 "
                 "Q262 1320 262 1280 Z", "#f2d7b0")
    for x in (360, 460, 620, 700):
        body += ellipse(x, 1322, 30, 16, "#c8a07a", 7)
    body += circle(868, 1250, 16, INK, 0) + eye(760, 1200, 11) + blush(790, 1240, 18, 10)
    body += ellipse(720, 1150, 22, 16, "#f2d7b0", 7)
    # The coat of spikes hugs the back, a hand's width above it, from the ear round to the rump.
    dome = catmull([(720, 1150), (680, 1100), (590, 1065), (480, 1060), (380, 1093), (305, 1170), (268, 1236),
                    (262, 1280)])
    spikes = zigzag_along(dome, 30, 10)
    over = path(path_d(spikes) + " L330 1250 L700 1200 Z", "#9a6a44")
    over += ink_line(smooth_d([(700, 1165), (640, 1122), (540, 1100), (420, 1115), (330, 1185)]), 6, "#7a5238")
    over += circle(520, 1030, 36, "#ff5e5e") + ink_line("M520 994 l6 -20", 6) + ellipse(540, 980, 15, 8, "#6fd46a", 5)
    over += closed_eye(760, 1202, 24) + path("M820 1270 Q840 1290 860 1272", "none", 0)
    return exact(Stage(123, ("Spikes for the hedgehog!", "ハリネズミにトゲトゲを！", "Prickly and proud!",
                             "チクチク、かっこいい！"), spikes, (defs, b), body, over=over, guide=False), spikes)


def stage124():
    defs, b = seaside(124, "#a6e0ff", "#f2fbff", 1100)
    body = '<g transform="translate(120 0)">' + path("M230 1330 C300 1260 560 1240 760 1300 C840 1320 880 1380 860 1400 C700 1440 420 1440 260 1400 "
                "C200 1380 200 1350 230 1330 Z", "#1f5fa0", 0, 'fill-opacity="0.35"')
    body += path("M230 1330 L140 1280 L160 1380 Z", "#1f5fa0", 0, 'fill-opacity="0.35"') + "</g>"
    for x in (575, 830):
        body += ellipse(x, 1102, 60, 14, "none", 0, 'stroke="#ffffff" stroke-width="8"')
    # a gull bobbing on the water, wondering what is there
    body += ellipse(200, 1085, 70, 36, "#ffffff") + circle(240, 1040, 30, "#ffffff")
    body += poly([(265, 1040), (300, 1050), (265, 1058)], "#ffb12e", 5) + eye(245, 1034, 7)
    body += ink_line("M270 980 Q285 960 275 945 M295 990 Q315 970 305 950", 6)
    # The ripples mark the fin's ends; nothing in the picture says how tall it stands, so a fin
    # about as tall as its base is wide is the answer, and a tall swept one reads as well.
    fin = [(575, 1100), (610, 1030), (660, 965), (725, 915), (728, 985), (760, 1050), (830, 1100)]
    tall = [(575, 1100), (620, 990), (700, 870), (780, 790), (770, 900), (790, 1000), (830, 1100)]
    dense = catmull(fin)
    over = path(smooth_d(fin) + " Z", "#8fa0b8") + ink_line("M640 1010 Q680 955 715 930", 8, "#ffffff",
                                                              'stroke-opacity="0.5"')
    over += circle(700, 1040, 10, INK, 0) + circle(696, 1036, 4, "#ffffff", 0) + ink_line("M660 1070 Q700 1086 736 1068", 6)
    over += closed_eye(245, 1034, 16) + heart(300, 940, 22, "#ff7f9e", 6)
    frames = ripple_frames([(575, 1102, 80), (830, 1102, 80)])
    return Stage(124, ("Who's there? Draw a fin!", "だれかいる？せびれをかこう！", "Just a friendly shark!",
                       "やさしいサメさんでした！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.4), readings=[catmull(tall)])


def stage125():
    defs, b = background("#ffe9c2", "#fff8ea", 125, "#ffffff", (540, 980), 560)
    for x, y, r in ((170, 600, 30), (900, 700, 24), (180, 1450, 36), (880, 1500, 28), (520, 1600, 22)):
        b += path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - r, y, x, y - 2 * r, x + r, y, x, y + r * 0.4, x - r, y),
                  "#ffc6d9", 6)
    cx, cy = 540, 1000
    tip = lambda a: (cx + 330 * math.cos(math.radians(a)), cy + 330 * math.sin(math.radians(a)))
    inner = lambda a: (cx + 140 * math.cos(math.radians(a)), cy + 140 * math.sin(math.radians(a)))
    outline = [inner(18)]
    for a in (54, 126, 198, 270):
        outline += [tip(a), inner(a + 36)]
    body = shadow(cx, 1330, 300, 26, 0.12) + poly(outline, "#ff8a5c")
    for a in (54, 126, 198, 270):
        for k in (0.45, 0.65, 0.85):
            p = (cx + 330 * k * math.cos(math.radians(a)), cy + 330 * k * math.sin(math.radians(a)))
            body += circle(p[0], p[1], 11, "#ffc09a", 0)
    body += face(cx, cy - 10, 64, 13, 30)
    side = lambda a, r: (cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
    arm = [inner(-54), side(-25, 250), tip(-18), side(-11, 250), inner(18)]
    dense = catmull(arm)
    over = path(smooth_d(arm) + " Z", "#ff8a5c") + poly(outline, "none", 0)
    over += path(smooth_d(arm), "none") + circle(cx + 40, cy - 10, 70, "#ff8a5c", 0)
    for k in (0.45, 0.65, 0.85):
        over += circle(*side(-18, 330 * k), 11, "#ffc09a", 0)
    over += face(cx, cy - 10, 64, 13, 30, True)
    return Stage(125, ("A fifth arm, please!", "ヒトデに5本目のうでを！", "High five! Five arms!",
                       "5本そろって、ハイタッチ！"), dense, (defs, b), body, over=over, guide=False, answer_points=20)


def stage126():
    defs, b = undersea(126, "#8fe0f5", "#3f8fd8")
    cx, cy, r = 540, 1080, 235
    gold = "#ffd23f"
    body = path("M%d %d L%d %d L%d %d Z" % (cx + r - 5, cy, cx + r + 110, cy - 80, cx + r + 110, cy + 80), gold)
    body += path("M%d %d Q%d %d %d %d Z" % (cx - 40, cy - r + 5, cx + 10, cy - r - 90, cx + 60, cy - r + 5), gold)
    body += path("M%d %d Q%d %d %d %d Z" % (cx - 40, cy + r - 5, cx + 10, cy + r + 80, cx + 60, cy + r - 5), gold)
    body += ellipse(cx - r + 10, cy + 40, 22, 26, "#ff8fa8", 8)
    body += circle(cx - 110, cy - 40, 30, "#ffffff") + circle(cx + 10, cy - 40, 30, "#ffffff")
    body += eye(cx - 118, cy - 40, 14) + eye(cx + 2, cy - 40, 14)
    body += ellipse(cx + 110, cy + 40, 40, 22, gold, 7, 'transform="rotate(-20 %d %d)"' % (cx + 110, cy + 40))
    loop = ellipse_loop(cx, cy, r, r, 180)
    under = circle(cx, cy, r, gold)
    for i in range(18):
        a = math.radians(i * 20 + 10)
        under += ink_line("M%s %s L%s %s" % (fmt(cx + (r - 2) * math.cos(a)), fmt(cy + (r - 2) * math.sin(a)),
                                             fmt(cx + (r + 34) * math.cos(a)), fmt(cy + (r + 34) * math.sin(a))), 9)
    under += circle(cx, cy + 70, 150, "#fff3b0", 0) + shine(cx - 110, cy - 150, 50, 24, -35)
    over = blush(cx - 160, cy + 20, 26, 14) + blush(cx + 60, cy + 20, 26, 14)
    frames = rising_bubbles([(200, 1300, 20), (860, 800, 16), (820, 1400, 24), (260, 700, 14)])
    return Stage(126, ("Puff up the pufferfish!", "フグをぷくーっと！", "Puff! Round as a ball!",
                       "ぷくーっ！まんまるボール！"), loop, (defs, b), body, under=under, over=over, guide=False,
                 answer_points=40, anim_after=(frames, 0.45))


def ant(x, y, angle, crumb=True):
    g = '<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(x), fmt(y))
    for dx in (-14, 0, 14):
        g += ink_line("M%s %s l-6 -22 M%s %s l-6 22" % (fmt(x + dx), fmt(y - 4), fmt(x + dx), fmt(y + 4)), 5)
    g += ellipse(x - 24, y, 16, 12, "#4a4560", 0) + circle(x, y, 10, "#4a4560", 0) + circle(x + 22, y, 13, "#4a4560", 0)
    g += circle(x + 27, y - 4, 4, "#ffffff", 0)
    if crumb:
        g += rect(x - 10, y - 34, 26, 22, "#ffe0a8", 6, 5)
    return g + "</g>"


def stage127():
    defs, b = background("#c9f0b0", "#eafbe0", 127, "#ffffff", (540, 960), 560)
    for x, y in ((150, 900), (930, 800), (120, 1300), (880, 1150), (300, 1550), (700, 1700)):
        b += ink_line("M%d %d l-10 -30 M%d %d l0 -36 M%d %d l10 -30" % (x, y, x + 12, y, x + 24, y), 7, "#6fbf5a")
    body = path("M150 640 L330 560 L340 640 Z", "#ffe0a8") + path("M150 640 L340 640 L340 690 L150 690 Z", "#ffb3c6")
    body += circle(250, 600, 16, "#ff5e7e", 6)
    body += path("M690 1470 Q800 1300 910 1470 Z", "#c08a5c") + ellipse(800, 1400, 28, 16, "#5a3a26", 0)
    # A wandering trail down the slope; a shorter trail over only its middle does not get home.
    trail = [(310, 690), (480, 690), (560, 760), (500, 880), (540, 990), (680, 1020), (740, 1120), (690, 1240),
             (780, 1390)]
    dense = catmull(trail)
    line = resample(dense, 61)
    for t in (7, 15, 23, 31, 39, 47):
        (x0, y0), (x1, y1) = line[t - 1], line[t + 1]
        body += ant(line[t][0], line[t][1], math.degrees(math.atan2(y1 - y0, x1 - x0)))
    over = ink_line(smooth_d(trail), 22, "#e8d09a", 'stroke-opacity="0.9"')
    for t in (3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51, 55):
        (x0, y0), (x1, y1) = line[t - 1], line[t + 1]
        over += ant(line[t][0], line[t][1], math.degrees(math.atan2(y1 - y0, x1 - x0)), t % 8 == 7)
    over += heart(860, 1280, 26, "#ff7f9e", 6)
    return Stage(127, ("Draw the ants' trail!", "アリさんの帰り道をかこう！", "March, march, home!",
                       "えっさほいさ、おうちに到着！"), dense, (defs, b), body, over=over, guide=False, answer_points=24)


def kangaroo(cx, cy, s=1.0, happy=False, flip=False):
    k = -1 if flip else 1
    g = tube("M%s %s Q%s %s %s %s" % (fmt(cx - 50 * k * s), fmt(cy + 50 * s), fmt(cx - 130 * k * s), fmt(cy + 80 * s),
                                     fmt(cx - 170 * k * s), fmt(cy + 70 * s)), "#d9915a", 24 * s)
    g += ellipse(cx, cy, 62 * s, 90 * s, "#d9915a") + ellipse(cx + 8 * k * s, cy + 20 * s, 36 * s, 50 * s, "#f2c898", 0)
    g += ellipse(cx + 10 * k * s, cy + 92 * s, 50 * s, 14 * s, "#c07a45", 6)
    g += circle(cx + 20 * k * s, cy - 110 * s, 44 * s, "#d9915a")
    g += ellipse(cx + 5 * k * s, cy - 165 * s, 12 * s, 30 * s, "#d9915a", 7) + ellipse(cx + 35 * k * s, cy - 165 * s,
                                                                                    12 * s, 30 * s, "#d9915a", 7)
    g += (closed_eye(cx + 30 * k * s, cy - 115 * s, 18 * s) if happy else eye(cx + 30 * k * s, cy - 115 * s, 8 * s))
    return g + circle(cx + 60 * k * s, cy - 100 * s, 7 * s, INK, 0)


def bush(cx, base, r=60):
    return (circle(cx - r * 0.6, base - r * 0.7, r * 0.7, "#8fbf5a") + circle(cx + r * 0.6, base - r * 0.7, r * 0.7,
                                                                            "#8fbf5a") +
            circle(cx, base - r * 1.1, r * 0.8, "#a6d46a"))


def stage128():
    plain = "#f7d49a"
    defs, b = outback(128, "#ffc27a", "#ffe9c7", 1350, plain)
    body = "".join(bush(x, 1350) for x in (370, 560, 750))
    body += kangaroo(170, 1250)
    body += kangaroo(930, 1290, 0.6, False, True)
    hops = parabola(200, 1240, 465, 1330, 1110, 20)[:-1] + parabola(465, 1330, 655, 1330, 1110, 20)[:-1] + \
        parabola(655, 1330, 880, 1270, 1110, 20)
    over = poof(150, 1180, 1.9, plain, 1) + rect(-20, 1350, 340, 60, "#e59a5c", 0, 0) + rect(-20, 1350, 340, 18,
                                                                                            "#d9854a", 0, 0)
    over += dashes(hops, 44, 8, "#ffffff") + poof(465, 1340, 0.4) + poof(655, 1340, 0.4)
    over += kangaroo(840, 1250, 1.0, True) + kangaroo(930, 1290, 0.6, True, True) + heart(890, 1060, 28, "#ff7f9e", 6)
    return Stage(128, ("Hop over to the joey!", "しげみをこえて赤ちゃんへ！",
                       "Boing boing! Big hug!", "ぴょんぴょん！ぎゅーっ！"), hops, (defs, b), body, over=over,
                 guide=False, answer_points=30)


def stage129():
    defs, b = background("#1f2466", "#5b4fb0", 129, "#ffffff", (540, 960), 560)
    b += stars(129, 12, "#fff6c8", 320, 1500, 14)
    b += path("M0 1500 Q300 1450 560 1490 T1080 1480 L1080 1920 L0 1920 Z", "#3f5a8a", 0)
    stars7 = [(170, 620), (330, 700), (460, 800), (570, 910), (600, 1110), (860, 1150), (900, 930)]
    body = ""
    for i, (x, y) in enumerate(stars7):
        body += circle(x, y, 50, "#fff6c8", 0, 'fill-opacity="0.25"') + sparkle(x, y, 36, "#fff6c8")
    # a child with a telescope, looking up
    body += rect(660, 1380, 90, 130, "#ff8a6b", 30) + circle(705, 1330, 50, "#ffd9bd")
    body += eye(690, 1320, 7) + eye(720, 1320, 7) + tube("M740 1360 L830 1270", "#5cb8ff", 26)
    dipper = stars7 + [stars7[3]]
    over = ink_line(path_d(dipper), 10, "#fff6c8", 'stroke-opacity="0.85"')
    for x, y in stars7:
        over += sparkle(x, y, 44, "#ffffff")
    over += closed_eye(690, 1322, 14) + closed_eye(720, 1322, 14)
    over += circle(735, 1030, 18, "#fff6c8", 0) + circle(770, 1060, 14, "#fff6c8", 0) + circle(700, 1070, 12, "#fff6c8", 0)
    frames = [("".join(sparkle(x, y, 36 if (i + k) % 2 else 24, "#ffffff") for i, (x, y) in enumerate(stars7)))
              for k in range(2)]
    return exact(Stage(129, ("Join up the Big Dipper!", "星をつないで北斗七星を！",
                             "A ladle full of stars!", "夜空の大きなひしゃく！"), dipper, (defs, b), body,
                       over=over, guide=False, anim_before=(frames, 0.45)), dipper)


def stage130():
    defs, b = background("#ffe6b3", "#fff6df", 130, "#ffffff", (540, 960), 560)
    for x, y in ((160, 700), (920, 640), (140, 1300), (930, 1250), (300, 1700), (800, 1750)):
        b += ellipse(x, y, 46, 14, "#f2cf8e", 0)
    rocks = [(540, 820), (540, 1050), (540, 1280)]
    body = ""
    for x, y in rocks:
        body += ellipse(x, y + 40, 80, 20, INK, 0, 'fill-opacity="0.12"') + ellipse(x, y, 70, 56, "#b8aec8")
        body += shine(x - 20, y - 25, 20, 8, -10, 0.6)
    snake = [(400, 600), (372, 720), (390, 840), (480, 930), (620, 990), (700, 1060), (640, 1160), (480, 1210),
             (385, 1290), (430, 1400), (600, 1460)]
    dense = catmull(snake)
    green = "#7fd06a"
    # The tail heads down the left of the top rock, and the neck comes in under the bottom one
    # from the left: the body weaves left, right, left between them.
    body += tube(smooth_d([(402, 600), (428, 550), (470, 518)]), green, 24)
    body += tube(smooth_d([(455, 1425), (520, 1452), (600, 1462)]), green, 44)
    head = circle(640, 1470, 46, green) + eye(650, 1455, 9) + eye(676, 1480, 9)
    head += ink_line("M684 1500 l24 14 l10 -6 M708 1514 l4 12", 5, "#ff5e7e")
    body += head
    over = tube(smooth_d(snake), green, 44) + "".join(circle(x, y, 8, "#5cae5a", 0)
                                                     for x, y in resample(dense, 16)[1:-1]) + head
    over += closed_eye(650, 1457, 16) + closed_eye(676, 1482, 16)
    return Stage(130, ("Wind round the rocks!", "ヘビを石のあいだにくねくね！", "Slither, slither! Sss!",
                       "にょろにょろ〜、シャーッ！"), dense, (defs, b), body, over=over, guide=False, answer_points=24)


# ---- 131 to 134 ----------------------------------------------------------------------

def panda(cx, cy, happy=False):
    g = ellipse(cx, cy + 90, 130, 120, "#ffffff") + ellipse(cx - 80, cy + 190, 50, 34, "#4a4560")
    g += ellipse(cx + 80, cy + 190, 50, 34, "#4a4560") + circle(cx, cy - 60, 100, "#ffffff")
    g += circle(cx - 80, cy - 140, 32, "#4a4560") + circle(cx + 80, cy - 140, 32, "#4a4560")
    g += ellipse(cx - 38, cy - 62, 26, 32, "#4a4560", 0) + ellipse(cx + 38, cy - 62, 26, 32, "#4a4560", 0)
    g += (closed_eye(cx - 38, cy - 62, 22).replace(INK, "#ffffff") + closed_eye(cx + 38, cy - 62, 22).replace(INK, "#ffffff")
          if happy else circle(cx - 36, cy - 64, 9, "#ffffff", 0) + circle(cx + 36, cy - 64, 9, "#ffffff", 0))
    return g + ellipse(cx, cy - 22, 14, 9, INK, 0) + blush(cx - 62, cy - 20, 16, 9) + blush(cx + 62, cy - 20, 16, 9)


def bamboo_leaves(x, y):
    g = ""
    for a in (-60, -20, 20, 60, 100):
        g += ellipse(x + 60 * math.cos(math.radians(a - 90)), y + 60 * math.sin(math.radians(a - 90)), 22, 60,
                     "#6fd46a", 7, 'transform="rotate(%d %s %s)"' % (a, fmt(x + 60 * math.cos(math.radians(a - 90))),
                                                                     fmt(y + 60 * math.sin(math.radians(a - 90)))))
    return g


def stage131():
    defs, b = background("#d2f5c8", "#f4fff0", 131, "#ffffff", (540, 960), 560)
    for x in (90, 200, 900, 1000):
        b += rect(x - 18, 300, 36, 1300, "#b8e6a8", 10, 0)
        for y in range(420, 1600, 180):
            b += rect(x - 22, y, 44, 10, "#a2d894", 4, 0)
    b += path("M0 1480 Q300 1430 560 1470 T1080 1460 L1080 1920 L0 1920 Z", "#9ee07a", 0)
    body = shadow(700, 1500, 200, 26, 0.18) + panda(700, 1230)
    paw = (600, 1120)
    # the foot of a stalk by the panda's feet, and its leafy top above the raised paw: the
    # stalk rises between them, through the paw
    foot = tube("M588 1470 L590 1385", "#8fd36a", 40) + ink_line("M570 1428 L608 1428", 7, "#5cae5a")
    body += foot + tube("M650 1240 L%d %d" % paw, "#4a4560", 44)
    body += bamboo_leaves(610, 1010)
    stalk = [(590, 1380), (596, 1230), (602, 1110), (608, 1010)]
    dense = catmull(stalk)
    over = panda(700, 1230, True) + foot + tube(smooth_d(stalk), "#8fd36a", 40)
    for x, y in resample(dense, 5)[1:-1]:
        over += circle(x, y, 12, "#5cae5a", 0)
    over += bamboo_leaves(610, 1010) + tube("M650 1240 L600 1120", "#4a4560", 44)
    over += path("M680 1210 Q700 1240 720 1210 Z", "#ff7f9e", 6)
    return Stage(131, ("Bamboo for the panda!", "パンダに竹をあげよう！", "Munch munch, yummy!",
                       "もぐもぐ、おいしい！"), dense, (defs, b), body, over=over, guide=False)


def palm_crown(cx, cy):
    g = ""
    for a, l in ((-170, 240), (-130, 230), (-60, 220), (-20, 250), (20, 200), (160, 180)):
        r = math.radians(a)
        ex, ey = cx + l * math.cos(r), cy + l * math.sin(r) + 60
        mx, my = cx + l * 0.5 * math.cos(r), cy + l * 0.5 * math.sin(r) - 40
        g += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fmt(cx), fmt(cy), fmt(mx), fmt(my - 30), fmt(ex), fmt(ey),
                                                          fmt(mx), fmt(my + 30), fmt(cx), fmt(cy)), "#5cc46a", 8)
    for dx, dy in ((-26, 30), (14, 36), (-4, 60)):
        g += circle(cx + dx, cy + dy, 26, "#8b5a3c")
    return g


def stage132():
    defs, b = seaside(132, "#8fd3ff", "#f0fbff", 1250)
    body = ellipse(420, 1330, 330, 100, "#f3d9a4") + shine(340, 1290, 90, 18, -5, 0.5)
    # the foot of the trunk rises straight from the sand; the leafy top leans far out over the sea
    body += tube("M400 1300 L402 1220", "#c8874f", 56) + ink_line("M376 1250 L426 1250", 6, "#a2703f")
    body += palm_crown(850, 730)
    # The trunk leans in one long curve from its foot up to the crown; one rising straighter
    # and then arching over to it reads as well.
    trunk = [(402, 1215), (410, 1080), (450, 975), (530, 885), (630, 815), (735, 765), (820, 740)]
    arched = [(402, 1215), (398, 960), (430, 830), (540, 750), (700, 720), (820, 740)]
    dense = catmull(trunk)
    over = tube(smooth_d(trunk), "#c8874f", 56)
    for x, y in resample(dense, 9)[1:-1]:
        over += ink_line("M%s %s l40 14" % (fmt(x - 20), fmt(y - 7)), 6, "#a2703f")
    over += palm_crown(850, 730) + sparkle(700, 1000, 28, "#fff6b0")
    over += circle(300, 1240, 44, "#ffffff", 0, 'fill-opacity="0"')
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate(((100, 1420), (700, 1450), (900, 1600), (300, 1680))):
            x += 30 * k if i % 2 else -30 * k
            f += ink_line("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x, y, x + 30, y - 18, x + 60, y, x + 90, y + 18, x + 120,
                                                                 y), 8, "#ffffff", 'stroke-opacity="0.7"')
        frames.append(f)
    return Stage(132, ("Grow the palm's trunk!", "ヤシの木の幹をのばそう！", "Aloha! Coconuts for all!",
                       "アロハ〜！ヤシの実どうぞ！"), dense, (defs, b), body, over=over, guide=False,
                 anim_before=(frames, 0.5), anim_after=(frames, 0.5), readings=[catmull(arched)])


def stage133():
    defs, b = background("#c8f0b0", "#f2fdea", 133, "#ffffff", (540, 1000), 560)
    b += path("M540 1560 C100 1400 80 700 540 380 C1000 700 980 1400 540 1560 Z", "#8fd36a", 0)
    b += ink_line("M540 1560 L540 400", 10, "#74bd5a")
    cx, cy, r = 540, 1000, 250
    body = ""
    for y in (880, 1000, 1120):
        body += ink_line("M%d %d l-70 -30 M%d %d l70 -30" % (cx - r + 40, y, cx + r - 40, y), 10)
    right = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-90, 91, 6)]
    body += path(path_d(right, True), "#ff5e5e")
    for x, y, s in ((640, 880, 38), (700, 1040, 32), (620, 1160, 36)):
        body += circle(x, y, s, "#4a4560", 0)
    body += path("M430 780 Q540 650 650 780 Z", "#4a4560")
    body += ink_line("M500 700 Q470 620 430 610 M580 700 Q610 620 650 610", 7) + circle(430, 610, 12, "#4a4560", 0)
    body += circle(650, 610, 12, "#4a4560", 0) + circle(505, 740, 12, "#ffffff", 0) + circle(575, 740, 12, "#ffffff", 0)
    for x, y, s in ((440, 880, 38), (380, 1040, 32), (460, 1160, 36)):
        body += circle(x, y, s, "#4a4560", 0)
    body += ink_line("M%d %d L%d %d" % (cx, cy - r, cx, cy + r), 8)
    half = arc(cx, cy, r, 270, 90, 40)
    over = path(path_d(half, True), "#ff5e5e")
    for x, y, s in ((440, 880, 38), (380, 1040, 32), (460, 1160, 36)):
        over += circle(x, y, s, "#4a4560", 0)
    over += ink_line("M%d %d L%d %d" % (cx, cy - r, cx, cy + r), 8) + shine(430, 860, 30, 14, -40, 0.5)
    over += closed_eye(505, 742, 20).replace(INK, "#ffffff") + closed_eye(575, 742, 20).replace(INK, "#ffffff")
    frames = twinkles([(200, 700, 28), (880, 640, 24), (180, 1300, 22), (900, 1350, 26)], "#ffffff")
    return Stage(133, ("Finish the ladybird!", "テントウムシのはねを！", "Spotty and ready to fly!",
                       "水玉もようで、とびたてるよ！"), half, (defs, b), body, over=over, guide=False, answer_points=24,
                 anim_after=(frames, 0.4))


def cloud_top(circles, x0, x1, step=10):
    """The upper edge of a cloud made of CIRCLES ((cx, cy, r)), from X0 to X1."""
    out = []
    for x in list(range(int(x0), int(x1), step)) + [x1]:
        ys = [cy - math.sqrt(r * r - (x - cx) ** 2) for cx, cy, r in circles if abs(x - cx) <= r]
        out.append((x, min(ys)))
    return out


def stage134():
    defs, b = sky(134, "#b8cde6", "#eef3fa", True, "#b8e09a", "#9ccf7a")
    grey = "#dfe6f2"
    body = shadow(540, 1490, 110, 16, 0.18)
    body += path("M460 1390 L620 1390 L600 1490 L480 1490 Z", "#ff8a6b") + rect(450, 1372, 180, 30, "#ffa58a", 10)
    body += ink_line("M540 1380 Q530 1300 560 1250", 12, "#8fb05a") + ellipse(570, 1240, 22, 30, "#c6a0d8", 7)
    body += path("M535 1340 C500 1330 480 1300 480 1280 C510 1290 530 1310 535 1340 Z", "#a9c46a", 6)
    # the flat underside of the cloud, sleepy
    body += path("M220 1010 Q220 1080 290 1080 L790 1080 Q860 1080 860 1010 Z", grey)
    body += closed_eye(480, 1030, 30) + closed_eye(600, 1030, 30)
    circles = [(320, 1010, 110), (540, 1010, 175), (760, 1010, 110)]
    top = cloud_top(circles, 215, 865)
    over = path(path_d(top) + " L860 1010 Q860 1080 790 1080 L290 1080 Q220 1080 220 1010 Z", grey)
    over += shine(460, 880, 50, 20, -15, 0.6) + face(540, 1010, 120, 16, 34, True)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        over += circle(570 + 36 * math.cos(a), 1230 + 36 * math.sin(a), 26, "#c6a0d8", 6)
    over += circle(570, 1230, 20, "#ffd23f", 6)
    return exact(Stage(134, ("Puff up the rain cloud!", "雨雲をもくもくにしよう！", "Pitter-patter, drink up!",
                             "ザーザー、お花がごくごく！"), top, (defs, b), body, over=over, guide=False,
                       anim_after=(rainfall(300, 800, 1100, 1340), 0.2)), top)


STAGES = [stage118, stage119, stage120, stage121, stage122, stage123, stage124, stage125, stage126, stage127,
          stage128, stage129, stage130, stage131, stage132, stage133, stage134]
