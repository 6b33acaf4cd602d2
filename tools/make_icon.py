#!/usr/bin/env python3
"""Draws the game's icon (an eye staring out of the dark) into content/icons/ at the sizes desktops
ask for. Run it again after changing the picture; the PNGs it writes are committed.
"""
import math
import os

from png_file import write_rgba_png

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "icons")
SIZES = (16, 24, 32, 48, 64, 128, 256)


def write_png(path, size, colour_at):
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            # Sixteen samples a pixel keep the edges smooth at 16 pixels too.
            acc = [0.0, 0.0, 0.0, 0.0]
            for dx in range(4):
                for dy in range(4):
                    r, g, b, a = colour_at((x + (dx + 0.5) / 4) / size * 2 - 1, (y + (dy + 0.5) / 4) / size * 2 - 1)
                    acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
            a = acc[3] / 16
            rgb = [c / acc[3] if acc[3] > 0 else 0.0 for c in acc[:3]]
            row += bytes(int(round(max(0.0, min(1.0, c)) * 255)) for c in rgb + [a])
        rows.append(bytes(row))
    write_rgba_png(path, size, rows)


def rounded_square(u, v, half, radius):
    qx, qy = max(abs(u) - half + radius, 0.0), max(abs(v) - half + radius, 0.0)
    return math.hypot(qx, qy) <= radius


def icon(u, v):
    if not rounded_square(u, v, 0.94, 0.3):
        return (0, 0, 0, 0)
    # The almond of the eye: two circle arcs meeting at the corners.
    in_eye = math.hypot(u, v - 0.9) <= 1.25 and math.hypot(u, v + 0.9) <= 1.25
    r = math.hypot(u, v)
    if in_eye:
        if r <= 0.16:
            return (0.02, 0.0, 0.0, 1)  # pupil
        if r <= 0.38:
            glow = 1 - (r - 0.16) / 0.22
            return (0.55 + 0.4 * glow, 0.05, 0.04, 1)  # iris, bright at the pupil
        white = 0.86 - 0.25 * abs(v) / 0.35
        return (white, white * 0.95, white * 0.88, 1)
    # The dark around it, a faint red towards the middle.
    shade = max(0.0, 1 - r / 1.3)
    return (0.07 + 0.18 * shade, 0.03 + 0.02 * shade, 0.04 + 0.02 * shade, 1)


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(OUT, f"vidiru_{size}.png"), size, icon)


if __name__ == "__main__":
    main()
