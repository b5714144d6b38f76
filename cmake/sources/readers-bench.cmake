# Benchmarks of the navigation database readers on generated files.
fs_benchmark(readers_bench
  SOURCES
    tests/Common/Application/ReadersBenchmark.cpp
    tests/Common/Application/FlarmFileReaders.cpp
  LIBS navdata
)
