# Instrument widgets: wind display, speed-command arc, progress bar and the FLARM warning overlay.
fs_sources(screens
  gui/src/widget/WidgetWind.cpp
  gui/src/widget/WidgetScArc.cpp
  gui/src/widget/WidgetProgressBar.cpp
  gui/src/widget/WidgetFlarmWarning.cpp
)

fs_test(widgets_instruments_tests
  SOURCES
    tests/gui/src/widget/support/InstrumentTestSupport.cpp
    tests/gui/src/widget/WidgetWindTest.cpp
    tests/gui/src/widget/WidgetScArcTest.cpp
    tests/gui/src/widget/WidgetProgressBarTest.cpp
    tests/gui/src/widget/WidgetFlarmWarningTest.cpp
  LIBS screens
)
if(TARGET widgets_instruments_tests)
  # Rendered widgets are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/instruments)
  target_compile_definitions(widgets_instruments_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/instruments")
endif()
