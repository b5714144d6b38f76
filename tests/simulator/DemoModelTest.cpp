/*
 * Exercises the simulator's DeviceModel through TestModel, which exposes its protected state, and
 * through FrontEnd, which paces Update calls as the front end does at eleven updates per simulated
 * second. The tests cover the start position file, the simulated clock and date, the glider's
 * response to the simulator keys, take-off and landing detection with the logbook and take-off
 * turnpoint they write, notices for reads and stores that fail, page order, the FLARM targets and
 * alarm keys, and the services each update steps. Tests write and read files by relative paths
 * while the fixture holds a TempWorkDir. Several tests build a second model on the same files to
 * see what a restart reads. testsupport::TestClock moves the seconds of the settings store and the
 * core clock where a test must step them itself.
 */
#include "simulator/DemoModel.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "Common/Application/FileManager.h"
#include "Common/Application/Settings.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "Common/Application/VoicePlayer.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Fat/File.h"
#include "Common/JulianDay.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"
#include "support/TempWorkDir.h"
#include "support/TestClock.h"

namespace {

namespace fs = std::filesystem;
using model::DeviceModel;
using model::PageIndex;

// Opens the device model's inside for the checks.
class TestModel : public DeviceModel {
public:
    const SimpleLogger& Logger() const { return m_simpleLogger; }
    const GpsNMEA& Gps() const { return m_Gps; }
    const SimpleWind& Wind() const { return m_Wind; }
    PFLAU& Alarm() { return m_aPFLAU; }
    const PFLAA& Slot(int i) const { return m_aPFLAA[i]; }
    float SimPitch() const { return m_fSimPitch; }
    float SimRoll() const { return m_fSimRoll; }
    float SimSpeed() const { return m_fSimSpeed; }
    // Writes pitch and roll in radians and speed in metres per second straight into the simulator
    // fields. This skips the one-degree and 5 km/h steps and the limits the keys apply, so a test
    // can set values such as 3.02 m/s that no key sequence reaches.
    void SetSim(float fPitch, float fRoll, float fSpeed) {
        m_fSimPitch = fPitch;
        m_fSimRoll = fRoll;
        m_fSimSpeed = fSpeed;
    }
    set::AbstractSettings& Settings() { return *GetSettings(); }
    using DeviceModel::ReadOrigin;
    // The user's page choices, which GetPageCount and GetPageIndex read; the page tests change
    // them between calls on the same model.
    settings::Pages& Pages() { return Settings().GetUser().GetPages(); }
};

// Drives the model the way the front end does: its clock advances 18 ms per
// frame and the model updates once more than 99 ms have passed.
class FrontEnd {
public:
    explicit FrontEnd(DeviceModel& m) : m_model(m) {}

    void Frames(int iFrames) {
        for (int i = 0; i < iFrames; ++i) {
            m_iMS += 18;
            // Fires once 100 ms or more have passed since the last update. From 0 the frames reach
            // 18, 36, 54, 72, 90 and 108, so the sixth frame (108 - 0 > 99) updates and restarts
            // the count at 108. The second test restarts the count if the frame clock is ever
            // behind it.
            if (m_iMS - m_iCounter > 99 || m_iCounter > m_iMS) {
                m_model.Update();
                m_iCounter = m_iMS;
                ++m_iUpdates;
            }
        }
    }
    // Six frames per update, eleven updates per simulated second.
    void Seconds(int iSeconds) { Frames(iSeconds * 66); }
    int Updates() const { return m_iUpdates; }

private:
    DeviceModel& m_model;
    // Frame clock in milliseconds; m_iCounter holds its value at the last update. Both start at
    // zero for each FrontEnd, so a new FrontEnd on a model that was updated before needs six fresh
    // frames before its first update.
    int32_t m_iMS = 0;
    int32_t m_iCounter = 0;
    // Update calls this FrontEnd made; the one-second test expects 99 after nine seconds.
    int m_iUpdates = 0;
};

// Updates the model, a second of the test's clock (testsupport::TestClock) before each
// update, until bDone holds, at most ten seconds; whether it held.
template <typename Fn>
bool UpdateUntil(DeviceModel& m, Fn bDone) {
    // Checks bDone before each step, so a condition that already holds costs no update; after ten
    // test-clock seconds it gives up and returns the last check.
    for (int i = 0; i < 10 && !bDone(); ++i) {
        testsupport::TestClock::Advance(1);
        m.Update();
    }
    return bDone();
}

// Calls a simulator key handler such as HandleSimulatorPitch iTimes with the same direction flag,
// as if the key were pressed that often.
void Press(void (DeviceModel::*pfn)(bool), DeviceModel& m, bool b, int iTimes) {
    for (int i = 0; i < iTimes; ++i) {
        (m.*pfn)(b);
    }
}

void WriteFile(const fs::path& p, const std::string& s) {
    // Creates missing directories first, so a test can put files such as internal/FLIGHTS/F1.igc
    // into a fresh directory; binary mode keeps CRLF and zero bytes as written.
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << s;
}

std::string ReadFile(const fs::path& p) {
    // Reads the whole file in binary; a file that cannot be opened gives an empty string.
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Metres east and north of (fLon0, fLat0).
void Offset(float fLon0, float fLat0, float fLon, float fLat, float& fEast, float& fNorth) {
    // Projects the second point onto a flat plane around the first with FlatEarth; the angles are
    // the radians the model's GPS getters return.
    common::FlatEarth(fLon0, fLat0).GetFlatFromWGS(fLon, fLat, fEast, fNorth);
}

class DeviceModelTest : public ::testing::Test {
protected:
    // Held for the whole test. The tests use relative paths under internal/ and external/ and
    // count flights and notices as if no earlier files were there.
    testsupport::TempWorkDir m_dir;
};

// ---------------------------------------------------------------------------
// Construction.

TEST_F(DeviceModelTest, StartsAtRestWithTheHostDateAndItsDeviceValues) {
    // The host's clock read before and after the build: the model's clock is 35 s ahead of a
    // moment between the two, however long the host took.
    const std::time_t tBefore = std::time(nullptr);
    TestModel m;
    const std::time_t tAfter = std::time(nullptr);
    std::tm tmUtc;
    // gmtime_r gives the host's UTC date and time of day at tBefore; the model's date (a JulianDay
    // internal value) and its seconds of day are compared with these.
    gmtime_r(&tBefore, &tmUtc);
    const int32_t iHost = tmUtc.tm_hour * 3600 + tmUtc.tm_min * 60 + tmUtc.tm_sec;
    const uint32_t uiDate = common::JulianDay(tmUtc.tm_year + 1900, tmUtc.tm_mon + 1, tmUtc.tm_mday).GetInternal();
    // Seconds ahead of the host before the build, within the same or the next day.
    const int64_t iAhead = int64_t(m.GetTimeUTC()) + (int64_t(m.GetDate()) - int64_t(uiDate)) * 86400 - iHost;
    // iAhead folds a date change into seconds: with the host at 86390 s and the model at 25 s of
    // the next day, 25 + 86400 - 86390 = 35. The upper bound allows for the whole seconds the
    // construction took.
    EXPECT_GE(iAhead, 35);
    EXPECT_LE(iAhead, 35 + int64_t(tAfter - tBefore));
    EXPECT_GE(m.GetTimeUTC(), 0);
    EXPECT_LT(m.GetTimeUTC(), 86400);

    // The start position and altitude with no origin file, latitude and longitude in radians.
    EXPECT_FLOAT_EQ(m.GetGpsLongitude(), 0.265722f);
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), 0.807151f);
    EXPECT_FLOAT_EQ(m.GetAltitude(true), 244.0f);
    EXPECT_TRUE(m.HasFlarm());
    EXPECT_FLOAT_EQ(m.GetFwVersion(), 1.3f);
    EXPECT_FLOAT_EQ(m.GetHwVersion(), 1.0f);
    EXPECT_FLOAT_EQ(m.GetBackupBatteryVoltage(), 4.12f);
    // No fix and not flying yet: the receiver becomes valid only with the first simulated second,
    // as the one-second test shows.
    EXPECT_FALSE(m.IsGpsValid());
    EXPECT_FALSE(m.IsFlying());
    EXPECT_EQ(m.SimSpeed(), 0.0f);

    // Everything the hub refers to is attached.
    EXPECT_NE(m.GetSettings(), nullptr);
    EXPECT_NE(m.GetFileManager(), nullptr);
    // The logbook items point into the SimpleLogger's own array, while GetLogger is expected to
    // stay null.
    EXPECT_EQ(m.GetSimpleLogbookItem(), &m.Logger().alogbookItem[0]);
    EXPECT_EQ(m.GetLogger(), nullptr);

    // The receiver holds the start state before the first simulated second.
    EXPECT_FLOAT_EQ(m.Gps().GetLatitude(), 0.807151f);
    EXPECT_FLOAT_EQ(m.Gps().GetLongitude(), 0.265722f);
    // The receiver starts on the model's own date and time of day.
    EXPECT_EQ(m.Gps().GetJulianDay(), m.GetDate());
    EXPECT_EQ(int32_t(m.Gps().GetDaySeconds()), m.GetTimeUTC());
}

