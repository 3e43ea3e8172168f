# The bare Qt Widgets window the program's start-up and idle figures are compared with (bench.sh).
qt_add_executable(bench_bare ${CMAKE_CURRENT_LIST_DIR}/bench_bare.cpp)
target_link_libraries(bench_bare PRIVATE Qt6::Widgets)
set_target_properties(bench_bare PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The music measuring program of tools/measure, built here on the program's own media library.
qt_add_executable(bench_music ${CMAKE_SOURCE_DIR}/tools/measure/music_load.cpp)
target_link_libraries(bench_music PRIVATE media)
set_target_properties(bench_music PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
