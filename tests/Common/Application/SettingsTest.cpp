#include "Common/Application/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Common/Application/StoreTestFiles.h"
#include "Common/CRC/CRC32.h"
#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"

using namespace storetest;

namespace {

const std::string c_sSystem = "internal/SYSTEM/system.set";
const std::string c_sGlider = "internal/SYSTEM/glider.set";
const std::string c_sNav = "internal/SYSTEM/nav.set";
const std::string c_sCorrupted = "internal/CORRUPTED";

Bytes SystemImage(const set::System& r) {
    Bytes b(set::System::c_uiSize);
    r.Encode(b.data());
    return b;
}
Bytes GliderImage(const settings::Glider& r) {
    Bytes b(settings::Glider::c_uiSize);
    r.Encode(b.data());
    return b;
}
Bytes NavImage(const set::Navigation& r) {
    Bytes b(set::Navigation::c_uiSize);
    r.Encode(b.data());
    return b;
}
Bytes UserImage(const set::User& r) {
    Bytes b(set::User::c_uiSize);
    r.Encode(b.data());
    return b;
}

bool Valid(const Bytes& b, size_t uiSize) {
    return b.size() == uiSize && set::Settings::IsImageValid(b.data(), b.size());
}

// Numbers for the CORRUPTED names: 7, 7, 9, 9, 11, ...
uint32_t s_uiNext = 0;
uint32_t PairedRandom() {
    const uint32_t ui = 7 + 2 * (s_uiNext / 2);
    ++s_uiNext;
    return ui;
}

class SettingsFiles : public ::testing::Test {
protected:
    // Files holding a known state A: QNH 1020, glider type 5, task time 1234.
    void WriteStateA() {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        s.GetSystem().SetQnh(1020.0f);
        s.GetGlider().SetPolarIndex(5);
        s.GetNavigation().SetTaskTime(1234);
        s.GetUser().SetReserve(321.0f);
        ASSERT_TRUE(s.SaveSettings(false, false));
        m_system = ReadBytes(c_sSystem);
        m_glider = ReadBytes(c_sGlider);
        m_nav = ReadBytes(c_sNav);
    }
    // Changes every system record to a state B.
    static void ChangeToStateB(set::Settings& s) {
        s.GetSystem().SetQnh(1030.0f);
        s.GetGlider().SetPolarIndex(7);
        s.GetNavigation().SetTaskTime(99);
    }

    testsupport::TempWorkDir m_dir;
    Bytes m_system;
    Bytes m_glider;
    Bytes m_nav;
};

TEST_F(SettingsFiles, FirstReadCreatesFoldersAndDefaultFilesWithBackups) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    for (const char* pcFolder : {"CORRUPTED", "AS", "TP", "APT", "SYSTEM"}) {
        EXPECT_TRUE(std::filesystem::is_directory(std::string("internal/") + pcFolder)) << pcFolder;
    }
    const std::pair<std::string, size_t> aFiles[] = {{c_sSystem, 1292}, {c_sGlider, 84}, {c_sNav, 1944}};
    for (const auto& f : aFiles) {
        const Bytes primary = ReadBytes(f.first);
        EXPECT_TRUE(Valid(primary, f.second)) << f.first;
        EXPECT_EQ(primary, ReadBytes(f.first + "b")) << f.first;
    }
    EXPECT_TRUE(ListDir(c_sCorrupted).empty());
    EXPECT_FLOAT_EQ(s.GetSystem().GetQnh(), 1013.25f);
    // The trailer in memory is the one in the file.
    EXPECT_EQ(SystemImage(s.GetSystem()), ReadBytes(c_sSystem));
}

TEST_F(SettingsFiles, SettingsSurviveARestart) {
    Bytes system;
    Bytes glider;
    Bytes nav;
    Bytes user;
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        s.GetSystem().SetQnh(1002.5f);
        s.GetSystem().SetRegNr("D-1234");
        s.GetGlider().SetPolarIndex(12);
        s.GetGlider().SetUserEmpty(333.0f);
        s.GetNavigation().SetTaskTime(5400);
        s.GetUser().SetReserve(150.0f);
        s.GetUser().GetPilot().SetName("Anna");
        s.GetUser().GetPilot().SetSurname("Berg");
        ASSERT_TRUE(s.SaveSettings(false, false));
        system = SystemImage(s.GetSystem());
        glider = GliderImage(s.GetGlider());
        nav = NavImage(s.GetNavigation());
        user = UserImage(s.GetUser());
    }
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    EXPECT_EQ(SystemImage(s.GetSystem()), system);
    EXPECT_EQ(GliderImage(s.GetGlider()), glider);
    EXPECT_EQ(NavImage(s.GetNavigation()), nav);
    EXPECT_EQ(UserImage(s.GetUser()), user);
    EXPECT_STREQ(s.GetUser().GetPilot().GetSurname(), "Berg");
    EXPECT_FLOAT_EQ(s.GetPolar().GetEmptyMass(), 333.0f);
    EXPECT_TRUE(ListDir(c_sCorrupted).empty());
}

// A sound system record (valid trailer) with unit indices beyond their choices, as a file
// made by hand, in the ordinary file and in club mode in the administrator's: each such index
// is read as the default unit, the others stay.
TEST_F(SettingsFiles, UnitIndicesOutOfRangeAreReadAsTheDefaults) {
    for (bool bClub : {false, true}) {
        SCOPED_TRACE(bClub ? "administrator file" : "system file");
        {
            set::Settings s;
            ASSERT_TRUE(s.ReadSystem(true));
            s.GetSystem().SetClubPassword(bClub ? 1234 : 0);
            ASSERT_TRUE(s.WriteSystem(false, false));
        }
        set::System system;
        system.Initialize();
        system.SetQnh(1020.0f);
        system.SetClubPassword(bClub ? 1234 : 0);
        settings::Units& rUnits = system.GetUnits();
        rUnits.SetVario(106);
        rUnits.SetAltitude(152);
        rUnits.SetDistance(249);
        rUnits.SetSpeed(131);
        rUnits.SetPressure(2);     // one past the last choice
        rUnits.SetTemperature(1);  // the last choice
        rUnits.SetWeight(1);
        rUnits.SetArea(255);
        rUnits.SetWindSpeed(3);
        Bytes image(set::System::c_uiSize);
        system.EncodeWithCrc(image.data());
        ASSERT_TRUE(Valid(image, set::System::c_uiSize));
        WriteBytes(bClub ? "internal/SYSTEM/admin_system.set" : c_sSystem, image);

        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(!bClub));
        const settings::Units& rRead = s.GetSystem().GetUnits();
        const std::pair<const char*, std::pair<int, int>> aCases[] = {
            {"vario", {rRead.GetVario(), 0}},       {"altitude", {rRead.GetAltitude(), 0}},
            {"distance", {rRead.GetDistance(), 0}}, {"speed", {rRead.GetSpeed(), 0}},
            {"pressure", {rRead.GetPressure(), 0}}, {"temperature", {rRead.GetTemperature(), 1}},
            {"weight", {rRead.GetWeight(), 1}},     {"area", {rRead.GetArea(), 0}},
            {"wind", {rRead.GetWindSpeed(), 3}},
        };
        for (const auto& c : aCases) {
            EXPECT_EQ(c.second.second, c.second.first) << c.first;
        }
        // The sound file itself is taken, not replaced.
        EXPECT_TRUE(ListDir(c_sCorrupted).empty());
        EXPECT_FLOAT_EQ(s.GetSystem().GetQnh(), 1020.0f);
    }
}

