#include "Common/Application/GliderSimpleDataCon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Application/VariableMass.h"

namespace {

using glider::GliderSimple;
using glider::GliderSimpleData;
using glider::GliderSimpleDataCon;
using glider::VariableMass;

const char* const kNames[] = {
    "Antares 18S", "Antares 18T", "Antares 20E", "Antares 23T", "Antares 23E", "Apis 13m", "Arcus",
    "Arcus T", "Arcus M", "ASG 29 15m", "ASG 29 18m", "ASG 29E 15m", "ASG 29E 18m", "ASH 25",
    "ASH 25E", "ASH 26", "ASH 26E", "ASH 31Mi 18m", "ASH 31Mi 21m", "ASG 32", "ASG 32Mi", "ASK 13",
    "ASK 14", "ASK 16", "ASK 21", "ASK 23", "ASTIR CS", "ASW 15", "ASW 17", "ASW 19", "ASW 20C",
    "ASW 20", "ASW 22", "ASW 22BLE", "ASW 24", "ASW 27", "ASW 28", "ASW 28-18", "Blanik L13",
    "Blanik L23", "Blanik L33", "CARAT", "Cirus 18m", "Cirus Std", "Club Astir", "Cobra", "DG 100",
    "DG 200", "DG 300", "DG 400", "DG 400 17m", "DG 500M", "DG 500 20m", "DG 500 22m", "DG 500TR",
    "DG 505 Orion M", "DG 600", "DG 600 17m", "DG 800 15m", "DG 800 18m", "DG 1000 18m",
    "DG 1000 20m", "Dimona", "Discus", "Discus 2", "Discus 2c 18m", "Duo Discus", "EB 28",
    "EB 28 Edition", "G102 club", "G103 acro", "Genesis 2", "H205", "H304", "HpH 304C", "HpH 304CZ",
    "HpH 304CZ 17", "HpH 304S", "HpH 304M", "HpH 304SJ", "Hornet", "IS 28 B2", "IS 29 D2",
    "Jantar 1", "Jantar 2B", "Jantar ST2", "Jantar ST3", "Janus 3", "Janus B", "Janus C",
    "Janus CM", "Jeans ASTIR", "JS1AB 18m", "JS1C 21m", "JS3 15m", "JS3 18m", "KA6e", "Kestrel",
    "LAK17 18m", "LAK17 15m", "LAK17B FES 18m", "LAK17B FES 15m", "LAK17B FES 21m", "LAK19 18m",
    "LAK19 15m", "LS 1CD", "LS 1", "LS 3 17m", "LS 3", "LS 4", "LS 6", "LS 6a", "LS 6b", "LS 6 18m",
    "LS 6 18m W", "LS 6 15m", "LS 6 15m W", "LS 7", "LS 8", "LS 8 18m", "LS 10-S 15m",
    "LS 10-S 18m", "Mini Nimbus", "Mistral", "Mosquito", "Nimbus 2", "Nimbus 2C", "Nimbus 3",
    "Nimbus 3T", "Nimbus 3D", "Nimbus 3DM", "Nimbus 4", "Nimbus 4T", "Nimbus 4M", "Nimbus 4D",
    "Nimbus 4DT", "Nimbus 4DM", "Phoebus A", "Phoebus B", "Phoebus C", "Pegase", "Pik 20E",
    "Pik 20D", "Pirat", "Puchacz", "PW5", "SF 26", "SF 27M", "SF 27", "SF 34", "Silent 2E",
    "Slingsby T49B", "Speed Astir", "Std Cirrus", "Std Libel", "Stemme S 10", "SZD 51-1",
    "SZD 53-1", "SZD 55", "Taurus", "TST 10 Atlas", "TST 14 Bonus", "Twin Astir", "Twin Astir I",
    "Twin Astir 3", "Ventus", "Ventus A", "Ventus A 16m", "Ventus B", "Ventus B 16m",
    "Ventus C 17m", "Ventus C", "Ventus 2 15m", "Ventus 2 18m", "Ventus 2CM", "Ventus 2CXM",
    "Ventus 2cxt", "VT16 Orlik", "VT16 Orlik 2",
};

TEST(GliderSimpleDataConTest, CountNamesAndRange)
{
    GliderSimpleDataCon con;
    ASSERT_EQ(con.GetCount(), 179);
    ASSERT_EQ(sizeof(kNames) / sizeof(kNames[0]), 179u);
    EXPECT_EQ(con.GetData(-1), nullptr);
    EXPECT_EQ(con.GetData(179), nullptr);
    EXPECT_EQ(con.GetData(100000), nullptr);
    std::set<std::string> seen;
    for (int i = 0; i < con.GetCount(); ++i) {
        const GliderSimpleData* d = con.GetData(i);
        ASSERT_NE(d, nullptr) << i;
        EXPECT_STREQ(d->GetName(), kNames[i]) << i;
        EXPECT_LE(std::strlen(d->m_pcName), 14u) << i;
        EXPECT_TRUE(seen.insert(d->GetName()).second) << "duplicate " << kNames[i];
    }
}

TEST(GliderSimpleDataConTest, FixedRows)
{
    struct Row {
        int i;
        int a, b, c, empty, ref, max;
        float wing;
        int index;
    };
    const Row rows[] = {
        {0, 142, -233, 143, 280, 350, 600, 10.97f, 118},
        {2, 117, -200, 133, 460, 530, 660, 12.6f, 120},
        {87, 175, -280, 180, 0, 0, 0, 0.0f, 102},
        {157, 254, -463, 275, 0, 0, 0, 0.0f, 90},
        {175, 170, -298, 186, 395, 400, 600, 11.03f, 119},
        {177, 301, -411, 213, 245, 335, 345, 12.8f, 100},
    };
    GliderSimpleDataCon con;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.i);
        const GliderSimpleData& d = *con.GetData(r.i);
        EXPECT_EQ(d.m_iA, r.a);
        EXPECT_EQ(d.m_iB, r.b);
        EXPECT_EQ(d.m_iC, r.c);
        EXPECT_EQ(d.m_iEmptyMass, r.empty);
        EXPECT_EQ(d.m_iRefMass, r.ref);
        EXPECT_EQ(d.m_iMaxMass, r.max);
        EXPECT_EQ(d.m_fWingArea, r.wing);
        EXPECT_EQ(d.m_iIndex, r.index);
    }

    const GliderSimpleData& d0 = *con.GetData(0);
    EXPECT_FLOAT_EQ(d0.GetA(), 0.00184032f);
    EXPECT_FLOAT_EQ(d0.GetB(), -0.08388f);
    EXPECT_FLOAT_EQ(d0.GetC(), 1.43f);
    EXPECT_EQ(d0.GetEmptyMass(), 280.0f);
    EXPECT_EQ(d0.GetReferenceMass(), 350.0f);
    EXPECT_EQ(d0.GetMaxMass(), 600.0f);
    EXPECT_EQ(d0.GetWingArea(), 10.97f);
    EXPECT_EQ(d0.GetIndex(), 118);

    // Rows without masses and area read the defaults.
    for (int i : {87, 157}) {
        const GliderSimple& g = con.GetData(i)->GetAsGliderSimple();
        EXPECT_EQ(g.GetEmptyMass(), 300.0f);
        EXPECT_EQ(g.GetReferenceMass(), 385.0f);
        EXPECT_EQ(g.GetMaxMass(), 550.0f);
        EXPECT_EQ(g.GetWingArea(), 11.0f);
    }
}

