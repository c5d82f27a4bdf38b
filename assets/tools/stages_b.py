"""Stages 9 to 16: animals, bridges, sky and the park."""
from stagekit import *
from stages_a import sky


def room(seed, wall_top="#ffd9c2", wall_bottom="#fff1e6", floor="#e8b38a", floor_dark="#d49a6e"):
    defs, body = background(wall_top, wall_bottom, seed, "#ffffff", (540, 950), 560)
    body += rect(-20, 1380, 1120, 600, floor, 0, 0) + rect(-20, 1380, 1120, 24, floor_dark, 0, 0)
    for x in range(-60, 1100, 160):
        body += ink_line("M%d 1404 L%d 1920" % (x, x - 120), 6, floor_dark)
    return defs, body


def stage9():
    defs, b = room(9)
    b += rect(140, 430, 230, 190, "#bfe6ff", 14, 10) + ink_line("M255 430 L255 620 M140 525 L370 525", 8)
    body = shadow(520, 1395, 300, 40, 0.18)
    body += ellipse(520, 1330, 300, 70, "#ff8fb3") + ellipse(520, 1310, 270, 48, "#ffb3cb", 0)
    body += ellipse(520, 1150, 200, 190, "#ffb347")  # body
    body += ellipse(520, 1215, 120, 110, "#ffe0b3", 0)
    body += poly([(370, 800), (395, 660), (470, 760)], "#ffb347") + poly([(670, 800), (645, 660), (570, 760)],
                                                                        "#ffb347")
    body += poly([(395, 770), (405, 700), (445, 760)], "#ff9aa8", 0) + poly([(645, 770), (635, 700), (595, 760)],
                                                                           "#ff9aa8", 0)
    body += circle(520, 870, 165, "#ffb347")
    body += path("M455 730 Q520 700 585 730 L560 770 Q520 750 480 770 Z", "#ff9a1f", 0)
    body += closed_eye(460, 880) + closed_eye(580, 880) + blush(430, 930) + blush(610, 930)
    body += poly([(508, 915), (532, 915), (520, 930)], "#ff7f9e", 6)
    body += ink_line("M500 945 Q520 962 540 945", 7)
    for s in (-1, 1):
        for dy in (-10, 12):
            body += ink_line("M%d %d L%d %d" % (520 + s * 70, 935 + dy, 520 + s * 150, 925 + dy * 2), 5)
    body += ellipse(430, 1320, 60, 34, "#ffb347") + ellipse(610, 1320, 60, 34, "#ffb347")
    tail = [(700, 1250), (800, 1235), (865, 1160), (875, 1060), (835, 985), (780, 975), (762, 1020)]
    under = tube(smooth_d(tail), "#ffb347", 40)
    frames = []
    for k in range(3):
        f = ""
        for i in range(k + 1):
            x, y, s = 680 + i * 70, 720 - i * 90, 28 + i * 12
            f += ink_line("M%d %d L%d %d L%d %d L%d %d" % (x, y, x + s, y, x, y + s, x + s, y + s), 9, "#ffffff")
        frames.append(f)
    return Stage(9, ("Give the cat a tail!", "ねこにしっぽをかこう！", "Purr-fect!", "ごろにゃん！"),
                 catmull(tail), (defs, b), body, under=under, anim_before=(frames, 0.5))


def bunny(cx, cy):
    s = shadow(cx, cy + 120, 90, 16, 0.2)
    s += ellipse(cx - 32, cy - 150, 26, 80, "#ffffff") + ellipse(cx + 32, cy - 150, 26, 80, "#ffffff")
    s += ellipse(cx - 32, cy - 145, 11, 55, "#ffc2d6", 0) + ellipse(cx + 32, cy - 145, 11, 55, "#ffc2d6", 0)
    s += ellipse(cx, cy + 50, 80, 75, "#ffffff") + circle(cx, cy - 40, 70, "#ffffff")
    s += eye(cx - 24, cy - 48, 10) + eye(cx + 24, cy - 48, 10) + blush(cx - 44, cy - 18, 16, 10) + \
        blush(cx + 44, cy - 18, 16, 10)
    s += poly([(cx - 8, cy - 28), (cx + 8, cy - 28), (cx, cy - 18)], "#ff7f9e", 5)
    s += ellipse(cx - 38, cy + 118, 30, 16, "#ffffff", 8) + ellipse(cx + 38, cy + 118, 30, 16, "#ffffff", 8)
    return s


