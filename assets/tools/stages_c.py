"""Stages 17 to 25: music, archery, pets, treats and the farm."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room


def note(x, y, s=1.0, color="#ffffff"):
    return circle(x, y, 22 * s, color, 7) + ink_line("M%s %s L%s %s" % (fmt(x + 20 * s), fmt(y), fmt(x + 20 * s),
                                                                        fmt(y - 90 * s)), 8) + \
        ink_line("M%s %s Q%s %s %s %s" % (fmt(x + 20 * s), fmt(y - 90 * s), fmt(x + 60 * s), fmt(y - 70 * s),
                                          fmt(x + 55 * s), fmt(y - 30 * s)), 8)


def stage17():
    defs, b = background("#c9b6ff", "#f1ebff", 17, "#ffffff", (540, 960), 600)
    body = shadow(540, 1500, 230, 28, 0.15)
    body += path("M540 860 C700 860 720 960 680 1040 C800 1090 830 1250 760 1360 C700 1460 380 1460 320 1360 "
                 "C250 1250 280 1090 400 1040 C360 960 380 860 540 860 Z", "#ff9a4d")
    body += circle(540, 1130, 70, "#6b3f22") + rect(430, 1330, 220, 40, "#6b3f22", 10, 0)
    # A wide neck with six pegs and six bridge pins: five strings run, the second is missing.
    body += rect(460, 440, 160, 150, "#8b5a3c", 22) + rect(465, 570, 150, 560, "#7a4a2e", 8)
    strings = [485, 507, 529, 551, 573, 595]
    missing = strings[1]
    for i, y in enumerate((480, 520, 560)):
        body += rect(423, y - 12, 40, 24, "#ffd23f", 10, 6) + rect(617, y - 12, 40, 24, "#ffd23f", 10, 6)
    for y in range(660, 1110, 90):
        body += ink_line("M467 %d L613 %d" % (y, y), 6, "#d9b98c")
    body += rect(440, 1325, 200, 50, "#6b3f22", 12, 8)
    for x in strings:
        body += circle(x, 1350, 7, "#fff6d8", 0)
        body += circle(x, 472, 6, "#fff6d8", 0)
        if x != missing:
            body += ink_line("M%d 472 L%d 1350" % (x, x), 7, "#fff6d8")
    over = ink_line("M%d 472 L%d 1350" % (missing, missing), 7, "#fff6d8")
    frames = []
    for k in range(2):
        f = note(260, 760 - k * 40, 1.0) + note(820, 700 + k * 40, 0.9) + note(200, 1080 + k * 30, 0.8)
        frames.append(f)
    return Stage(17, ("Add the last guitar string!", "ギターに弦をはろう！", "Let's play a song!",
                      "さあ、演奏しよう！"), [(missing, 480), (missing, 1342)], (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.45))


def stage18():
    defs, b = sky(18, "#9fe0c6", "#e9fff5", True, "#8fd66f", "#74c257")
    body = shadow(540, 1480, 200, 24, 0.14)
    # target on the right
    for i, c in enumerate(("#ffffff", "#ff5e5e", "#ffffff", "#ff5e5e")):
        body += circle(860, 1000, 130 - i * 32, c, 8)
    body += rect(845, 1130, 30, 330, "#a2703f", 0, 8)
    bow = "M420 560 C250 760 250 1240 420 1440"
    body += ink_line(bow, 46) + ink_line(bow, 26, "#c8874f")
    body += rect(395, 975, 50, 50, "#ff6f61", 10, 8)
    body += ink_line("M430 1000 L730 1000", 12) + poly([(730, 975), (780, 1000), (730, 1025)], "#9aa0a6", 8)
    body += poly([(430, 1000), (400, 970), (370, 970), (400, 1000), (370, 1030), (400, 1030)], "#7ad3ff", 7)
    string = [(425, 565), (425, 1435)]
    over = ink_line(path_d(string), 7)
    return Stage(18, ("String the bow!", "弓に弦をはろう！", "Ready, aim, bullseye!", "ねらって、命中！"),
                 string, (defs, b), body, over=over, guide=False)


def stage19():
    defs, b = sky(19, "#a8dcff", "#eef8ff", True, "#a6e38a", "#86cf68")
    body = shadow(740, 1420, 200, 26, 0.16)
    # the child who walks the dog
    body += shadow(240, 1420, 120, 20, 0.16)
    body += rect(195, 1330, 36, 90, "#5b6bd6", 14) + rect(250, 1330, 36, 90, "#5b6bd6", 14)
    body += path("M170 1340 L190 1150 C200 1110 280 1110 290 1150 L310 1340 Z", "#ffd23f")
    body += ink_line("M280 1170 L335 1105", 30) + ink_line("M280 1170 L335 1105", 14, "#ffd23f")
    body += circle(340, 1098, 24, "#ffd9bd")
    body += circle(240, 1020, 90, "#ffd9bd")
    body += path("M150 1010 C140 920 220 900 260 930 C300 900 350 950 330 1000 C300 970 230 960 150 1010 Z",
                 "#6b3f22", 8)
    body += eye(215, 1030, 11) + eye(270, 1030, 11) + blush(195, 1065, 16, 10) + blush(290, 1065, 16, 10)
    body += ink_line("M228 1068 Q242 1080 256 1068", 6)
    # a puppy
    body += ellipse(760, 1290, 170, 110, "#f5d7a8")
    for x in (650, 720, 800, 870):
        body += rect(x - 24, 1330, 48, 100, "#f5d7a8", 20)
    body += path("M920 1230 C990 1180 1000 1140 980 1110", "none") + ink_line("M920 1240 Q990 1190 975 1120", 26) + \
        ink_line("M920 1240 Q990 1190 975 1120", 10, "#f5d7a8")
    body += circle(640, 1110, 110, "#f5d7a8")
    body += ellipse(560, 1090, 40, 80, "#c8874f") + ellipse(720, 1080, 40, 80, "#c8874f")
    body += eye(610, 1095, 13) + eye(670, 1095, 13) + ellipse(640, 1140, 22, 16, INK, 0)
    body += ink_line("M620 1170 Q640 1185 660 1170", 7) + blush(590, 1150, 18, 11) + blush(695, 1150, 18, 11)
    body += ink_line("M560 1200 Q640 1240 720 1200", 20, "#ff5e5e") + circle(640, 1232, 16, "#ffd23f", 6)
    leash = [(342, 1095), (420, 1170), (520, 1225), (635, 1238)]
    over = ink_line(smooth_d(leash), 22) + ink_line(smooth_d(leash), 10, "#ff6f61")
    over += circle(340, 1098, 24, "#ffd9bd")
    return Stage(19, ("Walk the dog on a leash!", "わんちゃんにリードをつけよう！", "Off for a walk!",
                      "さあ、おさんぽ！"), catmull(leash), (defs, b), body, over=over, guide=False)


def stage20():
    defs, b = kitchen(20, "#d8f1ff", "#f2fbff", "#ffb3c7", "#f598b0", window=False)
    body = shadow(540, 1252, 170, 22, 0.2)
    glass = "M370 760 L710 760 C700 960 640 1120 575 1150 L575 1215 L505 1215 L505 1150 C440 1120 380 960 370 760 Z"
    body += path(glass, "#eaf7ff")
    body += path("M385 860 L695 860 C680 980 630 1090 575 1130 L505 1130 C450 1090 400 980 385 860 Z",
                 "#ff8fb3", 0)
    body += path("M378 800 L702 800 C700 830 698 845 695 860 L385 860 C382 845 380 830 378 800 Z", "#fff3d6", 0)
    body += path("M395 940 L685 940 C678 965 670 985 660 1000 L420 1000 C410 985 402 965 395 940 Z",
                 "#fff3d6", 0)
    body += path(glass, "none") + ellipse(540, 1230, 130, 22, "#eaf7ff")
    body += path("M390 770 C380 680 470 640 540 680 C610 640 700 680 690 770 Z", "#fffaf0")
    for x, y in ((470, 900), (600, 910), (540, 1060)):
        body += circle(x, y, 16, "#ff3d5a", 0)
    body += circle(470, 650, 30, "#ff3d5a", 8) + ink_line("M470 622 Q480 590 505 580", 6)
    body += shine(405, 900, 12, 70, -8, 0.6)
    # The spoon's bowl stands upright in the cream with the stub of its neck: the handle
    # goes straight up out of the glass.
    defs += linear("steel", [(0, "#f4f7fb"), (1, "#aeb9c7")], 0, 0, 1, 1)
    body += ellipse(640, 712, 50, 72, "url(#steel)", 10)
    body += ellipse(628, 700, 22, 40, "#ffffff", 0, 'fill-opacity="0.6"')
    body += tube("M640 642 L640 626", "#cfd8e3", 26)
    handle = [(640, 630), (640, 380)]
    under = ""
    over = tube(path_d(handle), "#cfd8e3", 28) + ellipse(640, 380, 26, 26, "#cfd8e3", 10)
    return Stage(20, ("Give the spoon a handle!", "スプーンに持ち手をつけよう！", "Yum, parfait time!",
                      "パフェいただきます！"), handle, (defs, b), body, under=under, over=over, guide=False)


def monkey(cx, cy):
    m = ink_line("M%d %d L%d %d" % (cx, cy - 70, cx, cy - 10), 10)
    m += circle(cx, cy + 70, 70, "#b5835a") + circle(cx - 70, cy + 60, 28, "#b5835a") + \
        circle(cx + 70, cy + 60, 28, "#b5835a")
    m += ellipse(cx, cy + 85, 48, 40, "#f2d0a4", 0) + eye(cx - 20, cy + 60, 10) + eye(cx + 20, cy + 60, 10)
    m += ink_line("M%d %d Q%d %d %d %d" % (cx - 16, cy + 100, cx, cy + 112, cx + 16, cy + 100), 6)
    m += ellipse(cx, cy + 200, 60, 70, "#b5835a")
    m += ink_line("M%d %d L%d %d" % (cx - 45, cy + 160, cx - 10, cy - 10), 22, "#b5835a") + \
        ink_line("M%d %d L%d %d" % (cx + 45, cy + 160, cx + 10, cy - 10), 22, "#b5835a")
    m += circle(cx, cy - 80, 26, "#9aa0a6")
    return m


def stage21():
    defs, b = sky(21, "#8fd3ff", "#e6f7ff", True, "#8fd66f", "#74c257")
    body = shadow(180, 1480, 140, 20, 0.15) + shadow(900, 1500, 140, 20, 0.15)
    body += rect(150, 640, 60, 860, "#a2703f", 10) + rect(100, 640, 180, 36, "#c8874f", 10)
    body += rect(880, 1140, 50, 360, "#a2703f", 10) + rect(830, 1140, 150, 36, "#c8874f", 10)
    body += path("M60 620 C20 470 160 360 260 430 C360 380 400 560 320 620 Z", "#6fd46a")
    line = [(250, 640), (880, 1140)]
    t = 0.5
    px, py = 250 + (880 - 250) * t, 640 + (1140 - 640) * t
    body += monkey(px, py + 105)
    over = ink_line(path_d(line), 9)
    return Stage(21, ("Hook up the zip line!", "ジップラインをはろう！", "Zoom! What a ride!",
                      "びゅーん！さいこう！"), line, (defs, b), body, over=over, guide=False)


def stage22():
    defs, b = sky(22, "#ffd6e6", "#fff4f8", False)
    b += cloud(820, 1400, 1.2) + cloud(240, 1320, 0.9)
    body = shadow(540, 1380, 180, 24, 0.12)
    # The far wing, raised behind the back: the near one, missing, is its twin in front.
    far = [(640, 800), (580, 700), (510, 610), (470, 615), (470, 690), (520, 780), (590, 830)]
    body += path(smooth_d(far, True), "#3f9ae0", 10)
    body += ink_line("M495 640 Q540 690 570 770 M485 690 Q520 730 545 790", 6)
    body += poly([(330, 1040), (230, 980), (250, 1090)], "#5cb8ff")
    body += circle(540, 1000, 230, "#5cb8ff") + ellipse(580, 1090, 140, 110, "#cfeaff", 0)
    body += eye(640, 920, 18) + blush(690, 990, 28, 16)
    body += poly([(755, 960), (835, 990), (755, 1020)], "#ffb12e", 8)
    body += path("M520 780 C500 720 540 700 560 770 C570 710 620 720 590 785 Z", "#ff8fb3", 8)
    wing = [(500, 905), (440, 860), (370, 815), (332, 830), (342, 890), (410, 950), (500, 985)]
    dense = catmull(wing)
    over = path(smooth_d(wing, True), "#8fd0ff", 10)
    for (x0, y0), (x1, y1) in (((365, 840), (470, 930)), ((355, 890), (450, 960))):
        over += ink_line("M%d %d Q%d %d %d %d" % (x0, y0, (x0 + x1) / 2 + 15, (y0 + y1) / 2 - 25, x1, y1), 6)
    return Stage(22, ("Give the bird a wing!", "小鳥につばさをかこう！", "Flap flap, up it goes!",
                      "パタパタ、とべたね！"), dense, (defs, b), body, over=over, guide=False, margin=110)


def stage23():
    defs, b = room(23, "#ffe0ec", "#fff4f8", "#d9b3ff", "#c499f0")
    b += ink_line("M0 430 Q270 520 540 430 T1080 430", 8, "#ff8fb3")
    for i, x in enumerate(range(90, 1080, 150)):
        b += poly([(x - 30, 470 + (i % 2) * 10), (x + 30, 470 + (i % 2) * 10), (x, 540)],
                  ["#ffd23f", "#7ad3ff", "#9ee07a"][i % 3], 6)
    body = shadow(540, 1440, 320, 36, 0.18)
    body += ellipse(540, 1420, 330, 40, "#ffffff")
    body += rect(270, 1180, 540, 230, "#ffb3cb", 30) + rect(270, 1180, 540, 70, "#ffffff", 30, 0)
    body += rect(320, 1040, 440, 170, "#ff8fb3", 26) + rect(320, 1040, 440, 50, "#ffffff", 26, 0)
    for x in range(340, 760, 60):
        body += circle(x, 1250, 14, "#ffffff", 0) + circle(x + 30, 1120, 10, "#ffd23f", 0)
    body += rect(515, 830, 50, 215, "#7ad3ff", 10)
    for y in (870, 930, 990):
        body += ink_line("M515 %d L565 %d" % (y + 15, y - 5), 10, "#ffffff")
    body += ink_line("M540 830 L540 800", 8)
    flame = [(540, 795), (505, 760), (500, 700), (540, 610), (580, 700), (575, 760), (540, 795)]
    dense = catmull(flame)
    over = path(smooth_d(flame, True), "#ffb12e", 10) + \
        path("M540 780 C520 760 515 730 540 680 C565 730 560 760 540 780 Z", "#ffe14d", 0)
    frames = []
    for k in range(2):
        s = 1.0 + 0.15 * k
        frames.append('<ellipse cx="540" cy="720" rx="%s" ry="%s" fill="#fff3a0" fill-opacity="0.35"/>'
                      % (fmt(110 * s), fmt(140 * s)) + sparkle(420 - k * 20, 640, 26, "#fff6b0")
                      + sparkle(670 + k * 20, 620, 20, "#fff6b0"))
    return Stage(23, ("Light the birthday candle!", "ろうそくに火をつけよう！", "Happy birthday!",
                      "お誕生日おめでとう！"), dense, (defs, b), body, over=over, guide=False,
                 anim_after=(frames, 0.3))


def stage24():
    defs, b = background("#bff0ea", "#effffc", 24, "#ffffff")
    body = shadow(540, 1450, 120, 18, 0.14)
    cone = [(395, 960), (540, 1400), (685, 960)]
    under = poly(cone, "#f0b866")
    for i in range(1, 5):
        under += ink_line("M%d 960 L%d %d" % (395 + i * 40, 540 + i * 8, 1400 - i * 70), 6, "#c98a3a")
        under += ink_line("M%d 960 L%d %d" % (685 - i * 40, 540 - i * 8, 1400 - i * 70), 6, "#c98a3a")
    under += ink_line(path_d(cone), 10)
    body += circle(540, 660, 150, "#ffb3cb") + shine(480, 600, 24, 44, -30)
    body += path("M360 900 C330 760 440 720 540 760 C640 720 750 760 720 900 Q680 940 640 900 Q590 950 540 905 "
                 "Q490 950 440 900 Q400 940 360 900 Z", "#fff3d6")
    body += eye(495, 830, 12) + eye(585, 830, 12) + ink_line("M520 860 Q540 875 560 860", 7)
    body += blush(470, 860, 18, 11) + blush(610, 860, 18, 11)
    for x, y, c in ((500, 580, "#7ad3ff"), (590, 620, "#ffd23f"), (520, 700, "#9ee07a"), (600, 540, "#ff6f61")):
        body += rect(x - 14, y - 5, 28, 10, c, 5, 0, 'transform="rotate(30 %d %d)"' % (x, y))
    body += circle(540, 505, 28, "#ff3d5a", 8)
    return Stage(24, ("Ice cream needs a cone!", "アイスにコーンをつけよう！", "Two scoops of happy!",
                      "ダブルでしあわせ！"), cone, (defs, b), body, under=under, guide=False)


def stage25():
    defs, b = sky(25, "#ffe3b8", "#fff7ea", True, "#a6e38a", "#86cf68")
    b += rect(60, 1280, 960, 24, "#c8874f", 0, 6) + rect(60, 1360, 960, 24, "#c8874f", 0, 6)
    for x in range(80, 1040, 120):
        b += rect(x, 1240, 28, 240, "#d9a066", 6, 6)
    body = shadow(520, 1470, 280, 30, 0.18)
    for x in (360, 440, 600, 680):
        body += rect(x - 28, 1300, 56, 160, "#ffa3b8", 20)
    body += ellipse(520, 1200, 260, 180, "#ffb3c7")
    body += poly([(300, 980), (280, 900), (360, 950)], "#ff8fb3") + poly([(420, 950), (450, 880), (480, 960)],
                                                                         "#ff8fb3")
    body += circle(350, 1100, 140, "#ffb3c7")
    body += ellipse(280, 1140, 56, 42, "#ff8fb3") + ellipse(265, 1140, 9, 15, INK, 0) + ellipse(295, 1140, 9, 15,
                                                                                               INK, 0)
    body += eye(310, 1050, 13) + eye(390, 1050, 13) + blush(400, 1110, 22, 13)
    # A small curl: drawn bigger it still reads and passes.
    tail = [(775, 1160), (830, 1140), (860, 1100), (840, 1065), (810, 1080), (825, 1120), (875, 1125),
            (915, 1095), (945, 1045)]
    dense = catmull(tail)
    over = ink_line(smooth_d(tail), 30) + ink_line(smooth_d(tail), 12, "#ffb3c7")
    return Stage(25, ("Give the piggy a curly tail!", "ぶたさんにくるりんしっぽ！", "Oink oink, so cute!",
                      "ブーブー、かわいい！"), dense, (defs, b), body, under="", over=over, guide=False, margin=100)


STAGES = [stage17, stage18, stage19, stage20, stage21, stage22, stage23, stage24, stage25]
