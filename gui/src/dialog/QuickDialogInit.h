// The start-up sequence of pop-ups on the ground: choose the pilot, set the field elevation,
// set the QNH, look at a short summary; then the choices are stored and the model is told
// that the initial setup is finished. It never closes itself: the start-up page hands over
// to the first page once the sequence is done.
#pragma once

#include <cstdint>

#include <touchgfx/Unicode.hpp>
#include <touchgfx/containers/Container.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "gui/src/dialog/AbstractQuickDialog.h"

namespace dialog {

class QuickDialogInit : public AbstractQuickDialog {
public:
    enum OperationMode { omInit = 0, omPilot, omElevation, omQNH, omInfo, omDone, omSkipInit };

    static const uint16_t c_uiUnitLen = 5;
    static const uint16_t c_uiNameLen = 16;
    static const uint16_t c_uiInfoLen = 31;
    // The pilot's surname and first name lie above and below the icon, across the dark disc.
    static constexpr int16_t c_iNameX = 48;
    static constexpr int16_t c_iNameWidth = 224;
    static constexpr int16_t c_iSurnameY = 118;
    static constexpr int16_t c_iNameLineY = 176;
    // The summary lines show through windows right of the icon; a line wider than its
    // window scrolls: it rests c_iScrollRest ticks at either end and moves one pixel every
    // c_iScrollStep ticks in between.
    static constexpr int16_t c_iInfoX = 80;
    static constexpr int16_t c_iInfoWidth = 190;
    static constexpr int c_iScrollRest = 60;
    static constexpr int c_iScrollStep = 2;

    QuickDialogInit();
    ~QuickDialogInit() override;

    // Pilot: the previous (clockwise) or next entry of the user list, wrapping around; none
    // while the list cannot be read. Elevation: one unit of altitude; QNH: the equivalent of 1 hPa. Always true.
    bool HandleKnob1(bool bCW) override;
    // Ten steps of the elevation or QNH, one pilot step. Always true.
    bool HandleKnob2(bool bCW) override;
    // The next step; after the summary the choices are saved. Always true.
    bool HandleOk() override;
    // Does what OK does: there is no way back.
    bool HandleCancel() override;
    // Keeps the pop-up open and follows a setup finished elsewhere; the pilot step follows a
    // user list that becomes readable or unreadable.
    void UpdateUI() override;
    // Opens the sequence at the pilot step.
    void Show() override;
    // Closes the pop-up and saves the settings.
    void Hide() override;
    void ChangeValue(float fDelta) override;

    OperationMode GetMode() const { return m_eMode; }
    void Hide(bool bSave);
    // Makes the chosen pilot active and saves; the initial setup is finished. A pilot step
    // left while the user list could not be read chose nobody: the active pilot stays.
    void Save();
    void SetMode(OperationMode eMode);
    // The elevation becomes the measured altitude; unless a flight is being recorded,
    // bugs, MacCready, QNH and the elevation offset start afresh.
    void InitValues();
    void RetrieveValue();
    void UpdateValue();
    // Shows the pilot's first name on its own line under the surname; null changes nothing.
    void SetName(const char* pcName);

    int16_t GetPilotId() const { return m_iPilotId; }
    // The pilot step shows that the user list cannot be read.
    bool IsListUnreadable() const { return m_bListUnreadable; }

    // One frame of the summary lines' scrolling (called every tick by the start-up page).
    void Scroll();
    // How far summary line i is moved left at the moment, and the most it moves.
    int16_t GetInfoOffset(int i) const { return static_cast<int16_t>(-m_txtInfo[i].getX()); }
    int16_t GetInfoOverflow(int i) const;
    const touchgfx::TextAreaWithOneWildcard& GetInfo(int i) const { return m_txtInfo[i]; }
    const touchgfx::Container& GetInfoWindow(int i) const { return m_conInfo[i]; }
    const touchgfx::Image& GetIcon() const { return m_imgIcon; }

private:
    uint8_t GetUsersCount() const;
    // Shows the user-list entry of m_iPilotId, or that the list cannot be read.
    void ShowPilot();
    // The pilot step again when the list has become readable or unreadable, or changed size.
    void FollowUserList();
    // Value, unit and bar for a step with a value; the summary lines otherwise.
    void ShowValueLines(bool bValue);
    // Sizes each summary line to its text and puts it back at the start of its window.
    void ResetScroll();

protected:
    int16_t m_iPilotId;
    touchgfx::Unicode::UnicodeChar m_achUnit[c_uiUnitLen];
    touchgfx::TextAreaWithOneWildcard m_txtName;
    touchgfx::Unicode::UnicodeChar m_achName[c_uiNameLen];
    touchgfx::Container m_conInfo[2];  // the windows of the summary lines
    touchgfx::TextAreaWithOneWildcard m_txtInfo[2];
    touchgfx::Unicode::UnicodeChar m_achInfo[2][c_uiInfoLen];
    int m_iScrollTick;  // ticks since the summary was shown
    bool m_bListUnreadable;  // the pilot step shows that the user list cannot be read
    uint8_t m_uiListCount;   // entries of the user list the pilot step shows
    bool m_bPilotChosen;     // the pilot step was left on a pilot shown from the list
    OperationMode m_eMode;
    uint8_t m_uiUnit;
    float m_fMin;
    float m_fMax;
    float m_fElevationOld;  // measured altitude when the values were initialised, metres
};

}  // namespace dialog
