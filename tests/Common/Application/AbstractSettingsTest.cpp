/*
 * Tests the settings records (User, System, Navigation, GliderExtended, MapGraphics,
 * MorlaUserName), which are stored as fixed-size little-endian byte images that end in a CRC32.
 * The record tests check defaults at fixed offsets, round trips that keep reserve and
 * uninterpreted bytes, and the bounding of values when random images are decoded. They also test
 * the AbstractSettings service through ImageSettings, an in-memory subclass that uses byte vectors
 * in place of files and the global g_uiNow as its clock. The helpers at the top read fields out of
 * those vectors, and SealedDefault builds the initialised, CRC-sealed image that the default tests
 * compare against.
 */
#include "Common/Application/AbstractSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/CRC/CRC32.h"
#include "support/MemorySettings.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Assembles four bytes low-first into a 32-bit value; off+3 must lie inside b, because operator[]
// does no bounds check.
uint32_t U32At(const Bytes& b, size_t off) {
    return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
           (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
uint16_t U16At(const Bytes& b, size_t off) {
    // The bytes are promoted to int before the shift, so the high byte survives; the cast then
    // keeps 16 bits.
    return static_cast<uint16_t>(b[off] | (b[off + 1] << 8));
}
float F32At(const Bytes& b, size_t off) {
    const uint32_t ui = U32At(b, off);
    float f;
    // memcpy reinterprets the bits without breaking aliasing rules.
    memcpy(&f, &ui, sizeof f);
    return f;
}
// Lets tests compare exact float bit patterns, such as 19.444445f, as integers.
uint32_t Bits(float f) {
    uint32_t ui;
    memcpy(&ui, &f, sizeof ui);
    return ui;
}
std::string TextAt(const Bytes& b, size_t off, size_t n) {
    // Takes n raw bytes including embedded NULs, so padding after a name is compared as well.
    return std::string(reinterpret_cast<const char*>(&b[off]), n);
}
std::string Padded(const char* pc, size_t n) {
    std::string s(pc);
    // Pads with NUL up to n; a text longer than n would be cut.
    s.resize(n, '\0');
    return s;
}
void Fill(Bytes& b, size_t off, size_t n, std::mt19937& gen) {
    for (size_t i = 0; i < n; ++i) {
        // Keeps the low 8 bits of each mt19937 output; fixed seeds make the random images
        // repeatable.
        b[off + i] = static_cast<uint8_t>(gen());
    }
}

template <class A>
Bytes Encode(const A& a) {
    // Prefilling with 0xEE exposes any byte that Encode leaves unwritten, because such a byte
    // stays 0xEE and breaks the comparison.
    Bytes b(A::c_uiSize, 0xEE);
    a.Encode(b.data());
    return b;
}

template <class A>
Bytes SealedDefault() {
    A a;
    a.Initialize();
    Bytes b(A::c_uiSize, 0xEE);
    a.EncodeWithCrc(b.data());
    // After EncodeWithCrc the object's CRC must equal the 32-bit value stored in the last four
    // bytes.
    EXPECT_EQ(a.GetCrc(), U32At(b, A::c_uiSize - 4));
    return b;
}

// --- Default images at the documented offsets ---------------------------------

TEST(SettingsAggregatesTest, UserDefaultImage) {
    const Bytes b = SealedDefault<set::User>();
    // 2100 bytes hold 2096 data bytes plus the CRC computed over them.
    ASSERT_EQ(b.size(), 2100u);
    EXPECT_EQ(U32At(b, 2096), common::CRC32::Calc(b.data(), 2096));

    EXPECT_EQ(F32At(b, 0), 200.0f);
    EXPECT_EQ(TextAt(b, 4, 12), Padded("EMPTY", 12));      // pilot
    EXPECT_EQ(F32At(b, 4 + 52), 85.0f);                   // pilot mass
    EXPECT_EQ(F32At(b, 100), 1.5f);                       // vario filter
    EXPECT_EQ(b[105], 50);                                // range
    EXPECT_EQ(U32At(b, 168), Bits(19.444445f));           // stall speed
    EXPECT_EQ(b[216 + 34], 2);                            // logger interval
    for (size_t k = 0; k < 4; ++k) {
        // Four indicator sets lie 56 bytes apart from 288, and bytes 22 and 23 of each set hold
        // its box counts.
        EXPECT_EQ(b[288 + 56 * k + 22], 2) << k;          // indicator box counts
        EXPECT_EQ(b[288 + 56 * k + 23], 2) << k;
    }
    EXPECT_EQ(b[512], data::indIntegrator);               // navboxes
    // Navbox entries take two bytes: index 8*8+7 = 71 gives (71*2)+1 = 143, so this checks byte
    // 655.
    EXPECT_EQ(b[512 + (8 * 8 + 7) * 2 + 1], data::indLegTime);
    EXPECT_EQ(b[688], 2);                                 // navbox count
    EXPECT_EQ(b[820], 50);                                // voice mix
    EXPECT_EQ(U32At(b, 824), 0x1Eu);                      // voice flags
    EXPECT_EQ(U32At(b, 860), 0x7Fu);                      // pages
    EXPECT_EQ(U32At(b, 864), 0u);
    EXPECT_EQ(b[868], 100);                               // page mapper
    EXPECT_EQ(b[869], 1);
    EXPECT_EQ(U16At(b, 900), 0);
    EXPECT_EQ(TextAt(b, 902, 33), std::string(33, '\0'));  // task file
    EXPECT_EQ(F32At(b, 936), 2000.0f);                    // airspace
    EXPECT_EQ(U32At(b, 960), 0x57CFu);
    EXPECT_EQ(U32At(b, 996), 500000u);                    // show limits
    EXPECT_EQ(U32At(b, 1052), 0xFFF80000u);               // outlines
    EXPECT_EQ(U32At(b, 1112), 0x99F80000u);               // fills
    EXPECT_EQ(U32At(b, 1172), 0u);
    EXPECT_EQ(U32At(b, 1176), 0u);
    EXPECT_EQ(U32At(b, 1308), 0x80020100u);               // thermal assistant
    EXPECT_EQ(U32At(b, 1344), 3u);
    // Four consecutive 32-bit fields, each expected to hold 20000.
    for (size_t off : {1348u, 1352u, 1356u, 1360u}) {
        EXPECT_EQ(U32At(b, off), 20000u) << off;
    }
    EXPECT_EQ(Bytes(b.begin() + 1364, b.begin() + 1372), (Bytes{3, 0, 2, 2, 0, 0, 0, 0}));
    EXPECT_EQ(U32At(b, 1372), 0u);                        // map graphics
    EXPECT_EQ(U32At(b, 1376), 0xFFF800C0u);
    EXPECT_EQ(U32At(b, 1372 + 48), 0xFFF8FCF8u);
    EXPECT_EQ(b[1372 + 60], 1);
    // Default zones: start, finish, turnpoint.
    const struct {
        size_t off;
        uint8_t dir, type;
    } zones[] = {{1472, 2, 0}, {1508, 3, 2}, {1544, 0, 1}};
    for (const auto& z : zones) {
        EXPECT_EQ(U32At(b, z.off), 0u) << z.off;          // type word
        EXPECT_EQ(F32At(b, z.off + 4), 0.0f);             // A21
        EXPECT_EQ(F32At(b, z.off + 8), 5000.0f);          // R1
        // Compared as bits: 1.5707964f is the float nearest π/2.
        EXPECT_EQ(U32At(b, z.off + 12), Bits(1.5707964f));// A1
        EXPECT_EQ(F32At(b, z.off + 16), 0.0f);            // R2
        EXPECT_EQ(F32At(b, z.off + 20), 0.0f);            // A2
        EXPECT_EQ(b[z.off + 24], z.dir);
        EXPECT_EQ(b[z.off + 25], z.type);
    }
    EXPECT_EQ(b[1580], 1);
    EXPECT_EQ(b[1581], 1);
    EXPECT_EQ(b[1586], 0);
    EXPECT_EQ(F32At(b, 1588), 0.0f);
    // The tail from 1592 up to the CRC is 504 zero bytes.
    EXPECT_EQ(Bytes(b.begin() + 1592, b.begin() + 2096), Bytes(504, 0));
}

TEST(SettingsAggregatesTest, SystemDefaultImage) {
    const Bytes b = SealedDefault<set::System>();
    // 1288 data bytes plus the 4-byte CRC.
    ASSERT_EQ(b.size(), 1292u);
    EXPECT_EQ(U32At(b, 1288), common::CRC32::Calc(b.data(), 1288));

    EXPECT_EQ(Bytes(b.begin(), b.begin() + 41), Bytes(41, 0));
    EXPECT_EQ(Bytes(b.begin() + 41, b.begin() + 46), (Bytes{1, 0, 0, 3, 0}));
    EXPECT_EQ(U32At(b, 80), Bits(16.66667f));
    EXPECT_EQ(U32At(b, 96), Bits(66.66667f));
    EXPECT_EQ(F32At(b, 104), 0.0f);
    EXPECT_EQ(F32At(b, 148), 1013.25f);
    EXPECT_EQ(b[160], 1);
    EXPECT_EQ(U32At(b, 164), 31u);
    EXPECT_EQ(U32At(b, 168), 2u);
    EXPECT_EQ(U32At(b, 172), 0u);
    EXPECT_EQ(b[176], 0);
    EXPECT_EQ(b[232], 100);
    EXPECT_EQ(b[237], 5);
    EXPECT_EQ(b[238], 5);
    EXPECT_EQ(U32At(b, 240), 38400u);
    EXPECT_EQ(b[288], 0);  // synchronisation not initialised
    EXPECT_EQ(b[289], 0);
    // A 396-byte run that is zero in the default image.
    EXPECT_EQ(Bytes(b.begin() + 322, b.begin() + 718), Bytes(396, 0));
    EXPECT_EQ(TextAt(b, 751, 8), Padded("EMPTY", 8));
    EXPECT_EQ(TextAt(b, 759, 8), Padded("EMPTY", 8));
    EXPECT_EQ(TextAt(b, 767, 12), Padded("EMPTY", 12));
    EXPECT_EQ(U32At(b, 780), 0u);
}

TEST(SettingsAggregatesTest, NavigationDefaultImage) {
    const Bytes b = SealedDefault<set::Navigation>();
    // 1940 data bytes plus the 4-byte CRC.
    ASSERT_EQ(b.size(), 1944u);
    EXPECT_EQ(U32At(b, 1940), common::CRC32::Calc(b.data(), 1940));

    // Turnpoint after Reset: type word, cleared waypoint part, runway -1 kept.
    EXPECT_EQ(U32At(b, 0), 0u);
    EXPECT_EQ(TextAt(b, 16, 17), std::string(17, '\0'));
    EXPECT_EQ(b[33], 0);
    EXPECT_EQ(U16At(b, 34), 0);
    // The runway field is read as signed 16-bit, so 0xFFFF compares as -1.
    EXPECT_EQ(static_cast<int16_t>(U16At(b, 52)), -1);
    // Task: free points, start and finish zones, count, index, date.
    EXPECT_EQ(TextAt(b, 344 + 12, 12), Padded("NO_NAME", 12));
    EXPECT_EQ(TextAt(b, 344 + 15 * 24 + 12, 12), Padded("NO_NAME", 12));
    // The zone array starts at 728 in 36-byte steps, so zone 1 (at 764) is the start and zone 2
    // (at 800) the finish.
    EXPECT_EQ(U32At(b, 728 + 36), 0u);
    EXPECT_EQ(F32At(b, 728 + 36 + 8), 3000.0f);
    EXPECT_EQ(b[728 + 36 + 24], data::AbstractObsZone::dNext);
    EXPECT_EQ(b[728 + 36 + 25], data::AbstractObsZone::tStart);
    EXPECT_EQ(b[728 + 36 + 27], 1);
    EXPECT_EQ(F32At(b, 728 + 72 + 8), 1000.0f);
    EXPECT_EQ(b[728 + 72 + 25], data::AbstractObsZone::tFinish);
    EXPECT_EQ(b[728 + 15 * 36 + 25], data::AbstractObsZone::tPoint);
    EXPECT_EQ(U16At(b, 1304), 0);
    EXPECT_EQ(U16At(b, 1306), 1);
    // The declaration date is stored as JulianDay's internal 32-bit value.
    EXPECT_EQ(U32At(b, 1308), common::JulianDay(2014, 8, 14).GetInternal());
    EXPECT_EQ(U32At(b, 1312), 0u);
    // Airfields after Reset.
    EXPECT_EQ(b[1316 + 33], data::Waypoint::otAirfield);
    EXPECT_EQ(b[1368 + 33], data::Waypoint::otAirfield);
    EXPECT_EQ(U32At(b, 1420), 0u);
    // 511 zero reserve bytes run from 1429 up to the CRC at 1940.
    EXPECT_EQ(Bytes(b.begin() + 1429, b.begin() + 1940), Bytes(511, 0));
}

TEST(SettingsAggregatesTest, GliderRecordsAndMapGraphics) {
    set::GliderExtended ge;
    ge.Initialize();
    const Bytes g = Encode(ge);
    ASSERT_EQ(g.size(), 144u);
    // The default glider name occupies a 19-byte field at offset 32.
    EXPECT_EQ(TextAt(g, 32, 19), Padded("USER", 19));
    EXPECT_EQ(g[84], 0);
    EXPECT_EQ(g[92], 0);
    EXPECT_EQ(g[98], 0);
    EXPECT_TRUE(!ge.IsCurrentGliderEmpty());
    ge.GetGlider().SetName("");
    // An empty name alone makes the current glider count as empty.
    EXPECT_TRUE(ge.IsCurrentGliderEmpty());
    ge.SetCompId("ABCDEFGH");
    // The competition id keeps 6 characters: "ABCDEFGH" comes back as "ABCDEF".
    EXPECT_STREQ(ge.GetCompId(), "ABCDEF");
    // A competition id alone is enough to make the glider count as non-empty again.
    EXPECT_FALSE(ge.IsCurrentGliderEmpty());

    set::MapGraphics mg;
    mg.Initialize();
    const Bytes m = Encode(mg);
    ASSERT_EQ(m.size(), 100u);
    const uint32_t colours[] = {0xFFF800C0, 0xFF00FC00, 0xFFFFA500, 0xFFF80040, 0xFFF80040,
                                0xFFF80040, 0x99F80040, 0xFF0040F8, 0xFF0040F8, 0x990000F8};
    for (size_t i = 0; i < 10; ++i) {
        // Ten colour words sit at offsets 4 to 40 in 4-byte steps.
        EXPECT_EQ(U32At(m, 4 + 4 * i), colours[i]) << i;
    }
    EXPECT_EQ(U32At(m, 48), 0xFFF8FCF8u);
    EXPECT_EQ(U32At(m, 52), 0xFFF80040u);
    EXPECT_EQ(U32At(m, 56), 0xFF0040F8u);
    EXPECT_EQ(m[60], 1);
    EXPECT_FALSE(mg.IsSyncBugAuto());
    mg.SetSyncBugAutoTSK();
    // SetSyncBugAutoTSK stores 2 in byte 62 and makes IsSyncBugAuto report true.
    EXPECT_EQ(Encode(mg)[62], 2);
    EXPECT_TRUE(mg.IsSyncBugAuto());

    set::MorlaUserName mu;
    mu.SetName("Maximilianus");
    mu.SetSurname("Li");
    Bytes u(24);
    mu.Encode(u.data());
    // A 12-character name fills its 12-byte field with no terminator, yet Decode gives it back
    // whole, so these fields are fixed width.
    EXPECT_EQ(TextAt(u, 0, 12), "Maximilianus");
    EXPECT_EQ(TextAt(u, 12, 12), Padded("Li", 12));
    set::MorlaUserName back;
    back.Decode(u.data());
    EXPECT_STREQ(back.GetName(), "Maximilianus");
    EXPECT_STREQ(back.GetSurname(), "Li");
}

// --- Round trips --------------------------------------------------------------

TEST(SettingsAggregatesTest, UserImageRoundTripKeepsEveryStoredByte) {
    // Reserves, gaps, unset fields, unnamed bits and type words filled with
    // arbitrary bytes: everything but the type words comes back as read.
    std::mt19937 gen(7);
    Bytes image = SealedDefault<set::User>();
    // Ranges the decoder does not interpret; they are filled with random bytes and must come back
    // unchanged.
    const struct {
        size_t off, n;
    } kept[] = {{4 + 64, 32},  {100 + 30, 34}, {164 + 19, 33}, {216 + 35, 1}, {216 + 38, 34},
                {288 + 24, 32}, {512 + 177, 128}, {817, 3},     {823, 1},      {828, 32},
                     {860 + 1, 3},     {864 + 2, 2}, {884, 16},     {935, 1},
                {964, 32},      {996 + 176, 136}, {1308 + 3, 1}, {1312, 32},   {1368, 4},
                {1372 + 47, 1}, {1372 + 64, 36},  {1592, 504}};
    for (const auto& k : kept) {
        Fill(image, k.off, k.n, gen);
    }
    // Bits beyond the named ones in the voice flags (5..31).
    image[824] |= 0xE0;
    // The expected image is copied before the type words are randomised, because Encode writes its
    // own type words rather than the ones read.
    const Bytes expected = image;
    for (size_t off : {1472u, 1508u, 1544u}) {
        Fill(image, off, 4, gen);
    }
    set::User user;
    user.Decode(image.data());
    EXPECT_EQ(Encode(user), expected);
    // The embedded zones still dispatch their own virtual functions.
    data::AbstractObsZone& zone = user.GetTaskGeneral();
    // After raw bytes are decoded over the type words, SetR1 through the base reference must still
    // reach the zone object.
    zone.SetR1(4321.0f);
    EXPECT_EQ(user.GetTaskGeneral().GetR1(), 4321.0f);
}

TEST(SettingsAggregatesTest, ChangedUserAndSystemRoundTrip) {
    set::User user;
    user.Initialize();
    user.SetReserve(321.5f);
    user.GetPilot().SetName("Maximilianus");
    user.GetPilot().Set2ndSurname("Oberhuberbau");
    user.GetPilot().GetMass().SetBallast(80.0f);
    user.GetVarioSc().SetRange(10.0f);
    user.GetIndicators(3).SetNavBoxItem(data::indOAT, 7, true);
    user.GetNavboxes().SetNavBoxItem(settings::ptFlarm, data::indGS, 0, true);
    user.GetVoice().GetVoiceFlags().Set(settings::Voice::sVoiceFlags::bFlTrafic, true);
    user.GetPages().SetNRST(0);
    // Exactly 33 characters fill the field at 902 to 934.
    user.SetTaskFile("a-task-file-name-of-33-characters");
    user.GetAirspace().SetWarning(cub::atTMZ, true);
    user.GetGraphics().SetPenColor(cub::atP, 0x12345678u);
    user.GetThermalAssistant().SetBeepOffset(17);
    user.SetNRSTZoom(12345);
    user.SetThemeColor(9);
    user.GetMapGraphics().SetGraphicFlag(set::gfShowAltitude, true);
    user.GetTaskGeneral().SetR1(1234.0f);
    user.GetTaskStart().SetMoveRadius(55.0f);
    user.SetDisplayTurnpoints(false);
    user.SetClubPilot(true);
    user.SetFgMc(1.5f);
    Bytes a(set::User::c_uiSize);
    user.EncodeWithCrc(a.data());
    // The 33-character file name fills its field without a terminator byte.
    EXPECT_EQ(TextAt(a, 902, 33), "a-task-file-name-of-33-characters");
    EXPECT_EQ(F32At(a, 1544 + 8), 1234.0f);
    // The start zone's move radius sits 32 bytes into its zone record at 1472.
    EXPECT_EQ(F32At(a, 1472 + 32), 55.0f);

    set::User back;
    back.Decode(a.data());
    EXPECT_EQ(Encode(back), a);
    EXPECT_STREQ(back.GetTaskFile(), "a-task-file-name-of-33-characters");
    EXPECT_STREQ(back.GetPilot().GetName(), "Maximilianus");
    // The decoded copy re-encodes byte for byte, so its CRC equals the original's.
    EXPECT_EQ(back.GetCrc(), user.GetCrc());

    set::System sys;
    sys.Initialize();
    sys.SetMc(1.2f);
    sys.SetBugs(0.1f);
    sys.SetUtcOffset(-5400);
    sys.SetActiveGliderIndex(3);
    sys.SetLastElevation(412.0f);
    sys.SetGeneralFlag(set::gfClubMode, true);
    sys.SetTurnpointFile(0, "TP-ONE.CUP");
    // 34 characters are given, so the stored 33 bytes lose the final 's'.
    sys.SetAirspaceFile(3, "a-file-name-with-all-33-characters");
    sys.SetFlarmFile("FLARMNET.FLN");
    sys.SetRegNr("D-1234XY");
    sys.SetCompId("XY");
    sys.SetClass("Open");
    sys.SetAircraftCategory(4);
    sys.GetSync().Initialize();
    Bytes s(set::System::c_uiSize);
    sys.EncodeWithCrc(s.data());
    // -5400 is stored as its 32-bit two's complement.
    EXPECT_EQ(U32At(s, 172), static_cast<uint32_t>(-5400));
    EXPECT_EQ(s[224], 3);
    EXPECT_EQ(TextAt(s, 751, 8), "D-1234XY");
    EXPECT_EQ(TextAt(s, 759, 8), Padded("XY", 8));
    // Airspace file names are 33-byte slots from 454, so slot 3 starts at 553.
    EXPECT_EQ(TextAt(s, 454 + 3 * 33, 33), "a-file-name-with-all-33-character");
    set::System sysBack;
    sysBack.Decode(s.data());
    // The changed System record re-encodes unchanged after decoding.
    EXPECT_EQ(Encode(sysBack), s);
    EXPECT_STREQ(sysBack.GetRegNr(), "D-1234XY");
    EXPECT_STREQ(sysBack.GetCompId(), "XY");
    EXPECT_EQ(sysBack.GetUtcOffset(), -5400);
}


TEST(SettingsAggregatesTest, NavigationRoundTripAndTypeWords) {
    set::Navigation nav;
    nav.Initialize();
    data::Turnpoint& tp = nav.GetActiveTp();
    // A 16-character name fits the 17-byte field at 16 with room for a terminator.
    tp.Set("Sixteen-Chars-Nm", 0.2f, 0.8f, 512.0f);
    tp.SetCode("ABCDE");
    tp.SetType(data::Turnpoint::tAirfieldGlider);
    tp.SetDescription("a description");
    tp.SetPictureName("pic.jpg");
    tp.SetCountry(route::cUnknown);
    tp.SetUserDefined(true);
    data::TaskSimple& tsk = nav.GetActiveTsk();
    ASSERT_TRUE(tsk.InsertTp(2, 0.1f, 0.7f, 300.0f, "TP-A"));
    ASSERT_TRUE(tsk.InsertTp(3, 0.11f, 0.71f, 310.0f, "TP-B"));
    tsk.SetTp(1, 0.09f, 0.69f, 200.0f, "START");
    tsk.GetZone(2).SetR1(500.0f);
    tsk.GetZone(3).SetMoveRadius(40.0f);
    tsk.SetNavigateTp(3);
    data::Airfield& apt = nav.GetActiveApt();
    apt = data::Airfield("Airfield", "EDXY", 0.8f, 0.2f, 400.0f, route::cUnknown, 123.5f, 27,
                         data::Airfield::stPaved, 0x50);
    nav.GetActiveNrst().SetName("Nearest");
    nav.SetTaskTime(3600);
    nav.SetTaskFinishAltOffset(-25.0f);
    nav.SetFlag(set::nfSendAPTFreq, true);

    Bytes a(set::Navigation::c_uiSize);
    nav.EncodeWithCrc(a.data());
    EXPECT_EQ(U32At(a, 1940), common::CRC32::Calc(a.data(), 1940));
    EXPECT_EQ(TextAt(a, 16, 17), Padded("Sixteen-Chars-Nm", 17));
    EXPECT_EQ(a[36], 1);                                  // user flag
    // Bytes 37 to 39 after the user flag are encoded as zero padding.
    EXPECT_EQ(Bytes(a.begin() + 37, a.begin() + 40), Bytes(3, 0));
    EXPECT_EQ(TextAt(a, 44, 6), Padded("ABCDE", 6));
    EXPECT_EQ(U16At(a, 50), data::Turnpoint::tAirfieldGlider);
    EXPECT_EQ(TextAt(a, 56, 13), "a description");
    EXPECT_EQ(TextAt(a, 88, 7), "pic.jpg");
    EXPECT_EQ(TextAt(a, 344 + 2 * 24 + 12, 12), Padded("TP-A", 12));
    EXPECT_EQ(F32At(a, 728 + 2 * 36 + 8), 500.0f);
    EXPECT_EQ(F32At(a, 728 + 3 * 36 + 32), 40.0f);
    // 1304 holds the number of used points (two were inserted) and 1306 the index being navigated.
    EXPECT_EQ(U16At(a, 1304), 2);
    EXPECT_EQ(U16At(a, 1306), 3);
    EXPECT_EQ(F32At(a, 1316 + 40), 123.5f);
    EXPECT_EQ(TextAt(a, 1316 + 44, 5), Padded("EDXY", 5));
    // Runway 27, the surface type (stPaved encodes as 1) and the 0x50 value, in three consecutive
    // bytes.
    EXPECT_EQ(Bytes(a.begin() + 1316 + 49, a.begin() + 1316 + 52), (Bytes{27, 1, 0x50}));
    EXPECT_EQ(TextAt(a, 1368 + 16, 8), Padded("Nearest", 8));
    EXPECT_EQ(U32At(a, 1420), 3600u);
    // nfSendAPTFreq appears as the value 2 in byte 1428.
    EXPECT_EQ(a[1428], 2);

    // Arbitrary type words, padding and reserve: the objects load, still
    // dispatch their virtual functions, and the data comes back unchanged.
    Bytes b = a;
    std::mt19937 gen(11);
    Fill(b, 1429, 511, gen);
    // Snapshotted after the reserve is randomised but before the type words and the padding byte,
    // which Encode rewrites to its own values.
    Bytes expected = b;
    // Type words of the turnpoint, zones 0, 5 and 15, the airfield and the nearest record.
    const size_t typeWords[] = {0, 728 + 0 * 36, 728 + 5 * 36, 728 + 15 * 36, 1316, 1368};
    for (size_t off : typeWords) {
        Fill(b, off, 4, gen);
    }
    // Set after the snapshot, so Encode must write zero there again.
    b[37] = 0x5A;  // padding after the user flag
    set::Navigation back;
    back.Decode(b.data());
    EXPECT_EQ(Encode(back), expected);
    const data::Waypoint& wp = back.GetActiveTp();
    EXPECT_TRUE(wp.IsValid());
    EXPECT_STREQ(wp.GetCode(), "ABCDE");
    data::AbstractObsZone& zone = back.GetActiveTsk().GetZone(3);
    zone.SetR1(700.0f);
    EXPECT_EQ(zone.GetR1(), 700.0f);
    // The airfield is read through its Waypoint base to check the base part decoded correctly.
    EXPECT_STREQ(static_cast<const data::Waypoint&>(back.GetActiveApt()).GetCode(), "EDXY");
    // The count of two comes from the image at 1304, not from recounting.
    EXPECT_EQ(back.GetActiveTsk().GetNrOfTpUsed(), 2);
    EXPECT_STREQ(back.GetActiveTsk().GetTp(3).GetName(), "TP-B");
}

TEST(SettingsAggregatesTest, TaskDeclarationSurvivesTheImage) {
    set::Navigation nav;
    nav.Initialize();
    Bytes a(set::Navigation::c_uiSize);
    nav.Encode(a.data());
    const uint32_t uiDay = common::JulianDay(2023, 7, 1).GetInternal();
    for (int i = 0; i < 4; ++i) {
        // The date and time are written straight into the image at 1308 and 1312, low byte first,
        // bypassing any setter.
        a[1308 + i] = static_cast<uint8_t>(uiDay >> (8 * i));
        a[1312 + i] = static_cast<uint8_t>(43200u >> (8 * i));
    }
    set::Navigation back;
    back.Decode(a.data());
    // GetDeclaraionDate is spelled as the API names it.
    EXPECT_EQ(back.GetActiveTsk().GetDeclaraionDate().GetInternal(), uiDay);
    EXPECT_EQ(back.GetActiveTsk().GetDeclaraionTime(), 43200u);
    EXPECT_EQ(Encode(back), a);
}

TEST(SettingsAggregatesTest, RandomImagesLoadBounded) {
    for (unsigned uiSeed = 1; uiSeed <= 20; ++uiSeed) {
        std::mt19937 gen(uiSeed);
        Bytes u(set::User::c_uiSize);
        Fill(u, 0, u.size(), gen);
        set::User user;
        user.Decode(u.data());
        // Decoding arbitrary bytes must still give consistent zones, bounded indicator codes and
        // text size, and names terminated within their fields.
        EXPECT_TRUE(user.GetTaskStart().IsConsistent());
        EXPECT_TRUE(user.GetTaskFinish().IsConsistent());
        EXPECT_TRUE(user.GetTaskGeneral().IsConsistent());
        for (uint8_t k = 0; k < 4; ++k) {
            for (uint8_t pos = 0; pos < 12; ++pos) {
                EXPECT_LE(user.GetIndicators(k).GetNavBox(pos, true), data::indE_Nrst);
            }
        }
        // Page -1 is included to check a page value below the enumerated range.
        for (int page = -1; page < 13; ++page) {
            EXPECT_LE(user.GetNavboxes().GetNavBox(static_cast<settings::PageType>(page), 3, false),
                      data::indE_Nrst);
        }
        EXPECT_LT(user.GetMapGraphics().GetTextSize(), set::MapGraphics::mtsCount);
        EXPECT_LE(strlen(user.GetPilot().GetName()), 12u);
        EXPECT_LE(strlen(user.GetTaskFile()), 33u);
        Bytes again(set::User::c_uiSize);
        // Encoding the bounded result must not fault.
        user.EncodeWithCrc(again.data());

        Bytes s(set::System::c_uiSize);
        Fill(s, 0, s.size(), gen);
        set::System sys;
        sys.Decode(s.data());
        // Every byte of System round trips even when random; limits such as brightness act in the
        // getters, not in the stored bytes.
        EXPECT_EQ(Encode(sys), s);  // the system record holds no object
        EXPECT_LE(sys.GetLocale().GetAngleFormat(), common::afDMS);
        EXPECT_GE(sys.GetBrightness(), 1);
        // The file list ends at the first nullptr entry.
        for (const char* const* pp = sys.GetTurnpointFiles(); *pp != nullptr; ++pp) {
            EXPECT_LE(strlen(*pp), 33u);
        }

        Bytes n(set::Navigation::c_uiSize);
        Fill(n, 0, n.size(), gen);
        set::Navigation nav;
        nav.Decode(n.data());
        EXPECT_TRUE(nav.GetActiveTsk().IsConsistent());
        EXPECT_LE(nav.GetActiveTp().GetObjectType(), data::Waypoint::otTurnpoint);
        EXPECT_LE(nav.GetActiveTp().GetType(), data::Turnpoint::tEnd);
        EXPECT_LE(strlen(nav.GetActiveTp().GetName()), 16u);
        EXPECT_LE(nav.GetActiveApt().GetSurfaceType(), data::Airfield::stPaved);
        Bytes back(set::Navigation::c_uiSize);
        nav.Encode(back.data());
        // Reserve and trailer survive even a task that had to be reset.
        EXPECT_EQ(Bytes(back.begin() + 1429, back.end()), Bytes(n.begin() + 1429, n.end()));

        Bytes g(set::GliderExtended::c_uiSize);
        Fill(g, 0, g.size(), gen);
        set::GliderExtended ge;
        ge.Decode(g.data());
        // The glider record round trips byte for byte while its getters stay bounded.
        EXPECT_EQ(Encode(ge), g);
        EXPECT_LE(strlen(ge.GetGlider().GetName()), 19u);
        EXPECT_LE(strlen(ge.GetClass()), 6u);
    }
}

TEST(SettingsAggregatesTest, ZeroFillClearsWhatInitializeKeeps) {
    // Every byte is 0xA5; Initialize leaves some fields as read, as the four checks below show, so
    // only ZeroFill followed by Initialize gives back the sealed default.
    Bytes fill(set::System::c_uiSize, 0xA5);
    set::System sys;
    sys.Decode(fill.data());
    sys.Initialize();
    Bytes keep = Encode(sys);
    EXPECT_EQ(keep[288], 0xA5);   // sync
    EXPECT_EQ(keep[718], 0xA5);   // FLARM file
    EXPECT_EQ(keep[224], 0xA5);   // active glider
    EXPECT_EQ(keep[779], 0xA5);   // aircraft category
    sys.ZeroFill();
    sys.Initialize();
    Bytes repaired(set::System::c_uiSize);
    sys.EncodeWithCrc(repaired.data());
    // The repaired image equals the default image byte for byte, CRC included.
    EXPECT_EQ(repaired, SealedDefault<set::System>());

    Bytes ufill(set::User::c_uiSize, 0xA5);
    set::User user;
    user.Decode(ufill.data());
    user.ZeroFill();
    user.Initialize();
    Bytes urepaired(set::User::c_uiSize);
    user.EncodeWithCrc(urepaired.data());
    EXPECT_EQ(urepaired, SealedDefault<set::User>());
}

TEST(SettingsAggregatesTest, FileListsAndBrightness) {
    set::System sys;
    sys.Initialize();
    sys.SetTurnpointFile(0, "A.CUP");
    // The list skips the empty slot and the duplicate, so it holds "A.CUP" and "B.CUP" and then
    // nullptr.
    sys.SetTurnpointFile(1, "");
    sys.SetTurnpointFile(2, "A.CUP");
    sys.SetTurnpointFile(3, "B.CUP");
    // Slot 4 is out of range, so this store is ignored and GetTurnpointFile(4) returns "".
    sys.SetTurnpointFile(4, "C.CUP");  // no fifth slot
    const char* const* pp = sys.GetTurnpointFiles();
    ASSERT_NE(pp[0], nullptr);
    EXPECT_STREQ(pp[0], "A.CUP");
    ASSERT_NE(pp[1], nullptr);
    EXPECT_STREQ(pp[1], "B.CUP");
    EXPECT_EQ(pp[2], nullptr);
    EXPECT_STREQ(sys.GetTurnpointFile(4), "");
    // With no airspace files set, the list starts with nullptr.
    EXPECT_EQ(sys.GetAirspaceFiles()[0], nullptr);

    // Two names equal in their 33 stored characters are one file.
    sys.SetAirspaceFile(0, "a-file-name-with-all-33-characterX");
    sys.SetAirspaceFile(1, "a-file-name-with-all-33-characterY");
    const char* const* pa = sys.GetAirspaceFiles();
    // Both names cut to the same 33 characters, so the second counts as a duplicate and the list
    // holds one entry.
    EXPECT_STREQ(pa[0], "a-file-name-with-all-33-character");
    EXPECT_EQ(pa[1], nullptr);

    sys.SetBrightness(0);
    // Setting 0 is raised to 1 in the record.
    EXPECT_EQ(Encode(sys)[232], 1);
    EXPECT_EQ(sys.GetBrightness(), 1);
    Bytes b = Encode(sys);
    b[232] = 0;
    set::System z;
    z.Decode(b.data());
    // A stored 0 read from an image reports 100 instead.
    EXPECT_EQ(z.GetBrightness(), 100);
    sys.SetBrightness(55);
    EXPECT_EQ(sys.GetBrightness(), 55);

    sys.SetRegNr("ABCDEFGHIJ");
    // The registration keeps 8 characters: "ABCDEFGHIJ" becomes "ABCDEFGH".
    EXPECT_STREQ(sys.GetRegNr(), "ABCDEFGH");
    sys.SetClass("Club");
    EXPECT_EQ(TextAt(Encode(sys), 767, 12), Padded("Club", 12));
}

// --- The settings service -----------------------------------------------------

uint32_t g_uiNow = 1000;
// Handed to the settings service through SetClock; SettingsServiceTest resets g_uiNow to 1000
// before each test because the global is shared between tests.
uint32_t TestClock() {
    return g_uiNow;
}

// An in-memory store: the images it holds stand for the files.
class ImageSettings : public testsupport::MemorySettings {
public:
    ImageSettings() { SetClock(&TestClock); }

    // Counts come from the held images, so only stored users and gliders are reported.
    uint8_t GetUsersCount() override { return static_cast<uint8_t>(users.size()); }
    uint16_t GetSelectableGliderCount() override { return static_cast<uint16_t>(gliders.size()); }

    // Counts every attempt; when bSystemReadable is false it fails before anything is changed.
    bool ReadSystem(bool) override {
        ++iReadSystem;
        if (!bSystemReadable) {
            return false;
        }
        // An empty vector leaves the in-memory System and glider records as they were, which still
        // counts as a successful read.
        if (!system.empty()) {
            m_system.Decode(system.data());
        }
        if (!glider.empty()) {
            m_glider.Decode(glider.data());
        }
        // The polar is rebuilt from the loaded glider with the user-polar masses before the read
        // is recorded.
        UpdatePolar(false);
        m_records.NoteSystemRead();
        return true;
    }
    bool WriteSystem(bool, bool) override {
        ++iWriteSystem;
        // Resized to the exact record size and zeroed before encoding.
        system.assign(set::System::c_uiSize, 0);
        m_system.EncodeWithCrc(system.data());
        return true;
    }
    bool ReadUser(uint8_t byUser, bool bExternal, const char* pFileName, bool) override {
        ++iReadUser;
        const Bytes* p = nullptr;
        if (bExternal) {
            // External images are looked up by file name, with nullptr treated as "".
            auto it = external.find(pFileName != nullptr ? pFileName : "");
            p = it != external.end() ? &it->second : nullptr;
        } else {
            // The active user index changes before the lookup, so it changes even when the user
            // image is missing.
            m_system.SetActiveUserIndex(byUser);
            auto it = users.find(byUser);
            p = it != users.end() ? &it->second : nullptr;
        }
        if (p == nullptr) {
            return false;
        }
        m_user.Decode(p->data());
        m_records.NoteUserRead(byUser, !bExternal);
        return true;
    }
    bool WriteUser(uint8_t byUser, bool bExport, bool) override {
        ++iWriteUser;
        lastWriteUserExport = bExport;
        // Exports are not recorded; internal writes are noted with their success, which is why a
        // failed write is noted before it returns false.
        if (!bExport) {
            m_records.NoteUserWritten(byUser, bUserWritable);
        }
        if (!bUserWritable) {
            return false;
        }
        Bytes b(set::User::c_uiSize);
        m_user.EncodeWithCrc(b.data());
        users[byUser] = b;
        return true;
    }
    bool GetSelectableGlider(uint8_t uiGliderSerial, set::GliderExtended* pGliderData) override {
        requestedGlider = uiGliderSerial;
        // An out-of-range serial fails after being recorded in requestedGlider.
        if (uiGliderSerial >= gliders.size()) {
            return false;
        }
        (pGliderData != nullptr ? pGliderData : &m_gliderExtended)->Decode(gliders[uiGliderSerial].data());
        return true;
    }

    // Reports the record of a successful system read, which ReadSystem sets.
    bool GliderOK() const { return m_records.IsSystemRead(); }
    bool UserOK() const { return m_records.IsUserRead(); }
    bool SelectableOK() const { return m_bSelectableGliderSettingsOK; }
    using set::AbstractSettings::m_gliderExtended;

    Bytes system;
    Bytes glider;
    std::map<uint8_t, Bytes> users;
    std::map<std::string, Bytes> external;
    std::vector<Bytes> gliders;
    bool bSystemReadable = true;
    bool bUserWritable = true;
    bool lastWriteUserExport = false;
    int iReadSystem = 0;
    int iWriteSystem = 0;
    int iReadUser = 0;
    int iWriteUser = 0;
    // -1 until GetSelectableGlider is asked for an entry.
    int requestedGlider = -1;
};

// Builds a sealed User image with the given first pilot and a fixed second pilot "Second Seat" of
// 70 kg.
Bytes UserImage(const char* pcName, const char* pcSurname, float fPilotMass) {
    set::User u;
    u.Initialize();
    u.GetPilot().SetName(pcName);
    u.GetPilot().SetSurname(pcSurname);
    u.GetPilot().GetMass().SetPilot(fPilotMass);
    u.GetPilot().Set2ndName("Second");
    u.GetPilot().Set2ndSurname("Seat");
    u.GetPilot().GetMass().SetSecondPilot(70.0f);
    Bytes b(set::User::c_uiSize);
    u.EncodeWithCrc(b.data());
    return b;
}

class SettingsServiceTest : public ::testing::Test {
protected:
    // g_uiNow is global, so each test starts it again at 1000.
    void SetUp() override { g_uiNow = 1000; }
    ImageSettings s;
};

TEST_F(SettingsServiceTest, ConstructionGivesDefaultsAndTableRowZero) {
    const glider::GliderSimpleDataCon con;
    const glider::GliderSimpleData* p0 = con.GetData(0);
    // A fresh service uses row 0 of the built-in glider table as its polar.
    EXPECT_STREQ(s.GetPolar().GetName(), p0->GetName());
    EXPECT_FLOAT_EQ(s.GetPolar().GetNormalizedA(), p0->GetA() * 771.6049f);
    EXPECT_EQ(s.GetPolar().GetVariableMass(), &s.GetUser().GetPilot().GetMass());
    EXPECT_TRUE(s.IsCurrentUserEmpty());
    EXPECT_EQ(s.GetGlider().GetPolarIndex(), 0);
    EXPECT_EQ(s.GetSystem().GetQnh(), 1013.25f);
    EXPECT_FALSE(s.GliderOK());
    EXPECT_FALSE(s.IsSecondary());

    // The polar follows later changes of the pilot record's masses.
    const float fBefore = s.GetPolar().GetLoadFactor();
    s.SetBallast(100.0f);
    EXPECT_EQ(s.GetBallast(), 100.0f);
    EXPECT_GT(s.GetPolar().GetLoadFactor(), fBefore);

    s.SetVarioVolume(8);
    EXPECT_EQ(s.GetSystem().GetVarioVolume(), 8);
    EXPECT_TRUE(s.CopyCorrupted());
    // An index with no stored profile yields empty names rather than nullptr.
    const set::MorlaUserName* pm = s.GetMorlaUser(3);
    EXPECT_STREQ(pm->GetName(), "");
    EXPECT_STREQ(pm->GetSurname(), "");
}

TEST_F(SettingsServiceTest, ProcessRunsOncePerSecondAndRetries) {
    s.bSystemReadable = false;
    s.users[0] = UserImage("Anna", "Berg", 60.0f);
    for (int i = 0; i < 10; ++i) {  // one second in steps of 100 ms: no pass
        g_uiNow += 100;
        s.Process(true);
    }
    EXPECT_EQ(s.iReadSystem, 0);
    EXPECT_FALSE(s.IsReadTried());
    g_uiNow += 1;
    s.Process(true);
    EXPECT_EQ(s.iReadSystem, 1);
    EXPECT_FALSE(s.GliderOK());
    EXPECT_TRUE(s.IsReadTried());  // and failed
    EXPECT_FALSE(s.IsRead());
    // The user read and the glider-list request both wait for a successful system read.
    EXPECT_EQ(s.iReadUser, 0);          // the user waits for the system file
    EXPECT_EQ(s.requestedGlider, -1);   // and so does the glider-list entry
    // An immediate second call inside the same second does not retry.
    s.Process(true);
    EXPECT_EQ(s.iReadSystem, 1);

    // The system file arrives later with another active glider.
    set::System sys;
    sys.Initialize();
    sys.SetActiveGliderIndex(1);
    s.system.assign(set::System::c_uiSize, 0);
    sys.EncodeWithCrc(s.system.data());
    set::GliderExtended ge;
    ge.Initialize();
    s.gliders.assign(2, Bytes(set::GliderExtended::c_uiSize));
    ge.Encode(s.gliders[0].data());
    ge.GetGlider().SetName("Second glider");
    ge.Encode(s.gliders[1].data());
    s.bSystemReadable = true;
    // After 1001 ms the retry reads the system, then user 0 and glider-list entry 1 (the active
    // glider index) in the same pass.
    g_uiNow += 1001;
    s.Process(true);
    EXPECT_TRUE(s.GliderOK());
    EXPECT_TRUE(s.UserOK());
    EXPECT_TRUE(s.SelectableOK());
    EXPECT_EQ(s.requestedGlider, 1);
    EXPECT_STREQ(s.m_gliderExtended.GetGlider().GetName(), "Second glider");
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Anna");
    // Once read, later passes do not read again: the counts stay at 2 and 1.
    g_uiNow += 5000;
    s.Process(true);
    EXPECT_EQ(s.iReadSystem, 2);
    EXPECT_EQ(s.iReadUser, 1);
}

TEST_F(SettingsServiceTest, SaveOnlyWhatWasRead) {
    // Nothing has been read yet, so saving writes nothing and reports false.
    EXPECT_FALSE(s.SaveSettings(false, false));
    EXPECT_EQ(s.iWriteUser, 0);
    EXPECT_EQ(s.iWriteSystem, 0);

    s.users[0] = UserImage("Anna", "Berg", 60.0f);
    // The system images are empty, so the system read keeps the defaults, and then user 0 is read.
    g_uiNow += 1001;
    s.Process(true);
    ASSERT_TRUE(s.UserOK());
    s.GetUser().SetReserve(333.0f);
    EXPECT_TRUE(s.SaveSettings(false, false));
    EXPECT_EQ(s.iWriteUser, 1);
    EXPECT_EQ(s.iWriteSystem, 1);
    // The reserve sits at offset 0 of the user image.
    EXPECT_EQ(F32At(s.users[0], 0), 333.0f);
    EXPECT_EQ(U32At(s.users[0], 2096), common::CRC32::Calc(s.users[0].data(), 2096));
    // Writing updates the in-memory CRC to the one written.
    EXPECT_EQ(s.GetUser().GetCrc(), U32At(s.users[0], 2096));

    // A failing user write still writes the system files, and reports false.
    s.bUserWritable = false;
    // With user writes failing, the system is still written (count 2) but the result is false.
    EXPECT_FALSE(s.SaveSettings(false, false));
    EXPECT_EQ(s.iWriteSystem, 2);
}

TEST_F(SettingsServiceTest, UpdatePolarFromTableAndUserPolar) {
    const glider::GliderSimpleDataCon con;
    settings::Glider& g = s.GetGlider();

    // Index 200 is out of range, so it is reset to 0 and row 0 is used.
    g.SetPolarIndex(200);
    s.UpdatePolar(true);
    EXPECT_EQ(g.GetPolarIndex(), 0);
    EXPECT_STREQ(s.GetPolar().GetName(), con.GetData(0)->GetName());

    g.SetPolarIndex(2);
    g.SetUserEmpty(333.0f);
    // With true the table's empty mass is used; with false the user's empty mass of 333 overrides
    // it while the reference mass stays from the table.
    s.UpdatePolar(true);
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), con.GetData(2)->GetEmptyMass());
    s.UpdatePolar(false);
    EXPECT_EQ(s.GetPolar().GetEmptyMass(), 333.0f);
    EXPECT_EQ(s.GetPolar().GetReferenceMass(), con.GetData(2)->GetReferenceMass());

    // Any negative index is the user polar, entered in normalised form.
    for (int32_t iIndex : {-1, -5}) {
        // Reinitialised on each pass so the user coefficients are the record's defaults.
        g.Initialize();
        g.SetPolarIndex(iIndex);
        g.SetName("My glider");
        g.SetUserEmpty(300.0f);
        g.SetUserRef(385.0f);
        s.UpdatePolar(false);
        const glider::GliderSimple& p = s.GetPolar();
        EXPECT_STREQ(p.GetName(), "My glider");
        EXPECT_NEAR(p.GetNormalizedA(), 1.71f, 1e-5f);
        EXPECT_NEAR(p.GetNormalizedB(), -2.43f, 1e-5f);
        EXPECT_NEAR(p.GetNormalizedC(), 1.46f, 1e-6f);
        EXPECT_EQ(p.GetWingArea(), 11.0f);
        EXPECT_EQ(p.GetMaxMass(), 450.0f);
        // 300 kg empty + 85 kg pilot = reference mass: 0.74 m/s at 100 km/h.
        EXPECT_NEAR(p.GetSink(100.0f / 3.6f, 0.0f), 0.74f, 1e-4f);
        EXPECT_EQ(p.GetVariableMass(), &s.GetUser().GetPilot().GetMass());
    }

    // A user polar that cannot fly leaves the active polar as it was.
    const float fSink = s.GetPolar().GetSink(30.0f, 0.0f);
    using Setter = void (settings::Glider::*)(float);
    // Each entry pairs a setter with a value that makes the user polar unflyable.
    const struct {
        Setter pfnSet;
        float fBad;
    } aFault[] = {
        {&settings::Glider::SetUserA, 0.0f},      {&settings::Glider::SetUserA, -1.0f},
        {&settings::Glider::SetUserB, 0.0f},      {&settings::Glider::SetUserB, 1.0f},
        {&settings::Glider::SetUserC, 0.0f},      {&settings::Glider::SetUserC, -0.8f},
        {&settings::Glider::SetUserWing, 0.0f},   {&settings::Glider::SetUserWing, -2.0f},
        {&settings::Glider::SetUserEmpty, 0.0f},  {&settings::Glider::SetUserRef, 0.0f},
        {&settings::Glider::SetUserMax, 0.0f},    {&settings::Glider::SetUserRef, std::nanf("")},
        {&settings::Glider::SetUserB, -INFINITY}, {&settings::Glider::SetUserA, 0.71f},
    };
    const settings::Glider flyable = g;
    for (const auto& fault : aFault) {
        // Restored on every pass so that exactly one fault applies at a time.
        g = flyable;
        // The new name would show if a faulty polar were accepted, since the active name must stay
        // "My glider".
        g.SetName("Broken");
        (g.*fault.pfnSet)(fault.fBad);
        s.UpdatePolar(false);
        EXPECT_STREQ(s.GetPolar().GetName(), "My glider") << fault.fBad;
        EXPECT_EQ(s.GetPolar().GetSink(30.0f, 0.0f), fSink) << fault.fBad;
        EXPECT_EQ(s.GetPolar().GetVariableMass(), &s.GetUser().GetPilot().GetMass());
    }
    // After every rejection the active polar still has a positive minimum-sink speed.
    EXPECT_GT(s.GetPolar().GetMinSinkSpeed(), 0.0f);
}

