# Data pack merge against the set-based statements, and the search step.
add_executable(pack_bench ${CMAKE_CURRENT_LIST_DIR}/pack_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/mergesupport.cpp
  ${CMAKE_SOURCE_DIR}/tests/library/packfixture.cpp)
target_include_directories(pack_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/library)
target_link_libraries(pack_bench PRIVATE Gamutor::Library)
