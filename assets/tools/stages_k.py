"""Stages 161 to 180: vehicles, toy tracks, instruments, sport and the classroom globe."""
from stagekit import *
from stages_a import sky, kitchen
from stages_b import room
from stages_f import twinkles
from stages_j import (dashes, guide_dots, start_dot, note_frames, puffs, motion_marks, face, sparkles, ellipse_points,
                      school, kid)


def wheel(cx, cy, r, fill="#3d4a7a"):
    return circle(cx, cy, r, fill) + circle(cx, cy, r * 0.45, "#cfd8e8", 8)


def ghost(points, width=40, opacity=0.13):
    """A soft shadow on the wall or the ground where the missing part will be."""
    return ink_line(smooth_d(points), width, INK, 'stroke-opacity="%s"' % opacity)


# ---- 161 to 170 ------------------------------------------------------------------------

def stage161():
    defs, b = sky(161, "#a9e0ff", "#eef9ff", True)
    blade = [(170, 650), (910, 650)]
    body = ellipse(540, 1440, 300, 40, INK, 0, 'fill-opacity="0.14"')
    body += ghost([(250, 1410), (830, 1410)], 26, 0.12)
    body += rect(360, 1380, 360, 20, "#8a90ad", 8, 8) + rect(400, 1320, 18, 60, "#8a90ad", 4, 6) + rect(
        660, 1320, 18, 60, "#8a90ad", 4, 6)
    body += rect(760, 1020, 260, 50, "#ff6f8f", 20) + rect(990, 950, 40, 120, "#ff6f8f", 14)
    body += circle(1010, 960, 46, "none", 8, 'stroke-dasharray="20 16"')
    body += ellipse(540, 1080, 270, 210, "#ff6f8f") + path("M360 1010 Q380 900 540 890 L540 1080 L330 1080 Z",
                                                           "#bfe6ff", 8)
    body += shine(440, 960, 60, 24, -20) + face(650, 1080, 0.6)
    body += rect(520, 660, 40, 220, "#8a90ad", 10) + circle(540, 650, 30, "#ffd23f")
    over = tube(path_d(blade), "#5a5f7a", 30) + circle(540, 650, 30, "#ffd23f")
    frames = motion_marks([(170, 590, 200), (900, 590, -20), (150, 720, 160), (920, 720, 20)], 70)
    return Stage(161, ("Add the rotor blade!", "プロペラをつけよう！",
                       "Whirr! Up, up and away!", "ブルルン！空へ出発！"),
                 blade, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.25))


def tow_truck(x, y):
    s = rect(x, y - 170, 200, 170, "#ffd23f", 24) + rect(x + 30, y - 145, 110, 80, "#bfe6ff", 12, 8)
    s += rect(x + 180, y - 80, 180, 80, "#ffb43f", 14)
    s += ink_line("M%d %d L%d %d" % (x + 300, y - 80, x + 380, y - 150), 16) + ink_line(
        "M%d %d L%d %d" % (x + 380, y - 150, x + 420, y - 90), 10)
    return s + wheel(x + 60, y + 10, 50) + wheel(x + 280, y + 10, 50) + rect(x + 70, y - 200, 60, 30, "#ff5e7e", 10, 8)


def stage162():
    defs, b = sky(162, "#bfe8ff", "#f2fbff", False)
    b += rect(-20, 1450, 1120, 700, "#9aa3bf", 0, 0) + rect(-20, 1450, 1120, 24, "#c9cfe0", 0, 0)
    for x in range(40, 1080, 200):
        b += rect(x, 1620, 110, 18, "#ffffff", 6, 0)
    body = shadow(220, 1300, 200, 20) + shadow(870, 1300, 190, 20)
    body += tow_truck(-30, 1250)
    body += circle(392, 1165, 14, "#8a90ad", 6)
    # the car that broke down, a little sad
    body += path("M690 1250 L690 1150 Q700 1090 780 1080 L880 1030 Q980 1030 1010 1100 L1080 1120 L1080 1250 Z",
                 "#5cb8ff")
    body += path("M800 1090 L880 1050 Q950 1050 970 1100 Z", "#bfe6ff", 8) + wheel(780, 1260, 50) + wheel(
        1000, 1260, 50)
    body += circle(700, 1175, 14, "#8a90ad", 6)
    body += ink_line("M820 1170 Q850 1190 880 1170", 7) + eye(800, 1140, 10) + eye(900, 1140, 10)
    # pulled taut: the truck is already moving off
    rope = [(392, 1165), (700, 1175)]
    over = ink_line(path_d(rope), 16) + ink_line(path_d(rope), 7, "#ffd23f")
    over += path("M820 1180 Q850 1160 880 1180", "none", 0) + rect(810, 1160, 80, 30, "#5cb8ff", 0, 0)
    over += ink_line("M820 1170 Q850 1150 880 1170", 7) + sparkles([(540, 1080, 30), (300, 980, 22), (780, 960, 24)])
    low = dict(dy=200)
    return Stage(162, ("Tow the car with a rope!", "ロープで車をひっぱろう！",
                       "Phew, off to the garage!", "ふう、これで修理に行けるね！"),
                 moved(rope, **low), (defs, b), transformed(body, **low), over=transformed(over, **low),
                 guide=False)


