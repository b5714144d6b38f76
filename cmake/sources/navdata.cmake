# Navigation database: waypoints, turnpoints and airfields with the CUP text
# form, observation zones, the declared task and the FLARM identity databases.
fs_sources(navdata
  Common/Application/Waypoint.cpp
  Common/Application/Turnpoint.cpp
  Common/Application/Airfield.cpp
  Common/Application/TurnpointSimple.cpp
  Common/Application/AbstractObsZone.cpp
  Common/Application/ObsZone.cpp
  Common/Application/TaskSimple.cpp
  Common/Application/AbstractFlarmNet.cpp
  Common/Application/FlarmNet.cpp
  Common/Application/FlarmCustom.cpp
)

fs_test(navdata_tests
  SOURCES
    tests/Common/Application/WaypointTest.cpp
    tests/Common/Application/TurnpointTest.cpp
    tests/Common/Application/TurnpointCupFilesTest.cpp
    tests/Common/Application/ObsZoneTest.cpp
    tests/Common/Application/TaskSimpleTest.cpp
    tests/Common/Application/FlarmNetTest.cpp
    tests/Common/Application/FlarmCustomTest.cpp
    tests/Common/Application/FlarmFileReaders.cpp
    tests/support/AllocationWatch.cpp
  LIBS navdata
)
