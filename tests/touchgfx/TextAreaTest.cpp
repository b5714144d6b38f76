/*
 * Tests TextArea and TextAreaWithOneWildcard against a test catalogue of typed texts and demo
 * fonts. Each widget is drawn alone on a 320 x 320 headless display, and the tests measure the
 * bounding box of its non-black pixels. The fixture registers texts by id with a UTF-8 string, a
 * font index, an alignment and an optional second-language string, then shows an empty Screen
 * through TestApp. drawAlone adds, redraws and removes a widget, so each measurement sees only
 * that widget while the framebuffer keeps its pixels for inspection. The destructor resets the
 * global language that one test changes.
 */
#include <touchgfx/InternalFlashFont.hpp>
#include <touchgfx/widgets/Box.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include <gtest/gtest.h>

#include "touchgfx/support/DemoScreen.h"
#include "touchgfx/support/TestApp.h"
#include "touchgfx/support/TestCatalogue.h"

using namespace touchgfx;

namespace
{
// Consecutive ids from 10 onward, used as keys into the test catalogue.
enum Ids : TypedTextId
{
    T_LEFT = 10,
    T_CENTER,
    T_RIGHT,
    T_WILD,
    T_PLAIN_WITH_PLACEHOLDER,
    T_DIGITS_LETTER,
    T_DIGITS_QUESTION,
    T_DEGREE,
    T_MISSING,
    T_QUESTION4,
    T_EMPTY,
    T_KERNED,
    T_KERNED_WILD
};

/** Bounding box of the pixels that differ from black inside an area. */
Rect Ink(const HALHeadless& hal, const Rect& area)
{
    // Start beyond any pixel so the first ink found replaces them; x1 stays -1 when nothing is
    // drawn.
    int x0 = 10000, y0 = 10000, x1 = -1, y1 = -1;
    for (int y = area.y; y < area.bottom(); ++y)
    {
        for (int x = area.x; x < area.right(); ++x)
        {
            if (hal.pixel(x, y) != 0)
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
    {
        return Rect();
    }
    // Inclusive extremes become a width: ink from x 3 to 5 gives width 3.
    return Rect(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1 - x0 + 1),
                static_cast<int16_t>(y1 - y0 + 1));
}

class TextAreaTest : public ::testing::Test
{
protected:
    TextAreaTest() : hal(320, 320)
    {
        testsupport::ClearCatalogue();
        testsupport::SetText(T_LEFT, "Hello", 1, LEFT);
        testsupport::SetText(T_CENTER, "Hello", 1, CENTER);
        testsupport::SetText(T_RIGHT, "Hello", 1, RIGHT);
        // The byte 0x02 is the placeholder where a wildcard buffer is inserted; the wildcard tests
        // rely on this.
        testsupport::SetText(T_WILD, "\x02", 7, LEFT);
        // The last argument is the text for language 1, which the language-switch test uses.
        testsupport::SetText(T_PLAIN_WITH_PLACEHOLDER, "ab\x02" "cd", 7, LEFT, "Zwei\x02");
        testsupport::SetText(T_DIGITS_LETTER, "A", 9, LEFT);
        testsupport::SetText(T_DIGITS_QUESTION, "?", 9, LEFT);
        testsupport::SetText(T_DEGREE, "\xC2\xB0", 7, LEFT);
        testsupport::SetText(T_MISSING, "\xE2\x82\xAC", 7, LEFT); // euro sign: not in any set
        testsupport::SetText(T_QUESTION4, "?", 7, LEFT);
        testsupport::SetText(T_EMPTY, "", 7, LEFT);
        testsupport::RegisterCatalogue(testsupport::DemoFonts());
        hal.setListener(&app);
        app.show(&screen);
    }
    // The language is global state, so it is reset to keep later tests in language 0.
    ~TextAreaTest() override { Texts::setLanguage(0); }

    // The index is the font number given to SetText, so font(7) measures what texts set with font
    // 7 draw.
    const Font& font(int id) { return *testsupport::DemoFonts()[id]; }

    // Removing the widget after the redraw keeps it out of the next drawAlone call; the
    // framebuffer still holds its pixels.
    Rect drawAlone(TextArea& t)
    {
        screen.add(t);
        hal.redraw();
        screen.remove(t);
        return Ink(hal, Rect(0, 0, 320, 320));
    }

    HALHeadless hal;
    testsupport::TestApp app;
    Screen screen;
};

TEST_F(TextAreaTest, AlignmentPlacesTheFirstInkWhereTheFormulasSay)
{
    const Font& f = font(1);
    // The pen width of "Hello" is the sum of advances, which assumes no kerning in font 1.
    const int tw = f.getCharWidth('H') + f.getCharWidth('e') + 2 * f.getCharWidth('l') + f.getCharWidth('o');
    const GlyphNode* h = f.getGlyph('H');
    const GlyphNode* o = f.getGlyph('o');
    // The last glyph's pen starts at tw minus its advance, and its ink ends left plus width after
    // that.
    const int lastInkFromEnd = tw - o->advance + o->left + o->width; // right edge of the ink from the pen start

    struct Case
    {
        TypedTextId id;
        int width;
        int penStart;
    };
    // An odd width of 151 checks that centring halves the spare space by shifting right; a width
    // of 20 is narrower than the text, so the right-aligned pen starts at a negative offset.
    const Case cases[] = {{T_LEFT, 150, 0}, {T_CENTER, 151, (151 - tw) >> 1}, {T_RIGHT, 150, 150 - tw}, {T_RIGHT, 20, 20 - tw}};
    for (const Case& c : cases)
    {
        TextArea t;
        t.setTypedText(TypedText(c.id));
        t.setColor(0xFFFFFF);
        t.setPosition(100, 40, static_cast<int16_t>(c.width), 30);
        EXPECT_EQ(tw, t.getTextWidth());
        EXPECT_EQ(26, t.getTextHeight());
        const Rect ink = drawAlone(t);
        if (c.penStart >= 0)
        {
            EXPECT_NEAR(100 + c.penStart + h->left, ink.x, 1) << c.id;
            EXPECT_NEAR(100 + c.penStart + lastInkFromEnd, ink.right(), 1) << c.id;
        }
        else
        {
            // Wider than the area: the start is cut off, the end stays at the right edge.
            EXPECT_GE(ink.x, 100);
            EXPECT_NEAR(100 + c.penStart + lastInkFromEnd, ink.right(), 1);
            EXPECT_LE(ink.right(), 120);
        }
        // Baseline at top + getBaseline(): "Hello" has no descender.
        EXPECT_NEAR(40 + f.getBaseline(), ink.bottom(), 1);
    }
}

TEST_F(TextAreaTest, WildcardIsReadAtDrawTime)
{
    UnicodeChar buffer[12] = {0};
    TextAreaWithOneWildcard t;
    t.setTypedText(TypedText(T_WILD));
    t.setColor(0xFFFFFF);
    t.setPosition(10, 10, 200, 30);
    t.setWildcard(buffer);
    EXPECT_EQ(buffer, t.getWildcard());
    EXPECT_EQ(0, t.getTextWidth());
    EXPECT_EQ(0, t.getTextHeight());
    EXPECT_TRUE(drawAlone(t).isEmpty()); // empty buffer draws nothing

    // The widget keeps only the pointer, so changing the buffer without calling setWildcard again
    // changes both the measured width and the drawn ink.
    Unicode::strncpy(buffer, "12", 12);
    const int w12 = t.getTextWidth();
    EXPECT_EQ(font(7).getCharWidth('1') + font(7).getCharWidth('2'), w12);
    const Rect ink12 = drawAlone(t);
    Unicode::strncpy(buffer, "1234", 12);
    EXPECT_GT(t.getTextWidth(), w12);
    EXPECT_GT(drawAlone(t).width, ink12.width);

    // A null wildcard measures and draws the same as an empty one.
    t.setWildcard(nullptr);
    EXPECT_EQ(0, t.getTextWidth());
    EXPECT_TRUE(drawAlone(t).isEmpty());

    // A typed text without the placeholder shows as it is.
    t.setTypedText(TypedText(T_LEFT));
    // The wildcard is ignored when the text has no placeholder, so the width equals that of a
    // plain TextArea.
    t.setWildcard(buffer);
    EXPECT_EQ(drawAlone(t).width > 0, true);
    TextArea plain;
    plain.setTypedText(TypedText(T_LEFT));
    EXPECT_EQ(plain.getTextWidth(), t.getTextWidth());
}

TEST_F(TextAreaTest, PlainTextAreaShowsThePlaceholderAsNothing)
{
    TextArea plain;
    plain.setTypedText(TypedText(T_PLAIN_WITH_PLACEHOLDER));
    const Font& f = font(7);
    // In a plain TextArea the placeholder adds no width: only a, b, c and d count.
    EXPECT_EQ(f.getCharWidth('a') + f.getCharWidth('b') + f.getCharWidth('c') + f.getCharWidth('d'), plain.getTextWidth());

    UnicodeChar buffer[4];
    Unicode::strncpy(buffer, "XY", 4);
    TextAreaWithOneWildcard wild;
    wild.setTypedText(TypedText(T_PLAIN_WITH_PLACEHOLDER));
    wild.setWildcard(buffer);
    // The wildcard's characters are measured in the same font, added to the plain width.
    EXPECT_EQ(plain.getTextWidth() + f.getCharWidth('X') + f.getCharWidth('Y'), wild.getTextWidth());
}

TEST_F(TextAreaTest, LanguageSwitchReachesALiveTextAtTheNextRedraw)
{
    UnicodeChar buffer[4];
    Unicode::strncpy(buffer, "1", 4);
    TextAreaWithOneWildcard t;
    t.setTypedText(TypedText(T_PLAIN_WITH_PLACEHOLDER));
    t.setWildcard(buffer);
    t.setColor(0xFFFFFF);
    t.setPosition(10, 10, 200, 30);
    const Rect english = drawAlone(t);
    const Font* before = t.getTypedText().getFont();
    const Alignment alignBefore = t.getTypedText().getAlignment();
    // The same widget and id now resolve to the language 1 string "Zwei" plus the placeholder, so
    // the width is that string plus the wildcard "1".
    Texts::setLanguage(1);
    EXPECT_EQ(1, Texts::getLanguage());
    const Rect german = drawAlone(t);
    EXPECT_NE(english, german);
    const Font& f = font(7);
    EXPECT_EQ(f.getCharWidth('Z') + f.getCharWidth('w') + f.getCharWidth('e') + f.getCharWidth('i') + f.getCharWidth('1'),
              t.getTextWidth());
    // Font and alignment stay the same across the switch because the text was registered with one
    // font and one alignment.
    EXPECT_EQ(before, t.getTypedText().getFont());
    EXPECT_EQ(alignBefore, t.getTypedText().getAlignment());
}

TEST_F(TextAreaTest, MissingCharactersDrawTheFallbackWithItsAdvance)
{
    TextArea letter;
    letter.setTypedText(TypedText(T_DIGITS_LETTER));
    letter.setColor(0xFFFFFF);
    letter.setPosition(10, 10, 100, 64);
    TextArea question;
    question.setTypedText(TypedText(T_DIGITS_QUESTION));
    question.setColor(0xFFFFFF);
    question.setPosition(10, 10, 100, 64);
    // Font 9 has no 'A', so it measures and draws the '?' fallback: same width and identical
    // pixels.
    EXPECT_EQ(question.getTextWidth(), letter.getTextWidth());
    drawAlone(letter);
    const std::vector<uint16_t> letterPixels(hal.framebuffer(), hal.framebuffer() + 320 * 320);
    drawAlone(question);
    const std::vector<uint16_t> questionPixels(hal.framebuffer(), hal.framebuffer() + 320 * 320);
    EXPECT_TRUE(letterPixels == questionPixels);
    EXPECT_FALSE(Ink(hal, Rect(0, 0, 320, 320)).isEmpty());

    TextArea missing;
    missing.setTypedText(TypedText(T_MISSING));
    // A character that no font has takes the fallback's advance.
    EXPECT_EQ(font(7).getCharWidth('?'), missing.getTextWidth());
}

TEST_F(TextAreaTest, LatinOneDegreeCopiedWithStrncpyDrawsTheDegreeSign)
{
    // The byte 0xB0 in a char may be negative; strncpy must widen it to U+00B0 so it matches the
    // catalogue's UTF-8 degree sign.
    const char src[] = {static_cast<char>(0xB0), 0};
    UnicodeChar buffer[4];
    Unicode::strncpy(buffer, src, 4);
    TextAreaWithOneWildcard fromBytes;
    fromBytes.setTypedText(TypedText(T_WILD));
    fromBytes.setWildcard(buffer);
    fromBytes.setColor(0xFFFFFF);
    fromBytes.setPosition(10, 10, 100, 30);
    drawAlone(fromBytes);
    const std::vector<uint16_t> a(hal.framebuffer(), hal.framebuffer() + 320 * 320);
    TextArea catalogue;
    catalogue.setTypedText(TypedText(T_DEGREE));
    catalogue.setColor(0xFFFFFF);
    catalogue.setPosition(10, 10, 100, 30);
    drawAlone(catalogue);
    const std::vector<uint16_t> b(hal.framebuffer(), hal.framebuffer() + 320 * 320);
    EXPECT_TRUE(a == b);
    // Makes sure the two draws agree because both show the degree glyph, not because both fell
    // back to '?'.
    EXPECT_NE(font(7).getGlyph(0xB0), font(7).getGlyph('?'));
}

TEST_F(TextAreaTest, BaselineYAndInvalidTexts)
{
    TextArea t;
    t.setBaselineY(50); // no typed text: y itself
    EXPECT_EQ(50, t.getY());
    t.setTypedText(TypedText(T_LEFT));
    t.setBaselineY(50);
    // With a text, setBaselineY places the top so the font baseline lands at 50.
    EXPECT_EQ(50 - font(1).getBaseline(), t.getY());

    TextArea invalid;
    // A default TextArea has no valid id: its text is null, its width is 0 and it draws nothing.
    EXPECT_FALSE(invalid.getTypedText().hasValidId());
    EXPECT_EQ(nullptr, invalid.getTypedText().getText());
    EXPECT_EQ(0, invalid.getTextWidth());
    invalid.setPosition(0, 0, 100, 30);
    EXPECT_TRUE(drawAlone(invalid).isEmpty());

    TextArea empty;
    empty.setTypedText(TypedText(T_EMPTY));
    EXPECT_EQ(0, empty.getTextHeight());
}

TEST_F(TextAreaTest, TextAlphaScalesTheGlyphCoverage)
{
    TextArea t;
    t.setTypedText(TypedText(T_LEFT));
    t.setColor(0xFFFFFF);
    t.setPosition(10, 10, 150, 30);
    drawAlone(t);
    uint16_t brightest = 0;
    for (int i = 0; i < 320 * 320; ++i)
    {
        brightest = std::max(brightest, hal.framebuffer()[i]);
    }
    EXPECT_EQ(0xFFFF, brightest); // full coverage (nibble 15) in white
    t.setAlpha(128);
    drawAlone(t);
    brightest = 0;
    for (int i = 0; i < 320 * 320; ++i)
    {
        brightest = std::max(brightest, hal.framebuffer()[i]);
    }
    // Full coverage at alpha 128 over black gives 128 in each channel.
    EXPECT_EQ(DisplayBuffer::toRGB565(128, 128, 128), brightest);
}
// A font of 2 x 2 squares whose "i" stands 2 pixels further right after a "T".
TEST_F(TextAreaTest, KerningMovesTheGlyphAndCountsInTheWidth)
{
    static const uint8_t square[] = {0xFF, 0xFF};
    static const KerningNode afterT[] = {{'T', 2}};
    static const GlyphNode glyphs[] = {{0, '?', 2, 2, 2, 0, 3, 0, 0, 0},
                                       {0, 'A', 2, 2, 2, 0, 3, 0, 0, 0},
                                       {0, 'T', 2, 2, 2, 0, 3, 0, 0, 0},
                                       {0, 'i', 2, 2, 2, 0, 3, 0, 1, 0}};
    static const InternalFlashFont kerned(glyphs, 4, 10, 2, 4, 0, 0, square, afterT, '?');
    const Font* fonts[26];
    // The 26 demo font pointers are copied and slot 0 is replaced, so texts set with font 0 use
    // the kerned font.
    std::copy(testsupport::DemoFonts(), testsupport::DemoFonts() + 26, fonts);
    fonts[0] = &kerned;
    testsupport::SetText(T_KERNED, "TiAiT", 0, LEFT);
    testsupport::SetText(T_KERNED_WILD, "T\x02", 0, LEFT);
    testsupport::RegisterCatalogue(fonts);

    TextArea t;
    t.setTypedText(TypedText(T_KERNED));
    t.setColor(0xFFFFFF);
    t.setPosition(10, 10, 100, 10);
    // Five advances of 3 plus one kerning of 2 for "Ti"; the "i" after "A" gets none.
    EXPECT_EQ(5 * 3 + 2, t.getTextWidth());
    // getCharPosition gives the pen x before a character: -1 clamps to 0, index 2 is 3 + 2 + 3 =
    // 8, and 40 clamps to the full width 17.
    const int positions[][2] = {{-1, 0}, {0, 0}, {1, 5}, {2, 8}, {3, 11}, {4, 14}, {5, 17}, {40, 17}};
    for (const auto& p : positions)
    {
        EXPECT_EQ(p[1], t.getCharPosition(p[0])) << p[0];
    }
    // Ink where the pens say: T at 10, i at 15, A at 18, i at 21 (no kerning after A), T at 24.
    EXPECT_EQ(Rect(10, 16, 16, 2), drawAlone(t));
    // These columns fall in the gaps between glyphs, so they must stay black.
    for (int x : {12, 13, 14, 17, 20, 23})
    {
        EXPECT_EQ(0, hal.pixel(x, 16)) << x;
    }
    EXPECT_NE(0, hal.pixel(15, 16));

    // Across the placeholder: the wildcard's first glyph is kerned against the text before it.
    UnicodeChar buffer[4];
    Unicode::strncpy(buffer, "i", 4);
    TextAreaWithOneWildcard w;
    w.setTypedText(TypedText(T_KERNED_WILD));
    w.setWildcard(buffer);
    // T's advance 3, kerning 2, and the wildcard's "i" advance 3 give 8; the "i" starts at 5.
    EXPECT_EQ(3 + 2 + 3, w.getTextWidth());
    EXPECT_EQ(5, w.getCharPosition(1));

    // The catalogue is shared, so the demo fonts are restored for the tests that follow.
    testsupport::RegisterCatalogue(testsupport::DemoFonts());
}
} // namespace
