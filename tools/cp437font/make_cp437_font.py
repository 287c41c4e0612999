#!/usr/bin/env python3
"""Makes the 8x16 code-page-437 font of the window frontend.

Reads a PSF console font with a Unicode table (the VGA-style Uni2-VGA16 of
console-setup-linux, by Dmitry Bolkhovityanov, under an MIT-style licence; see
/usr/share/doc/keyboard-configuration/copyright.fonts.gz) and writes a C++
source with the 256 glyphs in code-page-437 order.

The console font stands in for some characters with the glyph of a similar one
(double box lines drawn single, the filled triangles as arrows). Those, and
the characters it lacks, are made here: the box-drawing characters from a
description of their arms, the block elements from their areas, and the
symbols from the pictures below. The build fails when a code-page-437
character has no glyph of its own.

Usage: make_cp437_font.py <font.psf[.gz]> <cp437.h> <output.cpp>
"""

import gzip
import re
import struct
import sys

HEIGHT = 16

# ---- the pictures of the symbols the console font lacks ('#' is a lit pixel;
# rows not given are blank) ----

def picture(text):
    rows = [line.strip() for line in text.strip().splitlines()]
    first = int(rows[0])
    body = rows[1:]
    glyph = [0] * HEIGHT
    for i, row in enumerate(body):
        assert len(row) == 8, row
        glyph[first + i] = sum(1 << (7 - x) for x, c in enumerate(row) if c == "#")
    return glyph


DRAWN = {
    0x263A: picture("""2
        .######.
        #......#
        #.#..#.#
        #......#
        #......#
        #.####.#
        #..##..#
        #......#
        #......#
        .######."""),
    0x263B: picture("""2
        .######.
        ########
        ##.##.##
        ########
        ########
        ##....##
        ###..###
        ########
        ########
        .######."""),
    0x2665: picture("""4
        .##.##..
        #######.
        #######.
        #######.
        #######.
        .#####..
        ..###...
        ...#...."""),
    0x2663: picture("""3
        ...##...
        ..####..
        ..####..
        ##.##.##
        ########
        ########
        ##.##.##
        ...##...
        ..####.."""),
    0x2660: picture("""3
        ...##...
        ..####..
        .######.
        ########
        ########
        .######.
        ...##...
        ...##...
        ..####.."""),
    0x25D8: picture("""0
        ########
        ########
        ########
        ########
        ########
        ########
        ###..###
        ##....##
        ##....##
        ###..###
        ########
        ########
        ########
        ########
        ########
        ########"""),
    0x25CB: picture("""5
        ..####..
        .##..##.
        .#....#.
        .#....#.
        .##..##.
        ..####.."""),
    0x25D9: picture("""0
        ########
        ########
        ########
        ########
        ########
        ##....##
        #..##..#
        #.####.#
        #.####.#
        #..##..#
        ##....##
        ########
        ########
        ########
        ########
        ########"""),
    0x2642: picture("""2
        ...####.
        .....##.
        ....#.#.
        ...#..#.
        .####...
        ##..##..
        ##..##..
        ##..##..
        ##..##..
        .####..."""),
    0x2640: picture("""2
        ..####..
        .##..##.
        .##..##.
        .##..##.
        .##..##.
        ..####..
        ...##...
        .######.
        ...##...
        ...##..."""),
    0x266A: picture("""2
        ...##...
        ...###..
        ...####.
        ...##.##
        ...##..#
        ...##...
        ...##...
        .####...
        #####...
        .###...."""),
    0x266B: picture("""2
        .#######
        .##...##
        .#######
        .##...##
        .##...##
        .##...##
        .##..###
        ###.####
        ###..##.
        ##......"""),
    0x263C: picture("""4
        ...##...
        ##.##.##
        ..####..
        ###..###
        ###..###
        ..####..
        ##.##.##
        ...##..."""),
    0x25BA: picture("""1
        #.......
        ##......
        ###.....
        ####....
        #####...
        ######..
        #######.
        ######..
        #####...
        ####....
        ###.....
        ##......
        #......."""),
    0x25C4: picture("""1
        ......#.
        .....##.
        ....###.
        ...####.
        ..#####.
        .######.
        #######.
        .######.
        ..#####.
        ...####.
        ....###.
        .....##.
        ......#."""),
    0x2195: picture("""2
        ...##...
        ..####..
        .######.
        ...##...
        ...##...
        ...##...
        ...##...
        .######.
        ..####..
        ...##..."""),
    0x25AC: picture("""10
        #######.
        #######.
        #######.
        #######."""),
    0x21A8: picture("""2
        ...##...
        ..####..
        .######.
        ...##...
        ...##...
        ...##...
        .######.
        ..####..
        ...##...
        .######."""),
    0x221F: picture("""6
        ##......
        ##......
        ##......
        #######."""),
    0x2194: picture("""6
        ..#..#..
        .##..##.
        ########
        .##..##.
        ..#..#.."""),
    0x2302: picture("""4
        ...#....
        ..###...
        .##.##..
        ##...##.
        ##...##.
        ##...##.
        #######."""),
    0x25B2: picture("""4
        ...##...
        ..####..
        ..####..
        .######.
        .######.
        ########
        ########"""),
    0x25BC: picture("""4
        ########
        ########
        .######.
        .######.
        ..####..
        ..####..
        ...##..."""),
}

