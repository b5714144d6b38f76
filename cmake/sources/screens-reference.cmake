# Reference images of every screen with the layout check (tests/screens); the references are
# rewritten by scripts/update-screens.sh.
fs_test(screen_reference_tests
  SOURCES
    tests/screens/ScreenReferenceTest.cpp
    tests/screens/LayoutCheck.cpp
    tests/screens/ReferenceImage.cpp
    ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)
if(TARGET screen_reference_tests)
  find_package(PNG REQUIRED)
  target_link_libraries(screen_reference_tests PRIVATE PNG::PNG)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/screens)
  target_compile_definitions(screen_reference_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/screens")
endif()
