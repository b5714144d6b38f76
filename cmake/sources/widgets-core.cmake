# Widget base, application objects, navbox widget and the vario dial.
fs_sources(toolkit
  Common/Gui/widget/AbstractWidget.cpp
  Common/Gui/widget/WidgetNavBox.cpp
  Common/Gui/common/NavBoxManager.cpp
  gui/src/common/ApplicationObjects.cpp
)

fs_sources(screens
  gui/src/widget/WidgetVario.cpp
)

fs_test(widgets_core_tests
  SOURCES
    tests/Common/Gui/widget/support/WidgetTestSupport.cpp
    tests/Common/Gui/widget/AbstractWidgetTest.cpp
    tests/Common/Gui/widget/WidgetNavBoxTest.cpp
    tests/gui/src/common/ApplicationObjectsTest.cpp
    tests/gui/src/widget/WidgetVarioTest.cpp
  LIBS screens
)
if(TARGET widgets_core_tests)
  # Rendered widgets are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/widgets)
  target_compile_definitions(widgets_core_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/widgets")
endif()
