# One static library per layer. Fragments in cmake/sources add to them with
# fs_sources(); fs_link_layers() wires each layer to the layers below it.

# layer:dependencies (comma separated)
set(FS_LAYER_DEPS
  "foundation:"
  "navdata:foundation"
  "settings:navdata"
  "flightmodel:settings"
  "persistence:flightmodel"
  "device:persistence"
  "touchgfx:"
  "resources:touchgfx"
  "toolkit:device,resources"
  "screens:toolkit"
  "simulator:screens"
)

function(fs_ensure_layer layer)
  if(NOT TARGET ${layer})
    add_library(${layer} STATIC)
    target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# While several areas are written side by side, a fragment may list a file
# that does not exist yet. FS_STRICT (set by the test script) makes that an
# error; otherwise the incomplete target is left out with a warning.
option(FS_STRICT "Fail on source files that are listed but missing" OFF)

function(fs_missing_sources out)
  set(missing "")
  foreach(f IN LISTS ARGN)
    if(IS_ABSOLUTE "${f}")
      set(path "${f}")
    else()
      set(path "${PROJECT_SOURCE_DIR}/${f}")
    endif()
    get_source_file_property(generated "${path}" GENERATED)
    if(NOT EXISTS "${path}" AND NOT generated AND NOT f MATCHES "^\\$<")
      list(APPEND missing "${f}")
    endif()
  endforeach()
  set(${out} "${missing}" PARENT_SCOPE)
endfunction()

# fs_sources(<layer> files...): adds source files to a layer library.
function(fs_sources layer)
  fs_ensure_layer(${layer})
  fs_missing_sources(missing ${ARGN})
  if(missing AND NOT FS_STRICT)
    message(WARNING "${layer}: leaving out missing sources ${missing}")
    set(files ${ARGN})
    list(REMOVE_ITEM files ${missing})
    target_sources(${layer} PRIVATE ${files})
  else()
    target_sources(${layer} PRIVATE ${ARGN})
  endif()
endfunction()

# fs_test(<name> SOURCES files... [LIBS targets...]): a GoogleTest executable
# registered with CTest. Tests find the test data through
# FS_SOURCE_DIR "/tests/data/...".
function(fs_test name)
  if(NOT FS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  fs_missing_sources(missing ${T_SOURCES})
  if(missing AND NOT FS_STRICT)
    message(WARNING "${name}: left out, missing sources ${missing}")
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE FS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()

# fs_benchmark(<name> SOURCES files... [LIBS targets...]): a Google Benchmark
# executable; built, never run by CTest.
function(fs_benchmark name)
  if(NOT FS_BUILD_BENCHMARKS OR NOT TARGET benchmark::benchmark)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  fs_missing_sources(missing ${B_SOURCES})
  if(missing AND NOT FS_STRICT)
    message(WARNING "${name}: left out, missing sources ${missing}")
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE FS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# The direct dependencies of a layer; a dependency that has no sources yet is
# replaced by its own dependencies.
function(fs_layer_deps layer out)
  set(result "")
  foreach(entry IN LISTS FS_LAYER_DEPS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    list(LENGTH parts n)
    if(NOT name STREQUAL layer OR n LESS 2)
      continue()
    endif()
    list(GET parts 1 deps)
    string(REPLACE "," ";" deps "${deps}")
    foreach(dep IN LISTS deps)
      if(TARGET ${dep})
        list(APPEND result ${dep})
      else()
        fs_layer_deps(${dep} sub)
        list(APPEND result ${sub})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(fs_link_layers)
  foreach(entry IN LISTS FS_LAYER_DEPS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 layer)
    if(TARGET ${layer})
      fs_layer_deps(${layer} deps)
      if(deps)
        target_link_libraries(${layer} PUBLIC ${deps})
      endif()
    endif()
  endforeach()
endfunction()
