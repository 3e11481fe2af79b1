# suite_program(<name> SOURCES ...): one program of the suite, installed beside the rest.
function(suite_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE kit prebuilt_art)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
endfunction()

# suite_test(<name> SOURCES ... [LIBS ...] [E2E]): a GoogleTest program under CTest.
# Window tests render offscreen; E2E tests drive the installed programs under Xvfb.
function(suite_test name)
  cmake_parse_arguments(ARG "E2E" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS})
  if(ARG_E2E)
    target_link_libraries(${name} PRIVATE e2e_support)
    set(labels e2e)
    set(env "SUITE_BIN_DIR=${SUITE_STAGE_BIN}")
    set(serial TRUE)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    set(labels unit)
    set(env "QT_QPA_PLATFORM=offscreen")
    set(serial FALSE)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}" RUN_SERIAL ${serial}
    DISCOVERY_TIMEOUT 30
    DISCOVERY_MODE PRE_TEST)
endfunction()
