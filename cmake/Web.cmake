# The browser build: the same sources compiled to WebAssembly with emscripten, drawn with
# WebGL 2, text, sound, input and saves through the page (src/engine/backends/web). Configured
# with emscripten's toolchain into its own folder (`make web` -> build-web/); nothing here is
# seen by the desktop build. The output folder is the site: page, script, wasm, packed assets,
# fonts, manifest, icons and the service worker that keeps it all for offline play.

set(TESSERA_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the site is written (make web: build-web/)")
set(WEB_OUT ${TESSERA_WEB_OUT})
set(WEB_SRC_DIR ${CMAKE_SOURCE_DIR}/web)
set(WEB_BACKEND_DIR ${CMAKE_SOURCE_DIR}/src/engine/backends/web)

# Every game folder, as the desktop build has them (folders that do not exist add nothing).
set(WEB_SOURCES)
foreach(dir platform framework rules content board data screens i18n ads audio_fx effects console maker app)
  file(GLOB_RECURSE f CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(APPEND WEB_SOURCES ${f})
endforeach()
file(GLOB f CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/*.cpp ${WEB_BACKEND_DIR}/*.cpp)
list(APPEND WEB_SOURCES ${f} ${CMAKE_SOURCE_DIR}/src/engine/backends/PointerRouter.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/backends/TextLayout.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX ".*/src/app/startup/main\\.cpp$")

# The JSON library is header-only: its folder alone is put on the path, not the system's headers.
find_path(NLOHMANN_DIR json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
set(NLOHMANN_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${NLOHMANN_INCLUDE})
file(CREATE_LINK ${NLOHMANN_DIR} ${NLOHMANN_INCLUDE}/nlohmann SYMBOLIC)

# Tail calls carry the engine's coroutines from one to the next (symmetric transfer). Those
# are the only tail calls made: this toolchain's optional ones (sibling calls) are wrong where
# an argument is passed by value in memory (a std::string_view through a thunk): the copy is
# made in the caller's frame, the frame is popped, and the callee's own frame overwrites it.
# The coroutines' tail calls are required ones and stay.
set(TESSERA_WEB_OPT -Oz CACHE STRING "Optimisation flags of the browser build")
set(WEB_FLAGS -fexceptions -mtail-call ${TESSERA_WEB_OPT})
set(WEB_COMPILE_FLAGS ${WEB_FLAGS} -fno-optimize-sibling-calls)
add_executable(tessera ${WEB_SOURCES})
set_target_properties(tessera PROPERTIES OUTPUT_NAME tessera SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_OUT})
# Our <coroutine> comes first: this toolchain's library has only the experimental one.
target_include_directories(tessera BEFORE PRIVATE ${WEB_BACKEND_DIR}/compat)
target_include_directories(tessera PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(tessera SYSTEM PRIVATE ${NLOHMANN_INCLUDE})
target_compile_definitions(tessera PRIVATE TESSERA_WEB=1)
# What the desktop build's install step writes for the executables: the version, and where
# the data is (in the page: the packed assets, mounted at /assets).
set(WEB_GENERATED ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${WEB_GENERATED}/tessera_build.h CONTENT
"// Written by the build (cmake/Web.cmake).
#pragma once
#define TESSERA_VERSION \"${PROJECT_VERSION}\"
#define TESSERA_DATA_DIR \"/assets\"
#define TESSERA_DATA_DIR_FROM_BIN \"assets\"
" @ONLY)
target_include_directories(tessera PRIVATE ${WEB_GENERATED})
target_compile_options(tessera PRIVATE ${WEB_COMPILE_FLAGS} -Wall -Wextra -Wno-unused-parameter
  -Wno-deprecated-experimental-coroutine)

# Assets packed into one file the page loads beside the wasm: levels, tables, settings and
# the synthesised sounds (made here as the desktop build makes them, from the same tool). Every
# sound goes as Ogg Vorbis (a tenth to a fifteenth of the WAV); the music is not in the package
# but beside the page, fetched after the first frame (an empty bg1.ogg in the package stands
# for it), so the game starts silent and the music fades in. The WAVs are kept beside the page
# too (wav/), fetched only by a browser whose decodeAudioData has no Ogg Vorbis.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Debian's Python, which has the font tools (python3-fonttools), when another comes first.
find_program(WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT WEB_PYTHON)
  set(WEB_PYTHON ${Python3_EXECUTABLE})
endif()
find_program(OGGENC oggenc REQUIRED)
set(WEB_STAGE ${CMAKE_BINARY_DIR}/stage)
set(WEB_SOUND_DIR ${CMAKE_BINARY_DIR}/sounds)
set(WEB_EFFECTS button shape-placed success result claimcoin)
set(WEB_SOUNDS ${WEB_SOUND_DIR}/bg1.wav)
foreach(n ${WEB_EFFECTS})
  list(APPEND WEB_SOUNDS ${WEB_SOUND_DIR}/${n}.wav)
endforeach()
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${WEB_SOUNDS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make-sounds.py ${WEB_SOUND_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make-sounds.py COMMENT "Synthesising sounds")
set(WEB_STAMP ${CMAKE_BINARY_DIR}/assets.stamp)
set(WEB_STAGE_SOUNDS ${WEB_STAGE}/assets/sounds)
set(WEB_ENCODE)
foreach(n ${WEB_EFFECTS})
  list(APPEND WEB_ENCODE COMMAND ${OGGENC} -Q -q 2 -o ${WEB_STAGE_SOUNDS}/${n}.ogg ${WEB_SOUND_DIR}/${n}.wav
       COMMAND ${CMAKE_COMMAND} -E rm -f ${WEB_STAGE_SOUNDS}/${n}.wav)
endforeach()
add_custom_command(OUTPUT ${WEB_STAMP}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${WEB_STAGE}/assets
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_STAGE_SOUNDS} ${WEB_OUT}/music ${WEB_OUT}/wav
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WEB_STAGE_SOUNDS}/bg1.wav
  ${WEB_ENCODE}
  COMMAND ${OGGENC} -Q -q 2 -o ${WEB_OUT}/music/bg1.ogg ${WEB_SOUND_DIR}/bg1.wav
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_SOUNDS} ${WEB_OUT}/wav
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WEB_STAGE_SOUNDS}/bg1.ogg
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_STAGE_SOUNDS}/bg1.ogg
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_STAMP}
  DEPENDS ${WEB_ASSET_FILES} ${WEB_SOUNDS} COMMENT "Staging assets")