// Records whose floats are infinite or no number, stored with sound trailers: each such
// float is read as its default, a navigation object holding one is reset, and every other
// field stays as stored.
TEST_F(SettingsFiles, FloatsThatAreNoFiniteNumberAreReadAsTheDefaults) {
    const float c_fInf = std::numeric_limits<float>::infinity();
    const float c_fNaN = std::numeric_limits<float>::quiet_NaN();
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        set::System& rSystem = s.GetSystem();
        rSystem.SetQnh(c_fInf);
        rSystem.SetMc(c_fNaN);
        rSystem.SetBugs(-c_fInf);
        rSystem.GetSpeed().SetVNE(c_fNaN);
        rSystem.SetBallastDumpFlow(3.5f);
        settings::Glider& rGlider = s.GetGlider();
        rGlider.SetPolarIndex(-1);
        rGlider.SetUserA(c_fNaN);
        rGlider.SetUserB(-2.0f);
        rGlider.SetUserEmpty(c_fInf);
        set::Navigation& rNav = s.GetNavigation();
        rNav.GetActiveTp().Set("Far", 0.2f, c_fNaN, 500.0f);
        rNav.GetActiveApt().SetName("Home");
        rNav.GetActiveApt().SetPosition(0.2f, 0.8f);
        rNav.SetTaskTime(1234);
        rNav.SetTaskFinishAltOffset(-c_fInf);
        set::User& rUser = s.GetUser();
        rUser.SetReserve(c_fInf);
        rUser.SetFgMc(c_fNaN);
        rUser.GetPilot().GetMass().SetPilot(-c_fInf);  // a field behind accessors
        rUser.GetPilot().GetMass().SetSecondPilot(70.0f);
        rUser.GetVarioSc().SetFilter(c_fNaN);
        rUser.GetWarnings().SetVne(c_fInf);
        ASSERT_TRUE(s.SaveSettings(false, false));
    }
    ASSERT_TRUE(Valid(ReadBytes(c_sSystem), set::System::c_uiSize));

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    const set::System& rSystem = s.GetSystem();
    const settings::Glider& rGlider = s.GetGlider();
    const set::Navigation& rNav = s.GetNavigation();
    const set::User& rUser = s.GetUser();
    const std::pair<const char*, std::pair<float, float>> aCases[] = {
        {"QNH", {rSystem.GetQnh(), 1013.25f}},
        {"MacCready", {rSystem.GetMc(), 0.0f}},
        {"bugs", {rSystem.GetBugs(), 0.0f}},
        {"VNE", {rSystem.GetSpeed().GetVNE(), 66.66667f}},
        {"dump flow (kept)", {rSystem.GetBallastDumpFlow(), 3.5f}},
        {"user polar a", {rGlider.GetUserA(), 1.71f}},
        {"user polar b (kept)", {rGlider.GetUserB(), -2.0f}},
        {"empty mass", {rGlider.GetUserEmpty(), 300.0f}},
        {"finish offset", {rNav.GetTaskFinishAltOffset(), 0.0f}},
        {"airfield latitude (kept)", {rNav.GetActiveApt().GetLatitude(), 0.8f}},
        {"reserve", {rUser.GetReserve(), 200.0f}},
        {"final glide MacCready", {rUser.GetFgMc(), 0.0f}},
        {"pilot mass", {rUser.GetPilot().GetMass().GetPilot(), 85.0f}},
        {"second pilot mass (kept)", {rUser.GetPilot().GetMass().GetSecondPilot(), 70.0f}},
        {"vario filter", {rUser.GetVarioSc().GetFilter(), 1.5f}},
        {"VNE warning", {rUser.GetWarnings().GetVne(), 80.55556f}},
    };
    for (const auto& c : aCases) {
        EXPECT_FLOAT_EQ(c.second.second, c.second.first) << c.first;
    }
    EXPECT_EQ(-1, rGlider.GetPolarIndex());
    // The turnpoint with a coordinate that is no number is none.
    EXPECT_FALSE(rNav.GetActiveTp().IsValid());
    EXPECT_STREQ("", rNav.GetActiveTp().GetName());
    EXPECT_STREQ("Home", rNav.GetActiveApt().GetName());
    EXPECT_EQ(1234u, rNav.GetTaskTime());
    // The sound files themselves are taken, not replaced.
    EXPECT_TRUE(ListDir(c_sCorrupted).empty());
}

// A record as a factory reset leaves it.
template <class R>
R Factory() {
    R r;
    r.ZeroFill();
    r.Initialize();
    return r;
}

// A float field a record keeps within a range, by its offset in the record's image: pinned
// here apart from the field lists that give the ranges, so that a range dropped from a list
// shows.
struct RangedField {
    size_t uiOffset;
    const char* pcName;
};
const RangedField c_aSystemRanged[] = {
    {80, "VS0"},
    {84, "VS1"},
    {88, "VFE"},
    {92, "VNO"},
    {96, "VNE"},
    {100, "VSW"},
    {104, "VREF"},
    {140, "MacCready"},
    {144, "bugs"},
    {148, "QNH"},
    {152, "elevation offset"},
    {156, "TE level"},
    {212, "ballast dump flow"},
    {216, "last latitude"},
    {220, "last longitude"},
    {228, "last elevation"},
};
const RangedField c_aUserRanged[] = {
    {0, "reserve"},
    {52, "equipment mass"},
    {56, "pilot mass"},
    {60, "second pilot mass"},
    {64, "ballast"},
    {100, "vario filter"},
    {108, "speed-command speed"},
    {112, "speed-command silence"},
    {120, "vario silence"},
    {124, "largest speed-command speed"},
    {164, "warning altitude"},
    {168, "stall speed"},
    {172, "VNE warning"},
    {936, "airspace horizontal distance"},
    {940, "airspace vertical distance"},
    {952, "airspace information horizontal distance"},
    {956, "airspace information vertical distance"},
    {1588, "final-glide MacCready"},
};
const RangedField c_aGliderRanged[] = {
    {4, "polar a"},
    {8, "polar b"},
    {12, "polar c"},
    {16, "empty mass"},
    {20, "reference mass"},
    {24, "maximum mass"},
    {28, "wing area"},
};
const RangedField c_aNavigationRanged[] = {
    {1424, "task finish altitude offset"},
};

float FloatAt(const Bytes& b, size_t uiOffset) {
    float f = 0.0f;
    std::memcpy(&f, &b[uiOffset], sizeof f);
    return f;
}

// The record file at sPath with f at every pinned offset, under a sound trailer.
template <size_t N>
void StoreAtPinned(const std::string& sPath, const RangedField (&aFields)[N], float f) {
    Bytes b = ReadBytes(sPath);
    ASSERT_GT(b.size(), 4u);
    for (const RangedField& field : aFields) {
        ASSERT_LE(field.uiOffset + 4, b.size() - 4) << field.pcName;
        std::memcpy(&b[field.uiOffset], &f, sizeof f);
    }
    const uint32_t uiCrc = common::CRC32::Calc(b.data(), static_cast<int>(b.size() - 4));
    for (size_t ui = 0; ui < 4; ++ui) {
        b[b.size() - 4 + ui] = static_cast<uint8_t>(uiCrc >> (8 * ui));
    }
    ASSERT_TRUE(Valid(b, b.size()));
    WriteBytes(sPath, b);
}

// Each pinned float of the image equals the factory default's.
template <class R, size_t N>
void ExpectPinnedDefaults(const Bytes& image, const RangedField (&aFields)[N], const char* pcWhat) {
    Bytes defaults(R::c_uiSize);
    Factory<R>().Encode(defaults.data());
    ASSERT_EQ(defaults.size(), image.size()) << pcWhat;
    for (const RangedField& field : aFields) {
        EXPECT_EQ(FloatAt(defaults, field.uiOffset), FloatAt(image, field.uiOffset)) << pcWhat << ", " << field.pcName;
    }
}

bool NamesARange(const settings::FloatRange& r) {
    return !(r.fLow == settings::c_rFinite.fLow && r.fHigh == settings::c_rFinite.fHigh);
}

// Counts the float fields whose field list names a range.
class RangedFloats : public settings::FloatWalk<RangedFloats> {
public:
    void Float(float /*f*/, const settings::FloatRange& r) { m_uiCount += NamesARange(r) ? 1 : 0; }
    template <class O, class G, class S>
    void FloatVia(const O& o, G pfnGet, S /*pfnSet*/, const settings::FloatRange& r) {
        Float((o.*pfnGet)(), r);
    }
    size_t m_uiCount = 0;
};

template <class R>
size_t RangedCount() {
    const R r = Factory<R>();
    RangedFloats v;
    R::Fields(v, r);
    return v.m_uiCount;
}

