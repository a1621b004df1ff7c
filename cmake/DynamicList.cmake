# Writes OUT, a linker dynamic list of every dynamic symbol of MODULE (read
# with NM), so that an executable exports those it defines. Rewritten only
# when the list changes, so that the executable relinks only then.
cmake_policy(VERSION 3.25)
execute_process(COMMAND ${NM} -D --format=posix ${MODULE}
  OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
# One symbol a line: its name, its type, and more; the name is all we need.
string(REPLACE "\n" ";" names "${table}")
list(TRANSFORM names REPLACE " .*" "")
list(FILTER names EXCLUDE REGEX "^$")
# Versioned names (memcpy@GLIBC_2.14) belong to other libraries.
list(FILTER names EXCLUDE REGEX "@")
list(REMOVE_DUPLICATES names)
list(SORT names)
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "${MODULE} has no dynamic symbols")
endif()
list(JOIN names ";\n  " body)
set(text "{\n  ${body};\n};\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
