# The information screen: seven touch buttons, six teaching texts and "De Omzetter".
target_sources(explain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/InfoModel.h ${CMAKE_CURRENT_LIST_DIR}/InfoModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmInfo.h ${CMAKE_CURRENT_LIST_DIR}/frmInfo.cpp)
target_link_libraries(explain PUBLIC converter)
