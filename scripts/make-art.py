#!/usr/bin/env python3
"""Draws Quiltmere's pictures into resources/: the program icon at every
size the desktop asks for, the same sizes gathered into one Windows icon file
(quiltmere.ico, for the program's Windows resources), and the picture of the
About box.

The motif is a patchwork quilt of nine patches with a save crystal over its
middle. Everything is drawn here from a few shapes, with the Python standard
library only: each pixel is the average of a grid of samples, and the PNG
files are written with zlib. The output is the same on every run, so the
committed files change only when this script does.

Usage: python3 scripts/make-art.py [RESOURCES_FOLDER]
"""

import math
import pathlib
import struct
import sys
import zlib

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ABOUT_SIZE = 32

# Colours, as (red, green, blue).
BINDING = (0x2B, 0x24, 0x3B)       # the quilt's dark edge
STITCH = (0xFB, 0xF1, 0xDC)
PATCHES = (                        # reading order, three rows of three
    (0xC2, 0x4B, 0x4B), (0xE8, 0xB3, 0x3C), (0x3E, 0x8E, 0x7E),
    (0xE8, 0xB3, 0x3C), (0xF4, 0xE6, 0xC8), (0x7A, 0x4E, 0x8C),
    (0x3E, 0x8E, 0x7E), (0x7A, 0x4E, 0x8C), (0xC2, 0x4B, 0x4B),
)
# The corner patches are split corner to corner, quilt-fashion, into their own
# colour and this second one.
HALF_SQUARES = {0: (0xF4, 0xE6, 0xC8), 2: (0xF4, 0xE6, 0xC8),
                6: (0xF4, 0xE6, 0xC8), 8: (0xF4, 0xE6, 0xC8)}
CRYSTAL_EDGE = (0x14, 0x2A, 0x4A)
CRYSTAL_GLOW = (0xFF, 0xFF, 0xFF)
CRYSTAL_FACETS = (                 # left-top, right-top, left-bottom, right-bottom
    (0xB8, 0xF0, 0xFF), (0x5C, 0xC4, 0xEE), (0x3A, 0x9A, 0xDA), (0x1F, 0x64, 0xA8),
)
SPARKLE = (0xFF, 0xFF, 0xFF)


# --- Shapes: each answers whether a point (x, y), both 0..1, lies inside.

def rounded_square(x, y, lo, hi, radius):
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and lo <= x <= hi and lo <= y <= hi


def in_polygon(x, y, points):
    inside = False
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def crystal_points(grow):
    """The crystal's outline: a tall hexagon around the quilt's middle."""
    cx, top, bottom, shoulder, waist = 0.5, 0.16, 0.86, 0.36, 0.19
    return [(cx, top - grow), (cx + waist + grow, shoulder), (cx + waist + grow, shoulder + 0.14),
            (cx, bottom + grow), (cx - waist - grow, shoulder + 0.14), (cx - waist - grow, shoulder)]


