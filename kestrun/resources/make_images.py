#!/usr/bin/python3
"""Draws the console's pictures into images/ (the output is committed).

Run it again after changing a table or a drawing function; it needs
python3-pil and the Liberation and DejaVu fonts (scripts/deps.sh installs
them). Every picture that the console masks by white is drawn on a pure
white ground and uses no pure white inside, so the mask removes only the
ground. Unit icons are 32 x 32 24-bit BMPs, their grey "deactive" twins
PNGs; resource-slot boards are 82 x 109, span-slot boards 40 x 110; state
icons are 20 x 20 with a 16-pixel light inside, to fit the 20-pixel legend
and table rows (tables show them one pixel up and left).
"""
import math
import os

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images")
FONT_DIRS = ["/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/dejavu"]

WHITE = (255, 255, 255)
PAPER = (250, 250, 250)  # "white" inside a picture: never masked
INK = (30, 30, 30)


def font(name, size):
    for d in FONT_DIRS:
        path = os.path.join(d, name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise SystemExit("make_images: font %s missing (install fonts-liberation and fonts-dejavu-core)" % name)


def narrow(size):
    return font("LiberationSansNarrow-Bold.ttf", size)


def bold(size):
    return font("DejaVuSans-Bold.ttf", size)


def canvas(w, h, ground=WHITE):
    img = Image.new("RGB", (w, h), ground)
    return img, ImageDraw.Draw(img)


def shade(rgb, f):
    """Lighter (f > 1) or darker (f < 1) version of a colour, never pure white."""
    if f >= 1:
        return tuple(min(248, int(c + (255 - c) * (f - 1))) for c in rgb)
    return tuple(int(c * f) for c in rgb)


def centred_text(d, box, text, fnt, fill):
    x0, y0, x1, y1 = box
    l, t, r, b = d.textbbox((0, 0), text, font=fnt)
    d.text((x0 + (x1 - x0 - (r - l)) / 2 - l, y0 + (y1 - y0 - (b - t)) / 2 - t), text, font=fnt, fill=fill)


def greyed(img):
    """The "deactive" look: light greys, the white ground kept white."""
    out = img.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            p = px[x, y]
            if p != WHITE:
                lum = int(0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2])
                g = 105 + lum * 100 // 255
                px[x, y] = (g, g, g)
    return out


# ---- units: a small chassis front per model, the MC as a round controller ----

# name: (body colour, label, body box, slot rows drawn as horizontal (h) or vertical (v) stripes)
UNITS = {
    "ruv6000": ((28, 58, 120), "6000", (4, 0, 27, 31), "v"),
    "ruv4000": ((16, 112, 130), "4000", (1, 4, 30, 27), "h"),
    "ruv1000": ((40, 124, 62), "1000", (1, 9, 30, 24), "h1"),
    "ruv300": ((176, 104, 24), "300", (5, 11, 26, 25), "h1"),
}


def unit_icon(colour, label, body, slots):
    img, d = canvas(32, 32)
    x0, y0, x1, y1 = body
    d.rectangle(body, fill=colour, outline=shade(colour, 0.45))
    light = shade(colour, 1.45)
    plate_top = y1 - 10
    if slots == "v":  # tall rack: vertical cards
        for x in range(x0 + 3, x1 - 1, 3):
            d.line((x, y0 + 2, x, plate_top - 2), fill=light)
    elif slots == "h":  # shelf: horizontal cards
        for y in range(y0 + 2, plate_top - 1, 3):
            d.line((x0 + 2, y, x1 - 6, y), fill=light)
    else:  # a single front row of ports
        for x in range(x0 + 3, x1 - 6, 3):
            d.rectangle((x, y0 + 2, x + 1, y0 + 3), fill=light)
    d.rectangle((x1 - 4, y0 + 2, x1 - 3, y0 + 3), fill=(60, 220, 60))  # run lamp
    d.rectangle((x0 + 1, plate_top, x1 - 1, y1 - 1), fill=shade(colour, 0.6))
    centred_text(d, (x0 + 1, plate_top, x1, y1), label, narrow(10), PAPER)
    return img


def prd_icon():
    """Play and record device: a box with a disc."""
    colour = (150, 58, 40)
    img, d = canvas(32, 32)
    d.rectangle((1, 4, 30, 27), fill=colour, outline=shade(colour, 0.45))
    d.ellipse((4, 6, 16, 18), fill=(210, 210, 215), outline=INK)
    d.ellipse((9, 11, 11, 13), fill=INK)
    d.ellipse((20, 9, 26, 15), fill=(230, 40, 40), outline=INK)  # record button
    d.rectangle((2, 19, 29, 26), fill=shade(colour, 0.6))
    centred_text(d, (2, 19, 30, 27), "PRD", narrow(10), PAPER)
    return img


def m3gc_icon():
    """Mobile gateway controller: a box with an aerial."""
    colour = (108, 56, 170)
    img, d = canvas(32, 32)
    d.line((24, 1, 24, 10), fill=INK, width=2)
    d.ellipse((22, 0, 26, 3), fill=(240, 180, 30))
    d.arc((17, 0, 31, 10), 200, 340, fill=(240, 180, 30))
    d.rectangle((1, 10, 30, 29), fill=colour, outline=shade(colour, 0.45))
    d.rectangle((4, 13, 8, 16), fill=(60, 220, 60))
    d.rectangle((2, 19, 29, 28), fill=shade(colour, 0.6))
    centred_text(d, (2, 19, 30, 29), "M3GC", narrow(10), PAPER)
    return img


def mc_icon():
    """The MC: a round controller, centred where the link lines start (15, 15)."""
    img, d = canvas(32, 32)
    d.ellipse((0, 0, 30, 30), fill=(20, 84, 184), outline=(10, 40, 90))
    d.ellipse((3, 3, 27, 27), outline=(120, 170, 240))
    centred_text(d, (0, 0, 31, 31), "MC", bold(11), (255, 214, 64))
    return img


# ---- tool-bar and button glyphs, 32 x 32 --------------------------------------


def glyph(draw_fn):
    img, d = canvas(32, 32)
    draw_fn(d)
    return img


