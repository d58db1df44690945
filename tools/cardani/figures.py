#!/usr/bin/env python3
"""Writes the "CardAni" template of the "cardani" bundle: the win animation manager's
scene object with its 52 animation cards and every point set the celebrations use.

The figures are drawn here as SVG path data or as formulas, in the interface canvas
units (origin at the screen centre, y up), and sampled into card places: a card sits
every so often along a stroke, turned along it, so 52 cards draw the figure's lines.

    figures.py OUT.json [--spider SPIDER.json] [--preview OUT.svg]

With --spider it also writes the template "SpiderCardAni", the walking-cards figure.
"""

import json
import math
import sys

import svgpath

CARD_W, CARD_H = 140, 220  # an animation card's size at scale 1 (the card art's shape)
FIGURE_SCALE = 0.42        # cards of the 52-place figures
SMALL_SCALE = 0.3


# --- strokes: lists of (x, y) in canvas units, with a closed flag -----------------

def svg(data, box, center, height):
    """The subpaths of SVG path `data` drawn in viewBox `box` (x, y, w, h), scaled so the
    box is `height` units high and centred on `center`, y turned upwards."""
    bx, by, bw, bh = box
    k = height / bh
    cx, cy = center
    return [([(cx + (x - bx - bw / 2) * k, cy - (y - by - bh / 2) * k) for x, y in pts], closed)
            for pts, closed in svgpath.polylines(data)]


def curve(f, count, closed):
    """Samples t in [0, 1] of the formula f(t) -> (x, y)."""
    last = count if closed else count - 1
    return ([f(i / last) for i in range(count)], closed)


def circle(cx, cy, r, count=48, start=90.0, turn=-1):
    """A circle from angle `start` (degrees), clockwise for turn -1."""
    return curve(lambda t: (cx + r * math.cos(math.radians(start) + turn * 2 * math.pi * t),
                            cy + r * math.sin(math.radians(start) + turn * 2 * math.pi * t)), count, True)


def star(cx, cy, outer, inner, tips=5, start=90.0):
    pts = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start) - i * math.pi / tips
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return (pts, True)


def ray_outline(inside, count=64, reach=1000.0):
    """The outline of a shape that every ray from the origin leaves once: for each
    direction, the farthest point still inside (found by bisection)."""
    pts = []
    for i in range(count):
        a = math.pi / 2 - 2 * math.pi * i / count
        d = (math.cos(a), math.sin(a))
        lo, hi = 0.0, reach
        # step out to the last inside point, then refine the edge
        r = 0.0
        step = reach / 400
        while r < reach:
            if inside(r * d[0], r * d[1]):
                lo = r
            r += step
        hi = lo + step
        for _ in range(30):
            mid = (lo + hi) / 2
            if inside(mid * d[0], mid * d[1]):
                lo = mid
            else:
                hi = mid
        pts.append((lo * d[0], lo * d[1]))
    return (pts, True)


def length(stroke):
    pts, closed = stroke
    ring = pts + [pts[0]] if closed else pts
    return sum(math.dist(a, b) for a, b in zip(ring, ring[1:]))


def resample(stroke, n):
    """n places evenly along the stroke (a closed one without a repeat), each with the
    direction of travel in degrees."""
    pts, closed = stroke
    ring = pts + [pts[0]] if closed else pts
    seg = [math.dist(a, b) for a, b in zip(ring, ring[1:])]
    total = sum(seg)
    out = []
    for i in range(n):
        target = total * (i / n if closed else (i / (n - 1) if n > 1 else 0.5))
        j, run = 0, 0.0
        while j < len(seg) - 1 and run + seg[j] < target:
            run += seg[j]
            j += 1
        u = 0.0 if seg[j] == 0 else min(1.0, max(0.0, (target - run) / seg[j]))
        a, b = ring[j], ring[j + 1]
        out.append((a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u,
                    math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))
    return out


def share(lengths, n):
    """n split over the strokes in proportion to their lengths (at least 2 each for an
    open stroke, largest remainders first)."""
    total = sum(lengths)
    raw = [n * l / total for l in lengths]
    counts = [max(2, int(r)) for r in raw]
    order = sorted(range(len(raw)), key=lambda i: raw[i] - int(raw[i]), reverse=True)
    k = 0
    while sum(counts) < n:
        counts[order[k % len(order)]] += 1
        k += 1
    while sum(counts) > n:
        i = max(range(len(counts)), key=lambda i: counts[i])
        counts[i] -= 1
    return counts