// Every float a field list holds to a range is pinned above.
TEST(SettingsRanges, EveryRangedFloatIsPinned) {
    EXPECT_EQ(std::size(c_aSystemRanged), RangedCount<set::System>());
    EXPECT_EQ(std::size(c_aUserRanged), RangedCount<set::User>());
    EXPECT_EQ(std::size(c_aGliderRanged), RangedCount<settings::Glider>());
    EXPECT_EQ(std::size(c_aNavigationRanged), RangedCount<set::Navigation>());
}

template <class R>
Bytes Image(const R& r) {
    Bytes b(R::c_uiSize);
    r.Encode(b.data());
    return b;
}

// Records whose ranged floats lie far beyond every range, stored with sound trailers: every
// float a menu sets or that has a meaning (speed, altitude, distance, coordinate) reads as its
// default, and the next save stores the defaults.
TEST_F(SettingsFiles, FloatsFarBeyondTheirRangesAreReadAndSavedAsTheDefaults) {
    const std::string c_sUser = "internal/USERS/0.user";
    for (const float fFar : {1e30f, -1e30f}) {
        SCOPED_TRACE(fFar);
        {
            set::Settings s;
            ASSERT_TRUE(s.ReadSystem(true));
            ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
            s.GetGlider().SetPolarIndex(-1);
            ASSERT_TRUE(s.SaveSettings(false, false));
        }
        StoreAtPinned(c_sSystem, c_aSystemRanged, fFar);
        StoreAtPinned(c_sUser, c_aUserRanged, fFar);
        StoreAtPinned(c_sGlider, c_aGliderRanged, fFar);
        StoreAtPinned(c_sNav, c_aNavigationRanged, fFar);
        ASSERT_FALSE(HasFatalFailure());

        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        ExpectPinnedDefaults<set::System>(Image(s.GetSystem()), c_aSystemRanged, "system");
        ExpectPinnedDefaults<set::User>(Image(s.GetUser()), c_aUserRanged, "user");
        ExpectPinnedDefaults<settings::Glider>(Image(s.GetGlider()), c_aGliderRanged, "glider");
        ExpectPinnedDefaults<set::Navigation>(Image(s.GetNavigation()), c_aNavigationRanged, "navigation");
        EXPECT_EQ(-1, s.GetGlider().GetPolarIndex());

        ASSERT_TRUE(s.SaveSettings(false, false));
        ExpectPinnedDefaults<set::System>(ReadBytes(c_sSystem), c_aSystemRanged, "saved system");
        ExpectPinnedDefaults<set::User>(ReadBytes(c_sUser), c_aUserRanged, "saved user");
        ExpectPinnedDefaults<settings::Glider>(ReadBytes(c_sGlider), c_aGliderRanged, "saved glider");
        ExpectPinnedDefaults<set::Navigation>(ReadBytes(c_sNav), c_aNavigationRanged, "saved navigation");
    }
}

// A float is held to the range of the menu that sets it, with what the user's units add by
// rounding; beyond it, the default.
TEST_F(SettingsFiles, AFloatOutsideTheRangeOfItsMenuIsReadAsItsDefault) {
    struct Field {
        void (*pfnSet)(set::Settings&, float);
        float (*pfnGet)(set::Settings&);
    };
    const Field c_reserve{[](set::Settings& s, float f) { s.GetUser().SetReserve(f); },
                          [](set::Settings& s) { return s.GetUser().GetReserve(); }};
    const Field c_qnh{[](set::Settings& s, float f) { s.GetSystem().SetQnh(f); },
                      [](set::Settings& s) { return s.GetSystem().GetQnh(); }};
    const Field c_bugs{[](set::Settings& s, float f) { s.GetSystem().SetBugs(f); },
                       [](set::Settings& s) { return s.GetSystem().GetBugs(); }};
    const Field c_mc{[](set::Settings& s, float f) { s.GetSystem().SetMc(f); },
                     [](set::Settings& s) { return s.GetSystem().GetMc(); }};
    const Field c_pilot{[](set::Settings& s, float f) { s.GetUser().GetPilot().GetMass().SetPilot(f); },
                        [](set::Settings& s) { return s.GetUser().GetPilot().GetMass().GetPilot(); }};
    const Field c_filter{[](set::Settings& s, float f) { s.GetUser().GetVarioSc().SetFilter(f); },
                         [](set::Settings& s) { return s.GetUser().GetVarioSc().GetFilter(); }};
    const Field c_scSpeed{[](set::Settings& s, float f) { s.GetUser().GetVarioSc().SetScSpeed(f); },
                          [](set::Settings& s) { return s.GetUser().GetVarioSc().GetScSpeed(); }};
    const Field c_silence{[](set::Settings& s, float f) { s.GetUser().GetVarioSc().SetVarioSilence(f); },
                          [](set::Settings& s) { return s.GetUser().GetVarioSc().GetVarioSilence(); }};
    const Field c_polarA{[](set::Settings& s, float f) { s.GetGlider().SetUserA(f); },
                         [](set::Settings& s) { return s.GetGlider().GetUserA(); }};
    const Field c_wing{[](set::Settings& s, float f) { s.GetGlider().SetUserWing(f); },
                       [](set::Settings& s) { return s.GetGlider().GetUserWing(); }};
    struct Case {
        const char* pcCase;
        const Field& rField;
        float fStored;
        float fRead;
    };
    const float c_fKnot = 1852.0f / 3600.0f;
    const float c_fPound = 0.45359237f;
    const Case aCases[] = {
        {"reserve at the menu's limit", c_reserve, 1000.0f, 1000.0f},
        {"reserve of 5 km", c_reserve, 5000.0f, 200.0f},
        {"reserve below 0", c_reserve, -10.0f, 200.0f},
        {"QNH at the quick dialog's limit", c_qnh, 900.0f, 900.0f},
        {"QNH of 1200 hPa", c_qnh, 1200.0f, 1013.25f},
        {"bugs of 30 %", c_bugs, 0.3f, 0.0f},
        {"MacCready a rounding above 5 m/s", c_mc, 5.0000005f, 5.0000005f},
        {"MacCready of 10 m/s", c_mc, 10.0f, 0.0f},
        {"pilot of 88 lb, the menu's limit in pounds", c_pilot, 88.0f * c_fPound, 88.0f * c_fPound},
        {"pilot of 20 kg", c_pilot, 20.0f, 85.0f},
        {"vario filter of 10 s", c_filter, 10.0f, 1.5f},
        {"SC speed of 50 kt", c_scSpeed, 50.0f * c_fKnot, 50.0f * c_fKnot},
        {"SC speed of 300 km/h", c_scSpeed, 300.0f / 3.6f, 33.333336f},
        {"vario silence of -800 ft/min", c_silence, -4.064f, -4.064f},
        {"vario silence above 0", c_silence, 1.0f, 0.0f},
        {"polar a of 20", c_polarA, 20.0f, 1.71f},
        {"wing area of 80 m2", c_wing, 80.0f, 11.0f},
    };
    for (const Case& c : aCases) {
        {
            set::Settings s;
            ASSERT_TRUE(s.ReadSystem(true));
            ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
            c.rField.pfnSet(s, c.fStored);
            ASSERT_TRUE(s.SaveSettings(false, false));
        }
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        EXPECT_EQ(c.fRead, c.rField.pfnGet(s)) << c.pcCase;
    }
}

