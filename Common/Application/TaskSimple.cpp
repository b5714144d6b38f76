/*
 * Keeps the declared task in fixed slots: slot 0 is take-off, slot 1 start, slots 2..n+1 the n
 * turnpoints, n+2 finish and n+3 landing, each with a zone at the same index of a parallel array.
 * Inserting and removing shift both arrays together past the chosen slot and move the navigate
 * index with the point it names. Leg distances, zone orientations and the task type are worked out
 * from the slot coordinates on each call; nothing derived is kept. A decoded image is checked by
 * IsConsistent and replaced by Initialize when it fails.
 */
#include "Common/Application/TaskSimple.h"

#include <cassert>
#include <cstring>
#include <utility>

#include "Common/Application/SettingsImage.h"
#include "Common/MathEx.h"
#include "Common/SphereNavigation.h"

namespace data {

TaskSimple::TaskSimple() : m_uiNrOfTpUsed(0), m_iSelectedTp(1), m_uiDeclarationTime(0) {
    Initialize();
}

// Every slot first gets a point zone; then slots 1 and 2 get start and finish, which are where
// start and finish sit while no turnpoint is used (n = 0, finish at n + 2 = 2).
void TaskSimple::Initialize() {
    for (int i = 0; i < c_iSlots; ++i) {
        m_tskTp[i].Initialize();
        m_tpZone[i].Initialize(AbstractObsZone::tPoint);
    }
    m_tpZone[1].Initialize(AbstractObsZone::tStart);
    m_tpZone[2].Initialize(AbstractObsZone::tFinish);
    m_uiNrOfTpUsed = 0;
    m_iSelectedTp = 1;
    m_jdDeclaration.Set(2014, 8, 14);
    m_uiDeclarationTime = 0;
}

int TaskSimple::GetUsed() const {
    // The count also comes from decoded images; capping it at 12 keeps n + 3 at most 15, so loops
    // up to slot n + 3 stay inside the 16 slots.
    return m_uiNrOfTpUsed <= c_iMaxTurnpoints ? m_uiNrOfTpUsed : c_iMaxTurnpoints;
}

void TaskSimple::SetTp(uint8_t byInd, const TurnpointSimple* pNewTp) {
    assert(byInd < c_iSlots);
    m_tskTp[byInd].Copy(pNewTp);
}

void TaskSimple::SetTp(uint8_t byInd, float fLon, float fLat, float fAlt, const char* pName) {
    assert(byInd < c_iSlots);
    sTP& tp = m_tskTp[byInd].GetTP();
    tp.fLongitude = fLon;
    tp.fLatitude = fLat;
    tp.fElevation = fAlt;
    // Clearing the whole name first leaves the last byte zero after strncpy, so a name that is too
    // long still ends in a terminator and a short one leaves no old characters behind.
    memset(tp.acName, 0, sizeof tp.acName);
    if (pName != nullptr) {
        strncpy(tp.acName, pName, sizeof tp.acName - 1);
    }
}

void TaskSimple::InsertSlot(uint8_t byInd) {
    // Example: navigate index 3 and an insert at slot 3 move the old point to slot 4 and the index
    // to 4 with it. The copy runs from the top down so each slot is read before it is overwritten.
    // Inserts are refused at 12 turnpoints, so at most slots 0..14 are in use and slot 15, which
    // is dropped, holds nothing in use.
    ++m_uiNrOfTpUsed;
    if (byInd <= m_iSelectedTp) {
        ++m_iSelectedTp;
    }
    for (int k = c_iSlots - 1; k > byInd; --k) {
        m_tskTp[k] = m_tskTp[k - 1];
        m_tpZone[k] = m_tpZone[k - 1];
    }
    m_tpZone[byInd] = ObsZone(AbstractObsZone::tPoint);
}

bool TaskSimple::InsertTp(uint8_t byInd, const TurnpointSimple* pNewTp) {
    if (m_uiNrOfTpUsed >= c_iMaxTurnpoints || byInd < 1 || byInd > m_uiNrOfTpUsed + 3) {
        return false;
    }
    InsertSlot(byInd);
    m_tskTp[byInd].Copy(pNewTp);
    return true;
}

bool TaskSimple::InsertTp(uint8_t byInd, float fLon, float fLat, float fAlt, const char* pName) {
    if (m_uiNrOfTpUsed >= c_iMaxTurnpoints || byInd < 1 || byInd > m_uiNrOfTpUsed + 3) {
        return false;
    }
    InsertSlot(byInd);
    SetTp(byInd, fLon, fLat, fAlt, pName);
    return true;
}

bool TaskSimple::RemoveTp(uint8_t byInd) {
    const int n = GetUsed();
    if (byInd > n + 3) {
        return false;
    }
    // Take-off, start, finish and landing are never removed, only reset with the zone type their
    // position needs. Example n = 3: slot 5 (finish) is reset in place, while removing slot 3
    // moves slots 4..15 down by one.
    if (byInd == 0 || byInd == 1 || byInd == n + 2 || byInd == n + 3) {
        m_tskTp[byInd].Initialize();
        AbstractObsZone::Type eType = AbstractObsZone::tPoint;
        if (byInd == 1) {
            eType = AbstractObsZone::tStart;
        } else if (byInd == n + 2) {
            eType = AbstractObsZone::tFinish;
        }
        m_tpZone[byInd] = ObsZone(eType);
        return true;
    }
    if (n == 0) {
        return false;
    }
    --m_uiNrOfTpUsed;
    // When the removed slot is the navigate slot itself, the index stays and now names the point
    // that followed.
    if (byInd < m_iSelectedTp) {
        --m_iSelectedTp;
    }
    for (int k = byInd; k < c_iSlots - 1; ++k) {
        m_tskTp[k] = m_tskTp[k + 1];
        m_tpZone[k] = m_tpZone[k + 1];
    }
    m_tskTp[c_iSlots - 1].Initialize();
    m_tpZone[c_iSlots - 1] = ObsZone(AbstractObsZone::tPoint);
    return true;
}

void TaskSimple::GetLegDistance(uint32_t uiLeg, float& fBrg, float& fDist) const {
    if (uiLeg == 0) {
        fBrg = 0.0f;
        fDist = 0.0f;
        return;
    }
    // The modulo keeps any leg number inside the array; the result comes from the point of slot
    // uiLeg, given the coordinates of slot uiLeg - 1.
    const TurnpointSimple& from = m_tskTp[(uiLeg - 1) % c_iSlots];
    m_tskTp[uiLeg % c_iSlots].GetBearingDistance(from.GetLongitude(), from.GetLatitude(), fBrg, fDist);
}

void TaskSimple::CalculateZoneOrientations() {
    // Flat bearing from one slot to another.
    const auto Bearing = [this](int iFrom, int iTo) {
        const TurnpointSimple& a = m_tskTp[iFrom];
        const TurnpointSimple& b = m_tskTp[iTo];
        return common::GetBearingDistanceFlat<float>(a.GetLongitude(), a.GetLatitude(), b.GetLongitude(),
                                                     b.GetLatitude())
            .first;
    };

    const int n = GetUsed();
    // Only start, turnpoint and finish zones (slots 1..n + 2) are oriented, so i - 1 and i + 1
    // always name slots 0..n + 3.
    for (int i = 1; i <= n + 2; ++i) {
        ObsZone& zone = m_tpZone[i];
        if (zone.GetDirection() == AbstractObsZone::dFixed) {
            continue;
        }
        const float fBrgPrev = Bearing(i, i - 1);
        const float fBrgNext = Bearing(i, i + 1);
        float fA21 = zone.GetA21();
        switch (zone.GetDirection()) {
            case AbstractObsZone::dNext:
                fA21 = fBrgNext;
                break;
            case AbstractObsZone::dPrevious:
                fA21 = fBrgPrev;
                break;
            case AbstractObsZone::dSymmetric:
                // The bisector of the two legs: the sector opens away from the turn.
                fA21 = common::AngleTo2Pi(fBrgPrev + common::AngleDifferencePiPi(fBrgNext, fBrgPrev) / 2.0f);
                break;
            case AbstractObsZone::dStart:
                fA21 = Bearing(i, 1);
                break;
            default:
                break;
        }
        zone.SetA21(fA21, false);
        // Only the start or finish zone can be a line, and only when GetR2 is zero and GetA1 is
        // π/2, each within 1e-5; every other zone has the flag cleared on each call.
        const bool bLine = (i == 1 || i == n + 2) && common::Equal(zone.GetR2(), 0.0f, 1e-5f) &&
                           common::Equal(zone.GetA1(), common::c_fPi / 2.0f, 1e-5f);
        zone.SetLine(bLine);
    }
}

TaskType TaskSimple::GetTaskType(float& fTotalDist) const {
    const int n = GetUsed();
    // Indexed by leg number: legs 2..n + 2 run from start to finish, and n + 2 is at most 14.
    float afLeg[c_iSlots] = {};
    fTotalDist = 0.0f;
    for (int iLeg = 2; iLeg <= n + 2; ++iLeg) {
        float fBrg;
        GetLegDistance(static_cast<uint32_t>(iLeg), fBrg, afLeg[iLeg]);
        fTotalDist += afLeg[iLeg];
    }
    // Start, turnpoints and finish all at one position, for example all unset, give a zero total.
    if (common::Equal(fTotalDist, 0.0f, 1e-5f)) {
        return ttNotValid;
    }
    if (n == 1) {
        return ttOutAndReturn;
    }
    // With no turnpoint the single start–finish leg is general; only exactly two turnpoints can
    // form a triangle.
    if (n != 2) {
        return ttGeneral;
    }

    float fBrg, fGap;
    // A finish more than 1000 m from the start does not close the triangle.
    m_tskTp[n + 2].GetBearingDistance(m_tskTp[1].GetLongitude(), m_tskTp[1].GetLatitude(), fBrg, fGap);
    if (fGap > 1000.0f) {
        return ttTriangle;
    }
    int iQualifying = 0;
    // Example: a 300 km total needs each of the three legs to be at least 84 km; a 600 km total
    // needs each between 150 and 270 km.
    for (int iLeg = 2; iLeg <= 4; ++iLeg) {
        const float fLeg = afLeg[iLeg];
        const bool bOk = (fTotalDist >= 500000.0f)
                             ? (fLeg >= 0.25f * fTotalDist && fLeg <= 0.45f * fTotalDist)
                             : (fLeg >= 0.28f * fTotalDist);
        if (bOk) {
            ++iQualifying;
        }
    }
    return iQualifying == 3 ? ttFAITriangle : ttTriangle;
}

void TaskSimple::Reverse(bool bReverseZones) {
    // Slots 0..n + 3 are swapped in pairs, take-off with landing and start with finish; without
    // bReverseZones every zone stays at its slot, so the start zone serves the new start.
    const int m = GetUsed() + 4;
    for (int k = 0; k < m / 2; ++k) {
        std::swap(m_tskTp[k], m_tskTp[m - 1 - k]);
        if (bReverseZones) {
            std::swap(m_tpZone[k], m_tpZone[m - 1 - k]);
        }
    }
}

void TaskSimple::EncodeImage(uint8_t* p) const {
    settings::WriteFields(*this, p, c_uiImageSize);
}

bool TaskSimple::DecodeImage(const uint8_t* p) {
    // Zones are read as stored: one that no zone can be makes the task inconsistent.
    settings::ReadFields(*this, p, c_uiImageSize);
    if (!IsConsistent()) {
        // Initialize discards the partly read fields, so no stored count or index outside the
        // checked ranges remains.
        Initialize();
        return false;
    }
    return true;
}

bool TaskSimple::IsConsistent() const {
    if (m_uiNrOfTpUsed > c_iMaxTurnpoints) {
        return false;
    }
    if (m_iSelectedTp < 0 || m_iSelectedTp > m_uiNrOfTpUsed + 3) {
        return false;
    }
    // All 16 zones are checked, the unused slots included.
    for (const ObsZone& zone : m_tpZone) {
        if (!zone.IsConsistent()) {
            return false;
        }
    }
    return true;
}

}  // namespace data
