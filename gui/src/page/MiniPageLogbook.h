// The logbook page: a title card that opens the list of recorded flights in the shared dialog
// frame. When the glider takes off it asks the front end to show the position again, which
// then brings the flight statistics page.
#pragma once

#include <touchgfx/Callback.hpp>

#include "Common/Gui/dialog/DialogLogbookPage.h"
#include "gui/src/page/AbstractTitleCardPage.h"

namespace page {

class MiniPageLogbook : public AbstractTitleCardPage {
public:
    MiniPageLogbook();
    ~MiniPageLogbook() override;

    // While the list is open the keys go to the dialog frame; on the title card the knob
    // turns the page and OK opens the list.
    bool HandleKnob1(bool bCW) override;
    bool HandleKnob2(bool bCW) override;
    bool HandleOk() override;
    bool HandleLongPressOk() override;
    bool HandleCancel() override;
    void InitUI() override;
    void UpdateUI() override;

    // The frame's exit handler: back to the title card.
    void HandleExit();
    // Title card (false) or the list in the dialog frame (true).
    void SetDialogMode(bool bDialog);

    const dialog::DialogLogbookPage& GetFlights() const { return m_flights; }

protected:
    touchgfx::Callback<MiniPageLogbook, void, void> m_callbackExit;
    dialog::DialogLogbookPage m_flights;
};

}  // namespace page
