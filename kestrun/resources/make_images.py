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


if __name__ == "__main__":
    main()
