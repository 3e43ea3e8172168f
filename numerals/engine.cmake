qt_add_library(numerals STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Numerals.h ${CMAKE_CURRENT_LIST_DIR}/Numerals.cpp)
target_include_directories(numerals PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(numerals PUBLIC Qt6::Core)
