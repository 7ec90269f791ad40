# <build>/assets holds all that the game loads: links to the art, shaders and fonts, and what the generators make.
set(PELLORA_ASSETS ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${PELLORA_ASSETS}/fonts)
foreach(folder art shaders)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${PELLORA_ASSETS}/${folder} SYMBOLIC)
endforeach()

foreach(font LeagueSpartan-ExtraBold.otf LeagueSpartan-SemiBold.otf DejaVuSans-Bold.ttf NotoColorEmoji.ttf)
  string(MAKE_C_IDENTIFIER "PELLORA_FONT_${font}" found)
  find_file(${found} ${font} REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/dejavu truetype/noto)
  file(CREATE_LINK ${${found}} ${PELLORA_ASSETS}/fonts/${font} SYMBOLIC)
  list(APPEND PELLORA_FONT_FILES ${${found}})
endforeach()
