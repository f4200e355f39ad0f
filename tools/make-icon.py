#!/usr/bin/env python3
"""Draws the game's icon: a white jet climbing across a dusk-blue disc, at 256 pixels for the
window (assets/icons/skyrend.png) and at each size the desktop's icon theme holds
(packaging/icons/NxN/skyrend.png). Standard library only; run it again after changing the shape."""
import math
import os
import struct
import sys
import zlib

SIZES = (48, 64, 128)  # 256 is the window's own, in assets


def inside_polygon(x, y, pts):
    hit = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


# The jet in a unit square, nose up, then turned 35 degrees to the right.
JET = [(0.50, 0.06), (0.56, 0.30), (0.58, 0.44), (0.92, 0.62), (0.92, 0.70), (0.58, 0.62),
       (0.56, 0.80), (0.70, 0.90), (0.70, 0.95), (0.50, 0.91), (0.30, 0.95), (0.30, 0.90),
       (0.44, 0.80), (0.42, 0.62), (0.08, 0.70), (0.08, 0.62), (0.42, 0.44), (0.44, 0.30)]


def turned(pts, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(0.5 + (x - 0.5) * c - (y - 0.5) * s, 0.5 + (x - 0.5) * s + (y - 0.5) * c) for x, y in pts]


def pixel(x, y, jet, size):
    # 4x4 supersampling for smooth edges.
    r = g = b = a = 0.0
    for sy in range(4):
        for sx in range(4):
            u = (x + (sx + 0.5) / 4) / size
            v = (y + (sy + 0.5) / 4) / size
            d = math.hypot(u - 0.5, v - 0.5)
            if d > 0.48:
                continue
            t = v  # dusk gradient, light at the bottom
            cr, cg, cb = 0.10 + 0.55 * t, 0.22 + 0.30 * t, 0.55 + 0.10 * t
            if d > 0.45:
                cr, cg, cb = 0.95, 0.82, 0.30  # gold rim
            if inside_polygon(u, v, jet):
                cr, cg, cb = 1.0, 1.0, 1.0
            r, g, b, a = r + cr, g + cg, b + cb, a + 1
    if a == 0:
        return (0, 0, 0, 0)
    return (int(255 * r / a), int(255 * g / a), int(255 * b / a), int(255 * a / 16))


def draw(path, size):
    jet = turned([(0.5 + (x - 0.5) * 0.78, 0.5 + (y - 0.5) * 0.78) for x, y in JET], 35)
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row.extend(pixel(x, y, jet, size))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main(root):
    draw(os.path.join(root, "assets/icons/skyrend.png"), 256)
    for size in SIZES:
        folder = os.path.join(root, "packaging/icons/%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        draw(os.path.join(folder, "skyrend.png"), size)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
