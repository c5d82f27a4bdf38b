"""Shared drawing helpers for the stage pictures: backgrounds, outlines, smooth curves,
the correct-area band around an answer line, and the stage file writer.

Everything is in picture coordinates of the 1080 x 1920 canvas (origin top-left, y down),
and uses only SVG features the game's rasteriser reads: paths, basic shapes, fills and
strokes, linear and radial gradients, group transforms. No text, filters or CSS."""

import json
import math
import os
import re

W, H = 1080, 1920
INK = "#3d3357"  # outline colour shared by every picture


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def svg_doc(defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">\n'
            "<defs>\n%s\n</defs>\n%s\n</svg>\n" % (defs, body))


def pct(fraction):
    """A bounding-box fraction as a percentage: the rasteriser reads a bare 1 as one pixel."""
    return "%g%%" % (fraction * 100)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, pct(x1), pct(y1), pct(x2), pct(y2), s)


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>' % (
        gid, pct(cx), pct(cy), pct(r), pct(fx if fx is not None else cx), pct(fy if fy is not None else cy), s)


# ---- curves -------------------------------------------------------------------------

def cubic(p0, p1, p2, p3, samples=32):
    """Dense points of the cubic Bezier curve P0 .. P3."""
    out = []
    for i in range(samples + 1):
        t = i / samples
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def catmull(points, samples=12):
    """Dense points of a Catmull-Rom curve through POINTS."""
    if len(points) < 3:
        out = []
        (x0, y0), (x1, y1) = points[0], points[-1]
        for i in range(samples + 1):
            t = i / samples
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
        return out
    pts = [points[0]] + list(points) + [points[-1]]
    out = [points[0]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(1, samples + 1):
            t = k / samples
            t2, t3 = t * t, t * t * t
            x = 0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2 +
                       (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2 +
                       (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    return out


def path_d(points, closed=False):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth_d(points, closed=False):
    return path_d(catmull(points), closed)


def length(points):
    return sum(math.dist(points[i - 1], points[i]) for i in range(1, len(points)))


def resample(points, count):
    """COUNT points evenly spaced by length along POINTS (ends included)."""
    total = length(points)
    out = []
    for i in range(count):
        target = total * i / (count - 1)
        run = 0.0
        for j in range(1, len(points)):
            seg = math.dist(points[j - 1], points[j])
            if run + seg >= target or j == len(points) - 1:
                t = 0 if seg == 0 else min(1.0, (target - run) / seg)
                a, b = points[j - 1], points[j]
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            run += seg
    return out


def spiral(cx, cy, r0, r1, turns, start_deg=0, clockwise=True, samples=120):
    out = []
    for i in range(samples + 1):
        t = i / samples
        a = math.radians(start_deg) + (1 if clockwise else -1) * t * turns * 2 * math.pi
        r = r0 + (r1 - r0) * t
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def arc(cx, cy, r, a0, a1, samples=48):
    out = []
    for i in range(samples + 1):
        a = math.radians(a0 + (a1 - a0) * i / samples)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def moved(points, dx=0, dy=0, degrees=0, centre=(540, 960)):
    """POINTS turned DEGREES about CENTRE (clockwise on screen, as SVG's rotate), then shifted."""
    a = math.radians(degrees)
    cx, cy = centre
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a) + dx,
             cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a) + dy) for x, y in points]


def transformed(svg, dx=0, dy=0, degrees=0, centre=(540, 960)):
    """SVG drawn as moved() moves points, so a picture and its answer line move together."""
    if not svg:
        return svg
    return '<g transform="translate(%s %s) rotate(%s %s %s)">%s</g>' % (fmt(dx), fmt(dy), fmt(degrees), fmt(centre[0]),
                                                                        fmt(centre[1]), svg)


# ---- strokes and shapes -------------------------------------------------------------

