/*
 * Fills a polygon by scan lines in 16.16 fixed point. ConstructEdges turns each non-horizontal
 * side into an Edge, trims shared vertices so each is crossed once, and hangs the edge in
 * m_vpeScanTable under its top row. CreateLines then walks rows from the top: UpdateActive drops
 * finished edges and links in new ones, and DrawActiveLine sorts the crossings and emits runs
 * between pairs. The scan table and the active list point into m_vEdge, and all members keep their
 * allocations between calls.
 */
#include "Common/Gui/PolygonFill.h"

#include <cassert>
#include <limits>

namespace gui {

namespace {

bool IsInt16(int32_t i) {
    return i >= std::numeric_limits<int16_t>::min() && i <= std::numeric_limits<int16_t>::max();
}

}  // namespace

PolygonFill::PolygonFill() : m_iyMin(0), m_pActive(nullptr), m_iCount(0) {
    m_vpeScanTable.reserve(320);
    m_vEdge.reserve(500);
    m_vXRow.reserve(100);
}

bool PolygonFill::ConstructEdges(const Point* pV, int32_t iN) {
    // Every coordinate must fit int16_t, since rows and edge limits are stored in 16 bits.
    if (pV == nullptr || iN < 3) {
        return false;
    }
    int32_t iyMin = pV[0].GetY();
    int32_t iyMax = pV[0].GetY();
    for (int32_t i = 0; i < iN; ++i) {
        if (!IsInt16(pV[i].GetX()) || !IsInt16(pV[i].GetY())) {
            return false;
        }
        if (pV[i].GetY() < iyMin) {
            iyMin = pV[i].GetY();
        }
        if (pV[i].GetY() > iyMax) {
            iyMax = pV[i].GetY();
        }
    }
    m_iyMin = static_cast<int16_t>(iyMin);
    // One empty bucket per row from iyMin to iyMax, plus one spare entry.
    m_vpeScanTable.assign(static_cast<std::size_t>(iyMax - iyMin + 2), nullptr);
    m_vEdge.clear();
    // Reserving iN keeps push_back from reallocating, so the Edge pointers stored in the scan
    // table and active list stay valid; the assert below checks this.
    m_vEdge.reserve(static_cast<std::size_t>(iN));

    for (int32_t i = 0; i < iN; ++i) {
        const Point& p1 = pV[i];
        const Point& p2 = pV[(i + 1) % iN];
        // Horizontal sides add no crossings and are skipped.
        if (p1.GetY() == p2.GetY()) {
            continue;
        }
        // The first vertex after p2 on another row (p1 at the latest).
        int32_t j = (i + 2) % iN;
        while (pV[j].GetY() == p2.GetY()) {
            j = (j + 1) % iN;
        }
        const Point& p3 = pV[j];

        Edge e;
        e.m_pNext = nullptr;
        if (p2.GetY() > p1.GetY()) {
            // Going down.
            int32_t iTop = p1.GetY();
            int32_t iBot = p2.GetY();
            // Slope in 16.16: a side from (0,0) to (10,4) gives 10*65536/4 = 163840, 2.5 columns
            // per row; the added 32768 makes the later shift round to the nearest column.
            e.m_iF = (static_cast<int64_t>(p2.GetX() - p1.GetX()) * 65536) / (iBot - iTop);
            e.m_iXF = static_cast<int64_t>(p1.GetX()) * 65536 + 32768;
            // When the next side keeps going down, it owns the shared row, so this side stops one
            // row early; at a turning point both sides keep the row and give two crossings.
            if (p3.GetY() > p2.GetY()) {
                // The shared vertex belongs to the next edge.
                --iBot;
            }
            e.m_iyTop = static_cast<int16_t>(iTop);
            e.m_iyBot = static_cast<int16_t>(iBot);
        } else {
            // Going up.
            int32_t iTop = p2.GetY();
            const int32_t iBot = p1.GetY();
            e.m_iF = (static_cast<int64_t>(p1.GetX() - p2.GetX()) * 65536) / (iBot - iTop);
            e.m_iXF = static_cast<int64_t>(p2.GetX()) * 65536 + 32768;
            // The next side goes on upward from p2 and keeps that row, so this side starts one row
            // lower with x advanced by one step.
            if (p3.GetY() < p2.GetY()) {
                ++iTop;
                e.m_iXF += e.m_iF;
            }
            e.m_iyTop = static_cast<int16_t>(iTop);
            e.m_iyBot = static_cast<int16_t>(iBot);
        }
        assert(m_vEdge.size() < m_vEdge.capacity());
        m_vEdge.push_back(e);
        Edge* pE = &m_vEdge.back();
        // Pushed to the front of its top row's list.
        Edge*& pHead = m_vpeScanTable[static_cast<std::size_t>(pE->m_iyTop - m_iyMin)];
        pE->m_pNext = pHead;
        pHead = pE;
    }
    return true;
}

void PolygonFill::UpdateActive(int32_t iY) {
    // Drop the edges that ended above this row.
    Edge** ppE = &m_pActive;
    while (*ppE != nullptr) {
        // Finished edges are unlinked through a pointer to the link itself, which leaves ppE at
        // the end of the list.
        if ((*ppE)->m_iyBot < iY) {
            *ppE = (*ppE)->m_pNext;
        } else {
            ppE = &(*ppE)->m_pNext;
        }
    }
    // Append the edges starting on this row.
    const int32_t iRow = iY - m_iyMin;
    // The bucket's list is linked on as a whole; past the table's last row nothing is added, so
    // the active list empties and CreateLines stops.
    if (iRow >= 0 && static_cast<std::size_t>(iRow) < m_vpeScanTable.size()) {
        *ppE = m_vpeScanTable[static_cast<std::size_t>(iRow)];
    }
}

void PolygonFill::DrawActiveLine(int32_t iY, std::vector<HLine>& vL) {
    m_vXRow.clear();
    for (Edge* pE = m_pActive; pE != nullptr; pE = pE->m_pNext) {
        // Insertion sort, ascending.
        const int64_t iX = pE->m_iXF;
        m_vXRow.push_back(iX);
        std::size_t k = m_vXRow.size() - 1;
        while (k > 0 && m_vXRow[k - 1] > iX) {
            m_vXRow[k] = m_vXRow[k - 1];
            --k;
        }
        m_vXRow[k] = iX;
        // Each edge steps to its x for the next row once its crossing has been taken.
        pE->m_iXF += pE->m_iF;
    }
    if (m_vXRow.size() % 2 != 0) {
        // The last crossing of an odd count is doubled, giving a zero-width pair that the width
        // test drops.
        m_vXRow.push_back(m_vXRow.back());
    }
    for (std::size_t k = 0; k + 1 < m_vXRow.size(); k += 2) {
        // Shifting drops the fraction: crossings 3.5 and 8.5 give x0 3 and x1 8, a run over pixels
        // 3 to 7.
        const int32_t x0 = static_cast<int32_t>(m_vXRow[k] >> 16);
        const int32_t x1 = static_cast<int32_t>(m_vXRow[k + 1] >> 16);
        if (x1 - x0 > 0) {
            vL.push_back(HLine(x0, iY, 0, x1 - x0, 0));
            ++m_iCount;
        }
    }
}

int32_t PolygonFill::CreateLines(const Point* pPts, int32_t iN, std::vector<HLine>& vL) {
    vL.clear();
    m_pActive = nullptr;
    m_iCount = 0;
    if (!ConstructEdges(pPts, iN)) {
        return 0;
    }
    // Rows run from the top until no edge is active.
    for (int32_t iY = m_iyMin;; ++iY) {
        UpdateActive(iY);
        if (m_pActive == nullptr) {
            break;
        }
        DrawActiveLine(iY, vL);
    }
    return m_iCount;
}

}  // namespace gui
