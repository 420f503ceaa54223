#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libdouble-conversion-dev libssl-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev
  libsdl2-dev libsdl2-image-dev libimgui-dev libstb-dev libfreetype-dev
  libfontconfig-dev fontconfig fonts-noto-cjk fonts-wqy-microhei
  clang libclang-rt-14-dev
  xvfb xdotool x11-apps imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
