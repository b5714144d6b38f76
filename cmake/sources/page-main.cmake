# The main vario page and the option menus of the pages (main page, navbox kinds, thermal
# assistant, logbook, FLARM object details).
fs_sources(toolkit
  Common/Gui/dialog/SelectNeedleType.cpp
  Common/Gui/dialog/DialogNavboxSelectMainPage.cpp
  Common/Gui/dialog/DialogSelectNavbox.cpp
  Common/Gui/dialog/DialogTAOptionsModel.cpp
  Common/Gui/dialog/DialogLogbookPage.cpp
  Common/Gui/dialog/DialogFlarmCostumEdit.cpp
)

fs_sources(screens
  gui/src/page/MiniPageMain.cpp
)

# Driven through the whole front end on the headless display.
fs_test(page_main_tests
  SOURCES
    tests/gui/src/page/support/PageMainTestSupport.cpp
    tests/gui/src/page/MiniPageMainTest.cpp
    tests/Common/Gui/dialog/DialogNavboxSelectMainPageTest.cpp
    tests/Common/Gui/dialog/DialogSelectNavboxTest.cpp
    tests/Common/Gui/dialog/DialogTAOptionsModelTest.cpp
    tests/Common/Gui/dialog/DialogLogbookPageTest.cpp
    tests/Common/Gui/dialog/DialogFlarmCostumEditTest.cpp
    ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)
if(TARGET page_main_tests)
  # Screens of the main page are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/page-main)
  target_compile_definitions(page_main_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/page-main")
endif()
