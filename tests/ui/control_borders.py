#!/usr/bin/env python3
"""Checks on a screenshot that every control of the settings window is drawn whole: along each
side of its outline, a line of pixels stands out from the page on both sides of it.

The controls and their places come from the window's accessibility tree as the probe prints it
(role|name|states|description|action|left,top,width,height, screen pixels): what a reader is
told stands there must show its four sides. Shapes by role:
  radio buttons, push buttons, list items, the key box (static text without a description):
      the control's rectangle, outlined;
  check buttons: the switch's track at the right end of the row, 46 x 26 units, round ends;
  the text field (the test box): its frame, which the tree gives as the edit field inside it;
  the footer's push button (Close): a filled shape, whose edge stands out from the page
      outside it.
The caption buttons (no outline), the link and the list are not outlined shapes.

usage: control_borders.py SHOT.rgb SCREEN_WIDTH WINDOW_LEFT WINDOW_TOP WINDOW_WIDTH LABEL < tree
Prints "ok: ..." or "FAIL: ..." per control and side; exits 1 when any side failed.
"""

import math
import sys

# How much brighter (sum of red, green and blue) the outline's pixel is than the page beside it.
# An outline drawn at a quarter of the border colour's strength over the darkest fill clears
# it; the grid lines and fills of a control whose outline is missing stay far below.
STANDS_OUT = 60


def main():
    shot_path, screen_width, left, top, width, label = sys.argv[1:7]
    screen_width, wx, wy, width = int(screen_width), int(left), int(top), int(width)
    scale = width / 960
    with open(shot_path, "rb") as f:
        shot = f.read()

    def bright(x, y):
        i = (y * screen_width + x) * 3
        return shot[i] + shot[i + 1] + shot[i + 2]

    failures = 0

    # The widest outline, a chosen option's, in pixels.
    widest = math.ceil(2 * scale)

    def check_side(what, side, edge, along, kind):
        """edge: the side's position across it (pixels, fractional); along: positions on it.
        Across the side, from a little outside the edge inwards, the brightest pixel is taken
        as the outline's; a few pixels further out must be darker by STANDS_OUT, and for an
        outline also some pixel a little further in, past the widest outline."""
        nonlocal failures
        missing = []
        for a in along:
            a = int(a)
            if side in ("left", "top"):
                first, inward = math.floor(edge), 1
            else:
                first, inward = math.ceil(edge) - 1, -1
            if side in ("left", "right"):
                at = lambda k: bright(first + k * inward, a)
            else:
                at = lambda k: bright(a, first + k * inward)
            candidates = range(-2, widest + 2)
            peak_at = max(candidates, key=lambda k: (at(k), -k))
            peak = at(peak_at)
            outside = min(at(k) for k in range(peak_at - 3, peak_at))
            inside = min(at(k) for k in range(peak_at + 1, peak_at + widest + 4))
            ok = peak - outside >= STANDS_OUT
            if kind == "outline":
                ok = ok and peak - inside >= STANDS_OUT
            if not ok:
                missing.append(a)
        if missing:
            failures += 1
            axis = "y" if side in ("left", "right") else "x"
            spots = ", ".join(f"{axis}={m}" for m in missing)
            print(f"FAIL: {label}: {what}: {side} side not drawn near {edge:.1f} ({spots})")
        else:
            print(f"ok: {label}: {what}: {side} side")

    def check_box(what, l, t, r, b, kind="outline"):
        # The middle of each side, clear of the rounded corners.
        xs = [l + (r - l) * f for f in (0.3, 0.5, 0.7)]
        ys = [t + (b - t) * f for f in (0.3, 0.5, 0.7)]
        check_side(what, "left", l, ys, kind)
        check_side(what, "top", t, xs, kind)
        check_side(what, "right", r, ys, kind)
        check_side(what, "bottom", b, xs, kind)

    def check_track(what, row_right, cy, on):
        r = row_right
        l = r - 46 * scale
        t, b = cy - 13 * scale, cy + 13 * scale
        # The round ends meet the box only at mid-height; the knob lies against one of them,
        # and its own edge is the side seen there.
        xs = [l + u * scale for u in (17, 22, 27)]
        check_side(what, "left", l, [cy], "edge" if not on else "outline")
        check_side(what, "top", t, xs, "outline")
        check_side(what, "right", r, [cy], "edge" if on else "outline")
        check_side(what, "bottom", b, xs, "outline")

    checked = 0
    for line in sys.stdin.read().splitlines()[1:]:
        fields = line.strip().split("|")
        if len(fields) < 6:
            continue
        role, name, states, description = fields[0], fields[1], fields[2], fields[3]
        l, t, w, h = (int(v) for v in fields[5].split(","))
        r, b = l + w, t + h
        what = f"{name} ({role})"
        if role in ("radio button", "list item"):
            check_box(what, l, t, r, b)
        elif role == "push button":
            if t - wy < 52 * scale:
                continue  # a caption button: a glyph, no outline
            in_footer = t - wy >= 772 * scale
            check_box(what, l, t, r, b, "edge" if in_footer else "outline")
        elif role == "static text" and not description:
            check_box(what, l, t, r, b)
        elif role == "check button":
            check_track(what, r, (t + b) / 2, "checked" in states.split())
        elif role == "text":
            # The frame drawn around the edit field, in layout units.
            check_box(what, wx + 552 * scale, wy + 575 * scale, wx + 910 * scale,
                      wy + 619 * scale)
        else:
            continue
        checked += 1
    if checked == 0:
        print(f"FAIL: {label}: the tree held no control to check")
        failures += 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
