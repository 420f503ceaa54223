# Sourced by the web scripts: where the browser build's third-party libraries live and how
# Emscripten is called. Nothing here is downloaded or built; scripts/web_deps.sh does that.
#
# The cache sits outside the clone, so every clone and every build on this machine shares it:
#   $TOMEQUEST_WEB_CACHE/<versions>/   (default ${XDG_CACHE_HOME:-$HOME/.cache}/tomequest-web)
# <versions> names Emscripten and each pinned source package, so changing a pin starts a new
# folder instead of mixing builds.

TQ_WEB_EMSCRIPTEN_VERSION="3.1.6"
# Debian source packages: name, version, SHA-256 of the .dsc (which pins every tarball's digest).
TQ_WEB_SOURCES=(
  "libsdl2 2.26.5+dfsg-1 95b9a18130d98164e7856eca8ac1a2eb65d822ac4872ef8862ceed2cb1662136"
  "imgui 1.86+ds-1 a8023a69501688316566ecd615fe98ecc53b11d305205a6636593f7066bdb7c3"
  "libtomcrypt 1.18.2-6 2b8771d043da8926d5c67b88c86122c64e8dbb5871a737f616b5c89f0b6c9b1a"
  "double-conversion 3.2.1-1 b1f8bf054b5c99b57a6b5320d49ffdc749ecc3c61cbbc1efc8daa0341bb6a884"
)

tq_web_versions_key() {
  local key="em${TQ_WEB_EMSCRIPTEN_VERSION}" entry name version
  for entry in "${TQ_WEB_SOURCES[@]}"; do
    read -r name version _ <<<"$entry"
    key+="_${name}-${version}"
  done
  # '+' and '~' are legal in Debian versions but awkward in paths.
  printf '%s' "$key" | tr '+~' '--'
}

TQ_WEB_CACHE_ROOT="${TOMEQUEST_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tomequest-web}"
TQ_WEB_CACHE="$TQ_WEB_CACHE_ROOT/$(tq_web_versions_key)"
TQ_WEB_PREFIX="$TQ_WEB_CACHE/prefix"

# Emscripten's own library cache: the system's is read-only and frozen, so a writable copy made
# of links to it lives in the cache folder, with a config file that points there.
export EM_CONFIG="$TQ_WEB_CACHE/emscripten.config"
export EM_CACHE="$TQ_WEB_CACHE/em-cache"
# The JavaScript optimiser of -O2 links needs Debian's acorn.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export TOMEQUEST_WEB_PREFIX="$TQ_WEB_PREFIX"
