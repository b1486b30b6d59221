#!/usr/bin/env bash
# Installs the Debian packages that building and running Quilmo need; with
# --tests also those of the tests, the benchmarks, the sanitizer and clang
# builds, and the checks of the installed files and the package. Installs
# only what is missing, and waits for the package manager's lock (on a fresh
# desktop an automatic update may hold it for a while).
set -euo pipefail

# Building the program, quilmo-cli and tasim, running them, making the package.
build_packages=(
  cmake ninja-build g++ dpkg-dev
  libfreetype-dev libfontconfig-dev libx11-dev libpng-dev
  libatk1.0-dev libatk-bridge2.0-dev
  fonts-ipafont-gothic
)
# The tests, benchmarks, clang (with its sanitizer and fuzzer runtimes) and
# the checks of what is installed.
test_packages=(
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxfixes-dev
  xvfb xdotool x11-utils x11-apps openbox
  desktop-file-utils appstream man-db lintian
  # The desktop clipboard and typed Japanese through an X input method.
  xclip uim-xim uim-anthy
  # The program read through the accessibility bus, and the Orca screen reader.
  dbus at-spi2-core libatspi2.0-dev orca
)

packages=("${build_packages[@]}")
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}") ;;
  "") ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
wait_for_lock=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${wait_for_lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${wait_for_lock[@]}" install -y -qq "${missing[@]}"
