#!/usr/bin/env bash
# Installs the Debian packages vanto14 needs (as root; skipped when they are
# all present already):
#   deps.sh game     what building and playing the game takes
#   deps.sh package  that and what building the Debian package takes
#   deps.sh all      that and every tool the tests, benchmarks and package use
set -euo pipefail
game=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev libfreetype-dev fonts-pc nlohmann-json3-dev
  libcairo2-dev fonts-dejavu-core
)
package=(dpkg-dev file)
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format clang-tidy
  wamerican scowl
  xvfb xdotool x11-apps x11-utils imagemagick python3
  desktop-file-utils appstream
  poppler-utils
  lintian
)
case "${1:-all}" in
  game) packages=("${game[@]}") ;;
  package) packages=("${game[@]}" "${package[@]}") ;;
  all) packages=("${game[@]}" "${package[@]}" "${tests[@]}") ;;
  *)
    echo "usage: deps.sh [game|package|all]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${1:-all}" = all ]; then
  # Node.js may come with its own npm (as the NodeSource build does); Debian's
  # npm package would then conflict with it.
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