// Masses within their range but out of the order a polar needs take the default masses;
// a type from the table keeps its empty mass beside ordered user masses.
TEST_F(SettingsFiles, GliderMassesOutOfOrderAreReadAsTheDefaults) {
    struct Case {
        const char* pcCase;
        int32_t iPolar;
        float afStored[3];  // empty, reference, maximum (kg)
        float afRead[3];
    };
    const Case aCases[] = {
        {"user polar in order", -1, {999.0f, 999.0f, 999.0f}, {999.0f, 999.0f, 999.0f}},
        {"user polar, empty above maximum", -1, {600.0f, 380.0f, 450.0f}, {300.0f, 380.0f, 450.0f}},
        {"user polar, reference above maximum", -1, {300.0f, 500.0f, 450.0f}, {300.0f, 380.0f, 450.0f}},
        {"user polar, maximum a little beyond 999 kg", -1, {300.0f, 380.0f, 1001.0f}, {300.0f, 380.0f, 450.0f}},
        {"table type, its empty mass above the user masses", 5, {600.0f, 380.0f, 450.0f}, {600.0f, 380.0f, 450.0f}},
        {"table type, user reference above maximum", 5, {250.0f, 500.0f, 450.0f}, {250.0f, 380.0f, 450.0f}},
    };
    for (const Case& c : aCases) {
        {
            set::Settings s;
            ASSERT_TRUE(s.ReadSystem(true));
            settings::Glider& g = s.GetGlider();
            g.SetPolarIndex(c.iPolar);
            g.SetUserEmpty(c.afStored[0]);
            g.SetUserRef(c.afStored[1]);
            g.SetUserMax(c.afStored[2]);
            ASSERT_TRUE(s.WriteSystem(false, false));
        }
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        const settings::Glider& g = s.GetGlider();
        EXPECT_EQ(c.afRead[0], g.GetUserEmpty()) << c.pcCase;
        EXPECT_EQ(c.afRead[1], g.GetUserRef()) << c.pcCase;
        EXPECT_EQ(c.afRead[2], g.GetUserMax()) << c.pcCase;
        EXPECT_EQ(c.iPolar, g.GetPolarIndex()) << c.pcCase;
    }
}

TEST_F(SettingsFiles, WritingTwiceGivesIdenticalFiles) {
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    s.GetSystem().SetQnh(999.0f);
    ASSERT_TRUE(s.WriteSystem(false, false));
    const Bytes first = ReadBytes(c_sSystem);
    ASSERT_TRUE(s.WriteSystem(false, false));
    EXPECT_EQ(ReadBytes(c_sSystem), first);
    EXPECT_EQ(ReadBytes(c_sSystem + "b"), first);
    EXPECT_TRUE(FindSuffix("internal", ".tmp").empty());
}

TEST_F(SettingsFiles, DamagedPrimaryIsKeptInCorruptedAndReplacedByItsBackup) {
    WriteStateA();
    Bytes damaged = m_system;
    damaged[100] ^= 0x55;
    WriteBytes(c_sSystem, damaged);

    set::Settings s;
    s.SetRandomSource(&PairedRandom);
    s_uiNext = 0;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_FLOAT_EQ(s.GetSystem().GetQnh(), 1020.0f);
    EXPECT_EQ(ReadBytes(c_sSystem), m_system);
    EXPECT_EQ(ListDir(c_sCorrupted), std::vector<std::string>{"7_system.set"});
    EXPECT_EQ(ReadBytes(c_sCorrupted + "/7_system.set"), damaged);
}

TEST_F(SettingsFiles, BothCopiesDamagedGiveDefaultsAndBothAreKept) {
    WriteStateA();
    Bytes damaged = m_system;
    damaged[10] ^= 1;
    WriteBytes(c_sSystem, damaged);
    WriteBytes(c_sSystem + "b", Bytes(m_system.begin(), m_system.begin() + 100));  // wrong size

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_FLOAT_EQ(s.GetSystem().GetQnh(), 1013.25f);
    EXPECT_TRUE(Valid(ReadBytes(c_sSystem), 1292));
    EXPECT_EQ(ReadBytes(c_sSystem), ReadBytes(c_sSystem + "b"));
    // The other records are untouched.
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 5);
    std::vector<std::string> kept = ListDir(c_sCorrupted);
    ASSERT_EQ(kept.size(), 2u);
    std::vector<size_t> sizes;
    for (const std::string& sName : kept) {
        sizes.push_back(ReadBytes(c_sCorrupted + "/" + sName).size());
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{100, 1292}));
}

TEST_F(SettingsFiles, TrailerZeroIsAcceptedButAnAllZeroImageIsDamaged) {
    WriteStateA();
    set::System changed;
    changed.Decode(m_system.data());
    changed.SetQnh(1011.0f);
    changed.SetCrc(0);
    WriteBytes(c_sSystem, SystemImage(changed));
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        EXPECT_FLOAT_EQ(s.GetSystem().GetQnh(), 1011.0f);
        EXPECT_TRUE(ListDir(c_sCorrupted).empty());
    }
    WriteBytes(c_sNav, Bytes(1944, 0));
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_EQ(s.GetNavigation().GetTaskTime(), 1234u);
    EXPECT_EQ(ReadBytes(c_sNav), m_nav);
    EXPECT_EQ(ListDir(c_sCorrupted).size(), 1u);
}

TEST_F(SettingsFiles, ShortFilesAndMissingFilesEndInADefinedState) {
    WriteStateA();
    // One byte short with a sound backup: the backup, no copy.
    WriteBytes(c_sNav, Bytes(m_nav.begin(), m_nav.end() - 1));
    // Zero length without a backup: kept, then defaults.
    WriteBytes(c_sGlider, Bytes());
    std::filesystem::remove(c_sGlider + "b");
    // Missing with its backup missing too: defaults, nothing to keep.
    std::filesystem::remove(c_sSystem);
    std::filesystem::remove(c_sSystem + "b");

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_EQ(ReadBytes(c_sNav), m_nav);
    EXPECT_EQ(s.GetNavigation().GetTaskTime(), 1234u);
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 0);
    EXPECT_STREQ(s.GetGlider().GetName(), "USER");
    EXPECT_TRUE(Valid(ReadBytes(c_sGlider), 84));
    EXPECT_TRUE(Valid(ReadBytes(c_sSystem), 1292));
    std::vector<std::string> kept = ListDir(c_sCorrupted);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].find("_glider.set"), std::string::npos);
    EXPECT_TRUE(ReadBytes(c_sCorrupted + "/" + kept[0]).empty());
}

TEST_F(SettingsFiles, GliderWithWrongTrailerAndNoBackupGetsDefaultsAndTheReadGoesOn) {
    WriteStateA();
    Bytes damaged = m_glider;
    damaged[80] ^= 0xFF;  // the trailer
    WriteBytes(c_sGlider, damaged);
    std::filesystem::remove(c_sGlider + "b");

    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 0);
    EXPECT_STREQ(s.GetGlider().GetName(), "USER");
    EXPECT_EQ(ReadBytes(c_sGlider), ReadBytes(c_sGlider + "b"));
    EXPECT_EQ(s.GetNavigation().GetTaskTime(), 1234u);
    std::vector<std::string> kept = ListDir(c_sCorrupted);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(c_sCorrupted + "/" + kept[0]), damaged);
}

TEST_F(SettingsFiles, RepeatedDamageKeepsEveryCopy) {
    WriteStateA();
    s_uiNext = 0;
    for (int i = 0; i < 3; ++i) {
        Bytes damaged = m_system;
        damaged[20] = uint8_t(damaged[20] ^ (i + 1));
        WriteBytes(c_sSystem, damaged);
        set::Settings s;
        s.SetRandomSource(&PairedRandom);
        ASSERT_TRUE(s.ReadSystem(true));
    }
    // The second and third draws hit taken names and are drawn again.
    std::vector<std::string> kept = ListDir(c_sCorrupted);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"11_system.set", "7_system.set", "9_system.set"}));
}

// When every name drawn is taken the damaged file has no copy: the read fails
// and changes nothing, the earlier copy is kept; a later read with a free
// name goes on.
TEST_F(SettingsFiles, ACopyOfADamagedRecordThatFindsNoFreeNameFailsTheRead) {
    WriteStateA();
    Bytes damaged = m_system;
    damaged[20] = uint8_t(damaged[20] ^ 1);
    WriteBytes(c_sSystem, damaged);
    WriteText(c_sCorrupted + "/7_system.set", "an earlier copy");
    set::Settings s;
    s.SetRandomSource([] { return 7u; });
    EXPECT_FALSE(s.ReadSystem(true));
    EXPECT_EQ(ListDir(c_sCorrupted), std::vector<std::string>{"7_system.set"});
    EXPECT_EQ(ReadBytes(c_sCorrupted + "/7_system.set"), Bytes({'a', 'n', ' ', 'e', 'a', 'r', 'l', 'i', 'e', 'r', ' ',
                                                                'c', 'o', 'p', 'y'}));
    EXPECT_EQ(ReadBytes(c_sSystem), damaged);
    s.SetRandomSource([] { return 9u; });
    EXPECT_TRUE(s.ReadSystem(true));
    EXPECT_EQ(ReadBytes(c_sCorrupted + "/9_system.set"), damaged);
    EXPECT_EQ(ReadBytes(c_sSystem), m_system);
}

