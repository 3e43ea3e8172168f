# "De Omzetter": a plain model over the numeral engine and the thin panel that shows it.
qt_add_library(converter STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ConverterModel.h ${CMAKE_CURRENT_LIST_DIR}/ConverterModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fraConverteren.h ${CMAKE_CURRENT_LIST_DIR}/fraConverteren.cpp)
target_include_directories(converter PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(converter PUBLIC numerals shell Qt6::Widgets)
