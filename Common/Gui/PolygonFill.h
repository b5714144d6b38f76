// Scan-line filler: turns a polygon into horizontal pixel runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Gui/Point.h"

namespace gui {

// One horizontal run: start column, row, and the pixel counts of the left
// edge, the body and the right edge (the filler sets only the body).
struct HLine {
    HLine() : m_iX(0), m_iY(0), m_iNL(0), m_iNB(0), m_iNR(0) {}
    HLine(int32_t iX, int32_t iY, int32_t iNL, int32_t iNB, int32_t iNR)
        : m_iX(iX), m_iY(iY), m_iNL(iNL), m_iNB(iNB), m_iNR(iNR) {}

    int32_t m_iX;
    int32_t m_iY;
    int32_t m_iNL;
    int32_t m_iNB;
    int32_t m_iNR;
};

class PolygonFill {
public:
    PolygonFill();
    PolygonFill(const PolygonFill&) = delete;
    PolygonFill& operator=(const PolygonFill&) = delete;

    // Clears vL and fills it with the runs of the polygon (pixels x to
    // x + body - 1 on each row); returns their number. Fewer than three
    // vertices, or a coordinate outside the 16-bit range, give no runs.
    int32_t CreateLines(const Point* pPts, int32_t iN, std::vector<HLine>& vL);

private:
    struct Edge {
        Edge* m_pNext;
        int16_t m_iyTop;  // first row covered
        int16_t m_iyBot;  // last row covered
        int64_t m_iF;     // x step per row, 16.16 fixed point
        int64_t m_iXF;    // current x, 16.16 fixed point
    };

    bool ConstructEdges(const Point* pV, int32_t iN);
    void UpdateActive(int32_t iY);
    void DrawActiveLine(int32_t iY, std::vector<HLine>& vL);

    int16_t m_iyMin;
    std::vector<Edge*> m_vpeScanTable;
    std::vector<Edge> m_vEdge;
    Edge* m_pActive;
    int32_t m_iCount;
    // Crossings of the current row; grows to the most a row has needed.
    std::vector<int64_t> m_vXRow;
};

}  // namespace gui
