// The data-port menu of the setup tree: the baud rate of the second data port, written into
// the settings when the menu is left. Also the radio-type list, which no menu offers.
#pragma once

#include <cstdint>

#include "Common/Gui/dialog/SetupSelectBox.h"
#include "Common/Gui/menu/AbstractMenu.h"

namespace data {

const int c_iBaudRates = 6;
// Labels of 9 characters and the baud rates of the second data port.
extern const char BaudRates[c_iBaudRates][9];
extern const uint32_t uiBaudRates[c_iBaudRates];
// The table index of a baud rate, 0 for a rate not in the table.
int GetBaudrateIndexFromBaudrateValue(uint32_t uiBaud);
// The baud rate of a table index, 4800 for an index not in the table.
uint32_t GetBaudrateValueFromBaudrateIndex(int iIndex);

const int c_iRadios = 6;
extern const char RadioList[c_iRadios][8];

}  // namespace data

namespace dialog {

// The six baud-rate labels.
class SelectBoxBaudrate : public SetupSelectBox {
public:
    SelectBoxBaudrate();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

// Radio types; only the first two are listed.
class SelectBoxRadio : public SetupSelectBox {
public:
    SelectBoxRadio();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

class DialogUserPort : public menu::AbstractMenu {
public:
    enum ItemType { itTitle = 0, itEmpty1, itUserBaud, itExit, itEmpty2, itEmpty3, itLast };

    DialogUserPort();
    ~DialogUserPort() override;

    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Stores the rate only when the pilot chose one, the one shown included.
    void UpdateOnExit() override;

private:
    menu::SelectBoxItem m_itemBaudrate;
    SelectBoxBaudrate m_sbBaudrate;
};

}  // namespace dialog
