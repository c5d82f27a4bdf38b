# The browser build (emcc through emcmake): the libraries scripts/web-deps.sh built, given as
# PN_WEB_PREFIXES (a list of install prefixes), become the same imported targets the desktop
# build finds through pkg-config, so src/ links them the one way. Threads are WebAssembly
# threads, and exceptions are WebAssembly exceptions, so a throw costs nothing until it happens.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PN_WEB needs the emscripten toolchain: configure with emcmake cmake")
endif()
if(NOT PN_WEB_PREFIXES)
  message(FATAL_ERROR "PN_WEB needs PN_WEB_PREFIXES, the library prefixes scripts/web-deps.sh prints")
endif()

# Coroutines hand over to each other with tail calls (-mtail-call).
set(PN_WEB_FLAGS -pthread -fwasm-exceptions -mtail-call)
add_compile_options(${PN_WEB_FLAGS})
add_link_options(${PN_WEB_FLAGS})
# emscripten's libc++ 13 keeps coroutines experimental: enabled by this flag and given their
# standard names by cmake/web-include/coroutine; its floating-point charconv is filled in by
# cmake/web-include/charconv.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fcoroutines-ts> $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# EM_ASM names its arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web-include")

# NAME: an interface target linking LIBRARY from the first prefix that has it, with that
# prefix's include folders (and its SDL2 folder, as the SDL headers are included bare).
function(pn_web_library name library)
  foreach(prefix ${PN_WEB_PREFIXES})
    if(EXISTS "${prefix}/lib/${library}")
      add_library(${name} INTERFACE IMPORTED GLOBAL)
      set(includes "${prefix}/include")
      if(EXISTS "${prefix}/include/SDL2")
        list(APPEND includes "${prefix}/include/SDL2")
      endif()
      target_include_directories(${name} INTERFACE ${includes})
      target_link_libraries(${name} INTERFACE "${prefix}/lib/${library}" ${ARGN})
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no web prefix holds ${library}: ${PN_WEB_PREFIXES}")
endfunction()

pn_web_library(PkgConfig::SDL2 libSDL2.a)
pn_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a PkgConfig::SDL2)
pn_web_library(PkgConfig::FREETYPE libfreetype.a)
pn_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a PkgConfig::SDL2 PkgConfig::FREETYPE)
pn_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a PkgConfig::SDL2)
pn_web_library(SQLite::SQLite3 libsqlite3.a)

foreach(prefix ${PN_WEB_PREFIXES})
  if(EXISTS "${prefix}/include/nlohmann/json.hpp")
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
    target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${prefix}/include")
  endif()
endforeach()
if(NOT TARGET nlohmann_json::nlohmann_json)
  message(FATAL_ERROR "no web prefix holds nlohmann/json.hpp: ${PN_WEB_PREFIXES}")
endif()

# The browser does what these do on the desktop (fetch, Web Notifications); threads come
# with the flags above.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::DBUS INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
