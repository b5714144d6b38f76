// The setup menu: the root of the setup tree, whose rows open the setup menus. One text item
// serves every row that opens a menu; it is relabelled (text, icon, sub-menu) whenever a row
// is handed out, so a row's item must be fetched afresh for every use.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>

#include "Common/Gui/dialog/DialogLocalisation.h"
#include "Common/Gui/dialog/DialogPages.h"
#include "Common/Gui/dialog/DialogPassword.h"
#include "Common/Gui/dialog/DialogPilot.h"
#include "Common/Gui/dialog/DialogPolar.h"
#include "Common/Gui/dialog/DialogUnits.h"
#include "Common/Gui/dialog/DialogUserPort.h"
#include "Common/Gui/dialog/DialogVarioSC.h"
#include "Common/Gui/dialog/DialogVoice.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "gui/src/dialog/DialogInfo.h"

namespace dialog {

class DialogSetup : public menu::AbstractMenu {
public:
    enum ItemType {
        itTitle = 0,
        itEmpty2,
        itPilot,
        itGlider,
        itVarioSC,
        itVoice,
        itPages,
        itDataPort,
        itUnits,
        itLocalisation,
        itInfo,
        itPassword,
        itExit,
        itEmpty3,
        itEmpty4,
        itLast
    };

    DialogSetup();
    ~DialogSetup() override;

    // The number of enabled item ids.
    int16_t GetCount() const override;
    // The row-th enabled item id; null when there is none.
    menu::AbstractItem* GetItem(int16_t iIndex) override;

    // Receiver of the numbers entered in the password menu (not owned; null clears it).
    void SetPasswordCallback(touchgfx::GenericCallback<int>* pCallback) { m_dialogPassword.SetCallback(pCallback); }

private:
    // Gives the shared item the text, icon and sub-menu of item id iId (2..11).
    void SetItemData(int16_t iId);
    // The vario range chosen in the vario menu, for the dial of the current screen.
    void ShowVarioScale(float fRange);

    menu::TextItem m_itemText;
    DialogPilot m_dialogPilot;
    DialogVarioSC m_dialogVarioSC;
    DialogPolar m_dialogGlider;
    DialogPages m_dialogPages;
    DialogUnits m_dialogUnits;
    DialogInfo m_dialogInfo;
    DialogVoice m_dialogVoice;
    DialogLocalisation m_dialogLocalisation;
    DialogUserPort m_dialogDataPort;
    DialogPassword m_dialogPassword;
    touchgfx::Callback<DialogSetup, float> m_callbackScale;
};

}  // namespace dialog
