target_sources(explain PRIVATE ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.h ${CMAKE_CURRENT_LIST_DIR}/HelpWindow.cpp)
