// The units menu of the setup tree: the unit of each unit category, written into the
// settings when the menu is left. One select box serves every row; it is switched to the
// row's category whenever the row is handed out.
#pragma once

#include <cstdint>

#include "Common/Application/UnitCategory.h"
#include "Common/Gui/dialog/SetupSelectBox.h"
#include "Common/Gui/menu/AbstractMenu.h"

namespace dialog {

// The units of one category (option index = select index = stored unit setting).
class SelectBoxUnits : public SetupSelectBox {
public:
    SelectBoxUnits();

    // Altitude .. area; any other category is a broken invariant.
    void SetCategory(model::UnitCategory eUC);
    model::UnitCategory GetCategory() const { return m_eUC; }

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;

private:
    model::UnitCategory m_eUC;
};

class DialogUnits : public menu::AbstractMenu {
public:
    enum ItemType {
        itTitle = 0,
        itEmpty1,
        itAltitude,
        itVario,
        itDistance,
        itSpeed,
        itWindSpeed,
        itPressure,
        itTemperature,
        itMass,
        itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };

    DialogUnits();
    ~DialogUnits() override;

    void Init() override;
    int16_t GetCount() const override;
    // Rows 2..9 switch the shared select box to category row - 1 first.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Stores the categories chosen in this visit, the unit shown included; the others stay
    // as memory holds them.
    void UpdateOnExit() override;

private:
    // Entry i for unit category i; entry 0 unused, entry 9 (area) not a row.
    menu::SelectBoxItem m_aSB[10];
    SelectBoxUnits m_sbUnits;
};

}  // namespace dialog
