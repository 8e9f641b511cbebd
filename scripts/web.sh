#!/usr/bin/env bash
# Builds the game as a web page (build-web/web/: static files that any web
# server can serve from any folder) and serves it at http://127.0.0.1:8014/
# until Ctrl+C. With --build-only it only builds.
#
# The page is the same core compiled to WebAssembly by Debian's Emscripten;
# the font table, the icons and the series' puzzle records come from tools
# built natively first.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
case "${1:-}" in
  --build-only) build_only=1 ;;
  "") ;;
  *) echo "usage: bash scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac

# What the native tools and the Emscripten build need (as root; skipped when
# all are present).
packages=(
  build-essential cmake pkg-config
  libpng-dev libfreetype-dev fonts-pc nlohmann-json3-dev
  emscripten binaryen python3 zopfli
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=${JOBS:-$(nproc)}
native=build-web/native
cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DVANTO14_BUILD_SDL=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$native" -j"$jobs" --target vanto14-fontgen vanto14-icon vanto14-record

# Debian's Emscripten links with Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# Built for size: -Oz costs the page no visible speed (tests/web/measure.mjs),
# and link-time optimisation (Debian's Emscripten brings its libraries built
# for it) lets the optimiser work across the layers.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_CXX_FLAGS_RELEASE="-Oz -flto -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Oz -flto -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-flto" \
  -DVANTO14_FONTGEN="$PWD/$native/tools/fontgen/vanto14-fontgen" \
  -DVANTO14_ICON="$PWD/$native/tools/vanto14-icon" \
  -DVANTO14_RECORD="$PWD/$native/tools/vanto14-record" >/dev/null
cmake --build build-web -j"$jobs"

# Each file also precompressed beside itself, which the server below (or any
# server told to) sends with Content-Encoding: .gz always (by zopfli, which
# writes gzip a twentieth smaller than gzip -9 does), .br where Debian's
# brotli is installed. The icons are compressed already: sent as they are.
rm -f build-web/web/*.png.gz build-web/web/*.png.br
find build-web/web -type f ! -name '*.gz' ! -name '*.br' ! -name '*.png' | while read -r file; do
  zopfli "$file"
  if command -v brotli >/dev/null; then brotli -q 11 -k -f "$file"; fi
done

((build_only)) && exit 0

echo "Serving vanto14 at http://127.0.0.1:8014/ (Ctrl+C stops)"
exec python3 - build-web/web <<'PY'
import functools, http.server, sys
import os
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}
    def send_head(self):
        # A precompressed copy when the browser takes it.
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = self.headers.get("Accept-Encoding", "")
        for suffix, encoding in ((".br", "br"), (".gz", "gzip")):
            if encoding in accepted and os.path.isfile(path + suffix):
                body = open(path + suffix, "rb")
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                self.end_headers()
                return body
        return super().send_head()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 8014), functools.partial(Handler, directory=sys.argv[1]))
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
