# Quick dialogs, the start-up quick dialog, and the start-up and setup pages.
fs_sources(screens
  gui/src/dialog/AbstractQuickDialog.cpp
  gui/src/dialog/QuickDialogVolume.cpp
  gui/src/dialog/QuickDialogInit.cpp
  gui/src/page/MiniPageInit.cpp
  gui/src/page/MiniPageSetup.cpp
)

# Without the front end: a hub with an in-memory user list, the real dialog frame.
fs_test(page_startup_tests
  SOURCES
    tests/gui/src/dialog/support/QuickDialogTestSupport.cpp
    tests/gui/src/dialog/QuickDialogVolumeTest.cpp
    tests/gui/src/dialog/QuickDialogInitTest.cpp
    tests/gui/src/page/MiniPageInitTest.cpp
    tests/gui/src/page/MiniPageSetupTest.cpp
  LIBS screens
)
if(TARGET page_startup_tests)
  # Rendered pop-ups and pages are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/page-startup)
  target_compile_definitions(page_startup_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/page-startup")
endif()

# Through the whole front end on the headless display (the front end's test harness).
fs_test(page_startup_frontend_tests
  SOURCES
    tests/gui/src/dialog/QuickDialogVolumeFrontEndTest.cpp
    tests/gui/src/page/MiniPageInitFrontEndTest.cpp
    tests/gui/src/page/MiniPageSetupFrontEndTest.cpp
    tests/gui/src/page/NonFiniteSettingsFrontEndTest.cpp
    tests/gui/src/dialog/QuickDialogInitTextFitTest.cpp
    tests/gui/src/page/MiniPageSetupTextFitTest.cpp
    tests/Common/Gui/menu/support/MenuTestSupport.cpp
    ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)
if(TARGET page_startup_frontend_tests)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/page-startup-frontend)
  target_compile_definitions(page_startup_frontend_tests
    PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/page-startup-frontend")
endif()
