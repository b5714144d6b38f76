# Flight model: wind estimator, thermal assistant, NMEA records and GPS input.
fs_sources(flightmodel
  Common/Application/DebugModule.cpp
  Common/Application/SimpleWind.cpp
  Common/Application/AbstractThermalAssistant.cpp
  Common/Application/ParserNMEA.cpp
  Common/Application/AbstractGPS.cpp
  Common/Application/GpsNMEA.cpp
)

fs_test(flight_sensors_tests
  SOURCES
    tests/Common/Application/SimpleWindTest.cpp
    tests/Common/Application/AbstractThermalAssistantTest.cpp
    tests/Common/Application/ParserNMEATest.cpp
    tests/Common/Application/GpsNMEATest.cpp
  LIBS flightmodel
)