TEST_F(DeviceModelTest, ShowsThreeFixedFlarmTargetsAndAnAlarmThatIsOff) {
    TestModel m;
    // Exactly three targets are filled; slot 3 stays zeroed, as checked below.
    ASSERT_EQ(m.GetFlarmObjectsCount(), 3);
    struct Row {
        int8_t iIdType, iAircraftType;
        int16_t iNorth, iEast, iVertical, iTrack;
        uint32_t uiId;
        float fGS, fVario;
    };
    // Expected values per target, in the order the getter returns them; every target also shares
    // alarm level 1, active count 100 and turn rate 0.
    const Row aRows[] = {{1, 5, 200, 1300, 130, 252, 1111, 45.4f, 0.6f},
                         {2, 7, -600, -700, -253, 46, 1410, 51.4f, -1.7f},
                         {3, 8, 80, 233, 5, 56, 1588, 46.2f, 1.5f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const common::ParserNMEA::PFLAA& r = m.GetFlarmObject(i);
        EXPECT_EQ(r.m_iAlarmLevel, 1);
        EXPECT_EQ(r.m_iIdType, aRows[i].iIdType);
        EXPECT_EQ(r.m_iAircraftType, aRows[i].iAircraftType);
        EXPECT_EQ(r.m_iActiveCount, 100);
        EXPECT_EQ(r.m_iNorthRel, aRows[i].iNorth);
        EXPECT_EQ(r.m_iEastRel, aRows[i].iEast);
        EXPECT_EQ(r.m_iVerticalRel, aRows[i].iVertical);
        EXPECT_EQ(r.m_iTrack, aRows[i].iTrack);
        EXPECT_EQ(r.m_uiId, aRows[i].uiId);
        EXPECT_FLOAT_EQ(r.m_fGS, aRows[i].fGS);
        EXPECT_FLOAT_EQ(r.m_fVario, aRows[i].fVario);
        EXPECT_EQ(r.m_fTurnRate, 0.0f);
    }
    EXPECT_EQ(m.Slot(3).m_uiId, 0u);
    // Lookup by identity finds the second target.
    EXPECT_EQ(m.GetFlarmObjectFromID(1410).m_iNorthRel, -600);

    // The alarm starts off at level 0 with type 1 and bearing 45.
    const common::ParserNMEA::PFLAU& a = m.GetFlarmWarning();
    EXPECT_EQ(a.m_iAlarmLevel, 0);
    EXPECT_EQ(a.m_iAlarmType, 1);
    EXPECT_EQ(a.m_iBearingRel, 45);
    EXPECT_EQ(a.m_iVerticalRel, 43);
    EXPECT_EQ(a.m_iDistanceRel, 245);
    EXPECT_EQ(a.m_iRxCount, 1);
    EXPECT_EQ(a.m_iTxStatus, 1);
    EXPECT_EQ(a.m_iGPSStatus, 1);
    EXPECT_EQ(a.m_iPowerStatus, 1);
    EXPECT_EQ(a.m_uiId, 12345);

    // The targets stay: nothing ages the table.
    FrontEnd(m).Seconds(20);
    // Twenty simulated seconds, 220 updates, leave the count and the order unchanged.
    EXPECT_EQ(m.GetFlarmObjectsCount(), 3);
    EXPECT_EQ(m.GetFlarmObject(2).m_uiId, 1588u);
}

// ---------------------------------------------------------------------------
// Start position file.

TEST_F(DeviceModelTest, ReadsTheStartPositionFromTheOriginFile) {
    // The start position in radians, kept when the file gives no usable value.
    const float fLon0 = 0.265722f;
    const float fLat0 = 0.807151f;
    struct Case {
        const char* pcName;
        bool bFile;
        std::string sText;
        float fLat, fLon;  // radians
    };
    // Each case gives the file's text and the expected radians. A line that is no finite number
    // within -90..90 or -180..180 gives 0, while a missing line keeps the start value. A first
    // line of c_iOriginLineMax - 1 characters still lets the second line be read; one of
    // c_iOriginLineMax keeps its latitude, but the longitude stays at the start value. The
    // explicit length 11 keeps the zero byte inside the string.
    const Case aCases[] = {
        {"no file", false, "", fLat0, fLon0},
        {"empty file", true, "", fLat0, fLon0},
        {"both lines", true, "47.25\n-8.5\n", common::Rad(47.25f), common::Rad(-8.5f)},
        {"CRLF lines", true, "47.25\r\n8.5\r\n", common::Rad(47.25f), common::Rad(8.5f)},
        {"no line end", true, "47.25\n8.5", common::Rad(47.25f), common::Rad(8.5f)},
        {"latitude only", true, "47.25\n", common::Rad(47.25f), fLon0},
        {"not a number", true, "abc\n8.5\n", 0.0f, common::Rad(8.5f)},
        {"empty line", true, "\n8.5\n", 0.0f, common::Rad(8.5f)},
        {"not finite", true, "nan\ninf\n", 0.0f, 0.0f},
        {"out of range", true, "91\n-180.5\n", 0.0f, 0.0f},
        {"limits", true, "-90\n180\n", common::Rad(-90.0f), common::Rad(180.0f)},
        {"overlong line", true, "46.5" + std::string(40, '0') + "1\n15.5\n", common::Rad(46.5f),
         common::Rad(15.5f)},
        {"longest first line", true, "46.5" + std::string(DeviceModel::c_iOriginLineMax - 5, ' ') + "\n15.5\n",
         common::Rad(46.5f), common::Rad(15.5f)},
        {"first line too long", true, "46.5" + std::string(DeviceModel::c_iOriginLineMax - 4, ' ') + "\n15.5\n",
         common::Rad(46.5f), fLon0},
        {"zero byte before the line end", true, std::string("46.5\0\n15.5\n", 11), common::Rad(46.5f),
         common::Rad(15.5f)},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        // Removing the file first keeps one case's file from reaching the next; remove on a
        // missing file returns false without error.
        fs::remove("internal/Origin.txt");
        if (c.bFile) {
            WriteFile("internal/Origin.txt", c.sText);
        }
        // The model reads the origin file while it is built, so the position is checked before any
        // update.
        TestModel m;
        EXPECT_FLOAT_EQ(m.GetGpsLatitude(), c.fLat);
        EXPECT_FLOAT_EQ(m.GetGpsLongitude(), c.fLon);
        // One simulated second must not turn any accepted start position into NaN.
        FrontEnd(m).Seconds(1);
        EXPECT_FALSE(std::isnan(m.GetGpsLatitude()));
    }
}

// A start position file of 3 GB without a line end (sparse, so cheap): the
// reader takes the latitude from its start and reads no further.
TEST_F(DeviceModelTest, AHugeOriginFileIsReadOnlyAtItsStart) {
    WriteFile("internal/Origin.txt", "46.5");
    // The four characters stay the only data; resize_file extends the file to 3 << 30 bytes of
    // zeros with no line end.
    fs::resize_file("internal/Origin.txt", uintmax_t(3) << 30);
    TestModel m;
    fat::File file;
    // A separate handle on the same file, so its position after ReadOrigin shows how far the
    // reader went; the bound is one line limit plus c_iOriginLineSize.
    ASSERT_TRUE(file.Open(DeviceModel::c_pcOriginFile, file::aRead));
    m.ReadOrigin(file);
    EXPECT_LE(file.GetPos(), uint32_t(DeviceModel::c_iOriginLineMax + DeviceModel::c_iOriginLineSize));
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), common::Rad(46.5f));
    // With no line end after the latitude, the longitude keeps c_fStartLongitude.
    EXPECT_FLOAT_EQ(m.GetGpsLongitude(), DeviceModel::c_fStartLongitude);
}

// ---------------------------------------------------------------------------
// Time.

TEST_F(DeviceModelTest, ElevenUpdatesMakeOneSimulatedSecond) {
    TestModel m;
    m.SetTimeUTC(1000.0f);
    // Ten updates leave the time, the alarm bearing and the fix as they were. The eleventh
    // advances the second, turns the bearing one degree and makes the receiver valid with a 3D
    // fix.
    for (int i = 0; i < 10; ++i) {
        m.Update();
    }
    EXPECT_EQ(m.GetTimeUTC(), 1000);
    EXPECT_EQ(m.GetFlarmWarning().m_iBearingRel, 45);
    EXPECT_FALSE(m.IsGpsValid());
    m.Update();
    EXPECT_EQ(m.GetTimeUTC(), 1001);
    EXPECT_EQ(m.GetFlarmWarning().m_iBearingRel, 46);
    EXPECT_TRUE(m.IsGpsValid());
    EXPECT_EQ(m.GetGPSStatus(), model::sg3D);
    EXPECT_EQ(m.Gps().GetDaySeconds(), 1001.0f);

    // A new FrontEnd starts its own frame count, but the model has just finished a second, so nine
    // seconds of frames give 9 × 11 = 99 updates, time 1010 and bearing 55.
    FrontEnd fe(m);
    fe.Seconds(9);
    EXPECT_EQ(fe.Updates(), 99);
    EXPECT_EQ(m.GetTimeUTC(), 1010);
    EXPECT_EQ(m.GetFlarmWarning().m_iBearingRel, 55);
}

TEST_F(DeviceModelTest, MidnightWrapsTheTimeAndAdvancesTheDate) {
    TestModel m;
    // 2021-12-31, so the day after midnight falls in the next year.
    const uint32_t uiDate = common::JulianDay(2021, 12, 31).GetInternal();
    m.SetGpsDate(uiDate);
    m.SetTimeUTC(86398.0f);
    // Two steps below 360, so the bearing wraps in the same second as the time.
    m.Alarm().m_iBearingRel = 358;
    FrontEnd fe(m);
    // 86398 + 1 = 86399 keeps the date; the next second gives 0, the date plus one and bearing 0,
    // and the receiver follows both.
    fe.Seconds(1);
    EXPECT_EQ(m.GetTimeUTC(), 86399);
    EXPECT_EQ(m.GetDate(), uiDate);
    EXPECT_EQ(m.GetFlarmWarning().m_iBearingRel, 359);
    fe.Seconds(1);
    EXPECT_EQ(m.GetTimeUTC(), 0);
    EXPECT_EQ(m.GetDate(), uiDate + 1);
    EXPECT_EQ(common::JulianDay(m.GetDate()).GetYear(), 2022);
    EXPECT_EQ(m.GetFlarmWarning().m_iBearingRel, 0);
    EXPECT_EQ(m.Gps().GetDaySeconds(), 0.0f);
    EXPECT_EQ(m.Gps().GetJulianDay(), uiDate + 1);
    fe.Seconds(2);
    EXPECT_EQ(m.GetTimeUTC(), 2);
}

