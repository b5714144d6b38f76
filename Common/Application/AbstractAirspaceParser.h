// Base of the readers of airspace described as text: holds the zone being
// read and offers scanning helpers over a NUL-terminated text. Concrete
// parsers supply the grammar through Parse and GetKeyword.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Application/CUBTypes.h"

namespace parse {

// Line kinds a concrete parser reports.
enum ParserKeyword {
    pkBegin = 0,
    pkEnd = 1,
    pkName = 2,
    pkType = 3,
    pkClass = 4,
    pkFloor = 5,
    pkCeil = 6,
    pkPoint = 7,
    pkCircle = 8,
    pkRadius = 9,
    pkArcCW = 10,
    pkArcACW = 11,
    pkArcDir = 12,
    pkComment = 13,
    pkEOF = 14
};

class AbstractAirspaceParser {
public:
    AbstractAirspaceParser();
    virtual ~AbstractAirspaceParser();

    AbstractAirspaceParser(const AbstractAirspaceParser&) = delete;
    AbstractAirspaceParser& operator=(const AbstractAirspaceParser&) = delete;

    // Clears the zone: name, type, class, limits, vertices and bounds.
    virtual void Init();
    // Reads the next zone from iPos and advances iPos behind it; true when a
    // zone was read.
    virtual bool Parse(int& iPos) = 0;
    // The text to read, NUL-terminated; not owned.
    virtual void SetSource(char* pchText);
    virtual ParserKeyword GetKeyword(int& iPos) = 0;

    const char* GetName() const { return m_achTitle; }
    cub::Type GetType() const { return m_eType; }
    cub::Class GetClass() const { return m_eClass; }
    float GetFloor() const { return m_fFloor; }
    float GetCeiling() const { return m_fCeiling; }
    cub::AltAttr GetFloorAttr() const { return m_eFloorAttr; }
    cub::AltAttr GetCeilingAttr() const { return m_eCeilingAttr; }
    // Vertices held in both lists.
    int GetPointCount() const;
    // Vertex i in radians; 0 outside 0..count - 1.
    float GetLongitude(int i) const;
    float GetLatitude(int i) const;
    float GetLeft() const { return m_fLeft; }
    float GetRight() const { return m_fRight; }
    float GetTop() const { return m_fTop; }
    float GetBottom() const { return m_fBottom; }

    // Bounds of the vertices; unchanged without vertices.
    void CalculateRect();
    // Moves over white space of pch, or of the text when pch is null.
    void MoveOverSpaces(int& iOff, const char* pch = nullptr) const;
    // Moves to the first non-blank character of the next non-empty line.
    void MoveToNextLine(int& iOff) const;
    bool IsEndOfLine(int i) const;
    bool IsEndOfWord(int i) const;
    // First line feed, carriage return or NUL from i on.
    int GetEndOfLine(int i) const;
    // When the text at iOff begins with the key, iOff moves behind the key and
    // its separator and iEnd to the end of the line.
    bool FindValue(int& iOff, const char* pch, int& iEnd) const;
    // Case-insensitive search; the position behind the first match starting
    // no later than iEnd - key length, or -1.
    int FindParameter(const char* pchPar, int iBeg, int iEnd) const;
    // Moves to the next digit on the line; true when it stands on one.
    bool MoveToNumber(int& iOff) const;
    // The text at iBeg begins with the word (and with bFWS, the word ends there).
    bool IsEqual(int iBeg, const char* pch, bool bFWS) const;
    // Decimal number at iOff of pch (the text when null); iLen >= 1 limits the
    // characters taken.
    float ReadNumber(int& iOff, bool& bOK, int iLen = 0, const char* pch = nullptr) const;

protected:
    // Character i of the text; NUL without a text or before its start.
    char At(int i) const;

    char* m_pchText;
    bool m_bZoneStart;
    char m_achTitle[64];
    cub::Type m_eType;
    cub::Class m_eClass;
    cub::AltAttr m_eFloorAttr;
    cub::AltAttr m_eCeilingAttr;
    float m_fFloor;
    float m_fCeiling;
    float m_fLeft;
    float m_fRight;
    float m_fTop;
    float m_fBottom;
    std::vector<float> m_vfLat;
    std::vector<float> m_vfLon;
};

}  // namespace parse
