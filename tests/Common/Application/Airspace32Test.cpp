/*
 * Exercises data::Airspace as a zone database built from CUB images made by cubtest::BuildCub.
 * Most tests drive CreateFromCub, which is called again and again and reads a share of the file
 * per call until it returns true. They pin down that stepwise contract: the old content is cleared
 * before reading, progress and zone counts advance with each call, and area queries return nothing
 * until loading or clearing ends. Further tests cover appending with signature-based duplicate
 * rejection, radius, tile-key and rectangle queries, and aggregate bounds. The last ones cover the
 * disabled-zone record, which is written from one database and applied by signature to another.
 */
#include "Common/Application/Airspace32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Common/File/MemoryFile.h"
#include "Common/MathEx.h"
#include "Common/Application/support/CubImage.h"

namespace {

using cubtest::ZoneSpec;

// n small zones on a grid of 0.01 degrees from (14, 46).
std::vector<char> GridImage(int n, const char* pchPrefix = "Z") {
    std::vector<ZoneSpec> v;
    for (int i = 0; i < n; ++i) {
        char ach[16];
        std::snprintf(ach, sizeof ach, "%s%04d", pchPrefix, i);
        // Zones are laid out 40 to a row, with i % 40 as the column and i / 40 as the row. Zone
        // 999 of 1000 thus sits in column 39, row 24, at 14.39 E 46.24 N, the north-east corner
        // that LoadsInSteps relies on.
        v.push_back(cubtest::Square(ach, 14.0f + (i % 40) * 0.01f, 46.0f + (i / 40) * 0.01f, 300.0f));
    }
    const std::vector<uint8_t> w = cubtest::BuildCub(v);
    return std::vector<char>(w.begin(), w.end());
}

std::vector<char> Image(const std::vector<ZoneSpec>& v) {
    const std::vector<uint8_t> w = cubtest::BuildCub(v);
    return std::vector<char>(w.begin(), w.end());
}

bool Load(data::Airspace& as, std::vector<char>& v, uint32_t uiSteps = 1) {
    // Calls CreateFromCub until it reports completion. The failure flag ends the loop early, and
    // the 100000 bound turns a load that never finishes into false instead of a hang.
    for (int i = 0; i < 100000; ++i) {
        if (as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), uiSteps)) {
            return true;
        }
        if (as.HasCreateFailed()) {
            return false;
        }
    }
    return false;
}

std::vector<std::string> Names(const data::ConPZone& v) {
    std::vector<std::string> vs;
    for (const data::Zone* p : v) {
        vs.push_back(p->GetName());
    }
    // Sorting makes the comparison independent of the order in which queries return zones.
    std::sort(vs.begin(), vs.end());
    return vs;
}

TEST(Airspace32Test, LoadsInSteps) {
    // 1000 zones over 10 steps give 100 zones per call, so nine calls stay incomplete and the
    // tenth finishes.
    std::vector<char> v = GridImage(1000);
    data::Airspace as;
    EXPECT_EQ(0, as.GetCreateCubProgress());
    std::vector<int> vProgress;
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 10)) << i;
        EXPECT_TRUE(as.IsLoading());
        EXPECT_EQ((i + 1) * 100, as.GetZoneCount());
        vProgress.push_back(as.GetCreateCubProgress());
    }
    // The figures match clearing as the first half of the progress and reading as the second:
    // after 100 of 1000 zones, 50 + 50 * 100 / 1000 = 55; after 900, 50 + 45 = 95.
    EXPECT_EQ(55, vProgress.front());
    EXPECT_EQ(95, vProgress.back());

    // While loading, areas give nothing; signatures answer from what is there.
    data::ConPZone vZone;
    // 900 zones are already present, yet the area query finds nothing because loading has not
    // finished.
    as.GetZones(common::Rad(14.0f), common::Rad(46.0f), 5000.0f, vZone);
    EXPECT_TRUE(vZone.empty());
    EXPECT_TRUE(as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 10));
    EXPECT_FALSE(as.IsLoading());
    EXPECT_EQ(1000, as.GetZoneCount());
    EXPECT_EQ(100, as.GetCreateCubProgress());
    as.GetZones(common::Rad(14.0f), common::Rad(46.0f), 5000.0f, vZone);
    EXPECT_FALSE(vZone.empty());

    // The grid is centred on the middle of the header's bounds.
    const auto sw = cubtest::Offset(14.0f, 46.0f, -300.0f, -300.0f);
    // Zone 999 sits at 14.39 E 46.24 N; adding its 300 m half-size gives the north-east corner of
    // the header's bounds, just as sw is the south-west one.
    const auto ne = cubtest::Offset(14.39f, 46.24f, 300.0f, 300.0f);
    EXPECT_NEAR((sw.first + ne.first) / 2.0f, as.GetLonC(), 1e-5f);
    EXPECT_NEAR((sw.second + ne.second) / 2.0f, as.GetLatC(), 1e-5f);
    EXPECT_EQ(gui::Point(0, 0), as.GetDig(as.GetLonC(), as.GetLatC()));
    // A step of 0.001 radians maps to about 6371 grid units on each axis, with east as positive X
    // and south as negative Y.
    const gui::Point pt = as.GetDig(as.GetLonC() + 0.001f, as.GetLatC() - 0.001f);
    EXPECT_NEAR(6371, pt.GetX(), 1);
    EXPECT_NEAR(-6371, pt.GetY(), 1);
}

