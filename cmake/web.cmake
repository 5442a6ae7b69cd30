# The browser build (emcmake cmake; scripts/web/build.sh runs it). The same engine, platform and
# game sources as the desktop, linked against the SDL family built for the browser
# (scripts/web/build-deps.sh); the platform layer's browser parts (src/platform/web/) replace the
# desktop's network client, network check and entry point. Produces sketchfill.html with its .js,
# .wasm, .data (assets and fonts) and the worker script for threads.
set(SKETCHFILL_WEB_PREFIX "" CACHE PATH "Where scripts/web/build-deps.sh installed the browser's libraries")
set(SKETCHFILL_WEB_POOL_THREADS 20 CACHE STRING "Threads started with the page: the game runs 13 by level 1 (services, ads, logs), video adds one at a time")
if(NOT SKETCHFILL_WEB_PREFIX)
  message(FATAL_ERROR "SKETCHFILL_WEB_PREFIX is not set; build the browser version with `make web`")
endif()

# Threads need every object built for shared memory; the game throws and catches (parsers, CLI).
add_compile_options(-pthread -fexceptions)
# The toolchain's C++ library (libc++ 13) lacks a few C++20 headers and conversions; the compat
# folder supplies them. Its coroutine types are libc++'s pre-standard ones, which clang 14 flags.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# The engine's routines hand control from one coroutine to the next (symmetric transfer), which
# clang 14 compiles for WebAssembly only as tail calls: the page needs a browser with them
# (Chrome and Android's browser 112, Firefox 121, Safari 18.2 on the Mac, iPhone and iPad).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
add_link_options(-pthread -fexceptions)

find_package(SDL2 REQUIRED CONFIG PATHS ${SKETCHFILL_WEB_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
# SDL2_image decodes PNG with its built-in stb decoder here, but its package file asks for libpng
# whenever PNG is on; an empty stand-in answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG PATHS ${SKETCHFILL_WEB_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
# SDL2_ttf's package file looks for freetype again: the one built beside it.
set(FREETYPE_LIBRARY ${SKETCHFILL_WEB_PREFIX}/lib/libfreetype.a CACHE FILEPATH "")
set(FREETYPE_INCLUDE_DIR_ft2build ${SKETCHFILL_WEB_PREFIX}/include/freetype2 CACHE PATH "")
set(FREETYPE_INCLUDE_DIR_freetype2 ${SKETCHFILL_WEB_PREFIX}/include/freetype2 CACHE PATH "")
find_package(SDL2_ttf REQUIRED CONFIG PATHS ${SKETCHFILL_WEB_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(SDL2_mixer REQUIRED CONFIG PATHS ${SKETCHFILL_WEB_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

file(GLOB_RECURSE SKETCHFILL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER SKETCHFILL_SOURCES EXCLUDE REGEX
     "/src/app/main\\.cpp$|/src/platform/(CurlHttpClient|CurlUrlParser|InterfaceReachability)\\.cpp$")
add_executable(sketchfill ${SKETCHFILL_SOURCES})
set_target_properties(sketchfill PROPERTIES SUFFIX ".html")
# The header-only libraries come from the build's own include folder (copies of Debian's headers),
# never from the host's /usr/include.
target_include_directories(sketchfill PRIVATE ${CMAKE_SOURCE_DIR}/src ${SKETCHFILL_WEB_PREFIX}/include)
target_link_libraries(sketchfill PRIVATE
  SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static
  ${SKETCHFILL_WEB_PREFIX}/lib/libgif.a ${SKETCHFILL_WEB_PREFIX}/lib/libcrypto.a)

set(WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/page)
set(WEB_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf)
set(WEB_PRELOAD "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
foreach(font ${WEB_FONTS})
  list(APPEND WEB_PRELOAD "SHELL:--preload-file ${WEB_FONT_DIR}/${font}@/fonts/${font}")
endforeach()
target_link_options(sketchfill PRIVATE
  ${WEB_PRELOAD}
  "SHELL:--shell-file ${WEB_PAGE_DIR}/shell.html"
  "SHELL:--pre-js ${WEB_PAGE_DIR}/storage.js"
  "SHELL:--pre-js ${WEB_PAGE_DIR}/frameloop.js"
  -lidbfs.js
  # Debian's emscripten cannot run its HTML minifier (it hands it a nested argument list).
  -sMINIFY_HTML=0
  -sFETCH=1
  # SDL's sound starts with the page's first touch, click or key (autoResumeAudioContext) and
  # calls the mixer back through dynCall (the list is a file: make would mangle its dollars).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_PAGE_DIR}/library-functions.json
  -sFORCE_FILESYSTEM=1
  # The page's script and its test read the game's files (saves) through Module.FS.
  "-sEXPORTED_RUNTIME_METHODS=[FS]"
  -sENVIRONMENT=web,worker
  -sPTHREAD_POOL_SIZE=${SKETCHFILL_WEB_POOL_THREADS}
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sMAXIMUM_MEMORY=1073741824)
# The page is linked again when its page files or the assets change.
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET sketchfill APPEND PROPERTY LINK_DEPENDS
  ${WEB_PAGE_DIR}/shell.html ${WEB_PAGE_DIR}/storage.js ${WEB_PAGE_DIR}/frameloop.js ${WEB_ASSET_FILES})
