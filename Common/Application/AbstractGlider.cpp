/*
 * Implements the stored base record, copying and the mass-derived values of the glider interface.
 * Write emits a version, the 20-byte name, four floats and the handicap index. Read goes through
 * ReadBase into a temporary record and commits it with CommitBase only when the version is
 * accepted and the index is below 150, so a failed read leaves the object unchanged. The loading
 * and load-factor values return 0 when their divisor is not positive.
 */
#include "Common/Application/AbstractGlider.h"

#include <cassert>
#include <cstring>

#include "Common/File/AbstractFile.h"

namespace glider {

namespace {
const uint16_t kVersion = 2;
const int32_t kIndexLimit = 150;
}  // namespace

AbstractGlider::AbstractGlider()
    : m_acName{},
      m_fEmptyMass(300.0f),
      m_fReferenceMass(385.0f),
      m_fMaxMass(550.0f),
      m_fWingArea(11.0f),
      m_iIndex(100),
      m_pVarMass(nullptr)
{
}

AbstractGlider::~AbstractGlider() = default;

bool AbstractGlider::Write(file::AbstractFile& f)
{
    // The field order must match ReadBase.
    f << kVersion;
    f.Write(m_acName, sizeof(m_acName));
    f << m_fEmptyMass << m_fReferenceMass << m_fMaxMass << m_fWingArea << m_iIndex;
    return true;
}

bool AbstractGlider::Read(file::AbstractFile& f)
{
    BaseRecord rec;
    if (!ReadBase(f, rec)) {
        return false;
    }
    CommitBase(rec);
    return true;
}

bool AbstractGlider::ReadBase(file::AbstractFile& f, BaseRecord& rec) const
{
    // Prefilled from the object, so a version-1 record, which has no index, keeps the current one.
    std::memcpy(rec.acName, m_acName, sizeof(rec.acName));
    rec.fEmptyMass = m_fEmptyMass;
    rec.fReferenceMass = m_fReferenceMass;
    rec.fMaxMass = m_fMaxMass;
    rec.fWingArea = m_fWingArea;
    rec.iIndex = m_iIndex;

    const uint16_t uiVersion = f.CheckVersion("AbstractGlider", kVersion);
    // A zero version means CheckVersion rejected the record.
    if (uiVersion == 0) {
        return false;
    }
    f.Read(rec.acName, sizeof(rec.acName));
    // The name is handed out as a C string.
    rec.acName[sizeof(rec.acName) - 1] = '\0';
    f >> rec.fEmptyMass >> rec.fReferenceMass >> rec.fMaxMass >> rec.fWingArea;
    if (uiVersion >= 2) {
        f >> rec.iIndex;
    }
    // Copy() requires the handicap below the limit.
    return rec.iIndex < kIndexLimit;
}

void AbstractGlider::CommitBase(const BaseRecord& rec)
{
    std::memcpy(m_acName, rec.acName, sizeof(m_acName));
    m_fEmptyMass = rec.fEmptyMass;
    m_fReferenceMass = rec.fReferenceMass;
    m_fMaxMass = rec.fMaxMass;
    m_fWingArea = rec.fWingArea;
    m_iIndex = rec.iIndex;
}

float AbstractGlider::GetTravelSpeed(float fMC, float fBugs) const
{
    // Average speed is MC·V/(MC+S): MC 2, V 40 and sink 1 give 80/3 ≈ 26.7.
    const float fV = GetSpeedToFly(fMC, 0.0f, fBugs);
    const float fS = GetSink(fV, fBugs);
    const float fDen = fMC + fS;
    // Zero when MC and sink cancel, for example both 0.
    if (fDen == 0.0f) {
        return 0.0f;
    }
    return fMC * fV / fDen;
}

void AbstractGlider::Copy(const AbstractGlider& c)
{
    std::memcpy(m_acName, c.m_acName, sizeof(m_acName));
    m_fEmptyMass = c.m_fEmptyMass;
    m_fReferenceMass = c.m_fReferenceMass;
    m_fMaxMass = c.m_fMaxMass;
    m_fWingArea = c.m_fWingArea;
    // Only the pointer is copied; both gliders then share the same variable masses, which neither
    // owns.
    m_pVarMass = c.m_pVarMass;
    m_iIndex = c.m_iIndex;
    assert(m_iIndex < 150);
}

void AbstractGlider::SetName(const char* pcName)
{
    // Zero-filling makes the stored 20 bytes predictable, and copying at most 19 characters always
    // leaves a terminator.
    std::memset(m_acName, 0, sizeof(m_acName));
    if (pcName != nullptr) {
        std::strncpy(m_acName, pcName, sizeof(m_acName) - 1);
    }
}

float AbstractGlider::GetFlyingMass() const
{
    // Without a linked variable mass the flying mass is the empty mass alone.
    return m_fEmptyMass + (m_pVarMass != nullptr ? m_pVarMass->GetTotal() : 0.0f);
}

float AbstractGlider::GetLoadFactor() const
{
    // The negated comparison also returns 0 for NaN.
    if (!(m_fReferenceMass > 0.0f)) {
        return 0.0f;
    }
    return GetFlyingMass() / m_fReferenceMass;
}

float AbstractGlider::GetWingLoading() const
{
    if (!(m_fWingArea > 0.0f)) {
        return 0.0f;
    }
    return GetFlyingMass() / m_fWingArea;
}

float AbstractGlider::GetReferenceWingLoading() const
{
    if (!(m_fWingArea > 0.0f)) {
        return 0.0f;
    }
    return m_fReferenceMass / m_fWingArea;
}

}  // namespace glider
