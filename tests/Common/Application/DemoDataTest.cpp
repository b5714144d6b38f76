// Demo mode of the hub: synthetic values, demo GPS and clock, demo traffic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Common/Application/Turnpoint.h"
#include "Common/JulianDay.h"
#include "tests/Common/Application/NavTestModel.h"

namespace {

// Pi as a double, used to compute expected values without going through the code under test.
constexpr double c_dPi = 3.14159265358979;

// The generator, written out independently of the library.
uint32_t Rnd(uint64_t uiSeed) { return static_cast<uint32_t>((uiSeed + 1) * 279470273ull % 4294967291ull); }

// Converts in double and narrows to float only at the end, so each expected value rounds once;
// Rad(180.0) gives pi as a float.
float Rad(double dDeg) { return static_cast<float>(dDeg * c_dPi / 180.0); }

// InitDemo puts the demo position, the GPS fix and the active turnpoint on one point. It also
// fills ten traffic slots, and every field of a slot comes from one draw of the generator seeded
// with the slot index.
TEST(DemoDataTest, InitDemoPlacesStartTakeoffAndTenTargets)
{
    navtest::NavTestModel m;
    // The altitude set before InitDemo becomes the takeoff elevation, checked below as 432 m.
    m.SetAltitude(432.0f);
    m.InitDemo();

    EXPECT_FLOAT_EQ(m.DemoLatitude(), 0.807131f);
    EXPECT_FLOAT_EQ(m.DemoLongitude(), 0.265822f);
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), 0.807131f);
    EXPECT_FLOAT_EQ(m.GetGpsLongitude(), 0.265822f);

    const data::Turnpoint& tp = m.settings.GetNavigation().GetActiveTp();
    EXPECT_STREQ(tp.GetName(), "Takeoff");
    EXPECT_FLOAT_EQ(tp.GetLatitude(), 0.807131f);
    EXPECT_FLOAT_EQ(tp.GetLongitude(), 0.265822f);
    EXPECT_FLOAT_EQ(tp.GetElevation(), 432.0f);

    ASSERT_EQ(m.GetFlarmObjectsCount(), 10);
    const uint32_t auiIds[10] = {0xDD9D0F, 0xAB187D, 0x48478C, 0x3EE2DD, 0x34AC27,
                                 0x34AC28, 0x34AC29, 0x34AC2A, 0x34AC2B, 0x34AC2C};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Each field below is this one draw reduced by a different modulus, so the checks
        // recompute them from r. For example, track r % 360 + 1 spans 1..360 and aircraft type (r
        // & 7) + 1 spans 1..8.
        const uint32_t r = Rnd(static_cast<uint64_t>(i));
        const common::ParserNMEA::PFLAA& p = m.GetFlarmObject(i);
        EXPECT_EQ(p.m_uiId, auiIds[i]);
        EXPECT_EQ(p.m_iAlarmLevel, 0);
        EXPECT_EQ(p.m_iIdType, 2);
        EXPECT_EQ(p.m_iNorthRel, static_cast<int>(r % 4300));
        EXPECT_EQ(p.m_iEastRel, static_cast<int>(r % 5500));
        EXPECT_EQ(p.m_iVerticalRel, static_cast<int>(r % 600));
        EXPECT_EQ(p.m_iTrack, static_cast<int>(r % 360 + 1));
        // Turn rate spans (0 - 200) / 10 = -20 up to (399 - 200) / 10 = 19.9. Vario spans -5.0 to
        // 3.9, which the bounds at the end of the loop confirm.
        EXPECT_FLOAT_EQ(p.m_fTurnRate, (static_cast<float>(r % 400) - 200.0f) / 10.0f);
        // Ground speed is r % 150 read as km/h and divided by 3.6 to give m/s.
        EXPECT_FLOAT_EQ(p.m_fGS, static_cast<float>(r % 150) / 3.6f);
        EXPECT_FLOAT_EQ(p.m_fVario, (static_cast<float>(r % 90) - 50.0f) / 10.0f);
        EXPECT_EQ(p.m_iAircraftType, static_cast<int>((r & 7) + 1));
        EXPECT_EQ(p.m_iActiveCount, 10);
        EXPECT_GE(p.m_fTurnRate, -20.0f);
        EXPECT_LE(p.m_fVario, 3.9f);
    }
}

