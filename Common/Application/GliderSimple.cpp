/*
 * Evaluates a parabolic glider polar in closed form. Every speed or sink query first scales a and
 * c to the current load through GetScaled, answers 0 when that fails or when the bugs factor is
 * not positive, then solves a quadratic. Write and Read store a version word and the three
 * coefficients after the base record.
 */
#include "Common/Application/GliderSimple.h"

#include <cmath>

#include "Common/File/AbstractFile.h"

namespace glider {

namespace {
const uint16_t kVersion = 1;

bool IsFinite(float f) { return std::isfinite(f); }
}  // namespace

GliderSimple::GliderSimple() : m_fA(0.0f), m_fB(0.0f), m_fC(0.0f)
{
    // The setters convert these normalised defaults to m/s coefficients; the other base fields
    // keep AbstractGlider's defaults.
    SetNormalizedA(1.71f);
    SetNormalizedB(-2.43f);
    SetNormalizedC(1.46f);
}

GliderSimple::GliderSimple(const char* pcName, float fA, float fB, float fC, float fEmptyMass,
                           float fReferenceMass, float fMaxMass, float fWingArea, int32_t iIndex)
    : m_fA(fA), m_fB(fB), m_fC(fC)
{
    SetName(pcName);
    SetEmptyMass(fEmptyMass);
    SetReferenceMass(fReferenceMass);
    SetMaxMass(fMaxMass);
    SetWingArea(fWingArea);
    SetIndex(iIndex);
}

// The base is default-constructed, then everything is copied through Copy, the same path operator=
// takes.
GliderSimple::GliderSimple(const GliderSimple& c) : AbstractGlider(), m_fA(0.0f), m_fB(0.0f), m_fC(0.0f)
{
    Copy(c);
}

GliderSimple& GliderSimple::operator=(const GliderSimple& c)
{
    Copy(c);
    return *this;
}

GliderSimple::~GliderSimple() = default;

AbstractGlider* GliderSimple::Clone() const { return new GliderSimple(*this); }

AbstractGlider::ClassType GliderSimple::GetClassType() const { return ctSimple; }

bool GliderSimple::Write(file::AbstractFile& f)
{
    AbstractGlider::Write(f);
    f << kVersion << m_fA << m_fB << m_fC;
    return true;
}

bool GliderSimple::Read(file::AbstractFile& f)
{
    BaseRecord rec;
    if (!ReadBase(f, rec)) {
        return false;
    }
    if (f.CheckVersion("GliderSimple", kVersion) == 0) {
        return false;
    }
    // The coefficients are read into locals and stored together with the base record only after
    // the version check, so a rejected record leaves this polar unchanged.
    float fA = m_fA;
    float fB = m_fB;
    float fC = m_fC;
    f >> fA >> fB >> fC;
    CommitBase(rec);
    m_fA = fA;
    m_fB = fB;
    m_fC = fC;
    return true;
}

void GliderSimple::Copy(const GliderSimple& c)
{
    AbstractGlider::Copy(c);
    m_fA = c.m_fA;
    m_fB = c.m_fB;
    m_fC = c.m_fC;
}

// 100 km/h is 27.78 m/s, so each power of v scales by 0.036: a by 0.036^2 = 0.001296, b by 0.036,
// c unchanged; the default 1.71 becomes 0.002216.
void GliderSimple::SetNormalizedA(float x) { m_fA = x * 0.001296f; }
void GliderSimple::SetNormalizedB(float x) { m_fB = x * 0.036f; }
void GliderSimple::SetNormalizedC(float x) { m_fC = x; }

// The reciprocals of the setter factors: 1 / 0.001296 and 1 / 0.036.
float GliderSimple::GetNormalizedA() const { return m_fA * 771.6049f; }
float GliderSimple::GetNormalizedB() const { return m_fB * 27.777779f; }
float GliderSimple::GetNormalizedC() const { return m_fC; }

bool GliderSimple::GetScaled(float& fA, float& fC) const
{
    const float fL = GetLoadFactor();
    if (!(fL > 0.0f) || !IsFinite(fL)) {
        return false;
    }
    // With a load factor of 1.21, r is 1.1, so a becomes a / 1.1 and c becomes c * 1.1.
    const float fR = std::sqrt(fL);
    fA = m_fA / fR;
    fC = m_fC * fR;
    return fA > 0.0f && IsFinite(fA) && IsFinite(fC) && IsFinite(m_fB);
}

float GliderSimple::MinSinkSpeed(float fA, float fB) { return -fB / (2.0f * fA); }

float GliderSimple::GetSink(float fV, float fBugs) const
{
    float fA;
    float fC;
    // A bugs value of 0.1 divides the sink by 0.9, about 11 % more sink.
    const float fF = 1.0f - fBugs;
    if (!GetScaled(fA, fC) || !(fF > 0.0f)) {
        return 0.0f;
    }
    return (fA * fV * fV + m_fB * fV + fC) / fF;
}

float GliderSimple::GetSinkDerivative(float fV, float fBugs) const
{
    float fA;
    float fC;
    const float fF = 1.0f - fBugs;
    if (!GetScaled(fA, fC) || !(fF > 0.0f)) {
        return 0.0f;
    }
    return (2.0f * fA * fV + m_fB) / fF;
}

float GliderSimple::GetMinSinkSpeed() const
{
    float fA;
    float fC;
    if (!GetScaled(fA, fC)) {
        return 0.0f;
    }
    return MinSinkSpeed(fA, m_fB);
}

float GliderSimple::GetSpeedToFly(float fMC, float fVario, float fBugs) const
{
    float fA;
    float fC;
    const float fF = 1.0f - fBugs;
    if (!GetScaled(fA, fC) || !(fF > 0.0f)) {
        return 0.0f;
    }
    const float fMin = MinSinkSpeed(fA, m_fB);
    // The tangent condition s'(v) v = s(v) + (MC - vario) with sink divided by F reduces to a v^2
    // = c + F (MC - vario); with the defaults and MC 2 this gives sqrt(3.46 / 0.002216), about
    // 39.5 m/s, and the result is never below min-sink speed.
    const float fK = fF * (fMC - fVario);
    if (fK + fC > 0.0f) {
        const float fV = std::sqrt((fK + fC) / fA);
        return fV > fMin ? fV : fMin;
    }
    return fMin;
}

float GliderSimple::GetFinalGlideSpeed(float fMC, float fVario, float fBugs, float fTailWind,
                                       float fK) const
{
    float fA;
    float fC;
    const float fF = 1.0f - fBugs;
    if (!GetScaled(fA, fC) || !(fF > 0.0f)) {
        return 0.0f;
    }
    const float fMin = MinSinkSpeed(fA, m_fB);
    // A non-positive fK falls back to min-sink speed and also keeps the division below from
    // running.
    if (!(fK > 0.0f)) {
        return fMin;
    }
    // With w = fTailWind / fK, the condition s'(v)(v + w) = s(v) + F (MC - vario) rearranges to -a
    // v^2 - 2 a w v + (c + F (MC - vario) - b w) = 0. Because fQA is negative, the larger root is
    // taken. With w = 0 this gives the same speed as GetSpeedToFly.
    const float fQA = -fA;
    const float fQB = 2.0f * fQA * fTailWind / fK;
    const float fQC = fC + fF * (fMC - fVario) - m_fB * fTailWind / fK;
    const float fD = fQB * fQB - 4.0f * fQA * fQC;
    if (fD > 0.0f) {
        const float fV = (-fQB - std::sqrt(fD)) / (2.0f * fQA);
        return fV > fMin ? fV : fMin;
    }
    return fMin;
}

float GliderSimple::GetSpeedForEfficiency(float fE, float fBugs, float fTailWind,
                                          float fCrossFactor) const
{
    float fA;
    float fC;
    const float fF = 1.0f - fBugs;
    if (!(fE > 0.0f) || !GetScaled(fA, fC) || !(fF > 0.0f)) {
        return 0.0f;
    }
    // Requiring (fCrossFactor v + fTailWind) / (sink / F) = E gives a v^2 + (b - fCrossFactor q) v
    // + (c - fTailWind q) = 0 with q = F / E, and the larger root is taken.
    const float fQ = fF / fE;
    const float fQB = m_fB - fCrossFactor * fQ;
    const float fQC = fC - fTailWind * fQ;
    const float fD = fQB * fQB - 4.0f * fA * fQC;
    // No real root means no speed reaches the ratio, and that is answered as 0.
    if (!(fD >= 0.0f)) {
        return 0.0f;
    }
    return (std::sqrt(fD) - fQB) / (2.0f * fA);
}

float GliderSimple::GetOptimalSpeed(float fMC) const { return GetSpeedToFly(fMC, 0.0f, 0.0f); }

}  // namespace glider
