# SPDX-License-Identifier: MIT
# pasyans_add_test(<name> SOURCES <files...> [LIBS <targets...>] [DISPLAY])
# A plain test runs on Qt's offscreen platform; a DISPLAY test runs on a real
# X server that the test command starts (tests/run-under-xvfb.sh).
# Qt wants a private runtime folder; tests get one of their own.
set(PASYANS_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${PASYANS_TEST_RUNTIME_DIR})
file(CHMOD ${PASYANS_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(pasyans_add_test name)
  cmake_parse_arguments(arg "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test pasyans_testsupport ${arg_LIBS})
  if(arg_DISPLAY)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/run-under-xvfb.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS display ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=120000")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${PASYANS_TEST_RUNTIME_DIR}")
  endif()
endfunction()
