// A select box over a fixed list of texts: title, an empty row, the entries from row 2
// (entry i is select index i), then two empty rows. A choice outside the list shows no
// text in its item.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractMenu.h"

namespace dialog {

class SetupSelectBox : public menu::AbstractSelectBox {
public:
    SetupSelectBox();
    ~SetupSelectBox() override;

    void SetTitle(touchgfx::TypedTextId uiText, int16_t iIconID);

    int16_t GetCount() const override;
    // Title, empty row, the listed entries; no item for the other rows.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // The entry of a row, "" for rows without one.
    const char* GetItemText(int16_t iIndex) override;

protected:
    // Entries listed (rows 2 .. count + 1).
    virtual int16_t GetEntryCount() const = 0;
    // Text of entry i, 0 <= i < GetEntryCount().
    virtual const char* GetEntryText(int16_t i) const = 0;

private:
    menu::UserTextItem m_item;
};

}  // namespace dialog
