// The glider menu of the setup tree: the glider type from the built-in list or the user
// polar, with its coefficients, masses and wing area (editable for the user polar only).
// What the pilot chose (the glider shown included: its index and its own empty mass) or edited
// is written and the active polar rebuilt when the menu is left; user polar rows that cannot
// fly are told and not stored.
#pragma once

#include <cstdint>

#include "Common/Application/GliderSimpleData.h"
#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Gui/dialog/SetupValue.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace settings {
class Glider;
}

namespace dialog {

// "User polar" in row 2, then the built-in glider types (row = polar index + 3).
class SelectBoxPolar : public menu::AbstractSelectBox {
public:
    SelectBoxPolar();
    ~SelectBoxPolar() override;

    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    const char* GetItemText(int16_t iIndex) override;

    // The built-in list, shared by every select box.
    static const glider::GliderSimpleDataCon& GetGliderSimpleDataCon();

private:
    static const glider::GliderSimpleDataCon s_conGSD;

    menu::UserTextItem m_itemPolar;
    char m_ach[20];
};

class DialogPolar : public menu::AbstractMenu {
public:
    enum ItemType {
        itTitle = 0,
        itEmpty1,
        itPolar,
        itA,
        itB,
        itC,
        itEmpty,
        itReference,
        itMax,
        itWing,
        itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };

    DialogPolar();
    ~DialogPolar() override;

    void Init() override;
    // Loads the rows for the chosen entry; bNewPolar takes the entry's own empty mass.
    void Init(bool bNewPolar);
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnEdited() override;
    void UpdateOnExit() override;

private:
    // Positions the select box and the select item on the stored polar index.
    void SelectStoredPolar();
    // Polar index of the chosen entry (-1: user polar).
    int32_t GetChosenIndex() const;
    // The glider settings with the user polar as the rows would store it.
    void GetShownPolar(settings::Glider& rGlider) const;
    // rGlider (the record in memory) with the user polar rows the pilot edited, and those
    // left alone whose value memory still holds as they were loaded; a row whose value
    // memory has taken from a late read since keeps memory's.
    void GetStoredPolar(settings::Glider& rGlider) const;
    // The user polar rows with their values and record fields.
    struct PolarRow {
        int16_t iRow;
        const SetupValue* pValue;
        float (settings::Glider::*pfGet)() const;
        void (settings::Glider::*pfSet)(float);
    };
    static constexpr int c_iPolarRows = 7;
    void GetPolarRows(PolarRow (&aRows)[c_iPolarRows]) const;
    bool IsShownPolarFlyable() const;
    // A polar row's value (A .. wing area), and setting it.
    float GetRowValue(int16_t iRow) const;
    void SetRowValue(int16_t iRow, float fValue);
    // The rows as they stand are the ones a refused step goes back to.
    void AcceptShownRows();
    // A step that leaves a user polar unable to fly is undone and told: its row shows its
    // last accepted value again, every other row keeps what the pilot set. While the accepted
    // rows cannot fly either, every step stands (it may be part of the mend).
    void RefuseUnflyableStep();

    menu::SelectBoxItem m_itemSBPolar;
    menu::EditFloatItem m_itemCoef[3];
    menu::EditIntItem m_itemEmptyMass;
    menu::EditIntItem m_itemReference;
    menu::EditIntItem m_itemMax;
    menu::EditFloatItem m_itemWingArea;
    SelectBoxPolar m_sbPolars;
    menu::EditIntItem m_itemBallastDumpRate;
    glider::GliderSimpleData m_gliderUser;
    bool m_bUserPolar;
    // The rows show the chosen glider's own values: no row was edited since the choice.
    bool m_bIsNewPolar;
    // The stored polar index the select row was positioned on.
    int32_t m_iStoredIndex;
    SetupValue m_valueCoef[3];
    SetupValue m_valueEmpty;
    SetupValue m_valueReference;
    SetupValue m_valueMax;
    SetupValue m_valueWing;
    SetupValue m_valueDumpRate;
    // The polar rows' last accepted values (rows A .. wing area), and whether they fly.
    float m_afAccepted[itWing - itA + 1];
    bool m_bAcceptedFlyable;
};

}  // namespace dialog
