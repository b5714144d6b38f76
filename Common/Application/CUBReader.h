// CUB airspace files: a 210-byte header, a table of 30-byte zone records and
// a stream of 5-byte relative points with the zone names. The reader works on
// a whole file image in memory; the writer pieces lay out the same format.
#pragma once

#include <cstdint>
#include <memory>

#include "Common/Application/CUBTypes.h"

namespace cub {

// Size of the header on disk.
constexpr int c_iHeaderSize = 210;
// Sizes of an item and of a point record on disk.
constexpr int c_iItemSize = 30;
constexpr int c_iPointSize = 5;
// Scale and origin step of the writer: 1e-6 rad per unit, and the largest
// offset that still fits 16 bits.
constexpr float c_fWriteScale = 1e-6f;
constexpr float c_fOriginStep = 0.032767f;

class Header {
public:
    Header();
    // A header for writing (little-endian, not scrambled).
    Header(const char* pchName, int iItemCount, int iMaxPoints, float fLeft, float fTop, float fRight,
           float fBottom, float fMaxW, float fMaxH, float fScale);

    // Reads the 210 header bytes; false when the identification differs.
    bool Copy(const void* pDataBlock);
    // Writes the 210 header bytes; iSize becomes 210.
    void Write(void* pDataBlock, int& iSize) const;

    bool IsBigEndian() const { return m_byLittleEndian == 0; }
    void SetLittleEndian() { m_byLittleEndian = 1; }
    bool IsEncrypted() const { return m_byIsEncrypted != 0; }
    void ClearEncrypted() { m_byIsEncrypted = 0; }
    // Byte-swaps the 32-bit integer fields (never the floats).
    void SwapIntegers();
    // The body byte at file offset uiPos, unscrambled.
    uint8_t Decrypt(uint32_t uiPos, uint8_t byte) const;

    const char* GetName() const { return m_acName; }
    const char* GetDescription() const { return m_acDesc; }
    uint32_t GetCrc32() const { return m_uiCrc32; }
    const uint8_t* GetKey() const { return m_abyKey; }
    int32_t GetSizeOfItem() const { return m_iSizeOfItem; }
    int32_t GetSizeOfPoint() const { return m_iSizeOfPoint; }
    int32_t GetItemCount() const { return m_iItemCount; }
    int32_t GetMaxPoints() const { return m_iMaxPts; }
    float GetLeft() const { return m_fLeft; }
    float GetTop() const { return m_fTop; }
    float GetRight() const { return m_fRight; }
    float GetBottom() const { return m_fBottom; }
    float GetMaxWidth() const { return m_fMaxWidth; }
    float GetMaxHeight() const { return m_fMaxHeight; }
    float GetScale() const { return m_fLoLaScale; }
    int32_t GetItemOffset() const { return m_iItemOffset; }
    int32_t GetPointOffset() const { return m_iPointOffset; }
    int32_t GetAlignment() const { return m_iAlignment; }

private:
    uint8_t m_acIdent[4];
    char m_acName[9];
    char m_acDesc[119];
    uint8_t m_byLittleEndian;
    uint8_t m_byIsEncrypted;
    uint32_t m_uiCrc32;
    uint8_t m_abyKey[16];
    int32_t m_iSizeOfItem;
    int32_t m_iSizeOfPoint;
    int32_t m_iItemCount;
    int32_t m_iMaxPts;
    float m_fLeft;
    float m_fTop;
    float m_fRight;
    float m_fBottom;
    float m_fMaxWidth;
    float m_fMaxHeight;
    float m_fLoLaScale;
    int32_t m_iItemOffset;
    int32_t m_iPointOffset;
    int32_t m_iAlignment;
};

class Point {
public:
    Point() : m_byFlag(0x01), m_iX(0), m_iY(0) {}

    // Reads or writes the 5 bytes (little-endian).
    void Copy(const uint8_t* p);
    void Write(uint8_t* pMemBlock, int& iPos) const;
    void SwapIntegers();

    bool IsOriginMove() const { return m_byFlag == 0x81; }
    bool IsName() const { return (m_byFlag & 0x40) != 0; }
    bool IsLast() const { return IsName(); }
    // Length of the name behind a name record; -1 for other points.
    int GetNameLength() const { return IsName() ? (m_byFlag & 0x3F) : -1; }
    void SetFirst() { m_byFlag = 0x01; }
    void SetOriginMove() { m_byFlag = 0x81; }
    void SetNameLength(int n) { m_byFlag = static_cast<uint8_t>(0x40 + (n & 0x3F)); }
    uint8_t GetFlag() const { return m_byFlag; }

