// The list of logged flights of the logbook page, from the simulator's own logbook. The
// number of flights is counted when the menu is built, and again when the logbook becomes
// readable or unreadable. A logbook that cannot be read says so in a row after the flights
// of this run.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/FlightItem.h"

namespace dialog {

class DialogLogbookPage : public menu::AbstractMenu {
public:
    // Entries of the logbook.
    static const uint16_t c_uiMaxFlights = 50;

    DialogLogbookPage();
    // Closes the recorder's logbook file unless a flight is being recorded.
    ~DialogLogbookPage() override;

    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnSelected() override;
    bool IsItemSelectable(int16_t iItemIndex) override;

    uint16_t GetNrOfFlights() const { return m_uiNrOfFlights; }
    bool IsUnreadable() const { return m_bUnreadable; }
    // Counts again when the logbook has become readable or unreadable since; true then.
    bool Follow();

private:
    // Row of the note that the logbook cannot be read, or -1.
    int16_t UnreadableRow() const;
    void Count();

    menu::FlightItem m_itemFlight;  // shared by the flight rows
    menu::TextItem m_itemUnreadable;
    uint16_t m_uiNrOfFlights;
    bool m_bUnreadable;
};

}  // namespace dialog
