#include "Common/Application/GliderSimpleDataCon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// A row's masses (kg), wing area (m2) and handicap.
void ExpectFigures(const GliderSimpleData& d, long empty, long ref, long max, float wing, int index)
{
    EXPECT_EQ(d.m_iEmptyMass, empty);
    EXPECT_EQ(d.m_iRefMass, ref);
    EXPECT_EQ(d.m_iMaxMass, max);
    EXPECT_EQ(d.m_fWingArea, wing);
    EXPECT_EQ(d.m_iIndex, index);
}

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
        ExpectFigures(d, r.empty, r.ref, r.max, r.wing, r.index);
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

// The parabola through three published points (speed km/h, sink m/s positive) in the stored
// form: speed in 100 km/h, coefficients x 100, not yet rounded.
std::array<double, 3> ExactFit(const double (&v)[3], const double (&w)[3])
{
    const double x1 = v[0] / 100, x2 = v[1] / 100, x3 = v[2] / 100;
    const double d12 = (w[1] - w[0]) / (x2 - x1);
    const double d23 = (w[2] - w[1]) / (x3 - x2);
    const double a = (d23 - d12) / (x3 - x1);
    const double b = d12 - a * (x1 + x2);
    const double c = w[0] - a * x1 * x1 - b * x1;
    return {a * 100, b * 100, c * 100};
}

// The plausible band at the reference mass of stored coefficients: minimum sink at 60-95 km/h,
// minimum sink 0.35-1.2 m/s, best glide 20-65.
bool InBand(double a, double b, double c)
{
    const double dSpeed = -100.0 * b / (2 * a);
    const double dMinSink = (c - b * b / (4 * a)) / 100;
    const double x = std::sqrt(c / a);
    const double dGlide = (x * 100 / 3.6) / ((a * x * x + b * x + c) / 100);
    return a > 0 && dSpeed >= 60 && dSpeed <= 95 && dMinSink >= 0.35 && dMinSink <= 1.2 && dGlide >= 20 &&
           dGlide <= 65;
}

// The furthest of three points (speed km/h, sink m/s), both multiplied by dScale, from a polar
// in stored form (x 100), m/s.
double FurthestPoint(double a, double b, double c, const double (&v)[3], const double (&w)[3], double dScale = 1.0)
{
    double dFurthest = 0;
    for (int i = 0; i < 3; ++i) {
        const double x = v[i] * dScale / 100;
        const double dSink = (a * x * x + b * x + c) / 100;
        dFurthest = std::max(dFurthest, std::fabs(dSink - w[i] * dScale));
    }
    return dFurthest;
}

// The same from a row's polar.
double FurthestPoint(const GliderSimpleData& d, const double (&v)[3], const double (&w)[3], double dScale = 1.0)
{
    return FurthestPoint(d.m_iA, d.m_iB, d.m_iC, v, w, dScale);
}

// How near a polar of the points' own comes to them, m/s: the exact fit, rounded to stored
// units, when it lies inside the band; otherwise the nearest of the least-squares fits
// sink = a (x - x0)^2 + s with x0 at 60-95 km/h and s at 0.35-1.2 m/s that lie inside the
// band. Far (1e9) when no such fit lies inside.
double OwnFitMiss(const double (&v)[3], const double (&w)[3])
{
    const std::array<double, 3> fit = ExactFit(v, w);
    const double a = std::round(fit[0]), b = std::round(fit[1]), c = std::round(fit[2]);
    if (InBand(a, b, c)) {
        return FurthestPoint(a, b, c, v, w);
    }
    double dNearest = 1e9;
    for (int i = 0; i <= 1000; ++i) {
        const double x0 = 0.60 + 0.35 * i / 1000;
        double su = 0, sw = 0, suu = 0, suw = 0;
        for (int j = 0; j < 3; ++j) {
            const double u = (v[j] / 100 - x0) * (v[j] / 100 - x0);
            su += u;
            sw += w[j];
            suu += u * u;
            suw += u * w[j];
        }
        double k = (3 * suw - su * sw) / (3 * suu - su * su);
        double s = (sw - k * su) / 3;
        if (s < 0.35 || s > 1.2) {
            s = std::min(std::max(s, 0.35), 1.2);
            k = (suw - s * su) / suu;
        }
        const double ka = k * 100, kb = -2 * k * x0 * 100, kc = (k * x0 * x0 + s) * 100;
        if (InBand(ka, kb, kc)) {
            dNearest = std::min(dNearest, FurthestPoint(ka, kb, kc, v, w));
        }
    }
    return dNearest;
}

