/*
 * The option menu of the FLARM page, with seven rows. GetItem maps a row index to one of its
 * items. Only the details row opens a sub-menu, the DialogFlarmCostumEdit that is given this menu
 * as its parent.
 */
#include "gui/src/dialog/DialogFlarm.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

namespace dialog {

DialogFlarm::DialogFlarm() : m_itemZoom(), m_itemDetails(), m_dialogDetails() {
    m_itemTitle.Set(T_D_FLARM_TITLE, BITMAP_D_ICON_SETUP_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    m_itemZoom.Set(T_D_FLARM_ZOOM, BITMAP_D_ICON_LOC_32_ID);
    m_itemDetails.Set(T_D_FLARM_DETAILS, BITMAP_D_ICON_DETAILS_32_ID);
    m_dialogDetails.SetParent(this);
    Reset();
}

DialogFlarm::~DialogFlarm() = default;

void DialogFlarm::Init() {}

int16_t DialogFlarm::GetCount() const {
    return 7;
}

menu::AbstractItem* DialogFlarm::GetItem(int16_t iIndex) {
    // The details item is cleared on every fetch, so the sub-menu stays attached only while that
    // row is being handed out. Rows 1, 5 and 6 of the seven give the empty item.
    m_itemDetails.SetMenu(nullptr);
    switch (iIndex) {
        case itTitle:
            return &m_itemTitle;
        case itZoom:
            return &m_itemZoom;
        case itDetails:
            m_itemDetails.SetMenu(&m_dialogDetails);
            return &m_itemDetails;
        case itExit:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
    }
}

void DialogFlarm::UpdateOnExit() {
    Reset();
}

}  // namespace dialog
