"""Stages 1 to 8: the gentle start, each with a finger guide."""
from stagekit import *


def sky(seed, top="#8fd3ff", bottom="#e6f7ff", hills=True, hill_color="#9ee07a", hill_dark="#7cc65a"):
    defs, body = background(top, bottom, seed)
    body += cloud(200, 330, 1.1) + cloud(880, 460, 0.8) + cloud(160, 1560, 0.7, 0.7)
    if hills:
        body += path("M0 1500 Q270 1400 560 1480 T1080 1450 L1080 1920 L0 1920 Z", hill_color, 0)
        body += path("M0 1600 Q300 1530 620 1610 T1080 1580 L1080 1920 L0 1920 Z", hill_dark, 0)
    return defs, body


def stage1():
    bg = sky(1)
    defs, b = bg
    defs += linear("balloon", [(0, "#ff8a8a"), (1, "#e5384f")], 0, 0, 1, 1)
    body = shadow(540, 1430, 150)
    # gift box the balloon is tied to
    body += rect(440, 1290, 200, 140, "#7ec8ff", 18) + rect(525, 1290, 30, 140, "#ffd84a", 0, 0)
    body += rect(430, 1270, 220, 50, "#9ad6ff", 14) + rect(525, 1270, 30, 50, "#ffd84a", 0, 0)
    body += ink_line("M430 1320 L650 1320", 8)
    body += path("M540 1270 C500 1220 470 1250 490 1270 Z", "#ffd84a", 8)
    body += path("M540 1270 C580 1220 610 1250 590 1270 Z", "#ffd84a", 8)
    body += ellipse(540, 760, 190, 232, "url(#balloon)") + shine(470, 670, 40, 78, -25)
    body += poly([(540, 986), (512, 1018), (568, 1018)], "#e5384f", 8)
    string = [(540, 1020), (522, 1090), (556, 1160), (524, 1220), (540, 1266)]
    part = ink_line(smooth_d(string), 8)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate([(330, 600, 34), (760, 560, 26), (780, 900, 30), (300, 960, 22)]):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.55), "#fff6b0")
        frames.append(f)
    return Stage(1, ("Give the balloon a string!", "風船にひもをつけよう！", "Now it won't fly away!",
                     "これで飛んでいかないね！"), catmull(string), (defs, b), body, under="", over=part,
                 anim_after=(frames, 0.4))


def stage2():
    defs, b = background("#ffc6e0", "#fff0f6", 2, "#ffffff")
    body = ""
    stick = [(540, 960), (540, 1420)]
    under = tube(path_d(stick), "#fff8ea", 26)
    body += circle(540, 760, 205, "#ff5fa2")
    swirl = spiral(540, 760, 8, 170, 2.6, 0, True, 160)
    body += ink_line(smooth_d(swirl[::4]), 30, "#ffffff")
    body += ink_line(smooth_d(swirl[::4]), 12, "#ffc2dd")
    body += shine(460, 650, 34, 60, -35, 0.6)
    # ribbon where the stick meets the candy
    over = path("M540 975 C490 935 460 985 495 1005 Z", "#7ad3ff", 8) + \
        path("M540 975 C590 935 620 985 585 1005 Z", "#7ad3ff", 8) + circle(540, 978, 16, "#7ad3ff", 8)
    # Upright, with its shadow straight below: the stick a player draws first is straight down.
    # Left of the middle, so its stick is not the kite's tail, the umbrella's handle or the bell rope.
    left = dict(dx=-200)
    return Stage(2, ("Give the lollipop a stick!", "キャンディに棒をつけよう！", "Sweet! Time for a treat.",
                     "あまーい！いただきます！"), moved(stick, **left), (defs, b),
                 transformed(shadow(540, 1440, 130) + body, **left), under=transformed(under, **left),
                 over=transformed(over, **left))


def kitchen(seed, wall_top="#ffe7cf", wall_bottom="#fff6ea", table="#d99a66", table_dark="#b8784a", window=True):
    defs, body = background(wall_top, wall_bottom, seed, "#ffffff", (540, 930), 560)
    body += rect(-20, 1250, 1120, 40, table, 0, 10) + rect(-20, 1290, 1120, 700, table_dark, 0, 0)
    # a shelf with a little plant and a jar
    body += rect(110, 600, 300, 24, "#c8874f", 8, 8)
    body += poly([(150, 600), (140, 520), (220, 520), (210, 600)], "#ff8a6b", 8)
    body += path("M180 520 C150 460 170 420 190 470 C200 410 240 430 215 520 Z", "#6fd46a", 8)
    body += rect(270, 500, 90, 100, "#bfe6ff", 18, 8) + rect(262, 484, 106, 30, "#ffd23f", 10, 8)
    if window:
        body += rect(760, 420, 220, 180, "#ffffff", 14, 10) + rect(780, 440, 180, 140, "#bfe6ff", 6, 0)
        body += ink_line("M870 440 L870 580", 8, "#ffffff")
    return defs, body