def stage163():
    defs, b = school(163, "#ffeccf", "#fffaf0")
    body = shadow(540, 1470, 360, 24)
    body += rect(200, 460, 680, 980, "#ffffff", 16) + rect(200, 460, 680, 980, "none", 16)
    for y in range(560, 1400, 100):
        body += ink_line("M240 %d L840 %d" % (y, y), 4, "#d6e8ff")
    # a drawing of an apple and the box to tick beside it
    body += circle(380, 700, 90, "#ff6b6b") + ink_line("M380 610 Q390 570 410 560", 9) + path(
        "M395 600 C430 560 470 580 460 600 Z", "#6fd46a", 7)
    body += rect(380, 880, 320, 320, "#fff6d6", 20, 10)
    body += circle(800, 560, 40, "#ffd23f", 8) + face(800, 555, 0.35)
    tick = [(430, 1030), (520, 1140), (690, 880)]
    over = ink_line(path_d(tick), 44, "#ff5e7e") + sparkle(790, 820, 40, "#ffd23f") + sparkles(
        [(300, 1300, 24), (760, 1320, 20)])
    frames = twinkles([(300, 900, 30), (790, 1000, 26), (620, 1300, 24)], "#ffd23f")
    return Stage(163, ("Tick the box: that's right!", "正解！チェックをつけよう！",
                       "Well done! Full marks!", "よくできました！"),
                 tick, (defs, b), body, over=over, guide=False, anim_after=(frames, 0.4))


def fire_engine(x, y):
    s = rect(x, y - 200, 420, 200, "#ff5e5e", 24) + rect(x + 300, y - 300, 140, 300, "#ff5e5e", 24)
    s += rect(x + 330, y - 270, 90, 90, "#bfe6ff", 12, 8) + rect(x + 40, y - 240, 240, 30, "#dfe4f0", 8, 8)
    for k in range(5):
        s += ink_line("M%d %d L%d %d" % (x + 70 + k * 45, y - 240, x + 70 + k * 45, y - 210), 6)
    s += rect(x + 350, y - 330, 50, 30, "#5cb8ff", 10, 8)
    return s + wheel(x + 90, y + 10, 56) + wheel(x + 340, y + 10, 56)


def stage164():
    defs, b = sky(164, "#ffd9c2", "#fff4ea", True)
    # the house, a flame in its window
    b += rect(640, 700, 360, 650, "#fff1d6", 10, 10) + poly([(620, 710), (820, 540), (1020, 710)], "#c8874f")
    body = rect(720, 780, 180, 170, "#ffe27a", 14) + path(
        "M810 940 C740 920 750 850 790 820 C790 860 810 860 815 840 C830 810 820 790 850 780 C870 840 880 900 810 940 Z",
        "#ff6b3d", 7)
    body += rect(740, 1100, 120, 250, "#c8874f", 14)
    body += shadow(260, 1440, 260, 24) + fire_engine(40, 1400)
    # the firefighter holding the nozzle up
    body += rect(430, 1150, 70, 170, "#ffd23f", 24) + circle(465, 1110, 46, "#ffd9bd") + rect(420, 1060, 90, 30,
                                                                                              "#ff5e5e", 12)
    body += eye(450, 1110, 8) + eye(480, 1110, 8)
    body += rect(480, 1030, 40, 80, "#8a90ad", 10, 8, 'transform="rotate(30 500 1110)"')
    # The nozzle is aimed at the window: the jet arcs from it onto the flame.
    water = [(543, 1035), (585, 950), (640, 885), (705, 845), (765, 835), (815, 852)]
    dense = catmull(water)
    over = ink_line(smooth_d(water), 50, "#5cb8ff", 'stroke-opacity="0.9"') + ink_line(smooth_d(water), 16,
                                                                                         "#dff3ff")
    over += rect(720, 780, 180, 170, "#bfe6ff", 14) + ink_line("M810 780 L810 950 M720 865 L900 865", 10, "#ffffff")
    drops = []
    for k in range(2):
        drops.append("".join(circle(x + k * 12, y + k * 30, 12, "#5cb8ff", 5) for x, y in
                             ((700, 980), (760, 1010), (850, 990), (900, 1030), (640, 960))[k::1]))
    return Stage(164, ("Spray water on the fire!", "ホースで火を消そう！",
                       "Fire's out! Hooray!", "火が消えた！ばんざい！"),
                 dense, (defs, b), body, over=over, guide=False, answer_points=20, anim_after=(drops, 0.3))


def sleepers(points, every=55):
    s = ""
    for i in range(0, len(points) - 1):
        pass
    dense = resample(points, max(2, int(length(points) / every)))
    for i, (x, y) in enumerate(dense):
        j = min(i + 1, len(dense) - 1)
        k = max(i - 1, 0)
        dx, dy = dense[j][0] - dense[k][0], dense[j][1] - dense[k][1]
        l = math.hypot(dx, dy) or 1
        nx, ny = -dy / l * 70, dx / l * 70
        s += ink_line("M%s %s L%s %s" % (fmt(x - nx), fmt(y - ny), fmt(x + nx), fmt(y + ny)), 30) + ink_line(
            "M%s %s L%s %s" % (fmt(x - nx), fmt(y - ny), fmt(x + nx), fmt(y + ny)), 16, "#c8874f")
    return s


def rails(points):
    s = ""
    for off in (-42, 42):
        line = []
        for i, (x, y) in enumerate(points):
            j, k = min(i + 1, len(points) - 1), max(i - 1, 0)
            dx, dy = points[j][0] - points[k][0], points[j][1] - points[k][1]
            l = math.hypot(dx, dy) or 1
            line.append((x - dy / l * off, y + dx / l * off))
        s += ink_line(path_d(line), 20) + ink_line(path_d(line), 8, "#cfd8e8")
    return s