// Bytes held by the files below sPath.
uintmax_t TreeSize(const std::string& sPath) {
    uintmax_t uiSize = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sPath)) {
        if (entry.is_regular_file()) {
            uiSize += entry.file_size();
        }
    }
    return uiSize;
}

// A record file and its backup far larger than any record (sparse, so cheap):
// only their start is kept, and the read does a few writes, not a copy.
TEST_F(SettingsFiles, AHugeDamagedFileKeepsOnlyItsStart) {
    const uintmax_t uiHuge = 200u * 1024u * 1024u;
    const struct {
        std::string sFile;
        bool (*pfnRead)(set::Settings&);
    } aCases[] = {
        {c_sSystem, [](set::Settings& s) { return s.ReadSystem(true); }},
        {"internal/USERS/0.user", [](set::Settings& s) { return s.ReadUser(0, false, nullptr, true); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.sFile);
        std::filesystem::remove_all("internal");
        const Bytes head(100, 0x5A);
        for (const std::string& sFile : {c.sFile, c.sFile + "b"}) {
            WriteBytes(sFile, head);
            std::filesystem::resize_file(sFile, uiHuge);
        }
        set::Settings s;
        fat::fault::Arm(0);
        ASSERT_TRUE(c.pfnRead(s));
        EXPECT_LT(fat::fault::GetCount(), 200u);
        EXPECT_LT(TreeSize("internal"), 1024u * 1024u);
        const std::vector<std::string> kept = ListDir(c_sCorrupted);
        ASSERT_EQ(kept.size(), 2u);
        for (const std::string& sName : kept) {
            const Bytes copy = ReadBytes(c_sCorrupted + "/" + sName);
            ASSERT_GE(copy.size(), head.size());
            EXPECT_EQ(Bytes(copy.begin(), copy.begin() + head.size()), head);
            EXPECT_LE(copy.size(), 64u * 1024u);
        }
    }
}

// A record file holding its sound record followed by 4 GiB of zeros (sparse,
// so cheap) has the wrong size, whatever 32 bits make of it, and is handled
// as a file one byte too long: the sound backup without a copy, else its
// start kept and the defaults; either way the file gets its size again.
TEST_F(SettingsFiles, ARecordFollowedBy4GiBIsReadAsAFileOfTheWrongSize) {
    const struct {
        std::string sFile;
        size_t uiSize;
        bool (*pfnRead)(set::Settings&);
        Bytes (*pfnImage)(const set::Settings&);
    } aCases[] = {
        {c_sSystem, set::System::c_uiSize, [](set::Settings& s) { return s.ReadSystem(true); },
         [](const set::Settings& s) { return SystemImage(s.GetSystem()); }},
        {c_sGlider, settings::Glider::c_uiSize, [](set::Settings& s) { return s.ReadSystem(true); },
         [](const set::Settings& s) { return GliderImage(s.GetGlider()); }},
        {c_sNav, set::Navigation::c_uiSize, [](set::Settings& s) { return s.ReadSystem(true); },
         [](const set::Settings& s) { return NavImage(s.GetNavigation()); }},
        {"internal/USERS/0.user", set::User::c_uiSize,
         [](set::Settings& s) { return s.ReadSystem(true) && s.ReadUser(0, false, nullptr, true); },
         [](const set::Settings& s) { return UserImage(s.GetUser()); }},
    };
    struct Outcome {
        Bytes memory;
        Bytes file;
        Bytes backup;
        std::vector<Bytes> keptStarts;  // the first record-size bytes of each copy
    };
    for (const auto& c : aCases) {
        for (const bool bBackup : {true, false}) {
            SCOPED_TRACE(c.sFile + (bBackup ? " with its backup" : " without a backup"));
            Outcome aOutcomes[2];
            const uintmax_t auiTails[2] = {1, uintmax_t(1) << 32};
            for (int i = 0; i < 2; ++i) {
                std::filesystem::remove_all("internal");
                WriteStateA();
                const Bytes record = ReadBytes(c.sFile);
                ASSERT_EQ(record.size(), c.uiSize);
                std::filesystem::resize_file(c.sFile, c.uiSize + auiTails[i]);
                if (!bBackup) {
                    std::filesystem::remove(c.sFile + "b");
                }
                set::Settings s;
                ASSERT_TRUE(c.pfnRead(s));
                ASSERT_EQ(std::filesystem::file_size(c.sFile), c.uiSize);
                Outcome& o = aOutcomes[i];
                o.memory = c.pfnImage(s);
                o.file = ReadBytes(c.sFile);
                o.backup = ReadBytes(c.sFile + "b");
                for (const std::string& sName : ListDir(c_sCorrupted)) {
                    ASSERT_LE(std::filesystem::file_size(c_sCorrupted + "/" + sName), 8192u);
                    const Bytes copy = ReadBytes(c_sCorrupted + "/" + sName);
                    ASSERT_GE(copy.size(), c.uiSize);
                    o.keptStarts.emplace_back(copy.begin(), copy.begin() + std::ptrdiff_t(c.uiSize));
                }
                EXPECT_TRUE(Valid(o.file, c.uiSize));
                EXPECT_EQ(o.keptStarts, bBackup ? std::vector<Bytes>{} : std::vector<Bytes>{record});
            }
            EXPECT_EQ(aOutcomes[1].memory, aOutcomes[0].memory);
            EXPECT_EQ(aOutcomes[1].file, aOutcomes[0].file);
            EXPECT_EQ(aOutcomes[1].backup, aOutcomes[0].backup);
            EXPECT_EQ(aOutcomes[1].keptStarts, aOutcomes[0].keptStarts);
        }
    }
}

// A record file that is there but whose open or read fails - alone, beside its backup,
// beside an older backup - and a damaged or missing record whose backup's open or read
// fails: the read fails, every file stays as it was, nothing goes to CORRUPTED and the
// record in memory is not changed; the next read takes the stored record.
TEST_F(SettingsFiles, ARecordThatCannotBeOpenedOrReadFailsTheReadAndStays) {
    const std::string sUser = "internal/USERS/0.user";
    WriteStateA();
    const Tree older = ReadTree("internal");
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
        ChangeToStateB(s);
        s.GetUser().SetReserve(222.0f);
        ASSERT_TRUE(s.SaveSettings(false, false));
    }
    const Tree stored = ReadTree("internal");

    enum Backup { bSame, bNone, bOlder };
    enum Primary { pSound, pDamaged, pMissing };
    const struct {
        const char* pcCase;
        std::string sFile;
        Primary ePrimary;
        Backup eBackup;
        bool bOpen;     // the open fails, else the read
        uint32_t uiAt;  // which open or read of ReadSystem (ReadUser for the profile)
    } aCases[] = {
        {"system alone, open", c_sSystem, pSound, bNone, true, 1},
        {"system beside its backup, open", c_sSystem, pSound, bSame, true, 1},
        {"glider alone, read", c_sGlider, pSound, bNone, false, 2},
        {"glider beside an older backup, open", c_sGlider, pSound, bOlder, true, 2},
        {"navigation beside an older backup, read", c_sNav, pSound, bOlder, false, 3},
        {"profile beside an older backup, open", sUser, pSound, bOlder, true, 1},
        {"profile alone, read", sUser, pSound, bNone, false, 1},
        {"damaged system, its backup's open", c_sSystem, pDamaged, bSame, true, 2},
        {"missing navigation, its backup's read", c_sNav, pMissing, bSame, false, 3},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        WriteTree("internal", stored);
        const Bytes record = ReadBytes(c.sFile);
        if (c.eBackup == bNone) {
            std::filesystem::remove(c.sFile + "b");
        } else if (c.eBackup == bOlder) {
            WriteBytes(c.sFile + "b", older.at(c.sFile + "b"));
        }
        if (c.ePrimary == pDamaged) {
            Bytes damaged = record;
            damaged[30] ^= 0x55;
            WriteBytes(c.sFile, damaged);
        } else if (c.ePrimary == pMissing) {
            std::filesystem::remove(c.sFile);
        }
        const bool bUser = c.sFile == sUser;
        auto image = [&](const set::Settings& r) {
            return bUser ? UserImage(r.GetUser())
                         : c.sFile == c_sSystem ? SystemImage(r.GetSystem())
                                                : c.sFile == c_sGlider ? GliderImage(r.GetGlider()) : NavImage(r.GetNavigation());
        };
        auto read = [&](set::Settings& r) { return bUser ? r.ReadUser(0, false, nullptr, true) : r.ReadSystem(true); };

        set::Settings s;
        if (bUser) {
            ASSERT_TRUE(s.ReadSystem(true));
        }
        const Tree before = ReadTree("internal");
        const Bytes memory = image(s);
        fat::fault::ArmOpen(c.bOpen ? c.uiAt : 0);
        fat::fault::ArmRead(c.bOpen ? 0 : c.uiAt);
        EXPECT_FALSE(read(s));
        EXPECT_GE(c.bOpen ? fat::fault::GetOpenCount() : fat::fault::GetReadCount(), c.uiAt);
        fat::fault::Disarm();
        EXPECT_TRUE(ReadTree("internal") == before);
        EXPECT_TRUE(ListDir(c_sCorrupted).empty());
        EXPECT_EQ(image(s), memory);
        EXPECT_FALSE(s.IsRead());

        // Read again, with nothing failing: the stored record.
        ASSERT_TRUE(read(s));
        EXPECT_EQ(image(s), record);
    }
}

