// The pilot menu of the setup tree: weight and reserve altitude, and on a second-seat unit
// the active pilot with surname and name. Values are shown in the user's units; the rows
// the pilot edited are written to the pilot profile when the menu is left, and no other.
#pragma once

#include <cstdint>

#include "Common/Gui/dialog/SetupValue.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/TextParameterItem.h"

namespace dialog {

// The pilots of the user list. The list is read from the store when it is shown, and again
// when it has become readable or unreadable since. A list that cannot be read says so in
// its only row, which is no pilot.
class SelectBoxPilots : public menu::AbstractSelectBox {
public:
    // Listed texts are cut to this many characters and a point.
    static const int c_iListTextLen = 11;

    SelectBoxPilots();
    ~SelectBoxPilots() override;

    // Saves the settings and reads the list before it is shown.
    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // "surname name" of entry iIndex - 2, cut to 11 characters and "."; "" for other rows.
    // While the list cannot be read, the active pilot's row gives the profile's own names.
    const char* GetItemText(int16_t iIndex) override;

    // Reads how many pilots the list holds, or that it cannot be read.
    void Read();
    // Reads again when the list has become readable or unreadable, or its length changed
    // since; the current row stays on the list. true then.
    bool Follow();
    bool IsUnreadable() const { return m_bUnreadable; }
    // Row iIndex lists a pilot.
    bool IsPilotRow(int16_t iIndex) const;

private:
    // Counts the pilots of a list that reads.
    void Take(bool bUnreadable);
    // "surname name" into m_ach, cut as listed.
    const char* Format(const char* pcSurname, const char* pcName);

    menu::UserTextItem m_itemPilot;
    menu::TextItem m_itemUnreadable;
    uint8_t m_uiCount;
    bool m_bUnreadable;
    char m_ach[31];
};

class DialogPilot : public menu::AbstractMenu {
public:
    enum ItemType { itTitle = 0, itEmpty1, itWeight, itReserve, itExit, itEmpty2, itEmpty3, itLast };
    enum ItemType2nd {
        it2Title = 0,
        it2Empty1,
        it2ActivePilot,
        it2LastName,
        it2Name,
        it2Weight,
        it2Reserve,
        it2Exit,
        it2Empty2,
        it2Empty3,
        it2Last
    };

    DialogPilot();
    ~DialogPilot() override;

    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    // Back from the pilots list: a row that lists nobody leaves the active pilot chosen.
    void UpdateOnEdited() override;
    void UpdateOnExit() override;

private:
    // Entry 0 the pilot, entry 1 the copilot.
    void UpdatePilotData();
    void UpdateFullName();
    bool IsSecondary() const;

    menu::SelectBoxItem m_itemSelectBox;
    menu::EditTextItem m_itemEditName[2];
    menu::EditTextItem m_itemEditLastName[2];
    menu::EditIntItem m_itemWeight[2];
    menu::EditIntItem m_itemReserve;
    menu::EditFloatItem m_itemFgMc;
    SelectBoxPilots m_sbPilots;

    // The stored values as the rows show them.
    SetupValue m_valueMass[2];
    SetupValue m_valueReserve;
    SetupValue m_valueFgMc;
};

}  // namespace dialog
