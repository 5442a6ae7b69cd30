#!/usr/bin/env bash
# Sourced by the browser build's scripts. Debian's emscripten keeps a read-only ("frozen") cache of
# prebuilt system libraries under /usr/share/emscripten; the browser build needs a few libraries
# that are not in it, so it works on its own copy of the configuration and the cache inside the
# build tree. Sets EM_CONFIG and EM_CACHE for the tools run after it.
set -euo pipefail

WEB_BUILD_DIR=${WEB_BUILD_DIR:-$PWD/build-web}
WEB_TOOLS_DIR="$WEB_BUILD_DIR/toolchain"
EMSCRIPTEN_ROOT=/usr/share/emscripten

if [ ! -f "$EMSCRIPTEN_ROOT/.emscripten" ] || ! command -v emcc >/dev/null 2>&1; then
  echo "web: Debian's emscripten is not installed (scripts/web/install-deps.sh installs it)" >&2
  exit 1
fi

# emscripten's JavaScript tools need Debian's node modules (acorn, for one), which a node from
# outside Debian does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$WEB_TOOLS_DIR"
export EM_CONFIG="$WEB_TOOLS_DIR/emscripten-config"
export EM_CACHE="$WEB_TOOLS_DIR/cache"
# The copy is made again when Debian's emscripten changes.
EMSCRIPTEN_VERSION=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || emcc --version | sed -n 1p)
if [ ! -f "$WEB_TOOLS_DIR/cache.stamp" ] || [ "$(cat "$WEB_TOOLS_DIR/cache.stamp")" != "$EMSCRIPTEN_VERSION" ]; then
  rm -rf "$EM_CACHE"
  # A real copy, not links: libraries the cache builds later must never write into the system's.
  cp -a "$EMSCRIPTEN_ROOT/cache" "$EM_CACHE"
  echo "$EMSCRIPTEN_VERSION" > "$WEB_TOOLS_DIR/cache.stamp"
fi
if [ ! -f "$EM_CONFIG" ] || [ "$EMSCRIPTEN_ROOT/.emscripten" -nt "$EM_CONFIG" ]; then
  {
    grep -v '^FROZEN_CACHE' "$EMSCRIPTEN_ROOT/.emscripten"
    echo "FROZEN_CACHE = False"
    echo "CACHE = '$EM_CACHE'"
  } > "$EM_CONFIG"
fi
