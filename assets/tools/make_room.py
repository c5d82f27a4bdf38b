#!/usr/bin/env python3
"""Generates the room: assets/room/room.json, the empty room picture and one picture per
item and decoration. Edit the definitions below and run `python3 assets/tools/make_room.py`.

Every position is in picture coordinates of the 1080 x 1920 canvas (origin top-left, y
down). An item's picture is drawn in its own box (0, 0)..(w, h); `rect` places that box on
the canvas and `crackerPos` is where the purchase burst goes off. Items are bought in list
order and drawn in list order, so a later item lies over an earlier one.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "room")
INK = "#5B4A63"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def room_background():
    parts = [
        # Wall with soft stripes, then the skirting board and a wooden floor.
        '<defs><linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#FBEBDD"/><stop offset="1" stop-color="#F3D9C6"/></linearGradient>'
        '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#D49A67"/><stop offset="1" stop-color="#E6B485"/></linearGradient>'
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8FD3F4"/><stop offset="1" stop-color="#D9F2FF"/></linearGradient>'
        '</defs>',
        '<rect x="0" y="0" width="1080" height="1160" fill="url(#wall)"/>',
    ]
    for x in range(60, 1080, 120):
        parts.append(f'<rect x="{x}" y="0" width="40" height="1160" fill="#F6DCC8" opacity="0.55"/>')
    parts.append('<rect x="0" y="1130" width="1080" height="44" fill="#E8C7A8" stroke="#CFA585" stroke-width="4"/>')
    parts.append('<rect x="0" y="1174" width="1080" height="746" fill="url(#floor)"/>')
    y, row = 1174, 0
    while y < 1920:
        h = 70 + row * 12
        parts.append(f'<line x1="0" y1="{y}" x2="1080" y2="{y}" stroke="#B97F4E" stroke-width="4"/>')
        offset = 180 if row % 2 else 0
        for x in range(offset + 150, 1080, 360):
            parts.append(f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y + h}" stroke="#B97F4E" stroke-width="3"/>')
        y += h
        row += 1
    # The window: sky, a cloud, a far hill, the frame and its sill; sunlight on the floor.
    parts += [
        '<rect x="100" y="340" width="320" height="410" rx="14" fill="url(#sky)"/>',
        '<path d="M100 690 C 180 610 300 630 420 670 L420 750 L100 750 Z" fill="#9ED98C"/>',
        '<circle cx="350" cy="420" r="38" fill="#FFE27A"/>',
        '<path d="M150 470 C 150 440 190 430 205 450 C 215 425 265 428 268 458 C 295 458 300 490 272 494 '
        'L160 494 C 135 494 135 470 150 470 Z" fill="#FFFFFF"/>',
        f'<rect x="100" y="340" width="320" height="410" rx="14" fill="none" stroke="#FFFFFF" stroke-width="22"/>',
        f'<rect x="89" y="329" width="342" height="432" rx="18" fill="none" stroke="{INK}" stroke-width="5" opacity="0.5"/>',
        '<rect x="252" y="340" width="16" height="410" fill="#FFFFFF"/>',
        '<rect x="100" y="538" width="320" height="16" fill="#FFFFFF"/>',
        f'<rect x="76" y="752" width="368" height="30" rx="8" fill="#FFFFFF" stroke="{INK}" stroke-width="4" opacity="0.95"/>',
        '<path d="M110 1180 L430 1180 L560 1500 L160 1500 Z" fill="#FFF6D8" opacity="0.35"/>',
    ]
    return svg(1080, 1920, "\n".join(parts))


# name, file stem, rect (x, y, w, h), burst point (canvas), picture body in the item's own box.
ITEMS = [
    ("Rug", "rug", (150, 1270, 820, 240), (560, 1390), f'''
<ellipse cx="410" cy="120" rx="400" ry="110" fill="#E86F7C" stroke="{INK}" stroke-width="6"/>
<ellipse cx="410" cy="120" rx="320" ry="82" fill="none" stroke="#FFD9A0" stroke-width="14"/>
<ellipse cx="410" cy="120" rx="200" ry="48" fill="#F49AA3"/>
<ellipse cx="410" cy="120" rx="90" ry="22" fill="#FFD9A0"/>'''),
    ("Plant", "plant", (30, 800, 220, 460), (140, 930), f'''
<path d="M110 300 C 40 230 10 150 40 60 C 90 120 110 200 110 300 Z" fill="#5DBB63" stroke="{INK}" stroke-width="5"/>
<path d="M110 300 C 180 220 210 130 180 40 C 130 110 110 200 110 300 Z" fill="#4CA356" stroke="{INK}" stroke-width="5"/>
<path d="M110 310 C 70 260 20 250 0 260 C 30 300 70 320 110 310 Z" fill="#6FCF74" stroke="{INK}" stroke-width="5"/>
<path d="M110 310 C 150 250 200 240 220 250 C 190 300 150 320 110 310 Z" fill="#6FCF74" stroke="{INK}" stroke-width="5"/>
<path d="M110 300 C 104 240 112 190 110 150" fill="none" stroke="{INK}" stroke-width="5"/>
<path d="M40 310 L180 310 L160 450 L60 450 Z" fill="#E98A4F" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<rect x="30" y="300" width="160" height="34" rx="8" fill="#F3A46E" stroke="{INK}" stroke-width="6"/>'''),
    ("PendantLamp", "pendant_lamp", (430, 230, 200, 260), (530, 420), f'''
<rect x="96" y="0" width="8" height="130" fill="{INK}"/>
<path d="M20 230 C 20 160 60 120 100 120 C 140 120 180 160 180 230 Z" fill="#FFC94D" stroke="{INK}" stroke-width="6"/>
<ellipse cx="100" cy="232" rx="40" ry="18" fill="#FFF4C2"/>
<path d="M50 200 C 60 170 80 150 100 146" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'''),
    ("Shelf", "shelf", (610, 620, 380, 160), (800, 660), f'''
<rect x="10" y="120" width="360" height="24" rx="6" fill="#B9825A" stroke="{INK}" stroke-width="5"/>
<path d="M50 144 L70 144 L60 158 Z M310 144 L330 144 L320 158 Z" fill="{INK}"/>
<rect x="40" y="30" width="34" height="90" rx="4" fill="#6C9BD2" stroke="{INK}" stroke-width="4"/>
<rect x="76" y="44" width="30" height="76" rx="4" fill="#F4B860" stroke="{INK}" stroke-width="4"/>
<rect x="108" y="20" width="36" height="100" rx="4" fill="#E86F7C" stroke="{INK}" stroke-width="4"/>
<g transform="rotate(18 170 120)"><rect x="150" y="36" width="32" height="84" rx="4" fill="#8CCB8F" stroke="{INK}" stroke-width="4"/></g>
<path d="M250 120 C 250 80 270 70 290 70 C 310 70 330 80 330 120 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>
<path d="M290 70 C 280 40 300 20 320 24 C 318 48 306 62 290 70 Z" fill="#5DBB63" stroke="{INK}" stroke-width="4"/>'''),
    ("Sofa", "sofa", (440, 850, 520, 400), (700, 980), f'''
<rect x="40" y="20" width="440" height="230" rx="60" fill="#7FB7A8" stroke="{INK}" stroke-width="6"/>
<rect x="0" y="160" width="110" height="200" rx="50" fill="#6AA596" stroke="{INK}" stroke-width="6"/>
<rect x="410" y="160" width="110" height="200" rx="50" fill="#6AA596" stroke="{INK}" stroke-width="6"/>
<rect x="90" y="220" width="340" height="110" rx="30" fill="#8EC7B8" stroke="{INK}" stroke-width="6"/>
<line x1="260" y1="226" x2="260" y2="326" stroke="{INK}" stroke-width="4" opacity="0.5"/>
<rect x="40" y="340" width="24" height="50" rx="6" fill="#8A5A3C" stroke="{INK}" stroke-width="4"/>
<rect x="456" y="340" width="24" height="50" rx="6" fill="#8A5A3C" stroke="{INK}" stroke-width="4"/>'''),
    ("Pictures", "pictures", (600, 330, 400, 260), (800, 440), f'''
<line x1="110" y1="0" x2="60" y2="40" stroke="{INK}" stroke-width="3"/><line x1="110" y1="0" x2="160" y2="40" stroke="{INK}" stroke-width="3"/>
<rect x="20" y="40" width="180" height="210" rx="8" fill="#F4B860" stroke="{INK}" stroke-width="6"/>
<rect x="40" y="60" width="140" height="170" fill="#DDF1FF"/>
<path d="M40 230 L90 150 L120 190 L140 165 L180 230 Z" fill="#7DBE7A"/>
<circle cx="150" cy="100" r="18" fill="#FFD45C"/>
<rect x="240" y="70" width="150" height="150" rx="75" fill="#E86F7C" stroke="{INK}" stroke-width="6"/>
<circle cx="315" cy="145" r="52" fill="#FFF1E4"/>
<path d="M315 175 C 270 145 285 110 315 132 C 345 110 360 145 315 175 Z" fill="#E86F7C"/>'''),
    ("Curtains", "curtains", (50, 300, 420, 540), (260, 330), f'''
<rect x="0" y="10" width="420" height="16" rx="8" fill="#B9825A" stroke="{INK}" stroke-width="4"/>
<circle cx="10" cy="18" r="14" fill="#B9825A" stroke="{INK}" stroke-width="4"/>
<circle cx="410" cy="18" r="14" fill="#B9825A" stroke="{INK}" stroke-width="4"/>
<path d="M20 26 L130 26 C 120 200 90 320 130 520 L30 520 C 10 400 30 200 20 26 Z" fill="#F6A6B2" stroke="{INK}" stroke-width="5"/>
<path d="M400 26 L290 26 C 300 200 330 320 290 520 L390 520 C 410 400 390 200 400 26 Z" fill="#F6A6B2" stroke="{INK}" stroke-width="5"/>
<path d="M60 40 C 60 200 50 360 66 500 M350 40 C 350 200 360 360 354 500" fill="none" stroke="#E98595" stroke-width="6"/>
<rect x="40" y="330" width="90" height="18" rx="9" fill="#FFD9A0" stroke="{INK}" stroke-width="4"/>
<rect x="290" y="330" width="90" height="18" rx="9" fill="#FFD9A0" stroke="{INK}" stroke-width="4"/>'''),
    ("SideTable", "side_table", (290, 990, 170, 260), (375, 1040), f'''
<rect x="10" y="110" width="150" height="22" rx="8" fill="#B9825A" stroke="{INK}" stroke-width="5"/>
<rect x="30" y="132" width="14" height="120" fill="#A06D48" stroke="{INK}" stroke-width="4"/>
<rect x="126" y="132" width="14" height="120" fill="#A06D48" stroke="{INK}" stroke-width="4"/>
<ellipse cx="85" cy="76" rx="46" ry="36" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>
<path d="M130 66 C 152 56 156 82 132 90" fill="none" stroke="{INK}" stroke-width="5"/>
<path d="M40 70 L14 52" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
<rect x="72" y="32" width="26" height="12" rx="5" fill="#E86F7C" stroke="{INK}" stroke-width="4"/>
<path d="M62 80 C 72 92 98 92 108 80" fill="none" stroke="#6C9BD2" stroke-width="6" stroke-linecap="round"/>'''),
    ("Cushions", "cushions", (520, 930, 380, 150), (710, 1000), f'''
<g transform="rotate(-10 90 80)"><rect x="20" y="20" width="140" height="120" rx="34" fill="#FFD45C" stroke="{INK}" stroke-width="5"/>
<circle cx="90" cy="80" r="8" fill="{INK}" opacity="0.5"/></g>
<g transform="rotate(9 290 80)"><rect x="220" y="20" width="140" height="120" rx="34" fill="#F49AA3" stroke="{INK}" stroke-width="5"/>
<path d="M250 80 H330 M290 40 V120" stroke="#FFFFFF" stroke-width="6" opacity="0.7"/></g>'''),
    ("WallClock", "wall_clock", (315, 850, 120, 120), (375, 910), f'''
<circle cx="60" cy="60" r="54" fill="#FFFFFF" stroke="#6C9BD2" stroke-width="10"/>
<circle cx="60" cy="60" r="57" fill="none" stroke="{INK}" stroke-width="3"/>
<path d="M60 60 L60 26 M60 60 L84 70" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>
<circle cx="60" cy="60" r="6" fill="#E86F7C"/>
<path d="M60 12 V20 M60 100 V108 M12 60 H20 M100 60 H108" stroke="{INK}" stroke-width="4"/>'''),
    ("Pouf", "pouf", (760, 1420, 220, 190), (870, 1480), f'''
<ellipse cx="110" cy="150" rx="100" ry="34" fill="#6C5BA8" stroke="{INK}" stroke-width="5"/>
<rect x="10" y="50" width="200" height="100" fill="#8C7BD0"/>
<line x1="10" y1="50" x2="10" y2="150" stroke="{INK}" stroke-width="5"/>
<line x1="210" y1="50" x2="210" y2="150" stroke="{INK}" stroke-width="5"/>
<ellipse cx="110" cy="50" rx="100" ry="34" fill="#A597E0" stroke="{INK}" stroke-width="5"/>
<path d="M50 110 C 80 126 140 126 170 110" fill="none" stroke="#FFD45C" stroke-width="8"/>
<circle cx="110" cy="50" r="7" fill="{INK}" opacity="0.5"/>'''),
    ("Garland", "garland", (0, 262, 1080, 110), (250, 300), "\n".join(
        ['<path d="M0 10 C 270 70 270 70 500 20 M700 20 C 810 70 900 70 1080 10" fill="none" '
         f'stroke="{INK}" stroke-width="4"/>'] +
        [f'<path d="M{x} {y} L{x + 44} {y} L{x + 22} {y + 56} Z" fill="{c}" stroke="{INK}" stroke-width="3"/>'
         for x, y, c in [(30, 18, "#E86F7C"), (120, 36, "#FFD45C"), (210, 46, "#7FB7A8"), (300, 44, "#6C9BD2"),
                         (390, 32, "#F49AA3"), (740, 32, "#FFD45C"), (830, 44, "#E86F7C"), (920, 40, "#6C9BD2"),
                         (1000, 24, "#7FB7A8")]])),
    ("FloorLamp", "floor_lamp", (950, 560, 120, 700), (1010, 620), f'''
<path d="M10 130 L30 20 L90 20 L110 130 Z" fill="#FFF4C2" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M34 30 L24 120" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>
<rect x="56" y="130" width="8" height="530" fill="{INK}"/>
<ellipse cx="60" cy="672" rx="46" ry="16" fill="#8A7A95" stroke="{INK}" stroke-width="4"/>'''),
]

# name, file stem, rect, first room level it shows at, last (-1 for no end), picture body.
DECORATIONS = [
    ("MovingBox", "moving_box", (410, 1190, 260, 230), 0, 1, f'''
<path d="M20 60 L240 60 L240 220 L20 220 Z" fill="#D9A86C" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M20 60 L60 10 L200 10 L240 60 Z" fill="#E8BE86" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
<rect x="105" y="60" width="50" height="160" fill="#F3DDB0" opacity="0.8"/>
<path d="M60 150 L100 150 M60 170 L90 170" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'''),
    ("Cobweb", "cobweb", (930, 250, 150, 150), 0, 3, f'''
<path d="M150 0 L20 20 M150 0 L60 110 M150 0 L140 140" stroke="#B8A9BD" stroke-width="3"/>
<path d="M118 5 C 120 30 130 40 146 38 M84 11 C 90 50 110 70 144 72 M52 16 C 62 72 94 104 142 110"
 fill="none" stroke="#B8A9BD" stroke-width="3"/>
<circle cx="96" cy="68" r="9" fill="{INK}"/>'''),
    ("BareBulb", "bare_bulb", (490, 230, 80, 200), 0, 2, f'''
<rect x="37" y="0" width="6" height="130" fill="{INK}"/>
<rect x="28" y="124" width="24" height="22" rx="4" fill="#9C93A3" stroke="{INK}" stroke-width="4"/>
<circle cx="40" cy="166" r="24" fill="#FFF7D6" stroke="{INK}" stroke-width="4"/>
<path d="M32 166 C 34 156 40 152 46 156" fill="none" stroke="#E8C547" stroke-width="4"/>'''),
    ("SleepingCat", "sleeping_cat", (360, 1290, 240, 150), 9, -1, f'''
<ellipse cx="120" cy="100" rx="100" ry="46" fill="#F4B860" stroke="{INK}" stroke-width="5"/>
<path d="M200 110 C 240 110 236 60 210 66" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>
<path d="M200 110 C 240 110 236 60 210 66" fill="none" stroke="#F4B860" stroke-width="7" stroke-linecap="round"/>
<circle cx="56" cy="82" r="40" fill="#F4B860" stroke="{INK}" stroke-width="5"/>
<path d="M26 56 L30 22 L54 44 Z M62 44 L84 24 L88 58 Z" fill="#F4B860" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M36 84 C 42 90 48 90 52 84 M64 84 C 70 90 76 90 80 84" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
<path d="M110 80 C 130 70 150 70 170 84" fill="none" stroke="#E39A3C" stroke-width="8" stroke-linecap="round"/>
<path d="M98 20 H118 L98 40 H118 M130 4 H144 L130 18 H144" fill="none" stroke="{INK}" stroke-width="4"/>'''),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    write(os.path.join(ROOT, "room.svg"), room_background())
    items = []
    for i, (name, stem, rect, burst, body) in enumerate(ITEMS, start=1):
        picture = f"items/{i:02d}_{stem}.svg"
        write(os.path.join(ROOT, picture), svg(rect[2], rect[3], body.strip()))
        items.append({"name": name, "picture": picture, "rect": list(rect), "crackerPos": list(burst)})
    decorations = []
    for name, stem, rect, start, end, body in DECORATIONS:
        picture = f"decorations/{stem}.svg"
        write(os.path.join(ROOT, picture), svg(rect[2], rect[3], body.strip()))
        decorations.append({"name": name, "picture": picture, "rect": list(rect), "startLevel": start,
                            "endLevel": end})
    room = {"background": "room.svg", "items": items, "decorations": decorations}
    write(os.path.join(ROOT, "room.json"), json.dumps(room, indent=2) + "\n")


if __name__ == "__main__":
    main()
