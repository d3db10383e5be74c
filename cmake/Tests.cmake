# One GoogleTest program for all rules and formats, and one CTest entry for each journey.

find_package(GTest REQUIRED)
include(GoogleTest)

sortie_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/screens/") # test screens belong to the driver
sortie_program(sortie-tests SOURCES ${test_sources} WHOLE client sandbox)
target_link_libraries(sortie-tests PRIVATE GTest::gtest engine-libraries content-build drive)
target_precompile_headers(sortie-tests PRIVATE ${SORTIE_COMMON_HEADERS} <gtest/gtest.h>)
add_dependencies(sortie-tests sortie sortie-sandbox) # one suite runs the real programs
gtest_discover_tests(sortie-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

file(GLOB journeys CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/journeys/*.journey)
foreach(journey IN LISTS journeys)
    get_filename_component(name ${journey} NAME_WE)
    add_test(NAME journey.${name} COMMAND sortie-drive ${journey})
    set_tests_properties(journey.${name} PROPERTIES TIMEOUT 600)
endforeach()

# Drawing the screens must not change what a journey meets: these play again with pictures, where a screen that the
# next touch leaves soon and a popup that opens late would tell.
foreach(name IN ITEMS draws tutorial)
    add_test(NAME journey.${name}.shots
             COMMAND sortie-drive --shots ${CMAKE_BINARY_DIR}/journey-shots/${name}
                     ${CMAKE_SOURCE_DIR}/tests/journeys/${name}.journey)
    set_tests_properties(journey.${name}.shots PROPERTIES TIMEOUT 600)
endforeach()

# A copy that never finishes drawing is ended, and says so; the journey goes on without its picture.
add_test(NAME journey.drawing_copies.shots
         COMMAND sortie-drive --shots ${CMAKE_BINARY_DIR}/journey-shots/drawing_copies
                 ${CMAKE_SOURCE_DIR}/tests/journeys/drawing_copies.journey)
set_tests_properties(journey.drawing_copies.shots PROPERTIES TIMEOUT 300
                     PASS_REGULAR_EXPRESSION "SampleWorker was not drawn: its copy had not drawn it after"
                     FAIL_REGULAR_EXPRESSION "FAILED|ERROR")
