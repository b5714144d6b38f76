// The options of the main page: the number of navboxes and the entry into navbox editing.
// The needle type is loaded and stored with the count but is not a row.
#pragma once

#include <cstdint>

#include "Common/Gui/dialog/SelectNeedleType.h"
#include "Common/Gui/menu/AbstractItem.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace dialog {

class DialogNavboxSelectMainPage : public menu::AbstractMenu {
public:
    enum ItemType : int16_t {
        itTitle = 0,
        itEmpty1,
        itNumberOfNavboxes,
        itSelectNavbox,
        itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };

    DialogNavboxSelectMainPage();
    ~DialogNavboxSelectMainPage() override;

    // The count and needle of indicator set 0 for the current mode (vario or SC).
    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Stores the count for the current mode.
    void UpdateOnEdited() override;
    // "Set navbox" puts the model into navbox editing; the main page takes over.
    void UpdateOnSelected() override;

private:
    menu::SelectBoxItem m_itemNeedleType;
    menu::EditIntItem m_itemNrOfNavbox;
    menu::UserTextItem m_itemSelectNavbox;
    SelectNeedleType m_sbNeedleType;
};

}  // namespace dialog