def places(strokes, n=52, scale=FIGURE_SCALE):
    """n card places drawing the strokes: each card lies along its stroke."""
    out = []
    for stroke, count in zip(strokes, share([length(s) for s in strokes], n)):
        for x, y, heading in resample(stroke, count):
            out.append({"p": (x, y), "r": heading - 90.0, "s": scale})
    return out


def points(pts, scale=1.0):
    """Plain path points (position only)."""
    return [{"p": p, "r": 0.0, "s": scale} for p in pts]


def mirror(strokes):
    return strokes + [([(-x, y) for x, y in pts], closed) for pts, closed in strokes]


# --- the figures --------------------------------------------------------------

def butterfly():
    wing = svg("M0 -10 C -25 -70 -120 -95 -150 -60 C -175 -25 -120 20 -5 5 "
               "C -95 25 -140 75 -105 105 C -75 130 -25 90 -3 25",
               (-200, -100, 400, 240), (0, 20), 600)
    body = svg("M0 -20 L0 95", (-200, -100, 400, 240), (0, 20), 600)
    antenna = svg("M-4 -25 Q -20 -70 -50 -85", (-200, -100, 400, 240), (0, 20), 600)
    return places(mirror(wing + antenna) + body)


def eiffel(height):
    # the tower's lines in a 200 x 400 box: curved legs, the arch, three platforms, spire
    data = ("M15 400 C 55 300 80 170 92 40 M185 400 C 145 300 120 170 108 40 "
            "M55 400 Q 100 320 145 400 M40 310 L160 310 M70 200 L130 200 M88 90 L112 90 "
            "M92 40 L100 0 L108 40")
    return places(svg(data, (0, 0, 200, 400), (0, -20), height))


def boat():
    data = ("M10 150 L190 150 L160 190 L40 190 Z M100 150 L100 10 "
            "M104 20 L104 140 L180 140 Z M96 35 L96 140 L30 140 Z")
    return places(svg(data, (0, 0, 200, 200), (0, 0), 760))


def music_note():
    def oval(rx, ry, count):
        tilt = 0.45
        return curve(lambda t: (-120 + rx * math.cos(2 * math.pi * t) * math.cos(tilt)
                                - ry * math.sin(2 * math.pi * t) * math.sin(tilt),
                                -240 + rx * math.cos(2 * math.pi * t) * math.sin(tilt)
                                + ry * math.sin(2 * math.pi * t) * math.cos(tilt)), count, True)
    stem = ([(0, -200), (0, 360)], False)
    flag = svg("M0 0 C 10 70 130 90 120 230", (0, 0, 140, 230), (60, 215), 300)
    return places([oval(135, 95, 40), oval(60, 30, 16), stem] + flag)


def banana():
    data = ("M25 30 C 20 170 150 210 235 110 C 150 120 70 110 25 30 Z "
            "M25 30 L15 5")
    return places(svg(data, (0, 0, 240, 200), (0, 0), 640))


def snowflake():
    strokes = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        d = (math.cos(a), math.sin(a))
        strokes.append(([(0, 0), (420 * d[0], 420 * d[1])], False))
        for side in (-1, 1):
            b = a + side * math.radians(45)
            root = (250 * d[0], 250 * d[1])
            strokes.append(([root, (root[0] + 120 * math.cos(b), root[1] + 120 * math.sin(b))], False))
    return places(strokes)


def diamond():
    data = ("M50 40 L150 40 L195 85 L100 200 L5 85 Z M5 85 L195 85 "
            "M50 40 L75 85 L100 40 L125 85 L150 40 M75 85 L100 200 L125 85")
    return places(svg(data, (0, 0, 200, 220), (0, 0), 780))


def heart_outline(scale=24.0, count=64):
    return curve(lambda t: (scale * 16 * math.sin(2 * math.pi * t) ** 3,
                            scale * (13 * math.cos(2 * math.pi * t) - 5 * math.cos(4 * math.pi * t)
                                     - 2 * math.cos(6 * math.pi * t) - math.cos(8 * math.pi * t)) + 40),
                 count, True)


