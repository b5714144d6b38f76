// Value texts, unit categories and titles of the navbox kinds.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "Common/Application/FlarmNet.h"
#include "Common/Application/ModelNavbox.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Fat/FaultHook.h"
#include "Common/Map/FlatEarth.h"
#include "support/FlarmNetLines.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/NavTestModel.h"

namespace {

using data::eIndVarSCBox;

constexpr float c_fPi = 3.14159265f;
constexpr float c_fLon = 0.2658f;
constexpr float c_fLat = 0.8071f;
constexpr int c_iKinds = 46;

// Degrees to radians with the local single-precision pi, e.g. 90 gives about 1.5708.
float Rad(float fDeg) { return fDeg * c_fPi / 180.0f; }

eIndVarSCBox Kind(int i) { return static_cast<eIndVarSCBox>(i); }

// Calls the value formatter once and copies its text into a std::string at once. The category
// starts at ucLast, so a formatter that never writes it fails the category checks instead of
// matching by chance.
std::string Value(navtest::NavTestModel& m, eIndVarSCBox e, model::UnitCategory* pUC = nullptr)
{
    model::UnitCategory eUC = model::ucLast;
    const char* pc = data::GetNavboxValueUnit(e, &m, &eUC);
    if (pUC != nullptr) {
        *pUC = eUC;
    }
    return pc;
}

// A text a navbox can show: short, printable, and no spelled-out non-number.
void ExpectSane(const std::string& s, int iKind)
{
    SCOPED_TRACE("kind " + std::to_string(iKind) + ": \"" + s + "\"");
    // Twenty characters is the bound every kind must stay under, whatever the input.
    EXPECT_LT(s.size(), 20u);
    std::string sLower;
    for (char ch : s) {
        EXPECT_TRUE(std::isprint(static_cast<unsigned char>(ch)));
        // The lowered copy makes the nan and inf checks below catch any letter case.
        sLower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    EXPECT_EQ(sLower.find("nan"), std::string::npos);
    EXPECT_EQ(sLower.find("inf"), std::string::npos);
    // These are the decimal texts of the largest 32-bit signed and unsigned values, which an
    // unclamped conversion of a huge or non-finite float would print.
    EXPECT_EQ(s.find("2147483647"), std::string::npos);
    EXPECT_EQ(s.find("4294967295"), std::string::npos);
    EXPECT_EQ(s.find("Unknown"), std::string::npos);
}

// The unit category of each kind, by index.
const model::UnitCategory c_aeUnit[c_iKinds] = {
    model::ucNoUnit,      // indEmpty
    model::ucNoUnit,      // indTimeUTC
    model::ucNoUnit,      // indTimeLocal
    model::ucNoUnit,      // indFlightTime
    model::ucNoUnit,      // indLegTime
    model::ucNoUnit,      // indTaskTimeElapsed
    model::ucNoUnit,      // indTaskTimeRemaining
    model::ucAltitude,    // indAltitude
    model::ucNoUnit,      // indAltQNHft
    model::ucNoUnit,      // indFlightLevel
    model::ucAltitude,    // indThermalGain
    model::ucAltitude,    // indFlarmAlt
    model::ucDistance,    // indDistTPPage
    model::ucDistance,    // indDistAPTPage
    model::ucDistance,    // indDistTSKPage
    model::ucDistance,    // indDistNRSTPage
    model::ucDistance,    // indFlarmDist
    model::ucAltitude,    // indFGTPPage
    model::ucAltitude,    // indFGAPTPage
    model::ucAltitude,    // indFGTSKPage
    model::ucAltitude,    // indFGNRSTPage
    model::ucSpeed,       // indTAS
    model::ucSpeed,       // indIAS
    model::ucSpeed,       // indGS
    model::ucSpeed,       // indSpeedToFly
    model::ucVario,       // indVario
    model::ucVario,       // indIntegrator
    model::ucVario,       // indVarioNetto
    model::ucVario,       // indVarioRelative
    model::ucVario,       // indThermalAverage
    model::ucVario,       // indThermalMax
    model::ucVario,       // indFlarmClimb
    model::ucAngle,       // indTRK
    model::ucAngle,       // indBRGTp
    model::ucAngle,       // indBRGTsk
    model::ucAngle,       // indBRGApt
    model::ucAngle,       // indBRGNrst
    model::ucTemperature, // indOAT
    model::ucNoUnit,      // indENL
    model::ucNoUnit,      // indGforce
    model::ucNoUnit,      // indFlarmId
    model::ucNoUnit,      // indE
    model::ucNoUnit,      // indE_Tp
    model::ucNoUnit,      // indE_Apt
    model::ucNoUnit,      // indE_Tsk
    model::ucNoUnit,      // indE_Nrst
};

// Fixture whose model m starts fresh for each test; SetTurnpointAt and Fly write into it, and the
// tests then call Update or CalculateTPNavigation so the derived values follow.
class ModelNavboxTest : public ::testing::Test {
protected:
    void SetTurnpointAt(float fBrgDeg, float fDist, float fElev)
    {
        float fLon = 0.0f;
        float fLat = 0.0f;
        // Places the point fDist metres from the fixed reference position along the bearing
        // fBrgDeg, with a flat-earth projection around that position.
        common::FlatEarth(c_fLon, c_fLat).GetWGSFromPhiR(Rad(fBrgDeg), fDist, fLon, fLat);
        // Only the active turnpoint is set; callers must recompute navigation before reading the
        // turnpoint kinds.
        data::Turnpoint& tp = m.settings.GetNavigation().GetActiveTp();
        tp.SetName("TARGET");
        tp.SetPosition(fLon, fLat);
        tp.SetElevation(fElev);
    }

    // Loads a full flight state whose expected texts are checked below, then runs Update once so
    // every derived value comes from these inputs.
    void Fly()
    {
        m.SetGpsLongitudeLatitude(c_fLon, c_fLat);
        m.SetGPSStatus(model::sg3D);
        // 45000 s is 12.5 h, so the UTC box shows 12:30.
        m.SetTimeUTC(45000.0f);
        // 3725 s is 1 h 2 min 5 s; the box drops the seconds and shows 01:02.
        m.SetFlightTime(3725);
        m.SetLegTime(600);
        m.SetAltitude(1500.0f);
        m.SetStandardAltitude(1480.0f);
        // 30 m/s is 108 km/h; likewise IAS 28 m/s gives 100.8, shown 101, and STF 33 m/s gives
        // 118.8, shown 119.
        m.SetTAS(30.0f);
        m.SetIAS(28.0f);
        m.SetGpsGroundSpeed(25.0f);
        m.SetSpeedToFly(33.0f);
        m.SetVario(1.23f);
        m.SetVarioAverage(0.8f);
        m.SetVarioNet(1.5f);
        m.SetVarioRelative(0.4f);
        m.SetGpsTrack(Rad(123.0f));
        m.SetOAT(12.34f);
        m.SetEnl(42.0f);
        m.SetGForceX(1.26f);
        m.SetEfficiencyAverage(37.6f);
        m.SetWindDirection(Rad(270.0f));
        m.SetWindSpeed(5.0f);
        m.settings.GetSystem().SetMc(1.0f);
        m.settings.GetUser().SetReserve(0.0f);
        m.settings.GetNavigation().SetTaskTime(5400);
        // 20 km due east at 300 m elevation, so the turnpoint boxes expect 20 and 90.
        SetTurnpointAt(90.0f, 20000.0f, 300.0f);
        // Two climb samples from 1400 m to 1500 m: the thermal gain is expected as 100 and the
        // maximum climb as 2.5.
        m.GetTA()->Update(0.0f, 1400.0f, 0.0f, 1, 0);
        m.GetTA()->Update(0.5f, 1500.0f, 2.5f, 2, 1);

        common::ParserNMEA::PFLAA p;
        p.m_uiId = 0x123456;
        // 300 m north and 400 m east make a 500 m range, shown as 0.5; the relative height 150 is
        // the FLARM altitude text.
        p.m_iNorthRel = 300;
        p.m_iEastRel = 400;
        p.m_iVerticalRel = 150;
        p.m_fVario = 2.0f;
        m.SetFlarmObject(&p);
        // The selection is set after the object exists so the FLARM kinds have a target to read.
        m.SetSelectedFlarmId(0x123456);

        m.Update();
    }

    navtest::NavTestModel m;
};

TEST(ModelNavboxTitleTest, TitlesOfEveryKind)
{
    // Indexed by kind, so the order must match the enum, as in c_aeUnit.
    const char* apcTitle[c_iKinds] = {
        "EMPTY", "UTC",   "Local",  "FL. T.", "LEG T.", "ELAPSED", "LEFT",   "ALT",
        "ALT",   "FL",    "GAIN",   "F.ALT",  "DIST",   "DIST",    "DIST",   "DIST",
        "F.DIST", "FG",   "FG",     "FG",     "FG",     "TAS",     "IAS",    "GS",
        "STF",   "VAR",   "AVG",    "NET",    "REL",    "T.AVG",   "T.MAX",  "F.VAR",
        "TRK",   "BRG",   "BRG",    "BRG",    "BRG",    "OAT",     "ENL",    "G FORCE",
        "F.ID",  "E",     "E TP",   "E APT",  "E TSK",  "E NRST"};
    for (int i = 0; i < c_iKinds; ++i) {
        EXPECT_STREQ(data::GetNavBoxTitle(Kind(i)), apcTitle[i]) << "kind " << i;
    }
    // Kinds past the last listed one fall back to the EMPTY title.
    EXPECT_STREQ(data::GetNavBoxTitle(Kind(46)), "EMPTY");
    EXPECT_STREQ(data::GetNavBoxTitle(Kind(255)), "EMPTY");
    // The value pinned here is the index of indFlarmId in the table above.
    EXPECT_EQ(data::indLastValidForNavBox, 40);
}

TEST_F(ModelNavboxTest, EveryKindWhileFlying)
{
    Fly();
    for (int i = 0; i < c_iKinds; ++i) {
        // Reset for each kind so one kind's category cannot carry over to the next.
        model::UnitCategory eUC = model::ucLast;
        const std::string s = Value(m, Kind(i), &eUC);
        ExpectSane(s, i);
        EXPECT_EQ(eUC, c_aeUnit[i]) << "kind " << i;
        // Every kind except the empty one must give some text while flying.
        if (i != data::indEmpty) {
            EXPECT_FALSE(s.empty()) << "kind " << i;
        }
    }

    EXPECT_EQ(Value(m, data::indTimeUTC), "12:30");
    EXPECT_EQ(Value(m, data::indFlightTime), "01:02");
    EXPECT_EQ(Value(m, data::indLegTime), "00:10");
    EXPECT_EQ(Value(m, data::indTaskTimeElapsed), "00:00");
    EXPECT_EQ(Value(m, data::indTaskTimeRemaining), "01:30");
    EXPECT_EQ(Value(m, data::indAltitude), "1500");
    // 1500 m is 4921.26 ft, shown rounded down to the whole foot.
    EXPECT_EQ(Value(m, data::indAltQNHft), "4921");
    // The standard altitude 1480 m is 4855.6 ft, i.e. 48.6 hundreds, which rounds to FL049.
    EXPECT_EQ(Value(m, data::indFlightLevel), "FL049");
    EXPECT_EQ(Value(m, data::indThermalGain), "100");
    EXPECT_EQ(Value(m, data::indThermalMax), "2.5");
    EXPECT_EQ(Value(m, data::indFlarmAlt), "150");
    EXPECT_EQ(Value(m, data::indFlarmDist), "0.5");
    EXPECT_EQ(Value(m, data::indFlarmClimb), "2.0");
    EXPECT_EQ(Value(m, data::indDistTPPage), "20");
    EXPECT_EQ(Value(m, data::indDistAPTPage).empty(), false);
    EXPECT_EQ(Value(m, data::indDistTSKPage), "---");  // no task
    EXPECT_EQ(Value(m, data::indTAS), "108");
    EXPECT_EQ(Value(m, data::indIAS), "101");
    EXPECT_EQ(Value(m, data::indGS), "90");
    EXPECT_EQ(Value(m, data::indSpeedToFly), "119");
    EXPECT_EQ(Value(m, data::indVario), "1.2");
    EXPECT_EQ(Value(m, data::indIntegrator), "0.8");
    EXPECT_EQ(Value(m, data::indVarioNetto), "1.5");
    EXPECT_EQ(Value(m, data::indVarioRelative), "0.4");
    EXPECT_EQ(Value(m, data::indThermalAverage), "0.0");
    EXPECT_EQ(Value(m, data::indTRK), "123");
    EXPECT_EQ(Value(m, data::indBRGTp), "90");
    EXPECT_EQ(Value(m, data::indOAT), "12.3");
    EXPECT_EQ(Value(m, data::indENL), "42");
    EXPECT_EQ(Value(m, data::indGforce), "1.3");
    EXPECT_EQ(Value(m, data::indE), "38");
    EXPECT_EQ(Value(m, data::indE_Tp), "17");  // 1200 m over 20 km
}

TEST_F(ModelNavboxTest, EveryKindWithoutFix)
{
    // No setter runs before Update, so every kind is formatted from the default record.
    m.Update();
    for (int i = 0; i < c_iKinds; ++i) {
        model::UnitCategory eUC = model::ucLast;
        const std::string s = Value(m, Kind(i), &eUC);
        ExpectSane(s, i);
        EXPECT_EQ(eUC, c_aeUnit[i]) << "kind " << i;
    }
    EXPECT_EQ(Value(m, data::indEmpty), "");
    EXPECT_EQ(Value(m, data::indTimeUTC), "00:00");
    EXPECT_EQ(Value(m, data::indDistTSKPage), "---");
    // The empty task gives a required glide ratio of 0 rather than dashes.
    EXPECT_EQ(Value(m, data::indE_Tsk), "0");
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");
}

TEST_F(ModelNavboxTest, KindsOutsideTheListAreEmpty)
{
    Fly();
    // 46 is the first value past the list, and 255 the largest value a byte can hold.
    for (int i : {46, 100, 255}) {
        model::UnitCategory eUC = model::ucLast;
        EXPECT_EQ(Value(m, Kind(i), &eUC), "");
        EXPECT_EQ(eUC, model::ucNoUnit);
    }
    // The unit category is optional.
    EXPECT_STREQ(data::GetNavboxValueUnit(data::indAltitude, &m, nullptr), "1500");
}

TEST_F(ModelNavboxTest, NonFiniteAndHugeValuesShowDashes)
{
    const float afBad[] = {std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(), 3.0e38f, -3.0e38f, 5.0e9f};
    for (float f : afBad) {
        SCOPED_TRACE(f);
        // A fresh model per value, so one bad input cannot leave state behind for the next.
        navtest::NavTestModel b;
        b.SetAltitude(f);
        b.SetStandardAltitude(f);
        b.SetTAS(f);
        b.SetIAS(f);
        b.SetGpsGroundSpeed(f);
        b.SetSpeedToFly(f);
        b.SetVario(f);
        b.SetVarioAverage(f);
        b.SetVarioNet(f);
        b.SetVarioRelative(f);
        b.SetGpsTrack(f);
        b.SetOAT(f);
        b.SetEnl(f);
        b.SetGForceX(f);
        b.SetEfficiencyAverage(f);
        b.SetTimeUTC(f);
        b.Update();  // navigation from a position at an impossible altitude
        for (int i = 0; i < c_iKinds; ++i) {
            ExpectSane(Value(b, Kind(i)), i);
        }
        // Each of these kinds reads one of the poisoned inputs directly and must show dashes, not
        // a number.
        for (eIndVarSCBox e : {data::indAltitude, data::indAltQNHft, data::indTAS, data::indIAS,
                               data::indGS, data::indSpeedToFly, data::indVario, data::indOAT,
                               data::indENL, data::indGforce, data::indE}) {
            EXPECT_EQ(Value(b, e), "---") << "kind " << static_cast<int>(e);
        }
        // For a non-finite value or one past 1e30 the flight level must show dashes.
        if (!std::isfinite(f) || std::fabs(f) > 1.0e30f) {
            EXPECT_EQ(Value(b, data::indFlightLevel), "---");
        } else if (f < 0.0f) {
            EXPECT_EQ(Value(b, data::indFlightLevel), "FL000");
        }
    }
}

TEST_F(ModelNavboxTest, TimesAndLevelsOutOfRange)
{
    // A negative time of day cannot be formatted as a clock, so dashes are expected.
    m.SetTimeUTC(-5.0f);
    EXPECT_EQ(Value(m, data::indTimeUTC), "---");
    m.SetFlightTime(-60);
    EXPECT_EQ(Value(m, data::indFlightTime), "---");
    // Task time already used up.
    m.settings.GetNavigation().SetTaskTime(0);
    EXPECT_EQ(Value(m, data::indTaskTimeRemaining), "00:00");

    // 4950 ft is 49.5 hundreds, which rounds up to FL050.
    m.SetStandardAltitude(4950.0f * 0.3048f);
    EXPECT_EQ(Value(m, data::indFlightLevel), "FL050");
    // A level below zero is clamped to FL000.
    m.SetStandardAltitude(-120.0f);
    EXPECT_EQ(Value(m, data::indFlightLevel), "FL000");
    // 12000 m is 39370 ft, i.e. 393.7 hundreds, rounded to FL394.
    m.SetStandardAltitude(12000.0f);
    EXPECT_EQ(Value(m, data::indFlightLevel), "FL394");
}

TEST_F(ModelNavboxTest, LocalTimeThroughFormatSecs)
{
    m.settings.GetSystem().SetUtcOffset(0);
    m.SetTimeUTC(3725.0f);
    EXPECT_EQ(Value(m, data::indTimeLocal), "01:02");
    // 3725 s minus 7200 s is -3475 s; wrapped into the day it is 82925 s, i.e. 23:02.
    m.settings.GetSystem().SetUtcOffset(-7200);
    EXPECT_EQ(Value(m, data::indTimeLocal), "23:02");
}

TEST_F(ModelNavboxTest, DistanceDecimals)
{
    m.SetGpsLongitudeLatitude(c_fLon, c_fLat);
    m.SetAltitude(1000.0f);
    struct Case {
        float fDist;
        const char* pcText;
    };
    // 9.5 km and 0.8 km keep one decimal, 12.3 km drops it, and exactly 10 km still shows 10.0.
    const Case aCases[] = {{9500.0f, "9.5"}, {12300.0f, "12"}, {10000.0f, "10.0"}, {800.0f, "0.8"}};
    for (const Case& c : aCases) {
        SetTurnpointAt(200.0f, c.fDist, 0.0f);
        // The turnpoint distance is recomputed only on this call, so it must follow each
        // SetTurnpointAt.
        m.CalculateTPNavigation();
        EXPECT_EQ(Value(m, data::indDistTPPage), c.pcText) << c.fDist;
    }
    // Exactly 0, and a value that rounds to 0.
    SetTurnpointAt(0.0f, 0.0f, 0.0f);
    m.CalculateTPNavigation();
    EXPECT_EQ(Value(m, data::indDistTPPage), "---");
    // 30 m is 0.03 km, which rounds to 0.0 and therefore shows dashes.
    SetTurnpointAt(0.0f, 30.0f, 0.0f);
    m.CalculateTPNavigation();
    EXPECT_EQ(Value(m, data::indDistTPPage), "---");
}

TEST_F(ModelNavboxTest, PointsNotSetShowDashes)
{
    // Flying far from 0°, 0° with no turnpoint, airfield or nearest point set:
    // what is measured to them is no value.
    Fly();
    // Resets the active turnpoint to a default-built one before Update recomputes navigation.
    m.settings.GetNavigation().GetActiveTp() = data::Turnpoint();
    m.Update();
    const eIndVarSCBox aeKinds[] = {data::indDistTPPage,   data::indFGTPPage,   data::indBRGTp,   data::indE_Tp,
                                    data::indDistAPTPage,  data::indFGAPTPage,  data::indBRGApt,  data::indE_Apt,
                                    data::indDistNRSTPage, data::indFGNRSTPage, data::indBRGNrst, data::indE_Nrst};
    for (eIndVarSCBox e : aeKinds) {
        model::UnitCategory eUC = model::ucLast;
        EXPECT_EQ(Value(m, e, &eUC), "---") << "kind " << int(e);
        // Kinds index c_aeUnit directly, so the category stays right even when the value shows
        // dashes.
        EXPECT_EQ(eUC, c_aeUnit[e]) << "kind " << int(e);
    }
    // A turnpoint set again shows its values.
    SetTurnpointAt(90.0f, 20000.0f, 300.0f);
    m.CalculateTPNavigation();
    EXPECT_EQ(Value(m, data::indDistTPPage), "20");
    EXPECT_EQ(Value(m, data::indBRGTp), "90");
    // Setting the turnpoint again leaves the airfield unset, so its distance still shows dashes.
    EXPECT_EQ(Value(m, data::indDistAPTPage), "---");
}

TEST_F(ModelNavboxTest, AltitudeUnitFeet)
{
    Fly();
    m.settings.GetSystem().GetUnits().SetAltitude(1);  // feet
    model::UnitCategory eUC = model::ucLast;
    // 100 m gain is 328.08 ft, shown 328; the 150 m FLARM height becomes 492 ft.
    EXPECT_EQ(Value(m, data::indThermalGain, &eUC), "328");
    EXPECT_EQ(eUC, model::ucAltitude);
    EXPECT_EQ(Value(m, data::indFlarmAlt, &eUC), "492");
    EXPECT_EQ(eUC, model::ucAltitude);
    EXPECT_EQ(Value(m, data::indAltitude), "4921");
    // Feet without a unit glyph, whatever the unit.
    EXPECT_EQ(Value(m, data::indAltQNHft, &eUC), "4921");
    EXPECT_EQ(eUC, model::ucNoUnit);
    m.settings.GetSystem().GetUnits().SetAltitude(0);
    EXPECT_EQ(Value(m, data::indAltQNHft), "4921");
}

TEST_F(ModelNavboxTest, RequiredGlideRatio)
{
    m.SetGpsLongitudeLatitude(c_fLon, c_fLat);
    m.SetAltitude(1000.0f);
    // 100 m over 50 km would be 500: capped at 99.
    SetTurnpointAt(10.0f, 50000.0f, 900.0f);
    m.CalculateTPNavigation();
    EXPECT_EQ(Value(m, data::indE_Tp), "99");
    // 1000 m over 20 km.
    SetTurnpointAt(10.0f, 20000.0f, 0.0f);
    m.CalculateTPNavigation();
    // 1000 m over 20 km is a ratio of exactly 20.
    EXPECT_EQ(Value(m, data::indE_Tp), "20");
}

TEST_F(ModelNavboxTest, UnreachableTargetInAStorm)
{
    m.SetGpsLongitudeLatitude(c_fLon, c_fLat);
    m.SetAltitude(1000.0f);
    SetTurnpointAt(0.0f, 20000.0f, 0.0f);
    // A 200 m/s wind blowing from the target makes any ground speed toward it negative; the only
    // demand is that no kind prints a non-number or an overlong text.
    m.SetWindDirection(0.0f);  // from the target
    m.SetWindSpeed(200.0f);
    m.CalculateTPNavigation();
    for (int i = 0; i < c_iKinds; ++i) {
        ExpectSane(Value(m, Kind(i)), i);
    }
}

// The box shows what the lookup of the selected target answers now: a
// selection that stays while its record comes shows the record.
TEST_F(ModelNavboxTest, FlarmIdShowsTheLookupOfTheSelection)
{
    // The empty table selects the empty slot (id 0).
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");

    common::ParserNMEA::PFLAA p;
    p.m_uiId = 0xABCDEF;
    // The same PFLAA object is handed in twice with different ids, so the model holds two targets.
    m.SetFlarmObject(&p);
    p.m_uiId = 0x654321;
    m.SetFlarmObject(&p);
    // From the expectations below, the test model's lookup answers AB12 only for the id held in
    // uiKnownId.
    m.uiKnownId = 0x654321;

    m.SetSelectedFlarmId(0xABCDEF);  // in neither list
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");
    m.SetSelectedFlarmId(0x654321);
    // The selection has a record, so its callsign is shown.
    EXPECT_EQ(Value(m, data::indFlarmId), "AB12");
    m.uiKnownId = 0xABCDEF;  // the record of the selection is gone, another came
    // The selection has not changed, but its record is gone, so the box must ask again and show
    // N/A.
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");
    m.SetSelectedFlarmId(0xABCDEF);
    EXPECT_EQ(Value(m, data::indFlarmId), "AB12");
}

// A hub whose identity lookups read the FlarmNet database, as the device's do.
class FlarmNetModel : public navtest::NavTestModel {
public:
    // Routes each identity lookup to the FlarmNet database read from disk.
    bool SearchForFlarmInfo(uint32_t uiId, sFlarmNet& rOut) override { return db.Search(uiId, rOut); }
    FlarmNet db;
};

// The callsign box follows the database as the radar page's header does: a
// database renamed over, emptied or replaced by a folder, and one that comes
// back after a lookup that could not read it. While the file stays the same,
// the box's refreshes do not open it again.
TEST(ModelNavboxFlarmFileTest, FlarmIdFollowsTheDatabase)
{
    // The paths below are relative, so they resolve inside the temporary working directory.
    testsupport::TempWorkDir dir;
    std::filesystem::create_directories("internal/FLARM");
    // A header line followed by two records; only the second record's callsign varies, and it is
    // the one looked up.
    const auto Database = [](const char* pcCall) {
        return "000001\n" + testsupport::FlarmNetLine("100000", "Anna", "Discus", "D-1000", "A1", "123.500") +
               testsupport::FlarmNetLine("200000", "Bert", "LS 8", "D-2000", pcCall, "123.500");
    };
    // Writes a temporary file and renames it over the database, so the lookup always sees a
    // complete file.
    const auto Install = [](const std::string& sText) {
        std::ofstream("internal/FLARM/FLARM.new", std::ios::binary) << sText;
        std::filesystem::rename("internal/FLARM/FLARM.new", "internal/FLARM/FLARM.FLN");
    };
    Install(Database("B2"));
    FlarmNetModel m;
    common::ParserNMEA::PFLAA p;
    p.m_uiId = 0x200000;
    m.SetFlarmObject(&p);
    m.SetSelectedFlarmId(0x200000);
    EXPECT_EQ(Value(m, data::indFlarmId), "B2");
    // From here, the open count shows whether the repeated refreshes below touch the file.
    fat::fault::ArmOpen(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Value(m, data::indFlarmId), "B2");
    }
    // Five refreshes of an unchanged file must not have opened it at all.
    EXPECT_EQ(fat::fault::GetOpenCount(), 0u);

    // B2 and V3 have the same length, so the file size stays the same; the change must still be
    // noticed.
    Install(Database("V3"));  // the same size, renamed over
    EXPECT_EQ(Value(m, data::indFlarmId), "V3");
    // An empty database has no records, so the lookup gives N/A.
    Install("");
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");
    std::filesystem::remove("internal/FLARM/FLARM.FLN");
    // A folder in the database's place must also give N/A.
    std::filesystem::create_directory("internal/FLARM/FLARM.FLN");
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");
    std::filesystem::remove("internal/FLARM/FLARM.FLN");

    Install(Database("C4"));
    // With the open hook armed, this lookup cannot read the file and shows N/A.
    fat::fault::ArmOpen(1);
    EXPECT_EQ(Value(m, data::indFlarmId), "N/A");
    fat::fault::Disarm();
    // With the hook disarmed, the next refresh reads the file again, so a failed read is not kept
    // as the answer.
    EXPECT_EQ(Value(m, data::indFlarmId), "C4");
}

}  // namespace