TEST(Airspace32Test, EveryStepLoadsAtLeastOneItem) {
    // With five zones and ten steps, each call still adds one zone, so four calls stay incomplete
    // and the fifth completes.
    std::vector<char> v = GridImage(5);
    data::Airspace as;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 10));
        EXPECT_EQ(i + 1, as.GetZoneCount());
    }
    EXPECT_TRUE(as.CreateFromCub(v.data(), static_cast<uint32_t>(v.size()), 10));
    // A step count of 0 is one step.
    std::vector<char> w = GridImage(7, "W");
    // This single call also clears the five zones of the previous file, then reads all seven W
    // zones.
    EXPECT_TRUE(as.CreateFromCub(w.data(), static_cast<uint32_t>(w.size()), 0));
    EXPECT_EQ(7, as.GetZoneCount());
    // An empty file loads at once (after the clearing step).
    std::vector<char> e = Image({});
    // The first call only clears the seven W zones and returns false; the second finds nothing to
    // read and completes.
    EXPECT_FALSE(as.CreateFromCub(e.data(), static_cast<uint32_t>(e.size()), 3));
    EXPECT_TRUE(as.CreateFromCub(e.data(), static_cast<uint32_t>(e.size()), 3));
    EXPECT_EQ(0, as.GetZoneCount());
    EXPECT_EQ(100, as.GetCreateCubProgress());
}

TEST(Airspace32Test, ClearingRunsInStepsOf200) {
    std::vector<char> v = GridImage(450);
    data::Airspace as;
    // All 450 zones lie near 14 E 46 N, so the single tile key below reaches every one of them.
    ASSERT_TRUE(Load(as, v));
    ASSERT_EQ(450, as.GetZoneCount());
    const data::VecKey vKeys = {common::GetKeyLonLatDeg(14, 46)};
    data::ConPZone vZone;
    as.GetZones(vKeys, vZone);
    EXPECT_EQ(450u, vZone.size());

    // Each Clear(200) removes up to 200 zones: 450 leaves 250, then 50, then 0. Even the call that
    // empties the database returns false.
    const int aiLeft[3] = {250, 50, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(as.Clear(200));
        EXPECT_EQ(aiLeft[i], as.GetZoneCount());
        // No query reaches a zone while the clearing runs.
        as.GetZones(vKeys, vZone);
        EXPECT_TRUE(vZone.empty());
        as.GetZones(common::Rad(14.1f), common::Rad(46.1f), 20000.0f, vZone);
        EXPECT_TRUE(vZone.empty());
    }
    // Only the call after the database is empty reports completion, and later calls keep returning
    // true.
    EXPECT_TRUE(as.Clear(200));
    EXPECT_TRUE(as.Clear(200));
}

TEST(Airspace32Test, ReloadClearsTheOldContentFirst) {
    std::vector<char> v = GridImage(450);
    std::vector<char> w = GridImage(10, "W");
    data::Airspace as;
    ASSERT_TRUE(Load(as, v));
    // Four clearing steps (the last one also reads the new file), then the rest.
    const int aiProgress[3] = {12, 25, 37};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(as.CreateFromCub(w.data(), static_cast<uint32_t>(w.size()), 2));
        EXPECT_EQ(aiProgress[i], as.GetCreateCubProgress());
    }
    // The fourth call ends the clearing at 50 and, in the same call, reads 5 of the 10 W zones,
    // adding half of the remaining 50 to reach 75.
    EXPECT_FALSE(as.CreateFromCub(w.data(), static_cast<uint32_t>(w.size()), 2));
    EXPECT_EQ(75, as.GetCreateCubProgress());
    EXPECT_EQ(5, as.GetZoneCount());
    EXPECT_TRUE(as.CreateFromCub(w.data(), static_cast<uint32_t>(w.size()), 2));
    EXPECT_EQ(10, as.GetZoneCount());
    EXPECT_EQ(100, as.GetCreateCubProgress());
}

