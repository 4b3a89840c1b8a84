gamutor_add_qtest(pack_import_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_test.cpp ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp
  LIBS Gamutor::Library)
target_include_directories(pack_import_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# A merge killed halfway: the test runs the merge in this helper and kills it.
add_executable(pack_import_child ${CMAKE_CURRENT_LIST_DIR}/pack_import_child.cpp)
target_link_libraries(pack_import_child PRIVATE Gamutor::Library gamutor_test_support)
gamutor_add_qtest(pack_kill_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/pack_kill_test.cpp ${CMAKE_CURRENT_LIST_DIR}/killharness.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp
  LIBS Gamutor::Library)
target_include_directories(pack_kill_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(pack_kill_tests PRIVATE PACK_IMPORT_CHILD="$<TARGET_FILE:pack_import_child>")
add_dependencies(pack_kill_tests pack_import_child)
