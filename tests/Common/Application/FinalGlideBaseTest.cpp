/*
 * Checks FinalGlideBase against an independent reference computed in double. The built-in polar's
 * quadratic coefficients are re-evaluated directly, MacCready and glide-ratio speeds are found by
 * golden-section and bisection searches, and positions are laid out as metre offsets from a fixed
 * point on a sphere of radius c_dR. The parameterised suite repeats each check for three built-in
 * types, looked up by name and flown at their reference mass so the table's polar applies
 * unchanged. The edge suite uses the first built-in type and drives CalcPoint, CalcTask and
 * Result's own steps with zero distance, unreachable winds, a polar without speeds and task slots
 * outside the task. It checks the fixed values these fall back to, and that every field stays
 * finite.
 */
#include "Common/Application/FinalGlideBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Common/Application/GliderSimple.h"
#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/TaskSimple.h"

namespace {

using model::FinalGlideBase;

// Sphere radius in metres, shared by Offset and Haversine, so the 2 m distance checks expect
// FinalGlideBase to measure on the same sphere.
const double c_dR = 6.371e6;
// Reference position in radians, since Offset and Haversine pass coordinates straight to sin and
// cos.
const float c_fLon0 = 0.2f;
const float c_fLat0 = 0.8f;

// The polar of a built-in type in double, from the table's own coefficients.
struct Polar {
    double a;
    double b;
    double c;
    double Sink(double v) const { return a * v * v + b * v + c; }
    // Vertex of the parabola, where the derivative 2av + b is zero; both searches start here
    // because no slower speed does better.
    double MinSinkSpeed() const { return -b / (2.0 * a); }
};

// Argument of the maximum of a unimodal function (golden-section search).
double ArgMax(const std::function<double(double)>& f, double lo, double hi)
{
    // Golden-ratio conjugate, about 0.618; each step shrinks the bracket by this factor and reuses
    // one of the two previous evaluations. After 200 steps the factor is about 1e-42, so the
    // bracket collapses to neighbouring doubles. The search needs f to be unimodal on [lo, hi],
    // otherwise it may settle on a local maximum.
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = hi - g * (hi - lo);
    double x2 = lo + g * (hi - lo);
    double f1 = f(x1);
    double f2 = f(x2);
    for (int i = 0; i < 200; ++i) {
        // The maximum lies right of x1, so lo moves up and the old x2 becomes the new x1 by the
        // golden proportion; the else branch mirrors this on the left.
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        }
    }
    return (lo + hi) / 2.0;
}

// MacCready: the speed that maximises speed over ground per (sink + MC).
double SpeedToFly(const Polar& p, double dMC, double dTail)
{
    // Maximises the ground speed per unit of sink plus climb. With MC 0 and no wind this is the
    // glide ratio x / sink, so the result is the best-glide speed. The upper bound 100 limits
    // every reference speed.
    const double v = ArgMax([&](double x) { return (x + dTail) / (p.Sink(x) + dMC); },
                            p.MinSinkSpeed(), 100.0);
    return v;
}

// Speed at which the polar's glide ratio is dE (the faster one).
double SpeedForGlideRatio(const Polar& p, double dE)
{
    // lo starts at the best-glide speed, above which the glide ratio falls steadily up to 100. The
    // bisection keeps lo where the ratio still exceeds dE, so it returns the faster crossing. If
    // dE exceeds the best ratio, hi shrinks onto lo and the best-glide speed comes back.
    double lo = ArgMax([&](double x) { return x / p.Sink(x); }, p.MinSinkSpeed(), 100.0);
    double hi = 100.0;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2.0;
        (m / p.Sink(m) > dE ? lo : hi) = m;
    }
    return lo;
}

// A point dNorth metres north and dEast metres east of the reference position.
void Offset(double dNorth, double dEast, float& fLon, float& fLat)
{
    // Flat approximation, accurate for offsets small against the radius: 50000 m north adds 50000
    // / 6.371e6, about 0.00785 rad. The cast to float limits latitude to a step of about 6e-8 rad,
    // roughly 0.38 m, which is why distances are checked to 2 m.
    fLat = static_cast<float>(c_fLat0 + dNorth / c_dR);
    // East offsets are scaled by the cosine of the start latitude only, so the point lies exactly
    // east of the start.
    fLon = static_cast<float>(c_fLon0 + dEast / (c_dR * std::cos(static_cast<double>(c_fLat0))));
}

