#!/usr/bin/env bash
# Builds the Debian package in two build folders from these sources with the
# same SOURCE_DATE_EPOCH and says whether the two are byte-identical.
# Usage: scripts/check-reproducible.sh [MAINTAINER]
set -euo pipefail
cd "$(dirname "$0")/.."
maintainer="${1:-Quilmo test build <quilmo-test@localhost>}"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for side in a b; do
  cmake -S . -B "$work/build-$side" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUILMO_MAINTAINER="$maintainer" >/dev/null
  cmake --build "$work/build-$side" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
  (cd "$work/build-$side" && cpack -G DEB -B "$work/deb-$side" >/dev/null)
done
sha256sum "$work"/deb-a/quilmo_*.deb "$work"/deb-b/quilmo_*.deb
cmp "$work"/deb-a/quilmo_*.deb "$work"/deb-b/quilmo_*.deb && echo "The two packages are byte-identical."
