# FLARM radar and thermal assistant pages.
fs_sources(screens
  gui/src/page/MiniPageFlarm.cpp
  gui/src/page/MiniPageThermalAssistant.cpp
)

fs_test(page_flarm_ta_tests
  SOURCES
    tests/gui/src/page/support/PageTestSupport.cpp
    tests/gui/src/page/MiniPageFlarmTest.cpp
    tests/gui/src/page/MiniPageThermalAssistantTest.cpp
    ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)
if(TARGET page_flarm_ta_tests)
  # Rendered pages are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/pages)
  target_compile_definitions(page_flarm_ta_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/pages")
endif()
