// Navigation targets of the hub and its CUP line routines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Common/Application/FinalGlideBase.h"
#include "Common/Application/TaskSimple.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Application/TurnpointSimple.h"
#include "Common/Map/FlatEarth.h"
#include "tests/Common/Application/NavTestModel.h"

namespace {

// Single-precision pi. Bearings read with GetBRG*(true) are in radians and are compared against
// multiples of it.
constexpr float c_fPi = 3.14159265f;
constexpr float c_fLon = 0.2658f;  // about 15.23 E
constexpr float c_fLat = 0.8071f;  // about 46.24 N

// Degrees to radians, so Rad(90) is about 1.5708.
float Rad(float fDeg) { return fDeg * c_fPi / 180.0f; }

class ModelNavigationTest : public ::testing::Test {
protected:
    // Places the glider at a fixed position and 1500 m altitude with MC 1, no bugs, no final glide
    // MC offset and no reserve. Each test then changes only what it checks, and Expected relies on
    // this same 1500 m.
    void SetUp() override
    {
        m.SetGpsLongitudeLatitude(c_fLon, c_fLat);
        m.SetAltitude(1500.0f);
        m.settings.GetSystem().SetMc(1.0f);
        m.settings.GetSystem().SetBugs(0.0f);
        m.settings.GetUser().SetFgMc(0.0f);
        m.settings.GetUser().SetReserve(0.0f);
    }

    // The point at the bearing (degrees) and distance (m) from the glider.
    static void PointAt(float fBrgDeg, float fDist, float& fLon, float& fLat)
    {
        // A FlatEarth centred on the glider turns a bearing in radians and a distance in metres
        // into longitude and latitude. The distance checks allow about 0.1% tolerance for this
        // flat approximation.
        common::FlatEarth(c_fLon, c_fLat).GetWGSFromPhiR(Rad(fBrgDeg), fDist, fLon, fLat);
    }

    // Writes the active turnpoint in the navigation settings, which is the target
    // CalculateTPNavigation reads.
    void SetTurnpoint(float fBrgDeg, float fDist, float fElev)
    {
        float fLon = 0.0f;
        float fLat = 0.0f;
        PointAt(fBrgDeg, fDist, fLon, fLat);
        data::Turnpoint& tp = m.settings.GetNavigation().GetActiveTp();
        tp.SetName("TARGET");
        tp.SetPosition(fLon, fLat);
        tp.SetElevation(fElev);
    }

    // The final glide of the same inputs, computed directly.
    model::FinalGlideBase::Result Expected(const data::Waypoint& wp, float fMC, float fWindDir = 0.0f,
                                           float fWindSpeed = 0.0f)
    {
        // Calls CalcPoint with the glider's fixed position, 1500 m and the current bugs. The MC is
        // passed explicitly so a test can add the final glide offset itself, as in 1.0 + 0.5.
        model::FinalGlideBase fg;
        fg.CalcPoint(&m.settings.GetPolar(), c_fLon, c_fLat, 1500.0f, wp.GetLongitude(),
                     wp.GetLatitude(), wp.GetElevation(), fMC, m.settings.GetSystem().GetBugs(),
                     fWindDir, fWindSpeed);
        return fg.GetResult();
    }

