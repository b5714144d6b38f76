// A named point of the navigation database: position in radians, elevation in
// metres, a 16-character name, object type and country.
#pragma once

#include <cstdint>

#include "Common/Route/Country.h"

namespace file {
class AbstractFile;
}

namespace data {

class Waypoint {
public:
    enum ObjectType {
        otUnknown = 0,
        otAirfield = 1,
        otTurnpoint = 2
    };

    // Size of the stored record (version 1).
    static constexpr uint32_t c_uiRecordSize = 34;

    Waypoint();
    Waypoint(const Waypoint& C) = default;
    Waypoint& operator=(const Waypoint& C) = default;
    virtual ~Waypoint() = default;

    virtual void Reset();
    virtual bool Write(file::AbstractFile& f) const;
    virtual bool Read(file::AbstractFile& f);
    virtual bool IsValid() const;
    virtual const char* GetCode() const;

    void Copy(const Waypoint& C) { *this = C; }

    void SetName(const char* pcName);
    const char* GetName() const { return m_acName; }
    // Name and position; the elevation only when fElev is 0 or more.
    void Set(const char* pchName, float fLon, float fLat, float fElev);

    void SetPosition(float fLon, float fLat) {
        m_fLongitude = fLon;
        m_fLatitude = fLat;
    }
    void SetLatitude(float fLat) { m_fLatitude = fLat; }
    void SetLongitude(float fLon) { m_fLongitude = fLon; }
    void SetElevation(float fElev) { m_fElevation = fElev; }
    float GetLatitude() const { return m_fLatitude; }
    float GetLongitude() const { return m_fLongitude; }
    float GetElevation() const { return m_fElevation; }

    route::Country GetCountry() const { return static_cast<route::Country>(m_uiCountry); }
    void SetCountry(route::Country c) { m_uiCountry = static_cast<uint16_t>(c); }
    ObjectType GetObjectType() const { return static_cast<ObjectType>(m_byObjectType); }
    void SetObjectType(ObjectType e) { m_byObjectType = static_cast<uint8_t>(e); }
    void SetUserDefined(bool b) { m_bUserDef = b; }
    bool IsUserDefined() const { return m_bUserDef; }

    // True when the positions differ by 1e-5 rad or more; names are not compared.
    bool operator!=(const Waypoint& o) const;

    // Flat-earth distance (m) from the waypoint to the position.
    float GetDistance(float fLon, float fLat) const;
    // Bearing (rad) and distance (m) from the position to the waypoint.
    void GetBearingDistance(float fLon, float fLat, float& fBear, float& fDist) const;

    // --- Text files of waypoints ------------------------------------------

    // The number and the last character of the text (NUL for an empty text).
    static float GetFloatEx(const char* pS, char& chLast);

protected:
    // Positions equal within 1e-5 rad and names equal.
    bool IsSamePoint(const Waypoint& o) const;
    // A field of a waypoint line with the white space around it cut off.
    static char* TrimField(char* pS);
    // Upper case of the ASCII letters only; other bytes (UTF-8 included) stay.
    static void ToUpperAscii(char* pS);
    // DDMM.mmm or DDDMM.mmm followed by the hemisphere letter (chNegative makes
    // it negative) into radians; false for a value that is not finite or beyond
    // fMax degrees.
    static bool ParseCoordinate(const char* pcField, char chNegative, float fMax, float& fRad);

    // The waypoint fields at the head of the settings image of a turnpoint or an
    // airfield: a type word (stored as 0, ignored on reading), the fields,
    // zero padding. Walked by the settings image writer and reader.
    static constexpr uint32_t c_uiImageHeadSize = 40;
    template <class V, class W>
    static void HeadFields(V& v, W& w) {
        v.Pad(4);
        v.F32(w.m_fLatitude);
        v.F32(w.m_fLongitude);
        v.F32(w.m_fElevation);
        v.CString(w.m_acName);
        v.U8(w.m_byObjectType);
        v.U16(w.m_uiCountry);
        v.Flag(w.m_bUserDef);
        v.Pad(3);
        v.At(c_uiImageHeadSize);
    }
    // After reading a head: a country or object type outside its list becomes unknown.
    void BoundImageHead();

    float m_fLatitude;
    float m_fLongitude;
    float m_fElevation;
    char m_acName[17];
    uint8_t m_byObjectType;
    uint16_t m_uiCountry;
    bool m_bUserDef;
};

}  // namespace data
