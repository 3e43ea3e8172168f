vorsani_add_test(tst_datafile SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_datafile.cpp LIBS exercises)
vorsani_add_test(tst_shippeddata SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shippeddata.cpp LIBS exercises numerals)
