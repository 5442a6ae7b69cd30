#!/usr/bin/env bash
# Downloads the Debian source packages of the SDL family and freetype into
# $WEB_BUILD_DIR/sources/, through a deb-src list derived from the machine's own apt sources
# (same archives and suites). apt runs with its lists and cache inside the build tree, so the
# system's apt configuration and state are neither read for sources nor changed.
# Usage: fetch-sources.sh PACKAGE...   (prints nothing when every package is already there)
set -euo pipefail

WEB_BUILD_DIR=${WEB_BUILD_DIR:-$PWD/build-web}
APT_DIR="$WEB_BUILD_DIR/apt"
SOURCES_DIR="$WEB_BUILD_DIR/sources"
mkdir -p "$SOURCES_DIR"

needed=()
for pkg in "$@"; do
  ls "$SOURCES_DIR/${pkg}_"*.dsc >/dev/null 2>&1 || needed+=("$pkg")
done
[ ${#needed[@]} -eq 0 ] && exit 0

mkdir -p "$APT_DIR/sources.list.d" "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial"
list="$APT_DIR/sources.list.d/deb-src.sources"
: > "$list"
# deb822 files: every "Types: deb" stanza again as "Types: deb-src".
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /(^|\n)Types:([ \t]+[a-z-]+)*[ \t]+deb([ \t]|\n|$)/ && /(^|\n)URIs:[^\n]*debian/ {
         gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file" >> "$list"
done
# One-line lists: every "deb" line again as "deb-src".
oneline="$APT_DIR/sources.list.d/deb-src.list"
: > "$oneline"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*debian.*\)$/deb-src \1/p' "$file" >> "$oneline"
done
if [ ! -s "$list" ] && [ ! -s "$oneline" ]; then
  echo "web: no Debian archive in the machine's apt sources to take source packages from" >&2
  exit 1
fi

APT=(apt-get -q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$APT_DIR/sources.list.d"
     -o "Dir::State::Lists=$APT_DIR/lists" -o "Dir::Cache=$APT_DIR/cache"
     -o APT::Sandbox::User=root)
echo "web: fetching Debian source packages: ${needed[*]}"
"${APT[@]}" update >/dev/null
# The newest version comes first; a mirror that lacks its files (a security update's, say) is
# asked for the package in each suite of the list in turn.
suites=$(sed -n 's/^Suites:[[:space:]]*//p' "$list"; awk '{print $3}' "$oneline")
for pkg in "${needed[@]}"; do
  fetched=false
  for spec in "$pkg" $(for suite in $suites; do echo "$pkg/$suite"; done); do
    if (cd "$SOURCES_DIR" && "${APT[@]}" source --download-only "$spec" >/dev/null 2>&1); then
      fetched=true
      break
    fi
  done
  if [ "$fetched" = false ]; then
    echo "web: the Debian source package $pkg could not be downloaded" >&2
    exit 1
  fi
done
