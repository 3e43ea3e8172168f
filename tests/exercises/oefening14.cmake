# Exercise 1 (type the answer) and exercise 4 (choose it from a list).
vorsani_add_test(tst_vorsani1model SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vorsani1model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oefening14_fakes.h LIBS exercises)
vorsani_add_test(tst_vorsani4model SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_vorsani4model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oefening14_fakes.h LIBS exercises)
vorsani_add_test(tst_frmvorsani14 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_frmvorsani14.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oefening14_fakes.h LIBS exercises)
