# Line editors, the character wheel, the dialog controller and the dialog frame.
fs_sources(toolkit
  Common/Gui/editor/AbstractEditor.cpp
  Common/Gui/editor/AbstractLineEditor.cpp
  Common/Gui/editor/EditorText.cpp
  Common/Gui/editor/EditorInt.cpp
  Common/Gui/editor/EditorFloat.cpp
  Common/Gui/editor/EditorContainer.cpp
  Common/Gui/editor/KeyboardHost.cpp
  Common/Gui/widget/WidgetKeyboard.cpp
  Common/Gui/dialog/AbstractDialog.cpp
)

fs_sources(screens
  gui/src/dialog/Dialog.cpp
)

fs_test(dialogs_core_tests
  SOURCES
    tests/Common/Gui/dialog/support/DialogTestSupport.cpp
    tests/support/DialogHost.cpp
    tests/Common/Gui/editor/LineEditorTest.cpp
    tests/Common/Gui/editor/EditorNumberTest.cpp
    tests/Common/Gui/widget/WidgetKeyboardTest.cpp
    tests/Common/Gui/dialog/AbstractDialogTest.cpp
    tests/gui/src/dialog/DialogTest.cpp
  LIBS screens
)
if(TARGET dialogs_core_tests)
  # Rendered menus are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/dialogs)
  target_compile_definitions(dialogs_core_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/dialogs")
endif()
