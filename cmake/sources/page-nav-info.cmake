# Turnpoint navigation page, GPS information page, logbook and flight statistics pages.
fs_sources(screens
  gui/src/page/MiniPageTpNavigation.cpp
  gui/src/page/MiniPageGPSInfo.cpp
  gui/src/page/MiniPageLogbook.cpp
  gui/src/page/MiniPageStatistics.cpp
)

# The tests run the pages on their real screens, with the device model and dialog frame of the
# front-end test support as the application objects.
fs_test(page_nav_info_tests
  SOURCES
    tests/gui/src/page/support/PageTestSupport.cpp
    tests/gui/src/page/MiniPageTpNavigationTest.cpp
    tests/gui/src/page/MiniPageGPSInfoTest.cpp
    tests/gui/src/page/MiniPageLogbookTest.cpp
    tests/gui/src/page/MiniPageStatisticsTest.cpp
    ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)
if(TARGET page_nav_info_tests)
  # Rendered pages are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/page-nav-info)
  target_compile_definitions(page_nav_info_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/page-nav-info")
endif()
