# Runs one scripted playthrough and compares its JSON lines with the expected
# ones. Inputs: GAME, CATALOG, SCRIPT, EXPECTED, ROOT (repository), DATA (a
# fresh data folder). Directives in the script's comments:
#   # content: DIR      content folder relative to the repository (default tests/e2e/content)
#   # args: ...         more command-line options for the game
#   # server: DIR [OVERLAY]  run against a fresh devserver serving DIR (relative to
#                       the repository) as downloadable content, with OVERLAY's files laid
#                       over it as a content update; {SERVER} in args is its address
set(content "tests/e2e/content")
set(extra_args "")
set(server_content "")
file(STRINGS "${SCRIPT}" directives REGEX "^# (content|args|server):")
foreach(d IN LISTS directives)
  if(d MATCHES "^# content: *(.*)$")
    set(content "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# args: *(.*)$")
    separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# server: *(.*)$")
    set(server_content "${CMAKE_MATCH_1}")
  endif()
endforeach()

execute_process(COMMAND "${CATALOG}" "${ROOT}/${content}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the catalog of ${content} could not be built")
endif()
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(prefix "")
if(server_content)
  separate_arguments(server_args UNIX_COMMAND "${server_content}")
  list(GET server_args 0 served)
  set(prefix "${ROOT}/scripts/with-devserver.sh" "${DEVSERVER}" "${DATA}/server" "${ROOT}/${served}")
  list(LENGTH server_args n)
  if(n GREATER 1)
    list(GET server_args 1 overlay)
    list(APPEND prefix "${ROOT}/${overlay}" "${CATALOG}")
  endif()
  list(APPEND prefix --)
endif()
execute_process(
  COMMAND ${prefix} "${GAME}" --headless --seed 1 --data-dir "${DATA}" --content "${ROOT}/${content}"
          --script "${SCRIPT}" ${extra_args}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
file(WRITE "${DATA}/output.jsonl" "${out}")
file(WRITE "${DATA}/game.log" "${err}")
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- got ---\n${out}\n--- log ---\n${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\n${err}")
endif()