TEST_F(SettingsFiles, AFileInPlaceOfAFolderFailsTheReadWithoutHarm) {
    WriteText("internal/SYSTEM", "not a folder");
    {
        set::Settings s;
        EXPECT_FALSE(s.ReadSystem(true));
        EXPECT_FALSE(s.WriteSystem(false, false));
    }
    std::filesystem::remove("internal/SYSTEM");
    std::filesystem::remove_all("internal/CORRUPTED");
    WriteText("internal/CORRUPTED", "not a folder");
    {
        set::Settings s;
        EXPECT_FALSE(s.ReadSystem(true));
        EXPECT_FALSE(Exists(c_sSystem));
    }
    std::filesystem::remove("internal/CORRUPTED");
    set::Settings s;
    EXPECT_TRUE(s.ReadSystem(true));
}

// A save cut short by a crash leaves its temporary file; the store removes its own when it
// opens the folder, and leaves the files of others.
TEST_F(SettingsFiles, TheStartRemovesTheTemporaryFilesOfItsSaves) {
    WriteStateA();
    const char* const apcOwn[] = {"internal/SYSTEM/system.set.tmp", "internal/SYSTEM/nav.setb.tmp",
                                  "internal/USERS/0.user.tmp", "internal/USERS/3.userb.tmp",
                                  "internal/USERS/users.list.tmp", "internal/CORRUPTED/7_glider.set.tmp",
                                  "external/CORRUPTED/7_nav.set.tmp"};
    const char* const apcOthers[] = {"internal/SYSTEM/readme.txt.tmp", "internal/USERS/photo.jpg.tmp",
                                     "internal/TP/alpha.qkb.tmp", "internal/SYSTEM/system.set.bak"};
    for (const char* pc : apcOwn) {
        WriteBytes(pc, Bytes(10, 1));
    }
    for (const char* pc : apcOthers) {
        WriteBytes(pc, Bytes(10, 2));
    }
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.ReadUser(0, false, nullptr, true));
    for (const char* pc : apcOwn) {
        EXPECT_FALSE(std::filesystem::exists(pc)) << pc;
    }
    for (const char* pc : apcOthers) {
        EXPECT_EQ(ReadBytes(pc), Bytes(10, 2)) << pc;
    }

    WriteBytes("internal/GLIDERS/glider.lis.tmp", Bytes(10, 1));
    set::GliderExtended g;
    EXPECT_TRUE(s.GetSelectableGlider(0, &g));
    EXPECT_FALSE(std::filesystem::exists("internal/GLIDERS/glider.lis.tmp"));
}

TEST_F(SettingsFiles, NothingIsWrittenBeforeTheFirstRead) {
    WriteStateA();
    const Bytes user = ReadBytes("internal/USERS/0.user");
    set::Settings s;
    EXPECT_FALSE(s.WriteSystem(false, false));
    EXPECT_FALSE(s.WriteUser(0, false, false));
    EXPECT_FALSE(s.SaveSettings(false, false));
    EXPECT_EQ(ReadBytes(c_sSystem), m_system);
    EXPECT_EQ(ReadBytes(c_sSystem + "b"), m_system);
    EXPECT_EQ(ReadBytes(c_sGlider), m_glider);
    EXPECT_EQ(ReadBytes("internal/USERS/0.user"), user);
    EXPECT_EQ(ReadBytes("internal/USERS/0.userb"), user);
}

// Fails the replacement of the n-th file of a save.
class FaultySettings : public set::Settings {
public:
    int m_iFailAt = -1;
    int m_iCalls = 0;

protected:
    bool WriteImage(const char* pcTarget, const uint8_t* pData, uint16_t uiSize) override {
        if (m_iCalls++ == m_iFailAt) {
            return false;
        }
        return set::Settings::WriteImage(pcTarget, pData, uiSize);
    }
};

TEST_F(SettingsFiles, AFailureAtAnyStepOfASaveLeavesAValidPreviousCopyAndIsReported) {
    WriteStateA();
    const Bytes* apPrevious[] = {&m_glider, &m_system, &m_nav};
    const std::string asFile[] = {c_sGlider, c_sSystem, c_sNav};
    const size_t auiSize[] = {84, 1292, 1944};
    // Glider, system and navigation files, each primary then backup.
    for (int iFailAt = 0; iFailAt < 6; ++iFailAt) {
        SCOPED_TRACE(iFailAt);
        for (int i = 0; i < 3; ++i) {
            WriteBytes(asFile[i], *apPrevious[i]);
            WriteBytes(asFile[i] + "b", *apPrevious[i]);
        }
        FaultySettings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ChangeToStateB(s);
        s.m_iFailAt = iFailAt;
        EXPECT_FALSE(s.WriteSystem(false, false));
        for (int i = 0; i < 3; ++i) {
            const Bytes primary = ReadBytes(asFile[i]);
            const Bytes backup = ReadBytes(asFile[i] + "b");
            EXPECT_TRUE(Valid(primary, auiSize[i])) << asFile[i];
            EXPECT_TRUE(Valid(backup, auiSize[i])) << asFile[i];
            if (i >= iFailAt / 2) {
                // The record being written, and those after it, keep the previous image.
                EXPECT_TRUE(primary == *apPrevious[i] || backup == *apPrevious[i]) << asFile[i];
            }
        }
    }
    EXPECT_TRUE(FindSuffix("internal", ".tmp").empty());
}

TEST_F(SettingsFiles, AFullDiskFailsTheSaveAndKeepsThePreviousFiles) {
    WriteStateA();
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ChangeToStateB(s);
    {
        // Room for the glider file, not for the system file.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(s.WriteSystem(false, false));
    }
    EXPECT_EQ(ReadBytes(c_sSystem), m_system);
    EXPECT_EQ(ReadBytes(c_sSystem + "b"), m_system);
    EXPECT_EQ(ReadBytes(c_sNav), m_nav);
    EXPECT_TRUE(Valid(ReadBytes(c_sGlider), 84));
    EXPECT_TRUE(FindSuffix("internal", ".tmp").empty());
    {
        FileSizeLimit limit(10);
        EXPECT_FALSE(s.WriteSystem(false, false));
        EXPECT_FALSE(s.SaveSettings(false, false));
    }
    EXPECT_EQ(ReadBytes(c_sSystem), m_system);
    EXPECT_TRUE(FindSuffix("internal", ".tmp").empty());
    // With room again the save goes through.
    EXPECT_TRUE(s.WriteSystem(false, false));
    EXPECT_EQ(ReadBytes(c_sSystem), SystemImage(s.GetSystem()));
}

