# toonbooth_library(NAME <target> [FOLDERS <folder>...] [DEPS ...])
#   A static library of every .cpp in the calling folder (not its subfolders), or in each of
#   FOLDERS (relative to the calling folder).
#   Include paths start at the repository root: #include "platform/graphics/CGImage.h".
#   Under platform/, scripts/check-layers reads NAME, FOLDERS and DEPS: a folder includes only
#   headers of its own library and of the libraries that library depends on.
function(toonbooth_library)
  cmake_parse_arguments(ARG "" "NAME" "FOLDERS;DEPS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources})
    target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS})
  else()
    # Header-only so far.
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# toonbooth_test(NAME <target> [DEPS ...])
#   A GoogleTest program of every .cpp in the calling folder, registered with CTest.
function(toonbooth_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE TOONBOOTH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # Parameterised tests are named by their name generators; without NO_PRETTY_VALUES CMake
  # appends a dump of the parameter's bytes, which differs from build to build.
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "TOONBOOTH_TESTING=1")
endfunction()

# toonbooth_benchmark(NAME <target> SOURCES ... [DEPS ...])
function(toonbooth_benchmark)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(NOT TOONBOOTH_BENCHMARKS)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} test_support benchmark::benchmark)
  target_compile_definitions(${ARG_NAME} PRIVATE TOONBOOTH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
