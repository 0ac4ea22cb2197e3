#!/usr/bin/env bash
# CPU cost of the console with a full message log: starts mcsim (demo
# network, no dynamics, control on a unix socket) on a free port and the
# console (offscreen) against it, fills the log with LINES span alarms
# through mcsim's control channel, then sends one span alarm a second for
# SECONDS and prints the share of one core the console's process took.
# Usage: log-cost.sh [SECONDS (60)] [LINES (10500)] [BUILD_DIR (build)]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
lines=${2:-10500}
dir=${3:-build}
cd "$here"

source scripts/mcsim-rig.sh
rig_build "$dir" mcsim kestrun
rig_start_mcsim "$dir" log-cost --no-dynamics --control "unix:$work/control"

# The console reads Kestrun.xml beside its program: a copy that connects at start.
mkdir "$work/app"
cp "$dir/kestrun/kestrun" "$work/app/"
cp "$dir"/kestrun/*.qm "$work/app/" 2>/dev/null || true
cat >"$work/app/Kestrun.xml" <<XML
<?xml version="1.0" encoding="ISO-8859-1"?>
	<parameters>
		<MC>
			<IP>${address%:*}</IP>
			<PORT>${address##*:}</PORT>
			<LANGUAGE>0</LANGUAGE>
			<WAITTIME>1000</WAITTIME>
			<TIMEOUT>30</TIMEOUT>
			<DEBUGOUT>0</DEBUGOUT>
		</MC>
		<WNDPOS>
			<LEFT>0</LEFT>
			<WIDTH>800</WIDTH>
			<TOP>0</TOP>
			<HEIGHT>600</HEIGHT>
		</WNDPOS>
		<OAM_INFO>
			<VER>1.0.0.0</VER>
		</OAM_INFO>
		<LOG>
			<Log2File>0</Log2File>
			<OutputErrLogOnly>0</OutputErrLogOnly>
			<OutputErrLog>1</OutputErrLog>
			<OutputSYSLog>1</OutputSYSLog>
			<OutputCOMLog>1</OutputCOMLog>
			<OutputMBLog>1</OutputMBLog>
			<OutputMCLog>1</OutputMCLog>
			<OutputPRDLog>1</OutputPRDLog>
			<OutputPRILog>1</OutputPRILog>
			<OutputSS7Log>1</OutputSS7Log>
			<OutputXOIPLog>1</OutputXOIPLog>
			<OutputSIPLog>1</OutputSIPLog>
			<OutputAGLog>1</OutputAGLog>
			<OutputM3GLog>1</OutputM3GLog>
			<OutputAlarmInd>0</OutputAlarmInd>
		</LOG>
		<FONT>
			<SIZE>10</SIZE>
			<TYPE>0</TYPE>
			<CODE>NULL</CODE>
		</FONT>
		<AUTOCONNECT>
			<Valid>1</Valid>
			<UserLogin>0</UserLogin>
		</AUTOCONNECT>
		<CIC>
			<TimeSlot>1</TimeSlot>
			<TSNum>31</TSNum>
		</CIC>
	</parameters>
XML
(cd "$work/app" && QT_QPA_PLATFORM=offscreen exec ./kestrun >"$work/console.out" 2>&1) &
console_pid=$!
rig_pids=("$console_pid" "${rig_pids[@]}")

echo "mcsim on $address, console pid $console_pid; filling the log with $lines lines, then $seconds s at one alarm a second ..."
python3 - "$work/control" "$console_pid" "$lines" "$seconds" <<'PY'
import os, socket, sys, time

control, pid, lines, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
tick = os.sysconf("SC_CLK_TCK")

def cpu():
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / tick

s = socket.socket(socket.AF_UNIX)
s.connect(control)
reader = s.makefile("r")

def run(cmd):
    s.sendall((cmd + "\n").encode())
    return reader.readline().strip()

# Wait for the console's connection (at most 20 s).
deadline = time.monotonic() + 20
while not run("conns").startswith("ok 1"):
    if time.monotonic() > deadline:
        sys.exit("log-cost: the console did not connect")
    time.sleep(0.2)
time.sleep(3)

def alarm(i):
    reply = run(f"span 0 1 {i % 4} {1 + i % 2}")
    if not reply.startswith("ok span alarm sent 1"):
        sys.exit("log-cost: " + reply)

for i in range(lines):
    alarm(i)
time.sleep(5)  # the log takes them in and draws once

c0, w0 = cpu(), time.monotonic()
for i in range(seconds):
    alarm(lines + i)
    time.sleep(max(0.0, w0 + i + 1 - time.monotonic()))
c, w = cpu() - c0, time.monotonic() - w0
print(f"console with a full log ({lines} alarms sent first), one alarm a second: "
      f"{c:.3f} s CPU in {w:.1f} s: {100 * c / w:.2f}% of one core")
PY
