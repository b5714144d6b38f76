#include "Common/Application/TurnpointContainerIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using data::Turnpoint;
using data::TurnpointContainerIndex;

Turnpoint Point(const std::string& sName, float fLon, float fLat) {
    Turnpoint tp;
    tp.Set(sName.c_str(), fLon, fLat, 0.0f);
    return tp;
}

// Thousands of points one after the other, as the reader adds them: each is
// found, and so is nothing that differs in one field by the least amount.
TEST(TurnpointContainerIndexTest, FindsExactlyThePointsOfTheList) {
    std::vector<Turnpoint> v;
    TurnpointContainerIndex index;
    for (int i = 0; i < 5000; ++i) {
        const Turnpoint tp = Point("P" + std::to_string(i % 700), 0.01f * static_cast<float>(i % 37),
                                   0.5f + 0.001f * static_cast<float>(i));
        index.Sync(v);
        ASSERT_FALSE(index.Contains(v, tp)) << i;
        v.push_back(tp);
        index.Sync(v);
        ASSERT_TRUE(index.Contains(v, tp)) << i;
    }
    for (size_t i = 0; i < v.size(); i += 7) {
        const Turnpoint& tp = v[i];
        EXPECT_TRUE(index.Contains(v, Point(tp.GetName(), tp.GetLongitude(), tp.GetLatitude())));
        EXPECT_FALSE(index.Contains(v, Point(tp.GetName(), std::nextafter(tp.GetLongitude(), 1.0f), tp.GetLatitude())));
        EXPECT_FALSE(index.Contains(v, Point(tp.GetName(), tp.GetLongitude(), std::nextafter(tp.GetLatitude(), 1.0f))));
        EXPECT_FALSE(index.Contains(v, Point(std::string(tp.GetName()) + "X", tp.GetLongitude(), tp.GetLatitude())));
    }
}

// Positions compare as numbers: -0 equals +0, and NaN equals nothing, itself
// included.
TEST(TurnpointContainerIndexTest, CoordinatesCompareAsNumbers) {
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    std::vector<Turnpoint> v = {Point("ZERO", 0.5f, -0.0f), Point("NAN", fNaN, 0.5f)};
    TurnpointContainerIndex index;
    index.Sync(v);
    EXPECT_TRUE(index.Contains(v, Point("ZERO", 0.5f, 0.0f)));
    EXPECT_TRUE(index.Contains(v, Point("ZERO", 0.5f, -0.0f)));
    EXPECT_FALSE(index.Contains(v, Point("NAN", fNaN, 0.5f)));
    EXPECT_FALSE(index.Contains(v, v[1]));
}

// Another list, or the same list emptied and filled again, is indexed afresh.
TEST(TurnpointContainerIndexTest, FollowsTheListItIsGiven) {
    std::vector<Turnpoint> a = {Point("A", 0.1f, 0.2f), Point("B", 0.3f, 0.4f)};
    std::vector<Turnpoint> b = {Point("C", 0.5f, 0.6f)};
    TurnpointContainerIndex index;
    index.Sync(a);
    EXPECT_TRUE(index.Contains(a, a[1]));
    index.Sync(b);
    EXPECT_FALSE(index.Contains(b, a[1]));
    EXPECT_TRUE(index.Contains(b, b[0]));

    a.clear();
    index.Sync(a);
    EXPECT_FALSE(index.Contains(a, Point("A", 0.1f, 0.2f)));
    a.push_back(Point("D", 0.7f, 0.8f));
    index.Sync(a);
    EXPECT_TRUE(index.Contains(a, a[0]));

    index.Clear();
    index.Sync(a);
    EXPECT_TRUE(index.Contains(a, a[0]));
}

}  // namespace