// ---------------------------------------------------------------------------
// The simulated glider.

TEST_F(DeviceModelTest, KeysMoveAttitudeAndSpeedWithinTheirLimits) {
    TestModel m;
    // Each pitch press moves one degree; 100 presses up stop at 60 degrees and 200 down at -60.
    Press(&DeviceModel::HandleSimulatorPitch, m, true, 3);
    EXPECT_NEAR(m.SimPitch(), common::Rad(3.0f), 1e-6);
    Press(&DeviceModel::HandleSimulatorPitch, m, true, 100);
    EXPECT_FLOAT_EQ(m.SimPitch(), common::Rad(60.0f));
    Press(&DeviceModel::HandleSimulatorPitch, m, false, 200);
    EXPECT_FLOAT_EQ(m.SimPitch(), common::Rad(-60.0f));

    // Roll also steps by one degree and stops at ±70 degrees.
    Press(&DeviceModel::HandleSimulatorRoll, m, false, 2);
    EXPECT_NEAR(m.SimRoll(), common::Rad(-2.0f), 1e-6);
    Press(&DeviceModel::HandleSimulatorRoll, m, true, 200);
    EXPECT_FLOAT_EQ(m.SimRoll(), common::Rad(70.0f));
    Press(&DeviceModel::HandleSimulatorRoll, m, false, 200);
    EXPECT_FLOAT_EQ(m.SimRoll(), common::Rad(-70.0f));

    // Speed does not fall below 0; each press adds 5 km/h, so two give 10 / 3.6 m/s, and it stops
    // at 100 m/s.
    Press(&DeviceModel::HandleSimulatorSpeed, m, false, 1);
    EXPECT_EQ(m.SimSpeed(), 0.0f);
    Press(&DeviceModel::HandleSimulatorSpeed, m, true, 2);
    EXPECT_NEAR(m.SimSpeed(), 10.0f / 3.6f, 1e-5);
    Press(&DeviceModel::HandleSimulatorSpeed, m, true, 100);
    EXPECT_FLOAT_EQ(m.SimSpeed(), 100.0f);

    // Resetting levels the glider but keeps the speed.
    m.ResetSimulatorPosition();
    EXPECT_EQ(m.SimPitch(), 0.0f);
    EXPECT_EQ(m.SimRoll(), 0.0f);
    EXPECT_FLOAT_EQ(m.SimSpeed(), 100.0f);

    // The values reach the hub with the next update.
    Press(&DeviceModel::HandleSimulatorPitch, m, true, 4);
    Press(&DeviceModel::HandleSimulatorRoll, m, true, 7);
    m.Update();
    // GetPitch(true) gives the set radians; GetPitch(false) gives the same angle in degrees, 4.
    EXPECT_FLOAT_EQ(m.GetPitch(true), m.SimPitch());
    EXPECT_FLOAT_EQ(m.GetRoll(true), m.SimRoll());
    EXPECT_NEAR(m.GetPitch(false), 4.0f, 1e-4);

    // ToggleSimulatorSc flips the state IsSC reports.
    EXPECT_FALSE(m.IsSC());
    m.ToggleSimulatorSc();
    EXPECT_TRUE(m.IsSC());
    m.ToggleSimulatorSc();
    EXPECT_FALSE(m.IsSC());
}

TEST_F(DeviceModelTest, EveryUpdateSetsTheFixedSimulatedValues) {
    TestModel m;
    // Pitch 5 degrees, level, 20 m/s; the wind set just before must be overwritten by the update.
    m.SetSim(common::Rad(5.0f), 0.0f, 20.0f);
    m.SetWindSpeed(7.0f);
    m.SetWindDirection(1.0f);
    m.Update();
    // One update copies the speed into ground speed, TAS and IAS and sets fixed values: GPS
    // altitude 1000 m, 8 satellites, 12.31 V, 1 g both ways, 22 degrees OAT, no yaw and no wind.
    EXPECT_EQ(m.GetGpsSpeed(true), 20.0f);
    EXPECT_EQ(m.GetTAS(true), 20.0f);
    EXPECT_EQ(m.GetIAS(true), 20.0f);
    EXPECT_FLOAT_EQ(m.GetGpsAltitude(true), 1000.0f);
    EXPECT_EQ(m.GetGPSSatellites(), 8);
    EXPECT_FLOAT_EQ(m.GetVoltage(), 12.31f);
    EXPECT_EQ(m.GetGForceHor(), 1.0f);
    EXPECT_EQ(m.GetGForceVer(), 1.0f);
    EXPECT_EQ(m.GetOAT(true), 22.0f);
    EXPECT_EQ(m.GetYaw(true), 0.0f);
    EXPECT_EQ(m.GetWindSpeed(true), 0.0f);
    EXPECT_EQ(m.GetWindDirection(true), 0.0f);
    // Speed command: M + 2M sin(0) with M the vario full scale in the user's unit.
    EXPECT_FLOAT_EQ(m.GetSC(true), m.GetMaximalVario(false));
    EXPECT_EQ(m.GetPitch(true), common::Rad(5.0f));
}

TEST_F(DeviceModelTest, ClimbsAtHalfTheVerticalSpeedWithinTheAltitudeLimits) {
    TestModel m;
    FrontEnd fe(m);
    m.SetSim(common::Rad(10.0f), 0.0f, 30.0f);
    fe.Seconds(1);
    // The vario is half the speed's vertical part: sin(10°) × 30 × 0.5 = 0.17365 × 15 ≈ 2.6047
    // m/s, and after the first second the average shows 80 % of it.
    const float fVario = std::sin(common::Rad(10.0f)) * 30.0f * 0.5f;
    EXPECT_NEAR(m.GetVario(true), 2.6047f, 1e-3);
    EXPECT_FLOAT_EQ(m.GetVario(true), fVario);
    EXPECT_FLOAT_EQ(m.GetVarioAverage(true), fVario * 0.8f);
    EXPECT_NEAR(m.GetAltitude(true), 244.0f + fVario, 1e-3);
    // Eleven seconds in all add 11 × 2.6047 ≈ 28.65 m to the 244 m start.
    fe.Seconds(10);
    EXPECT_NEAR(m.GetAltitude(true), 244.0f + 11 * fVario, 1e-2);

    // From 9999 m, two climbing seconds stop at the 10000 m ceiling.
    m.SetAltitude(9999.0f);
    fe.Seconds(2);
    EXPECT_EQ(m.GetAltitude(true), 10000.0f);

    // Diving at the same angle from 31 m stops at the 30 m floor, with the vario the negative of
    // the climb.
    m.SetSim(common::Rad(-10.0f), 0.0f, 30.0f);
    m.SetAltitude(31.0f);
    fe.Seconds(2);
    EXPECT_EQ(m.GetAltitude(true), 30.0f);
    EXPECT_FLOAT_EQ(m.GetVario(true), -fVario);
}

TEST_F(DeviceModelTest, FliesStraightUpToTheBankLimitAndTurnsBeyondIt) {
    struct Case {
        float fRoll;
        bool bTurns;
    };
    // Roll in radians: ±0.03 keeps a straight course and ±0.04 turns, so the bank limit lies
    // between them.
    const Case aCases[] = {{0.0f, false}, {0.03f, false}, {-0.03f, false}, {0.04f, true}, {-0.04f, true}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.fRoll);
        TestModel m;
        FrontEnd fe(m);
        m.SetSim(0.0f, c.fRoll, 30.0f);
        fe.Seconds(1);  // the receiver has the speed from now on
        const float fLon0 = m.GetGpsLongitude();
        const float fLat0 = m.GetGpsLatitude();
        // The point and track after the first second, from which the next second's step is
        // measured.
        const float fTrack0 = m.GetGpsTrack(true);
        fe.Seconds(1);
        float fEast = 0.0f;
        float fNorth = 0.0f;
        Offset(fLon0, fLat0, m.GetGpsLongitude(), m.GetGpsLatitude(), fEast, fNorth);
        // Positions are single floats: a step rounds to about 0.2 m.
        if (!c.bTurns) {
            // Straight flight keeps track 0, so the step is about 30 m north and exactly nothing
            // east.
            EXPECT_EQ(m.GetGpsTrack(true), 0.0f);
            EXPECT_NEAR(fNorth, 30.0f, 0.25f);
            EXPECT_EQ(fEast, 0.0f);
        } else {
            // One second of the turn: a = v / r with r = v^2 / (10 tan(bank)).
            const float fA = 10.0f * std::tan(c.fRoll) / 30.0f;
            // For roll 0.04, tan ≈ 0.04002, so the track turns fA ≈ 10 × 0.04002 / 30 ≈ 0.01334
            // rad in the second.
            EXPECT_NEAR(common::AngleToPiPi(m.GetGpsTrack(true) - fTrack0), fA, 1e-5);
            // r = 900 / (10 × 0.04002) ≈ 2249 m. The step is fF ≈ fA × r ≈ 30 m along the start
            // track and fL = fA² r ≈ 0.40 m across it, rotated by the start track into east and
            // north.
            const float fR = 30.0f * 30.0f / (10.0f * std::tan(c.fRoll));
            const float fL = fA * fA * fR;
            const float fF = fA * fR - fL * fA / 2.0f;
            const float fS = std::sin(fTrack0);
            const float fC = std::cos(fTrack0);
            EXPECT_NEAR(fEast, fS * fF + fC * fL, 0.25f);
            EXPECT_NEAR(fNorth, fC * fF - fS * fL, 0.25f);
            EXPECT_GT(fEast * c.fRoll, 0.0f);  // to the side of the bank
        }
    }
}