// Settings read once, whose system files cannot be written while bFail is set.
class FailingSettings : public navtest::MemorySettings {
public:
    // Marks the system record and user record 0 as already read, so the model treats these
    // settings as loaded before it writes.
    FailingSettings()
    {
        m_records.NoteSystemRead();
        m_records.NoteUserRead(0, true);
    }
    // The public flag switches failure on, so one model can save successfully and then fail within
    // the same test.
    bool WriteSystem(bool, bool) override { return !bFail; }

    bool bFail = false;
};

class SavingModel : public navtest::NavTestModel {
public:
    // Points both the model and its navigation info at the failing settings, so InitDemo's save of
    // the takeoff goes through WriteSystem above.
    SavingModel()
    {
        m_pSettings = &saving;
        m_navigationInfo.SetSettings(&saving);
    }

    FailingSettings saving;
};

// The take-off turnpoint is saved with the settings; a failed save is told.
TEST(DemoDataTest, InitDemoTellsAFailedSaveOfTheTakeoff)
{
    SavingModel m;
    m.InitDemo();
    EXPECT_STREQ(m.saving.GetNavigation().GetActiveTp().GetName(), "Takeoff");
    // After a successful save no notice is pending.
    EXPECT_EQ(int(m.TakeNotice()), int(model::AbstractModel::nNone));

    m.saving.bFail = true;
    m.InitDemo();
    // The takeoff is still set in memory even though the write failed.
    EXPECT_STREQ(m.saving.GetNavigation().GetActiveTp().GetName(), "Takeoff");
    EXPECT_EQ(int(m.TakeNotice()), int(model::AbstractModel::nNotSaved));
    // The first TakeNotice consumes the notice, so a second call returns nNone.
    EXPECT_EQ(int(m.TakeNotice()), int(model::AbstractModel::nNone));
}

TEST(DemoDataTest, InitDemoWithoutSettingsSetsNoTurnpoint)
{
    navtest::NavTestModel m;
    // With settings detached, InitDemo still creates traffic but has nowhere to store the takeoff.
    m.DetachSettings();
    m.InitDemo();
    EXPECT_EQ(m.GetFlarmObjectsCount(), 10);
    EXPECT_STRNE(m.settings.GetNavigation().GetActiveTp().GetName(), "Takeoff");
}

TEST(DemoDataTest, Satellites)
{
    navtest::NavTestModel m;
    // Pairs of counter value and expected satellite count. The last pair shows the count dropping
    // back to 1 at 2050.
    const int32_t aiC[] = {0, 50, 100, 150, 200, 600, 1400, 1500, 2050};
    const int aiSat[] = {0, 1, 2, 2, 2, 5, 9, 9, 1};
    for (size_t i = 0; i < sizeof(aiC) / sizeof(aiC[0]); ++i) {
        m.Counter() = aiC[i];
        m.UpdateDemoData();
        EXPECT_EQ(m.GetGPSSatellites(), aiSat[i]) << "c = " << aiC[i];
    }
}

TEST(DemoDataTest, GpsStatusAndClock)
{
    navtest::NavTestModel m;
    struct Case {
        int32_t c;
        model::StatusGPS e;
    };
    // Status alternates with the counter: 3D at 100 and 201, last fix at 101, 200 and 2150, so
    // each boundary is checked on both sides.
    for (const Case& k : {Case{100, model::sg3D}, Case{101, model::sgLastFix}, Case{200, model::sgLastFix},
                          Case{201, model::sg3D}, Case{2150, model::sgLastFix}}) {
        m.Counter() = k.c;
        m.UpdateGPSStatus();
        EXPECT_EQ(m.GpsStatus(), k.e) << "c = " << k.c;
    }

    m.Counter() = 5;
    m.UpdateGPSStatus();
    EXPECT_EQ(m.GetTimeUTC(), 45132);
    EXPECT_EQ(m.GetDate(), common::JulianDay(2021, 9, 17).GetInternal());

    // The clock wraps at midnight.
    m.Counter() = 5 * (86400 - 45131);
    // The clock reads 45131 + counter / 5 seconds. This counter makes that exactly 86400, which
    // wraps to 0; the same formula gives 45132 at counter 5 above.
    m.UpdateTime();
    EXPECT_EQ(m.GetTimeUTC(), 0);
}

