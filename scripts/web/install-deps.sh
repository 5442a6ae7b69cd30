#!/usr/bin/env bash
# Installs the Debian packages the browser build and its test need: emscripten (with Debian's
# clang, lld and binaryen), the fonts the game ships to the page, headless Chromium with its
# driver, and selenium for the test. Does nothing when all are present.
set -euo pipefail

PACKAGES=(emscripten cmake make xz-utils fonts-dejavu-core nlohmann-json3-dev libcli11-dev
          chromium chromium-driver python3-selenium brotli)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