// Great-circle distance computed in double from float inputs; it is the reference for the task
// legs.
double Haversine(float fLon1, float fLat1, float fLon2, float fLat2)
{
    const double dLat = static_cast<double>(fLat2) - fLat1;
    const double dLon = static_cast<double>(fLon2) - fLon1;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(static_cast<double>(fLat1)) * std::cos(static_cast<double>(fLat2)) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * c_dR * std::asin(std::sqrt(h));
}

// True only if both MacCready evaluations and every scalar field of the result are finite; the
// edge tests use it where winds or a degenerate polar push divisions toward zero.
bool IsFiniteResult(const FinalGlideBase::Result& r)
{
    const FinalGlideBase::MacCready* apMc[] = {&r.m_mc, &r.m_mc0};
    for (const FinalGlideBase::MacCready* p : apMc) {
        const float af[] = {p->m_fVOptSTF, p->m_fVOptFG,         p->m_fTimeGld, p->m_fTimeClimb,
                            p->m_fAltReq,  p->m_fAltAboveSlope,  p->m_fWOptSTF};
        for (float f : af) {
            if (!std::isfinite(f)) {
                return false;
            }
        }
    }
    const float af[] = {r.m_fBearing, r.m_fDistance,  r.m_fWindTail,    r.m_fWindCross,
                        r.m_fEffReq,  r.m_fAutoV,     r.m_fAutoTimeGld, r.m_fAutoMC,
                        r.m_fTimeEst, r.m_fTaskTimeEst, r.m_fTaskDistance};
    for (float f : af) {
        if (!std::isfinite(f)) {
            return false;
        }
    }
    return true;
}

// The parameter is the name of a built-in glider type in GliderSimpleDataCon.
class FinalGlideTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const glider::GliderSimpleDataCon con;
        for (int i = 0; i < con.GetCount(); ++i) {
            const glider::GliderSimpleData* p = con.GetData(i);
            // Matches the name exactly; if none matches, FAIL ends SetUp with a fatal failure and
            // gtest skips the test body.
            if (std::strcmp(p->GetName(), GetParam()) == 0) {
                m_glider = p->GetAsGliderSimple();
                // Flying at the reference mass: the table's polar as it stands.
                m_glider.SetEmptyMass(m_glider.GetReferenceMass());
                // The reference polar comes straight from the table coefficients, so it is valid
                // only because the mass was set to the reference mass.
                m_polar = Polar{p->GetA(), p->GetB(), p->GetC()};
                return;
            }
        }
        FAIL() << "no built-in type " << GetParam();
    }

    glider::GliderSimple m_glider;
    Polar m_polar{};
};