// Rows entered from published three-point polars: the parabola through the
// points (speed in 100 km/h, sink positive), coefficients x 100 rounded.
TEST(GliderSimpleDataConTest, RowsFitTheirPublishedPoints)
{
    struct Row {
        int i;
        double v[3], w[3];
        int ref, ballast, empty;
        float wing;
        int index;
    };
    const Row rows[] = {
        {24, {74.1, 101.9, 166.7}, {0.67, 0.90, 2.68}, 468, 0, 360, 17.95f, 92},      // ASK 21
        {109, {100, 120, 150}, {0.69, 0.87, 1.44}, 361, 121, 235, 10.5f, 104},        // LS 4
        {136, {100.01, 150.01, 190.76}, {0.48, 0.87, 1.6}, 820, 168, 595, 17.8f, 123},  // Nimbus 4DM
    };
    GliderSimpleDataCon con;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.i);
        const double x1 = r.v[0] / 100, x2 = r.v[1] / 100, x3 = r.v[2] / 100;
        const double d12 = (r.w[1] - r.w[0]) / (x2 - x1);
        const double d23 = (r.w[2] - r.w[1]) / (x3 - x2);
        const double a = (d23 - d12) / (x3 - x1);
        const double b = d12 - a * (x1 + x2);
        const double c = r.w[0] - a * x1 * x1 - b * x1;
        const GliderSimpleData& d = *con.GetData(r.i);
        EXPECT_EQ(d.m_iA, std::lround(a * 100));
        EXPECT_EQ(d.m_iB, std::lround(b * 100));
        EXPECT_EQ(d.m_iC, std::lround(c * 100));
        EXPECT_EQ(d.m_iRefMass, r.ref);
        EXPECT_EQ(d.m_iMaxMass, r.ref + r.ballast);
        EXPECT_EQ(d.m_iEmptyMass, r.empty);
        EXPECT_EQ(d.m_fWingArea, r.wing);
        EXPECT_EQ(d.m_iIndex, r.index);
    }
}

