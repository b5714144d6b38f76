// The quick settings of the main page: volume, MacCready, ballast, bugs, QNH and brightness,
// one after the other on OK. Every knob step is written to the model at once.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>

#include "Common/Application/UnitCategory.h"
#include "gui/src/dialog/AbstractQuickDialog.h"

namespace dialog {

class QuickDialogVolume : public AbstractQuickDialog {
public:
    enum Mode { qmIdle = 0, qmVolume, qmMC, qmBallast, qmBugs, qmQNH, qmBrightnes, qmExit };

    static const uint16_t c_uiUnitLen = 5;

    QuickDialogVolume();
    ~QuickDialogVolume() override;

    // One step of the current value; true also while idle.
    bool HandleKnob1(bool bCW) override;
    // Stores the current value and moves to the next step; after the last one the pop-up
    // closes. Always true.
    bool HandleOk() override;
    bool HandleCancel() override;

    // Closes the pop-up; the next opening starts at the volume again.
    void Hide() override;
    void Hide(bool bFlag);
    // Adds fDelta, keeps the value in the step's range, writes and shows it.
    void ChangeValue(float fDelta) override;

    // bStart: opens the pop-up at the volume; otherwise the volume is stored and the
    // MacCready step follows.
    void Show(bool bStart);
    using AbstractQuickDialog::Show;
    // Writes the value of the current step to the model.
    void SaveChangedValue();

    Mode GetMode() const { return m_eMode; }

private:
    // What a step edits, in the user's units.
    struct Step {
        touchgfx::TypedTextId uiTitle;
        uint16_t uiIcon;
        model::UnitCategory eCategory;
        float fMin;
        float fMax;
        float fStep;
        uint8_t uiDecimals;
    };
    // False for a mode without a value (idle, exit).
    bool GetStep(Mode eMode, Step& rStep) const;
    float ReadValue(Mode eMode) const;
    // Sets up the step of the current mode and opens the pop-up if it is closed.
    void SetUpStep();

protected:
    touchgfx::Unicode::UnicodeChar m_achUnit[c_uiUnitLen];
    Mode m_eMode;
};

}  // namespace dialog
