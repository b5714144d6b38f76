# Settings records and aggregates.
fs_sources(settings
  Common/Application/CommonSettings.cpp
  Common/Application/AbstractSettings.cpp
  Common/Application/RecordState.cpp
)

fs_test(settings_tests
  SOURCES
    tests/Common/Application/CommonSettingsTest.cpp
    tests/Common/Application/AbstractSettingsTest.cpp
    tests/Common/Application/SettingsImageTest.cpp
    tests/Common/Application/RecordStateTest.cpp
  LIBS settings
)
