/*
 * Builds CUB airspace images as byte vectors for the tests. Each ZoneSpec becomes a cub::Item with
 * its bounding rectangle, reserved point room, the points closed by an empty point, and its name.
 * The header, all item records, and then each item's points and name are written in that order.
 * Options can then rewrite fixed fields to big-endian form and scramble everything after the
 * header with a 16-byte key. Square and Offset place vertices in radians from metres, and the
 * Put/Get helpers let tests edit little-endian fields of an image.
 */
#include "Common/Application/support/CubImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Common/Application/CUBReader.h"
#include "Common/MathEx.h"

namespace cubtest {

namespace {

// Sphere radius in metres used by Offset to turn metres into radians.
const float c_fR = 6.371e6f;

// Reverses the four bytes at uiPos, turning a little-endian 32-bit field into big-endian order.
void Swap32At(std::vector<uint8_t>& v, size_t uiPos) {
    std::swap(v[uiPos], v[uiPos + 3]);
    std::swap(v[uiPos + 1], v[uiPos + 2]);
}

void Swap16At(std::vector<uint8_t>& v, size_t uiPos) {
    std::swap(v[uiPos], v[uiPos + 1]);
}

}  // namespace

// Byte i holds bits 8i to 8i+7, so 0x11223344 is stored as 44 33 22 11; uiPos+3 must lie inside v.
void PutU32(std::vector<uint8_t>& v, size_t uiPos, uint32_t ui) {
    for (int i = 0; i < 4; ++i) {
        v[uiPos + i] = uint8_t(ui >> (8 * i));
    }
}

uint32_t GetU32(const std::vector<uint8_t>& v, size_t uiPos) {
    return uint32_t(v[uiPos]) | (uint32_t(v[uiPos + 1]) << 8) | (uint32_t(v[uiPos + 2]) << 16) |
           (uint32_t(v[uiPos + 3]) << 24);
}

void PutU16(std::vector<uint8_t>& v, size_t uiPos, uint16_t ui) {
    v[uiPos] = uint8_t(ui);
    v[uiPos + 1] = uint8_t(ui >> 8);
}

// Flat approximation: east metres divided by R·cos(lat) give radians of longitude, north metres
// divided by R give radians of latitude. For example, 1000 m north is 1000/6.371e6 ≈ 1.57e-4 rad.
// Near a pole cos(lat) tends to zero and the longitude step grows without bound.
std::pair<float, float> Offset(float fLonDeg, float fLatDeg, float fEast, float fNorth) {
    const float fLat = common::Rad(fLatDeg);
    return {common::Rad(fLonDeg) + fEast / (c_fR * std::cos(fLat)), fLat + fNorth / c_fR};
}

// Corners run south-west, south-east, north-east, north-west (counter-clockwise), and the side is
// 2·fHalf metres.
ZoneSpec Square(const std::string& sName, float fLonDeg, float fLatDeg, float fHalf) {
    ZoneSpec z;
    z.m_sName = sName;
    z.m_vVertices = {Offset(fLonDeg, fLatDeg, -fHalf, -fHalf), Offset(fLonDeg, fLatDeg, fHalf, -fHalf),
                     Offset(fLonDeg, fLatDeg, fHalf, fHalf), Offset(fLonDeg, fLatDeg, -fHalf, fHalf)};
    return z;
}

std::vector<uint8_t> BuildCub(const std::vector<ZoneSpec>& vZones, const ImageOptions& opt) {
    std::vector<cub::Item> vItems;
    float fLeft = 0.0f, fTop = 0.0f, fRight = 0.0f, fBottom = 0.0f, fMaxW = 0.0f, fMaxH = 0.0f;
    int iMaxPts = 0;
    uint32_t uiData = 0;
    for (size_t i = 0; i < vZones.size(); ++i) {
        const ZoneSpec& z = vZones[i];
        // The start values lie outside any radian coordinate, so the first vertex sets all four
        // bounds; a zone without vertices keeps them as they are.
        float fL = 10.0f, fT = -10.0f, fR = -10.0f, fB = 10.0f;
        for (const auto& v : z.m_vVertices) {
            fL = std::min(fL, v.first);
            fR = std::max(fR, v.first);
            fB = std::min(fB, v.second);
            fT = std::max(fT, v.second);
        }
        // The first zone seeds the overall rectangle and later zones only widen it, with fTop as
        // the largest latitude and fBottom as the smallest.
        if (i == 0) {
            fLeft = fL, fTop = fT, fRight = fR, fBottom = fB;
        } else {
            fLeft = std::min(fLeft, fL), fTop = std::max(fTop, fT);
            fRight = std::max(fRight, fR), fBottom = std::min(fBottom, fB);
        }
        fMaxW = std::max(fMaxW, fR - fL);
        fMaxH = std::max(fMaxH, fT - fB);

        // Room for every vertex, the origin moves on the way and the name record.
        float fLonO = fL, fLatO = fB;
        // Starts at 1; each vertex adds 3 plus its Manhattan distance from the previous point in
        // whole origin steps. For example, a vertex 2.5 steps away adds 3+2=5.
        uint32_t uiRoom = 1;
        for (const auto& v : z.m_vVertices) {
            uiRoom += 3 + static_cast<uint32_t>((std::fabs(v.first - fLonO) + std::fabs(v.second - fLatO)) /
                                                cub::c_fOriginStep);
            fLonO = v.first, fLatO = v.second;
        }
        cub::Item item;
        item.SetTypeClass(z.m_eType, z.m_eClass);
        item.SetAltAttr(z.m_eFloorAttr, z.m_eCeilingAttr);
        item.SetAltInterval(z.m_uiFloor, z.m_uiCeiling);
        item.SetBoundingRect(fL, fT, fR, fB);
        item.Reserve(uiRoom);
        // The origin restarts at the lower-left corner, the same start the room estimate used.
        fLonO = fL, fLatO = fB;
        for (const auto& v : z.m_vVertices) {
            item.Append(v.first, v.second, fLonO, fLatO);
        }
        // The default Point closes the list and is counted by GetPointCount, which is why iMaxPts
        // subtracts one.
        item.Append(cub::Point());
        item.SetName(z.m_sName.c_str());
        // The offset is relative to the data area after the header and item records. uiData grows
        // by point count × point size plus the name length from strlen, with no terminator
        // counted.
        item.SetDataOffset(uiData);
        uiData += item.GetPointCount() * cub::c_iPointSize + static_cast<uint32_t>(std::strlen(item.GetName()));
        iMaxPts = std::max(iMaxPts, static_cast<int>(item.GetPointCount()) - 1);
        vItems.push_back(std::move(item));
    }
    const int iCount = static_cast<int>(vItems.size());
    // A negative m_iMaxPoints writes the largest vertex count seen; any other value is written as
    // given, so a header can disagree with the items.
    cub::Header h("TEST", iCount, opt.m_iMaxPoints < 0 ? iMaxPts : opt.m_iMaxPoints, fLeft, fTop, fRight,
                  fBottom, fMaxW, fMaxH, cub::c_fWriteScale);
    // The size is the header, one fixed record per item, then all point and name data; each Write
    // advances iPos through this layout.
    std::vector<uint8_t> v(cub::c_iHeaderSize + cub::c_iItemSize * iCount + uiData);
    int iPos = 0;
    h.Write(v.data(), iPos);
    for (const cub::Item& item : vItems) {
        item.Write(v.data(), iPos);
    }
    for (const cub::Item& item : vItems) {
        item.WritePoints(v.data(), iPos);
        item.WriteName(v.data(), iPos);
    }
    // Big-endian form clears byte 132 and swaps the header's 32-bit fields at the listed offsets.
    // Per item it swaps two 16-bit fields, two 32-bit fields including the data offset at 22, and
    // the 16-bit fields at bytes 1 and 3 of every point.
    if (opt.m_bBigEndian) {
        v[132] = 0;
        for (size_t uiPos : {134u, 154u, 158u, 162u, 166u, 198u, 202u, 206u}) {
            Swap32At(v, uiPos);
        }
        for (int i = 0; i < iCount; ++i) {
            const size_t uiItem = cub::c_iHeaderSize + cub::c_iItemSize * i;
            Swap16At(v, uiItem + 18);
            Swap16At(v, uiItem + 20);
            Swap32At(v, uiItem + 22);
            Swap32At(v, uiItem + 26);
            // An item's points start after all item records at its data offset, read from vItems
            // because the copy in v may already be swapped.
            size_t uiPt = cub::c_iHeaderSize + cub::c_iItemSize * iCount + vItems[i].GetDataOffset();
            for (uint32_t k = 0; k < vItems[i].GetPointCount(); ++k, uiPt += cub::c_iPointSize) {
                Swap16At(v, uiPt + 1);
                Swap16At(v, uiPt + 3);
            }
        }
    }
    // Runs after the byte-order change, so it scrambles the final layout. Byte 133 is set, the key
    // is stored at 138..153, and every byte from the header's end gets key[pos % 16] added modulo
    // 256; the header stays plain.
    if (opt.m_bScrambled) {
        v[133] = 1;
        std::copy(opt.m_abyKey, opt.m_abyKey + 16, v.begin() + 138);
        for (size_t uiPos = cub::c_iHeaderSize; uiPos < v.size(); ++uiPos) {
            v[uiPos] = uint8_t(v[uiPos] + opt.m_abyKey[uiPos % 16]);
        }
    }
    return v;
}

}  // namespace cubtest