# ---- block elements: the lit area of the cell ----

def area(rows, columns):
    mask = sum(1 << (7 - x) for x in columns)
    return [mask if y in rows else 0 for y in range(HEIGHT)]


BLOCKS = {
    0x2580: area(range(0, 8), range(8)),   # upper half
    0x2584: area(range(8, 16), range(8)),  # lower half
    0x258C: area(range(16), range(0, 4)),  # left half
    0x2590: area(range(16), range(4, 8)),  # right half
}

# ---- box drawing: arms up, down, left, right; 0 none, 1 single, 2 double ----

BOX = {
    0x2500: (0, 0, 1, 1), 0x2502: (1, 1, 0, 0), 0x250C: (0, 1, 0, 1), 0x2510: (0, 1, 1, 0),
    0x2514: (1, 0, 0, 1), 0x2518: (1, 0, 1, 0), 0x251C: (1, 1, 0, 1), 0x2524: (1, 1, 1, 0),
    0x252C: (0, 1, 1, 1), 0x2534: (1, 0, 1, 1), 0x253C: (1, 1, 1, 1),
    0x2550: (0, 0, 2, 2), 0x2551: (2, 2, 0, 0), 0x2552: (0, 1, 0, 2), 0x2553: (0, 2, 0, 1),
    0x2554: (0, 2, 0, 2), 0x2555: (0, 1, 2, 0), 0x2556: (0, 2, 1, 0), 0x2557: (0, 2, 2, 0),
    0x2558: (1, 0, 0, 2), 0x2559: (2, 0, 0, 1), 0x255A: (2, 0, 0, 2), 0x255B: (1, 0, 2, 0),
    0x255C: (2, 0, 1, 0), 0x255D: (2, 0, 2, 0), 0x255E: (1, 1, 0, 2), 0x255F: (2, 2, 0, 1),
    0x2560: (2, 2, 0, 2), 0x2561: (1, 1, 2, 0), 0x2562: (2, 2, 1, 0), 0x2563: (2, 2, 2, 0),
    0x2564: (0, 1, 2, 2), 0x2565: (0, 2, 1, 1), 0x2566: (0, 2, 2, 2), 0x2567: (1, 0, 2, 2),
    0x2568: (2, 0, 1, 1), 0x2569: (2, 0, 2, 2), 0x256A: (1, 1, 2, 2), 0x256B: (2, 2, 1, 1),
    0x256C: (2, 2, 2, 2),
}

# Line positions, as in the console font's own single lines: a single
# vertical line fills columns 3-4, a single horizontal line row 7; the two
# strokes of a double line lie on either side of them.
V_SINGLE = (3, 4)
V_DOUBLE = ((1, 2), (5, 6))  # near the left edge, near the right edge
H_SINGLE = 7
H_DOUBLE = (6, 8)            # near the top, near the bottom


def box_glyph(up, down, left, right):
    lit = set()
    vertical = max(up, down)
    horizontal = max(left, right)

    def horizontal_arm(kind, to_left):
        # Columns of the arm's strokes counted from its own edge: 0 is the
        # edge, larger values go towards the far side of the cell.
        opposite = right if to_left else left
        strokes = []
        if kind == 1:
            if vertical == 0:
                reach = 7
            elif vertical == 1:
                reach = 4
            elif opposite or not (up and down):
                reach = 6  # through both strokes of the double line
            else:
                reach = 2  # stops at the near stroke
            strokes.append((H_SINGLE, reach))
        else:
            for row, side in zip(H_DOUBLE, (up, down)):
                if vertical == 0:
                    reach = 7
                elif vertical == 1:
                    reach = 4
                else:
                    reach = 2 if side else 6
                strokes.append((row, reach))
        for row, reach in strokes:
            for step in range(reach + 1):
                lit.add((step if to_left else 7 - step, row))

    def vertical_arm(kind, upwards):
        opposite = down if upwards else up
        near, far = (H_DOUBLE[0], H_DOUBLE[1]) if upwards else (H_DOUBLE[1], H_DOUBLE[0])
        strokes = []
        if kind == 1:
            if horizontal == 0:
                end = 15 if upwards else 0
            elif horizontal == 1:
                end = H_SINGLE
            elif opposite or not (left and right):
                end = far
            else:
                end = near
            strokes.append((V_SINGLE, end))
        else:
            for columns, side in zip(V_DOUBLE, (left, right)):
                if horizontal == 0:
                    end = 15 if upwards else 0
                elif horizontal == 1:
                    end = H_SINGLE
                else:
                    end = near if side else far
                strokes.append((columns, end))
        for columns, end in strokes:
            rows = range(0, end + 1) if upwards else range(end, HEIGHT)
            for y in rows:
                for x in columns:
                    lit.add((x, y))

    if left:
        horizontal_arm(left, True)
    if right:
        horizontal_arm(right, False)
    if up:
        vertical_arm(up, True)
    if down:
        vertical_arm(down, False)
    glyph = [0] * HEIGHT
    for x, y in lit:
        glyph[y] |= 1 << (7 - x)
    return glyph


