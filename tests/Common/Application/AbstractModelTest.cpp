/*
 * Tests for the AbstractModel base behaviour through TestHub and TestSettings. The setters take
 * either SI values or values in the user's units, chosen by a bool, and store SI values into the
 * settings records, where the getters convert them back. Other checks cover fresh defaults, a
 * read-and-clear change flag, local time wrap-around, battery and backup charge levels, navbox
 * stepping, wind angles, final-glide target values, the user-database loading states, beep and
 * input requests, and unit texts.
 */
#include "Common/Application/AbstractModel.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Units.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/MathEx.h"
#include "HubTestSupport.h"

namespace {

using hubtest::TestHub;
using hubtest::TestSettings;

class AbstractModelTest : public ::testing::Test {
protected:
    // Shortcuts to the settings records that the hub's setters write to. Changing units here
    // changes how the hub converts values.
    settings::Units& Units() { return m_settings.GetSystem().GetUnits(); }
    set::System& System() { return m_settings.GetSystem(); }

    TestSettings m_settings;
    TestHub m_hub{&m_settings};
};

// A fresh hub reports its position in radians, g-force 1 on all three values, the progress
// counters at -1, the idle state and default beep parameters. It has no logger and no file
// manager, and the settings pointer it was given.
TEST_F(AbstractModelTest, FreshHubState)
{
    EXPECT_FLOAT_EQ(m_hub.GetGpsLatitude(), common::Rad(46.15f));
    EXPECT_FLOAT_EQ(m_hub.GetGpsLongitude(), common::Rad(15.15f));
    EXPECT_FLOAT_EQ(m_hub.GetElevation(), 9999.0f);
    EXPECT_EQ(m_hub.GetMinGForce(), 1.0f);
    EXPECT_EQ(m_hub.GetMaxGForce(), 1.0f);
    EXPECT_EQ(m_hub.GetCurrentGForce(), 1.0f);
    EXPECT_EQ(m_hub.GetMaximalVario(true), 5.0f);
    EXPECT_FALSE(m_hub.IsGpsValid());
    EXPECT_EQ(m_hub.GetGPSStatus(), model::sgNotValid);
    EXPECT_EQ(m_hub.GetGPSFixStatus(), model::fsUndef);
    EXPECT_EQ(m_hub.GetFlarmObjectsCount(), 0);
    EXPECT_EQ(m_hub.GetSelectedFlarmId(), 0u);
    EXPECT_EQ(m_hub.m_iLoadPercent, -1);
    EXPECT_EQ(m_hub.m_iDBFileTransferProgress, -1);
    EXPECT_EQ(m_hub.m_iSendMailProgress, -1);
    EXPECT_EQ(m_hub.m_eState, model::AbstractModel::sIdle);
    EXPECT_EQ(m_hub.GetBeepVolume(), 100);
    EXPECT_EQ(m_hub.GetBeepRepetitions(), 6);
    EXPECT_EQ(m_hub.GetBeepPeriod(), 100);
    EXPECT_FALSE(m_hub.ShouldBeep());
    EXPECT_FALSE(m_hub.ShouldAutoSwitchToTAPage());
    EXPECT_EQ(m_hub.GetSelectedNavbox(), 0);
    EXPECT_FALSE(m_hub.GetDemoMode());
    EXPECT_FALSE(m_hub.IsFlying());
    EXPECT_EQ(m_hub.GetVoice(), VoiceAnnouncement::GetInstance());
    EXPECT_EQ(m_hub.GetLogger(), nullptr);
    EXPECT_EQ(m_hub.GetFileManager(), nullptr);
    EXPECT_EQ(m_hub.GetSettings(), &m_settings);
}

TEST_F(AbstractModelTest, BaseDeviceHooks)
{
    // Each hook's answer on TestHub is fixed here, so a change to any default shows up.
    EXPECT_EQ(m_hub.GetSerialNr(), 1u);
    EXPECT_EQ(m_hub.GetProductionDate(), 987654u);
    EXPECT_TRUE(m_hub.IsTimeDifference(0, 100000));
    EXPECT_TRUE(m_hub.IsCalculatingMsgShown());
    EXPECT_TRUE(m_hub.AreImagesLoaded());
    EXPECT_FALSE(m_hub.IsSecondary());
    EXPECT_FALSE(m_hub.EmptyLogbook());
    EXPECT_EQ(m_hub.GetCoreTimeInMs(), 0u);
    EXPECT_EQ(m_hub.GetPageCount(), 0);
    EXPECT_EQ(m_hub.GetPageIndex(static_cast<short>(2)), model::piInit);
    EXPECT_EQ(m_hub.GetPageIndex(model::piMain), -1);
    m_hub.SetVario(3.0f);
    EXPECT_EQ(m_hub.GetThermalAvg(true), 0.0f);
    EXPECT_EQ(m_hub.GetThermalAvg(false), 0.0f);

    float af[4] = {1.0f, 2.0f, 3.0f, 4.0f};
    // The inputs are seeded with 1 to 4, so the test proves that all four outputs are overwritten
    // with zero.
    m_hub.GetSystemOffset(&af[0], &af[1], &af[2], &af[3]);
    for (float f : af) {
        EXPECT_EQ(f, 0.0f);
    }
    EXPECT_EQ(m_hub.GetZoom(), 2000u);
}

// The getters are crossed: horizontal returns the value set through Y, vertical the value set
// through X. Only Z maps straight through.
TEST_F(AbstractModelTest, GForceGettersAreCrossed)
{
    m_hub.SetGForceX(0.25f);
    m_hub.SetGForceY(0.5f);
    m_hub.SetGForceZ(0.75f);
    EXPECT_EQ(m_hub.GetGForceHor(), 0.5f);
    EXPECT_EQ(m_hub.GetGForceVer(), 0.25f);
    EXPECT_EQ(m_hub.GetGForceZ(), 0.75f);
}

// The false flag means user units. Two knots are converted to m/s, then stored both in the system
// settings and in the TA object. GetMacCready(false) converts back to about 2. A true flag stores
// 1.5 unchanged.
TEST_F(AbstractModelTest, MacCreadyRoundTripThroughKnots)
{
    Units().SetVario(1);  // knots
    m_hub.SetMacCready(2.0f, false);
    EXPECT_FLOAT_EQ(System().GetMc(), data::knot_To_m_s(2.0f));
    EXPECT_FLOAT_EQ(m_hub.GetTA()->GetMC(), System().GetMc());
    EXPECT_NEAR(m_hub.GetMacCready(false), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(m_hub.GetMacCready(true), System().GetMc());

    m_hub.SetMacCready(1.5f, true);
    EXPECT_EQ(System().GetMc(), 1.5f);
    EXPECT_EQ(m_hub.GetTA()->GetMC(), 1.5f);
}

TEST_F(AbstractModelTest, QnhAndBallastRoundTripThroughUserUnits)
{
    Units().SetPressure(1);  // inHg
    // 29.92 inHg is stored as about 1013.2 hPa, and reading it in user units gives 29.92 again.
    m_hub.SetQNH(29.92f, false);
    EXPECT_NEAR(System().GetQnh(), 1013.2f, 0.1f);
    EXPECT_NEAR(m_hub.GetQNH(false), 29.92f, 1e-4f);

    Units().SetWeight(1);  // lb
    // 100 lb is stored as about 45.4 kg. The true flag stores 20 as it is.
    m_hub.SetBallast(100.0f, false);
    EXPECT_NEAR(m_settings.GetBallast(), 45.4f, 1e-4f);
    EXPECT_NEAR(m_hub.GetBallast(false), 100.0f, 1e-3f);
    m_hub.SetBallast(20.0f, true);
    EXPECT_EQ(m_settings.GetBallast(), 20.0f);
}

// Wind speed has its own unit, separate from ground speed. The same 10 m/s reads as about 19.44 kn
// for wind and 36 km/h for ground speed.
TEST_F(AbstractModelTest, WindUsesItsOwnUnit)
{
    Units().SetSpeed(0);      // km/h
    Units().SetWindSpeed(2);  // knots
    m_hub.SetWindSpeed(10.0f);
    m_hub.SetGpsGroundSpeed(10.0f);
    EXPECT_NEAR(m_hub.GetWindSpeed(false), 19.43845f, 1e-3f);
    EXPECT_NEAR(m_hub.GetGpsSpeed(false), 36.0f, 1e-4f);
    EXPECT_EQ(m_hub.GetWindSpeed(true), 10.0f);
}

// The flag is read and cleared: it is true once after each MacCready, ballast or bugs change and
// false on the next call. A QNH change never sets it.
TEST_F(AbstractModelTest, ChangeFlagAfterMacCreadyBallastBugsNotQnh)
{
    EXPECT_FALSE(m_hub.IsMcBalBugsChange());
    m_hub.SetQNH(1000.0f, true);
    EXPECT_FALSE(m_hub.IsMcBalBugsChange());

    m_hub.SetMacCready(1.0f, true);
    EXPECT_TRUE(m_hub.IsMcBalBugsChange());
    EXPECT_FALSE(m_hub.IsMcBalBugsChange());
    m_hub.SetBallast(10.0f, true);
    EXPECT_TRUE(m_hub.IsMcBalBugsChange());
    EXPECT_FALSE(m_hub.IsMcBalBugsChange());
    m_hub.SetBugs(10);
    EXPECT_TRUE(m_hub.IsMcBalBugsChange());
    EXPECT_FALSE(m_hub.IsMcBalBugsChange());
}

// Bugs are stored as a fraction (15 becomes 0.15). Every byte value 0 to 255 must come back
// exactly, so the conversion back must round rather than truncate float error.
TEST_F(AbstractModelTest, BugsRoundTripEveryPercent)
{
    m_hub.SetBugs(15);
    EXPECT_FLOAT_EQ(System().GetBugs(), 0.15f);
    m_hub.SetBugs(0);
    EXPECT_EQ(System().GetBugs(), 0.0f);
    for (int i = 0; i <= 255; ++i) {
        m_hub.SetBugs(static_cast<uint8_t>(i));
        EXPECT_EQ(m_hub.GetBugs(), i);
    }
    // A stored fraction outside the byte range does not wrap.
    System().SetBugs(-0.5f);
    // A negative fraction clamps to 0 and 7.0 (700 %) clamps to 255.
    EXPECT_EQ(m_hub.GetBugs(), 0);
    System().SetBugs(7.0f);
    EXPECT_EQ(m_hub.GetBugs(), 255);
}

TEST_F(AbstractModelTest, SettingsSettersWriteTheRecords)
{
    m_hub.SetBrightness(40);
    m_hub.SetVarioVolume(55);
    m_hub.SetScVolume(66);
    EXPECT_EQ(System().GetBrightness(), 40);
    EXPECT_EQ(m_settings.GetVarioVolume(), 55);
    EXPECT_EQ(m_settings.GetScVolume(), 66);
    EXPECT_EQ(m_hub.GetBrightness(), 40);
    EXPECT_EQ(m_hub.GetVarioVolume(), 55);
    EXPECT_EQ(m_hub.GetScVolume(), 66);
}

// Local time is whole UTC seconds plus the offset, plus 3600 when DST is set, wrapped into
// 0..86399. For example, 0 - 86399 + 3600 = -82799, and adding 86400 gives 3601.
TEST_F(AbstractModelTest, LocalTimeWrapsIntoTheDay)
{
    struct Case {
        float fUtc;
        int32_t iOffset;
        bool bDst;
        uint32_t uiLocal;
    };
    const Case aCases[] = {
        {84600.0f, 3600, true, 5400},     // 23:30 UTC, +1 h and DST -> 01:30
        {84600.9f, 3600, false, 1800},    // fractions of a second are dropped
        {1800.0f, -7200, false, 81000},   // 00:30 UTC, -2 h -> 22:30 the day before
        {0.0f, -86399, true, 3601},
        {43200.0f, 0, false, 43200},
        {86399.0f, 1, false, 0},
    };
    for (const Case& c : aCases) {
        m_hub.SetTimeUTC(c.fUtc);
        System().GetLocale().SetUTCOffset(c.iOffset);
        System().GetLocale().SetLocaleFlag(settings::Locale::lfDST, c.bDst);
        EXPECT_EQ(m_hub.GetTimeLocal(), c.uiLocal) << c.fUtc << " " << c.iOffset;
    }
    m_hub.SetTimeUTC(3725.7f);
    // The fraction is dropped, so 3725.7 reads as 3725.
    EXPECT_EQ(m_hub.GetTimeUTC(), 3725);
}

// The main voltage sets the level: 6.0 to 10.85 gives 1, up to 12.0 gives 2, and above that 3. At
// 5.9 V the backup voltage decides: 3.7 gives -1, 3.8 and 3.9 give -2, and 3.91 gives -3. With
// both at zero the level is -1.
TEST_F(AbstractModelTest, BatteryLevelBoundaries)
{
    struct Case {
        float fMain;
        float fBackup;
        int16_t iLevel;
    };
    const Case aCases[] = {
        {10.85f, 4.0f, 1}, {6.0f, 4.0f, 1},  {10.86f, 4.0f, 2}, {12.0f, 4.0f, 2},
        {12.01f, 4.0f, 3}, {5.9f, 3.8f, -2}, {5.9f, 3.7f, -1},  {5.9f, 3.9f, -2},
        {5.9f, 3.91f, -3}, {0.0f, 0.0f, -1},
    };
    for (const Case& c : aCases) {
        m_hub.SetVoltage(c.fMain);
        m_hub.SetBackupBatteryVoltage(c.fBackup);
        EXPECT_EQ(m_hub.GetBatteryLevel(), c.iLevel) << c.fMain << " " << c.fBackup;
    }
}

// The charge is piecewise linear. In the middle branch, (v - 3.5)·138.46 + 10 reaches about 100 at
// 4.15 V. At 4.2 V the result is 100, not the roughly 107 the middle formula would give. The lower
// branch, (v - 3.2)·33.33, gives about 10 at 3.5 V, and 3.2 V or less gives 0.
TEST_F(AbstractModelTest, BackupChargeBranches)
{
    struct Case {
        float fV;
        float fPercent;
    };
    const Case aCases[] = {
        {4.2f, 100.0f},
        {4.15f, (4.15f - 3.5f) * 138.46152f + 10.0f},  // middle branch, about 100
        {3.8f, (3.8f - 3.5f) * 138.46152f + 10.0f},
        {3.5f, (3.5f - 3.2f) * 33.33334f},  // lower branch, about 10
        {3.2f, 0.0f},
        {2.0f, 0.0f},
    };
    for (const Case& c : aCases) {
        m_hub.SetBackupBatteryVoltage(c.fV);
        EXPECT_FLOAT_EQ(m_hub.GetBackupBatteryPercentage(), c.fPercent) << c.fV;
    }
    m_hub.SetBackupBatteryVoltage(4.15f);
    EXPECT_NEAR(m_hub.GetBackupBatteryPercentage(), 100.0f, 0.01f);
    m_hub.SetBackupBatteryVoltage(3.5f);
    EXPECT_NEAR(m_hub.GetBackupBatteryPercentage(), 10.0f, 0.01f);
}

// Stepping below 0 always lands on 3, even 0 - 2. Stepping past 3 wraps around by four, so 3 + 2
// gives 1.
TEST_F(AbstractModelTest, SelectedNavboxWraps)
{
    m_hub.IncreaseSelectedNavbox(-1);
    EXPECT_EQ(m_hub.GetSelectedNavbox(), 3);
    m_hub.IncreaseSelectedNavbox(1);
    EXPECT_EQ(m_hub.GetSelectedNavbox(), 0);
    m_hub.SetSelectedNavbox(3);
    m_hub.IncreaseSelectedNavbox(1);
    EXPECT_EQ(m_hub.GetSelectedNavbox(), 0);
    m_hub.IncreaseSelectedNavbox(-2);
    EXPECT_EQ(m_hub.GetSelectedNavbox(), 3);
    m_hub.IncreaseSelectedNavbox(2);
    EXPECT_EQ(m_hub.GetSelectedNavbox(), 1);
}

TEST_F(AbstractModelTest, WindDirectionsNormalised)
{
    // A negative direction is normalised into 0..2π, so -0.1 rad reads as 2π - 0.1.
    m_hub.SetWindDirection(-0.1f);
    EXPECT_NEAR(m_hub.GetWindDirection(true), common::c_f2Pi - 0.1f, 1e-5f);
    EXPECT_NEAR(m_hub.GetWindDirection(false), 360.0f - common::Deg(0.1f), 1e-3f);

    m_hub.SetGpsTrack(common::Rad(10.0f));
    m_hub.SetWindDirection(common::Rad(350.0f));
    // Relative wind is track minus wind direction, wrapped into 0..360. With track 10 and wind
    // 350, 10 - 350 = -340, which wraps to 20. With wind 30, 10 - 30 = -20, which wraps to 340.
    EXPECT_NEAR(m_hub.GetWindDirectionRelative(false), 20.0f, 1e-3f);
    m_hub.SetWindDirection(common::Rad(30.0f));
    EXPECT_NEAR(m_hub.GetWindDirectionRelative(false), 340.0f, 1e-3f);
}

TEST_F(AbstractModelTest, TargetValuesFromFinalGlideResult)
{
    // A target about 10 km east at the glider's altitude.
    const float fLat = 0.8f;
    const float fLon = 0.3f;
    // 10 km east as a longitude offset in radians: the distance divided by the radius of the
    // circle of latitude.
    const float fLonDest = fLon + 10000.0f / (6.371e6f * std::cos(fLat));
    m_hub.m_finalGlideTp.CalcPoint(&m_settings.GetPolar(), fLon, fLat, 1000.0f, fLonDest, fLat,
                                   1000.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    const model::FinalGlideBase::Result& r = m_hub.m_finalGlideTp.GetResult();
    m_settings.GetUser().SetReserve(150.0f);
    m_hub.SetGpsTrack(common::Rad(350.0f));

    EXPECT_NEAR(m_hub.GetDistanceTp(true), 10000.0f, 50.0f);
    EXPECT_NEAR(m_hub.GetBRGTp(false), 90.0f, 0.5f);
    // Off course is bearing minus track, wrapped into -180..180. Bearing 90 with track 350 gives
    // -260, which wraps to 100.
    EXPECT_NEAR(m_hub.GetOffCourseTp(), 100.0f, 0.5f);
    EXPECT_LT(r.GetMC().m_fAltAboveSlope, 0.0f);
    // The final-glide value is the altitude above the glide slope minus the 150 m reserve. At the
    // same altitude over 10 km, the altitude above the slope is negative.
    EXPECT_FLOAT_EQ(m_hub.GetFGTp(true), r.GetMC().m_fAltAboveSlope - 150.0f);
    EXPECT_EQ(m_hub.GetReqEfficiencyTp(), r.GetRequiredEfficiency());

    Units().SetAltitude(1);  // ft
    Units().SetDistance(1);  // nm
    // Converted to the user's units: metres become feet by dividing by 0.3048, and distance
    // becomes nautical miles by dividing by 1852.
    EXPECT_NEAR(m_hub.GetFGTp(false), (r.GetMC().m_fAltAboveSlope - 150.0f) / 0.3048f, 0.01f);
    EXPECT_NEAR(m_hub.GetDistanceTp(false), r.GetDistance() / 1852.0f, 1e-4f);

    // Off course on the other side of north.
    m_hub.SetGpsTrack(common::Rad(170.0f));
    EXPECT_NEAR(m_hub.GetOffCourseTp(), -80.0f, 0.5f);
    // An empty result: bearing 0, off course = -track.
    m_hub.SetGpsTrack(common::Rad(30.0f));
    // The airport result was never computed, so its bearing is 0 and off course is 0 - 30.
    EXPECT_NEAR(m_hub.GetOffCourseApt(), -30.0f, 1e-3f);
}

TEST_F(AbstractModelTest, AglAndElevation)
{
    m_hub.SetAltitude(800.0f);
    m_hub.SetCurrentElevation(300.0f);
    // AGL is altitude minus the current elevation (800 - 300). SetElevation writes a separate
    // value that GetAgl does not use here.
    EXPECT_EQ(m_hub.GetAgl(true), 500.0f);
    Units().SetAltitude(1);
    EXPECT_NEAR(m_hub.GetAgl(false), 500.0f / 0.3048f, 0.01f);
    m_hub.SetElevation(123.0f);
    EXPECT_EQ(m_hub.GetElevation(), 123.0f);
}

TEST_F(AbstractModelTest, UserDatabaseLoadingSteps)
{
    // With no load running, a step returns true and resets the percentage to -1.
    EXPECT_TRUE(m_hub.LoadNewUserDatabase());
    EXPECT_EQ(m_hub.m_iLoadPercent, -1);
    EXPECT_FALSE(m_hub.IsLoadingNewUserDatabaseInProgress());

    // Starting a load sets the all-database flag and moves to the turnpoint state. Steps return
    // false while the load is in progress.
    m_hub.StartLoadingNewUserDatabase();
    EXPECT_TRUE(m_hub.IsLoadingNewUserDatabaseInProgress());
    EXPECT_FALSE(m_hub.LoadNewUserDatabase());
    EXPECT_TRUE(m_hub.m_bLoadAllDataBase);
    EXPECT_EQ(m_hub.m_eState, model::AbstractModel::sLoadTurnpoints);
    // No hub step for the turnpoints: the state stays.
    EXPECT_FALSE(m_hub.LoadNewUserDatabase());
    EXPECT_EQ(m_hub.m_eState, model::AbstractModel::sLoadTurnpoints);

    // LoadNewAsDatabase lets the next step move to the FlarmNet state with percentage and file
    // index at 0. One more step finishes the load and clears the all-database flag. After that,
    // steps return true again.
    m_hub.LoadNewAsDatabase();
    EXPECT_FALSE(m_hub.LoadNewUserDatabase());
    EXPECT_EQ(m_hub.m_iLoadPercent, 0);
    EXPECT_EQ(m_hub.m_iLoadFileIndex, 0);
    EXPECT_EQ(m_hub.m_eState, model::AbstractModel::sLoadFlarmNet);
    EXPECT_FALSE(m_hub.LoadNewUserDatabase());
    EXPECT_TRUE(m_hub.IsLoadingNewUserDatabaseFinished());
    EXPECT_FALSE(m_hub.IsLoadingNewUserDatabaseInProgress());
    EXPECT_FALSE(m_hub.m_bLoadAllDataBase);

    EXPECT_TRUE(m_hub.LoadNewUserDatabase());
    EXPECT_EQ(m_hub.m_iLoadPercent, -1);
}

TEST_F(AbstractModelTest, RequestsAndInputs)
{
    m_hub.EnableVoiceTest(true);
    // Once enabled, the voice test can be started only once. The second call returns false.
    EXPECT_TRUE(m_hub.StartVoiceTest());
    EXPECT_FALSE(m_hub.StartVoiceTest());

    // Beep stores the volume, repetitions and period given, and raises the beep request.
    m_hub.Beep(80, 2, 250);
    EXPECT_TRUE(m_hub.ShouldBeep());
    EXPECT_EQ(m_hub.GetBeepVolume(), 80);
    EXPECT_EQ(m_hub.GetBeepRepetitions(), 2);
    EXPECT_EQ(m_hub.GetBeepPeriod(), 250);

    m_hub.SetInputStatus(3, true);
    EXPECT_EQ(m_hub.GetInputsStatus(), 0x08);
    m_hub.SetInputStatus(32 + 0, true);  // taken modulo 32
    EXPECT_EQ(m_hub.GetInputsStatus(), 0x09);
    // Only bits 0 to 7 are stored, so input 9 changes nothing.
    m_hub.SetInputStatus(9, true);  // beyond the eight stored inputs
    EXPECT_EQ(m_hub.GetInputsStatus(), 0x09);
    // 35 modulo 32 is 3, so bit 3 is cleared and 0x09 becomes 0x01.
    m_hub.SetInputStatus(35, false);
    EXPECT_EQ(m_hub.GetInputsStatus(), 0x01);
}

TEST_F(AbstractModelTest, UnitTextsFollowTheUserChoice)
{
    Units().SetAltitude(1);
    // GetUnitString follows the user's choice (ft), while GetUnitDefault gives the base unit (m).
    // The enum and the raw byte 6 give the same unit entry. Convert leaves a percentage unchanged.
    EXPECT_STREQ(m_hub.GetUnitString(model::ucAltitude), "ft");
    EXPECT_STREQ(m_hub.GetUnitDefault(model::ucAltitude), "m");
    EXPECT_EQ(m_hub.GetUnit(model::ucAltitude), m_hub.GetUnit(static_cast<uint8_t>(6)));
    EXPECT_EQ(m_hub.GetUnit(model::ucAltitude)[0], 0x2614);
    EXPECT_EQ(m_hub.Convert(42.0f, model::ucPercent, true), 42.0f);
    EXPECT_EQ(m_hub.GetUnitLen(model::ucVario), 3);
}

}  // namespace
