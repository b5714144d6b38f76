// Airspace zones and the database that holds them: zones built from CUB items
// or text parsers, indexed by signature and by one-degree tile, with the
// pilot's disabled zones.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/Application/CUBTypes.h"
#include "Common/Gui/Polygon.h"
#include "Common/Gui/Rect.h"
#include "Common/JulianDay.h"
#include "Common/SphereNavigation.h"

namespace cub {
class Airspace;
}
namespace file {
class AbstractFile;
}
namespace parse {
class AbstractAirspaceParser;
}

namespace data {

class Airspace;
class Zone;

typedef std::vector<Zone*> ConPZone;
typedef common::VecKey VecKey;

class Zone {
public:
    // Position relative to the zone: one of above, vertically inside and
    // below, plus rpHorInside when inside the outline.
    enum RelativePosition : uint32_t {
        rpOutside = 0,
        rpHorInside = 1,
        rpAbove = 4,
        rpVerInside = 8,
        rpBelow = 16
    };

    enum DisableType : int16_t {
        dtNotDisabled = 0,
        dtDisabled = 1,
        dtWeekend = 2,
        dtWorkDay = 3,
        dtDateTime = 4
    };

    // The pilot's choice to disable a zone or only its warning.
    class Disable {
    public:
        Disable();
        Disable(DisableType eType, common::JulianDay jd, int iTime);
        Disable& operator=(const Disable&) = default;
        Disable(const Disable&) = default;

        // Stores the three and clears the warning-only flag.
        void Set(DisableType eType, common::JulianDay jd, int iTime);
        // Suppresses only the warning until (jd, iTime).
        void DisableWarning(common::JulianDay jd, int iTime);
        bool IsTimeMatching(common::JulianDay jd, int iTime) const;
        bool IsDisabled(common::JulianDay jd, int iTime) const;
        bool IsWarningDisabled(common::JulianDay jd, int iTime) const;
        DisableType GetType() const { return m_eType; }
        int32_t GetTime() const { return m_iTime; }
        common::JulianDay GetDate() const { return m_jdDate; }
        bool IsWarningOnly() const { return m_bWarningOnly; }

        bool Write(file::AbstractFile& f) const;
        bool Read(file::AbstractFile& f);

    private:
        DisableType m_eType;
        int32_t m_iTime;
        common::JulianDay m_jdDate;
        bool m_bWarningOnly;
    };

    explicit Zone(const Airspace* pAS = nullptr);
    Zone(const Zone&) = default;
    Zone& operator=(const Zone&) = default;

    void SetAirspace(const Airspace* pAS) { m_pAS = pAS; }
    const Airspace* GetAirspace() const { return m_pAS; }

    // Builds the zone from item i; false when the item does not exist or
    // fewer than 3 distinct vertices remain.
    bool CreateFromCub(const cub::Airspace* pCA, int i);
    // Takes the next zone the parser reads at iPos; false when it reads none.
    bool CreateFromParser(parse::AbstractAirspaceParser* p, int& iPos);

    const char* GetName() const { return m_acName; }
    void SetName(const char* pchName);
    cub::Type GetType() const { return m_eType; }
    cub::Class GetClass() const { return m_eClass; }
    // A flight level above 999 is reported as metres above sea level.
    cub::AltAttr GetFloorAttr() const;
    cub::AltAttr GetCeilingAttr() const;
    uint16_t GetFloor() const { return m_uiFloor; }
    uint16_t GetCeiling() const { return m_uiCeiling; }
    uint32_t GetSignature() const { return m_uiSignature; }
    const gui::Polygon& GetPolygon() const { return m_pg; }
    const gui::Rect& GetBoundingRect() const { return m_rcBounding; }
    // Extremes of the vertices; all 0 without vertices.
    void GetBoundingRect(float& fLeft, float& fTop, float& fRight, float& fBottom) const;
    const VecKey& GetKeys() const { return m_vKeys; }
    int GetPointCount() const { return static_cast<int>(m_vfLon.size()); }
    void RemovePoint(int i);

    // Both limits in metres above mean sea level.
    void GetVerticalLimits(int& iFloor, int& iCeiling) const;
    // True without a limit (iAlt below 1) or when the floor lies at or below iAlt.
    bool IsBelow(int iAlt) const;
    uint32_t GetRelativePosition(float fLon, float fLat, float fAlt) const;
    // 0 outside the outline, 1 inside it only horizontally, 2 inside.
    int GetProximity(float fLon, float fLat, float fAlt) const;

    const Disable& GetDisable() const { return m_disable; }
    void SetDisable(const Disable& d) { m_disable = d; }
    bool IsDisabled(common::JulianDay jd, int iTime) const { return m_disable.IsDisabled(jd, iTime); }
    bool IsWarningDisabled(common::JulianDay jd, int iTime) const {
        return m_disable.IsWarningDisabled(jd, iTime);
    }

    // Ground elevation in metres for limits above ground; -1 = unknown.
    static void SetElevation(int iElev) { s_iCurrentElev = iElev; }
    static int32_t GetElevation() { return s_iCurrentElev; }

private:
    gui::Point GetDig(float fLon, float fLat) const;
    // Vertex and its grid point; dropped when the grid point repeats the last one.
    void AppendVertex(float fLon, float fLat);
    void SetBounds(float fLeft, float fTop, float fRight, float fBottom);
    void CalculateSignature();