TEST(Airspace32Test, UnreadableFileIsReportedAndLeavesAnEmptyDatabase) {
    std::vector<char> v = GridImage(3);
    data::Airspace as;
    ASSERT_TRUE(Load(as, v));
    const uint32_t uiChange = as.GetChangeCount();
    // Dropping the last byte makes the image unreadable. The database is emptied, and the change
    // count differs from before.
    std::vector<char> bad(v.begin(), v.end() - 1);
    EXPECT_FALSE(as.CreateFromCub(bad.data(), static_cast<uint32_t>(bad.size()), 1));
    EXPECT_TRUE(as.HasCreateFailed());
    EXPECT_FALSE(as.IsLoading());
    EXPECT_EQ(0, as.GetZoneCount());
    EXPECT_NE(uiChange, as.GetChangeCount());
    // A null buffer with a nonzero size fails the same way.
    EXPECT_FALSE(as.CreateFromCub(nullptr, 1000, 1));
    EXPECT_TRUE(as.HasCreateFailed());
    // A good file loaded afterwards clears the failure flag.
    EXPECT_TRUE(Load(as, v, 2));
    EXPECT_FALSE(as.HasCreateFailed());
    EXPECT_EQ(3, as.GetZoneCount());
}

TEST(Airspace32Test, AppendingKnownZonesAddsNothing) {
    std::vector<char> v = GridImage(20);
    data::Airspace as;
    ASSERT_TRUE(Load(as, v));

    // Between StartCreating and FinishCreating, Append adds a whole image in one call. The same 20
    // zones again carry known signatures and are all skipped, yet the call returns true.
    as.StartCreating(false);
    std::vector<char> again = GridImage(20);
    EXPECT_TRUE(as.Append(again.data(), static_cast<uint32_t>(again.size()), data::iftCUB));
    EXPECT_EQ(20, as.GetZoneCount());
    as.FinishCreating();

    // Text kinds have no parser in the system; other kinds add nothing either.
    as.StartCreating(false);
    char achText[] = "AN Zone\nDP 1 2\n";
    EXPECT_TRUE(as.Append(achText, sizeof achText - 1, data::iftOpenTXT));
    EXPECT_TRUE(as.Append(achText, sizeof achText - 1, data::iftInvalid));
    EXPECT_EQ(20, as.GetZoneCount());
    as.FinishCreating();

    // A damaged image appends nothing.
    as.StartCreating(false);
    // The first 300 bytes of a valid image are refused.
    std::vector<char> bad(v.begin(), v.begin() + 300);
    EXPECT_FALSE(as.Append(bad.data(), static_cast<uint32_t>(bad.size()), data::iftCUB));
    as.FinishCreating();

    // In steps, next to the present zones.
    std::vector<char> w = GridImage(4, "W");
    as.StartCreating(false);
    // With two steps, the four W zones arrive two per call, added beside the existing 20.
    EXPECT_FALSE(as.AppendInSteps(w.data(), static_cast<uint32_t>(w.size()), 2));
    EXPECT_TRUE(as.IsLoading());
    EXPECT_TRUE(as.AppendInSteps(w.data(), static_cast<uint32_t>(w.size()), 2));
    as.FinishCreating();
    EXPECT_EQ(24, as.GetZoneCount());
    EXPECT_EQ(100, as.GetCreateCubProgress());
}

