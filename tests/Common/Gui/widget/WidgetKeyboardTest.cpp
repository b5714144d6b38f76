/*
 * Tests the character wheel that edits one character of a text editor. It covers loading the ring
 * of characters and choosing from it, the limits on the visible count, wrapping with knob 1, and
 * the start character taken from the editor. The fixture registers the dialog resources and the
 * hub, and it sizes the editor before any test attaches the editor to the wheel.
 */
#include "Common/Gui/widget/WidgetKeyboard.h"

#include <string>

#include <gtest/gtest.h>

#include "Common/Gui/dialog/support/DialogTestSupport.h"
#include "Common/Gui/editor/EditorText.h"

namespace {

class WidgetKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogtest::RegisterResources();
        dialogtest::Hub();
        m_editor.SetSize(200, 40);
    }

    edit::EditorText m_editor;
    widget::WidgetKeyboard m_wheel;
};

TEST_F(WidgetKeyboardTest, IdleWheelConsumesNothing) {
    EXPECT_FALSE(m_wheel.isVisible());
    EXPECT_EQ(nullptr, m_wheel.GetEditor());
    EXPECT_EQ(0, m_wheel.GetCount());
    EXPECT_EQ(0, m_wheel.GetCurrent());
    EXPECT_EQ(0, m_wheel.GetVisibleChars());
    EXPECT_FALSE(m_wheel.HandleKnob1(true));
    EXPECT_FALSE(m_wheel.HandleKnob1(false));
    EXPECT_FALSE(m_wheel.HandleOk());
}

TEST_F(WidgetKeyboardTest, RingLoadingAndChoosing) {
    const std::string s60(60, 'x');
    m_wheel.SetChars(s60.c_str());
    // A 60-character string is cut to 50 entries.
    EXPECT_EQ(50, m_wheel.GetCount());
    m_wheel.SetChars("ABC");
    EXPECT_EQ(3, m_wheel.GetCount());
    m_wheel.SelectChar('C');
    EXPECT_EQ(2, m_wheel.GetCurrent());
    // A character that is not in the ring leaves the selection where it was.
    m_wheel.SelectChar('Z');
    EXPECT_EQ(2, m_wheel.GetCurrent());
    m_wheel.SetChars(nullptr);
    EXPECT_EQ(0, m_wheel.GetCount());

    // Only 23 and 1 are taken here. Both 24 and 0 leave the previous count in place.
    m_wheel.SetVisibleChars(24);
    EXPECT_EQ(0, m_wheel.GetVisibleChars());
    m_wheel.SetVisibleChars(23);
    EXPECT_EQ(23, m_wheel.GetVisibleChars());
    m_wheel.SetVisibleChars(0);
    EXPECT_EQ(23, m_wheel.GetVisibleChars());
    m_wheel.SetVisibleChars(1);
    EXPECT_EQ(1, m_wheel.GetVisibleChars());
}

TEST_F(WidgetKeyboardTest, RingWrapsBothWays) {
    m_editor.SetValue("A");
    m_editor.SetActive(true, false);
    // Activate takes the editor's character "A" as position 0 of a ring of 41 characters.
    m_wheel.Activate(&m_editor);
    EXPECT_TRUE(m_wheel.isVisible());
    ASSERT_EQ(0, m_wheel.GetCurrent());
    const int iCount = m_wheel.GetCount();
    ASSERT_EQ(41, iCount);

    // Turning back from position 0 wraps to the last entry and writes that entry into the editor.
    // Turning forward then wraps back to position 0.
    EXPECT_TRUE(m_wheel.HandleKnob1(false));
    EXPECT_EQ(iCount - 1, m_wheel.GetCurrent());
    EXPECT_STREQ("&", m_editor.GetValue());
    EXPECT_TRUE(m_wheel.HandleKnob1(true));
    EXPECT_EQ(0, m_wheel.GetCurrent());
    EXPECT_STREQ("A", m_editor.GetValue());

    // Deactivate hides the wheel but keeps the editor it was given.
    m_wheel.Deactivate();
    EXPECT_FALSE(m_wheel.isVisible());
    EXPECT_EQ(&m_editor, m_wheel.GetEditor());
}

TEST_F(WidgetKeyboardTest, EmptyValueKeepsTheFirstCharacter) {
    // An editor that was not started has an empty value: character 0 is in no ring.
    m_editor.SetValue("");
    m_wheel.SetChars("XYZ");
    m_wheel.SelectChar('Z');
    // Activate replaces the XYZ ring and the Z selection. With no character to find, it chooses
    // position 0, which is A.
    m_wheel.Activate(&m_editor);
    EXPECT_EQ(0, m_wheel.GetCurrent());
    EXPECT_EQ('A', m_wheel.GetCurrentChar());
}

}  // namespace
