// The list of logged flights of the logbook page, from the simulator's own logbook. The
// number of flights is counted once, when the menu is built.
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

private:
    menu::FlightItem m_itemFlight;  // shared by the flight rows
    uint16_t m_uiNrOfFlights;
};

}  // namespace dialog