def stage10():
    defs, b = sky(10, hills=False)
    b += path("M0 1150 Q300 1080 540 1140 T1080 1120 L1080 1920 L0 1920 Z", "#b9e39c", 0)
    # The river and the cliffs are the scenery, reaching the foot of the canvas behind the caption.
    cliffs = rect(430, 1300, 220, 700, "#63b7f0", 0, 0) + \
        ink_line("M470 1380 Q500 1365 530 1380 M560 1500 Q590 1485 620 1500", 8, "#ffffff")
    cliffs += path("M-20 1010 L390 1010 Q420 1010 420 1050 L430 1920 L-20 1920 Z", "#9c6b4a")
    cliffs += path("M1100 1010 L690 1010 Q660 1010 660 1050 L650 1920 L1100 1920 Z", "#9c6b4a")
    body = path("M-20 990 L400 990 Q420 990 420 1020 L-20 1030 Z", "#6fd46a")
    body += path("M1100 990 L680 990 Q660 990 660 1020 L1100 1030 Z", "#6fd46a")
    body += bunny(230, 860)
    body += circle(870, 930, 46, "#ff8a3d") + ink_line("M870 884 Q880 850 905 840", 8) + \
        path("M880 860 C900 820 950 830 945 850 C930 865 900 868 880 860 Z", "#6fd46a", 7)
    line = [(420, 1000), (480, 1025), (540, 1033), (600, 1025), (660, 1000)]
    dense = catmull(line)
    over = ink_line(smooth_d(line), 40) + ink_line(smooth_d(line), 22, "#c8874f")
    for i in range(1, 10):
        x, y = dense[int(i * (len(dense) - 1) / 10)]
        over += ink_line("M%s %s L%s %s" % (fmt(x), fmt(y - 16), fmt(x), fmt(y + 16)), 6)
    # Lower than the sun's smile, which has the same sagging curve.
    down = dict(dy=170)
    b += transformed(cliffs, **down)
    return Stage(10, ("Build a bridge across!", "橋をかけてあげよう！", "Safe crossing, bunny!",
                      "うさぎさん、渡れたね！"), moved(dense, **down), (defs, b), transformed(body, **down),
                 over=transformed(over, **down))


def stage11():
    defs, b = background("#7fc8ff", "#dff3ff", 11, "#ffffff", (540, 950), 600)
    b += path("M0 1480 Q270 1400 560 1470 T1080 1440 L1080 1920 L0 1920 Z", "#9ee07a", 0)
    colors = ["#ff5e5e", "#ffa83d", "#ffe14d", "#6fd46a", "#5cb8ff", "#9b7bff"]
    under = ""
    for i, c in enumerate(colors):
        r = 400 - i * 30
        under += ink_line(smooth_d(arc(540, 1230, r, 180, 360, 40)), 32, c)
    b += circle(860, 560, 70, "#ffd23f") + eye(840, 550, 8) + eye(880, 550, 8) + \
        ink_line("M845 580 Q860 592 875 580", 6)
    body = cloud(190, 1230, 1.6) + cloud(890, 1230, 1.6)
    answer = arc(540, 1230, 325, 180, 360, 40)
    frames = []
    for k in range(2):
        f = ""
        for i, (x, y, r) in enumerate([(250, 690, 30), (830, 700, 34), (540, 640, 24), (700, 560, 20)]):
            f += sparkle(x, y, r * (1.0 if (i + k) % 2 == 0 else 0.5), "#fffbe0")
        frames.append(f)
    return Stage(11, ("Paint a rainbow in the sky!", "空に虹をかけよう！", "Wow, a rainbow!",
                      "わあ、きれいな虹！"), answer, (defs, b), body, under=under, guide=False,
                 anim_after=(frames, 0.4))


