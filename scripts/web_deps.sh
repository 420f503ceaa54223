#!/usr/bin/env bash
# Builds the browser build's third-party libraries for WebAssembly, once per machine, into the
# cache folder of scripts/web_env.sh: SDL2, Dear ImGui (with its SDL and SDL_Renderer backends
# and the std::string helpers), libtomcrypt's digests, double-conversion (the core's double
# text), and GoogleTest for the wasm unit tests.
#
# Emscripten's ports cannot download here, so the sources are Debian's source packages,
# fetched through a private apt list in the cache (the machine's apt configuration is not
# touched), pinned to the versions and .dsc digests of web_env.sh. Nothing of them enters the
# clone. Run again, it only checks the stamps.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=web_env.sh
source "$here/web_env.sh"
jobs="${TQ_JOBS:-$(nproc)}"

log() { echo "web deps: $*"; }

check_emscripten() {
  local have
  have="$(env -u EM_CONFIG -u EM_CACHE emcc --version 2>/dev/null | head -1 | grep -o '[0-9]\+\.[0-9]\+\.[0-9]\+' | head -1 || true)"
  if [ "$have" != "$TQ_WEB_EMSCRIPTEN_VERSION" ]; then
    echo "web deps: need Emscripten $TQ_WEB_EMSCRIPTEN_VERSION (Debian's emscripten), found '${have:-none}'" >&2
    exit 1
  fi
}

# A writable Emscripten cache made of links to the system's prebuilt one, and a config that
# unfreezes it, so that a library the system lacks is built here instead of failing.
setup_emscripten_cache() {
  [ -f "$TQ_WEB_CACHE/em-cache.stamp" ] && return
  log "Emscripten cache in $EM_CACHE"
  rm -rf "$EM_CACHE"
  mkdir -p "$EM_CACHE"
  cp -rs /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock" "$EM_CACHE/sanity.txt"
  { sed -e 's/^FROZEN_CACHE = True/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten
    printf "\nCACHE = '%s'\n" "$EM_CACHE"; } >"$EM_CONFIG"
  touch "$TQ_WEB_CACHE/em-cache.stamp"
}

# Debian's archive; TOMEQUEST_DEBIAN_MIRROR names another mirror of it.
debian_mirror() { printf '%s' "${TOMEQUEST_DEBIAN_MIRROR:-http://deb.debian.org/debian}"; }

