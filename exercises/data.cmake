target_sources(exercises PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DataFile.h ${CMAKE_CURRENT_LIST_DIR}/DataFile.cpp)
