/*
 * Builds the voice menu and moves its values between the rows and the user's voice settings. The
 * constructor gives each row a default, and Init then replaces those defaults with the stored
 * volume and flags. When a row is edited, UpdateOnEdited writes back only that row. Selecting the
 * test row asks the model to play the voice test. Check box i sits on row itCheckBoxBegin + i, and
 * the three tables below are indexed by the same i.
 */
#include "Common/Gui/dialog/DialogVoice.h"

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/AbstractSettings.h"
#include "Common/MathEx.h"

namespace dialog {

namespace {

typedef settings::Voice::sVoiceFlags Flags;

// Check box i switches this flag.
const Flags::eFlag c_aeFlag[DialogVoice::c_iCheckBoxes] = {Flags::bFlTrafic, Flags::bFlWarning, Flags::bFlObstacle,
                                                            Flags::bFlHDist, Flags::bFlVDist};
// The label of check box i, in the same order as c_aeFlag.
const touchgfx::TypedTextId c_auiText[DialogVoice::c_iCheckBoxes] = {
    T_S_VOICE_FLARM_TRAFFIC, T_S_VOICE_FLARM_WARNINGS, T_S_VOICE_FLARM_OBSTACLE, T_S_VOICE_FLARM_H_DISTANCE,
    T_S_VOICE_FLARM_V_DISTANCE};
// The ticks shown before Init loads the stored flags.
const bool c_abDefault[DialogVoice::c_iCheckBoxes] = {true, true, false, true, false};

}  // namespace

DialogVoice::DialogVoice() : m_itemVolume(), m_itemTest(), m_itemCB(), m_valueVolume() {
    m_itemTitle.Set(T_D_SETUP_VOICE, BITMAP_D_ICON_VOICE_21_ID);
    m_itemExit.Set(T_D_SETUP_EXIT, BITMAP_D_ICON_CANCEL_32_ID);
    // The volume row has no icon (-1) and steps 0..100 by 5.
    m_itemVolume.Set(T_S_VOICE_VOLUME, -1);
    m_itemVolume.SetRange(0, 100);
    m_itemVolume.SetStep(5);
    m_itemVolume.SetUnitCategory(model::ucPercent);
    m_itemVolume.SetValue(50, false);
    m_itemTest.Set(T_S_VOICE_TEST);
    for (int i = 0; i < c_iCheckBoxes; ++i) {
        m_itemCB[i].Set(c_auiText[i], -1);
        m_itemCB[i].SetChecked(c_abDefault[i]);
    }
    // The defaults above are in place before Reset runs, and they stay until Init loads the
    // settings.
    Reset();
}

DialogVoice::~DialogVoice() = default;

int16_t DialogVoice::GetCount() const {
    return itLast;
}

// Rows itEmpty, itEmpty2, itEmpty3 and any index past itLast get the shared empty item.
menu::AbstractItem* DialogVoice::GetItem(int16_t iIndex) {
    if (iIndex == itTitle) {
        return &m_itemTitle;
    }
    if (iIndex == itVolume) {
        return &m_itemVolume;
    }
    if (iIndex == itTest) {
        return &m_itemTest;
    }
    if (iIndex >= itCheckBoxBegin && iIndex < itCheckBoxFinish) {
        return &m_itemCB[iIndex - itCheckBoxBegin];
    }
    if (iIndex == itExit) {
        return &m_itemExit;
    }
    return &m_itemEmpty;
}

void DialogVoice::Init() {
    const settings::Voice& rVoice = SetupSettings().GetUser().GetVoice();
    // The stored volume is already in percent, so it is loaded without conversion (ucNoUnit) and
    // rounded for the row.
    m_valueVolume.Load(m_itemVolume, rVoice.GetVolume(), model::ucNoUnit);
    for (int i = 0; i < c_iCheckBoxes; ++i) {
        m_itemCB[i].SetChecked(rVoice.GetVoiceFlags().IsSet(c_aeFlag[i]));
    }
}

void DialogVoice::UpdateOnEdited() {
    // Only the row edited: the volume, or its own flag bit of the word.
    settings::Voice& rVoice = SetupSettings().GetUser().GetVoice();
    const int16_t iRow = GetCurrentIndex();
    if (iRow == itVolume) {
        // Passing true means an untouched volume, for example one of 120 that the row clamped to
        // 100, is written back as stored. Rounding then narrows it to the byte the settings keep.
        rVoice.SetVolume(static_cast<uint8_t>(common::Round(m_valueVolume.Store(m_itemVolume, true))));
    } else if (iRow >= itCheckBoxBegin && iRow < itCheckBoxFinish) {
        const int i = iRow - itCheckBoxBegin;
        rVoice.GetVoiceFlags().Set(c_aeFlag[i], m_itemCB[i].IsChecked());
    }
}

void DialogVoice::UpdateOnSelected() {
    if (GetCurrentIndex() == itTest) {
        SetupModel().EnableVoiceTest(true);
    }
}

}  // namespace dialog
