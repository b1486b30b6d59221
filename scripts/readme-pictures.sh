#!/usr/bin/env bash
# Writes the pictures that open README.md, docs/main.png and
# docs/wizard-1.png, from what the program draws now (its headless
# screenshot run: no adapter, no display). With --check it writes nothing and
# fails when a committed picture differs from what the program draws.
# Usage: scripts/readme-pictures.sh [--check] [QUILMO]   (default build/bin/quilmo)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=0
if [ "${1:-}" = --check ]; then check=1; shift; fi
[ $# -le 1 ] || { echo "usage: scripts/readme-pictures.sh [--check] [QUILMO]" >&2; exit 2; }
program=${1:-$root/build/bin/quilmo}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --screenshots "$work" >/dev/null
status=0
for name in main wizard-1; do
  if [ $check -eq 0 ]; then
    cp "$work/$name.png" "$root/docs/$name.png"
  elif ! cmp -s "$work/$name.png" "$root/docs/$name.png"; then
    echo "docs/$name.png is not what the program draws now;" \
         "scripts/readme-pictures.sh writes it again" >&2
    status=1
  fi
done
exit $status
