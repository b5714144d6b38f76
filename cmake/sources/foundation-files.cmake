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
  Common/Fat/ReplaceFile.cpp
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
    tests/Common/Fat/ReplaceFileTest.cpp
  LIBS foundation
)
