#!/usr/bin/env bash
# Builds the browser page into build/web/page (index.html, quorvel.js,
# quorvel.wasm, the manifest, the service worker, the icons and the manual)
# with Debian's Emscripten, offline. Serve it with
#   python3 -m http.server -d build/web/page
# and open http://localhost:8000/ (a service worker, which keeps the page
# for offline play, needs localhost or https).
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs: the native compiler, font data and libpng for the
# tools it runs, Emscripten (which brings Node.js) for the page.
packages=(g++ cmake make zlib1g-dev libpng-dev hershey-fonts-data console-data emscripten)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v node >/dev/null || missing+=(nodejs)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's Emscripten finds its JavaScript modules (acorn) only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs="$(nproc)"

# The font generators and the icon tool run on this machine, so they are
# built for it first; the page's test compares the page with quorvel-script.
# QUORVEL_WERROR=ON (the test command's) makes warnings errors.
werror="-DQUORVEL_WERROR=${QUORVEL_WERROR:-OFF}"
cmake -S . -B build/web-tools -DCMAKE_BUILD_TYPE=Release -DQUORVEL_GENERATORS_ONLY=ON "$werror" >/dev/null
cmake --build build/web-tools -j"$jobs" --target hershey_to_cpp psf_to_cpp quorvel-make-icon quorvel-script

emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release "$werror" \
  -DQUORVEL_HERSHEY_TO_CPP="$PWD/build/web-tools/hershey_to_cpp" \
  -DQUORVEL_PSF_TO_CPP="$PWD/build/web-tools/psf_to_cpp" \
  -DQUORVEL_MAKE_ICON="$PWD/build/web-tools/quorvel-make-icon" >/dev/null
cmake --build build/web -j"$jobs" --target quorvel_page
for f in index.html quorvel.js quorvel.wasm sw.js manifest.webmanifest Quorvel.txt icon-32.png icon-512.png; do
  [ -s "build/web/page/$f" ] || { echo "build/web/page/$f was not made" >&2; exit 1; }
done
echo "The page is in build/web/page; serve it with: python3 -m http.server -d build/web/page"