    navtest::NavTestModel m;
};

TEST_F(ModelNavigationTest, TurnpointAtKnownBearingAndDistance)
{
    // With a 100 m reserve, the model's final glide height must equal the margin above the glide
    // slope minus 100.
    m.settings.GetUser().SetReserve(100.0f);
    m.SetWindDirection(Rad(60.0f));
    m.SetWindSpeed(8.0f);
    SetTurnpoint(90.0f, 20000.0f, 300.0f);

    m.CalculateTPNavigation();

    // true gives radians and metres, false gives degrees and kilometres, as the paired checks
    // show.
    EXPECT_NEAR(m.GetBRGTp(true), c_fPi / 2.0f, 0.005f);
    EXPECT_NEAR(m.GetBRGTp(false), 90.0f, 0.3f);
    EXPECT_NEAR(m.GetDistanceTp(true), 20000.0f, 20.0f);
    EXPECT_NEAR(m.GetDistanceTp(false), 20.0f, 0.02f);  // km

    const model::FinalGlideBase::Result r =
        Expected(m.settings.GetNavigation().GetActiveTp(), 1.0f, Rad(60.0f), 8.0f);
    // Exact float equality requires the model to use the same inputs as Expected, including the
    // wind direction in radians and 8 m/s of wind speed.
    EXPECT_FLOAT_EQ(m.GetFGTp(true), r.GetMC().m_fAltAboveSlope - 100.0f);
    EXPECT_FLOAT_EQ(m.GetReqEfficiencyTp(), r.GetRequiredEfficiency());
    // 1200 m over 20 km is well within reach of any glider.
    EXPECT_GT(m.GetFGTp(true), 0.0f);
    // The height to spare is 1500 - 300 = 1200 m. Gliding 20 km must use some of it, so the margin
    // lies between 0 and 1200.
    EXPECT_LT(m.GetFGTp(true), 1200.0f);

    // Off course: bearing 90 deg against a track of 60 deg.
    m.SetGpsTrack(Rad(60.0f));
    // Off course is the bearing minus the track, in degrees: 90 - 60 = 30.
    EXPECT_NEAR(m.GetOffCourseTp(), 30.0f, 0.3f);
}

TEST_F(ModelNavigationTest, FinalGlideHeightInFeetWhenAltitudeUnitIsFeet)
{
    SetTurnpoint(180.0f, 15000.0f, 200.0f);
    // Altitude unit 1 makes GetFGTp(false) report feet, which is the metre value divided by
    // 0.3048.
    m.settings.GetSystem().GetUnits().SetAltitude(1);
    m.CalculateTPNavigation();
    EXPECT_NEAR(m.GetFGTp(false), m.GetFGTp(true) / 0.3048f, 0.5f);
}

TEST_F(ModelNavigationTest, MacCreadyIncludesTheFinalGlideOffset)
{
    // The offset adds to the system MC of 1.0, so the model must match a glide computed at MC 1.5
    // and differ from one at 1.0.
    m.settings.GetUser().SetFgMc(0.5f);
    SetTurnpoint(0.0f, 30000.0f, 500.0f);
    m.CalculateTPNavigation();

    const data::Turnpoint& tp = m.settings.GetNavigation().GetActiveTp();
    EXPECT_FLOAT_EQ(m.GetFGTp(true), Expected(tp, 1.5f).GetMC().m_fAltAboveSlope);
    EXPECT_NE(m.GetFGTp(true), Expected(tp, 1.0f).GetMC().m_fAltAboveSlope);
}

TEST_F(ModelNavigationTest, TargetAtOwnAltitudeCostsHeight)
{
    // The target is at the glider's own altitude, so any glide to it leaves a negative margin.
    SetTurnpoint(45.0f, 10000.0f, 1500.0f);
    m.CalculateTPNavigation();
    EXPECT_LT(m.GetFGTp(true), 0.0f);
}

TEST_F(ModelNavigationTest, EachTargetHasItsOwnCalculator)
{
    float fLon = 0.0f;
    float fLat = 0.0f;
    PointAt(0.0f, 5000.0f, fLon, fLat);
    // The nearest point, airfield and turnpoint lie at different bearings (0, 270 and 180 degrees)
    // and distances. If one calculation used another's target, its checks would fail.
    m.settings.GetNavigation().GetActiveNrst().Set("NEAR", fLon, fLat, 400.0f);
    PointAt(270.0f, 40000.0f, fLon, fLat);
    m.settings.GetNavigation().GetActiveApt().Set("FIELD", fLon, fLat, 250.0f);
    SetTurnpoint(180.0f, 12000.0f, 0.0f);

    m.CalculateTPNavigation();
    m.CalculateNRSTNavigation();
    m.CalculateAPTNavigation();

    EXPECT_NEAR(m.GetDistanceNrst(true), 5000.0f, 10.0f);
    EXPECT_NEAR(m.GetBRGNrst(true), 0.0f, 0.005f);
    EXPECT_NEAR(m.GetDistanceApt(true), 40000.0f, 40.0f);
    // 270 degrees is 1.5 pi radians.
    EXPECT_NEAR(m.GetBRGApt(true), 1.5f * c_fPi, 0.005f);
    EXPECT_NEAR(m.GetDistanceTp(true), 12000.0f, 15.0f);
    EXPECT_NEAR(m.GetBRGTp(true), c_fPi, 0.005f);
}

TEST_F(ModelNavigationTest, EmptyTargetsGiveFiniteResults)
{
    // No target chosen: the point 0, 0 at elevation 0.
    m.CalculateTPNavigation();
    m.CalculateNRSTNavigation();
    m.CalculateAPTNavigation();
    // Even with no target chosen, every result must be finite, including the required efficiency.
    for (float f : {m.GetDistanceTp(true), m.GetBRGTp(true), m.GetFGTp(true), m.GetReqEfficiencyTp(),
                    m.GetDistanceNrst(true), m.GetFGNrst(true), m.GetDistanceApt(true),
                    m.GetFGApt(true)}) {
        EXPECT_TRUE(std::isfinite(f));
    }
    // The distance from about 46 N to the point 0, 0 is thousands of kilometres. This bound shows
    // it was computed rather than left at zero.
    EXPECT_GT(m.GetDistanceTp(true), 5.0e6f);
}

TEST_F(ModelNavigationTest, UpdateRunsTheEvaluations)
{
    SetTurnpoint(90.0f, 8000.0f, 300.0f);
    // Checking the turnpoint distance shows that Update ran the turnpoint navigation.
    m.Update();
    EXPECT_NEAR(m.GetDistanceTp(true), 8000.0f, 10.0f);
}

class ModelTaskNavigationTest : public ModelNavigationTest {
protected:
    // Builds take-off at the glider, start 3 km north, finish 30 km east and landing at the
    // finish. Inserting TP1 (25 km north-east) at slot 2 moves the finish to slot 3, and the
    // asserts check that shift.
    void SetUp() override
    {
        ModelNavigationTest::SetUp();
        data::TaskSimple& tsk = m.settings.GetNavigation().GetActiveTsk();
        float fLon = 0.0f;
        float fLat = 0.0f;
        // A zero distance gives the glider's own position.
        PointAt(0.0f, 0.0f, fLon, fLat);
        tsk.SetTp(0, fLon, fLat, 300.0f, "TAKEOFF");
        PointAt(0.0f, 3000.0f, fLon, fLat);
        tsk.SetTp(1, fLon, fLat, 310.0f, "START");
        PointAt(90.0f, 30000.0f, fLon, fLat);
        tsk.SetTp(2, fLon, fLat, 420.0f, "FINISH");
        tsk.SetTp(3, fLon, fLat, 420.0f, "LANDING");
        PointAt(45.0f, 25000.0f, fLon, fLat);
        ASSERT_TRUE(tsk.InsertTp(2, fLon, fLat, 800.0f, "TP1"));
        ASSERT_EQ(tsk.GetNrOfTpUsed(), 1);
        ASSERT_STREQ(tsk.GetTp(3).GetName(), "FINISH");
    }

