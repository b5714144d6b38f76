// The setup page, the last position of the page order: a title card that opens the setup
// menu in the shared dialog frame and saves the settings when the menu is left.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/widgets/Box.hpp>

#include "Common/Application/AbstractObsZone.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/page/AbstractTitleCardPage.h"

namespace data {
struct ObsZone;
}

namespace page {

class MiniPageSetup : public AbstractTitleCardPage {
public:
    MiniPageSetup();
    ~MiniPageSetup() override;

    bool HandleKnob1(bool bCW) override;
    bool HandleKnob2(bool bCW) override;
    bool HandleOk() override;
    // Leaves up to three menu levels at once.
    bool HandleLongPressOk() override;
    bool HandleCancel() override;
    void InitUI() override;
    void UpdateUI() override;

    virtual int16_t GetZoneX() const;
    virtual int16_t GetZoneY() const;

    // The dialog frame's exit handler: back to the title card, and the settings are saved.
    void HandleExit();
    // true: the menu in the dialog frame; false: the title card.
    void SetDialogMode(bool bDialog);
    void HandleDialogSelect(menu::AbstractMenu* pModel, int iCur);
    void ShowZone(data::AbstractObsZone::Type eType, data::ObsZone* pZone);
    void HandlePassword(int iPassword);

    dialog::DialogSetup& GetSetupMenu() { return m_setup; }

protected:
    int16_t m_iCurrentlyShownAs;
    dialog::DialogSetup m_setup;
    touchgfx::Callback<MiniPageSetup, void, void> m_callbackExit;
    touchgfx::Callback<MiniPageSetup, menu::AbstractMenu*, int> m_callbackSelect;
    touchgfx::Callback<MiniPageSetup, int, void> m_callbackPassword;
    menu::AbstractMenu* m_pOldDialog;
    touchgfx::Container m_conZone;
    touchgfx::Box m_boxZone;
};

}  // namespace page