TEST_F(DeviceModelTest, BelowThreeMetresPerSecondTheGliderDoesNotMove) {
    TestModel m;
    FrontEnd fe(m);
    m.SetSim(common::Rad(10.0f), 0.0f, 30.0f);
    // Two seconds of climb give the vario and altitude that must then stay fixed.
    fe.Seconds(2);
    const float fVario = m.GetVario(true);
    const float fAlt = m.GetAltitude(true);
    // 3.02 m/s at 10 degrees is 2.97 m/s horizontally.
    m.SetSim(common::Rad(10.0f), 0.0f, 3.02f);
    // One second lets the slow speed take effect. In five more the position, altitude and vario
    // must not change, while the receiver still reports the 3.02 m/s that was set.
    fe.Seconds(1);
    const float fLon = m.GetGpsLongitude();
    const float fLat = m.GetGpsLatitude();
    fe.Seconds(5);
    EXPECT_EQ(m.GetGpsLongitude(), fLon);
    EXPECT_EQ(m.GetGpsLatitude(), fLat);
    EXPECT_EQ(m.GetAltitude(true), fAlt);
    EXPECT_EQ(m.GetVario(true), fVario);
    EXPECT_FLOAT_EQ(m.Gps().GetVelocity(), 3.02f);
}

// ---------------------------------------------------------------------------
// Take-off and landing.

TEST_F(DeviceModelTest, TakesOffOnSpeedOrClimbUnlessTheAudioTestRuns) {
    struct Case {
        const char* pcName;
        float fSpeed;
        float fVario;
        model::AudioTestMode eAudio;
        bool bTakeoff;
    };
    // Take-off needs a speed above 10 m/s or a vertical speed beyond ±1 m/s, and exactly 10 or 1
    // stays on the ground. An audio test mode other than atmIdle keeps the model on the ground
    // even at 20 m/s and 2 m/s.
    const Case aCases[] = {
        {"at rest", 0.0f, 0.0f, model::atmIdle, false},
        {"speed 10 m/s", 10.0f, 0.0f, model::atmIdle, false},
        {"speed above 10 m/s", 10.01f, 0.0f, model::atmIdle, true},
        {"climb 1 m/s", 0.0f, 1.0f, model::atmIdle, false},
        {"climb above 1 m/s", 0.0f, 1.01f, model::atmIdle, true},
        {"sink above 1 m/s", 0.0f, -1.5f, model::atmIdle, true},
        {"audio test", 20.0f, 2.0f, model::atmUp, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        TestModel m;
        m.SetAudioTestMode(c.eAudio);
        m.SetSim(0.0f, 0.0f, c.fSpeed);
        m.Update();  // the ground speed follows the simulated speed
        // Set after the update, so DetectFlyingState reads the case's vertical speed and not the
        // one the update computed.
        m.SetVario(c.fVario);
        m.DetectFlyingState();
        EXPECT_EQ(m.IsFlying(), c.bTakeoff);
        EXPECT_EQ(m.Logger().bIsFlying, c.bTakeoff ? 1 : 0);
        // A take-off writes the logbook file; removing it keeps the next case's check independent.
        EXPECT_EQ(fs::exists("internal/logData.dat"), c.bTakeoff);
        fs::remove("internal/logData.dat");
    }
}

TEST_F(DeviceModelTest, LandsWhenSlowInTheUsersSpeedUnitAndNotClimbing) {
    struct Case {
        const char* pcName;
        uint8_t uiSpeedUnit;  // 0 km/h, 1 mph, 2 kts
        float fSpeed;         // m/s
        float fVario;
        bool bLands;
    };
    // Landing compares the speed in the user's unit with 10: 9.9 km/h lands and 10.1 does not; 5
    // m/s is 9.72 knots and lands, while 18 km/h does not. A climb of 0.25 m/s still lands; a sink
    // of 0.26 m/s does not.
    const Case aCases[] = {
        {"9.9 km/h", 0, 9.9f / 3.6f, 0.0f, true},
        {"10.1 km/h", 0, 10.1f / 3.6f, 0.0f, false},
        {"5 m/s in knots", 2, 5.0f, 0.0f, true},
        {"5 m/s in km/h", 0, 5.0f, 0.0f, false},
        {"climbing 0.25", 0, 0.0f, 0.25f, true},
        {"sinking 0.26", 0, 0.0f, -0.26f, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        TestModel m;
        m.Settings().GetSystem().GetUnits().SetSpeed(c.uiSpeedUnit);
        // Each case starts in the air, so only the landing rule is tested; a landing writes the
        // logbook file.
        m.SetFlying(true);
        m.SetSim(0.0f, 0.0f, c.fSpeed);
        m.Update();
        m.SetVario(c.fVario);
        m.DetectFlyingState();
        EXPECT_EQ(m.IsFlying(), !c.bLands);
        EXPECT_EQ(fs::exists("internal/logData.dat"), c.bLands);
        fs::remove("internal/logData.dat");
    }
}

TEST_F(DeviceModelTest, TakeoffRecordsThePositionAndMakesTheTakeoffTurnpoint) {
    TestModel m;
    // Feet as the altitude unit, to show that the turnpoint elevation stays in metres.
    m.Settings().GetSystem().GetUnits().SetAltitude(1);  // feet
    FrontEnd fe(m);
    m.SetTimeUTC(50000.0f);
    // Two seconds on the ground from 50000, so take-off happens in the second that starts at
    // 50002.
    fe.Seconds(2);
    m.SetSim(0.0f, 0.0f, 20.0f);
    fe.Seconds(1);
    ASSERT_TRUE(m.IsFlying());
    const DeviceModel::SimpleLogger& log = m.Logger();
    EXPECT_EQ(log.bIsFlying, 1);
    EXPECT_EQ(log.uiTakeoffTime, 50002u);  // the receiver's time of the last second
    EXPECT_EQ(log.iTakeoffJD, m.GetDate());
    EXPECT_FLOAT_EQ(log.fTakeoffLongitude, 0.265722f);
    EXPECT_FLOAT_EQ(log.fTakeoffLatitude, 0.807151f);
    EXPECT_FLOAT_EQ(log.fTakeoffAltitude, 244.0f);

    // The take-off makes the active turnpoint, named Takeoff, at the take-off position.
    const data::Turnpoint& tp = m.Settings().GetNavigation().GetActiveTp();
    EXPECT_STREQ(tp.GetName(), "Takeoff");
    EXPECT_FLOAT_EQ(tp.GetLongitude(), 0.265722f);
    EXPECT_FLOAT_EQ(tp.GetLatitude(), 0.807151f);
    EXPECT_FLOAT_EQ(tp.GetElevation(), 244.0f);  // metres whatever the altitude unit

    // The stored record is the one in memory.
    TestModel again;
    // A second model on the same files reads the record as valid and flying, yet does not start in
    // the flying state itself.
    EXPECT_EQ(again.Logger().bIsValid, 1);
    EXPECT_EQ(again.Logger().bIsFlying, 1);
    EXPECT_EQ(again.Logger().uiTakeoffTime, 50002u);
    EXPECT_FALSE(again.IsFlying());
}

// A logbook entry or a take-off turnpoint that could not be stored is told,
// and the next entry is stored again.
TEST_F(DeviceModelTest, AFailedLogbookEntryOrSaveIsTold) {
    TestModel m;
    // System and user settings are read first, so the later saves run on read settings.
    ASSERT_TRUE(m.Settings().ReadSystem(true));
    ASSERT_TRUE(m.Settings().ReadUser(0, false, nullptr, true));
    FrontEnd fe(m);
    fe.Seconds(2);
    // Two quiet seconds raise no notice.
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    fs::create_directories("internal/logData.dat");  // no file can take its place

    m.SetSim(0.0f, 0.0f, 20.0f);
    fe.Seconds(1);
    ASSERT_TRUE(m.IsFlying());
    // TakeNotice gives each notice once, and a second call gives nNone. The turnpoint is made even
    // though the logbook entry failed.
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nLogbookNotSaved);
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    EXPECT_STREQ(m.Settings().GetNavigation().GetActiveTp().GetName(), "Takeoff");

    // The landing's store fails again and is told again.
    m.SetSim(0.0f, 0.0f, 0.0f);
    fe.Seconds(2);
    ASSERT_FALSE(m.IsFlying());
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nLogbookNotSaved);

    fs::remove("internal/logData.dat");
    fs::create_directories("internal/SYSTEM/nav.set.tmp");  // the settings cannot be stored
    // With the logbook writable again, the take-off stores its entry but the turnpoint save fails,
    // which is told as nNotSaved; the landing then stores without a notice.
    m.SetSim(0.0f, 0.0f, 20.0f);
    fe.Seconds(1);
    ASSERT_TRUE(m.IsFlying());
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNotSaved);
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    m.SetSim(0.0f, 0.0f, 0.0f);
    fe.Seconds(2);
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    // Both flights are stored now, the one whose entry failed too.
    TestModel again;
    // Each stored flight has a take-off time, so neither of the two items is empty.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(again.Logger().alogbookItem[i].uiTakeoffTime, m.Logger().alogbookItem[i].uiTakeoffTime);
        EXPECT_EQ(again.Logger().alogbookItem[i].uiDuration, m.Logger().alogbookItem[i].uiDuration);
        EXPECT_GT(again.Logger().alogbookItem[i].uiTakeoffTime, 0u);
    }
}

