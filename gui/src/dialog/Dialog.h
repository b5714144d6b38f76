// The one dialog frame of the instrument: five menu rows from the top of the display,
// indented by 30 px, in which every menu, setup dialog and select box is shown.
#pragma once

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "gui/src/menu/WidgetItem.h"

namespace dialog {

class Dialog : public AbstractDialog {
public:
    Dialog();
    ~Dialog() override;

    int16_t GetStartY() const override { return 0; }
    int16_t GetStartX() const override { return 30; }
    // Height every row gets from InitUI; the first layout gives them 80/45/70/45/80.
    int8_t GetItemHeight() const override { return 80; }

private:
    menu::WidgetItem m_aItems[menu::AbstractMenu::c_iVisibleCount];
};

}  // namespace dialog
