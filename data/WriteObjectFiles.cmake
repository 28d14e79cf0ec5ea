# cmake -DSQLITE3=<shell> -DANSICONV=<tool> -DDATABASE=<TD560R04.MDB> -DOUTPUT_DIR=<_PRN folder> -P WriteObjectFiles.cmake
#
# Writes the print module's object dictionary, "OBJ_OBJ.TXT" (one object
# name a line) and "OBJ_PRO.TXT" (one property a line, the 22 columns of
# "OBJETOS" joined by "|"), from the built reference database, so that the
# dictionary has one source: the rows of "OBJETOS". The lines come in the
# order the main program's database storage reads them (by object, then
# by "ORDEN"), a Null as the empty text. The shell writes UTF-8 and the
# program's converter turns it into Windows-1252 with CRLF line ends; a
# file is replaced only when both steps succeeded.
foreach(var SQLITE3 ANSICONV DATABASE OUTPUT_DIR)
  if(NOT ${var})
    message(FATAL_ERROR "WriteObjectFiles.cmake: ${var} is required")
  endif()
endforeach()
file(MAKE_DIRECTORY "${OUTPUT_DIR}")

set(columns "\"OBJETO\", \"ORDEN\", \"CAMPO\", \"DES_CAS\", \"DES_EUS\", \"TIPO\", \"OBLIGATORIO\", \"VAL_DEF\", \"NUM\", \"TAG\", \"CONTADOR\", \"PARTIDA\", \"SUBPARTIDA\", \"TIPO_DATO\", \"DECIMALES\", \"TIPO_EXT\", \"LON_EXT\", \"TIPO_SAL\", \"LON_SAL\", \"ADMITE_NEG\", \"CONTADOR_ALTERNATIVO\", \"MODALIDAD\"")
set(queries
  "OBJ_OBJ.TXT|SELECT DISTINCT \"OBJETO\" FROM \"OBJETOS\" ORDER BY \"OBJETO\""
  "OBJ_PRO.TXT|SELECT ${columns} FROM \"OBJETOS\" ORDER BY \"OBJETO\", \"ORDEN\"")

foreach(entry IN LISTS queries)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${entry}" ${start} -1 query)
  set(utf8 "${OUTPUT_DIR}/${name}.utf8")
  execute_process(
    COMMAND "${SQLITE3}" -bail -batch -readonly -noheader "${DATABASE}" ".mode list" ".separator |" "${query}"
    OUTPUT_FILE "${utf8}"
    RESULT_VARIABLE rc
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE "${utf8}")
    message(FATAL_ERROR "${DATABASE}: ${err}")
  endif()
  execute_process(COMMAND "${ANSICONV}" "${utf8}" "${OUTPUT_DIR}/${name}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(REMOVE "${utf8}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: ${err}")
  endif()
endforeach()