// A glider record whose user polar cannot fly, read at a start or late, is told as the
// glider menu tells it, once; never when a user polar set while it could not be read is kept
// whole and flown.
TEST_F(DeviceModelTest, AUserPolarThatCannotFlyIsToldWhenItsRecordIsRead) {
    {
        // Writes a glider record with polar index -1 and user coefficients A 2.71, B -1.50, which
        // IsUserPolarUsable rejects; its bytes are kept so they can be written again later.
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        s.GetGlider().SetPolarIndex(-1);
        s.GetGlider().SetUserA(2.71f);
        s.GetGlider().SetUserB(-1.50f);
        ASSERT_FALSE(set::AbstractSettings::IsUserPolarUsable(s.GetGlider()));
        ASSERT_TRUE(s.WriteSystem(false, false));
    }
    const char* const pcGlider = "internal/SYSTEM/glider.set";
    const std::string sGlider = ReadFile(pcGlider);
    // Held for the whole test, so Advance moves the seconds the settings store waits on.
    const testsupport::TestClock clock;
    const struct {
        const char* pcCase;
        bool bLate;
        bool bSet;  // memory's user polar, A stepped, meanwhile
    } aCases[] = {{"at a start", false, false}, {"late", true, false}, {"late, memory's user polar set", true, true}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        // A late case puts a FIFO where the glider record was, and the test asserts that the
        // settings are then not read; after one second the record is written back.
        if (c.bLate) {
            fs::remove(pcGlider);
            ASSERT_EQ(0, ::mkfifo(pcGlider, 0666));
        }
        TestModel m;
        FrontEnd fe(m);
        // Two test-clock seconds before each simulated second let the updates try the settings
        // files again.
        testsupport::TestClock::Advance(2);
        fe.Seconds(1);
        if (c.bLate) {
            ASSERT_FALSE(m.Settings().IsRead());
            EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
            // A user polar with A 1.81 is set while the record cannot be read; the later read must
            // keep it and raise no notice.
            if (c.bSet) {
                m.Settings().Set(m.Settings().GetGlider(), [](settings::Glider& g) {
                    g.SetPolarIndex(-1);
                    g.SetUserA(1.81f);
                });
                m.Settings().UpdatePolar(false);
            }
            fs::remove(pcGlider);
            WriteFile(pcGlider, sGlider);
            testsupport::TestClock::Advance(2);
            fe.Seconds(1);
        }
        ASSERT_TRUE(m.Settings().IsRead());
        // Only a record with the unusable polar raises nPolarCannotFly, once; one more simulated
        // second brings no repeat.
        if (c.bSet) {
            EXPECT_NEAR(m.Settings().GetPolar().GetNormalizedA(), 1.81f, 1e-4f);
        } else {
            EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nPolarCannotFly);
        }
        EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
        testsupport::TestClock::Advance(2);
        fe.Seconds(1);
        EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    }
}

// Stores a logbook of three flights, 600 s, 1200 s and 1800 s, the last newest.
void StoreThreeFlights() {
    // Three flights on dates 2457000 + 1..3, all at 36000 s, each added in front, so the logbook
    // reads 1800, 1200, 600 newest first.
    model::SimpleLogger log;
    for (uint32_t ui = 1; ui <= 3; ++ui) {
        ASSERT_TRUE(log.AddNewFlightToLogbook(2457000 + int(ui), 36000, 600 * ui));
    }
}

// A logbook the start cannot read is told and kept; it is read again a
// simulated second later, and the next flight goes in front of its flights.
TEST_F(DeviceModelTest, ALogbookTheStartCannotReadIsToldAndKept) {
    StoreThreeFlights();
    const std::string sStored = ReadFile("internal/logData.dat");
    uint32_t uiReads = 0;
    {
        // A probe start counts the file reads a start makes, so the next start can be armed to
        // fail at that count.
        fat::fault::ArmRead(0);
        TestModel probe;
        uiReads = fat::fault::GetReadCount();
    }
    fat::fault::ArmRead(uiReads);  // the logbook's, the last read of the start
    TestModel m;
    fat::fault::Disarm();
    // The failed read is told once, the items stay empty, and the file keeps its stored bytes.
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nLogbookNotSaved);
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    EXPECT_EQ(m.GetSimpleLogbookItem()[0].uiDuration, 0u);
    EXPECT_EQ(ReadFile("internal/logData.dat"), sStored);

    ASSERT_TRUE(m.Settings().ReadSystem(true));
    ASSERT_TRUE(m.Settings().ReadUser(0, false, nullptr, true));
    FrontEnd fe(m);
    // After the settings are read, one simulated second reads the logbook again, which then shows
    // the newest stored flight, 1800 s.
    fe.Seconds(1);
    EXPECT_EQ(m.GetSimpleLogbookItem()[0].uiDuration, 1800u);
    m.SetSim(0.0f, 0.0f, 20.0f);
    fe.Seconds(10);
    m.SetSim(0.0f, 0.0f, 0.0f);
    fe.Seconds(2);
    ASSERT_FALSE(m.IsFlying());
    EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
    TestModel again;
    // The 10 s flight goes in front of the three flights that were read; the 0 marks the first
    // empty item.
    const uint32_t auiDurations[] = {10, 1800, 1200, 600, 0};
    for (size_t ui = 0; ui < 5; ++ui) {
        EXPECT_EQ(again.GetSimpleLogbookItem()[ui].uiDuration, auiDurations[ui]) << "flight " << ui;
    }
}

// The flights' durations, newest first, up to the first empty item.
std::vector<uint32_t> Durations(const SimpleLogbookItem* pItems) {
    std::vector<uint32_t> v;
    // Stops at the first item with zero duration or after c_uiItems items, whichever comes first.
    for (size_t ui = 0; ui < DeviceModel::SimpleLogger::c_uiItems && pItems[ui].uiDuration != 0; ++ui) {
        v.push_back(pItems[ui].uiDuration);
    }
    return v;
}

// What this run recorded while the logbook could not be read (a FIFO at its
// name) is stored as soon as it reads again: a landed flight in front of the
// stored flights and once, a take-off with the flight under way; a store then
// that fails is told, the file kept, and the next save stores it all.
TEST_F(DeviceModelTest, WhatThisRunRecordedIsStoredOnceTheLogbookReads) {
    struct Case {
        const char* pcName;
        bool bLands;       // the flight lands while the logbook cannot be read
        bool bStoreFails;  // the store after the late read fails
    };
    const Case aCases[] = {
        {"landed", true, false},
        {"under way", false, false},
        {"landed, the store fails", true, true},
        {"under way, the store fails", false, true},
    };
    const std::vector<uint32_t> vStored = {1800, 1200, 600};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        // Each case starts from a fresh internal directory with the three stored flights; the real
        // file is set aside and a FIFO takes its name, so the start cannot read the logbook.
        fs::remove_all("internal");
        StoreThreeFlights();
        const std::string sStored = ReadFile("internal/logData.dat");
        fs::rename("internal/logData.dat", "internal/logData.keep");
        ASSERT_EQ(mkfifo("internal/logData.dat", 0600), 0);

        TestModel m;
        ASSERT_TRUE(m.Settings().ReadSystem(true));
        ASSERT_TRUE(m.Settings().ReadUser(0, false, nullptr, true));
        FrontEnd fe(m);
        // One second at 40000, then take-off and ten seconds at 20 m/s.
        m.SetTimeUTC(40000.0f);
        fe.Seconds(1);
        m.SetSim(0.0f, 0.0f, 20.0f);
        fe.Seconds(10);
        ASSERT_TRUE(m.IsFlying());
        const uint32_t uiTakeoff = m.Logger().uiTakeoffTime;
        if (c.bLands) {
            m.SetSim(0.0f, 0.0f, 0.0f);
            fe.Seconds(2);
            ASSERT_FALSE(m.IsFlying());
        }
        // Landed or not, the unread logbook is told once, and a landing keeps exactly one flight
        // in memory.
        EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nLogbookNotSaved);
        EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
        EXPECT_TRUE(m.IsLogbookUnreadable());
        EXPECT_TRUE(fs::is_fifo("internal/logData.dat"));
        std::vector<uint32_t> vRun;
        if (c.bLands) {
            ASSERT_EQ(Durations(m.GetSimpleLogbookItem()).size(), 1u);
            vRun.push_back(m.GetSimpleLogbookItem()[0].uiDuration);
        }

        // The logbook reads again.
        fs::remove("internal/logData.dat");
        fs::rename("internal/logData.keep", "internal/logData.dat");
        // In the failing cases the store after the late read is told, and the file keeps the
        // stored bytes.
        if (c.bStoreFails) {
            fs::create_directories("internal/logData.tmp");  // no file can be written
        }
        // One simulated second reads the restored file; memory then holds this run's landed
        // flight, if any, in front of 1800, 1200 and 600.
        fe.Seconds(1);
        EXPECT_FALSE(m.IsLogbookUnreadable());
        EXPECT_EQ(m.TakeNotice(), c.bStoreFails ? model::AbstractModel::nLogbookNotSaved : model::AbstractModel::nNone);
        fe.Seconds(1);
        EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);  // told once
        std::vector<uint32_t> vWanted = vRun;
        vWanted.insert(vWanted.end(), vStored.begin(), vStored.end());
        EXPECT_EQ(Durations(m.GetSimpleLogbookItem()), vWanted);
        if (c.bStoreFails) {
            EXPECT_EQ(ReadFile("internal/logData.dat"), sStored);
            fs::remove("internal/logData.tmp");
        } else {
            // As the next start finds it.
            TestModel next;
            // A fresh start sees the merged list, this run's take-off time and the flying flag as
            // it was left: 1 while the flight is under way.
            EXPECT_EQ(next.TakeNotice(), model::AbstractModel::nNone);
            EXPECT_EQ(Durations(next.GetSimpleLogbookItem()), vWanted);
            EXPECT_EQ(next.Logger().uiTakeoffTime, uiTakeoff);
            EXPECT_EQ(next.Logger().bIsFlying, c.bLands ? 0 : 1);
            EXPECT_EQ(next.Logger().bIsValid, 1);
        }

        // The next landing (of this flight or of one more) stores what is in
        // memory, nothing twice.
        if (c.bLands) {
            // A landed case takes off again for five seconds, so there is a flight to land.
            m.SetSim(0.0f, 0.0f, 20.0f);
            fe.Seconds(5);
        }
        m.SetSim(0.0f, 0.0f, 0.0f);
        fe.Seconds(2);
        ASSERT_FALSE(m.IsFlying());
        // The new landing's duration goes in front. Memory and a fresh start must agree, which
        // shows nothing was stored twice and a failed store was made up.
        vWanted.insert(vWanted.begin(), m.GetSimpleLogbookItem()[0].uiDuration);
        EXPECT_EQ(m.TakeNotice(), model::AbstractModel::nNone);
        TestModel next;
        EXPECT_EQ(Durations(next.GetSimpleLogbookItem()), vWanted);
        EXPECT_EQ(Durations(m.GetSimpleLogbookItem()), vWanted);
    }
}