def club_outline():
    lobes = [(0, 170, 150), (-165, -30, 150), (165, -30, 150)]

    def inside(x, y):
        if any(math.hypot(x - cx, y - cy) <= r for cx, cy, r in lobes):
            return True
        if -60 <= y <= 80 and abs(x) <= 70:
            return True
        return -400 <= y <= -60 and abs(x) <= 30 + (-60 - y) * 0.35
    return ray_outline(inside)


def spade_outline():
    """An upside-down heart (its point at the top) with a flared stem below the notch."""
    k = 22.0
    lobes = []
    for i in range(1, 48):
        t = 2 * math.pi * i / 48
        x = k * 16 * math.sin(t) ** 3
        y = k * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        lobes.append((x, -y + 60))
    notch = -5 * k + 60
    stem = [(-30, notch - 30), (-110, -420), (110, -420), (30, notch - 30)]
    return (lobes + stem, True)


def loops():
    return {
        "StarPath": points(star(0, 0, 420, 170)[0]),
        "SquarePath": points([(-340, 340), (340, 340), (340, -340), (-340, -340)]),
        "HeartPath": points(heart_outline()[0]),
        "ClubPath": points(club_outline()[0]),
        "DiamondPath": points([(0, 440), (300, 0), (0, -440), (-300, 0)]),
        "SpadePath": points(spade_outline()[0]),
        "CirclePath": points(circle(0, 0, 380)[0]),
    }


def snowflake_strokes():
    out = {}
    for k in range(6):
        a = math.radians(90 + 60 * k)
        out["SnowflakePaths%d" % k] = points([(0, 0), (430 * math.cos(a), 430 * math.sin(a))])
    return out


def drawings():
    spiral = [((40 + 360 * t) * math.cos(math.pi / 2 - 5 * math.pi * t),
               (40 + 360 * t) * math.sin(math.pi / 2 - 5 * math.pi * t)) for t in (i / 120 for i in range(121))]
    starline = star(0, 0, 420, 170)[0]
    ring = circle(0, 0, 400, 64)[0]
    s_curve = ([(200 * math.cos(math.pi / 2 + math.pi * t), 200 + 200 * math.sin(math.pi / 2 + math.pi * t))
                for t in (i / 24 for i in range(25))] +
               [(200 * math.cos(math.pi / 2 - math.pi * t), -200 + 200 * math.sin(math.pi / 2 - math.pi * t))
                for t in (i / 24 for i in range(1, 25))])
    return {
        "VortexPath": points(spiral),
        "StarPath2": points(starline + [starline[0]]),
        "SIPath0": points(ring + [ring[0]]),
        "SIPath1": points(s_curve),
    }


def ball():
    ring = [{"p": (-1100 + 80 * math.cos(2 * math.pi * i / 12), 350 + 80 * math.sin(2 * math.pi * i / 12)),
             "r": -30.0 * i, "s": 0.25} for i in range(12)]
    ring.append({"p": (-1100, 350), "r": 0.0, "s": 0.25})
    # bounces of falling height along the floor, from off the left edge to off the right
    floor, path, x, top, width = -420.0, [(-1100.0, 350.0)], -1100.0, 350.0, 420.0
    for bounce in range(5):
        land = x + width * 0.6
        for i in range(1, 9):
            t = i / 8
            path.append((x + (land - x) * t, top + (floor - top) * t * t))
        x, top = land, floor + (top - floor) * 0.6
        width *= 0.9
        up = x + width * 0.4
        for i in range(1, 9):
            t = i / 8
            path.append((x + (up - x) * t, floor + (top - floor) * (1 - (1 - t) ** 2)))
        x = up
    path.append((1150.0, floor + 40))
    return {"BallMovePos": ring, "BallMovePath": points(path)}


def circle_turn():
    out = {"CircleTurnBigPath": points(circle(0, 0, 420, 48)[0] + [(0, 420)], SMALL_SCALE)}
    for g, (cx, cy) in enumerate([(-230, 230), (230, 230), (230, -230), (-230, -230)]):
        ring = circle(cx, cy, 170, 32)[0]
        out["CircleTurnSmallPath%d" % g] = points(ring + [ring[0]], SMALL_SCALE)
    return out


