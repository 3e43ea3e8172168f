# Cost of one help-window tick, and a small program that shows one help window for
# screenshots and for measuring its CPU share (see help_cpu.sh).
add_executable(bench_help ${CMAKE_CURRENT_LIST_DIR}/bench_help.cpp)
target_link_libraries(bench_help PRIVATE explain benchmark::benchmark)
set_target_properties(bench_help PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# Lives beside the program so that it reads the help texts from the Data folder there.
qt_add_executable(help_demo ${CMAKE_CURRENT_LIST_DIR}/help_demo.cpp)
target_link_libraries(help_demo PRIVATE explain)
add_dependencies(help_demo assets)
target_compile_definitions(bench_help PRIVATE VORSANI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