def stage3():
    defs, b = kitchen(3)
    body = shadow(540, 1252, 260, 30, 0.2)
    body += ellipse(540, 1232, 250, 34, "#ffffff")
    body += rect(350, 720, 360, 500, "#4cc3b5", 46)
    body += rect(350, 860, 360, 70, "#ffffff", 0, 0, 'fill-opacity="0.85"')
    body += ink_line("M350 860 L710 860 M350 930 L710 930", 6)
    body += ellipse(530, 725, 180, 34, "#8a5a3c", 8) + ellipse(500, 720, 50, 8, "#ffffff", 0, 'fill-opacity="0.35"')
    for x in (450, 540, 630):
        body += circle(x, 895, 16, "#ff8fb3", 0)
    body += shine(395, 1040, 16, 80, 0, 0.5)
    # A big round ear of a handle: no straight stroke beside the mug stays near all of it.
    handle = [(710 + 190 * math.cos(math.radians(a)), 960 + 165 * math.sin(math.radians(a))) for a in range(-88, 89, 4)]
    under = tube(smooth_d(handle[::4] + [handle[-1]]), "#4cc3b5", 36)
    frames = []
    for k in range(3):
        f = ""
        for i, x in enumerate((470, 540, 610)):
            dy = ((k + i) % 3) * 30
            d = "M%d %d C%d %d %d %d %d %d" % (x, 680 - dy, x - 40, 620 - dy, x + 40, 580 - dy, x, 520 - dy)
            f += ink_line(d, 16, "#ffffff", 'stroke-opacity="0.85"')
        frames.append(f)
    return Stage(3, ("The mug needs a handle!", "マグカップに取っ手をつけよう！", "Cocoa, ready to hold!",
                     "あったかココアをどうぞ！"), handle, (defs, b), body, under=under, anim_after=(frames, 0.3),
                 margin=80)


def flower_head(cx, cy, petal="#ff8fc8", centre="#ffd23f"):
    s = ""
    for i in range(6):
        a = math.radians(i * 60 - 90)
        s += circle(cx + 95 * math.cos(a), cy + 95 * math.sin(a), 78, petal)
    s += circle(cx, cy, 78, centre) + eye(cx - 26, cy - 8, 11) + eye(cx + 26, cy - 8, 11)
    s += ink_line("M%d %d Q%d %d %d %d" % (cx - 22, cy + 22, cx, cy + 42, cx + 22, cy + 22), 8)
    return s


def stage4():
    defs, b = sky(4)
    body = shadow(540, 1490, 190)
    body += poly([(400, 1290), (680, 1290), (650, 1490), (430, 1490)], "#e9875a")
    body += rect(380, 1260, 320, 60, "#f4a06f", 16)
    body += ellipse(540, 1262, 130, 12, "#7a4a2e", 0)
    body += flower_head(540, 700)
    stem = [(540, 800), (558, 930), (528, 1060), (548, 1170), (540, 1262)]
    under = tube(smooth_d(stem), "#5cc45a", 20)
    leaves = path("M546 1090 C610 1030 690 1040 720 1000 C700 1090 620 1120 546 1090 Z", "#6fd46a") + \
        path("M536 980 C470 920 390 930 360 890 C380 980 460 1010 536 980 Z", "#6fd46a")
    return Stage(4, ("Help the flower stand tall!", "お花にくきをかこう！", "It's blooming beautifully!",
                     "きれいに咲いたね！"), catmull(stem), (defs, b), body, under=under, after_extra=leaves)


def stage5():
    defs, b = background("#ffe58a", "#fff8d8", 5, "#ffffff", (540, 900), 600)
    body = ""
    for i in range(12):
        a = math.radians(i * 30)
        a1, a2 = a - 0.13, a + 0.13
        body += poly([(540 + 300 * math.cos(a1), 900 + 300 * math.sin(a1)),
                      (540 + 395 * math.cos(a), 900 + 395 * math.sin(a)),
                      (540 + 300 * math.cos(a2), 900 + 300 * math.sin(a2))], "#ffb12e", 8)
    body += circle(540, 900, 290, "#ffcf3a") + shine(430, 760, 50, 90, -35, 0.45)
    body += eye(445, 850, 26) + eye(635, 850, 26) + blush(405, 960, 42, 24) + blush(675, 960, 42, 24)
    smile = arc(540, 900, 140, 30, 150, 30)
    over = ink_line(smooth_d(smile[::3] + [smile[-1]]), 14)
    return Stage(5, ("Give the sun a smile!", "お日さまをにっこりさせよう！", "What a sunny smile!",
                     "ぽかぽかの笑顔！"), smile, (defs, b), body, over=over)