def ink_line(d, width=10, color=INK, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round" %s/>' % (d, color, width, extra))


def tube(d, fill_color, width, outline=10):
    """A thick rounded stroke with an ink outline: stems, handles, tails."""
    return ink_line(d, width + 2 * outline) + ink_line(d, width, fill_color)


def shape(tag, attrs, fill, outline=10, extra=""):
    a = " ".join('%s="%s"' % (k, fmt(v) if isinstance(v, (int, float)) else v) for k, v in attrs.items())
    stroke = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (INK, outline) if outline else ""
    return "<%s %s fill=\"%s\"%s %s/>" % (tag, a, fill, stroke, extra)


def circle(cx, cy, r, fill, outline=10, extra=""):
    return shape("circle", {"cx": cx, "cy": cy, "r": r}, fill, outline, extra)


def ellipse(cx, cy, rx, ry, fill, outline=10, extra=""):
    return shape("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, outline, extra)


def rect(x, y, w, h, fill, rx=0, outline=10, extra=""):
    return shape("rect", {"x": x, "y": y, "width": w, "height": h, "rx": rx, "ry": rx}, fill, outline, extra)


def poly(points, fill, outline=10, extra=""):
    return shape("polygon", {"points": " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)}, fill, outline, extra)


def path(d, fill, outline=10, extra=""):
    return shape("path", {"d": d}, fill, outline, extra)


def shine(cx, cy, rx, ry, angle=-30, opacity=0.55):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" fill-opacity="%s" '
            'transform="rotate(%s %s %s)"/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), opacity, angle, fmt(cx), fmt(cy)))


def shadow(cx, cy, rx, ry=None, opacity=0.16):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="%s"/>' % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry if ry else rx * 0.16), INK, opacity)


def eye(cx, cy, r=16):
    return circle(cx, cy, r, INK, 0) + circle(cx - r * 0.35, cy - r * 0.4, r * 0.36, "#ffffff", 0)


def closed_eye(cx, cy, w=36):
    return ink_line("M%s %s Q%s %s %s %s" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy + w * 0.5),
                                              fmt(cx + w / 2), fmt(cy)), 9)


def blush(cx, cy, rx=30, ry=17):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ff7fa0" fill-opacity="0.55"/>' % (
        fmt(cx), fmt(cy), rx, ry)


def sparkle(cx, cy, r, color="#ffffff", opacity=0.95):
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k), (cx, cy + r), (cx - k, cy + k),
           (cx - r, cy), (cx - k, cy - k)]
    return poly(pts, color, 0, 'fill-opacity="%s"' % opacity)


def cloud(cx, cy, s=1.0, opacity=0.95):
    parts = [(-70, 10, 55), (-20, -25, 70), (45, -5, 60), (85, 20, 42), (10, 25, 55)]
    body = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (fmt(cx + dx * s), fmt(cy + dy * s), fmt(r * s))
                   for dx, dy, r in parts)
    return '<g fill="#ffffff" fill-opacity="%s">%s</g>' % (opacity, body)


def dots(seed, color, count=18, opacity=0.18, top=120, bottom=1800):
    """Soft confetti dots scattered over the background (deterministic per SEED)."""
    out = []
    x = seed * 7919 % 1000
    for i in range(count):
        x = (x * 1103515245 + 12345) % 2147483648
        px = 60 + x % 960
        x = (x * 1103515245 + 12345) % 2147483648
        py = top + x % (bottom - top)
        x = (x * 1103515245 + 12345) % 2147483648
        r = 8 + x % 18
        out.append('<circle cx="%d" cy="%d" r="%d" fill="%s" fill-opacity="%s"/>' % (px, py, r, color, opacity))
    return "".join(out)


def glow(cx, cy, r, gid="glow"):
    return '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>' % (fmt(cx), fmt(cy), fmt(r), gid)


GLOW_DEF = radial("glow", [(0, "#ffffff", 0.75), (0.6, "#ffffff", 0.35), (1, "#ffffff", 0)])


def background(top, bottom, seed, dot_color="#ffffff", glow_at=(540, 960), glow_r=520, extra_defs=""):
    defs = linear("bg", [(0, top), (1, bottom)]) + GLOW_DEF + extra_defs
    body = '<rect x="0" y="0" width="1080" height="1920" fill="url(#bg)"/>' + dots(seed, dot_color)
    if glow_at:
        body += glow(glow_at[0], glow_at[1], glow_r)
    return defs, body


# ---- correct area and ranges --------------------------------------------------------

def band(line, margin):
    """One rectangle per segment of LINE, reaching MARGIN to each side and past each end."""
    polys = []
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        dx, dy = bx - ax, by - ay
        l = math.hypot(dx, dy)
        if l == 0:
            continue
        ux, uy = dx / l * margin, dy / l * margin
        nx, ny = -uy, ux
        corners = [(ax - ux + nx, ay - uy + ny), (bx + ux + nx, by + uy + ny), (bx + ux - nx, by + uy - ny),
                   (ax - ux - nx, ay - uy - ny)]
        polys.append([[round(min(max(x, 0), W), 1), round(min(max(y, 0), H), 1)] for x, y in corners])
    return polys


