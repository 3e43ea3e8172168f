# Timing of the numeral engine over the whole range 1..3999.
add_executable(bench_numerals ${CMAKE_CURRENT_LIST_DIR}/bench_numerals.cpp)
target_link_libraries(bench_numerals PRIVATE numerals benchmark::benchmark)
set_target_properties(bench_numerals PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
