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

# fs_sources(<layer> files...): adds source files to a layer library.
function(fs_sources layer)
  fs_ensure_layer(${layer})
  target_sources(${layer} PRIVATE ${ARGN})
endfunction()

# fs_test(<name> SOURCES files... [LIBS targets...]): a GoogleTest executable
# registered with CTest. Tests find the test data through
# FS_SOURCE_DIR "/tests/data/...".
function(fs_test name)
  if(NOT FS_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  # Every test program writes the images its failed tests kept (tests/support/FailureImages.h).
  add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/FailureImages.cpp)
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
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE FS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# The layers a layer names as its dependencies in FS_LAYER_DEPS.
function(fs_layer_named_deps layer out)
  set(result "")
  foreach(entry IN LISTS FS_LAYER_DEPS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    list(LENGTH parts n)
    if(name STREQUAL layer AND n GREATER 1)
      list(GET parts 1 deps)
      string(REPLACE "," ";" result "${deps}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The direct dependencies of a layer; a dependency that has no sources yet is
# replaced by its own dependencies.
function(fs_layer_deps layer out)
  set(result "")
  fs_layer_named_deps(${layer} deps)
  foreach(dep IN LISTS deps)
    if(TARGET ${dep})
      list(APPEND result ${dep})
    else()
      fs_layer_deps(${dep} sub)
      list(APPEND result ${sub})
    endif()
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
  fs_check_layers()
endfunction()

# --- Layer check ------------------------------------------------------------
#
# A source of a layer may include headers of its own layer and of the layers
# below it, never of a layer above or beside it. A header belongs to the layer
# whose source file has the same path stem (X.h beside X.cpp); the kit's
# headers belong to the kit. Headers of no layer (header-only ones) are free.
# The check runs as part of the build (cmake/LayerCheck.cmake) and fails it.

set(FS_LAYER_HEADER_DIRS "touchgfx:touchgfx/include/")

# The layers below a layer, all the way down.
function(fs_layers_below layer out)
  set(result "")
  fs_layer_named_deps(${layer} deps)
  foreach(dep IN LISTS deps)
    fs_layers_below(${dep} sub)
    list(APPEND result ${dep} ${sub})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(fs_check_layers)
  set(data "${CMAKE_BINARY_DIR}/fs_layers.cmake")
  set(content "set(FS_LC_ROOT \"${PROJECT_SOURCE_DIR}\")\n")
  string(APPEND content "set(FS_LC_INCLUDE_DIRS \"${PROJECT_SOURCE_DIR};${PROJECT_SOURCE_DIR}/touchgfx/include\")\n")
  string(APPEND content "set(FS_LC_HEADER_DIRS \"${FS_LAYER_HEADER_DIRS}\")\n")
  set(layers "")
  set(all_files "")
  foreach(entry IN LISTS FS_LAYER_DEPS)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 layer)
    if(NOT TARGET ${layer})
      continue()
    endif()
    list(APPEND layers ${layer})
    fs_layers_below(${layer} below)
    get_target_property(sources ${layer} SOURCES)
    set(files "")
    foreach(src IN LISTS sources)
      if(src MATCHES "^\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${src}")
        set(src "${PROJECT_SOURCE_DIR}/${src}")
      endif()
      if(NOT EXISTS "${src}" OR NOT src MATCHES "^${PROJECT_SOURCE_DIR}/")
        continue()
      endif()
      list(APPEND files "${src}")
      string(REGEX REPLACE "\\.[^./]+$" "" stem "${src}")
      foreach(ext IN ITEMS .h .hpp)
        if(EXISTS "${stem}${ext}")
          list(APPEND files "${stem}${ext}")
          file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${stem}${ext}")
          string(MAKE_C_IDENTIFIER "${rel}" id)
          string(APPEND content "set(FS_LC_OWNER_${id} ${layer})\n")
        endif()
      endforeach()
    endforeach()
    string(APPEND content "set(FS_LC_FILES_${layer} \"${files}\")\n")
    string(APPEND content "set(FS_LC_BELOW_${layer} \"${below}\")\n")
    list(APPEND all_files ${files})
  endforeach()
  string(APPEND content "set(FS_LC_LAYERS \"${layers}\")\n")
  file(CONFIGURE OUTPUT "${data}" CONTENT "${content}")

  set(stamp "${CMAKE_BINARY_DIR}/fs_layers.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DFS_LC_DATA=${data} -P ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake "${data}" ${all_files}
    COMMENT "Checking that no layer includes a header of a layer above it"
    VERBATIM)
  add_custom_target(fs_layer_check DEPENDS "${stamp}")
  foreach(layer IN LISTS layers)
    add_dependencies(${layer} fs_layer_check)
  endforeach()

  # The check itself: two layers where the lower one includes a header of the
  # higher one must be refused, and accepted once the higher one is below.
  if(FS_BUILD_TESTS)
    set(dir "${PROJECT_SOURCE_DIR}/tests/cmake/layercheck")
    foreach(case IN ITEMS upward allowed)
      if(case STREQUAL "upward")
        set(below_low "")
      else()
        set(below_low "high")
      endif()
      file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/fs_layers_${case}.cmake" CONTENT
"set(FS_LC_ROOT \"${dir}\")
set(FS_LC_INCLUDE_DIRS \"${dir}\")
set(FS_LC_LAYERS \"low;high\")
set(FS_LC_FILES_low \"${dir}/Low.cpp;${dir}/Low.h\")
set(FS_LC_FILES_high \"${dir}/High.cpp;${dir}/High.h\")
set(FS_LC_BELOW_low \"${below_low}\")
set(FS_LC_BELOW_high \"low\")
set(FS_LC_OWNER_Low_h low)
set(FS_LC_OWNER_High_h high)
")
      add_test(NAME layer_check_${case}
               COMMAND ${CMAKE_COMMAND} -DFS_LC_DATA=${CMAKE_BINARY_DIR}/fs_layers_${case}.cmake
                       -P ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake)
    endforeach()
    set_tests_properties(layer_check_upward PROPERTIES
      PASS_REGULAR_EXPRESSION "Low.cpp \\(layer low\\) includes High.h \\(layer high\\)")
  endif()
endfunction()
