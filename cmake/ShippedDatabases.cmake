# rd_shipped_database_sources(<name> <out-var>)
#   The SQL files that build the shipped database <name> of the main folder,
#   in the order they run: data/db/<name>.sql, then the files in
#   data/db/<name>.d/ in name order, so that each table's rows can live in a
#   file of their own. data/CMakeLists.txt builds the main folder with it
#   and cmake/TestDatabases.cmake the fixtures made from a shipped database.
#   Their CSV files (rd_shipped_database_data) are dependencies only.
include_guard(GLOBAL)

function(rd_shipped_database_sources name out)
  set(db "${CMAKE_SOURCE_DIR}/data/db")
  if(NOT EXISTS "${db}/${name}.sql")
    message(FATAL_ERROR "no shipped database ${name} (data/db/${name}.sql)")
  endif()
  file(GLOB files CONFIGURE_DEPENDS "${db}/${name}.d/*.sql")
  list(SORT files)
  set(${out} "${db}/${name}.sql" ${files} PARENT_SCOPE)
endfunction()

# rd_shipped_database_data(<name> <out-var>)
#   The CSV files in data/db/<name>.d/ that its SQL files import: not run
#   themselves, but a changed CSV rebuilds the database.
function(rd_shipped_database_data name out)
  file(GLOB files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/db/${name}.d/*.csv")
  set(${out} ${files} PARENT_SCOPE)
endfunction()