// What a glider can fly: finite, a > 0, b < 0, c > 0, wing area above 0, empty <= reference <=
// maximum mass within 100-999 kg, and at the reference mass a minimum sink of 0.2-3 m/s at
// 30-200 km/h and a best glide of 5-80.
TEST(SettingsAggregatesTest, OnlyAPolarAGliderCanFlyIsUsable) {
    const float fInf = INFINITY;
    const float fNaN = std::nanf("");
    const struct {
        const char* pcWhat;
        float fA, fB, fC;  // normalised
        float fEmpty, fRef, fMax, fWing;
        bool bFlies;
    } aCase[] = {
        {"default", 1.71f, -2.43f, 1.46f, 300, 380, 450, 11, true},
        {"climbs at 171 km/h", 0.71f, -2.43f, 1.46f, 300, 380, 450, 11, false},
        {"climbs at 30 km/h", 0.71f, -0.43f, 0.01f, 300, 380, 450, 11, false},
        {"A infinite", fInf, -2.43f, 1.46f, 300, 380, 450, 11, false},
        {"B infinite", 1.71f, -fInf, 1.46f, 300, 380, 450, 11, false},
        {"C infinite", 1.71f, -2.43f, fInf, 300, 380, 450, 11, false},
        {"A not a number", fNaN, -2.43f, 1.46f, 300, 380, 450, 11, false},
        {"A zero", 0.0f, -2.43f, 1.46f, 300, 380, 450, 11, false},
        {"A negative", -1.0f, -2.43f, 1.46f, 300, 380, 450, 11, false},
        {"B zero", 1.71f, 0.0f, 1.46f, 300, 380, 450, 11, false},
        {"B positive", 1.71f, 1.0f, 1.46f, 300, 380, 450, 11, false},
        {"C zero", 1.71f, -2.43f, 0.0f, 300, 380, 450, 11, false},
        {"C negative", 1.71f, -2.43f, -0.8f, 300, 380, 450, 11, false},
        {"empty mass zero", 1.71f, -2.43f, 1.46f, 0, 380, 450, 11, false},
        {"reference mass zero", 1.71f, -2.43f, 1.46f, 300, 0, 450, 11, false},
        {"reference mass not a number", 1.71f, -2.43f, 1.46f, 300, fNaN, 450, 11, false},
        {"maximum mass zero", 1.71f, -2.43f, 1.46f, 300, 380, 0, 11, false},
        {"maximum mass infinite", 1.71f, -2.43f, 1.46f, 300, 380, fInf, 11, false},
        {"wing area zero", 1.71f, -2.43f, 1.46f, 300, 380, 450, 0, false},
        {"wing area negative", 1.71f, -2.43f, 1.46f, 300, 380, 450, -2, false},
        {"masses of 70000 kg", 1.71f, -2.43f, 1.46f, 70000, 70000, 70000, 11, false},
        {"empty 600 kg over a maximum of 450 kg", 1.71f, -2.43f, 1.46f, 600, 380, 450, 11, false},
        {"empty over the reference mass", 1.71f, -2.43f, 1.46f, 380.1f, 380, 450, 11, false},
        {"maximum 200 kg under the reference 380 kg", 1.71f, -2.43f, 1.46f, 300, 380, 200, 11, false},
        {"reference mass 1e-30 kg", 1.71f, -2.43f, 1.46f, 300, 1e-30f, 450, 11, false},
        {"reference mass 3e38 kg", 1.71f, -2.43f, 1.46f, 300, 3e38f, 450, 11, false},
        {"empty, reference and maximum mass equal", 1.71f, -2.43f, 1.46f, 380, 380, 380, 11, true},
        {"empty mass 100 kg", 1.71f, -2.43f, 1.46f, 100, 380, 450, 11, true},
        {"empty mass 99.9 kg", 1.71f, -2.43f, 1.46f, 99.9f, 380, 450, 11, false},
        {"masses 100 kg", 1.71f, -2.43f, 1.46f, 100, 100, 100, 11, true},
        {"maximum mass 999 kg", 1.71f, -2.43f, 1.46f, 300, 380, 999, 11, true},
        {"maximum mass 999.1 kg", 1.71f, -2.43f, 1.46f, 300, 380, 999.1f, 11, false},
        {"masses 999 kg", 1.71f, -2.43f, 1.46f, 999, 999, 999, 11, true},
        {"min sink 0.19 m/s", 5.0f, -4.0f, 0.99f, 300, 380, 450, 11, false},
        {"min sink 0.21 m/s", 5.0f, -4.0f, 1.01f, 300, 380, 450, 11, true},
        {"min sink 2.9 m/s", 1.0f, -1.2f, 3.26f, 300, 380, 450, 11, true},
        {"min sink 3.1 m/s", 1.0f, -1.2f, 3.46f, 300, 380, 450, 11, false},
        {"min sink at 29 km/h", 1.0f, -0.58f, 1.0841f, 300, 380, 450, 11, false},
        {"min sink at 31 km/h", 1.0f, -0.62f, 1.0961f, 300, 380, 450, 11, true},
        {"min sink at 195 km/h", 1.0f, -3.9f, 4.8025f, 300, 380, 450, 11, true},
        {"min sink at 205 km/h", 1.0f, -4.1f, 5.2025f, 300, 380, 450, 11, false},
        {"best glide 81.6", 5.0f, -6.0f, 2.01f, 300, 380, 450, 11, false},
        {"best glide 79.7", 40.0f, -48.0f, 14.61f, 300, 380, 450, 11, true},
        {"best glide 5.3", 10.0f, -8.0f, 4.4f, 300, 380, 450, 11, true},
        {"best glide 4.75", 10.0f, -7.0f, 4.125f, 300, 380, 450, 11, false},
    };
    for (const auto& c : aCase) {
        settings::Glider g;
        g.Initialize();
        g.SetUserA(c.fA);
        g.SetUserB(c.fB);
        g.SetUserC(c.fC);
        g.SetUserEmpty(c.fEmpty);
        g.SetUserRef(c.fRef);
        g.SetUserMax(c.fMax);
        g.SetUserWing(c.fWing);
        // IsUserPolarUsable is static and judges a Glider record without any service state.
        EXPECT_EQ(c.bFlies, set::AbstractSettings::IsUserPolarUsable(g)) << c.pcWhat;
    }

    // The record's own default, and every built-in type.
    settings::Glider g;
    g.Initialize();
    EXPECT_TRUE(set::AbstractSettings::IsUserPolarUsable(g));
    const glider::GliderSimpleDataCon con;
    for (int i = 0; i < con.GetCount(); ++i) {
        // CanFly must accept each built-in table type.
        EXPECT_TRUE(set::AbstractSettings::CanFly(con.GetData(i)->GetAsGliderSimple())) << con.GetData(i)->GetName();
    }
}

