/*
 * Tests the text line editor driven through the character wheel: typing into an empty text,
 * deleting and clearing, ending after the last character, cutting to the maximum length, where and
 * how wide the cursor is drawn under right-aligned glyphs, and the suffix layout and colours.
 * Shown reads the displayed characters, which differ from GetValue while a clear is pending. One
 * test renders through the harness and counts yellow pixels, and another swaps in a tiny kerned
 * font so cursor positions can be computed exactly.
 */
#include "Common/Gui/editor/AbstractLineEditor.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <texts/TextKeysAndLanguages.hpp>
#include <texts/TypedTextDatabase.hpp>
#include <touchgfx/Font.hpp>
#include <touchgfx/InternalFlashFont.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Gui/dialog/support/DialogTestSupport.h"
#include "Common/Gui/editor/EditorInt.h"
#include "Common/Gui/editor/EditorText.h"
#include "Common/Gui/widget/WidgetKeyboard.h"

namespace {

using dialogtest::Rgb;

// Copies the displayed Unicode value into a narrow string one code unit at a time, keeping the low
// byte, which is enough for the ASCII these tests use. A null value gives an empty string.
std::string Shown(const edit::AbstractEditor& rEditor) {
    std::string s;
    for (const touchgfx::UnicodeChar* p = rEditor.GetShownValue(); p != nullptr && *p != 0; ++p) {
        s += static_cast<char>(*p);
    }
    return s;
}

using dialogtest::StopCounter;

class LineEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogtest::RegisterResources();
        dialogtest::Hub();
        m_editor.SetSize(225, 40);
        m_editor.SetStopEdit(m_stop.Callback());
    }

    // Starts editing the text with the wheel bound, as the dialog and the front end do.
    void Start(const char* pchValue, int iMaxLen = 30) {
        // The maximum length is set before the value, so an over-long value is cut to it.
        m_editor.SetMaxLength(iMaxLen);
        m_editor.SetValue(pchValue);
        m_editor.SetActive(true, false);
        m_wheel.Activate(&m_editor);
    }

    // Turns the wheel until it offers ch.
    void Choose(char ch) {
        // The cap of 60 turns makes a character the wheel never offers fail the assertion instead
        // of looping forever.
        for (int i = 0; i < 60 && m_wheel.GetCurrentChar() != ch; ++i) {
            ASSERT_TRUE(m_wheel.HandleKnob1(true));
        }
        ASSERT_EQ(ch, m_wheel.GetCurrentChar());
    }

    edit::EditorText m_editor;
    widget::WidgetKeyboard m_wheel;
    StopCounter m_stop;
};

TEST_F(LineEditorTest, TypingIntoAnEmptyText) {
    Start("");
    // An empty text shows the end character '&', and the wheel starts on it.
    EXPECT_STREQ("&", m_editor.GetValue());
    EXPECT_EQ('&', m_wheel.GetCurrentChar());

    Choose('B');
    EXPECT_STREQ("B", m_editor.GetValue());
    EXPECT_EQ("B", Shown(m_editor));

    // An OK on a real character commits it, moves the cursor right and puts a new '&' there. An OK
    // on '&' drops it and ends the edit, firing the stop callback once.
    EXPECT_TRUE(m_wheel.HandleOk());
    EXPECT_STREQ("B&", m_editor.GetValue());
    EXPECT_EQ(1, m_editor.GetPosition());
    EXPECT_EQ('&', m_wheel.GetCurrentChar());
    EXPECT_EQ(0, m_stop.m_iStops);

    EXPECT_TRUE(m_wheel.HandleOk());
    EXPECT_STREQ("B", m_editor.GetValue());
    EXPECT_EQ(1, m_stop.m_iStops);
}