def toy_engine(x, y, happy=False):
    s = rect(x - 80, y - 60, 160, 130, "#5cb8ff", 20) + rect(x - 60, y - 150, 90, 100, "#ff6f8f", 16)
    s += rect(x + 20, y - 140, 40, 80, "#ffd23f", 10) + circle(x - 15, y - 100, 28, "#bfe6ff", 7)
    s += circle(x - 50, y + 75, 30, "#3d4a7a") + circle(x + 50, y + 75, 30, "#3d4a7a")
    return s + face(x, y, 0.4, happy)


def stage165():
    defs, b = room(165, "#dff4d9", "#f5fff1", "#c9e7a8", "#b0d68a")
    track = [(300, 1440), (300, 1000)] + arc(540, 1000, 240, 180, 360, 36)[1:] + [(780, 1440)]
    track = resample(track, 80)
    body = sleepers(track) + rails([(300, 1620), (300, 1445)]) + rails([(780, 1445), (780, 1620)])
    body += toy_engine(300, 1560)
    # the station at the far end
    body += rect(840, 1480, 200, 150, "#ffe27a", 10) + poly([(820, 1490), (940, 1400), (1060, 1490)], "#ff6f8f")
    over = ink_line(path_d(track), 30, INK, 'stroke-opacity="0.12"') + rails(track) + toy_engine(300, 1560, True)
    frames = puffs([(250, 1340, 46), (330, 1280, 36), (270, 1220, 28)])
    return Stage(165, ("Lay the curved rails!", "カーブにレールをしこう！",
                       "Choo choo! All aboard!", "シュッシュッポッポ！出発進行！"),
                 track, (defs, b), body, over=over, guide=False, answer_points=26, anim_after=(frames, 0.4))


def juggling(frames_count=2):
    frames = []
    spots = [(360, 470), (540, 380), (720, 470)]
    colors = ["#ff5e7e", "#ffd23f", "#5cb8ff"]
    for k in range(frames_count):
        f = ""
        for i, (x, y) in enumerate(spots):
            j = (i + k) % 3
            f += circle(spots[j][0], spots[j][1] + (30 if k else 0), 30, colors[i])
        frames.append(f)
    return frames


def stage166():
    defs, b = background("#ffe3f1", "#fff7fb", 166, "#ffffff")
    cx, cy, r = 540, 1150, 260
    body = shadow(cx, cy + r + 20, 200, 24)
    for a in range(0, 360, 30):
        body += ink_line("M%d %d L%s %s" % (cx, cy, fmt(cx + (r - 20) * math.cos(math.radians(a))),
                                            fmt(cy + (r - 20) * math.sin(math.radians(a)))), 6, "#8a90ad")
    body += rect(cx - 12, 760, 24, cy - 760, "#8a90ad", 6, 8) + circle(cx, cy, 34, "#ffd23f")
    body += rect(cx - 110, cy - 12, 90, 24, "#3d4a7a", 8, 0) + rect(cx + 20, cy - 12, 90, 24, "#3d4a7a", 8, 0)
    # the rider, balancing
    body += ellipse(cx, 760, 80, 24, "#ff6f8f")
    body += ink_line("M500 760 L460 1000 M580 760 L620 1000", 26, "#3d4a7a")
    body += path("M440 760 Q430 610 470 580 L610 580 Q650 610 640 760 Z", "#ffd23f")
    body += ink_line("M460 620 L340 520 M620 620 L740 520", 22, "#ffd9bd")
    body += circle(cx, 500, 80, "#ffd9bd") + face(cx, 510, 0.55) + circle(cx, 540, 16, "#ff5e7e", 0)
    body += path("M470 450 L540 340 L610 450 Z", "#5cb8ff", 8) + circle(540, 340, 16, "#ffd23f", 6)
    tyre = arc(cx, cy, r, 90, 450, 72)
    over = ink_line(smooth_d(tyre[::2]), 66) + ink_line(smooth_d(tyre[::2]), 46, "#3d4a7a") + ink_line(
        smooth_d(arc(cx, cy, r - 18, 200, 250, 10)), 8, "#8a90ad")
    over += circle(cx, cy, 34, "#ffd23f")
    return Stage(166, ("Add the unicycle wheel!", "一輪車にタイヤをつけよう！",
                       "One wheel, three balls!", "すごい！一輪車でジャグリング！"),
                 tyre, (defs, b), body, over=over, guide=False, answer_points=28, anim_after=(juggling(), 0.35))


def toy_car(x, y, color, angle=0):
    g = '<g transform="rotate(%s %s %s)">' % (fmt(angle), fmt(x), fmt(y))
    g += rect(x - 55, y - 30, 110, 60, color, 18) + rect(x - 25, y - 24, 45, 48, "#bfe6ff", 10, 6)
    g += rect(x - 50, y - 44, 30, 14, INK, 5, 0) + rect(x + 20, y - 44, 30, 14, INK, 5, 0)
    g += rect(x - 50, y + 30, 30, 14, INK, 5, 0) + rect(x + 20, y + 30, 30, 14, INK, 5, 0)
    return g + "</g>"


