# Runs one scripted playthrough and compares its JSON lines with the expected
# ones. Inputs: GAME, CATALOG, SCRIPT, EXPECTED, ROOT (repository), DATA (a
# fresh data folder). Directives in the script's comments:
#   # content: DIR      content folder relative to the repository (default tests/e2e/content)
#   # args: ...         more command-line options for the game
#   # server: DIR [OVERLAY]  run against a fresh devserver serving DIR (relative to
#                       the repository) as downloadable content, with OVERLAY's files laid
#                       over it as a content update; {SERVER} in args is its address
#   # server-stopped: yes   the server is down until the script signals "start-server"
#                       (it answers "server-started" once it listens)
#   # server-corrupt: FILE  the served FILE no longer matches the served catalog
#   # server-script: JSON   the server's reply script (tools/devserver/README.md), e.g.
#                       {"content/scenes/HallRoom.json": {"bytesPerSecond": 20}}
#   # before: OTHER.qvs  runs OTHER (next to this script) first, on the same data folder
#                       and server files, with these directives; it must succeed
#   # requests: yes     the server's requests during this run follow the output as
#                       "# server: ENDPOINT STATUS [FILE]" lines
#   # overlay: DIR...   the content folder with these folders' files laid over it, in
#                       order (a test city over the game's content); a server serving
#                       the content folder serves the same merged files
#   # game: test        the game built with the test-only component types (TESTGAME)
#   # data: DIR         the data folder starts with DIR's files (a returning player's save)
#   # window: yes       the game runs in its window (SDL's offscreen driver, no display
#                       needed) from the data folder, so `screenshot FILE` lands there;
#                       on real time, so screen points are not compared
#   # png: FILE ARGS... after the run, the screenshot FILE is checked by PNGCHECK with
#                       ARGS (--colours N, --ink X Y W H RRGGBB, --no-ink X Y W H RRGGBB,
#                       --blank X Y W H, --same/--differ X Y W H X2 Y2 W2 H2: two boxes
#                       show the same picture or not); one line per check
#   # time-limit: N     each run (server and game) must end within N seconds of real
#                       time (default 120)
#   # guide: yes        the new-player guide runs; otherwise the guide root is laid over
#                       by an empty one (tests/e2e/noguide), so no guide manager exists
#   # events: A B...    the analytics events with these ids that the run sent to the
#                       SDK follow the output as "# event: ID COUNT" lines, in order
set(content "tests/e2e/content")
set(extra_args "")
set(server_content "")
set(server_options "")
set(before "")
set(requests OFF)
set(overlays "")
set(data_seed "")
set(window OFF)
set(png_checks "")
set(time_limit 120)
set(guide OFF)
set(loose_fields "")
set(event_ids "")
file(STRINGS "${SCRIPT}" directives
     REGEX "^# (content|args|server|server-stopped|server-corrupt|server-script|before|requests|overlay|game|data|window|png|time-limit|guide|events):")
