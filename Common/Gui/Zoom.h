// Zoom levels of the moving map: displayed range and its labels.
#pragma once

#include <cstdint>

namespace gui {

class Zoom {
public:
    class Item {
    public:
        // Label keys: the glyph codes of the distance units (data::Units).
        enum Key {
            kNauticalMile = 133,
            kStatuteMile = 134
        };

        int32_t GetZoom() const { return m_iZoom; }
        // The label for the distance unit iKey: miles and nautical miles
        // have their own, every other key gives the kilometre label.
        const char* GetText(int16_t iKey) const;

        int32_t m_iZoom;  // displayed range in metres
        const char* m_pcKM;
        const char* m_pcMI;
        const char* m_pcNM;
    };

    // Starts at the second widest range.
    Zoom();

    // Moves d levels (positive toward narrower ranges), limited to the table.
    void ChangeLevel(int d);
    const Item* Get() const { return m_pItem; }

    static int GetItemCount();
    // Entry i, or null outside the table.
    static const Item* GetItem(int i);

private:
    static const Item s_aItem[10];

    const Item* m_pItem;
};

}  // namespace gui