def g_ok(d):
    d.line((6, 17, 13, 24, 26, 8), fill=(30, 150, 50), width=5, joint="curve")


def g_cancel(d):
    d.line((8, 8, 24, 24), fill=(200, 40, 30), width=5)
    d.line((24, 8, 8, 24), fill=(200, 40, 30), width=5)


def bin_at(d, x, y, colour):
    d.rectangle((x, y, x + 13, y + 2), fill=colour)
    d.rectangle((x + 4, y - 2, x + 9, y), fill=colour)
    d.polygon([(x + 1, y + 4), (x + 12, y + 4), (x + 11, y + 17), (x + 2, y + 17)], fill=shade(colour, 1.3),
              outline=colour)
    for lx in (x + 4, x + 7, x + 10):
        d.line((lx, y + 6, lx - 0 if lx < x + 7 else lx, y + 15), fill=colour)


def g_delete(d):
    bin_at(d, 9, 8, (150, 40, 30))


def g_deleteall(d):
    bin_at(d, 3, 6, (150, 40, 30))
    bin_at(d, 16, 11, (150, 40, 30))


def g_exit(d):
    d.rectangle((5, 4, 17, 28), fill=(120, 80, 40), outline=(60, 40, 20))
    d.ellipse((14, 15, 16, 17), fill=(240, 200, 60))
    d.line((16, 16, 28, 16), fill=(200, 40, 30), width=3)
    d.polygon([(29, 16), (23, 10), (23, 22)], fill=(200, 40, 30))


def g_listdevices(d):
    for i, c in enumerate([(28, 58, 120), (16, 112, 130), (150, 58, 40), (108, 56, 170)]):
        y = 4 + i * 7
        d.rectangle((3, y, 8, y + 4), fill=c)
        d.rectangle((11, y + 1, 28, y + 3), fill=(90, 90, 90))


def g_mcipcfg(d):
    d.ellipse((2, 2, 20, 20), fill=(20, 84, 184))
    centred_text(d, (2, 2, 21, 21), "MC", bold(7), (255, 214, 64))
    d.rectangle((12, 19, 30, 30), fill=(40, 40, 40))
    centred_text(d, (12, 19, 31, 31), "IP", narrow(10), (120, 230, 120))


def person(d, x, colour):
    d.ellipse((x + 3, 3, x + 13, 13), fill=colour)
    d.pieslice((x, 13, x + 16, 33), 180, 360, fill=colour)


def g_modifyusercfg(d):
    person(d, 2, (40, 90, 160))
    d.line((17, 28, 28, 17), fill=(220, 160, 30), width=4)
    d.polygon([(15, 30), (16, 26), (19, 29)], fill=INK)


def g_userlogincfg(d):
    person(d, 2, (100, 70, 150))
    d.ellipse((18, 16, 25, 23), outline=(200, 150, 20), width=2)
    d.line((24, 22, 30, 28), fill=(200, 150, 20), width=2)
    d.line((27, 27, 29, 25), fill=(200, 150, 20), width=2)


def g_refreshnew(d):
    d.arc((5, 5, 27, 27), 200, 340, fill=(30, 130, 60), width=3)
    d.polygon([(27, 9), (28, 18), (20, 14)], fill=(30, 130, 60))
    d.arc((5, 5, 27, 27), 20, 160, fill=(30, 130, 60), width=3)
    d.polygon([(5, 23), (4, 14), (12, 18)], fill=(30, 130, 60))


def g_save(d):
    d.rectangle((4, 4, 27, 27), fill=(40, 60, 140), outline=(20, 30, 70))
    d.rectangle((9, 4, 22, 12), fill=(210, 210, 215))
    d.rectangle((18, 6, 20, 10), fill=(40, 60, 140))
    d.rectangle((8, 17, 23, 27), fill=PAPER)
    d.line((10, 20, 21, 20), fill=(120, 120, 120))
    d.line((10, 23, 21, 23), fill=(120, 120, 120))


def g_selectall(d):
    for x in range(3, 28, 4):
        d.line((x, 3, x + 2, 3), fill=INK)
        d.line((x, 28, x + 2, 28), fill=INK)
    for y in range(3, 28, 4):
        d.line((3, y, 3, y + 2), fill=INK)
        d.line((28, y, 28, y + 2), fill=INK)
    d.rectangle((8, 8, 14, 14), fill=(28, 58, 120))
    d.rectangle((17, 8, 23, 14), fill=(16, 112, 130))
    d.rectangle((8, 17, 14, 23), fill=(150, 58, 40))
    d.rectangle((17, 17, 23, 23), fill=(108, 56, 170))


def g_temperature(d):
    d.rounded_rectangle((12, 2, 19, 24), radius=3, fill=(235, 235, 235), outline=INK)
    d.ellipse((9, 20, 22, 31), fill=(210, 40, 30), outline=INK)
    d.rectangle((14, 10, 17, 23), fill=(210, 40, 30))
    for y in (6, 10, 14):
        d.line((20, y, 23, y), fill=INK)


def arrow(d, pointing, colour=(30, 110, 190)):
    if pointing == "left":
        d.polygon([(4, 16), (15, 5), (15, 11), (27, 11), (27, 21), (15, 21), (15, 27)], fill=colour, outline=INK)
    elif pointing == "right":
        d.polygon([(27, 16), (16, 5), (16, 11), (4, 11), (4, 21), (16, 21), (16, 27)], fill=colour, outline=INK)
    elif pointing == "down":
        d.polygon([(16, 28), (5, 17), (11, 17), (11, 4), (21, 4), (21, 17), (27, 17)], fill=colour, outline=INK)
    else:
        d.polygon([(16, 3), (5, 14), (11, 14), (11, 27), (21, 27), (21, 14), (27, 14)], fill=colour, outline=INK)


def g_clearstack(d):
    for y in (6, 13, 20):
        d.rectangle((4, y, 20, y + 5), fill=(90, 110, 150), outline=INK)
    d.line((18, 10, 29, 28), fill=(200, 40, 30), width=3)
    d.line((29, 10, 18, 28), fill=(200, 40, 30), width=3)


