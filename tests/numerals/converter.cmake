vorsani_add_test(tst_converter SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_converter.cpp LIBS converter)
