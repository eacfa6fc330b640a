#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with
# "test", for testing). Uses sudo when not root.
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev hershey-fonts-data console-data)
if [ "${1:-}" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick zlib1g-dev emscripten chromium desktop-file-utils file groff-base man-db)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