# A slow stroke (2 s at 60 frames a second: 120 samples) drawn by a trembling hand measures
# longer than its path: every sample moves a few units sideways in no steady direction, so
# the extra length grows with the number of samples, not with the line, and adds to the
# line's own length at right angles (in quadrature). This is that extra for the slowest
# careful stroke, with room to spare.
TREMOR_LENGTH = 560
# A player who stops this share of the line short at either end still spans enough of it;
# a stroke over only the middle half does not.
SPAN_TRIM = 0.15
SPAN_SLACK = 20
# The same line drawn 20 units inside a loop or a curl spans up to 40 less than it.
LOOP_SLACK = 45


def portion(line, start, end):
    """The part of LINE between fractions START and END of its length."""
    dense = resample(line, 201)
    return dense[int(round(start * 200)):int(round(end * 200)) + 1]


def extent(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return max(xs) - min(xs), max(ys) - min(ys)


# Within a tenth of straight: no point of the answer lies farther from its chord (the
# segment between its ends) than this share of the chord's length. A player draws such an
# answer as one straight stroke, so the chord must pass.
STRAIGHT_SHARE = 0.1
# A shape drawn a quarter smaller or larger (scaled about the centre of its box) must pass.
SMALLER, LARGER = 0.75, 1.25
# A closed or looping answer: its ends lie within this share of its length of each other, or
# it crosses itself. Its band is this share of the loop's narrower side to each side (so the
# middle of the loop stays outside), never below the least margin, which still holds the line
# drawn 20 units off or with a wobble.
CLOSED_ENDS_SHARE = 0.2
LOOP_MARGIN_SHARE = 0.15
LOOP_LEAST_MARGIN = 40
# A loop narrower than this is held in the reach of its own band (a fingertip each side of
# the line, and of the line a quarter smaller) nearly to its middle: no band can then tell a
# scribble over it from the loop, so only wider loops are narrowed and proved against one.
LEAST_SCRIBBLED_LOOP = 300
# The smaller and larger copies of a shape are drawn as exactly as the answer; a band this
# wide round them holds a careful hand's wobble.
VARIANT_MARGIN = 40


def distance_to_segment(p, a, b):
    ax, ay = a
    dx, dy = b[0] - ax, b[1] - ay
    ll = dx * dx + dy * dy
    t = 0 if ll == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / ll))
    return math.dist(p, (ax + dx * t, ay + dy * t))


def nearly_straight(line):
    chord = math.dist(line[0], line[-1])
    return chord > 0 and max(distance_to_segment(p, line[0], line[-1]) for p in line) <= STRAIGHT_SHARE * chord


def scaled(line, factor):
    """LINE scaled by FACTOR about the centre of its bounding box."""
    xs = [p[0] for p in line]
    ys = [p[1] for p in line]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    return [(cx + (x - cx) * factor, cy + (y - cy) * factor) for x, y in line]


# A player draws the part at the size the picture suggests, often well smaller than the answer:
# width and height ask for no more than this share of the answer's span (less a little).
LOOSE_SHARE = 0.45
# The length asks for no more than this share of the answer's: a dab over its middle third
# (a third of its length) still falls short.
LEAST_LENGTH_SHARE = 0.4
# ... and no less than this share where the length alone tells a straight line from a curve.
STRICT_LENGTH_SHARE = 0.6
# A stroke back and forth over only the middle half of the answer keeps inside the correct area
# and is as long as the answer: only its span tells it from the answer. At least one side's
# minimum stays this far above that span.
MIDDLE_HALF_GUARD = 15