def stage6():
    defs, b = background("#c9f2dd", "#f0fff6", 6, "#ffffff")
    defs += radial("cherry", [(0, "#ff6b7d", 1), (1, "#c8102e", 1)], 0.4, 0.35, 0.7)
    body = shadow(540, 1290, 260)
    # A middling arch, with a wide band: stems drawn low or tall between the cherries both read right.
    stems = [(420, 1050), (440, 960), (480, 880), (540, 845), (600, 880), (640, 960), (660, 1050)]
    under = ink_line(smooth_d(stems), 30) + ink_line(smooth_d(stems), 14, "#6b8e23")
    body += circle(420, 1160, 118, "url(#cherry)") + shine(375, 1110, 22, 40, -30)
    body += circle(660, 1160, 118, "url(#cherry)") + shine(615, 1110, 22, 40, -30)
    leaf = path("M545 848 C590 760 700 750 750 770 C710 840 620 880 545 848 Z", "#5cc45a") + \
        ink_line("M558 842 C620 810 680 790 730 775", 6)
    return Stage(6, ("Draw the cherry stems!", "さくらんぼにくきをつけよう！", "A perfect pair!",
                     "なかよしペア！"), catmull(stems), (defs, b), body, under=under, after_extra=leaf, margin=105)


def stage7():
    defs, b = sky(7)
    body = shadow(540, 1470, 90, 14, 0.1)
    kite = [(560, 500), (730, 700), (560, 930), (390, 700)]
    body += poly(kite, "#ff6f61")
    body += poly([(560, 500), (730, 700), (560, 700)], "#ffd23f", 0) + poly([(560, 700), (390, 700), (560, 930)],
                                                                           "#ffd23f", 0)
    body += poly(kite, "none") + ink_line("M560 500 L560 930 M390 700 L730 700", 8)
    tail = [(560, 935), (520, 1030), (600, 1130), (525, 1230), (585, 1330), (560, 1400)]
    dense = catmull(tail)
    over = ink_line(smooth_d(tail), 8)
    for t in (0.22, 0.5, 0.78):
        x, y = dense[int(t * (len(dense) - 1))]
        over += poly([(x, y), (x - 44, y - 26), (x - 44, y + 26)], "#7ad3ff", 7)
        over += poly([(x, y), (x + 44, y - 26), (x + 44, y + 26)], "#7ad3ff", 7)
    return Stage(7, ("The kite needs a tail!", "たこにしっぽをつけよう！", "Look how high it flies!",
                     "高く上がったね！"), dense, (defs, b), body, over=over)


def stage8():
    defs, b = background("#9fb4d9", "#dfe8f7", 8, "#ffffff", (540, 900), 560)
    b += cloud(240, 360, 1.2, 0.8) + cloud(820, 300, 1.0, 0.8)
    b += path("M0 1520 L1080 1520 L1080 1920 L0 1920 Z", "#8fa3c4", 0)
    b += ellipse(330, 1600, 150, 24, "#b7c9e6", 0) + ellipse(760, 1680, 120, 18, "#b7c9e6", 0)
    body = shadow(540, 1530, 200, 24, 0.15)
    canopy = "M220 860 C220 640 380 520 540 520 C700 520 860 640 860 860 " \
             "Q807 810 753 860 Q700 810 647 860 Q593 810 540 860 Q487 810 433 860 Q380 810 327 860 Q273 810 220 860 Z"
    body += path(canopy, "#ff7a9c")
    body += path("M540 520 C470 600 440 720 433 860 Q487 810 540 860 Q593 810 647 860 C640 720 610 600 540 520 Z",
                 "#ffd0dc", 8)
    body += circle(540, 510, 14, INK, 0)
    handle = [(540, 870), (540, 1000), (540, 1150), (540, 1260), (528, 1310), (490, 1330), (455, 1305),
              (450, 1270)]
    under = tube(smooth_d(handle), "#8b5a3c", 20)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y) in enumerate([(160, 560), (300, 420), (920, 520), (820, 380), (140, 980), (930, 1000),
                                    (240, 1250), (850, 1300), (120, 1420), (960, 1440)]):
            oy = 60 if (i + k) % 2 else 0
            f += ink_line("M%d %d L%d %d" % (x, y + oy, x - 12, y + oy + 46), 10, "#ffffff", 'stroke-opacity="0.9"')
        frames.append(f)
    # Off the middle, so its handle is not the flower's stem or the kite's tail.
    right = dict(dx=-110)
    return Stage(8, ("Fix the umbrella's handle!", "かさに持ち手をつけよう！", "Now you can stay dry!",
                     "これで雨もへっちゃら！"), moved(catmull(handle), **right), (defs, b), transformed(body, **right),
                 under=transformed(under, **right), anim_before=(frames, 0.25))


STAGES = [stage1, stage2, stage3, stage4, stage5, stage6, stage7, stage8]
