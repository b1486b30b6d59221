#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds, starts the simulated
# adapter on a pseudo-terminal as COM1 and runs the program against it.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<'EOF'
run.sh: no X display (DISPLAY is not set). Quilmo opens a window, so run it
inside a desktop session, over ssh -X, or under a virtual X server:
  sudo apt-get install xvfb && xvfb-run -a ./run.sh
EOF
  exit 1
fi
scripts/setup.sh
# Only what it runs: the program and the simulator. A build folder that
# test.sh made keeps its tests; a new one has none, so GoogleTest is not needed.
testing=OFF
grep -qs '^BUILD_TESTING:BOOL=ON' build/CMakeCache.txt && testing=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING="$testing" >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target quilmo tasim

state_dir="${XDG_STATE_HOME:-$HOME/.local/state}/quilmo"
mkdir -p "$state_dir"
out=$(mktemp)
build/bin/tasim --model 1 --state "$state_dir/tasim.state" >"$out" &
tasim_pid=$!
trap 'kill $tasim_pid 2>/dev/null; wait $tasim_pid 2>/dev/null; rm -f "$out"' EXIT
device=""
for _ in $(seq 50); do
  device=$(head -n 1 "$out")
  [ -n "$device" ] && break
  sleep 0.1
done
[ -n "$device" ] || { echo "tasim did not start" >&2; exit 1; }
echo "Simulated adapter on $device (COM1)"
export QUILMO_COM1="$device"

build/bin/quilmo "$@"