GLYPHS = {
    "ok": g_ok, "cancel": g_cancel, "delete": g_delete, "deleteall": g_deleteall, "exit": g_exit,
    "listdevices": g_listdevices, "mcipcfg": g_mcipcfg, "modifyusercfg": g_modifyusercfg,
    "userlogincfg": g_userlogincfg, "refreshnew": g_refreshnew, "save": g_save, "selectall": g_selectall,
    "temperature": g_temperature, "left": lambda d: arrow(d, "left"), "right": lambda d: arrow(d, "right"),
    "downstack": lambda d: arrow(d, "down", (40, 140, 60)), "upstack": lambda d: arrow(d, "up", (200, 90, 30)),
    "clearstack": g_clearstack,
}

# ---- state icons: a 16-pixel light on a 20 x 20 ground ----------------------------------

# name: (disc colour, mark drawn on it, ground); mark: tick, cross, bar, bang, dot, or a short text
STATES = {
    "stop_": ((120, 120, 128), "bar", WHITE),                 # deactivated
    "stop": ((120, 120, 128), "bar", WHITE),
    "deactive": ((120, 120, 128), "bar", WHITE),
    "userStop": ((120, 120, 128), "dot", WHITE),              # stopped by the operator
    "stop_warning": ((120, 120, 128), "bang", WHITE),         # deactivated, with alarm
    "active_link_error_": ((225, 120, 0), "cross", WHITE),    # active, link failed
    "linkFail": ((225, 120, 0), "cross", WHITE),
    "active_fail": ((200, 30, 30), "cross", WHITE),           # active with error
    "active_warning": ((235, 190, 20), "bang", WHITE),        # active with alarm
    "active_connect-ok_": ((30, 160, 50), "tick", WHITE),     # active, link OK
    "workingok": ((30, 160, 50), "tick", WHITE),
    "s_activeok_b1": ((30, 160, 50), "tick", WHITE),          # usable / idle
    "cicgroup": ((30, 160, 50), "C", WHITE),
    "CICG": ((40, 110, 200), "CG", WHITE),                   # a CIC group set
    "tffsError": ((200, 30, 30), "F", WHITE),                 # boot failure: flash
    "loadAppErr": ((200, 30, 30), "A", WHITE),                # boot failure: application
    "dspError1": ((200, 30, 30), "1", WHITE),
    "dspError2": ((200, 30, 30), "2", WHITE),
    "dspError3": ((200, 30, 30), "3", WHITE),
    "hblock": ((170, 30, 30), "H", WHITE),                    # hardware block
    "b_mblock": ((200, 110, 20), "M", WHITE),                 # maintenance block
    "b_inbusy": ((40, 100, 200), "in", WHITE),
    "b_outbusy": ((110, 60, 180), "out", WHITE),
    "b_Null": ((200, 200, 205), "", WHITE),                   # not set up
    "Null": ((200, 200, 205), "", WHITE),                     # uninstalled
    "nonexist": ((150, 150, 155), "?", (0, 0, 0)),            # black is its transparent colour
    "pri_d_channel": ((40, 100, 200), "D", WHITE),
    "3G": ((110, 56, 170), "3G", WHITE),                      # a 3G board in the M3GC board tree
}
STATE_PNG = {"deactive": "deactive.PNG", "active_fail": "active_fail.PNG"}


def state_icon(colour, mark, ground):
    img, d = canvas(20, 20, ground)
    o = 2  # the light sits 2 pixels in from the picture's edge
    d.ellipse((o, o, o + 15, o + 15), fill=colour, outline=shade(colour, 0.55))
    if mark == "tick":
        d.line((o + 3, o + 8, o + 6, o + 11, o + 12, o + 4), fill=PAPER, width=2)
    elif mark == "cross":
        d.line((o + 4, o + 4, o + 11, o + 11), fill=PAPER, width=2)
        d.line((o + 11, o + 4, o + 4, o + 11), fill=PAPER, width=2)
    elif mark == "bar":
        d.rectangle((o + 3, o + 6, o + 12, o + 9), fill=PAPER)
    elif mark == "bang":
        d.rectangle((o + 7, o + 3, o + 8, o + 9), fill=INK)
        d.rectangle((o + 7, o + 11, o + 8, o + 12), fill=INK)
    elif mark == "dot":
        d.rectangle((o + 5, o + 5, o + 10, o + 10), fill=PAPER)
    elif mark:
        centred_text(d, (o, o, o + 16, o + 16), mark, narrow(10 if len(mark) < 3 else 8), PAPER)
    return img


# ---- boards: slot cards with their type letters -------------------------------------

# name: (top band colour, letters (lines split by "/"), size)
RESOURCE = (82, 109)
SPAN = (40, 110)
BOARDS = {
    "dsp_brd": ((40, 120, 60), "DSP", RESOURCE),
    "voip_normal": ((20, 110, 170), "XOIP", RESOURCE),
    "voip_mix": ((20, 110, 170), "XOIP/MIX", RESOURCE),
    "pri_brd": ((190, 110, 20), "PRI", RESOURCE),
    "ss7_brd": ((170, 40, 40), "SS7", RESOURCE),
    "sip_brd": ((100, 60, 170), "SIP", RESOURCE),
    "m3g_brd": ((110, 56, 170), "M3G", RESOURCE),
    "mgw_m3g_brd": ((110, 56, 170), "MGW/M3G", RESOURCE),
    "mgw_voip_brd": ((110, 56, 170), "MGW/XOIP", RESOURCE),
    "mgw_dsp_brd": ((110, 56, 170), "MGW/DSP", RESOURCE),
    "hmp_m3g_brd": ((60, 90, 150), "HMP/M3G", RESOURCE),
    "hmp_voip_brd": ((60, 90, 150), "HMP/XOIP", RESOURCE),
    "hmp_dsp_brd": ((60, 90, 150), "HMP/DSP", RESOURCE),
    "none_resource_board": (None, "", RESOURCE),
    "trunk_brd_normal": ((30, 80, 150), "E1", SPAN),
    "trunk_brd_au": ((30, 120, 120), "E1/AU", SPAN),
    "trunk_brd_mix": ((120, 80, 30), "E1/MIX", SPAN),
    "trunk_brd_au_mix": ((120, 120, 30), "AU/MIX", SPAN),
    "trunk_brd_hrmix": ((150, 60, 60), "HR/MIX", SPAN),
    "none_transform_board": (None, "", SPAN),
    "RIO_BRD-4000": ((150, 90, 40), "RIO", SPAN),
}


