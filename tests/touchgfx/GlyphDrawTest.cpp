// Glyphs are found as the glyph table holds them, by index or by bisection. Texts drawn
// through the glyph runs and the ink tables come out as the blending rule applied pixel by
// pixel to the font's coverage data: clipped at every column and row, at every alignment,
// partly off the display, at alpha below 255 and in more inks than are kept.
#include <touchgfx/InternalFlashFont.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/TextArea.hpp>

#include <gtest/gtest.h>

#include "touchgfx/support/DemoScreen.h"
#include "touchgfx/support/TestCatalogue.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace touchgfx;

namespace
{
const int W = 120;
const int H = 90;

struct Text
{
    TypedTextId id;
    const char* utf8;
    uint8_t font;
    Alignment alignment;
};

// Large digits with long full runs, a large face, an italic one whose glyphs overlap, a small one,
// a small one with a kerned pair.
const Text TEXTS[] = {{0, "244", 9, RIGHT}, {1, "0.0", 19, CENTER}, {2, "Wq", 0, LEFT},
                      {3, "fj/", 2, LEFT},  {4, "Hg", 4, LEFT},    {5, "Titel", 3, LEFT}};

/** d with the text colour blended in at coverage n, as the blending rule says. */
uint16_t Blend(uint16_t d, colortype c, uint8_t alpha, unsigned n)
{
    const unsigned a = alpha == 255 ? n * 17 : (n * 17 * alpha + 127) / 255;
    const auto channel = [a](unsigned s, unsigned dst) { return static_cast<uint8_t>((s * a + dst * (255 - a) + 127) / 255); };
    return DisplayBuffer::toRGB565(channel(c.red(), DisplayBuffer::red8(d)), channel(c.green(), DisplayBuffer::green8(d)),
                                   channel(c.blue(), DisplayBuffer::blue8(d)));
}

/** The whole text drawn pixel by pixel from the 4-bit coverage onto background. */
std::vector<uint16_t> Reference(const TextArea& t, std::vector<uint16_t> pixels)
{
    const Font& font = *t.getTypedText().getFont();
    const Rect area = t.getAbsoluteRect();
    const int width = t.getTextWidth();
    const Alignment alignment = t.getTypedText().getAlignment();
    int pen = alignment == CENTER ? (area.width - width) >> 1 : (alignment == RIGHT ? area.width - width : 0);
    UnicodeChar previous = 0;
    for (const UnicodeChar* c = t.getTypedText().getText(); *c; ++c)
    {
        const GlyphNode* g = font.getGlyph(*c);
        const uint8_t* data = font.getPixelData(g);
        pen += font.getKerning(previous, g);
        previous = g->unicode;
        const int gx = area.x + pen + g->left;
        const int gy = area.y + font.getBaseline() - g->top;
        pen += g->advance;
        for (int row = 0; row < g->height; ++row)
        {
            for (int col = 0; col < g->width; ++col)
            {
                const int x = gx + col;
                const int y = gy + row;
                const unsigned n = (data[row * ((g->width + 1) / 2) + col / 2] >> ((col & 1) * 4)) & 0x0F;
                if (x >= 0 && x < W && y >= 0 && y < H && n != 0)
                {
                    uint16_t& p = pixels[y * W + x];
                    p = Blend(p, t.getColor(), t.getAlpha(), n);
                }
            }
        }
    }
    return pixels;
}

class GlyphDrawTest : public ::testing::Test
{
protected:
    GlyphDrawTest() : saved(DisplayBuffer::pixels()), savedW(DisplayBuffer::width()), savedH(DisplayBuffer::height())
    {
        testsupport::ClearCatalogue();
        for (const Text& t : TEXTS)
        {
            testsupport::SetText(t.id, t.utf8, t.font, t.alignment);
        }
        testsupport::RegisterCatalogue(testsupport::DemoFonts());
        std::mt19937 random(7);
        for (uint16_t& p : background)
        {
            p = static_cast<uint16_t>(random());
        }
        DisplayBuffer::set(pixels.data(), W, H);
    }
    ~GlyphDrawTest() override { DisplayBuffer::set(saved, savedW, savedH); }