def ranges_for(line):
    """Distance: LEAST_LENGTH_SHARE L up to 1.8 L joined in quadrature with the tremor's extra,
    so a stroke of half the length and a meandering one half as long again pass, as does a slow
    trembling one, while a dab over the middle third and a scribble (three times L) fail on any
    line longer than about 250. Width and height: from the least of LOOSE_SHARE of the span
    (minus a little), the span of the line without its first and last 15 % and of the shape
    drawn a quarter smaller, and for a nearly straight line the span of its chord (each minus a
    little, and never above the whole span less LOOP_SLACK), up to the span of the shape drawn a
    quarter larger, and at least the answer's plus 160. Where that would let a stroke over only
    the middle half through on both sides, the side on which the middle half is relatively
    narrowest keeps its minimum above the middle half's span, as far as the strokes that must
    pass allow."""
    l = length(line)
    w, h = extent(line)
    tw, th = extent(portion(line, SPAN_TRIM, 1 - SPAN_TRIM))
    cw, ch = extent([line[0], line[-1]]) if nearly_straight(line) else (w, h)
    mw, mh = extent(portion(line, 0.25, 0.75))
    low_length = LEAST_LENGTH_SHARE * l

    def strict(v, trimmed, chord):
        return max(0.0, min(trimmed - SPAN_SLACK, v - LOOP_SLACK, SMALLER * v - SPAN_SLACK, chord - SPAN_SLACK))

    strict_w, strict_h = strict(w, tw, cw), strict(h, th, ch)
    low_w = min(strict_w, max(0.0, LOOSE_SHARE * w - SPAN_SLACK))
    low_h = min(strict_h, max(0.0, LOOSE_SHARE * h - SPAN_SLACK))
    if low_w <= mw + MIDDLE_HALF_GUARD and low_h <= mh + MIDDLE_HALF_GUARD:
        # Hold the side where the strokes that must pass leave room above the middle half;
        # of two such, the one where the middle half is relatively narrowest.
        room_w, room_h = strict_w - mw - MIDDLE_HALF_GUARD, strict_h - mh - MIDDLE_HALF_GUARD
        if room_w >= 0 and room_h >= 0:
            hold_width = mw / max(w, 1.0) <= mh / max(h, 1.0)
        else:
            hold_width = room_w > room_h
        if hold_width:
            low_w = min(strict_w, mw + MIDDLE_HALF_GUARD)
        else:
            low_h = min(strict_h, mh + MIDDLE_HALF_GUARD)

    # A straight line across a clearly curved answer (its chord moved halfway to the bulge) may
    # lie in the correct area too; its span is the chord's, so one side holds above that.
    chord = math.dist(line[0], line[-1])
    if chord >= 0.3 * l and chord > 0:
        nx, ny = -(line[-1][1] - line[0][1]) / chord, (line[-1][0] - line[0][0]) / chord
        bulge = max(abs((p[0] - line[0][0]) * nx + (p[1] - line[0][1]) * ny) for p in line)
        ew, eh = extent([line[0], line[-1]])
        if bulge >= 0.25 * chord and low_w <= ew + MIDDLE_HALF_GUARD and low_h <= eh + MIDDLE_HALF_GUARD:
            if strict_w - ew >= strict_h - eh:
                low_w = max(low_w, min(strict_w, ew + MIDDLE_HALF_GUARD))
            else:
                low_h = max(low_h, min(strict_h, eh + MIDDLE_HALF_GUARD))
            if max(strict_w - ew, strict_h - eh) < MIDDLE_HALF_GUARD:
                # Neither side holds it well: the chord is shorter than the curve, so the length does.
                low_length = max(low_length, min(STRICT_LENGTH_SHARE * l, chord + MIDDLE_HALF_GUARD))

    def side(v, low):
        return {"min": round(low, 1), "max": round(max(v + 160, LARGER * v + SPAN_SLACK), 1)}

    return {"distance": {"min": round(low_length, 1), "max": round(math.hypot(1.8 * l, TREMOR_LENGTH), 1)},
            "width": side(w, low_w), "height": side(h, low_h)}


def fits_ranges(line, ranges):
    """The name of the first measure of LINE outside RANGES, or "" when all lie inside."""
    w, h = extent(line)
    for name, value in (("distance", length(line)), ("width", w), ("height", h)):
        if not ranges[name]["min"] <= value <= ranges[name]["max"]:
            return name
    return ""


def inside(point, polygon):
    x, y = point
    hit = False
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def closed_or_looping(line):
    """The ends lie within a fifth of the length of each other, or the line crosses itself."""
    if len(line) < 3:
        return False
    if math.dist(line[0], line[-1]) <= CLOSED_ENDS_SHARE * length(line):
        return True

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    for i in range(1, len(line)):
        for j in range(i + 2, len(line)):
            a, b, c, d = line[i - 1], line[i], line[j - 1], line[j]
            d1, d2, d3, d4 = cross(a, b, c), cross(a, b, d), cross(c, d, a), cross(c, d, b)
            if d1 * d2 < 0 and d3 * d4 < 0:
                return True
    return False


