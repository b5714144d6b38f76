# Benchmarks of the saves of settings and logbooks on the disk.
fs_benchmark(store_bench
  SOURCES
    tests/Common/Application/StoreBenchmark.cpp
  LIBS persistence
)
