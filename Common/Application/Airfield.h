// An airfield of the airfield database: a waypoint with frequency, a code of up
// to four characters, runway direction, surface and traffic pattern.
#pragma once

#include <cstdint>

#include "Common/Application/Waypoint.h"

namespace data {

class Airfield : public Waypoint {
public:
    enum SurfaceType {
        stGrass = 0,
        stPaved = 1
    };

    enum TrafficPatternDir {
        tpdNorth = 0,
        tpdEast = 1,
        tpdSouth = 2,
        tpdWest = 3,
        tpdBoth = 4,
        tpdUndefined = 5
    };

    // Column kinds of a comma-separated airfield line.
    enum QKAField {
        cfName = 0,
        cfCode = 1,
        cfCountry = 2,
        cfLatitude = 3,
        cfLongitude = 4,
        cfElevation = 5,
        cfStyle = 6,
        cfRunwayDir = 7,
        cfFrequency = 8,
        cfFlightPattern = 9,
        cfLast = 10,
        cfInvalid = 11
    };

    // Entries of the column mapping of an airfield line.
    static constexpr int c_iQKAColumns = 10;

    // Size of the stored record (waypoint part and airfield part, version 1).
    static constexpr uint32_t c_uiRecordSize = 48;
    // Size of the image inside the stored settings.
    static constexpr uint32_t c_uiImageSize = 52;

    Airfield();
    Airfield(const char* pcName, const char* pcCode, float fLat, float fLon, float fElev,
             route::Country c, float fFreq, uint8_t byRunwayDir, SurfaceType eSurType,
             uint8_t byTPData);
    Airfield(const Airfield&) = default;
    Airfield& operator=(const Airfield&) = default;
    ~Airfield() override = default;

    void Reset() override;
    bool Write(file::AbstractFile& f) const override;
    bool Read(file::AbstractFile& f) override;
    const char* GetCode() const override { return m_acCode; }

    void Clear();

    // The image inside the stored settings (c_uiImageSize bytes): the waypoint
    // head, then these fields. Reading bounds the surface to the known ones.
    template <class V, class A>
    static void Fields(V& v, A& a) {
        HeadFields(v, a);
        v.F32(a.m_fFrequency);
        v.CString(a.m_acCode);
        v.U8(a.m_byRunwayDir);
        v.U8(a.m_bySurfaceType);
        v.U8(a.m_byTrafficPatternData);
    }
    void EncodeImage(uint8_t* p) const;
    void DecodeImage(const uint8_t* p);
    // Copies all fields of another airfield.
    void Copy(const void* pData);

    void SetCode(const char* pcCode);
    char* GetCodeFull() { return m_acCode; }
    // The first four code characters are letters A to Z in either case.
    bool IsICAO() const;

    bool IsPavedRunway() const { return m_bySurfaceType == stPaved; }
    bool IsGrassRunway() const { return !IsPavedRunway(); }
    SurfaceType GetSurfaceType() const { return static_cast<SurfaceType>(m_bySurfaceType); }
    void SetSurfaceType(SurfaceType e) { m_bySurfaceType = static_cast<uint8_t>(e); }
    // Runway direction in tens of degrees.
    uint8_t GetRunwayDirection() const { return m_byRunwayDir; }
    void SetRunwayDirection(uint8_t by) { m_byRunwayDir = by; }
    float GetFrequency() const { return m_fFrequency; }
    void SetFrequency(float f) { m_fFrequency = f; }
    uint8_t GetTPData() const { return m_byTrafficPatternData; }
    // Elevation plus the pattern height (bits 3 to 7, in hundreds).
    float GetTrafficPatternAltitude() const;

    // Positions equal within 1e-5 rad and names equal.
    bool operator==(const Airfield& o) const;

    // --- Comma-separated text form --------------------------------------

    // The columns in the order name, code, country, latitude, longitude,
    // elevation, style, runway direction, frequency, traffic pattern.
    static void SetDefaultQKAFormat();
    static QKAField GetQKAField(int iColumn) { return s_aeQKAField[iColumn]; }
    // Reads one line (at most 99 characters) and fills the airfield from it;
    // false for a line of fewer than 10 fields, and at the end of the text,
    // where the file is closed.
    bool Parse(file::AbstractFile& file);

protected:
    float m_fFrequency;
    char m_acCode[5];
    uint8_t m_byRunwayDir;
    uint8_t m_bySurfaceType;
    uint8_t m_byTrafficPatternData;

    static QKAField s_aeQKAField[c_iQKAColumns];
};

}  // namespace data
