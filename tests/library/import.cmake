gamutor_add_qtest(pack_import_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_test.cpp ${CMAKE_CURRENT_LIST_DIR}/packfixture.cpp
  LIBS Gamutor::Library)
target_include_directories(pack_import_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
