# The help windows: one window class for all six screens, the scrolling model and the text reader.
target_sources(explain PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HelpText.h ${CMAKE_CURRENT_LIST_DIR}/HelpText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpScroll.h ${CMAKE_CURRENT_LIST_DIR}/HelpScroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpFrameHints.h ${CMAKE_CURRENT_LIST_DIR}/HelpFrameHints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.h ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp)

# On X11 the window asks the window manager itself for a title bar without boxes (libxcb1-dev).
find_library(VORSANI_XCB_LIBRARY xcb)
find_path(VORSANI_XCB_INCLUDE xcb/xcb.h)
if(VORSANI_XCB_LIBRARY AND VORSANI_XCB_INCLUDE)
  target_compile_definitions(explain PRIVATE VORSANI_HAVE_XCB)
  target_include_directories(explain PRIVATE ${VORSANI_XCB_INCLUDE})
  target_link_libraries(explain PRIVATE ${VORSANI_XCB_LIBRARY})
endif()
