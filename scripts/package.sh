#!/usr/bin/env bash
# Builds the Debian package build-package/vanto14_VERSION_ARCH.deb: a Release
# build for /usr with the program in /usr/games, Debian's compiler and linker
# flags (all hardening on), and CPack. Building it needs no test tool: the
# game's packages and dpkg-dev, which it installs first (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
out=build-package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_C_FLAGS="$(flags CFLAGS) $(flags CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$out" -j"${JOBS:-$(nproc)}"
rm -f "$out"/vanto14_*.deb
(cd "$out" && cpack -G DEB)
ls "$out"/vanto14_*.deb
