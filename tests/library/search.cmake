add_executable(likematch_tests ${CMAKE_CURRENT_LIST_DIR}/likematch_test.cpp)
target_link_libraries(likematch_tests PRIVATE Gamutor::Library GTest::gtest_main)
gtest_discover_tests(likematch_tests ${GAMUTOR_GTEST_SKIP_PROPERTIES})

gamutor_add_qtest(search_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_test.cpp ${CMAKE_CURRENT_LIST_DIR}/packfixture.cpp
  LIBS Gamutor::Library)
target_include_directories(search_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# The dialogue on the real main window.
gamutor_add_qtest(search_dialogue_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_dialogue_test.cpp ${CMAKE_CURRENT_LIST_DIR}/packfixture.cpp
  LIBS Gamutor::MainWindow Gamutor::App Gamutor::Editor)
target_include_directories(search_dialogue_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
