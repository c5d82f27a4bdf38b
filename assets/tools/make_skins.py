"""Generates the pen skins of the content pack: for every skin its worn picture (the pen
marker, tip at the lower-left corner), its collection icon and its gift picture, and
skins.json listing them in catalogue order. Run: python3 assets/tools/make_skins.py

Only SVG features the game's rasteriser reads: paths, basic shapes, fills and strokes,
linear and radial gradients, group transforms. No text, filters or CSS."""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "skins")
INK = "#4E3D58"

# id, file stem, name, body, band (eraser or cap), pattern, pattern colour, stroke colour,
# stroke width, tip kind ("pencil", "crayon", "brush")
SKINS = [
    (0, "classic", "Classic", "#FFC845", "#F28AA0", None, None, "#3D3447", 20, "pencil"),
    (1, "strawberry", "Strawberry", "#FF6B8A", "#6BCB77", "dots", "#FFE3EA", "#E8435F", 22, "pencil"),
    (2, "ocean", "Ocean", "#4FA3E0", "#2B6CB0", "waves", "#D2ECFF", "#2E86DE", 22, "pencil"),
    (3, "mint", "Mint", "#7ED9B8", "#3AAE85", "stripes", "#E6FFF6", "#1E9E6E", 20, "pencil"),
    (4, "lavender", "Lavender", "#B59CE6", "#F4EEFF", "wrap", "#8E6CC9", "#8E6CC9", 30, "crayon"),
    (5, "sunflower", "Sunflower", "#FFD23F", "#6BCB77", "dots", "#8B5A2B", "#F09A00", 22, "pencil"),
    (6, "candy", "Candy Cane", "#FFFFFF", "#E63946", "candy", "#E63946", "#E63946", 22, "pencil"),
    (7, "galaxy", "Galaxy", "#2D2A5A", "#7B61FF", "stars", "#FFE66D", "#5B3FD9", 18, "pencil"),
    (8, "watermelon", "Watermelon", "#FF5C70", "#3CB371", "seeds", "#3D2B2B", "#FF3B5C", 24, "crayon"),
    (9, "rainbow", "Rainbow", "url(#rainbow)", "#FFFFFF", None, None, "#FF5E99", 22, "pencil"),
    (10, "forest", "Forest Brush", "#A0673A", "#C9CCD6", "stripes", "#C08552", "#2F8F46", 28, "brush"),
    (11, "gold", "Golden", "url(#gold)", "#FFF3C4", "stars", "#FFFFFF", "#D4A017", 20, "pencil"),
]

# The name a Japanese player sees, by id.
NAMES_JA = {0: "クラシック", 1: "いちご", 2: "オーシャン", 3: "ミント", 4: "ラベンダー", 5: "ひまわり",
            6: "キャンディ", 7: "ギャラクシー", 8: "すいか", 9: "にじいろ", 10: "森のふで", 11: "ゴールド"}

GRADIENTS = {
    "rainbow": '<linearGradient id="rainbow" x1="0%" y1="0%" x2="100%" y2="0%">'
               '<stop offset="0" stop-color="#FF5E5E"/><stop offset="0.25" stop-color="#FFB347"/>'
               '<stop offset="0.5" stop-color="#FFE66D"/><stop offset="0.75" stop-color="#6BCB77"/>'
               '<stop offset="1" stop-color="#4D96FF"/></linearGradient>',
    "gold": '<linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0" stop-color="#FFE58A"/><stop offset="0.5" stop-color="#F2C230"/>'
            '<stop offset="1" stop-color="#C9971C"/></linearGradient>',
}


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s"/>' % (" ".join(pts), fill)


def pattern(kind, colour):
    """Decoration on the pen body, which spans x 38..112, y 58..84 before rotation."""
    if kind == "dots":
        return "".join('<ellipse cx="%d" cy="%d" rx="2.6" ry="3.4" fill="%s"/>' % (x, y, colour)
                       for x, y in [(48, 65), (60, 77), (72, 65), (84, 77), (96, 65), (104, 77)])
    if kind == "seeds":
        return "".join('<ellipse cx="%d" cy="%d" rx="2" ry="3.2" fill="%s"/>' % (x, y, colour)
                       for x, y in [(50, 67), (62, 76), (74, 66), (86, 75), (98, 67)])
    if kind == "waves":
        return ('<path d="M40 66 Q46 61 52 66 T64 66 T76 66 T88 66 T100 66 T112 66" fill="none" '
                'stroke="%s" stroke-width="3"/><path d="M40 77 Q46 72 52 77 T64 77 T76 77 T88 77 T100 77 T112 77" '
                'fill="none" stroke="%s" stroke-width="3"/>' % (colour, colour))
    if kind == "stripes":
        return "".join('<rect x="38" y="%d" width="74" height="4" fill="%s"/>' % (y, colour) for y in (64, 74))
    if kind == "candy":
        return "".join('<path d="M%d 58 L%d 58 L%d 84 L%d 84 Z" fill="%s"/>' % (x, x + 7, x - 5, x - 12, colour)
                       for x in range(46, 118, 16))
    if kind == "stars":
        return "".join(star(x, y, 5, colour) for x, y in [(50, 66), (68, 77), (86, 65), (102, 76)])
    if kind == "wrap":
        return '<rect x="58" y="58" width="40" height="26" fill="%s" opacity="0.55"/>' % colour
    return ""