def correct_area(line, margin, readings=()):
    """The band round the answer line, and round the strokes that must pass with it (the
    shape a quarter smaller or larger, the chord of a nearly straight line) wherever a tenth
    or more of such a stroke would leave the band. Round a loop the band is narrower, so
    the middle of the loop stays outside it and a scribble over the loop's box does not pass.
    READINGS are other strokes the picture fairly asks for (the same part drawn another way);
    each gets the answer's band."""
    w, h = extent(line)
    loop = closed_or_looping(line) and min(w, h) >= LEAST_SCRIBBLED_LOOP
    if loop:
        margin = min(margin, max(LOOP_LEAST_MARGIN, LOOP_MARGIN_SHARE * min(w, h)))
    polys = band(line, margin)
    for reading in readings:
        polys += band(reading, margin)
    variants = [scaled(line, SMALLER), scaled(line, LARGER)]
    if nearly_straight(line):
        variants.append([line[0], line[-1]])
    for variant in variants:
        samples = resample(variant, 60)
        if sum(any(inside(p, poly) for poly in polys) for p in samples) < 0.9 * len(samples):
            polys += band(resample(variant, len(line)), VARIANT_MARGIN)
    return polys


# ---- the caption card ---------------------------------------------------------------

# The caption card of the stage screen, in picture coordinates: the game draws it there (from
# src/drawing/CaptionCard.h, which `content check` reads too) and the check proves that no
# stage draws its subject under it. Only a stage's backdrop (`background`, written in a
# <g id="backdrop"> group) may pass behind the card.
CAPTION_LEFT, CAPTION_TOP, CAPTION_RIGHT = 40, 1466, 1040
# What a stage's subject is fitted into when it reaches under the card: it slides up (keeping
# its size) as far as the top bar (the present row ends at 300) allows, and what is still too
# tall shrinks about its top. The gap keeps a line's anti-aliased edge clear of the card.
CAPTION_GAP = 14
SUBJECT_TOP = 340
# The usual most a subject slides up: further, and its stroke would lie where another stage's does.
SUBJECT_RISE = 40
FITS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "caption_fits.json")
# The fit tool measures the stages as drawn, before any fit.
APPLY_FITS = True


def load_fits():
    if not APPLY_FITS or not os.path.exists(FITS_FILE):
        return {}
    with open(FITS_FILE) as f:
        return {int(k): v for k, v in json.load(f).items()}


FITS = load_fits()


def fit_for(top, bottom, centre_x, most_rise=SUBJECT_RISE, dx=0):
    """How a subject drawn from TOP to BOTTOM is moved clear of the caption card: DX sideways, a
    shift up (by at most MOST_RISE, and never past SUBJECT_TOP unless it hangs from the top edge)
    and a scale about its shifted top for the rest; None when it is clear already."""
    limit = CAPTION_TOP - CAPTION_GAP
    if bottom <= limit:
        return None
    rise = bottom - limit
    dy = min(rise, most_rise) if top <= 0 else min(rise, most_rise, max(0, top - SUBJECT_TOP))
    top, bottom = top - dy, bottom - dy
    scale = 1.0 if bottom <= limit else (limit - top) / (bottom - top)
    return {"dx": dx, "dy": round(-dy, 1), "scale": round(scale - 0.0005, 3),
            "anchor": [round(centre_x + dx, 1), round(top, 1)]}


def fit_points(points, fit):
    if not fit:
        return points
    ax, ay = fit["anchor"]
    s, dx, dy = fit["scale"], fit.get("dx", 0), fit["dy"]
    return [(ax + (x + dx - ax) * s, ay + (y + dy - ay) * s) for x, y in points]


def fit_svg(svg, fit):
    if not fit or not svg:
        return svg
    ax, ay = fit["anchor"]
    return '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g>' % (
        fmt(ax), fmt(ay), fit["scale"], fmt(-ax + fit.get("dx", 0)), fmt(-ay + fit["dy"]), svg)


def backdrop(svg):
    return '<g id="backdrop">%s</g>' % svg


# ---- stage writer -------------------------------------------------------------------

