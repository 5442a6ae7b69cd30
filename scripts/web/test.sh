#!/usr/bin/env bash
# `make test-web` and CI: the compat headers' check, then the browser test (test_web.py) against
# build-web/. The browser test is skipped, with a line saying so, only where headless Chromium,
# its driver or selenium is missing or cannot start.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The browser build's own C++ library additions answer as the host's library does.
scripts/web/compat-check/check.sh
for tool in chromium chromedriver; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "web: SKIPPED, $tool is not installed (scripts/web/install-deps.sh installs it)"
    exit 0
  fi
done
# Debian's selenium is for Debian's python.
PYTHON=/usr/bin/python3
if ! "$PYTHON" -c 'import selenium' 2>/dev/null; then
  echo "web: SKIPPED, python3-selenium is not installed (scripts/web/install-deps.sh installs it)"
  exit 0
fi
exec "$PYTHON" scripts/web/test_web.py "$@"
