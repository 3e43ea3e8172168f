# The pictures stored with the screens, rendered by tools/art. Listed here so the build embeds
# whichever of them exist; a missing one simply loads as an empty pixmap.
set(VORSANI_RESOURCE_FILES
  logo.png icon.png hand.png
  goed.png fout.png vinkje.png kruis.png
  toolbar/muziek.png toolbar/muziek2.png toolbar/help.png
  toolbar/sluiten_menu.png toolbar/sluiten.png toolbar/info.png toolbar/instellen.png
  # sharper twins that Qt picks on high-density screens
  goed@2x.png fout@2x.png vinkje@2x.png kruis@2x.png
  toolbar/muziek@2x.png toolbar/muziek2@2x.png toolbar/help@2x.png
  toolbar/sluiten_menu@2x.png toolbar/sluiten@2x.png toolbar/info@2x.png toolbar/instellen@2x.png)
set(_present)
foreach(f IN LISTS VORSANI_RESOURCE_FILES)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${f})
    list(APPEND _present ${CMAKE_CURRENT_LIST_DIR}/${f})
  endif()
endforeach()
if(_present)
  qt_add_resources(shell "pictures" PREFIX "/img" BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${_present})
endif()
