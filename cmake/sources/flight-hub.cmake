# The model hub: flight values, unit conversion, FLARM traffic table and the
# update cycle.
fs_sources(flightmodel
  Common/Application/ModelData.cpp
  Common/Application/AbstractModel.cpp
)

fs_test(flight_hub_tests
  SOURCES
    tests/Common/Application/ModelDataTest.cpp
    tests/Common/Application/AbstractModelTest.cpp
    tests/Common/Application/AbstractModelFlarmTest.cpp
    tests/Common/Application/AbstractModelUpdateTest.cpp
  LIBS flightmodel
)
