// Pins every stored settings record image (see ImagePins.h). The checksums were
// taken from the field-by-field codecs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/CommonSettings.h"
#include "support/ImagePins.h"

namespace {

using testsupport::Bytes;
using testsupport::Crc;

// A stored record: Initialize, Encode and Decode over c_uiSize bytes.
template <class R>
struct Record {
    static constexpr size_t c_uiSize = R::c_uiSize;
    static void Initialize(R& r) { r.Initialize(); }
    static void Encode(const R& r, uint8_t* p) { r.Encode(p); }
    static void Decode(R& r, const uint8_t* p) { r.Decode(p); }
};

template <>
struct Record<set::MorlaUserName> {
    static constexpr size_t c_uiSize = set::MorlaUserName::c_uiSize;
    static void Initialize(set::MorlaUserName&) {}
    static void Encode(const set::MorlaUserName& r, uint8_t* p) { r.Encode(p); }
    static void Decode(set::MorlaUserName& r, const uint8_t* p) { r.Decode(p); }
};

// A navigation object held inside the stored images.
template <class R>
struct NavImage {
    static constexpr size_t c_uiSize = R::c_uiImageSize;
    static void Initialize(R&) {}
    static void Encode(const R& r, uint8_t* p) { r.EncodeImage(p); }
    static void Decode(R& r, const uint8_t* p) { r.DecodeImage(p); }
};

using Pin = testsupport::ImagePin;

template <class R, class T = Record<R>>
void ExpectPinned(const Pin& pin) {
    testsupport::ExpectImagePinned<R, T>(pin);
}

TEST(SettingsImageTest, EveryRecordImageStaysAsStored) {
    // clang-format off
    ExpectPinned<settings::Nmea>({"Nmea", {0x2043CDCE, 0x75A393E0, 0x67187F0F, 0x06524280}});
    ExpectPinned<settings::Warnings>({"Warnings", {0x8AE70D41, 0x42C8062C, 0x65F75B2C, 0xF72C2877}});
    ExpectPinned<settings::Inputs>({"Inputs", {0x389BE3EE, 0x9BE13FB7, 0xC5ED7238, 0x595BD463}});
    ExpectPinned<settings::Voice>({"Voice", {0x969F583C, 0xB47D6336, 0xDA3E39E9, 0xFE4FD43C}});
    ExpectPinned<settings::Glider>({"Glider", {0xACC70F4A, 0xF781CB27, 0xE8A42B37, 0x791475AC}});
    ExpectPinned<settings::Event>({"Event", {0x61D7FA95, 0xE54B1E2F, 0x8769C335, 0x7E048278}});
    ExpectPinned<settings::Logger>({"Logger", {0x0ED03329, 0x5B2EA69A, 0x2EA5CA77, 0xBA785135}});
    ExpectPinned<settings::Pilot>({"Pilot", {0xF20FBDF9, 0xBF641DA4, 0x1A63F15C, 0xF4BD5A96}});
    ExpectPinned<settings::Units>({"Units", {0x824C237B, 0x0FB48457, 0xAE0B5473, 0xC9F26F52}});
    ExpectPinned<settings::VarioSc>({"VarioSc", {0x91857E3E, 0xEE5A1863, 0xB63FF1F2, 0xC6BAF7E6}});
    ExpectPinned<settings::ThermalAssistant>({"ThermalAssistant", {0x7331F853, 0x85FD07B3, 0x574986B8, 0xE8E97437}});
    ExpectPinned<settings::Locale>({"Locale", {0x0A436F82, 0x75A393E0, 0x67187F0F, 0x06524280}});
    ExpectPinned<settings::Sync>({"Sync", {0x54248A27, 0xE54B1E2F, 0x8769C335, 0x7E048278}});
    ExpectPinned<settings::Speed>({"Speed", {0x62ACED92, 0x235B61F7, 0xED07BB29, 0xAF8C61F9}});
    ExpectPinned<settings::NavBoxes>({"NavBoxes", {0xE0DD4BDB, 0x78DEA7C0, 0xB151E7A0, 0xB199B0D8}});
    ExpectPinned<settings::Indicators>({"Indicators", {0xE6877BF4, 0x5B9BF634, 0x2017B0E7, 0x200D7CD5}});
    ExpectPinned<settings::Pages>({"Pages", {0xC9D2288E, 0xB47D6336, 0xDA3E39E9, 0xFE4FD43C}});
    ExpectPinned<settings::SettingsAirspace>({"SettingsAirspace", {0x40C68ACA, 0x235B61F7, 0xED07BB29, 0xAF8C61F9}});
    ExpectPinned<settings::SettingsGraphic>({"SettingsGraphic", {0x2BF325AF, 0xDDDEF975, 0x1BB497AF, 0x9BD97B4C}});
    ExpectPinned<set::MapGraphics>({"MapGraphics", {0x727A789E, 0x8EF9189D, 0xB59B6056, 0xB19ADC7D}});
    ExpectPinned<set::User>({"User", {0x2FBE79AB, 0xAD87CC9C, 0x1956747C, 0xD0289A9F}});
    ExpectPinned<set::System>({"System", {0xD8B6AD60, 0x0E66BCCD, 0x9D2C4821, 0xD7DF681A}});
    ExpectPinned<set::Navigation>({"Navigation", {0x10CC8536, 0x09AD4C46, 0xB5DE6626, 0x633928B2}});
    ExpectPinned<set::GliderExtended>({"GliderExtended", {0x390B6978, 0x799534AD, 0xA784883C, 0x292CB4B7}});
    ExpectPinned<set::MorlaUserName>({"MorlaUserName", {0x4640D2B9, 0x0425A3A8, 0xE1D7D95B, 0x49AE48AE}});
    // The navigation objects read their own images as the navigation record does.
    ExpectPinned<data::Turnpoint, NavImage<data::Turnpoint>>({"Turnpoint", {0x41A44AB0, 0xED1DE495, 0xE5539D0E, 0x64EF3013}});
    ExpectPinned<data::Airfield, NavImage<data::Airfield>>({"Airfield", {0x82E7F40B, 0x9C8CF9C9, 0xE7D9B071, 0x2DC7E0FB}});
    ExpectPinned<data::ObsZone, NavImage<data::ObsZone>>({"ObsZone", {0x50DD566C, 0x50DD566C, 0xD1D3331C, 0x50DD566C}});
    ExpectPinned<data::TurnpointSimple, NavImage<data::TurnpointSimple>>({"TurnpointSimple", {0x1B93133B, 0x96F72D33, 0x0FD9B877, 0x2C1E9168}});
    ExpectPinned<data::TaskSimple, NavImage<data::TaskSimple>>({"TaskSimple", {0x38E37A76, 0x86A9A94B, 0x38E37A76, 0x2F7E187C}});
    // clang-format on
}

// A task, turnpoint and airfields set through their own interfaces: the
// patterned images above mostly read back as an initialised task.
set::Navigation FilledNavigation() {
    set::Navigation nav;
    nav.Initialize();
    data::TaskSimple& tsk = nav.GetActiveTsk();
    EXPECT_TRUE(tsk.InsertTp(2, 0.2f, 0.8f, 410.0f, "ALPHA"));
    EXPECT_TRUE(tsk.InsertTp(3, 0.21f, 0.81f, 530.0f, "BRAVOBRAVOBRAVO"));
    tsk.SetTp(1, 0.19f, 0.79f, 300.0f, "START");
    tsk.SetTp(4, 0.19f, 0.79f, 300.0f, "FINISH");
    tsk.GetZone(2).SetR1(3000.0f);
    tsk.GetZone(3).SetMoveRadius(120.0f);
    tsk.GetZone(3).SetMoveRadial(1.25f);
    tsk.SetNavigateTp(2);
    tsk.SetDeclaration(common::JulianDay(2460000u), 3600u);
    data::Turnpoint& tp = nav.GetActiveTp();
    tp.Set("HILLTOP", 0.2f, 0.8f, 812.0f);
    tp.SetCode("HLT");
    tp.SetDescription("Chapel on the ridge");
    tp.SetPictureName("hilltop.jpg");
    tp.SetUserDefined(true);
    nav.GetActiveApt().Set("FIELD", 0.18f, 0.78f, 250.0f);
    nav.GetActiveApt().SetCode("EDXX");
    nav.GetActiveNrst().Set("MEADOW", 0.17f, 0.77f, 260.0f);
    nav.SetTaskTime(5400u);
    nav.SetTaskFinishAltOffset(150.0f);
    nav.SetFlag(set::nfSendAPTFreq, true);
    return nav;
}

TEST(SettingsImageTest, FilledNavigationImageStaysAsStored) {
    set::Navigation nav = FilledNavigation();
    Bytes b(set::Navigation::c_uiSize, 0xEE);
    nav.EncodeWithCrc(b.data());
    // The trailer is the checksum of everything before it.
    const Bytes body(b.begin(), b.end() - 4);
    EXPECT_EQ(nav.GetCrc(), Crc(body));
    EXPECT_EQ(Crc(body), 0x0AEA750Du);

    set::Navigation back;
    back.Decode(b.data());
    Bytes again(set::Navigation::c_uiSize, 0xEE);
    back.Encode(again.data());
    EXPECT_EQ(again, b);
}

// A task point name that fills its 12 bytes reads back terminated (it used to
// be read unterminated, and the name ran into the next field).
TEST(SettingsImageTest, FullTaskPointNameReadsBackTerminated) {
    set::Navigation nav = FilledNavigation();
    Bytes b(set::Navigation::c_uiSize, 0);
    nav.Encode(b.data());
    const size_t uiName = 344 + 2 * 24 + 12;
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(&b[uiName])), "ALPHA");
    for (size_t i = 0; i < 12; ++i) {
        b[uiName + i] = 'X';
    }
    set::Navigation back;
    back.Decode(b.data());
    EXPECT_EQ(std::string(back.GetActiveTsk().GetTp(2).GetName()), std::string(11, 'X'));
    EXPECT_EQ(back.GetActiveTsk().GetNrOfTpUsed(), 2u);
}


