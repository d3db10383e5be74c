# The game's fonts are Debian's, copied into res/fonts/ under the names that engine/text/Text.h gives them.

set(font_copies)
macro(sortie_font name source)
    add_custom_command(OUTPUT ${SORTIE_RES}/fonts/${name} DEPENDS /usr/share/fonts/truetype/${source}
        COMMAND cp /usr/share/fonts/truetype/${source} ${SORTIE_RES}/fonts/${name} COMMENT "Copying fonts/${name}")
    list(APPEND font_copies ${SORTIE_RES}/fonts/${name})
endmacro()

sortie_font(regular.ttf play/Play-Regular.ttf)
sortie_font(bold.ttf play/Play-Bold.ttf)
sortie_font(chinese.ttc wqy/wqy-microhei.ttc)
sortie_font(emoji.ttf noto/NotoColorEmoji.ttf)
sortie_font(icons.ttf materialdesignicons-webfont/materialdesignicons-webfont.ttf)

add_custom_target(fonts DEPENDS ${font_copies})
add_dependencies(content fonts)
