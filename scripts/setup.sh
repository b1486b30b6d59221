#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Does nothing for packages that are already there.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libx11-dev libxfixes-dev libpng-dev zlib1g-dev
  fonts-ipafont-gothic xvfb xdotool x11-utils x11-apps openbox
  desktop-file-utils appstream man-db
)
# For the tests of the desktop clipboard and of typed Japanese through an X input method.
packages+=(xclip uim-xim uim-anthy)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
