# The browser site, built into build/<dir>/site: index.html, palettenest.js with its worker,
# the .wasm, and palettenest.data (the content pack and the fonts, preloaded into the program's
# file system), with assets/remoteconfig/live.json served beside them for the remote config.
# The fonts are cut down to the glyphs our texts use: whole, the Japanese one alone is 6 MB.
set(PN_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(PN_WEB_FONTS_DIR "${CMAKE_BINARY_DIR}/fonts")
set(PN_WEB_DIR "${PROJECT_SOURCE_DIR}/web")

# Every file a shown text can come from: the content pack and the sources' string literals.
file(GLOB_RECURSE PN_TEXT_SOURCES CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/assets/*.json" "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
set(PN_WEB_FONTS
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")
set(PN_WEB_FONT_OUTPUTS "")
set(PN_WEB_FONT_PRELOADS "")
foreach(font ${PN_WEB_FONTS})
  get_filename_component(font_name "${font}" NAME)
  list(APPEND PN_WEB_FONT_OUTPUTS "${PN_WEB_FONTS_DIR}/${font_name}")
  # Preloaded at the path the desktop reads it from, so the text code has one way to find it.
  list(APPEND PN_WEB_FONT_PRELOADS "SHELL:--preload-file ${PN_WEB_FONTS_DIR}/${font_name}@${font}")
endforeach()
add_custom_command(
  OUTPUT ${PN_WEB_FONT_OUTPUTS}
  COMMAND /usr/bin/python3 "${PN_WEB_DIR}/subset_fonts.py" --out "${PN_WEB_FONTS_DIR}" --fonts ${PN_WEB_FONTS}
          --texts ${PN_TEXT_SOURCES}
  DEPENDS "${PN_WEB_DIR}/subset_fonts.py" ${PN_TEXT_SOURCES}
  COMMENT "Subsetting the fonts to the glyphs our texts use"
  VERBATIM)
add_custom_target(pn_web_fonts DEPENDS ${PN_WEB_FONT_OUTPUTS})

file(GLOB_RECURSE PN_ASSET_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set_target_properties(palettenest PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${PN_SITE_DIR}")
add_dependencies(palettenest pn_web_fonts)
set_property(TARGET palettenest APPEND PROPERTY LINK_DEPENDS ${PN_ASSET_FILES} ${PN_WEB_FONT_OUTPUTS}
                                                 "${PN_WEB_DIR}/index.html")
target_link_options(palettenest PRIVATE
  # The browser's animation frames drive the loop; main returns and the program lives on.
  -sEXIT_RUNTIME=0
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAXIMUM_MEMORY=1073741824
  # Workers made while the page loads, so background work starts at once when asked for.
  -sPTHREAD_POOL_SIZE=4
  -sENVIRONMENT=web,worker
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,ENV,addRunDependency,removeRunDependency,ccall
  -sEXPORTED_FUNCTIONS=_main,_pn_probe
  # JavaScript helpers SDL's audio calls (one resumes its audio context on the first touch),
  # read from a file as a build file would mistake their '$' for its own.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PN_WEB_DIR}/library-funcs.json"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/tools"
  ${PN_WEB_FONT_PRELOADS})

add_custom_command(TARGET palettenest POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${PN_WEB_DIR}/index.html" "${PN_SITE_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/assets/remoteconfig/live.json" "${PN_SITE_DIR}/live.json"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/assets/icons" "${PN_SITE_DIR}/icons"
  VERBATIM)
