# Checksums, digest, binary streams, memory files and the storage volumes.
fs_sources(foundation
  Common/CRC/CRC16.cpp
  Common/CRC/CRC32.cpp
  Common/Hash/SHA256.cpp
  Common/File/AbstractFile.cpp
  Common/File/MemoryFile.cpp
  Common/File/SharedMemFile.cpp
  Common/Fat/HostPath.cpp
  Common/Fat/File.cpp
  Common/Fat/Dir.cpp
  Common/Fat/Volume.cpp
  Common/Fat/Fat.cpp
  Common/Fat/FaultHook.cpp
  Common/Fat/CommitFile.cpp
)

fs_test(foundation_files_tests
  SOURCES
    tests/Common/CRC/CRC16Test.cpp
    tests/Common/CRC/CRC32Test.cpp
    tests/Common/Hash/SHA256Test.cpp
    tests/Common/File/AbstractFileTest.cpp
    tests/Common/File/MemoryFileTest.cpp
    tests/Common/File/SharedMemFileTest.cpp
    tests/Common/File/SharedFileTest.cpp
    tests/Common/Fat/HostPathTest.cpp
    tests/Common/Fat/FileTest.cpp
    tests/Common/Fat/DirTest.cpp
    tests/Common/Fat/FatTest.cpp
    tests/Common/Fat/CommitFileTest.cpp
  LIBS foundation
)

# The storage tests once more on a host that refuses to force folders and to
# swap names (as network and FUSE mounts): a preloaded library makes those
# calls fail with EINVAL.
if(FS_BUILD_TESTS)
  add_library(refusing_host SHARED tests/support/RefusingHost.c)
  # Plain C without the sanitizers: it sits in front of their runtime.
  set_target_properties(refusing_host PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra" LINK_OPTIONS "")
  target_link_libraries(refusing_host PRIVATE ${CMAKE_DL_LIBS})
  foreach(program foundation_files_tests persistence_store_tests persistence_logs_tests write_fault_sweep_tests)
    add_test(NAME ${program}_on_refusing_host COMMAND ${program})
    set_tests_properties(${program}_on_refusing_host PROPERTIES TIMEOUT 600 ENVIRONMENT
      "LD_PRELOAD=$<TARGET_FILE:refusing_host>;FS_REFUSING_HOST=1;ASAN_OPTIONS=verify_asan_link_order=0:abort_on_error=1:detect_leaks=1:strict_string_checks=1")
  endforeach()
endif()