def waves():
    out = {}
    for g, base in enumerate([330, 110, -110, -330]):
        out["WavePath%d" % g] = [{"p": (x, base + 90 * math.sin(2 * math.pi * x / 560 + g * math.pi / 2)),
                                  "r": 0.0, "s": SMALL_SCALE} for x in range(-1150, 1151, 25)]
    return out


def fireworks():
    pts = [{"p": (0, 0), "r": 0.0, "s": 0.3}]
    pts += [{"p": (0, 0), "r": -360.0 * k / 7, "s": 0.26} for k in range(7)]
    return {"FireworksPos": pts}


def car():
    # a rounded track: straight sides joined by quarter turns
    hx, hy, r = 420, 360, 200
    pts = []
    corners = [(hx - r, hy - r, 0), (-(hx - r), hy - r, 90), (-(hx - r), -(hy - r), 180), (hx - r, -(hy - r), 270)]
    for cx, cy, a0 in corners:
        for i in range(9):
            a = math.radians(a0 + 90 * i / 8)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return {"CarPath": points(pts, SMALL_SCALE)}


def later_figures():
    """Point sets of the chase, heartbeat, shooter and four rhombuses."""
    heart = places([heart_outline(19.0, 96)], 51, 0.34)
    heart.append({"p": (0, 0), "r": 0.0, "s": 0.34})
    rhombus = []
    for cx, cy in [(-230, 230), (230, 230), (-230, -230), (230, -230)]:
        corners = [(cx, cy + 190), (cx + 130, cy), (cx, cy - 190), (cx - 130, cy)]
        rhombus += places([(corners, True)], 12, 0.3)
    rhombus += [{"p": (0, 0), "r": 0.0, "s": 0.3}] * 4
    # eight columns narrow enough to sway by half the short side less 250 and stay on
    # screen; the ship: an upright hull over a card laid across as its wings; the bullet
    galaxian = [{"p": (-224 + 64 * k, 0), "r": 0.0, "s": 0.28} for k in range(8)]
    galaxian += [{"p": (0, 0), "r": 0.0, "s": 0.4, "pivot": (0.5, 0.3)},
                 {"p": (0, 0), "r": 90.0, "s": 0.4, "pivot": (0.5, 0.5)},
                 {"p": (0, 0), "r": 0.0, "s": 0.12}]
    # the jaws at their full card size: the chase sets them to scale 1 at every row
    pacman = [{"p": (0, 0), "r": -130.0, "s": 1.0}, {"p": (0, 0), "r": -50.0, "s": 1.0},
              {"p": (0, 0), "r": 0.0, "s": 0.3}]
    return {"PacManPos": pacman, "HeartbeatPos": heart, "GalaxianPos": galaxian, "Four_RhombusPos": rhombus}


def spider():
    """The walking-cards figure, facing up: a body of 14 cards (a front and a rear oval
    of six round one each) and the sixteen leg paths, one per leg and pose. A leg runs
    from the body out to its knee, shared by both poses, then on to its tip: forwards
    in pose 0, backwards in pose 1, with the same lengths, so that a leg drawn in to
    the knee can change pose without a jump."""
    body = []
    for (cx, cy, rx, ry, s) in [(0, 60, 42, 52, 0.26), (0, -95, 58, 78, 0.3)]:
        body.append({"p": (cx, cy), "r": 0.0, "s": s})
        for k in range(6):
            a = math.pi / 2 - 2 * math.pi * k / 6
            x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
            tangent = math.degrees(math.atan2(ry * math.cos(a), -rx * math.sin(a)))
            body.append({"p": (x, y), "r": tangent - 90.0, "s": s})
    paths = {}
    knee, reach = 160.0, 180.0
    for pair, (y0, out) in enumerate([(100, 58), (78, 24), (52, -14), (26, -48)]):
        for pose, turn in enumerate([18.0, -30.0]):
            a, b = math.radians(out), math.radians(out + turn)
            p0 = (40.0, float(y0))
            p1 = (p0[0] + knee * math.cos(a), p0[1] + knee * math.sin(a))
            p2 = (p1[0] + reach * math.cos(b), p1[1] + reach * math.sin(b))
            right = [p0, p1, p2]
            paths["PathR%d_%d" % (pair, pose)] = points(right)
            paths["PathL%d_%d" % (pair, pose)] = points([(-x, y) for x, y in right])
    return body, paths


SPIDER_LEG_SCALE = 0.2