TEST_F(LineEditorTest, DeleteAndClearCharacters) {
    Start("ABC");
    m_wheel.HandleOk();
    m_wheel.HandleOk();
    ASSERT_EQ(2, m_editor.GetPosition());
    // Choosing '<' at place 2 and pressing OK removes the character there and steps the cursor
    // back to 1, where the wheel shows 'B'.
    Choose('<');
    EXPECT_STREQ("AB<", m_editor.GetValue());
    m_wheel.HandleOk();
    EXPECT_STREQ("AB", m_editor.GetValue());
    EXPECT_EQ(1, m_editor.GetPosition());
    EXPECT_EQ('B', m_wheel.GetCurrentChar());

    // Clear: the text disappears at once and is emptied by the next OK.
    EXPECT_TRUE(m_editor.SetChar('$'));
    EXPECT_TRUE(m_editor.IsClear());
    EXPECT_STREQ("AB", m_editor.GetValue());
    EXPECT_EQ("", Shown(m_editor));
    m_wheel.HandleOk();
    EXPECT_STREQ("", m_editor.GetValue());
    EXPECT_EQ(0, m_editor.GetPosition());
    EXPECT_TRUE(m_editor.IsClear());
    EXPECT_TRUE(m_editor.SetChar('Q'));
    EXPECT_FALSE(m_editor.IsClear());
    EXPECT_STREQ("Q", m_editor.GetValue());
    EXPECT_EQ("Q", Shown(m_editor));
    EXPECT_EQ(0, m_stop.m_iStops);
}

TEST_F(LineEditorTest, FullLengthEndsOnTheOkAfterTheLastCharacter) {
    // With five of five characters, four moves take the cursor from 0 to 4. The fifth move fails
    // at the last place and ends the edit.
    Start("ABCDE", 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m_editor.Move());
    }
    EXPECT_EQ(0, m_stop.m_iStops);
    EXPECT_FALSE(m_editor.Move());
    EXPECT_EQ(1, m_stop.m_iStops);
    EXPECT_STREQ("ABCDE", m_editor.GetValue());
}

