# Settings store, user profiles, glider list and the file manager.
fs_sources(persistence
  Common/Application/Settings.cpp
  Common/Application/AbstractFileManager.cpp
  Common/Application/FileManager.cpp
)

fs_test(persistence_store_tests
  SOURCES
    tests/Common/Application/SettingsTest.cpp
    tests/Common/Application/SettingsUserTest.cpp
    tests/Common/Application/SettingsLateReadTest.cpp
    tests/Common/Application/SettingsCallTest.cpp
    tests/Common/Application/FileManagerTest.cpp
  LIBS persistence
)
