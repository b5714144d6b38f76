// The points of a list by position and name, for the duplicate check of the CUP
// reader: an open-addressing hash table of list indices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/Application/Turnpoint.h"

namespace data {

class TurnpointContainerIndex {
public:
    TurnpointContainerIndex();

    // Brings the index in step with vTP: points appended since the last call are
    // added; another list, or one that became shorter, is indexed afresh.
    void Sync(const std::vector<Turnpoint>& vTP);
    // Whether vTP holds a point with exactly this latitude, longitude and name.
    // Call after Sync.
    bool Contains(const std::vector<Turnpoint>& vTP, const Turnpoint& tp) const;
    // Frees the table; the next Sync indexes afresh.
    void Clear();

private:
    static uint64_t HashOf(const Turnpoint& tp);
    void Insert(const std::vector<Turnpoint>& vTP, uint32_t uiIndex);
    void Rehash(const std::vector<Turnpoint>& vTP, size_t uiSlots);

    // A list index + 1 (0 for a free slot) with the upper half of the point's
    // hash, which spares most comparisons with the points themselves.
    struct Slot {
        uint32_t uiIndex1;
        uint32_t uiTag;
    };

    // The size is a power of two; the lower half of a hash picks the first slot.
    std::vector<Slot> m_vSlot;
    const std::vector<Turnpoint>* m_pList;
    size_t m_uiCount;
};

}  // namespace data