class Stage:
    def __init__(self, sid, captions, answer, background, body, under="", over="", guide=True, margin=85,
                 answer_points=14, anim_before=None, anim_after=None, after_extra="", before_extra="", readings=()):
        self.sid = sid
        self.captions = captions
        self.answer = resample(answer, answer_points)
        # Other strokes the picture fairly asks for: their band joins the correct area. The
        # ranges stay the answer's, so each must fit them or it could never pass.
        self.readings = [resample(r, answer_points) for r in readings]
        for reading in self.readings:
            fits = fits_ranges(reading, ranges_for(self.answer))
            if fits:
                raise ValueError("stage %d: a reading's %s lies outside the answer's ranges" % (sid, fits))
        self.background = background  # (defs, body)
        self.body = body
        self.under = under
        self.over = over + after_extra
        self.before_extra = before_extra  # drawn on the unsolved picture only: what solving takes away
        self.guide = guide
        self.margin = margin
        self.anim_before = anim_before  # (frames as svg bodies, seconds per frame)
        self.anim_after = anim_after

    def fit_subject(self, fit):
        """Moves everything but the backdrop (pictures, overlays, the answer and its readings)
        as FIT says, so the subject stays clear of the caption card and strokes are judged
        where it is drawn."""
        if not fit:
            return
        self.answer = fit_points(self.answer, fit)
        self.readings = [fit_points(r, fit) for r in self.readings]
        for reading in self.readings:
            fits = fits_ranges(reading, ranges_for(self.answer))
            if fits:
                raise ValueError("stage %d: a fitted reading's %s lies outside the answer's ranges" % (self.sid, fits))
        self.body, self.under = fit_svg(self.body, fit), fit_svg(self.under, fit)
        self.over, self.before_extra = fit_svg(self.over, fit), fit_svg(self.before_extra, fit)
        for name in ("anim_before", "anim_after"):
            anim = getattr(self, name)
            if anim:
                setattr(self, name, ([fit_svg(frame, fit) for frame in anim[0]], anim[1]))

    def write(self, root):
        # Fitted as written, after any change made to the stage since it was made (an exact answer).
        self.fit_subject(FITS.get(self.sid))
        folder = os.path.join(root, "%03d" % self.sid)
        os.makedirs(folder, exist_ok=True)
        defs, bg = self.background
        bg = backdrop(bg)
        with open(os.path.join(folder, "before.svg"), "w") as f:
            f.write(svg_doc(defs, bg + self.body + self.before_extra))
        with open(os.path.join(folder, "after.svg"), "w") as f:
            f.write(svg_doc(defs, bg + self.under + self.body + self.over))
        data = {
            "id": self.sid,
            "pictures": {"before": "before.svg", "after": "after.svg"},
            "caption": {
                "before": {"en": self.captions[0], "ja": self.captions[1]},
                "after": {"en": self.captions[2], "ja": self.captions[3]},
            },
            "correctArea": correct_area(self.answer, self.margin, self.readings),
            "answerLine": [[round(x, 1), round(y, 1)] for x, y in self.answer],
            "ranges": ranges_for(self.answer),
        }
        if self.guide:
            data["fingerGuide"] = {"pivot": [round(self.answer[0][0], 1), round(self.answer[0][1], 1)], "radius": 60}
        for key, anim in (("animationBefore", self.anim_before), ("animationAfter", self.anim_after)):
            if not anim:
                continue
            frames, seconds = anim
            names = []
            for i, frame in enumerate(frames):
                name = "%s_%d.svg" % ("before" if key == "animationBefore" else "after", i + 1)
                with open(os.path.join(folder, name), "w") as f:
                    f.write(svg_doc("", frame))
                names.append(name)
            data[key] = {"frames": names, "frameSeconds": seconds}
        with open(os.path.join(folder, "stage.json"), "w") as f:
            f.write(compact_json(data) + "\n")


def compact_json(data):
    """Indented JSON with each point list on one line, so diffs stay readable."""
    return collapse_numbers(json.dumps(data, indent=2, ensure_ascii=False))


def collapse_numbers(text):
    """Joins arrays that hold only numbers (points) onto one line."""
    pattern = re.compile(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]")
    text = pattern.sub(lambda m: "[%s, %s]" % (m.group(1), m.group(2)), text)
    # Lists of points: join "[x, y]," lines that follow each other.
    lines, merged = text.split("\n"), []
    for line in lines:
        s = line.strip()
        if merged and re.fullmatch(r"\[-?[\d.]+, -?[\d.]+\],?", s) and (
                merged[-1].rstrip().endswith("[") or re.search(r"\[-?[\d.]+, -?[\d.]+\],$", merged[-1])):
            merged[-1] = merged[-1].rstrip() + ("" if merged[-1].rstrip().endswith("[") else " ") + s
        elif merged and s in ("]", "],") and re.search(r"\[-?[\d.]+, -?[\d.]+\]$", merged[-1]):
            merged[-1] = merged[-1] + s
        else:
            merged.append(line)
    return "\n".join(merged)
