#!/usr/bin/env python3
"""Draws the frames that DefI.txt names, as small PNG files in hero/.

  python3 examples/draw_frames.py

A 16x16 hero in pixel art on a transparent background: four walking
frames, three of a jump and one standing still. Pure Python (zlib for the
PNG compression); the same bytes every run.
"""

import struct
import zlib
from pathlib import Path

SIZE = 16
CLEAR = (0, 0, 0, 0)
HAIR = (90, 50, 20, 255)
SKIN = (240, 190, 140, 255)
SHIRT = (40, 110, 200, 255)
TROUSERS = (50, 50, 70, 255)
FAR_TROUSERS = (30, 30, 45, 255)
BOOTS = (120, 60, 30, 255)


def png(pixels):
    """The bytes of an RGBA PNG of the rows of (r, g, b, a) tuples."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hero(lift=0, near=(9, 0), far=(6, 0), arms=0):
    """The hero `lift` pixels up (negative: crouching), each leg as (column, knee lift),
    the near one drawn over the far one, the arms swung out by `arms`."""
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(y0 - lift, 0), min(y1 - lift, SIZE)):
            for x in range(max(x0, 0), min(x1, SIZE)):
                pixels[y][x] = colour

    crouch = max(-lift, 0)
    fill(6, 1 + crouch, 10, 2 + crouch, HAIR)
    fill(6, 2 + crouch, 10, 5 + crouch, SKIN)
    fill(5, 5 + crouch, 11, 10, SHIRT)
    fill(4 - arms, 6 + crouch - arms, 5 - arms, 9 + crouch - arms, SKIN)
    fill(11 + arms, 6 + crouch - arms, 12 + arms, 9 + crouch - arms, SKIN)
    for (column, knee), trousers in ((far, FAR_TROUSERS), (near, TROUSERS)):
        fill(column, 10, column + 2, 14 - knee, trousers)
        fill(column, 14 - knee, column + 3, 15 - knee, BOOTS)
    return pixels


FRAMES = {
    "walk_0.png": hero(near=(4, 0), far=(10, 1), arms=1),
    "walk_1.png": hero(near=(8, 1), far=(6, 0)),
    "walk_2.png": hero(near=(10, 1), far=(4, 0), arms=1),
    "walk_3.png": hero(near=(6, 0), far=(8, 1)),
    "jump_0.png": hero(lift=-1, near=(9, 0), far=(5, 0), arms=1),
    "jump_1.png": hero(lift=1, near=(9, 2), far=(5, 2), arms=2),
    "jump_2.png": hero(near=(9, 0), far=(5, 0), arms=1),
    "idle_0.png": hero(),
}


def main():
    folder = Path(__file__).resolve().parent / "hero"
    folder.mkdir(exist_ok=True)
    for name, pixels in FRAMES.items():
        (folder / name).write_bytes(png(pixels))


if __name__ == "__main__":
    main()
