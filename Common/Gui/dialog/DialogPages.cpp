/*
 * Shows one check box per optional page. The constructor presets the boxes to defaults, then Init
 * overwrites them from the user's page settings. m_aItemCB is indexed directly by the logical row
 * enum. On exit, a table pairs each row with its Pages setter, and only the boxes the pilot edited
 * are written, all inside one settings Set call.
 */
#include "Common/Gui/dialog/DialogPages.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Gui/dialog/SetupValue.h"

namespace dialog {

DialogPages::DialogPages() : m_aItemCB() {
    m_itemTitle.Set(T_D_SETUP_PAGES, BITMAP_D_ICON_PAGES_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    struct Row {
        ItemType eRow;
        touchgfx::TypedTextId uiText;
        bool bDefault;
    };
    // The defaults turn every page on except airspace; Init replaces them before the menu is
    // shown.
    const Row aRows[] = {
        {itThermalAssistant, T_S_PAGES_THERMAL_ASSIST, true},
        {itFlarm, T_S_PAGES_FLARM, true},
        {itNearest, T_S_PAGES_NRST, true},
        {itTP, T_S_PAGES_TP, true},
        {itAPT, T_S_PAGES_APT, true},
        {itTask, T_S_PAGES_TSK, true},
        {itAirspace, T_S_PAGES_AS, false},
        {itGPSInfo, T_S_PAGES_GPS, true},
    };
    for (const Row& r : aRows) {
        m_aItemCB[r.eRow].Set(r.uiText, -1);
        m_aItemCB[r.eRow].SetChecked(r.bDefault);
    }
    EnableAllItems(true);
    Reset();
}

DialogPages::~DialogPages() = default;

int16_t DialogPages::GetCount() const {
    return CountEnabledItems(itLast);
}

DialogPages::ItemType DialogPages::GetItemType(int16_t iIndex) const {
    const int iId = EnabledItemId(iIndex, itLast);
    // EnabledItemId gives a negative id for an index past the enabled rows; that is mapped to
    // itEmpty.
    return iId >= 0 ? static_cast<ItemType>(iId) : itEmpty;
}

menu::AbstractItem* DialogPages::GetItem(int16_t iIndex) {
    // An index outside the shown rows returns null before any mapping is done.
    if (iIndex < 0 || iIndex >= GetCount()) {
        return nullptr;
    }
    const ItemType eRow = GetItemType(iIndex);
    switch (eRow) {
        case itTitle:
            return &m_itemTitle;
        case itExit:
            return &m_itemExit;
        case itEmpty:
        case itEmpty1:
        case itEmpty2:
        // Rows 11 to 13 lie past the 11 entries of m_aItemCB and must be caught here. Only rows 2
        // to 9 reach the default branch and the array.
        case itLast:
            return &m_itemEmpty;
        default:
            return &m_aItemCB[eRow];
    }
}

void DialogPages::Init() {
    const settings::Pages& rPages = SetupSettings().GetUser().GetPages();
    m_aItemCB[itThermalAssistant].SetChecked(rPages.IsTA());
    m_aItemCB[itFlarm].SetChecked(rPages.IsFlarm());
    m_aItemCB[itNearest].SetChecked(rPages.IsNRST());
    m_aItemCB[itTP].SetChecked(rPages.IsTP());
    m_aItemCB[itAPT].SetChecked(rPages.IsAPT());
    m_aItemCB[itTask].SetChecked(rPages.IsTSK());
    m_aItemCB[itAirspace].SetChecked(rPages.IsAirspace());
    m_aItemCB[itGPSInfo].SetChecked(rPages.IsGpsInfo());
}

void DialogPages::UpdateOnExit() {
    set::AbstractSettings& rSettings = SetupSettings();
    // Every page setter takes 0 or 1 as uint8_t.
    typedef void (settings::Pages::*Setter)(uint8_t);
    const struct {
        ItemType eRow;
        Setter pfSet;
    } aSwitches[] = {
        {itThermalAssistant, &settings::Pages::SetTA}, {itFlarm, &settings::Pages::SetFlarm},
        {itNearest, &settings::Pages::SetNRST},        {itTP, &settings::Pages::SetTP},
        {itAPT, &settings::Pages::SetAPT},             {itTask, &settings::Pages::SetTSK},
        {itAirspace, &settings::Pages::SetAirspace},   {itGPSInfo, &settings::Pages::SetGpsInfo},
    };
    rSettings.Set(rSettings.GetUser(), [&](set::User& rUser) {
        for (const auto& r : aSwitches) {
            // Boxes the pilot left alone are not written, so their stored values stay even if they
            // differ from what Init showed.
            if (IsItemEdited(m_aItemCB[r.eRow])) {
                (rUser.GetPages().*r.pfSet)(m_aItemCB[r.eRow].IsChecked() ? 1 : 0);
            }
        }
    });
    // Cleared after the write, so the next exit writes only new changes.
    ClearEdited();
}

}  // namespace dialog