TEST_P(FinalGlideTest, SpeedToFlyAndHeightNeededAgainstThePolar)
{
    // Glide 50 km north from 3000 m to a destination at 400 m.
    const double dDistance = 50000.0;
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(dDistance, 0.0, fLon, fLat);
    const float fDestAlt = 400.0f;
    const float fStartAlt = 3000.0f;

    // A negative head wind is a tail wind: the direction flips to pi (from the south) and the
    // speed is the magnitude. So -5 gives a 5 m/s tail wind.
    for (float fHead : {0.0f, 5.0f, 10.0f, 15.0f, -5.0f}) {
        for (float fMC : {0.0f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) {
            SCOPED_TRACE("head wind " + std::to_string(fHead) + " MC " + std::to_string(fMC));
            FinalGlideBase fg;
            // Destination due north; the wind blows from the north.
            fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, fStartAlt, fLon, fLat, fDestAlt, fMC, 0.0f,
                         fHead >= 0.0f ? 0.0f : 3.1415927f, std::fabs(fHead));
            const FinalGlideBase::Result& r = fg.GetResult();
            ASSERT_NEAR(r.GetDistance(), dDistance, 2.0);
            EXPECT_NEAR(r.m_fWindTail, -fHead, 1e-4);
            EXPECT_NEAR(r.m_fWindCross, 0.0f, 1e-4);

            // m_fVOptSTF is the still-air MacCready speed, while m_fVOptFG below includes the tail
            // component.
            const double dSTF = SpeedToFly(m_polar, fMC, 0.0);
            EXPECT_NEAR(r.GetMC().m_fVOptSTF, dSTF, dSTF * 1e-3);
            EXPECT_NEAR(r.GetMC().m_fWOptSTF, m_polar.Sink(r.GetMC().m_fVOptSTF), 1e-3);

            const double dTail = -fHead;
            const double dFG = SpeedToFly(m_polar, fMC, dTail);
            EXPECT_NEAR(r.GetMC().m_fVOptFG, dFG, dFG * 1e-3);

            const double dD = r.GetDistance();
            // Time equals distance over ground speed, and the height lost is sink times that time.
            // For example, 50000 m at 25 m/s ground speed takes 2000 s; at 1 m/s sink that needs
            // 400 + 2000 = 2400 m.
            const double dTime = dD / (dFG + dTail);
            const double dAltReq = fDestAlt + dTime * m_polar.Sink(dFG);
            EXPECT_NEAR(r.GetMC().m_fTimeGld, dTime, dTime * 2e-3);
            // The tolerance scales with the height lost, not with the absolute altitude.
            EXPECT_NEAR(r.GetMC().m_fAltReq, dAltReq, (dAltReq - fDestAlt) * 2e-3);
            EXPECT_NEAR(r.GetMC().m_fAltAboveSlope, fStartAlt - r.GetMC().m_fAltReq, 1e-2);

            // The MacCready-0 evaluation is the best glide over ground.
            const double dFG0 = SpeedToFly(m_polar, 0.0, dTail);
            const double dAltReq0 = fDestAlt + dD / (dFG0 + dTail) * m_polar.Sink(dFG0);
            EXPECT_NEAR(r.GetMC0().m_fAltReq, dAltReq0, (dAltReq0 - fDestAlt) * 2e-3);
            // MacCready 0 gives the best glide over ground, so it never needs more height than a
            // positive MC; 0.5 m allows for float rounding.
            EXPECT_LE(r.GetMC0().m_fAltReq, r.GetMC().m_fAltReq + 0.5f);
        }
    }
}

TEST_P(FinalGlideTest, RequiredGlideRatioGivesSpeedAndMacCready)
{
    const double dDistance = 30000.0;
    // The start altitude is set exactly dDistance / dE above the destination, 30000 / 25 = 1200 m,
    // so the required glide ratio must come out as 25.
    const double dE = 25.0;
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(0.0, dDistance, fLon, fLat);
    FinalGlideBase fg;
    const float fDestAlt = 500.0f;
    fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, static_cast<float>(fDestAlt + dDistance / dE), fLon,
                 fLat, fDestAlt, 1.0f, 0.0f, 0.0f, 0.0f);
    const FinalGlideBase::Result& r = fg.GetResult();
    ASSERT_NEAR(r.GetDistance(), dDistance, 2.0);
    // East on the sphere: the course starts slightly north of east.
    EXPECT_NEAR(r.GetBearing(), 3.1415927f / 2.0f, 3e-3);
    EXPECT_NEAR(r.GetRequiredEfficiency(), dE, 0.01);

    // The automatic speed is the speed at which the polar's glide ratio equals the required one.
    const double dV = SpeedForGlideRatio(m_polar, r.GetRequiredEfficiency());
    EXPECT_NEAR(r.GetAutoSpeed(), dV, dV * 1e-3);
    EXPECT_NEAR(r.GetAutoGlideTime(), r.GetDistance() / dV, r.GetDistance() / dV * 1e-3);
    // The MacCready value whose speed to fly is that speed.
    const double dV2 = SpeedToFly(m_polar, r.GetAutoMC(), 0.0);
    EXPECT_NEAR(dV2, dV, dV * 2e-3);
    EXPECT_GT(r.GetAutoMC(), 0.0f);
    // Faster than gliding at MacCready 1 and climbing: the estimate takes it.
    EXPECT_LE(r.GetNeededTime(), r.GetAutoGlideTime());
}

