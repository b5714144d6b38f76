/*
 * Reads and writes a binary airspace file made of a fixed-size header, a table of fixed-size item
 * records and a stream of point records in which each item's points run up to a name record
 * followed by the name's bytes. Multi-byte fields are assembled little-endian; when the header
 * says big-endian, SwapIntegers turns the integer fields around afterwards. Airspace::SetCubBlock
 * checks the header, unscrambles the body in place and calls ReadItems, which bounds-checks the
 * table and copies each item's points and name into the item. Writing goes through the Header
 * constructor's layout, Item::Append's origin-relative encoding and the Write methods.
 */
#include "Common/Application/CUBReader.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "Common/Format.h"
#include "Common/MathEx.h"

namespace cub {

namespace {

// Header::Copy rejects any block whose first four bytes differ from these.
const uint8_t c_abyIdent[4] = {0xC2, 'C', 'U', 'B'};
// Copied into the description field of every header built by the writing constructor.
const char c_achWriterDesc[] = "CREATED BY PELLMARCH (http://www.example.com)";
// Items a file may hold, and the points of one item unless the header allows more.
const int32_t c_iMaxItems = 999999;
// ReadItems rejects an item only when its point count exceeds both this and the header's maximum.
const uint32_t c_uiMaxPointsDefault = 10000;
// Offset of the scrambled flag in the header.
const uint32_t c_uiEncryptedFlagPos = 133;

// Assembled byte by byte, so the result does not depend on the host's byte order.
uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t GetI32(const uint8_t* p) {
    return static_cast<int32_t>(GetU32(p));
}

// memcpy reinterprets the bits as a float without breaking aliasing rules.
float GetF32(const uint8_t* p) {
    const uint32_t ui = GetU32(p);
    float f;
    std::memcpy(&f, &ui, sizeof f);
    return f;
}

void PutU32(uint8_t* p, uint32_t ui) {
    p[0] = uint8_t(ui);
    p[1] = uint8_t(ui >> 8);
    p[2] = uint8_t(ui >> 16);
    p[3] = uint8_t(ui >> 24);
}

void PutU16(uint8_t* p, uint16_t ui) {
    p[0] = uint8_t(ui);
    p[1] = uint8_t(ui >> 8);
}

void PutF32(uint8_t* p, float f) {
    uint32_t ui;
    std::memcpy(&ui, &f, sizeof ui);
    PutU32(p, ui);
}

int32_t SwapI32(int32_t i) {
    return static_cast<int32_t>(common::Swap32(static_cast<uint32_t>(i)));
}

// Rounded half away from zero and limited to 16 bits.
int16_t RoundTo16(float f) {
    if (!(f == f)) {
        return 0;
    }
    // Examples: 2.5 gives 3, -2.5 gives -3, 40000 is held at 32767.
    const float r = (f >= 0.0f) ? std::floor(f + 0.5f) : std::ceil(f - 0.5f);
    if (r >= 32767.0f) {
        return 32767;
    }
    if (r <= -32768.0f) {
        return -32768;
    }
    return static_cast<int16_t>(r);
}

}  // namespace

// ---------------------------------------------------------------------------
// Header

Header::Header()
    : m_acIdent{},
      m_acName{},
      m_acDesc{},
      m_byLittleEndian(1),
      m_byIsEncrypted(0),
      m_uiCrc32(0),
      m_abyKey{},
      m_iSizeOfItem(c_iItemSize),
      m_iSizeOfPoint(c_iPointSize),
      m_iItemCount(0),
      m_iMaxPts(0),
      m_fLeft(0.0f),
      m_fTop(0.0f),
      m_fRight(0.0f),
      m_fBottom(0.0f),
      m_fMaxWidth(0.0f),
      m_fMaxHeight(0.0f),
      m_fLoLaScale(0.0f),
      m_iItemOffset(c_iHeaderSize),
      m_iPointOffset(c_iHeaderSize),
      m_iAlignment(0) {}

Header::Header(const char* pchName, int iItemCount, int iMaxPoints, float fLeft, float fTop, float fRight,
               float fBottom, float fMaxW, float fMaxH, float fScale)
    : Header() {
    std::memcpy(m_acIdent, c_abyIdent, sizeof m_acIdent);
    common::CopyString(m_acName, pchName, static_cast<int>(sizeof m_acName));
    common::CopyString(m_acDesc, c_achWriterDesc, static_cast<int>(sizeof m_acDesc));
    m_iItemCount = iItemCount;
    m_iMaxPts = iMaxPoints;
    m_fLeft = fLeft;
    m_fTop = fTop;
    m_fRight = fRight;
    m_fBottom = fBottom;
    m_fMaxWidth = fMaxW;
    m_fMaxHeight = fMaxH;
    m_fLoLaScale = fScale;
    m_iItemOffset = c_iHeaderSize;
    // Items follow the header directly and points follow the item table: with 3 items the points
    // start at c_iHeaderSize + 3·c_iItemSize.
    m_iPointOffset = c_iHeaderSize + c_iItemSize * iItemCount;
}

// Fields are read at fixed offsets up to byte 209, so the block must hold at least 210 bytes.
bool Header::Copy(const void* pDataBlock) {
    const uint8_t* p = static_cast<const uint8_t*>(pDataBlock);
    if (std::memcmp(p, c_abyIdent, sizeof c_abyIdent) != 0) {
        return false;
    }
    std::memcpy(m_acIdent, p, 4);
    std::memcpy(m_acName, p + 4, sizeof m_acName);
    // Forced terminator, so a field filled to its end still reads as a string.
    m_acName[sizeof m_acName - 1] = '\0';
    std::memcpy(m_acDesc, p + 13, sizeof m_acDesc);
    m_acDesc[sizeof m_acDesc - 1] = '\0';
    // Integers here are read little-endian; Airspace swaps them afterwards when this flag marks
    // the file big-endian.
    m_byLittleEndian = p[132];
    m_byIsEncrypted = p[133];
    m_uiCrc32 = GetU32(p + 134);
    std::memcpy(m_abyKey, p + 138, sizeof m_abyKey);
    m_iSizeOfItem = GetI32(p + 154);
    m_iSizeOfPoint = GetI32(p + 158);
    m_iItemCount = GetI32(p + 162);
    m_iMaxPts = GetI32(p + 166);
    m_fLeft = GetF32(p + 170);
    m_fTop = GetF32(p + 174);
    m_fRight = GetF32(p + 178);
    m_fBottom = GetF32(p + 182);
    m_fMaxWidth = GetF32(p + 186);
    m_fMaxHeight = GetF32(p + 190);
    m_fLoLaScale = GetF32(p + 194);
    m_iItemOffset = GetI32(p + 198);
    m_iPointOffset = GetI32(p + 202);
    m_iAlignment = GetI32(p + 206);
    return true;
}

// Mirrors Copy's offsets byte for byte; integers are written little-endian as held.
void Header::Write(void* pDataBlock, int& iSize) const {
    uint8_t* p = static_cast<uint8_t*>(pDataBlock);
    std::memcpy(p, m_acIdent, 4);
    std::memcpy(p + 4, m_acName, sizeof m_acName);
    std::memcpy(p + 13, m_acDesc, sizeof m_acDesc);
    p[132] = m_byLittleEndian;
    p[133] = m_byIsEncrypted;
    PutU32(p + 134, m_uiCrc32);
    std::memcpy(p + 138, m_abyKey, sizeof m_abyKey);
    PutU32(p + 154, static_cast<uint32_t>(m_iSizeOfItem));
    PutU32(p + 158, static_cast<uint32_t>(m_iSizeOfPoint));
    PutU32(p + 162, static_cast<uint32_t>(m_iItemCount));
    PutU32(p + 166, static_cast<uint32_t>(m_iMaxPts));
    PutF32(p + 170, m_fLeft);
    PutF32(p + 174, m_fTop);
    PutF32(p + 178, m_fRight);
    PutF32(p + 182, m_fBottom);
    PutF32(p + 186, m_fMaxWidth);
    PutF32(p + 190, m_fMaxHeight);
    PutF32(p + 194, m_fLoLaScale);
    PutU32(p + 198, static_cast<uint32_t>(m_iItemOffset));
    PutU32(p + 202, static_cast<uint32_t>(m_iPointOffset));
    PutU32(p + 206, static_cast<uint32_t>(m_iAlignment));
    iSize = c_iHeaderSize;
}

// Floats, bytes and strings are left as read.
void Header::SwapIntegers() {
    m_uiCrc32 = common::Swap32(m_uiCrc32);
    m_iSizeOfItem = SwapI32(m_iSizeOfItem);
    m_iSizeOfPoint = SwapI32(m_iSizeOfPoint);
    m_iItemCount = SwapI32(m_iItemCount);
    m_iMaxPts = SwapI32(m_iMaxPts);
    m_iItemOffset = SwapI32(m_iItemOffset);
    m_iPointOffset = SwapI32(m_iPointOffset);
    m_iAlignment = SwapI32(m_iAlignment);
}

uint8_t Header::Decrypt(uint32_t uiPos, uint8_t byte) const {
    if (!IsEncrypted()) {
        return byte;
    }
    // The key byte is chosen by the absolute file position: position 210 uses key byte 2 (210 %
    // 16); the subtraction wraps modulo 256.
    return static_cast<uint8_t>(byte - m_abyKey[uiPos % 16]);
}

// ---------------------------------------------------------------------------
// Point

void Point::Copy(const uint8_t* p) {
    // A flag byte, then X and Y as 16-bit little-endian values.
    m_byFlag = p[0];
    m_iX = static_cast<int16_t>(GetU16(p + 1));
    m_iY = static_cast<int16_t>(GetU16(p + 3));
}

void Point::Write(uint8_t* pMemBlock, int& iPos) const {
    uint8_t* p = pMemBlock + iPos;
    p[0] = m_byFlag;
    PutU16(p + 1, static_cast<uint16_t>(m_iX));
    PutU16(p + 3, static_cast<uint16_t>(m_iY));
    iPos += c_iPointSize;
}

void Point::SwapIntegers() {
    m_iX = static_cast<int16_t>(common::Swap16(static_cast<uint16_t>(m_iX)));
    m_iY = static_cast<int16_t>(common::Swap16(static_cast<uint16_t>(m_iY)));
}

// ---------------------------------------------------------------------------
// Item

Item::Item()
    : m_fLeft(0.0f),
      m_fTop(0.0f),
      m_fRight(0.0f),
      m_fBottom(0.0f),
      m_byStyle(0),
      m_byAltAttr(0),
      m_uiMinAlt(0),
      m_uiMaxAlt(0),
      m_uiDataOffset(0),
      m_uiTimeOut(0),
      m_uiCount(0),
      m_uiTruePoints(0),
      m_uiMax(0),
      m_achName{} {}

// Only the fixed fields are read; points and name are filled by ReadItems from the point stream.
void Item::Copy(const uint8_t* p) {
    m_fLeft = GetF32(p);
    m_fTop = GetF32(p + 4);
    m_fRight = GetF32(p + 8);
    m_fBottom = GetF32(p + 12);
    m_byStyle = p[16];
    m_byAltAttr = p[17];
    m_uiMinAlt = GetU16(p + 18);
    m_uiMaxAlt = GetU16(p + 20);
    m_uiDataOffset = GetU32(p + 22);
    m_uiTimeOut = GetU32(p + 26);
}

void Item::Write(uint8_t* pMemBlock, int& iPos) const {
    uint8_t* p = pMemBlock + iPos;
    PutF32(p, m_fLeft);
    PutF32(p + 4, m_fTop);
    PutF32(p + 8, m_fRight);
    PutF32(p + 12, m_fBottom);
    p[16] = m_byStyle;
    p[17] = m_byAltAttr;
    PutU16(p + 18, m_uiMinAlt);
    PutU16(p + 20, m_uiMaxAlt);
    PutU32(p + 22, m_uiDataOffset);
    PutU32(p + 26, m_uiTimeOut);
    iPos += c_iItemSize;
}

void Item::SwapIntegers() {
    m_uiMinAlt = common::Swap16(m_uiMinAlt);
    m_uiMaxAlt = common::Swap16(m_uiMaxAlt);
    m_uiDataOffset = common::Swap32(m_uiDataOffset);
    m_uiTimeOut = common::Swap32(m_uiTimeOut);
}

const Point& Item::GetPoint(uint32_t ui) const {
    // Checked only in builds where assert is active.
    assert(ui < m_uiCount);
    return m_paPoints[ui];
}

void Item::SetTypeClass(Type eType, Class eClass) {
    // Class in bits 4 to 6, type in bits 0 to 3: class 2 and type 5 give 0x25.
    m_byStyle = static_cast<uint8_t>(((eClass & 0x07) << 4) | (eType & 0x0F));
}

void Item::SetAltAttr(AltAttr eFloor, AltAttr eCeiling) {
    // Ceiling in the high nibble, floor in the low one.
    m_byAltAttr = static_cast<uint8_t>(((eCeiling & 0x0F) << 4) | (eFloor & 0x0F));
}

void Item::SetAltInterval(uint16_t uiFloor, uint16_t uiCeiling) {
    m_uiMinAlt = uiFloor;
    m_uiMaxAlt = uiCeiling;
}

void Item::SetBoundingRect(float fLeft, float fTop, float fRight, float fBottom) {
    m_fLeft = fLeft;
    m_fTop = fTop;
    m_fRight = fRight;
    m_fBottom = fBottom;
}

void Item::Reserve(uint32_t uiMax) {
    // Drops any earlier points; a maximum of 0 leaves no array.
    m_paPoints.reset(uiMax > 0 ? new Point[uiMax] : nullptr);
    m_uiMax = uiMax;
    m_uiCount = 0;
    m_uiTruePoints = 0;
}

void Item::Append(const Point& pt) {
    assert(m_uiCount < m_uiMax);
    m_paPoints[m_uiCount++] = pt;
    // Origin moves are stored but not counted among the true points.
    if (!pt.IsOriginMove()) {
        ++m_uiTruePoints;
    }
}

// Carries the origin in the caller's variables across calls and moves it one c_fOriginStep along
// one axis per loop, longitude first, emitting an origin-move record for each step until the point
// lies within one step on both axes. Example: a point 2.5 steps east of the origin gives two
// eastward moves, then a point 0.5 step east.
void Item::Append(float fLon, float fLat, float& fLonOrigin, float& fLatOrigin) {
    while (std::fabs(fLon - fLonOrigin) > c_fOriginStep || std::fabs(fLat - fLatOrigin) > c_fOriginStep) {
        float fDLon = 0.0f;
        float fDLat = 0.0f;
        if (fLon - fLonOrigin > c_fOriginStep) {
            fDLon = c_fOriginStep;
        } else if (fLonOrigin - fLon > c_fOriginStep) {
            fDLon = -c_fOriginStep;
        } else if (fLat - fLatOrigin > c_fOriginStep) {
            fDLat = c_fOriginStep;
        } else {
            fDLat = -c_fOriginStep;
        }
        AppendNewOrigin(fLonOrigin + fDLon, fLatOrigin + fDLat, fLonOrigin, fLatOrigin);
        fLonOrigin += fDLon;
        fLatOrigin += fDLat;
    }
    Point pt;
    pt.SetFirst();
    // Offsets from the current origin in millionths of the input unit.
    pt.SetX(RoundTo16((fLon - fLonOrigin) * 1e6f));
    pt.SetY(RoundTo16((fLat - fLatOrigin) * 1e6f));
    Append(pt);
}

void Item::AppendNewOrigin(float fLon, float fLat, float fLonOrigin, float fLatOrigin) {
    Point pt;
    // The record holds the step from the old origin to the new one in the same units as a point.
    pt.SetOriginMove();
    pt.SetX(RoundTo16((fLon - fLonOrigin) * 1e6f));
    pt.SetY(RoundTo16((fLat - fLatOrigin) * 1e6f));
    Append(pt);
}

void Item::SetName(const char* pchName) {
    // The name length is stored in the last point's record, so at least one record must exist;
    // this requires two.
    assert(m_uiCount >= 2);
    common::CopyString(m_achName, pchName, static_cast<int>(sizeof m_achName));
    // Length taken from the stored copy, so it matches the bytes WriteName emits after truncation.
    m_paPoints[m_uiCount - 1].SetNameLength(static_cast<int>(std::strlen(m_achName)));
}

void Item::CopyName(const uint8_t* p, int iLen) {
    // Clamped to the buffer minus the terminator; a negative length gives an empty name.
    if (iLen < 0) {
        iLen = 0;
    }
    if (iLen > static_cast<int>(sizeof m_achName) - 1) {
        iLen = static_cast<int>(sizeof m_achName) - 1;
    }
    std::memcpy(m_achName, p, static_cast<size_t>(iLen));
    m_achName[iLen] = '\0';
}

void Item::WritePoints(uint8_t* pMemBlock, int& iPos) const {
    for (uint32_t ui = 0; ui < m_uiCount; ++ui) {
        m_paPoints[ui].Write(pMemBlock, iPos);
    }
}

void Item::WriteName(uint8_t* pMemBlock, int& iPos) const {
    const size_t uiLen = std::strlen(m_achName);
    // No terminator is written; the name record's length tells a reader where the name ends.
    std::memcpy(pMemBlock + iPos, m_achName, uiLen);
    iPos += static_cast<int>(uiLen);
}

// ---------------------------------------------------------------------------
// Airspace

Airspace::Airspace() : m_bBlockSet(false) {}

int Airspace::GetItemCount() const {
    // Zero until a block has been accepted.
    return m_bBlockSet ? m_header.GetItemCount() : 0;
}

const Item* Airspace::GetItem(int i) const {
    if (i < 0 || i >= GetItemCount()) {
        return nullptr;
    }
    return &m_paItems[i];
}

bool Airspace::SetCubBlock(void* pCubBlock, uint32_t uiSize) {
    // Once a block has been accepted, later calls succeed without reading the new block.
    if (m_bBlockSet) {
        return true;
    }
    // A block shorter than the header cannot be parsed.
    if (pCubBlock == nullptr || uiSize < static_cast<uint32_t>(c_iHeaderSize)) {
        return false;
    }
    uint8_t* pBlock = static_cast<uint8_t*>(pCubBlock);
    if (!m_header.Copy(pBlock)) {
        return false;
    }
    // Swapped before any count or offset below is used.
    if (m_header.IsBigEndian()) {
        m_header.SwapIntegers();
    }
    if (m_header.IsEncrypted()) {
        // Unscrambled in place, so the caller's block must be writable and is changed.
        for (uint32_t ui = c_iHeaderSize; ui < uiSize; ++ui) {
            pBlock[ui] = m_header.Decrypt(ui, pBlock[ui]);
        }
        m_header.ClearEncrypted();
        // The image now holds a plain body; a second read of it must not
        // unscramble it again.
        pBlock[c_uiEncryptedFlagPos] = 0;
    }
    // On failure m_bBlockSet stays false, so the same block can be offered again.
    if (!ReadItems(pBlock, uiSize)) {
        m_paItems.reset();
        return false;
    }
    m_bBlockSet = true;
    return true;
}

bool Airspace::ReadItems(const uint8_t* pBlock, uint32_t uiSize) {
    m_paItems.reset();
    // Counts and offsets are taken as 64-bit so that products and sums of 32-bit fields cannot
    // overflow.
    const int64_t iCount = m_header.GetItemCount();
    if (iCount < 0 || iCount > c_iMaxItems) {
        return false;
    }
    const int64_t iBlock = uiSize;
    const int64_t iItemSize = m_header.GetSizeOfItem();
    const int64_t iPointSize = m_header.GetSizeOfPoint();
    const int64_t iItemOffset = m_header.GetItemOffset();
    const int64_t iPointOffset = m_header.GetPointOffset();
    const bool bSwap = m_header.IsBigEndian();
    if (iCount > 0) {
        // Strides shorter than a record cannot hold one (and 0 would never advance).
        if (iItemSize < c_iItemSize || iPointSize < c_iPointSize) {
            return false;
        }
        // The whole item table lies inside the block.
        if (iItemOffset < 0 || iItemOffset + (iCount - 1) * iItemSize + c_iItemSize >= iBlock) {
            // Example: 2 items at offset 200 with stride 30 need 200 + 30 + c_iItemSize to stay
            // below the block size.
            return false;
        }
    }
    // Items may not share point lists: together they hold no more points than
    // the stream has records.
    const int64_t iPointBudget = (iPointOffset >= 0 && iPointOffset < iBlock && iPointSize > 0)
                                     ? (iBlock - iPointOffset) / iPointSize
                                     : 0;
    // Example for the budget above: a 1000-byte block with points at 400 and stride 5 allows 120
    // point records for all items together.
    int64_t iPointsUsed = 0;
    const int64_t iMaxPts = m_header.GetMaxPoints();

    // Built in a local array, so any early return frees it and leaves m_paItems empty.
    std::unique_ptr<Item[]> paItems(iCount > 0 ? new Item[static_cast<size_t>(iCount)] : nullptr);
    for (int64_t i = 0; i < iCount; ++i) {
        Item& item = paItems[static_cast<size_t>(i)];
        const int64_t iPos = iItemOffset + i * iItemSize;
        if (iPos + c_iItemSize >= iBlock) {
            return false;
        }
        item.Copy(pBlock + iPos);
        if (bSwap) {
            item.SwapIntegers();
        }
        // An item's data offset counts from the start of the point stream.
        const int64_t iStart = iPointOffset + static_cast<int64_t>(item.GetDataOffset());
        if (iStart < 0 || iStart >= iBlock) {
            return false;
        }
        // Count the points up to the name record.
        int64_t iPointCount = 0;
        int64_t iPt = iStart;
        Point pt;
        // Walks records at the file's stride until a name record; each record counts against the
        // budget, so a stream without a name record stops at the block's end or the budget.
        while (true) {
            if (iPt + c_iPointSize > iBlock) {
                return false;  // no name record before the end of the block
            }
            pt.Copy(pBlock + iPt);
            if (pt.IsName()) {
                break;
            }
            ++iPointCount;
            if (iPointsUsed + iPointCount > iPointBudget) {
                return false;
            }
            iPt += iPointSize;
        }
        // Rejected only when over both the header's maximum and c_uiMaxPointsDefault.
        if (iPointCount > iMaxPts && iPointCount > static_cast<int64_t>(c_uiMaxPointsDefault)) {
            return false;
        }
        iPointsUsed += iPointCount;
        // Second pass: the points are copied into an array of exactly the counted size, swapped if
        // the file is big-endian.
        item.Reserve(static_cast<uint32_t>(iPointCount));
        for (int64_t k = 0; k < iPointCount; ++k) {
            Point p;
            p.Copy(pBlock + iStart + k * iPointSize);
            if (bSwap) {
                p.SwapIntegers();
            }
            item.Append(p);
        }
        // A name is read only for items with at least one point.
        if (iPointCount > 0) {
            const int iLen = pt.GetNameLength();
            // Name bytes follow the name record after c_iPointSize bytes, not after the file's
            // stride.
            const int64_t iName = iPt + c_iPointSize;
            if (iName + iLen > iBlock) {
                return false;
            }
            item.CopyName(pBlock + iName, iLen);
        }
    }
    // The items are installed only after every one has parsed.
    m_paItems = std::move(paItems);
    // Every integer now holds its host value, so the header no longer reports big-endian.
    m_header.SetLittleEndian();
    return true;
}

}  // namespace cub