TEST(Airspace32Test, AppendZoneCopiesIt) {
    std::vector<char> v = GridImage(2);
    data::Airspace as;
    ASSERT_TRUE(Load(as, v));
    data::ConPZone vAll;
    as.GetZones(common::Rad(14.0f), common::Rad(46.0f), 10000.0f, vAll);
    ASSERT_EQ(2u, vAll.size());
    // A copy of a stored zone has the same signature, so Append refuses it.
    data::Zone z(*vAll[0]);
    EXPECT_FALSE(as.Append(z));
    z.SetAirspace(nullptr);
    z.SetName("OTHER");
    // The signature was not recomputed by SetName: the copy is still a duplicate.
    EXPECT_FALSE(as.Append(z));

    data::Airspace other;
    // Appending to another database stores a separate copy bound to that database, found by the
    // same signature through both FindBySignature and GetZone.
    ASSERT_TRUE(other.Append(*vAll[0]));
    data::Zone* p = other.FindBySignature(vAll[0]->GetSignature());
    ASSERT_NE(nullptr, p);
    EXPECT_NE(vAll[0], p);
    EXPECT_EQ(&other, p->GetAirspace());
    EXPECT_EQ(p, other.GetZone(vAll[0]->GetSignature()));
    EXPECT_EQ(1, other.GetZoneCount());
}

TEST(Airspace32Test, RadiusAroundATileCornerFindsEveryZoneOnce) {
    // Four zones, one in each tile around 15 E 46 N, one across the corner, one far.
    std::vector<ZoneSpec> vSpec = {
        cubtest::Square("SW", 14.99f, 45.99f, 300.0f), cubtest::Square("SE", 15.01f, 45.99f, 300.0f),
        cubtest::Square("NW", 14.99f, 46.01f, 300.0f), cubtest::Square("NE", 15.01f, 46.01f, 300.0f),
        cubtest::Square("CORNER", 15.0f, 46.0f, 500.0f), cubtest::Square("FAR", 15.5f, 46.5f, 300.0f),
        // In a corner tile, but outside the radius' rectangle.
        cubtest::Square("OUTSIDE", 15.6f, 46.01f, 300.0f)};
    std::vector<char> v = Image(vSpec);
    data::Airspace as;
    ASSERT_TRUE(Load(as, v));
    ASSERT_EQ(7, as.GetZoneCount());

    data::ConPZone vZone;
    // The 3000 m radius around the shared corner reaches the four neighbours and CORNER. CORNER
    // spans all four tiles yet comes back once, while FAR and OUTSIDE lie tens of kilometres away.
    as.GetZones(common::Rad(15.0f), common::Rad(46.0f), 3000.0f, vZone);
    EXPECT_EQ((std::vector<std::string>{"CORNER", "NE", "NW", "SE", "SW"}), Names(vZone));
    EXPECT_EQ(5u, vZone.size());

    // The key query returns what the tiles hold, each zone once.
    const data::VecKey vKeys = {common::GetKeyLonLatDeg(14, 45), common::GetKeyLonLatDeg(15, 45),
                                common::GetKeyLonLatDeg(14, 46), common::GetKeyLonLatDeg(15, 46)};
    // The tile query does no distance check, so FAR and OUTSIDE, both in tile 15 E 46 N, come back
    // as well.
    as.GetZones(vKeys, vZone);
    EXPECT_EQ((std::vector<std::string>{"CORNER", "FAR", "NE", "NW", "OUTSIDE", "SE", "SW"}), Names(vZone));

    // A rectangle touching only the north-east zone's corner.
    const auto ne = cubtest::Offset(15.01f, 46.01f, 300.0f, 300.0f);
    // The rectangle begins exactly at the north-east corner of NE's square, so touching bounds
    // count as overlap.
    as.GetZones(ne.first, ne.second, ne.first + 0.001f, ne.second + 0.001f, vZone);
    EXPECT_EQ((std::vector<std::string>{"NE"}), Names(vZone));
}