class Picture:
    """The motif at one size; the level of detail follows the size."""

    def __init__(self, size, background=None):
        self.size = size
        self.background = background
        self.stitches = size >= 64
        self.half_squares = size >= 24
        self.seams = size >= 24
        self.sparkle = size >= 32
        px = 1.0 / size
        # Lines never get thinner than about a pixel, so the small sizes stay
        # crisp rather than grey.
        self.binding = max(0.045, 1.2 * px)
        self.edge = max(0.022, 1.0 * px)
        self.glow = max(0.018, 0.9 * px) if size >= 24 else 0.0
        self.lo, self.hi = 0.04, 0.96
        self.radius = 0.12
        self.outline = crystal_points(self.edge + self.glow)
        self.edge_outline = crystal_points(self.edge)
        self.facet_body = crystal_points(0.0)

    def colour(self, x, y):
        """The colour at (x, y), or None where the picture is transparent."""
        if in_polygon(x, y, self.outline):
            return self.crystal(x, y)
        if not rounded_square(x, y, self.lo, self.hi, self.radius):
            return self.background
        inner_lo, inner_hi = self.lo + self.binding, self.hi - self.binding
        if not rounded_square(x, y, inner_lo, inner_hi, self.radius - self.binding):
            return BINDING
        return self.patch(x, y, inner_lo, inner_hi)

    def patch(self, x, y, lo, hi):
        cell = (hi - lo) / 3
        col = min(int((x - lo) / cell), 2)
        row = min(int((y - lo) / cell), 2)
        u = (x - lo) / cell - col  # 0..1 within the patch
        v = (y - lo) / cell - row
        index = row * 3 + col
        # Seams between patches: a thin dark line.
        seam = 0.6 / (self.size * cell)
        if self.seams and min(u, v, 1 - u, 1 - v) < seam:
            return BINDING
        colour = PATCHES[index]
        if self.half_squares and index in HALF_SQUARES and not self.toward_corner(index, u, v):
            colour = HALF_SQUARES[index]
        if self.stitches:
            inset = 0.16
            width = 0.9 / (self.size * cell)
            dash = ((u + v) * 7) % 1.0 < 0.55
            near = lambda t: abs(t - inset) < width or abs(t - (1 - inset)) < width
            within = lambda t: inset - width <= t <= 1 - inset + width
            if dash and ((near(u) and within(v)) or (near(v) and within(u))):
                return STITCH
        return colour

    @staticmethod
    def toward_corner(index, u, v):
        """Whether (u, v) lies in the half of a corner patch that points at
        the quilt's corner."""
        return {0: u + v < 1, 2: u > v, 6: v > u, 8: u + v > 1}[index]

    def crystal(self, x, y):
        # From the outside in: a light halo that parts the crystal from the
        # busy quilt, a dark edge, then the facets.
        if not in_polygon(x, y, self.edge_outline):
            return CRYSTAL_GLOW
        if not in_polygon(x, y, self.facet_body):
            return CRYSTAL_EDGE
        if self.sparkle and self.in_sparkle(x, y):
            return SPARKLE
        upper = y < 0.36 + 0.07
        left = x < 0.5
        facet = (0 if left else 1) if upper else (2 if left else 3)
        # A thin facet line down the middle and across the shoulders.
        line = max(0.012, 0.7 / self.size)
        if self.size >= 32 and (abs(x - 0.5) < line / 2 or abs(y - 0.43) < line / 2):
            return CRYSTAL_EDGE
        return CRYSTAL_FACETS[facet]

    def in_sparkle(self, x, y):
        cx, cy, r = 0.40, 0.30, 0.075
        dx, dy = abs(x - cx), abs(y - cy)
        # A four-pointed star: the inside of an astroid.
        return dx <= r and dy <= r and math.sqrt(dx / r) + math.sqrt(dy / r) <= 1.0

    def render(self):
        samples = 8 if self.size <= 64 else 4
        rows = []
        for py in range(self.size):
            row = bytearray()
            for px in range(self.size):
                r = g = b = a = 0.0
                for sy in range(samples):
                    for sx in range(samples):
                        c = self.colour((px + (sx + 0.5) / samples) / self.size,
                                        (py + (sy + 0.5) / samples) / self.size)
                        if c is not None:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            a += 1
                n = samples * samples
                if a:
                    row += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
                else:
                    row += bytes(4)
            rows.append(bytes(row))
        return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


def write_ico(path, pngs):
    """A Windows icon file holding each size as a PNG image, as Windows Vista
    and later read them; a size of 256 is written as 0 in the directory."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    directory = b""
    for size, png in pngs:
        edge = size if size < 256 else 0
        directory += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    path.write_bytes(header + directory + b"".join(png for _, png in pngs))


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "resources"
    icons = root / "icons"
    icons.mkdir(parents=True, exist_ok=True)
    for size in ICON_SIZES:
        write_png(icons / f"quiltmere-{size}.png", size, Picture(size).render())
    write_ico(root / "quiltmere.ico",
              [(size, (icons / f"quiltmere-{size}.png").read_bytes()) for size in ICON_SIZES])
    # The About box is black: its picture is drawn onto that black.
    write_png(root / "about.png", ABOUT_SIZE, Picture(ABOUT_SIZE, background=(0, 0, 0)).render())


if __name__ == "__main__":
    main()
