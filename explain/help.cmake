# The help windows: one window class for all six screens, the scrolling model and the text reader.
target_sources(explain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpText.h ${CMAKE_CURRENT_LIST_DIR}/HelpText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpScroll.h ${CMAKE_CURRENT_LIST_DIR}/HelpScroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.h ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp)
