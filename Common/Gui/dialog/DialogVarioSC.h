// The vario and speed-command menu of the setup tree: audio tones, range, filter, TE level,
// integration time, silence bands and the speed command. A row's value is written into the
// settings as soon as that row has been set (an entry of a list confirmed, the one shown
// included), and no other; the range also goes to the model and the vario dial at once.
#pragma once

#include <cstdint>

#include <touchgfx/Callback.hpp>

#include "Common/Application/CommonSettings.h"
#include "Common/Gui/dialog/SetupSelectBox.h"
#include "Common/Gui/dialog/SetupValue.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace dialog {

// "IGC", "TE/ST".
class SelectBoxAltitudeSensor : public SetupSelectBox {
public:
    SelectBoxAltitudeSensor();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

// 2.5, 5.0 and 10.0 m/s, labelled in knots (5, 10, 20) when the vario unit is not m/s.
class SelectBoxVarioRange : public SetupSelectBox {
public:
    SelectBoxVarioRange();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

// "Manual", "Circling", "Speed".
class SelectBoxSCMode : public SetupSelectBox {
public:
    SelectBoxSCMode();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

// "Off", "On", "Toggle".
class SelectBoxSCSwitch : public SetupSelectBox {
public:
    SelectBoxSCSwitch();

protected:
    int16_t GetEntryCount() const override;
    const char* GetEntryText(int16_t i) const override;
};

class DialogVarioSC : public menu::AbstractMenu {
public:
    enum ItemType {
        itTitle = 0,
        itEmpty1,
        itAltitudeRange,
        itZeroFreq,
        itPosFreq,
        itNegFreq,
        itAudioTest,
        itRange,
        itFilter,
        itTELevel,
        itIntTime,
        itVarioSilence,
        itMaxScSpeed,
        itSCMode,
        itSCSwitch,
        itSCSpeed,
        itSCSilence,
        itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };

    DialogVarioSC();
    ~DialogVarioSC() override;

    void Init() override;
    int16_t GetCount() const override;
    // The row-th enabled logical row.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnEdited() override;
    void UpdateOnSelected() override;

    // Receives a new vario range (m/s) for the dial of the screen; not owned, may be null.
    void SetScaleCallback(touchgfx::GenericCallback<float>* pCallback) { m_pfScale = pCallback; }

private:
    void RefreshValues();
    void ApplyFrequencyLimits();
    menu::AbstractItem* GetLogicalItem(int iId);
    // The value of logical row iId into the settings (the one row the pilot set).
    void StoreRow(int iId);
    // The chosen range into the settings, the dial told when it changed.
    void StoreRange();

    menu::SelectBoxItem m_itemAltitudeSensor;
    menu::EditIntItem m_itemFreqZero;
    menu::EditIntItem m_itemFreqPos;
    menu::EditIntItem m_itemFreqNeg;
    menu::UserTextItem m_itemAudioTest;
    menu::SelectBoxItem m_itemRange;
    menu::EditFloatItem m_itemFilter;
    menu::EditIntItem m_itemTELevel;
    menu::EditIntItem m_itemIntTime;
    menu::SelectBoxItem m_itemSCMode;
    menu::SelectBoxItem m_itemSCSwitch;
    menu::EditIntItem m_itemSCSpeed;
    menu::EditFloatItem m_itemSCSilence;
    menu::EditFloatItem m_itemVarioSilence;
    menu::EditIntItem m_itemMaxScSpeed;
    SelectBoxAltitudeSensor m_sbAltitudeSensor;
    SelectBoxVarioRange m_sbRange;
    SelectBoxSCMode m_sbMode;
    SelectBoxSCSwitch m_sbSwitch;
    // The range entry the dial shows.
    int32_t m_iRange;

    touchgfx::GenericCallback<float>* m_pfScale;
    // The stored values as the rows show them; unchanged rows write them back as stored.
    SetupValue m_valueFreqZero;
    SetupValue m_valueFreqPos;
    SetupValue m_valueFreqNeg;
    SetupValue m_valueFilter;
    SetupValue m_valueTELevel;
    SetupValue m_valueIntTime;
    SetupValue m_valueSCSpeed;
    float m_fSCSpeedStored;
    SetupValue m_valueSCSilence;
    SetupValue m_valueVarioSilence;
    SetupValue m_valueMaxScSpeed;
};

}  // namespace dialog