TEST_F(DeviceModelTest, FlightTimeAndTakeoffTimeAcrossMidnightAndWithTheUtcOffset) {
    TestModel m;
    // UTC offset -7200 s: the flight time counts from take-off, and the take-off time shown is
    // shifted by the offset.
    m.Settings().GetSystem().GetLocale().SetUTCOffset(-7200);
    FrontEnd fe(m);
    m.SetTimeUTC(86390.0f);
    fe.Seconds(1);
    EXPECT_EQ(m.GetFlightTime(), 0);  // on the ground
    m.SetSim(0.0f, 0.0f, 20.0f);
    // Take-off at 86391; after 30 more seconds UTC is 86391 + 31 - 86400 = 22, and the flight time
    // is 31.
    fe.Seconds(1);
    ASSERT_TRUE(m.IsFlying());
    EXPECT_EQ(m.Logger().uiTakeoffTime, 86391u);
    EXPECT_EQ(m.GetFlightTime(), 1);
    EXPECT_EQ(m.GetTakeoffTime(), 86391u - 7200u);
    fe.Seconds(30);
    EXPECT_EQ(m.GetTimeUTC(), 22);
    EXPECT_EQ(m.GetFlightTime(), 31);

    // An offset that carries the take-off time past midnight stays in the day.
    m.Settings().GetSystem().GetLocale().SetUTCOffset(3600);
    // With +3600 the local take-off time 86391 + 3600 = 89991 wraps to 3591.
    fe.Seconds(1);
    EXPECT_EQ(m.GetTakeoffTime(), 86391u + 3600u - 86400u);

    // Landing two seconds later records 32 s, dated the day before the current date, and the
    // flight time drops to 0.
    m.SetSim(0.0f, 0.0f, 0.0f);
    fe.Seconds(2);
    ASSERT_FALSE(m.IsFlying());
    EXPECT_EQ(m.GetFlightTime(), 0);
    const SimpleLogbookItem& item = m.Logger().alogbookItem[0];
    EXPECT_EQ(item.uiTakeoffTime, 86391u);
    EXPECT_EQ(item.uiDuration, 32u);  // landed with the receiver at 23 s past midnight
    EXPECT_EQ(uint32_t(item.iTakeoffDate), m.GetDate() - 1);
}

// The whole flight, driven only through the simulator keys and paced like the
// front end.
TEST_F(DeviceModelTest, HeadlessFlightFromTakeoffToLandingInTheLogbook) {
    // Held by pointer, so it can be destroyed before the restart check.
    auto pModel = std::make_unique<TestModel>();
    TestModel& m = *pModel;
    FrontEnd fe(m);
    m.SetTimeUTC(36000.0f);
    const uint32_t uiDate = m.GetDate();

    // On the ground.
    fe.Seconds(3);
    // Three seconds on the ground from 36000 leave the receiver at 36003 with a valid fix.
    EXPECT_FALSE(m.IsFlying());
    EXPECT_TRUE(m.IsGpsValid());
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), 0.807151f);
    EXPECT_EQ(m.Gps().GetDaySeconds(), 36003.0f);

    // Speed 100 km/h, nose up 5 degrees.
    Press(&DeviceModel::HandleSimulatorSpeed, m, true, 20);
    // Twenty speed presses of 5 km/h make 100 km/h = 27.78 m/s. At 5 degrees the horizontal speed
    // is 27.78 × 0.9962 ≈ 27.67 m/s and the vario 27.78 × 0.0872 × 0.5 ≈ 1.21 m/s.
    Press(&DeviceModel::HandleSimulatorPitch, m, true, 5);
    const float fSpeed = 100.0f / 3.6f;
    const float fV = std::cos(common::Rad(5.0f)) * fSpeed;
    const float fVario = std::sin(common::Rad(5.0f)) * fSpeed * 0.5f;
    fe.Seconds(1);
    ASSERT_TRUE(m.IsFlying());
    // One second later the model flies, stamped 36003, with a logbook file and the Takeoff
    // turnpoint.
    EXPECT_EQ(m.Logger().uiTakeoffTime, 36003u);
    EXPECT_EQ(m.Logger().iTakeoffJD, uiDate);
    EXPECT_TRUE(fs::exists("internal/logData.dat"));
    EXPECT_STREQ(m.Settings().GetNavigation().GetActiveTp().GetName(), "Takeoff");

    // Straight for a minute: position, altitude and the receiver advance.
    const float fLon0 = m.GetGpsLongitude();
    const float fLat0 = m.GetGpsLatitude();
    const float fAlt0 = m.GetAltitude(true);
    fe.Seconds(60);
    float fEast = 0.0f;
    float fNorth = 0.0f;
    Offset(fLon0, fLat0, m.GetGpsLongitude(), m.GetGpsLatitude(), fEast, fNorth);
    // Sixty seconds north: about 60 × 27.67 ≈ 1660 m within 1 % and about 72.6 m higher. The
    // receiver's fields equal the model's, and the flight time counts 61 s.
    EXPECT_NEAR(fNorth, 60.0f * fV, 60.0f * fV * 0.01f);
    EXPECT_NEAR(fEast, 0.0f, 1.0f);
    EXPECT_NEAR(m.GetVario(true), fVario, 1e-4);
    EXPECT_NEAR(m.GetAltitude(true), fAlt0 + 60.0f * fVario, 0.05f);
    EXPECT_NEAR(m.GetGpsSpeed(true), fSpeed, 1e-4);
    EXPECT_NEAR(m.Gps().GetVelocity(), fV, 1e-4);
    EXPECT_EQ(m.Gps().GetDaySeconds(), 36064.0f);
    EXPECT_EQ(m.Gps().GetLatitude(), m.GetGpsLatitude());
    EXPECT_EQ(m.Gps().GetLongitude(), m.GetGpsLongitude());
    EXPECT_EQ(m.Gps().GetAltitude(), m.GetAltitude(true));
    EXPECT_EQ(m.Gps().GetJulianDay(), uiDate);
    EXPECT_EQ(m.GetFlightTime(), 61);
    EXPECT_FALSE(m.Wind().IsCircling());

    // Level and bank 35 degrees to the right: the wind estimator and the
    // thermal assistant see circling.
    m.ResetSimulatorPosition();
    // Level with 35 degrees of right bank, past the bank limit, with the vario at 0 since the
    // pitch was reset.
    Press(&DeviceModel::HandleSimulatorRoll, m, true, 35);
    fe.Seconds(60);
    EXPECT_TRUE(m.Wind().IsCircling());
    EXPECT_EQ(m.Wind().GetFlyingDir(), 1);
    EXPECT_TRUE(m.IsCircling());
    EXPECT_FLOAT_EQ(m.GetVario(true), 0.0f);
    EXPECT_EQ(m.GetWindSpeed(true), 0.0f);

    // Straight again, then slow down to a stop.
    m.ResetSimulatorPosition();
    // Ten seconds straight end the circling; twenty presses down bring the speed to 0, and one
    // second lands.
    fe.Seconds(10);
    EXPECT_FALSE(m.Wind().IsCircling());
    EXPECT_TRUE(m.IsFlying());
    Press(&DeviceModel::HandleSimulatorSpeed, m, false, 20);
    fe.Seconds(1);
    ASSERT_FALSE(m.IsFlying());
    EXPECT_EQ(m.Logger().bIsFlying, 0);
    // Detected at the start of the second, before the receiver moved on.
    const uint32_t uiLanding = uint32_t(m.Gps().GetDaySeconds()) - 1;
    const SimpleLogbookItem item = m.Logger().alogbookItem[0];
    EXPECT_EQ(item.uiFlightIndex, 0u);
    EXPECT_EQ(uint32_t(item.iTakeoffDate), uiDate);
    EXPECT_EQ(item.uiTakeoffTime, 36003u);
    // The receiver reads 36003 + 1 + 60 + 60 + 10 + 1 = 36135; one less is 36134, and minus 36003
    // gives 131.
    EXPECT_EQ(item.uiDuration, uiLanding - 36003u);
    EXPECT_EQ(item.uiDuration, 131u);
    EXPECT_EQ(m.GetFlightTime(), 0);

    // Restart in the same working directory: the flight is in the logbook.
    pModel.reset();
    // A new model on the same files finds this one flight valid, landed and first in the list.
    TestModel restarted;
    EXPECT_EQ(restarted.Logger().bIsValid, 1);
    EXPECT_EQ(restarted.Logger().bIsFlying, 0);
    const SimpleLogbookItem* pItems = restarted.GetSimpleLogbookItem();
    ASSERT_NE(pItems, nullptr);
    EXPECT_EQ(pItems[0].iTakeoffDate, item.iTakeoffDate);
    EXPECT_EQ(pItems[0].uiTakeoffTime, item.uiTakeoffTime);
    EXPECT_EQ(pItems[0].uiDuration, item.uiDuration);
    EXPECT_EQ(pItems[1].uiDuration, 0u);
    EXPECT_FALSE(restarted.IsFlying());
}

