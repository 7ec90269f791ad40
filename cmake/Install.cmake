# The installed game finds its files in ../share/pellora from the program, so the whole prefix can be moved; only the
# desktop entry would then point to the old place.
set(data share/pellora)

install(TARGETS pellora pellora-host RUNTIME DESTINATION bin)
install(DIRECTORY assets/art assets/shaders ${PELLORA_ASSETS}/Audio ${PELLORA_ASSETS}/LevelData DESTINATION ${data})
install(FILES ${PELLORA_FONT_FILES} DESTINATION ${data}/fonts)
foreach(package fonts-dejavu-core fonts-league-spartan fonts-noto-color-emoji)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${data}/fonts RENAME LICENSE-${package}.txt)
endforeach()

install(FILES assets/art/icons/chip.svg DESTINATION share/icons/hicolor/scalable/apps RENAME pellora.svg)
# The entry names the program by its full path, which is known only when installing.
install(CODE "configure_file([[${PROJECT_SOURCE_DIR}/cmake/pellora.desktop.in]] [[${PROJECT_BINARY_DIR}/pellora.desktop]])")
install(FILES ${PROJECT_BINARY_DIR}/pellora.desktop DESTINATION share/applications)
