"""Stages 181 to 200: the games room, the kitchen sink, the band, the ice and the two-hundredth party."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room
from stages_f import twinkles
from stages_j import (dashes, guide_dots, start_dot, note_frames, puffs, motion_marks, face, sparkles, ellipse_points,
                      school, snow, snowfall, kid)
from stages_k import ghost, wheel


def confetti(seed, count=22):
    frames = []
    colors = ["#ff5e7e", "#ffd23f", "#5cb8ff", "#6fd46a", "#c79bff"]
    for k in range(2):
        f, x = "", seed * 613 % 1000
        for i in range(count):
            x = (x * 1103515245 + 12345) % 2147483648
            px = 40 + x % 1000
            x = (x * 1103515245 + 12345) % 2147483648
            py = 300 + x % 900 + k * 50
            f += rect(px, py, 26, 14, colors[i % 5], 4, 0, 'transform="rotate(%d %d %d)"' % ((i * 37 + k * 60) % 180,
                                                                                          px, py))
        frames.append(f)
    return frames


# ---- 181 to 190 ------------------------------------------------------------------------

def pool_ball(x, y, color, r=40):
    return circle(x, y, r, color) + circle(x, y, r * 0.42, "#ffffff", 0) + shine(x - r * 0.4, y - r * 0.4, r * 0.25,
                                                                               r * 0.15, -35, 0.7)


def stage181():
    defs, b = background("#3fae6a", "#2f8f58", 181, "#ffffff", (540, 900), 520)
    b += rect(60, 380, 960, 1240, "none", 30, 0) + ink_line("M80 400 L1000 400 L1000 1600 L80 1600 Z", 40, "#8b5a3c")
    for x, y in ((80, 400), (1000, 400), (80, 1600), (1000, 1600), (80, 1000), (1000, 1000)):
        b += circle(x, y, 34, INK, 0)
    body = ""
    colors = ["#ffd23f", "#5cb8ff", "#ff5e5e", "#c79bff", "#ff9a3d", "#6fd46a"]
    k = 0
    for row in range(3):
        for i in range(row + 1):
            body += pool_ball(540 + (i - row / 2) * 82, 600 - row * 72, colors[k % 6])
            k += 1
    body += circle(640, 960, 40, "#ffffff") + shine(625, 945, 10, 6, -35, 0.8)
    # the hand that will hold the cue
    body += ellipse(250, 1470, 70, 50, "#ffd9bd") + ink_line("M205 1450 L230 1430 M240 1440 L262 1420", 7)
    cue = [(250, 1450), (610, 1005)]
    over = ink_line(path_d(cue), 34) + ink_line(path_d(cue), 20, "#e8c48a") + ink_line(path_d(
        [(250, 1450), (370, 1302)]), 20, "#5a3c2a") + ink_line(path_d([(598, 1020), (610, 1005)]), 20, "#5cb8ff")
    over += ellipse(250, 1470, 70, 50, "#ffd9bd") + ink_line("M205 1450 L230 1430 M240 1440 L262 1420", 7)
    frames = motion_marks([(700, 880, -60), (720, 980, -20), (600, 860, -100)], 50)
    return Stage(181, ("Line up the pool cue!", "キューでボールをねらおう！",
                       "Clack! Nice break!", "カコーン！ナイスショット！"),
                 cue, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.3))


def backpack(cx, cy):
    s = rect(cx - 220, cy - 280, 440, 560, "#ff8fb3", 90) + rect(cx - 150, cy + 20, 300, 200, "#ffb3cc", 40)
    s += ink_line("M%d %d L%d %d" % (cx - 110, cy + 70, cx + 110, cy + 70), 8)
    return s + rect(cx - 60, cy - 330, 120, 70, "none", 30, 14)


def stage182():
    defs, b = school(182, "#fff0d6", "#fffaf0")
    cx, cy = 540, 1000
    body = shadow(540, 1300, 280, 26) + backpack(cx, cy)
    left = catmull([(420, 740), (330, 900), (320, 1080), (360, 1230)], 10)
    right = [(1080 - x, y) for x, y in left]
    body += tube(smooth_d(left), "#5cb8ff", 40)
    body += rect(400, 720, 40, 40, "#ffd23f", 8) + rect(640, 720, 40, 40, "#ffd23f", 8)
    body += rect(340, 1215, 40, 40, "#ffd23f", 8) + rect(700, 1215, 40, 40, "#ffd23f", 8)
    over = tube(smooth_d(right), "#5cb8ff", 40) + rect(640, 720, 40, 40, "#ffd23f", 8) + rect(700, 1215, 40, 40,
                                                                                           "#ffd23f", 8)
    over += sparkles([(200, 700, 28), (860, 640, 24), (880, 1300, 22)])
    return Stage(182, ("Add the backpack's strap!", "かたひもをつけよう！",
                       "Ready for school!", "学校へいってきます！"),
                 right, (defs, b), body, over=over, guide=False)


def stage183():
    defs, b = background("#ffe0ec", "#fff6fa", 183, "#ffffff")
    # the ring stands in the slot of its box, turned a little, so its band is a tall oval from
    # the gem down into the slot
    cx, cy, rx, ry = 540, 735, 115, 135
    top = cy - ry
    box = cy + ry
    body = rect(300, box, 480, 280, "#ff6f8f", 30) + rect(300, box, 480, 80, "#ff8fb3", 30)
    body += ellipse(540, box, 170, 40, "#c93a62", 8)
    gem = poly([(540, top + 30), (470, top - 30), (500, top - 80), (580, top - 80), (610, top - 30)],
               "#8fe0ff") + ink_line("M470 %d L610 %d" % (top - 30, top - 30), 6)
    gem += shine(515, top - 55, 12, 6, -30, 0.9)
    body += gem
    band = ellipse_points(cx, cy, rx, ry, 90, 450, 64)
    over = ink_line(smooth_d(band[::2]), 56) + ink_line(smooth_d(band[::2]), 36, "#ffd23f") + ink_line(
        smooth_d(ellipse_points(cx, cy, rx - 8, ry - 8, 200, 250, 10)), 10, "#fff6c8")
    over += gem
    frames = twinkles([(360, 520, 30), (730, 500, 26), (260, 960, 24), (820, 920, 28)], "#ffffff")
    return Stage(183, ("Give the gem a ring!", "宝石に指輪をつけよう！",
                       "A ring fit for a queen!", "キラキラの指輪！"),
                 band, (defs, b), body, over=over, guide=False, answer_points=28, anim_after=(frames, 0.4))


def stage184():
    defs, b = background("#c9efff", "#f0fbff", 184, "#ffffff")
    b += rect(-20, 1250, 1120, 700, "#5cc8f0", 0, 0) + rect(-20, 1250, 1120, 30, "#8fdcf7", 0, 0)
    for x, y in ((200, 1500), (600, 1650), (860, 1450)):
        b += ink_line("M%d %d Q%d %d %d %d" % (x, y, x + 50, y - 20, x + 100, y), 8, "#ffffff", 'stroke-opacity="0.6"')
    body = rect(-20, 1000, 260, 260, "#dfe4f0", 0, 10) + rect(-20, 880, 420, 30, "#5cb8ff", 10)
    body += rect(200, 910, 30, 90, "#8a90ad", 6, 8)
    body += ellipse(780, 1280, 110, 24, "#ffffff", 7, 'fill-opacity="0.6"')
    # the diver at the end of the board, arms up
    body += rect(330, 740, 60, 140, "#ff5e7e", 24) + circle(360, 700, 40, "#ffd9bd") + eye(350, 695, 7) + eye(
        372, 695, 7)
    body += ink_line("M340 760 L320 640 M380 760 L400 640", 18, "#ffd9bd")
    dive = catmull([(400, 860), (480, 700), (590, 660), (700, 800), (780, 1270)], 12)
    over = ink_line(smooth_d(dive[::2] + [dive[-1]]), 10, "#ffffff", 'stroke-dasharray="24 18"')
    over += path("M720 1270 L700 1180 L750 1240 L780 1150 L810 1240 L860 1180 L840 1270 Z", "#ffffff", 7)
    frames = []
    for k in range(2):
        frames.append("".join(circle(780 + dx * (1 + k * 0.5), 1200 - abs(dx) * 0.3 - k * 40, 14, "#ffffff", 6)
                              for dx in (-90, -40, 40, 90)))
    return Stage(184, ("Dive into the pool!", "とびこみ台からプールへ！",
                       "Splash! A perfect ten!", "ザブーン！満点！"),
                 dive, (defs, b), body, over=over, guide=False, answer_points=20, anim_after=(frames, 0.3))


def stage185():
    defs, b = kitchen(185, "#fff0e0", "#fffaf4")
    b += shadow(540, 1520, 180, 20) + ellipse(850, 1200, 150, 60, "#ffffff") + ellipse(850, 1180, 120, 36, "#ffe9a8", 0)
    body = ""
    body += rect(505, 1240, 70, 260, "#ff8fb3", 30)
    for w in (70, 140):
        loop = catmull([(525, 1240), (540 - w, 900), (540, 660), (540 + w, 900), (555, 1240)], 10)
        body += ink_line(smooth_d(loop), 14) + ink_line(smooth_d(loop), 6, "#dfe4f0")
    body += ink_line("M540 1250 L540 660", 14) + ink_line("M540 1250 L540 660", 6, "#dfe4f0")
    wide = catmull([(520, 1240), (330, 940), (380, 690), (540, 620), (700, 690), (750, 940), (560, 1240)], 10)
    over = ink_line(smooth_d(wide), 14) + ink_line(smooth_d(wide), 6, "#dfe4f0")
    over += rect(505, 1240, 70, 260, "#ff8fb3", 30) + sparkles([(300, 560, 26), (800, 580, 24)])
    frames = motion_marks([(260, 800, 200), (820, 800, -20), (260, 980, 160), (820, 980, 20)], 60)
    # held at a slant, as a whisk is in use
    tilt = dict(degrees=28, centre=(540, 1240), dx=-40)
    return Stage(185, ("Finish the whisk's big loop!", "あわだて器をしあげよう！",
                       "Whisk whisk! Fluffy cream!", "シャカシャカ！ふわふわ！"),
                 moved(wide, **tilt), (defs, b), transformed(body, **tilt), over=transformed(over, **tilt),
                 guide=False, answer_points=28, anim_after=(frames, 0.25))


def stage186():
    defs, b = kitchen(186, "#ffe9e0", "#fff7f3")
    cx, cy, r = 540, 1000, 300
    body = shadow(540, 1330, 260, 24)
    # the noodles, the egg and the chopsticks, waiting for a bowl
    body += ellipse(cx, cy, r - 30, 50, "#ffe9a8")
    for k in range(5):
        x = 340 + k * 90
        body += ink_line("M%d %d Q%d %d %d %d" % (x, cy - 10, x + 30, cy - 120, x + 10, cy - 260), 10, "#ffd76a")
    body += ellipse(650, cy - 20, 60, 40, "#ffffff") + circle(650, cy - 20, 24, "#ffb43f", 0)
    body += ink_line("M300 600 L720 760 M320 560 L740 720", 14, "#c8874f")
    bowl = arc(cx, cy, r, 180, 0, 48)
    over = path("M%d %d A%d %d 0 0 0 %d %d Z" % (cx - r, cy, r, r, cx + r, cy), "#ff6f8f")
    over += path("M%d %d A%d %d 0 0 0 %d %d" % (cx - r + 60, cy + 80, r - 80, r - 80, cx + r - 60, cy + 80), "none", 0)
    over += ink_line(smooth_d(arc(cx, cy, r - 60, 150, 30, 20)), 14, "#ffffff", 'stroke-dasharray="30 24"')
    over += rect(cx - 100, cy + r - 20, 200, 40, "#ff6f8f", 14) + face(cx, cy + 130, 0.6, True)
    frames = puffs([(420, 720, 40), (560, 680, 46), (700, 720, 40)])
    return Stage(186, ("Give the ramen a bowl!", "ラーメンにどんぶりをかこう！",
                       "Slurp! So tasty!", "ズルズル！おいしい！"),
                 bowl, (defs, b), body, over=over, guide=False, answer_points=20, anim_after=(frames, 0.45))


def stage187():
    defs, b = sky(187, "#c9f0ff", "#f4fcff", True)
    hops = catmull([(250, 1390), (320, 1080), (395, 1000), (470, 1080), (540, 1390), (610, 1080), (685, 1000),
                    (760, 1080), (830, 1390)], 8)
    body = ""
    for x in (540, 830):
        body += ellipse(x, 1410, 70, 16, "#c8874f", 0, 'fill-opacity="0.5"')
        body += circle(x - 60, 1380, 22, "#ffffff", 0, 'fill-opacity="0.8"') + circle(x + 60, 1380, 22, "#ffffff", 0,
                                                                                      'fill-opacity="0.8"')
    body += '<g transform="translate(250 1000) scale(0.6) translate(-250 -1000)">' + kid(
        250, 700, "#ffd23f", "#8b5a3c", False, [(170, 880), (330, 880)]) + "</g>"
    body += ink_line("M250 900 L250 1390", 16, "#5cb8ff") + ink_line("M190 880 L310 880", 14, "#ff5e7e")
    body += rect(210, 1280, 80, 20, "#ff5e7e", 6, 7)
    over = ink_line(smooth_d(hops[::2] + [hops[-1]]), 10, "#ffffff", 'stroke-dasharray="24 18"')
    over += sparkles([(395, 900, 30), (685, 900, 26), (900, 1300, 24)])
    return Stage(187, ("Hop twice on the pogo!", "ホッピングで２回ジャンプ！",
                       "Boing, boing! Super hops!", "ピョンピョン！じょうず！"),
                 hops, (defs, b), body, over=over, guide=False, answer_points=30,
                 anim_after=(puffs([(540, 1380, 40), (830, 1380, 44)], "#f5e6cc"), 0.3))


def jingles(cx, cy, r):
    s = ""
    for a in range(-60, 300, 60):
        x, y = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
        s += ellipse(x - 22, y, 20, 26, "#ffd23f", 7) + ellipse(x + 22, y, 20, 26, "#ffd23f", 7)
    return s


def stage188():
    defs, b = background("#ffe9c9", "#fff8ee", 188, "#ffffff")
    cx, cy, r = 540, 1290, 220
    body = shadow(cx, cy + r + 40, 220, 24) + circle(cx, cy, r - 30, "#fff6e0", 8) + jingles(cx, cy, r)
    body += face(cx, cy, 0.7)
    ring = arc(cx, cy, r, 90, 450, 64)
    over = ink_line(smooth_d(ring[::2]), 70) + ink_line(smooth_d(ring[::2]), 50, "#e8a860") + jingles(cx, cy, r)
    over += face(cx, cy, 0.7, True)
    frames = note_frames([(200, 960, 0.9), (860, 920, 0.8), (180, 1460, 0.7), (900, 1460, 0.9)], "#ff8fb3")
    return Stage(188, ("Finish the tambourine!", "タンバリンのわくをかこう！",
                       "Shake, shake, jingle!", "シャンシャン！"),
                 ring, (defs, b), body, over=over, guide=False, answer_points=28, anim_after=(frames, 0.35))


def stage189():
    defs, b = room(189, "#e0e8ff", "#f6f8ff", "#d9b48a", "#c49a70")
    cx, cy, r = 540, 1040, 300
    body = shadow(cx, 1380, 280, 24)
    body += path("M260 1240 L820 1240 L880 1360 L200 1360 Z", "#c8874f")
    # the little scene inside: a snowman and a fir tree
    body += circle(450, 1130, 80, "#ffffff") + circle(450, 1010, 58, "#ffffff") + eye(430, 1000, 8) + eye(470, 1000, 8)
    body += poly([(450, 1020), (500, 1030), (450, 1035)], "#ff9a3d", 4)
    body += poly([(650, 900), (570, 1060), (730, 1060)], "#4fb85a") + poly([(650, 990), (550, 1200), (750, 1200)],
                                                                          "#4fb85a")
    body += rect(630, 1200, 40, 40, "#8b5a3c", 4)
    # from the base's left end, up over the top, down to its right end
    dome = arc(cx, cy, r, 140, 400, 60)
    over = circle(cx, cy, r, "#dff3ff", 0, 'fill-opacity="0.35"') + ink_line(smooth_d(dome[::2] + [dome[-1]]), 12)
    over += shine(cx - 150, cy - 170, 60, 26, -45) + path("M260 1240 L820 1240 L880 1360 L200 1360 Z", "#c8874f")
    return Stage(189, ("Put the dome on the globe!", "ガラスをかぶせよう！",
                       "Shake it... let it snow!", "ふってみて…雪がふるよ！"),
                 dome, (defs, b), body, over=over, guide=False, answer_points=28,
                 anim_before=(snowfall(189, 10), 0.5))


def stage190():
    defs, b = background("#e8dcff", "#faf6ff", 190, "#ffffff")
    body = shadow(560, 1480, 220, 22)
    body += tube("M470 620 L470 1200", "#ffd23f", 70) + tube("M470 620 Q480 540 560 520", "#ffd23f", 34)
    body += rect(545, 500, 60, 34, INK, 10, 0)
    body += tube("M690 1200 L710 960", "#ffd23f", 80)
    body += path("M640 980 C650 900 700 860 800 850 L800 1010 C740 990 700 990 640 980 Z", "#ffd23f")
    body += ellipse(800, 930, 30, 82, "#f2b02a", 8)
    for y in (760, 860, 960, 1060):
        body += circle(470, y, 20, "#fff6c8", 7)
    bend = catmull([(470, 1200), (485, 1340), (580, 1410), (675, 1340), (690, 1200)], 10)
    over = tube(smooth_d(bend), "#ffd23f", 76)
    frames = note_frames([(860, 700, 0.9), (200, 800, 0.8), (880, 1250, 0.7)], "#c79bff")
    return Stage(190, ("Join up the saxophone!", "サックスの下をつなごう！",
                       "Smooth jazz!", "ジャズの時間だ〜！"),
                 bend, (defs, b), body, over=over, guide=False, answer_points=16, anim_after=(frames, 0.4))


# ---- 191 to 200 ------------------------------------------------------------------------

def stage191():
    defs, b = kitchen(191, "#fdf0dc", "#fffaf2", window=False)
    body = ellipse(450, 1240, 300, 50, "#ffffff") + ellipse(450, 1230, 240, 30, "#eef4ff", 0)
    body += ellipse(430, 1130, 110, 80, "#fff6ea") + path("M340 1120 Q430 1030 520 1120", "none", 7)
    for x in (370, 410, 450, 490):
        body += ink_line("M%d 1080 Q%d 1060 %d 1080" % (x, x + 20, x + 40), 6)
    # the hand holds one chopstick; the other is missing
    body += ink_line("M840 620 L470 1080", 34) + ink_line("M840 620 L470 1080", 20, "#e8c48a")
    body += ellipse(860, 690, 100, 80, "#ffd9bd") + ink_line("M800 660 Q780 700 810 720", 7)
    stick = [(880, 720), (520, 1130)]
    over = ink_line(path_d(stick), 34) + ink_line(path_d(stick), 20, "#e8c48a")
    over += ellipse(860, 690, 100, 80, "#ffd9bd") + ink_line("M800 660 Q780 700 810 720", 7)
    over += sparkles([(300, 950, 26), (600, 980, 22)])
    return Stage(191, ("Add the second chopstick!", "もう一本のおはしをかこう！",
                       "Got it! Gyoza time!", "つかめた！いただきます！"),
                 stick, (defs, b), body, over=over, guide=False)


def stage192():
    defs, b = kitchen(192, "#e0f4ff", "#f4fbff", "#dfe4f0", "#c9cfe0", False)
    body = rect(180, 1250, 720, 60, "#ffffff", 14) + ellipse(700, 1270, 160, 30, "#bfe6ff", 6)
    body += rect(330, 1180, 100, 80, "#cfd8e8", 16) + circle(330, 1170, 24, "#ff5e7e", 7)
    nozzle = (720, 880)
    body += rect(nozzle[0] - 22, nozzle[1] - 10, 44, 50, "#cfd8e8", 10) + ellipse(nozzle[0], nozzle[1] + 140, 12, 18,
                                                                                "#5cb8ff", 5)
    # A gooseneck from the base up over the nozzle and down into it, arched a little above the
    # nozzle; one arched higher reads as well.
    spout = catmull([(380, 1180), (385, 960), (440, 830), (560, 780), (675, 800), (720, 870)], 10)
    tall = catmull([(380, 1180), (380, 900), (430, 720), (550, 650), (670, 700), (720, 870)], 10)
    over = tube(smooth_d(spout), "#cfd8e8", 50) + rect(nozzle[0] - 22, nozzle[1] - 10, 44, 50, "#cfd8e8", 10)
    over += ink_line("M720 930 L710 1250", 26, "#5cb8ff", 'stroke-opacity="0.8"')
    frames = []
    for k in range(2):
        frames.append("".join(circle(700 + dx, 1230 - k * 20, 10, "#5cb8ff", 5) for dx in (-60, -20, 30, 70)))
    return Stage(192, ("Give the tap a spout!", "蛇口をつなげよう！",
                       "Splish! Time to wash up.", "ジャー！手をあらおう！"),
                 spout, (defs, b), body, over=over, guide=False, answer_points=20, anim_after=(frames, 0.3),
                 readings=[tall])


def stage193():
    defs, b = snow(193)
    body = shadow(520, 1260, 360, 20)
    body += rect(260, 1000, 520, 70, "#ff5e5e", 20) + rect(320, 1070, 24, 140, "#8a90ad", 6, 7) + rect(
        680, 1070, 24, 140, "#8a90ad", 6, 7)
    body += kid(440, 760, "#5cb8ff", "#8b5a3c", False, None)
    # the pull rope's ring waits where the runner's curl ends
    body += ink_line("M560 960 Q760 1000 862 1078", 8, "#ff5e7e") + circle(870, 1085, 18, "none", 8)
    runner = [(230, 1210), (780, 1210), (860, 1190), (900, 1130), (870, 1085)]
    runner = catmull(runner, 10)
    over = ink_line(smooth_d(runner[::2] + [runner[-1]]), 34) + ink_line(smooth_d(runner[::2] + [runner[-1]]), 18,
                                                                           "#ffd23f")
    over += kid(440, 760, "#5cb8ff", "#8b5a3c", True, None) + motion_marks([(180, 1150, 180), (180, 1060, 180)], 80)[0]
    return Stage(193, ("Give the sled a runner!", "そりにすべり木をつけよう！",
                       "Wheee! Down the hill!", "ヒャッホー！"),
                 runner, (defs, b), body, over=over, guide=False, answer_points=20)


def stage194():
    defs, b = sky(194, "#bfe8ff", "#f2fbff", False)
    b += rect(-20, 1150, 1120, 800, "#f3d9a4", 0, 0) + ellipse(540, 1160, 380, 80, "#e8c68a", 0)
    peg = rect(528, 800, 24, 360, "#8b5a3c", 8) + circle(540, 800, 18, "#ffd23f", 7)
    shoe = catmull([(410, 1110), (370, 900), (440, 760), (540, 720), (640, 760), (710, 900), (670, 1110)], 10)
    peg += ghost([(x + 20, y + 60) for x, y in shoe], 60, 0.1)
    body = kid(880, 1150, "#ff8fb3", "#3d3357", False, [(800, 1350), (960, 1350)])
    over = ink_line(smooth_d(shoe), 70) + ink_line(smooth_d(shoe), 50, "#b8bfd6")
    for t in (0.15, 0.3, 0.7, 0.85):
        x, y = resample(shoe, 101)[int(t * 100)]
        over += circle(x, y, 8, INK, 0)
    over += rect(528, 800, 24, 360, "#8b5a3c", 8) + circle(540, 800, 18, "#ffd23f", 7)
    over += sparkles([(300, 700, 30), (780, 680, 26)])
    low = dict(dy=200)
    return Stage(194, ("Horseshoe round the peg!", "くいに蹄鉄をかけよう！",
                       "Ringer! Three points!", "わなげ成功！３点！"),
                 moved(shoe, **low), (defs, b), transformed(peg, **low) + body, over=transformed(over, **low),
                 guide=False, answer_points=24)


def stage195():
    defs, b = sky(195, "#c9f0ff", "#f4fcff", True)
    cx, cy, r = 540, 720, 230
    grow = '<g transform="translate(540 720) scale(1.5) translate(-540 -720)">'
    body = grow + kid(540, 720, "#ff8fb3", "#8b5a3c", False, None) + "</g>"
    body += ghost(arc(cx, cy, r, 180, 360, 24), 50, 0.1)
    helmet = arc(cx, cy, r, 180, 360, 40)
    over = path("M%d %d A%d %d 0 0 1 %d %d Z" % (cx - r, cy, r, r, cx + r, cy), "#5cb8ff")
    over += ink_line("M%d %d L%d %d" % (cx - r - 10, cy, cx + r + 10, cy), 16)
    for x in (-120, 0, 120):
        over += ink_line("M%d %d L%s %d" % (cx + x, cy - 190, fmt(cx + x * 1.1), cy - 130), 12, "#ffffff")
    over += shine(cx - 110, cy - 140, 50, 20, -30)
    over += ink_line("M%d %d L%d %d M%d %d L%d %d" % (cx - 170, cy, cx - 60, cy + 120, cx + 170, cy, cx + 60, cy + 120),
                     8)
    over += sparkles([(240, 560, 28), (850, 580, 24)])
    return Stage(195, ("Put on the bike helmet!", "ヘルメットをかぶろう！",
                       "Safety first! Let's ride!", "安全第一！出発！"),
                 helmet, (defs, b), body, over=over, guide=False, answer_points=20)


def stage196():
    defs, b = sky(196, "#d9f3ff", "#f6fcff", True)
    cx, cy = 540, 1050
    body = rect(cx - 14, cy, 28, 500, "#c8874f", 6) + shadow(cx, 1560, 200, 24)
    body += circle(cx, cy, 210, "#5cb8ff") + circle(cx, cy, 140, "#ff5e5e") + circle(cx, cy, 70, "#ffd23f")
    body += ink_line("M%d %d L%d %d" % (cx + 20, cy - 20, cx + 200, cy - 200), 12, "#8b5a3c")
    body += poly([(cx + 200, cy - 200), (cx + 250, cy - 215), (cx + 215, cy - 250)], "#ff5e7e", 6)
    ring = arc(cx, cy, 300, 90, 450, 64)
    over = ink_line(smooth_d(ring[::2]), 150) + ink_line(smooth_d(ring[::2]), 130, "#ffffff") + circle(
        cx, cy, 210, "#5cb8ff") + circle(cx, cy, 140, "#ff5e5e") + circle(cx, cy, 70, "#ffd23f")
    over += ink_line("M%d %d L%d %d" % (cx + 20, cy - 20, cx + 200, cy - 200), 12, "#8b5a3c")
    over += poly([(cx + 200, cy - 200), (cx + 250, cy - 215), (cx + 215, cy - 250)], "#ff5e7e", 6)
    over += sparkles([(cx, cy - 400, 40), (cx - 330, cy - 330, 26), (cx + 340, cy - 320, 28)])
    return Stage(196, ("Finish the target!", "まとのいちばん外の輪をかこう！",
                       "Bullseye! Dead centre!", "ど真ん中！"),
                 ring, (defs, b), body, over=over, guide=False, answer_points=28)


def stage197():
    defs, b = sky(197, "#ffe6c9", "#fff8ee", True, "#ff9a7a", "#ff8060")
    body = ""
    for x in (480, 600):
        body += rect(x - 12, 820, 24, 640, "#ffffff", 6, 8)
    body += tube("M470 830 L610 830", "#ffd23f", 14)
    body += rect(700, 1280, 300, 110, "#5cb8ff", 30) + rect(700, 1280, 300, 30, "#8fd0ff", 14, 0)
    body += '<g transform="translate(200 1000) scale(0.55) translate(-200 -1000)">' + kid(
        200, 900, "#6fd46a", "#3d3357", False, [(120, 1100), (290, 1060)]) + "</g>"
    body += ink_line("M290 1280 L140 1020", 12, "#ff9a3d")
    vault = catmull([(300, 1250), (380, 900), (540, 720), (700, 850), (840, 1270)], 12)
    over = ink_line(smooth_d(vault[::2] + [vault[-1]]), 10, "#ffffff", 'stroke-dasharray="24 18"')
    over += circle(840, 1240, 40, "#ffd9bd") + eye(825, 1235, 7) + eye(855, 1235, 7) + sparkles(
        [(540, 620, 34), (380, 680, 22), (720, 660, 24)])
    frames = confetti(197, 12)
    return Stage(197, ("Vault over the bar!", "棒高とびでバーをこえよう！",
                       "Cleared it! Sky high!", "クリア！高いね〜！"),
                 vault, (defs, b), body, over=over, guide=False, answer_points=20, anim_after=(frames, 0.35))


def stage198():
    defs, b = background("#c9f3ff", "#effcff", 198, "#ffffff")
    b += rect(-20, 1380, 1120, 600, "#5cc8f0", 0, 0) + rect(-20, 1380, 1120, 30, "#8fdcf7", 0, 0)
    body = rect(120, 600, 220, 30, "#ff9a3d", 10) + rect(140, 630, 30, 760, "#ffffff", 6) + rect(
        290, 630, 30, 760, "#ffffff", 6)
    body += circle(230, 560, 40, "#ffd9bd") + eye(218, 555, 7) + eye(242, 555, 7) + rect(200, 590, 60, 30, "#ff5e7e", 10)
    body += ellipse(860, 1395, 110, 22, "#ffffff", 6, 'fill-opacity="0.7"')
    slide = catmull([(330, 620), (700, 700), (820, 860), (700, 1020), (380, 1060), (360, 1200), (620, 1320),
                     (860, 1380)], 10)
    # the plan of the slide, chalked in the air for the builders
    body += dashes(slide[::3] + [slide[-1]], INK, 8, 18, 22, 0.3)
    over = ink_line(smooth_d(slide[::2] + [slide[-1]]), 80) + ink_line(smooth_d(slide[::2] + [slide[-1]]), 60,
                                                                         "#ffd23f")
    over += ink_line(smooth_d(slide[::2] + [slide[-1]]), 16, "#8fdcf7", 'stroke-opacity="0.8"')
    over += path("M800 1390 L780 1300 L830 1350 L860 1270 L890 1350 L940 1300 L920 1390 Z", "#ffffff", 7)
    return Stage(198, ("Build the twisty slide!", "スライダーをつくろう！",
                       "Whoosh... splash!", "シューッ…ザブン！"),
                 slide, (defs, b), body, over=over, guide=False, answer_points=30)


def stage199():
    defs, b = background("#fff1c9", "#fffaee", 199, "#ffffff")
    body = shadow(540, 1200, 300, 26) + rect(290, 1000, 500, 160, "#ffd23f", 20)
    for x in (380, 540, 700):
        body += circle(x, 1080, 26, ("#ff5e7e", "#5cb8ff", "#6fd46a")[(x // 160) % 3], 7)
    peaks = [(360, 690), (540, 630), (720, 690)]
    for x, y in peaks:
        body += circle(x, y - 10, 26, "#ff5e7e", 8) + shine(x - 8, y - 18, 8, 5, -30, 0.8)
    crown = [(300, 1000), (360, 700), (450, 880), (540, 640), (630, 880), (720, 700), (780, 1000)]
    over = path(path_d(crown + [(780, 1010), (300, 1010)], True), "#ffd23f") + rect(290, 1000, 500, 160, "#ffd23f",
                                                                                    20)
    for x in (380, 540, 700):
        over += circle(x, 1080, 26, ("#ff5e7e", "#5cb8ff", "#6fd46a")[(x // 160) % 3], 7)
    for x, y in peaks:
        over += circle(x, y - 10, 26, "#ff5e7e", 8)
    over += sparkles([(220, 640, 30), (860, 620, 28), (540, 480, 36)])
    frames = twinkles([(200, 800, 30), (880, 820, 26), (540, 500, 34), (300, 1300, 24), (800, 1320, 28)], "#ffd23f")
    return Stage(199, ("Give the crown its points!", "王かんにギザギザをかこう！",
                       "Long live the king!", "王さまのできあがり！"),
                 crown, (defs, b), body, over=over, guide=False, answer_points=28, anim_after=(frames, 0.4))


def stage200():
    defs, b = sky(200, "#ffd6ec", "#fff4fa", True, "#a6e38a", "#86cf68")
    cx, cy, rx, ry = 540, 1450, 260, 560
    body = rect(420, 1180, 240, 260, "#ffd23f", 12) + rect(200, 1280, 220, 160, "#cfd8e8", 12) + rect(
        660, 1320, 220, 120, "#e8a860", 12)
    body += '<g transform="translate(540 930) scale(0.5) translate(-540 -930)">' + kid(
        540, 900, "#ff5e7e", "#8b5a3c", False, [(380, 800), (700, 800)]) + "</g>"
    colors = ["#ff5e7e", "#ffd23f", "#5cb8ff", "#6fd46a", "#c79bff", "#ff9a3d"]
    spots = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))) for a in range(190, 360, 32)]
    for (x, y), c in zip(spots, colors):
        body += ellipse(x, y, 44, 54, c) + shine(x - 14, y - 20, 10, 16, -25)
    arch = ellipse_points(cx, cy, rx, ry, 180, 360, 48)
    over = ink_line(smooth_d(arch[::2] + [arch[-1]]), 14, "#ffffff") + ink_line(smooth_d(arch[::2] + [arch[-1]]), 6)
    for i, a in enumerate(range(180, 361, 15)):
        x, y = cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))
        over += ellipse(x, y, 44, 54, colors[i % 6]) + shine(x - 14, y - 20, 10, 16, -25)
    over += '<g transform="translate(540 930) scale(0.5) translate(-540 -930)">' + kid(
        540, 900, "#ff5e7e", "#8b5a3c", True, [(380, 800), (700, 800)]) + "</g>"
    return Stage(200, ("Finish the balloon arch!", "風船アーチをしあげよう！",
                       "200 stages! Champion!", "200ステージ達成！"),
                 arch, (defs, b), body, over=over, guide=False, answer_points=24, anim_after=(confetti(200), 0.35))


STAGES = [stage181, stage182, stage183, stage184, stage185, stage186, stage187, stage188, stage189, stage190,
          stage191, stage192, stage193, stage194, stage195, stage196, stage197, stage198, stage199, stage200]
