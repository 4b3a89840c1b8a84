# Data pack merge against the set-based statements, and the search step.
add_executable(pack_bench ${CMAKE_CURRENT_LIST_DIR}/pack_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/mergesupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/packfixture.cpp)
target_link_libraries(pack_bench PRIVATE Gamutor::Library Gamutor::Search gamutor_test_support)
