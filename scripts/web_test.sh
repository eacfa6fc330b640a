#!/usr/bin/env bash
# Builds the browser page and plays it in headless Chromium (Debian's, driven
# by playwright-core from npm; no browser is downloaded).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh

# Debian's nodejs comes without npm; some Node.js builds bring their own.
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd tests/web
npm ci --no-audit --no-fund --loglevel=error
QUORVEL_PAGE="$PWD/../../build/web/page" QUORVEL_SCRIPT="$PWD/../../build/web-tools/quorvel-script" \
  node --test page_test.js
