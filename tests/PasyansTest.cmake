# SPDX-License-Identifier: MIT
# pasyans_add_test(<name> SOURCES <files...> [LIBS <targets...>] [DISPLAY])
# A plain test runs on Qt's offscreen platform; a DISPLAY test runs on a real
# X server that the test command starts (tests/run-under-xvfb.sh).
function(pasyans_add_test name)
  cmake_parse_arguments(arg "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${arg_LIBS})
  if(arg_DISPLAY)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/run-under-xvfb.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS display)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
