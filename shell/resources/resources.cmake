# The pictures stored with the screens, rendered by tools/art. Listed here so the build embeds
# whichever of them exist; a missing one simply loads as an empty pixmap.
set(VORSANI_RESOURCE_FILES
  logo.png icon.png hand.png
  goed.png fout.png vinkje.png kruis.png
  toolbar/muziek.png toolbar/muziek2.png toolbar/help.png
  toolbar/sluiten_menu.png toolbar/sluiten.png toolbar/info.png toolbar/instellen.png)
set(_present)
foreach(f IN LISTS VORSANI_RESOURCE_FILES)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${f})
    list(APPEND _present ${f})
  endif()
endforeach()
if(_present)
  qt_add_resources(shell "pictures" PREFIX "/img" BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${_present})
endif()