def stage167():
    defs, b = background("#d6f2c4", "#f1fbe9", 167, "#ffffff")
    cx, cy, rx, ry = 540, 960, 340, 230
    body = ellipse(cx, cy, rx - 95, ry - 95, "#8fd07a", 8)
    body += circle(cx, cy - 30, 60, "#ffd23f") + rect(cx - 20, cy + 20, 40, 70, "#ffd23f", 8)
    body += rect(cx - 60, cy + 90, 120, 30, "#c8874f", 8)
    cars = [(90, "#ff5e7e"), (175, "#5cb8ff"), (265, "#6fd46a"), (355, "#ffb43f")]
    for a, c in cars:
        x, y = cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))
        ang = math.degrees(math.atan2(ry * math.cos(math.radians(a)), -rx * math.sin(math.radians(a))))
        body += toy_car(x, y, c, ang)
    oval = ellipse_points(cx, cy, rx, ry, 90, 450, 96)
    over = ink_line(smooth_d(oval[::2]), 150) + ink_line(smooth_d(oval[::2]), 130, "#7a809e")
    over += ink_line(smooth_d(oval[::2]), 6, "#ffffff", 'stroke-dasharray="30 30"')
    over += ink_line("M540 %d L%d %d" % (cy + ry - 65, 540, cy + ry + 65), 14, "#ffffff")
    for a, c in cars:
        x, y = cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a))
        ang = math.degrees(math.atan2(ry * math.cos(math.radians(a)), -rx * math.sin(math.radians(a))))
        over += toy_car(x, y, c, ang)
    over += sparkles([(180, 620, 30), (900, 640, 24), (920, 1400, 26)])
    return Stage(167, ("Build the race track!", "レースのコースをつくろう！",
                       "Vroom! Ready, set, go!", "ブーン！よーい、ドン！"),
                 oval, (defs, b), body, over=over, guide=False, answer_points=32)


def bulb(x, y, color, lit=False):
    s = ""
    if lit:
        s += circle(x, y + 30, 44, color, 0, 'fill-opacity="0.35"')
    return s + rect(x - 12, y - 6, 24, 22, "#8a90ad", 5, 6) + ellipse(x, y + 34, 20, 28, color, 7)


def stage168():
    defs, b = room(168, "#3f4a8a", "#7c7fc4", "#8a6fb0", "#735a99")
    b += circle(860, 460, 60, "#fff3c4", 0)
    hooks = [(190, 640), (540, 640), (890, 640)]
    wire = catmull([(190, 640), (280, 780), (365, 820), (450, 780), (540, 640), (630, 780), (715, 820),
                    (800, 780), (890, 640)], 10)
    colors = ["#ff5e7e", "#ffd23f", "#6fd46a", "#5cb8ff", "#ff9a3d", "#c79bff"]
    spots = [resample(wire, 15)[i] for i in (2, 4, 6, 8, 10, 12)]
    body = "".join(circle(x, y, 14, "#ffd23f", 6) + ink_line("M%d %d L%d %d" % (x, y - 14, x, y - 40), 8)
                   for x, y in hooks)
    body += "".join(bulb(x, y, c) for (x, y), c in zip(spots, colors))
    # a sofa and a table below, waiting for the party
    body += rect(180, 1200, 720, 200, "#ff8fb3", 40) + rect(140, 1150, 120, 260, "#ff8fb3", 40) + rect(
        820, 1150, 120, 260, "#ff8fb3", 40)
    body += rect(260, 1140, 560, 120, "#ffb3cc", 30)
    over = ink_line(smooth_d(wire[::2] + [wire[-1]]), 10, "#2f7a3c")
    over += "".join(bulb(x, y, c, True) for (x, y), c in zip(spots, colors))
    frames = []
    for k in range(2):
        frames.append("".join(circle(x, y + 34, 60 if (i + k) % 2 else 36, c, 0, 'fill-opacity="0.3"')
                              for i, ((x, y), c) in enumerate(zip(spots, colors))))
    return Stage(168, ("String up the party lights!", "パーティーのライトをつなごう！",
                       "Party time! Twinkle!", "パーティーだ！"),
                 wire, (defs, b), body, over=over, guide=False, answer_points=26, anim_after=(frames, 0.4))


def stage169():
    defs, b = background("#fff1c9", "#fffaf0", 169, "#ffffff")
    cx, cy, r = 610, 980, 225
    body = shadow(560, 1400, 300, 26)
    # the bell, the valves and the mouthpiece, each where the coil will join them
    bell = path("M%d %d C%d %d %d %d %d %d L%d %d C%d %d %d %d %d %d Z" % (
        cx + 120, cy + 150, cx + 220, cy + 200, cx + 290, cy + 200, cx + 330, cy + 100, cx + 420, cy + 160,
        cx + 380, cy + 330, cx + 240, cy + 330, cx + 110, cy + 230), "#ffd23f")
    bell += ellipse(cx + 385, cy + 150, 40, 78, "#f2b02a", 8, 'transform="rotate(-35 %d %d)"' % (cx + 385, cy + 150))
    body += bell
    for k in range(3):
        x = cx - 40 + k * 60
        body += rect(x - 18, cy - r - 90, 36, 110, "#f2c43a", 10) + circle(x, cy - r - 100, 22, "#fff1c9", 8)
    body += rect(cx - r - 150, cy - 20, 150, 34, "#ffd23f", 14) + ellipse(cx - r - 160, cy - 3, 22, 30, "#f2b02a", 8)
    coil = arc(cx, cy, r, 180, 540, 72)
    over = ink_line(smooth_d(coil[::2]), 60) + ink_line(smooth_d(coil[::2]), 40, "#ffd23f") + ink_line(
        smooth_d(arc(cx, cy, r - 8, 200, 260, 10)), 10, "#fff6c8")
    over += bell
    for k in range(3):
        x = cx - 40 + k * 60
        over += rect(x - 18, cy - r - 90, 36, 110, "#f2c43a", 10) + circle(x, cy - r - 100, 22, "#fff1c9", 8)
    frames = note_frames([(200, 640, 0.9), (880, 560, 0.8), (180, 1300, 0.7), (960, 1380, 0.9)], "#ffd23f")
    return Stage(169, ("Coil the horn's round tube!", "ホルンのくるっと管をかこう！",
                       "Toot toot! What a sound!", "プップー！いい音！"),
                 coil, (defs, b), body, over=over, guide=False, answer_points=28, anim_after=(frames, 0.4))


