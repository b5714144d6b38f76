/*
 * Keeps a two-language text table that tests fill with SetText and serves it to the kit through
 * its own Texts definitions. RegisterCatalogue stores the font array and calls setLanguage, which
 * registers the typed-text table with those fonts. getText then reads the string for the current
 * language.
 */
#include "touchgfx/support/TestCatalogue.h"

#include <vector>

namespace touchgfx
{
LanguageId Texts::currentLanguage = 0;
} // namespace touchgfx

namespace testsupport
{
namespace
{
// Indexed by language, then id; an empty vector marks an unset text.
std::vector<touchgfx::Unicode::UnicodeChar> strings[2][kCatalogueSize];
touchgfx::TypedText::TypedTextData typedTexts[kCatalogueSize];
const touchgfx::Font* const* registeredFonts = nullptr;
const touchgfx::Texts textsObject;

// Decodes one- to three-byte UTF-8 into 16-bit units and appends a 0. For example, bytes 0xC3 0xA9
// give (0x03 << 6) | 0x29 = 0xE9.
std::vector<touchgfx::Unicode::UnicodeChar> Utf16(const std::string& s)
{
    std::vector<touchgfx::Unicode::UnicodeChar> out;
    for (size_t i = 0; i < s.size();)
    {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        int n = 0;
        if (c >= 0xE0)
        {
            cp = c & 0x0F;
            n = 2;
        }
        else if (c >= 0xC0)
        {
            cp = c & 0x1F;
            n = 1;
        }
        ++i;
        for (int k = 0; k < n && i < s.size(); ++k, ++i)
        {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out.push_back(static_cast<touchgfx::Unicode::UnicodeChar>(cp));
    }
    out.push_back(0);
    return out;
}
} // namespace

void SetText(touchgfx::TypedTextId id, const std::string& eng, uint8_t fontIdx, touchgfx::Alignment alignment,
             const std::string& de)
{
    strings[0][id] = Utf16(eng);
    strings[1][id] = Utf16(de.empty() ? eng : de);
    typedTexts[id].fontIdx = fontIdx;
    typedTexts[id].alignment = alignment;
    typedTexts[id].direction = touchgfx::TEXT_DIRECTION_LTR;
}

void RegisterCatalogue(const touchgfx::Font* const* fonts)
{
    registeredFonts = fonts;
    touchgfx::TypedText::registerTexts(&textsObject);
    touchgfx::Texts::setLanguage(0);
}

// Only the strings are cleared; the font, alignment and direction entries stay.
void ClearCatalogue()
{
    for (auto& lang : strings)
    {
        for (auto& s : lang)
        {
            s.clear();
        }
    }
}
} // namespace testsupport

namespace touchgfx
{
void Texts::setLanguage(LanguageId id)
{
    currentLanguage = id;
    TypedText::registerTypedTextDatabase(testsupport::typedTexts, testsupport::registeredFonts, testsupport::kCatalogueSize);
}

const Unicode::UnicodeChar* Texts::getText(TypedTextId id) const
{
    // Ids past the table, languages above 1 and unset texts all give null.
    if (id >= testsupport::kCatalogueSize || currentLanguage > 1)
    {
        return nullptr;
    }
    const auto& s = testsupport::strings[currentLanguage][id];
    return s.empty() ? nullptr : s.data();
}
} // namespace touchgfx
