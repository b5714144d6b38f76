/*
 * Holds the baud-rate and radio tables and the user-port setup menu. The baud tables are indexed
 * by select position: Init turns the stored rate into an index, and UpdateOnExit turns the chosen
 * index back into a rate. That rate is stored in the system record's NMEA settings only when the
 * row was edited.
 */
#include "Common/Gui/dialog/DialogUserPort.h"

#include <cstring>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace data {

// Nine bytes fit the longest label, "BR115200", with its terminator.
const char BaudRates[c_iBaudRates][9] = {"BR4800", "BR9600", "BR19200", "BR38400", "BR57600", "BR115200"};
const uint32_t uiBaudRates[c_iBaudRates] = {4800, 9600, 19200, 38400, 57600, 115200};
const char RadioList[c_iRadios][8] = {"None", "KRT2", "ATR833", "Becker", "Trig", "AIR"};

// Linear search; a rate not in the table, such as 14400, gives index 0 and so shows as BR4800.
int GetBaudrateIndexFromBaudrateValue(uint32_t uiBaud) {
    for (int i = 0; i < c_iBaudRates; ++i) {
        if (uiBaudRates[i] == uiBaud) {
            return i;
        }
    }
    return 0;
}

uint32_t GetBaudrateValueFromBaudrateIndex(int iIndex) {
    // For example, index 3 gives 38400, while index 6 or -1 falls back to 4800.
    return (iIndex >= 0 && iIndex < c_iBaudRates) ? uiBaudRates[iIndex] : uiBaudRates[0];
}

}  // namespace data

namespace dialog {

SelectBoxBaudrate::SelectBoxBaudrate() {}

int16_t SelectBoxBaudrate::GetEntryCount() const {
    return data::c_iBaudRates;
}

const char* SelectBoxBaudrate::GetEntryText(int16_t i) const {
    return data::BaudRates[i];
}

SelectBoxRadio::SelectBoxRadio() {}

int16_t SelectBoxRadio::GetEntryCount() const {
    return 2;
}

const char* SelectBoxRadio::GetEntryText(int16_t i) const {
    // Only the AIR entry gets a longer display name; every other entry shows its table text.
    return std::strcmp(data::RadioList[i], "AIR") == 0 ? "AIR Avionics" : data::RadioList[i];
}

DialogUserPort::DialogUserPort() : m_itemBaudrate(), m_sbBaudrate() {
    m_itemTitle.Set(T_D_SETUP_USER_PORT, BITMAP_D_ICON_NMEA_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    m_itemBaudrate.Set(T_S_USER_PORT_USER_1, -1);
    m_itemBaudrate.SetMenu(&m_sbBaudrate);
    m_sbBaudrate.SetTitle(T_S_USER_PORT_USER_1, BITMAP_D_ICON_NMEA_21_ID);
    m_sbBaudrate.SetParent(this);
    EnableAllItems(true);
    Reset();
}

DialogUserPort::~DialogUserPort() = default;

int16_t DialogUserPort::GetCount() const {
    return CountEnabledItems(itLast);
}

menu::AbstractItem* DialogUserPort::GetItem(int16_t iIndex) {
    // The visible index is mapped to an ItemType id, and ids not handled here give null.
    switch (EnabledItemId(iIndex, itLast)) {
        case itTitle:
            return &m_itemTitle;
        case itUserBaud:
            return &m_itemBaudrate;
        case itExit:
            return &m_itemExit;
        case itEmpty1:
        case itEmpty2:
        case itEmpty3:
            return &m_itemEmpty;
        default:
            return nullptr;
    }
}

void DialogUserPort::Init() {
    const uint32_t uiBaud = SetupSettings().GetSystem().GetNmea().GetUserBaudrate();
    // An unknown stored rate selects entry 0 rather than leaving the row without a choice.
    m_itemBaudrate.SetCurrentItem(static_cast<int16_t>(data::GetBaudrateIndexFromBaudrateValue(uiBaud)));
}

void DialogUserPort::UpdateOnExit() {
    if (IsEdited(itUserBaud)) {
        const uint32_t uiBaud = data::GetBaudrateValueFromBaudrateIndex(m_itemBaudrate.GetCurrentItem());
        set::AbstractSettings& rSettings = SetupSettings();
        // The rate is captured by value, so the lambda holds no reference to this frame's locals.
        rSettings.Set(rSettings.GetSystem(), [uiBaud](set::System& r) { r.GetNmea().SetUserBaudrate(uiBaud); });
    }
    ClearEdited();
}

}  // namespace dialog
