# The help windows: scrolling, colours, passes, the close button, the registry of open windows,
# reading help files; and a check of the six shipped help texts.
vorsani_add_test(test_help SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_help.cpp LIBS explain)
vorsani_add_test(test_helptexts SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_helptexts.cpp LIBS explain)