struct Performance {
    float fMinSinkKmh, fMinSink, fBestGlide;
};

// What a row flies at its reference mass.
Performance FlyAtReferenceMass(const GliderSimpleData& d)
{
    GliderSimple g(d.GetAsGliderSimple());
    VariableMass m;
    m.SetPilot(g.GetReferenceMass() - g.GetEmptyMass());
    g.SetVariableMass(&m);
    EXPECT_FLOAT_EQ(g.GetLoadFactor(), 1.0f);
    const float vBest = g.GetSpeedToFly(0.0f, 0.0f, 0.0f);
    return {g.GetMinSinkSpeed() * 3.6f, g.GetSink(g.GetMinSinkSpeed(), 0.0f), vBest / g.GetSink(vBest, 0.0f)};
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
        const std::array<double, 3> fit = ExactFit(r.v, r.w);
        const GliderSimpleData& d = *con.GetData(r.i);
        EXPECT_EQ(d.m_iA, std::lround(fit[0]));
        EXPECT_EQ(d.m_iB, std::lround(fit[1]));
        EXPECT_EQ(d.m_iC, std::lround(fit[2]));
        ExpectFigures(d, r.empty, r.ref, r.ref + r.ballast, r.wing, r.index);
    }
}

// A type with a published line of its own keeps its own masses, wing area and handicap, also
// where it flies a relative's polar (LS 7).
TEST(GliderSimpleDataConTest, RowsCarryTheirOwnFigures)
{
    struct Row {
        int i;
        const char* pcName;
        int empty, ref, max;
        float wing;
        int index;
    };
    const Row rows[] = {
        {35, "ASW 27", 235, 365, 530, 9.0f, 114},
        {44, "Club Astir", 255, 380, 380, 12.4f, 91},
        {117, "LS 7", 235, 350, 500, 9.8f, 107},
        {150, "Silent 2E", 205, 276, 276, 8.9f, 94},
    };
    GliderSimpleDataCon con;
    for (const Row& r : rows) {
        const GliderSimpleData& d = *con.GetData(r.i);
        SCOPED_TRACE(r.pcName);
        ASSERT_STREQ(d.GetName(), r.pcName);
        ExpectFigures(d, r.empty, r.ref, r.max, r.wing, r.index);
    }
}

// Published points that put the exact fit's minimum sink below stall or far up the speed range:
// the row flies a polar inside the band, close to those points.
TEST(GliderSimpleDataConTest, ExtrapolatedRowsStayInsideTheBand)
{
    struct Row {
        int i;
        const char* pcName;
        double v[3], w[3];
    };
    const Row rows[] = {
        {6, "Arcus", {100, 130, 170}, {0.6097, 0.7199, 1.2116}},
        {83, "Jantar 1", {90, 130, 170}, {0.53, 1.07, 2.0}},
        {139, "Phoebus C", {100, 120, 150}, {0.70, 0.98, 1.58}},
    };
    GliderSimpleDataCon con;
    for (const Row& r : rows) {
        const GliderSimpleData& d = *con.GetData(r.i);
        SCOPED_TRACE(r.pcName);
        ASSERT_STREQ(d.GetName(), r.pcName);
        const std::array<double, 3> fit = ExactFit(r.v, r.w);
        EXPECT_FALSE(InBand(fit[0], fit[1], fit[2]));
        const Performance p = FlyAtReferenceMass(d);
        EXPECT_GE(p.fMinSinkKmh, 60.0f - 1e-3f);
        EXPECT_LE(p.fMinSinkKmh, 95.0f + 1e-3f);
        EXPECT_LE(FurthestPoint(d, r.v, r.w), 0.05);
    }
}

// One line of the generator's source: a published polar with the type's own figures.
struct PublishedLine {
    double ref, ballast, empty, wing;
    int index;
    double v[3], w[3];  // km/h, sink m/s positive
};

