# Front end: key manager, page base, screen host, front-end application and kit-side model;
# the simulator program (the simulator layer is the program itself).
fs_sources(screens
  gui/src/common/KeyManagerInterface.cpp
  gui/src/common/FrontendApplication.cpp
  gui/src/common/FrontendHeap.cpp
  gui/src/model/Model.cpp
  gui/src/page/AbstractMiniPage.cpp
  gui/src/page/AbstractRadarPage.cpp
  gui/src/page/AbstractTitleCardPage.cpp
  gui/src/page/MiniPagePresenter.cpp
  gui/src/page/MiniPageView.cpp
)

# The program's set-up, shared by the program and the tests of the whole front end.
set(FS_FRONTEND_PROGRAM_SOURCES
  simulator/FrontendSetup.cpp
)

add_executable(simulator simulator/main.cpp)
set_target_properties(simulator PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/simulator)
target_include_directories(simulator PRIVATE ${PROJECT_SOURCE_DIR})
# The device skin (l.dat) is drawn into the same folder by the resources build.
fs_sources(simulator ${FS_FRONTEND_PROGRAM_SOURCES})

set(FS_FRONTEND_TEST_SUPPORT
  tests/gui/support/FrontEndHarness.cpp
  ${FS_FRONTEND_PROGRAM_SOURCES}
)

fs_test(frontend_tests
  SOURCES
    tests/gui/src/common/KeyManagerInterfaceTest.cpp
    tests/gui/src/page/AbstractMiniPageTest.cpp
    tests/gui/src/page/MiniPageViewTest.cpp
    tests/gui/src/common/FrontendApplicationTest.cpp
    tests/gui/src/common/FrontendHeapTest.cpp
    tests/gui/src/common/PartialRedrawTest.cpp
    tests/gui/src/common/FirstFrameTest.cpp
    tests/gui/src/dialog/SetupLateChoiceFrontEndTest.cpp
    ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)
if(TARGET frontend_tests)
  # Screens visited by the tests are written here as PNG when a test fails.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-output/frontend)
  target_compile_definitions(frontend_tests PRIVATE FS_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output/frontend")
endif()

# The real program under a virtual X server of its own, when one is installed; keys are sent
# to its window by a small X client.
find_program(FS_XVFB Xvfb)
find_package(X11 QUIET)
if(FS_BUILD_TESTS AND FS_XVFB AND X11_FOUND)
  add_executable(simulator_sendkeys tests/simulator/support/SendKeys.cpp)
  target_include_directories(simulator_sendkeys PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(simulator_sendkeys PRIVATE ${X11_LIBRARIES})
  # Preloaded into the program to make one of its X requests fail at a chosen moment.
  add_library(simulator_xerror_inject SHARED tests/simulator/support/XErrorInjector.cpp)
  target_include_directories(simulator_xerror_inject PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(simulator_xerror_inject PRIVATE ${X11_LIBRARIES} ${CMAKE_DL_LIBS})
  # Starts the program with a hang-up, a broken pipe and a file size limit passed at their
  # defaults, whatever the caller ignores; a stand-in voice player tells what a broken pipe
  # does to it.
  add_executable(simulator_default_signals tests/simulator/support/DefaultSignals.c)
  add_executable(simulator_voice_signals tests/simulator/support/VoiceSignals.c)
  # Stand-in for a program that grabs the X server and stalls.
  add_executable(simulator_grab_server tests/simulator/support/GrabServer.c)
  target_include_directories(simulator_grab_server PRIVATE ${X11_INCLUDE_DIR})
  target_link_libraries(simulator_grab_server PRIVATE ${X11_LIBRARIES})
  set(FS_WINDOW_TEST_HELPERS
      $<TARGET_FILE:simulator_sendkeys> ${CMAKE_BINARY_DIR}/test-output/simulator
      $<TARGET_FILE:simulator_xerror_inject> ${FS_XVFB}
      $<TARGET_FILE:simulator_default_signals> $<TARGET_FILE:simulator_voice_signals>)
  # The window test in groups, each a test of its own, so that each ends well within its time
  # also on a loaded host.
  set(FS_WINDOW_TESTS)
  foreach(group nodisplay keys xerrors lost settings signals)
    add_test(NAME simulator_window_${group}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/with-own-display.sh ${FS_XVFB} 640x640x24
                     bash ${PROJECT_SOURCE_DIR}/tests/simulator/SimulatorWindowTest.sh ${group}
                     $<TARGET_FILE:simulator> ${FS_WINDOW_TEST_HELPERS})
    list(APPEND FS_WINDOW_TESTS simulator_window_${group})
  endforeach()
  # The window test with a program that misbehaves at one start: it ends by itself at the
  # wait that is not met, saying why; the first waits, the later ones in six groups, the X
  # servers that hang, and slow starts. Each group is a test of its own, as above.
  foreach(group first later killed settings unreadable hangup voice servers slow)
    add_test(NAME simulator_window_late_${group}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tests/simulator/SimulatorWindowLateStartTest.sh ${group}
                     $<TARGET_FILE:simulator> ${FS_WINDOW_TEST_HELPERS} $<TARGET_FILE:simulator_grab_server>)
    list(APPEND FS_WINDOW_TESTS simulator_window_late_${group})
  endforeach()
  # The program under a file size limit: a screenshot past it is refused as any refused write.
  add_test(NAME simulator_window_file_size_limit
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/with-own-display.sh ${FS_XVFB} 640x640x24
                   bash ${PROJECT_SOURCE_DIR}/tests/simulator/SimulatorFileSizeLimitTest.sh
                   $<TARGET_FILE:simulator> $<TARGET_FILE:simulator_sendkeys>
                   $<TARGET_FILE:simulator_default_signals>)
  list(APPEND FS_WINDOW_TESTS simulator_window_file_size_limit)
  # The system's X and D-Bus libraries loaded by SDL keep blocks until exit: no leak check.
  set_tests_properties(${FS_WINDOW_TESTS} PROPERTIES TIMEOUT 300
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" RESOURCE_LOCK fs_virtual_display)
endif()

fs_benchmark(frontend_benchmark
  SOURCES tests/gui/src/common/FrontendBenchmark.cpp ${FS_FRONTEND_TEST_SUPPORT}
  LIBS screens
)

# The start-up and load probe of scripts/measure-window.sh (reads the window's pixels).
if(X11_FOUND AND X11_XShm_FOUND)
  add_executable(simulator_window_probe tests/simulator/support/WindowProbe.cpp)
  set_target_properties(simulator_window_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(simulator_window_probe PRIVATE X11::X11 X11::Xext)
  # Its baseline: a bare SDL2 window paced as the simulator's.
  add_executable(simulator_bare_window tests/simulator/support/BareWindow.c)
  set_target_properties(simulator_bare_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  target_link_libraries(simulator_bare_window PRIVATE SDL2::SDL2 m)
endif()
