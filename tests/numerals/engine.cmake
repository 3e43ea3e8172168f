vorsani_add_test(tst_numerals SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_numerals.cpp LIBS numerals)
