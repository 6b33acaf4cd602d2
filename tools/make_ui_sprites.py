#!/usr/bin/env python3
"""Draws the round pictures of the on-screen controls and the crosshair into content/sprites/.

Run it again after changing a shape; the PNGs it writes are committed.
"""
import math
import os

from png_file import write_rgba_png

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "sprites")


def png(path, size, alpha_at):
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            # Four samples a pixel smooth the edges.
            a = sum(alpha_at((x + dx) / size * 2 - 1, (y + dy) / size * 2 - 1)
                    for dx in (0.25, 0.75) for dy in (0.25, 0.75)) / 4
            row += bytes([255, 255, 255, int(round(max(0.0, min(1.0, a)) * 255))])
        rows.append(bytes(row))
    write_rgba_png(path, size, rows)


def disc(u, v):
    return 1.0 if math.hypot(u, v) <= 0.96 else 0.0


def ring(u, v):
    r = math.hypot(u, v)
    if 0.86 <= r <= 0.97:
        return 1.0
    return 0.35 if r < 0.86 else 0.0


def crosshair(u, v):
    r = math.hypot(u, v)
    return 1.0 if r <= 0.3 or 0.7 <= r <= 0.9 else 0.0


def nothing(u, v):
    return 0.0


def main():
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "lingkaran.png"), 128, disc)
    png(os.path.join(OUT, "cincin_analog.png"), 256, ring)
    png(os.path.join(OUT, "crosshair.png"), 32, crosshair)
    png(os.path.join(OUT, "crosshair_transparan.png"), 8, nothing)


if __name__ == "__main__":
    main()