def stage170():
    defs, b = room(170, "#ffe8d0", "#fff7ee", "#e8b38a", "#d49a6e")
    cx, cy, r = 580, 890, 215
    floor_y = 1140
    b += rect(20, 1180, 1040, 50, "#c8874f", 14) + rect(60, 1230, 40, 200, "#b0703f", 8) + rect(
        980, 1230, 40, 200, "#b0703f", 8)
    left = [(60, floor_y), (440, floor_y)]
    right = [(720, floor_y), (1020, floor_y)]

    def track(points, w=40):
        return ink_line(path_d(points), w + 20) + ink_line(path_d(points), w, "#ff9a3d")

    loop = [(440, floor_y)] + [(cx + r * math.cos(math.radians(a)) - (a - 90) * 0.12, cy + r * math.sin(
        math.radians(a)) + 30) for a in range(90, -271, -10)] + [(720, floor_y)]
    loop = catmull(loop, 4)
    body = track(left) + track(right)
    body += dashes(loop[::3] + [loop[-1]], INK, 8, 18, 22, 0.3)
    body += toy_car(200, floor_y - 50, "#5cb8ff") + sparkle(1000, 1030, 40, "#ffd23f")
    over = ink_line(smooth_d(loop[::3] + [loop[-1]]), 60) + ink_line(smooth_d(loop[::3] + [loop[-1]]), 40,
                                                                       "#ff9a3d")
    over += toy_car(cx, cy - r - 16, "#5cb8ff", 180) + sparkles([(300, 700, 30), (800, 720, 26)])
    return Stage(170, ("Build the loop-the-loop!", "ループのコースをつくろう！",
                       "Whoosh! Upside down!", "ビューン！さかさまでも平気！"),
                 loop, (defs, b), body, over=over, guide=False, answer_points=36)


# ---- 171 to 180 ------------------------------------------------------------------------

def stage171():
    defs, b = sky(171, "#bfe8ff", "#f2fbff", True, "#ff9a7a", "#ff8060")
    y = 1050
    body = ""
    for x in (240, 840):
        body += rect(x - 16, y - 40, 32, 1480 - y + 40, "#ffffff", 8) + rect(x - 60, 1470, 120, 24, "#8a90ad", 8)
        body += rect(x + (14 if x < 540 else -44), y - 10, 30, 20, "#ffd23f", 6, 7)
    body += rect(300, 1380, 480, 110, "#5cb8ff", 30) + rect(300, 1380, 480, 30, "#8fd0ff", 14, 0)
    body += shadow(540, 1500, 280, 24)
    # the jumper, flying over where the bar goes
    body += '<g transform="rotate(-12 540 860)">' + ellipse(540, 880, 170, 50, "#ff5e7e") + circle(370, 860, 60,
                                                                                                 "#ffd9bd")
    body += eye(350, 850, 9) + eye(380, 850, 9) + ink_line("M350 885 Q365 895 380 885", 6)
    body += ink_line("M700 880 L800 820 M690 900 L790 930", 26, "#ffd9bd") + "</g>"
    bar = [(236, y), (844, y)]
    over = tube(path_d(bar), "#ffffff", 18) + ink_line(path_d([(300, y), (780, y)]), 18, "#ff5e7e",
                                                       'stroke-dasharray="60 60"')
    over += sparkles([(300, 700, 30), (820, 640, 26), (940, 900, 22)])
    return Stage(171, ("Set the high-jump bar!", "高とびのバーをかけよう！",
                       "Over the bar! New record!", "バーをこえた！新記録！"),
                 bar, (defs, b), body, over=over, guide=False)


def globe_ball(cx, cy, r):
    s = circle(cx, cy, r, "#5cb8ff")
    s += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx - 150, cy - 160, cx - 40, cy - 220, cx + 30, cy - 120, cx - 20, cy - 40, cx - 60, cy + 40, cx - 190,
        cy - 20, cx - 150, cy - 160), "#6fd46a", 8)
    s += path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        cx + 40, cy + 20, cx + 150, cy - 20, cx + 220, cy + 60, cx + 150, cy + 160, cx + 80, cy + 220, cx + 20,
        cy + 130, cx + 40, cy + 20), "#6fd46a", 8)
    return s + shine(cx - 100, cy - 120, 50, 24, -40)


