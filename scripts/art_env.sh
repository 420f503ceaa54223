# Sourced by the art scripts and read by the build: the free art sets the pictures are cut from,
# pinned by version and digest, and the cache folder they are unpacked into. Nothing of them
# enters the clone; scripts/art_fetch.sh fetches them.
#
# The cache sits outside the clone, keyed by the versions, so every clone on the machine shares
# it and a new pin starts a new folder:
#   $TOMEQUEST_ART_CACHE/<versions>/   (default ${XDG_CACHE_HOME:-$HOME/.cache}/tomequest-art)

# Debian's flare-game (art under CC-BY-SA 3.0 or later): the .deb and its SHA-256.
TQ_ART_FLARE_VERSION="1.14-1"
TQ_ART_FLARE_SHA256="4ab6a8298276013d35a0806257e130d992761af1b749041433b409c3dafec508"
# npm's @iconify-json/game-icons (CC BY 3.0): the tarball and its dist.integrity.
TQ_ART_ICONS_VERSION="1.2.4"
TQ_ART_ICONS_INTEGRITY="sha512-/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg=="

TQ_ART_KEY="flare-game-${TQ_ART_FLARE_VERSION}_game-icons-${TQ_ART_ICONS_VERSION}"
TQ_ART_CACHE_ROOT="${TOMEQUEST_ART_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tomequest-art}"
TQ_ART_CACHE="$TQ_ART_CACHE_ROOT/$TQ_ART_KEY"
