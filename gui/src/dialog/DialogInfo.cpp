/*
 * A read-only info menu. Its items are labelled once in the constructor, and Init writes their
 * texts from the model each time it runs. GetItem maps a row to its item through the enabled ids.
 */
#include "gui/src/dialog/DialogInfo.h"

#include <cstdio>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Format.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace dialog {

DialogInfo::DialogInfo() : m_itemSerialNr(), m_itemFw(), m_itemHw() {
    m_itemTitle.Set(T_D_SETUP_INFO, BITMAP_D_ICON_INFO_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    m_itemSerialNr.Set(T_S_INFO_SERIAL, -1);
    m_itemFw.Set(T_S_INFO_FW, -1);
    m_itemHw.Set(T_S_INFO_HW, -1);
    EnableAllItems(true);
    Reset();
}

DialogInfo::~DialogInfo() = default;

int16_t DialogInfo::GetCount() const {
    return static_cast<int16_t>(2 + CountEnabledItems(itLast));
}

menu::AbstractItem* DialogInfo::GetItem(int16_t iIndex) {
    switch (EnabledItemId(iIndex, itLast)) {
        case itTitle:
            return &m_itemTitle;
        case itSerialNr:
            return &m_itemSerialNr;
        case itFw:
            return &m_itemFw;
        case itHw:
            return &m_itemHw;
        case itExit:
            return &m_itemExit;
        default:
            return &m_itemEmpty;
    }
}

void DialogInfo::Init() {
    const model::AbstractModel& rModel = SetupModel();
    char ach[c_iTextLen + 1];
    // The buffer holds c_iTextLen characters plus the terminator, and snprintf cuts longer texts
    // to fit. The serial number is printed as an unsigned decimal.
    std::snprintf(ach, sizeof ach, "%lu", static_cast<unsigned long>(rModel.GetSerialNr()));
    m_itemSerialNr.SetValue(ach);
    // The firmware text is built from fixed numbers, not from the model.
    std::snprintf(ach, sizeof ach, "%u.%u.B%lu", 1u, 0u, 6ul);
    m_itemFw.SetValue(ach);
    // The hardware version is shown with one decimal.
    std::snprintf(ach, sizeof ach, "%s", common::Format(rModel.GetHwVersion(), 1));
    m_itemHw.SetValue(ach);
}

}  // namespace dialog
