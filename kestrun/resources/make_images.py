#!/usr/bin/env python3
"""Writes the console's simple stand-in pictures (run once; the output is kept).

Icons are 32x32 24-bit BMPs: a coloured square with a dark frame on a white
ground (input dialogs make pure white transparent). Grey "deactive" icons
are PNGs; the window icon is a one-image ICO.
"""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images")

ICONS = {
    "ok": (40, 160, 60), "cancel": (200, 50, 40), "delete": (200, 80, 40), "deleteall": (160, 40, 40),
    "exit": (120, 40, 40), "listdevices": (60, 90, 170), "mcipcfg": (60, 130, 170), "modifyusercfg": (150, 110, 40),
    "refreshnew": (40, 150, 150), "save": (50, 70, 150), "selectall": (90, 90, 160), "stop_": (210, 40, 40),
    "temperature": (230, 120, 30), "userlogincfg": (120, 80, 160), "mc_A": (30, 110, 200),
    "active_connect-ok_": (40, 180, 60), "active_link_error_": (220, 40, 40),
    "m3gc_active": (110, 60, 170), "prd_active": (170, 120, 40), "ruv1000_active": (40, 120, 90),
    "ruv300_active": (80, 140, 60), "ruv4000_active": (40, 90, 140), "ruv6000_active": (30, 60, 120),
    "m3g_brd": (100, 100, 180), "mgw_m3g_brd": (90, 70, 170), "mgw_voip_brd": (70, 140, 170),
    "mgw_dsp_brd": (70, 170, 110), "hmp_m3g_brd": (150, 70, 170), "hmp_voip_brd": (150, 140, 170),
    "hmp_dsp_brd": (150, 170, 110),
}
GREYS = ["m3gc_deactive_", "prd_deactive_", "ruv1000_deactive_", "ruv300_deactive_", "ruv4000_deactive_",
         "ruv6000_deactive_"]


def pixels(w, h, rgb, frame=(40, 40, 40)):
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            if x in (0, w - 1) or y in (0, h - 1):
                row.append((255, 255, 255))
            elif x in (2, w - 3) or y in (2, h - 3):
                row.append(frame)
            elif 2 < x < w - 3 and 2 < y < h - 3:
                row.append(rgb)
            else:
                row.append((255, 255, 255))
        rows.append(row)
    return rows


def bmp(rows):
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = b"".join(
        b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in row).ljust(stride, b"\0") for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)) + header + data