TEST_F(DeviceModelTest, EachLandingAddsAFlightInFront) {
    auto pModel = std::make_unique<TestModel>();
    FrontEnd fe(*pModel);
    // Flights of 10, 20 and 30 s, each followed by three seconds at rest to land; the restart
    // lists them newest first.
    pModel->SetTimeUTC(40000.0f);
    fe.Seconds(1);
    for (int i = 0; i < 3; ++i) {
        pModel->SetSim(0.0f, 0.0f, 20.0f);
        fe.Seconds(10 + 10 * i);
        pModel->SetSim(0.0f, 0.0f, 0.0f);
        fe.Seconds(3);
        ASSERT_FALSE(pModel->IsFlying());
    }
    pModel.reset();
    TestModel m;
    EXPECT_EQ(m.GetSimpleLogbookItem()[0].uiDuration, 30u);
    EXPECT_EQ(m.GetSimpleLogbookItem()[1].uiDuration, 20u);
    EXPECT_EQ(m.GetSimpleLogbookItem()[2].uiDuration, 10u);
    EXPECT_EQ(m.GetSimpleLogbookItem()[3].uiDuration, 0u);
}

// ---------------------------------------------------------------------------
// Page order.

TEST_F(DeviceModelTest, PageOrderFollowsThePageSettings) {
    using model::piFlarm;
    using model::piGPSInfo;
    using model::piLogbook;
    using model::piMain;
    using model::piSetup;
    using model::piTA;
    using model::piTP;
    struct Case {
        const char* pcName;
        bool bTA, bFlarm, bTP, bGps;
        std::vector<PageIndex> order;
    };
    // Main, Logbook and Setup are always present; TA, FLARM, TP and GPS info come in that order
    // between Main and Logbook when switched on.
    const Case aCases[] = {
        {"all four", true, true, true, true, {piMain, piTA, piFlarm, piTP, piGPSInfo, piLogbook, piSetup}},
        {"none", false, false, false, false, {piMain, piLogbook, piSetup}},
        {"FLARM and GPS", false, true, false, true, {piMain, piFlarm, piGPSInfo, piLogbook, piSetup}},
        {"TA and TP", true, false, true, false, {piMain, piTA, piTP, piLogbook, piSetup}},
    };
    TestModel m;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcName);
        settings::Pages& p = m.Pages();
        p.SetTA(c.bTA);
        p.SetFlarm(c.bFlarm);
        p.SetTP(c.bTP);
        p.SetGpsInfo(c.bGps);
        // Pages this device does not have are switched off and never counted.
        p.SetAPT(1);
        p.SetTSK(1);
        // GetPageCount also clears the APT and TSK flags set just before, as the checks after it
        // show.
        ASSERT_EQ(m.GetPageCount(), int16_t(c.order.size()));
        EXPECT_FALSE(p.IsAPT());
        EXPECT_FALSE(p.IsTSK());
        // Position -1 gives piInit.
        EXPECT_EQ(m.GetPageIndex(short(-1)), model::piInit);
        // Position to page and page to position must be inverse over the whole order.
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(m.GetPageIndex(short(i)), c.order[i]) << i;
            EXPECT_EQ(m.GetPageIndex(c.order[i]), int16_t(i)) << i;
        }
        // Pages outside the order, piInit included, give position 0.
        EXPECT_EQ(m.GetPageIndex(model::piAPT), 0);
        EXPECT_EQ(m.GetPageIndex(model::piNearest), 0);
        EXPECT_EQ(m.GetPageIndex(model::piInit), 0);
    }

    // Each operation switches the airfield and task pages off by itself.
    m.Pages().SetAPT(1);
    m.Pages().SetTSK(1);
    EXPECT_EQ(m.GetPageIndex(short(1)), piTA);
    EXPECT_FALSE(m.Pages().IsAPT());
    EXPECT_FALSE(m.Pages().IsTSK());
}

// Positions outside -1 .. count - 1 give the nearest valid one, in every build.
TEST_F(DeviceModelTest, APositionOutsideThePageOrderGivesTheNearestPage) {
    TestModel m;
    m.Pages().SetTA(0);
    m.Pages().SetFlarm(0);
    m.Pages().SetTP(0);
    m.Pages().SetGpsInfo(0);
    // Only Main, Logbook and Setup remain, so positions 3 and above give the last page, and -2 and
    // below give piInit.
    ASSERT_EQ(m.GetPageCount(), 3);
    EXPECT_EQ(m.GetPageIndex(short(2)), model::piSetup);
    for (short i : {short(3), short(7), short(32767)}) {
        EXPECT_EQ(m.GetPageIndex(i), model::piSetup) << i;
    }
    for (short i : {short(-2), short(-32768)}) {
        EXPECT_EQ(m.GetPageIndex(i), model::piInit) << i;
    }
    // With GPS info back there are four pages, and position 4, one past the end, still gives
    // piSetup.
    m.Pages().SetGpsInfo(1);
    EXPECT_EQ(m.GetPageIndex(short(4)), model::piSetup);
}

// ---------------------------------------------------------------------------
// FLARM.

TEST_F(DeviceModelTest, AlarmKeysSwitchTheirAlarmOnAndOff) {
    struct Case {
        void (TestModel::*pfnToggle)();
        int8_t iType;
        int16_t iVertical;
    };
    // Each key with the alarm type and vertical offset it sets.
    const Case aCases[] = {{&TestModel::ToggleFlarmWarning, 2, -85},
                           {&TestModel::ToggleFlarmObstacle, 3, 25},
                           {&TestModel::ToggleFlarmZone, 0x45, -185}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(int(c.iType));
        TestModel m;
        // The receive count is zeroed, so the later check for 1 shows that the key sets it.
        m.Alarm().m_iRxCount = 0;
        (m.*c.pfnToggle)();
        const common::ParserNMEA::PFLAU& a = m.GetFlarmWarning();
        EXPECT_EQ(a.m_iAlarmLevel, 3);
        EXPECT_EQ(a.m_iAlarmType, c.iType);
        EXPECT_EQ(a.m_iVerticalRel, c.iVertical);
        EXPECT_EQ(a.m_iBearingRel, 0);
        EXPECT_EQ(a.m_iDistanceRel, 245);
        EXPECT_EQ(a.m_iRxCount, 1);
        EXPECT_EQ(a.m_iTxStatus, 1);
        EXPECT_EQ(a.m_iGPSStatus, 1);
        EXPECT_EQ(a.m_iPowerStatus, 1);
        EXPECT_EQ(a.m_uiId, 12345);

        // The shown alarm turns by a degree per simulated second.
        FrontEnd(m).Seconds(3);
        // a is a reference, so it shows the model's alarm after the updates: three seconds turn
        // the bearing from 0 to 3.
        EXPECT_EQ(a.m_iBearingRel, 3);

        (m.*c.pfnToggle)();
        // A second press sets level 0 and bearing 0 but keeps the type.
        EXPECT_EQ(a.m_iAlarmLevel, 0);
        EXPECT_EQ(a.m_iAlarmType, c.iType);
        EXPECT_EQ(a.m_iBearingRel, 0);
    }

    // Another key while one alarm is on switches it off with its own values.
    TestModel m;
    // The obstacle key while the warning is on turns the alarm off and takes the obstacle's type 3
    // and vertical 25.
    m.ToggleFlarmWarning();
    m.ToggleFlarmObstacle();
    EXPECT_EQ(m.GetFlarmWarning().m_iAlarmLevel, 0);
    EXPECT_EQ(m.GetFlarmWarning().m_iAlarmType, 3);
    EXPECT_EQ(m.GetFlarmWarning().m_iVerticalRel, 25);
}

TEST_F(DeviceModelTest, LooksUpFlarmIdentitiesThroughTheFileManager) {
    TestModel m;
    sFlarmNet rec;
    std::memset(&rec, 0, sizeof rec);
    // With no database file both lookups fail.
    EXPECT_FALSE(m.SearchForFlarmInfo(0xDDA857, rec));
    EXPECT_FALSE(m.SearchForFlarmCustomInfo(0xDDA857, rec));

    // The FlarmNet database.
    fs::create_directories("internal/FLARM");
    // A model built after the copy finds the identity in the database.
    fs::copy_file(testsupport::TestData("flarmnet/data.fln"), "internal/FLARM/FLARM.FLN");
    TestModel withDatabase;
    ASSERT_TRUE(withDatabase.SearchForFlarmInfo(0xDDA857, rec));
    EXPECT_EQ(rec.m_uiId, 0xDDA857u);
    EXPECT_STREQ(rec.m_acRegistration, "D-6676");
    // The custom list is still empty, and an identity missing from the database is not found.
    EXPECT_FALSE(withDatabase.SearchForFlarmCustomInfo(0xDDA857, rec));
    EXPECT_FALSE(withDatabase.SearchForFlarmInfo(0x123456, rec));

    // The user's own list is asked first.
    sFlarmNet own;
    // The custom entry carries only the identity and a pilot text, so finding that text shows
    // which list answered.
    std::memset(&own, 0, sizeof own);
    own.m_uiId = 0xDDA857;
    std::strcpy(own.m_acPilot, "Own Entry");
    // The custom entry wins over the database in the plain lookup too.
    ASSERT_TRUE(withDatabase.UpdateFlarmCustomInfo(0xDDA857, own));
    std::memset(&rec, 0, sizeof rec);
    ASSERT_TRUE(withDatabase.SearchForFlarmCustomInfo(0xDDA857, rec));
    EXPECT_STREQ(rec.m_acPilot, "Own Entry");
    std::memset(&rec, 0, sizeof rec);
    ASSERT_TRUE(withDatabase.SearchForFlarmInfo(0xDDA857, rec));
    EXPECT_STREQ(rec.m_acPilot, "Own Entry");
}

// ---------------------------------------------------------------------------
// Services stepped by every update.

class RecordingPlayer : public AbstractVoicePlayer {
public:
    // Records the last call's language and clips and counts the calls, so the test sees what the
    // announcement asked for.
    void Play(const char* pcLanguage, const uint8_t* pbyClips, int iCount) override {
        m_sLanguage = pcLanguage;
        m_clips.assign(pbyClips, pbyClips + iCount);
        ++m_iCalls;
    }
    std::string m_sLanguage;
    std::vector<uint8_t> m_clips;
    int m_iCalls = 0;
};