    data::TaskSimple& Task() { return m.settings.GetNavigation().GetActiveTsk(); }

    // Every task output, including the remaining task distance held by the task calculator, must
    // read zero once the navigated slot is rejected.
    void ExpectNoTaskResults()
    {
        EXPECT_EQ(m.GetDistanceTsk(true), 0.0f);
        EXPECT_EQ(m.GetBRGTsk(true), 0.0f);
        EXPECT_EQ(m.GetFGTsk(true), 0.0f);
        EXPECT_EQ(m.GetReqEfficiencyTsk(), 0.0f);
        EXPECT_EQ(m.GlideTsk().GetResult().GetRemainingTaskDistance(), 0.0f);
    }
};

TEST_F(ModelTaskNavigationTest, NavigatedTurnpointGivesTheRestOfTheTask)
{
    // Slot 2 now holds TP1. The model must match CalcTask run from the glider with 420, the finish
    // elevation from SetUp.
    Task().SetNavigateTp(2);
    m.CalculateTSKNavigation();

    model::FinalGlideBase fg;
    fg.CalcTask(&m.settings.GetPolar(), c_fLon, c_fLat, 1500.0f, &Task(), 420.0f, 1.0f, 0.0f, 0.0f,
                0.0f);
    EXPECT_FLOAT_EQ(m.GetDistanceTsk(true), fg.GetResult().GetDistance());
    EXPECT_FLOAT_EQ(m.GetBRGTsk(true), fg.GetResult().GetBearing());
    EXPECT_FLOAT_EQ(m.GetFGTsk(true), fg.GetResult().GetMC().m_fAltAboveSlope);
    // The distance and bearing are to TP1 alone: 25 km at 45 degrees, which is pi/4.
    EXPECT_NEAR(m.GetDistanceTsk(true), 25000.0f, 30.0f);
    EXPECT_NEAR(m.GetBRGTsk(true), c_fPi / 4.0f, 0.005f);
}

TEST_F(ModelTaskNavigationTest, FinishIsTheLastNavigableSlot)
{
    // After the insert, the finish sits in slot 3, 30 km east.
    Task().SetNavigateTp(3);
    m.CalculateTSKNavigation();
    EXPECT_NEAR(m.GetDistanceTsk(true), 30000.0f, 40.0f);
}

TEST_F(ModelTaskNavigationTest, SlotsOutsideTheTaskClearTheResults)
{
    struct Case {
        int16_t iNav;
        const char* pcWhy;
    };
    // Covers take-off, landing, an index past the slots in use, and a negative index.
    const Case aCases[] = {{0, "take-off"}, {4, "landing, beyond the finish"}, {9, "beyond the slots in use"},
                           {-1, "negative"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcWhy);
        // Computing slot 2 first gives nonzero results, so clearing them is observable.
        Task().SetNavigateTp(2);
        m.CalculateTSKNavigation();
        ASSERT_GT(m.GetDistanceTsk(true), 0.0f);

        Task().SetNavigateTp(c.iNav);
        m.CalculateTSKNavigation();
        ExpectNoTaskResults();
    }
}

TEST_F(ModelTaskNavigationTest, InvalidPointInTheNavigatedSlotClearsTheResults)
{
    Task().SetNavigateTp(2);
    m.CalculateTSKNavigation();
    ASSERT_GT(m.GetDistanceTsk(true), 0.0f);

    // Resets the point in the navigated slot so the task calculation finds it invalid.
    Task().GetTp(2).Initialize();  // "NO_NAME"
    m.CalculateTSKNavigation();
    ExpectNoTaskResults();
}

// ---------------------------------------------------------------------------
// CUP lines.

struct CupResult {
    // The value ParseCupLine returns.
    bool bOk;
    // The turnpoint ParseCupLine fills.
    data::sTP tp;
};

CupResult Parse(navtest::NavTestModel& m, std::string sLine, bool bCode = false,
                const char* pcName = nullptr)
{
    CupResult r;
    // Fills tp with a 0x55 pattern so a field the parser never writes cannot pass as zero.
    std::memset(&r.tp, 0x55, sizeof(r.tp));
    std::string sName = pcName != nullptr ? pcName : "";
    // sLine is taken by value and handed over as a writable char pointer, so the caller's text
    // stays unchanged whatever ParseCupLine does with it. The name gets a writable copy for the
    // same reason.
    r.bOk = m.ParseCupLine(&sLine[0], &r.tp, bCode, pcName != nullptr ? &sName[0] : nullptr);
    return r;
}

// Degrees to radians from a longer literal than c_fPi, for the 1e-6 coordinate checks.
constexpr float c_fDegToRad = 3.14159265358979f / 180.0f;

TEST(ModelCupLineTest, ReadsPositionAndName)
{
    navtest::NavTestModel m;
    // 4612.345N is 46 degrees 12.345 minutes. 01512.500W is -(15 + 12.5/60) = -15.208333 degrees.
    // 1200 ft times 0.3048 is 365.76 m. The quoted name comes back without its quotes and
    // upper-cased.
    const CupResult r = Parse(m, "\"Zurich\",\"ZRH\",CH,4612.345N,01512.500W,1200ft,1,,,,");
    ASSERT_TRUE(r.bOk);
    EXPECT_STREQ(r.tp.acName, "ZURICH");
    EXPECT_NEAR(r.tp.fLatitude, (46.0f + 12.345f / 60.0f) * c_fDegToRad, 1e-6f);
    EXPECT_NEAR(r.tp.fLongitude, -15.208333f * c_fDegToRad, 1e-6f);
    EXPECT_NEAR(r.tp.fElevation, 365.76f, 0.01f);

    // S and W give negative angles. 01830.000E is 18 + 30/60 = 18.5 degrees.
    const CupResult s = Parse(m, "Cape,CPT,ZA,3355.000S,01830.000E,10m,1,,,,");
    ASSERT_TRUE(s.bOk);
    EXPECT_NEAR(s.tp.fLatitude, -(33.0f + 55.0f / 60.0f) * c_fDegToRad, 1e-6f);
    EXPECT_NEAR(s.tp.fLongitude, 18.5f * c_fDegToRad, 1e-6f);
}

TEST(ModelCupLineTest, ElevationIsMetresUnlessFeet)
{
    navtest::NavTestModel m;
    struct Case {
        const char* pcElev;
        float fMetres;
    };
    // The unit suffix is case-insensitive, trailing spaces or a carriage return are tolerated, no
    // suffix means metres and an empty field means 0.
    const Case aCases[] = {{"1200ft", 365.76f}, {"1200FT", 365.76f}, {"1200.0ft  ", 365.76f},
                           {"1200", 1200.0f},   {"1200m", 1200.0f},  {"1200M", 1200.0f},
                           {"1200m\r", 1200.0f}, {"", 0.0f}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pcElev);
        const CupResult r =
            Parse(m, std::string("A,B,SI,4612.345N,01512.500E,") + c.pcElev + ",1,,,,");
        ASSERT_TRUE(r.bOk);
        EXPECT_NEAR(r.tp.fElevation, c.fMetres, 0.01f);
    }
}

