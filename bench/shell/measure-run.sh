#!/usr/bin/env bash
# Peak memory and wall time of one whole program run: the headless
# screenshot run, which starts the program, goes through every screen, the
# balloons and the credits panel, and exits. Usage: bench/shell/measure-run.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 - "$build/bin/quilmo" "$out" <<'PY'
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run([sys.argv[1], "--screenshots", sys.argv[2]], check=True, stdout=subprocess.DEVNULL)
wall = time.monotonic() - start
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print(f"whole headless run: {wall * 1000:.0f} ms wall, peak resident memory {peak / 1024:.1f} MiB")
PY
