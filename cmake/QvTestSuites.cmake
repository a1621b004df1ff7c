# One ctest test per GoogleTest suite, not per case: a sanitizer test
# process spends about 1.5 s loading the game library before its first
# case, which per case was two thirds of the whole test run. A suite runs
# its cases in one process, in their order, so a suite is also the unit a
# fault shows in; `--gtest_filter` on the program still runs one case.
#
# qv_test_suites(TARGET [TIMEOUT_PER_CASE s]) lists the program's suites
# after every link and registers each as `<Suite>` (a parameterised one as
# `<Prefix>/<Suite>`), with a time limit that grows with its cases.
function(qv_test_suites target)
  cmake_parse_arguments(S "" "TIMEOUT_PER_CASE" "" ${ARGN})
  if(NOT S_TIMEOUT_PER_CASE)
    set(S_TIMEOUT_PER_CASE 60)
  endif()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${list_file}
            -DPER_CASE=${S_TIMEOUT_PER_CASE} -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/QvListSuites.cmake
    BYPRODUCTS ${list_file}
    VERBATIM)
  # Until the program is built its suites are unknown: ctest then shows one
  # failing test in their place rather than stopping on the missing list.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE ${include_file}
    "if(EXISTS \"${list_file}\")\n"
    "  include(\"${list_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
