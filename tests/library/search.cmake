add_executable(likematch_tests ${CMAKE_CURRENT_LIST_DIR}/likematch_test.cpp)
target_link_libraries(likematch_tests PRIVATE Gamutor::Library GTest::gtest_main)
gtest_discover_tests(likematch_tests ${GAMUTOR_GTEST_SKIP_PROPERTIES})
