# Checks every row of the readable seed that the default library is built from.
add_executable(library_seed_tests ${CMAKE_CURRENT_LIST_DIR}/seed_test.cpp)
target_link_libraries(library_seed_tests PRIVATE Gamutor::Theory GTest::gtest_main)
target_compile_definitions(library_seed_tests PRIVATE SEED_DIR="${CMAKE_SOURCE_DIR}/src/library/seed")
gtest_discover_tests(library_seed_tests ${GAMUTOR_GTEST_SKIP_PROPERTIES})