TEST(ModelCupLineTest, NameFromCodeTruncatedAndFiltered)
{
    navtest::NavTestModel m;
    // With bCode true the name comes from the code field and is upper-cased.
    const CupResult r = Parse(m, "Name,code,SI,4612.345N,01512.500E,0m,1,,,,", true);
    ASSERT_TRUE(r.bOk);
    EXPECT_STREQ(r.tp.acName, "CODE");

    // The name is cut to its first 11 characters, "A VERY LONG".
    const CupResult l = Parse(m, "a very long name indeed,X,SI,4612.345N,01512.500E,0m,1,,,,");
    ASSERT_TRUE(l.bOk);
    EXPECT_STREQ(l.tp.acName, "A VERY LONG");

    // The byte after Z is mapped by CheckString's table to a lower-case letter, so the name is not
    // wholly upper case.
    const CupResult z = Parse(m, "Z\xFCrich,X,SI,4612.345N,01512.500E,0m,1,,,,");
    ASSERT_TRUE(z.bOk);
    EXPECT_STREQ(z.tp.acName, "ZuRICH");
}

TEST(ModelCupLineTest, RejectsShortLinesWrongNamesAndBadCoordinates)
{
    navtest::NavTestModel m;
    // A missing trailing comma leaves ten fields, which is rejected.
    EXPECT_FALSE(Parse(m, "A,B,SI,4612.345N,01512.500E,0m,1,,,").bOk);  // 10 fields
    // Given a name, the line is accepted only if its name begins with it, so Alpha1 matches Alpha
    // and Alpha does not match Beta.
    EXPECT_FALSE(Parse(m, "Alpha,B,SI,4612.345N,01512.500E,0m,1,,,,", false, "Beta").bOk);
    EXPECT_TRUE(Parse(m, "Alpha1,B,SI,4612.345N,01512.500E,0m,1,,,,", false, "Alpha").bOk);

    const char* apcBad[] = {
        "A,B,SI,,01512.500E,0m,1,,,,",            // empty latitude
        "A,B,SI,4612.345,01512.500E,0m,1,,,,",    // no hemisphere
        "A,B,SI,4612.345E,01512.500E,0m,1,,,,",   // longitude letter on the latitude
        "A,B,SI,4612.345N,01512.500N,0m,1,,,,",   // latitude letter on the longitude
        "A,B,SI,4612.345N,,0m,1,,,,",             // empty longitude
    };
    for (const char* pc : apcBad) {
        SCOPED_TRACE(pc);
        EXPECT_FALSE(Parse(m, pc).bOk);
    }
}