TEST_F(SettingsFiles, ABlockedBackupFailsTheSaveAfterTheNewPrimary) {
    WriteStateA();
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ChangeToStateB(s);
    std::filesystem::create_directory(c_sSystem + "b.tmp");
    EXPECT_FALSE(s.WriteSystem(false, false));
    EXPECT_EQ(ReadBytes(c_sSystem), SystemImage(s.GetSystem()));
    EXPECT_EQ(ReadBytes(c_sSystem + "b"), m_system);
    // The navigation file comes after the system file and was not touched.
    EXPECT_EQ(ReadBytes(c_sNav), m_nav);
}

TEST_F(SettingsFiles, FactoryResetLeavesDefaultsAndOneUser) {
    WriteStateA();
    WriteBytes("internal/USERS/1.user", Bytes(2100, 1));
    WriteText("internal/TP/alpha.qkb", "cache");
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.InitToFactory());

    std::vector<std::string> users = ListDir("internal/USERS");
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, (std::vector<std::string>{"0.user", "0.userb", "users.list"}));
    set::User user;
    const Bytes userImage = ReadBytes("internal/USERS/0.user");
    ASSERT_TRUE(Valid(userImage, 2100));
    user.Decode(userImage.data());
    EXPECT_TRUE(user.IsCurrentUserEmpty());
    EXPECT_TRUE(Valid(ReadBytes(c_sSystem), 1292));
    EXPECT_TRUE(Valid(ReadBytes(c_sGlider), 84));
    EXPECT_TRUE(Valid(ReadBytes(c_sNav), 1944));
    EXPECT_EQ(ReadBytes(c_sSystem), ReadBytes(c_sSystem + "b"));
    EXPECT_FALSE(Exists("internal/TP/alpha.qkb"));

    set::Settings fresh;
    ASSERT_TRUE(fresh.ReadSystem(true));
    EXPECT_FLOAT_EQ(fresh.GetSystem().GetQnh(), 1013.25f);
    EXPECT_EQ(fresh.GetGlider().GetPolarIndex(), 0);
}

// The reset knows the files it keeps as the volume names them, whatever their
// case on the card: the profile it has just written stays.
TEST_F(SettingsFiles, FactoryResetKeepsItsFilesStoredInOtherCase) {
    WriteStateA();
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        ASSERT_TRUE(s.InitToFactory());
    }
    for (const char* pc : {"0.user", "0.userb", "users.list"}) {
        std::string sUpper(pc);
        std::transform(sUpper.begin(), sUpper.end(), sUpper.begin(), ::toupper);
        std::filesystem::rename("internal/USERS/" + std::string(pc), "internal/USERS/" + sUpper);
    }
    WriteBytes("internal/USERS/1.USER", Bytes(2100, 1));
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    ASSERT_TRUE(s.InitToFactory());
    std::vector<std::string> users = ListDir("internal/USERS");
    std::sort(users.begin(), users.end());
    EXPECT_EQ(users, (std::vector<std::string>{"0.USER", "0.USERB", "USERS.LIST"}));
    set::User user;
    const Bytes userImage = ReadBytes("internal/USERS/0.USER");
    ASSERT_TRUE(Valid(userImage, 2100));
    user.Decode(userImage.data());
    EXPECT_TRUE(user.IsCurrentUserEmpty());
}

// Each delete of the factory reset fails in turn: the reset says so, what it
// could not remove is still there, and the next reset completes it.
TEST_F(SettingsFiles, FactoryResetTellsADeleteThatFails) {
    const auto store = [this] {
        WriteStateA();
        WriteBytes("internal/USERS/1.user", Bytes(2100, 1));
        WriteBytes("internal/USERS/1.userb", Bytes(2100, 1));
        WriteBytes("internal/USERS/2.user", Bytes(2100, 2));
        WriteText("internal/TP/alpha.qkb", "cache");
    };
    const std::vector<std::string> reset{"0.user", "0.userb", "users.list"};
    store();
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        fat::fault::ArmDelete(0);
        ASSERT_TRUE(s.InitToFactory());
    }
    const uint32_t uiDeletes = fat::fault::GetDeleteCount();
    size_t uiFailed = 0;
    for (uint32_t k = 1; k <= uiDeletes; ++k) {
        SCOPED_TRACE("delete " + std::to_string(k) + " fails");
        store();
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        fat::fault::ArmDelete(k);
        const bool bReset = s.InitToFactory();
        fat::fault::Disarm();
        // A failed delete of a name where nothing stands leaves nothing; what the
        // reset could not remove stays as it was (the list then names it).
        size_t uiLeft = Exists("internal/TP/alpha.qkb");
        for (const auto& stayed : {std::make_pair("1.user", 1), {"1.userb", 1}, {"2.user", 2}}) {
            const std::string sPath = std::string("internal/USERS/") + stayed.first;
            uiLeft += Exists(sPath) && ReadBytes(sPath) == Bytes(2100, uint8_t(stayed.second));
        }
        EXPECT_EQ(bReset, uiLeft == 0);
        uiFailed += uiLeft;
        ASSERT_TRUE(s.InitToFactory());
        std::vector<std::string> users = ListDir("internal/USERS");
        std::sort(users.begin(), users.end());
        EXPECT_EQ(users, reset);
        EXPECT_FALSE(Exists("internal/TP/alpha.qkb"));
    }
    EXPECT_EQ(uiFailed, 4u);  // each of the four files stayed once
}

TEST_F(SettingsFiles, CopyCorruptedCopiesEveryFileAndReportsFailures) {
    WriteBytes(c_sCorrupted + "/1_system.set", Bytes(10, 3));
    WriteBytes(c_sCorrupted + "/2_nav.set", Bytes(20, 4));
    std::filesystem::create_directory(c_sCorrupted + "/folder");
    set::Settings s;
    EXPECT_TRUE(s.CopyCorrupted());
    std::vector<std::string> copied = ListDir("external/CORRUPTED");
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"1_system.set", "2_nav.set"}));
    EXPECT_EQ(ReadBytes("external/CORRUPTED/2_nav.set"), Bytes(20, 4));

    // A destination that cannot be written is reported.
    std::filesystem::remove("external/CORRUPTED/1_system.set");
    std::filesystem::create_directory("external/CORRUPTED/1_system.set");
    EXPECT_FALSE(s.CopyCorrupted());
    std::filesystem::remove_all("external/CORRUPTED");
    WriteText("external/CORRUPTED", "not a folder");
    EXPECT_FALSE(s.CopyCorrupted());
}