TEST(DemoDataTest, GpsPosition)
{
    navtest::NavTestModel m;
    m.InitDemo();
    // Position drifts 1.5e-6 rad per count on both axes. Track advances one degree per five
    // counts: 1900 / 5 = 380, which is 20 degrees modulo 360.
    m.Counter() = 1900;
    m.UpdateGPSPosition();
    EXPECT_FLOAT_EQ(m.GetGpsLongitude(), 0.265822f + 1900 * 1.5e-6f);
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), 0.807131f + 1900 * 1.5e-6f);
    EXPECT_NEAR(m.GetGpsTrack(true), Rad(20.0), 1e-6f);  // (1900 / 5) mod 360
    EXPECT_FLOAT_EQ(m.GetFG(true), 356.0f);
}

TEST(DemoDataTest, SyntheticValues)
{
    navtest::NavTestModel m;
    // At counter 100 the values are sines and cosines of the counter over fixed periods. For
    // example, GPS altitude uses sin(100 / 100) and true airspeed uses sin(100 / 40).
    m.Counter() = 100;
    m.UpdateDemoData();

    EXPECT_STRNE(m.Airspace(), "");
    EXPECT_LE(std::strlen(m.Airspace()), 10u);
    EXPECT_NEAR(m.GetGpsAltitude(true), 1000.0 + 200.0 * std::sin(1.0), 1e-3);
    EXPECT_NEAR(m.GetTAS(true), 49.0 + 10.0 * std::sin(2.5), 1e-4);
    EXPECT_NEAR(m.GetIAS(true), 47.0 + 10.0 * std::sin(2.5), 1e-4);
    EXPECT_FLOAT_EQ(m.GetGpsSpeed(true), m.GetTAS(true));
    EXPECT_NEAR(m.GetIGCAltitude(true), 510.0 + 200.0 * std::sin(100.0 / 67.0), 1e-3);
    EXPECT_NEAR(m.GetAltitude(true), 500.0 + 200.0 * std::sin(100.0 / 67.0), 1e-3);
    // Flarm presence depends on counter mod 150 compared with 75: 100 gives true, and 75 further
    // down gives false.
    EXPECT_TRUE(m.HasFlarm());  // 100 mod 150 > 75
    EXPECT_FLOAT_EQ(m.GetVoltage(), 12.3f);
    EXPECT_NEAR(m.GetVario(true), 5.0 * std::sin(1.0), 1e-5);
    EXPECT_NEAR(m.GetGForceVer(), 3.0 * std::cos(2.5), 1e-5);
    EXPECT_NEAR(m.GetGForceHor(), 2.0 * std::sin(100.0 / 30.0), 1e-5);
    EXPECT_FLOAT_EQ(m.GetOAT(true), 21.0f);  // round(4.207) + 17
    // One low-pass step from 0.
    EXPECT_NEAR(m.GetRoll(true), c_dPi / 4.0 * std::sin(100.0 / 133.0) / 41.0, 1e-6);
    // Yaw is one low-pass step from 0 with gain 1/41, applied to pi plus a swing of a quarter
    // turn.
    EXPECT_NEAR(m.GetYaw(true), (c_dPi + c_dPi / 4.0 * std::sin(100.0 / 333.0)) / 41.0, 1e-6);
    // Full scale 5 m/s in m/s.
    EXPECT_NEAR(m.GetSC(true), 5.0 + 10.0 * std::sin(1.0), 1e-4);
    // Angle of attack in radians, from 5 + 15 sin(1.0) degrees.
    EXPECT_NEAR(m.AoA(), Rad(5.0 + 15.0 * std::sin(1.0)), 1e-6);
    // Wind speed takes counter mod 50 as an angle in degrees; 100 mod 50 = 0 gives the full 30.
    EXPECT_NEAR(m.GetWindSpeed(true), std::fabs(30.0 * std::cos(Rad(0.0))), 1e-4);  // 100 mod 50
    EXPECT_NEAR(m.GetWindDirection(true), Rad(180.0 - std::round(180.0 * std::cos(Rad(100.0)))), 1e-5);

    m.Counter() = 75;
    m.UpdateDemoData();
    EXPECT_FALSE(m.HasFlarm());
}

