# The simulator's device model: the hub that owns settings store, file
# manager, simulated GPS and wind estimator and flies the simulated glider.
fs_sources(device
  simulator/DemoModel.cpp
)

fs_test(device_tests
  SOURCES
    tests/simulator/DemoModelTest.cpp
    tests/simulator/RefusedWritesTest.cpp
  LIBS device
)
