# rd_add_body(NAME SOURCES ... [DEPENDS target ...] [PRIVATE_HEADERS h ...])
#   One library body: a static library named NAME from the given sources.
#   Only src/ is on the include path, so code includes "body/Header.h".
#   PRIVATE_HEADERS names the headers no other body may include
#   (scripts/check_layers.py reads them, with DEPENDS, from this call).
function(rd_add_body name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_HEADERS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# rd_add_test(NAME SOURCES ... [DEPENDS target ...] [LABELS ...] [PLATFORM spec])
#   One GoogleTest executable under the body's tests/ folder. Every test runs
#   on Qt's offscreen platform with the built main folder known to it, and is
#   labelled with its body (the folder it is added from), so that
#   `ctest -L <body>` runs one body's tests. PLATFORM replaces the platform
#   spec "offscreen", e.g. with screens of a fixed size:
#   "offscreen:configfile=<json file>".
function(rd_add_test name)
  if(NOT RD_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "PLATFORM" "SOURCES;DEPENDS;LABELS" ${ARGN})
  if(NOT ARG_PLATFORM)
    set(ARG_PLATFORM offscreen)
  endif()
  get_filename_component(body "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(labels ${body} ${ARG_LABELS})
  list(REMOVE_DUPLICATES labels)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    RD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RD_PROGRAM_DIR="${RD_PROGRAM_DIR}"
    RD_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
    RD_COMMON_HELPERS_DIR="${CMAKE_BINARY_DIR}/src/common/helpers")
  # Tests read the built main folder; data/ is added after the bodies, and
  # add_dependencies resolves the name when the build is generated.
  add_dependencies(${name} program_layout)
  if(TARGET common_test_helpers)
    add_dependencies(${name} common_test_helpers)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${ARG_PLATFORM}" LABELS "${labels}")
endfunction()
