/*
 * Zoom walks a fixed table of ten ranges, widest first, and keeps a pointer into it as the current
 * level; each entry carries labels for kilometres, statute miles and nautical miles.
 */
#include "Common/Gui/Zoom.h"

namespace gui {

const Zoom::Item Zoom::s_aItem[10] = {
    {500000, "500km", "300mi", "250nm"},
    {200000, "200km", "125mi", "100nm"},
    {100000, "100km", "60mi", "50nm"},
    {50000, "50km", "30mi", "25nm"},
    {35000, "30km", "18mi", "15nm"},
    {20000, "20km", "12mi", "10nm"},
    {10000, "10km", "6mi", "5nm"},
    {5000, "5km", "3mi", "2nm"},
    {2000, "2km", "1.2mi", "1nm"},
    {1000, "1km", "0.6mi", "0.5nm"},
};

const char* Zoom::Item::GetText(int16_t iKey) const {
    switch (iKey) {
        case kStatuteMile:
            return m_pcMI;
        case kNauticalMile:
            return m_pcNM;
        default:
            // Any key other than the two mile keys, zero included, gives the kilometre label.
            return m_pcKM;
    }
}

Zoom::Zoom() : m_pItem(&s_aItem[1]) {}

void Zoom::ChangeLevel(int d) {
    const int64_t iLast = GetItemCount() - 1;
    // Index arithmetic in 64 bits, so a large d cannot overflow before the clamp: from index 1, d
    // = -5 gives -4 and stops at 0.
    int64_t i = static_cast<int64_t>(m_pItem - s_aItem) + d;
    if (i < 0) {
        i = 0;
    } else if (i > iLast) {
        i = iLast;
    }
    m_pItem = &s_aItem[i];
}

int Zoom::GetItemCount() {
    return static_cast<int>(sizeof(s_aItem) / sizeof(s_aItem[0]));
}

const Zoom::Item* Zoom::GetItem(int i) {
    if (i < 0 || i >= GetItemCount()) {
        return nullptr;
    }
    return &s_aItem[i];
}

}  // namespace gui
