#!/usr/bin/env bash
# `make web`: the browser version in build-web/ (sketchfill.html with its .js, .wasm, .data and
# worker script). Installs the Debian packages it needs, builds the SDL family from Debian source
# packages once (build-deps.sh), then the game with emscripten. A second run rebuilds only what
# changed.
set -euo pipefail
cd "$(dirname "$0")/../.."
export WEB_BUILD_DIR="$PWD/build-web"
JOBS=${JOBS:-$(nproc)}
export JOBS

scripts/web/install-deps.sh
scripts/web/build-deps.sh
source scripts/web/toolchain.sh
PREFIX="$WEB_BUILD_DIR/deps/prefix"

# The header-only libraries: Debian's headers, copied so that the host's /usr/include (with its
# own C library's headers) never enters the browser build's include path.
for header_dir in /usr/include/nlohmann /usr/include/CLI; do
  rm -rf "$PREFIX/include/$(basename "$header_dir")"
  cp -a "$header_dir" "$PREFIX/include/"
done

LAUNCHER=()
command -v ccache >/dev/null 2>&1 && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$WEB_BUILD_DIR/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$WEB_BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DSKETCHFILL_WEB_PREFIX="$PREFIX" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node "${LAUNCHER[@]}" ${WEB_CMAKE_ARGS:-} > "$WEB_BUILD_DIR/configure.log" 2>&1 ||
    { tail -n 30 "$WEB_BUILD_DIR/configure.log" >&2; rm -f "$WEB_BUILD_DIR/CMakeCache.txt"; exit 1; }
fi
cmake --build "$WEB_BUILD_DIR" -j "$JOBS"
echo "web: built $WEB_BUILD_DIR/sketchfill.html (make serve-web serves it)"