def pen(skin):
    """The pen lying along +x with its tip at (6, 71), in a 140 x 140 frame."""
    _, _, _, body, band, kind, pcol, stroke, _, tip = skin
    parts = []
    if tip == "crayon":
        parts.append('<rect x="34" y="56" width="88" height="30" rx="6" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (body, INK))
        parts.append(pattern(kind, pcol))
        parts.append('<path d="M34 58 L10 66 Q4 71 10 76 L34 84 Z" fill="%s" stroke="%s" stroke-width="4" '
                     'stroke-linejoin="round"/>' % (stroke, INK))
        parts.append('<rect x="112" y="56" width="14" height="30" rx="5" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (band, INK))
    elif tip == "brush":
        parts.append('<rect x="48" y="61" width="82" height="20" rx="8" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (body, INK))
        parts.append(pattern(kind, pcol))
        parts.append('<rect x="36" y="58" width="16" height="26" rx="3" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (band, INK))
        parts.append('<path d="M36 59 C 22 60 10 66 4 71 C 10 76 22 82 36 83 Z" fill="%s" stroke="%s" '
                     'stroke-width="4" stroke-linejoin="round"/>' % (stroke, INK))
        parts.append('<path d="M30 66 C 22 67 16 69 12 71" fill="none" stroke="#FFFFFF" stroke-width="3" '
                     'stroke-linecap="round" opacity="0.5"/>')
    else:
        parts.append('<rect x="38" y="58" width="86" height="26" rx="4" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (body, INK))
        parts.append(pattern(kind, pcol))
        parts.append('<rect x="112" y="58" width="18" height="26" rx="5" fill="%s" stroke="%s" stroke-width="4"/>'
                     % (band, INK))
        parts.append('<path d="M38 58 L6 71 L38 84 Z" fill="#F6DDB8" stroke="%s" stroke-width="4" '
                     'stroke-linejoin="round"/>' % INK)
        parts.append('<path d="M17 66.5 L6 71 L17 75.5 Z" fill="%s"/>' % stroke)
    # The highlight along the body.
    parts.append('<rect x="44" y="61" width="60" height="4" rx="2" fill="#FFFFFF" opacity="0.45"/>')
    return '<g transform="rotate(-45 70 70)">%s</g>' % "".join(parts)


def defs(skin):
    used = [g for name, g in GRADIENTS.items() if "url(#%s)" % name in (skin[3], skin[4])]
    return "<defs>%s</defs>" % "".join(used) if used else ""


def svg(w, h, content, skin):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, defs(skin), content))


def tint(hex_colour, amount):
    """HEX_COLOUR mixed toward white by AMOUNT (0..1)."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: int(c + (255 - c) * amount)
    return "#%02X%02X%02X" % (mix(r), mix(g), mix(b))


def squiggle(x0, y0, scale, colour, width):
    d = "M%.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f S %.1f %.1f %.1f %.1f" % (
        x0, y0, x0 + 30 * scale, y0 - 40 * scale, x0 + 60 * scale, y0 + 40 * scale, x0 + 90 * scale, y0,
        x0 + 150 * scale, y0 - 40 * scale, x0 + 180 * scale, y0)
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>' % (d, colour, width)


def worn(skin):
    return svg(140, 140, pen(skin), skin)


def icon(skin):
    stroke, width = skin[7], skin[8]
    back = ('<rect x="10" y="10" width="220" height="220" rx="44" fill="%s"/>' % tint(stroke, 0.82) +
            squiggle(30, 184, 0.95, stroke, width * 0.55))
    return svg(240, 240, back + '<g transform="translate(38 18) scale(1.25)">%s</g>' % pen(skin), skin)


def gift(skin):
    """The won pen over its stroke, with stars. The sunburst behind it is the panel's own: it
    turns while the panel is up, tinted with the pen's colour."""
    stroke, width = skin[7], skin[8]
    glow = ('<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#FFFFFF" '
            'stop-opacity="1"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    body = ('<circle cx="300" cy="300" r="230" fill="url(#glow)"/>' + squiggle(120, 470, 2.0, stroke, width * 1.3) +
            '<g transform="translate(110 90) scale(2.7)">%s</g>' % pen(skin) +
            star(120, 150, 26, "#FFE066") + star(480, 170, 20, "#FFFFFF") + star(470, 440, 16, "#FFE066"))
    inner = defs(skin)[6:-7] if defs(skin) else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600">'
            '<defs>%s%s</defs>%s</svg>\n' % (glow, inner, body))


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for skin in SKINS:
        sid, stem, name, _, _, _, _, stroke, width, _ = skin
        files = {"worn": stem + "_worn.svg", "icon": stem + "_icon.svg", "gift": stem + "_gift.svg"}
        for kind, make in (("worn", worn), ("icon", icon), ("gift", gift)):
            with open(os.path.join(OUT, files[kind]), "w") as f:
                f.write(make(skin))
        entries.append({"id": sid, "name": name, "nameJa": NAMES_JA[sid], "stroke": {"color": stroke, "width": width}, "pictures": files})
    with open(os.path.join(OUT, "skins.json"), "w") as f:
        json.dump({"skins": entries}, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