TEST(ModelCupLineTest, CheckStringMapsEveryByte)
{
    navtest::NavTestModel m;
    struct Case {
        unsigned char uchIn;
        char chOut;
    };
    // Lower case goes to upper case and other printable ASCII stays the same, except the
    // punctuation shown, which becomes '?'. Control bytes become '?'. Listed high bytes map to
    // ASCII letters and the other listed high bytes become '?'.
    const Case aCases[] = {{'a', 'A'},  {'z', 'Z'},  {'Q', 'Q'},  {' ', ' '},  {'5', '5'},
                           {'{', '?'},  {'~', '?'},  {0x7F, '?'}, {0x01, '?'}, {0xC4, 'A'},
                           {0xD6, 'O'}, {0xD8, 'O'}, {0xDC, 'U'}, {0xDF, 's'}, {0xE4, 'a'},
                           {0xE6, 'a'}, {0xE9, 'e'}, {0xF3, 'o'}, {0xF6, 'o'}, {0xF8, 'o'},
                           {0xFC, 'u'}, {0xA0, '?'}, {0xFF, '?'}, {0xC5, '?'}};
    for (const Case& c : aCases) {
        // The 'x' after the counted byte must survive, showing CheckString touches only cnt bytes.
        char ach[2] = {static_cast<char>(c.uchIn), 'x'};
        m.CheckString(ach, 1);
        EXPECT_EQ(ach[0], c.chOut) << "byte " << static_cast<int>(c.uchIn);
        EXPECT_EQ(ach[1], 'x');  // only cnt bytes
    }
}