    /** Draws the part of t inside area (t's coordinates) onto the background. */
    void Draw(const TextArea& t, const Rect& area)
    {
        pixels = background;
        t.draw(area);
    }

    /** True when the part drawn holds the reference and the rest still the background. */
    bool Matches(const TextArea& t, const Rect& area, const std::vector<uint16_t>& reference) const
    {
        Rect drawn = area;
        t.translateRectToAbsolute(drawn);
        drawn = drawn & Rect(0, 0, W, H);
        for (int y = 0; y < H; ++y)
        {
            const bool rowInside = !drawn.isEmpty() && y >= drawn.y && y < drawn.bottom();
            const int x0 = rowInside ? drawn.x : W;
            const int x1 = rowInside ? drawn.right() : W;
            const uint16_t* p = pixels.data() + y * W;
            if (!std::equal(p, p + x0, background.data() + y * W) || !std::equal(p + x0, p + x1, reference.data() + y * W + x0) ||
                !std::equal(p + x1, p + W, background.data() + y * W + x1))
            {
                return false;
            }
        }
        return true;
    }

    std::vector<uint16_t> background = std::vector<uint16_t>(W * H);
    std::vector<uint16_t> pixels = std::vector<uint16_t>(W * H);

private:
    uint16_t* saved;
    int16_t savedW;
    int16_t savedH;
};

TEST_F(GlyphDrawTest, EveryCutThroughTheTextMatchesTheBlendingRule)
{
    struct Ink
    {
        colortype color;
        uint8_t alpha;
    };
    const Ink inks[] = {{0xFFFFFF, 255}, {0x00E93C, 255}, {0x061C28, 220}, {0xFF8000, 128}, {0x123456, 7}};
    for (const Text& text : TEXTS)
    {
        for (const Ink& ink : inks)
        {
            TextArea t;
            t.setTypedText(TypedText(text.id));
            t.setColor(ink.color);
            t.setAlpha(ink.alpha);
            // A little wider than the text, so that the alignment moves it; inside the display,
            // half off at the left, at the top, and at the right and bottom together.
            const int16_t w = static_cast<int16_t>(t.getTextWidth() + 7);
            const int16_t h = static_cast<int16_t>(t.getTypedText().getFont()->getFontHeight());
            const Rect places[] = {Rect(10, 5, w, h), Rect(static_cast<int16_t>(-w / 2), 5, w, h),
                                   Rect(10, static_cast<int16_t>(-h / 2), w, h),
                                   Rect(static_cast<int16_t>(W - w / 2), static_cast<int16_t>(H - h / 2), w, h)};
            for (const Rect& place : places)
            {
                t.setPosition(place.x, place.y, place.width, place.height);
                const std::vector<uint16_t> reference = Reference(t, background);
                ASSERT_TRUE(reference != background) << text.utf8; // some ink on the display
                // The whole area, then every column and row as a cut: the parts on either side.
                std::vector<Rect> areas = {Rect(0, 0, place.width, place.height)};
                for (int16_t cut = 1; cut < place.width; ++cut)
                {
                    areas.push_back(Rect(0, 0, cut, place.height));
                    areas.push_back(Rect(cut, 0, static_cast<int16_t>(place.width - cut), place.height));
                }
                for (int16_t cut = 1; cut < place.height; ++cut)
                {
                    areas.push_back(Rect(0, 0, place.width, cut));
                    areas.push_back(Rect(0, cut, place.width, static_cast<int16_t>(place.height - cut)));
                    if (2 * cut < place.width)
                    {
                        areas.push_back(Rect(cut, cut, static_cast<int16_t>(place.width - 2 * cut), 1)); // a thin strip
                    }
                }
                for (const Rect& area : areas)
                {
                    Draw(t, area);
                    ASSERT_TRUE(Matches(t, area, reference))
                        << text.utf8 << " ink " << std::hex << static_cast<uint32_t>(ink.color) << std::dec << "/"
                        << int(ink.alpha) << " at " << place.x << "," << place.y << " part " << area.x << "," << area.y
                        << " " << area.width << "x" << area.height;
                }
            }
        }
    }
}

TEST_F(GlyphDrawTest, MoreInksThanAreKeptStillDrawRight)
{
    TextArea t;
    t.setTypedText(TypedText(1));
    t.setPosition(10, 5, 100, 80);
    for (int round = 0; round < 2; ++round)
    {
        for (uint32_t i = 0; i < 40; ++i)
        {
            // Five colours, each at eight alphas.
            t.setColor(0x010203 * ((i % 5) * 40 + 1));
            t.setAlpha(static_cast<uint8_t>(255 - 5 * i));
            const Rect all(0, 0, 100, 80);
            Draw(t, all);
            ASSERT_TRUE(Matches(t, all, Reference(t, background))) << "ink " << i << " round " << round;
        }
    }
}

TEST(GlyphLookupTest, EveryCharacterFindsItsGlyphOrTheFallback)
{
    // Characters on both sides of the indexed range, with and without the fallback in the font.
    const GlyphNode glyphs[] = {{0, 0x0001, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0x0020, 0, 0, 0, 0, 2, 0, 0, 0},
                                {0, 0x003F, 0, 0, 0, 0, 3, 0, 0, 0}, {0, 0x007F, 0, 0, 0, 0, 4, 0, 0, 0},
                                {0, 0x0080, 0, 0, 0, 0, 5, 0, 0, 0}, {0, 0x00B0, 0, 0, 0, 0, 6, 0, 0, 0},
                                {0, 0xFFFF, 0, 0, 0, 0, 7, 0, 0, 0}};
    const uint16_t count = sizeof(glyphs) / sizeof(glyphs[0]);
    const uint8_t data[1] = {0};
    for (const UnicodeChar fallback : {UnicodeChar(0x3F), UnicodeChar(0xB0), UnicodeChar(0x41)})
    {
        const InternalFlashFont font(glyphs, count, 10, 2, 4, 0, 0, data, nullptr, fallback);
        const GlyphNode* fallbackGlyph = nullptr;
        for (const GlyphNode& g : glyphs)
        {
            fallbackGlyph = g.unicode == fallback ? &g : fallbackGlyph;
        }
        for (unsigned c = 1; c <= 0xFFFF; ++c)
        {
            const GlyphNode* expected = nullptr;
            for (const GlyphNode& g : glyphs)
            {
                expected = g.unicode == c ? &g : expected;
            }
            ASSERT_EQ(expected, font.find(static_cast<UnicodeChar>(c))) << c;
            ASSERT_EQ(expected ? expected : fallbackGlyph, font.getGlyph(static_cast<UnicodeChar>(c))) << c;
        }
    }
}

TEST_F(GlyphDrawTest, RunsAreKeptOnlyForTheFontsOwnFourBitGlyphs)
{
    const Font& digits = *testsupport::DemoFonts()[9];
    const Font& other = *testsupport::DemoFonts()[4];
    const GlyphNode* two = digits.getGlyph('2');
    ASSERT_NE(nullptr, two);
    EXPECT_NE(nullptr, digits.getGlyphRuns(two));
    EXPECT_EQ(digits.getGlyphRuns(two), digits.getGlyphRuns(two)); // built once
    EXPECT_EQ(nullptr, other.getGlyphRuns(two));
    EXPECT_EQ(nullptr, digits.getGlyphRuns(nullptr));

    const GlyphNode glyphs[] = {{0, 0x0041, 2, 2, 2, 0, 3, 0, 0, 0}};
    const InternalFlashFont withoutPixels(glyphs, 1, 10, 2, 4, 0, 0, nullptr, nullptr, 0x41);
    EXPECT_EQ(nullptr, withoutPixels.getGlyphRuns(&glyphs[0]));
}
} // namespace