// The lowest of the three published speeds (km/h) of each polar of the generator's source.
std::map<std::string, double> LowestPublishedSpeeds()
{
    std::ifstream in(std::string(FS_SOURCE_DIR) + "/tools/polars/polars.csv");
    std::map<std::string, double> speeds;
    std::string line;
    std::getline(in, line);  // name,reference_mass_kg,max_ballast_l,v1_kmh,w1_ms,v2_kmh,w2_ms,v3_kmh,...
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        for (std::string f; std::getline(ss, f, ',');) {
            fields.push_back(f);
        }
        if (fields.size() > 7) {
            speeds[fields[0]] = std::min({std::stod(fields[3]), std::stod(fields[5]), std::stod(fields[7])});
        }
    }
    return speeds;
}

// The polar each table row was fitted from, as its comment names it ("" for a row that stands
// as given), in row order.
std::vector<std::string> TableSources()
{
    std::ifstream in(std::string(FS_SOURCE_DIR) + "/Common/Application/GliderSimpleDataTable.inc");
    std::vector<std::string> sources;
    for (std::string line; std::getline(in, line);) {
        const size_t comment = line.find("// ");
        if (line.rfind("    {", 0) != 0 || comment == std::string::npos) {
            continue;
        }
        const std::string source = line.substr(comment + 3, line.find(':', comment) - comment - 3);
        sources.push_back(source == "fixed row" ? "" : source);
    }
    return sources;
}

