# Glider performance: polar model and the built-in glider types.
fs_sources(settings
  Common/Application/VariableMass.cpp
  Common/Application/AbstractGlider.cpp
  Common/Application/GliderSimple.cpp
  Common/Application/GliderSimpleData.cpp
  Common/Application/GliderSimpleDataCon.cpp
)

fs_test(glider_tests
  SOURCES
    tests/Common/Application/GliderSimpleTest.cpp
    tests/Common/Application/GliderSimpleDataConTest.cpp
  LIBS settings
)
