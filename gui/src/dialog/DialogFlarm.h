// The option menu of the FLARM radar page: zoom, and the details of the selected object.
#pragma once

#include <cstdint>

#include "Common/Gui/dialog/DialogFlarmCostumEdit.h"
#include "Common/Gui/menu/AbstractMenu.h"

namespace dialog {

class DialogFlarm : public menu::AbstractMenu {
public:
    enum ItemType { itTitle = 0, itEmpty, itZoom, itDetails, itExit, itLast };

    DialogFlarm();
    ~DialogFlarm() override;

    void Init() override;
    int16_t GetCount() const override;
    // Only the details row carries the details menu.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // The next opening starts on the first row again.
    void UpdateOnExit() override;

private:
    menu::TextItem m_itemZoom;
    menu::TextItem m_itemDetails;
    DialogFlarmCostumEdit m_dialogDetails;
};

}  // namespace dialog
