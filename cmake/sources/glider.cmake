# Glider performance: polar model and the built-in glider types.
fs_sources(settings
  Common/Application/VariableMass.cpp
  Common/Application/AbstractGlider.cpp
  Common/Application/GliderSimple.cpp
  Common/Application/GliderSimpleData.cpp
  Common/Application/GliderSimpleDataCon.cpp
)

fs_test(glider_tests
  SOURCES
    tests/Common/Application/GliderSimpleTest.cpp
    tests/Common/Application/GliderSimpleDataConTest.cpp
  LIBS settings
)

# The built-in table is what its generator makes of the published polars (the generator
# refuses a table whose rows are not plausible or not their own; its test alters copies of
# the polars to show it).
find_package(Python3 COMPONENTS Interpreter QUIET)
if(FS_BUILD_TESTS AND Python3_Interpreter_FOUND)
  add_test(NAME glider_table_generated
           COMMAND bash -c "diff -u \"$1\" <(\"$0\" tools/polars/make_glider_table.py tools/polars/polars.csv)"
                   ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/Common/Application/GliderSimpleDataTable.inc
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  add_test(NAME glider_table_generator
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/polars/make_glider_table_test.py)
endif()
