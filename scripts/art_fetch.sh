#!/usr/bin/env bash
# Fetches the art sets of scripts/art_env.sh into the cache folder, once per machine, and checks
# their digests: Debian's flare-game through a private apt list in the cache (the machine's apt
# configuration is not touched; `apt-get download` needs no root that way), the game-icons
# tarball with `npm pack` (the tarball only: nothing is installed and no package script runs).
# Both are unpacked under <cache>/flare-game and <cache>/game-icons; run again, it only checks
# the stamps. The build packs the pictures it needs from there (tools/art/pack_atlases.py).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=art_env.sh
source "$here/art_env.sh"

log() { echo "art: $*"; }
die() { echo "art: $*" >&2; exit 1; }

mkdir -p "$TQ_ART_CACHE"

fetch_flare() {
  local out="$TQ_ART_CACHE/flare-game" deb="flare-game_${TQ_ART_FLARE_VERSION}_all.deb"
  [ -f "$out.stamp" ] && return
  local apt="$TQ_ART_CACHE/apt" suite
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${TOMEQUEST_DEBIAN_MIRROR:-http://deb.debian.org/debian} $suite main" \
    >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1)
  if [ ! -f "$TQ_ART_CACHE/$deb" ]; then
    log "fetching flare-game $TQ_ART_FLARE_VERSION (123 MB)"
    apt-get "${opts[@]}" -qq update
    (cd "$TQ_ART_CACHE" && apt-get "${opts[@]}" -qq download "flare-game=$TQ_ART_FLARE_VERSION")
  fi
  echo "$TQ_ART_FLARE_SHA256  $TQ_ART_CACHE/$deb" | sha256sum --check --status ||
    { rm -f "$TQ_ART_CACHE/$deb"; die "$deb does not match its pinned SHA-256; removed it"; }
  # Only the pictures, their frame lists and the copyright file are kept: the music, maps and
  # sounds are most of the package.
  rm -rf "$out" "$out.tmp"
  dpkg-deb -x "$TQ_ART_CACHE/$deb" "$out.tmp"
  local mod name part
  for mod in "$out.tmp"/usr/share/games/flare/mods/*/; do
    name="$(basename "$mod")"
    mkdir -p "$out/mods/$name"
    for part in images animations; do
      if [ -d "$mod/$part" ]; then mv "$mod/$part" "$out/mods/$name/"; fi
    done
  done
  mv "$out.tmp/usr/share/doc/flare-game/copyright" "$out/copyright"
  rm -rf "$out.tmp" "$apt" "$TQ_ART_CACHE/$deb"
  touch "$out.stamp"
}

fetch_icons() {
  local out="$TQ_ART_CACHE/game-icons" tgz="iconify-json-game-icons-${TQ_ART_ICONS_VERSION}.tgz"
  [ -f "$out.stamp" ] && return
  if [ ! -f "$TQ_ART_CACHE/$tgz" ]; then
    log "fetching @iconify-json/game-icons $TQ_ART_ICONS_VERSION"
    (cd "$TQ_ART_CACHE" && npm pack --ignore-scripts --silent "@iconify-json/game-icons@$TQ_ART_ICONS_VERSION" >/dev/null)
  fi
  local have
  have="sha512-$(openssl dgst -sha512 -binary "$TQ_ART_CACHE/$tgz" | base64 -w0)"
  [ "$have" = "$TQ_ART_ICONS_INTEGRITY" ] ||
    { rm -f "$TQ_ART_CACHE/$tgz"; die "$tgz does not match its pinned integrity; removed it"; }
  rm -rf "$out"
  mkdir -p "$out"
  tar -xzf "$TQ_ART_CACHE/$tgz" -C "$out"
  touch "$out.stamp"
}

fetch_flare
fetch_icons
