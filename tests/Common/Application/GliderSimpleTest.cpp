/*
 * Checks GliderSimple and VariableMass against RefPolar, a double-precision restatement of the
 * same parabola, then checks the fixed binary record that Write and Read exchange through a
 * MemoryFile. A glider's load factor comes from its empty mass plus the masses of a linked
 * VariableMass, divided by the reference mass. Every speed and sink query scales the stored
 * coefficients by that factor, so SetVariableMass must come before the checks that assume a pilot
 * on board. The record helpers build the expected bytes by hand, little-endian, so the layout is
 * fixed independently of the code under test.
 */
#include "Common/Application/GliderSimple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Common/Application/VariableMass.h"
#include "Common/File/MemoryFile.h"

namespace {

using glider::AbstractGlider;
using glider::GliderSimple;
using glider::VariableMass;

// Reference polar in double precision, straight from the textbook formulas:
// sink = (a'v^2 + b v + c') / (1 - bugs), a' = a / sqrt(L), c' = c * sqrt(L).
struct RefPolar {
    // a, b and c are coefficients in m/s units; L is the load factor, flying mass over reference
    // mass.
    double a, b, c, L;
    // Dividing a and multiplying c by sqrt(L) makes sink at speed v*sqrt(L) exactly sqrt(L) times
    // the unloaded sink at v; the ballast test relies on this.
    double A() const { return a / std::sqrt(L); }
    double C() const { return c * std::sqrt(L); }
    double Sink(double v, double bugs) const { return (A() * v * v + b * v + C()) / (1.0 - bugs); }
    // Vertex of the parabola, where the derivative 2A v + b is zero.
    double MinSinkSpeed() const { return -b / (2.0 * A()); }
    // Tangent from the MacCready point: setting S(v) + m = v S'(v) on the bug-scaled polar reduces
    // to A v^2 = C + k, where k carries the bug factor.
    double SpeedToFly(double mc, double vario, double bugs) const {
        const double k = (1.0 - bugs) * (mc - vario);
        // No real root when k + C' is zero or negative; for example MacCready 0 in 5 m/s lift
        // gives k + C' = -5 + 1.46.
        if (k + C() <= 0.0) return MinSinkSpeed();
        // The root can fall below the vertex in strong lift, so it is clamped to minimum-sink
        // speed.
        return std::max(std::sqrt((k + C()) / A()), MinSinkSpeed());
    }
};

// Converts a normalised coefficient, with speed in units of 100 km/h, to one with speed in m/s; b
// uses the single factor, and c needs no conversion.
const double kNormA = 0.001296;  // (3.6 / 100)^2
const double kNormB = 0.036;     // 3.6 / 100

RefPolar DefaultRef(double L) { return {1.71 * kNormA, -2.43 * kNormB, 1.46, L}; }

// Stored table coefficients 142 and -233 in hundredths; 1.296e-5 and 0.00036 are kNormA and kNormB
// divided by 100.
GliderSimple Antares18S()
{
    return GliderSimple("Antares 18S", 142 * 1.296e-5f, -233 * 0.00036f, 1.43f, 280.0f, 350.0f, 600.0f,
                        10.97f, 118);
}

// The tolerance is relative, so an expected value of zero demands an exact match.
void ExpectRel(double expected, float actual, double rel = 1e-5)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

// The defaults give a total of 85 kg (the pilot alone); after the setters the total is 5 + 90 + 70
// + 100 = 265, and Initialize returns to the defaults.
TEST(VariableMassTest, InitializeAndTotal)
{
    VariableMass m;
    EXPECT_EQ(m.GetEquipment(), 0.0f);
    EXPECT_EQ(m.GetPilot(), 85.0f);
    EXPECT_EQ(m.GetSecondPilot(), 0.0f);
    EXPECT_EQ(m.GetBallast(), 0.0f);
    m.SetEquipment(5.0f);
    m.SetPilot(90.0f);
    m.SetSecondPilot(70.0f);
    m.SetBallast(100.0f);
    EXPECT_EQ(m.GetTotal(), 265.0f);
    m.Initialize();
    EXPECT_EQ(m.GetTotal(), 85.0f);
}

TEST(GliderSimpleTest, DefaultsAndNormalisedForm)
{
    GliderSimple g;
    EXPECT_STREQ(g.GetName(), "");
    EXPECT_EQ(g.GetEmptyMass(), 300.0f);
    EXPECT_EQ(g.GetReferenceMass(), 385.0f);
    EXPECT_EQ(g.GetMaxMass(), 550.0f);
    EXPECT_EQ(g.GetWingArea(), 11.0f);
    EXPECT_EQ(g.GetIndex(), 100);
    EXPECT_EQ(g.GetVariableMass(), nullptr);
    EXPECT_EQ(g.GetClassType(), AbstractGlider::ctSimple);
    EXPECT_NEAR(g.GetNormalizedA(), 1.71f, 1e-5f);
    EXPECT_NEAR(g.GetNormalizedB(), -2.43f, 1e-5f);
    EXPECT_EQ(g.GetNormalizedC(), 1.46f);

    g.SetNormalizedA(1.2f);
    g.SetNormalizedB(-2.0f);
    g.SetNormalizedC(1.3f);
    EXPECT_NEAR(g.GetNormalizedA(), 1.2f, 1e-5f);
    EXPECT_NEAR(g.GetNormalizedB(), -2.0f, 1e-5f);
    EXPECT_EQ(g.GetNormalizedC(), 1.3f);
}

TEST(GliderSimpleTest, SinkAt100KmhWithPilotAndBugs)
{
    GliderSimple g;
    VariableMass m;  // pilot 85 kg: 300 + 85 = reference mass
    g.SetVariableMass(&m);
    EXPECT_FLOAT_EQ(g.GetLoadFactor(), 1.0f);
    const float v100 = 100.0f / 3.6f;
    EXPECT_NEAR(g.GetSink(v100, 0.0f), 0.74f, 1e-4f);
    EXPECT_NEAR(g.GetSink(v100, 0.1f), 0.74f / 0.9f, 1e-4f);
    // Without the link the glider flies at its empty mass.
    g.SetVariableMass(nullptr);
    // Unlinked, L = 300 / 385, about 0.78.
    ExpectRel(DefaultRef(300.0 / 385.0).Sink(v100, 0.0), g.GetSink(v100, 0.0f));
}

// Speeds and sinks for several loadings, against the reference formulas.
TEST(GliderSimpleTest, PolarOperationsMatchFormulas)
{
    struct Case {
        const char* what;
        float ballast;
        float bugs;
    };
    const Case cases[] = {
        {"clean", 0.0f, 0.0f},
        {"ballast", 100.0f, 0.0f},
        {"bugs", 0.0f, 0.15f},
        {"ballast and bugs", 150.0f, 0.2f},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(row == 0 ? "default polar" : "Antares 18S");
            GliderSimple g = row == 0 ? GliderSimple() : Antares18S();
            VariableMass m;
            m.SetBallast(t.ballast);
            g.SetVariableMass(&m);
            // With the default pilot; for example, 100 kg ballast on the default polar gives M =
            // 485 and L = 485 / 385, about 1.26.
            const double M = g.GetEmptyMass() + 85.0 + t.ballast;
            const double L = M / g.GetReferenceMass();
            const RefPolar p = row == 0 ? DefaultRef(L)
                                        : RefPolar{142 * 1.296e-5, -233 * 0.00036, 1.43, L};
            ExpectRel(L, g.GetLoadFactor());
            ExpectRel(M / g.GetWingArea(), g.GetWingLoading());
            ExpectRel(g.GetReferenceMass() / g.GetWingArea(), g.GetReferenceWingLoading());

            ExpectRel(p.MinSinkSpeed(), g.GetMinSinkSpeed());
            for (double v : {20.0, 27.78, 40.0, 55.0}) {
                ExpectRel(p.Sink(v, t.bugs), g.GetSink(static_cast<float>(v), t.bugs));
                // Derivative of the reference sink formula; the looser 1e-4 tolerance allows for
                // float rounding near the vertex, where the value is close to zero.
                ExpectRel((2 * p.A() * v + p.b) / (1.0 - t.bugs),
                          g.GetSinkDerivative(static_cast<float>(v), t.bugs), 1e-4);
            }
            // A zero derivative at GetMinSinkSpeed confirms that it returns the vertex.
            EXPECT_NEAR(g.GetSinkDerivative(g.GetMinSinkSpeed(), t.bugs), 0.0f, 1e-6f);

            // MacCready 0 in still air: best glide speed sqrt(c'/a').
            const double vBest = std::sqrt(p.C() / p.A());
            ExpectRel(vBest, g.GetSpeedToFly(0.0f, 0.0f, t.bugs));
            for (double mc : {0.5, 1.0, 2.0, 3.5}) {
                ExpectRel(p.SpeedToFly(mc, 0.0, t.bugs),
                          g.GetSpeedToFly(static_cast<float>(mc), 0.0f, t.bugs));
                // In still air final glide needs no other speed.
                ExpectRel(p.SpeedToFly(mc, 0.0, t.bugs),
                          g.GetFinalGlideSpeed(static_cast<float>(mc), 0.0f, t.bugs, 0.0f, 1.0f),
                          1e-4);
                // Travel speed over a climb-and-glide cycle: distance v per unit time while
                // gliding, diluted by the climb time sink / mc.
                const double v = p.SpeedToFly(mc, 0.0, t.bugs);
                ExpectRel(mc * v / (mc + p.Sink(v, t.bugs)),
                          g.GetTravelSpeed(static_cast<float>(mc), t.bugs), 1e-4);
            }
        }
    }
}

