# Airspace: the CUB format, zones and their database, the text parser base,
# the map projection, and the active-airspace warnings (which read the
# airspace settings).
fs_sources(navdata
  Common/Application/CUBReader.cpp
  Common/Application/AbstractAirspaceParser.cpp
  Common/Application/Airspace32.cpp
  Common/Application/Airspace32Map.cpp
)
fs_sources(settings
  Common/Application/ActiveAirspace.cpp
)

fs_test(airspace_tests
  SOURCES
    tests/Common/Application/support/CubImage.cpp
    tests/Common/Application/CUBReaderTest.cpp
    tests/Common/Application/AbstractAirspaceParserTest.cpp
    tests/Common/Application/Airspace32ZoneTest.cpp
    tests/Common/Application/Airspace32Test.cpp
    tests/Common/Application/ActiveAirspaceTest.cpp
    tests/Common/Application/Airspace32MapTest.cpp
  LIBS settings
)

# The airspace row of the menus showing a zone near the glider.
fs_test(airspace_item_tests
  SOURCES
    tests/Common/Gui/widget/support/WidgetTestSupport.cpp
    tests/Common/Application/support/CubImage.cpp
    tests/Common/Gui/menu/AirspaceItemZoneTest.cpp
  LIBS toolkit
)
if(TARGET airspace_item_tests)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/airspace)
  target_compile_definitions(airspace_item_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/airspace")
endif()