def fish(cx, cy, color="#ff8a3d", flip=False):
    s = -1 if flip else 1
    f = poly([(cx - s * 90, cy), (cx - s * 150, cy - 50), (cx - s * 150, cy + 50)], color)
    f += ellipse(cx, cy, 105, 62, color) + eye(cx + s * 50, cy - 12, 12)
    f += ink_line("M%d %d Q%d %d %d %d" % (cx - s * 10, cy - 40, cx + s * 10, cy, cx - s * 10, cy + 40), 7)
    f += ellipse(cx + s * 98, cy + 6, 10, 12, "#ff6b5a", 6)
    return f


def stage12():
    defs, b = sky(12, hills=False)
    b += rect(-20, 1050, 1120, 900, "#4aa8e8", 0, 0) + rect(-20, 1050, 1120, 30, "#7cc4f5", 0, 0)
    for x, y in ((180, 1300), (420, 1600), (860, 1480), (300, 1780)):
        b += ink_line("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x, y, x + 30, y - 18, x + 60, y, x + 90, y + 18, x + 120,
                                                             y), 8, "#ffffff", 'stroke-opacity="0.6"')
    body = rect(-20, 1000, 380, 50, "#b9804f", 8) + rect(80, 1050, 36, 240, "#9c6b4a", 0, 8) + \
        rect(260, 1050, 36, 240, "#9c6b4a", 0, 8)
    # a bear sitting on the pier with a rod
    body += ellipse(230, 900, 110, 110, "#b5835a") + circle(230, 740, 95, "#b5835a")
    body += circle(160, 665, 34, "#b5835a") + circle(300, 665, 34, "#b5835a")
    body += circle(160, 665, 16, "#e8c29a", 0) + circle(300, 665, 16, "#e8c29a", 0)
    body += ellipse(245, 775, 42, 30, "#e8c29a", 0) + eye(205, 730, 11) + eye(275, 730, 11)
    body += ellipse(245, 762, 14, 10, INK, 0) + blush(180, 785, 18, 11) + blush(305, 785, 18, 11)
    body += ink_line("M330 890 L760 560", 26) + ink_line("M330 890 L760 560", 12, "#ff6f61")
    body += ellipse(320, 880, 36, 30, "#b5835a")
    body += fish(875, 1262, flip=True)
    line = [(762, 565), (765, 800), (768, 1050), (770, 1252)]
    over = ink_line(smooth_d(line), 7) + circle(770, 1090, 22, "#ff5e5e", 7)
    return Stage(12, ("Cast the fishing line!", "つり糸をたらそう！", "A big catch!", "大物がつれた！"),
                 catmull(line), (defs, b), body, over=over, guide=False)


