#!/usr/bin/env python3
"""Draws Orvelle's two pictures and writes them next to this script.

  orvelle.ico         16, 20, 24, 32, 40, 48, 64 and 256 px images, 32 bits per pixel with
                      alpha and an AND mask (the 256 px one PNG-compressed, as Windows keeps it)
  banner.bmp          460x61 at 100 %, 24 bits per pixel, uncompressed, bottom-up
  banner_125.bmp ...  the same banner drawn afresh at 125, 150 and 200 % (575x76, 690x92,
                      920x122), so that the window never shows it enlarged

Only the standard library, and no randomness: running it again writes the same bytes.

Every shape is a signed distance function (negative inside, in pixels). A pixel's coverage
is how far its centre lies inside the edge, which anti-aliases edges at any angle.
"""

import math
import os
import struct
import zlib

# Palette shared by the icon and the banner so the two read as one family.
NAVY = (27, 49, 86)
NAVY_LIGHT = (48, 78, 126)
TILE_BLUE = (44, 110, 212)
TILE_EDGE = (24, 70, 150)
AMBER = (255, 180, 40)
WHITE = (250, 251, 253)
PALE_BLUE = (168, 198, 240)


# ---------------------------------------------------------------------------------------------
# Shapes


class Shape:
    """A signed distance function plus the box (x0, y0, x1, y1) outside which it is empty."""

    def __init__(self, distance, box):
        self.distance = distance
        self.box = box

    def grown(self, amount):
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: self.distance(x, y) - amount,
                     (x0 - amount, y0 - amount, x1 + amount, y1 + amount))

    def __or__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: min(a(x, y), b(x, y)),
                     (min(self.box[0], other.box[0]), min(self.box[1], other.box[1]),
                      max(self.box[2], other.box[2]), max(self.box[3], other.box[3])))

    def __and__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), b(x, y)),
                     (max(self.box[0], other.box[0]), max(self.box[1], other.box[1]),
                      min(self.box[2], other.box[2]), min(self.box[3], other.box[3])))


def union(shapes):
    result = shapes[0]
    for shape in shapes[1:]:
        result = result | shape
    return result


def stroke(points, width):
    """A polyline with round caps and joins; a single point makes a dot."""
    radius = width / 2
    if len(points) == 1:
        points = [points[0], points[0]]
    segments = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        segments.append((ax, ay, dx, dy, 1 / length2 if length2 > 0 else 0.0))

    def distance(x, y):
        best = math.inf
        for ax, ay, dx, dy, inverse in segments:
            px, py = x - ax, y - ay
            t = (px * dx + py * dy) * inverse
            t = 0.0 if t < 0 else 1.0 if t > 1 else t
            ex, ey = px - t * dx, py - t * dy
            d2 = ex * ex + ey * ey
            if d2 < best:
                best = d2
        return math.sqrt(best) - radius

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(distance, (min(xs) - radius, min(ys) - radius, max(xs) + radius, max(ys) + radius))


def bar(ax, ay, bx, by, width):
    """A straight band from a to b with square ends flush with a and b."""
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length
    half_length, half_width = length / 2, width / 2
    cx, cy = (ax + bx) / 2, (ay + by) / 2

    def distance(x, y):
        px, py = x - cx, y - cy
        along = abs(px * ux + py * uy) - half_length
        across = abs(-px * uy + py * ux) - half_width
        outside = math.hypot(max(along, 0.0), max(across, 0.0))
        return outside + min(max(along, across), 0.0)

    reach = half_width
    return Shape(distance, (min(ax, bx) - reach, min(ay, by) - reach,
                            max(ax, bx) + reach, max(ay, by) + reach))


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    half_w, half_h = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        qx, qy = abs(x - cx) - half_w, abs(y - cy) - half_h
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    return Shape(distance, (x0, y0, x1, y1))


def ellipse(cx, cy, rx, ry, tilt_degrees=0.0):
    """An ellipse turned by tilt_degrees (positive turns its right end upwards)."""
    c, s = math.cos(math.radians(tilt_degrees)), math.sin(math.radians(tilt_degrees))

    def distance(x, y):
        px, py = x - cx, y - cy
        u, v = px * c - py * s, px * s + py * c
        k0 = math.hypot(u / rx, v / ry)
        k1 = math.hypot(u / (rx * rx), v / (ry * ry))
        return k0 * (k0 - 1) / k1 if k1 > 0 else -min(rx, ry)

    reach = max(rx, ry)
    return Shape(distance, (cx - reach, cy - reach, cx + reach, cy + reach))


