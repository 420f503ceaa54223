# The pictures' asset step: tools/art/pack_atlases.py packs the art sets that scripts/art_fetch.sh
# fetched (their cache folder as scripts/art_env.sh names it) into atlases, from the picture
# tables. Without the fetched sets the build goes on without atlases and the game draws its
# generated plates; a table naming a file the sets lack stops the build, naming the file.
#
# tq_art_atlases(<target> <output folder>) adds the step as <target>.

file(STRINGS "${PROJECT_SOURCE_DIR}/scripts/art_env.sh" _art_pins REGEX "^TQ_ART_(FLARE|ICONS)_VERSION=")
foreach(_pin IN LISTS _art_pins)
  if(_pin MATCHES "^TQ_ART_FLARE_VERSION=\"(.*)\"$")
    set(_flare "${CMAKE_MATCH_1}")
  elseif(_pin MATCHES "^TQ_ART_ICONS_VERSION=\"(.*)\"$")
    set(_icons "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(DEFINED ENV{TOMEQUEST_ART_CACHE})
  set(_art_root "$ENV{TOMEQUEST_ART_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_art_root "$ENV{XDG_CACHE_HOME}/tomequest-art")
else()
  set(_art_root "$ENV{HOME}/.cache/tomequest-art")
endif()
set(TOMEQUEST_ART_DIR "${_art_root}/flare-game-${_flare}_game-icons-${_icons}" CACHE PATH
    "the fetched art sets (scripts/art_fetch.sh); without them the game draws generated plates")

# Debian's own Python, which has Debian's PIL (python3-pil), whatever python3 the PATH finds first.
find_program(TQ_ART_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
file(GLOB TQ_ART_TABLES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/tables/*.tsv")
if(EXISTS "${TOMEQUEST_ART_DIR}/flare-game.stamp" AND EXISTS "${TOMEQUEST_ART_DIR}/game-icons.stamp" AND TQ_ART_PYTHON)
  set(TQ_ART_AVAILABLE ON)
  message(STATUS "pictures: packed from ${TOMEQUEST_ART_DIR}")
else()
  set(TQ_ART_AVAILABLE OFF)
  message(STATUS "pictures: no art sets in ${TOMEQUEST_ART_DIR} (run scripts/art_fetch.sh); the game draws generated plates")
endif()

function(tq_art_atlases target out)
  if(NOT TQ_ART_AVAILABLE)
    add_custom_target(${target})
    return()
  endif()
  add_custom_command(
    OUTPUT "${out}/index.tsv"
    COMMAND "${TQ_ART_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/art/pack_atlases.py" --art "${TOMEQUEST_ART_DIR}"
            --tables "${PROJECT_SOURCE_DIR}/tools/art/tables" --out "${out}"
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/art/pack_atlases.py" ${TQ_ART_TABLES}
            "${TOMEQUEST_ART_DIR}/flare-game.stamp" "${TOMEQUEST_ART_DIR}/game-icons.stamp"
    COMMENT "Packing the pictures into atlases"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${out}/index.tsv")
endfunction()
