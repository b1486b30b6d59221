#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds everything with warnings
# as errors and runs every test through CTest. With QUILMO_SANITIZE=1 it also
# builds and runs the tests under the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests
jobs=$(nproc 2>/dev/null || echo 2)

# The package the tests make names a maintainer; a packager gives a real one.
maintainer="${QUILMO_MAINTAINER:-Quilmo test build <quilmo-test@localhost>}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUILMO_WERROR=ON \
  -DQUILMO_BENCH=ON -DQUILMO_MAINTAINER="$maintainer"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${QUILMO_SANITIZE:-0}" = "1" ]; then
  # The build runs the artwork generator, so the suppressions apply to it too.
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
  # No benchmarks; the sanitizer build compiles at -Og -g (see CMakeLists.txt).
  # Its warnings are shown but do not stop it: the instrumented optimiser
  # warns about code the normal build, which keeps -Werror, finds clean.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILMO_SANITIZE=ON -DBUILD_TESTING=ON \
    -DQUILMO_BENCH=OFF -DQUILMO_WERROR=OFF -DQUILMO_MAINTAINER="$maintainer"
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi
