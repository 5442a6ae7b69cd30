#!/usr/bin/env bash
# Builds check.cpp with the host's C++ library and with the browser build's (libc++ 13 and the
# compat headers), runs both (the browser one under node) and fails when their answers differ.
set -euo pipefail
cd "$(dirname "$0")/../../.."
export WEB_BUILD_DIR="$PWD/build-web"
source scripts/web/toolchain.sh
out="$WEB_BUILD_DIR/compat-check"
mkdir -p "$out"
SOURCE=scripts/web/compat-check/check.cpp
g++ -std=c++20 -O1 -Wall -Wextra -Werror "$SOURCE" -o "$out/host"
em++ -std=c++20 -O1 -Wall -Wextra -Werror -Wno-deprecated-experimental-coroutine \
  -Isrc/platform/web/compat "$SOURCE" -sENVIRONMENT=node -o "$out/browser.js"
"$out/host" > "$out/host.txt"
# This node has fetch of its own, which the toolchain's loader would use for the .wasm file.
node --no-experimental-fetch "$out/browser.js" > "$out/browser.txt"
if diff -u "$out/host.txt" "$out/browser.txt"; then
  echo "web: compat headers agree with the host's library on $(wc -l < "$out/host.txt") answers"
else
  echo "web: compat headers differ from the host's library (above)"
  exit 1
fi
