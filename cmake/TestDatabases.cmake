# Fixture databases of a test program, built the way data/ builds the
# program's databases (data/BuildDatabase.cmake, the sqlite3 shell) into the
# test's binary folder "fixtures". The test program depends on them and finds
# the folder in RD_FIXTURE_DIR. Tests copy a fixture before they write to it.
#
# rd_add_test_databases(TEST SOURCES <dir>/<name>.sql ...)
#   A database of the test's own SQL: <name>.sql becomes the SQLite file
#   <name>, so TIPOS.mdb.sql builds TIPOS.mdb.
#
# rd_add_test_shipped_database(TEST NAME <name> OVERLAY <file>.sql)
#   The shipped database <name> (data/db/<name>.sql and the files of its .d/) with the
#   test's overlay run after it: the tests read the rows the program ships,
#   and the overlay adds only what those rows cannot show.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/ShippedDatabases.cmake")

# DATA names files the SQL reads (CSV) that are not run themselves.
function(rd_test_database_command test name)
  find_program(RD_SQLITE3_SHELL sqlite3 REQUIRED)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/fixtures")
  set(output "${folder}/${name}")
  cmake_parse_arguments(ARG "" "" "DATA" ${ARGN})
  set(sources ${ARG_UNPARSED_ARGUMENTS})
  string(REPLACE ";" "|" joined "${sources}")
  add_custom_command(OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DSQLITE3=${RD_SQLITE3_SHELL}" "-DOUTPUT=${output}" "-DSOURCES=${joined}"
            -P "${CMAKE_SOURCE_DIR}/data/BuildDatabase.cmake"
    DEPENDS ${sources} ${ARG_DATA} "${CMAKE_SOURCE_DIR}/data/BuildDatabase.cmake"
    COMMENT "Building test database ${name}"
    VERBATIM)
  if(NOT TARGET ${test}_databases)
    add_custom_target(${test}_databases)
    add_dependencies(${test} ${test}_databases)
    target_compile_definitions(${test} PRIVATE RD_FIXTURE_DIR="${folder}")
  endif()
  string(MAKE_C_IDENTIFIER "${test}_${name}" unique)
  add_custom_target(${unique} DEPENDS "${output}")
  add_dependencies(${test}_databases ${unique})
endfunction()

function(rd_add_test_databases test)
  if(NOT TARGET ${test})
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    get_filename_component(name "${source}" NAME)
    string(REGEX REPLACE "\\.sql$" "" name "${name}")
    rd_test_database_command(${test} "${name}" "${source}")
  endforeach()
endfunction()

function(rd_add_test_shipped_database test)
  if(NOT TARGET ${test})
    return()
  endif()
  cmake_parse_arguments(ARG "" "NAME;OVERLAY" "" ${ARGN})
  rd_shipped_database_sources("${ARG_NAME}" sources)
  rd_shipped_database_data("${ARG_NAME}" csv)
  get_filename_component(overlay "${ARG_OVERLAY}" ABSOLUTE)
  rd_test_database_command(${test} "${ARG_NAME}" ${sources} "${overlay}" DATA ${csv})
endfunction()
