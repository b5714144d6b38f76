// The localisation menu of the setup tree: interface language and time zone, each written
// into the settings as soon as it is edited. A new language takes effect at once.
#pragma once

#include <cstdint>

#include "Common/Gui/dialog/SetupSelectBox.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace dialog {

// "English" (row 2), "German" (row 3).
class SelectLanguage : public SetupSelectBox {
public:
    SelectLanguage();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

class DialogLocalisation : public menu::AbstractMenu {
public:
    enum ItemType { itTitle = 0, itEmpty, itLanguage, itTimeZone, itExit, itLast };

    DialogLocalisation();
    ~DialogLocalisation() override;

    void Init() override;
    // Enabled logical rows + 2.
    int16_t GetCount() const override;
    // The row-th enabled logical row; no item beyond the last.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnEdited() override;

private:
    menu::SelectBoxItem m_itemLanguage;
    SelectLanguage m_sbLanguage;
    menu::EditIntItem m_itemTimeZone;
};

}  // namespace dialog