def png(rows):
    h, w = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(struct.pack("BBB", *p) for p in row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(rows):
    h, w = len(rows), len(rows[0])
    xor = b"".join(b"".join(struct.pack("BBBB", b, g, r, 255) for (r, g, b) in row) for row in reversed(rows))
    mask = b"\0" * (((w + 31) // 32) * 4 * h)
    dib = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0) + xor + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", w, h, 0, 0, 1, 32, len(dib), 22) + dib


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, rgb in ICONS.items():
        write(name + ".bmp", bmp(pixels(32, 32, rgb)))
    for name in GREYS:
        write(name + ".png", png(pixels(32, 32, (160, 160, 160))))
    write("MainIcon3.ico", ico(pixels(32, 32, (30, 110, 200))))
    write("startface.bmp", bmp(pixels(120, 80, (20, 50, 110), frame=(200, 200, 220))))


# ---- Board and span state lamps (16x16) ------------------------------------
# Round lamps on a plain ground: the fill tells the state family (green
# working, grey stopped, red failed, orange boot failure, violet DSP chip
# error), a ring adds an alarm and a small white mark tells the cases of a
# family apart. nonexist.bmp is drawn on black (its users hide black),
# every other lamp on white.

LAMP_FONT = {  # 3x5 marks, rows top to bottom
    "x": ["101", "101", "010", "101", "101"], "!": ["010", "010", "010", "000", "010"],
    "T": ["111", "010", "010", "010", "010"], "A": ["010", "101", "111", "101", "101"],
    "1": ["010", "110", "010", "010", "111"], "2": ["110", "001", "010", "100", "111"],
    "3": ["110", "001", "010", "001", "110"], "s": ["000", "111", "111", "111", "000"],
    "": [],
}
GREEN, GREY, RED, ORANGE, VIOLET, AMBER = (40, 170, 60), (130, 130, 130), (210, 40, 40), (235, 130, 20), \
    (140, 60, 170), (250, 200, 20)
STATE_LAMPS = {
    # name: (fill, ring, mark)
    "workingok": (GREEN, None, ""),
    "stop": (GREY, None, ""),
    "userStop": (GREY, None, "s"),
    "linkFail": (RED, None, "x"),
    "tffsError": (ORANGE, None, "T"),
    "loadAppErr": (ORANGE, None, "A"),
    "dspError1": (VIOLET, None, "1"),
    "dspError2": (VIOLET, None, "2"),
    "dspError3": (VIOLET, None, "3"),
    "active_fail": (GREEN, RED, "!"),
    "active_warning": (GREEN, AMBER, ""),
    "stop_warning": (GREY, AMBER, ""),
}


def lamp(fill, ring, mark, ground=(255, 255, 255), hollow=None, size=16):
    c = (size - 1) / 2.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d > 7.2:
                row.append(ground)
            elif hollow is not None:
                row.append(hollow if d > 5.8 and (x + y) % 2 == 0 else ground)
            elif d > 6.2:
                row.append(ring or (40, 40, 40))
            elif ring and d > 5.0:
                row.append(ring)
            else:
                row.append(fill)
        rows.append(row)
    glyph = LAMP_FONT[mark]
    for gy, line in enumerate(glyph):
        for gx, bit in enumerate(line):
            if bit == "1":
                rows[5 + gy][6 + gx] = (255, 255, 255)
    return rows


def state_lamps():
    for name, (fill, ring, mark) in STATE_LAMPS.items():
        write(name + ".bmp", bmp(lamp(fill, ring, mark)))
    write("nonexist.bmp", bmp(lamp(None, None, "", ground=(0, 0, 0), hollow=(110, 110, 110))))
    write("Null.bmp", bmp(lamp(None, None, "", hollow=(170, 170, 170))))
# ---- end of board and span state lamps ---------------------------------------


# ---- Chassis views of the RUV4000 and RUV6000 node dialogs ------------------
# Chassis fronts and backs, front light strips (432x23, with dark holes where
# the node dialog paints its dots), board cards (436x452), slot pictures
# (resource boards 82x109, span boards 40x110, signalling boards 118x30), the
# fibre interface plates and the arrow buttons. The chassis pictures are
# JPEGs, written by the small baseline encoder below.
CHASSIS_FONT = {  # 3x5 glyphs, rows top to bottom
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "K": "101101110101101", "L": "100100100100111", "M": "101111111101101",
    "N": "110101101101101", "O": "010101101101010", "P": "110101110100100", "R": "110101110101101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111", "V": "101101101101010",
    "W": "101101111111101", "X": "101101010101101", "Y": "101101010010010", "Z": "111001010100111",
    "0": "111101101101111", "1": "010110010010111", "2": "110001010100111", "3": "110001010001110",
    "4": "101101111001001", "6": "011100111101111", "7": "111001010010010", "/": "001001010100100",
    "-": "000000111000000", " ": "000000000000000", ".": "000000000000010",
}


def canvas(w, h, rgb):
    return [[rgb] * w for _ in range(h)]


def fill(rows, x0, y0, w, h, rgb):
    for y in range(max(0, y0), min(len(rows), y0 + h)):
        row = rows[y]
        for x in range(max(0, x0), min(len(row), x0 + w)):
            row[x] = rgb


def outline(rows, x0, y0, w, h, rgb, width=1):
    for k in range(width):
        fill(rows, x0 + k, y0 + k, w - 2 * k, 1, rgb)
        fill(rows, x0 + k, y0 + h - 1 - k, w - 2 * k, 1, rgb)
        fill(rows, x0 + k, y0 + k, 1, h - 2 * k, rgb)
        fill(rows, x0 + w - 1 - k, y0 + k, 1, h - 2 * k, rgb)


def text(rows, x, y, words, rgb, scale=2):
    for ch in words:
        glyph = CHASSIS_FONT[ch]
        for gy in range(5):
            for gx in range(3):
                if glyph[gy * 3 + gx] == "1":
                    fill(rows, x + gx * scale, y + gy * scale, scale, scale, rgb)
        x += 4 * scale


def vertical_text(rows, x, y, words, rgb, scale=2):
    for ch in words:
        text(rows, x, y, ch, rgb, scale)
        y += 6 * scale


# Baseline JPEG (4:4:4, the standard tables of the JPEG annex, quality ~90).
JPEG_QL = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22,
           29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78, 87, 103,
           121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
JPEG_QC = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99,
           99, 99, 99, 99, 99] + [99] * 32
JPEG_ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
               14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39,
               46, 53, 60, 61, 54, 47, 55, 62, 63]