// Damaged files whose names differ only in case are one name on the card:
// taken in byte order, each copy takes a name of its own (the name with "-2",
// "-3", ... up to "-100" before its extension), never one that another file to
// copy has or that this act wrote before; where none is left, the copy is told
// as failed. A second act makes the same copies under the same names.
TEST_F(SettingsFiles, AServiceCopyOfTwinsOfOtherCaseKeepsEach) {
    using Copies = std::vector<std::pair<std::string, std::string>>;  // a file, its copy's name ("" none)
    // "A.SET" and "a-2.set" ... "a-<iLast>.set" hold the names of "a.set", copied as sCopy.
    const auto held = [](int iLast, const std::string& sCopy) {
        Copies v{{"a.set", sCopy}, {"A.SET", "A.SET"}};
        for (int i = 2; i <= iLast; ++i) {
            const std::string s = "a-" + std::to_string(i) + ".set";
            v.emplace_back(s, s);
        }
        return v;
    };
    const struct {
        const char* pcCase;
        Copies vCopies;
    } aCases[] = {
        {"two", {{"4242_system.set", "4242_system-2.set"}, {"4242_SYSTEM.SET", "4242_SYSTEM.SET"}}},
        {"three",
         {{"4242_system.set", "4242_system-3.set"},
          {"4242_SYSTEM.SET", "4242_SYSTEM.SET"},
          {"4242_System.Set", "4242_System-2.Set"}}},
        {"the next name held by a copy made before",
         {{"4242_system.set", "4242_system-3.set"},
          {"4242_SYSTEM.SET", "4242_SYSTEM.SET"},
          {"4242_SYSTEM-2.set", "4242_SYSTEM-2.set"}}},
        {"the next name held by a file copied later",
         {{"AB.set", "AB.set"}, {"Ab.set", "Ab-3.set"}, {"ab-2.set", "ab-2.set"}}},
        {"no extension", {{"notes", "notes-2"}, {"NOTES", "NOTES"}, {".hidden", ".hidden-2"}, {".HIDDEN", ".HIDDEN"}}},
        {"names up to -50 held", held(50, "a-51.set")},
        {"the last name left", held(99, "a-100.set")},
        {"every name held", held(100, "")},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        std::filesystem::remove_all(c_sCorrupted);
        std::filesystem::remove_all("external/CORRUPTED");
        std::vector<std::string> vExpected;
        bool bAll = true;
        for (size_t ui = 0; ui < c.vCopies.size(); ++ui) {
            WriteBytes(c_sCorrupted + "/" + c.vCopies[ui].first, Bytes(10 + ui, uint8_t(ui)));
            if (c.vCopies[ui].second.empty()) {
                bAll = false;
            } else {
                vExpected.push_back(c.vCopies[ui].second);
            }
        }
        std::sort(vExpected.begin(), vExpected.end());
        for (int iAct = 0; iAct < 2; ++iAct) {
            SCOPED_TRACE("act " + std::to_string(iAct));
            EXPECT_EQ(set::Settings().CopyCorrupted(), bAll);
            std::vector<std::string> vMade = ListDir("external/CORRUPTED");
            std::sort(vMade.begin(), vMade.end());
            EXPECT_EQ(vMade, vExpected);
            for (size_t ui = 0; ui < c.vCopies.size(); ++ui) {
                if (!c.vCopies[ui].second.empty()) {
                    EXPECT_EQ(ReadBytes("external/CORRUPTED/" + c.vCopies[ui].second), Bytes(10 + ui, uint8_t(ui)))
                        << c.vCopies[ui].first;
                }
            }
        }
    }
}

// A source that does not open or cannot be read leaves the card's earlier
// copy as it is, and the copy reports the failure.
TEST_F(SettingsFiles, AServiceCopyThatCannotReadKeepsTheEarlierCopy) {
    struct Case {
        const char* pcName;
        void (*pfnArm)(uint32_t);
    };
    const Case aCase[] = {{"open fails", fat::fault::ArmOpen}, {"read fails", fat::fault::ArmRead}};
    WriteBytes(c_sCorrupted + "/2_nav.set", Bytes(20, 4));
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.pcName);
        WriteText("external/CORRUPTED/2_nav.set", "any");  // an earlier copy
        set::Settings s;
        c.pfnArm(1);
        EXPECT_FALSE(s.CopyCorrupted());
        fat::fault::Disarm();
        EXPECT_EQ(ReadBytes("external/CORRUPTED/2_nav.set"), (Bytes{'a', 'n', 'y'}));
        EXPECT_TRUE(s.CopyCorrupted());
        EXPECT_EQ(ReadBytes("external/CORRUPTED/2_nav.set"), Bytes(20, 4));
    }
}

// A file whose name is longer than a listing holds cannot be named, so not
// copied: that is told; the others are copied.
TEST_F(SettingsFiles, AServiceCopyTellsOfAFileItCannotName) {
    WriteBytes(c_sCorrupted + "/" + std::string(33, 'n'), Bytes(6, 1));
    WriteBytes(c_sCorrupted + "/" + std::string(32, 'm'), Bytes(6, 2));
    set::Settings s;
    EXPECT_FALSE(s.CopyCorrupted());
    EXPECT_EQ(ListDir("external/CORRUPTED"), std::vector<std::string>{std::string(32, 'm')});
    EXPECT_EQ(ReadBytes("external/CORRUPTED/" + std::string(32, 'm')), Bytes(6, 2));
    EXPECT_EQ(ReadBytes(c_sCorrupted + "/" + std::string(33, 'n')), Bytes(6, 1));
}

// An entry of CORRUPTED, or the folder itself, that cannot be looked at
// (a link that leads nowhere) is told; every file that can be is copied.
TEST_F(SettingsFiles, AServiceCopyTellsOfWhatItCannotLookAt) {
    const struct {
        const char* pcCase;
        const char* pcLink;
        const char* pcTarget;
        bool bCopied;  // the plain file is copied
    } aCases[] = {
        {"an entry that loops", "internal/CORRUPTED/3_loop.set", "3_loop.set", true},
        {"a dangling entry", "internal/CORRUPTED/4_gone.set", "nowhere", true},
        {"the folder loops", "internal/CORRUPTED", "CORRUPTED", false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        std::filesystem::remove_all("internal");
        std::filesystem::remove_all("external");
        std::filesystem::create_directories("internal");
        if (c.bCopied) {
            WriteBytes(c_sCorrupted + "/2_nav.set", Bytes(20, 4));
        }
        std::filesystem::create_symlink(c.pcTarget, c.pcLink);
        set::Settings s;
        EXPECT_FALSE(s.CopyCorrupted());
        EXPECT_EQ(ListDir("external/CORRUPTED"), c.bCopied ? std::vector<std::string>{"2_nav.set"}
                                                          : std::vector<std::string>{});
    }
}

// The service copy of a huge file (sparse, so cheap) puts only the start the
// store keeps of a file on the card, in a few operations: no frame waits on it.
TEST_F(SettingsFiles, TheServiceCopyOfAHugeFileTakesOnlyItsStart) {
    const Bytes head(100, 0x5A);
    WriteBytes(c_sCorrupted + "/7_system.set", head);
    std::filesystem::resize_file(c_sCorrupted + "/7_system.set", uintmax_t(3) << 30);
    WriteBytes(c_sCorrupted + "/9_nav.set", Bytes(20, 4));
    set::Settings s;
    // A copy of the whole file fails at this operation instead of writing gigabytes.
    fat::fault::Arm(1000);
    EXPECT_TRUE(s.CopyCorrupted());
    EXPECT_LT(fat::fault::GetCount(), 100u);
    fat::fault::Disarm();
    Bytes expected = head;
    expected.resize(8192, 0);
    EXPECT_EQ(ReadBytes("external/CORRUPTED/7_system.set"), expected);
    EXPECT_EQ(ReadBytes("external/CORRUPTED/9_nav.set"), Bytes(20, 4));
    EXPECT_LT(TreeSize("external"), 64u * 1024u);
}

TEST_F(SettingsFiles, DeleteNavFileWritesDefaultNavigation) {
    WriteStateA();
    WriteText("internal/TP/alpha.qkb", "cache");
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_TRUE(s.DeleteTpFile());
    EXPECT_FALSE(s.DeleteTpFile());
    EXPECT_TRUE(s.DeleteNavFile());
    EXPECT_EQ(s.GetNavigation().GetTaskTime(), 1234u);  // the task time is kept by the initialisation
    EXPECT_EQ(ReadBytes(c_sNav), NavImage(s.GetNavigation()));
    EXPECT_EQ(ReadBytes(c_sSystem), m_system);
}

TEST_F(SettingsFiles, ClubModeReadsTheAdministratorFiles) {
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(true));
        s.GetSystem().SetClubPassword(1234);
        s.GetGlider().SetPolarIndex(3);
        ASSERT_TRUE(s.WriteSystem(false, true));
        s.GetGlider().SetPolarIndex(5);
        ASSERT_TRUE(s.WriteSystem(false, false));
    }
    EXPECT_TRUE(Valid(ReadBytes("internal/SYSTEM/admin_glider.set"), 84));
    {
        set::Settings s;
        ASSERT_TRUE(s.ReadSystem(false));
        EXPECT_EQ(s.GetGlider().GetPolarIndex(), 3);
    }
    set::Settings s;
    ASSERT_TRUE(s.ReadSystem(true));
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 5);
}

}  // namespace
