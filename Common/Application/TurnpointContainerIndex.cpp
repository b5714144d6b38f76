/*
 * Indexes one turnpoint list in an open-addressing hash table, so that an exact duplicate of
 * latitude, longitude and name is found without a scan. Sync tracks which list it follows and how
 * many of its points are indexed: it appends new points, and it rebuilds when the list changes,
 * shrinks or outgrows half the table. Contains probes from the slot picked by the hash's lower
 * bits. Each slot holds index+1 and the hash's upper half, so most mismatches are rejected without
 * reading the point.
 */
#include "Common/Application/TurnpointContainerIndex.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace data {

namespace {

// Smallest table; Sync only doubles from here, which keeps the size a power of two for the masks
// in Insert and Contains.
const size_t c_uiMinSlots = 64;

// Points that compare equal: a point with a NaN coordinate equals none.
bool IsSame(const Turnpoint& a, const Turnpoint& b) {
    return a.GetLongitude() == b.GetLongitude() && a.GetLatitude() == b.GetLatitude() &&
           std::strcmp(a.GetName(), b.GetName()) == 0;
}

bool HasNaN(const Turnpoint& tp) {
    return std::isnan(tp.GetLatitude()) || std::isnan(tp.GetLongitude());
}

// Bits of a coordinate; -0 and +0 compare equal and hash alike.
uint64_t BitsOf(float f) {
    // Folds -0 into +0 before copying the bits, since IsSame treats them as equal and both must
    // start in the same chain.
    const float fNorm = f == 0.0f ? 0.0f : f;
    uint32_t ui = 0;
    std::memcpy(&ui, &fNorm, sizeof ui);
    return ui;
}

uint64_t Mix(uint64_t h) {
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

}  // namespace

TurnpointContainerIndex::TurnpointContainerIndex() : m_vSlot(), m_pList(nullptr), m_uiCount(0) {}

uint64_t TurnpointContainerIndex::HashOf(const Turnpoint& tp) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the name
    for (const char* pc = tp.GetName(); *pc != '\0'; ++pc) {
        h = (h ^ static_cast<unsigned char>(*pc)) * 0x100000001B3ull;
    }
    // The latitude bits fill the upper 32 bits and the longitude the lower, and the mixed result
    // is combined with the name hash.
    return Mix(h ^ Mix((BitsOf(tp.GetLatitude()) << 32) | BitsOf(tp.GetLongitude())));
}

void TurnpointContainerIndex::Clear() {
    std::vector<Slot>().swap(m_vSlot);
    m_pList = nullptr;
    m_uiCount = 0;
}

void TurnpointContainerIndex::Sync(const std::vector<Turnpoint>& vTP) {
    // A different or shorter list may have moved or dropped indexed points, so indexing restarts
    // from index 0.
    if (m_pList != &vTP || vTP.size() < m_uiCount) {
        Clear();
        m_pList = &vTP;
    }
    // At most half the slots in use, room for the list's capacity.
    if (m_vSlot.empty() || m_vSlot.size() < 2 * vTP.size()) {
        size_t uiSlots = c_uiMinSlots;
        // Sizing for the capacity lets appends up to it avoid a rehash; e.g. size 40, capacity 50:
        // 2*max(50, 80) = 160, so 64 doubles to 128, then to 256.
        while (uiSlots < 2 * std::max(vTP.capacity(), 2 * vTP.size())) {
            uiSlots *= 2;
        }
        Rehash(vTP, uiSlots);
    }
    for (; m_uiCount < vTP.size(); ++m_uiCount) {
        Insert(vTP, static_cast<uint32_t>(m_uiCount));
    }
}

void TurnpointContainerIndex::Rehash(const std::vector<Turnpoint>& vTP, size_t uiSlots) {
    m_vSlot.assign(uiSlots, Slot{0, 0});
    // Only the points indexed so far are placed again; Sync's loop then adds the rest.
    for (size_t i = 0; i < m_uiCount; ++i) {
        Insert(vTP, static_cast<uint32_t>(i));
    }
}

void TurnpointContainerIndex::Insert(const std::vector<Turnpoint>& vTP, uint32_t uiIndex) {
    const Turnpoint& tp = vTP[uiIndex];
    if (HasNaN(tp)) {
        return;  // equals no point
    }
    const uint64_t uiHash = HashOf(tp);
    const size_t uiMask = m_vSlot.size() - 1;
    size_t i = static_cast<size_t>(uiHash) & uiMask;
    // A free slot is always reached, because Sync keeps the table at least twice the list size.
    while (m_vSlot[i].uiIndex1 != 0) {
        i = (i + 1) & uiMask;
    }
    // Index+1 keeps 0 free as the empty-slot marker.
    m_vSlot[i] = {uiIndex + 1, static_cast<uint32_t>(uiHash >> 32)};
}

bool TurnpointContainerIndex::Contains(const std::vector<Turnpoint>& vTP, const Turnpoint& tp) const {
    // Indices in the table refer to the synced list only.
    assert(m_pList == &vTP && m_uiCount == vTP.size());
    if (m_vSlot.empty() || HasNaN(tp)) {
        return false;
    }
    const uint64_t uiHash = HashOf(tp);
    const uint32_t uiTag = static_cast<uint32_t>(uiHash >> 32);
    const size_t uiMask = m_vSlot.size() - 1;
    // Probes the same chain Insert filled; nothing is removed, so the first free slot ends the
    // search.
    for (size_t i = static_cast<size_t>(uiHash) & uiMask; m_vSlot[i].uiIndex1 != 0; i = (i + 1) & uiMask) {
        if (m_vSlot[i].uiTag == uiTag && IsSame(vTP[m_vSlot[i].uiIndex1 - 1], tp)) {
            return true;
        }
    }
    return false;
}

}  // namespace data
