# What a start maps. Inputs: GAME (the game beside its window module),
# CONTENT (a content folder), DATA (a fresh scratch folder), CHECK:
#   headless  a headless start that quits at once maps none of the window's
#             libraries (SDL and its image, font and sound codecs)
#   no-module a copy of the game with no window module beside it, asked for
#             a window, says so and fails, even when the working folder and
#             the library path hold the real module
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
file(WRITE "${DATA}/quit.qvs" "")
set(args --data-dir "${DATA}/game" --content "${CONTENT}" --script "${DATA}/quit.qvs")

if(CHECK STREQUAL "headless")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs "${GAME}" --headless ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the headless start failed (${rc}):\n${out}\n${err}")
  endif()
  # Every library the loader mapped, at start or later by dlopen.
  string(REGEX MATCHALL "file=[^ \t\n]+" loaded "${err}")
  list(TRANSFORM loaded REPLACE "^file=" "")
  list(REMOVE_DUPLICATES loaded)
  if(NOT loaded MATCHES "libc\\.so")
    message(FATAL_ERROR "LD_DEBUG=libs listed no libraries; this check cannot see them:\n${err}")
  endif()
  set(window "")
  foreach(lib IN LISTS loaded)
    if(lib MATCHES "libSDL2|qorvadine-window|fontconfig|freetype|png|jpeg|tiff|webp|avif|ogg|vorbis|FLAC|opus|mpg123|modplug|xmp|fluidsynth|libX|xcb|wayland|asound|pulse|decor")
      list(APPEND window "${lib}")
    endif()
  endforeach()
  if(window)
    list(JOIN window "\n  " shown)
    message(FATAL_ERROR "the headless game mapped window libraries:\n  ${shown}")
  endif()
  list(LENGTH loaded count)
  message(STATUS "a headless start maps ${count} libraries, none of the window's")
elseif(CHECK STREQUAL "no-module")
  get_filename_component(folder "${GAME}" DIRECTORY)
  get_filename_component(name "${GAME}" NAME)
  file(COPY "${GAME}" DESTINATION "${DATA}/alone")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                          "LD_LIBRARY_PATH=${folder}" "${DATA}/alone/${name}" ${args}
                  WORKING_DIRECTORY "${folder}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "qorvadine: the window backend is missing \\([^\n]*${DATA}/alone/qorvadine-window\\.so")
    message(FATAL_ERROR "expected exit 2 and the missing module named, got ${rc}:\n${out}\n${err}")
  endif()
else()
  message(FATAL_ERROR "unknown CHECK ${CHECK}")
endif()
