/*
 * Checks the fixed table of zoom levels behind Zoom: ten items ordered from the largest zoom value
 * to the smallest, a Zoom object that starts at index 1, ChangeLevel moving by an index offset
 * clamped to the table, and each item's label in the chosen distance unit.
 */
#include "Common/Gui/Zoom.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace gui {
namespace {

TEST(ZoomTest, StartsAtTheSecondLevelAndClamps) {
    Zoom z;
    EXPECT_EQ(z.Get()->GetZoom(), 200000);
    // A positive offset moves to a higher index and a smaller value; -5 from index 2 clamps at 0
    // and +20 clamps at 9.
    z.ChangeLevel(1);
    EXPECT_EQ(z.Get()->GetZoom(), 100000);
    z.ChangeLevel(-5);
    EXPECT_EQ(z.Get()->GetZoom(), 500000);
    z.ChangeLevel(20);
    EXPECT_EQ(z.Get()->GetZoom(), 1000);
    // Even INT_MIN and INT_MAX land on the end items.
    z.ChangeLevel(INT_MIN);
    EXPECT_EQ(z.Get(), Zoom::GetItem(0));
    z.ChangeLevel(INT_MAX);
    EXPECT_EQ(z.Get(), Zoom::GetItem(9));
}

TEST(ZoomTest, Table) {
    EXPECT_EQ(Zoom::GetItemCount(), 10);
    // Out-of-range indices return nullptr instead of clamping.
    EXPECT_EQ(Zoom::GetItem(-1), nullptr);
    EXPECT_EQ(Zoom::GetItem(10), nullptr);
    const int aiZoom[] = {500000, 200000, 100000, 50000, 35000, 20000, 10000, 5000, 2000, 1000};
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(Zoom::GetItem(i), nullptr);
        EXPECT_EQ(Zoom::GetItem(i)->GetZoom(), aiZoom[i]);
    }
    // The label is its own text, not printed from the value: item 4 holds 35000 but reads 30km.
    EXPECT_EQ(std::string(Zoom::GetItem(4)->GetText(0)), "30km");
}

TEST(ZoomTest, LabelFollowsTheDistanceUnit) {
    const Zoom::Item* pItem = Zoom::GetItem(8);
    EXPECT_EQ(std::string(pItem->GetText(Zoom::Item::kStatuteMile)), "1.2mi");
    EXPECT_EQ(std::string(pItem->GetText(Zoom::Item::kNauticalMile)), "1nm");
    // Unit codes other than the two mile constants fall back to kilometres, 132 and 0 alike.
    EXPECT_EQ(std::string(pItem->GetText(132)), "2km");  // kilometre
    EXPECT_EQ(std::string(pItem->GetText(0)), "2km");
    EXPECT_EQ(std::string(Zoom::GetItem(9)->GetText(Zoom::Item::kNauticalMile)), "0.5nm");
    EXPECT_EQ(std::string(Zoom::GetItem(0)->GetText(Zoom::Item::kStatuteMile)), "300mi");
}

}  // namespace
}  // namespace gui