TEST_P(FinalGlideTest, TaskSumsTheLegs)
{
    // Slots start as 1 = START and 2 = FINISH. The two inserts push the finish to slot 4, leaving
    // TP1 at 2 and TP2 at 3. Start and finish lie at the same point.
    data::TaskSimple tsk;
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(20000.0, 0.0, fLon, fLat);
    tsk.SetTp(1, fLon, fLat, 300.0f, "START");
    Offset(20000.0, 0.0, fLon, fLat);
    tsk.SetTp(2, fLon, fLat, 350.0f, "FINISH");
    Offset(40000.0, 15000.0, fLon, fLat);
    ASSERT_TRUE(tsk.InsertTp(2, fLon, fLat, 500.0f, "TP1"));
    Offset(10000.0, 30000.0, fLon, fLat);
    ASSERT_TRUE(tsk.InsertTp(3, fLon, fLat, 500.0f, "TP2"));
    ASSERT_EQ(tsk.GetNrOfTpUsed(), 2);
    // Navigating to slot 2 makes the remaining task run glider -> TP1 -> TP2 -> finish, the
    // reference summed below.
    tsk.SetNavigateTp(2);

    const float fMC = 1.5f;
    const float fStartAlt = 5000.0f;
    const float fAltFinish = 350.0f;
    FinalGlideBase fg;
    // The altitude of the finish is passed here as fAltFinish; the 350 stored on the FINISH slot
    // matches it.
    fg.CalcTask(&m_glider, c_fLon0, c_fLat0, fStartAlt, &tsk, fAltFinish, fMC, 0.0f, 0.0f, 0.0f);
    const FinalGlideBase::Result& r = fg.GetResult();

    // Glider -> TP1 -> TP2 -> finish.
    const auto& tp = [&](int i) { return tsk.GetTp(static_cast<uint8_t>(i)); };
    const double dLeg0 = Haversine(c_fLon0, c_fLat0, tp(2).GetLongitude(), tp(2).GetLatitude());
    const double dTotal = dLeg0 +
                          Haversine(tp(2).GetLongitude(), tp(2).GetLatitude(), tp(3).GetLongitude(),
                                    tp(3).GetLatitude()) +
                          Haversine(tp(3).GetLongitude(), tp(3).GetLatitude(), tp(4).GetLongitude(),
                                    tp(4).GetLatitude());
    EXPECT_NEAR(r.GetRemainingTaskDistance(), dTotal, dTotal * 1e-4);
    EXPECT_NEAR(r.GetDistance(), dLeg0, dLeg0 * 1e-4);

    const double dV = SpeedToFly(m_polar, fMC, 0.0);
    // No wind, so the whole task is flown at one speed and the height lost is the total distance
    // over the speed times the sink.
    const double dAltReq = fAltFinish + dTotal / dV * m_polar.Sink(dV);
    EXPECT_NEAR(r.GetMC().m_fAltReq, dAltReq, (dAltReq - fAltFinish) * 2e-3);
    const double dV0 = SpeedToFly(m_polar, 0.0, 0.0);
    const double dAltReq0 = fAltFinish + dTotal / dV0 * m_polar.Sink(dV0);
    EXPECT_NEAR(r.GetMC0().m_fAltReq, dAltReq0, (dAltReq0 - fAltFinish) * 2e-3);

    // The needed time covers only the leg to the current turnpoint, while the task time covers all
    // three legs.
    EXPECT_NEAR(r.GetNeededTime(), dLeg0 / dV, dLeg0 / dV * 2e-3);
    EXPECT_NEAR(r.GetNeededTaskTime(), dTotal / dV, dTotal / dV * 2e-3);
    // The required efficiency uses the task distance over the 4650 m available.
    EXPECT_NEAR(r.GetRequiredEfficiency(), (dTotal / (fStartAlt - fAltFinish)), 0.05);

    // The same points as a list.
    std::vector<std::pair<float, float> > list;
    // Coordinates of slots 2 to 4; the list overload of CalcTask must reproduce the task result
    // byte for byte.
    for (int i = 2; i <= 4; ++i) {
        list.emplace_back(tp(i).GetLongitude(), tp(i).GetLatitude());
    }
    FinalGlideBase fgList;
    fgList.CalcTask(&m_glider, c_fLon0, c_fLat0, fStartAlt, list, fAltFinish, fMC, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(std::memcmp(&fgList.GetResult(), &r, sizeof r), 0);
}

// gtest parameter names allow only letters, digits and underscores, so spaces become underscores,
// as in ASK_21.
INSTANTIATE_TEST_SUITE_P(BuiltIn, FinalGlideTest, ::testing::Values("ASK 21", "Arcus", "ASG 29 18m"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string s = info.param;
                             for (char& c : s) {
                                 if (c == ' ') {
                                     c = '_';
                                 }
                             }
                             return s;
                         });

class FinalGlideEdgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const glider::GliderSimpleDataCon con;
        // Whichever type comes first in the table, flown at its reference mass.
        m_glider = con.GetData(0)->GetAsGliderSimple();
        m_glider.SetEmptyMass(m_glider.GetReferenceMass());
    }
    glider::GliderSimple m_glider;
};