TEST(DemoDataTest, TrafficClimbsTurnsBackAtFourHundredMetres)
{
    navtest::NavTestModel m;
    // The static clock seeds the traffic generator, so iStep recomputes the same random step,
    // which lies in -10..9.
    navtest::NavTestModel::s_uiNow = 7000;
    const int iStep = static_cast<int>(Rnd(7000) % 20) - 10;

    common::ParserNMEA::PFLAA p;
    p.m_uiId = 0x100;
    p.m_iVerticalRel = 398;
    p.m_fVario = 5.0f;
    p.m_fGS = 10.0f;
    p.m_iTrack = 90;
    // Starting at 398 m and climbing at 5 m/s, the target is held at the 400 m limit and its climb
    // reversed. The random step is then added, so the vario ends between -5 and -4; a negative
    // step would push it below -5 and is dropped.
    m.UpdateDemoFlarmPosition(&p);
    EXPECT_EQ(p.m_iVerticalRel, 400);
    EXPECT_LE(p.m_fVario, -4.0f);
    EXPECT_GE(p.m_fVario, -5.0f);
    if (iStep < 0) {
        EXPECT_FLOAT_EQ(p.m_fVario, -5.0f);  // step taken back
    } else {
        EXPECT_FLOAT_EQ(p.m_fVario, -5.0f + static_cast<float>(iStep) / 10.0f);
    }
    // Track 90 at 10 m/s moves the target 10 m east in one update.
    EXPECT_EQ(p.m_iEastRel, 10);
    EXPECT_EQ(p.m_iNorthRel, 0);
    EXPECT_EQ(p.m_iActiveCount, 10);

    // With the climb reversed, the next update takes the target back below the ceiling.
    m.UpdateDemoFlarmPosition(&p);
    EXPECT_LT(p.m_iVerticalRel, 400);

    // The same reversal happens at the -400 m floor.
    p.m_iVerticalRel = -398;
    p.m_fVario = -5.0f;
    m.UpdateDemoFlarmPosition(&p);
    EXPECT_EQ(p.m_iVerticalRel, -400);
    EXPECT_GT(p.m_fVario, 0.0f);
}

TEST(DemoDataTest, TrafficTrackSpeedAndClimbSteps)
{
    navtest::NavTestModel m;
    for (uint32_t uiNow : {1000u, 2000u, 3000u, 4000u, 5000u, 6000u}) {
        SCOPED_TRACE(uiNow);
        navtest::NavTestModel::s_uiNow = uiNow;
        const int iStep = static_cast<int>(Rnd(uiNow) % 20) - 10;

        common::ParserNMEA::PFLAA p;
        p.m_uiId = 0x100;
        p.m_iTrack = 350;
        p.m_fTurnRate = 15.0f;
        p.m_fVario = 1.0f;
        p.m_fGS = 20.0f;
        m.UpdateDemoFlarmPosition(&p);
        // Track 350 plus turn rate 15 gives 365, which wraps to 5. The second update, 5 - 10 = -5,
        // wraps to 355.
        EXPECT_EQ(p.m_iTrack, 5);
        EXPECT_FLOAT_EQ(p.m_fVario, 1.0f + static_cast<float>(iStep) / 10.0f);
        // The speed step is iStep read as km/h and converted to m/s.
        EXPECT_FLOAT_EQ(p.m_fGS, 20.0f + static_cast<float>(iStep) / 3.6f);

        p.m_iTrack = 5;
        p.m_fTurnRate = -10.0f;
        p.m_fGS = 55.0f;
        m.UpdateDemoFlarmPosition(&p);
        EXPECT_EQ(p.m_iTrack, 355);
        EXPECT_GE(p.m_fGS, 0.0f);
        // Ground speed stays within 0 to 55.555557 m/s, which is 200 km/h.
        EXPECT_LE(p.m_fGS, 55.555557f);

        p.m_fGS = 0.5f;
        m.UpdateDemoFlarmPosition(&p);
        // A negative step from 0.5 m/s is clamped at 0.
        EXPECT_GE(p.m_fGS, 0.0f);
    }
}

