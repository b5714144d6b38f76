/*
 * Lists the kinds a navbox can show: each row after the title shows one fixed name from a table
 * indexed by row, and rows outside the kind range show empty. Leaving the menu stores nothing.
 */
#include "Common/Gui/dialog/DialogSelectNavbox.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

namespace dialog {

namespace {

const char* const c_apcKindNames[] = {
    "UTC time",       "Local time",     "Flight time",     "Leg time",        "Task t. elapsed",
    "Task t. left",   "Altitude",       "Alt. QNH ft",     "Flight level",    "Thermal gain",
    "FLARM alt.",     "Distance Tp",    "Distance Apt",    "Distance Tsk",    "Distance Nrst",
    "FLARM dist.",    "Final glide Tp", "Final glide Apt", "Final glide Tsk", "Final glide Nrst",
    "TAS",            "IAS",            "Ground speed",    "Speed to fly",    "Vario",
    "Vario avg",      "Vario netto",    "Vario relative",  "Thermal avg",     "Thermal max",
    "FLARM vario",    "Track",          "Bearing Tp",      "Bearing Tsk",     "Bearing Apt",
    "Bearing Nrst",   "OAT",            "ENL",             "G-force",         "F. ID",
    "Efficiency (L/D)", "Tp req. L/D",  "Apt req. L/D",    "Tsk req. L/D",    "Nrst req. L/D"};

// Breaks the build when a row is added to ItemType without a name here, or the other way round, so
// row-to-name indexing stays in bounds.
static_assert(sizeof c_apcKindNames / sizeof c_apcKindNames[0] ==
                  DialogSelectNavbox::itE_Nrst - DialogSelectNavbox::itTimeUTC + 1,
              "one name per kind row");

}  // namespace

DialogSelectNavbox::DialogSelectNavbox() : m_itemText() {
    m_itemTitle.Set(T_D_NAVBOX_SELECT_TITLE, BITMAP_D_ICON_OPTIONS_21_ID);
    Reset();
}

DialogSelectNavbox::~DialogSelectNavbox() = default;

int16_t DialogSelectNavbox::GetCount() const {
    return itLast;
}

const char* DialogSelectNavbox::GetKindName(int16_t iIndex) {
    if (iIndex < itTimeUTC || iIndex > itE_Nrst) {
        // Rows outside itTimeUTC..itE_Nrst get nullptr, which GetItem turns into the empty item.
        return nullptr;
    }
    return c_apcKindNames[iIndex - itTimeUTC];
}

menu::AbstractItem* DialogSelectNavbox::GetItem(int16_t iIndex) {
    if (iIndex == itTitle) {
        return &m_itemTitle;
    }
    const char* pcName = GetKindName(iIndex);
    if (pcName == nullptr) {
        return &m_itemEmpty;
    }
    // The one text item is refilled on each call, so only the row last asked for is current.
    m_itemText.SetCharText(pcName);
    return &m_itemText;
}

void DialogSelectNavbox::UpdateOnExit() {}

}  // namespace dialog