def stage172():
    defs, b = school(172)
    cx, cy, r = 540, 900, 250
    body = shadow(540, 1460, 220, 24)
    body += rect(440, 1420, 200, 40, "#c8874f", 14) + rect(525, cy + r + 40, 30, 1420 - (cy + r + 40), "#c8874f", 8)
    body += globe_ball(cx, cy, r)
    # Stubs of the ring on the pins, both bending round the right side: a half ring from pin to pin.
    for a0, a1 in ((-90, -72), (72, 90)):
        stub = arc(cx, cy, r + 30, a0, a1, 6)
        body += ink_line(smooth_d(stub), 44) + ink_line(smooth_d(stub), 26, "#ffd23f")
    body += circle(cx, cy - r - 30, 18, "#ffd23f", 8) + circle(cx, cy + r + 30, 18, "#ffd23f", 8)
    meridian = arc(cx, cy, r + 30, -90, 90, 48)
    over = ink_line(smooth_d(meridian[::2] + [meridian[-1]]), 44) + ink_line(
        smooth_d(meridian[::2] + [meridian[-1]]), 26, "#ffd23f")
    over += circle(cx, cy - r - 30, 18, "#ffd23f", 8) + circle(cx, cy + r + 30, 18, "#ffd23f", 8)
    over += sparkles([(200, 600, 28), (880, 620, 24), (870, 1250, 22)])
    return Stage(172, ("Add the globe's ring!", "地球儀のわくをかこう！",
                       "Spin it! Where shall we go?", "くるくる！どこに行こうかな？"),
                 meridian, (defs, b), body, over=over, guide=False, answer_points=20)


def stage173():
    defs, b = kitchen(173, "#e3f5ea", "#f6fff9", "#e8c08a", "#c99a5e")
    cx, cy, r = 540, 860, 290
    body = ellipse(540, 1230, 380, 50, "#ffffff", 10) + ellipse(540, 1225, 320, 30, "#f0f4fa", 0)
    body += circle(cx, cy, r - 30, "#ffffff", 0)
    for a in range(0, 360, 24):
        x, y = cx + (r - 70) * math.cos(math.radians(a)), cy + (r - 70) * math.sin(math.radians(a))
        body += ellipse(x, y, 22, 14, "#f4f4f4", 4, 'transform="rotate(%d %s %s)"' % (a, fmt(x), fmt(y)))
    body += rect(cx - 110, cy - 60, 120, 120, "#ff8a6b", 20, 8) + rect(cx + 10, cy - 20, 90, 90, "#6fd46a", 16, 8)
    body += rect(cx - 70, cy + 50, 80, 70, "#ffd23f", 14, 8) + face(cx, cy - 120, 0.5)
    nori = arc(cx, cy, r, 90, 450, 72)
    over = ink_line(smooth_d(nori[::2]), 70) + ink_line(smooth_d(nori[::2]), 50, "#2f4a3c")
    over += ink_line(smooth_d(arc(cx, cy, r, 200, 250, 10)), 10, "#4a6a5a") + face(cx, cy - 120, 0.5, True)
    over += sparkles([(220, 560, 26), (860, 560, 30), (880, 1000, 22)])
    return Stage(173, ("Wrap the roll in seaweed!", "のりでお寿司をまこう！",
                       "Rolled up tight!", "くるっと完成！いただきます！"),
                 nori, (defs, b), body, over=over, guide=False, answer_points=28)


def stage174():
    defs, b = background("#dff0ff", "#f5fbff", 174, "#ffffff")
    apex, left, right = (540, 650), (280, 1160), (800, 1160)
    body = ink_line("M540 420 L540 %d" % (apex[1] - 14), 8, "#ff5e7e") + rect(470, 380, 140, 50, "#ffd23f", 16)
    body += poly([(apex[0] + 18, apex[1] + 40), (right[0] + 10, right[1] + 16), (left[0] + 10, left[1] + 16)], INK, 0,
                 'fill-opacity="0.08"')
    body += ink_line("M800 620 L960 1000", 18, "#cfd8e8") + circle(960, 1000, 16, "#cfd8e8", 7)
    body += ink_line("M800 620 L960 1000", 8, INK, 'stroke-opacity="0.35"')
    tri = [left, apex, right, (left[0] + 100, left[1])]
    over = ink_line(path_d(tri), 44) + ink_line(path_d(tri), 26, "#cfd8e8") + ink_line(path_d(tri[0:2]), 8,
                                                                                         "#ffffff")
    frames = twinkles([(300, 600, 34), (820, 560, 28), (200, 1000, 26), (900, 1250, 30), (540, 1300, 24)])
    return Stage(174, ("Draw the triangle!", "トライアングルをかこう！",
                       "Ting-a-ling!", "チーン！きれいな音！"),
                 tri, (defs, b), body, over=over, guide=False, answer_points=30, anim_after=(frames, 0.35))


