# Keeps SDL, SQLite and curl out of game code. pn_forbid_platform_headers(TARGET) puts a folder
# of stand-in headers first on TARGET's include path: one for every header those libraries
# install, each an #error, so a game source that includes one fails to compile instead of
# quietly finding the system copy (curl and SQLite sit on the default include path).
set(PN_GUARD_DIR ${CMAKE_BINARY_DIR}/layer-guard)

function(pn_guard_header relative library)
  file(CONFIGURE OUTPUT ${PN_GUARD_DIR}/${relative} CONTENT
       "#error \"<${relative}> is ${library}: only src/platform may use it; reach it through a platform interface\"\n")
endfunction()

function(pn_write_layer_guard)
  foreach(dir ${SDL2_INCLUDE_DIRS} ${SDL2_IMAGE_INCLUDE_DIRS} ${SDL2_TTF_INCLUDE_DIRS})
    if(NOT dir MATCHES "/SDL2$")
      continue()
    endif()
    file(GLOB sdl_headers RELATIVE ${dir} ${dir}/*.h)
    foreach(header ${sdl_headers})
      pn_guard_header(${header} SDL)
      pn_guard_header(SDL2/${header} SDL)
    endforeach()
  endforeach()
  foreach(header sqlite3.h sqlite3ext.h)
    pn_guard_header(${header} SQLite)
  endforeach()
  foreach(dir ${CURL_INCLUDE_DIRS})
    file(GLOB curl_headers RELATIVE ${dir} ${dir}/curl/*.h)
    foreach(header ${curl_headers})
      pn_guard_header(${header} curl)
    endforeach()
  endforeach()
  # A system without the curl headers in a known place still gets the common one.
  pn_guard_header(curl/curl.h curl)
endfunction()

function(pn_forbid_platform_headers target)
  target_include_directories(${target} BEFORE PRIVATE ${PN_GUARD_DIR})
endfunction()

pn_write_layer_guard()
