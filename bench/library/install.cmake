# The Install command against the raw merge, Data1's refresh and start-up over 310,000 scales.
add_executable(install_bench ${CMAKE_CURRENT_LIST_DIR}/install_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mergesupport.cpp ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp)
target_link_libraries(install_bench PRIVATE Gamutor::MainWindow Gamutor::App Gamutor::DataPacks gamutor_test_support)
