# Foundation library: arithmetic, geodesy, flat-earth projection, Julian days,
# standard atmosphere and text formatting.
fs_sources(foundation
  Common/MathEx.cpp
  Common/SphereNavigation.cpp
  Common/Map/FlatEarth.cpp
  Common/JulianDay.cpp
  Common/ISA/Altitude.cpp
  Common/Format.cpp
)

fs_test(foundation_math_tests
  SOURCES
    tests/Common/MathExTest.cpp
    tests/Common/SphereNavigationTest.cpp
    tests/Common/Map/FlatEarthTest.cpp
    tests/Common/JulianDayTest.cpp
    tests/Common/ISA/AltitudeTest.cpp
    tests/Common/FormatTest.cpp
  LIBS foundation
)
