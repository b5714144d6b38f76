// The start-up page: emblem, wordmark and firmware text for a few seconds, then the interface
// language from the settings and, on the ground, the start-up quick dialog. The front end
// hands over to the first page once the dialog reports done.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "gui/src/dialog/QuickDialogInit.h"
#include "gui/src/page/AbstractMiniPage.h"

namespace page {

class MiniPageInit : public AbstractMiniPage {
public:
    enum OperationMode { omInit = 0, omFinished };

    // The update on which the language is chosen and the start-up dialog opens.
    static const int16_t c_iDialogUpdate = 4;

    MiniPageInit();
    ~MiniPageInit() override;

    // The dialog's answer while it is open; otherwise consumed, so the knob cannot leave
    // the start-up page.
    bool HandleKnob1(bool bCW) override;
    bool HandleOk() override;
    void InitUI() override;
    void UpdateUI() override;
    // Every tick: a summary line of the start-up dialog wider than its window scrolls.
    void UpdateCritical() override;
    void MakeLayout() override;

    // The start-up dialog is done (or the setup was finished without it).
    bool IsFinished() const;

    OperationMode GetMode() const { return m_eMode; }
    int16_t GetCounter() const { return m_iCounter; }
    dialog::QuickDialogInit& GetDialogInit() { return m_dialogInit; }
    const dialog::QuickDialogInit& GetDialogInit() const { return m_dialogInit; }

protected:
    OperationMode m_eMode;
    touchgfx::Image m_imgLogoBase;
    touchgfx::Image m_imgLogo;
    touchgfx::TextArea m_txtFlyWith;
    touchgfx::TextAreaWithOneWildcard m_txtFw;
    touchgfx::Unicode::UnicodeChar m_acFw[12];
    dialog::QuickDialogInit m_dialogInit;
    int16_t m_iCounter;  // updates since the page was first shown
};

}  // namespace page
