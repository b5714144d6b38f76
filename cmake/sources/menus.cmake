# Menu model with its item kinds, and the menu row renderer.
fs_sources(toolkit
  Common/Gui/menu/AbstractItem.cpp
  Common/Gui/menu/AbstractMenu.cpp
  Common/Gui/menu/EditIntItem.cpp
  Common/Gui/menu/FlightItem.cpp
  Common/Gui/menu/TextParameterItem.cpp
  Common/Gui/menu/AirspaceItem.cpp
  gui/src/menu/WidgetItem.cpp
)

fs_test(menus_tests
  SOURCES
    tests/Common/Gui/widget/support/WidgetTestSupport.cpp
    tests/Common/Gui/menu/support/MenuTestSupport.cpp
    tests/Common/Gui/menu/AbstractItemTest.cpp
    tests/Common/Gui/menu/AbstractMenuTest.cpp
    tests/Common/Gui/menu/EditIntItemTest.cpp
    tests/Common/Gui/menu/TextParameterItemTest.cpp
    tests/Common/Gui/menu/AirspaceItemTest.cpp
    tests/gui/src/menu/WidgetItemTest.cpp
  LIBS toolkit
)
if(TARGET menus_tests)
  # Rendered rows are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/menus)
  target_compile_definitions(menus_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/menus")
endif()
