#!/usr/bin/env bash
# Takes docs/main-window-zh.png and docs/main-window.png: the console, in
# Chinese (the default language) and in English, connected to the stand-in
# MC's demo network (still: no dynamics) on a virtual X screen; then, in the
# English run and driven by xdotool, the dialogs: docs/span-group-window.png
# (Ctrl+W, spans of node 0's first trunk board dragged into the table) and
# docs/span-status-window.png (node 0's Watch All Span Status, with the lamps
# of its alarmed span). mcsim listens
# on 127.0.0.1:9001, the console's default address, so nothing else may use
# that port meanwhile. The console runs from a scratch application directory
# with the default Kestrun.xml, so the operator's own settings stay out; the
# English run changes only its language.
# Then, in the English run, docs/ruv6000-node-dialog.png: the RUV6000 node's
# property dialog, opened by a double click on its icon (found on screen by
# its picture), docs/ruv6000-mother-board-dialog.png from node 0's menu,
# docs/ruv6000-resource-board-dialog.png (its resource board dialog on the
# XOIP board), then the signal board dialog from the same menu on its PRI
# and SS7 boards.
# Then docs/ruv6000-fibre-board-dialog.png: node 0's fibre interface board
# window from its menu.
# Then docs/mc-property-dialog.png: the MC property dialog on its
# "Advanced" page, opened by a double click on the MC icon (found by its
# picture).
# XOIP board), docs/firmware-dialog.png (from that dialog's board tree, the
# firmware dialog on its DSP board), then the signal board dialog from the
# same menu on its PRI and SS7 boards.
# The Chinese run takes docs/ruv6000-signal-board-zh.png: that dialog on
# node 0's PRI board.
# Then, in the English run, docs/ruv1000-node-dialog.png: the RUV1000
# node's property dialog, opened by a double click on its icon (found by
# its picture), and docs/ruv1000-front-view.png: its mother board's front
# view, opened by a click on the dialog's lower light strip.
# Then docs/ruv1000-common-board-dialog.png and
# docs/ruv1000-span-board-dialog.png: the RUV1000's common board dialog (on
# its DSP board) and span board dialog, from its node menu.
# Then, in the English run, docs/cic-group-watch.png: node 0's CIC group
# watch, opened by "Detail>>>" of its batch CIC group file window after a
# block of time slots 1-5 of T0 span 0 run from that window.
# Then, in the English run, docs/ruv6000-fan-temperature.png: node 0's fan
# and temperature view, from its mother-board card's icon menu, with the
# demo's detector values.
# Then docs/ss7-loopback-scheme.png: "SS7-E1 Scheme1", node 0's
# "&SS7(LoopBack)-E1" from its menu's "Sc&heme", as it opens.
# Then docs/sntp-second-ip-manager.png: node 0's "Net2 And &Gateway
# Manage..." from its menu, with every board's second port, gateway and
# SNTP values.
# Last, docs/span-board-dialog.png: the span board dialog of
# node 0, drawn offscreen, and docs/ruv6000-fibre-high-order.png: node 0's
# fibre board window on its first fibre's high-order tab at the alarm page,
# drawn offscreen against the demo network, and
# docs/ruv6000-fibre-low-order.png: the same window on its first fibre's
# low-order tab with the demo's path states, alarmed path 2 pressed, drawn
# offscreen too.
# And docs/firmware-manager.png: node 0's firmware manager with every board
# of the node in its upgrade list, drawn offscreen.
# And docs/m3gc-property-advanced.png: M3GC 0's "Advanced" page with node
# 0's 3G boards dropped on its table, drawn offscreen.
# In Chinese, drawn offscreen at their default sizes: docs/ss7-link-pane-zh.png
# (the signal board dialog on node 0's SS7 board, link 0 chosen),
# docs/ss7-add-stack-zh.png ("Add Stack"), docs/d-channel-tab-zh.png (the
# PRI board's D-channel tab), docs/circuit-watch-zh.png (the circuit watch
# window of the demo's first CIC group).
# KESTRUN_BUILD_DIR names another build tree than build/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KESTRUN_BUILD_DIR:-build}

if [ "${1:-}" != "--inside" ]; then
  bash "$here/scripts/deps.sh"
  bash "$here/scripts/build.sh" "$build"
  exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" --inside
fi

