# The browser build's third-party libraries, built for WebAssembly by scripts/web_deps.sh into
# the prefix its cache folder holds: SDL2, Dear ImGui with its SDL backends, libtomcrypt's
# digests, double-conversion, GoogleTest and the header-only nlohmann-json and stb_image.
# The environment's prefix wins over an older one in the cache: a changed pin names a new folder.
set(TOMEQUEST_WEB_PREFIX "" CACHE PATH "the prefix of the WebAssembly libraries (scripts/web_env.sh sets it)")
if(DEFINED ENV{TOMEQUEST_WEB_PREFIX})
  set(TOMEQUEST_WEB_PREFIX "$ENV{TOMEQUEST_WEB_PREFIX}" CACHE PATH "the prefix of the WebAssembly libraries" FORCE)
endif()
if(NOT EXISTS "${TOMEQUEST_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no WebAssembly libraries in '${TOMEQUEST_WEB_PREFIX}': run scripts/web_deps.sh "
                      "(or scripts/web.sh) first, with TOMEQUEST_WEB_PREFIX from scripts/web_env.sh")
endif()

# C++ exceptions are caught (the save and load code relies on them) and every object of the
# build must agree on it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The engine's routines hand over to each other by symmetric transfer, which clang compiles to
# tail calls: WebAssembly's tail-call feature (every current browser and Node 20 have it).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Clang 14 takes C++20 coroutines through the Coroutines TS header (engine/coroutine.h) and
# says on every coroutine that it will stop doing so in LLVM 15.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(tq_web_library name)
  cmake_parse_arguments(L "" "" "ARCHIVES;INCLUDES;LINK" ${ARGN})
  add_library(${name} INTERFACE)
  foreach(archive IN LISTS L_ARCHIVES)
    target_link_libraries(${name} INTERFACE "${TOMEQUEST_WEB_PREFIX}/lib/${archive}")
  endforeach()
  foreach(dir IN LISTS L_INCLUDES)
    target_include_directories(${name} SYSTEM INTERFACE "${TOMEQUEST_WEB_PREFIX}/include/${dir}")
  endforeach()
  if(L_LINK)
    target_link_libraries(${name} INTERFACE ${L_LINK})
  endif()
endfunction()

tq_web_library(tq_web_json INCLUDES .)
tq_web_library(tq_web_tomcrypt ARCHIVES libtomcrypt.a INCLUDES tomcrypt)
tq_web_library(tq_web_sdl2 ARCHIVES libSDL2.a INCLUDES SDL2)
tq_web_library(tq_web_imgui ARCHIVES libimgui.a INCLUDES imgui imgui/backends LINK tq_web_sdl2)
tq_web_library(tq_web_stb INCLUDES stb)
tq_web_library(tq_web_gtest ARCHIVES libgtest.a INCLUDES .)
# Under the desktop's name, so that the core links it the same way in both builds.
tq_web_library(tq_web_double_conversion ARCHIVES libdouble-conversion.a INCLUDES .)
add_library(double-conversion::double-conversion ALIAS tq_web_double_conversion)

# A program that the build runs (the glyph scan) or that tests run under Node: it reads and
# writes the real files and starts without a browser.
function(tq_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
                      -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
endfunction()
