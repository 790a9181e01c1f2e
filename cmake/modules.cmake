# rv_engine_module(NAME DEPS ...): a library engine_NAME from engine/NAME/*.cpp.
# A folder with no .cpp yet (header-only or not started) becomes an interface library.
function(rv_engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/${name}/*.cpp)
  set(target engine_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Every test runs with the player's data folder sent into the build folder, should it miss its own
# scratch folder; tests/CMakeLists.txt clears that folder before the tests and fails the run when
# any test wrote there.
set(RV_TEST_USER_DATA ${CMAKE_BINARY_DIR}/test-user-data)
set(RV_TEST_PROPERTIES ENVIRONMENT "XDG_DATA_HOME=${RV_TEST_USER_DATA}" FIXTURES_REQUIRED rv_user_data)

# rv_test(NAME SOURCE_DIR LIBS ...): one GoogleTest executable per test folder.
function(rv_test name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(RUNTIME_DATA_TARGETS)
    add_dependencies(${name} ${RUNTIME_DATA_TARGETS})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ${RV_TEST_PROPERTIES})
endfunction()