// Every row is a real polar with sensible performance at its reference mass, fitted where it
// was measured: its minimum sink lies at or below the lowest published speed of the polar it
// came from (not extrapolated past all three points) and is at least 0.33 m/s.
TEST(GliderSimpleDataConTest, EveryRowIsPlausible)
{
    const std::map<std::string, double> lowest = LowestPublishedSpeeds();
    const std::vector<std::string> sources = TableSources();
    GliderSimpleDataCon con;
    ASSERT_EQ(sources.size(), static_cast<size_t>(con.GetCount()));
    for (int i = 0; i < con.GetCount(); ++i) {
        const GliderSimpleData& d = *con.GetData(i);
        const std::string name = d.GetName();
        SCOPED_TRACE(name);
        EXPECT_GT(d.m_iA, 0);
        EXPECT_LT(d.m_iB, 0);
        EXPECT_GT(d.m_iC, 0);
        EXPECT_GE(d.m_iIndex, 0);
        EXPECT_LT(d.m_iIndex, 150);
        EXPECT_GE(d.m_fWingArea, 0.0f);
        EXPECT_LT(d.m_fWingArea, 25.0f);
        if (d.m_iRefMass != 0) {
            EXPECT_LE(d.m_iEmptyMass, d.m_iRefMass);
            EXPECT_LE(d.m_iRefMass, d.m_iMaxMass);
        }

        // Fly the row at its reference mass.
        GliderSimple g(d.GetAsGliderSimple());
        VariableMass m;
        m.SetPilot(g.GetReferenceMass() - g.GetEmptyMass());
        g.SetVariableMass(&m);
        ASSERT_FLOAT_EQ(g.GetLoadFactor(), 1.0f);
        const float minSink = g.GetSink(g.GetMinSinkSpeed(), 0.0f);
        const float vBest = g.GetSpeedToFly(0.0f, 0.0f, 0.0f);
        const float bestGlide = vBest / g.GetSink(vBest, 0.0f);
        EXPECT_GE(minSink, 0.33f);
        EXPECT_LE(minSink, 1.2f);
        EXPECT_GE(bestGlide, 20.0f);
        EXPECT_LE(bestGlide, 75.0f);
        // Rows that stand as given have no published points to hold them to.
        if (!sources[i].empty()) {
            const auto it = lowest.find(sources[i]);
            ASSERT_NE(it, lowest.end()) << sources[i];
            const double dMinSinkKmh = -100.0 * d.m_iB / (2.0 * d.m_iA);
            EXPECT_LE(dMinSinkKmh, it->second) << sources[i];
            EXPECT_NEAR(g.GetMinSinkSpeed() * 3.6f, dMinSinkKmh, 0.01);
        }
    }
}

TEST(GliderSimpleDataTest, SharedNameBufferAndPolar)
{
    GliderSimpleDataCon con;
    const GliderSimpleData& d2 = *con.GetData(2);
    const char* p1 = d2.GetName();
    const char* p2 = d2.GetName();
    EXPECT_STREQ(p1, "Antares 20E");
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(con.GetData(5)->GetName(), p1);

    const GliderSimple& first = con.GetData(0)->GetAsGliderSimple();
    EXPECT_STREQ(first.GetName(), "Antares 18S");
    EXPECT_NEAR(first.GetNormalizedA(), 1.42f, 1e-5f);
    EXPECT_NEAR(first.GetNormalizedB(), -2.33f, 1e-5f);
    EXPECT_EQ(first.GetNormalizedC(), 1.43f);
    EXPECT_EQ(first.GetIndex(), 118);
    EXPECT_EQ(first.GetVariableMass(), nullptr);
    const GliderSimple& second = d2.GetAsGliderSimple();
    EXPECT_EQ(&first, &second);
    EXPECT_STREQ(first.GetName(), "Antares 20E");
    EXPECT_EQ(first.GetReferenceMass(), 530.0f);
}

TEST(GliderSimpleDataTest, NameTrimAndInit)
{
    GliderSimpleData d;
    d.Init();
    EXPECT_STREQ(d.GetName(), "");
    EXPECT_EQ(d.m_iA, 0);
    EXPECT_EQ(d.m_iIndex, 0);
    EXPECT_EQ(d.GetEmptyMass(), 300.0f);
    EXPECT_EQ(d.GetWingArea(), 11.0f);

    d.m_pcName = "Club   ";
    EXPECT_STREQ(d.GetName(), "Club");
    d.m_pcName = "A name far beyond fourteen";
    EXPECT_STREQ(d.GetName(), "A name far bey");
    d.m_pcName = nullptr;
    EXPECT_STREQ(d.GetName(), "");

    // An empty row is no polar: its speeds are bounded.
    d.Init();
    const GliderSimple& g = d.GetAsGliderSimple();
    EXPECT_EQ(g.GetSpeedToFly(1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(g.GetSink(25.0f, 0.0f), 0.0f);
}

}  // namespace
