// The declared task: 16 point slots (take-off, start, up to 12 turnpoints,
// finish, landing), each with its observation zone, the slot being navigated
// to and the declaration date and time.
#pragma once

#include <cstdint>

#include "Common/Application/ObsZone.h"
#include "Common/Application/TurnpointSimple.h"
#include "Common/JulianDay.h"

namespace data {

enum TaskType {
    ttOutAndReturn = 0,
    ttTriangle = 1,
    ttFAITriangle = 2,
    ttGeneral = 3,
    ttNotValid = 4
};

class TaskSimple {
public:
    static constexpr int c_iSlots = 16;
    static constexpr int c_iMaxTurnpoints = 12;
    // Size of the image inside the stored settings.
    static constexpr uint32_t c_uiImageSize = 972;

    TaskSimple();
    TaskSimple(const TaskSimple& o) = default;
    TaskSimple& operator=(const TaskSimple& o) = default;

    void Initialize();

    // Slot byInd modulo 16.
    TurnpointSimple& GetTp(uint8_t byInd) { return m_tskTp[byInd % c_iSlots]; }
    const TurnpointSimple& GetTp(uint8_t byInd) const { return m_tskTp[byInd % c_iSlots]; }
    ObsZone& GetZone(uint8_t byInd) { return m_tpZone[byInd % c_iSlots]; }
    const ObsZone& GetZone(uint8_t byInd) const { return m_tpZone[byInd % c_iSlots]; }

    // byInd below 16.
    void SetTp(uint8_t byInd, const TurnpointSimple* pNewTp);
    void SetTp(uint8_t byInd, float fLon, float fLat, float fAlt, const char* pName);

    // Inserts a turnpoint at slot byInd (1..n + 3); false, with nothing
    // changed, for another slot or when 12 turnpoints are in use.
    bool InsertTp(uint8_t byInd, const TurnpointSimple* pNewTp);
    bool InsertTp(uint8_t byInd, float fLon, float fLat, float fAlt, const char* pName);
    // Clears take-off, start, finish or landing, or removes a turnpoint; false
    // for a free slot.
    bool RemoveTp(uint8_t byInd);

    uint16_t GetNrOfTpUsed() const { return m_uiNrOfTpUsed; }
    int16_t GetNavigateTp() const { return m_iSelectedTp; }
    void SetNavigateTp(int16_t iInd) { m_iSelectedTp = iInd; }
    common::JulianDay GetDeclaraionDate() const { return m_jdDeclaration; }
    uint32_t GetDeclaraionTime() const { return m_uiDeclarationTime; }
    // Date and time of day (s) of the declaration.
    void SetDeclaration(common::JulianDay jd, uint32_t uiTime) {
        m_jdDeclaration = jd;
        m_uiDeclarationTime = uiTime;
    }

    // Leg uiLeg runs from slot uiLeg - 1 to slot uiLeg; leg 0 is (0, 0).
    void GetLegDistance(uint32_t uiLeg, float& fBrg, float& fDist) const;
    void CalculateZoneOrientations();
    TaskType GetTaskType(float& fTotalDist) const;
    void Reverse(bool bReverseZones);

    // At most 12 turnpoints, the navigate index within 0..n + 3 and every zone
    // consistent.
    bool IsConsistent() const;

    // The image inside the stored settings: 16 points, 16 zones, count,
    // navigate index, date and time (c_uiImageSize bytes).
    template <class V, class T>
    static void Fields(V& v, T& t) {
        for (auto& tp : t.m_tskTp) {
            v.Nested(tp);
        }
        v.At(c_iSlots * TurnpointSimple::c_uiImageSize);
        for (auto& zone : t.m_tpZone) {
            v.Nested(zone);
        }
        v.U16(t.m_uiNrOfTpUsed);
        v.I16(t.m_iSelectedTp);
        v.U32Via(t.m_jdDeclaration, &common::JulianDay::GetInternal, &common::JulianDay::SetInternal);
        v.U32(t.m_uiDeclarationTime);
    }
    void EncodeImage(uint8_t* p) const;
    // A task that is not consistent is initialised instead (false).
    bool DecodeImage(const uint8_t* p);

private:
    // The number of turnpoints bounded to what the slots hold.
    int GetUsed() const;
    void InsertSlot(uint8_t byInd);

    TurnpointSimple m_tskTp[c_iSlots];
    ObsZone m_tpZone[c_iSlots];
    uint16_t m_uiNrOfTpUsed;
    int16_t m_iSelectedTp;
    common::JulianDay m_jdDeclaration;
    uint32_t m_uiDeclarationTime;
};

}  // namespace data
