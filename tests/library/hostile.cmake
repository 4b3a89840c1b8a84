# Packs made to hurt: views, virtual tables, computed fields, long values, the library itself.
gamutor_add_qtest(pack_hostile_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostilepack_test.cpp ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp
  LIBS Gamutor::Library Gamutor::Platform)
target_include_directories(pack_hostile_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
