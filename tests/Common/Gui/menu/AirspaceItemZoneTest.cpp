/*
 * Turns one airspace zone into a CUB image, loads it into data::Airspace and updates
 * data::ActiveAirspace at a position inside the zone. The single active entry is then handed to
 * AirspaceItem. The tests check the type and class text ids it picks and the floor and ceiling
 * strings it writes, including with no entry at all.
 */
#include "Common/Gui/menu/AirspaceItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/ActiveAirspace.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/support/CubImage.h"
#include "Common/Gui/widget/support/WidgetTestSupport.h"
#include "Common/MathEx.h"
#include "support/Pixels.h"

namespace {

using testsupport::Narrow;

class AirspaceItemZoneTest : public testing::Test {
protected:
    // Same reset before and after each test as the limit tests, so unit changes do not carry over.
    void SetUp() override {
        widgettest::Hub();
        widgettest::Reset();
    }
    void TearDown() override { widgettest::Reset(); }

    // The active-airspace entry of one zone with the glider inside it.
    const data::ActiveAirspace::Item* Entry(cub::Type eType, cub::Class eClass, cub::AltAttr eFloor,
                                            uint16_t uiFloor, cub::AltAttr eCeiling, uint16_t uiCeiling) {
        // The square is placed at the same coordinates, 14 and 46, that Update receives below, so
        // the glider lies within the zone.
        cubtest::ZoneSpec z = cubtest::Square("ZONE", 14.0f, 46.0f, 3000.0f);
        z.m_eType = eType;
        z.m_eClass = eClass;
        z.m_eFloorAttr = eFloor;
        z.m_uiFloor = uiFloor;
        z.m_eCeilingAttr = eCeiling;
        z.m_uiCeiling = uiCeiling;
        const std::vector<uint8_t> w = cubtest::BuildCub({z});
        // Each call replaces the previous image and rebuilds m_as from the new one, so only the
        // last zone is present.
        m_vImage.assign(w.begin(), w.end());
        EXPECT_TRUE(m_as.CreateFromCub(m_vImage.data(), static_cast<uint32_t>(m_vImage.size()), 1));
        settings::SettingsAirspace set;
        set.Initialize();
        // Uses an altitude of 500 and a fixed day together with the default airspace settings.
        // Exactly one active item is expected, and a pointer to it is returned.
        m_aa.Update(common::Rad(14.0f), common::Rad(46.0f), 500.0f, common::JulianDay(2024, 6, 5), 0, &set, true,
                    false, 0.0f);
        EXPECT_EQ(1, m_aa.GetItemCount());
        return m_aa.GetItemPtr(0);
    }

    // Floor and Ceiling zero-fill a 20-unit buffer first, so an item that writes nothing reads
    // back as "".
    std::string Floor() {
        touchgfx::Unicode::UnicodeChar ach[20];
        std::fill(std::begin(ach), std::end(ach), 0);
        m_item.GetFloor(ach, 20);
        return Narrow(ach);
    }

    std::string Ceiling() {
        touchgfx::Unicode::UnicodeChar ach[20];
        std::fill(std::begin(ach), std::end(ach), 0);
        m_item.GetCeiling(ach, 20);
        return Narrow(ach);
    }

    std::vector<char> m_vImage;
    data::Airspace m_as;
    data::ActiveAirspace m_aa{&m_as};
    menu::AirspaceItem m_item;
};

// Without an entry the item reports the "other" type text, class text 0 and empty limits.
TEST_F(AirspaceItemZoneTest, WithoutAZoneNothingIsShown) {
    EXPECT_EQ(nullptr, m_item.GetAirspaceItem());
    EXPECT_EQ(T_MENUITEM_AS_OTHER, m_item.GetTypeTextId());
    EXPECT_EQ(0, m_item.GetClassTextId());
    EXPECT_EQ("", Floor());
    EXPECT_EQ("", Ceiling());
}

TEST_F(AirspaceItemZoneTest, ShowsTheZoneOfItsEntry) {
    m_item.SetAirspaceItem(Entry(cub::atTMA, cub::acC, cub::aaAGL, 300, cub::aaFL, 95));
    ASSERT_NE(nullptr, m_item.GetAirspaceItem());
    EXPECT_EQ(T_MENUITEM_AS_TMA, m_item.GetTypeTextId());
    EXPECT_EQ(T_MENUITEM_AS_CLASSC, m_item.GetClassTextId());
    EXPECT_EQ("300m AGL", Floor());
    EXPECT_EQ("FL95", Ceiling());

    // A flight level above 999 is shown as metres.
    m_item.SetAirspaceItem(Entry(cub::atMATZ, cub::acUnknown, cub::aaMSL, 1500, cub::aaFL, 1200));
    // The MATZ type maps to the military text, and an unknown class gives text id 0.
    EXPECT_EQ(T_MENUITEM_AS_MILITARY, m_item.GetTypeTextId());
    EXPECT_EQ(0, m_item.GetClassTextId());
    EXPECT_EQ("1500m", Floor());
    EXPECT_EQ("1200m", Ceiling());
}

TEST_F(AirspaceItemZoneTest, TypeAndClassTexts) {
    const struct {
        cub::Type e;
        touchgfx::TypedTextId id;
    } aType[] = {{cub::atCTR, T_MENUITEM_AS_CTR},         {cub::atR, T_MENUITEM_AS_R},
                 {cub::atP, T_MENUITEM_AS_P},             {cub::atD, T_MENUITEM_AS_D},
                 {cub::atTRA, T_MENUITEM_AS_TRA},         {cub::atTIZ, T_MENUITEM_AS_TIZ},
                 {cub::atAWY, T_MENUITEM_AS_AIRWAY},      {cub::atCTA, T_MENUITEM_AS_CTA},
                 {cub::atGliderSec, T_MENUITEM_AS_GLIDER}, {cub::atTMZ, T_MENUITEM_AS_TMZ},
                 {cub::atUnknown, T_MENUITEM_AS_OTHER}};
    // Every type in the table gets its own zone, with class and limits held fixed.
    for (const auto& t : aType) {
        m_item.SetAirspaceItem(Entry(t.e, cub::acA, cub::aaMSL, 0, cub::aaMSL, 1000));
        EXPECT_EQ(t.id, m_item.GetTypeTextId()) << int(t.e);
    }
    const touchgfx::TypedTextId aClass[] = {T_MENUITEM_AS_CLASSA, T_MENUITEM_AS_CLASSB, T_MENUITEM_AS_CLASSC,
                                            T_MENUITEM_AS_CLASSD, T_MENUITEM_AS_CLASSE, T_MENUITEM_AS_CLASSF,
                                            T_MENUITEM_AS_CLASSG};
    for (int i = 0; i < 7; ++i) {
        // Assumes the classes acA to acG are consecutive enum values, in the same order as the
        // texts in aClass.
        m_item.SetAirspaceItem(Entry(cub::atCTR, static_cast<cub::Class>(cub::acA + i), cub::aaMSL, 0, cub::aaMSL, 1000));
        EXPECT_EQ(aClass[i], m_item.GetClassTextId()) << i;
    }
}

}  // namespace