def curve(start, control, end, steps=12):
    """Points along a quadratic Bezier curve."""
    points = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        points.append((a * start[0] + b * control[0] + c * end[0],
                       a * start[1] + b * control[1] + c * end[1]))
    return points


# ---------------------------------------------------------------------------------------------
# Canvas


class Canvas:
    """Premultiplied RGBA in floats from 0 to 1."""

    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        if background is None:
            self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]
        else:
            r, g, b = (channel / 255 for channel in background)
            self.pixels = [[r, g, b, 1.0] for _ in range(width * height)]

    def fill(self, shape, colour):
        r, g, b = (channel / 255 for channel in colour)
        x0, y0, x1, y1 = shape.box
        for py in range(max(0, int(y0) - 1), min(self.height, int(math.ceil(y1)) + 1)):
            for px in range(max(0, int(x0) - 1), min(self.width, int(math.ceil(x1)) + 1)):
                cover = 0.5 - shape.distance(px + 0.5, py + 0.5)
                if cover <= 0:
                    continue
                if cover > 1:
                    cover = 1.0
                pixel = self.pixels[py * self.width + px]
                keep = 1 - cover
                pixel[0] = r * cover + pixel[0] * keep
                pixel[1] = g * cover + pixel[1] * keep
                pixel[2] = b * cover + pixel[2] * keep
                pixel[3] = cover + pixel[3] * keep

    def straight_rgba(self, px, py):
        """The pixel as 8-bit straight (not premultiplied) colour and alpha."""
        r, g, b, a = self.pixels[py * self.width + px]
        alpha = to_byte(a)
        if alpha == 0:
            return 0, 0, 0, 0
        return to_byte(r / a), to_byte(g / a), to_byte(b / a), alpha


def to_byte(value):
    return max(0, min(255, int(value * 255 + 0.5)))


# ---------------------------------------------------------------------------------------------
# A small rounded stroke font. Units: baseline at 0, y upwards, x-height 5, capitals 7,
# ascenders 7.5, descenders -2. Each glyph is a list of strokes; each stroke a list of points.


def arc(cx, cy, rx, ry, start_degrees, end_degrees):
    steps = max(2, int(math.ceil(abs(end_degrees - start_degrees) / 10)))
    points = []
    for i in range(steps + 1):
        angle = math.radians(start_degrees + (end_degrees - start_degrees) * i / steps)
        points.append((round(cx + rx * math.cos(angle), 6), round(cy + ry * math.sin(angle), 6)))
    return points


GLYPHS = {
    'O': [arc(2.8, 3.5, 2.8, 3.5, 0, 360)],
    'M': [[(0, 0), (0, 7), (2.4, 2.2), (4.8, 7), (4.8, 0)]],
    'P': [[(0, 0), (0, 7), (1.9, 7)] + arc(1.9, 5.2, 1.8, 1.8, 90, -90) + [(0, 3.4)]],
    '3': [arc(1.9, 5.3, 1.75, 1.7, 150, -90) + arc(1.9, 1.8, 2.0, 1.8, 90, -150)],
    'a': [arc(1.9, 2.5, 1.9, 2.5, 0, 360), [(3.8, 5), (3.8, 0)]],
    'e': [[(0, 2.5), (4.0, 2.5)] + arc(2.0, 2.5, 2.0, 2.5, 0, 310)],
    'i': [[(0, 0), (0, 5)], [(0, 7)]],
    'k': [[(0, 0), (0, 7.5)], [(3.2, 5), (0.2, 1.9)], [(1.3, 3.0), (3.4, 0)]],
    'l': [[(0, 0), (0, 7.5)]],
    'm': [[(0, 0), (0, 5)], arc(1.25, 3.75, 1.25, 1.25, 180, 0) + [(2.5, 0)],
          arc(3.75, 3.75, 1.25, 1.25, 180, 0) + [(5.0, 0)]],
    'p': [[(0, -2), (0, 5)], arc(1.9, 2.5, 1.9, 2.5, 0, 360)],
    'r': [[(0, 0), (0, 5)], arc(1.9, 3.1, 1.9, 1.9, 180, 70)],
    's': [arc(1.7, 3.75, 1.6, 1.25, 30, 270) + arc(1.7, 1.25, 1.6, 1.25, 90, -150)],
    't': [[(0.9, 7), (0.9, 1.0)] + arc(1.9, 1.0, 1.0, 1.0, 180, 270) + [(2.3, 0)],
          [(0, 5), (2.2, 5)]],
    'v': [[(0, 5), (1.9, 0), (3.8, 5)]],
    'y': [[(0, 5), (1.93, 0)], [(3.8, 5), (1.2, -2)]],
}
SPACE_WIDTH = 2.2


