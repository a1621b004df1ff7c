# The shipped game's link, in an optimised build without sanitizers: the
# executable `qorvadine` is linked from the floors' archives, whole as
# everywhere (each QV_COMPONENT registration is a static initialiser, which
# the linker keeps as a root), instead of against the shared library
# qv_game, which the tests, benchmarks and tools keep. Sections nothing
# reaches are dropped, and the executable exports only the symbols its window
# module names: exporting every symbol, as a shared library of the whole game
# does, made the loader resolve some 58,000 relocations by name at each
# start, a third of a start that quits at once.
#
# Included once the `qorvadine` target is defined.

set(qv_optimised_build OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT QV_SANITIZE
   AND NOT QV_FUZZ)
  set(qv_optimised_build ON)
endif()
option(QV_SHIPPED_LINK "Link the game executable from the floors' archives" ${qv_optimised_build})
if(NOT QV_SHIPPED_LINK)
  return()
endif()

# -O2 rather than -O3: 22 MB of code instead of 31 MB, so less to map and
# page in at a start (a city playthrough's peak resident set fell by 8 MB),
# and no slower a start. Everything of the build shares the level, so that
# the benchmarks time what ships.
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# Every floor's code in sections of its own, so that the linker can drop
# what the executable never reaches.
get_property(qv_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(t IN LISTS qv_targets)
  get_target_property(type ${t} TYPE)
  if(type MATCHES "^(STATIC|OBJECT)_LIBRARY$")
    target_compile_options(${t} PRIVATE -ffunction-sections -fdata-sections)
  endif()
endforeach()

# The module's dynamic symbols, undefined and defined: the executable
# exports those of them it defines, so that the module calls into the one
# engine of the process and shares its inline variables and type
# information with it.
set(qv_exports ${CMAKE_BINARY_DIR}/qorvadine.exports)
add_custom_command(
  OUTPUT ${qv_exports}
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:qv_window> -DOUT=${qv_exports}
          -P ${CMAKE_CURRENT_LIST_DIR}/DynamicList.cmake
  DEPENDS qv_window ${CMAKE_CURRENT_LIST_DIR}/DynamicList.cmake
  COMMENT "Listing the symbols the window module takes from the game")
add_custom_target(qv_game_exports DEPENDS ${qv_exports})

set_target_properties(qorvadine PROPERTIES LINK_LIBRARIES "" ENABLE_EXPORTS OFF
  LINK_DEPENDS ${qv_exports})
target_link_libraries(qorvadine PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,qv_app>" qv_warnings)
add_dependencies(qorvadine qv_game_exports)
# Ends without the static destructors (app/main.cpp).
target_compile_definitions(qorvadine PRIVATE QV_SHIPPED_GAME)
target_link_options(qorvadine PRIVATE LINKER:--gc-sections LINKER:--dynamic-list=${qv_exports})
# The relocations left are relative ones; packed, the loader reads a few
# kilobytes for them instead of megabytes.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" QV_PACK_RELATIVE_RELOCS)
if(QV_PACK_RELATIVE_RELOCS)
  target_link_options(qorvadine PRIVATE LINKER:-z,pack-relative-relocs)
endif()
