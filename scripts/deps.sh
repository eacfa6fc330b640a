#!/usr/bin/env bash
# Installs the Debian packages that are missing for building (and, with
# "test", for testing). Uses sudo when not root.
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev hershey-fonts-data console-data)
# Only the package test needs these; it is skipped when they cannot be had.
packaging=()
if [ "${1:-}" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils openbox imagemagick zlib1g-dev emscripten chromium clang desktop-file-utils file groff-base man-db)
  command -v npm >/dev/null || packages+=(npm)
  packaging=(debhelper dpkg-dev lintian appstream)
fi

missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_packaging < <(missing "${packaging[@]}")
[ ${#missing_packages[@]} -eq 0 ] && [ ${#missing_packaging[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q || [ ${#missing_packages[@]} -eq 0 ]
if [ ${#missing_packages[@]} -gt 0 ]; then
  echo "Installing: ${missing_packages[*]}"
  $sudo apt-get install -y -q --no-install-recommends "${missing_packages[@]}"
fi
if [ ${#missing_packaging[@]} -gt 0 ]; then
  echo "Installing the packaging tools: ${missing_packaging[*]}"
  $sudo apt-get install -y -q --no-install-recommends "${missing_packaging[@]}" ||
    echo "Could not install the packaging tools; the package test will be skipped."
fi
