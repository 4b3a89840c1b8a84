# The library's look-up by name and the cursor's read and write.
add_executable(library_core_bench ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
target_link_libraries(library_core_bench PRIVATE Gamutor::Library Gamutor::Platform)
