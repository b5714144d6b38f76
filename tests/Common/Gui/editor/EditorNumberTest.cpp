/*
 * Tests the whole-number and decimal editors alone and with the character wheel bound to them. The
 * cases cover the maximum length derived from the range, clamping and the off value when a value
 * is formatted, zero padding and the sign place while editing, reading typed text back, the stop
 * callback after the last digit, and values that survive repeated format-and-parse cycles without
 * drifting.
 */
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Common/Gui/dialog/support/DialogTestSupport.h"
#include "Common/Gui/editor/EditorFloat.h"
#include "Common/Gui/editor/EditorInt.h"
#include "Common/Gui/widget/WidgetKeyboard.h"

namespace {

using dialogtest::StopCounter;

class EditorNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogtest::RegisterResources();
        // Called only for its side effect: the first call installs the test settings, hub and
        // frame in the application objects.
        dialogtest::Hub();
        m_int.SetSize(225, 40);
        m_float.SetSize(225, 40);
    }

    edit::EditorInt m_int;
    edit::EditorFloat m_float;
    widget::WidgetKeyboard m_wheel;
    StopCounter m_stop;
};

TEST_F(EditorNumberTest, WholeNumberLeadingZerosWhileTyped) {
    // Four characters is the length of 1000, the maximum of the default range.
    EXPECT_EQ(4, m_int.GetMaxLength());  // range 0..1000 from construction
    m_int.SetValue(123);
    EXPECT_STREQ("123", m_int.GetValue());
    m_int.SetActive(true, false);
    m_wheel.Activate(&m_int);
    // Binding the wheel pads the text with leading zeros to the full length, and deactivating
    // strips them again.
    EXPECT_STREQ("0123", m_int.GetValue());
    EXPECT_STREQ("0123456789", m_wheel.GetChars());
    EXPECT_EQ('0', m_wheel.GetCurrentChar());
    m_wheel.Deactivate();
    EXPECT_STREQ("123", m_int.GetValue());
    EXPECT_EQ(123, m_int.GetInt());

    // A maximum of 0 has no digits: the length stays.
    m_int.SetRange(0, 0, false);
    EXPECT_EQ(4, m_int.GetMaxLength());
    // More digits than the editor holds: the length stays too.
    m_int.SetRange(0, 9999999, false);
    EXPECT_EQ(4, m_int.GetMaxLength());
    m_int.SetRange(-500, 99999, false);
    // A negative minimum still gives five characters here, the length of 99999.
    EXPECT_EQ(5, m_int.GetMaxLength());
}

TEST_F(EditorNumberTest, WholeNumberClampsOnFormatting) {
    struct Case {
        int32_t iMin, iMax;
        bool bOff;
        int iValue;
        const char* pchShown;
    };
    // With the off flag, a value under the minimum shows "0" rather than 10. Without the flag it
    // clamps to 10. Values over the maximum clamp to 100 either way, and -3 in 0..1000 clamps to
    // 0.
    const Case aCases[] = {
        {10, 100, true, 5, "0"},  {10, 100, false, 5, "10"}, {10, 100, true, 150, "100"},
        {10, 100, true, 55, "55"}, {0, 1000, false, -3, "0"},
    };
    for (const Case& c : aCases) {
        m_int.SetRange(c.iMin, c.iMax, c.bOff);
        m_int.SetValue(c.iValue);
        EXPECT_STREQ(c.pchShown, m_int.GetValue()) << c.iValue;
    }
}

TEST_F(EditorNumberTest, WholeNumberReadBack) {
    m_int.SetRange(-99999, 99999, false);
    struct Case {
        const char* pchText;
        int iValue;
    };
    // Parsing accepts a sign, drops leading zeros and stops at the first non-digit, such as the
    // '&' end character: "12&" reads 12, while "" and "&" read 0.
    const Case aCases[] = {{"123", 123}, {"-042", -42}, {"+7", 7}, {"", 0}, {"&", 0}, {"12&", 12}, {"00000", 0}};
    for (const Case& c : aCases) {
        m_int.SetMaxLength(6);
        // The qualified call stores the raw text through the base class, bypassing the integer
        // formatting of EditorInt::SetValue.
        m_int.AbstractLineEditor::SetValue(c.pchText);
        EXPECT_EQ(c.iValue, m_int.GetInt()) << c.pchText;
    }
}

TEST_F(EditorNumberTest, FiveDigitPasswordEndsOnTheFifthOk) {
    m_int.SetRange(0, 99999, false);
    m_int.SetValue(0);
    m_int.SetStopEdit(m_stop.Callback());
    m_int.SetActive(true, false);
    // Binding pads the value to five zeros, and each OK commits one digit and moves right. Only
    // the OK on the fifth place ends the edit.
    m_wheel.Activate(&m_int);
    ASSERT_STREQ("00000", m_int.GetValue());
    const char* pchCode = "31415";
    for (int i = 0; i < 5; ++i) {
        while (m_wheel.GetCurrentChar() != pchCode[i]) {
            // Turns clockwise one step at a time until the wheel offers the wanted digit.
            ASSERT_TRUE(m_wheel.HandleKnob1(true));
        }
        EXPECT_EQ(0, m_stop.m_iStops) << i;
        m_wheel.HandleOk();
    }
    EXPECT_EQ(1, m_stop.m_iStops);
    EXPECT_EQ(31415, m_int.GetInt());
    m_int.SetStopEdit(nullptr);
}