def text_shapes(text, left, baseline, scale, weight, tracking):
    """One shape per glyph; scale is pixels per font unit, weight the stroke width in pixels."""
    shapes = []
    pen = left + weight / 2
    for char in text:
        if char == ' ':
            pen += SPACE_WIDTH * scale
            continue
        strokes = GLYPHS[char]
        glyph_left = min(x for points in strokes for x, _ in points)
        glyph_right = max(x for points in strokes for x, _ in points)
        shapes.append(union([
            stroke([(pen + (x - glyph_left) * scale, baseline - y * scale) for x, y in points],
                   weight)
            for points in strokes]))
        pen += (glyph_right - glyph_left) * scale + weight + tracking
    return shapes


# ---------------------------------------------------------------------------------------------
# The pictures


def eighth_note(head_x, head_y, size, stem_height=3.4, weight=0.42):
    """A note with a flag; size is the head's half width, the rest are multiples of it."""
    head = ellipse(head_x, head_y, size, size * 0.74, tilt_degrees=22)
    stem_x = head_x + size * 0.82
    stem_top = head_y - size * stem_height
    stem = bar(stem_x, head_y - size * 0.2, stem_x, stem_top, size * weight)
    flag = stroke(curve((stem_x, stem_top + size * weight / 2),
                        (stem_x + size * 1.9, stem_top + size * 1.0),
                        (stem_x + size * 1.2, stem_top + size * 2.5)),
                  size * weight * 1.1)
    return head | stem | flag


def beamed_notes(first_x, first_y, second_x, second_y, size):
    """Two notes joined by a beam; the points are the centres of their heads."""
    stem_height = size * 3.3
    shapes = []
    tops = []
    for head_x, head_y in ((first_x, first_y), (second_x, second_y)):
        shapes.append(ellipse(head_x, head_y, size, size * 0.74, tilt_degrees=22))
        stem_x = head_x + size * 0.82
        tops.append((stem_x, head_y - stem_height))
        shapes.append(bar(stem_x, head_y - size * 0.2, stem_x, head_y - stem_height, size * 0.42))
    (ax, ay), (bx, by) = tops
    beam_width = size * 0.8
    shapes.append(bar(ax - size * 0.21, ay + beam_width / 2, bx + size * 0.21, by + beam_width / 2,
                      beam_width))
    return union(shapes)


def draw_emblem(canvas, left, top, size):
    """The program's emblem: a blue tile with the lines of a list and an amber note on it.

    Drawn on a 32-unit grid; at size 32 its lines fall on whole pixels, and on even ones so
    that halving it to 16x16 keeps them sharp.
    """
    k = size / 32

    def at(x, y):
        return left + x * k, top + y * k

    tile = rounded_rect(*at(0, 0), *at(32, 32), 7 * k)
    canvas.fill(tile, TILE_EDGE)
    inside = tile.grown(-1.0 * max(1.0, k))
    canvas.fill(inside, TILE_BLUE)

    lines = []
    for y, right in ((6, 26), (12, 20), (18, 16), (24, 12)):
        lines.append(rounded_rect(*at(6, y), *at(8, y + 2), 0))   # bullet
        lines.append(rounded_rect(*at(10, y), *at(right, y + 2), 0))
    canvas.fill(union(lines), WHITE)

    # The head's centre puts the stem on x 22 to 24, whole pixels at 32 and at 16.
    note = eighth_note(*at(19.3, 25.2), 4.6 * k, stem_height=2.9, weight=0.43)
    canvas.fill(note.grown(2.0 * k) & inside, TILE_BLUE)
    canvas.fill(note, AMBER)


ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
# Percent of the 100 % size, and the file each banner goes into.
BANNER_SCALES = ((100, 'banner.bmp'), (125, 'banner_125.bmp'), (150, 'banner_150.bmp'),
                 (200, 'banner_200.bmp'))


def draw_icon(size):
    canvas = Canvas(size, size)
    draw_emblem(canvas, 0, 0, size)
    return canvas


