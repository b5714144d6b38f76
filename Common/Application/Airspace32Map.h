// Map view of the airspace: the map's transform from longitude and latitude to
// pixels, the same transform in 32.32 fixed point for the database's metric
// grid, and the zones that lie on the screen.
#pragma once

#include <cstdint>

#include "Common/Application/Airspace32.h"
#include "Common/Gui/Map.h"
#include "Common/Gui/Point.h"
#include "Common/Gui/Rect.h"
#include "Common/Map/FlatEarth.h"

namespace data {

class MapAirspace : public gui::Map {
public:
    MapAirspace();

    // (fLon0, fLat0) lands on pixel pt0, iLpix pixels show fLm metres, turned
    // by fAlpha; collects the zones within the screen rectangle rc.
    void SetFlatEarth(const Airspace* pAS, float fLon0, float fLat0, float fLm, int32_t iLpix, float fAlpha,
                      const gui::Point& pt0, const gui::Rect& rc);

    void GetDigASFromPix(int32_t iXpix, int32_t iYpix, int32_t& iX, int32_t& iY) const;
    gui::Point GetDigASFromPix(gui::Point ptPix) const;
    // Metres east and north of the view's origin to a pixel.
    gui::Point GetPixFromFE(float fEast, float fNorth) const;
    // Grid point to pixel with the fixed-point coefficients (truncated as GetPixel).
    gui::Point GetPixFromDigAS(const gui::Point& ptDig) const;
    const common::FlatEarth& GetFlatEarth() const { return m_fe; }
    // Zones on the screen after the last SetFlatEarth.
    const ConPZone& GetZones() const { return m_vZone; }

private:
    const Airspace* m_pAS;
    int64_t m_iNxx;
    int64_t m_iNxy;
    int64_t m_iNyx;
    int64_t m_iNyy;
    int64_t m_iPx;
    int64_t m_iPy;
    common::FlatEarth m_fe;
    ConPZone m_vZone;
};

}  // namespace data
