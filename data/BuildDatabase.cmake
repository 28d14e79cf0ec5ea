# cmake -DSQLITE3=<shell> -DOUTPUT=<database> -DSOURCES=<a.sql|b.sql|...> -P BuildDatabase.cmake
#
# Builds one database of the main folder from its SQL files, in the order
# given, with the sqlite3 shell. The database is made beside its final name
# and renamed over it only when every file ran, so a failed build never
# leaves a half-made database where the program would open it. The journal
# is off while building (nothing to roll back into: a failure discards the
# file); the finished file uses SQLite's default rollback journal, as every
# database of the program must.
#
# Each file runs in its own folder, so a file's ".import --csv x.csv" reads
# the CSV beside it. The shell reports a CSV row of too few or too many
# fields, or one whose insert failed, on its error output and goes on with
# exit code 0; any error output therefore fails the build, so no row of a
# shipped list is dropped silently.
if(NOT SQLITE3 OR NOT OUTPUT OR NOT SOURCES)
  message(FATAL_ERROR "BuildDatabase.cmake: SQLITE3, OUTPUT and SOURCES are required")
endif()
string(REPLACE "|" ";" sources "${SOURCES}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(building "${OUTPUT}.building")
file(REMOVE "${building}" "${building}-journal")
foreach(source IN LISTS sources)
  get_filename_component(source_folder "${source}" DIRECTORY)
  execute_process(
    COMMAND "${SQLITE3}" -bail -batch "${building}"
            "PRAGMA journal_mode=OFF" "PRAGMA synchronous=OFF" "PRAGMA foreign_keys=ON"
            ".read \"${source}\""
    WORKING_DIRECTORY "${source_folder}"
    RESULT_VARIABLE rc
    OUTPUT_QUIET
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    file(REMOVE "${building}")
    message(FATAL_ERROR "${source}: ${err}")
  endif()
endforeach()
file(RENAME "${building}" "${OUTPUT}")