foreach(d IN LISTS directives)
  if(d MATCHES "^# content: *(.*)$")
    set(content "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# args: *(.*)$")
    separate_arguments(extra_args UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# server: *(.*)$")
    set(server_content "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# server-stopped: *yes$")
    list(APPEND server_options "--stopped-until-signal" "${DATA}/signals")
  elseif(d MATCHES "^# server-corrupt: *(.*)$")
    list(APPEND server_options "--corrupt" "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# server-script: *(.*)$")
    list(APPEND server_options "--script" "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# time-limit: *([0-9]+)$")
    set(time_limit "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# before: *(.*)$")
    get_filename_component(dir "${SCRIPT}" DIRECTORY)
    set(before "${dir}/${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# requests: *yes$")
    set(requests ON)
  elseif(d MATCHES "^# overlay: *(.*)$")
    separate_arguments(overlays UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# data: *(.*)$")
    set(data_seed "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# window: *yes$")
    set(window ON)
  elseif(d MATCHES "^# png: *(.*)$")
    string(REPLACE ";" " " check "${CMAKE_MATCH_1}")
    list(APPEND png_checks "${check}")
  elseif(d MATCHES "^# guide: *yes$")
    set(guide ON)
  elseif(d MATCHES "^# events: *(.*)$")
    separate_arguments(event_ids UNIX_COMMAND "${CMAKE_MATCH_1}")
  elseif(d MATCHES "^# game: *test$")
    if(NOT TESTGAME)
      message(FATAL_ERROR "this script needs the test game, which this build lacks")
    endif()
    set(GAME "${TESTGAME}")
  endif()
endforeach()

if(NOT guide)
  list(APPEND overlays "tests/e2e/noguide")
endif()
set(content_dir "${ROOT}/${content}")
if(overlays)
  # Kept beside the data folder so a failed run can be looked at.
  set(content_dir "${DATA}.content")
  file(REMOVE_RECURSE "${content_dir}")
  file(COPY "${ROOT}/${content}/" DESTINATION "${content_dir}")
  # Each file copied outright: file(COPY) would skip one whose time stamp
  # matches the file it replaces, as files of one checkout often do.
  foreach(o IN LISTS overlays)
    file(GLOB_RECURSE files RELATIVE "${ROOT}/${o}" "${ROOT}/${o}/*")
    foreach(f IN LISTS files)
      get_filename_component(dir "${content_dir}/${f}" DIRECTORY)
      file(MAKE_DIRECTORY "${dir}")
      file(COPY_FILE "${ROOT}/${o}/${f}" "${content_dir}/${f}")
    endforeach()
  endforeach()
endif()

execute_process(COMMAND "${CATALOG}" "${content_dir}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the catalog of ${content} could not be built")
endif()
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
if(data_seed)
  file(COPY "${ROOT}/${data_seed}/" DESTINATION "${DATA}")
endif()
set(prefix "")
if(server_content)
  separate_arguments(server_args UNIX_COMMAND "${server_content}")
  list(GET server_args 0 served)
  set(served_dir "${ROOT}/${served}")
  if(served STREQUAL content)
    set(served_dir "${content_dir}")
  endif()
  set(prefix "${ROOT}/scripts/with-devserver.sh" ${server_options} "${DEVSERVER}" "${DATA}/server" "${served_dir}")
  list(LENGTH server_args n)
  if(n GREATER 1)
    list(GET server_args 1 overlay)
    list(APPEND prefix "${ROOT}/${overlay}" "${CATALOG}")
  endif()
  list(APPEND prefix --)
endif()

set(mode --headless)
set(run_dir "${CMAKE_CURRENT_BINARY_DIR}")
if(window)
  # The software renderer draws the same pixels on every machine; without
  # framebuffer acceleration no EGL driver is loaded (it leaks at exit).
  set(mode "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
           SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
  set(run_dir "${DATA}")
endif()

function(run_game script out_var err_var rc_var)
  if(window)
    set(command ${prefix} ${mode} "${GAME}")
  else()
    set(command ${prefix} "${GAME}" ${mode})
  endif()
  execute_process(
    COMMAND ${command} --seed 1 --data-dir "${DATA}" --content "${content_dir}"
            --script "${script}" ${extra_args}
    WORKING_DIRECTORY "${run_dir}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT ${time_limit})
  if(rc MATCHES "timeout")
    message(FATAL_ERROR "${script} did not end within ${time_limit} s (${rc})\n${out}\n${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

if(before)
  run_game("${before}" out err rc)
  file(WRITE "${DATA}/before.jsonl" "${out}")
  file(WRITE "${DATA}/before.log" "${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the earlier run ${before} exited with ${rc}\n${out}\n${err}")
  endif()
  file(REMOVE "${DATA}/server/server.log")
endif()

run_game("${SCRIPT}" out err rc)
if(requests AND EXISTS "${DATA}/server/server.log")
  # One line per request: the endpoint, the status and, for content, the file.
  file(STRINGS "${DATA}/server/server.log" lines REGEX "^devserver: [A-Za-z]+ [0-9]+ ")
  foreach(l IN LISTS lines)
    if(l MATCHES "^devserver: (content) ([0-9]+) ([^ ]+)")
      string(APPEND out "# server: ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}\n")
    elseif(l MATCHES "^devserver: ([A-Za-z]+) ([0-9]+) ")
      string(APPEND out "# server: ${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\n")
    endif()
  endforeach()
endif()
if(event_ids AND EXISTS "${DATA}/desktop_sdk_events.jsonl")
  file(STRINGS "${DATA}/desktop_sdk_events.jsonl" lines)
  foreach(l IN LISTS lines)
    if(l MATCHES "\"eventID\":\"([^\"]*)\",\"countInfo\":\"([^\"]*)\"")
      set(id "${CMAKE_MATCH_1}")
      set(count "${CMAKE_MATCH_2}")
      list(FIND event_ids "${id}" at)
      if(at GREATER -1)
        string(APPEND out "# event: ${id} ${count}\n")
      endif()
    endif()
  endforeach()
endif()
file(WRITE "${DATA}/output.jsonl" "${out}")
file(WRITE "${DATA}/game.log" "${err}")
file(READ "${EXPECTED}" expected)
if(window)
  # A window runs on real time: where a dragged view comes to rest (and so
  # the screen points of what lies in it) may differ by a pixel from run to
  # run. Points and stroke counts are not compared there.
  list(APPEND loose_fields x y strokes)
endif()
if(loose_fields)
  list(JOIN loose_fields "|" alternatives)
  foreach(v out expected)
    string(REGEX REPLACE "\"(${alternatives})\":-?[0-9.]+," "" ${v} "${${v}}")
  endforeach()
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- got ---\n${out}\n--- log ---\n${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\n${err}")
endif()
foreach(check IN LISTS png_checks)
  separate_arguments(args UNIX_COMMAND "${check}")
  list(POP_FRONT args png)
  execute_process(COMMAND "${PNGCHECK}" "${DATA}/${png}" ${args}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  file(APPEND "${DATA}/png-checks.txt" "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the screenshot ${png} fails its check:\n${out}${err}")
  endif()
endforeach()
# Passed: the copies of the content (tens of MB each, for a failure to be
# looked at) go; the output, the logs and the save stay.
if(overlays)
  file(REMOVE_RECURSE "${content_dir}")
endif()
file(REMOVE_RECURSE "${DATA}/server/content")