# ---- reading the console font ----

def load_psf(path):
    data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
    by_code_point = {}
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        glyphs = [list(data[4 + i * height:4 + (i + 1) * height]) for i in range(count)]
        if mode & 2:
            pos, index, in_sequence = 4 + count * height, 0, False
            while pos + 1 < len(data) and index < count:
                (value,) = struct.unpack("<H", data[pos:pos + 2])
                pos += 2
                if value == 0xFFFF:
                    index, in_sequence = index + 1, False
                elif value == 0xFFFE:
                    in_sequence = True
                elif not in_sequence:
                    by_code_point.setdefault(value, index)
    elif data[:4] == b"\x72\xb5\x4a\x86":
        _, header, flags, count, size, height, width = struct.unpack("<7I", data[4:32])
        if width != 8:
            sys.exit("make_cp437_font: the font is not 8 pixels wide")
        glyphs = [list(data[header + i * size:header + (i + 1) * size]) for i in range(count)]
        if flags & 1:
            table = data[header + count * size:]
            for index, entry in enumerate(table.split(b"\xff")[:count]):
                for ch in entry.split(b"\xfe")[0].decode("utf-8"):
                    by_code_point.setdefault(ord(ch), index)
    else:
        sys.exit("make_cp437_font: not a PSF font: " + path)
    if height != HEIGHT:
        sys.exit("make_cp437_font: the font is not 16 lines high")
    return glyphs, by_code_point


def cp437_code_points(header_path):
    text = open(header_path, encoding="utf-8").read()
    start = text.index("glyphs = {")
    body = text[start:text.index("};", start)]
    points = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{4,6})", body)]
    if len(points) != 256:
        sys.exit("make_cp437_font: the code page table has %d entries" % len(points))
    return points


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    glyphs, by_code_point = load_psf(sys.argv[1])
    points = cp437_code_points(sys.argv[2])

    font = []
    for byte, point in enumerate(points):
        if point in (0x0000, 0x0020, 0x00A0):
            font.append([0] * HEIGHT)
        elif point in BOX:
            font.append(box_glyph(*BOX[point]))
        elif point in BLOCKS:
            font.append(BLOCKS[point])
        elif point == 0x2593:  # dark shade: the light shade inverted
            light = glyphs[by_code_point[0x2591]]
            font.append([~row & 0xFF for row in light])
        elif point in DRAWN:
            font.append(DRAWN[point])
        elif point in by_code_point:
            font.append(glyphs[by_code_point[point]])
        else:
            sys.exit("make_cp437_font: no glyph for byte %d (U+%04X)" % (byte, point))

    # A glyph the console font shares between two characters of the code page
    # is a stand-in; every such case must be drawn above.
    seen = {}
    for byte, glyph in enumerate(font):
        if not any(glyph):
            continue
        key = tuple(glyph)
        if key in seen:
            sys.exit("make_cp437_font: bytes %d and %d have the same glyph" % (seen[key], byte))
        seen[key] = byte

    lines = [
        "// Generated by tools/cp437font/make_cp437_font.py from " + sys.argv[1].split("/")[-1] + ".",
        "// Glyphs from Uni2-VGA16 (console-setup): Copyright (c) 2000, 2001 Dmitry Bolkhovityanov,",
        "// MIT-style licence; the glyphs the font lacks are drawn by the Linguatrix project.",
        '#include "platform/frontends/window/cp437_font.h"',
        "",
        "namespace platform::window {",
        "",
        "const std::array<Glyph, 256> cp437Font = {{",
    ]
    for byte, glyph in enumerate(font):
        rows = ", ".join("0x%02X" % row for row in glyph)
        lines.append("    {{%s}},  // %d U+%04X" % (rows, byte, points[byte]))
    lines += ["}};", "", "}  // namespace platform::window", ""]
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
