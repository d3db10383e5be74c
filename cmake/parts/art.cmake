# Pictures, models and sounds, made from art/. The tool knows what is out of date, so it simply runs every time.

sortie_sources(art_sources tools/art)
sortie_tool(sortie-art ${art_sources})
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
target_link_libraries(sortie-art PRIVATE PkgConfig::ART PkgConfig::SODIUM)

add_custom_target(art COMMAND sortie-art ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} COMMENT "Making art")
add_dependencies(content art)

# Families of pictures follow the built tables.
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/content)
    add_dependencies(art tables)
endif()