TEST_F(SettingsServiceTest, LoadUserPreservesWhatItIsAskedTo) {
    s.users[5] = UserImage("Other", "Pilot", 99.0f);
    s.users[6] = s.users[5];
    s.GetUser().GetPilot().SetName("Maximilianus");
    s.GetUser().GetPilot().SetSurname("Oberhuberbau");
    s.GetUser().GetPilot().GetMass().SetPilot(77.0f);

    // With the second argument true, the first pilot's name, surname and mass survive the load,
    // while the second pilot comes from profile 5.
    EXPECT_TRUE(s.LoadUser(5, true, false, false, nullptr));
    EXPECT_EQ(s.GetSystem().GetActiveUserIndex(), 5);
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Maximilianus");
    EXPECT_STREQ(s.GetUser().GetPilot().GetSurname(), "Oberhuberbau");
    EXPECT_EQ(s.GetUser().GetPilot().GetMass().GetPilot(), 77.0f);
    EXPECT_STREQ(s.GetUser().GetPilot().Get2ndName(), "Second");  // from the profile
    EXPECT_EQ(s.GetPolar().GetVariableMass(), &s.GetUser().GetPilot().GetMass());

    // Another pilot's profile: his own is not read over what memory holds unstored.
    s.GetUser().GetPilot().Set2ndName("Keep");
    // With the third argument true the second pilot is kept from memory and the first pilot comes
    // from profile 6.
    EXPECT_TRUE(s.LoadUser(6, false, true, false, nullptr));
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Other");
    EXPECT_STREQ(s.GetUser().GetPilot().Get2ndName(), "Keep");
    EXPECT_STREQ(s.GetUser().GetPilot().Get2ndSurname(), "Seat");

    // A failed read still puts the remembered values back.
    s.GetUser().GetPilot().SetName("Zed");
    // Profile 9 does not exist, so the load fails but the remembered first pilot is still put
    // back.
    EXPECT_FALSE(s.LoadUser(9, true, false, false, nullptr));
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Zed");

    // The default arguments load the profile without keeping anything from memory.
    EXPECT_TRUE(s.LoadUser(5));
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Other");
}

