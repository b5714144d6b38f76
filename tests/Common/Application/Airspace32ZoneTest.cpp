/*
 * Checks data::Zone on its own. A zone is built from one entry of a CUB image through
 * cub::Airspace, or from the line-based text parser. The tests cover vertical limits in metres,
 * where a point lies relative to the zone, the CRC-32 signature, deep copies, and the Disable
 * state with its binary record. The fixture keeps the image bytes and the reader alive while a
 * zone is built, and m_as supplies the grid that turns radians into integer vertices.
 * Zone::SetElevation is global, so tests that set it rely on TearDown restoring -1, under which
 * AGL limits come back unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/Airspace32.h"
#include "Common/Application/CUBReader.h"
#include "Common/CRC/CRC32.h"
#include "Common/File/MemoryFile.h"
#include "Common/MathEx.h"
#include "Common/Application/support/CubImage.h"
#include "Common/Application/support/LineAirspaceParser.h"

namespace {

using cubtest::ZoneSpec;

class ZoneTest : public testing::Test {
protected:
    // The elevation is shared by all zones; resetting it keeps one test's ground height out of the
    // next.
    void TearDown() override { data::Zone::SetElevation(-1); }

    // Zone i of an image built from the specs.
    bool Build(const std::vector<ZoneSpec>& vSpec, int i, data::Zone& z) {
        // The image and reader live in members so they outlast this call; rebuilding replaces
        // both.
        m_vImage = cubtest::BuildCub(vSpec);
        m_ca.reset(new cub::Airspace());
        EXPECT_TRUE(m_ca->SetCubBlock(m_vImage.data(), static_cast<uint32_t>(m_vImage.size())));
        return z.CreateFromCub(m_ca.get(), i);
    }

    data::Zone Limits(cub::AltAttr eFloor, uint16_t uiFloor, cub::AltAttr eCeiling, uint16_t uiCeiling) {
        // A 2000 m square at 14 E 46 N in which only the two limits and their kinds vary.
        ZoneSpec s = cubtest::Square("LIMITS", 14.0f, 46.0f, 2000.0f);
        s.m_eFloorAttr = eFloor;
        s.m_uiFloor = uiFloor;
        s.m_eCeilingAttr = eCeiling;
        s.m_uiCeiling = uiCeiling;
        data::Zone z(&m_as);
        EXPECT_TRUE(Build({s}, 0, z));
        return z;
    }

    // A memory file holding the bytes, read from the start.
    static void Load(file::MemoryFile& f, const uint8_t* p, uint32_t n) {
        // Writes the bytes, then rewinds so reading starts at offset 0.
        f.Write(p, n);
        f.Seek(0);
    }

    uint8_t m_abyScratch[64] = {};
    data::Airspace m_as;
    std::vector<uint8_t> m_vImage;
    std::unique_ptr<cub::Airspace> m_ca;
};

TEST_F(ZoneTest, NewZone) {
    // A fresh zone has no outline, so its bounds are zero and no point lies horizontally inside
    // it.
    data::Zone z(&m_as);
    EXPECT_EQ(&m_as, z.GetAirspace());
    EXPECT_STREQ("", z.GetName());
    EXPECT_EQ(0, z.GetPointCount());
    EXPECT_EQ(data::Zone::dtNotDisabled, z.GetDisable().GetType());
    float fL = 1.0f, fT = 1.0f, fR = 1.0f, fB = 1.0f;
    z.GetBoundingRect(fL, fT, fR, fB);
    EXPECT_EQ(0.0f, fL);
    EXPECT_EQ(0.0f, fT);
    EXPECT_EQ(0.0f, fR);
    EXPECT_EQ(0.0f, fB);
    EXPECT_EQ(0u, z.GetRelativePosition(0.0f, 0.0f, 0.0f) & data::Zone::rpHorInside);
}

TEST_F(ZoneTest, CreateFromCubKeepsDistinctGridPoints) {
    ZoneSpec one;
    one.m_sName = "ONE POINT";
    // All three vertices fall on one grid point, leaving a single point, which does not make a
    // valid zone.
    one.m_vVertices = {{0.25f, 0.8f}, {0.25f + 1e-8f, 0.8f}, {0.25f, 0.8f + 1e-8f}};
    ZoneSpec three;
    three.m_sName = "THREE";
    // The second vertex repeats the first in the grid and is dropped.
    three.m_vVertices = {{0.25f, 0.8f}, {0.25f, 0.8f}, {0.2501f, 0.8f}, {0.25f, 0.8001f}};

    data::Zone z(&m_as);
    // Build fails, yet the zone keeps its one collected point.
    EXPECT_FALSE(Build({one, three}, 0, z));
    EXPECT_EQ(1, z.GetPointCount());
    ASSERT_TRUE(Build({one, three}, 1, z));
    EXPECT_STREQ("THREE", z.GetName());
    EXPECT_EQ(3, z.GetPointCount());
    EXPECT_EQ(3, z.GetPolygon().GetCount());
    // After the repeat is dropped, the middle vertex is the third one of the spec.
    EXPECT_EQ(m_as.GetDig(0.2501f, 0.8f), z.GetPolygon()[1]);
    EXPECT_EQ(cub::atCTR, z.GetType());
    EXPECT_EQ(cub::acD, z.GetClass());

    // Grid bounds: top-left is (west, north), bottom-right (east, south).
    EXPECT_EQ(m_as.GetDig(0.25f, 0.8001f), z.GetBoundingRect().GetTopLeft());
    EXPECT_EQ(m_as.GetDig(0.2501f, 0.8f), z.GetBoundingRect().GetBottomRight());
    // 14.32 deg E, 45.84 deg N: one tile.
    ASSERT_EQ(1u, z.GetKeys().size());
    EXPECT_EQ(common::GetKeyLonLatDeg(14, 45), z.GetKeys()[0]);

    // Index 2 is past the two entries and -1 is before the first; a null reader gives nothing to
    // read.
    EXPECT_FALSE(z.CreateFromCub(m_ca.get(), 2));
    EXPECT_FALSE(z.CreateFromCub(m_ca.get(), -1));
    EXPECT_FALSE(z.CreateFromCub(nullptr, 0));
}

TEST_F(ZoneTest, VerticalLimitsInMetres) {
    struct Case {
        cub::AltAttr eAttr;
        uint16_t uiValue;
        int iFloor;
        int iCeiling;
    };
    // FL95 is 2895.6 m, truncated to 2895, and FL500 is 15240 m, but FL600 comes back as the raw
    // 600. Unlimited ignores its value and gives 0 and 20000. With no elevation set, AGL, unknown
    // and NOTAM values pass through unchanged.
    const Case aCase[] = {
        {cub::aaMSL, 1500, 1500, 1500},  {cub::aaFL, 95, 2895, 2895},     {cub::aaFL, 500, 15240, 15240},
        {cub::aaFL, 600, 600, 600},      {cub::aaUnlimited, 7, 0, 20000}, {cub::aaAGL, 300, 300, 300},
        {cub::aaUnknown, 1234, 1234, 1234}, {cub::aaNotam, 50, 50, 50},
    };
    for (const Case& c : aCase) {
        data::Zone z = Limits(c.eAttr, c.uiValue, c.eAttr, c.uiValue);
        int iFloor = -1;
        int iCeiling = -1;
        z.GetVerticalLimits(iFloor, iCeiling);
        EXPECT_EQ(c.iFloor, iFloor) << int(c.eAttr) << " " << c.uiValue;
        EXPECT_EQ(c.iCeiling, iCeiling) << int(c.eAttr) << " " << c.uiValue;
    }
    data::Zone z = Limits(cub::aaAGL, 300, cub::aaAGL, 1000);
    // Ground at 450 m is added to AGL limits: 300 + 450 = 750 and 1000 + 450 = 1450.
    data::Zone::SetElevation(450);
    int iFloor = 0;
    int iCeiling = 0;
    z.GetVerticalLimits(iFloor, iCeiling);
    EXPECT_EQ(750, iFloor);
    EXPECT_EQ(1450, iCeiling);
}

TEST_F(ZoneTest, FlightLevelAbove999IsReportedAsMsl) {
    // FL1000 and above lose the FL kind, FL999 keeps it, and other kinds are left alone.
    EXPECT_EQ(cub::aaMSL, Limits(cub::aaFL, 1000, cub::aaFL, 1200).GetFloorAttr());
    EXPECT_EQ(cub::aaMSL, Limits(cub::aaFL, 1000, cub::aaFL, 1200).GetCeilingAttr());
    EXPECT_EQ(cub::aaFL, Limits(cub::aaFL, 999, cub::aaFL, 999).GetFloorAttr());
    EXPECT_EQ(cub::aaAGL, Limits(cub::aaAGL, 1000, cub::aaMSL, 1200).GetFloorAttr());
}

TEST_F(ZoneTest, IsBelowComparesTheFloorInMetres) {
    // Apart from 0, the argument is compared with the floor in metres, inclusively. FL95 at 2895
    // and MSL 3000 count as below 3000; FL100 at 3048 and MSL 3001 do not.
    EXPECT_TRUE(Limits(cub::aaFL, 100, cub::aaFL, 195).IsBelow(0));      // no limit
    EXPECT_FALSE(Limits(cub::aaFL, 100, cub::aaFL, 195).IsBelow(3000));  // FL100 is 3048 m
    EXPECT_TRUE(Limits(cub::aaFL, 95, cub::aaFL, 195).IsBelow(3000));
    EXPECT_TRUE(Limits(cub::aaMSL, 3000, cub::aaMSL, 4000).IsBelow(3000));
    EXPECT_FALSE(Limits(cub::aaMSL, 3001, cub::aaMSL, 4000).IsBelow(3000));
    data::Zone::SetElevation(2900);
    // Ground at 2900 m lifts the 300 m AGL floor to 3200 m, above 3000.
    EXPECT_FALSE(Limits(cub::aaAGL, 300, cub::aaMSL, 4000).IsBelow(3000));
}

TEST_F(ZoneTest, RelativePosition) {
    data::Zone z = Limits(cub::aaMSL, 1000, cub::aaMSL, 2000);
    const auto c = cubtest::Offset(14.0f, 46.0f, 0.0f, 0.0f);
    const auto out = cubtest::Offset(14.0f, 46.0f, 3000.0f, 0.0f);
    using Z = data::Zone;
    struct Case {
        std::pair<float, float> pos;
        float fAlt;
        uint32_t uiRel;
        int iProx;
    };
    // Altitudes round to the nearest metre: 999.4 is below the 1000 m floor, 999.5 is inside, and
    // 2000.5 is above the 2000 m ceiling. Proximity is 2 inside both ways, 1 inside only
    // horizontally, and 0 outside the outline at any altitude.
    const Case aCase[] = {
        {c, 1500.0f, Z::rpHorInside | Z::rpVerInside, 2},
        {c, 999.4f, Z::rpHorInside | Z::rpBelow, 1},
        {c, 999.5f, Z::rpHorInside | Z::rpVerInside, 2},
        {c, 2000.4f, Z::rpHorInside | Z::rpVerInside, 2},
        {c, 2000.5f, Z::rpHorInside | Z::rpAbove, 1},
        {out, 1500.0f, Z::rpVerInside, 0},
        {out, 500.0f, Z::rpBelow, 0},
    };
    for (const Case& k : aCase) {
        EXPECT_EQ(k.uiRel, z.GetRelativePosition(k.pos.first, k.pos.second, k.fAlt)) << k.fAlt;
        EXPECT_EQ(k.iProx, z.GetProximity(k.pos.first, k.pos.second, k.fAlt)) << k.fAlt;
    }
    // Exactly on the west bound, inside the outline.
    float fL = 0.0f, fT = 0.0f, fR = 0.0f, fB = 0.0f;
    z.GetBoundingRect(fL, fT, fR, fB);
    // The west bound is inclusive; 1e-6 radians further west lies outside.
    EXPECT_EQ(Z::rpHorInside | Z::rpVerInside, z.GetRelativePosition(fL, c.second, 1500.0f));
    EXPECT_EQ(Z::rpVerInside, z.GetRelativePosition(fL - 1e-6f, c.second, 1500.0f));
}

TEST_F(ZoneTest, SignatureIdentifiesNameOutlineAndLimits) {
    ZoneSpec s = cubtest::Square("SIG", 14.0f, 46.0f, 2000.0f);
    data::Zone a(&m_as);
    ASSERT_TRUE(Build({s}, 0, a));

    // The stored identity: CRC-32 of the name, the grid vertices, the four kinds and the two limits.
    common::CRC32 crc;
    // The name's bytes come first, without a terminator.
    crc.Update(reinterpret_cast<const unsigned char*>("SIG"), 3);
    // Feeds the low n bytes of a value, least significant first.
    auto Put = [&crc](uint32_t ui, int n) {
        for (int i = 0; i < n; ++i) {
            crc.Update(static_cast<unsigned char>(ui >> (8 * i)));
        }
    };
    for (int i = 0; i < a.GetPolygon().GetCount(); ++i) {
        Put(static_cast<uint32_t>(a.GetPolygon()[i].GetX()), 4);
        Put(static_cast<uint32_t>(a.GetPolygon()[i].GetY()), 4);
    }
    // Type, class and both limit kinds take 4 bytes each, then floor and ceiling 2 bytes each; 0
    // and 3000 are the square's default limits.
    for (uint32_t ui : {uint32_t(cub::atCTR), uint32_t(cub::acD), uint32_t(cub::aaMSL), uint32_t(cub::aaMSL)}) {
        Put(ui, 4);
    }
    Put(0, 2);
    Put(3000, 2);
    EXPECT_EQ(crc.Get(), a.GetSignature());

    data::Zone b(&m_as);
    ASSERT_TRUE(Build({s}, 0, b));
    EXPECT_EQ(a.GetSignature(), b.GetSignature());
    ZoneSpec t = s;
    t.m_uiCeiling = 3001;
    ASSERT_TRUE(Build({t}, 0, b));
    EXPECT_NE(a.GetSignature(), b.GetSignature());
    t = s;
    t.m_sName = "SIH";
    ASSERT_TRUE(Build({t}, 0, b));
    EXPECT_NE(a.GetSignature(), b.GetSignature());
    // Another grid centre moves the grid vertices, and with them the signature.
    std::vector<uint8_t> vOther = cubtest::BuildCub({s, cubtest::Square("FAR", 16.0f, 47.0f, 100.0f)});
    data::Airspace as2;
    ASSERT_TRUE(as2.CreateFromCub(reinterpret_cast<char*>(vOther.data()), static_cast<uint32_t>(vOther.size()), 1));
    EXPECT_EQ(2, as2.GetZoneCount());
    // Even though SIG is the same square in degrees, no zone of as2 carries a's signature.
    EXPECT_EQ(nullptr, as2.FindBySignature(a.GetSignature()));
}

TEST_F(ZoneTest, CopiesAreDeep) {
    data::Zone a(&m_as);
    ASSERT_TRUE(Build({cubtest::Square("COPY", 14.0f, 46.0f, 2000.0f)}, 0, a));
    data::Zone b(nullptr);
    // Assignment copies the outline, name, signature and owning database, so later edits to a
    // leave b as it was.
    b = a;
    a.RemovePoint(0);
    a.SetName("CHANGED");
    EXPECT_EQ(3, a.GetPointCount());
    EXPECT_EQ(4, b.GetPointCount());
    EXPECT_EQ(4, b.GetPolygon().GetCount());
    EXPECT_STREQ("COPY", b.GetName());
    // Neither RemovePoint nor SetName recomputes the signature.
    EXPECT_EQ(a.GetSignature(), b.GetSignature());
    EXPECT_EQ(&m_as, b.GetAirspace());
    // Out-of-range indices are ignored: -1 and 3, with three points left, remove nothing.
    a.RemovePoint(-1);
    a.RemovePoint(3);
    EXPECT_EQ(3, a.GetPointCount());
    EXPECT_EQ(3, a.GetPolygon().GetCount());
    a.SetName(std::string(100, 'x').c_str());
    EXPECT_EQ(63u, std::strlen(a.GetName()));
}

TEST_F(ZoneTest, CreateFromParser) {
    // AN starts a zone with its name, AY sets the type, AF and AH set floor and ceiling, and DP
    // adds a vertex as longitude and latitude in degrees.
    std::string s =
        "AN Parsed\nAY 2\nAF 1500.5\nAH 70000\nDP 14 46\nDP 14 46\nDP 14.1 46\nDP 14.1 46.1\n"
        "AN Lonely\nAF -3\nAH 2999.4\nDP 15 47\n";
    std::vector<char> vText(s.begin(), s.end());
    vText.push_back('\0');
    cubtest::LineAirspaceParser p;
    p.SetSource(vText.data());
    // iPos carries the read position between calls, so each call yields the next zone.
    int iPos = 0;
    data::Zone z(&m_as);
    ASSERT_TRUE(z.CreateFromParser(&p, iPos));
    EXPECT_STREQ("Parsed", z.GetName());
    EXPECT_EQ(cub::atR, z.GetType());
    // 1500.5 rounds to 1501.
    EXPECT_EQ(1501, z.GetFloor());
    EXPECT_EQ(65535, z.GetCeiling());  // limited to 16 bits
    EXPECT_EQ(3, z.GetPointCount());   // the repeated vertex is dropped
    EXPECT_EQ(m_as.GetDig(common::Rad(14.1f), common::Rad(46.0f)), z.GetPolygon()[1]);
    float fL = 0.0f, fT = 0.0f, fR = 0.0f, fB = 0.0f;
    z.GetBoundingRect(fL, fT, fR, fB);
    EXPECT_FLOAT_EQ(common::Rad(14.0f), fL);
    EXPECT_FLOAT_EQ(common::Rad(46.1f), fT);
    const uint32_t uiFirst = z.GetSignature();

    ASSERT_TRUE(z.CreateFromParser(&p, iPos));
    EXPECT_STREQ("Lonely", z.GetName());
    EXPECT_EQ(0, z.GetFloor());  // negative limits become 0
    // 2999.4 rounds down.
    EXPECT_EQ(2999, z.GetCeiling());
    EXPECT_EQ(1, z.GetPointCount());  // no minimum vertex count
    EXPECT_NE(uiFirst, z.GetSignature());
    // No zone is left, and a null parser is refused.
    EXPECT_FALSE(z.CreateFromParser(&p, iPos));
    EXPECT_FALSE(z.CreateFromParser(nullptr, iPos));
}

TEST_F(ZoneTest, DisableMatchesItsTime) {
    using Z = data::Zone;
    const common::JulianDay jdMonday(2024, 6, 3);
    // Counting from a Monday, offsets 5 and 6 are Saturday and Sunday.
    ASSERT_EQ(common::dMonday, jdMonday.GetDayOfWeek());
    const bool abWeekend[7] = {false, false, false, false, false, true, true};
    for (int i = 0; i < 7; ++i) {
        common::JulianDay jd(jdMonday.GetInternal() + i);
        // dtWeekend matches only those two days, dtWorkDay the other five, dtDisabled every day
        // and dtNotDisabled none.
        EXPECT_EQ(abWeekend[i], Z::Disable(Z::dtWeekend, jd, 0).IsTimeMatching(jd, 0)) << i;
        EXPECT_EQ(!abWeekend[i], Z::Disable(Z::dtWorkDay, jd, 0).IsTimeMatching(jd, 0)) << i;
        EXPECT_TRUE(Z::Disable(Z::dtDisabled, jd, 0).IsTimeMatching(jd, 0));
        EXPECT_FALSE(Z::Disable(Z::dtNotDisabled, jd, 0).IsTimeMatching(jd, 0));
    }
    const common::JulianDay jdEnd(2024, 6, 5);
    // dtDateTime matches up to its end date and time, exclusive. Any earlier day, or 599 on the
    // end date, matches; 600 on that date or the next day does not.
    Z::Disable d(Z::dtDateTime, jdEnd, 600);
    EXPECT_TRUE(d.IsTimeMatching(common::JulianDay(2024, 6, 4), 5000));
    EXPECT_TRUE(d.IsTimeMatching(jdEnd, 599));
    EXPECT_FALSE(d.IsTimeMatching(jdEnd, 600));
    EXPECT_FALSE(d.IsTimeMatching(common::JulianDay(2024, 6, 6), 0));
    // A full disable also silences warnings.
    EXPECT_TRUE(d.IsDisabled(jdEnd, 0));
    EXPECT_TRUE(d.IsWarningDisabled(jdEnd, 0));

    // DisableWarning keeps the type but marks the state warning-only. The zone then counts as
    // enabled, while its warnings stay off until the end time.
    d.DisableWarning(jdEnd, 600);
    EXPECT_EQ(Z::dtDateTime, d.GetType());
    EXPECT_TRUE(d.IsWarningOnly());
    EXPECT_FALSE(d.IsDisabled(jdEnd, 0));
    EXPECT_TRUE(d.IsWarningDisabled(jdEnd, 0));
    EXPECT_FALSE(d.IsWarningDisabled(jdEnd, 600));
    // Set clears the warning-only mark.
    d.Set(Z::dtDisabled, jdEnd, 0);
    EXPECT_FALSE(d.IsWarningOnly());
    EXPECT_TRUE(d.IsDisabled(jdEnd, 0));
}

TEST_F(ZoneTest, DisableRecord) {
    using Z = data::Zone;
    uint8_t aby[64] = {};
    {
        file::MemoryFile f(aby, sizeof aby);
        Z::Disable d;
        d.DisableWarning(common::JulianDay(2460000u), 1234);
        // The current record is 16 bytes, and its first byte holds the version.
        EXPECT_TRUE(d.Write(f));
        EXPECT_EQ(16u, f.GetPos());
    }
    const uint8_t abyExpected[16] = {2, 0, 4, 0, 0x60, 0x89, 0x25, 0, 0xD2, 0x04, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(abyExpected, aby, 16));
    {
        file::MemoryFile f(m_abyScratch, sizeof m_abyScratch);
        Load(f, aby, 16);
        Z::Disable d;
        ASSERT_TRUE(d.Read(f));
        EXPECT_EQ(Z::dtDateTime, d.GetType());
        EXPECT_EQ(2460000u, d.GetDate().GetInternal());
        EXPECT_EQ(1234, d.GetTime());
        EXPECT_TRUE(d.IsWarningOnly());
    }
    // Version 1 has no warning-only field.
    const uint8_t abyV1[12] = {1, 0, 2, 0, 0x60, 0x89, 0x25, 0, 0xD2, 0x04, 0, 0};
    // The version-1 record is 12 bytes long; reading it also clears the warning-only mark set just
    // before.
    std::memcpy(aby, abyV1, sizeof abyV1);
    {
        file::MemoryFile f(m_abyScratch, sizeof m_abyScratch);
        Load(f, aby, 12);
        Z::Disable d;
        d.DisableWarning(common::JulianDay(1u), 1);
        ASSERT_TRUE(d.Read(f));
        EXPECT_EQ(Z::dtWeekend, d.GetType());
        EXPECT_FALSE(d.IsWarningOnly());
    }
    // Version 3 and a record cut short are refused.
    aby[0] = 3;
    {
        file::MemoryFile f(m_abyScratch, sizeof m_abyScratch);
        Load(f, aby, 12);
        Z::Disable d;
        // An unknown version fails.
        EXPECT_FALSE(d.Read(f));
    }
    // Version 2 with only the 12 bytes of version 1 is a record cut short.
    aby[0] = 2;
    {
        file::MemoryFile f(m_abyScratch, sizeof m_abyScratch);
        Load(f, aby, 12);
        Z::Disable d;
        EXPECT_FALSE(d.Read(f));
        // The failed read leaves the record not disabled.
        EXPECT_EQ(Z::dtNotDisabled, d.GetType());
    }
}

}  // namespace