TEST(DemoDataTest, TrafficOffsetsWrapAtSixteenBits)
{
    navtest::NavTestModel m;
    common::ParserNMEA::PFLAA p;
    p.m_uiId = 0x100;
    p.m_iNorthRel = 32760;
    p.m_iEastRel = -32760;
    p.m_iTrack = 0;
    p.m_fGS = 20.0f;
    m.UpdateDemoFlarmPosition(&p);
    // Offsets are kept as 16-bit signed values: 32760 + 20 = 32780 wraps to -32756.
    EXPECT_EQ(p.m_iNorthRel, 32760 + 20 - 65536);
    EXPECT_EQ(p.m_iEastRel, -32760);

    p.m_iNorthRel = -32760;
    p.m_iTrack = 180;
    p.m_fTurnRate = 0.0f;
    p.m_fGS = 20.0f;
    m.UpdateDemoFlarmPosition(&p);
    // Going the other way, -32780 wraps to 32756.
    EXPECT_EQ(p.m_iNorthRel, -32760 - 20 + 65536);
}

// The first counter values, multiples of 30, at which the generator raises an alarm.
int32_t AlarmCounter(bool bWanted)
{
    // Searches multiples of 30 for the first counter whose draw is 0 mod 20 (an alarm) or not 0
    // mod 20 (no alarm), as asked.
    for (int32_t c = 30;; c += 30) {
        if ((Rnd(static_cast<uint64_t>(c)) % 20 == 0) == bWanted) {
            return c;
        }
    }
}

TEST(DemoDataTest, AlarmRecordFromTheFirstTarget)
{
    navtest::NavTestModel m;
    m.InitDemo();
    // An alarm needs demo warnings enabled and a counter that is a multiple of 30 whose draw is 0
    // mod 20.
    m.SetDemoFlarmWarning(true);
    const int32_t c = AlarmCounter(true);
    m.Counter() = c;
    m.UpdateDemoFlarm();

    const common::ParserNMEA::PFLAA& first = m.GetFlarmObject(0);
    const common::ParserNMEA::PFLAU& w = m.GetFlarmWarning();
    EXPECT_EQ(w.m_iRxCount, 10);
    EXPECT_EQ(w.m_iTxStatus, 1);
    EXPECT_EQ(w.m_iGPSStatus, 2);
    EXPECT_EQ(w.m_iPowerStatus, 1);
    // The alarm level is 1 or 2, taken from the low bit of the draw.
    EXPECT_EQ(w.m_iAlarmLevel, static_cast<int>((Rnd(static_cast<uint64_t>(c)) & 1) + 1));
    EXPECT_EQ(w.m_iAlarmType, 1);
    EXPECT_EQ(w.m_uiId, static_cast<int32_t>(first.m_uiId));
    // The vertical offset in the alarm is the target's offset divided by five.
    EXPECT_EQ(w.m_iVerticalRel, first.m_iVerticalRel / 5);
    // The bearing in radians, truncated; the distance in steps of 20 m.
    double dBrg = std::atan2(static_cast<double>(first.m_iEastRel), static_cast<double>(first.m_iNorthRel));
    if (dBrg < 0.0) {
        dBrg += 2.0 * c_dPi;
    }
    EXPECT_EQ(w.m_iBearingRel, static_cast<int>(dBrg));
    const double dDist = std::hypot(static_cast<double>(first.m_iEastRel), static_cast<double>(first.m_iNorthRel));
    // The tolerance of 1 allows for rounding into 20 m steps.
    EXPECT_NEAR(w.m_iDistanceRel, dDist / 20.0, 1.0);
}