std::string PolarsCsv()
{
    std::ifstream in(std::string(FS_SOURCE_DIR) + "/tools/polars/polars.csv");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, PublishedLine> PublishedLines(const std::string& sCsv = PolarsCsv())
{
    std::istringstream in(sCsv);
    std::map<std::string, PublishedLine> lines;
    std::string line;
    std::getline(in, line);  // name,reference_mass_kg,max_ballast_l,v1_kmh,w1_ms,...,handicap,empty_mass_kg
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string s; std::getline(ss, s, ',');) {
            f.push_back(s);
        }
        if (f.size() != 13) {
            ADD_FAILURE() << line;
            continue;
        }
        PublishedLine p{std::stod(f[1]), std::stod(f[2]), std::stod(f[12]), std::stod(f[9]), std::stoi(f[11]), {}, {}};
        for (int i = 0; i < 3; ++i) {
            p.v[i] = std::stod(f[3 + 2 * i]);
            p.w[i] = -std::stod(f[4 + 2 * i]);
        }
        lines[f[0]] = p;
    }
    return lines;
}

// How a table row was made, as its comment says.
struct RowSource {
    std::string source;    // the published line; "" for a row that stands as given
    double dStatedMiss;    // a fit held inside the band: its distance from its furthest point; else -1
    std::string relative;  // a relative's polar scaled to the row's mass: whose; else ""
};

std::vector<RowSource> TableSources()
{
    std::ifstream in(std::string(FS_SOURCE_DIR) + "/Common/Application/GliderSimpleDataTable.inc");
    std::vector<RowSource> sources;
    for (std::string line; std::getline(in, line);) {
        const size_t comment = line.find("// ");
        if (line.rfind("    {", 0) != 0 || comment == std::string::npos) {
            continue;
        }
        const std::string text = line.substr(comment + 3);
        RowSource s{text.substr(0, text.find_first_of(":;")), -1, ""};
        if (s.source == "fixed row") {
            s.source.clear();
        }
        const size_t banded = text.find("furthest point ");
        if (banded != std::string::npos) {
            s.dStatedMiss = std::stod(text.substr(banded + 15));
        }
        const size_t relative = text.find("polar of ");
        if (relative != std::string::npos) {
            s.relative = text.substr(relative + 9, text.find(" scaled to ", relative) - relative - 9);
        }
        sources.push_back(s);
    }
    return sources;
}

// Every row is a real polar, plausible at its reference mass, with the masses, wing area and
// handicap of the published line it names (the maximum mass held at 999 kg). An exact fit
// stands only inside the band; a fit held inside lies within its stated distance of its
// points; a relative's polar, scaled to the row's reference mass, within 0.05 m/s of the
// relative's scaled points.
TEST(GliderSimpleDataConTest, EveryRowIsPlausible)
{
    const std::map<std::string, PublishedLine> lines = PublishedLines();
    const std::vector<RowSource> sources = TableSources();
    GliderSimpleDataCon con;
    ASSERT_EQ(sources.size(), static_cast<size_t>(con.GetCount()));
    for (int i = 0; i < con.GetCount(); ++i) {
        const GliderSimpleData& d = *con.GetData(i);
        const RowSource& s = sources[i];
        SCOPED_TRACE(std::string(d.GetName()) + " from " + s.source);
        EXPECT_GT(d.m_iA, 0);
        EXPECT_LT(d.m_iB, 0);
        EXPECT_GT(d.m_iC, 0);
        EXPECT_GE(d.m_iIndex, 0);
        EXPECT_LT(d.m_iIndex, 150);
        EXPECT_GE(d.m_fWingArea, 0.0f);
        EXPECT_LT(d.m_fWingArea, 25.0f);
        // The masses as the instrument takes them (0 for its default): in order, 100-999 kg.
        EXPECT_LE(100.0f, d.GetEmptyMass());
        EXPECT_LE(d.GetEmptyMass(), d.GetReferenceMass());
        EXPECT_LE(d.GetReferenceMass(), d.GetMaxMass());
        EXPECT_LE(d.GetMaxMass(), 999.0f);
        const Performance p = FlyAtReferenceMass(d);
        EXPECT_GE(p.fMinSinkKmh, 60.0f - 1e-3f);
        EXPECT_LE(p.fMinSinkKmh, 95.0f + 1e-3f);
        EXPECT_GE(p.fMinSink, 0.35f - 1e-5f);
        EXPECT_LE(p.fMinSink, 1.2f);
        EXPECT_GE(p.fBestGlide, 20.0f);
        EXPECT_LE(p.fBestGlide, 65.0f);

        // Rows that stand as given have no published line to hold them to.
        if (s.source.empty()) {
            continue;
        }
        const auto it = lines.find(s.source);
        ASSERT_NE(it, lines.end());
        const PublishedLine& own = it->second;
        // A line that leaves its wing area out takes that of the relative whose polar the row flies.
        double dWing = own.wing;
        if (dWing == 0.0 && !s.relative.empty()) {
            dWing = lines.at(s.relative).wing;
        }
        // The maximum is held at the instrument's highest mass.
        const long lMax = std::min(std::lround(own.ref) + std::lround(own.ballast), 999L);
        ExpectFigures(d, std::lround(own.empty), std::lround(own.ref), lMax, static_cast<float>(dWing), own.index);

        const std::array<double, 3> fit = ExactFit(own.v, own.w);
        if (!s.relative.empty()) {
            const auto rel = lines.find(s.relative);
            ASSERT_NE(rel, lines.end()) << s.relative;
            const double dScale = std::sqrt(own.ref / rel->second.ref);
            EXPECT_LE(FurthestPoint(d, rel->second.v, rel->second.w, dScale), 0.05);
            // A relative only where no polar of the type's own comes near its points.
            EXPECT_GT(OwnFitMiss(own.v, own.w), 0.05);
        } else if (s.dStatedMiss >= 0) {
            EXPECT_FALSE(InBand(std::round(fit[0]), std::round(fit[1]), std::round(fit[2])));
            EXPECT_LE(s.dStatedMiss, 0.05);
            EXPECT_LE(FurthestPoint(d, own.v, own.w), s.dStatedMiss + 1e-9);
        } else {
            // The fit rounded to whole stored units (an exact half either way).
            EXPECT_NEAR(d.m_iA, fit[0], 0.5 + 1e-9);
            EXPECT_NEAR(d.m_iB, fit[1], 0.5 + 1e-9);
            EXPECT_NEAR(d.m_iC, fit[2], 0.5 + 1e-9);
        }
    }
}

