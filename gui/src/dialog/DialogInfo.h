// The device information menu: serial number, firmware and hardware version, read-only.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/TextParameterItem.h"

namespace dialog {

class DialogInfo : public menu::AbstractMenu {
public:
    enum ItemType { itTitle = 0, itEmpty, itSerialNr, itFw, itHw, itExit, itLast };
    // Characters of each shown text.
    static const int c_iTextLen = 29;

    DialogInfo();
    ~DialogInfo() override;

    // Fills the texts from the model each time the menu is opened.
    void Init() override;
    // Enabled item ids + 2.
    int16_t GetCount() const override;
    // The row-th enabled item id; the empty item for id 1 and beyond the last.
    menu::AbstractItem* GetItem(int16_t iIndex) override;

private:
    menu::TextParameterItem m_itemSerialNr;
    menu::TextParameterItem m_itemFw;
    menu::TextParameterItem m_itemHw;
};

}  // namespace dialog
