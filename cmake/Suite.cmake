# hradla_program(<name> LIBRARY ... HEADER ... FACTORY ... SHOWS ... SHOWS_EN ... CS ... EN ...): one
# program of the suite; see cmake/Programs.cmake. Collected here, made into the registry
# and the links of the program folder in app/.
function(hradla_program name)
  cmake_parse_arguments(ARG "" "LIBRARY;HEADER;FACTORY;SHOWS;SHOWS_EN;CS;EN;OPTION;VALUES;OPTION_HELP;VARIANT" "" ${ARGN})
  foreach(field LIBRARY HEADER FACTORY SHOWS SHOWS_EN CS EN)
    if(NOT ARG_${field})
      message(FATAL_ERROR "hradla_program(${name}): ${field} is missing")
    endif()
  endforeach()
  get_property(known GLOBAL PROPERTY HRADLA_PROGRAMS)
  if(name IN_LIST known)
    message(FATAL_ERROR "hradla_program(${name}) is declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY HRADLA_PROGRAMS ${name})
  if(ARG_OPTION AND NOT (ARG_VALUES AND ARG_OPTION_HELP AND ARG_VARIANT))
    message(FATAL_ERROR "hradla_program(${name}): OPTION needs VALUES, OPTION_HELP and VARIANT")
  endif()
  foreach(field LIBRARY HEADER FACTORY SHOWS SHOWS_EN CS EN OPTION VALUES OPTION_HELP VARIANT)
    set_property(GLOBAL PROPERTY HRADLA_PROGRAM_${name}_${field} "${ARG_${field}}")
  endforeach()
endfunction()

# Reads field <field> of program <name> into <out>.
function(hradla_program_field out name field)
  get_property(value GLOBAL PROPERTY HRADLA_PROGRAM_${name}_${field})
  set(${out} "${value}" PARENT_SCOPE)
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
    set_property(GLOBAL APPEND PROPERTY SUITE_UNIT_TESTS ${name})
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
