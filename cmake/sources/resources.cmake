# Generated resources: the bitmap catalogue and the text catalogue, both produced at build
# time by host tools of our own (the fonts come from fonts.cmake).

find_package(PkgConfig REQUIRED)
pkg_check_modules(FS_CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(Freetype REQUIRED)

# --- Bitmaps ---------------------------------------------------------------------------------

add_executable(bitmapgen
  tools/bitmapgen/Main.cpp
  tools/bitmapgen/Catalogue.cpp
  tools/bitmapgen/Draw.cpp
  tools/bitmapgen/Dial.cpp
  tools/bitmapgen/Icons.cpp
  tools/bitmapgen/Panels.cpp
  tools/bitmapgen/Skin.cpp
)
target_include_directories(bitmapgen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bitmapgen PRIVATE PkgConfig::FS_CAIRO Freetype::Freetype)

set(FS_IMAGES_GEN ${CMAKE_BINARY_DIR}/generated/images)
set(FS_BITMAP_FACES
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_500Medium.ttf
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_600SemiBold.ttf
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_600SemiBold_Italic.ttf
)
# The device skin lies beside the simulator program, which loads it from its own folder.
set(FS_SKIN_FILE ${CMAKE_BINARY_DIR}/simulator/l.dat)
set(FS_BITMAP_CHUNKS 8)
set(FS_BITMAP_SOURCES "")
math(EXPR _last_chunk "${FS_BITMAP_CHUNKS} - 1")
foreach(k RANGE 0 ${_last_chunk})
  list(APPEND FS_BITMAP_SOURCES ${FS_IMAGES_GEN}/BitmapPixels_${k}.cpp)
endforeach()

add_custom_command(
  OUTPUT ${FS_BITMAP_SOURCES} ${FS_IMAGES_GEN}/BitmapPixels.hpp ${FS_IMAGES_GEN}/BitmapTable.inc ${FS_SKIN_FILE}
  COMMAND bitmapgen --faces ${FS_BITMAP_FACES} --out ${FS_IMAGES_GEN} --chunks ${FS_BITMAP_CHUNKS}
          --skin ${FS_SKIN_FILE}
  DEPENDS bitmapgen ${FS_BITMAP_FACES}
  COMMENT "Drawing the bitmaps and the device skin"
  VERBATIM
)

fs_sources(resources
  generated/images/src/BitmapDatabase.cpp
  ${FS_BITMAP_SOURCES}
)
target_include_directories(resources
  PUBLIC ${PROJECT_SOURCE_DIR}/generated/images/include
  PRIVATE ${FS_IMAGES_GEN}
)

# --- Texts -----------------------------------------------------------------------------------

add_executable(textgen tools/textgen/Main.cpp)

set(FS_TEXTS_GEN ${CMAKE_BINARY_DIR}/generated/texts)
set(FS_TEXT_TABLES
  ${PROJECT_SOURCE_DIR}/generated/texts/texts.tsv
  ${PROJECT_SOURCE_DIR}/fonts/fonts.tsv
  ${PROJECT_SOURCE_DIR}/fonts/glyphsets.tsv
)
set(FS_TEXT_SOURCES
  ${FS_TEXTS_GEN}/src/TextStrings.cpp
  ${FS_TEXTS_GEN}/src/LanguageEng.cpp
  ${FS_TEXTS_GEN}/src/LanguageDe.cpp
  ${FS_TEXTS_GEN}/src/TypedTextDatabase.cpp
  ${FS_TEXTS_GEN}/src/Texts.cpp
)

# Fails the build on a malformed table or a character that a text's font lacks.
add_custom_command(
  OUTPUT ${FS_TEXT_SOURCES} ${FS_TEXTS_GEN}/src/TextStrings.hpp
         ${FS_TEXTS_GEN}/include/texts/TextKeysAndLanguages.hpp ${FS_TEXTS_GEN}/include/texts/TypedTextDatabase.hpp
  COMMAND textgen --texts ${PROJECT_SOURCE_DIR}/generated/texts/texts.tsv
          --fonts ${PROJECT_SOURCE_DIR}/fonts/fonts.tsv --glyphs ${PROJECT_SOURCE_DIR}/fonts/glyphsets.tsv
          --out ${FS_TEXTS_GEN}
  DEPENDS textgen ${FS_TEXT_TABLES}
  COMMENT "Generating the text catalogue"
  VERBATIM
)

fs_sources(resources ${FS_TEXT_SOURCES})
target_include_directories(resources
  PUBLIC ${FS_TEXTS_GEN}/include
  PRIVATE ${FS_TEXTS_GEN}/src
)

# --- Tests -----------------------------------------------------------------------------------

fs_test(resources_tests
  SOURCES
    tests/generated/images/BitmapDatabaseTest.cpp
    tests/generated/texts/TextsTest.cpp
  LIBS resources
)
if(TARGET resources_tests)
  find_package(PNG REQUIRED)
  target_link_libraries(resources_tests PRIVATE PNG::PNG)
  target_compile_definitions(resources_tests PRIVATE
    FS_SKIN_FILE="${FS_SKIN_FILE}"
    FS_TEXTGEN="$<TARGET_FILE:textgen>"
    FS_FONT_TABLES="${PROJECT_SOURCE_DIR}/fonts"
  )
  add_dependencies(resources_tests textgen)
endif()
