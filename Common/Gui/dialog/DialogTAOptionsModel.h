// The options of the thermal assistant page: automatic page switch, MacCready colours and
// the beep offset. What the pilot changed is stored when the menu is left.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace dialog {

class DialogTAOptionsModel : public menu::AbstractMenu {
public:
    enum ItemType : int16_t {
        itTitle = 0,
        itEmpty,
        itAutoTA,
        itMcColor,
        itBeepOffset,
        itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };

    DialogTAOptionsModel();
    ~DialogTAOptionsModel() override;

    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Stores the options the pilot changed (the beep is on while the offset is not "off"),
    // each flag on its own, and returns to the first row.
    void UpdateOnExit() override;

private:
    menu::EditIntItem m_itemBeepOffset;
    menu::CheckBoxItem m_cbAutoTA;
    menu::CheckBoxItem m_cbMcColor;
};

}  // namespace dialog
