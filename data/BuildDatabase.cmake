# cmake -DDBBUILD=<tool> -DOUTPUT=<database> -DSOURCES=<a.sql|b.sql|...> -P BuildDatabase.cmake
#
# Builds one database of the main folder from its SQL files, in the order
# given, with the build tool dbbuild (src/common/tools/dbbuild.cpp): a
# connection that knows the program's collation ESNOCASE, which the name
# columns declare and the sqlite3 shell does not have. The database is made beside its final name
# and renamed over it only when every file ran, so a failed build never
# leaves a half-made database where the program would open it. The journal
# is off while building (nothing to roll back into: a failure discards the
# file); the finished file uses SQLite's default rollback journal, as every
# database of the program must.
if(NOT DBBUILD OR NOT OUTPUT OR NOT SOURCES)
  message(FATAL_ERROR "BuildDatabase.cmake: DBBUILD, OUTPUT and SOURCES are required")
endif()
string(REPLACE "|" ";" sources "${SOURCES}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(building "${OUTPUT}.building")
file(REMOVE "${building}" "${building}-journal")
foreach(source IN LISTS sources)
  execute_process(
    COMMAND "${DBBUILD}" "${building}" "${source}"
    RESULT_VARIABLE rc
    OUTPUT_QUIET
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE "${building}")
    message(FATAL_ERROR "${source}: ${err}")
  endif()
endforeach()
file(RENAME "${building}" "${OUTPUT}")