fetch_sources() {
  local apt="$TQ_WEB_CACHE/apt" src="$TQ_WEB_CACHE/src" suite entry name version digest dsc
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$src"
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(debian_mirror) $suite main" \
    >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1)
  local need=()
  for entry in "${TQ_WEB_SOURCES[@]}"; do
    read -r name version digest <<<"$entry"
    dsc="${name}_${version#*:}.dsc"
    [ -f "$src/$dsc" ] || need+=("$name=$version")
  done
  if [ ${#need[@]} -gt 0 ]; then
    log "fetching ${need[*]}"
    apt-get "${opts[@]}" -qq update
    (cd "$src" && apt-get "${opts[@]}" -qq source --download-only "${need[@]}")
  fi
  for entry in "${TQ_WEB_SOURCES[@]}"; do
    read -r name version digest <<<"$entry"
    dsc="${name}_${version#*:}.dsc"
    if ! echo "$digest  $src/$dsc" | sha256sum --check --status; then
      echo "web deps: $dsc does not match its pinned SHA-256; refusing to build it" >&2
      exit 1
    fi
    local dir="$src/$name"
    if [ ! -f "$dir.stamp" ]; then
      rm -rf "$dir"
      # dpkg-source checks every tarball against the digests the .dsc lists.
      (cd "$src" && dpkg-source -x "$dsc" "$dir" >"$dir.log" 2>&1) || { cat "$dir.log"; exit 1; }
      touch "$dir.stamp"
    fi
  done
}

build_sdl2() {
  [ -f "$TQ_WEB_PREFIX/sdl2.stamp" ] && return
  log "building SDL2"
  local build="$TQ_WEB_CACHE/build/sdl2"
  rm -rf "$build"
  emcmake cmake -S "$TQ_WEB_CACHE/src/libsdl2" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$TQ_WEB_PREFIX" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON >"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 || { tail -30 "$build.log"; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1
  touch "$TQ_WEB_PREFIX/sdl2.stamp"
}

# Compiles the listed sources with emcc/em++ into one static library of the prefix.
compile_library() {
  local name="$1" compiler="$2" flags="$3"
  shift 3
  local objdir="$TQ_WEB_CACHE/build/$name" src objects=()
  rm -rf "$objdir"
  mkdir -p "$objdir" "$TQ_WEB_PREFIX/lib"
  for src in "$@"; do objects+=("$objdir/${src//\//_}.o"); done
  # One compiler per core; any failure stops the build with the compiler's words.
  for src in "$@"; do printf '%s\0%s\0' "$src" "$objdir/${src//\//_}.o"; done |
    xargs -0 -n 2 -P "$jobs" sh -c "$compiler $flags -c \"\$0\" -o \"\$1\"" \
      >"$objdir.log" 2>&1 || { tail -30 "$objdir.log"; exit 1; }
  rm -f "$TQ_WEB_PREFIX/lib/lib$name.a"
  emar rcs "$TQ_WEB_PREFIX/lib/lib$name.a" "${objects[@]}"
}

build_imgui() {
  [ -f "$TQ_WEB_PREFIX/imgui.stamp" ] && return
  log "building Dear ImGui"
  local dir="$TQ_WEB_CACHE/src/imgui" inc="$TQ_WEB_PREFIX/include/imgui"
  mkdir -p "$inc/backends"
  cp "$dir"/imgui.h "$dir"/imconfig.h "$dir"/imgui_internal.h "$dir"/imstb_*.h \
     "$dir"/misc/cpp/imgui_stdlib.h "$inc/"
  cp "$dir"/backends/imgui_impl_sdl.h "$dir"/backends/imgui_impl_sdlrenderer.h "$inc/backends/"
  (cd "$dir" && compile_library imgui em++ "-O2 -std=c++17 -I$dir -I$TQ_WEB_PREFIX/include/SDL2" \
     imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp \
     backends/imgui_impl_sdl.cpp backends/imgui_impl_sdlrenderer.cpp)
  touch "$TQ_WEB_PREFIX/imgui.stamp"
}

# One library of the prefix from a source package: the headers of HEADER_DIR (in the package)
# copied to include/INCLUDE_DIR, the sources compiled into lib<NAME>.a.
build_archive() {
  local name="$1" package="$2" headers="$3" include="$4" compiler="$5" flags="$6"
  shift 6
  [ -f "$TQ_WEB_PREFIX/$name.stamp" ] && return
  log "building $name"
  local dir="$TQ_WEB_CACHE/src/$package"
  mkdir -p "$TQ_WEB_PREFIX/include/$include"
  cp "$dir/$headers"/*.h "$TQ_WEB_PREFIX/include/$include/"
  (cd "$dir" && compile_library "$name" "$compiler" "$flags" "$@")
  touch "$TQ_WEB_PREFIX/$name.stamp"
}

# Only the digests the game uses: MD5, SHA-256 and HMAC, with the helpers they call.
build_tomcrypt() {
  build_archive tomcrypt libtomcrypt src/headers tomcrypt emcc \
    "-O2 -I$TQ_WEB_CACHE/src/libtomcrypt/src/headers -DLTC_NO_TEST -DLTC_NO_FILE" \
    src/hashes/md5.c src/hashes/sha2/sha256.c src/hashes/helper/hash_memory.c \
    src/mac/hmac/hmac_init.c src/mac/hmac/hmac_process.c src/mac/hmac/hmac_done.c \
    src/mac/hmac/hmac_memory.c src/misc/crypt/crypt_argchk.c src/misc/crypt/crypt_hash_descriptor.c \
    src/misc/crypt/crypt_hash_is_valid.c src/misc/crypt/crypt_register_hash.c \
    src/misc/crypt/crypt_find_hash.c src/misc/zeromem.c src/misc/compare_testvector.c
}

# The core's shortest round-trip double text, as the desktop's libdouble-conversion-dev.
build_double_conversion() {
  build_archive double-conversion double-conversion double-conversion double-conversion em++ \
    "-O2 -std=c++11 -I$TQ_WEB_CACHE/src/double-conversion" \
    double-conversion/bignum.cc double-conversion/bignum-dtoa.cc double-conversion/cached-powers.cc \
    double-conversion/double-to-string.cc double-conversion/fast-dtoa.cc double-conversion/fixed-dtoa.cc \
    double-conversion/string-to-double.cc double-conversion/strtod.cc
}

# GoogleTest from Debian's googletest package (its sources ship in /usr/src), for the unit
# tests that run the web build's own code under Node.
build_gtest() {
  [ -f "$TQ_WEB_PREFIX/gtest.stamp" ] && return
  log "building GoogleTest"
  local dir=/usr/src/googletest/googletest
  mkdir -p "$TQ_WEB_PREFIX/include"
  cp -r "$dir/include/gtest" "$TQ_WEB_PREFIX/include/"
  (cd "$dir" && compile_library gtest em++ "-O1 -fexceptions -std=c++17 -I$dir -I$dir/include" \
     src/gtest-all.cc src/gtest_main.cc)
  touch "$TQ_WEB_PREFIX/gtest.stamp"
}

# Header-only libraries from Debian's own packages (nlohmann-json3-dev, libstb-dev), copied so
# that the cross build never searches the machine's /usr/include.
copy_headers() {
  mkdir -p "$TQ_WEB_PREFIX/include/stb"
  cp -r /usr/include/nlohmann "$TQ_WEB_PREFIX/include/"
  cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h "$TQ_WEB_PREFIX/include/stb/"
}

export -f compile_library
check_emscripten
mkdir -p "$TQ_WEB_CACHE/build"
setup_emscripten_cache
fetch_sources
build_sdl2
build_imgui
build_tomcrypt
build_double_conversion
build_gtest
copy_headers
log "ready in $TQ_WEB_CACHE"
