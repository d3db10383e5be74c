# Hand-written resources are used as they stand. Tables and texts are sources of the content build instead.

file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/res/*)
list(FILTER resources EXCLUDE REGEX "^(tables|texts)/")
set(copies)
foreach(resource IN LISTS resources)
    add_custom_command(OUTPUT ${SORTIE_RES}/${resource} DEPENDS ${CMAKE_SOURCE_DIR}/res/${resource}
        COMMAND cp ${CMAKE_SOURCE_DIR}/res/${resource} ${SORTIE_RES}/${resource} COMMENT "Copying ${resource}")
    list(APPEND copies ${SORTIE_RES}/${resource})
endforeach()
add_custom_target(resources DEPENDS ${copies})
add_dependencies(content resources)
