// The main vario page: a column of one to four navboxes whose kinds the pilot chooses, the
// speed-command arc along the dial, and the screen's wind widget. OK opens the quick
// settings; a long OK press opens the page's options menu, from which the pilot edits the
// navboxes: the knob moves a highlight over them, OK opens the list of kinds for the
// highlighted box, and a long OK press leaves editing and saves.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>

#include "Common/Gui/dialog/DialogNavboxSelectMainPage.h"
#include "Common/Gui/dialog/DialogSelectNavbox.h"
#include "Common/Gui/widget/WidgetNavBox.h"
#include "gui/src/dialog/QuickDialogVolume.h"
#include "gui/src/page/AbstractMiniPage.h"
#include "gui/src/widget/WidgetScArc.h"

class MiniPageView;

namespace menu {
class AbstractMenu;
}

namespace page {

class MiniPageMain : public AbstractMiniPage {
public:
    static const int c_iNavBoxes = 4;

    MiniPageMain();
    ~MiniPageMain() override;

    bool HandleKnob1(bool bCW) override;
    bool HandleKnob2(bool bCW) override;
    bool HandleOk() override;
    bool HandleLongPressOk() override;
    bool HandleCancel() override;
    void InitUI() override;
    void UpdateUI() override;
    void UpdateCritical() override;
    void ShowScArc(bool bShow) override;
    bool IsScArcVisible() const override;
    void MakeLayout() override;
    // The dialog frame's select handler: the kind chosen in the list goes into the
    // selected navbox.
    virtual void HandleDialogSelect(menu::AbstractMenu* pMenu, int iIndex);

    // The dialog frame's exit handler: the options menu was left; saves the settings.
    void HandleExit();
    // Box i takes the kind stored for it in the current mode (vario or SC).
    void UpdateNavBoxes();
    // Colours (highlight while editing) and a timed update of every box; 0 redraws at once.
    void UpdateNavbox(uint32_t uiTime);
    // Lays the boxes out when the count or the SC mode changed since the last layout.
    void MakeNavboxLayout();
    void ShowWind();

    // The number of boxes laid out for a stored count: 1, 2 and 4 as they are, any other
    // value three.
    static int GetLayoutCount(int iStoredCount);

    const widget::WidgetNavBox& GetNavBox(int i) const { return m_aNavBox[i]; }
    const widget::WidgetScArc& GetScArc() const { return m_scArc; }
    const dialog::QuickDialogVolume& GetQuickDialog() const { return m_dialogVolume; }
    const dialog::DialogNavboxSelectMainPage& GetOptionsMenu() const { return m_dSelectNavboxMain; }
    const dialog::DialogSelectNavbox& GetKindMenu() const { return m_dSelectNavbox; }

protected:
    widget::WidgetNavBox m_aNavBox[c_iNavBoxes];
    widget::WidgetScArc m_scArc;
    dialog::DialogNavboxSelectMainPage m_dSelectNavboxMain;
    dialog::DialogSelectNavbox m_dSelectNavbox;
    dialog::QuickDialogVolume m_dialogVolume;
    touchgfx::Callback<MiniPageMain, menu::AbstractMenu*, int> m_callbackSelect;
    touchgfx::Callback<MiniPageMain, void, void> m_callbackExit;
    int8_t m_iNrOfNavBoxesOld;  // stored count of the layout shown; -1 before the first
    int8_t m_iScOld;            // SC state of the layout shown; -1 before the first

private:
    // The screen showing this page, or null while there is none.
    static MiniPageView* View();
    // Stored navbox count of indicator set 0 for the current mode.
    int GetStoredCount() const;
    // The kind list starts at the kind of the selected box.
    void ResetKindMenu();
    void SaveSettings();
};

}  // namespace page
