# Persistence: update packages, KML flight export, recorder interface with its
# logbook files, and the simulator's own logbook.
# The recorder interface is held by the model hub, so it sits in the flight
# model layer.
fs_sources(flightmodel
  Common/Application/AbstractLogger.cpp
)

fs_sources(persistence
  Common/Application/UpdateHelper.cpp
  Common/Application/UpdatePackage.cpp
  Common/Application/KmlExport.cpp
  Common/Application/Logbook.cpp
  simulator/SimpleLogger.cpp
)

fs_test(persistence_logs_tests
  SOURCES
    tests/Common/Application/UpdateHelperTest.cpp
    tests/Common/Application/UpdatePackageTest.cpp
    tests/Common/Application/KmlExportTest.cpp
    tests/Common/Application/AbstractLoggerTest.cpp
    tests/Common/Application/RecordImageTest.cpp
    tests/Common/Application/LogbookTest.cpp
    tests/simulator/SimpleLoggerTest.cpp
  LIBS persistence
)

fs_test(write_fault_sweep_tests
  SOURCES
    tests/Common/Application/WriteFaultSweepTest.cpp
    tests/Common/Application/ReadFaultSweepTest.cpp
    tests/Common/Application/TemporaryLinkTest.cpp
  LIBS persistence
)
