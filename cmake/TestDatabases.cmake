# rd_add_test_databases(TEST SOURCES <dir>/<name>.sql ...)
#   Fixture databases of a test program, built from SQL of the test's own the
#   way data/ builds the program's databases (data/BuildDatabase.cmake, the
#   sqlite3 shell): <name>.sql becomes the SQLite file <name> in the test's
#   binary folder "fixtures", so TIPOS.mdb.sql builds TIPOS.mdb. The test
#   program depends on them and finds the folder in RD_FIXTURE_DIR. Tests copy
#   a fixture before they write to it.
include_guard(GLOBAL)

function(rd_add_test_databases test)
  if(NOT TARGET ${test})
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  find_program(RD_SQLITE3_SHELL sqlite3 REQUIRED)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/fixtures")
  set(outputs)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    get_filename_component(name "${source}" NAME)
    string(REGEX REPLACE "\\.sql$" "" name "${name}")
    set(output "${folder}/${name}")
    add_custom_command(OUTPUT "${output}"
      COMMAND "${CMAKE_COMMAND}" "-DSQLITE3=${RD_SQLITE3_SHELL}" "-DOUTPUT=${output}" "-DSOURCES=${source}"
              -P "${CMAKE_SOURCE_DIR}/data/BuildDatabase.cmake"
      DEPENDS "${source}" "${CMAKE_SOURCE_DIR}/data/BuildDatabase.cmake"
      COMMENT "Building test database ${name}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  add_custom_target(${test}_databases DEPENDS ${outputs})
  add_dependencies(${test} ${test}_databases)
  target_compile_definitions(${test} PRIVATE RD_FIXTURE_DIR="${folder}")
endfunction()
