/*
 * A logbook row takes two lines and starts with no flight (-1) and text id 0.
 */
#include "Common/Gui/menu/FlightItem.h"

namespace menu {

FlightItem::FlightItem() : AbstractItem(), m_iIndex(-1) {
    SetType(mitFlight);
    SetText(0);
}

FlightItem::~FlightItem() = default;

bool FlightItem::IsDoubleSize() const {
    return true;
}

}  // namespace menu
