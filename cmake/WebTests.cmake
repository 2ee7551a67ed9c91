# The browser version's tests in ctest: one emscripten build (web_build, into build-web/ as
# `make web` makes it), then the tests that drive the system's Chromium against it. Each
# skips with a message (exit 77) only when emscripten, Chromium or the npm driver is missing.
option(TESSERA_WEB_TESTS "Build the browser version and test it in Chromium" ON)
if(NOT TESSERA_WEB_TESTS)
  return()
endif()

set(WEB_SITE ${CMAKE_SOURCE_DIR}/build-web)
set(WEB_RUN ${CMAKE_SOURCE_DIR}/tests/web/run.js)
find_program(NODE_EXE node)

set(WEB_ICON_TOOL "")
if(TARGET tessera-icon)
  set(WEB_ICON_TOOL $<TARGET_FILE:tessera-icon>)
endif()
add_test(NAME web_build COMMAND bash -c
  "command -v emcmake >/dev/null || { echo 'SKIPPED: emscripten is missing (scripts/install-deps.sh installs it)'; exit 77; }; TESSERA_ICON='${WEB_ICON_TOOL}' exec bash '${CMAKE_SOURCE_DIR}/scripts/build-web.sh' '${WEB_SITE}'")
set_tests_properties(web_build PROPERTIES FIXTURES_SETUP web_site SKIP_RETURN_CODE 77 TIMEOUT 1800)

# The site ships its fonts' licence texts beside them.
add_test(NAME web_font_licences COMMAND bash -c
  "test -f '${WEB_SITE}/index.html' || { echo 'SKIPPED: no site was built'; exit 77; }; for f in LICENSE-Noto.txt LICENSE-WenQuanYi.txt; do grep -qi 'licen' '${WEB_SITE}/fonts/'$f || { echo \"no \$f in the site's fonts/\"; exit 1; }; done")
set_tests_properties(web_font_licences PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77)

function(tessera_web_test name)
  if(NODE_EXE)
    add_test(NAME web_${name} COMMAND ${NODE_EXE} ${WEB_RUN} ${WEB_SITE} ${ARGN})
  else()
    add_test(NAME web_${name} COMMAND bash -c "echo 'SKIPPED: node is missing'; exit 77")
  endif()
  # One browser at a time: each Chromium with WebGL on the CPU is heavy, and several at once
  # on a loaded machine only make every one of them slow.
  set_tests_properties(web_${name} PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77 TIMEOUT 900
                       RESOURCE_LOCK chromium)
endfunction()

file(GLOB WEB_PLAY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/play_*.txt)
set(WEB_SCRIPT_NAMES)
foreach(s ${WEB_PLAY_SCRIPTS})
  get_filename_component(n ${s} NAME)
  list(APPEND WEB_SCRIPT_NAMES ${n})
endforeach()
tessera_web_test(scenarios scenario ${WEB_SCRIPT_NAMES} screens_pack.txt screens_pack_ar.txt)
tessera_web_test(pointer pointer)
tessera_web_test(phone phone)
tessera_web_test(reload reload)
tessera_web_test(wake wake)
tessera_web_test(links links)
tessera_web_test(serve serve)
tessera_web_test(update update)
# Every text of the 18 languages has its glyphs in the page's cut-down fonts.
find_program(WEB_TEST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT WEB_TEST_PYTHON)
  set(WEB_TEST_PYTHON python3)
endif()
add_test(NAME web_fonts COMMAND ${WEB_TEST_PYTHON} ${CMAKE_SOURCE_DIR}/tests/web/font_coverage.py ${WEB_SITE}
         ${CMAKE_SOURCE_DIR}/assets/i18n/Language.csv)
set_tests_properties(web_fonts PROPERTIES FIXTURES_REQUIRED web_site SKIP_RETURN_CODE 77)
tessera_web_test(back back)
tessera_web_test(offline offline)
tessera_web_test(sound sound)
tessera_web_test(compare compare $<TARGET_FILE:tessera>)
set_tests_properties(web_compare PROPERTIES DEPENDS web_build)