def draw_banner(percent=100):
    """The banner on a 460x61 grid, drawn at percent of that size."""
    k = percent / 100
    width, height = round(460 * k), round(61 * k)
    canvas = Canvas(width, height, NAVY)

    # A staff with a few notes along the right, quiet enough to stay behind the name.
    staff_left, staff_top, line_gap = 250 * k, 14 * k, 7 * k
    line_width = max(1.0, round(k))

    def staff_y(line):
        # Whole pixel rows for lines of a whole number of pixels.
        return round(staff_top + line * line_gap) + line_width / 2

    def note_y(line):
        return staff_top + line * line_gap + line_width / 2

    for line in range(5):
        canvas.fill(bar(staff_left, staff_y(line), width, staff_y(line), line_width), NAVY_LIGHT)
    staff_x = round(staff_left) + line_width / 2
    canvas.fill(bar(staff_x, staff_y(0) - line_width / 2, staff_x, staff_y(4) + line_width / 2,
                    line_width), NAVY_LIGHT)
    canvas.fill(eighth_note(288 * k, note_y(3.5), 4.6 * k), NAVY_LIGHT)
    canvas.fill(beamed_notes(330 * k, note_y(2), 362 * k, note_y(1.5), 4.6 * k), NAVY_LIGHT)
    canvas.fill(eighth_note(410 * k, note_y(1), 4.6 * k), NAVY_LIGHT)

    draw_emblem(canvas, 9 * k, 8 * k, 45 * k)

    for glyph in text_shapes("Orvelle", 68 * k, 35 * k, 3.35 * k, 4.6 * k, 2.2 * k):
        canvas.fill(glyph, WHITE)
    for glyph in text_shapes("MP3 playlist maker", 69 * k, 52 * k, 1.4 * k, 1.7 * k, 1.4 * k):
        canvas.fill(glyph, PALE_BLUE)

    amber = 2.0 * k
    canvas.fill(bar(0, height - amber / 2, width, height - amber / 2, amber), AMBER)
    return canvas


# ---------------------------------------------------------------------------------------------
# File formats


def icon_image(canvas):
    """One image of an icon file: BITMAPINFOHEADER, BGRA rows, then the AND mask, bottom-up."""
    width, height = canvas.width, canvas.height
    colours = bytearray()
    mask = bytearray()
    mask_row_bytes = (width + 31) // 32 * 4
    for py in reversed(range(height)):
        row_mask = bytearray(mask_row_bytes)
        for px in range(width):
            r, g, b, a = canvas.straight_rgba(px, py)
            colours += bytes((b, g, r, a))
            if a == 0:
                row_mask[px // 8] |= 0x80 >> (px % 8)
        mask += row_mask
    header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 32, 0,
                         len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def png_image(canvas):
    """The canvas as a PNG file: 8-bit RGBA, no interlacing."""
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))

    rows = bytearray()
    for py in range(canvas.height):
        rows.append(0)  # no filter
        for px in range(canvas.width):
            rows += bytes(canvas.straight_rgba(px, py))
    header = struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
            chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))


def icon_file(canvases):
    """An icon file of these images, smallest first; 256 px ones as PNG, which Windows reads
    in icons since Vista, the others as bitmaps, which every system reads."""
    images = [png_image(c) if c.width >= 256 else icon_image(c) for c in canvases]
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = bytearray()
    for canvas, image in zip(canvases, images):
        # 256 is written as 0 in the directory's byte.
        entries += struct.pack('<BBBBHHII', canvas.width % 256, canvas.height % 256, 0, 0, 1, 32,
                               len(image), offset)
        offset += len(image)
    return directory + bytes(entries) + b''.join(images)


def bitmap_file(canvas):
    """A 24-bit BI_RGB bitmap, rows bottom-up and padded to four bytes."""
    width, height = canvas.width, canvas.height
    row_padding = bytes((-width * 3) % 4)
    rows = bytearray()
    for py in reversed(range(height)):
        for px in range(width):
            r, g, b, _ = canvas.straight_rgba(px, py)
            rows += bytes((b, g, r))
        rows += row_padding
    pixels_per_metre = 2835  # 72 dots per inch
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows),
                       pixels_per_metre, pixels_per_metre, 0, 0)
    offset = 14 + len(info)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(rows), 0, 0, offset)
    return file_header + info + rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'orvelle.ico'), 'wb') as out:
        out.write(icon_file([draw_icon(size) for size in ICON_SIZES]))
    for percent, name in BANNER_SCALES:
        with open(os.path.join(here, name), 'wb') as out:
            out.write(bitmap_file(draw_banner(percent)))


if __name__ == '__main__':
    main()