def stage13():
    defs, b = room(13, "#d9ecff", "#f1f8ff", "#c9a47e", "#b38c66")
    cx, cy = 540, 960
    body = shadow(cx, 1370, 220, 26, 0.15)
    body += circle(cx, cy, 350, "#ff8fb3") + circle(cx, cy, 300, "#ffffff")
    for i in range(12):
        if i == 9:
            continue  # twelve o'clock has the star instead
        a = math.radians(i * 30)
        r0 = 250 if i % 3 else 228
        body += ink_line("M%s %s L%s %s" % (fmt(cx + r0 * math.cos(a)), fmt(cy + r0 * math.sin(a)),
                                           fmt(cx + 276 * math.cos(a)), fmt(cy + 276 * math.sin(a))),
                         14 if i % 3 == 0 else 8)
    # A star at twelve: where the long hand points at three o'clock.
    star = []
    for k in range(10):
        r = 32 if k % 2 == 0 else 14
        a = math.radians(k * 36)
        star.append((cx + r * math.sin(a), cy - 272 - r * math.cos(a)))
    body += poly(star, "#ffd23f", 7)
    body += ink_line("M%d %d L%d %d" % (cx, cy, cx + 165, cy), 28) + \
        ink_line("M%d %d L%d %d" % (cx, cy, cx + 165, cy), 11, "#ff6f9c")
    body += circle(cx, 1320, 40, "#ffd23f") + ink_line("M540 1300 L540 1280", 10)
    body += poly([(300, 680), (255, 610), (360, 640)], "#ff8fb3") + poly([(780, 680), (825, 610), (720, 640)],
                                                                        "#ff8fb3")
    hand = [(cx, cy - 5), (cx, cy - 252)]
    over = ink_line(path_d(hand), 24) + ink_line(path_d(hand), 9, "#5cb8ff") + circle(cx, cy, 24, INK, 0)
    body += circle(cx, cy, 24, INK, 0)
    return Stage(13, ("Make it three o'clock!", "長い針で3時にしよう！", "Three o'clock: snack time!",
                      "3時だ、おやつの時間！"), hand, (defs, b), body, over=over, guide=False)


def stage14():
    defs, b = sky(14, "#bfeaff", "#eefaff", True, "#a6e38a", "#86cf68")
    body = shadow(540, 1390, 330, 34, 0.16)
    body += path("M230 1380 C230 1280 300 1250 400 1260 L860 1270 C920 1275 930 1380 860 1385 Z", "#9ad66f")
    body += path("M820 1290 C840 1180 850 1080 880 1020 C900 980 960 990 960 1060 C960 1150 900 1250 880 1300 Z",
                 "#9ad66f")
    body += ink_line("M900 1010 L880 930 M940 1020 L960 935", 8) + circle(880, 925, 16, INK, 0) + \
        circle(962, 930, 16, INK, 0)
    body += eye(905, 1080, 10) + eye(945, 1085, 10) + ink_line("M905 1120 Q925 1135 945 1120", 7)
    body += circle(560, 1060, 230, "#ffb35c") + shine(470, 950, 36, 64, -35, 0.45)
    swirl = spiral(560, 1065, 18, 180, 1.75, 200, True, 120)
    over = ink_line(smooth_d(swirl[::3] + [swirl[-1]]), 16)
    return Stage(14, ("Swirl the snail's shell!", "かたつむりのうずまきをかこう！", "Slow and steady!",
                      "のんびりいこう！"), swirl, (defs, b), body, over=over, guide=False, answer_points=40)