// The load factor here is 577.5 / 385 = 1.5, so sqrt(1.5), about 1.225, scales every speed.
TEST(GliderSimpleTest, BallastScalesWithRootOfLoadFactor)
{
    // 300 + 85 + 192.5 kg = 1.5 x reference mass.
    GliderSimple g;
    VariableMass m;
    m.SetBallast(192.5f);
    g.SetVariableMass(&m);
    const double r = std::sqrt(1.5);
    GliderSimple light;
    VariableMass m0;
    light.SetVariableMass(&m0);
    // Speeds grow with r, sink at the scaled speed grows with r as well.
    ExpectRel(light.GetMinSinkSpeed() * r, g.GetMinSinkSpeed());
    ExpectRel(light.GetSpeedToFly(0.0f, 0.0f, 0.0f) * r, g.GetSpeedToFly(0.0f, 0.0f, 0.0f));
    const float v = 25.0f;
    // The sink is compared at the scaled speed v*r, not at v, per the RefPolar scaling identity.
    ExpectRel(light.GetSink(v, 0.0f) * r, g.GetSink(static_cast<float>(v * r), 0.0f), 1e-4);
}

TEST(GliderSimpleTest, SpeedToFlyInMovingAir)
{
    GliderSimple g;
    VariableMass m;
    g.SetVariableMass(&m);
    const float still = g.GetSpeedToFly(1.0f, 0.0f, 0.0f);
    const float rising = g.GetSpeedToFly(1.0f, 0.5f, 0.0f);
    const float sinking = g.GetSpeedToFly(1.0f, -2.0f, 0.0f);
    EXPECT_LT(rising, still);
    EXPECT_GT(sinking, still);
    // Air rising as fast as the MacCready value: best glide speed.
    ExpectRel(std::sqrt(1.46 / (1.71 * kNormA)), g.GetSpeedToFly(1.0f, 1.0f, 0.0f));
    // Never slower than minimum sink, also when k + c' is not positive.
    EXPECT_EQ(g.GetSpeedToFly(1.0f, 1.0f + 1.2f, 0.0f), g.GetMinSinkSpeed());
    EXPECT_EQ(g.GetSpeedToFly(0.0f, 5.0f, 0.0f), g.GetMinSinkSpeed());
    // Vario equal to C' makes k + C' exactly zero, the boundary of the no-root branch.
    EXPECT_EQ(g.GetSpeedToFly(0.0f, 1.46f, 0.0f), g.GetMinSinkSpeed());
}

