// A turnpoint: a waypoint with the fields of a CUP waypoint line (code, style,
// runway, frequency, description, picture), its binary record and its CUP text
// form.
#pragma once

#include <cstdint>

#include "Common/Application/Waypoint.h"

namespace data {

class Airfield;

class Turnpoint : public Waypoint {
public:
    enum Type {
        tUnknown = 0,
        tPoint = 1,
        tAirfieldGrass = 2,
        tField = 3,
        tAirfieldGlider = 4,
        tAirfieldPaved = 5,
        tPass = 6,
        tPeak = 7,
        tTower = 8,
        tVOR = 9,
        tNDB = 10,
        tCoolingTower = 11,
        tDam = 12,
        tTunnel = 13,
        tBridge = 14,
        tPowerPlant = 15,
        tCastle = 16,
        tCrossing = 17,
        tThermal = 18,
        tEnd = 19
    };

    // Column kinds of a CUP file.
    enum CUPField {
        cfName = 0,
        cfCode = 1,
        cfCountry = 2,
        cfLatitude = 3,
        cfLongitude = 4,
        cfElevation = 5,
        cfStyle = 6,
        cfRunwayDir = 7,
        cfRunwayLen = 8,
        cfRunwayWidth = 9,
        cfFrequency = 10,
        cfDescription = 11,
        cfUserData = 12,
        cfPhotos = 13,
        cfLast = 14,
        cfInvalid = 15
    };

    // Entries of the column mapping.
    static constexpr int c_iCUPColumns = 14;
    // Size of the stored record (waypoint part and turnpoint part, version 3).
    static constexpr uint32_t c_uiRecordSize = 340;
    // Size of the image inside the stored settings.
    static constexpr uint32_t c_uiImageSize = 344;
    // Buffer size the caller of Write(char*) provides.
    static constexpr int c_iCUPLineSize = 1024;

    Turnpoint();
    explicit Turnpoint(const Airfield& apt);
    Turnpoint(const Turnpoint&) = default;
    Turnpoint& operator=(const Turnpoint&) = default;
    ~Turnpoint() override = default;

    bool Write(file::AbstractFile& f) const override;
    bool Read(file::AbstractFile& f) override;
    const char* GetCode() const override { return m_acCode; }

    void SetCode(const char* pcName);
    void SetDescription(const char* pchDesc);
    void SetPictureName(const char* pcName);

    // Runway direction in tens of degrees, truncated.
    uint8_t GetRunwayDirection() const;
    int16_t GetRunwayDirectionDeg() const { return m_iRWDir; }
    int16_t GetRunwayLength() const { return m_iRWLen; }
    float GetFrequency() const { return m_fFrequency; }
    const char* GetDescription() const { return m_acDesc; }
    const char* GetPictureName() const { return m_acPicName; }
    Type GetType() const { return static_cast<Type>(m_iStyle); }
    void SetType(Type e) { m_iStyle = static_cast<int16_t>(e); }

    bool IsAirfield() const { return m_iStyle >= tAirfieldGrass && m_iStyle <= tAirfieldPaved; }
    // A point set by the user as a marker: its name begins with '#'.
    bool IsMarker() const { return m_acName[0] == '#'; }

    // Positions equal within 1e-5 rad and names equal.
    bool operator==(const Turnpoint& o) const;

    static const char* GetTypeText(Type eType);

    // The image inside the stored settings (c_uiImageSize bytes): the waypoint
    // head, then these fields. Reading bounds the style to the known ones.
    template <class V, class T>
    static void Fields(V& v, T& t) {
        HeadFields(v, t);
        v.F32(t.m_fFrequency);
        v.CString(t.m_acCode);
        v.I16(t.m_iStyle);
        v.I16(t.m_iRWDir);
        v.I16(t.m_iRWLen);
        v.At(56);
        v.CString(t.m_acDesc);
        v.CString(t.m_acPicName);
    }
    void EncodeImage(uint8_t* p) const;
    void DecodeImage(const uint8_t* p);

    // --- CUP text form -----------------------------------------------------

    static void SetDefaultCUPFormat();
    // True when the line is a header; then its columns become the mapping.
    // The line is split in place.
    static bool SetCUPFormat(char* pacFormat);
    static CUPField GetCUPField(int iColumn) { return s_aeCUPField[iColumn]; }
    // pchPar equals pchVal1, or pchVal2 when given (prefix-equal, any case).
    static bool Compare(char* pchPar, const char* pchVal1, const char* pchVal2);
    // The header line written before the points of a file, with its line feed.
    static const char* GetCUPHeader();
    // The end-of-waypoints marker written after them.
    static const char* GetCUPEndMarker();

    // Fills the turnpoint from one line; false only for the end-of-waypoints
    // marker. The line is split in place.
    bool Parse(char* pcLine);
    // One CUP line with its line feed into a buffer of c_iCUPLineSize bytes.
    void Write(char* pch) const;

protected:
    float m_fFrequency;
    char m_acCode[6];
    int16_t m_iStyle;
    int16_t m_iRWDir;
    int16_t m_iRWLen;
    char m_acDesc[32];
    char m_acPicName[256];

    static CUPField s_aeCUPField[c_iCUPColumns];
};

}  // namespace data
