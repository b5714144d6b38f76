// The details of one FLARM object: its id and its identity (callsign, type, registration,
// radio frequency). An identity from the FlarmNet database is shown read-only; any other
// object can be given a custom identity, stored in the user's identity list when the
// menu is left.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Gui/menu/AbstractItem.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/TextParameterItem.h"

namespace dialog {

class DialogFlarmCostumEdit : public menu::AbstractMenu {
public:
    enum ItemEraType : int16_t {
        itTitle = 0,
        itEmpty,
        itFlarmId,
        itCallsign,
        itType,
        itRegistration,
        itFrequency,
        itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };

    // Characters kept of each identity text.
    static const int8_t c_iTypeLen = 21;
    static const int8_t c_iRegLen = 7;
    static const int8_t c_iCallSignLen = 3;

    DialogFlarmCostumEdit();
    ~DialogFlarmCostumEdit() override;

    // The object selected in the model.
    void Init() override;
    // The object selected in the model (negative index) or the traffic object at index.
    // Without such an object every row is empty and disabled and nothing is stored.
    void Init(short iIndex);
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Stores a custom identity when an editable object's values were changed.
    void UpdateOnExit() override;

    uint32_t GetFlarmId() const { return m_uiFlarmId; }
    bool IsObjInList() const { return m_bIsObjInList; }
    bool HasObject() const { return m_bHasObject; }

private:
    void Clear();
    void SetFrequency(menu::EditFloatItem& rItem, float fFrequency);
    void EnableRows(bool bEnable);
    // The values shown are the stored ones now; or are shown again after a failed save.
    void KeepShownValues();
    void ShowStoredValues();

    menu::TextItem m_itemSelect;
    menu::EditTextItem m_itemType;
    menu::EditTextItem m_itemTypeOld;
    menu::EditTextItem m_itemReg;
    menu::EditTextItem m_itemRegOld;
    menu::EditTextItem m_itemCallSign;
    menu::EditTextItem m_itemCallSignOld;
    menu::EditFloatItem m_itemFrequency;
    menu::EditFloatItem m_itemFrequencyOld;
    menu::EditTextItem m_itemFlarmID;
    // The pilot of the custom record loaded, never shown; stored again with the edit.
    char m_acPilot[sizeof sFlarmNet::m_acPilot];
    uint32_t m_uiFlarmId;
    bool m_bIsObjInList;  // the identity is a FlarmNet entry
    bool m_bHasObject;    // an object of the traffic table is loaded
};

}  // namespace dialog