TEST_F(LineEditorTest, ValueOfFullLengthShowsItsLastCharacter) {
    // 26 letters and four digits make exactly the 30-character maximum.
    const char* pch30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    m_editor.SetMaxLength(30);
    m_editor.SetValue(pch30);
    EXPECT_STREQ(pch30, m_editor.GetValue());
    EXPECT_EQ(pch30, Shown(m_editor));

    // Longer texts are cut at the maximum length.
    m_editor.SetValue("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    EXPECT_EQ(30u, std::strlen(m_editor.GetValue()));
    m_editor.SetMaxLength(3);
    m_editor.SetValue("WXYZ");
    EXPECT_STREQ("WXY", m_editor.GetValue());
}

TEST_F(LineEditorTest, MaximumLengthWithinTheBuffer) {
    m_editor.SetMaxLength(10);
    // Lengths outside 1..30 are ignored and the previous 10 stays. The whole-number editor
    // likewise ignores 7, above its six.
    for (int iBad : {0, -1, 31, 100}) {
        m_editor.SetMaxLength(iBad);
        EXPECT_EQ(10, m_editor.GetMaxLength()) << iBad;
    }
    m_editor.SetMaxLength(30);
    EXPECT_EQ(30, m_editor.GetMaxLength());
    m_editor.SetMaxLength(1);
    EXPECT_EQ(1, m_editor.GetMaxLength());

    // The whole-number editor holds six characters.
    edit::EditorInt editInt;
    editInt.SetMaxLength(6);
    editInt.SetMaxLength(7);
    EXPECT_EQ(6, editInt.GetMaxLength());
}

TEST_F(LineEditorTest, ValueWithoutTheEndCharacterAtTheCursor) {
    Start("B");
    m_wheel.HandleOk();
    ASSERT_STREQ("B&", m_editor.GetValue());
    char ach[31];
    // The buffer overload leaves out the '&' standing at the cursor, while GetChar still reports
    // it.
    m_editor.GetValue(ach);
    EXPECT_STREQ("B", ach);
    EXPECT_EQ('&', m_editor.GetChar());
    // At the end of the text the cursor stands on a blank.
    m_editor.SetValue("B");
    EXPECT_EQ(' ', m_editor.GetChar());
}

TEST_F(LineEditorTest, EmptyPlaceholderShowsA) {
    m_editor.SetValue("EMPTY SLOT");
    m_editor.SetActive(true);
    EXPECT_STREQ("A", m_editor.GetValue());
    EXPECT_TRUE(m_editor.IsActive());
    EXPECT_TRUE(m_editor.GetCursor().isVisible());
}

TEST_F(LineEditorTest, ClearLeftHalfWayDoesNotEmptyTheNextEdit) {
    // A clear left pending when editing stops must not carry into the next Start. The new value
    // shows whole, and one Move keeps it unchanged.
    Start("ABC");
    m_editor.SetChar('$');
    ASSERT_TRUE(m_editor.IsClear());
    m_editor.SetActive(false, false);
    m_wheel.Deactivate();
    Start("XYZ");
    EXPECT_FALSE(m_editor.IsClear());
    EXPECT_EQ("XYZ", Shown(m_editor));
    EXPECT_TRUE(m_editor.Move());
    EXPECT_STREQ("XYZ", m_editor.GetValue());
}

TEST_F(LineEditorTest, CursorUnderTheCharacterByGlyphAdvances) {
    dialogtest::Harness h;
    // The editor sits at (40, 100) with size 225x40. The value is right-aligned, so its text
    // begins at 40 + 225 minus the width of "WAI". The cursor at place 1 begins one 'W' advance
    // later and is as wide as 'A'.
    m_editor.setXY(40, 100);
    h.Add(m_editor);
    Start("WAI");
    m_wheel.HandleOk();
    ASSERT_EQ(1, m_editor.GetPosition());
    h.Redraw();
    h.Save("editor_cursor");

    const touchgfx::Font* pFont = m_editor.GetValueText().getTypedText().getFont();
    ASSERT_NE(nullptr, pFont);
    const int iTextW = pFont->getCharWidth('W') + pFont->getCharWidth('A') + pFont->getCharWidth('I');
    const int iX = 40 + 225 - iTextW + pFont->getCharWidth('W');
    const int iW = pFont->getCharWidth('A');
    const touchgfx::Rect r = m_editor.GetCursor().getRect();
    // The cursor rect is relative to the editor, so its y of 35 and height of 2 put it on display
    // rows 135 and 136.
    EXPECT_EQ(iX - 40, r.x);
    EXPECT_EQ(iW, r.width);
    EXPECT_EQ(35, r.y);
    EXPECT_EQ(2, r.height);

    // The cursor line on the display: yellow exactly under the 'A'.
    const uint16_t yellow = Rgb(255, 245, 7);
    EXPECT_EQ(2 * iW, h.Count(yellow, iX, 135, iW, 2));
    EXPECT_EQ(0, h.Count(yellow, 40, 135, iX - 40, 2));
    // The value itself is yellow and right-aligned: glyph pixels just left of the right edge.
    EXPECT_GT(h.Count(yellow, 40 + 225 - iTextW, 100, iTextW, 35), 20);
    // The region checked for no yellow ends one pixel short of the text's left edge.
    EXPECT_EQ(0, h.Count(yellow, 40, 100, 225 - iTextW - 1, 35));
    h.Remove(m_editor);
}

// While alive, the editor's value font is one of 2 x 2 squares, advance 5, whose "i" stands
// 3 pixels further right after a "T".
class KernedValueFont {
public:
    // Copies the generated font table, replaces the entry used by the value text with a static
    // six-glyph font, and re-registers the typed-text database with the copy. The copy is a
    // member, so it lives as long as this object.
    KernedValueFont() {
        static const uint8_t s_aSquare[] = {0xFF, 0xFF};
        static const touchgfx::KerningNode s_aAfterT[] = {{'T', 3}};
        static const touchgfx::GlyphNode s_aGlyphs[] = {{0, ' ', 2, 2, 2, 0, 5, 0, 0, 0},
                                                        {0, '&', 2, 2, 2, 0, 5, 0, 0, 0},
                                                        {0, '?', 2, 2, 2, 0, 5, 0, 0, 0},
                                                        {0, 'A', 2, 2, 2, 0, 5, 0, 0, 0},
                                                        {0, 'T', 2, 2, 2, 0, 5, 0, 0, 0},
                                                        {0, 'i', 2, 2, 2, 0, 5, 0, 1, 0}};
        static const touchgfx::InternalFlashFont s_font(s_aGlyphs, 6, 30, 4, 4, 0, 0, s_aSquare, s_aAfterT, '?');
        const uint16_t uiCount = TypedTextDatabase::getFontCount();
        m_apFonts.assign(TypedTextDatabase::getFonts(), TypedTextDatabase::getFonts() + uiCount);
        const touchgfx::FontId id = touchgfx::TypedText(T_D_SETUP_TEXT_VALUE).getFontId();
        EXPECT_LT(id, uiCount);
        m_apFonts[id] = &s_font;
        touchgfx::TypedText::registerTypedTextDatabase(TypedTextDatabase::getInstance(touchgfx::Texts::getLanguage()),
                                                       m_apFonts.data(), TypedTextDatabase::getInstanceSize());
    }
    // Setting the current language again re-registers the generated texts and fonts, which undoes
    // the swap for later tests.
    ~KernedValueFont() { touchgfx::Texts::setLanguage(touchgfx::Texts::getLanguage()); }
    KernedValueFont(const KernedValueFont&) = delete;
    KernedValueFont& operator=(const KernedValueFont&) = delete;

private:
    std::vector<const touchgfx::Font*> m_apFonts;
};

// The cursor stands under the glyph where it is drawn, kerned against the one before.
TEST_F(LineEditorTest, CursorUnderAGlyphKernedAgainstTheOneBefore) {
    KernedValueFont font;
    Start("TiAT");
    // Right-aligned in 225 pixels: 4 advances of 5 and the kerning of 3.
    const int iLeft = 225 - 23;
    const int aiPen[] = {0, 8, 13, 18};
    for (int iPos = 0; iPos < 4; ++iPos) {
        SCOPED_TRACE(iPos);
        ASSERT_EQ(iPos, m_editor.GetPosition());
        const touchgfx::Rect r = m_editor.GetCursor().getRect();
        EXPECT_EQ(iLeft + aiPen[iPos], r.x);
        EXPECT_EQ(5, r.width);
        // Each OK moves one place. Four characters are far below the 30-character maximum, so no
        // OK ends the edit early.
        m_wheel.HandleOk();
    }
    m_editor.SetActive(false, false);
    m_wheel.Deactivate();
}

TEST_F(LineEditorTest, SuffixFollowsTheValue) {
    // The suffix is the hub's altitude unit. Its left edge must meet the value's right edge, and
    // its right edge must sit at the editor's 225-pixel edge.
    m_editor.SetSuffix(dialogtest::Hub().GetUnit(model::ucAltitude));
    m_editor.SetSize(225, 40);
    m_editor.SetValue("1234");
    ASSERT_TRUE(m_editor.GetSuffixText().isVisible());
    const touchgfx::Rect value = m_editor.GetValueText().getRect();
    const touchgfx::Rect suffix = m_editor.GetSuffixText().getRect();
    EXPECT_GT(suffix.width, 0);
    EXPECT_EQ(value.x + value.width, suffix.x);
    EXPECT_EQ(225, suffix.x + suffix.width);

    // Selected and idle: blue; otherwise yellow.
    m_editor.SetSelected(true);
    // Selected and idle gives blue 0x0000FF. Active gives 0xFFF507, the same yellow as Rgb(255,
    // 245, 7) in the cursor test.
    EXPECT_EQ(static_cast<uint32_t>(touchgfx::colortype(0x0000FF)), static_cast<uint32_t>(m_editor.GetValueText().getColor()));
    m_editor.SetActive(true, false);
    EXPECT_EQ(0xFFF507u, static_cast<uint32_t>(m_editor.GetValueText().getColor()));
    m_editor.SetSuffix(nullptr);
}

TEST_F(LineEditorTest, SuffixKeepsFourCharacters) {
    // A six-character suffix is cut to four, and a null suffix reads back as an empty string, not
    // null.
    const touchgfx::UnicodeChar achLong[] = {'a', 'b', 'c', 'd', 'e', 'f', 0};
    m_editor.SetSuffix(achLong);
    EXPECT_EQ(4, touchgfx::Unicode::strlen(m_editor.GetSuffix()));
    m_editor.SetSuffix(nullptr);
    EXPECT_EQ(0, touchgfx::Unicode::strlen(m_editor.GetSuffix()));
}

}  // namespace