def stage175():
    defs, b = room(175, "#e6f0ff", "#f7faff", "#d9b48a", "#c49a70")
    base, elbow, head = (330, 1360), (420, 940), (720, 800)
    body = shadow(400, 1400, 200, 22) + ellipse(330, 1375, 120, 34, "#5cb8ff")
    body += circle(base[0], base[1], 26, "#ffd23f") + circle(elbow[0], elbow[1], 26, "#ffd23f")
    body += '<g transform="rotate(35 720 800)">' + path("M680 790 L760 790 L820 930 L620 930 Z", "#5cb8ff") + \
        "</g>" + circle(head[0], head[1], 26, "#ffd23f")
    body += rect(560, 1300, 300, 70, "#ff8fb3", 10) + rect(580, 1260, 270, 40, "#fff1d6", 8)
    arm = [base, elbow, head]
    over = tube(path_d(arm), "#5cb8ff", 26)
    over += circle(base[0], base[1], 26, "#ffd23f") + circle(elbow[0], elbow[1], 26, "#ffd23f") + circle(
        head[0], head[1], 26, "#ffd23f")
    over += poly([(700, 880), (560, 1290), (900, 1290), (850, 860)], "#fff6b0", 0, 'fill-opacity="0.5"')
    over += sparkles([(640, 1200, 26), (800, 1180, 20)])
    return Stage(175, ("Give the lamp its arm!", "デスクライトにうでをつけよう！",
                       "Light on! Reading time.", "ピカッ！読書タイム！"),
                 arm, (defs, b), body, over=over, guide=False)


def stairs(x0, y0, steps, w, h, color="#e8b38a"):
    s = ""
    for i in range(steps):
        s += rect(x0 + i * w, y0 + i * h, 1200, 1920, color, 0, 8)
    return s


def slinky_rings(points, rx=48, ry=22):
    s = ""
    dense = resample(points, 24)
    for i, (x, y) in enumerate(dense):
        j, k = min(i + 1, len(dense) - 1), max(i - 1, 0)
        a = math.degrees(math.atan2(dense[j][1] - dense[k][1], dense[j][0] - dense[k][0])) + 90
        c = ("#ff8fb3", "#ffd23f", "#6fd46a", "#5cb8ff", "#c79bff")[i % 5]
        s += ellipse(x, y, rx, ry, "none", 14, 'transform="rotate(%s %s %s)"' % (fmt(a), fmt(x), fmt(y)))
        s += '<ellipse cx="%s" cy="%s" rx="%d" ry="%d" fill="none" stroke="%s" stroke-width="7" transform="rotate(%s %s %s)"/>' % (
            fmt(x), fmt(y), rx, ry, c, fmt(a), fmt(x), fmt(y))
    return s


def stage176():
    defs, b = room(176, "#fbe3ff", "#fff6ff", "#d9b48a", "#c49a70")
    b += stairs(-40, 1000, 4, 340, 170)
    # Where it came from: a dotted trail of the hop it made from the top step down to the second.
    came = catmull([(170, 975), (220, 760), (385, 640), (550, 760), (600, 1060)], 10)
    body = dashes([p for p in came if p[1] < 1040], opacity=0.45)
    # Gathered up on the second step, its next hop is over onto the third.
    start, end = (600, 1095), (870, 1315)
    arch = catmull([start, (630, 920), (735, 820), (840, 920), end], 10)
    body += slinky_rings([(600, 1145), (600, 1085)], 50, 22)
    eyes = eye(580, 1095, 9) + eye(620, 1095, 9)
    over = slinky_rings(arch) + slinky_rings([(end[0], 1315), (end[0], 1255)], 50, 22)
    over += eye(850, 1265, 9) + eye(890, 1265, 9) + sparkles([(640, 700, 28), (990, 780, 24)])
    frames = motion_marks([(900, 760, -30), (660, 760, 210), (960, 1160, 0)], 50)
    return Stage(176, ("Slinky down the stairs!", "階段をおりよう！",
                       "Boing, boing, down!", "ビヨーン！じょうずにおりたね！"),
                 arch, (defs, b), body, over=over, guide=False, answer_points=20, anim_after=(frames, 0.3),
                 before_extra=eyes)


def stage177():
    defs, b = sky(177, "#b8e6ff", "#f2fbff", True)
    body = rect(528, 880, 24, 560, "#ffffff", 8) + rect(470, 900, 140, 270, "#ffffff", 6, 8, 'fill-opacity="0.5"')
    netl = "".join(ink_line("M%d 900 L%d 1170" % (x, x), 4, INK, 'stroke-opacity="0.45"') for x in range(490, 600, 24))
    netl += "".join(ink_line("M470 %d L610 %d" % (y, y), 4, INK, 'stroke-opacity="0.45"') for y in range(930, 1170, 30))
    netl += rect(460, 880, 160, 30, "#ff5e7e", 10)
    body += ellipse(880, 1330, 80, 20, "#ffd23f", 6, 'fill-opacity="0.7"')
    body += kid(230, 1020, "#6fd46a", "#3d3357", False, [(130, 1160), (330, 1120)])
    body += ink_line("M330 1120 L330 980", 12) + ellipse(330, 930, 50, 66, "none", 10) + netl
    shuttle = [(350, 880), (430, 740), (540, 680), (680, 720), (800, 900), (880, 1300)]
    body += circle(350, 890, 16, "#ffffff", 6) + poly([(350, 880), (330, 830), (370, 830)], "#ffffff", 6)
    dense = catmull(shuttle)
    over = ink_line(smooth_d(shuttle), 10, "#ffffff", 'stroke-dasharray="24 18"') + circle(880, 1310, 16, "#ffffff", 6)
    over += poly([(880, 1300), (860, 1250), (900, 1250)], "#ffffff", 6) + sparkles([(880, 1230, 30), (760, 1330, 22)])
    return Stage(177, ("Hit it over the net!", "シャトルをネットの向こうへ！",
                       "Point! Nice shot!", "ナイスショット！1点！"),
                 dense, (defs, b), body, over=over, guide=False, answer_points=20)