JPEG_DC_L = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
JPEG_DC_C = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
JPEG_AC_L = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738"
    "393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5"
    "a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
JPEG_AC_C = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a353637"
    "38393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2a3"
    "a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def jpeg_codes(table):
    counts, symbols = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def jpeg(rows, quality_scale=0.5):
    import math
    h, w = len(rows), len(rows[0])
    ql = [max(1, min(255, int(q * quality_scale + 0.5))) for q in JPEG_QL]
    qc = [max(1, min(255, int(q * quality_scale + 0.5))) for q in JPEG_QC]
    cos = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1) / 2 for x in range(8)]
           for u in range(8)]
    tables = [(jpeg_codes(JPEG_DC_L), jpeg_codes(JPEG_AC_L), ql), (jpeg_codes(JPEG_DC_C), jpeg_codes(JPEG_AC_C), qc),
              (jpeg_codes(JPEG_DC_C), jpeg_codes(JPEG_AC_C), qc)]
    out, acc, nbits = bytearray(), 0, 0

    def put(code, length):
        nonlocal acc, nbits
        acc = (acc << length) | code
        nbits += length
        while nbits >= 8:
            byte = (acc >> (nbits - 8)) & 0xFF
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
            nbits -= 8
        acc &= (1 << nbits) - 1

    def magnitude(v):
        size = abs(v).bit_length()
        return size, (v if v >= 0 else v + (1 << size) - 1)

    pred = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            planes = [[0.0] * 64 for _ in range(3)]
            for y in range(8):
                row = rows[min(by + y, h - 1)]
                for x in range(8):
                    r, g, b = row[min(bx + x, w - 1)]
                    planes[0][y * 8 + x] = 0.299 * r + 0.587 * g + 0.114 * b - 128
                    planes[1][y * 8 + x] = -0.1687 * r - 0.3313 * g + 0.5 * b
                    planes[2][y * 8 + x] = 0.5 * r - 0.4187 * g - 0.0813 * b
            for c in range(3):
                dc_codes, ac_codes, q = tables[c]
                p = planes[c]
                tmp = [sum(cos[u][x] * p[y * 8 + x] for x in range(8)) for y in range(8) for u in range(8)]
                coef = [sum(cos[v][y] * tmp[y * 8 + u] for y in range(8)) for v in range(8) for u in range(8)]
                zz = [int(round(coef[i] / q[i])) for i in JPEG_ZIGZAG]
                size, bits = magnitude(zz[0] - pred[c])
                pred[c] = zz[0]
                put(*dc_codes[size])
                if size:
                    put(bits, size)
                run = 0
                for v in zz[1:]:
                    if v == 0:
                        run += 1
                        continue
                    while run > 15:
                        put(*ac_codes[0xF0])
                        run -= 16
                    size, bits = magnitude(v)
                    put(*ac_codes[(run << 4) | size])
                    put(bits, size)
                    run = 0
                if run:
                    put(*ac_codes[0x00])
    if nbits:
        put((1 << (8 - nbits)) - 1, 8 - nbits)

    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    head = b"\xff\xd8" + segment(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0")
    head += segment(0xDB, b"\0" + bytes(ql[i] for i in JPEG_ZIGZAG) + b"\x01" + bytes(qc[i] for i in JPEG_ZIGZAG))
    head += segment(0xC0, struct.pack(">BHHB", 8, h, w, 3) + b"\x01\x11\0\x02\x11\x01\x03\x11\x01")
    for cls_id, (counts, symbols) in ((0x00, JPEG_DC_L), (0x10, JPEG_AC_L), (0x01, JPEG_DC_C), (0x11, JPEG_AC_C)):
        head += segment(0xC4, bytes([cls_id]) + bytes(counts) + bytes(symbols))
    head += segment(0xDA, b"\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00")
    return head + bytes(out) + b"\xff\xd9"


CHASSIS_MODELS = {  # model: (chassis colour, label)
    "ruv4000": ((70, 78, 92), "RUV4000"),
    "ruv6000": ((52, 60, 80), "RUV6000"),
}
CHASSIS_SIZE = (600, 240)
SLOT_BOARDS = {  # picture: (size, board colour, label)
    "none_resource_board": ((82, 109), None, ""),
    "dsp_brd": ((82, 109), (40, 120, 70), "DSP"),
    "voip_normal": ((82, 109), (40, 90, 150), "XOIP"),
    "voip_mix": ((82, 109), (110, 60, 150), "XOIP MIX"),
    "none_transform_board": ((40, 110), None, ""),
    "trunk_brd_normal": ((40, 110), (150, 100, 40), "E1"),
    "trunk_brd_au": ((40, 110), (170, 130, 40), "AU"),
    "trunk_brd_mix": ((40, 110), (150, 70, 40), "MIX"),
    "trunk_brd_au_mix": ((40, 110), (170, 90, 60), "AUM"),
    "trunk_brd_hrmix": ((40, 110), (130, 60, 70), "HRM"),
    "SIG_NONE": ((118, 24), None, ""),
    "Ruv6000_SIG_NONE": ((118, 24), None, "-"),
    "SIG-PRI": ((118, 24), (60, 110, 160), "PRI"),
    "SIG-SS7": ((118, 24), (60, 140, 110), "SS7"),
    "SIG-SIP": ((118, 24), (130, 90, 160), "SIP"),
}


def slot_picture(size, colour, label):
    w, h = size
    rows = canvas(w, h, (30, 32, 36))
    if colour is None:  # an empty slot: a blank cover plate
        fill(rows, 2, 2, w - 4, h - 4, (92, 96, 104))
        for y in range(8, h - 8, 12 if h > 40 else 8):
            fill(rows, 6, y, w - 12, 1, (70, 74, 80))
        if label:
            text(rows, w // 2 - 4, h // 2 - 5, label, (200, 200, 200))
        return rows
    fill(rows, 2, 2, w - 4, h - 4, colour)
    outline(rows, 2, 2, w - 4, h - 4, (220, 220, 220))
    if h > 40:  # a daughter board: chips and the label along it
        for k in range(3):
            fill(rows, 8, 40 + 18 * k, 14, 12, (20, 20, 24))
        if w > 60:
            for i, word in enumerate(label.split()):
                text(rows, 30, 12 + 14 * i, word, (255, 255, 255))
        else:
            vertical_text(rows, w // 2 - 3, 10, label, (255, 255, 255))
    else:  # a rear signalling board
        text(rows, 30, 7, label, (255, 255, 255))
        fill(rows, 4, 5, 14, 14, (20, 20, 24))
    return rows


def front_strip(extend):
    rows = canvas(432, 23, (44, 46, 52))
    outline(rows, 0, 0, 432, 23, (140, 140, 150))
    holes = [(242 + 16 * i, 6, 6) for i in range(8)]
    if not extend:
        holes += [(386, 6, 6), (388, 6, 6)]
        holes += [(13 + 25 * b + 6 * k, y, 4) for b in range(8) for k in range(4) for y in (6, 14)]
    for x, y, size in holes:
        fill(rows, x - 1, y - 1, size + 2, size + 2, (10, 10, 12))
    text(rows, 232 if extend else 220, 15, "EX" if extend else "", (150, 150, 160), 1)
    return rows


def chassis(model, back):
    colour, label = CHASSIS_MODELS[model]
    w, h = CHASSIS_SIZE
    rows = canvas(w, h, colour)
    outline(rows, 0, 0, w, h, (20, 20, 24), 3)
    text(rows, 14, 12, label, (230, 230, 235))
    text(rows, 14 + 8 * 8, 12, "BACK" if back else "FRONT", (170, 170, 180))
    if back:  # four rear signalling bays and the fibre plate's bay
        for i in range(4):
            outline(rows, 63 + 125 * i, 171, 122, 26, (20, 20, 24))
        outline(rows, 62, 195, 134, 28, (20, 20, 24))
    else:  # board bays behind the front lights
        for i in range(14):
            fill(rows, 20 + 40 * i, 44, 30, 120, (colour[0] - 14, colour[1] - 14, colour[2] - 10))
        outline(rows, 75, 171, 436, 27, (20, 20, 24))
        outline(rows, 75, 195, 436, 27, (20, 20, 24))
    return rows


def io_plate(dot_x):
    rows = canvas(130, 24, (60, 64, 70))
    outline(rows, 0, 0, 130, 24, (20, 20, 24))
    text(rows, 6, 7, "FIBER", (230, 230, 235))
    for k in range(2):  # two fibre ports
        fill(rows, 52 + 20 * k, 6, 14, 12, (20, 20, 24))
    fill(rows, dot_x - 1, 8, 8, 8, (10, 10, 12))
    return rows


def card(model, extend):
    rows = canvas(436, 452, (30, 90, 50))
    outline(rows, 0, 0, 436, 452, (200, 200, 200), 2)
    text(rows, 12, 10, CHASSIS_MODELS[model][1] + (" EXTEND" if extend else " MOTHER"), (240, 240, 240))
    if not extend:
        for i in range(8):
            outline(rows, 27 + 42 * i, 37, 42, 112, (180, 200, 180))
    for i in range(8):
        outline(rows, 27 + 84 * (i % 4), 155 + 117 * (i // 4), 84, 111, (180, 200, 180))
    return rows


def arrow(right):
    rows = canvas(32, 21, (255, 255, 255))
    for y in range(21):
        reach = 10 - abs(y - 10)
        for x in range(reach + 1):
            px = 8 + x if right else 23 - x
            rows[y][px] = (40, 70, 140)
        if 7 <= y <= 13:
            fill(rows, 2 if right else 24, y, 8, 1, (40, 70, 140))
    return rows


def chassis_pictures():
    for model in CHASSIS_MODELS:
        write(model + "_main_board_front.jpg", jpeg(chassis(model, False)))
        write(model.upper() + "_MAIN_BOARD_BACK.jpg", jpeg(chassis(model, True)))
        write(model + "_mb_front_state_light.bmp", bmp(front_strip(False)))
        write(model + "_ex_mb_front_state_light.bmp", bmp(front_strip(True)))
        write(model + "_main_board_card.bmp", bmp(card(model, False)))
        write(model.upper() + "_EXTEND_BRD.bmp", bmp(card(model, True)))
    write("IO_interface.jpg", jpeg(io_plate(97)))
    write("Ruv6000_IO_interface.jpg", jpeg(io_plate(107)))
    for name, (size, colour, label) in SLOT_BOARDS.items():
        write(name + ".bmp", bmp(slot_picture(size, colour, label)))
    write("left.bmp", bmp(arrow(False)))
    write("right.bmp", bmp(arrow(True)))
# ---- end of chassis views ------------------------------------------------------


if __name__ == "__main__":
    main()
    state_lamps()
    chassis_pictures()