TEST_F(DeviceModelTest, VoiceTestQueuesEighteenClipsThatTheNextUpdatePlays) {
    RecordingPlayer player;
    VoiceAnnouncement* pVoice = VoiceAnnouncement::GetInstance();
    // The announcement is one shared instance: its play list is cleared and the recording player
    // is set before the model is built.
    pVoice->ClearPlayList();
    pVoice->SetPlayer(&player);
    {
        TestModel m;
        FrontEnd fe(m);
        fe.Seconds(1);
        EXPECT_EQ(player.m_iCalls, 0);
        // The voice test queues clips 1 to 18 in English; the next simulated second plays them in
        // one call, and two more seconds bring no further call.
        m.EnableVoiceTest(true);
        fe.Seconds(1);
        EXPECT_EQ(player.m_iCalls, 1);
        std::vector<uint8_t> expected;
        for (uint8_t ui = 1; ui <= 18; ++ui) {
            expected.push_back(ui);
        }
        EXPECT_EQ(player.m_clips, expected);
        EXPECT_EQ(player.m_sLanguage, "en");
        fe.Seconds(2);
        EXPECT_EQ(player.m_iCalls, 1);  // asked once
    }
    // A player that outlives the test replaces the local one, so the shared instance does not keep
    // the address of the destroyed recording player.
    static VoicePlayer s_player;
    pVoice->SetPlayer(&s_player);
}

TEST_F(DeviceModelTest, FileManagerCopiesOneBatchPerUpdate) {
    // 1800 bytes of i × 7 cut to char, so the copied bytes can be compared one for one.
    std::string sData(1800, '\0');
    for (size_t i = 0; i < sData.size(); ++i) {
        sData[i] = char(i * 7);
    }
    WriteFile("internal/source.bin", sData);
    TestModel m;
    ASSERT_TRUE(m.GetFileManager()->StartCopyFile("0:/source.bin", "0:/copy.bin"));
    // After one update the copy is still running, so it takes more than one batch; ten more
    // updates finish it without a failure.
    m.Update();
    EXPECT_TRUE(m.GetFileManager()->IsTransfer());
    for (int i = 0; i < 10; ++i) {
        m.Update();
    }
    EXPECT_FALSE(m.GetFileManager()->IsTransfer());
    EXPECT_FALSE(m.GetFileManager()->HasTransferFailed());
    EXPECT_EQ(ReadFile("internal/copy.bin"), sData);
}

TEST_F(DeviceModelTest, AKmlExportRunsToItsEndThroughTheModelUpdates) {
    std::string sFlight = "AXXX001\r\nHFDTE150324\r\n";
    for (int i = 0; i < 20; ++i) {
        // Twenty records, each with two numbers from 10 to 29 spliced in, so every line differs.
        sFlight += "B1015" + std::to_string(10 + i) + "46123" + std::to_string(10 + i) + "N01412345EA0051200567\r\n";
    }
    WriteFile("internal/FLIGHTS/F1.igc", sFlight);
    TestModel m;
    auto* pFiles = dynamic_cast<core::FileManager*>(m.GetFileManager());
    ASSERT_NE(pFiles, nullptr);
    char acPilot[] = "Pilot";
    char acReg[] = "D-1234";
    // After the export starts, the loop updates until the transfer stops, capped at 100 updates so
    // a transfer that never ends fails the test instead of hanging.
    ASSERT_TRUE(pFiles->CopyKML("F1", 2460385, 36900, 43200, acPilot, acReg, 0, 0, 0, 0));
    int iUpdates = 0;
    while (pFiles->IsTransfer() && iUpdates < 100) {
        m.Update();
        ++iUpdates;
    }
    EXPECT_FALSE(pFiles->IsTransfer());
    EXPECT_GE(iUpdates, 20);  // one step per update
    EXPECT_FALSE(pFiles->HasTransferFailed());
    // The export goes to external/F1.KML and ends with the closing kml tag.
    const std::string sKml = ReadFile("external/F1.KML");
    EXPECT_GE(std::count(sKml.begin(), sKml.end(), '\n'), 20);  // one line per fix
    ASSERT_GE(sKml.size(), 6u);
    EXPECT_EQ(sKml.substr(sKml.size() - 6), "</kml>");
    // A copy can start again.
    EXPECT_TRUE(pFiles->StartCopyFile("0:/FLIGHTS/F1.igc", "1:/F1.IGC"));
}

// The settings store reads its files in the updates once its clock (whole
// seconds) has moved on.
TEST_F(DeviceModelTest, UpdatesReadTheSettingsFiles) {
    const testsupport::TestClock clock;
    TestModel m;
    // Up to ten test-clock seconds of updates must produce system.set.
    m.Pages().SetTA(1);
    EXPECT_TRUE(UpdateUntil(m, [] { return fs::exists("internal/SYSTEM/system.set"); }));
    // A setting saved now is in the files of the next start.
    m.SetQNH(1001.0f, true);
    // Saving then succeeds with the QNH just set.
    EXPECT_TRUE(m.GetSettings()->SaveSettings(false, false));
}

// The fixed page set the page check keeps in the profile is no setting of the pilot's:
// a profile read late keeps its own page choices (here the FLARM page off).
TEST_F(DeviceModelTest, ThePageCheckKeepsNoPageOfAProfileReadLate) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        // Stores a profile with the FLARM page off.
        s.GetUser().GetPages().SetFlarm(0);
        ASSERT_TRUE(s.WriteUser(0, false, false));
    }
    const std::string sProfile = "internal/USERS/0.user";
    const std::string sStored = ReadFile(sProfile);
    fs::remove(sProfile);
    // A FIFO at the profile's name: the test asserts that a read is tried but fails, leaving the
    // defaults with seven pages.
    ASSERT_EQ(::mkfifo(sProfile.c_str(), 0666), 0);

    const testsupport::TestClock clock;
    TestModel m;
    ASSERT_TRUE(UpdateUntil(m, [&] { return m.Settings().IsReadTried(); }));
    ASSERT_FALSE(m.Settings().IsRead());
    EXPECT_EQ(m.GetPageCount(), 7);  // the defaults: FLARM page on

    fs::remove(sProfile);
    WriteFile(sProfile, sStored);
    // Calling GetPageCount between steps lets the page check run on the default pages before the
    // late read; the profile must still keep its own choices.
    ASSERT_TRUE(UpdateUntil(m, [&] {
        m.GetPageCount();
        return m.Settings().IsRead();
    }));
    // The late profile's FLARM page stays off with six pages, and a save and reread keep it off.
    EXPECT_FALSE(m.Pages().IsFlarm());
    EXPECT_EQ(m.GetPageCount(), 6);
    ASSERT_TRUE(m.Settings().SaveSettings(false, false));
    set::Settings stored;
    ASSERT_TRUE(stored.ReadSystem(true));
    ASSERT_TRUE(stored.ReadUser(0, false, nullptr, true));
    EXPECT_FALSE(stored.GetUser().GetPages().IsFlarm());
}

// ---------------------------------------------------------------------------
// Demo mode.

TEST_F(DeviceModelTest, DemoModeUsesTheDevicePositionAndKeepsTheTargets) {
    TestModel m;
    // InitDemo keeps the three targets and the start latitude.
    m.InitDemo();
    EXPECT_EQ(m.GetFlarmObjectsCount(), 3);
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), 0.807151f);

    m.SetDemoMode(true);
    m.SetSim(0.0f, 0.0f, 0.0f);
    m.Update();
    EXPECT_FLOAT_EQ(m.GetGpsLongitude(), 0.265722f);
    // With demo mode on, one update moves the latitude to 0.807031, keeps the longitude and gives
    // a 3D fix.
    EXPECT_FLOAT_EQ(m.GetGpsLatitude(), 0.807031f);
    EXPECT_EQ(m.GetGPSStatus(), model::sg3D);
    // The counter advances in demo mode only, and with it GPS altitude and
    // speed command.
    FrontEnd(m).Seconds(10);
    // One update plus 10 × 11 gives a counter of 111, so the GPS altitude is 1000 + 200 sin(1.11)
    // ≈ 1179 m and the speed command M + 2M sin(1.11).
    const float fCounter = 111.0f;
    EXPECT_FLOAT_EQ(m.GetGpsAltitude(true), 1000.0f + 200.0f * std::sin(0.01f * fCounter));
    const float fMax = m.GetMaximalVario(false);
    EXPECT_FLOAT_EQ(m.GetSC(true), fMax + 2.0f * fMax * std::sin(fCounter / 100.0f));
    EXPECT_EQ(m.GetGpsSpeed(true), 0.0f);  // the device's values win
    EXPECT_EQ(m.GetFlarmObjectsCount(), 3);

    m.SetDemoMode(false);
    m.SetSim(0.0f, 0.0f, 0.0f);
    // Out of demo mode the counter stops, so two seconds leave the GPS altitude unchanged.
    const float fAlt = m.GetGpsAltitude(true);
    FrontEnd(m).Seconds(2);
    EXPECT_EQ(m.GetGpsAltitude(true), fAlt);
}

TEST_F(DeviceModelTest, CoreTimeIsTheSystemClock) {
    TestModel m;
    // On the host's clock: a look between two looks of the program's clock.
    const uint32_t uiBefore = common::GetTime();
    const uint32_t uiCore = m.GetCoreTimeInMs();
    const uint32_t uiAfter = common::GetTime();
    // The core time lies between the two reads and is a whole number of seconds counted in
    // milliseconds.
    EXPECT_GE(uiCore, uiBefore);
    EXPECT_LE(uiCore, uiAfter);
    EXPECT_EQ(uiCore % 1000u, 0u);

    // On the test's own clock: each step is followed exactly.
    const testsupport::TestClock clock;
    // Under the test clock, 41 seconds advanced give exactly 41000 ms.
    const uint32_t uiStart = m.GetCoreTimeInMs();
    testsupport::TestClock::Advance(41);
    EXPECT_EQ(m.GetCoreTimeInMs() - uiStart, 41000u);
}

}  // namespace
