# The library's look-up by name and the cursor's read and write.
add_executable(library_core_bench ${CMAKE_CURRENT_LIST_DIR}/core_bench.cpp)
# Plain SQLite calls beside them, the floor of each figure.
find_package(SQLite3 REQUIRED)
target_link_libraries(library_core_bench PRIVATE Gamutor::Library Gamutor::Platform SQLite::SQLite3)
