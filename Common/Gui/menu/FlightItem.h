// A row of the logbook: one flight of the model's simple logbook.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"

namespace menu {

class FlightItem : public AbstractItem {
public:
    FlightItem();
    ~FlightItem() override;

    bool IsDoubleSize() const override;

    // Index into the simple logbook, -1 for none.
    void SetFlightIndex(int16_t iIndex) { m_iIndex = iIndex; }
    int16_t GetFlightIndex() const { return m_iIndex; }

private:
    int16_t m_iIndex;
};

}  // namespace menu
