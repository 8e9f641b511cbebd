#!/usr/bin/env bash
# Builds everything and runs every test: style and lint, a Release build with
# its tests, the web page with its tests in a headless browser, the same native
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer, a player's
# build without tests, the Debian package, and the fuzz targets (clang) for a
# fixed number of inputs each.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh all
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

# The crossword-file parser the export tests read our files back with.
if [ ! -d tests/export/node_modules/@xwordly/xword-parser ]; then
  (cd tests/export && npm install --no-audit --no-fund --loglevel=error)
fi

echo "== Style and lint"
bash tools/format.sh --check
bash tools/tidy.sh

echo "== Release build and tests"
# BUILD_TESTING is given, since scripts/play.sh configures build/ without tests.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Web page build and browser tests"
bash scripts/web.sh --build-only
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends chromium
fi
if [ ! -d tests/web/node_modules/playwright-core ] || [ ! -d tests/web/node_modules/axe-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
VANTO14_NATIVE=build/hosts/vanto14 VANTO14_PAGE=build-web/web node --test tests/web/

echo "== Sanitizer build and tests"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTO14_SANITIZE=ON -DVANTO14_BUILD_BENCH=OFF -DBUILD_TESTING=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== A player's build, as scripts/play.sh makes it"
VANTO14_BUILD_DIR=build-player bash scripts/play.sh --version
bash tests/release/check_player_build.sh build-player

echo "== The Debian package"
bash scripts/package.sh
bash tests/release/check_package.sh build-package/vanto14_*.deb

echo "== Fuzzing"
bash tools/fuzz.sh --check
