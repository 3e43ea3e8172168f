# Exercise 1 (type the answer) and exercise 4 (choose it from a list): models and screens.
target_sources(exercises PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SeriesCommon.h ${CMAKE_CURRENT_LIST_DIR}/SeriesCommon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Vorsani1Model.h ${CMAKE_CURRENT_LIST_DIR}/Vorsani1Model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Vorsani4Model.h ${CMAKE_CURRENT_LIST_DIR}/Vorsani4Model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeriesScreen.h ${CMAKE_CURRENT_LIST_DIR}/SeriesScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmVorsani1.h ${CMAKE_CURRENT_LIST_DIR}/frmVorsani1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmVorsani4.h ${CMAKE_CURRENT_LIST_DIR}/frmVorsani4.cpp)
