# The browser build (emcmake cmake ...): the same libraries, built for WebAssembly from their
# Debian sources by scripts/web-libs into SHIVER_WEB_LIBS, and the header-only ones from the
# machine's own include folder, each through a folder of its own so that nothing else of
# /usr/include is seen by the WebAssembly compiler.
set(SHIVER_WEB_LIBS "" CACHE PATH "The prefix scripts/web-libs built the libraries into")
set(SHIVER_WEB_VOICES "" CACHE PATH "The voices a desktop tree spoke (its build folder's voices/)")
if(NOT EXISTS "${SHIVER_WEB_LIBS}/.complete")
  message(FATAL_ERROR "SHIVER_WEB_LIBS does not name a finished scripts/web-libs prefix: \"${SHIVER_WEB_LIBS}\"")
endif()
if(NOT EXISTS "${SHIVER_WEB_VOICES}/manifest.tsv")
  message(FATAL_ERROR "SHIVER_WEB_VOICES has no manifest.tsv: \"${SHIVER_WEB_VOICES}\" (build a desktop tree first)")
endif()
set(SHIVER_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${SHIVER_HOST_HEADERS})
foreach(dir nlohmann boost)
  file(CREATE_LINK /usr/include/${dir} ${SHIVER_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()

# The game throws and catches (a missing reference, a bad record). WebAssembly's own exceptions
# cost a call nothing until something throws; Emscripten's JavaScript-based catching sends every
# call that may throw through the page's script. scripts/web-libs builds the libraries the same
# way: the two kinds do not link together.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

function(shiver_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  foreach(lib ${ARGN})
    target_link_libraries(${name} INTERFACE ${SHIVER_WEB_LIBS}/lib/lib${lib}.a)
  endforeach()
  target_include_directories(${name} SYSTEM INTERFACE ${SHIVER_WEB_LIBS}/include)
endfunction()

shiver_web_library(SQLite::SQLite3 sqlite3)
shiver_web_library(OpenSSL::Crypto crypto)
shiver_web_library(box2d::box2d box2d)
shiver_web_library(PkgConfig::SDL2 SDL2)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${SHIVER_WEB_LIBS}/include/SDL2)
# GL comes with the compiler's own library (WebGL 2); there is nothing to load it with.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
shiver_web_library(recastnavigation Recast Detour DetourCrowd DetourTileCache)
target_include_directories(recastnavigation SYSTEM INTERFACE ${SHIVER_WEB_LIBS}/include/recastnavigation)
set(BULLET_INCLUDE_DIRS ${SHIVER_WEB_LIBS}/include/bullet)
set(BULLET_LIBRARIES ${SHIVER_WEB_LIBS}/lib/libBulletDynamics.a ${SHIVER_WEB_LIBS}/lib/libBulletCollision.a
    ${SHIVER_WEB_LIBS}/lib/libLinearMath.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${SHIVER_HOST_HEADERS})
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE ${SHIVER_HOST_HEADERS})

# The page: index.html (web/shell.html), index.js, index.wasm and index.data, which packs the
# voices and the UI font; the scenarios the tests and the web frame benchmark play sit beside
# it, read by name.
function(shiver_web_page target)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/shell.js;${CMAKE_SOURCE_DIR}/web/library.js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sTOTAL_STACK=16777216
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
    -sEXPORTED_FUNCTIONS=_main,_shiver_page_hidden,_shiver_step
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=shiver_sdl_audio
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/shell.js"
    "SHELL:--preload-file ${SHIVER_WEB_VOICES}@/voices" "SHELL:--preload-file ${font}@${font}")
  file(GLOB scenarios ${CMAKE_SOURCE_DIR}/tests/app/scenarios/*.json ${CMAKE_SOURCE_DIR}/bench/web-frame.json)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/scenarios
    COMMAND ${CMAKE_COMMAND} -E copy ${scenarios} ${CMAKE_BINARY_DIR}/scenarios/)
endfunction()
