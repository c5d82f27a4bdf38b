"""Stages 26 to 50: the kitchen, the house, the garden, the sea and the night sky."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room


def ghost(cx, cy, r, color, opacity=0.6):
    """A soft veil of background colour over something that has moved on."""
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>' % (fmt(cx), fmt(cy), fmt(r), color, opacity)


def sea(seed, top="#9fdcff", bottom="#e8f7ff", water_y=1100):
    defs, body = background(top, bottom, seed)
    defs += linear("water", [(0, "#5cc0f0"), (1, "#2f8fd8")])
    body += cloud(210, 360, 1.0) + cloud(870, 470, 0.8)
    body += rect(-20, water_y, 1120, 1920 - water_y + 20, "url(#water)", 0, 0)
    body += rect(-20, water_y, 1120, 26, "#8fd6fa", 0, 0)
    for x, y in ((140, water_y + 240), (700, water_y + 420), (880, water_y + 200), (300, water_y + 600)):
        body += ink_line("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x, y, x + 30, y - 18, x + 60, y, x + 90, y + 18,
                                                             x + 120, y), 8, "#ffffff", 'stroke-opacity="0.55"')
    return defs, body


def night(seed, top="#2c2f6b", bottom="#7a6fc0"):
    defs, body = background(top, bottom, seed, "#fff6c0", (540, 960), 520)
    for x, y, r in ((150, 520, 14), (880, 380, 18), (940, 1150, 12), (120, 1260, 16), (760, 1480, 12),
                    (300, 1560, 14), (620, 420, 10), (420, 1420, 10)):
        body += sparkle(x, y, r, "#fff6c0")
    return defs, body


# ---- 26 teapot's spout ---------------------------------------------------------------

def stage26():
    defs, b = kitchen(26, "#e4f6e8", "#f6fff8", "#e0a470", "#c4875a")
    defs += linear("pot", [(0, "#ffb1c8"), (1, "#f27ea0")], 0, 0, 1, 1)
    body = shadow(520, 1252, 250, 30, 0.2)
    # handle on the left, body, lid, knob
    body += tube("M340 930 C200 930 190 1150 330 1170", "#f27ea0", 34)
    body += ellipse(520, 1060, 230, 195, "url(#pot)")
    body += ellipse(520, 1240, 150, 22, "#e0668a") + ellipse(520, 868, 120, 28, "#ffd0dd")
    body += path("M420 868 C430 790 610 790 620 868 Z", "#ffb1c8") + circle(520, 780, 26, "#ffd23f")
    for x, y in ((440, 1030), (600, 1030), (520, 1120), (400, 1140), (640, 1140)):
        body += circle(x, y, 20, "#ffffff", 0, 'fill-opacity="0.8"') + circle(x, y, 8, "#ffd23f", 0)
    body += shine(410, 960, 24, 60, -30, 0.5)
    spout = [(735, 1120), (800, 1085), (850, 1010), (885, 930), (930, 880)]
    dense = catmull(spout)
    over = path("M730 1175 C800 1160 850 1080 880 1000 L905 935 L960 905 L930 870 C880 880 850 920 820 990 "
                "C800 1040 770 1060 735 1060 Z", "#f27ea0")
    over += ellipse(945, 887, 22, 14, "#e0668a", 8, 'transform="rotate(-30 945 887)"')
    frames = []
    for k in range(3):
        f = ""
        for i in range(2):
            dy = ((k + i) % 3) * 34
            x = 950 + i * 40
            d = "M%d %d C%d %d %d %d %d %d" % (x, 840 - dy, x - 30, 790 - dy, x + 30, 760 - dy, x, 710 - dy)
            f += ink_line(d, 14, "#ffffff", 'stroke-opacity="0.85"')
        frames.append(f)
    return Stage(26, ("The teapot needs a spout!", "ポットに注ぎ口をつけよう！", "Tea's ready to pour!",
                      "さあ、お茶をいれよう！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


# ---- 27 door's lever handle ------------------------------------------------------------

def stage27():
    defs, b = room(27, "#dff0ff", "#f4faff", "#d9b48c", "#c49a70")
    defs += linear("door", [(0, "#ff9e6b"), (1, "#f07a4a")], 0, 0, 1, 0)
    defs += linear("gold", [(0, "#ffe27a"), (1, "#f2b630")])
    body = rect(250, 470, 580, 940, "#ffffff", 24)  # frame
    body += rect(290, 510, 500, 890, "url(#door)", 14)
    body += rect(350, 580, 380, 300, "#ffb48c", 16, 8) + rect(350, 950, 380, 380, "#ffb48c", 16, 8)
    body += circle(540, 700, 70, "#bfe6ff", 8) + ink_line("M540 630 L540 770 M470 700 L610 700", 6, "#ffffff")
    body += rect(585, 1410, 210, 10, "#c49a70", 4, 0)
    # The door's paint is fresher where the old lever sat: its outline shows how far the new
    # one reaches (a lever much shorter than its answer could not pass without a scribble
    # along the answer passing too).
    body += rect(520, 960, 220, 44, "#ffc2a0", 22, 0) + rect(520, 960, 220, 44, "none", 22, 5,
                                                            'stroke-dasharray="14 12" stroke-opacity="0.55"')
    # the plate and the keyhole; the lever is what is missing
    body += rect(690, 940, 64, 170, "url(#gold)", 30)
    body += circle(722, 980, 20, "#c8902a", 6)
    body += circle(722, 1062, 10, INK, 0) + poly([(716, 1064), (728, 1064), (732, 1090), (712, 1090)], INK, 0)
    # a welcome mat and a little plant
    body += ellipse(540, 1428, 250, 30, "#9ee07a") + ellipse(540, 1428, 192, 18, "#c6f0a8", 0)
    body += poly([(880, 1390), (900, 1280), (990, 1280), (1010, 1390)], "#6fb7ff")
    body += path("M945 1280 C880 1200 900 1140 930 1190 C930 1100 990 1110 960 1200 C1010 1150 1030 1220 945 1280 Z",
                 "#6fd46a", 8)
    lever = [(760, 980), (520, 980)]
    over = rect(520, 960, 220, 44, "url(#gold)", 22) + circle(722, 980, 26, "url(#gold)", 8) + \
        shine(560, 972, 80, 7, 0, 0.7)
    over += sparkle(500, 860, 26, "#fff6b0") + sparkle(790, 840, 18, "#fff6b0")
    return Stage(27, ("Give the door a handle!", "ドアに取っ手をつけよう！", "Knock knock! Come on in.",
                      "トントン、どうぞ入って！"), lever, (defs, b), body, over=over, guide=False)


# ---- 28 glasses' bridge ----------------------------------------------------------------

def stage28():
    defs, b = room(28, "#e8e0ff", "#f7f3ff", "#c9b3e6", "#b59bd6")
    b += rect(760, 430, 220, 260, "#ffffff", 14, 10) + rect(780, 450, 180, 220, "#bfe6ff", 6, 0)
    body = shadow(540, 1440, 280, 34, 0.16)
    body += path("M260 1440 C260 1250 380 1200 540 1200 C700 1200 820 1250 820 1440 Z", "#7ab8ff")
    body += path("M480 1200 L540 1300 L600 1200 Z", "#ffffff", 8)
    body += circle(540, 930, 280, "#ffd9bd")
    body += circle(262, 960, 46, "#ffd9bd") + circle(818, 960, 46, "#ffd9bd")
    body += path("M300 860 C260 700 340 640 360 720 C360 640 430 650 420 700 Z", "#ffffff", 8)
    body += path("M780 860 C820 700 740 640 720 720 C720 640 650 650 660 700 Z", "#ffffff", 8)
    body += path("M430 1130 C430 1050 480 1030 540 1050 C600 1030 650 1050 650 1130 C610 1110 580 1100 540 1115 "
                 "C500 1100 470 1110 430 1130 Z", "#ffffff", 8)
    body += ellipse(540, 1030, 34, 28, "#ffb59a", 8)
    # squinting eyes behind the lenses, the lenses and their arms
    body += ink_line("M280 935 Q320 915 360 935 M720 935 Q760 915 800 935", 9)
    # Bold red rims with a hinge knob on the inner edge of each: the gap between them, over
    # the nose, is plainly what is missing.
    for cx, knob in ((320, 432), (760, 648)):
        body += circle(cx, 935, 115, "#eaf6ff", 0, 'fill-opacity="0.55"')
        body += '<circle cx="%d" cy="935" r="115" fill="none" stroke="#c0392b" stroke-width="22"/>' % cx
        body += circle(knob, 935, 16, "#c0392b", 8)
    # A low arch: straight across or gently bowed, both read as the bridge.
    # It runs from one hinge knob's far side to the other's, so rim to rim passes.
    bridge = [(400, 935), (490, 918), (540, 912), (590, 918), (680, 935)]
    dense = catmull(bridge)
    over = ink_line(smooth_d(bridge), 30) + ink_line(smooth_d(bridge), 14, "#c0392b")
    over += circle(320, 935, 103, "#eaf6ff", 0) + circle(760, 935, 103, "#eaf6ff", 0)
    over += eye(335, 940, 22) + eye(745, 940, 22)
    over += shine(275, 890, 16, 34, -40, 0.8) + shine(715, 890, 16, 34, -40, 0.8)
    over += ink_line("M495 1150 Q540 1180 585 1150", 9)
    over += blush(380, 1070, 30, 16) + blush(700, 1070, 30, 16)
    return Stage(28, ("Fix Grandpa's glasses!", "メガネをなおしてあげよう！",
                      "Oh my, I can see you!", "おお、よく見えるぞ！"), dense, (defs, b), body,
                 over=over, guide=False)


# ---- 29 spider's thread ----------------------------------------------------------------

def stage29():
    defs, b = sky(29, "#bfeecf", "#f0fff4", True, "#9ee07a", "#7cc65a")
    body = rect(900, 300, 160, 1300, "#a2703f", 0, 10)
    body += path("M1080 470 C900 440 600 470 300 500 L290 530 C600 510 900 500 1080 520 Z", "#a2703f")
    body += path("M700 480 C690 380 800 360 830 430 C880 380 960 420 930 480 Z", "#6fd46a")
    body += path("M330 515 C290 440 350 400 380 460 C400 400 470 430 440 505 Z", "#6fd46a")
    # a web hanging under the branch by the trunk
    cx, cy = 760, 700
    for i in range(7):
        a = math.radians(20 + i * 25)
        body += ink_line("M%d %d L%s %s" % (cx, cy - 200, fmt(cx + 210 * math.cos(a)), fmt(cy - 200 + 380 * math.sin(a))
                                             ), 4, "#ffffff", 'stroke-opacity="0.9"')
    for r in (0.35, 0.6, 0.85):
        pts = [(cx + 210 * r * math.cos(math.radians(20 + i * 25)), cy - 200 + 380 * r * math.sin(math.radians(20 + i * 25)))
               for i in range(7)]
        body += ink_line(path_d(pts), 4, "#ffffff", 'stroke-opacity="0.9"')
    # the spider
    sx, sy = 330, 1150
    for s in (-1, 1):
        for k, (dx, dy) in enumerate(((125, -80), (160, -10), (150, 65), (110, 125))):
            body += ink_line("M%d %d Q%d %d %d %d" % (sx, sy, sx + s * dx * 0.7, sy + dy - 60, sx + s * dx, sy + dy),
                             14)
    body += circle(sx, sy, 100, "#6b5a8c") + circle(sx, sy - 92, 40, "#6b5a8c", 0)
    body += eye(sx - 34, sy - 10, 20) + eye(sx + 34, sy - 10, 20) + blush(sx - 60, sy + 36, 20, 12) + \
        blush(sx + 60, sy + 36, 20, 12)
    body += ink_line("M%d %d Q%d %d %d %d" % (sx - 20, sy + 42, sx, sy + 58, sx + 20, sy + 42), 8)
    body += shadow(sx, 1480, 70, 12, 0.12)
    thread = [(330, 515), (330, 1050)]
    over = ink_line(path_d(thread), 6)
    return Stage(29, ("Give the spider a thread!", "クモさんに糸をつけよう！", "Just hanging around!",
                      "ぶらーん、ぶらーん！"), thread, (defs, b), body, over=over, guide=False)


# ---- 30 fish's tail fin ----------------------------------------------------------------

def bubbles(points, opacity=0.8):
    return "".join(circle(x, y, r, "#ffffff", 5, 'fill-opacity="0.35" stroke-opacity="%s"' % opacity)
                   + circle(x - r * 0.3, y - r * 0.3, r * 0.25, "#ffffff", 0) for x, y, r in points)


def stage30():
    defs, b = background("#7fd4f5", "#2f8fd8", 30, "#ffffff", (540, 960), 560)
    b += path("M0 1560 Q270 1500 540 1560 T1080 1540 L1080 1920 L0 1920 Z", "#f5dca0", 0)
    b += path("M120 1560 C90 1420 150 1350 140 1250 C200 1330 190 1450 170 1560 Z", "#5cc45a", 8)
    b += path("M900 1550 C880 1450 940 1380 930 1300 C990 1380 980 1480 950 1550 Z", "#5cc45a", 8)
    defs += linear("fish", [(0, "#ffd23f"), (1, "#ff9a3d")], 0, 0, 0, 1)
    body = shadow(560, 1560, 200, 22, 0.14)
    body += path("M520 820 C560 720 680 720 720 820 Z", "#ff8a3d")  # top fin
    body += ellipse(590, 980, 260, 170, "url(#fish)")
    body += path("M600 1080 C620 1150 680 1160 700 1110 Z", "#ff8a3d", 8)
    for x in (500, 430):
        body += ink_line("M%d 860 Q%d 980 %d 1100" % (x, x - 40, x), 8, "#ff9a3d")
    body += eye(730, 940, 24) + blush(760, 1010, 24, 14) + ink_line("M790 1040 Q815 1055 840 1040", 8)
    body += shine(600, 880, 60, 22, -10, 0.5)
    fin = [(250, 830), (345, 980), (250, 1130)]
    over = path("M340 980 L230 820 C200 880 200 1080 230 1140 Z", "#ff8a3d") + \
        ink_line("M330 980 L250 880 M330 980 L240 980 M330 980 L250 1080", 6, "#ffd23f")
    frames = []
    for k in range(3):
        dy = k * 60
        frames.append(bubbles([(900, 900 - dy, 26), (950, 760 - dy, 18), (880, 640 - dy, 14)]))
    return Stage(30, ("Give the fish a tail!", "お魚にしっぽびれをかこう！", "Splash! Off it swims.",
                      "スイスイ泳げるね！"), fin, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.35),
                 margin=115)


# ---- 31 grumpy face's eyebrows ---------------------------------------------------------

def stage31():
    defs, b = background("#ffe0b8", "#fff6ea", 31, "#ffffff", (540, 960), 560)
    body = shadow(540, 1400, 260, 30, 0.16)
    body += circle(540, 1000, 330, "#ffd36b")
    body += circle(210, 1000, 60, "#ffd36b") + circle(870, 1000, 60, "#ffd36b")
    body += path("M320 760 C360 640 470 620 540 700 C600 610 740 640 760 760 C700 700 620 700 540 740 "
                 "C470 700 380 700 320 760 Z", "#8a5a3c", 8)
    body += eye(430, 960, 26) + eye(650, 960, 26)
    body += ellipse(540, 1060, 46, 36, "#ffb347", 8)
    body += ink_line("M440 1210 Q540 1140 640 1210", 14)
    body += ellipse(400, 1100, 40, 20, "#ff9a6b", 0, 'fill-opacity="0.35"') + \
        ellipse(680, 1100, 40, 20, "#ff9a6b", 0, 'fill-opacity="0.35"')
    brow = [(360, 880), (450, 850), (540, 885), (630, 850), (720, 880)]
    dense = catmull(brow)
    over = ink_line(smooth_d(brow), 34)
    # an anger mark and a puff
    mark = ""
    for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        mark += ink_line("M%d %d Q%d %d %d %d" % (790 + dx * 14, 720 + dy * 44, 790 + dx * 14, 720 + dy * 14,
                                                   790 + dx * 44, 720 + dy * 14), 12, "#ff4d5e")
    over += mark
    frames = []
    for k in range(2):
        s = 1 + 0.3 * k
        frames.append(cloud(230, 660 - k * 30, 0.45 * s, 0.9) + cloud(860, 600 - k * 30, 0.4 * s, 0.9))
    return Stage(31, ("Draw some grumpy brows!", "ぷんぷん顔にまゆげをかこう！",
                      "Oops! Now it's a unibrow.", "まゆげ、つながっちゃった！"),
                 dense, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.4))



# ---- 32 ladder's missing rung ----------------------------------------------------------

def kitten(cx, cy, happy=False):
    k = poly([(cx - 62, cy - 30), (cx - 50, cy - 100), (cx - 10, cy - 60)], "#ffb347")
    k += poly([(cx + 62, cy - 30), (cx + 50, cy - 100), (cx + 10, cy - 60)], "#ffb347")
    k += circle(cx, cy, 72, "#ffb347") + eye(cx - 26, cy - 4, 11) + eye(cx + 26, cy - 4, 11)
    k += poly([(cx - 8, cy + 18), (cx + 8, cy + 18), (cx, cy + 28)], "#ff7f9e", 5)
    k += blush(cx - 44, cy + 26, 14, 9) + blush(cx + 44, cy + 26, 14, 9)
    return k


def rail_x(x0, x1, y):
    return x0 + (x1 - x0) * (1460 - y) / 900


def stage32():
    defs, b = sky(32, "#a8e6ff", "#effaff", True, "#9ee07a", "#7cc65a")
    body = rect(850, 420, 120, 1120, "#a2703f", 0, 10)
    body += path("M700 440 C640 300 820 220 900 300 C990 220 1120 320 1060 420 C1120 520 980 600 900 560 "
                 "C820 620 660 560 700 440 Z", "#6fd46a")
    for x, y in ((760, 420), (960, 360), (1000, 500)):
        body += circle(x, y, 22, "#ff5e5e", 7)
    body += path("M880 560 L300 548 Q270 560 300 578 L880 600 Z", "#a2703f")
    body += ellipse(330, 520, 46, 28, "#6fd46a")
    body += kitten(560, 485) + ellipse(560, 550, 60, 26, "#ffb347")
    body += ink_line("M536 520 Q560 510 584 520", 6)
    body += shadow(530, 1470, 240, 22, 0.15)
    l0, l1, r0, r1 = 330, 390, 730, 690
    rungs = ""
    for y in (1370, 1110, 980, 850, 720):
        rungs += tube("M%s %d L%s %d" % (fmt(rail_x(l0, l1, y)), y, fmt(rail_x(r0, r1, y)), y), "#ffd23f", 22, 8)
    body += rungs
    body += tube("M%d 1460 L%d 560" % (l0, l1), "#ff8a3d", 30, 9) + tube("M%d 1460 L%d 560" % (r0, r1), "#ff8a3d", 30, 9)
    y = 1240
    rung = [(rail_x(l0, l1, y) + 14, y), (rail_x(r0, r1, y) - 14, y)]
    # The broken rung's stubs still stick out of both rails, and its halves lie in the grass.
    for x, sx in ((rail_x(l0, l1, y) + 14, 1), (rail_x(r0, r1, y) - 14, -1)):
        body += tube("M%s %d L%s %d" % (fmt(x), y, fmt(x + sx * 28), y + 6 * sx), "#ffd23f", 22, 8)
    body += tube("M180 1560 L300 1590", "#ffd23f", 22, 8) + tube("M760 1600 L890 1575", "#ffd23f", 22, 8)
    over = tube(path_d(rung), "#ffd23f", 22, 8) + sparkle(800, 1200, 24, "#ffffff") + sparkle(260, 1280, 18, "#ffffff")
    over += ink_line("M470 420 Q440 400 430 370 M650 420 Q680 400 690 370", 6)
    return Stage(32, ("Fix the ladder for kitty!", "はしごをなおそう！",
                      "Hold on, kitty!", "子ねこちゃん、いま行くよ！"), rung, (defs, b), body, over=over,
                 guide=False)


# ---- 33 bucket's handle ----------------------------------------------------------------

def stage33():
    defs, b = sky(33, "#c6f0ff", "#f2fcff", True, "#a6e38a", "#86cf68")
    defs += linear("pail", [(0, "#7ad3ff"), (1, "#3fa4e8")], 0, 0, 1, 0)
    body = shadow(540, 1470, 260, 30, 0.18)
    for x, y, c in ((400, 1080, "#ff5e5e"), (480, 1040, "#ffb12e"), (570, 1050, "#ff5e5e"), (650, 1085, "#9ee07a"),
                    (520, 1100, "#ff7a7a")):
        body += circle(x, y, 58, c) + ink_line("M%d %d Q%d %d %d %d" % (x, y - 56, x + 4, y - 80, x + 18, y - 86), 7)
        body += shine(x - 20, y - 20, 10, 18, -30, 0.6)
    body += path("M300 1120 L780 1120 L720 1460 L360 1460 Z", "url(#pail)")
    body += ellipse(540, 1122, 240, 34, "#bfe6ff") + ink_line("M322 1240 L758 1240 M340 1360 L740 1360", 7, "#2f8fd8")
    for x in (300, 780):
        body += circle(x, 1160, 20, "#cfd8e3", 8)
    handle = arc(540, 1160, 240, 180, 360, 40)
    over = ink_line(smooth_d(handle[::4] + [handle[-1]]), 22) + ink_line(smooth_d(handle[::4] + [handle[-1]]), 8,
                                                                           "#cfd8e3")
    over += rect(470, 896, 140, 40, "#ff8a3d", 20, 8)
    over += sparkle(280, 860, 26, "#ffffff") + sparkle(820, 900, 20, "#ffffff")
    return Stage(33, ("Give the bucket a handle!", "バケツに持ち手をつけよう！", "Apple picking, here we go!",
                      "りんごがり、しゅっぱつ！"), handle, (defs, b), body, over=over, guide=False)


# ---- 34 frying pan's handle ------------------------------------------------------------

def stage34():
    defs, b = kitchen(34, "#fff0d6", "#fffaf0", "#cfd8e3", "#aeb9c8", window=True)
    body = shadow(620, 1110, 280, 36, 0.2)
    body += ellipse(620, 1010, 270, 172, "#5b5f7a") + ellipse(620, 1000, 232, 140, "#7d829e", 6)
    body += path("M520 960 C480 900 560 860 610 890 C660 850 760 880 730 950 C790 990 740 1080 660 1060 "
                 "C620 1100 520 1090 530 1040 C470 1030 470 980 520 960 Z", "#ffffff")
    body += circle(620, 975, 48, "#ffc93a") + shine(605, 960, 10, 16, -30, 0.7)
    body += eye(602, 975, 7) + eye(640, 975, 7) + ink_line("M608 995 Q620 1003 632 995", 5)
    body = '<g transform="translate(0 180)">%s</g>' % body
    # The handle's socket on the rim: the handle runs straight out of it to the left.
    body += rect(318, 1166, 50, 48, "#c8502f", 10)
    pan_handle = [(340, 1190), (80, 1190)]
    over = tube(path_d(pan_handle), "#c8502f", 44) + circle(120, 1190, 12, "#fff0d6", 6)
    over += blush(590, 1172, 10, 6) + blush(652, 1172, 10, 6)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate(((470, 1050), (560, 1000), (700, 1010), (790, 1070))):
            dy = -20 if (i + k) % 2 else 0
            f += ink_line("M%d %d Q%d %d %d %d" % (x, y + dy, x - 14, y - 30 + dy, x, y - 60 + dy), 9, "#ffffff",
                          'stroke-opacity="0.9"')
        frames.append(f)
    return Stage(34, ("Give the pan a handle!", "フライパンに持ち手をつけよう！", "Sizzle! Sunny-side up.",
                      "ジュージュー、目玉焼き！"), pan_handle, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


# ---- 35 mouse's tail -------------------------------------------------------------------

def stage35():
    defs, b = room(35, "#fff0d9", "#fffaf2", "#e8c29a", "#d4a878")
    b += path("M80 1380 L80 1230 C80 1130 220 1130 220 1230 L220 1380 Z", "#5a4a6e", 8)
    body = shadow(700, 1360, 220, 26, 0.18)
    body += poly([(880, 1370), (1050, 1250), (1050, 1370)], "#ffd23f")
    body += circle(990, 1330, 14, "#e8b020", 0) + circle(1020, 1295, 9, "#e8b020", 0)
    body += ellipse(680, 1220, 190, 140, "#c9c3dc")
    body += ellipse(600, 1340, 40, 22, "#ffb3c7") + ellipse(760, 1340, 40, 22, "#ffb3c7")
    body += circle(760, 1020, 70, "#c9c3dc") + circle(920, 1020, 70, "#c9c3dc")
    body += circle(760, 1020, 40, "#ffb3c7", 0) + circle(920, 1020, 40, "#ffb3c7", 0)
    body += circle(840, 1120, 110, "#c9c3dc")
    body += eye(805, 1100, 14) + eye(880, 1100, 14) + circle(945, 1150, 18, "#ff7f9e", 7)
    body += blush(800, 1150, 18, 10) + blush(895, 1160, 16, 10)
    body += ink_line("M915 1160 L985 1140 M915 1175 L985 1185", 5)
    body += ellipse(860, 1250, 40, 26, "#c9c3dc")
    # A gentle wave along the floor towards the mouse hole: drawn straight it still passes.
    tail = [(505, 1280), (430, 1310), (340, 1298), (260, 1274), (170, 1282)]
    dense = catmull(tail)
    over = ink_line(smooth_d(tail), 24) + ink_line(smooth_d(tail), 10, "#ffb3c7")
    over += ink_line("M875 1075 Q885 1062 898 1068", 5)
    return Stage(35, ("The mouse lost its tail!", "ネズミさんにしっぽをかこう！", "Squeak! Thanks a bunch!",
                      "チュー！ありがとう！"), dense, (defs, b), body, over=over, guide=False)


# ---- 36 elephant's trunk ---------------------------------------------------------------

def stage36():
    defs, b = sky(36, "#ffe9b0", "#fff8e6", True, "#c5e38a", "#a6cf68")
    body = shadow(600, 1460, 330, 34, 0.18)
    for x in (470, 560, 720, 810):
        body += rect(x - 42, 1260, 84, 200, "#9fb0c8", 30)
    body += ink_line("M900 1110 Q950 1150 940 1220", 12)
    body += ellipse(650, 1140, 280, 200, "#a9bad2")
    body += circle(400, 980, 170, "#a9bad2")
    body += path("M440 860 C600 820 640 1040 520 1120 C470 1150 430 1080 440 860 Z", "#b9c8de")
    body += path("M465 900 C570 880 590 1030 520 1080 C490 1100 470 1050 465 900 Z", "#ffc2d6", 0)
    body += eye(330, 940, 16) + blush(330, 1010, 24, 14)
    trunk = [(265, 1050), (235, 1140), (232, 1250), (262, 1330), (322, 1350), (358, 1300), (350, 1245)]
    dense = catmull(trunk)
    over = tube(smooth_d(trunk), "#a9bad2", 56) + ink_line("M232 1180 L268 1186 M234 1230 L270 1234 M250 1290 "
                                                           "L282 1280", 6)
    over += ink_line("M318 1070 Q340 1085 360 1075", 7)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate(((370, 1220), (400, 1260), (380, 1300))):
            o = 16 if (i + k) % 2 else 0
            f += ink_line("M%d %d L%d %d" % (x + o, y - 20 * (1 - i), x + 50 + o, y - 40 * (1 - i)), 9, "#ffffff")
        f += sparkle(450 + 20 * k, 1180, 20, "#ffffff")
        frames.append(f)
    return Stage(36, ("Give the elephant a trunk!", "ゾウさんに鼻をかこう！", "Toot toot! What a nose!",
                      "パオーン！りっぱなお鼻！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.35))


# ---- 37 hot-air balloon's rope ---------------------------------------------------------

def stage37():
    defs, b = sky(37, "#8fd3ff", "#e6f7ff", False)
    b += cloud(820, 1180, 1.1) + cloud(220, 1480, 1.0) + cloud(900, 1620, 0.7, 0.8)
    env = "M560 460 C800 460 860 700 800 860 C760 960 660 1020 640 1060 L480 1060 C460 1020 360 960 320 860 " \
          "C260 700 320 460 560 460 Z"
    body = path(env, "#ff7a7a")
    body += path("M560 460 C470 520 450 800 500 1060 L620 1060 C670 800 650 520 560 460 Z", "#ffd23f", 8)
    body += path("M330 760 C420 790 700 790 790 760 L800 820 C700 850 420 850 320 820 Z", "#7ad3ff", 8)
    body += path(env, "none") + shine(420, 620, 30, 70, -25, 0.45)
    body += rect(470, 1052, 180, 30, "#c8874f", 10)
    body += ink_line("M630 1080 L668 1330", 8)
    # basket with a bear waving
    bx, by = 560, 1330
    body += circle(bx - 10, by - 60, 60, "#b5835a") + circle(bx - 58, by - 108, 22, "#b5835a") + \
        circle(bx + 38, by - 108, 22, "#b5835a")
    body += eye(bx - 32, by - 66, 9) + eye(bx + 12, by - 66, 9) + ellipse(bx - 10, by - 40, 20, 14, "#e8c29a", 0)
    body += ellipse(bx - 10, by - 46, 8, 6, INK, 0)
    body += rect(bx - 120, by, 240, 130, "#d9a066", 16) + ink_line("M%d %d L%d %d M%d %d L%d %d" % (
        bx - 120, by + 45, bx + 120, by + 45, bx - 120, by + 90, bx + 120, by + 90), 6, "#b8784a")
    body += rect(bx - 130, by - 14, 260, 34, "#c8874f", 12)
    rope = [(490, 1080), (452, 1330)]
    over = ink_line(path_d(rope), 8)
    over += ink_line("M%d %d L%d %d" % (bx + 30, by - 40, bx + 85, by - 110), 24, "#b5835a") + \
        circle(bx + 88, by - 116, 18, "#b5835a", 8)
    over += ink_line("M%d %d Q%d %d %d %d" % (bx - 26, by - 28, bx - 10, by - 18, bx + 6, by - 28), 5)
    over += ink_line("M130 820 Q150 800 170 820 Q190 800 210 820 M880 1000 Q900 980 920 1000 Q940 980 960 1000", 7)
    return Stage(37, ("Tie the basket's rope!", "気球にロープをつなごう！", "Up, up and away!",
                      "空の旅へ、いってきます！"), rope, (defs, b), body, over=over, guide=False)


# ---- 38 snowman's stick arm ------------------------------------------------------------

def twig(x0, y0, x1, y1):
    d = "M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1))
    dx, dy = x1 - x0, y1 - y0
    fx, fy = x0 + dx * 0.82, y0 + dy * 0.82
    d += " M%s %s L%s %s" % (fmt(fx), fmt(fy), fmt(fx + dy * 0.18), fmt(fy - dx * 0.18) if dx > 0 else fmt(fy + dx * 0.18))
    d += " M%s %s L%s %s" % (fmt(x0 + dx * 0.6), fmt(y0 + dy * 0.6), fmt(x0 + dx * 0.72 - dy * 0.16),
                             fmt(y0 + dy * 0.72 + dx * 0.16 * (1 if dx > 0 else -1)))
    return ink_line(d, 24) + ink_line(d, 10, "#a2703f")


def snowflakes(k):
    f = ""
    for i, (x, y) in enumerate(((140, 480), (320, 640), (860, 560), (960, 800), (110, 900), (700, 440), (930, 1150),
                                (160, 1240), (420, 1560), (820, 1520))):
        yy = y + (k * 40 + i * 13) % 80
        f += circle(x, yy, 12 if i % 2 else 9, "#ffffff", 0, 'fill-opacity="0.95"')
    return f


def stage38():
    defs, b = background("#b9d7f5", "#eef6ff", 38, "#ffffff", (540, 960), 560)
    b += path("M0 1380 Q300 1320 560 1380 T1080 1360 L1080 1920 L0 1920 Z", "#ffffff", 0)
    b += path("M0 1520 Q320 1470 640 1530 T1080 1500 L1080 1920 L0 1920 Z", "#e3eefb", 0)
    body = shadow(540, 1495, 230, 28, 0.14)
    body += circle(540, 1300, 200, "#ffffff") + circle(540, 1010, 150, "#ffffff") + circle(540, 775, 112, "#ffffff")
    body += twig(685, 975, 880, 830)
    body += path("M430 860 Q540 900 650 860 L660 900 Q540 950 420 900 Z", "#ff5e7a") + \
        rect(590, 890, 56, 120, "#ff5e7a", 20)
    body += rect(440, 630, 200, 40, INK, 10, 0) + rect(470, 520, 140, 130, INK, 14, 0) + \
        rect(470, 600, 140, 24, "#ff5e7a", 0, 0)
    body += eye(500, 760, 13) + eye(580, 760, 13) + poly([(540, 785), (610, 800), (540, 810)], "#ff9a3d", 6)
    body += ink_line("M505 830 Q540 850 575 830", 7)
    for y in (980, 1060, 1250):
        body += circle(540, y, 14, INK, 0)
    arm = [(400, 975), (200, 830)]
    over = twig(400, 975, 200, 830) + blush(485, 812, 18, 10) + blush(600, 812, 18, 10)
    frames = [snowflakes(k) for k in range(2)]
    return Stage(38, ("Give him his other arm!", "雪だるまにうでをつけよう！",
                      "Now he can wave hello!", "これで手がふれるね！"), arm, (defs, b), body, over=over, guide=False,
                 anim_before=(frames, 0.4))


# ---- 39 tea bag's string ---------------------------------------------------------------

def stage39():
    defs, b = kitchen(39, "#ffe6ea", "#fff6f7", "#b8d98f", "#9cc470", window=True)
    defs += linear("tea", [(0, "#e0913a"), (1, "#b8642a")])
    body = shadow(540, 1262, 300, 30, 0.2)
    body += ellipse(540, 1250, 300, 44, "#ffffff") + ellipse(540, 1242, 200, 22, "#e8f2ff", 0)
    body += tube("M740 1000 C850 990 860 1140 720 1150", "#7ad3ff", 32)
    body += path("M330 960 L750 960 C750 1110 680 1230 540 1235 C400 1230 330 1110 330 960 Z", "#7ad3ff")
    body += ellipse(540, 962, 210, 36, "#ffffff") + ellipse(540, 968, 186, 26, "url(#tea)", 0)
    body += ink_line("M365 1050 C440 1075 640 1075 715 1050", 10, "#ffffff")
    for x in (440, 540, 640):
        body += circle(x, 1130, 15, "#ffffff", 0)
    body += shine(380, 1000, 10, 40, -15, 0.6)
    # the tag, resting against the saucer's rim
    body += rect(200, 1190, 100, 90, "#ffd23f", 10, 8, 'transform="rotate(-8 250 1235)"')
    body += circle(250, 1212, 9, "#fff6d8", 5)
    body += path("M236 1250 C236 1232 250 1232 250 1244 C250 1232 264 1232 264 1250 L250 1264 Z", "#ff5e7a", 0)
    string = [(352, 962), (322, 990), (290, 1060), (262, 1140), (250, 1205)]
    dense = catmull(string)
    over = ink_line(smooth_d(string), 6)
    over += path("M540 790 C520 740 470 760 490 800 Q520 840 540 850 Q560 840 590 800 C610 760 560 740 540 790 Z",
                 "#ffffff", 0, 'fill-opacity="0.85"')
    over += ink_line("M610 900 C590 860 630 840 610 800 M470 900 C450 860 490 840 470 800", 12, "#ffffff",
                     'stroke-opacity="0.85"')
    return Stage(39, ("Add the tea bag's string!", "ティーバッグにひもをつけよう！", "Steep, sip, ahh...",
                      "ほっとひと息、いいかおり。"), dense, (defs, b), body, over=over, guide=False)


# ---- 40 pinwheel's stick ---------------------------------------------------------------

def stage40():
    defs, b = sky(40, "#b8ecff", "#f0fbff", True, "#9ee07a", "#7cc65a")
    body = shadow(470, 1540, 150, 20, 0.16)
    cx, cy = 620, 650
    colors = ("#ff6f8f", "#ffd23f", "#5cb8ff", "#6fd46a")
    for i in range(4):
        a = math.radians(i * 90 - 45)
        ax, ay = cx + 170 * math.cos(a), cy + 170 * math.sin(a)
        bx, by = cx + 170 * math.cos(a + math.pi / 2), cy + 170 * math.sin(a + math.pi / 2)
        mx, my = (ax + cx) / 2, (ay + cy) / 2
        body += poly([(cx, cy), (ax, ay), (mx + (bx - cx) * 0.5, my + (by - cy) * 0.5)], colors[i], 9)
    body += circle(cx, cy, 20, "#ffffff", 8)
    body += path("M370 1400 L570 1400 L545 1540 L395 1540 Z", "#ff9a6b") + rect(355, 1380, 230, 44, "#ffb48c", 14)
    body += ellipse(470, 1382, 100, 10, "#7a4a2e", 0)
    for x, y, c in ((760, 1440, "#ff8fc8"), (880, 1400, "#ffd23f"), (180, 1430, "#ff8fc8")):
        body += ink_line("M%d %d L%d %d" % (x, y, x, y + 120), 10, "#5cc45a")
        for k in range(5):
            a = math.radians(k * 72)
            body += circle(x + 26 * math.cos(a), y + 26 * math.sin(a), 20, c, 6)
        body += circle(x, y, 14, "#fff3a0", 6)
    stick = [(612, 688), (478, 1385)]
    under = tube(path_d(stick), "#c8874f", 20, 9)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, w) in enumerate(((120, 560, 150), (160, 760, 110), (900, 900, 120), (850, 1080, 90))):
            o = 30 * k if i % 2 == 0 else 30 * (1 - k)
            f += ink_line("M%d %d Q%d %d %d %d" % (x + o, y, x + o + w / 2, y - 30, x + o + w, y), 9, "#ffffff",
                          'stroke-opacity="0.9"')
        frames.append(f)
    over = sparkle(830, 520, 26, "#ffffff") + sparkle(400, 560, 20, "#ffffff")
    return Stage(40, ("Give the pinwheel a stick!", "かざぐるまに棒をつけよう！", "Whirr! Spin, spin, spin!",
                      "くるくる、よく回るね！"), stick, (defs, b), body, under=under, over=over, guide=False,
                 anim_after=(frames, 0.3))


# ---- 41 basketball's arc ---------------------------------------------------------------

def ball(cx, cy, r=70):
    s = circle(cx, cy, r, "#ff8a3d")
    s += ink_line("M%s %s L%s %s M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % (
        fmt(cx - r), fmt(cy), fmt(cx + r), fmt(cy), fmt(cx - r * 0.6), fmt(cy - r * 0.8), fmt(cx - r * 0.1), fmt(cy),
        fmt(cx - r * 0.6), fmt(cy + r * 0.8), fmt(cx + r * 0.6), fmt(cy - r * 0.8), fmt(cx + r * 0.1), fmt(cy),
        fmt(cx + r * 0.6), fmt(cy + r * 0.8)), 7)
    return s


def net(color="#ffffff"):
    n = path("M730 780 L870 780 L845 900 L755 900 Z", color, 6, 'fill-opacity="0.5"')
    return n + ink_line("M750 790 L790 900 M790 790 L810 900 M830 790 L810 900 M860 790 L790 900", 5)


def stage41():
    defs, b = background("#ffe3c2", "#fff6ea", 41, "#ffffff", (540, 900), 560)
    b += rect(-20, 1400, 1120, 600, "#e8b070", 0, 0) + rect(-20, 1400, 1120, 20, "#cf9450", 0, 0)
    b += ink_line("M-20 1560 Q540 1480 1100 1560", 10, "#ffffff", 'stroke-opacity="0.7"')
    body = rect(890, 560, 40, 860, "#9aa0b4", 0, 10)
    body += rect(740, 520, 230, 170, "#ffffff", 14) + rect(790, 580, 110, 80, "none", 6, 8)
    body += net()
    body += '<ellipse cx="800" cy="780" rx="75" ry="18" fill="none" stroke="#ff5e3a" stroke-width="12"/>'
    body += ink_line("M872 772 L895 760", 10)
    # a bear about to throw
    bx, by = 230, 1290
    body += shadow(bx, 1425, 120, 18, 0.16)
    body += ellipse(bx, by + 40, 100, 100, "#b5835a") + ellipse(bx, by + 60, 60, 56, "#e8c29a", 0)
    body += circle(bx, by - 100, 80, "#b5835a") + circle(bx - 60, by - 160, 26, "#b5835a") + \
        circle(bx + 60, by - 160, 26, "#b5835a")
    body += ellipse(bx + 12, by - 74, 32, 24, "#e8c29a", 0) + eye(bx - 16, by - 110, 11) + eye(bx + 36, by - 110, 11)
    body += ellipse(bx + 12, by - 82, 11, 8, INK, 0)
    body += ink_line("M%d %d L%d %d" % (bx - 60, by, bx - 30, by - 200), 30, "#b5835a") + \
        ink_line("M%d %d L%d %d" % (bx + 60, by, bx + 60, by - 200), 30, "#b5835a")
    body += ball(bx + 18, by - 250, 72)
    arcpts = [(260, 1010), (330, 820), (420, 680), (520, 600), (620, 590), (710, 650), (790, 760)]
    dense = catmull(arcpts)
    over = ghost(bx + 18, by - 250, 80, "#fff0e0", 0.65)
    for i in range(0, len(dense) - 6, 5):
        x, y = dense[i]
        over += circle(x, y, 9, "#ff8a3d", 0, 'fill-opacity="0.75"')
    over += ball(800, 835, 50) + net()
    over += ink_line("M%d %d Q%d %d %d %d" % (bx - 10, by - 60, bx + 12, by - 44, bx + 34, by - 60), 6)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate(((680, 740, 26), (940, 830, 22), (720, 960, 18), (900, 470, 20))):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), "#ffd23f")
        frames.append(f)
    return Stage(41, ("Shoot it into the hoop!", "ボールをゴールに入れよう！", "Swish! Nothing but net.",
                      "スパッ！ナイスシュート！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.35))


# ---- 42 whale's water spout ------------------------------------------------------------

def stage42():
    defs, b = sea(42, "#a8e4ff", "#eafaff", 1160)
    defs += linear("whale", [(0, "#6fa8f0"), (1, "#4a7fd6")])
    body = path("M880 1150 C900 1060 880 1000 840 960 C900 980 960 980 1000 940 C990 1010 960 1060 930 1160 Z",
                "#4a7fd6")
    body += ellipse(620, 1170, 340, 190, "url(#whale)")
    body += path("M300 1220 C420 1330 820 1330 940 1220 C900 1320 760 1360 620 1360 C480 1360 340 1320 300 1220 Z",
                 "#cfe6ff", 0)
    body += eye(430, 1140, 18) + blush(470, 1200, 26, 14)
    body += ink_line("M320 1210 Q380 1250 440 1225", 8)
    body += ellipse(365, 1040, 30, 12, INK, 0) + ellipse(365, 1036, 16, 5, "#6fa8f0", 0)
    # The water in front of the whale stops where the caption card begins; the sea behind goes on.
    body += rect(-20, 1300, 1120, 164, "url(#water)", 0, 0, 'fill-opacity="0.9"')
    body += ink_line("M0 1300 Q90 1270 180 1300 T360 1300 T540 1300 T720 1300 T900 1300 T1080 1300", 14, "#8fd6fa")
    # The spout goes straight up out of the blowhole; its splash crown opens at the top.
    spout = [(365, 1030), (365, 700)]
    dense = spout
    over = ink_line(path_d(spout), 46, "#3fa4e8") + ink_line(path_d(spout), 30, "#e6f7ff")
    for side in (-1, 1):
        crown = "M365 705 Q%d 610 %d 690" % (365 + side * 90, 365 + side * 160)
        over += ink_line(crown, 34, "#3fa4e8") + ink_line(crown, 20, "#e6f7ff")
    for x, y, r in ((560, 760, 16), (530, 810, 12), (190, 760, 14), (230, 820, 10)):
        over += circle(x, y, r, "#bfe6ff", 6)
    over += ink_line("M440 1228 Q470 1215 480 1195", 8)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate(((600, 880), (640, 940), (560, 920), (280, 820))):
            o = 40 * k
            f += circle(x, y + o + (20 if i % 2 else 0), 10, "#ffffff", 5)
        frames.append(f)
    return Stage(42, ("Let the whale blow!", "クジラさんに潮をふかせよう！", "Whoosh! What a splash!",
                      "プシュー！気持ちいい！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


# ---- 43 bee's loop-the-loop ------------------------------------------------------------

def bee(cx, cy, s=1.0):
    g = ellipse(cx - 20 * s, cy - 60 * s, 40 * s, 30 * s, "#ffffff", 7, 'fill-opacity="0.85"')
    g += ellipse(cx + 30 * s, cy - 62 * s, 40 * s, 30 * s, "#ffffff", 7, 'fill-opacity="0.85"')
    g += ellipse(cx, cy, 78 * s, 56 * s, "#ffd23f")
    g += ink_line("M%s %s L%s %s M%s %s L%s %s" % (fmt(cx - 30 * s), fmt(cy - 52 * s), fmt(cx - 30 * s),
                                                   fmt(cy + 52 * s), fmt(cx + 5 * s), fmt(cy - 56 * s),
                                                   fmt(cx + 5 * s), fmt(cy + 56 * s)), 16 * s)
    g += poly([(cx - 78 * s, cy), (cx - 100 * s, cy - 10 * s), (cx - 100 * s, cy + 10 * s)], INK, 0)
    g += eye(cx + 44 * s, cy - 10 * s, 10 * s) + blush(cx + 50 * s, cy + 20 * s, 12 * s, 8 * s)
    g += ink_line("M%s %s Q%s %s %s %s" % (fmt(cx + 52 * s), fmt(cy - 50 * s), fmt(cx + 60 * s), fmt(cy - 90 * s),
                                           fmt(cx + 84 * s), fmt(cy - 96 * s)), 6)
    return g


def stage43():
    defs, b = sky(43, "#c9f0ff", "#f5fdff", True, "#a6e38a", "#86cf68")
    body = ink_line("M830 1300 Q820 1420 840 1560", 16, "#5cc45a")
    body += path("M835 1460 C900 1400 960 1420 980 1390 C960 1460 900 1480 835 1460 Z", "#6fd46a", 8)
    for k in range(6):
        a = math.radians(k * 60)
        body += ellipse(830 + 70 * math.cos(a), 1240 + 70 * math.sin(a), 55, 55, "#ff8fc8")
    body += circle(830, 1240, 50, "#ffd23f") + eye(812, 1232, 8) + eye(848, 1232, 8)
    body += ink_line("M815 1256 Q830 1266 845 1256", 6)
    body += bee(210, 850)
    # A stunt hoop on a tall reed: the loop goes round it.
    body += ink_line("M530 790 L530 1560", 12, "#5cc45a")
    body += '<circle cx="530" cy="715" r="62" fill="none" stroke="%s" stroke-width="30"/>' % INK
    body += '<circle cx="530" cy="715" r="62" fill="none" stroke="#ff5e7a" stroke-width="14" stroke-dasharray="22 18"/>'
    path_pts = [(300, 860), (420, 860), (540, 840), (620, 760), (600, 650), (510, 620), (440, 690), (470, 790),
                (580, 860), (700, 930), (780, 1030), (810, 1140)]
    dense = catmull(path_pts)
    over = ghost(210, 830, 120, "#e6f9ff", 0.7)
    for i in range(0, len(dense) - 4, 6):
        x, y = dense[i]
        over += circle(x, y, 8, INK, 0, 'fill-opacity="0.55"')
    over += bee(760, 1110, 0.8)
    over += path("M900 1100 C880 1070 850 1090 870 1115 L900 1140 L930 1115 C950 1090 920 1070 900 1100 Z",
                 "#ff5e7a", 0)
    return Stage(43, ("Fly the bee, with a loop!", "ハチさん、宙返りで花まで！",
                      "Buzz! What a show-off.", "ブンブン！かっこつけちゃって！"), dense, (defs, b), body, over=over,
                 guide=False, answer_points=30)


# ---- 44 lamp's pull cord ---------------------------------------------------------------

def stage44():
    defs, b = room(44, "#8c84c8", "#c9c0ec", "#a08a9e", "#8c768a")
    defs += radial("lamplight", [(0, "#fff3b0", 0.85), (0.5, "#ffe38a", 0.45), (1, "#ffe38a", 0)])
    b += rect(130, 560, 220, 280, "#5a5294", 14, 10) + sparkle(240, 650, 16, "#fff6c0") + \
        circle(190, 740, 26, "#fff6c0", 0)
    lamp = ink_line("M540 0 L540 980", 8)
    lamp += rect(515, 960, 50, 40, "#ffffff", 10, 8)
    lamp += path("M540 990 C360 990 300 1120 300 1230 L780 1230 C780 1120 720 990 540 990 Z", "#ffb3c7")
    lamp += ink_line("M330 1150 L750 1150", 8, "#ffffff")
    lamp += ellipse(540, 1232, 120, 26, "#fff6d8", 8)
    body = '<g transform="translate(0 -90)">%s</g>' % lamp
    # The eyelet under the shade's rim that the pull cord hangs from.
    body += '<circle cx="660" cy="1150" r="14" fill="none" stroke="%s" stroke-width="8"/>' % INK
    # a sleepy cat on the rug
    body += ellipse(540, 1470, 300, 40, "#b9a3d9", 0)
    body += ellipse(300, 1440, 110, 60, "#ffb347") + circle(220, 1420, 60, "#ffb347")
    body += poly([(180, 1390), (186, 1340), (218, 1372)], "#ffb347") + poly([(250, 1380), (262, 1334), (280, 1380)],
                                                                            "#ffb347")
    body += closed_eye(200, 1420, 26) + closed_eye(240, 1420, 26)
    cord = [(660, 1164), (660, 1420)]
    under = '<ellipse cx="540" cy="1110" rx="540" ry="330" fill="url(#lamplight)"/>'
    over = ink_line(path_d(cord), 6) + circle(660, 1432, 18, "#ffd23f", 7)
    over += ellipse(540, 1142, 100, 18, "#fffbe0", 0)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate(((250, 970, 24), (830, 990, 24), (400, 1290, 16), (800, 1290, 18))):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), "#fff6b0")
        frames.append(f)
    return Stage(44, ("Add a pull cord!", "スイッチのひもをつけよう！",
                      "Click! Lights on!", "カチッ！明るくなった！"), cord, (defs, b), body, under=under, over=over,
                 guide=False, anim_after=(frames, 0.4))


# ---- 45 playground slide ---------------------------------------------------------------

def stage45():
    defs, b = sky(45, "#bde9ff", "#f2fbff", True, "#a6e38a", "#86cf68")
    from stages_b import bunny
    body = shadow(560, 1470, 380, 30, 0.15)
    body += rect(760, 720, 34, 740, "#5cb8ff", 8) + rect(940, 720, 34, 740, "#5cb8ff", 8)
    for y in range(820, 1460, 110):
        body += ink_line("M794 %d L940 %d" % (y, y), 14)
    body += rect(730, 690, 270, 44, "#ff8a3d", 14)
    body += poly([(730, 690), (865, 560), (1000, 690)], "#ffd23f")
    body += bunny(850, 600)
    slide = [(740, 730), (660, 780), (580, 890), (480, 1070), (370, 1250), (260, 1350), (150, 1385)]
    dense = catmull(slide)
    under = ink_line(smooth_d(slide), 70) + ink_line(smooth_d(slide), 50, "#ff6f8f") + \
        ink_line(smooth_d(slide), 12, "#ffb3c7")
    for x, y in ((560, 880), (360, 1220)):
        under += ink_line("M%d %d L%d 1460" % (x, y + 30, x, ), 18) + ink_line("M%d %d L%d 1460" % (x, y + 30, x), 6,
                                                                               "#9aa0b4")
    over = ink_line("M520 930 Q560 960 600 950 M430 1110 Q470 1140 510 1130", 8, "#ffffff")
    over += sparkle(650, 680, 26, "#ffffff") + sparkle(300, 1180, 20, "#ffffff")
    return Stage(45, ("Build the slide!", "すべり台をつくろう！", "Wheee! One more time!",
                      "ひゃっほー！もう一回！"), dense, (defs, b), body, under=under, over=over, guide=False)


# ---- 46 crescent moon ------------------------------------------------------------------

def stage46():
    defs, b = night(46)
    body = circle(560, 960, 300, "#ffffff", 0, 'fill-opacity="0.12"')
    body += '<circle cx="560" cy="960" r="300" fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="6"/>'
    body += cloud(820, 1330, 1.1, 0.9) + cloud(250, 1420, 0.9, 0.8)
    outer = arc(560, 960, 300, 100, 260, 48)
    rin = 404
    a0 = math.degrees(math.atan2(1255 - 960, 508 - 784))
    a1 = math.degrees(math.atan2(665 - 960, 508 - 784)) + 360
    inner = arc(784, 960, rin, a1, a0, 48)
    moon = path(path_d(outer + inner[1:], True), "#ffe680")
    moon += shine(340, 900, 20, 90, 10, 0.45)
    moon += closed_eye(372, 900, 40) + blush(380, 960, 22, 12)
    moon += ink_line("M380 1010 Q398 1030 420 1016", 7)
    moon += path("M508 665 C460 600 380 600 330 640 C380 650 420 690 450 700 Z", "#7ad3ff", 8)
    moon += circle(322, 640, 20, "#ffffff", 7)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate(((760, 720, 26), (840, 960, 20), (700, 1180, 22), (220, 700, 18))):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), "#fff6c0")
        frames.append(f)
    return Stage(46, ("Draw the crescent moon!", "三日月をかこう！", "Good night, sleep tight.",
                      "おやすみ、いい夢を。"), outer, (defs, b), body, over=moon, guide=False,
                 anim_after=(frames, 0.45), answer_points=20, margin=100)


# ---- 47 surfer's wave ------------------------------------------------------------------

def stage47():
    defs, b = sea(47, "#ffd9b3", "#fff3e6", 1300)
    b += circle(860, 520, 80, "#ffd23f", 0, 'fill-opacity="0.9"')
    wave = [(520, 1300), (640, 1200), (720, 1050), (745, 900), (705, 790), (620, 745), (540, 780), (515, 865),
            (570, 905)]
    dense = catmull(wave)
    top = min(range(len(dense)), key=lambda i: dense[i][1])
    # The wave's back is up already, rising from the right edge to the crest; its face, from the
    # foam up and over into the curl, is the one edge left without ink.
    back = [(860, 800), (1000, 900), (1100, 1100)]
    body = path(path_d(dense[:top + 1] + back + [(1100, 1320), (500, 1320)], True), "#3fa4e8", 0)
    body += path(path_d(dense[top:] + [(620, 860)], True), "#8fd6fa", 0)
    body += ink_line(path_d(dense[top:top + 1] + back), 10)
    body += ink_line("M760 1000 Q830 1050 860 1150 M820 900 Q900 960 940 1060", 8, "#8fd6fa")
    body += shadow(320, 1320, 160, 16, 0.15)
    # Foam churning just behind the board: the wave rises from there.
    foam = ""
    for x, y, r in ((520, 1300, 26), (560, 1290, 20), (600, 1302, 16), (490, 1290, 14)):
        foam += circle(x, y, r, "#ffffff", 6)
    body += foam
    body += ellipse(320, 1290, 170, 26, "#ff6f8f") + ink_line("M170 1290 L470 1290", 6, "#ffffff")
    cx, cy = 320, 1130
    body += ink_line("M%d %d L%d %d M%d %d L%d %d" % (cx - 20, cy + 60, cx - 60, cy + 150, cx + 20, cy + 60,
                                                      cx + 60, cy + 150), 22, "#b5835a")
    body += ellipse(cx, cy + 30, 60, 70, "#b5835a")
    body += ink_line("M%d %d L%d %d M%d %d L%d %d" % (cx - 40, cy + 10, cx - 120, cy - 20, cx + 40, cy + 10,
                                                      cx + 120, cy + 20), 20, "#b5835a")
    body += circle(cx, cy - 70, 60, "#b5835a") + circle(cx - 45, cy - 115, 20, "#b5835a") + \
        circle(cx + 45, cy - 115, 20, "#b5835a")
    body += ellipse(cx + 10, cy - 52, 24, 18, "#e8c29a", 0) + eye(cx - 12, cy - 78, 9) + eye(cx + 28, cy - 78, 9)
    body += ellipse(cx + 10, cy - 58, 8, 6, INK, 0)
    over = ink_line("M%d %d Q%d %d %d %d" % (cx - 6, cy - 40, cx + 10, cy - 28, cx + 26, cy - 40), 5)
    over += ink_line(smooth_d(wave), 30, "#ffffff") + ink_line(smooth_d(wave), 10) + foam
    over += sparkle(470, 760, 24, "#ffffff") + sparkle(860, 700, 18, "#ffffff")
    return Stage(47, ("Make a big wave!", "大きな波をおこそう！", "Cowabunga! Surf's up!",
                      "ビッグウェーブ、きたー！"), dense, (defs, b), body, over=over, guide=False,
                 answer_points=24, margin=110)


# ---- 48 lightning bolt -----------------------------------------------------------------

def stage48():
    defs, b = background("#a9b4d6", "#e4e9f6", 48, "#ffffff", (540, 900), 560)
    b += path("M0 1420 Q300 1360 560 1420 T1080 1400 L1080 1920 L0 1920 Z", "#9ed08a", 0)
    b += path("M0 1540 Q320 1490 640 1550 T1080 1520 L1080 1920 L0 1920 Z", "#84bf70", 0)
    body = ""
    for dx, dy, r in ((-190, 40, 120), (-60, -50, 160), (120, -20, 150), (240, 50, 110), (30, 70, 140)):
        body += circle(540 + dx, 700 + dy, r, "#8a93b8", 10)
    for dx, dy, r in ((-190, 40, 110), (-60, -50, 150), (120, -20, 140), (240, 50, 100), (30, 70, 130)):
        body += circle(540 + dx, 700 + dy, r, "#8a93b8", 0)
    body += ink_line("M430 680 L490 705 M650 680 L590 705", 10) + eye(470, 730, 14) + eye(610, 730, 14)
    body += ink_line("M505 800 Q540 780 575 800", 9)
    body += shadow(470, 1420, 120, 16, 0.15)
    body += rect(450, 1300, 36, 120, "#a2703f", 6, 8) + circle(468, 1260, 70, "#6fd46a")
    # From the cloud's belly to the treetop: a zigzag of any width strikes it.
    bolt = [(570, 850), (480, 985), (575, 1015), (470, 1190)]
    over = tube(path_d(bolt), "#ffe14d", 34, 9)
    over += sparkle(470, 1205, 46, "#fff6b0") + sparkle(560, 1250, 20, "#ffffff")
    over += ink_line("M680 780 Q700 800 690 830", 8, "#5cb8ff")
    frames = ['<rect x="0" y="0" width="1080" height="1920" fill="#ffffff" fill-opacity="0.35"/>' +
              sparkle(300, 980, 30, "#fff6b0") + sparkle(780, 1060, 24, "#fff6b0"),
              sparkle(340, 1120, 22, "#fff6b0") + sparkle(740, 960, 30, "#fff6b0")]
    return Stage(48, ("Zap! Draw the lightning!", "カミナリを落とそう！", "Ka-boom! What a mood!",
                      "ゴロゴロ！ごきげんななめ！"), bolt, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.25), answer_points=24)


# ---- 49 juice box's bent straw ---------------------------------------------------------

def stage49():
    defs, b = kitchen(49, "#dff7e6", "#f4fff7", "#ffc48a", "#f0a868", window=False)
    body = shadow(520, 1255, 220, 26, 0.2)
    body += poly([(360, 940), (410, 880), (700, 880), (650, 940)], "#ffe066")
    body += poly([(650, 940), (700, 880), (700, 1190), (650, 1250)], "#ffb347")
    body += rect(360, 940, 290, 310, "#ffd23f", 0)
    body += circle(505, 1010, 70, "#ff8a3d") + path("M505 940 C520 900 560 900 570 920 C550 940 520 945 505 940 Z",
                                                    "#6fd46a", 7)
    body += ellipse(505, 1010, 46, 46, "none", 0) + ink_line("M505 950 L505 1070 M445 1010 L565 1010", 5, "#ffd9a0")
    body += eye(455, 1150, 13) + eye(555, 1150, 13) + ink_line("M485 1185 Q505 1200 525 1185", 7)
    body += blush(430, 1185, 18, 11) + blush(580, 1185, 18, 11)
    body += ellipse(610, 910, 20, 9, INK, 0)
    straw = [(610, 905), (640, 690), (530, 575)]
    over = tube(path_d(straw), "#ff6f8f", 22, 9)
    over += ink_line("M624 800 L656 804 M628 770 L660 774", 5, "#ffffff")
    over += ellipse(530, 575, 12, 8, INK, 0)
    over += circle(470, 540, 16, "#ffb347", 6) + circle(440, 500, 11, "#ffb347", 6) + circle(495, 490, 9, "#ffb347", 6)
    return Stage(49, ("Add a bendy straw!", "ジュースにストローをさそう！", "Slurp! Fresh and fruity.",
                      "チュー！おいしいね！"), straw, (defs, b), body, over=over, guide=False, answer_points=20,
                 # The bend may as well go the other way.
                 readings=[catmull([(610, 910), (612, 720), (640, 650), (780, 575)])])


# ---- 50 heart's missing half -----------------------------------------------------------

def bez(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def stage50():
    defs, b = background("#ffd6e2", "#fff3f6", 50, "#ffffff", (540, 960), 560)
    defs += linear("heart", [(0, "#ff7f9e"), (1, "#f0456e")], 0, 0, 1, 1)
    right = bez((540, 780), (600, 640), (830, 620), (840, 830)) + \
        bez((840, 830), (840, 1000), (650, 1120), (540, 1260))[1:]
    left = [(1080 - x, y) for x, y in right]
    body = shadow(540, 1330, 200, 24, 0.14)
    body += path(path_d(left, True), "url(#heart)") + shine(350, 800, 30, 56, -30, 0.5)
    over = path(path_d(right, True), "url(#heart)")
    over += path(path_d(left + right[::-1], True), "none", 12)
    over += eye(440, 930, 18) + eye(640, 930, 18) + ink_line("M505 1000 Q540 1030 575 1000", 8)
    over += blush(400, 990, 28, 15) + blush(680, 990, 28, 15)
    over += '<g transform="rotate(-35 560 800)">' + rect(490, 770, 140, 60, "#ffe6c7", 16, 8) + \
        rect(535, 770, 50, 60, "#f5cfa3", 0, 0) + "</g>"
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, s) in enumerate(((230, 700, 1.0), (850, 620, 0.8), (880, 1150, 0.7), (200, 1120, 0.6))):
            s *= 1.0 if (i + k) % 2 == 0 else 0.6
            f += path("M%s %s C%s %s %s %s %s %s L%s %s L%s %s C%s %s %s %s %s %s Z" % (
                fmt(x), fmt(y), fmt(x - 20 * s), fmt(y - 30 * s), fmt(x - 50 * s), fmt(y - 10 * s), fmt(x - 30 * s),
                fmt(y + 15 * s), fmt(x), fmt(y + 40 * s), fmt(x + 30 * s), fmt(y + 15 * s), fmt(x + 50 * s),
                fmt(y - 10 * s), fmt(x + 20 * s), fmt(y - 30 * s), fmt(x), fmt(y)), "#ff7f9e", 6)
        frames.append(f)
    return Stage(50, ("Mend the broken heart!", "ハートのもう半分をかこう！", "All better! Well, almost.",
                      "なおった！ばんそうこうつき。"), right, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.4), answer_points=24)


STAGES = [stage26, stage27, stage28, stage29, stage30, stage31, stage32, stage33, stage34, stage35, stage36, stage37,
          stage38, stage39, stage40, stage41, stage42, stage43, stage44, stage45, stage46, stage47, stage48, stage49,
          stage50]
