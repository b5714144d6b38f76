# Setup dialogs of the toolkit and the setup menu tree of the screens.
fs_sources(toolkit
  Common/Gui/dialog/SetupValue.cpp
  Common/Gui/dialog/DialogPilot.cpp
  Common/Gui/dialog/DialogPolar.cpp
  Common/Gui/dialog/SetupSelectBox.cpp
  Common/Gui/dialog/DialogVarioSC.cpp
  Common/Gui/dialog/DialogLocalisation.cpp
  Common/Gui/dialog/DialogUserPort.cpp
  Common/Gui/dialog/DialogUnits.cpp
  Common/Gui/dialog/DialogVoice.cpp
  Common/Gui/dialog/DialogPages.cpp
  Common/Gui/dialog/DialogPassword.cpp
)

fs_sources(screens
  gui/src/dialog/DialogSetup.cpp
  gui/src/dialog/DialogInfo.cpp
  gui/src/dialog/DialogFlarm.cpp
)

fs_test(setup_dialogs_tests
  SOURCES
    tests/gui/src/dialog/support/SetupTestSupport.cpp
    tests/support/DialogHost.cpp
    tests/gui/src/dialog/DialogSetupTest.cpp
    tests/Common/Gui/dialog/DialogPilotTest.cpp
    tests/Common/Gui/dialog/DialogPolarTest.cpp
    tests/Common/Gui/dialog/DialogVarioSCTest.cpp
    tests/Common/Gui/dialog/DialogLocalisationTest.cpp
    tests/Common/Gui/dialog/DialogUserPortTest.cpp
    tests/Common/Gui/dialog/DialogUnitsTest.cpp
    tests/Common/Gui/dialog/DialogVoiceTest.cpp
    tests/Common/Gui/dialog/DialogPagesTest.cpp
    tests/Common/Gui/dialog/DialogPasswordTest.cpp
    tests/Common/Gui/dialog/SetupLateReadTest.cpp
    tests/gui/src/dialog/DialogInfoTest.cpp
    tests/gui/src/dialog/DialogFlarmTest.cpp
  LIBS screens
)
if(TARGET setup_dialogs_tests)
  # Rendered menus are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/setup)
  target_compile_definitions(setup_dialogs_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/setup")
endif()