TEST_F(SettingsServiceTest, ImportAsSecondPilotOnlyWhenRead) {
    // The empty images still make ReadSystem succeed, which records the system as read.
    ASSERT_TRUE(s.ReadSystem(true));  // the active pilot known
    s.GetUser().GetPilot().SetName("Own");
    s.GetUser().GetPilot().SetSurname("Pilot");
    s.GetUser().GetPilot().GetMass().SetPilot(80.0f);
    s.GetUser().GetPilot().Set2ndName("Old");
    s.GetUser().GetPilot().Set2ndSurname("Second");
    s.GetUser().GetPilot().GetMass().SetSecondPilot(65.0f);
    Bytes before(set::User::c_uiSize);
    s.GetUser().Encode(before.data());

    // A missing file fails and leaves the in-memory user byte for byte unchanged.
    EXPECT_FALSE(s.ImportUser("missing", true, false));
    Bytes after(set::User::c_uiSize);
    s.GetUser().Encode(after.data());
    EXPECT_EQ(after, before);

    s.external["guest"] = UserImage("Guest", "Flyer", 90.0f);
    // Importing as second pilot moves the file's first pilot and mass into the second-pilot fields
    // and keeps our own first pilot.
    EXPECT_TRUE(s.ImportUser("guest", true, false));
    const settings::Pilot& p = s.GetUser().GetPilot();
    EXPECT_STREQ(p.GetName(), "Own");
    EXPECT_STREQ(p.GetSurname(), "Pilot");
    EXPECT_EQ(p.GetMass().GetPilot(), 80.0f);
    EXPECT_STREQ(p.Get2ndName(), "Guest");
    EXPECT_STREQ(p.Get2ndSurname(), "Flyer");
    EXPECT_EQ(p.GetMass().GetSecondPilot(), 90.0f);

    // Preserving the second pilot across a plain import.
    EXPECT_TRUE(s.ImportUser("guest", false, true));
    EXPECT_STREQ(s.GetUser().GetPilot().GetName(), "Guest");
    EXPECT_STREQ(s.GetUser().GetPilot().Get2ndName(), "Guest");
    EXPECT_EQ(s.GetUser().GetPilot().GetMass().GetSecondPilot(), 90.0f);
    // The default import takes everything from the file, so the second name becomes the file's
    // "Second".
    EXPECT_TRUE(s.ImportUser("guest"));
    EXPECT_STREQ(s.GetUser().GetPilot().Get2ndName(), "Second");

    EXPECT_TRUE(s.ExportUser());
    // ExportUser writes with the export flag set, which ImageSettings does not record as an
    // internal write.
    EXPECT_TRUE(s.lastWriteUserExport);
}

}  // namespace
