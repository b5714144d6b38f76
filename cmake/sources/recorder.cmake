# Flight recorder: the IGC recorder with its device variant, the demo
# recorder, RSA block functions, and the competition manager with the
# altitude graph of the flight model.
fs_sources(flightmodel
  Common/Application/CompetitionManager.cpp
  Common/Application/AltitudeGraph.cpp
)

fs_sources(persistence
  Common/Application/AbstractLoggerIGC.cpp
  Common/Application/MorlaLoggerIGC.cpp
  Common/Application/DemoLogger.cpp
  Common/Application/NN.cpp
  Common/Application/RSA.cpp
)

fs_test(recorder_tests
  SOURCES
    tests/Common/Application/AbstractLoggerIGCTest.cpp
    tests/Common/Application/DemoLoggerTest.cpp
    tests/Common/Application/NNTest.cpp
    tests/Common/Application/RSATest.cpp
    tests/Common/Application/CompetitionManagerTest.cpp
    tests/Common/Application/AltitudeGraphTest.cpp
  LIBS persistence
)