work=$(mktemp -d /tmp/kestrun-shot.XXXXXX)
mcpid=
kpid=
cleanup() {
  for pid in $kpid $mcpid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the command succeeds, polling every 0.2 s, for at most $1 s.
wait_until() {
  local limit=$1; shift
  local turns=$((limit * 5))
  for _ in $(seq "$turns"); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

"$here/$build/mcsim/mcsim" --host 127.0.0.1 --port 9001 --no-dynamics --verbose >"$work/mcsim.log" 2>&1 &
mcpid=$!
if ! wait_until 10 grep -q '^mcsim ready on' "$work/mcsim.log"; then
  echo "screenshot: mcsim did not come up (is 127.0.0.1:9001 in use?)" >&2
  cat "$work/mcsim.log" >&2
  exit 1
fi

# Connected: the title then names the MC address followed by the login state.
connected() { xwininfo -root -tree 2>/dev/null | grep -q '\[127\.0\.0\.1:9001\]('; }
gone() { ! xwininfo -root -tree 2>/dev/null | grep -q '\[127\.0\.0\.1:9001\]'; }
# Units shown: the board poller has asked for the boards of every demo node
# twice more since the console started, so the view's one-second pass has
# found them.
polled() { [ "$(grep -c 'received MT=0x1402' "$work/mcsim.log")" -ge $((asked + 8)) ]; }
# The picture no longer changes between two looks a second apart.
still() {
  import -window root -crop 900x700+150+100 +repage -depth 8 "rgb:$work/a.rgb"
  sleep 1
  import -window root -crop 900x700+150+100 +repage -depth 8 "rgb:$work/b.rgb"
  cmp -s "$work/a.rgb" "$work/b.rgb"
}

# $1: the value of <MC><LANGUAGE>, $2: the picture to write, $3: a function
# that takes further pictures while this console runs (optional).
shoot() {
  local app="$work/app$1"
  mkdir "$app"
  cp "$here/$build/kestrun/kestrun" "$here/$build/kestrun/oam_Chinese.qm" "$here/$build/kestrun/ftpserver" "$app/"
  if [ -f "$work/Kestrun.xml" ]; then
    sed "s|<LANGUAGE>[0-9]*</LANGUAGE>|<LANGUAGE>$1</LANGUAGE>|" "$work/Kestrun.xml" >"$app/Kestrun.xml"
  fi
  asked=$(grep -c 'received MT=0x1402' "$work/mcsim.log" || true)
  (cd "$app" && exec ./kestrun) >"$work/kestrun.log" 2>&1 &
  kpid=$!
  for step in connected polled still; do
    if ! wait_until 30 "$step"; then
      echo "screenshot: gave up waiting ($step)" >&2
      tail -20 "$work/kestrun.log" >&2
      exit 1
    fi
  done
  mkdir -p "$here/docs"
  import -window root -crop 900x700+150+100 +repage -strip "$here/docs/$2"
  echo "screenshot: wrote $here/docs/$2"
  if [ -n "${3:-}" ]; then "$3"; fi
  [ -f "$work/Kestrun.xml" ] || cp "$app/Kestrun.xml" "$work/Kestrun.xml"
  kill -TERM "$kpid" 2>/dev/null || true
  wait "$kpid" 2>/dev/null || true
  kpid=
  # The next console may only start once this one's window is gone.
  wait_until 10 gone
}

# ---- span watchers ---------------------------------------------------------

# X window id of the window titled exactly $1 (empty while there is none).
window_of() { xwininfo -root -tree 2>/dev/null | grep -F "\"$1\": (" | head -1 | awk '{print $1}'; }
shown() { [ -n "$(window_of "$1")" ]; }
# The window $1 no longer changes between two looks a second apart.
window_still() {
  import -window "$1" -depth 8 "rgb:$work/a.rgb"
  sleep 1
  import -window "$1" -depth 8 "rgb:$work/b.rgb"
  cmp -s "$work/a.rgb" "$work/b.rgb"
}
# First pixel "x y" of colour $2 (hex, upper case) in picture $1 right of x=$3.
find_colour() {
  convert "$1" txt:- | awk -v c="#$2" -v minx="$3" -F'[,: ]+' \
    'index($0, c) && $1 > minx { print $1, $2; exit }'
}
# Shoots the window titled $1 into docs/$2 once it shows and settles.
shoot_window() {
  local id
  if ! wait_until 30 shown "$1"; then
    echo "screenshot: window \"$1\" did not show" >&2
    exit 1
  fi
  id=$(window_of "$1")
  wait_until 30 window_still "$id" || true
  import -window "$id" -strip "$here/docs/$2"
  echo "screenshot: wrote $here/docs/$2"
}

span_watchers() {
  main=$(xwininfo -root -tree | grep -F '(unknow)' | head -1 | awk '{print $1}')
  xdotool windowfocus --sync "$main" key --clearmodifiers ctrl+w
  group_title="Watch All Span Occupied Rate..."
  wait_until 30 shown "$group_title"
  group=$(window_of "$group_title")
  xdotool windowfocus --sync "$group"
  # Node 0 in the tree (first row): open it by its arrow, then drag its first
  # trunk board (the row below; all its spans) into the table and press Get.
  # A first click on the table's empty part closes a menu the shortcut may
  # have left open.
  xdotool mousemove --window "$group" 550 500 click 1 sleep 0.5
  xdotool mousemove --window "$group" 32 31 click 1 sleep 0.5
  xdotool mousemove --window "$group" 130 49 mousedown 1 sleep 0.3 \
    mousemove --window "$group" 300 200 sleep 0.3 mousemove --window "$group" 540 290 sleep 0.3 \
    mousemove --window "$group" 550 300 sleep 0.3 mouseup 1 sleep 0.5
  xdotool mousemove --window "$group" 818 646 click 1
  sleep 2
  shoot_window "$group_title" span-group-window.png
  xdotool windowunmap --sync "$group"

  # Node 0 (the RUV6000, its icon's colour) in the work view, right of the
  # palette's RUV6000 icon: right-click, W.
  import -window root "$work/root.png"
  # The palette's icon is the leftmost picture of that colour; the node is
  # the first one right of it, below the tool bar (whose glyphs share it).
  read -r px py < <(convert "$work/root.png" txt:- | awk -F'[,: ]+' \
    'index($0, "#1C3A78") && (m == "" || $1 < m) { m = $1; y = $2 } END { print m, y }') || true
  read -r nx ny < <(convert "$work/root.png" txt:- | awk -v minx="$((${px:-0} + 60))" -v miny="${py:-0}" \
    -F'[,: ]+' 'index($0, "#1C3A78") && $1 > minx && $2 >= miny { print $1, $2; exit }') || true
  if [ -z "${nx:-}" ]; then
    echo "screenshot: node 0 not found in the work view" >&2
    exit 1
  fi
  xdotool mousemove $((nx + 4)) $((ny + 4)) click 3 sleep 0.5 key w
  status_title="Watch All Span Status"
  if ! wait_until 30 shown "$status_title"; then
    echo "screenshot: \"$status_title\" did not show" >&2
    exit 1
  fi
  status=$(window_of "$status_title")
  wait_until 30 window_still "$status" || true
  # The alarmed trunk span: the first amber light right of the tree.
  import -window "$status" "$work/status.png"
  # A first click on the node label takes what is left of the node menu.
  if read -r sx sy < <(find_colour "$work/status.png" EBBE14 300); then
    xdotool mousemove --window "$status" 10 38 click 1 sleep 0.5 \
      mousemove --window "$status" $((sx + 2)) $((sy + 6)) click 1
  fi
  shoot_window "$status_title" span-status-window.png
}

# ---- the RUV6000 node property dialog ---------------------------------------------
# The centre on screen of the icon whose picture is $1 (a file name in
# kestrun/resources/images, ruv6000_active.bmp by default): where the
# picture's non-white pixels match (white is transparent on the view).
find_icon() {
  import -window root -depth 8 "ppm:$work/screen.ppm"
  python3 - "$work/screen.ppm" "$here/kestrun/resources/images/${1:-ruv6000_active.bmp}" <<'PY'
import struct, sys
def ppm(path):
    data = open(path, "rb").read()
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    w, h = int(parts[1]), int(parts[2])
    pix = data[pos + 1:]
    return w, h, lambda x, y: tuple(pix[3 * (y * w + x):3 * (y * w + x) + 3])
def bmp(path):
    data = open(path, "rb").read()
    off, w, h = struct.unpack_from("<I", data, 10)[0], *struct.unpack_from("<ii", data, 18)
    stride = (w * 3 + 3) & ~3
    def at(x, y):
        b, g, r = data[off + (h - 1 - y) * stride + 3 * x:off + (h - 1 - y) * stride + 3 * x + 3]
        return (r, g, b)
    return w, h, at
sw, sh, screen = ppm(sys.argv[1])
tw, th, tmpl = bmp(sys.argv[2])
probe = [(x, y, tmpl(x, y)) for y in range(0, th, 3) for x in range(0, tw, 3) if tmpl(x, y) != (255, 255, 255)]
first = probe[len(probe) // 2]
found = None
for y in range(sh - th):
    for x in range(sw - tw):
        if screen(x + first[0], y + first[1]) != first[2]:
            continue
        # Most pixels: the view writes the node number over the icon's edge.
        hits = sum(screen(x + px, y + py) == c for px, py, c in probe)
        if hits * 10 >= len(probe) * 8 and (not found or x > found[0] - tw // 2):
            found = (x + tw // 2, y + th // 2)
# The rightmost match: the palette left of the view shows the same picture.
if not found:
    sys.exit(1)
print(*found)
PY
}
node_dialog() {
  dialog_shown() { xdotool search --name '^RUV6000 Node property$' >/dev/null 2>&1; }

  at=$(find_icon) || { echo "screenshot: no RUV6000 icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click --repeat 2 --delay 80 1 mousemove 5 5
  if ! wait_until 15 dialog_shown; then
    echo "screenshot: the RUV6000 node dialog did not open" >&2
    [ -z "${KESTRUN_SHOT_DEBUG:-}" ] || import -window root "$KESTRUN_SHOT_DEBUG"
    tail -20 "$work/kestrun.log" >&2
    exit 1
  fi
  dialog=$(xdotool search --name '^RUV6000 Node property$' | head -1)
  # Let the first refresh and the NET1 answer land.
  dialog_still() {
    import -window "$dialog" -depth 8 "rgb:$work/a.rgb"
    sleep 1
    import -window "$dialog" -depth 8 "rgb:$work/b.rgb"
    cmp -s "$work/a.rgb" "$work/b.rgb"
  }
  wait_until 30 dialog_still || true
  import -window "$dialog" +repage -strip "$here/docs/ruv6000-node-dialog.png"
  echo "screenshot: wrote $here/docs/ruv6000-node-dialog.png"
  xdotool windowunmap --sync "$dialog"
}

# Node 0's mother-board dialog from its node menu (the node's place is
# known from the span watchers).
mother_board() {
  xdotool windowunmap --sync "$status"
  xdotool mousemove $((nx + 4)) $((ny + 4)) click 3 sleep 0.5 key m sleep 0.5 mousemove 1100 850
  wait_until 30 shown "Ruv6000 Mother Board Property" || true
  # Raised again, so no window that went away leaves its place unpainted.
  xdotool windowraise "$(window_of "Ruv6000 Mother Board Property")" sleep 1
  shoot_window "Ruv6000 Mother Board Property" ruv6000-mother-board-dialog.png
}

# ---- the RUV6000 resource board dialog --------------------------------------------
# docs/ruv6000-resource-board-dialog.png: node 0's resource daughter-board
# dialog from its node menu, moved to its XOIP board (C1), the tree's second
# row: the first working-state icon drawn plain (C0 is selected, its icon
# tinted), checked by the next row's icon below it.
resource_board() {
  local title="RUV6000 Resource Daughter Board Property(DSP/XOIP)" id x y0 y1 X Y
  xdotool windowunmap --sync "$(window_of "Ruv6000 Mother Board Property")"
  # A left click first: the main window takes the pointer back from the
  # window that went away.
  xdotool mousemove $((nx + 4)) $((ny + 4)) click 1 sleep 0.5 click 3 sleep 0.5 key x sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the resource board dialog did not open" >&2
    [ -z "${KESTRUN_SHOT_DEBUG:-}" ] || import -window root "$KESTRUN_SHOT_DEBUG"
    exit 1
  fi
  id=$(window_of "$title")
  xdotool windowraise "$id" sleep 1
  # On the screen, within the dialog's left pane (the main window below
  # it has green of its own).
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y)=')"
  import -window root "$work/resource.png"
  read -r x y0 y1 < <(convert "$work/resource.png" txt:- | awk -v left="$X" -v top="$Y" -F'[,: ]+' '
    index($0, "#1EA032") && $1 >= left && $1 < left + 250 && $2 > top + 40 {
      if (!n) { x = $1; y = $2; n = 1 } else if ($2 > y + 12) { print x, y, $2; exit } }') || true
  if [ -z "${y1:-}" ]; then
    echo "screenshot: no board rows in the resource board dialog" >&2
    exit 1
  fi
  xdotool mousemove $((x + 2)) $((y0 + 2)) click 1 mousemove 1100 850
  shoot_window "$title" ruv6000-resource-board-dialog.png
}
# ---- end of the resource board dialog ----------------------------------------------

# ---- the firmware dialog ------------------------------------------------------------
# docs/firmware-dialog.png: from the resource board dialog that
# resource_board left open (on its XOIP board), the DSP board's row (C0, the
# first working-state icon drawn plain) right-clicked, "&Update Firmware..."
# (key u): the firmware dialog on DSP board 0 with its "ALL" entry; closed
# again with Escape.
firmware_dialog() {
  local title="Upgrade Firmware..." rid X Y x y
  rid=$(window_of "RUV6000 Resource Daughter Board Property(DSP/XOIP)")
  xdotool windowraise "$rid" sleep 1
  eval "$(xdotool getwindowgeometry --shell "$rid" | grep -E '^(X|Y)=')"
  import -window root "$work/firmware.png"
  read -r x y < <(convert "$work/firmware.png" txt:- | awk -v left="$X" -v top="$Y" -F'[,: ]+' '
    index($0, "#1EA032") && $1 >= left && $1 < left + 250 && $2 > top + 40 { print $1, $2; exit }') || true
  if [ -z "${y:-}" ]; then
    echo "screenshot: no DSP row in the resource board dialog" >&2
    exit 1
  fi
  xdotool mousemove $((x + 2)) $((y + 2)) click 3 sleep 0.5 key u sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the firmware dialog did not open" >&2
    [ -z "${KESTRUN_SHOT_DEBUG:-}" ] || import -window root "$KESTRUN_SHOT_DEBUG"
    exit 1
  fi
  xdotool windowraise "$(window_of "$title")" sleep 1
  shoot_window "$title" firmware-dialog.png
  xdotool windowfocus --sync "$(window_of "$title")" key Escape
  firmware_gone() { ! shown "Upgrade Firmware..."; }
  wait_until 10 firmware_gone || true
}
# ---- end of the firmware dialog -------------------------------------------------------

# ---- the RUV6000 signal board dialog -----------------------------------------------
# From node 0's menu ("PR&I/SS7/SIP Signaling Board Config...", key i): the
# dialog opens on the PRI board in R-slot 0, shown on its "D-Channel config"
# tab (docs/ruv6000-signal-board-pri.png); a click on the SS7 board, the
# tree's second row, then shows its "Stack" tab with the demo's stacks
# (docs/ruv6000-signal-board-ss7.png).
signal_board() {
  local title="Signal board property(PRI/SS7/SIP)" id
  xdotool windowunmap --sync "$(window_of "RUV6000 Resource Daughter Board Property(DSP/XOIP)")"
  # A first click on the view's empty part gives the main window the pointer back.
  xdotool mousemove 900 600 click 1 sleep 0.5 mousemove $((nx + 4)) $((ny + 4)) click 3 sleep 0.5 key i \
    sleep 0.5 mousemove 1100 850
  wait_until 30 shown "$title" || true
  id=$(window_of "$title")
  # Its third tab, "D-Channel config", with the spans and the D-channel.
  xdotool windowraise "$id" sleep 1 mousemove --window "$id" 512 146 click 1 sleep 2 mousemove 1100 850
  # The window has grown to what the tab needs: it is only moved into view.
  xdotool windowmove --sync "$id" 0 0 sleep 1
  shoot_window "$title" ruv6000-signal-board-pri.png
  # The tree's rows are about 20 pixels high, below the splitter's top at 63;
  # the SS7 board keeps the tab index: its third tab is "Stack".
  xdotool mousemove --window "$id" 60 106 click 1 sleep 2 mousemove 1100 850
  shoot_window "$title" ruv6000-signal-board-ss7.png
}

# ---- the RUV1000 node property dialog and its front view -------------------------
# A double click on the RUV1000 icon opens the node dialog; the lower of its
# two light strips (the first found by its ground colour is the upper one,
# 38 pixels above) opens the mother board's front view.
ruv1000_node() {
  local title="RUV1000 Node property" view="RUV1000 Mother Board" at id X Y sx sy
  xdotool windowunmap --sync "$(window_of "Signal board property(PRI/SS7/SIP)")"
  xdotool mousemove 900 600 click 1 sleep 0.5
  at=$(find_icon ruv1000_active.bmp) || { echo "screenshot: no RUV1000 icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click --repeat 2 --delay 80 1 mousemove 1100 850
  if ! wait_until 15 shown "$title"; then
    echo "screenshot: the RUV1000 node dialog did not open" >&2
    exit 1
  fi
  id=$(window_of "$title")
  xdotool windowraise "$id" sleep 2
  shoot_window "$title" ruv1000-node-dialog.png
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y)=')"
  import -window root "$work/ruv1000.png"
  read -r sx sy < <(convert "$work/ruv1000.png" txt:- | awk -v left="$X" -v top="$Y" -F'[,: ]+' '
    index($0, "#34383E") && $1 >= left && $2 > top + 40 { print $1, $2; exit }') || true
  if [ -z "${sy:-}" ]; then
    echo "screenshot: no light strip in the RUV1000 node dialog" >&2
    exit 1
  fi
  xdotool mousemove $((sx + 60)) $((sy + 38 + 8)) click 1 sleep 0.5 mousemove 1100 850
  wait_until 30 shown "$view" || true
  xdotool windowraise "$(window_of "$view")" sleep 1
  shoot_window "$view" ruv1000-front-view.png
  # Out of the way of the icons the later steps click.
  xdotool windowunmap --sync "$(window_of "$view")" windowunmap --sync "$id"
}
# ---- the RUV1000 board dialogs ------------------------------------------------------
# From the RUV1000's menu (its icon found by its picture): "DSP/&XOIP/PRI/SS7
# Board Config..." (key x), the common board dialog on its DSP board, then
# "Tru&nk Interface Daughter Board Config..." (key n), the span board dialog
# on its first trunk board; each closed again with Escape.
ruv1000_boards() {
  local common="DSP/XOIP/PRI/SS7-Configure" at id
  xdotool mousemove 900 600 click 1 sleep 0.5
  at=$(find_icon ruv1000_active.bmp) || { echo "screenshot: no RUV1000 icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click 3 sleep 0.5 key x sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$common"; then
    echo "screenshot: the RUV1000 common board dialog did not open" >&2
    exit 1
  fi
  id=$(window_of "$common")
  xdotool windowraise "$id" sleep 2
  shoot_window "$common" ruv1000-common-board-dialog.png
  xdotool windowfocus --sync "$id" key Escape sleep 0.5
  # Only a shown one counts.
  spans_shown() { xdotool search --onlyvisible --name '^Trunk Interface Daughter Board Property\(E1/T1/J1\)$' >/dev/null 2>&1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click 1 sleep 0.5 click 3 sleep 0.5 key n sleep 0.5 mousemove 1100 850
  if ! wait_until 30 spans_shown; then
    echo "screenshot: the RUV1000 span board dialog did not open" >&2
    exit 1
  fi
  id=$(xdotool search --onlyvisible --name '^Trunk Interface Daughter Board Property\(E1/T1/J1\)$' | head -1)
  xdotool windowraise "$id" sleep 2
  wait_until 30 window_still "$id" || true
  import -window "$id" -strip "$here/docs/ruv1000-span-board-dialog.png"
  echo "screenshot: wrote $here/docs/ruv1000-span-board-dialog.png"
  xdotool windowfocus --sync "$id" key Escape sleep 0.5
}
# ---- end of the RUV1000 board dialogs -----------------------------------------------

# ---- the CIC group watch ---------------------------------------------------------------
# From node 0's menu ("&Batch Circuit Group Config...", key b) the batch CIC
# group file window: a block line typed into its editor, "Batch Config",
# then "Detail>>>", which opens node 0's "Watch All CIC Group" showing it.
# The buttons sit in the row below the editor, above the 200 pixel result
# view: Load, arrow, Save, arrow, then "Batch Config", "Cancel", "Detail>>>".
cic_watch() {
  local batch_title="Batch Config CiC Groups" watch_title="Watch All CIC Group" id HEIGHT row
  xdotool windowunmap --sync "$(window_of "Signal board property(PRI/SS7/SIP)")"
  xdotool mousemove 900 600 click 1 sleep 0.5 mousemove $((nx + 4)) $((ny + 4)) click 3 sleep 0.5 key b \
    sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$batch_title"; then
    echo "screenshot: the batch CIC group window did not open" >&2
    exit 1
  fi
  id=$(window_of "$batch_title")
  xdotool windowraise "$id" sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^HEIGHT=')"
  row=$((HEIGHT - 232))
  xdotool mousemove --window "$id" 200 150 click 1 sleep 0.3 type --delay 30 'CONFIG1=1;1;0,1,0,0,0,1,5,0'
  xdotool mousemove --window "$id" 365 "$row" click 1 sleep 1 mousemove --window "$id" 577 "$row" click 1 \
    mousemove 1100 850
  shoot_window "$watch_title" cic-group-watch.png
  # Out of the way of the icons the later steps click.
  xdotool windowunmap --sync "$(window_of "$watch_title")" windowunmap --sync "$id"
}
# ---- end of the CIC group watch --------------------------------------------------------
# ---- the fan and temperature view --------------------------------------------------
# docs/ruv6000-fan-temperature.png: node 0's property dialog again (a double
# click on its icon), a press on its main board's light strip opens the
# mother-board card, whose icon's menu ("Show &Fand And Temperature", key f)
# opens the view; its fans keep turning, so it is taken once the first read
# (within a second) has landed.
fan_temperature() {
  local title="RUV6000 Main Board" card="RUV6000 Mother Board" at node id
  xdotool windowunmap --sync "$(window_of "Signal board property(PRI/SS7/SIP)")"
  xdotool mousemove 900 600 click 1 sleep 0.5
  at=$(find_icon) || { echo "screenshot: no RUV6000 icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click --repeat 2 --delay 80 1 mousemove 5 5
  if ! wait_until 15 shown "RUV6000 Node property"; then
    echo "screenshot: the RUV6000 node dialog did not open again" >&2
    exit 1
  fi
  node=$(window_of "RUV6000 Node property")
  xdotool windowraise "$node" sleep 1 mousemove --window "$node" 200 250 click 1 sleep 0.5
  if ! wait_until 15 shown "$card"; then
    echo "screenshot: the mother-board card did not open" >&2
    exit 1
  fi
  id=$(window_of "$card")
  # The card's top left corner is the icon's own (the slot pictures lie below).
  xdotool windowraise "$id" sleep 0.5 mousemove --window "$id" 15 15 click 3 sleep 0.5 key f sleep 0.5 \
    mousemove 1100 850
  if ! wait_until 15 shown "$title"; then
    echo "screenshot: the fan and temperature view did not open" >&2
    exit 1
  fi
  sleep 3
  import -window "$(window_of "$title")" -strip "$here/docs/ruv6000-fan-temperature.png"
  echo "screenshot: wrote $here/docs/ruv6000-fan-temperature.png"
  xdotool windowunmap --sync "$(window_of "$title")" windowunmap --sync "$id" windowunmap --sync "$node"
}
# ---- end of the fan and temperature view ---------------------------------------------
# ---- the RUV6000 fibre board window ------------------------------------------------
# From node 0's menu ("&Fiber Interface Board Config...", key f): the window
# on its board view (docs/ruv6000-fibre-board-dialog.png).
fibre_board() {
  local title="Fiber Interface board configure" id
  xdotool windowunmap --sync "$(window_of "Signal board property(PRI/SS7/SIP)")"
  xdotool mousemove 900 600 click 1 sleep 0.5 mousemove $((nx + 4)) $((ny + 4)) click 3 sleep 0.5 key f \
    sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the fibre board window did not open" >&2
    exit 1
  fi
  id=$(window_of "$title")
  xdotool windowraise "$id" sleep 1
  shoot_window "$title" ruv6000-fibre-board-dialog.png
  xdotool windowunmap --sync "$id"
}
# ---- end of the fibre board window ----------------------------------------------------
# ---- the MC property dialog ---------------------------------------------------------
# docs/mc-property-dialog.png: a double click on the MC icon opens the
# dialog with the stand-in MC's values read; its second tab is "Advanced".
mc_property() {
  local title="MC property" at id
  xdotool windowunmap --sync "$(window_of "Signal board property(PRI/SS7/SIP)")"
  # A click on the view's empty part gives the main window the pointer back.
  xdotool mousemove 900 600 click 1 sleep 0.5 mousemove 1100 850
  wait_until 10 still || true
  at=$(find_icon mc_A.bmp) || { echo "screenshot: no MC icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click --repeat 2 --delay 80 1 sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the MC property dialog did not open" >&2
    [ -z "${KESTRUN_SHOT_DEBUG:-}" ] || import -window root "$KESTRUN_SHOT_DEBUG"
    exit 1
  fi
  id=$(window_of "$title")
  # The tab bar's second tab, right of "General" at the dialog's top left.
  xdotool windowraise "$id" sleep 0.5 mousemove --window "$id" 110 24 click 1 sleep 1 mousemove 1100 850
  shoot_window "$title" mc-property-dialog.png
  xdotool windowunmap --sync "$id"
}
# ---- end of the MC property dialog --------------------------------------------------

# ---- the SS7 loop-back scheme ----------------------------------------------------
# docs/ss7-loopback-scheme.png: node 0's "SS7-E1 Scheme1" from its menu
# (key h opens "Sc&heme", key s "&SS7(LoopBack)-E1"), with the boards it
# preselects; Escape then closes the modal dialog.
ss7_loopback_scheme() {
  local title="SS7-E1 Scheme1" id
  xdotool windowunmap --sync "$(window_of "Signal board property(PRI/SS7/SIP)")"
  xdotool mousemove 900 600 click 1 sleep 0.5 mousemove $((nx + 4)) $((ny + 4)) click 3 sleep 0.5 key h \
    sleep 0.5 key s sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the SS7 loop-back scheme did not open" >&2
    [ -z "${KESTRUN_SHOT_DEBUG:-}" ] || import -window root "$KESTRUN_SHOT_DEBUG"
    exit 1
  fi
  id=$(window_of "$title")
  xdotool windowraise "$id" sleep 1
  shoot_window "$title" ss7-loopback-scheme.png
  xdotool windowfocus --sync "$id" key Escape
}
# ---- end of the SS7 loop-back scheme -----------------------------------------------

# ---- the SNTP and second-IP manager ----------------------------------------------------
# docs/sntp-second-ip-manager.png: node 0's menu (found by its icon), key g.
sntp_manager() {
  local title="Net2 And Gateway Manage..." at id
  xdotool mousemove 900 600 click 1 sleep 0.5
  at=$(find_icon) || { echo "screenshot: no RUV6000 icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click 3 sleep 0.5 key g sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the SNTP and second-IP manager did not open" >&2
    exit 1
  fi
  id=$(window_of "$title")
  xdotool windowraise "$id" sleep 1
  shoot_window "$title" sntp-second-ip-manager.png
  xdotool windowfocus --sync "$id" key Escape
}
# ---- end of the SNTP and second-IP manager -------------------------------------------

# Dialogs, in English.
dialogs() {
  node_dialog
  span_watchers
  mother_board
  resource_board
  firmware_dialog
  signal_board
  ruv1000_node
  ruv1000_boards
  cic_watch
  fan_temperature
  fibre_board
  mc_property
  ss7_loopback_scheme
  sntp_manager
}

# ---- the signal board dialog in Chinese ---------------------------------------------
# docs/ruv6000-signal-board-zh.png: in the Chinese run, node 0's signal board
# dialog from its node menu (found by its icon), on the PRI board's first tab.
signal_board_zh() {
  local title="信令板属性(PRI/SS7/SIP)" at id
  at=$(find_icon) || { echo "screenshot: no RUV6000 icon on screen" >&2; exit 1; }
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $at click 3 sleep 0.5 key i sleep 0.5 mousemove 1100 850
  if ! wait_until 30 shown "$title"; then
    echo "screenshot: the Chinese signal board dialog did not open" >&2
    exit 1
  fi
  id=$(window_of "$title")
  # Wholly on the screen: where it opens its right side would be cut.
  xdotool windowraise "$id" windowmove --sync "$id" 0 0 sleep 1
  shoot_window "$title" ruv6000-signal-board-zh.png
}
# ---- end of the Chinese signal board dialog ----------------------------------------

# The default configuration is written by the first run (Chinese); the
# English run takes a copy of it with the other language.
shoot 1 main-window-zh.png signal_board_zh
shoot 0 main-window.png dialogs

# Pictures drawn offscreen, each by its own small program against an
# in-process demo network: the span board dialog of node 0, the fibre board
# window's high-order and low-order pages of node 0, node 0's firmware
# manager, M3GC 0's "Advanced" page after node 0 was dropped on its table.
# Arguments: the picture, what it shows, the program and its arguments (the
# picture's path goes last).
offscreen_shot() {
  local png=$1 what=$2 program=$3
  shift 3
  QT_QPA_PLATFORM=offscreen "$here/$build/tests/$program" "$@" "$here/docs/$png" >"$work/$png.log" 2>&1 ||
    { echo "screenshot: $what failed" >&2; tail -20 "$work/$png.log" >&2; exit 1; }
  echo "screenshot: wrote $here/docs/$png"
}
offscreen_shot span-board-dialog.png "span board dialog" span_dialog_shot
offscreen_shot ruv6000-fibre-high-order.png "fibre high-order page" fibre_shot high
offscreen_shot ruv6000-fibre-low-order.png "fibre low-order page" fibre_shot low
offscreen_shot firmware-manager.png "firmware manager" firmware_manager_shot
offscreen_shot m3gc-property-advanced.png "M3GC property dialog" m3gc_dialog_shot
offscreen_shot ss7-link-pane-zh.png "Chinese SS7 link pane" chinese_shot link-pane
offscreen_shot ss7-add-stack-zh.png "Chinese Add Stack" chinese_shot add-stack
offscreen_shot d-channel-tab-zh.png "Chinese D-channel tab" chinese_shot d-channel
offscreen_shot circuit-watch-zh.png "Chinese circuit watch" chinese_shot circuit-watch
