# GUI kit layer (namespace touchgfx): drawables, widgets, fonts, texts, application and drivers.
find_package(SDL2 REQUIRED)
find_package(PNG REQUIRED)

fs_sources(touchgfx
  touchgfx/src/AbstractShape.cpp
  touchgfx/src/Application.cpp
  touchgfx/src/Bitmap.cpp
  touchgfx/src/BitmapRuns.cpp
  touchgfx/src/Box.cpp
  touchgfx/src/CanvasWidget.cpp
  touchgfx/src/Circle.cpp
  touchgfx/src/Container.cpp
  touchgfx/src/CoverageRuns.cpp
  touchgfx/src/DisplayBuffer.cpp
  touchgfx/src/DisplayProbe.cpp
  touchgfx/src/Drawable.cpp
  touchgfx/src/FontManager.cpp
  touchgfx/src/GlyphInk.cpp
  touchgfx/src/GlyphRuns.cpp
  touchgfx/src/HAL.cpp
  touchgfx/src/HALHeadless.cpp
  touchgfx/src/HALSDL2.cpp
  touchgfx/src/Image.cpp
  touchgfx/src/InternalFlashFont.cpp
  touchgfx/src/Line.cpp
  touchgfx/src/MVPApplication.cpp
  touchgfx/src/Outline.cpp
  touchgfx/src/PixelBlends.cpp
  touchgfx/src/Rasterizer.cpp
  touchgfx/src/Screen.cpp
  touchgfx/src/TextArea.cpp
  touchgfx/src/TextureMapper.cpp
  touchgfx/src/TypedText.cpp
  touchgfx/src/Unicode.cpp
)
# A ring's coverage takes a square root per pixel; it never reads errno, so the roots may be
# taken several at a time.
set_source_files_properties(touchgfx/src/Circle.cpp PROPERTIES COMPILE_OPTIONS -fno-math-errno)
target_include_directories(touchgfx PUBLIC ${PROJECT_SOURCE_DIR}/touchgfx/include)
target_link_libraries(touchgfx PRIVATE SDL2::SDL2 PNG::PNG)
# Under X the window driver handles the X errors and a lost connection itself, and the display
# probe asks the X display too.
find_package(X11 QUIET)
if(X11_FOUND AND X11_xcb_FOUND)
  target_link_libraries(touchgfx PRIVATE X11::X11 X11::xcb)
  set_source_files_properties(touchgfx/src/HALSDL2.cpp touchgfx/src/DisplayProbe.cpp PROPERTIES COMPILE_DEFINITIONS FS_WINDOW_X11)
endif()

# Tests of the kit (with the generated fonts) and the redraw benchmark.
set(FS_KIT_TEST_SUPPORT
  tests/touchgfx/support/DemoScreen.cpp
  tests/touchgfx/support/TestBitmaps.cpp
  tests/touchgfx/support/TestCatalogue.cpp
)
fs_test(kit_tests
  SOURCES
    tests/touchgfx/CallbackTest.cpp
    tests/touchgfx/CanvasTest.cpp
    tests/touchgfx/ContainerTest.cpp
    tests/touchgfx/DemoScreenTest.cpp
    tests/touchgfx/DisplayBufferTest.cpp
    tests/touchgfx/GlyphDrawTest.cpp
    tests/touchgfx/HALSDL2Test.cpp
    tests/touchgfx/ImageDrawTest.cpp
    tests/touchgfx/MVPApplicationTest.cpp
    tests/touchgfx/PartialDrawTest.cpp
    tests/touchgfx/TextAreaTest.cpp
    tests/touchgfx/UnicodeTest.cpp
    tests/support/AllocationWatch.cpp
    ${FS_KIT_TEST_SUPPORT}
  LIBS touchgfx fonts_generated
)
if(TARGET kit_tests)
  target_link_libraries(kit_tests PRIVATE PNG::PNG SDL2::SDL2)
  # Screens of failed tests are written here as PNG.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/kit)
  target_compile_definitions(kit_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/kit")
endif()
if(TARGET fonts_tests)
  target_sources(fonts_tests PRIVATE tests/touchgfx/support/TestCatalogue.cpp)
endif()

# The window driver end to end, under a virtual X server of its own when one is installed.
# The two window tests also hold one lock between them, so they never run side by side.
find_program(FS_XVFB Xvfb)
if(FS_BUILD_TESTS AND FS_XVFB)
  add_executable(kit_sdl_window_test tests/touchgfx/HALSDL2WindowTest.cpp)
  target_link_libraries(kit_sdl_window_test PRIVATE touchgfx SDL2::SDL2 PNG::PNG GTest::gtest GTest::gtest_main)
  target_include_directories(kit_sdl_window_test PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # Under X it destroys the window as another program may.
  if(X11_FOUND AND X11_xcb_FOUND)
    target_link_libraries(kit_sdl_window_test PRIVATE X11::X11)
    target_compile_definitions(kit_sdl_window_test PRIVATE FS_WINDOW_X11)
  endif()
  add_test(NAME kit_sdl_window
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/with-own-display.sh ${FS_XVFB} 640x480x24
                   $<TARGET_FILE:kit_sdl_window_test>)
  # The system's D-Bus and X libraries loaded by SDL keep blocks until exit (some from
  # libraries already unloaded, so they cannot be suppressed by name): no leak check here.
  set_tests_properties(kit_sdl_window PROPERTIES TIMEOUT 120 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0"
                       RESOURCE_LOCK fs_virtual_display)
  # The display script: two runs at once, given the same numbers, the first locked by another
  # program: two displays, neither the locked one; a server that fails for another reason than
  # a taken number told at once; a caller that ignores SIGUSR1; a command that kills its server
  # and locks its number for another process keeps that lock.
  add_test(NAME own_display COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/OwnDisplayTest.sh ${FS_XVFB})
  set_tests_properties(own_display PROPERTIES TIMEOUT 120)
endif()

fs_benchmark(kit_benchmark
  SOURCES tests/touchgfx/DemoScreenBenchmark.cpp ${FS_KIT_TEST_SUPPORT}
  LIBS touchgfx fonts_generated
)
fs_benchmark(kit_window_benchmark
  SOURCES tests/touchgfx/WindowBenchmark.cpp
  LIBS touchgfx SDL2::SDL2
)