TEST(ModelCupLineTest, RadiusUnits)
{
    navtest::NavTestModel m;
    struct Case {
        const char* pc;
        float fMetres;
    };
    // 1.5 nm times 1852 is 2778 m. 3 mi times 1609.344 is 4828.03 m. 1000 ft is 304.8 m. With no
    // unit the value is metres, and an empty string is 0.
    const Case aCases[] = {{"1.5nm", 2778.0f}, {"3mi", 4828.03f}, {"2km", 2000.0f},
                           {"2.5KM", 2500.0f}, {"1000ft", 304.8f}, {"500m", 500.0f},
                           {"500", 500.0f},    {"", 0.0f}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pc);
        std::string s = c.pc;
        EXPECT_NEAR(m.GetRadius(&s[0]), c.fMetres, 0.05f);
    }
}

TEST(ModelCupLineTest, FloatWithLastCharacter)
{
    navtest::NavTestModel m;
    // ch starts as 'q' so the test can see it overwritten with the character after the number, or
    // with 0 at the end of an empty string.
    char ch = 'q';
    EXPECT_FLOAT_EQ(m.GetFloatEx("12.5x", ch), 12.5f);
    EXPECT_EQ(ch, 'x');
    EXPECT_FLOAT_EQ(m.GetFloatEx("", ch), 0.0f);
    EXPECT_EQ(ch, 0);
}

}  // namespace
