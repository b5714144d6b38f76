/*
 * Checks how AirspaceItem::GetLimit writes one altitude limit as text. A flight level shows as
 * "FL" plus the raw value in either unit setting. Other limits are converted to the user's
 * altitude unit, and AGL limits gain a suffix. The text is cut to the given buffer length without
 * writing past it.
 */
#include "Common/Gui/menu/AirspaceItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "Common/Gui/widget/support/WidgetTestSupport.h"
#include "support/Pixels.h"

namespace {

using testsupport::Narrow;

class AirspaceItemTest : public testing::Test {
protected:
    // Shared widget state is reset before and after each test, so a test that switches to feet
    // leaves metres for the next one.
    void SetUp() override {
        widgettest::Hub();
        widgettest::Reset();
    }
    void TearDown() override { widgettest::Reset(); }

    // Fills a 32-unit buffer with a sentinel, lets GetLimit write uiLen units, and fails if any
    // unit from uiLen onwards changed.
    std::string Limit(cub::AltAttr eAttr, uint16_t uiValue, uint16_t uiLen = 20) {
        touchgfx::Unicode::UnicodeChar ach[32];
        std::fill(std::begin(ach), std::end(ach), 0x7777);
        m_item.GetLimit(ach, uiLen, eAttr, uiValue);
        for (size_t i = uiLen; i < 32; ++i) {
            EXPECT_EQ(0x7777, ach[i]) << "written beyond the buffer at " << i;
        }
        return Narrow(ach);
    }

    menu::AirspaceItem m_item;
};

TEST_F(AirspaceItemTest, FlightLevelsShowTheRawValueWithoutUnit) {
    EXPECT_EQ("FL95", Limit(cub::aaFL, 95));
    widgettest::Settings().GetSystem().GetUnits().SetAltitude(1);  // feet
    EXPECT_EQ("FL95", Limit(cub::aaFL, 95));
}

TEST_F(AirspaceItemTest, OtherLimitsShowTheValueInTheUsersUnit) {
    EXPECT_EQ("1500m", Limit(cub::aaMSL, 1500));
    EXPECT_EQ("300m AGL", Limit(cub::aaAGL, 300));
    widgettest::Settings().GetSystem().GetUnits().SetAltitude(1);  // feet
    // The feet values are rounded: 1000 m / 0.3048 = 3280.8 gives 3281, and 300 m gives 984.25,
    // which becomes 984.
    EXPECT_EQ("3281ft", Limit(cub::aaMSL, 1000));
    EXPECT_EQ("984ft AGL", Limit(cub::aaAGL, 300));
}

TEST_F(AirspaceItemTest, TextIsCutToTheBuffer) {
    // A length of n leaves room for n - 1 characters and the terminator, so 6 keeps "300m " and 1
    // keeps nothing.
    EXPECT_EQ("300m ", Limit(cub::aaAGL, 300, 6));
    EXPECT_EQ("1", Limit(cub::aaMSL, 1500, 2));
    EXPECT_EQ("FL1", Limit(cub::aaFL, 195, 4));
    EXPECT_EQ("", Limit(cub::aaAGL, 300, 1));
    // A null buffer is only passed in, with nothing checked but that the call returns.
    m_item.GetLimit(nullptr, 20, cub::aaMSL, 10);
}

}  // namespace