def board_card(band, letters, size):
    w, h = size
    img, d = canvas(w, h)
    if band is None:  # empty slot: a blank cover plate
        d.rectangle((0, 0, w - 1, h - 1), fill=(205, 205, 210), outline=(150, 150, 155))
        for y in (4, h - 8):
            d.ellipse((w // 2 - 2, y, w // 2 + 2, y + 4), fill=(170, 170, 175), outline=(120, 120, 125))
        return img
    d.rectangle((0, 0, w - 1, h - 1), fill=(70, 72, 78), outline=(30, 30, 34))
    lines = letters.split("/")
    band_h = 14 * len(lines) + 6 if w > 50 else 12 * len(lines) + 6
    d.rectangle((2, 10, w - 3, 10 + band_h), fill=band)
    fnt = narrow(15) if w > 50 else narrow(11)
    for i, line in enumerate(lines):
        step = (band_h - 6) // len(lines)
        centred_text(d, (2, 13 + i * step, w - 2, 13 + (i + 1) * step), line, fnt, PAPER)
    d.ellipse((w // 2 - 2, 2, w // 2 + 2, 6), fill=(170, 170, 175))  # top screw
    d.ellipse((w // 2 - 2, h - 7, w // 2 + 2, h - 3), fill=(170, 170, 175))  # bottom screw
    led_y = 16 + band_h
    for i, c in enumerate([(60, 220, 60), (240, 190, 30)]):
        d.ellipse((5 + i * 8, led_y, 10 + i * 8, led_y + 5), fill=c, outline=INK)
    port_top = led_y + 12
    ports = 4 if w > 50 else 2
    for i in range(ports):
        y = port_top + i * 12
        if y + 8 > h - 10:
            break
        px0 = 6 if w > 50 else 8
        d.rectangle((px0, y, px0 + 12, y + 8), fill=(25, 25, 28), outline=(130, 130, 135))
        if w > 50:
            d.rectangle((w - 20, y, w - 8, y + 8), fill=(25, 25, 28), outline=(130, 130, 135))
    return img


# ---- chassis panels: front light strips (432 x 23) and board cards (436 x 452) -------
#
# The node dialogs paint the lights onto copies of the strips, and place the
# slot pictures onto the cards; sockets and slot outlines are drawn where those
# go, so an empty place still reads as one.


def light_strip(model, board):
    img, d = canvas(432, 23, (52, 56, 62))
    d.rectangle((0, 0, 431, 22), outline=(20, 20, 24))
    socket = (30, 32, 36)
    lab = narrow(9)
    if board == "mb":
        for b in range(8):  # span groups: even spans above, odd below
            x = 13 + 25 * b
            for dx in (0, 6, 12, 18):
                for y in (6, 14):
                    d.rectangle((x + dx - 1, y - 1, x + dx + 4, y + 4), fill=socket)
        d.text((218, 5), "T", font=lab, fill=(200, 200, 200))
        d.ellipse((385, 5, 392, 12), fill=socket)
        d.text((396, 4), "MB", font=lab, fill=(200, 200, 200))
    for i in range(8):  # C-slots 0-7 (mother board) or 8-15 (extend board)
        x = 242 + 16 * i
        d.ellipse((x - 1, 5, x + 6, 12), fill=socket)
    d.text((242, 13), "C0-7" if board == "mb" else "C8-15", font=narrow(8), fill=(200, 200, 200))
    if board == "ex":
        d.text((8, 5), "%s EXTEND" % model.upper(), font=lab, fill=(200, 200, 200))
    return img


def board_card_picture(model, board):
    img, d = canvas(436, 452, (22, 92, 52))
    d.rectangle((0, 0, 435, 451), outline=(10, 50, 28), width=2)
    for x, y in ((6, 6), (424, 6), (6, 440), (424, 440)):
        d.ellipse((x, y, x + 6, y + 6), fill=(190, 190, 160))
    title = "%s %s" % (model.upper(), "MOTHER BOARD" if board == "mb" else "EXTEND BOARD")
    d.text((28, 12), title, font=bold(13), fill=(230, 230, 200))
    outline = (120, 170, 120)
    if board == "mb":
        for i in range(8):  # T-slots
            x = 28 + 42 * i
            d.rectangle((x - 1, 37, x + 40, 148), outline=outline)
        d.text((370, 80), "CPU", font=bold(12), fill=(230, 230, 200))
        d.rectangle((362, 60, 412, 120), outline=outline)
    for i in range(8):  # C-slot grid
        x, y = 28 + 84 * (i % 4), 156 + 117 * (i // 4)
        d.rectangle((x - 1, y - 1, x + 82, y + 109), outline=outline)
    for x in range(30, 410, 12):  # edge connector
        d.rectangle((x, 436, x + 6, 446), fill=(200, 170, 60))
    return img


def b_trunk():
    """The dragged trunk: a small E1 span board."""
    img, d = canvas(30, 30)
    d.rectangle((7, 1, 22, 28), fill=(30, 80, 150), outline=INK)
    centred_text(d, (7, 3, 23, 15), "E1", narrow(9), PAPER)
    d.rectangle((10, 18, 19, 24), fill=(25, 25, 28), outline=(130, 130, 135))
    return img


def right_arrow_40x30():
    img, d = canvas(40, 30)
    d.polygon([(38, 15), (24, 2), (24, 9), (2, 9), (2, 21), (24, 21), (24, 28)], fill=(30, 110, 190), outline=INK)
    return img


# ---- window icon and splash --------------------------------------------------------


def splash():
    img, d = canvas(400, 240, (18, 44, 98))
    for i in range(0, 240, 4):
        d.line((0, i, 400, i), fill=(18 + i // 12, 44 + i // 10, 98 + i // 6))
    d.ellipse((40, 70, 110, 140), fill=(20, 84, 184), outline=(120, 170, 240), width=2)
    centred_text(d, (40, 70, 111, 141), "MC", bold(22), (255, 214, 64))
    for i, (x, y) in enumerate([(190, 40), (230, 110), (190, 180)]):
        d.line((75, 105, x + 20, y + 15), fill=(60, 220, 60), width=2)
        d.rectangle((x, y, x + 40, y + 30), fill=[(28, 58, 120), (16, 112, 130), (40, 124, 62)][i],
                    outline=(200, 210, 230))
    centred_text(d, (240, 80, 400, 120), "Quorlane", bold(26), PAPER)
    centred_text(d, (240, 120, 400, 145), "Kestrun console", narrow(14), (200, 210, 230))
    return img


def write(img, name, fmt=None):
    img.save(os.path.join(HERE, name), fmt)


def main():
    os.makedirs(HERE, exist_ok=True)
    units = {name: unit_icon(*row) for name, row in UNITS.items()}
    units["prd"] = prd_icon()
    units["m3gc"] = m3gc_icon()
    for name, img in units.items():
        write(img, name + "_active.bmp", "BMP")
        write(greyed(img), name + "_deactive_.png", "PNG")
    write(mc_icon(), "mc_A.bmp", "BMP")
    for name, draw_fn in GLYPHS.items():
        write(glyph(draw_fn), name + ".bmp", "BMP")
    for name, row in STATES.items():
        img = state_icon(*row)
        write(img, STATE_PNG.get(name, name + ".bmp"), "PNG" if name in STATE_PNG else "BMP")
    write(state_icon(*STATES["active_fail"]), "active_fail.bmp", "BMP")
    for name, row in BOARDS.items():
        write(board_card(*row), name + ".bmp", "BMP")
    for model in ("ruv4000", "ruv6000"):
        write(light_strip(model, "mb"), model + "_mb_front_state_light.bmp", "BMP")
        write(light_strip(model, "ex"), model + "_ex_mb_front_state_light.bmp", "BMP")
        write(board_card_picture(model, "mb"), model + "_main_board_card.bmp", "BMP")
        write(board_card_picture(model, "ex"), model.upper() + "_EXTEND_BRD.bmp", "BMP")
    write(b_trunk(), "b_trunk.bmp", "BMP")
    write(right_arrow_40x30(), "ss7_batch_config_to_right.bmp", "BMP")
    write(mc_icon(), "MainIcon3.ico", "ICO")
    write(splash(), "startface.bmp", "BMP")
    clock_source_pictures()


# ---- Chassis views of the RUV4000 and RUV6000 node dialogs ------------------
# Chassis fronts and backs, the rear signalling board pictures (118x24) and
# the fibre interface plates; strips, cards and slot boards come from the
# tables above. The chassis pictures are
# JPEGs.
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


def ch_canvas(w, h, rgb):
    return [[rgb] * w for _ in range(h)]


def ch_fill(rows, x0, y0, w, h, rgb):
    for y in range(max(0, y0), min(len(rows), y0 + h)):
        row = rows[y]
        for x in range(max(0, x0), min(len(row), x0 + w)):
            row[x] = rgb


def ch_outline(rows, x0, y0, w, h, rgb, width=1):
    for k in range(width):
        ch_fill(rows, x0 + k, y0 + k, w - 2 * k, 1, rgb)
        ch_fill(rows, x0 + k, y0 + h - 1 - k, w - 2 * k, 1, rgb)
        ch_fill(rows, x0 + k, y0 + k, 1, h - 2 * k, rgb)
        ch_fill(rows, x0 + w - 1 - k, y0 + k, 1, h - 2 * k, rgb)


def ch_text(rows, x, y, words, rgb, scale=2):
    for ch in words:
        glyph = CHASSIS_FONT[ch]
        for gy in range(5):
            for gx in range(3):
                if glyph[gy * 3 + gx] == "1":
                    ch_fill(rows, x + gx * scale, y + gy * scale, scale, scale, rgb)
        x += 4 * scale


def ch_vertical_text(rows, x, y, words, rgb, scale=2):
    for ch in words:
        ch_text(rows, x, y, ch, rgb, scale)
        y += 6 * scale


# Baseline JPEG (4:4:4, the standard tables of the JPEG annex, quality ~90).
CHASSIS_MODELS = {  # model: (chassis colour, label)
    "ruv4000": ((70, 78, 92), "RUV4000"),
    "ruv6000": ((52, 60, 80), "RUV6000"),
}
CHASSIS_SIZE = (600, 240)
SLOT_BOARDS = {  # picture: (size, board colour, label)
    "SIG_NONE": ((118, 24), None, ""),
    "Ruv6000_SIG_NONE": ((118, 24), None, "-"),
    "SIG-PRI": ((118, 24), (60, 110, 160), "PRI"),
    "SIG-SS7": ((118, 24), (60, 140, 110), "SS7"),
    "SIG-SIP": ((118, 24), (130, 90, 160), "SIP"),
}


def ch_slot_picture(size, colour, label):
    w, h = size
    rows = ch_canvas(w, h, (30, 32, 36))
    if colour is None:  # an empty slot: a blank cover plate
        ch_fill(rows, 2, 2, w - 4, h - 4, (92, 96, 104))
        for y in range(8, h - 8, 12 if h > 40 else 8):
            ch_fill(rows, 6, y, w - 12, 1, (70, 74, 80))
        if label:
            ch_text(rows, w // 2 - 4, h // 2 - 5, label, (200, 200, 200))
        return rows
    ch_fill(rows, 2, 2, w - 4, h - 4, colour)
    ch_outline(rows, 2, 2, w - 4, h - 4, (220, 220, 220))
    if h > 40:  # a daughter board: chips and the label along it
        for k in range(3):
            ch_fill(rows, 8, 40 + 18 * k, 14, 12, (20, 20, 24))
        if w > 60:
            for i, word in enumerate(label.split()):
                ch_text(rows, 30, 12 + 14 * i, word, (255, 255, 255))
        else:
            ch_vertical_text(rows, w // 2 - 3, 10, label, (255, 255, 255))
    else:  # a rear signalling board
        ch_text(rows, 30, 7, label, (255, 255, 255))
        ch_fill(rows, 4, 5, 14, 14, (20, 20, 24))
    return rows


def ch_chassis(model, back):
    colour, label = CHASSIS_MODELS[model]
    w, h = CHASSIS_SIZE
    rows = ch_canvas(w, h, colour)
    ch_outline(rows, 0, 0, w, h, (20, 20, 24), 3)
    ch_text(rows, 14, 12, label, (230, 230, 235))
    ch_text(rows, 14 + 8 * 8, 12, "BACK" if back else "FRONT", (170, 170, 180))
    if back:  # four rear signalling bays and the fibre plate's bay
        for i in range(4):
            ch_outline(rows, 63 + 125 * i, 171, 122, 26, (20, 20, 24))
        ch_outline(rows, 62, 195, 134, 28, (20, 20, 24))
    else:  # board bays behind the front lights
        for i in range(14):
            ch_fill(rows, 20 + 40 * i, 44, 30, 120, (colour[0] - 14, colour[1] - 14, colour[2] - 10))
        ch_outline(rows, 75, 171, 436, 27, (20, 20, 24))
        ch_outline(rows, 75, 195, 436, 27, (20, 20, 24))
    return rows


def ch_io_plate(dot_x):
    rows = ch_canvas(130, 24, (60, 64, 70))
    ch_outline(rows, 0, 0, 130, 24, (20, 20, 24))
    ch_text(rows, 6, 7, "FIBER", (230, 230, 235))
    for k in range(2):  # two fibre ports
        ch_fill(rows, 52 + 20 * k, 6, 14, 12, (20, 20, 24))
    ch_fill(rows, dot_x - 1, 8, 8, 8, (10, 10, 12))
    return rows


def rows_image(rows):
    img = Image.new("RGB", (len(rows[0]), len(rows)))
    img.putdata([p for row in rows for p in row])
    return img


def chassis_pictures():
    for model in CHASSIS_MODELS:
        write(rows_image(ch_chassis(model, False)), model + "_main_board_front.jpg", "JPEG")
        write(rows_image(ch_chassis(model, True)), model.upper() + "_MAIN_BOARD_BACK.jpg", "JPEG")
    write(rows_image(ch_io_plate(97)), "IO_interface.jpg", "JPEG")
    write(rows_image(ch_io_plate(107)), "Ruv6000_IO_interface.jpg", "JPEG")
    for name, (size, colour, label) in SLOT_BOARDS.items():
        write(rows_image(ch_slot_picture(size, colour, label)), name + ".bmp", "BMP")
# ---- end of chassis views ------------------------------------------------------

# ---- clock sources: a small clock face for the reference clock source tree ----------


def rcs_icon():
    img, d = canvas(16, 16)
    d.ellipse((1, 1, 14, 14), fill=(250, 230, 150), outline=(120, 90, 20))
    d.line((8, 8, 8, 3), fill=(40, 40, 40), width=1)
    d.line((8, 8, 12, 8), fill=(40, 40, 40), width=1)
    return img


def clock_source_pictures():
    write(rcs_icon(), "rcs.bmp", "BMP")


# ---- RUV1000 and RUV300: chassis, light strips, board views and modules --------
# Chassis fronts 640 x 230 with the light-strip bays where the node dialog
# puts its strips (RUV1000: extend strip at (70, 120), main strip at (70,
# 158); RUV300: main strip at (216, 165)); strips 192 x 16 (RUV1000, also
# the extend board's) and 204 x 16 (RUV300) with a socket under every
# light; the board views' pictures with outlines where their position icons
# go; analogue modules 80 x 72; mobile modules 92 x 152 with a dark field
# on which the view draws the signal bars of the four channels; the memory
# 164 x 22.
SMALL_CHASSIS = {  # picture: (size, colour, label, strip bays (x, y, w, h))
    "ruv1000.jpg": ((640, 230), (40, 90, 56), "RUV1000", [(70, 120, 192, 16), (70, 158, 192, 16)]),
    "ruv300.bmp": ((640, 230), (150, 92, 30), "RUV300", [(216, 165, 204, 16)]),
}
# Sockets: (x, rows) of every light column a strip carries.
RUV1000_LIGHT_X = [1 + 10 * c for c in range(4)] + [45 + 10 * s for s in range(8)] + \
    [132 + 10 * k for k in range(4)] + [184] + [1 + 10 * c for c in range(11)]
RUV300_LIGHT_X = [8 + 30 * g + 7 * k for g in range(4) for k in range(4)] + [136] + \
    [152 + 7 * k for k in range(5)] + [196]
PCB = (22, 92, 52)
PCB_LINE = (120, 170, 120)
PCB_TEXT = (230, 230, 200)


def small_chassis(size, colour, label, bays):
    w, h = size
    img, d = canvas(w, h, colour)
    d.rectangle((0, 0, w - 1, h - 1), outline=shade(colour, 0.4), width=3)
    d.text((14, 10), label, font=bold(16), fill=PAPER)
    for x in range(300, w - 30, 22):  # front ports
        d.rectangle((x, 40, x + 14, 52), fill=(25, 25, 28), outline=shade(colour, 1.4))
        d.rectangle((x, 60, x + 14, 72), fill=(25, 25, 28), outline=shade(colour, 1.4))
    for x, y, bw, bh in bays:
        d.rectangle((x - 3, y - 3, x + bw + 2, y + bh + 2), fill=(20, 20, 24))
    d.text((14, h - 24), "POWER", font=narrow(12), fill=shade(colour, 1.6))
    d.ellipse((64, h - 22, 74, h - 12), fill=(60, 220, 60), outline=INK)
    return img


def small_strip(width, xs):
    img, d = canvas(width, 16, (52, 56, 62))
    for x in xs:
        for y in (1, 10):
            d.ellipse((x - 1, y - 1, x + 5, y + 5), fill=(30, 32, 36))
    return img


def pcb(w, h, title, outlines):
    img, d = canvas(w, h, PCB)
    d.rectangle((0, 0, w - 1, h - 1), outline=(10, 50, 28), width=2)
    d.text((8, 6), title, font=bold(12), fill=PCB_TEXT)
    for x, y, bw, bh in outlines:
        d.rectangle((x - 2, y - 2, x + bw + 1, y + bh + 1), outline=PCB_LINE)
    return img


def analog_module(kind, linked):
    colours = {"FXO": (30, 110, 170), "FXS": (40, 140, 70), "AHR": (150, 90, 40)}
    img, d = canvas(80, 72)
    if kind is None:  # an empty position: the bare socket
        d.rectangle((0, 0, 79, 71), fill=(205, 205, 210), outline=(150, 150, 155))
        d.rectangle((28, 26, 51, 45), fill=(170, 170, 175), outline=(120, 120, 125))
        return img
    c = colours[kind]
    d.rectangle((0, 0, 79, 71), fill=(70, 72, 78), outline=(30, 30, 34))
    d.rectangle((3, 4, 76, 24), fill=c)
    centred_text(d, (3, 4, 77, 25), kind, narrow(15), PAPER)
    for i in range(2):  # the two line jacks
        d.rectangle((10 + 34 * i, 34, 34 + 34 * i, 52), fill=(25, 25, 28), outline=(130, 130, 135))
    if linked:  # a chain between the jacks
        for i in range(3):
            d.ellipse((28 + 9 * i, 56, 40 + 9 * i, 66), outline=(250, 210, 40), width=2)
    return img


def mobile_module(label, linked):
    img, d = canvas(92, 152, (40, 44, 52))
    d.rectangle((0, 0, 91, 151), outline=(20, 20, 24), width=2)
    for i in range(4):  # the channels' fields; the view draws their bars
        d.rectangle((4, 8 + 28 * i, 87, 34 + 28 * i), outline=(70, 74, 84))
    d.rectangle((4, 124, 87, 146), fill=(110, 56, 170) if not linked else (170, 110, 30))
    centred_text(d, (4, 124, 88, 147), label + (" LINK" if linked else ""), narrow(12), PAPER)
    return img


def memory_plate(looped):
    img, d = canvas(164, 22, (60, 64, 70))
    d.rectangle((0, 0, 163, 21), outline=(20, 20, 24))
    d.text((6, 4), "MEMORY", font=narrow(12), fill=PAPER)
    for i in range(6):
        d.rectangle((60 + 12 * i, 5, 68 + 12 * i, 16), fill=(25, 25, 28))
    if looped:
        d.arc((134, 3, 158, 19), 30, 330, fill=(250, 210, 40), width=2)
        d.polygon([(156, 4), (160, 10), (152, 9)], fill=(250, 210, 40))
    return img


def ruv1000_pictures():
    for name, (size, colour, label, bays) in SMALL_CHASSIS.items():
        write(small_chassis(size, colour, label, bays), name, "JPEG" if name.endswith(".jpg") else "BMP")
    write(small_strip(192, RUV1000_LIGHT_X), "ruv1000_light.bmp", "BMP")
    write(small_strip(204, RUV300_LIGHT_X), "ruv300_light.bmp", "BMP")
    ag = (80, 72)
    main_analog = [(41 + 84 * (i % 2), [30, 105, 181, 257][i // 2]) + ag for i in range(8)]
    write(pcb(540, 400, "RUV1000 MAIN BOARD",
              main_analog + [(282, 5, 240, 262), (41, 334, 164, 22)]), "RUV1000_main_brd.bmp", "BMP")
    write(pcb(240, 262, "MOTHER BOARD", [(13, 25, 82, 109), (97, 25, 82, 109), (13, 142, 82, 109),
                                         (97, 142, 82, 109), (191, 25, 40, 110), (191, 143, 40, 110)]),
          "RUV1000_Mother_brd.bmp", "BMP")
    r300_analog = [([36, 132, 229, 325][i % 4], [50, 130][i // 4]) + ag for i in range(8)]
    write(pcb(560, 410, "RUV300 MAIN BOARD", r300_analog + [(474, 52, 40, 110), (15, 238, 524, 160)]),
          "RUV300_main_brd.bmp", "BMP")
    write(pcb(524, 160, "MOTHER BOARD", [(11 + 84 * i, 39, 82, 109) for i in range(6)]), "RUV300_Mother_brd.bmp", "BMP")
    ex = [([59, 144, 228, 312, 397][i % 5], [30, 105, 181, 257, 332][i // 5]) + ag for i in range(22)]
    write(pcb(545, 420, "RUV1000 EXTEND BOARD", ex), "RUV1000_main_brd_ex.bmp", "BMP")
    for kind, name in (("FXO", "ag_o1"), ("FXS", "ag_s1"), ("AHR", "ag_r1")):
        write(analog_module(kind, False), name + ".bmp", "BMP")
        write(analog_module(kind, True), name + "_link.bmp", "BMP")
    write(analog_module(None, False), "ag_null.bmp", "BMP")
    for label, name in (("GSM", "gsm"), ("CDMA", "cdma"), ("WCDMA", "wcdma"), ("4G LTE", "4clte")):
        write(mobile_module(label, False), "mobile_%s.bmp" % name, "BMP")
        write(mobile_module(label, True), "mobile_%s_link.bmp" % name, "BMP")
    write(memory_plate(False), "memory.bmp", "BMP")
    write(memory_plate(True), "memory_loopback.bmp", "BMP")
# ---- end of RUV1000 and RUV300 ---------------------------------------------------


# ---- fan and temperature view: sensors (40 x 60) by status, fans (40 x 40) ------------
# Each sensor picture leaves its middle plain for the value the view writes
# over it; the "_down" twins (selected) have a dark sunken frame. Fans turn
# through eight frames of a four-blade rotor (a quarter turn); fan_0 stands.

SENSOR_STATES = {0: (150, 215, 150), 1: (245, 215, 95), 2: (235, 115, 100)}
FAN_COLOURS = {"green": (40, 165, 60), "yellow": (225, 185, 25), "red": (205, 45, 35)}


def sensor_picture(status, selected):
    ground = SENSOR_STATES[status]
    img, d = canvas(40, 60, ground)
    if selected:
        d.rectangle((0, 0, 39, 59), outline=(25, 25, 30), width=3)
        d.line((3, 56, 36, 56), fill=shade(ground, 1.4))
    else:
        d.rectangle((0, 0, 39, 59), outline=shade(ground, 0.55))
    # A small thermometer along the right edge, clear of the value.
    d.rounded_rectangle((31, 6, 35, 46), radius=2, fill=PAPER, outline=INK)
    d.ellipse((29, 44, 37, 52), fill=(200, 35, 30), outline=INK)
    level = {0: 34, 1: 24, 2: 12}[status]
    d.rectangle((32, level, 34, 46), fill=(200, 35, 30))
    return img


def fan_picture(blades, angle):
    img, d = canvas(40, 40, (70, 72, 78))
    d.rounded_rectangle((0, 0, 39, 39), radius=5, fill=(70, 72, 78), outline=(30, 30, 34))
    for x, y in ((3, 3), (33, 3), (3, 33), (33, 33)):
        d.ellipse((x, y, x + 3, y + 3), fill=(30, 30, 34))
    d.ellipse((3, 3, 36, 36), fill=(28, 28, 32))
    cx, cy = 19.5, 19.5
    for k in range(4):
        a = math.radians(angle + 90 * k)
        pts = []
        for r, da in ((5, -0.55), (16, -0.25), (16, 0.3), (5, 0.45)):
            pts.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
        d.polygon(pts, fill=blades, outline=shade(blades, 0.6))
    d.ellipse((15, 15, 24, 24), fill=(180, 180, 185), outline=(30, 30, 34))
    return img


def fan_and_temperature_pictures():
    for status in SENSOR_STATES:
        write(sensor_picture(status, False), "temperature_%d.bmp" % status, "BMP")
        write(sensor_picture(status, True), "temperature_%d_down.bmp" % status, "BMP")
    for name, colour in FAN_COLOURS.items():
        for frame in range(8):
            write(fan_picture(colour, frame * 90 / 8), "fan_%s%d.bmp" % (name, frame), "BMP")
    write(fan_picture((150, 150, 155), 20), "fan_0.bmp", "BMP")
# ---- end of the fan and temperature view ---------------------------------------------


# ---- the fibre interface board window: the board, and the empty slot ---------------
FIBRE_BOARD = (520, 150)


def fibre_board(present):
    w, h = FIBRE_BOARD
    img, d = canvas(w, h, PAPER)
    if not present:  # a blank slot cover behind a dashed outline
        d.rectangle((6, 6, w - 7, h - 7), fill=(200, 202, 206))
        for x in range(6, w - 6, 14):
            d.line((x, 6, min(x + 7, w - 7), 6), fill=(110, 112, 118), width=2)
            d.line((x, h - 7, min(x + 7, w - 7), h - 7), fill=(110, 112, 118), width=2)
        for y in range(6, h - 6, 14):
            d.line((6, y, 6, min(y + 7, h - 7)), fill=(110, 112, 118), width=2)
            d.line((w - 7, y, w - 7, min(y + 7, h - 7)), fill=(110, 112, 118), width=2)
        centred_text(d, (6, 6, w - 7, h - 7), "NO FIBER BOARD", bold(20), (120, 122, 128))
        return img
    d.rectangle((4, 10, w - 5, h - 11), fill=(36, 112, 64), outline=(16, 60, 32), width=2)  # the board
    d.rectangle((4, 4, 46, h - 5), fill=(176, 180, 188), outline=(90, 94, 102), width=2)  # front bracket
    for k in range(2):  # two optical ports with their link lights
        y = 28 + 54 * k
        d.rectangle((12, y, 40, y + 34), fill=(40, 42, 48), outline=(20, 20, 24))
        d.rectangle((17, y + 6, 35, y + 28), fill=(230, 200, 60))
        d.ellipse((52, y + 12, 62, y + 22), fill=(60, 220, 90), outline=(20, 80, 30))
        d.text((68, y + 10), "FIBER%d" % k, font=bold(12), fill=PAPER)
    for x, y, cw, ch, label in ((150, 34, 110, 80, "FPGA"), (290, 30, 80, 40, "SDH"), (290, 84, 80, 36, "CLK"),
                                (400, 40, 90, 70, "E1 MAP")):
        d.rectangle((x, y, x + cw, y + ch), fill=(28, 30, 34), outline=(90, 94, 102))
        centred_text(d, (x, y, x + cw, y + ch), label, bold(13), (210, 214, 220))
    for x in range(160, 500, 12):  # the edge connector's fingers
        d.rectangle((x, h - 18, x + 6, h - 12), fill=(214, 170, 60))
    return img


def fibre_board_pictures():
    write(fibre_board(True), "fiber_brd_existed.jpg", "JPEG")
    write(fibre_board(False), "fiber_brd_null.jpg", "JPEG")


# ---- firmware upgrade: a turning wheel of eight frames and a finished mark ----------
# Drawn on pure blue, the colour the firmware dialog masks.
BLUE = (0, 0, 255)


def running_frame(step):
    img, d = canvas(32, 32, BLUE)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        x, y = 16 + 10 * math.cos(a), 16 + 10 * math.sin(a)
        lit = (i - step) % 8
        g = 40 + lit * 26
        d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=(g, min(250, g + 40), 60) if lit == 7 else (g, g, g))
    return img


def complete_mark():
    img, d = canvas(32, 32, BLUE)
    d.ellipse((3, 3, 28, 28), fill=(40, 150, 60), outline=(20, 90, 30))
    d.line((9, 16, 14, 21, 23, 10), fill=PAPER, width=3)
    return img


def firmware_pictures():
    for step in range(8):
        write(running_frame(step), "runing_%d.bmp" % (step + 1), "BMP")
    write(complete_mark(), "complete.bmp", "BMP")


if __name__ == "__main__":
    main()
    chassis_pictures()
    ruv1000_pictures()
    fan_and_temperature_pictures()
    fibre_board_pictures()
    firmware_pictures()
