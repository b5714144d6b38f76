#include <fonts/ApplicationFontProvider.hpp>
#include <fonts/FontGetters.hpp>
#include <touchgfx/FontManager.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/TextArea.hpp>

#include <gtest/gtest.h>

#include "tools/fontgen/Separation.h"
#include "touchgfx/support/TestCatalogue.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using touchgfx::Font;
using touchgfx::GlyphNode;
using touchgfx::InternalFlashFont;

namespace
{
typedef InternalFlashFont& (*Getter)();

struct Expected
{
    Getter getter;
    const char* face;
    int height;
    int below;
    int maxLeft;
    int maxRight;
    int glyphs;
};

// The font table of the system, by font id.
const Expected kFonts[26] = {
    {getFont_BarlowCondensedSemiBold_otf_72_4bpp, "BarlowCondensed_600SemiBold.ttf", 72, 16, 4, 1, 88},
    {getFont_BarlowCondensedSemiBold_otf_26_4bpp, "BarlowCondensed_600SemiBold.ttf", 26, 5, 2, 1, 88},
    {getFont_BarlowCondensedSemiBoldItalic_otf_16_4bpp, "BarlowCondensed_600SemiBold_Italic.ttf", 16, 3, 2, 2, 88},
    {getFont_BarlowCondensedSemiBold_otf_14_4bpp, "BarlowCondensed_600SemiBold.ttf", 14, 3, 1, 1, 88},
    {getFont_BarlowCondensed_Regular_otf_11_4bpp, "BarlowCondensed_400Regular.ttf", 11, 2, 1, 1, 88},
    {getFont_BarlowCondensed_Regular_otf_16_4bpp, "BarlowCondensed_400Regular.ttf", 16, 3, 1, 1, 88},
    {getFont_BarlowCondensed_Regular_otf_18_4bpp, "BarlowCondensed_400Regular.ttf", 18, 3, 1, 1, 88},
    {getFont_BarlowCondensed_Regular_otf_24_4bpp, "BarlowCondensed_400Regular.ttf", 24, 5, 1, 1, 89},
    {getFont_BarlowCondensedRegular_mod_otf_32_4bpp, "BarlowCondensed_400Regular.ttf", 32, 6, 1, 1, 88 + 17},
    {getFont_BarlowCondensed_Medium_otf_64_4bpp, "BarlowCondensed_500Medium.ttf", 64, 5, 0, 0, 17},
    {getFont_BarlowSemiCondensed_Medium_otf_30_4bpp, "BarlowSemiCondensed_500Medium.ttf", 30, 7, 2, 1, 88},
    {getFont_BarlowCondensedSemiBoldItalic_otf_52_4bpp, "BarlowCondensed_600SemiBold_Italic.ttf", 52, 0, 0, 2, 1},
    {getFont_BarlowCondensed_Medium_otf_13_4bpp, "BarlowCondensed_500Medium.ttf", 13, 3, 1, 1, 88},
    {getFont_BarlowCondensed_Medium_otf_11_4bpp, "BarlowCondensed_500Medium.ttf", 11, 2, 1, 1, 88},
    {getFont_BarlowSemiCondensed_Medium_otf_12_4bpp, "BarlowSemiCondensed_500Medium.ttf", 12, 2, 1, 1, 88},
    {getFont_BarlowSemiCondensed_Medium_otf_14_4bpp, "BarlowSemiCondensed_500Medium.ttf", 14, 3, 1, 1, 88},
    {getFont_BarlowSemiCondensed_Medium_otf_18_4bpp, "BarlowSemiCondensed_500Medium.ttf", 18, 3, 1, 1, 88},
    {getFont_BarlowSemiCondensed_Medium_otf_24_4bpp, "BarlowSemiCondensed_500Medium.ttf", 24, 5, 1, 1, 88},
    {getFont_BarlowSemiCondensed_Medium_otf_96_4bpp, "BarlowSemiCondensed_500Medium.ttf", 96, 20, 4, 1, 88},
    {getFont_BarlowCondensed_Medium_otf_45_4bpp, "BarlowCondensed_500Medium.ttf", 45, 9, 2, 1, 88},
    {getFont_BarlowCondensed_Medium_otf_19_4bpp, "BarlowCondensed_500Medium.ttf", 19, 4, 1, 1, 88},
    {getFont_BarlowCondensed_Medium_otf_25_4bpp, "BarlowCondensed_500Medium.ttf", 25, 5, 1, 1, 88},
    {getFont_BarlowCondensed_Medium_otf_54_4bpp, "BarlowCondensed_500Medium.ttf", 54, 11, 3, 0, 88},
    {getFont_BarlowCondensed_Regular_otf_28_4bpp, "BarlowCondensed_400Regular.ttf", 28, 6, 1, 1, 88},
    {getFont_BarlowCondensed_Medium_otf_18_4bpp, "BarlowCondensed_500Medium.ttf", 18, 1, 0, 1, 14},
    {getFont_BarlowCondensed_Medium_otf_32_4bpp, "BarlowCondensed_500Medium.ttf", 32, 7, 2, 1, 88},
};

/** A glyph's pixels as 8-bit coverage, row by row. */
std::vector<uint8_t> Coverage(const InternalFlashFont& f, const GlyphNode* g)
{
    const uint8_t* data = f.getPixelData(g);
    const int stride = (g->width + 1) / 2;
    std::vector<uint8_t> out;
    for (int y = 0; y < g->height; ++y)
    {
        for (int x = 0; x < g->width; ++x)
        {
            out.push_back(static_cast<uint8_t>(((data[y * stride + x / 2] >> ((x & 1) * 4)) & 0x0F) * 17));
        }
    }
    return out;
}

TEST(FontsTest, ProviderAndGettersGiveOneObjectPerFont)
{
    ApplicationFontProvider provider;
    for (touchgfx::FontId id = 0; id < 26; ++id)
    {
        InternalFlashFont& a = kFonts[id].getter();
        InternalFlashFont& b = kFonts[id].getter();
        EXPECT_EQ(&a, &b) << id;
        EXPECT_EQ(&a, provider.getFont(id)) << id;
    }
    EXPECT_EQ(nullptr, provider.getFont(26));
    EXPECT_EQ(nullptr, provider.getFont(0xFFFF));
    touchgfx::FontManager::setFontProvider(&provider);
    EXPECT_EQ(provider.getFont(3), touchgfx::FontManager::getFont(3));
    EXPECT_EQ(nullptr, touchgfx::FontManager::getFont(26));
    touchgfx::FontManager::setFontProvider(nullptr);
}

TEST(FontsTest, MetricsAndGlyphSetsFollowTheTable)
{
    for (int id = 0; id < 26; ++id)
    {
        const InternalFlashFont& f = kFonts[id].getter();
        EXPECT_EQ(kFonts[id].height, f.getFontHeight()) << id;
        EXPECT_EQ(kFonts[id].below, f.getPixelsBelowBaseline()) << id;
        EXPECT_EQ(kFonts[id].height - kFonts[id].below, f.getBaseline()) << id;
        EXPECT_EQ(kFonts[id].maxLeft, f.getMaxPixelsLeft()) << id;
        EXPECT_EQ(kFonts[id].maxRight, f.getMaxPixelsRight()) << id;
        EXPECT_EQ(4, f.getBitsPerPixel()) << id;
        EXPECT_EQ('?', f.getFallbackChar()) << id;
        EXPECT_EQ(kFonts[id].glyphs, f.getNumberOfGlyphs()) << id;
        ASSERT_NE(nullptr, f.find('?')) << id;
        // Every glyph, the space included, advances the pen; the table is sorted.
        uint32_t previous = 0;
        for (uint32_t c = 0; c <= 0xFFFF; ++c)
        {
            const GlyphNode* g = f.find(static_cast<touchgfx::UnicodeChar>(c));
            if (!g)
            {
                continue;
            }
            EXPECT_GT(g->advance, 0) << id << " " << c;
            EXPECT_GE(c, previous);
            previous = c;
            EXPECT_EQ(0, f.getKerning('A', g));
        }
    }
}

TEST(FontsTest, GlyphSetsOfTheDigitFontsAndTheUnitGlyphs)
{
    const InternalFlashFont& digits = getFont_BarlowCondensed_Medium_otf_64_4bpp();
    EXPECT_EQ(nullptr, digits.find('A'));
    EXPECT_EQ(digits.find('?'), digits.getGlyph('A'));
    EXPECT_EQ(digits.getCharWidth('?'), digits.getCharWidth('A'));
    for (char c : std::string(" +,-.0123456789:?"))
    {
        EXPECT_NE(nullptr, digits.find(static_cast<unsigned char>(c))) << c;
    }
    const InternalFlashFont& small = getFont_BarlowCondensed_Medium_otf_18_4bpp();
    EXPECT_EQ(nullptr, small.find(' '));
    EXPECT_NE(nullptr, small.find(','));
    const InternalFlashFont& question = getFont_BarlowCondensedSemiBoldItalic_otf_52_4bpp();
    EXPECT_EQ(question.find('?'), question.getGlyph('0'));
    EXPECT_NE(nullptr, getFont_BarlowCondensed_Regular_otf_24_4bpp().find('!'));
    EXPECT_EQ(nullptr, getFont_BarlowCondensed_Regular_otf_18_4bpp().find('!'));

    // Set A holds the German letters and the typographic quotes.
    const InternalFlashFont& a = getFont_BarlowCondensed_Regular_otf_16_4bpp();
    for (touchgfx::UnicodeChar c : {0x00B0, 0x00C4, 0x00D6, 0x00DC, 0x00E4, 0x00F6, 0x00FC, 0x2019, 0x201D, 0x005F, 0x0022})
    {
        EXPECT_NE(nullptr, a.find(c)) << c;
    }

    // The unit glyphs of the "_mod" cut: one per unit code; codes that name no unit stay absent.
    const InternalFlashFont& mod = getFont_BarlowCondensedRegular_mod_otf_32_4bpp();
    const touchgfx::UnicodeChar units[] = {0x2601, 0x2604, 0x2611, 0x2613, 0x260E, 0x2614, 0x260F, 0x2616, 0x2617,
                                           0x2610, 0x261A, 0x261B, 0x261C, 0x2622, 0x2621, 0x261D, 0x261E};
    std::set<int> widths;
    for (touchgfx::UnicodeChar u : units)
    {
        const GlyphNode* g = mod.find(u);
        ASSERT_NE(nullptr, g) << u;
        EXPECT_GE(g->top - g->height, -mod.getPixelsBelowBaseline()) << u; // inside the line box
        EXPECT_LT(g->top, mod.find('A')->top) << u; // reduced size
        EXPECT_GE(g->advance, g->left + g->width) << u; // advance = drawn width
        widths.insert(g->advance);
    }
    EXPECT_EQ(0, mod.find(0x2613)->top - mod.find(0x2613)->height); // "m" stands on the baseline
    EXPECT_GT(mod.getCharWidth(0x2601), mod.getCharWidth(0x2613)); // "km/h" wider than "m"
    for (touchgfx::UnicodeChar u : {0x2609, 0x2615, 0x2619})
    {
        EXPECT_EQ(nullptr, mod.find(u));
    }
    EXPECT_EQ(nullptr, getFont_BarlowCondensed_Regular_otf_28_4bpp().find(0x2601));
}

TEST(FontsTest, CapitalAInkLiesBetweenCapHeightAndBaseline)
{
    for (int id = 0; id < 26; ++id)
    {
        const InternalFlashFont& f = kFonts[id].getter();
        const GlyphNode* g = f.find('A');
        if (!g)
        {
            continue;
        }
        EXPECT_GE(g->top - g->height, 0) << id;        // nothing below the baseline
        EXPECT_LE(g->top, f.getBaseline()) << id;      // top inside the line box
        EXPECT_GE(g->top, f.getFontHeight() * 6 / 10 - 1) << id; // about the cap height of the size
    }
}

// Texts from data (names, values) may hold any glyph of a font, so every glyph lies in the
// font's line box: no more than the baseline's rows above it (capitals with umlauts too) and
// no more than the rows below the baseline beneath it.
TEST(FontsTest, EveryGlyphLiesInTheLineBox)
{
    for (int id = 0; id < 26; ++id)
    {
        const InternalFlashFont& f = kFonts[id].getter();
        for (uint32_t c = 0; c <= 0xFFFF; ++c)
        {
            const GlyphNode* g = f.find(static_cast<touchgfx::UnicodeChar>(c));
            if (g == nullptr || g->height == 0)
            {
                continue;
            }
            EXPECT_LE(g->top, f.getBaseline()) << id << " U+" << std::hex << c;
            EXPECT_LE(g->height - g->top, f.getPixelsBelowBaseline()) << id << " U+" << std::hex << c;
            EXPECT_GE(g->left, -f.getMaxPixelsLeft()) << id << " U+" << std::hex << c;
            EXPECT_LE(g->left + g->width - g->advance, f.getMaxPixelsRight()) << id << " U+" << std::hex << c;
        }
        // The capitals with umlauts keep their dots above the letter.
        for (touchgfx::UnicodeChar c : {0x00C4, 0x00D6, 0x00DC})
        {
            const GlyphNode* g = f.find(c);
            const GlyphNode* base = f.find(static_cast<touchgfx::UnicodeChar>(c == 0x00C4 ? 'A' : (c == 0x00D6 ? 'O' : 'U')));
            if (g != nullptr && base != nullptr)
            {
                EXPECT_GT(g->height, base->height * 9 / 10) << id << " U+" << std::hex << c;
            }
        }
    }
}

// Decimal points, commas and colons stay visible at the small sizes: each reaches (nearly)
// full coverage in its strongest pixel ("1.43" must not read "1 43").
TEST(FontsTest, SmallMarksAreFullyCovered)
{
    for (int id = 0; id < 26; ++id)
    {
        const InternalFlashFont& f = kFonts[id].getter();
        for (touchgfx::UnicodeChar c : {'.', ',', ':'})
        {
            const GlyphNode* g = f.find(c);
            if (g == nullptr)
            {
                continue;
            }
            const std::vector<uint8_t> pixels = Coverage(f, g);
            const unsigned peak = pixels.empty() ? 0 : *std::max_element(pixels.begin(), pixels.end()) / 17u;
            EXPECT_GE(peak, 13u) << id << " " << static_cast<char>(c);
        }
    }
}

// A dotted letter, an umlaut, "?", "!" and ":" keep a background row between their parts in every
// font ("Pilot" must not read "Pllot"): as many bands of ink rows as the outline has parts one above
// the other. Unit glyphs are whole texts; the generator checks their letters one by one.
TEST(FontsTest, SeparatePartsKeepABackgroundRowBetween)
{
    FT_Library library = nullptr;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    for (int id = 0; id < 26; ++id)
    {
        const InternalFlashFont& f = kFonts[id].getter();
        FT_Face face = nullptr;
        const std::string path = std::string(FS_SOURCE_DIR) + "/fonts/" + kFonts[id].face;
        ASSERT_EQ(0, FT_New_Face(library, path.c_str(), 0, &face)) << path;
        for (uint32_t c = 0; c <= 0xFFFF; ++c)
        {
            const GlyphNode* g = f.find(static_cast<touchgfx::UnicodeChar>(c));
            const FT_UInt index = g != nullptr ? FT_Get_Char_Index(face, c) : 0;
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
            {
                continue;
            }
            const size_t parts = fontgen::OutlineParts(face->glyph->outline).size();
            EXPECT_GE(fontgen::InkBands(Coverage(f, g), g->width, g->height), static_cast<int>(parts))
                << "font " << id << " U+" << std::hex << c;
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

/** Column of the first (or the last) ink in a row of a glyph's coverage; -1 for none. */
int EdgeInk(const std::vector<uint8_t>& pixels, const GlyphNode* g, int y, bool last)
{
    int found = -1;
    for (int x = 0; x < g->width; ++x)
    {
        if (pixels[static_cast<size_t>(y) * g->width + x] != 0 && (last || found < 0))
        {
            found = x;
        }
    }
    return found;
}

// A capital T's bar reaches over the next letter. A dot or umlaut that follows level with the bar
// keeps a background column from it, through the font's kerning ("Titel" must not read as a long
// T and a dotless i); nothing else is kerned.
TEST(FontsTest, DotsAfterATStandAColumnClearOfItsBar)
{
    const touchgfx::UnicodeChar dotted[] = {'i', 'j', 0x00E4, 0x00F6, 0x00FC, 0x00C4, 0x00D6, 0x00DC};
    for (int id = 0; id < 26; ++id)
    {
        const InternalFlashFont& f = kFonts[id].getter();
        const GlyphNode* t = f.find('T');
        if (t == nullptr)
        {
            continue;
        }
        const std::vector<uint8_t> bar = Coverage(f, t);
        for (touchgfx::UnicodeChar c : dotted)
        {
            const GlyphNode* g = f.find(c);
            ASSERT_NE(nullptr, g) << id;
            const std::vector<uint8_t> letter = Coverage(f, g);
            const int pen = t->advance + f.getKerning('T', g);
            EXPECT_GE(f.getKerning('T', g), 0) << id << " U+" << std::hex << c;
            // The dot's rows: the first band of ink rows.
            bool band = false;
            for (int y = 0; y < g->height; ++y)
            {
                const int first = EdgeInk(letter, g, y, false);
                if (first < 0)
                {
                    if (band)
                    {
                        break;
                    }
                    continue;
                }
                band = true;
                const int row = t->top - (g->top - y);
                const int end = row >= 0 && row < t->height ? EdgeInk(bar, t, row, true) : -1;
                if (end >= 0)
                {
                    EXPECT_GE(pen + g->left + first - (t->left + end) - 1, 1) << "font " << id << " U+" << std::hex << c;
                }
            }
        }
        for (uint32_t c = 0; c <= 0xFFFF; ++c)
        {
            const GlyphNode* g = f.find(static_cast<touchgfx::UnicodeChar>(c));
            for (touchgfx::UnicodeChar previous : {'A', 'F', 'H', 'i', 'j', 'l', 'f', 'r', '7', '1', ' '})
            {
                if (g != nullptr)
                {
                    EXPECT_EQ(0, f.getKerning(previous, g)) << id << " U+" << std::hex << c << " after " << previous;
                }
            }
        }
    }
    // The pairs seen touching are kerned: "Titel" of the German menu titles (font 3) and "Timezone"
    // in the rows beside the current one (fonts 5 and 4); a T before a letter without dots is not.
    const struct
    {
        int font;
        touchgfx::UnicodeChar next;
        bool kerned;
    } pairs[] = {{3, 'i', true}, {5, 'i', true}, {4, 'i', true}, {3, 'e', false}, {4, 'a', false}};
    for (const auto& p : pairs)
    {
        const InternalFlashFont& f = kFonts[p.font].getter();
        EXPECT_EQ(p.kerned, f.getKerning('T', f.find(p.next)) > 0) << p.font << " " << static_cast<char>(p.next);
    }
}

TEST(FontsTest, ALetterInTheDigitFontDrawsTheQuestionMark)
{
    static const touchgfx::Font* fonts[26];
    for (int i = 0; i < 26; ++i)
    {
        fonts[i] = &kFonts[i].getter();
    }
    testsupport::ClearCatalogue();
    testsupport::SetText(0, "A", 9, touchgfx::LEFT);
    testsupport::SetText(1, "?", 9, touchgfx::LEFT);
    testsupport::RegisterCatalogue(fonts);

    std::vector<uint16_t> letter(100 * 70, 0);
    std::vector<uint16_t> question(100 * 70, 0);
    touchgfx::TextArea t;
    t.setColor(0xFFFFFF);
    t.setPosition(0, 0, 100, 70);
    t.setTypedText(touchgfx::TypedText(0));
    touchgfx::DisplayBuffer::set(letter.data(), 100, 70);
    t.draw(t.getRect());
    t.setTypedText(touchgfx::TypedText(1));
    touchgfx::DisplayBuffer::set(question.data(), 100, 70);
    t.draw(t.getRect());
    touchgfx::DisplayBuffer::set(nullptr, 0, 0);
    EXPECT_TRUE(letter == question);
    int ink = 0;
    for (uint16_t p : question)
    {
        ink += p != 0;
    }
    EXPECT_GT(ink, 100);
}
} // namespace