TEST(GliderSimpleTest, FinalGlideSpeedWithWind)
{
    GliderSimple g = Antares18S();
    VariableMass m;
    g.SetVariableMass(&m);
    const RefPolar p{142 * 1.296e-5, -233 * 0.00036, 1.43, (280.0 + 85.0) / 350.0};
    struct Case {
        double mc, bugs, tail, k;
    };
    // tail is the wind along track in m/s (negative means head wind); k is the factor passed last
    // to GetFinalGlideSpeed.
    for (const Case& t : {Case{1.0, 0.0, -8.0, 1.0}, Case{2.0, 0.1, 6.0, 0.9}, Case{0.0, 0.0, -15.0, 0.95}}) {
        // Tangent condition with the origin moved to speed -tail/k: (v + tail/k) S'(v) = S(v) + (1
        // - bugs) mc, a quadratic whose leading coefficient is -A' and so negative.
        const double A = -p.A();
        const double B = 2 * A * t.tail / t.k;
        const double C = p.C() + (1 - t.bugs) * t.mc - p.b * t.tail / t.k;
        const double D = B * B - 4 * A * C;
        ASSERT_GT(D, 0.0);
        // With 2A negative, this root is the faster one; it is then clamped to minimum sink as in
        // SpeedToFly.
        const double v = std::max((-B - std::sqrt(D)) / (2 * A), p.MinSinkSpeed());
        ExpectRel(v, g.GetFinalGlideSpeed(static_cast<float>(t.mc), 0.0f, static_cast<float>(t.bugs),
                                          static_cast<float>(t.tail), static_cast<float>(t.k)),
                  1e-4);
    }
    // Head wind asks for more speed, tail wind for less.
    const float still = g.GetFinalGlideSpeed(1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_GT(g.GetFinalGlideSpeed(1.0f, 0.0f, 0.0f, -10.0f, 1.0f), still);
    EXPECT_LT(g.GetFinalGlideSpeed(1.0f, 0.0f, 0.0f, 10.0f, 1.0f), still);
}

TEST(GliderSimpleTest, SpeedForEfficiency)
{
    GliderSimple g;
    VariableMass m;
    g.SetVariableMass(&m);
    const RefPolar p = DefaultRef(1.0);
    // Glide ratio 30 in still air: the faster root of sink * 30 = v.
    const double q = 1.0 / 30.0;
    const double B = p.b - q;
    const double v = (std::sqrt(B * B - 4 * p.A() * p.C()) - B) / (2 * p.A());
    const float got = g.GetSpeedForEfficiency(30.0f, 0.0f, 0.0f, 1.0f);
    ExpectRel(v, got, 1e-4);
    EXPECT_NEAR(g.GetSink(got, 0.0f) * 30.0f, got, 1e-3f);
    EXPECT_GT(got, g.GetSpeedToFly(0.0f, 0.0f, 0.0f));
    // A tail wind makes the ratio reachable at a higher speed.
    EXPECT_GT(g.GetSpeedForEfficiency(30.0f, 0.0f, 5.0f, 1.0f), got);
    // Unreachable or meaningless ratios.
    EXPECT_EQ(g.GetSpeedForEfficiency(0.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(g.GetSpeedForEfficiency(-5.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(g.GetSpeedForEfficiency(80.0f, 0.0f, 0.0f, 1.0f), 0.0f);
}

// With 120 kg ballast the optimal speed must equal the still-air, bug-free speed to fly and rise
// strictly with MacCready.
TEST(GliderSimpleTest, OptimalSpeedIsSpeedToFly)
{
    GliderSimple g = Antares18S();
    VariableMass m;
    m.SetBallast(120.0f);
    g.SetVariableMass(&m);
    float last = 0.0f;
    for (float mc : {0.0f, 1.0f, 2.0f, 4.0f}) {
        const float v = g.GetOptimalSpeed(mc);
        EXPECT_EQ(v, g.GetSpeedToFly(mc, 0.0f, 0.0f));
        EXPECT_GT(v, last);
        last = v;
    }
}

// mc * v / (mc + sink) is zero at MacCready 0, even without a mass link.
TEST(GliderSimpleTest, TravelSpeedAtMacCreadyZero)
{
    GliderSimple g;
    EXPECT_EQ(g.GetTravelSpeed(0.0f, 0.0f), 0.0f);
}

// Polars that cannot fly give bounded answers, never infinities or NaN.
TEST(GliderSimpleTest, BadInputGivesBoundedValues)
{
    struct Case {
        const char* what;
        float normA;
        float empty;
        float reference;
        float bugs;
        bool link;
    };
    const Case cases[] = {
        {"a zero", 0.0f, 300.0f, 385.0f, 0.0f, true},
        {"a negative", -1.5f, 300.0f, 385.0f, 0.0f, true},
        {"a NaN", std::nanf(""), 300.0f, 385.0f, 0.0f, true},
        {"reference mass zero", 1.71f, 300.0f, 0.0f, 0.0f, true},
        {"reference mass negative", 1.71f, 300.0f, -10.0f, 0.0f, true},
        {"no mass at all", 1.71f, 0.0f, 385.0f, 0.0f, false},
        {"bugs 100 %", 1.71f, 300.0f, 385.0f, 1.0f, true},
        {"bugs above 100 %", 1.71f, 300.0f, 385.0f, 1.5f, true},
        {"bugs NaN", 1.71f, 300.0f, 385.0f, std::nanf(""), true},
    };
    // Each case breaks one input: a non-positive or NaN curvature, a non-positive reference mass,
    // zero total mass, or bugs of 100 % or more that would make 1 - bugs zero or negative.
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        GliderSimple g;
        g.SetNormalizedA(t.normA);
        g.SetEmptyMass(t.empty);
        g.SetReferenceMass(t.reference);
        VariableMass m;
        g.SetVariableMass(t.link ? &m : nullptr);
        const std::vector<float> values = {
            g.GetSink(25.0f, t.bugs),
            g.GetSinkDerivative(25.0f, t.bugs),
            g.GetSpeedToFly(1.0f, 0.0f, t.bugs),
            g.GetFinalGlideSpeed(1.0f, 0.0f, t.bugs, -5.0f, 1.0f),
            g.GetSpeedForEfficiency(30.0f, t.bugs, 0.0f, 1.0f),
            g.GetTravelSpeed(2.0f, t.bugs),
            g.GetOptimalSpeed(1.0f),
            g.GetLoadFactor(),
        };
        for (float v : values) {
            EXPECT_TRUE(std::isfinite(v)) << v;
        }
        // Beyond staying finite, these four queries must give exactly zero for every broken case.
        EXPECT_EQ(g.GetSink(25.0f, t.bugs), 0.0f);
        EXPECT_EQ(g.GetSpeedToFly(1.0f, 0.0f, t.bugs), 0.0f);
        EXPECT_EQ(g.GetSpeedForEfficiency(30.0f, t.bugs, 0.0f, 1.0f), 0.0f);
        EXPECT_EQ(g.GetTravelSpeed(2.0f, t.bugs), 0.0f);
    }

    // Wing area zero: no wing loading, the polar itself still works.
    GliderSimple g;
    // Wing loading divides by the area, so zero area must yield 0 rather than infinity.
    g.SetWingArea(0.0f);
    EXPECT_EQ(g.GetWingLoading(), 0.0f);
    EXPECT_EQ(g.GetReferenceWingLoading(), 0.0f);
    EXPECT_GT(g.GetSpeedToFly(1.0f, 0.0f, 0.0f), 0.0f);

    // A cross-wind factor of zero must not divide by zero.
    VariableMass m;
    g.SetVariableMass(&m);
    // A zero or negative factor would divide tail/k by zero or flip its sign; both fall back to
    // minimum-sink speed.
    EXPECT_EQ(g.GetFinalGlideSpeed(1.0f, 0.0f, 0.0f, 5.0f, 0.0f), g.GetMinSinkSpeed());
    EXPECT_EQ(g.GetFinalGlideSpeed(1.0f, 0.0f, 0.0f, 5.0f, -1.0f), g.GetMinSinkSpeed());
}

TEST(GliderSimpleTest, NameCopyAndClone)
{
    GliderSimple g;
    g.SetName("A very long glider name");
    // The name is cut to 19 characters, leaving room for a terminator in 20 bytes.
    EXPECT_STREQ(g.GetName(), "A very long glider ");
    g.SetName(nullptr);
    EXPECT_STREQ(g.GetName(), "");

    VariableMass m;
    GliderSimple a = Antares18S();
    a.SetVariableMass(&m);
    GliderSimple b;
    // Copy also carries the VariableMass pointer, so both gliders then read the same masses.
    b.Copy(a);
    EXPECT_STREQ(b.GetName(), "Antares 18S");
    EXPECT_EQ(b.GetVariableMass(), &m);
    EXPECT_EQ(b.GetIndex(), 118);
    EXPECT_EQ(b.GetSink(30.0f, 0.0f), a.GetSink(30.0f, 0.0f));

    // Clone returns a new object through the base type; unique_ptr deletes it at scope end.
    std::unique_ptr<AbstractGlider> c(a.Clone());
    EXPECT_EQ(c->GetClassType(), AbstractGlider::ctSimple);
    EXPECT_STREQ(c->GetName(), "Antares 18S");
    EXPECT_EQ(c->GetMaxMass(), 600.0f);
    EXPECT_EQ(c->GetNormalizedB(), a.GetNormalizedB());
    EXPECT_EQ(c->GetSpeedToFly(2.0f, 0.0f, 0.1f), a.GetSpeedToFly(2.0f, 0.0f, 0.1f));

    // Copy through the base keeps the target's own coefficients.
    GliderSimple d;
    // The base-class Copy takes over the masses but not the coefficients: C stays at the default
    // 1.46 while the reference mass becomes 350.
    d.AbstractGlider::Copy(a);
    EXPECT_EQ(d.GetNormalizedC(), 1.46f);
    EXPECT_EQ(d.GetReferenceMass(), 350.0f);
}

// --- stored record ---------------------------------------------------------

struct Buffer {
    // 128 bytes leaves room for the 56-byte record.
    char bytes[128] = {};
    file::MemoryFile file{bytes, sizeof(bytes)};
};

// Little-endian, least significant byte first.
void PutU16(std::vector<uint8_t>& v, uint16_t x)
{
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

void PutU32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void PutF(std::vector<uint8_t>& v, float f)
{
    uint32_t x;
    std::memcpy(&x, &f, 4);
    PutU32(v, x);
}

// A record built byte by byte; the name is padded with zeros to 20 bytes.
std::vector<uint8_t> Record(uint16_t baseVersion, const char* name, int32_t index, uint16_t ownVersion)
{
    // Layout: base version (2 bytes), name (20), empty, reference and maximum mass and wing area
    // (16), index (4, only from base version 2), own version (2), a, b, c (12); 56 bytes at
    // version 2.
    std::vector<uint8_t> v;
    PutU16(v, baseVersion);
    const size_t n = strnlen(name, 20);
    for (size_t i = 0; i < 20; ++i) v.push_back(i < n ? static_cast<uint8_t>(name[i]) : 0);
    PutF(v, 250.0f);
    PutF(v, 400.0f);
    PutF(v, 600.0f);
    PutF(v, 10.5f);
    if (baseVersion >= 2) PutU32(v, static_cast<uint32_t>(index));
    PutU16(v, ownVersion);
    PutF(v, 0.002f);
    PutF(v, -0.08f);
    PutF(v, 1.5f);
    return v;
}

// Writes the record into a MemoryFile over a copy and rewinds, so Read sees exactly these bytes at
// position 0.
bool ReadFrom(GliderSimple& g, const std::vector<uint8_t>& rec)
{
    std::vector<char> mem(rec.begin(), rec.end());
    mem.push_back(0);  // never an empty block
    file::MemoryFile f(mem.data(), static_cast<uint32_t>(mem.size()));
    f.Write(mem.data(), static_cast<uint32_t>(rec.size()));
    f.Seek(0);
    return g.Read(f);
}

void ExpectSame(const GliderSimple& a, const GliderSimple& b)
{
    // Compares 20 bytes from each name pointer, not only up to the terminator.
    EXPECT_EQ(std::memcmp(a.GetName(), b.GetName(), 20), 0);
    EXPECT_EQ(a.GetEmptyMass(), b.GetEmptyMass());
    EXPECT_EQ(a.GetReferenceMass(), b.GetReferenceMass());
    EXPECT_EQ(a.GetMaxMass(), b.GetMaxMass());
    EXPECT_EQ(a.GetWingArea(), b.GetWingArea());
    EXPECT_EQ(a.GetIndex(), b.GetIndex());
    EXPECT_EQ(a.GetNormalizedA(), b.GetNormalizedA());
    EXPECT_EQ(a.GetNormalizedB(), b.GetNormalizedB());
    EXPECT_EQ(a.GetNormalizedC(), b.GetNormalizedC());
}

TEST(GliderSimpleRecordTest, RoundTripAndLayout)
{
    GliderSimple a = Antares18S();
    VariableMass m;
    a.SetVariableMass(&m);
    Buffer buf;
    EXPECT_TRUE(a.Write(buf.file));
    // 56 is the version-2 size from the layout in Record.
    ASSERT_EQ(buf.file.GetPos(), 56u);

    const std::vector<uint8_t> expected = Record(2, "Antares 18S", 118, 1);
    std::vector<uint8_t> masses;
    PutF(masses, 280.0f);
    PutF(masses, 350.0f);
    PutF(masses, 600.0f);
    PutF(masses, 10.97f);
    EXPECT_EQ(std::memcmp(buf.bytes, expected.data(), 22), 0);  // version and name
    EXPECT_EQ(std::memcmp(buf.bytes + 22, masses.data(), 16), 0);
    // Offset 38 = 2 + 20 + 16 holds the index's low byte; the own version follows at 42-43 and
    // coefficient a at 44.
    EXPECT_EQ(buf.bytes[38], 118);
    EXPECT_EQ(buf.bytes[42], 1);
    EXPECT_EQ(buf.bytes[43], 0);
    float fA;
    std::memcpy(&fA, buf.bytes + 44, 4);
    EXPECT_EQ(fA, 142 * 1.296e-5f);

    GliderSimple b;
    buf.file.Seek(0);
    ASSERT_TRUE(b.Read(buf.file));
    ExpectSame(a, b);
    EXPECT_EQ(b.GetVariableMass(), nullptr);  // the link is not stored
    EXPECT_EQ(buf.file.GetPos(), 56u);
}

// A version-1 base has no index field, so the index set beforehand (111) survives while the other
// fields are read.
TEST(GliderSimpleRecordTest, VersionOneBaseKeepsIndex)
{
    GliderSimple g;
    g.SetIndex(111);
    ASSERT_TRUE(ReadFrom(g, Record(1, "Old", 0, 1)));
    EXPECT_STREQ(g.GetName(), "Old");
    EXPECT_EQ(g.GetIndex(), 111);
    EXPECT_EQ(g.GetReferenceMass(), 400.0f);
    EXPECT_NEAR(g.GetNormalizedC(), 1.5f, 1e-6f);
}

// Unknown versions, a handicap of 150 and an empty stream must all make Read return false without
// touching any field, which ExpectSame checks against a copy taken first.
TEST(GliderSimpleRecordTest, RejectedRecordLeavesPolarUnchanged)
{
    const char* name = "Other";
    struct Case {
        const char* what;
        std::vector<uint8_t> rec;
    };
    const Case cases[] = {
        {"base version 0", Record(0, name, 100, 1)},
        {"base version 3", Record(3, name, 100, 1)},
        {"own version 0", Record(2, name, 100, 0)},
        {"own version 2", Record(2, name, 100, 2)},
        {"handicap 150", Record(2, name, 150, 1)},
        {"empty stream", {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        GliderSimple g = Antares18S();
        const GliderSimple before = g;
        EXPECT_FALSE(ReadFrom(g, t.rec));
        ExpectSame(before, g);
    }
}

TEST(GliderSimpleRecordTest, UnterminatedNameIsCut)
{
    GliderSimple g;
    // Twenty letters with no terminator; only the first 19 are kept.
    ASSERT_TRUE(ReadFrom(g, Record(2, "ABCDEFGHIJKLMNOPQRST", 100, 1)));
    EXPECT_STREQ(g.GetName(), "ABCDEFGHIJKLMNOPQRS");
}

}  // namespace
