# Navigation database: turnpoint and airfield databases with their files, the
# nearest-point sort, the openAIP reader with the UTF-8 character map, and the
# full task model.
fs_sources(navdata
  Common/Application/WaypointSort.cpp
  Common/Application/TurnpointContainer.cpp
  Common/Application/TurnpointContainerIndex.cpp
  Common/Application/XmlNesting.cpp
  Common/Application/Utf8Map.cpp
  Common/Application/ParserAFAIP.cpp
  Common/Application/AirfieldContainer.cpp
  Common/Application/Task.cpp
)

fs_test(navdb_tests
  SOURCES
    tests/Common/Application/WaypointSortTest.cpp
    tests/Common/Application/TurnpointContainerTest.cpp
    tests/Common/Application/TurnpointContainerIndexTest.cpp
    tests/Common/Application/XmlNestingTest.cpp
    tests/Common/Application/Utf8MapTest.cpp
    tests/Common/Application/ParserAFAIPTest.cpp
    tests/Common/Application/AirfieldContainerTest.cpp
    tests/Common/Application/TaskTest.cpp
  LIBS navdata
)
