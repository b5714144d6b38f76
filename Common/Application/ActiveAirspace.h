// The airspace zones near the glider, each rated by its horizontal and
// vertical distance with one warning factor; the most pressing zone first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Application/Airspace32.h"
#include "Common/Gui/Point.h"
#include "Common/Gui/Polygon.h"
#include "Common/JulianDay.h"
#include "Common/Map/FlatEarth.h"

namespace settings {
class SettingsAirspace;
}

namespace data {

class ActiveAirspace {
public:
    enum WarningLevel {
        wlNoWarning = 0,
        wlCaution = 1,
        wlAlert = 2
    };

    class Item {
    public:
        explicit Item(const Zone* pZone = nullptr);

        // Keeps the zone; every other value 0.
        void SetInactive();
        void Calculate(const ActiveAirspace* pAA, const gui::Point& ptX, float fLon, float fLat, float fAlt);

        const Zone* GetZone() const { return m_pZone; }
        int32_t GetHorDistance() const { return m_iHorDistance; }
        int32_t GetVerDistance() const { return m_iVerDistance; }
        uint32_t GetRelPosition() const { return m_uiRelPos; }
        float GetNearestLongitude() const { return m_fNearLon; }
        float GetNearestLatitude() const { return m_fNearLat; }
        float GetPenaltyFactor() const { return m_fFactor; }

        // Penalty curves: 2 at the border, toward 1 inside, toward 0 outside.
        static float CalcPenaltyHor(float fX, bool bInside);
        static float CalcPenaltyVer(float fX, bool bInside);

        bool IsClose() const;
        bool IsVeryClose() const;
        WarningLevel GetWarningLevel() const;
        // Descending factor.
        static bool Compare(const Item& a, const Item& b);

    private:
        const Zone* m_pZone;
        float m_fNearLon;
        float m_fNearLat;
        int32_t m_iHorDistance;
        int32_t m_iVerDistance;
        uint32_t m_uiRelPos;
        float m_fFactor;

        // Outline in metres around the projection origin, shared by all items.
        static std::unique_ptr<gui::Polygon> s_ppgM;
    };

    typedef std::vector<Item> ConItem;
    typedef std::vector<uint32_t> VecSig;

    explicit ActiveAirspace(const Airspace* pAS = nullptr);

    // No items; projection origin (0, 0).
    void Clear();
    void SetAirspace(const Airspace* pAS) { m_pAS = pAS; }
    const Airspace* GetAirspace() const { return m_pAS; }
    void SetActiveRadius(float f) { m_fActiveRadius = f; }
    float GetActiveRadius() const { return m_fActiveRadius; }
    void SetDefaultActiveRadius();

    // Position in radians, altitude and ground elevation in metres.
    void Update(float fLon, float fLat, float fAlt, common::JulianDay jdDate, int32_t iTime,
                settings::SettingsAirspace* pSet, bool bForceUpdate, bool bSound, float fElevation);

    const ConItem& GetZones() const { return m_vZone; }
    int GetItemCount() const { return static_cast<int>(m_vZone.size()); }
    const Item& GetItem(int i) const;
    // Copies item i; false outside 0..count - 1.
    bool GetItem(int i, Item& item) const;
    // Item i, or null outside 0..count - 1.
    const Item* GetItemPtr(int i) const;
    const common::FlatEarth& GetFlatEarth() const { return m_fe; }
    // Signatures of the zones warned by the last update (at most two).
    const VecSig& GetWarnedZones() const { return m_vActNew; }

    // Grid point of the database to metres east and north of the projection origin.
    void ConvertDigToRM(const gui::Point& ptDig, gui::Point& ptRM) const;

private:
    void Reselect(float fLon, float fLat, int iHideAbove);

    const Airspace* m_pAS;
    common::FlatEarth m_fe;
    int32_t m_iX0;
    int32_t m_iY0;
    int64_t m_iNCosLat;
    ConItem m_vZone;
    VecSig m_vActOld;
    VecSig m_vActNew;
    float m_fActiveRadius;
    // Database state the items were taken from.
    const Airspace* m_pSelectedAS;
    uint32_t m_uiSelectedChange;
};

}  // namespace data
