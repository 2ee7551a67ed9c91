# Release builds (`make release`): link-time optimisation when asked, and the executables'
# symbols split off into NAME.debug beside them (a debugger finds them through the
# executable's debug link), so what is installed stays small.
option(TESSERA_LTO "Link-time optimisation" OFF)
option(TESSERA_SPLIT_DEBUG "Build with symbols and split them off into bin/NAME.debug" OFF)

if(TESSERA_LTO)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT TESSERA_IPO_OK OUTPUT TESSERA_IPO_WHY LANGUAGES CXX)
  if(TESSERA_IPO_OK)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  else()
    message(WARNING "link-time optimisation is not available: ${TESSERA_IPO_WHY}")
  endif()
endif()

if(TESSERA_SPLIT_DEBUG)
  add_compile_options(-g)
endif()

# Called for each installed executable once it exists.
function(tessera_split_debug target)
  if(NOT TESSERA_SPLIT_DEBUG)
    return()
  endif()
  if(NOT CMAKE_OBJCOPY)
    message(WARNING "objcopy not found: ${target} keeps its symbols")
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}> $<TARGET_FILE_NAME:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Splitting the symbols of ${target} into $<TARGET_FILE_NAME:${target}>.debug"
    VERBATIM)
endfunction()

# GCC 12 at -O3 reports -Wrestrict on std::string concatenation inlined from libstdc++ (a
# known false positive); the -O2 builds the tests run keep the warning.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict)
endif()