TEST(Airspace32Test, Parameters) {
    data::Airspace as;
    float fL = 1.0f, fT = 1.0f, fR = 1.0f, fB = 1.0f, fW = 1.0f, fH = 1.0f;
    int iMax = 1;
    // An empty database reports zero for every bound, size and vertex count, overwriting the
    // preset 1.0 and 1.
    as.GetParameters(fL, fT, fR, fB, fW, fH, iMax);
    EXPECT_EQ(0.0f, fL + fT + fR + fB + fW + fH);
    EXPECT_EQ(0, iMax);

    ZoneSpec tri;
    tri.m_sName = "TRI";
    // Vertex pairs are longitude and latitude in radians.
    tri.m_vVertices = {{0.25f, 0.80f}, {0.26f, 0.80f}, {0.25f, 0.83f}};
    ZoneSpec quad;
    quad.m_sName = "QUAD";
    quad.m_vVertices = {{0.24f, 0.81f}, {0.245f, 0.81f}, {0.245f, 0.815f}, {0.24f, 0.815f}};
    std::vector<char> v = Image({tri, quad});
    ASSERT_TRUE(Load(as, v));
    // Left, top, right and bottom span both outlines, but fW and fH are the widest and tallest
    // single zone. TRI gives 0.26 - 0.25 = 0.01 and 0.83 - 0.80 = 0.03, while the overall span is
    // 0.02 wide. iMax is QUAD's four vertices.
    as.GetParameters(fL, fT, fR, fB, fW, fH, iMax);
    EXPECT_NEAR(0.24f, fL, 2e-6f);
    EXPECT_NEAR(0.83f, fT, 2e-6f);
    EXPECT_NEAR(0.26f, fR, 2e-6f);
    EXPECT_NEAR(0.80f, fB, 2e-6f);
    EXPECT_NEAR(0.01f, fW, 4e-6f);
    EXPECT_NEAR(0.03f, fH, 4e-6f);
    EXPECT_EQ(4, iMax);

    char ach[8] = {};
    int iSize = 99;
    // Save is refused and reports zero bytes.
    EXPECT_FALSE(as.Save(ach, iSize, "NAME"));
    EXPECT_EQ(0, iSize);
}

// ---------------------------------------------------------------------------
// Disabled zones

class DisabledZonesTest : public testing::Test {
protected:
    void SetUp() override {
        // Four 500 m squares lie 0.1 degrees apart; three get a disable state, and ACTIVE keeps
        // none.
        m_v = Image({cubtest::Square("WEEKEND", 14.0f, 46.0f, 500.0f), cubtest::Square("ALWAYS", 14.1f, 46.0f, 500.0f),
                     cubtest::Square("ACTIVE", 14.2f, 46.0f, 500.0f), cubtest::Square("WARN", 14.3f, 46.0f, 500.0f)});
        ASSERT_TRUE(Load(m_as, m_v));
        Find("WEEKEND")->SetDisable(data::Zone::Disable(data::Zone::dtWeekend, m_jdWednesday, 0));
        Find("ALWAYS")->SetDisable(data::Zone::Disable(data::Zone::dtDisabled, m_jdWednesday, 0));
        data::Zone::Disable d;
        // WARN is disabled for warnings only, until the Wednesday at time 5000.
        d.DisableWarning(m_jdWednesday, 5000);
        Find("WARN")->SetDisable(d);
    }

    // Finds a zone by name through a 40 km radius query, which covers all four squares from 14.0
    // to 14.3 E. A miss fails the test and yields nullptr.
    data::Zone* Find(const char* pchName, data::Airspace* pAS = nullptr) {
        data::ConPZone v;
        (pAS != nullptr ? pAS : &m_as)->GetZones(common::Rad(14.0f), common::Rad(46.0f), 40000.0f, v);
        for (data::Zone* p : v) {
            if (std::string(p->GetName()) == pchName) {
                return p;
            }
        }
        ADD_FAILURE() << pchName;
        return nullptr;
    }

    std::vector<char> m_v;
    data::Airspace m_as;
    const common::JulianDay m_jdWednesday{2024, 6, 5};
    uint8_t m_aby[4096] = {};
};

