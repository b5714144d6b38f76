// Parabolic polar: sink(v) = a*v^2 + b*v + c at the reference mass (v and
// sink in m/s, sink positive downwards). A heavier glider scales the polar
// with r = sqrt(load factor): a / r, b, c * r; bugs divide the sink by
// (1 - bugs). A polar that cannot fly (a' not positive, mass or reference
// mass not positive, bugs of 100 % or more) answers 0 for speeds and sinks.
#pragma once

#include "Common/Application/AbstractGlider.h"

namespace glider {

class GliderSimple : public AbstractGlider {
public:
    // Normalised coefficients 1.71, -2.43, 1.46.
    GliderSimple();
    // a, b, c are the coefficients for m/s.
    GliderSimple(const char* pcName, float fA, float fB, float fC, float fEmptyMass,
                 float fReferenceMass, float fMaxMass, float fWingArea, int32_t iIndex);
    GliderSimple(const GliderSimple& c);
    GliderSimple& operator=(const GliderSimple& c);
    ~GliderSimple() override;

    AbstractGlider* Clone() const override;
    ClassType GetClassType() const override;
    bool Write(file::AbstractFile& f) override;
    // Both parts or nothing: on failure the polar stays as it was.
    bool Read(file::AbstractFile& f) override;

    float GetSpeedToFly(float fMC, float fVario, float fBugs) const override;
    float GetFinalGlideSpeed(float fMC, float fVario, float fBugs, float fTailWind,
                             float fK) const override;
    float GetSink(float fV, float fBugs) const override;
    float GetMinSinkSpeed() const override;
    float GetSinkDerivative(float fV, float fBugs) const override;
    float GetSpeedForEfficiency(float fE, float fBugs, float fTailWind,
                                float fCrossFactor) const override;
    float GetNormalizedA() const override;
    float GetNormalizedB() const override;
    float GetNormalizedC() const override;
    // Speed to fly for fMC in still air without bugs.
    virtual float GetOptimalSpeed(float fMC) const;

    using AbstractGlider::Copy;
    void Copy(const GliderSimple& c);
    void SetGliderSimple(const GliderSimple& c) { Copy(c); }

    // Coefficients for speed in units of 100 km/h.
    void SetNormalizedA(float x);
    void SetNormalizedB(float x);
    void SetNormalizedC(float x);

private:
    // a' and c' at the current mass; false when the polar cannot fly.
    bool GetScaled(float& fA, float& fC) const;
    static float MinSinkSpeed(float fA, float fB);

    float m_fA;
    float m_fB;
    float m_fC;
};

}  // namespace glider
