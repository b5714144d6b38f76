# Flight model: navigation targets and CUP lines of the hub, navbox values,
# demo data.
fs_sources(flightmodel
  Common/Application/ModelNavigation.cpp
  Common/Application/ModelNavbox.cpp
  Common/Application/DemoData.cpp
)

fs_test(flight_nav_tests
  SOURCES
    tests/Common/Application/ModelNavigationTest.cpp
    tests/Common/Application/ModelNavboxTest.cpp
    tests/Common/Application/DemoDataTest.cpp
  LIBS flightmodel
)
