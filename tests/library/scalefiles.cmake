# The readers of scale files, the merge of their scales and a merge killed halfway. The scale
# list of Debian's tuxguitar package is taken, once, into the build folder by a fixture test.
set(GAMUTOR_SCALE_LIST_DIR ${CMAKE_BINARY_DIR}/testdata/tuxguitar)
add_test(NAME fetch_scale_list
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/fetch_scale_list.sh ${GAMUTOR_SCALE_LIST_DIR})
set_tests_properties(fetch_scale_list PROPERTIES FIXTURES_SETUP scale_list TIMEOUT 300)
set(GAMUTOR_SCALE_LIST_ENV "GAMUTOR_SCALE_LIST=${GAMUTOR_SCALE_LIST_DIR}/scales.xml")

gamutor_add_qtest(scalefiles_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scalefiles_test.cpp
  LIBS Gamutor::Library
  ENV ${GAMUTOR_SCALE_LIST_ENV})
set_tests_properties(scalefiles_tests PROPERTIES FIXTURES_REQUIRED scale_list)

gamutor_add_qtest(scaleimport_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scaleimport_test.cpp ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp
  LIBS Gamutor::Library
  ENV ${GAMUTOR_SCALE_LIST_ENV} "GAMUTOR_SEED_LIBRARY=${GAMUTOR_SEED_LIBRARY}")
target_include_directories(scaleimport_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_tests_properties(scaleimport_tests PROPERTIES FIXTURES_REQUIRED scale_list)
add_dependencies(scaleimport_tests gamutor_default_library)

# An import killed halfway: the test runs the write in this helper and kills it.
add_executable(scaleimport_child ${CMAKE_CURRENT_LIST_DIR}/scaleimport_child.cpp)
target_link_libraries(scaleimport_child PRIVATE Gamutor::Library)
gamutor_add_qtest(scaleimport_kill_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scaleimport_kill_test.cpp ${CMAKE_CURRENT_LIST_DIR}/killharness.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp
  LIBS Gamutor::Library)
target_include_directories(scaleimport_kill_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(scaleimport_kill_tests PRIVATE SCALEIMPORT_CHILD="$<TARGET_FILE:scaleimport_child>")
add_dependencies(scaleimport_kill_tests scaleimport_child)

# The readers' libFuzzer targets, built with clang when it is installed. The tests here only
# replay the seeds; tests/library/run_fuzz.sh <build dir> [seconds] fuzzes for a while.
find_program(GAMUTOR_CLANGXX NAMES clang++ clang++-14)
if(GAMUTOR_CLANGXX)
  include(ExternalProject)
  ExternalProject_Add(scalefile_fuzzers
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/fuzz
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/fuzz
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${GAMUTOR_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DGAMUTOR_SOURCE_DIR=${CMAKE_SOURCE_DIR} "-DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}"
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD OFF)
  foreach(reader scalelist scala)
    file(GLOB seeds CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz/seeds/${reader}/*)
    add_test(NAME ${reader}_fuzz_seeds COMMAND ${CMAKE_CURRENT_BINARY_DIR}/fuzz/fuzz_${reader} ${seeds})
  endforeach()
endif()