// Where the six point columns (v1 .. w3, with their commas) of a line of polars.csv lie:
// offset and length; npos when there is no such line.
std::pair<size_t, size_t> PointColumns(const std::string& sCsv, const std::string& sName)
{
    size_t uiFrom = sCsv.find("\n" + sName + ",");
    if (uiFrom == std::string::npos) {
        return {uiFrom, 0};
    }
    for (int i = 0; i < 3; ++i) {  // name, reference mass, ballast
        uiFrom = sCsv.find(',', uiFrom) + 1;
    }
    size_t uiTo = uiFrom;
    for (int i = 0; i < 6; ++i) {
        uiTo = sCsv.find(',', uiTo) + 1;
    }
    return {uiFrom, uiTo - uiFrom};
}

// The relative rows of the table (LS 7, HpH 304CZ) with their own lines altered: LS 7's to
// points whose plain fit lies inside the band, HpH 304CZ's to points whose fit held inside the
// band lies within 0.012 m/s (those of LS-4 and of the Arcus). Both own fits now stand.
TEST(GliderSimpleDataConTest, ARelativeStandsOnlyWhereTheTypesOwnFitIsFar)
{
    const std::map<std::string, PublishedLine> today = PublishedLines();
    for (const char* pcLine : {"LS-7wl", "HPH 304CZ"}) {
        EXPECT_GT(OwnFitMiss(today.at(pcLine).v, today.at(pcLine).w), 0.05) << pcLine;
    }

    // An altered copy: the points of each line replaced by those of another.
    std::string sCsv = PolarsCsv();
    const struct {
        const char* pcLine;
        const char* pcDonor;
    } aAltered[] = {{"LS-7wl", "LS-4"}, {"HPH 304CZ", "Arcus"}};
    for (const auto& a : aAltered) {
        const std::pair<size_t, size_t> donor = PointColumns(sCsv, a.pcDonor);
        const std::pair<size_t, size_t> line = PointColumns(sCsv, a.pcLine);
        ASSERT_NE(donor.first, std::string::npos) << a.pcDonor;
        ASSERT_NE(line.first, std::string::npos) << a.pcLine;
        sCsv.replace(line.first, line.second, sCsv.substr(donor.first, donor.second));
    }
    const std::map<std::string, PublishedLine> altered = PublishedLines(sCsv);
    ASSERT_EQ(today.size(), altered.size());
    EXPECT_EQ(today.at("LS-7wl").ref, altered.at("LS-7wl").ref);
    EXPECT_EQ(altered.at("LS-4").w[2], altered.at("LS-7wl").w[2]);
    EXPECT_LE(OwnFitMiss(altered.at("LS-7wl").v, altered.at("LS-7wl").w), 0.05);
    EXPECT_LE(OwnFitMiss(altered.at("HPH 304CZ").v, altered.at("HPH 304CZ").w), 0.05);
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