    int16_t GetX() const { return m_iX; }
    int16_t GetY() const { return m_iY; }
    void SetX(int16_t i) { m_iX = i; }
    void SetY(int16_t i) { m_iY = i; }

private:
    uint8_t m_byFlag;
    int16_t m_iX;
    int16_t m_iY;
};

class Item {
public:
    Item();
    Item(Item&&) = default;
    Item& operator=(Item&&) = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Reads or writes the 30 bytes (little-endian); Write advances iPos by 30.
    void Copy(const uint8_t* p);
    void Write(uint8_t* pMemBlock, int& iPos) const;
    // Byte-swaps floor, ceiling, data offset and time-out (not the bounds).
    void SwapIntegers();

    Type GetType() const { return static_cast<Type>(m_byStyle & 0x0F); }
    Class GetClass() const { return static_cast<Class>((m_byStyle >> 4) & 0x07); }
    AltAttr GetFloorAttr() const { return static_cast<AltAttr>(m_byAltAttr & 0x0F); }
    AltAttr GetCeilingAttr() const { return static_cast<AltAttr>(m_byAltAttr >> 4); }
    uint16_t GetFloor() const { return m_uiMinAlt; }
    uint16_t GetCeiling() const { return m_uiMaxAlt; }
    float GetLeft() const { return m_fLeft; }
    float GetTop() const { return m_fTop; }
    float GetRight() const { return m_fRight; }
    float GetBottom() const { return m_fBottom; }
    uint32_t GetDataOffset() const { return m_uiDataOffset; }
    uint32_t GetTimeout() const { return m_uiTimeOut; }
    const char* GetName() const { return m_achName; }
    uint32_t GetPointCount() const { return m_uiCount; }
    uint32_t GetTruePointCount() const { return m_uiTruePoints; }
    const Point& GetPoint(uint32_t ui) const;

    void SetTypeClass(Type eType, Class eClass);
    void SetAltAttr(AltAttr eFloor, AltAttr eCeiling);
    void SetAltInterval(uint16_t uiFloor, uint16_t uiCeiling);
    void SetBoundingRect(float fLeft, float fTop, float fRight, float fBottom);
    void SetDataOffset(uint32_t ui) { m_uiDataOffset = ui; }
    void SetTimeout(uint32_t ui) { m_uiTimeOut = ui; }

    // A new, empty point array of the given capacity.
    void Reserve(uint32_t uiMax);
    void Append(const Point& pt);
    // Writer: appends the vertex, preceded by the origin moves it needs.
    void Append(float fLon, float fLat, float& fLonOrigin, float& fLatOrigin);
    void AppendNewOrigin(float fLon, float fLat, float fLonOrigin, float fLatOrigin);
    // Writer: the last appended point becomes the name record.
    void SetName(const char* pchName);
    // Reader: stores at most 63 bytes of a name.
    void CopyName(const uint8_t* p, int iLen);

    void WritePoints(uint8_t* pMemBlock, int& iPos) const;
    void WriteName(uint8_t* pMemBlock, int& iPos) const;

private:
    float m_fLeft;
    float m_fTop;
    float m_fRight;
    float m_fBottom;
    uint8_t m_byStyle;
    uint8_t m_byAltAttr;
    uint16_t m_uiMinAlt;
    uint16_t m_uiMaxAlt;
    uint32_t m_uiDataOffset;
    uint32_t m_uiTimeOut;

    std::unique_ptr<Point[]> m_paPoints;
    uint32_t m_uiCount;
    uint32_t m_uiTruePoints;
    uint32_t m_uiMax;
    char m_achName[64];
};

class Airspace {
public:
    Airspace();

    Airspace(const Airspace&) = delete;
    Airspace& operator=(const Airspace&) = delete;

    // Reads a whole file image; the body is unscrambled in the caller's buffer.
    // True at once when a block has already been read.
    bool SetCubBlock(void* pCubBlock, uint32_t uiSize);
    bool IsBlockSet() const { return m_bBlockSet; }

    const Header& GetHeader() const { return m_header; }
    // Items held: the header's count once a block has been read, else 0.
    int GetItemCount() const;
    // Item i, or null outside 0..count - 1.
    const Item* GetItem(int i) const;

private:
    bool ReadItems(const uint8_t* pBlock, uint32_t uiSize);

    Header m_header;
    std::unique_ptr<Item[]> m_paItems;
    bool m_bBlockSet;
};

}  // namespace cub