TEST_F(EditorNumberTest, DecimalWithSignPlaceSkipsThePoint) {
    // Four places: sign, digit, point, decimal. At place 0 the wheel offers only "+" and "-". The
    // OK at place 1 skips the point at 2 and lands on 3.
    m_float.SetRange(-2.0f, 5.0f, 1, false, false);
    EXPECT_EQ(4, m_float.GetMaxLength());
    m_float.SetValue(1.5f);
    EXPECT_STREQ("1.5", m_float.GetValue());
    m_float.SetActive(true, false);
    m_wheel.Activate(&m_float);
    EXPECT_STREQ("01.5", m_float.GetValue());
    EXPECT_STREQ("+-", m_wheel.GetChars());
    ASSERT_TRUE(m_wheel.HandleKnob1(false));  // wraps to '-'
    EXPECT_STREQ("-1.5", m_float.GetValue());
    m_wheel.HandleOk();
    EXPECT_EQ(1, m_float.GetPosition());
    EXPECT_STREQ("0123456789", m_wheel.GetChars());
    m_wheel.HandleOk();
    EXPECT_EQ(3, m_float.GetPosition());  // the point at 2 is skipped
    m_wheel.Deactivate();
    EXPECT_FLOAT_EQ(-1.5f, m_float.GetFloat());
}

TEST_F(EditorNumberTest, SignFlagKeepsTheLastDecimal) {
    // With the sign flag the text has a sign place even for a range without negatives.
    m_float.SetRange(0.0f, 5.0f, 1, true, false);
    EXPECT_EQ(4, m_float.GetMaxLength());
    m_float.SetValue(2.5f);
    m_float.Activate();
    EXPECT_STREQ("02.5", m_float.GetValue());
    m_float.Deactivate();
    EXPECT_FLOAT_EQ(2.5f, m_float.GetFloat());
}

TEST_F(EditorNumberTest, ZerosGoBetweenSignAndDigits) {
    // The range down to -20 needs a second integer digit, so the length is 5, and the padding zero
    // goes after the minus.
    m_float.SetRange(-20.0f, 5.0f, 1, false, false);
    EXPECT_EQ(5, m_float.GetMaxLength());
    m_float.SetValue(-1.5f);
    m_float.Activate();
    EXPECT_STREQ("-01.5", m_float.GetValue());
    m_float.Deactivate();
    EXPECT_FLOAT_EQ(-1.5f, m_float.GetFloat());

    // Only negative values: the cursor starts past the sign.
    m_float.SetRange(-5.0f, -0.5f, 1, false, false);
    m_float.SetValue(-2.0f);
    m_float.SetActive(true, false);
    m_float.Activate();
    EXPECT_EQ(1, m_float.GetPosition());
    EXPECT_STREQ("-2.0", m_float.GetValue());
    m_float.SetActive(false, false);
}

// With the off flag, 0.2 below the minimum shows the off value "0.0". Without the flag it clamps
// to 0.5, and 7.0 clamps to the maximum 5.0.
TEST_F(EditorNumberTest, DecimalClampsAndOff) {
    m_float.SetRange(0.5f, 5.0f, 1, false, true);
    m_float.SetValue(0.2f);
    EXPECT_STREQ("0.0", m_float.GetValue());
    m_float.SetRange(0.5f, 5.0f, 1, false, false);
    m_float.SetValue(0.2f);
    EXPECT_STREQ("0.5", m_float.GetValue());
    m_float.SetValue(7.0f);
    EXPECT_STREQ("5.0", m_float.GetValue());
}

TEST_F(EditorNumberTest, DecimalRoundTripDoesNotDrift) {
    // With two decimals the first cycle may round, for example 3.3333 to about 3.33, within
    // 0.0051. Each later cycle must return exactly the same float.
    m_float.SetRange(0.0f, 99.0f, 2, false, false);
    for (float f : {0.05f, 1.25f, 2.35f, 3.3333f, 4.995f, 17.0f, 98.99f}) {
        m_float.SetValue(f);
        m_float.Activate();
        m_float.Deactivate();
        const float f1 = m_float.GetFloat();
        EXPECT_NEAR(f, f1, 0.0051f) << f;
        for (int i = 0; i < 5; ++i) {
            m_float.SetValue(m_float.GetFloat());
            m_float.Activate();
            m_float.Deactivate();
            EXPECT_EQ(f1, m_float.GetFloat()) << f << " pass " << i;
        }
    }
}

#ifndef NDEBUG
// Death tests run only where NDEBUG is undefined, because the assertions they expect exist only
// there. A range of ±100000 with three decimals is too long, and a minimum above the maximum is
// refused.
TEST_F(EditorNumberTest, DecimalRangeTooLongStops) {
    EXPECT_DEATH(m_float.SetRange(-100000.0f, 100000.0f, 3, false, false), "decimal range too long");
    EXPECT_DEATH(m_float.SetRange(5.0f, 1.0f, 1, false, false), "fMin <= fMax");
}
#endif

}  // namespace