TEST_F(FinalGlideEdgeTest, DistanceZero)
{
    FinalGlideBase fg;
    // Destination equal to the start: no distance, 400 m to spare, and the fallback values checked
    // below.
    fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, 1200.0f, c_fLon0, c_fLat0, 800.0f, 2.0f, 0.0f, 0.0f,
                 0.0f);
    const FinalGlideBase::Result& r = fg.GetResult();
    EXPECT_EQ(r.GetDistance(), 0.0f);
    EXPECT_EQ(r.GetMC().m_fTimeGld, 0.0f);
    EXPECT_EQ(r.GetMC().m_fAltReq, 800.0f);
    EXPECT_EQ(r.GetMC().m_fAltAboveSlope, 400.0f);
    EXPECT_EQ(r.GetRequiredEfficiency(), 99.0f);
    EXPECT_EQ(r.GetAutoSpeed(), 0.0f);
    EXPECT_EQ(r.GetAutoMC(), 0.0f);
    EXPECT_EQ(r.GetNeededTime(), 0.0f);
}

TEST_F(FinalGlideEdgeTest, RequiredGlideRatioIsCappedAt99)
{
    FinalGlideBase::Result r;
    // The argument is height per distance, the inverse of the glide ratio. 0.02 gives 50, and
    // 0.005 would give 200 but is capped at 99. A negative value also yields 99, with no automatic
    // speed.
    r.CalcInvEfficiency(&m_glider, 0.005f, 0.0f);
    EXPECT_EQ(r.GetRequiredEfficiency(), 99.0f);
    r.CalcInvEfficiency(&m_glider, 0.02f, 0.0f);
    EXPECT_EQ(r.GetRequiredEfficiency(), 50.0f);
    r.CalcInvEfficiency(&m_glider, -0.1f, 0.0f);
    EXPECT_EQ(r.GetRequiredEfficiency(), 99.0f);
    EXPECT_EQ(r.GetAutoSpeed(), 0.0f);
}

TEST_F(FinalGlideEdgeTest, ClimbingTimeBelowTheSlope)
{
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(20000.0, 0.0, fLon, fLat);
    FinalGlideBase fg;
    // The first call only measures the MC 0 height needed for 20 km; the second starts 100 m below
    // it with MC 2.
    fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, 0.0f, fLon, fLat, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    const float fNeeded = fg.GetResult().GetMC0().m_fAltReq;
    fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, fNeeded - 100.0f, fLon, fLat, 0.0f, 2.0f, 0.0f, 0.0f,
                 0.0f);
    const FinalGlideBase::Result& r = fg.GetResult();
    EXPECT_NEAR(r.GetMC0().m_fAltAboveSlope, -100.0f, 0.01f);
    // MacCready 0 climbs at the floor of 0.1 m/s.
    EXPECT_NEAR(r.GetMC0().m_fTimeClimb, 1000.0f, 0.1f);
    // At MacCready 2 the missing height is climbed at 2 m/s.
    EXPECT_NEAR(r.GetMC().m_fTimeClimb, -r.GetMC().m_fAltAboveSlope / 2.0f, 0.01f);
}