def stage178():
    defs, b = sky(178, "#ffe3c9", "#fff7ee", True, "#a6e38a", "#86cf68")
    body = ""
    cy, r = 820, 260
    for x in (280, 800):
        body += rect(x - 50, cy, 100, 1450 - cy, "#f2e6d6", 8) + rect(x - 70, cy - 20, 140, 40, "#e0d0ba", 10)
        body += rect(x - 70, 1450, 140, 40, "#e0d0ba", 10)
    key = poly([(510, cy - r - 40), (570, cy - r - 40), (585, cy - r + 20), (495, cy - r + 20)], "#e0d0ba")
    body += key + sparkle(540, cy - r - 90, 30, "#fff6b0")
    body += rect(380, 1100, 320, 360, "#c8874f", 0, 0) + circle(640, 1300, 14, "#ffd23f", 6)
    arch = arc(540, cy, r, 180, 360, 40)
    brick = ink_line(smooth_d(arch[::2] + [arch[-1]]), 100) + ink_line(smooth_d(arch[::2] + [arch[-1]]), 80,
                                                                         "#f2e6d6")
    for a in range(190, 360, 20):
        x0, y0 = 540 + (r - 40) * math.cos(math.radians(a)), cy + (r - 40) * math.sin(math.radians(a))
        x1, y1 = 540 + (r + 40) * math.cos(math.radians(a)), cy + (r + 40) * math.sin(math.radians(a))
        brick += ink_line("M%s %s L%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), 6)
    over = brick + key
    over += path("M380 1200 L380 1040 A160 160 0 0 1 700 1040 L700 1200 Z", "#c8874f", 0)
    over += sparkles([(200, 700, 30), (880, 720, 26)])
    return Stage(178, ("Build the arch!", "アーチをつくろう！",
                       "A grand entrance!", "りっぱな門のできあがり！"),
                 arch, (defs, b), body, over=over, guide=False, answer_points=20)


def stage179():
    defs, b = sky(179, "#bfe8ff", "#f2fbff", True, "#7fd67a", "#6cc46a")
    # the goal, the keeper on the right, and the wall of players
    body = rect(220, 480, 640, 260, "none", 0, 0)
    for x in range(240, 860, 40):
        body += ink_line("M%d 490 L%d 740" % (x, x), 3, "#ffffff")
    for y in range(500, 740, 40):
        body += ink_line("M230 %d L850 %d" % (y, y), 3, "#ffffff")
    body += ink_line("M220 750 L220 480 L860 480 L860 750", 22, "#ffffff") + ink_line(
        "M220 750 L220 480 L860 480 L860 750", 8, INK, 'stroke-opacity="0.4"')
    body += '<g transform="translate(700 560) scale(0.45) translate(-700 -560)">' + kid(
        700, 560, "#ffd23f", "#8b5a3c", False, [(560, 500), (840, 500)]) + "</g>"
    for i, x in enumerate((250, 380, 510)):
        body += '<g transform="translate(%d 1000) scale(0.55) translate(%d -1000)">' % (x, -x) + kid(
            x, 1000, ("#ff5e7e", "#5cb8ff", "#ff5e7e")[i], "#3d3357", False, None) + "</g>"
    ball = circle(360, 1560, 44, "#ffffff") + poly([(360, 1540), (378, 1553), (371, 1573), (349, 1573), (342, 1553)],
                                                   INK, 0)
    body += ball
    kick = catmull([(380, 1510), (620, 1360), (760, 1080), (700, 820), (360, 610)], 12)
    over = ink_line(smooth_d(kick[::2] + [kick[-1]]), 10, "#ffffff", 'stroke-dasharray="24 18"')
    over += circle(360, 600, 40, "#ffffff") + poly([(360, 582), (376, 594), (370, 612), (350, 612), (344, 594)], INK, 0)
    frames = twinkles([(280, 540, 36), (440, 660, 28), (620, 420, 30), (160, 440, 24)])
    return Stage(179, ("Curl it round the wall!", "かべをよけてゴールをきめよう！",
                       "GOAL! What a kick!", "ゴール！すごいキック！"),
                 kick, (defs, b), body, over=over, guide=False, answer_points=24, anim_after=(frames, 0.35))


def stage180():
    defs, b = school(180, "#f1e4ff", "#fbf7ff")
    cx, cy, R, r = 540, 960, 300, 125
    star = []
    for i in range(11):
        a = math.radians(-90 + i * 36)
        rr = R if i % 2 == 0 else r
        star.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    body = shadow(540, 1480, 380, 24) + rect(170, 480, 740, 960, "#ffffff", 16)
    body += guide_dots(star[:-1], 16, INK, 0.55) + start_dot(*star[0])
    over = path(path_d(star, True), "#ffe27a", 0) + ink_line(path_d(star), 22, "#ff9a3d") + start_dot(*star[0])
    over += face(cx, cy - 10, 0.6, True) + sparkles([(250, 560, 28), (850, 1350, 30), (240, 1330, 22)])
    return Stage(180, ("Join the dots: a star!", "点をつないで星をかこう！",
                       "A shining star!", "キラキラの星！"),
                 star, (defs, b), body, over=over, guide=False, answer_points=31)


STAGES = [stage161, stage162, stage163, stage164, stage165, stage166, stage167, stage168, stage169, stage170,
          stage171, stage172, stage173, stage174, stage175, stage176, stage177, stage178, stage179, stage180]
