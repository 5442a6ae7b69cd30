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
#   giflib      the GIF writer (promotion clips)
#   OpenSSL     libcrypto only, for SHA-256; no assembly, sockets, engines or modules, and the
#               algorithms the game never uses left out
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/toolchain.sh

DEPS_DIR="$WEB_BUILD_DIR/deps"
PREFIX="$DEPS_DIR/prefix"
JOBS=${JOBS:-$(nproc)}
# Every object linked into a page with threads must itself be built with them (shared memory).
# The optimisation level stays out of the plain flags: CMake's configure checks link a small
# program each, and emcc optimising every one of them doubles the time the checks take.
WEB_CFLAGS="-pthread"
WEB_OPTIMISE="-O2 -DNDEBUG"
mkdir -p "$DEPS_DIR/src" "$DEPS_DIR/build" "$PREFIX"

scripts/web/fetch-sources.sh libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer giflib openssl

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
# built NAME SOURCE_DIR ARGS...: true when the stamp says NAME is built from this source with
# these arguments; otherwise says it is building it.
built() {
  local name=$1 src=$2
  shift 2
  WANT="$src $WEB_CFLAGS $WEB_OPTIMISE $* $(emcc --version | sed -n 1p)"
  if [ -f "$DEPS_DIR/$name.stamp" ] && [ "$(cat "$DEPS_DIR/$name.stamp")" = "$WANT" ]; then return 0; fi
  echo "web: building $name from $(basename "$src")"
  return 1
}

# run LOG COMMAND...: runs a build step into LOG, showing its end when it fails.
run() {
  local log=$1
  shift
  "$@" >> "$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
}

build() {
  local name=$1 src=$2
  shift 2
  built "$name" "$src" "$@" && return
  local stamp="$DEPS_DIR/$name.stamp"
  local want="$WANT"
  local build_dir="$DEPS_DIR/build/$name"
  rm -rf "$build_dir" "$build_dir.log"
  run "$build_dir.log" emcmake cmake -S "$src" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_C_FLAGS="$WEB_CFLAGS" -DCMAKE_CXX_FLAGS="$WEB_CFLAGS" -DCMAKE_C_FLAGS_RELEASE="$WEB_OPTIMISE" \
    -DCMAKE_CXX_FLAGS_RELEASE="$WEB_OPTIMISE" -DBUILD_SHARED_LIBS=OFF "$@"
  run "$build_dir.log" cmake --build "$build_dir" -j "$JOBS"
  run "$build_dir.log" cmake --install "$build_dir"
  echo "$want" > "$stamp"
}

# giflib has a plain Makefile for shared libraries; its few library sources are compiled here.
GIFLIB_FILES=(dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c openbsd-reallocarray.c quantize.c)
build_giflib() {
  local log
  built giflib "$GIFLIB_SRC" "${GIFLIB_FILES[@]}" && return
  log="$DEPS_DIR/build/giflib.log"
  rm -rf "$DEPS_DIR/build/giflib" "$log"
  mkdir -p "$DEPS_DIR/build/giflib" "$PREFIX/include" "$PREFIX/lib"
  for file in "${GIFLIB_FILES[@]}"; do
    run "$log" emcc $WEB_CFLAGS $WEB_OPTIMISE -c "$GIFLIB_SRC/$file" -o "$DEPS_DIR/build/giflib/${file%.c}.o"
  done
  rm -f "$PREFIX/lib/libgif.a"
  run "$log" emar rcs "$PREFIX/lib/libgif.a" "$DEPS_DIR/build/giflib/"*.o
  cp "$GIFLIB_SRC/gif_lib.h" "$PREFIX/include/"
  echo "$WANT" > "$DEPS_DIR/giflib.stamp"
}

OPENSSL_OPTIONS=(linux-generic32 no-asm no-shared no-dso no-engine no-tests no-module no-async no-sock
  no-afalgeng no-ui-console no-legacy no-cms no-ct no-ocsp no-ts no-srp no-cmp no-des no-dsa no-dh no-ec
  no-sm2 no-sm3 no-sm4 no-idea no-rc2 no-rc4 no-seed no-camellia no-aria no-bf no-cast no-md4 no-mdc2
  no-whirlpool no-rmd160 no-blake2 no-chacha no-poly1305 no-siphash no-scrypt no-ocb no-siv no-comp
  no-srtp no-ssl no-tls no-dtls)
build_openssl() {
  local log build_dir
  built openssl "$OPENSSL_SRC" "${OPENSSL_OPTIONS[@]}" && return
  log="$DEPS_DIR/build/openssl.log"
  build_dir="$DEPS_DIR/build/openssl"
  rm -rf "$build_dir" "$log"
  # OpenSSL builds in its source tree: a copy of it, so the unpacked source stays clean.
  cp -a "$OPENSSL_SRC" "$build_dir"
  (cd "$build_dir" && run "$log" ./Configure "${OPENSSL_OPTIONS[@]}" --prefix="$PREFIX" CC=emcc AR=emar \
     RANLIB=emranlib CFLAGS="$WEB_CFLAGS $WEB_OPTIMISE" &&
   run "$log" make -j "$JOBS" build_generated libcrypto.a)
  cp "$build_dir/libcrypto.a" "$PREFIX/lib/"
  rm -rf "$PREFIX/include/openssl"
  cp -a "$build_dir/include/openssl" "$PREFIX/include/"
  echo "$WANT" > "$DEPS_DIR/openssl.stamp"
}

SDL2_SRC=$(unpack libsdl2)
FREETYPE_SRC=$(unpack freetype)
GIFLIB_SRC=$(unpack giflib)
OPENSSL_SRC=$(unpack openssl)
# SDL2's configure checks run one at a time; the libraries that need no SDL2 build beside them.
build sdl2 "$SDL2_SRC" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON &
sdl2_job=$!
build freetype "$FREETYPE_SRC" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

build_giflib
build_openssl
wait "$sdl2_job"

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

