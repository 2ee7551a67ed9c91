# Installing the game like a desktop game: executables, data under share/tessera, the icon at
# the icon theme's sizes (drawn at build time by our own art code), a desktop entry, AppStream
# metadata and man pages; `uninstall` removes what the last install wrote.
#
#   cmake --install BUILD [--prefix P]        (DESTDIR honoured)
#   cmake --build BUILD --target uninstall
#
# A distribution that keeps games apart sets TESSERA_INSTALL_BINDIR=games and
# TESSERA_INSTALL_DATADIR=share/games/tessera (the Debian package does).
include(GNUInstallDirs)

set(TESSERA_APP_ID "com.tovrel.tessera" CACHE STRING "Desktop and AppStream id (the package identifier)")
set(TESSERA_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "Executables, relative to the prefix")
set(TESSERA_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tessera" CACHE STRING "Game data, relative to the prefix")

# What the executables need to know of the install: the version and where the data goes. The
# data is found relative to the executable first, so an install moved elsewhere still works.
set(TESSERA_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(_abs_bin "${CMAKE_INSTALL_PREFIX}/${TESSERA_INSTALL_BINDIR}")
set(_abs_data "${CMAKE_INSTALL_PREFIX}/${TESSERA_INSTALL_DATADIR}")
file(RELATIVE_PATH TESSERA_DATA_FROM_BIN "${_abs_bin}" "${_abs_data}")
file(CONFIGURE OUTPUT ${TESSERA_GENERATED}/tessera_build.h CONTENT
"// Written by the build (cmake/Install.cmake).
#pragma once
#define TESSERA_VERSION \"${PROJECT_VERSION}\"
#define TESSERA_DATA_DIR \"${_abs_data}\"
#define TESSERA_DATA_DIR_FROM_BIN \"${TESSERA_DATA_FROM_BIN}\"
" @ONLY)
foreach(t tessera_engine tessera_app)
  if(TARGET ${t})
    target_include_directories(${t} PRIVATE ${TESSERA_GENERATED})
  endif()
endforeach()

# Fonts: a build uses its copies in bin/fonts; an installed game asks fontconfig for the
# system's (the font packages are its dependencies), so none are installed with it.
if(TESSERA_HAVE_BACKENDS)
  pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)
  if(FONTCONFIG_FOUND)
    target_link_libraries(tessera_backends PRIVATE PkgConfig::FONTCONFIG)
    target_compile_definitions(tessera_backends PRIVATE TESSERA_HAVE_FONTCONFIG=1)
  else()
    message(WARNING "fontconfig not found: an installed game finds no fonts (run scripts/install-deps.sh)")
  endif()
endif()

# The icon maker, and the icon theme's sizes drawn with it. Anyone who needs other sizes (the
# web manifest) runs bin/tessera-icon --size N --out FILE.png.
set(TESSERA_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
if(TESSERA_HAVE_BACKENDS)
  add_executable(tessera-icon ${CMAKE_SOURCE_DIR}/tools/icon/tessera_icon.cpp)
  target_link_libraries(tessera-icon PRIVATE tessera_app)
  target_compile_options(tessera-icon PRIVATE ${TESSERA_WARNINGS})
  set(TESSERA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
  set(TESSERA_ICON_FILES)
  foreach(s ${TESSERA_ICON_SIZES})
    list(APPEND TESSERA_ICON_FILES ${TESSERA_ICON_DIR}/${s}x${s}/apps/${TESSERA_APP_ID}.png)
  endforeach()
  string(REPLACE ";" "," _sizes "${TESSERA_ICON_SIZES}")
  add_custom_command(OUTPUT ${TESSERA_ICON_FILES}
    COMMAND tessera-icon --hicolor ${TESSERA_ICON_DIR} --name ${TESSERA_APP_ID} --sizes ${_sizes}
    DEPENDS tessera-icon
    COMMENT "Drawing the application icon")
  add_custom_target(tessera_icons ALL DEPENDS ${TESSERA_ICON_FILES})
endif()

# The AppStream screenshots, drawn from the game itself into BUILD/appstream/ (`make release`
# makes them; a release publishes them at the addresses the metadata names). The same script
# runs as a test, so a change of the screens cannot break it unseen.
set(TESSERA_SHOTS_ARGS --headless --seed 1 --data-dir ${CMAKE_BINARY_DIR}/appstream-data --fresh-data
    --script ${CMAKE_SOURCE_DIR}/desktop/screenshots.txt --screenshot-dir ${CMAKE_BINARY_DIR}/appstream)
add_custom_target(appstream_screenshots
  COMMAND tessera ${TESSERA_SHOTS_ARGS}
  DEPENDS tessera
  COMMENT "Drawing the AppStream screenshots")
add_test(NAME appstream_screenshots COMMAND tessera ${TESSERA_SHOTS_ARGS})
add_test(NAME desktop_translations COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check-metadata.sh
         ${CMAKE_SOURCE_DIR} ${TESSERA_APP_ID})

tessera_split_debug(tessera)
if(TARGET tessera-levels)
  tessera_split_debug(tessera-levels)
endif()

# What is installed.
install(TARGETS tessera RUNTIME DESTINATION ${TESSERA_INSTALL_BINDIR})
if(TARGET tessera-levels)
  install(TARGETS tessera-levels RUNTIME DESTINATION ${TESSERA_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TESSERA_INSTALL_DATADIR}
        PATTERN README.md EXCLUDE)
if(SOUND_FILES)
  install(FILES ${SOUND_FILES} DESTINATION ${TESSERA_INSTALL_DATADIR}/sounds)
endif()
if(TESSERA_HAVE_BACKENDS)
  install(DIRECTORY ${TESSERA_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${TESSERA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${TESSERA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/man/tessera.6 ${CMAKE_SOURCE_DIR}/man/tessera-levels.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Uninstall (DESTDIR honoured as by the install): what an install with the same DESTDIR and
# prefix wrote, file by file, when unchanged and owned by no package; then the folders it made.
# `make install` and `make uninstall` call the same script with the prefix they are given.
add_custom_target(uninstall
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/install-tree.sh uninstall ${CMAKE_BINARY_DIR} ${CMAKE_INSTALL_PREFIX}
  COMMENT "Removing the installed files")

# Checks of the install: a DESTDIR install holds exactly the expected files, the installed
# game finds its data and plays, the desktop entry and metadata validate, uninstall leaves
# nothing behind.
add_test(NAME install_destdir
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check-install.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}
                 ${TESSERA_INSTALL_BINDIR} ${TESSERA_INSTALL_DATADIR})
set_tests_properties(install_destdir PROPERTIES RUN_SERIAL TRUE)
# The hardening flags reached the executables (the build the tests run is hardened like the
# release and the package; the sanitizer build is not).
if(TESSERA_HARDEN AND NOT TESSERA_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_test(NAME hardening COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check-hardening.sh
           $<TARGET_FILE:tessera> $<TARGET_FILE:tessera-levels>)
  set_tests_properties(hardening PROPERTIES SKIP_RETURN_CODE 77)
endif()
add_test(NAME command_lines COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check-command-lines.sh ${CMAKE_BINARY_DIR}/bin)
add_test(NAME release_versions
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check-versions.sh ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${TESSERA_APP_ID})
