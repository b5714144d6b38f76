// Builds CUB airspace images in memory for the tests, with the writer pieces
// of the CUB reader.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Common/Application/CUBTypes.h"

namespace cubtest {

struct ZoneSpec {
    std::string m_sName;
    cub::Type m_eType = cub::atCTR;
    cub::Class m_eClass = cub::acD;
    cub::AltAttr m_eFloorAttr = cub::aaMSL;
    cub::AltAttr m_eCeilingAttr = cub::aaMSL;
    uint16_t m_uiFloor = 0;
    uint16_t m_uiCeiling = 3000;
    // (longitude, latitude) in radians.
    std::vector<std::pair<float, float>> m_vVertices;
};

struct ImageOptions {
    bool m_bBigEndian = false;
    bool m_bScrambled = false;
    uint8_t m_abyKey[16] = {};
    // Header's largest point count; negative: the largest one written.
    int m_iMaxPoints = -1;
};

std::vector<uint8_t> BuildCub(const std::vector<ZoneSpec>& vZones, const ImageOptions& opt = ImageOptions());

// Square of half side fHalf metres around (fLonDeg, fLatDeg), counter-clockwise.
ZoneSpec Square(const std::string& sName, float fLonDeg, float fLatDeg, float fHalf);
// Position fEast and fNorth metres from (fLonDeg, fLatDeg), in radians.
std::pair<float, float> Offset(float fLonDeg, float fLatDeg, float fEast, float fNorth);

// Little-endian field access in an image.
void PutU32(std::vector<uint8_t>& v, size_t uiPos, uint32_t ui);
uint32_t GetU32(const std::vector<uint8_t>& v, size_t uiPos);
void PutU16(std::vector<uint8_t>& v, size_t uiPos, uint16_t ui);

// Header field offsets.
constexpr size_t c_uiItemSizePos = 154;
constexpr size_t c_uiPointSizePos = 158;
constexpr size_t c_uiItemCountPos = 162;
constexpr size_t c_uiMaxPtsPos = 166;
constexpr size_t c_uiItemOffsetPos = 198;
constexpr size_t c_uiPointOffsetPos = 202;
// Item field offsets, relative to the item.
constexpr size_t c_uiItemDataOffsetPos = 22;

}  // namespace cubtest
