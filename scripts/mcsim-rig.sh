# Shared by the cost scripts (sourced): builds the targets they need, keeps a
# work directory, starts mcsim on a free port and ends what they started.
#   rig_build DIR TARGET...     configure DIR when needed, build the targets
#   rig_start_mcsim DIR NAME [MCSIM ARGS...]
#                               sets work, mcsim_pid and address (HOST:PORT);
#                               NAME prefixes the error lines
#   rig_pids                    more PIDs to end on exit (appended by the caller)
rig_pids=()
work=$(mktemp -d)
rig_cleanup() {
  local pid
  for pid in "${rig_pids[@]}"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap rig_cleanup EXIT

rig_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$dir" --target "$@"
}

rig_start_mcsim() {
  local dir=$1 name=$2
  shift 2
  "$dir/mcsim/mcsim" --port 0 "$@" >"$work/mcsim.out" 2>"$work/mcsim.err" &
  mcsim_pid=$!
  rig_pids=("$mcsim_pid" "${rig_pids[@]}")
  # Wait (at most 10 s) for "mcsim ready on HOST:PORT".
  address=
  for _ in $(seq 100); do
    address=$(sed -n 's/^mcsim ready on \(.*\)$/\1/p' "$work/mcsim.out")
    [ -n "$address" ] && break
    kill -0 "$mcsim_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$address" ]; then
    echo "$name: mcsim did not come up" >&2
    cat "$work/mcsim.err" >&2
    exit 1
  fi
}