TEST_F(FinalGlideEdgeTest, ZeroGroundSpeedIsUnreachable)
{
    // Against the polar a head wind alone never stops the glider: the
    // MacCready speed always exceeds it. A cross wind beyond sqrt(2) times the
    // speed to fly leaves no progress from the airspeed (factor k <= 0, the
    // glide at minimum sink), and a wind component along the course equal to
    // that negative progress makes the ground speed exactly 0.
    const float fMC = 1.0f;
    const float fV = m_glider.GetSpeedToFly(fMC, 0.0f, 0.0f);
    FinalGlideBase::Result r;
    r.m_fDistance = 10000.0f;
    // The ratio r is 1.6, so k = 1 - 2.56 / 2 = -0.28. The tail component below is then 0.28 times
    // the minimum-sink speed, cancelling the negative progress.
    r.m_fWindCross = 1.6f * fV;
    const float fR = r.m_fWindCross / fV;
    const float fK = 1.0f - fR * fR / 2.0f;
    ASSERT_LT(fK, 0.0f);
    r.m_fWindTail = -(m_glider.GetMinSinkSpeed() * fK);
    r.CalcMacCready(r.m_mc, &m_glider, 1500.0f, 300.0f, fMC, 0.0f);
    // An unreachable goal gets fixed values: glide time 0, a 99999 m shortfall, and that shortfall
    // climbed at MC.
    EXPECT_EQ(r.GetMC().m_fTimeGld, 0.0f);
    EXPECT_EQ(r.GetMC().m_fAltReq, 1500.0f + 99999.0f);
    EXPECT_EQ(r.GetMC().m_fAltAboveSlope, -99999.0f);
    EXPECT_EQ(r.GetMC().m_fTimeClimb, 99999.0f / fMC);

    // The same wind at distance 0 (0 / 0) is unreachable as well.
    r.m_fDistance = 0.0f;
    r.CalcMacCready(r.m_mc0, &m_glider, 1500.0f, 300.0f, fMC, 0.0f);
    EXPECT_EQ(r.GetMC0().m_fAltAboveSlope, -99999.0f);
    EXPECT_TRUE(IsFiniteResult(r));
}

TEST_F(FinalGlideEdgeTest, StrongWindsStayFinite)
{
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(15000.0, 0.0, fLon, fLat);
    FinalGlideBase fg;
    int iNegative = 0;
    // About 126 directions by 180 speeds up to 89.5 m/s. Some of these winds exceed any airspeed
    // and drive the glider backwards, which the test requires to happen at least once.
    for (float fDir = 0.0f; fDir < 6.2831855f; fDir += 0.05f) {
        for (float fWind = 0.0f; fWind < 90.0f; fWind += 0.5f) {
            fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, 1000.0f, fLon, fLat, 200.0f, 1.0f, 0.0f, fDir,
                         fWind);
            const FinalGlideBase::Result& r = fg.GetResult();
            ASSERT_TRUE(IsFiniteResult(r)) << fDir << " " << fWind;
            // A negative glide time is kept rather than clamped, and the height lost then comes
            // out negative.
            if (r.GetMC().m_fTimeGld < 0.0f) {
                // Driven backwards: kept, the required altitude below the destination.
                ++iNegative;
                EXPECT_LT(r.GetMC().m_fAltReq, 200.0f) << fDir << " " << fWind;
            }
        }
    }
    EXPECT_GT(iNegative, 0);
}

