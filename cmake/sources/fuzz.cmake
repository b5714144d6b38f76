# libFuzzer harnesses for the readers of outside input (clang only, FS_FUZZ).
# Each harness is tests/fuzz/<Name>Fuzz.cpp, built as fuzz_<name>; the target
# fuzz_targets builds them all and nothing else.
if(NOT FS_FUZZ)
  return()
endif()

set(FS_FUZZ_HARNESSES
  "cup:Cup:navdata"
  "cub:Cub:navdata"
  "openaip:OpenAip:navdata"
  "airfielddb:AirfieldDb:navdata"
  "utf8map:Utf8Map:navdata"
  "flarmnet:FlarmNet:navdata"
  "flarmuser:FlarmUser:navdata"
  "nmea:Nmea:flightmodel"
  "settings:Settings:persistence"
  "logbook:Logbook:persistence"
  "recorderstate:RecorderState:persistence"
  "update:Update:persistence"
  "igc:Igc:persistence"
  "simlogbook:SimLogbook:persistence"
  "origin:Origin:device"
)

add_custom_target(fuzz_targets)
foreach(entry IN LISTS FS_FUZZ_HARNESSES)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(GET parts 2 lib)
  add_executable(fuzz_${name} tests/fuzz/${file}Fuzz.cpp)
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${lib})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_targets fuzz_${name})
endforeach()
