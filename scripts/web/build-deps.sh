#!/usr/bin/env bash
# Builds the libraries the game links in the browser, from their Debian source packages (Debian's
# patches applied), as static emscripten libraries with thread support, installed into
# $WEB_BUILD_DIR/deps/prefix. Each library is built once; a stamp holding its version and flags
# makes a later run skip it.
#   SDL2        video, events, touch, audio, threads
#   freetype    for SDL2_ttf; zlib, bzip2, png, harfbuzz and brotli off (the game's fonts are plain TrueType)
#   SDL2_ttf    with the freetype above, no harfbuzz
#   SDL2_image  stb back end for PNG, its own GIF and SVG (nanosvg) decoders; the rest off
#   SDL2_mixer  WAV only (every sound the game ships is WAV)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/toolchain.sh

DEPS_DIR="$WEB_BUILD_DIR/deps"
PREFIX="$DEPS_DIR/prefix"
JOBS=${JOBS:-$(nproc)}
# Every object linked into a page with threads must itself be built with them (shared memory).
WEB_CFLAGS="-O2 -pthread"
mkdir -p "$DEPS_DIR/src" "$DEPS_DIR/build" "$PREFIX"

scripts/web/fetch-sources.sh libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer

# Extracts (patches applied) the newest downloaded version of source package $1; prints its folder.
unpack() {
  local pkg=$1 dsc
  dsc=$(ls "$WEB_BUILD_DIR/sources/${pkg}_"*.dsc | sort -V | tail -n 1)
  local dir="$DEPS_DIR/src/$(basename "$dsc" .dsc)"
  if [ ! -d "$dir" ]; then
    dpkg-source --no-check -x "$dsc" "$dir.partial" >/dev/null
    mv "$dir.partial" "$dir"
  fi
  echo "$dir"
}

# build NAME SOURCE_DIR CMAKE_ARGS...: configure, build and install one library unless its stamp
# says it is there with the same source and arguments.
build() {
  local name=$1 src=$2
  shift 2
  local stamp="$DEPS_DIR/$name.stamp"
  local want="$src $WEB_CFLAGS $* $(emcc --version | head -n 1)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then return; fi
  echo "web: building $name from $(basename "$src")"
  local build_dir="$DEPS_DIR/build/$name"
  rm -rf "$build_dir"
  emcmake cmake -S "$src" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_C_FLAGS="$WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_CFLAGS" -DBUILD_SHARED_LIBS=OFF "$@" \
    > "$build_dir.log" 2>&1 || { tail -n 30 "$build_dir.log" >&2; exit 1; }
  cmake --build "$build_dir" -j "$JOBS" >> "$build_dir.log" 2>&1 || { tail -n 30 "$build_dir.log" >&2; exit 1; }
  cmake --install "$build_dir" >> "$build_dir.log" 2>&1 || { tail -n 30 "$build_dir.log" >&2; exit 1; }
  echo "$want" > "$stamp"
}

build sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON

build freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

FREETYPE_ARGS=(-DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a"
               -DFREETYPE_INCLUDE_DIR_ft2build="$PREFIX/include/freetype2"
               -DFREETYPE_INCLUDE_DIR_freetype2="$PREFIX/include/freetype2")
SDL_ARGS=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")

build sdl2_ttf "$(unpack libsdl2-ttf)" "${SDL_ARGS[@]}" "${FREETYPE_ARGS[@]}" -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

build sdl2_image "$(unpack libsdl2-image)" "${SDL_ARGS[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_GIF=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF

build sdl2_mixer "$(unpack libsdl2-mixer)" "${SDL_ARGS[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_WAVPACK=OFF
