# Fonts: glyph tables rendered at build time from the Barlow faces by our own generator, plus
# the font getters and the font provider. The objects go into the resources layer.
find_package(Freetype REQUIRED)

# Build-time host tool; the check on separate glyph parts is shared with the tests.
add_library(fontgen_parts STATIC tools/fontgen/Separation.cpp)
target_include_directories(fontgen_parts PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(fontgen_parts PUBLIC Freetype::Freetype)
add_executable(fontgen tools/fontgen/Main.cpp)
target_link_libraries(fontgen PRIVATE fontgen_parts)

set(FS_FONTS_GEN ${CMAKE_BINARY_DIR}/generated/fonts)
set(FS_FONT_TABLE ${PROJECT_SOURCE_DIR}/fonts/fonts.tsv)
set(FS_GLYPH_SETS ${PROJECT_SOURCE_DIR}/fonts/glyphsets.tsv)
set(FS_FONT_FACES
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_400Regular.ttf
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_500Medium.ttf
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_600SemiBold.ttf
  ${PROJECT_SOURCE_DIR}/fonts/BarlowCondensed_600SemiBold_Italic.ttf
  ${PROJECT_SOURCE_DIR}/fonts/BarlowSemiCondensed_500Medium.ttf
)

# One generated source per line of the font table.
file(STRINGS ${FS_FONT_TABLE} _font_lines REGEX "^[0-9]+\t")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FS_FONT_TABLE})
set(FS_FONT_SOURCES
  ${FS_FONTS_GEN}/src/FontGetters.cpp
  ${FS_FONTS_GEN}/src/ApplicationFontProvider.cpp
)
foreach(_line IN LISTS _font_lines)
  string(REGEX MATCH "^[0-9]+" _font_id "${_line}")
  list(APPEND FS_FONT_SOURCES ${FS_FONTS_GEN}/src/Font_${_font_id}.cpp)
endforeach()

add_custom_command(
  OUTPUT ${FS_FONT_SOURCES} ${FS_FONTS_GEN}/src/FontTables.hpp
         ${FS_FONTS_GEN}/include/fonts/FontGetters.hpp ${FS_FONTS_GEN}/include/fonts/ApplicationFontProvider.hpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FS_FONTS_GEN}/src ${FS_FONTS_GEN}/include/fonts
  COMMAND fontgen --fonts ${FS_FONT_TABLE} --glyphs ${FS_GLYPH_SETS} --faces ${PROJECT_SOURCE_DIR}/fonts
          --out ${FS_FONTS_GEN}
  DEPENDS fontgen ${FS_FONT_TABLE} ${FS_GLYPH_SETS} ${FS_FONT_FACES}
  COMMENT "Rendering the fonts"
  VERBATIM
)

add_library(fonts_generated OBJECT ${FS_FONT_SOURCES})
target_include_directories(fonts_generated
  PUBLIC ${FS_FONTS_GEN}/include
  PRIVATE ${FS_FONTS_GEN}/src
)
target_link_libraries(fonts_generated PUBLIC touchgfx)

fs_sources(resources $<TARGET_OBJECTS:fonts_generated>)
target_include_directories(resources PUBLIC ${FS_FONTS_GEN}/include)
add_dependencies(resources fonts_generated)

fs_test(fonts_tests
  SOURCES tests/generated/fonts/FontsTest.cpp
  LIBS fonts_generated touchgfx fontgen_parts
)

fs_test(fontgen_tests
  SOURCES tests/tools/fontgen/SeparationTest.cpp
  LIBS fontgen_parts
)
