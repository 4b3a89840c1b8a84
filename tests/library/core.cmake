# The library's connections, look-ups, schema and the seed-to-library build.
gamutor_add_qtest(library_core_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/scalelibrary_test.cpp
  LIBS Gamutor::Library Gamutor::Platform Gamutor::Theory
  ENV "GAMUTOR_SEED_LIBRARY=${GAMUTOR_SEED_LIBRARY}"
      "GAMUTOR_MKLIBRARY=$<TARGET_FILE:mklibrary>"
      "GAMUTOR_INSTALL_LIBRARY_SCRIPT=${CMAKE_SOURCE_DIR}/src/library/tools/installlibrary.cmake")
target_include_directories(library_core_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform)
add_dependencies(library_core_test mklibrary gamutor_default_library)