// The fields of a record image as the three-way merge takes them: from offset 0
// on, the bytes a change at the offset brings from the changed image.
template <class R>
std::vector<std::pair<size_t, size_t>> MergedFields(const R& r) {
    std::vector<std::pair<size_t, size_t>> vFields;
    const Bytes base(R::c_uiSize, 0);
    for (size_t k = 0; k < R::c_uiSize;) {
        Bytes mine = base;
        mine[k] = 0xFF;
        Bytes theirs(R::c_uiSize);
        for (size_t i = 0; i < R::c_uiSize; ++i) {
            theirs[i] = static_cast<uint8_t>(mine[i] ^ 0x55);
        }
        Bytes merged = theirs;
        // The bits set are those that differ from the image before.
        Bytes set(R::c_uiSize);
        for (size_t i = 0; i < R::c_uiSize; ++i) {
            set[i] = static_cast<uint8_t>(mine[i] ^ base[i]);
        }
        EXPECT_TRUE(settings::MergeMarked(r, mine.data(), set.data(), merged.data()));
        size_t uiEnd = k;
        while (uiEnd < R::c_uiSize && merged[uiEnd] == mine[uiEnd]) {
            ++uiEnd;
        }
        // One field from the changed image, starting at the change; the rest as it was.
        EXPECT_GT(uiEnd, k) << "offset " << k;
        for (size_t i = 0; i < R::c_uiSize; ++i) {
            if (i < k || i >= uiEnd) {
                EXPECT_EQ(merged[i], theirs[i]) << "offset " << k << ", byte " << i;
            }
        }
        if (::testing::Test::HasFailure()) {
            break;
        }
        vFields.emplace_back(k, uiEnd - k);
        k = std::max(uiEnd, k + 1);
    }
    return vFields;
}

