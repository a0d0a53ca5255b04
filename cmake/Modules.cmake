# Helpers that keep every folder's CMakeLists.txt to a line or two.

function(apply_project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every library is instrumented for the fuzzers; only the fuzz targets link the fuzzer's main.
# Without UndefinedBehaviorSanitizer: clang 14 cannot build the coroutines with all three (the
# sanitized test build covers it).
if(FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address -g)
  add_link_options(-fsanitize=address)
endif()

# game_module(NAME DIRS dir... DEPS target...)
# A static library from every .cpp under the given folders (relative to the calling folder).
function(game_module name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS .)
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  apply_project_warnings(${name})
endfunction()

# game_tests(NAME DIR dir DEPS target...)
# One test executable from every .cpp in a folder of tests/, registered with CTest test by test.
function(game_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data" ASSET_DIR="${ASSET_OUTPUT_DIR}")
  apply_project_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen")
endfunction()

# build_time_tool(TOOL TARGET COMMENT text)
# The executable TOOL (from main.cpp, linked to TOOL_core) and the target TARGET that runs it once
# at build time to write its files into the build's assets.
function(build_time_tool tool target)
  cmake_parse_arguments(ARG "" "COMMENT" "" ${ARGN})
  add_executable(${tool} main.cpp)
  target_link_libraries(${tool} PRIVATE ${tool}_core)
  apply_project_warnings(${tool})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${tool} --out ${ASSET_OUTPUT_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool}
    COMMENT "${ARG_COMMENT}")
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()

# Adds every folder below the calling one that has a CMakeLists.txt (one library each).
function(add_child_folders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