TEST(DemoDataTest, NoAlarmWithoutDemoWarningsOrOffTheThirtyStep)
{
    navtest::NavTestModel m;
    m.InitDemo();
    // Without demo warnings the alarm fields stay zero at both counters, while the received count
    // still reports ten targets.
    for (int32_t c : {AlarmCounter(true), AlarmCounter(false)}) {
        m.Counter() = c;
        m.UpdateDemoFlarm();
        const common::ParserNMEA::PFLAU& w = m.GetFlarmWarning();
        EXPECT_EQ(w.m_iAlarmLevel, 0);
        EXPECT_EQ(w.m_uiId, 0);
        EXPECT_EQ(w.m_iAlarmType, 0);
        EXPECT_EQ(w.m_iBearingRel, 0);
        EXPECT_EQ(w.m_iDistanceRel, 0);
        EXPECT_EQ(w.m_iRxCount, 10);
    }

    // Off the 30-step the record is not touched.
    m.SetDemoFlarmWarning(true);
    common::ParserNMEA::PFLAU rec;
    rec.m_iAlarmLevel = 3;
    m.SetFlarmWarning(&rec);
    // Five counts past an alarm counter is not a multiple of 30, so the preset level 3 survives
    // untouched.
    m.Counter() = AlarmCounter(true) + 5;
    m.UpdateDemoFlarm();
    EXPECT_EQ(m.GetFlarmWarning().m_iAlarmLevel, 3);
}

TEST(DemoDataTest, DemoFlarmMovesOnlyLiveTargets)
{
    navtest::NavTestModel m;
    common::ParserNMEA::PFLAA p;
    p.m_uiId = 0x42;
    p.m_iTrack = 0;
    p.m_fGS = 30.0f;
    // Only slot 0 is filled. At track 0 and 30 m/s it moves 30 m north, and the empty slot 1 stays
    // zeroed.
    m.SetFlarmObject(&p);
    m.Counter() = 5;
    m.UpdateDemoFlarm();
    EXPECT_EQ(m.GetFlarmObject(0).m_iNorthRel, 30);
    EXPECT_EQ(m.GetFlarmObjectsCount(), 1);
    EXPECT_EQ(m.Slot(1).m_uiId, 0u);
    EXPECT_EQ(m.Slot(1).m_iActiveCount, 0);
    EXPECT_EQ(m.Slot(1).m_iNorthRel, 0);
}

TEST(DemoDataTest, UpdateRunsTheDemoOnlyInDemoMode)
{
    navtest::NavTestModel m;
    m.InitDemo();
    m.SetTAS(12.0f);
    m.SetAltitude(777.0f);
    m.SetTimeUTC(100.0f);
    const int16_t iNorth = m.GetFlarmObject(0).m_iNorthRel;
    // Outside demo mode, Update leaves the counter at 0 and touches neither the values set by hand
    // nor the traffic.
    for (int i = 0; i < 10; ++i) {
        m.Update();
    }
    EXPECT_EQ(m.Counter(), 0);
    EXPECT_FLOAT_EQ(m.GetTAS(true), 12.0f);
    EXPECT_FLOAT_EQ(m.GetAltitude(true), 777.0f);
    EXPECT_EQ(m.GetTimeUTC(), 100);
    EXPECT_EQ(m.GetFlarmObject(0).m_iNorthRel, iNorth);

    m.SetDemoMode(true);
    // In demo mode each Update advances the counter by one, so after five calls the clock reads
    // 45132 and the synthetic values use counter 5.
    for (int i = 0; i < 5; ++i) {
        m.Update();
    }
    EXPECT_EQ(m.Counter(), 5);
    EXPECT_EQ(m.GetTimeUTC(), 45132);
    EXPECT_NEAR(m.GetTAS(true), 49.0 + 10.0 * std::sin(5.0 / 40.0), 1e-4);
    EXPECT_NEAR(m.GetWindSpeed(true), 30.0 * std::cos(Rad(5.0)), 1e-4);
}

}  // namespace