// Every byte of every stored aggregate belongs to exactly one field of the merge:
// numbers and flags alone, texts, navigation objects and zones whole.
TEST(SettingsImageTest, TheMergeTakesEachFieldWholeAndNothingBeside) {
    using Field = std::pair<size_t, size_t>;
    auto contains = [](const std::vector<Field>& v, Field f) { return std::find(v.begin(), v.end(), f) != v.end(); };
    set::User user;
    const std::vector<Field> vUser = MergedFields(user);
    EXPECT_TRUE(contains(vUser, {0, 4}));      // reserve
    EXPECT_TRUE(contains(vUser, {900, 2}));    // password
    EXPECT_TRUE(contains(vUser, {902, 33}));   // task file
    EXPECT_TRUE(contains(vUser, {1472, 36}));  // default start zone
    EXPECT_TRUE(contains(vUser, {2096, 4}));   // trailer
    set::Navigation nav;
    const std::vector<Field> vNav = MergedFields(nav);
    EXPECT_TRUE(contains(vNav, {0, 344}));     // active turnpoint
    EXPECT_TRUE(contains(vNav, {344, 972}));   // task
    EXPECT_TRUE(contains(vNav, {1420, 4}));    // task time
    set::System sys;
    EXPECT_FALSE(MergedFields(sys).empty());
    settings::Glider glider;
    EXPECT_FALSE(MergedFields(glider).empty());
}

}  // namespace