add_custom_target(tessera_web_assets DEPENDS ${WEB_STAMP})
add_dependencies(tessera tessera_web_assets)

target_link_options(tessera PRIVATE ${WEB_FLAGS}
  -sENVIRONMENT=web -sMODULARIZE=0 -sEXIT_RUNTIME=0
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sDISABLE_EXCEPTION_CATCHING=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tessera_pointer,_tessera_resize,_tessera_lifecycle,_tessera_fonts_changed,_tessera_query,_tessera_storage_failed,_tessera_back,_tessera_key
  -sEXPORTED_RUNTIME_METHODS=callMain,UTF8ToString,stringToUTF8,lengthBytesUTF8,FS
  --js-library ${WEB_BACKEND_DIR}/library_tessera.js
  --preload-file ${WEB_STAGE}/assets@/assets)
set_property(TARGET tessera APPEND PROPERTY LINK_DEPENDS ${WEB_BACKEND_DIR}/library_tessera.js ${WEB_STAMP})

# Fonts as web fonts: the desktop build's files for Latin and Cyrillic, Arabic, Thai, Hebrew
# and (loaded only when a CJK language is chosen and the device has none) CJK, each cut down to
# the characters the translation table and the numbers use, as WOFF2 (web/subset-fonts.py).
set(WEB_FONTS NotoSans-Regular.ttf NotoSansArabic-Regular.ttf NotoSansThai-Regular.ttf
    NotoSansHebrew-Regular.ttf wqy-microhei.ttc)
set(WEB_FONT_PATHS)
foreach(fname ${WEB_FONTS})
  string(MAKE_C_IDENTIFIER "WEB_FONT_${fname}" var)
  find_file(${var} ${fname} PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto opentype/noto truetype/wqy
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND WEB_FONT_PATHS ${${var}})
endforeach()
set(WEB_TABLE ${CMAKE_SOURCE_DIR}/assets/i18n/Language.csv)
set(WEB_FONT_OUT ${WEB_OUT}/fonts/sans.woff2 ${WEB_OUT}/fonts/arabic.woff2 ${WEB_OUT}/fonts/thai.woff2
    ${WEB_OUT}/fonts/hebrew.woff2 ${WEB_OUT}/fonts/cjk.woff2)
add_custom_command(OUTPUT ${WEB_FONT_OUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_OUT}/fonts
  COMMAND ${WEB_PYTHON} ${WEB_SRC_DIR}/subset-fonts.py ${WEB_TABLE} ${WEB_OUT}/fonts ${WEB_FONT_PATHS}
  DEPENDS ${WEB_SRC_DIR}/subset-fonts.py ${WEB_TABLE} COMMENT "Cutting the web fonts to the game's characters")
add_custom_target(tessera_web_fonts ALL DEPENDS ${WEB_FONT_OUT})
# The fonts' licence texts go beside them: the copyright files of the Debian packages the fonts
# come from (Noto: SIL Open Font Licence 1.1; WenQuanYi Micro Hei: Apache 2.0 or GPL 3 with the
# font exception). Not part of what the page caches: nobody's first visit waits for them.
set(WEB_FONT_LICENCES)
foreach(entry "fonts-noto-core|LICENSE-Noto.txt" "fonts-wqy-microhei|LICENSE-WenQuanYi.txt")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 name)
  if(EXISTS /usr/share/doc/${package}/copyright)
    list(APPEND WEB_FONT_LICENCES COMMAND ${CMAKE_COMMAND} -E copy_if_different
         /usr/share/doc/${package}/copyright ${WEB_OUT}/fonts/${name})
  else()
    message(WARNING "no licence text for the ${package} font (/usr/share/doc/${package}/copyright)")
  endif()
endforeach()
if(WEB_FONT_LICENCES)
  add_custom_target(tessera_web_font_licences ALL ${WEB_FONT_LICENCES})
  add_dependencies(tessera_web_font_licences tessera_web_fonts)
endif()

# The page shell, manifest and icons; then the service worker, which lists every file of
# the site with a hash of their contents, so a changed build replaces the cached one.
file(GLOB WEB_SHELL CONFIGURE_DEPENDS ${WEB_SRC_DIR}/*)
add_custom_target(tessera_web_site ALL
  COMMAND ${WEB_PYTHON} ${WEB_SRC_DIR}/make-site.py ${WEB_SRC_DIR} ${WEB_OUT}
  DEPENDS ${WEB_SHELL} COMMENT "Writing the page, manifest, icons and service worker")
add_dependencies(tessera_web_site tessera tessera_web_fonts)