FIGURES = {
    "ButterflyPos": butterfly,
    "EiffelTowerPos": lambda: eiffel(1300),
    "EiffelTowerPos_L": lambda: eiffel(860),
    "BoatPos": boat,
    "MusicNotePos": music_note,
    "BananaPos": banana,
    "SnowflakePos": snowflake,
    "DiamondPos": diamond,
}


def point_sets():
    sets = {name: make() for name, make in FIGURES.items()}
    for group in (loops(), snowflake_strokes(), drawings(), ball(), circle_turn(), waves(), fireworks(), car(),
                  later_figures()):
        sets.update(group)
    return sets


# --- output -------------------------------------------------------------------

def node_of(index, place):
    node = {"name": str(index), "size": [1, 1], "position": [round(place["p"][0], 1), round(place["p"][1], 1)]}
    if place["r"]:
        node["rotation"] = [0, 0, round(place["r"], 2)]
    if place["s"] != 1.0:
        node["scale"] = [place["s"], place["s"]]
    if "pivot" in place:
        node["pivot"] = list(place["pivot"])
    return node


def template(sets):
    cards = [{"name": str(i), "size": [CARD_W, CARD_H], "components": [{"type": "Image", "raycast": False}]}
             for i in range(52)]
    figures = [{"name": name, "size": [0, 0], "children": [node_of(i, p) for i, p in enumerate(pts)]}
               for name, pts in sets.items()]
    stretch = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    return {"format": 1, "root": dict(name="CardAni", **stretch,
                                      components=[{"type": "WinAnimtionManage", "aniTime": 2}],
                                      children=[dict(name="svgAni", active=False, **stretch, children=cards),
                                                {"name": "Figures", "active": False, "size": [0, 0],
                                                 "children": figures}])}


def spider_template():
    body, paths = spider()
    cards = [{"name": str(i), "size": [CARD_W, CARD_H], "components": [{"type": "Image", "raycast": False}]}
             for i in range(102)]
    for i, place in enumerate(body):
        cards[i].update(node_of(i, place))
        cards[i]["size"] = [CARD_W, CARD_H]
    for card in cards[len(body):]:
        card["scale"] = [SPIDER_LEG_SCALE, SPIDER_LEG_SCALE]
    sets = [{"name": name, "size": [0, 0], "active": False, "children": [node_of(i, p) for i, p in enumerate(pts)]}
            for name, pts in sorted(paths.items())]
    stretch = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    return {"format": 1, "root": dict(name="SpiderCardAni", **stretch,
                                      components=[{"type": "SpiderCardAni",
                                                   "growthRate": [[0, 0], [0.5, 0.55], [1, 1]]}],
                                      children=[{"name": "spdier", "size": [0, 0],
                                                 "children": [{"name": "Cards", "size": [0, 0], "children": cards}]
                                                 + sets}])}


def preview(sets, path):
    """Every 52-place figure as card outlines, side by side, to look at."""
    names = list(FIGURES)
    cell = 1100
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">' % (cell * 4, cell * 2 + 600),
             '<rect width="100%" height="100%" fill="#1F7A4B"/>']
    for k, name in enumerate(names):
        ox, oy = cell * (k % 4) + cell / 2, (cell + 300) * (k // 4) + cell / 2 + 150
        parts.append('<text x="%d" y="%d" font-size="60" fill="white">%s</text>' % (ox - 400, oy - 620, name))
        for p in sets[name]:
            w, h = CARD_W * p["s"], CARD_H * p["s"]
            parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="6" fill="white" stroke="#333" '
                         'transform="translate(%.1f %.1f) rotate(%.1f)"/>'
                         % (-w / 2, -h / 2, w, h, ox + p["p"][0], oy - p["p"][1], -p["r"]))
    parts.append("</svg>")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(parts))


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    sets = point_sets()
    for name in FIGURES:
        assert len(sets[name]) == 52, name
    with open(argv[1], "w", encoding="utf-8") as out:
        json.dump(template(sets), out, separators=(",", ":"))
        out.write("\n")
    options = dict(zip(argv[2::2], argv[3::2]))
    if "--spider" in options:
        with open(options["--spider"], "w", encoding="utf-8") as out:
            json.dump(spider_template(), out, separators=(",", ":"))
            out.write("\n")
    if "--preview" in options:
        preview(sets, options["--preview"])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