TEST_F(DisabledZonesTest, RecordHoldsTheZonesDisabledAtThatMoment) {
    // GetDisabledZones appends, so the preset null entry stays first and is erased before names
    // are compared.
    data::ConPZone v(1, nullptr);
    m_as.GetDisabledZones(v);
    EXPECT_EQ(4u, v.size());  // appended behind what was there
    v.erase(v.begin());
    EXPECT_EQ((std::vector<std::string>{"ALWAYS", "WARN", "WEEKEND"}), Names(v));

    file::MemoryFile f(m_aby, sizeof m_aby);
    ASSERT_TRUE(m_as.WriteDisabled(f, m_jdWednesday, 0));
    // The record is a 4-byte header plus 20 bytes per zone, 16 of them the Disable record. A
    // single item means only ALWAYS matches a Wednesday at time 0: WEEKEND does not, and WARN is
    // not written.
    EXPECT_EQ(2u + 2u + 4u + 16u, f.GetPos());  // only ALWAYS on a workday

    // A database of the same file takes the state back.
    data::Airspace as;
    ASSERT_TRUE(Load(as, m_v));
    f.Seek(0);
    // A database loaded from the same image has the same signatures, so ALWAYS is disabled again.
    // WEEKEND was not in the record and stays not disabled.
    EXPECT_TRUE(as.ReadDisabled(f));
    EXPECT_EQ(data::Zone::dtDisabled, Find("ALWAYS", &as)->GetDisable().GetType());
    EXPECT_EQ(data::Zone::dtNotDisabled, Find("WEEKEND", &as)->GetDisable().GetType());

    // A database with other zones (other signatures) ignores it.
    std::vector<char> w = Image({cubtest::Square("ALWAYS", 14.1f, 46.0f, 400.0f)});
    data::Airspace other;
    ASSERT_TRUE(Load(other, w));
    f.Seek(0);
    // A 400 m ALWAYS has another outline and therefore another signature, so the read succeeds but
    // changes nothing.
    EXPECT_TRUE(other.ReadDisabled(f));
    EXPECT_EQ(data::Zone::dtNotDisabled, Find("ALWAYS", &other)->GetDisable().GetType());

    // On a Saturday the weekend zone is written as well.
    file::MemoryFile g(m_aby, sizeof m_aby);
    ASSERT_TRUE(m_as.WriteDisabled(g, common::JulianDay(2024, 6, 8), 0));
    // On Saturday both ALWAYS and WEEKEND match: the header plus two 20-byte items.
    EXPECT_EQ(2u + 2u + 2u * 20u, g.GetPos());
}

TEST_F(DisabledZonesTest, DamagedRecordKeepsWhatWasRead) {
    data::DisabledZones dz;
    // WEEKEND gets a plain disable here, which replaces its weekend state once the record is read.
    dz.Append(Find("WEEKEND")->GetSignature(), data::Zone::Disable(data::Zone::dtDisabled, m_jdWednesday, 0));
    dz.Append(Find("ACTIVE")->GetSignature(), data::Zone::Disable(data::Zone::dtWorkDay, m_jdWednesday, 0));
    file::MemoryFile f(m_aby, sizeof m_aby);
    ASSERT_TRUE(dz.Write(f));
    const uint32_t uiFull = f.GetPos();
    ASSERT_EQ(4u + 2u * 20u, uiFull);

    // Cut inside the second item: the first one still applies.
    std::vector<uint8_t> vCut(m_aby, m_aby + uiFull - 3);
    uint8_t abyCut[64] = {};
    file::MemoryFile g(abyCut, sizeof abyCut);
    g.Write(vCut.data(), static_cast<uint32_t>(vCut.size()));
    g.Seek(0);
    EXPECT_FALSE(m_as.ReadDisabled(g));
    EXPECT_EQ(data::Zone::dtDisabled, Find("WEEKEND")->GetDisable().GetType());
    EXPECT_EQ(data::Zone::dtNotDisabled, Find("ACTIVE")->GetDisable().GetType());

    // A bad version reads nothing.
    m_aby[0] = 2;
    f.Seek(0);
    data::DisabledZones dz2;
    dz2.Append(1, data::Zone::Disable());
    EXPECT_FALSE(dz2.Read(f));
    EXPECT_EQ(0, dz2.GetCount());
}

TEST(DisabledZonesRecordTest, CountOf40000ReadsBack) {
    data::DisabledZones dz;
    for (uint32_t i = 0; i < 40000; ++i) {
        // Signatures i * 7 and times i make every item distinct, so the last one can be checked
        // exactly.
        dz.Append(i * 7u, data::Zone::Disable(data::Zone::dtWorkDay, common::JulianDay(2460000u + i), int(i)));
    }
    // The 16 spare bytes leave room past the expected size, so the position check shows that
    // nothing more is written.
    std::vector<uint8_t> v(4 + 40000 * 20 + 16);
    file::MemoryFile f(v.data(), static_cast<uint32_t>(v.size()));
    ASSERT_TRUE(dz.Write(f));
    EXPECT_EQ(4u + 40000u * 20u, f.GetPos());
    f.Seek(0);
    data::DisabledZones back;
    ASSERT_TRUE(back.Read(f));
    // 40000 lies above the signed 16-bit range, yet the count and the last item come back intact.
    ASSERT_EQ(40000, back.GetCount());
    EXPECT_EQ(39999u * 7u, back.GetItem(39999).GetZoneSignature());
    EXPECT_EQ(39999, back.GetItem(39999).GetDisable().GetTime());
    EXPECT_EQ(data::Zone::dtWorkDay, back.GetItem(123).GetDisable().GetType());
}

}  // namespace
