/*
 * Tests for the model's FLARM traffic table and warning record, run through TestHub.
 * SetFlarmObject adds a new id to the first free slot, or updates a known id in place, and sets
 * its active count to 10. UpdateFlarmItemAge counts entries down, removes those that reach zero
 * and moves the later ones down to close the gap. Lookups by selected or unknown id fall back to
 * slot 0. SetFlarmWarning keeps only the latest warning, as a whole record.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "Common/Application/AbstractModel.h"
#include "HubTestSupport.h"

namespace {

using hubtest::TestHub;
using hubtest::TestSettings;
using PFLAA = model::AbstractModel::PFLAA;
using PFLAU = model::AbstractModel::PFLAU;

// Every field gets a non-default value so that each copied field can be checked. The active count
// of 99 shows that the hub sets its own count and ignores the caller's.
PFLAA Aircraft(uint32_t uiId, int16_t iNorth = 100)
{
    PFLAA p;
    p.m_uiId = uiId;
    p.m_iNorthRel = iNorth;
    p.m_iEastRel = -50;
    p.m_iVerticalRel = 30;
    p.m_iTrack = 270;
    p.m_iAlarmLevel = 1;
    p.m_iIdType = 2;
    p.m_iAircraftType = 1;
    p.m_fGS = 25.0f;
    p.m_fTurnRate = 3.0f;
    p.m_fVario = 1.5f;
    p.m_iActiveCount = 99;  // never taken over
    return p;
}

class AbstractModelFlarmTest : public ::testing::Test {
protected:
    // The record is a local that goes out of scope. Later reads succeed only because the hub keeps
    // its own copy of the fields.
    void Offer(uint32_t uiId, int16_t iNorth = 100)
    {
        const PFLAA p = Aircraft(uiId, iNorth);
        m_hub.SetFlarmObject(&p);
    }

    TestSettings m_settings;
    // Declared after m_settings, so the settings object already exists when the hub is constructed
    // with a pointer to it.
    TestHub m_hub{&m_settings};
};

// Twenty distinct ids fill slots 0 to 19 in arrival order, and each starts with active count 10.
TEST_F(AbstractModelFlarmTest, NewEntriesTakeFirstFreeSlotUntilFull)
{
    for (uint32_t id = 1; id <= 20; ++id) {
        Offer(id);
    }
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(m_hub.GetFlarmObject(i).m_uiId, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(m_hub.GetFlarmObject(i).m_iActiveCount, 10);
    }

    // The 21st distinct id is dropped; slot 20 stays empty.
    Offer(21);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 20);
    EXPECT_EQ(m_hub.FindFlarmIndex(21, true), -1);
    // The array has a slot at index 20, but no aircraft is ever stored there.
    EXPECT_EQ(m_hub.m_aPFLAA[20].m_uiId, 0u);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 20);
}

// An update overwrites the position and motion fields and resets the active count to 10. The
// received time is kept: the 777 set by hand survives the update.
TEST_F(AbstractModelFlarmTest, KnownIdUpdatesInPlace)
{
    Offer(0xA1);
    Offer(0xB2);
    m_hub.m_aPFLAA[1].m_uiTimeRec = 777;
    m_hub.m_aPFLAA[1].m_iActiveCount = 3;

    const PFLAA upd = Aircraft(0xB2, -400);
    m_hub.SetFlarmObject(&upd);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 2);
    const PFLAA& p = m_hub.GetFlarmObject(1);
    EXPECT_EQ(p.m_uiId, 0xB2u);
    EXPECT_EQ(p.m_iNorthRel, -400);
    EXPECT_EQ(p.m_iEastRel, -50);
    EXPECT_EQ(p.m_iVerticalRel, 30);
    EXPECT_EQ(p.m_iTrack, 270);
    EXPECT_EQ(p.m_iAlarmLevel, 1);
    EXPECT_EQ(p.m_iIdType, 2);
    EXPECT_EQ(p.m_iAircraftType, 1);
    EXPECT_EQ(p.m_fGS, 25.0f);
    EXPECT_EQ(p.m_fTurnRate, 3.0f);
    EXPECT_EQ(p.m_fVario, 1.5f);
    EXPECT_EQ(p.m_iActiveCount, 10);
    EXPECT_EQ(p.m_uiTimeRec, 777u);
}

// An id of 0 marks an empty slot, so offering it neither counts nor touches slot 0.
TEST_F(AbstractModelFlarmTest, IdZeroIsIgnored)
{
    Offer(0);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 0);
    EXPECT_EQ(m_hub.m_aPFLAA[0].m_iActiveCount, 0);

    Offer(0x11);
    Offer(0);
    Offer(0x22);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 2);
    EXPECT_EQ(m_hub.GetFlarmObject(0).m_uiId, 0x11u);
    EXPECT_EQ(m_hub.GetFlarmObject(1).m_uiId, 0x22u);

    // Ageing everything out ends at zero, never below.
    for (int i = 0; i < 12; ++i) {
        // Each entry starts at 10, so ten calls clear the table. The two extra calls check that
        // the count stays at zero.
        m_hub.UpdateFlarmItemAge();
    }
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 0);
    // A null record is ignored.
    m_hub.SetFlarmObject(nullptr);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 0);
}

// With counts 5, 1 and 5, one ageing call removes id 2 (1 to 0). Id 1 goes from 5 to 4, and id 3
// moves down to slot 1.
TEST_F(AbstractModelFlarmTest, AgeingClosesTheGap)
{
    Offer(1);
    Offer(2);
    Offer(3);
    m_hub.m_aPFLAA[0].m_iActiveCount = 5;
    m_hub.m_aPFLAA[1].m_iActiveCount = 1;
    m_hub.m_aPFLAA[2].m_iActiveCount = 5;

    m_hub.UpdateFlarmItemAge();
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 2);
    EXPECT_EQ(m_hub.m_aPFLAA[0].m_uiId, 1u);
    EXPECT_EQ(m_hub.m_aPFLAA[0].m_iActiveCount, 4);
    EXPECT_EQ(m_hub.m_aPFLAA[1].m_uiId, 3u);
    EXPECT_EQ(m_hub.m_aPFLAA[1].m_iActiveCount, 5);  // moved, not aged in this call
    EXPECT_EQ(m_hub.m_aPFLAA[2].m_uiId, 0u);
    EXPECT_EQ(m_hub.m_aPFLAA[20].m_uiId, 0u);

    // The next new aircraft fills the freed slot.
    Offer(4);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 3);
    EXPECT_EQ(m_hub.m_aPFLAA[2].m_uiId, 4u);
}

// With ids 1 and 20 at count 1, both are removed. Ids 2 to 19 end up in slots 0 to 17, and slots
// 18 to 20 are left empty.
TEST_F(AbstractModelFlarmTest, AgeingAFullTableKeepsSlot20Empty)
{
    for (uint32_t id = 1; id <= 20; ++id) {
        Offer(id);
    }
    m_hub.m_aPFLAA[19].m_iActiveCount = 1;
    m_hub.m_aPFLAA[0].m_iActiveCount = 1;
    m_hub.UpdateFlarmItemAge();
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 18);
    EXPECT_EQ(m_hub.m_aPFLAA[0].m_uiId, 2u);
    EXPECT_EQ(m_hub.m_aPFLAA[17].m_uiId, 19u);
    EXPECT_EQ(m_hub.m_aPFLAA[18].m_uiId, 0u);
    EXPECT_EQ(m_hub.m_aPFLAA[19].m_uiId, 0u);
    EXPECT_EQ(m_hub.m_aPFLAA[20].m_uiId, 0u);
}

TEST_F(AbstractModelFlarmTest, LookupsFallBackToSlotZero)
{
    // No selection and an empty table: the empty slot 0.
    EXPECT_EQ(m_hub.GetActiveFlarmObject().m_uiId, 0u);

    Offer(0x100);
    Offer(0x200);
    m_hub.SetSelectedFlarmId(0x200);
    EXPECT_EQ(m_hub.GetActiveFlarmObject().m_uiId, 0x200u);
    EXPECT_EQ(m_hub.GetFlarmObjectFromID(0x100).m_uiId, 0x100u);

    // An unknown id gives slot 0, a real aircraft.
    m_hub.SetSelectedFlarmId(0x999);
    // The selection 0x999 matches no entry, so the lookup returns slot 0, which now holds 0x100.
    EXPECT_EQ(m_hub.GetActiveFlarmObject().m_uiId, 0x100u);

    EXPECT_EQ(m_hub.FindFlarmIndex(0x200, true), 1);
    EXPECT_EQ(m_hub.FindFlarmIndex(0x999, true), -1);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 2);
}

// Each call replaces the whole stored warning. The fields that b leaves at their defaults (rx
// count, distance) come out as zero, and none of a's values carry over.
TEST_F(AbstractModelFlarmTest, LatestAlarmIsKept)
{
    PFLAU a;
    a.m_iRxCount = 3;
    a.m_iAlarmLevel = 2;
    a.m_iAlarmType = 2;
    a.m_iBearingRel = -45;
    a.m_iVerticalRel = 12;
    a.m_iDistanceRel = 300;
    a.m_uiId = 0x123;
    a.m_uiGPSFailTime = 5;
    a.m_uiTimeRec = 9;
    m_hub.SetFlarmWarning(&a);

    PFLAU b;
    b.m_iAlarmLevel = 3;
    b.m_iAlarmType = 3;
    b.m_iBearingRel = 999;
    b.m_uiId = 0x456;
    m_hub.SetFlarmWarning(&b);

    const PFLAU& w = m_hub.GetFlarmWarning();
    EXPECT_EQ(w.m_iAlarmLevel, 3);
    EXPECT_EQ(w.m_uiId, 0x456);
    EXPECT_EQ(w.m_iRxCount, 0);
    EXPECT_EQ(w.m_iDistanceRel, 0);
    // With alarm type 3 and bearing 999, the record counts as an obstacle and as non-directional.
    // Re-storing a, with bearing -45, makes it directional again.
    EXPECT_TRUE(w.IsObstacle());
    EXPECT_TRUE(w.IsNonDirectional());

    m_hub.SetFlarmWarning(&a);
    EXPECT_EQ(m_hub.GetFlarmWarning().m_iBearingRel, -45);
    EXPECT_EQ(m_hub.GetFlarmWarning().m_uiGPSFailTime, 5u);
    EXPECT_EQ(m_hub.GetFlarmWarning().m_uiTimeRec, 9u);
    EXPECT_FALSE(m_hub.GetFlarmWarning().IsNonDirectional());
}

// IsAlertZone switches from false to true between alarm types 15 and 16.
TEST(FlarmRecordTest, QueriesAndExtremeDistance)
{
    PFLAU u;
    u.m_iAlarmType = 15;
    EXPECT_FALSE(u.IsAlertZone());
    u.m_iAlarmType = 16;
    EXPECT_TRUE(u.IsAlertZone());
    u.m_iBearingRel = 0;
    EXPECT_FALSE(u.IsNonDirectional());

    PFLAA a;
    a.m_iNorthRel = -32768;
    a.m_iEastRel = -32768;
    // The sum of the squares, 2 × 32768² = 2147483648, is one more than the largest int32. The
    // expected 32768·√2 ≈ 46340.95 only comes out if the squares are not summed in 32-bit signed
    // ints.
    EXPECT_NEAR(a.GetDistance(), 46340.95f, 0.01f);
}

using AbstractModelFlarmDeathTest = AbstractModelFlarmTest;

// GetFlarmObject asserts 0 <= i < m_iFlarmCount. With one entry, both -1 and 1 must abort with the
// matching assertion text.
TEST_F(AbstractModelFlarmDeathTest, IndexOutsideLiveEntriesStops)
{
    Offer(1);
    EXPECT_DEATH(m_hub.GetFlarmObject(-1), "i >= 0");
    EXPECT_DEATH(m_hub.GetFlarmObject(1), "i < m_iFlarmCount");
}

}  // namespace
