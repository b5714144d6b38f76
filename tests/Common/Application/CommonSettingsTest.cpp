/*
 * Tests the settings records, each a fixed-size byte image of c_uiSize bytes with Decode to read
 * it, Encode to write it back and Initialize to set defaults. Small helpers read little-endian
 * integers, float bit patterns and fixed-width texts out of encoded images, so that defaults are
 * checked at their exact byte offsets. The tests cover byte-exact round trips of arbitrary images,
 * record sizes, defaults, which bytes Initialize leaves alone, bounded texts, accessors that
 * compute or mask their values, and lookups that map airspace classes and types onto shared
 * switches, limits and colours.
 */
#include "Common/Application/CommonSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t U32At(const Bytes& b, size_t off) {
    // Little-endian: the byte at off is the lowest.
    return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
           (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
uint16_t U16At(const Bytes& b, size_t off) {
    return static_cast<uint16_t>(b[off] | (b[off + 1] << 8));
}
uint32_t Bits(float f) {
    // Floats are compared by their bit pattern, so a default must match exactly and not merely
    // approximately.
    uint32_t ui;
    memcpy(&ui, &f, sizeof ui);
    return ui;
}
std::string TextAt(const Bytes& b, size_t off, size_t n) {
    return std::string(reinterpret_cast<const char*>(&b[off]), n);
}

Bytes RandomImage(size_t n, unsigned uiSeed) {
    // A seeded generator makes every image repeatable between runs.
    std::mt19937 gen(uiSeed);
    Bytes b(n);
    for (uint8_t& by : b) {
        by = static_cast<uint8_t>(gen());
    }
    return b;
}

template <class R>
Bytes Encode(const R& r) {
    // The buffer is filled with 0xEE first, so a byte that Encode skipped would show up in the
    // comparisons.
    Bytes b(R::c_uiSize, 0xEE);
    r.Encode(b.data());
    return b;
}

template <class R>
Bytes DefaultImage() {
    R r;
    r.Initialize();
    return Encode(r);
}

// A record decoded from a filled image, then initialised: what Initialize must
// not touch keeps the fill.
template <class R>
Bytes InitializedOver(uint8_t byFill) {
    Bytes fill(R::c_uiSize, byFill);
    R r;
    r.Decode(fill.data());
    r.Initialize();
    return Encode(r);
}

// Any image, also one with arbitrary enumerations, flags, counts and texts
// without terminator, is decoded and encoded back to the same bytes.
template <class R>
void ExpectImageRoundTrip() {
    // Eight random images, then all-0x00 and all-0xFF. Encode must reproduce each byte exactly,
    // even for values that no setter would write.
    for (unsigned uiSeed = 1; uiSeed <= 8; ++uiSeed) {
        const Bytes image = RandomImage(R::c_uiSize, uiSeed);
        R r;
        r.Decode(image.data());
        EXPECT_EQ(Encode(r), image) << "seed " << uiSeed;
    }
    for (uint8_t by : {uint8_t{0x00}, uint8_t{0xFF}}) {
        const Bytes image(R::c_uiSize, by);
        R r;
        r.Decode(image.data());
        EXPECT_EQ(Encode(r), image);
    }
}

TEST(CommonSettingsTest, EveryRecordImageRoundTripsByteForByte) {
    ExpectImageRoundTrip<settings::Nmea>();
    ExpectImageRoundTrip<settings::Warnings>();
    ExpectImageRoundTrip<settings::Inputs>();
    ExpectImageRoundTrip<settings::Voice>();
    ExpectImageRoundTrip<settings::Glider>();
    ExpectImageRoundTrip<settings::Event>();
    ExpectImageRoundTrip<settings::Logger>();
    ExpectImageRoundTrip<settings::Pilot>();
    ExpectImageRoundTrip<settings::Units>();
    ExpectImageRoundTrip<settings::VarioSc>();
    ExpectImageRoundTrip<settings::ThermalAssistant>();
    ExpectImageRoundTrip<settings::Locale>();
    ExpectImageRoundTrip<settings::Sync>();
    ExpectImageRoundTrip<settings::Speed>();
    ExpectImageRoundTrip<settings::NavBoxes>();
    ExpectImageRoundTrip<settings::Indicators>();
    ExpectImageRoundTrip<settings::Pages>();
    ExpectImageRoundTrip<settings::SettingsAirspace>();
    ExpectImageRoundTrip<settings::SettingsGraphic>();
}

TEST(CommonSettingsTest, RecordSizes) {
    // These sizes fix the layout, and the byte offsets used in the other tests depend on them.
    EXPECT_EQ(settings::Nmea::c_uiSize, 48u);
    EXPECT_EQ(settings::Warnings::c_uiSize, 52u);
    EXPECT_EQ(settings::Inputs::c_uiSize, 37u);
    EXPECT_EQ(settings::Voice::c_uiSize, 40u);
    EXPECT_EQ(settings::Glider::c_uiSize, 84u);
    EXPECT_EQ(settings::Event::c_uiSize, 34u);
    EXPECT_EQ(settings::Logger::c_uiSize, 72u);
    EXPECT_EQ(settings::Pilot::c_uiSize, 96u);
    EXPECT_EQ(settings::Units::c_uiSize, 41u);
    EXPECT_EQ(settings::VarioSc::c_uiSize, 64u);
    EXPECT_EQ(settings::ThermalAssistant::c_uiSize, 36u);
    EXPECT_EQ(settings::Locale::c_uiSize, 48u);
    EXPECT_EQ(settings::Sync::c_uiSize, 34u);
    EXPECT_EQ(settings::Speed::c_uiSize, 60u);
    EXPECT_EQ(settings::NavBoxes::c_uiSize, 305u);
    EXPECT_EQ(settings::Indicators::c_uiSize, 56u);
    EXPECT_EQ(settings::Pages::c_uiSize, 40u);
    EXPECT_EQ(settings::SettingsAirspace::c_uiSize, 60u);
    EXPECT_EQ(settings::SettingsGraphic::c_uiSize, 312u);
}

// --- Defaults at their offsets ------------------------------------------------

TEST(CommonSettingsTest, DefaultsOfTheRecordsOfOneField) {
    const Bytes nmea = DefaultImage<settings::Nmea>();
    EXPECT_EQ(U32At(nmea, 0), 38400u);
    EXPECT_EQ(U32At(nmea, 4), 38400u);
    // Bytes 8 to 12 default to 1 and bytes 13 to 15 to 0.
    EXPECT_EQ(Bytes(nmea.begin() + 8, nmea.begin() + 16), (Bytes{1, 1, 1, 1, 1, 0, 0, 0}));

    const Bytes warn = DefaultImage<settings::Warnings>();
    EXPECT_EQ(U32At(warn, 0), Bits(0.0f));
    EXPECT_EQ(U32At(warn, 4), Bits(19.444445f));
    EXPECT_EQ(U32At(warn, 8), Bits(80.55556f));
    EXPECT_EQ(Bytes(warn.begin() + 12, warn.begin() + 19), (Bytes{1, 1, 0, 1, 0, 0, 0}));

    const Bytes inputs = DefaultImage<settings::Inputs>();
    EXPECT_EQ(Bytes(inputs.begin(), inputs.begin() + 5), (Bytes{1, 0, 0, 3, 0}));

    const Bytes event = DefaultImage<settings::Event>();
    EXPECT_EQ(event[0], 1);
    EXPECT_EQ(event[1], 30);

    const Bytes logger = DefaultImage<settings::Logger>();
    EXPECT_EQ(logger[0], 1);
    EXPECT_EQ(logger[1], 30);
    EXPECT_EQ(logger[34], 2);
    EXPECT_EQ(U16At(logger, 36), 50);

    const Bytes pilot = DefaultImage<settings::Pilot>();
    // Each name field is 12 bytes, padded with zero bytes after the text.
    EXPECT_EQ(TextAt(pilot, 0, 12), std::string("EMPTY\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(TextAt(pilot, 12, 12), std::string("EMPTY\0\0\0\0\0\0\0", 12));
    EXPECT_EQ(U32At(pilot, 48), Bits(0.0f));
    EXPECT_EQ(U32At(pilot, 52), Bits(85.0f));
    EXPECT_EQ(U32At(pilot, 56), Bits(0.0f));
    EXPECT_EQ(U32At(pilot, 60), Bits(0.0f));

    const Bytes vario = DefaultImage<settings::VarioSc>();
    EXPECT_EQ(U32At(vario, 0), Bits(1.5f));
    EXPECT_EQ(Bytes(vario.begin() + 4, vario.begin() + 8), (Bytes{0, 50, 0, 50}));
    EXPECT_EQ(U32At(vario, 8), Bits(33.333336f));
    EXPECT_EQ(U32At(vario, 12), Bits(1.5f));
    EXPECT_EQ(U16At(vario, 16), 20);
    EXPECT_EQ(vario[18], 20);
    EXPECT_EQ(vario[19], 150);
    EXPECT_EQ(vario[28], 1);

    const Bytes ta = DefaultImage<settings::ThermalAssistant>();
    // The whole 32-bit word is compared at once; the ThermalAssistant test reads the same default
    // back through its accessors.
    EXPECT_EQ(U32At(ta, 0), 0x80020100u);

    const Bytes locale = DefaultImage<settings::Locale>();
    EXPECT_EQ(U32At(locale, 0), 31u);
    EXPECT_EQ(U32At(locale, 4), 2u);
    EXPECT_EQ(U32At(locale, 8), 0u);
    EXPECT_EQ(locale[12], 0);

    const Bytes sync = DefaultImage<settings::Sync>();
    EXPECT_EQ(sync[0], 1);
    EXPECT_EQ(sync[1], 1);

    const Bytes speed = DefaultImage<settings::Speed>();
    const float afSpeed[] = {16.66667f, 16.66667f, 25.0f, 45.0f, 66.66667f, 0.0f, 0.0f};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(U32At(speed, i * 4), Bits(afSpeed[i])) << i;
    }

    const Bytes units = DefaultImage<settings::Units>();
    // Every one of the 41 bytes of Units is zero by default.
    EXPECT_EQ(units, Bytes(41, 0));
}

TEST(CommonSettingsTest, GliderDefaultsAndFieldsInitializeKeeps) {
    // Initialize sets bytes 0 to 50 (eight 4-byte values, then a 19-byte name from 32 to 51) and
    // leaves the 0xA5 fill in the remaining 84 - 51 = 33 bytes.
    const Bytes glider = InitializedOver<settings::Glider>(0xA5);
    EXPECT_EQ(U32At(glider, 0), 0u);
    EXPECT_EQ(U32At(glider, 4), Bits(1.71f));
    EXPECT_EQ(U32At(glider, 8), Bits(-2.43f));
    EXPECT_EQ(U32At(glider, 12), Bits(1.46f));
    EXPECT_EQ(U32At(glider, 16), Bits(300.0f));
    EXPECT_EQ(U32At(glider, 20), Bits(380.0f));
    EXPECT_EQ(U32At(glider, 24), Bits(450.0f));
    EXPECT_EQ(U32At(glider, 28), Bits(11.0f));
    EXPECT_EQ(TextAt(glider, 32, 19), std::string("USER", 4) + std::string(15, '\0'));
    // Byte 51, the reserve and the trailer are not set by Initialize.
    EXPECT_EQ(Bytes(glider.begin() + 51, glider.end()), Bytes(84 - 51, 0xA5));
}

TEST(CommonSettingsTest, FieldsInitializeMustNotTouch) {
    const Bytes voice = InitializedOver<settings::Voice>(0xFF);
    EXPECT_EQ(voice[0], 50);
    EXPECT_EQ(voice[1], 50);
    EXPECT_EQ(voice[2], 0);
    EXPECT_EQ(voice[3], 0xFF);  // not set
    // Warning, obstacle, distances set; traffic kept; bits 5..31 cleared.
    EXPECT_EQ(U32At(voice, 4), 0x1Fu);
    EXPECT_EQ(Bytes(voice.begin() + 8, voice.end()), Bytes(32, 0));

    const Bytes voiceZero = InitializedOver<settings::Voice>(0x00);
    EXPECT_EQ(U32At(voiceZero, 4), 0x1Eu);  // a fresh record speaks no traffic

    const Bytes speed = InitializedOver<settings::Speed>(0x5A);
    // Speed sets seven 4-byte values, bytes 0 to 27, and keeps bytes 28 to 59.
    EXPECT_EQ(Bytes(speed.begin() + 28, speed.end()), Bytes(32, 0x5A));

    // Records that zero-fill first keep nothing.
    const Bytes nmea = InitializedOver<settings::Nmea>(0x5A);
    EXPECT_EQ(Bytes(nmea.begin() + 16, nmea.end()), Bytes(32, 0));
    const Bytes warn = InitializedOver<settings::Warnings>(0x5A);
    EXPECT_EQ(Bytes(warn.begin() + 19, warn.end()), Bytes(33, 0));
    const Bytes logger = InitializedOver<settings::Logger>(0x5A);
    EXPECT_EQ(logger[35], 0);
    EXPECT_EQ(logger[38], 0);
    EXPECT_EQ(logger[71], 0);
    const Bytes vario = InitializedOver<settings::VarioSc>(0x5A);
    EXPECT_EQ(Bytes(vario.begin() + 30, vario.end()), Bytes(34, 0));
}

// --- Texts --------------------------------------------------------------------

TEST(CommonSettingsTest, FullLengthNamesReadBackBounded) {
    settings::Pilot pilot;
    pilot.Initialize();
    // A 12-letter name fills the field with no terminator left, yet the getters still return it
    // bounded to 12 characters.
    pilot.SetName("Maximilianus");   // 12 letters
    pilot.SetSurname("Oberhuberbau");  // 12 letters
    pilot.Set2ndName("Anna");
    EXPECT_STREQ(pilot.GetName(), "Maximilianus");
    EXPECT_STREQ(pilot.GetSurname(), "Oberhuberbau");
    pilot.SetName("ThirteenChars");
    // A 13-character name is cut to the 12 the field holds.
    EXPECT_STREQ(pilot.GetName(), "ThirteenChar");

    const Bytes image = Encode(pilot);
    EXPECT_EQ(TextAt(image, 0, 12), "ThirteenChar");
    EXPECT_EQ(TextAt(image, 12, 12), "Oberhuberbau");
    EXPECT_EQ(TextAt(image, 24, 12), std::string("Anna", 4) + std::string(8, '\0'));

    settings::Pilot read;
    read.Decode(image.data());
    EXPECT_STREQ(read.GetName(), "ThirteenChar");
    EXPECT_STREQ(read.GetSurname(), "Oberhuberbau");
    EXPECT_FALSE(read.IsEmpty());

    settings::Glider glider;
    glider.Initialize();
    glider.SetName("ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_STREQ(glider.GetName(), "ABCDEFGHIJKLMNOPQRS");  // 19 characters
    // A null name leaves an empty string.
    glider.SetName(nullptr);
    EXPECT_STREQ(glider.GetName(), "");
}

TEST(CommonSettingsTest, ShorterTextLeavesNoStaleBytes) {
    settings::Pilot pilot;
    pilot.Initialize();
    pilot.SetSurname("Oberhuberbau");
    pilot.SetSurname("Li");
    const Bytes image = Encode(pilot);
    // The shorter surname clears the 10 bytes after it instead of leaving the end of the earlier
    // name behind.
    EXPECT_EQ(TextAt(image, 12, 12), std::string("Li", 2) + std::string(10, '\0'));
    // Changing the surname makes the image differ from the default one.
    EXPECT_TRUE(DefaultImage<settings::Pilot>() != image);
    settings::Pilot empty;
    empty.Initialize();
    EXPECT_TRUE(empty.IsEmpty());
}

// --- Computing accessors ------------------------------------------------------

TEST(CommonSettingsTest, VarioFrequenciesAndRange) {
    settings::VarioSc v;
    v.Initialize();
    EXPECT_EQ(v.GetZeroVarioFrequency(), 500);
    EXPECT_EQ(v.GetNegativeVarioFrequency(), 200);
    EXPECT_EQ(v.GetPositiveVarioFrequency(), 1500);
    v.SetZeroVarioFrequency(1999);
    // The zero-level frequency is stored in tens in byte 7: 1999 is stored as 199 and reads back
    // as 1990.
    EXPECT_EQ(Encode(v)[7], 199);
    EXPECT_EQ(v.GetZeroVarioFrequency(), 1990);
    v.SetPositiveVarioFrequency(2550);
    // 2550 is read back whole.
    EXPECT_EQ(v.GetPositiveVarioFrequency(), 2550);
    v.InitFreq();
    EXPECT_EQ(v.GetZeroVarioFrequency(), 500);

    EXPECT_FLOAT_EQ(v.GetRange(), 5.0f);
    v.SetRange(2.57f);
    // The range is stored in tenths in byte 5, truncated: 2.57 gives 25, and 5.0 gives 50.
    EXPECT_EQ(Encode(v)[5], 25);
    v.SetRange(5.0f);
    EXPECT_EQ(Encode(v)[5], 50);
    EXPECT_EQ(v.GetRange(), 5.0f);
    // Arguments the byte cannot hold neither trap nor leave garbage.
    v.SetRange(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Encode(v)[5], 0);
    v.SetRange(1.0e30f);
    EXPECT_EQ(Encode(v)[5], 0);
    v.SetRange(25.6f);
    EXPECT_EQ(Encode(v)[5], 0);  // 256 wraps in the byte
}

TEST(CommonSettingsTest, ThermalAssistantBitsKeepTheirNeighbours) {
    settings::ThermalAssistant ta;
    ta.Initialize();
    EXPECT_EQ(ta.GetUpper(), 0);
    EXPECT_EQ(ta.GetLower(), 1);
    EXPECT_FALSE(ta.IsTABeep());
    EXPECT_TRUE(ta.IsAutoTA());
    EXPECT_FALSE(ta.IsMCColor());
    EXPECT_TRUE(ta.IsValid());
    EXPECT_EQ(ta.GetBeepOffset(), 0);

    ta.SetTABeep(1);
    ta.SetMCColor(1);
    ta.SetBeepOffset(33);
    // 33 reads back as 1 while 31 is kept whole, so the stored offset ranges over 0 to 31.
    EXPECT_EQ(ta.GetBeepOffset(), 1);
    EXPECT_TRUE(ta.IsTABeep());
    EXPECT_TRUE(ta.IsAutoTA());
    EXPECT_TRUE(ta.IsMCColor());
    EXPECT_TRUE(ta.IsValid());
    // The setters add their bits to the default word without touching the others.
    EXPECT_EQ(ta.GetWord(), 0x80020100u | (7u << 16) | (1u << 19));

    ta.SetAutoTA(2);  // only the lowest bit counts
    EXPECT_FALSE(ta.IsAutoTA());

    // Bits 24..30 (no field) survive every setter.
    Bytes image = Encode(ta);
    // Sets bits 24 to 30 directly in the image, so the setters below must keep them.
    image[3] |= 0x7F;
    settings::ThermalAssistant read;
    read.Decode(image.data());
    read.SetBeepOffset(31);
    read.SetUpper(200);
    read.SetLower(7);
    read.SetTABeep(0);
    EXPECT_EQ(read.GetWord() & 0x7F000000u, 0x7F000000u);
    EXPECT_EQ(read.GetUpper(), 200);
    EXPECT_EQ(read.GetLower(), 7);
    EXPECT_EQ(read.GetBeepOffset(), 31);
}

TEST(CommonSettingsTest, LocaleDefaultsAndBoundedAngleFormat) {
    settings::Locale l;
    l.Initialize();
    EXPECT_EQ(l.GetLanguage(), settings::Locale::English);
    EXPECT_EQ(l.GetAngleFormat(), common::afDMS);
    EXPECT_EQ(l.GetUTCOffset(), 0);
    EXPECT_FALSE(l.IsDST());
    l.SetLocaleFlag(settings::Locale::lfDST, true);
    EXPECT_TRUE(l.IsDST());
    EXPECT_EQ(Encode(l)[12], 1);
    l.SetLocaleFlag(settings::Locale::lfDST, false);
    EXPECT_FALSE(l.IsDST());

    l.SetLanguage(settings::Locale::German);
    l.SetAngleFormat(common::afDM);
    const Bytes image = Encode(l);
    // The stored language and angle format are the raw enumeration values, 42 and 1.
    EXPECT_EQ(U32At(image, 0), 42u);
    EXPECT_EQ(U32At(image, 4), 1u);

    // A stored format outside the list reads as the default.
    Bytes bad = image;
    // Changing bytes 4 and 7 puts the stored angle format outside the enumeration.
    bad[4] = 0x77;
    bad[7] = 0x80;
    settings::Locale read;
    read.Decode(bad.data());
    EXPECT_EQ(read.GetAngleFormat(), common::afDMS);
    // The getter falls back to the default, but the raw value stays stored and is written back
    // unchanged.
    EXPECT_EQ(Encode(read), bad);
}

TEST(CommonSettingsTest, InputsAndVoiceFlags) {
    settings::Inputs in;
    in.Initialize();
    EXPECT_EQ(in.GetInput(3), 3);
    EXPECT_EQ(in.GetInput(5), 0);
    // Inputs 7 and 9 lie outside the stored range, so the image stays the default one.
    in.SetInput(7, 9);  // ignored
    EXPECT_EQ(Encode(in), DefaultImage<settings::Inputs>());

    settings::Voice v;
    v.Initialize();
    settings::Voice::sVoiceFlags& f = v.GetVoiceFlags();
    EXPECT_FALSE(f.IsFlTrafic());
    EXPECT_TRUE(f.IsFlWarning());
    // The unnamed high bits set through SetEmpty survive Clear, which resets only the named flags.
    f.SetEmpty(0x123);
    f.Clear();
    EXPECT_FALSE(f.IsFlWarning());
    EXPECT_EQ(f.GetEmpty(), 0x123u);
    f.Set(settings::Voice::sVoiceFlags::bFlTrafic, true);
    // The unnamed bits sit above bit 4, so 0x123 is stored shifted left by 5, and the traffic flag
    // is bit 0.
    EXPECT_EQ(U32At(Encode(v), 4), (0x123u << 5) | 1u);
}

// --- Layout records -----------------------------------------------------------

TEST(CommonSettingsTest, NavBoxDefaultsAtTheirIndex) {
    using namespace data;
    const Bytes image = DefaultImage<settings::NavBoxes>();
    // Two variants per box and eight boxes per page: for example page 8, position 3, variant 1 is
    // byte (8 * 8 + 3) * 2 + 1 = 135.
    auto at = [&](int page, int pos, int variant) { return image[(page * 8 + pos) * 2 + variant]; };
    struct Row {
        int page;
        uint8_t items[8];
    };
    const Row rows[] = {
        {0, {indIntegrator, indAltitude, indIAS, indIAS, indFlightTime, indFlightLevel, indGforce, indVarioNetto}},
        {1, {0, 0, 0, 0, indIntegrator, indThermalAverage, indThermalMax, indThermalGain}},
        {2, {indDistTPPage, indTRK, indBRGTp, indFGTPPage, indAltitude, indFlightLevel, indIAS, indTAS}},
        {3, {indDistAPTPage, indTRK, indBRGApt, indFGAPTPage, indAltitude, indFlightLevel, indIAS, indTAS}},
        {4, {indDistTSKPage, indTRK, indBRGTsk, indFGTSKPage, indAltitude, indFlightLevel, indFlightTime,
             indLegTime}},
        {5, {0, 0, 0, 0, 0, 0, 0, 0}},
        {6, {0, 0, 0, 0, 0, 0, 0, 0}},
        {7, {0, 0, 0, 0, indFlarmId, indFlarmDist, indFlarmAlt, indFlarmClimb}},
        {9, {0, 0, 0, 0, 0, 0, 0, 0}},
        {10, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        for (int pos = 0; pos < 8; ++pos) {
            EXPECT_EQ(at(r.page, pos, 0), r.items[pos]) << r.page << "/" << pos;
            EXPECT_EQ(at(r.page, pos, 1), r.items[pos]) << r.page << "/" << pos;
        }
    }
    // Page 8 is the only page whose two variants differ.
    const uint8_t nearestVario[8] = {indDistNRSTPage, indTRK, indBRGNrst, indFGNRSTPage,
                                     indE, indE_Nrst, indAltitude, indFlightLevel};
    const uint8_t nearestSC[8] = {indDistNRSTPage, indTRK, indBRGNrst, indFGNRSTPage,
                                  indE, indE_Nrst, indFlightTime, indLegTime};
    for (int pos = 0; pos < 8; ++pos) {
        EXPECT_EQ(at(8, pos, 0), nearestVario[pos]) << pos;
        EXPECT_EQ(at(8, pos, 1), nearestSC[pos]) << pos;
    }
    // Pages 0 to 10 fill 11 * 16 = 176 bytes. Byte 176 holds 2, and the 128 bytes after it are
    // zero, so 177 + 128 = 305.
    EXPECT_EQ(image[176], 2);
    EXPECT_EQ(Bytes(image.begin() + 177, image.end()), Bytes(128, 0));
    // The numeric values the stored bytes rely on.
    EXPECT_EQ(indIntegrator, 26);
    EXPECT_EQ(indE_Nrst, 45);
    EXPECT_EQ(indLastValidForNavBox, 40);
}

TEST(CommonSettingsTest, NavBoxesOutOfRangeReadEmptyAndWriteNothing) {
    settings::NavBoxes nb;
    nb.Initialize();
    const Bytes before = Encode(nb);
    // Pages 11 and -1 and position 8 lie outside the table, so the setter writes nothing.
    nb.SetNavBoxItem(static_cast<settings::PageType>(11), data::indTAS, 0, false);
    nb.SetNavBoxItem(static_cast<settings::PageType>(-1), data::indTAS, 0, false);
    nb.SetNavBoxItem(settings::ptMain, data::indTAS, 8, true);
    EXPECT_EQ(Encode(nb), before);
    EXPECT_EQ(nb.GetNavBox(static_cast<settings::PageType>(11), 0, false), data::indEmpty);
    EXPECT_EQ(nb.GetNavBox(settings::ptMain, 8, false), data::indEmpty);
    EXPECT_EQ(nb.GetNavBox(settings::ptNearest, 6, true), data::indFlightTime);
    // Page 10, position 7, variant 1 is the last slot of the table.
    nb.SetNavBoxItem(static_cast<settings::PageType>(10), data::indOAT, 7, true);
    EXPECT_EQ(nb.GetNavBox(static_cast<settings::PageType>(10), 7, true), data::indOAT);

    // A stored item outside the list reads as an empty box and stays stored.
    Bytes bad = before;
    // 200 lies beyond indLastValidForNavBox.
    bad[0] = 200;
    settings::NavBoxes read;
    read.Decode(bad.data());
    EXPECT_EQ(read.GetNavBox(settings::ptMain, 0, false), data::indEmpty);
    EXPECT_EQ(Encode(read), bad);
}

TEST(CommonSettingsTest, IndicatorsHonourTheBoxCount) {
    settings::Indicators ind;
    ind.Initialize();
    const Bytes image = Encode(ind);
    // Bytes 22 and 23 hold the box count of each variant, 2 by default.
    EXPECT_EQ(image[22], 2);
    EXPECT_EQ(image[23], 2);
    ind.SetNavBoxItem(data::indTAS, 3, false);
    // Boxes are stored from byte 6, two variants per position, so position 3, variant 0 is byte 6
    // + 3 * 2 = 12. A box beyond the count is stored but reads empty until the count reaches 4.
    EXPECT_EQ(Encode(ind)[6 + 3 * 2], data::indTAS);
    EXPECT_EQ(ind.GetNavBox(3, false), data::indEmpty);
    ind.SetNumberOfNavBox(4, false);
    EXPECT_EQ(ind.GetNavBox(3, false), data::indTAS);
    EXPECT_EQ(ind.GetNavBox(3, true), data::indEmpty);

    ind.SetNeedle(5, true);
    EXPECT_EQ(ind.GetNeedle(true), 5);
    // The needle of variant true is stored in byte 5.
    EXPECT_EQ(Encode(ind)[5], 5);

    // A stored count beyond eight never reads past the box table.
    Bytes bad = Encode(ind);
    bad[22] = 255;
    settings::Indicators read;
    read.Decode(bad.data());
    for (uint8_t pos = 8; pos < 255; ++pos) {
        EXPECT_EQ(read.GetNavBox(pos, false), data::indEmpty);
    }
    const Bytes before = Encode(read);
    // The table has eight boxes, so position 8 writes nothing even when the stored count allows
    // more.
    read.SetNavBoxItem(data::indTAS, 8, false);
    EXPECT_EQ(Encode(read), before);
}

TEST(CommonSettingsTest, PagesBitsSenseAndUnnamedBits) {
    settings::Pages p;
    p.Initialize();
    EXPECT_TRUE(p.IsTA());
    EXPECT_TRUE(p.IsFlarm());
    EXPECT_TRUE(p.IsTP());
    EXPECT_TRUE(p.IsTSK());
    EXPECT_TRUE(p.IsGpsInfo());
    EXPECT_TRUE(p.IsAPT());
    EXPECT_TRUE(p.IsNRST());
    EXPECT_TRUE(p.IsAirspace());
    EXPECT_FALSE(p.IsGForce());
    EXPECT_FALSE(p.IsAHRS());
    EXPECT_EQ(p.GetWord(0), 0x7Fu);
    // The page mapping is a 16-byte table at bytes 8 to 23; entry 0 defaults to 100.
    EXPECT_EQ(p.GetMappedPageIndex(0), 100);
    EXPECT_EQ(p.GetMappedPageIndex(5), 5);
    EXPECT_EQ(p.GetMappedPageIndex(21), 5);  // modulo 16

    p.SetAPT(2);  // inverted: any non-zero shows
    EXPECT_TRUE(p.IsAPT());
    p.SetAPT(0);
    EXPECT_FALSE(p.IsAPT());
    p.SetTA(2);  // lowest bit only
    EXPECT_FALSE(p.IsTA());
    p.SetNRST(0);
    EXPECT_FALSE(p.IsNRST());
    // NRST is stored inverted: showing none sets bit 10.
    EXPECT_EQ(p.GetWord(0) & (1u << 10), 1u << 10);
    p.SetGForce(1);
    // GForce is also stored inverted: showing it clears bit 7.
    EXPECT_EQ(p.GetWord(0) & (1u << 7), 0u);
    p.SetAHRS(1);
    EXPECT_FALSE(p.IsAHRS());

    // Word 0 bits 13-31 and word 1 bits 21-31 survive setters and Initialize;
    // Initialize also keeps the reserve.
    Bytes fill(settings::Pages::c_uiSize, 0xFF);
    settings::Pages q;
    q.Decode(fill.data());
    q.SetTA(0);
    q.SetAirspace(1);
    q.Initialize();
    const Bytes image = Encode(q);
    // Initialize sets bits 0 to 6 of word 0, clears bits 7 to 12 and clears bits 0 to 20 of word
    // 1, which gives 0xFFFFE07F and 0xFFE00000 over the 0xFF fill.
    EXPECT_EQ(U32At(image, 0), 0xFFFFE07Fu);
    EXPECT_EQ(U32At(image, 4), 0xFFE00000u);
    EXPECT_EQ(image[8], 100);
    EXPECT_EQ(image[9], 1);
    EXPECT_EQ(image[23], 15);
    // The reserve, bytes 24 to 39, keeps the fill.
    EXPECT_EQ(Bytes(image.begin() + 24, image.end()), Bytes(16, 0xFF));
}

TEST(CommonSettingsTest, AirspaceWarningTableOverClassesAndTypes) {
    settings::SettingsAirspace as;
    as.Initialize();
    // The warning switches are a 32-bit word at byte 24.
    EXPECT_EQ(U32At(Encode(as), 24), 0x57CFu);
    // Defaults by class 0..8.
    const bool classWarn[9] = {false, true, true, true, true, false, false, false, false};
    // By default only classes 1 to 4 warn.
    for (int c = 0; c <= 8; ++c) {
        EXPECT_EQ(as.GetWarning(static_cast<cub::Class>(c)), classWarn[c]) << "class " << c;
    }
    // Defaults by type 0..13: TRA, TMA, CTA, TMZ share the (off) TMZ switch,
    // MATZ is off, unknown, TIZ and end read Other (on).
    const bool typeWarn[14] = {true, true, true, true, true, false, false, true, true, false, true, false, false, true};
    for (int t = 0; t <= 13; ++t) {
        EXPECT_EQ(as.GetWarning(static_cast<cub::Type>(t)), typeWarn[t]) << "type " << t;
    }
    // A and B share one switch; C..F their own.
    as.SetWarning(cub::acB, false);
    EXPECT_FALSE(as.GetWarning(cub::acA));
    as.SetWarning(cub::acE, true);
    EXPECT_TRUE(as.GetWarning(cub::acE));
    EXPECT_FALSE(as.GetWarning(cub::acF));
    // Class 0 and G change nothing.
    const Bytes beforeClass = Encode(as);
    as.SetWarning(cub::acUnknown, false);
    as.SetWarning(cub::acG, true);
    EXPECT_EQ(Encode(as), beforeClass);

    as.SetWarning(cub::atTMA, true);
    EXPECT_TRUE(as.GetWarning(cub::atTRA));
    EXPECT_TRUE(as.GetWarning(cub::atCTA));
    EXPECT_TRUE(as.GetWarning(cub::atTMZ));
    as.SetWarning(cub::atTRA, false);
    EXPECT_FALSE(as.GetWarning(cub::atTMA));
    EXPECT_FALSE(as.GetWarning(cub::atTMZ));

    // TIZ is warned only through Other; setting TIZ does nothing, unknown does.
    const Bytes beforeTIZ = Encode(as);
    as.SetWarning(cub::atTIZ, false);
    as.SetWarning(cub::atEnd, false);
    EXPECT_EQ(Encode(as), beforeTIZ);
    EXPECT_TRUE(as.GetWarning(cub::atTIZ));
    as.SetWarning(cub::atUnknown, false);
    EXPECT_FALSE(as.GetWarning(cub::atTIZ));
    EXPECT_FALSE(as.GetWarning(cub::atEnd));
    EXPECT_FALSE(as.GetWarning(static_cast<cub::Type>(200)));

    // Unused flag bits and the reserve survive.
    Bytes fill(settings::SettingsAirspace::c_uiSize, 0xC3);
    settings::SettingsAirspace q;
    q.Decode(fill.data());
    q.SetWarning(cub::atCTR, false);
    // Turning off CTR clears bit 6 and leaves every other fill bit.
    EXPECT_EQ(U32At(Encode(q), 24), 0xC3C3C3C3u & ~(1u << 6));
    q.Initialize();
    const Bytes image = Encode(q);
    // Initialize rewrites the six values before the word and the word itself, and keeps the
    // reserve from byte 28 on.
    EXPECT_EQ(U32At(image, 0), Bits(2000.0f));
    EXPECT_EQ(U32At(image, 4), Bits(100.0f));
    EXPECT_EQ(U32At(image, 8), 0u);
    EXPECT_EQ(U32At(image, 12), 300u);
    EXPECT_EQ(U32At(image, 16), Bits(15000.0f));
    EXPECT_EQ(U32At(image, 20), Bits(500.0f));
    EXPECT_EQ(U32At(image, 24), 0x57CFu);
    EXPECT_EQ(Bytes(image.begin() + 28, image.end()), Bytes(32, 0xC3));
}

TEST(CommonSettingsTest, GraphicDefaultsAndLookups) {
    settings::SettingsGraphic g;
    g.Initialize();
    const Bytes image = Encode(g);
    // Fourteen show limits at bytes 0 to 55, then fifteen pen colours at bytes 56 to 115 and
    // fifteen brush colours at bytes 116 to 175.
    const int32_t show[14] = {500000, 500000, 200000, 20000, 20000, 500000, 100000,
                              100000, 100000, 100000, 50000,  50000,  50000,  100000};
    const uint32_t col[15] = {0xFFF80000, 0xFFF800C0, 0xFFF87C00, 0xFF00FC00, 0xFF00FCB8,
                              0xE5F80000, 0xF0FF0000, 0xFFF80000, 0xFFF80000, 0xFF00FCB8,
                              0xFF3800F8, 0xFF505450, 0xFF505450, 0xFF00FC00, 0xFFFFFF80};
    const uint32_t N = 0xFFFFFFFE;
    const uint32_t fill[15] = {0x99F80000, N, N, N, N, 0xB2F80000, 0x64FF0000, 0x7FF800C0,
                               0x99F8BC00, N, N, N, N, N, 0x808000FF};
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(static_cast<int32_t>(U32At(image, i * 4)), show[i]) << i;
    }
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(U32At(image, 56 + i * 4), col[i]) << i;
        EXPECT_EQ(U32At(image, 116 + i * 4), fill[i]) << i;
    }

    EXPECT_EQ(g.GetShowLimit(cub::acB), 500000);
    EXPECT_EQ(g.GetShowLimit(cub::acD), 200000);
    // Class G has a show limit of 0, but its colours are taken from the Other slot.
    EXPECT_EQ(g.GetShowLimit(cub::acG), 0);
    EXPECT_EQ(g.GetPenColor(cub::acG), 0xFF00FC00u);  // Other
    EXPECT_EQ(g.GetBrushColor(cub::acEnd), 0xFFFFFFFEu);
    EXPECT_EQ(g.GetShowLimit(cub::atCTA), 50000);  // TMZ group
    EXPECT_EQ(g.GetPenColor(cub::atD), 0xFFF80000u);
    EXPECT_EQ(g.GetBrushColor(cub::atD), 0x7FF800C0u);
    EXPECT_EQ(g.GetBrushColor(cub::atR), 0x99F8BC00u);
    EXPECT_EQ(g.GetPenColor(cub::atTMA), 0xFF3800F8u);
    EXPECT_EQ(g.GetShowLimit(cub::atTIZ), 100000);  // Other

    // Zone colours by type unless the type is unknown, else by class.
    EXPECT_EQ(g.GetZonePenColor(cub::acC, cub::atCTR), 0xE5F80000u);
    EXPECT_EQ(g.GetZonePenColor(cub::acC, cub::atUnknown), 0xFFF800C0u);
    EXPECT_EQ(g.GetZoneBrushColor(cub::acA, cub::atUnknown), 0x99F80000u);
    EXPECT_EQ(g.GetZoneBrushColor(cub::acG, cub::atUnknown), 0xFFFFFFFEu);

    // Setters: TIZ and values above 12 ignored by the show limit; type 0 is Other.
    g.SetShowLimit(cub::atTIZ, 1);
    g.SetShowLimit(cub::atEnd, 2);
    EXPECT_EQ(g.GetShowLimit(cub::atUnknown), 100000);
    g.SetShowLimit(cub::atUnknown, 3);
    EXPECT_EQ(g.GetShowLimit(cub::atTIZ), 3);
    // Colour setters put unknown, TIZ and end into Other.
    g.SetPenColor(cub::atEnd, 0x11223344u);
    EXPECT_EQ(g.GetPenColor(cub::acG), 0x11223344u);
    g.SetBrushColor(cub::atTIZ, 0x55667788u);
    EXPECT_EQ(g.GetBrushColor(cub::atUnknown), 0x55667788u);
    // Class setters ignore classes without a group.
    const Bytes before = Encode(g);
    g.SetPenColor(cub::acG, 1);
    g.SetBrushColor(cub::acUnknown, 1);
    g.SetShowLimit(cub::acEnd, 1);
    EXPECT_EQ(Encode(g), before);
    // A and B share one show limit, so setting A changes what B reads.
    g.SetShowLimit(cub::acA, 7);
    EXPECT_EQ(g.GetShowLimit(cub::acB), 7);

    // GetAlphaColor replaces only the top byte: 0x12345678 with 0x9A gives 0x9A345678.
    EXPECT_EQ(settings::SettingsGraphic::GetAlphaColor(0x12345678u, 0x9A), 0x9A345678u);

    // Initialize keeps the hide fields and the reserve.
    Bytes filled(settings::SettingsGraphic::c_uiSize, 0x3C);
    settings::SettingsGraphic q;
    q.Decode(filled.data());
    q.Initialize();
    const Bytes qi = Encode(q);
    // Over a 0x3C fill, Initialize writes the first 176 bytes exactly as in the default image and
    // keeps the other 312 - 176 = 136 bytes.
    EXPECT_EQ(Bytes(qi.begin(), qi.begin() + 176), Bytes(image.begin(), image.begin() + 176));
    EXPECT_EQ(Bytes(qi.begin() + 176, qi.end()), Bytes(312 - 176, 0x3C));
}

}  // namespace
