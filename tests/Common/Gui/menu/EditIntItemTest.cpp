/*
 * Checks how the integer, float and time edit items clamp values and how they handle the "off"
 * value. It also covers their step tables and level counts. Each case builds a fresh item so that
 * earlier values cannot affect the result.
 */
#include "Common/Gui/menu/EditIntItem.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(EditIntItemTest, ValuesAreClampedAndOffReplacesValuesBelowTheMinimum) {
    menu::EditIntItem item;
    // The defaults are a range of 0 to 99999 and a step of 1.
    EXPECT_EQ(0, item.GetMin());
    EXPECT_EQ(99999, item.GetMax());
    EXPECT_EQ(1, item.GetStep());

    item.SetRange(10, 100);
    struct Case {
        bool bOff;
        int32_t iIn;
        bool bForce;
        int32_t iOut;
    };
    // Each row lists off allowed, input, forced and the expected result, with a range of 10 to
    // 100. With off allowed, 5 becomes 0. Without it, 5 becomes 10 and 150 becomes 100. Forcing
    // keeps 5, 150 and -3 unchanged.
    const Case aCases[] = {
        {true, 5, false, 0},      {true, 5, true, 5},       {true, 150, false, 100}, {true, 150, true, 150},
        {true, 10, false, 10},    {true, 100, false, 100},  {true, 55, false, 55},   {false, 5, false, 10},
        {false, -3, false, 10},   {false, -3, true, -3},    {false, 99, false, 99},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.iIn << " off " << c.bOff << " force " << c.bForce);
        menu::EditIntItem it;
        it.SetRange(10, 100);
        if (c.bOff) {
            it.AllowOffVal();
        }
        it.SetValue(c.iIn, c.bForce);
        EXPECT_EQ(c.iOut, it.GetValue());
    }
}

TEST(EditFloatItemTest, NegativeRangesClampByMagnitude) {
    struct Case {
        bool bOff;
        float fIn;
        float fOut;
    };
    const Case aCases[] = {
        {false, -7.0f, -5.0f}, {false, -5.0f, -5.0f}, {false, -0.2f, -0.5f}, {true, -0.2f, 0.0f},
        {false, -2.0f, -2.0f}, {false, -0.5f, -0.5f}, {true, -0.5f, 0.0f},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.fIn << " off " << c.bOff);
        menu::EditFloatItem item;
        // The range runs from -0.5 down to -5 and clamps by magnitude. So -7 becomes -5, -0.2
        // becomes -0.5, and with off allowed -0.2 becomes 0.
        item.SetRange(-0.5f, -5.0f);
        if (c.bOff) {
            item.AllowOffVal();
        }
        item.SetValue(c.fIn);
        EXPECT_EQ(c.fOut, item.GetValue());
    }
}

TEST(EditFloatItemTest, PositiveRangesClampAndNotANumberChangesNothing) {
    menu::EditFloatItem item;
    item.SetRange(0.5f, 3.0f);
    item.SetValue(1.25f);
    EXPECT_EQ(1.25f, item.GetValue());
    // NaN leaves the previous value as it was, while infinity clamps to the maximum like any other
    // value that is too large.
    item.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(1.25f, item.GetValue());
    item.SetValue(7.0f);
    EXPECT_EQ(3.0f, item.GetValue());
    item.SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(3.0f, item.GetValue());
    item.SetValue(0.1f);
    EXPECT_EQ(0.5f, item.GetValue());
    item.AllowOffVal();
    item.SetValue(0.1f);
    EXPECT_EQ(0.0f, item.GetValue());

    menu::EditFloatItem negative;
    negative.SetRange(-0.5f, -5.0f);
    negative.SetValue(-2.0f);
    negative.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(-2.0f, negative.GetValue());
}

TEST(EditFloatItemTest, StepsBeyondTheSetOnesAreZero) {
    menu::EditFloatItem item;
    // The defaults are two levels with steps of 1 and 0.01. Any step index past the levels set
    // gives 0.
    EXPECT_EQ(2, item.GetLevels());
    EXPECT_EQ(2, item.GetDecimals());
    EXPECT_EQ(1.0f, item.GetStep(0));
    EXPECT_EQ(0.01f, item.GetStep(1));
    for (uint8_t i = 2; i < 8; ++i) {
        EXPECT_EQ(0.0f, item.GetStep(i));
    }
    item.SetDecimals(1);
    // SetDecimals(1) changes the fine step to 0.1, while SetStep(9) is ignored because it is
    // outside the table.
    EXPECT_EQ(0.1f, item.GetStep(1));
    item.SetStep(3, 5.0f);
    item.SetStep(9, 5.0f);
    EXPECT_EQ(5.0f, item.GetStep(3));
    EXPECT_EQ(0.0f, item.GetStep(9));

    item.AllowOffVal();
    EXPECT_TRUE(item.IsAllowedOffVal());
    // Allowing off reduces the item to one level, with both steps reading 0.1.
    EXPECT_EQ(1, item.GetLevels());
    EXPECT_EQ(0.1f, item.GetStep(0));
    EXPECT_EQ(0.1f, item.GetStep(1));
}

TEST(EditTimeItemTest, ClampsToTheDayAndStepsBySecondsMinutesHours) {
    menu::EditTimeItem item;
    // The levels step by 1, 60 and 3600 seconds, and the default range of 0 to 86400 clamps 90000
    // and -5.
    EXPECT_EQ(3, item.GetLevels());
    EXPECT_EQ(1, item.GetStep(0));
    EXPECT_EQ(60, item.GetStep(1));
    EXPECT_EQ(3600, item.GetStep(2));
    EXPECT_EQ(0, item.GetStep(3));
    EXPECT_EQ(0, item.GetStep(200));
    item.SetValue(90000);
    EXPECT_EQ(86400, item.GetValue());
    item.SetValue(-5);
    EXPECT_EQ(0, item.GetValue());
    item.SetValue(3723);
    EXPECT_EQ(3723, item.GetValue());
    item.SetRange(600, 1200);
    item.SetValue(3723);
    EXPECT_EQ(1200, item.GetValue());
}

}  // namespace
