// Interface of a glider's performance: identity, masses, wing area, handicap
// and the polar operations. Speeds in m/s, sink in m/s positive downwards,
// masses in kg, wing area in m2, bugs as a fraction (0.1 = 10 % worse).
#pragma once

#include <cstdint>

#include "Common/Application/VariableMass.h"

namespace file {
class AbstractFile;
}

namespace glider {

class AbstractGlider {
public:
    enum ClassType { ctUnknown = 0, ctSimple = 1 };

    AbstractGlider();
    virtual ~AbstractGlider();

    // New copy owned by the caller.
    virtual AbstractGlider* Clone() const = 0;
    virtual ClassType GetClassType() const = 0;
    // Base part of the stored record.
    virtual bool Write(file::AbstractFile& f);
    // Base part of the stored record; false (and nothing changed) on a bad
    // version or a handicap index out of range.
    virtual bool Read(file::AbstractFile& f);

    // MacCready speed to fly; fVario is the vertical speed of the air mass.
    virtual float GetSpeedToFly(float fMC, float fVario, float fBugs) const = 0;
    // Cross-country speed when climbing at fMC and gliding at the speed to fly.
    virtual float GetTravelSpeed(float fMC, float fBugs) const;
    // Speed to fly on final glide with a tail wind component and cross-wind factor fK.
    virtual float GetFinalGlideSpeed(float fMC, float fVario, float fBugs, float fTailWind,
                                     float fK) const = 0;
    virtual float GetSink(float fV, float fBugs) const = 0;
    virtual float GetMinSinkSpeed() const = 0;
    // d(sink)/dv at fV.
    virtual float GetSinkDerivative(float fV, float fBugs) const = 0;
    // Faster speed at which the glide ratio over ground is fE; 0 when unreachable.
    virtual float GetSpeedForEfficiency(float fE, float fBugs, float fTailWind,
                                        float fCrossFactor) const = 0;
    // Polar coefficients for speed in units of 100 km/h.
    virtual float GetNormalizedA() const = 0;
    virtual float GetNormalizedB() const = 0;
    virtual float GetNormalizedC() const = 0;

    // Copies name, masses, wing area, handicap and the variable-mass link.
    void Copy(const AbstractGlider& c);

    // Copies at most 19 characters; the rest of the name is zero.
    void SetName(const char* pcName);
    const char* GetName() const { return m_acName; }

    float GetEmptyMass() const { return m_fEmptyMass; }
    void SetEmptyMass(float f) { m_fEmptyMass = f; }
    float GetReferenceMass() const { return m_fReferenceMass; }
    void SetReferenceMass(float f) { m_fReferenceMass = f; }
    float GetMaxMass() const { return m_fMaxMass; }
    void SetMaxMass(float f) { m_fMaxMass = f; }
    float GetWingArea() const { return m_fWingArea; }
    void SetWingArea(float f) { m_fWingArea = f; }
    int32_t GetIndex() const { return m_iIndex; }
    void SetIndex(int32_t i) { m_iIndex = i; }
    // Not owned; may be null.
    const VariableMass* GetVariableMass() const { return m_pVarMass; }
    void SetVariableMass(const VariableMass* p) { m_pVarMass = p; }

    // Flying mass over reference mass; 0 when the reference mass is not positive.
    float GetLoadFactor() const;
    // Flying mass over wing area; 0 when the area is not positive.
    float GetWingLoading() const;
    // Reference mass over wing area; 0 when the area is not positive.
    float GetReferenceWingLoading() const;

protected:
    AbstractGlider(const AbstractGlider&) = default;
    AbstractGlider& operator=(const AbstractGlider&) = default;

    // Fields of the base part of the stored record.
    struct BaseRecord {
        char acName[20];
        float fEmptyMass;
        float fReferenceMass;
        float fMaxMass;
        float fWingArea;
        int32_t iIndex;
    };
    // Reads the base part into rec (prefilled from this object, so that a
    // version-1 part keeps the index); false on a bad version or index.
    bool ReadBase(file::AbstractFile& f, BaseRecord& rec) const;
    void CommitBase(const BaseRecord& rec);

    // Empty mass plus the linked variable masses.
    float GetFlyingMass() const;

private:
    char m_acName[20];
    float m_fEmptyMass;
    float m_fReferenceMass;
    float m_fMaxMass;
    float m_fWingArea;
    int32_t m_iIndex;  // competition handicap
    const VariableMass* m_pVarMass;
};

}  // namespace glider
