#ifndef TESTS_TOUCHGFX_SUPPORT_TESTCATALOGUE_H
#define TESTS_TOUCHGFX_SUPPORT_TESTCATALOGUE_H

#include <touchgfx/Font.hpp>
#include <touchgfx/Texts.hpp>
#include <touchgfx/TypedText.hpp>

#include <string>

// A small text catalogue for kit tests: defines touchgfx::Texts (setLanguage, getText,
// currentLanguage) over a table that tests fill. Two languages.
namespace testsupport
{
const int kCatalogueSize = 32;

/** Sets text id `id` (UTF-8; "\x02" is the wildcard placeholder) in both languages (de empty = same as eng). */
void SetText(touchgfx::TypedTextId id, const std::string& eng, uint8_t fontIdx, touchgfx::Alignment alignment,
             const std::string& de = std::string());

/** Registers the catalogue with the kit using the given font array; selects language 0. */
void RegisterCatalogue(const touchgfx::Font* const* fonts);

/** Clears every text. */
void ClearCatalogue();
} // namespace testsupport

#endif