TEST_F(FinalGlideEdgeTest, AGliderWithoutSpeedsIsUnreachable)
{
    // No reference mass: the polar answers every speed with 0.
    glider::GliderSimple g = m_glider;
    g.SetReferenceMass(0.0f);
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(15000.0, 0.0, fLon, fLat);
    FinalGlideBase fg;
    fg.CalcPoint(&g, c_fLon0, c_fLat0, 1000.0f, fLon, fLat, 200.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_TRUE(IsFiniteResult(fg.GetResult()));
    // With no speeds the goal is marked with the same -99999 m shortfall as an unreachable wind.
    EXPECT_EQ(fg.GetResult().GetMC().m_fAltAboveSlope, -99999.0f);

    // Bugs of 100 % make the automatic MacCready 0, not a division by zero.
    fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, 1000.0f, fLon, fLat, 200.0f, 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(IsFiniteResult(fg.GetResult()));
}

TEST_F(FinalGlideEdgeTest, TaskSlotsOutsideTheTaskReset)
{
    // One turnpoint: START in slot 1, TP1 in 2 and FINISH in 3, so slots 0, 4, 15 and -1 lie
    // outside the task.
    data::TaskSimple tsk;
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(10000.0, 0.0, fLon, fLat);
    tsk.SetTp(1, fLon, fLat, 300.0f, "START");
    Offset(30000.0, 5000.0, fLon, fLat);
    tsk.SetTp(2, fLon, fLat, 250.0f, "FINISH");
    Offset(20000.0, 20000.0, fLon, fLat);
    ASSERT_TRUE(tsk.InsertTp(2, fLon, fLat, 500.0f, "TP1"));
    ASSERT_EQ(tsk.GetNrOfTpUsed(), 1);

    FinalGlideBase fg;
    const FinalGlideBase::Result zero;
    for (int16_t iNav : {int16_t(0), int16_t(4), int16_t(15), int16_t(-1)}) {
        // A point result is computed first, so that the reset by CalcTask shows as a change back
        // to the default Result.
        fg.CalcPoint(&m_glider, c_fLon0, c_fLat0, 2000.0f, fLon, fLat, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
        tsk.SetNavigateTp(iNav);
        fg.CalcTask(&m_glider, c_fLon0, c_fLat0, 2000.0f, &tsk, 250.0f, 1.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(std::memcmp(&fg.GetResult(), &zero, sizeof zero), 0) << iNav;
    }

    // Navigating to the finish evaluates only the leg from the glider to it.
    tsk.SetNavigateTp(3);
    // Wind 6 m/s from 0.3 rad; with the finish as the target, the task reduces to one CalcPoint
    // leg with identical inputs.
    fg.CalcTask(&m_glider, c_fLon0, c_fLat0, 2000.0f, &tsk, 250.0f, 1.0f, 0.0f, 0.3f, 6.0f);
    FinalGlideBase point;
    point.CalcPoint(&m_glider, c_fLon0, c_fLat0, 2000.0f, tsk.GetTp(3).GetLongitude(),
                    tsk.GetTp(3).GetLatitude(), 250.0f, 1.0f, 0.0f, 0.3f, 6.0f);
    const FinalGlideBase::Result& r = fg.GetResult();
    const FinalGlideBase::Result& p = point.GetResult();
    EXPECT_EQ(r.GetRemainingTaskDistance(), p.GetDistance());
    EXPECT_EQ(r.GetDistance(), p.GetDistance());
    EXPECT_EQ(std::memcmp(&r.m_mc, &p.m_mc, sizeof p.m_mc), 0);
    EXPECT_EQ(std::memcmp(&r.m_mc0, &p.m_mc0, sizeof p.m_mc0), 0);
    // With one leg the task time equals that leg's glide time.
    EXPECT_EQ(r.GetNeededTaskTime(), r.GetMC().m_fTimeGld);

    // An empty list resets as well.
    fg.CalcTask(&m_glider, c_fLon0, c_fLat0, 2000.0f, std::vector<std::pair<float, float> >(), 0.0f,
                1.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(std::memcmp(&fg.GetResult(), &zero, sizeof zero), 0);
}

TEST_F(FinalGlideEdgeTest, WindComponentsAndOffCourse)
{
    float fLon = 0.0f;
    float fLat = 0.0f;
    Offset(0.0, 10000.0, fLon, fLat);  // due east
    FinalGlideBase::Result r;
    // Wind from the north: pure cross wind from the left, blowing to the south.
    r.CalcDirection(c_fLon0, c_fLat0, fLon, fLat, 0.0f, 8.0f);
    // East on the sphere: the course starts slightly north of east.
    EXPECT_NEAR(r.GetBearing(), 3.1415927f / 2.0f, 2e-3f);
    EXPECT_NEAR(r.m_fWindTail, 0.0f, 0.02f);
    EXPECT_NEAR(r.m_fWindCross, -8.0f, 1e-3f);
    // Wind from the west: tail wind.
    r.CalcDirection(c_fLon0, c_fLat0, fLon, fLat, 3.0f * 3.1415927f / 2.0f, 8.0f);
    EXPECT_NEAR(r.m_fWindTail, 8.0f, 1e-3f);
    EXPECT_NEAR(r.m_fWindCross, 0.0f, 0.02f);
    // Desired track 0 (north): the course east is 90 degrees off, the full distance across.
    EXPECT_NEAR(r.GetOffCourseAngle(), 3.1415927f / 2.0f, 2e-3f);
    EXPECT_NEAR(r.GetOffCourse(), r.GetDistance(), 1.0f);
}

}  // namespace
