// The pages menu of the setup tree: which optional pages are shown. The switches the
// pilot changed are written into the settings when the menu is left, each on its own.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractMenu.h"

namespace dialog {

class DialogPages : public menu::AbstractMenu {
public:
    enum ItemType {
        itTitle = 0,
        itEmpty,
        itThermalAssistant,
        itFlarm,
        itNearest,
        itTP,
        itAPT,
        itTask,
        itAirspace,
        itGPSInfo,
        itExit,
        itEmpty1,
        itEmpty2,
        itLast
    };

    DialogPages();
    ~DialogPages() override;

    void Init() override;
    // The number of enabled logical rows.
    int16_t GetCount() const override;
    // The row-th enabled logical row; no item beyond the last.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Notes the switch the pilot changed.
    void UpdateOnExit() override;

    // The logical row of the row-th enabled row, itEmpty beyond.
    ItemType GetItemType(int16_t iIndex) const;

private:
    // Entry i for logical row i; entries 0, 1 and 10 are not used.
    menu::CheckBoxItem m_aItemCB[11];
};

}  // namespace dialog