    const Airspace* m_pAS;
    uint32_t m_uiSignature;
    char m_acName[64];
    float m_fLeft;
    float m_fTop;
    float m_fRight;
    float m_fBottom;
    gui::Rect m_rcBounding;
    [[maybe_unused]] float m_fLatC;
    [[maybe_unused]] float m_fLonC;
    gui::Polygon m_pg;
    VecKey m_vKeys;
    cub::Type m_eType;
    cub::Class m_eClass;
    cub::AltAttr m_eFloorAttr;
    cub::AltAttr m_eCeilingAttr;
    uint16_t m_uiFloor;
    uint16_t m_uiCeiling;
    Disable m_disable;
    std::vector<float> m_vfLon;
    std::vector<float> m_vfLat;

    static int32_t s_iCurrentElev;
    static int32_t s_iFLtom;
};

// Disabled zones by signature, as stored.
class DisabledZones {
public:
    class Item {
    public:
        Item() : m_uiZoneSignature(0) {}
        Item(uint32_t uiSignature, const Zone::Disable& d) : m_uiZoneSignature(uiSignature), m_disable(d) {}

        uint32_t GetZoneSignature() const { return m_uiZoneSignature; }
        const Zone::Disable& GetDisable() const { return m_disable; }
        bool Write(file::AbstractFile& f) const;
        bool Read(file::AbstractFile& f);

    private:
        uint32_t m_uiZoneSignature;
        Zone::Disable m_disable;
    };
    typedef std::vector<Item> Con;

    DisabledZones();

    void Append(uint32_t uiSignature, const Zone::Disable& d);
    const Item& GetItem(int i) const { return m_vDisZones[static_cast<size_t>(i)]; }
    int GetCount() const { return static_cast<int>(m_vDisZones.size()); }
    // At most 65535 items are written (the count has 16 bits).
    bool Write(file::AbstractFile& f) const;
    // Clears first; keeps the items read before a bad one.
    bool Read(file::AbstractFile& f);

private:
    Con m_vDisZones;
};

enum InputFileType {
    iftInvalid = 0,
    iftCUB = 1,
    iftSUA = 2,
    iftOpenTXT = 3,
    iftAIP = 4
};

class Airspace {
public:
    typedef std::map<uint32_t, Zone*> SignatureMap;
    typedef std::map<uint32_t, ConPZone> KeyMap;

    Airspace();
    ~Airspace();

    Airspace(const Airspace&) = delete;
    Airspace& operator=(const Airspace&) = delete;

    // Removes up to iMax zones per call (all when iMax < 1); true when
    // everything is gone.
    bool Clear(int iMax);
    void ClearAll();

    // Replaces the content by the zones of a CUB image, one step per call;
    // true when finished.
    bool CreateFromCub(char* pMemCub, uint32_t uiSize, uint32_t uiSteps);
    int GetCreateCubProgress() const;
    bool IsLoading() const { return m_iLoadIndex != 0; }
    // The last image given to the reader could not be read.
    bool HasCreateFailed() const { return m_bCreateFailed; }

    void StartCreating(bool bFlag);
    bool AppendInSteps(char* pMemCub, uint32_t uiSize, uint32_t uiSteps);
    void FinishCreating();
    bool Append(char* pMemCub, uint32_t uiSize, InputFileType eIFT);
    // Adds a copy of the zone; false when its signature is already present.
    bool Append(const Zone& z);
    // No CUB writer exists for a database: nothing is written (iSize 0), false.
    bool Save(char* pMemCub, int& iSize, const char* pchName);

    Zone* FindBySignature(uint32_t uiSignature) const;
    Zone* GetZone(uint32_t uiSignature) const { return FindBySignature(uiSignature); }
    int GetZoneCount() const { return static_cast<int>(m_signMap.size()); }
    // Grows whenever zones are added or removed; holders of zone pointers
    // compare it to know when to fetch them again.
    uint32_t GetChangeCount() const { return m_uiChangeCount; }

    float GetLonC() const { return m_fLonC; }
    float GetLatC() const { return m_fLatC; }
    gui::Point GetDig(float fLon, float fLat) const;

    void GetZones(const VecKey& vKeys, ConPZone& vZone) const;
    void GetZones(float fW, float fS, float fE, float fN, ConPZone& vZone) const;
    void GetZones(float fLon, float fLat, float fR, ConPZone& vZone) const;
    void GetParameters(float& fLeft, float& fTop, float& fRight, float& fBottom, float& fMaxW, float& fMaxH,
                       int& iMaxPts) const;
    void GetDisabledZones(ConPZone& v) const;
    bool WriteDisabled(file::AbstractFile& f, common::JulianDay jd, int iTime) const;
    bool ReadDisabled(file::AbstractFile& f);

private:
    // Loads the items from the load index on, iShare of them (at least one).
    bool LoadItems(int iShare);
    // Takes the zone into both maps, or releases it when its signature is present.
    void Insert(Zone* pZone);
    void FinishLoad();

    cub::Airspace* m_pCA;
    int32_t m_iLoadIndex;
    SignatureMap m_signMap;
    KeyMap m_keyMap;
    float m_fLatC;
    float m_fLonC;
    bool m_bCreated;
    int32_t m_iClearMax;
    int32_t m_iClearCount;
    bool m_bCreateFailed;
    uint32_t m_uiChangeCount;
};

}  // namespace data
