"""A small reader of SVG path data (M L H V C Q Z, absolute and relative) that turns a
path into dense polylines, one per subpath, in the path's own coordinates (y down)."""

import re

_TOKEN = re.compile(r"[MmLlHhVvCcQqZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_STEPS = 24  # points per curve segment


def _bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def polylines(data):
    """Returns [(points, closed)] for every subpath of `data`."""
    tokens = _TOKEN.findall(data)
    out, current, closed = [], [], False
    pos, start, command, i = (0.0, 0.0), (0.0, 0.0), None, 0

    def number():
        nonlocal i
        value = float(tokens[i])
        i += 1
        return value

    def flush():
        nonlocal current, closed
        if len(current) > 1:
            out.append((current, closed))
        current, closed = [], False

    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command in "Zz":
                closed = True
                pos = start
                flush()
                continue
        relative = command.islower()
        ox, oy = pos if relative else (0.0, 0.0)
        c = command.upper()
        if c == "M":
            flush()
            pos = (ox + number(), oy + number())
            start = pos
            current = [pos]
            command = "l" if relative else "L"  # further pairs are lines
        elif c == "L":
            pos = (ox + number(), oy + number())
            current.append(pos)
        elif c == "H":
            pos = ((ox if relative else 0.0) + number(), pos[1])
            current.append(pos)
        elif c == "V":
            pos = (pos[0], (oy if relative else 0.0) + number())
            current.append(pos)
        elif c in "CQ":
            count = 3 if c == "C" else 2
            controls = [(ox + number(), oy + number()) for _ in range(count)]
            curve = [pos] + controls
            current.extend(_bezier(curve, s / _STEPS) for s in range(1, _STEPS + 1))
            pos = controls[-1]
        else:
            raise ValueError("unsupported path command " + command)
    flush()
    return out
