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


# ---- Span board icons of the span board dialog (16x16) ---------------------
# One small card per trunk board kind: blue plain, teal law conversion, the
# mixing kinds with a lighter band.
SPAN_BOARD_ICONS = {
    "trunk_brd_normal": ((40, 90, 170), None), "trunk_brd_au": ((30, 140, 140), None),
    "trunk_brd_mix": ((40, 90, 170), (150, 200, 240)), "trunk_brd_au_mix": ((30, 140, 140), (150, 220, 210)),
    "trunk_brd_hrmix": ((120, 70, 160), (210, 180, 240)),
}


def span_board_icons():
    for name, (fill, band) in SPAN_BOARD_ICONS.items():
        rows = pixels(16, 16, fill)
        if band:
            for y in (7, 8):
                for x in range(3, 13):
                    rows[y][x] = band
        write(name + ".bmp", bmp(rows))
# ---- end of span board icons -------------------------------------------------


if __name__ == "__main__":
    main()
    state_lamps()
    span_board_icons()
