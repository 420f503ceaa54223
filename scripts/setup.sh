#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need; only what is missing.
#   setup.sh           the desktop build, its tests and the game
#   setup.sh web       also the browser build (Emscripten, the source-package tools, the fonts)
#   setup.sh browser   also the browser tests' Chromium
set -euo pipefail

packages=(
  build-essential cmake pkg-config git python3 python3-matplotlib
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libdouble-conversion-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev
  libpq-dev postgresql
  libsdl2-dev libsdl2-image-dev libimgui-dev libstb-dev libfreetype-dev
  libfontconfig-dev fontconfig fonts-noto-cjk fonts-wqy-microhei
  clang libclang-rt-14-dev
  xvfb xdotool x11-apps imagemagick
  python3-pil librsvg2-bin
)
# The art sets are fetched with npm pack; Node.js usually brings npm along (the machine's
# Node.js 20 does), Debian's npm only where there is none.
command -v npm >/dev/null 2>&1 || packages+=(npm)
for group in "$@"; do
  case "$group" in
    # Node.js and npm come with the machine (the web build needs node; the tests npm).
    web) packages+=(emscripten node-acorn binaryen dpkg-dev python3-fonttools fonts-dejavu-core) ;;
    browser) packages+=(chromium) ;;
    *) echo "setup.sh: unknown group '$group' (web, browser)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  else
    sudo=(sudo)
  fi
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The pictures' art sets, pinned and checked, into the cache folder outside the clone.
bash "$(dirname "$0")/art_fetch.sh"
