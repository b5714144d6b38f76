# Flight computations: units and conversions, final glide and MacCready,
# voice announcements with the external voice player.
fs_sources(flightmodel
  Common/Application/Units.cpp
  Common/Application/UnitConverter.cpp
  Common/Application/FinalGlideBase.cpp
  Common/Application/NavigationInfo.cpp
  Common/Application/AbstractVoiceAnnouncement.cpp
  Common/Application/VoiceAnnouncement.cpp
  Common/Application/VoicePlayer.cpp
)

fs_test(flight_compute_tests
  SOURCES
    tests/Common/Application/UnitsTest.cpp
    tests/Common/Application/UnitConverterTest.cpp
    tests/Common/Application/FinalGlideBaseTest.cpp
    tests/Common/Application/NavigationInfoTest.cpp
    tests/Common/Application/VoiceAnnouncementTest.cpp
    tests/Common/Application/VoicePlayerTest.cpp
  LIBS flightmodel
)