def stage15():
    defs, b = room(15, "#e4ddff", "#f6f3ff")
    b += rect(700, 480, 220, 280, "#ffffff", 14, 10) + rect(722, 502, 176, 236, "#bfe6ff", 6, 0)
    b += path("M722 738 L780 640 L830 700 L860 660 L898 738 Z", "#9ee07a", 0)
    body = shadow(690, 1400, 160, 22, 0.18)
    bristles = "M600 1170 L780 1170 L850 1390 L530 1390 Z"
    body += path(bristles, "#ffcf4a")
    for x in range(560, 840, 40):
        body += ink_line("M%d 1230 L%d 1385" % (x + 10, x + (x - 690) * 0.3 // 1 + 10), 6, "#d9a520")
    body += rect(590, 1140, 200, 50, "#ff6f61", 16)
    # The socket the handle goes in, open on top: the handle stands straight up out of it.
    body += rect(665, 1105, 50, 45, "#ff6f61", 10) + ellipse(690, 1108, 17, 7, INK, 0)
    # The dust pile beside the broom: swept away once the broom can sweep.
    dust = ellipse(330, 1390, 100, 26, "#c9b9a6", 0) + circle(300, 1375, 12, "#b6a38d", 0) + \
        circle(350, 1370, 9, "#b6a38d", 0)
    for i, (x, y) in enumerate(((250, 1310), (330, 1290), (410, 1320))):
        dust += ink_line("M%d %d q-10 -18 0 -36" % (x, y), 7, "#b6a38d", 'stroke-opacity="0.7"')
    handle = [(690, 1110), (690, 600)]
    under = tube(path_d(handle), "#c8874f", 26) + circle(690, 600, 20, "#ff6f61", 8)
    shine_floor = sparkle(300, 1360, 36, "#ffffff") + sparkle(390, 1320, 22, "#ffffff") + \
        sparkle(240, 1300, 18, "#ffffff")
    # Left of the cactus arm's and the mast's places, so the strokes differ.
    left = dict(dx=-230)
    body, under, handle = transformed(body, **left), transformed(under, **left), moved(handle, **left)
    return Stage(15, ("Give the broom a handle!", "ほうきに柄をつけよう！", "Sweep sweep, all clean!",
                      "ピカピカにおそうじ！"), handle, (defs, b), body, under=under, guide=False,
                 before_extra=dust, after_extra=shine_floor)


def stage16():
    defs, b = sky(16)
    body = shadow(540, 1480, 200, 24, 0.14)
    body += rect(780, 600, 90, 900, "#a2703f", 20) + path("M720 420 C720 300 930 260 980 380 C1100 420 1060 620 920 "
                                                          "600 C880 680 700 660 720 560 C620 540 640 430 720 420 Z",
                                                          "#6fd46a")
    body += path("M160 560 C400 540 640 540 800 580 L800 630 C640 590 400 590 160 610 Z", "#a2703f")
    body += ellipse(190, 585, 34, 26, "#6fd46a")
    # Both ropes hang from a ring on the branch and end at a ring on the seat; the right
    # pair of rings waits for its rope.
    seat = rect(400, 1190, 280, 40, "#ff6f61", 14)
    rings = "".join(circle(x, y, 16, "#ffd23f", 8) for x in (440, 640) for y in (592, 1186))
    left_rope = ink_line("M440 592 L440 1186", 9)
    rope = [(640, 600), (640, 1180)]
    # Finished, a rider swings on it: motion lines trail the seat and its shadow on the grass
    # has moved with it.
    kid = circle(540, 1080, 62, "#ffd9bd") + path("M478 1070 C470 1000 610 990 604 1070 C580 1030 500 1030 478 1070 Z",
                                                  "#6b3f22", 8)
    kid += eye(518, 1086, 9) + eye(562, 1086, 9) + ink_line("M524 1112 Q540 1124 556 1112", 6)
    kid += path("M480 1190 L490 1140 C500 1125 580 1125 590 1140 L600 1190 Z", "#7ad3ff")
    kid += ink_line("M488 1150 L446 1120 M592 1150 L634 1120", 16, "#ffd9bd")
    kid += ink_line("M500 1215 L470 1290 M580 1215 L610 1290", 24, "#5b6bd6")
    motion = "".join(ink_line("M%d %d Q%d %d %d %d" % (x, y, x - 60, y + 30, x - 130, y + 10), 8, "#ffffff",
                              'stroke-opacity="0.9"') for x, y in ((390, 1200), (380, 1260), (400, 1130)))
    motion += "".join(ink_line("M%d %d Q%d %d %d %d" % (x, y, x + 50, y - 20, x + 90, y - 70), 8, "#ffffff",
                               'stroke-opacity="0.9"') for x, y in ((700, 1180), (710, 1110)))
    return Stage(16, ("Tie the other swing rope!", "ブランコのロープをつなごう！", "Wheee! Swing high!",
                      "びゅーん！たのしいね！"), rope, (defs, b), body + left_rope + seat + rings,
                 over=ink_line(path_d(rope), 9) + rings, after_extra=motion + kid, guide=False)


STAGES = [stage9, stage10, stage11, stage12, stage13, stage14, stage15, stage16]
