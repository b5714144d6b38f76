// The choice of the needle of the vario dial: vario, speed command, netto or relative.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"
#include "Common/Gui/menu/AbstractMenu.h"

namespace dialog {

class SelectNeedleType : public menu::AbstractSelectBox {
public:
    // Entries of the list (the needle values 0..3).
    static const int16_t c_iEntries = 4;

    SelectNeedleType();
    ~SelectNeedleType() override;

    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    const char* GetItemText(int16_t iIndex) override;

private:
    menu::UserTextItem m_itemText;  // shared by the entry rows
};

}  // namespace dialog
