#!/usr/bin/env bash
# Installs the Debian packages vanto14 builds and tests with (as root; skipped
# when they are all present already).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev libfreetype-dev fonts-pc nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  wamerican
  xvfb xdotool x11-apps x11-utils imagemagick
  desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js may come with its own npm (as the NodeSource build does); Debian's
# npm package would then conflict with it.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
