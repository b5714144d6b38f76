// The voice menu of the setup tree: volume, a voice test and the FLARM announcements, written
// into the settings as soon as they are edited.
#pragma once

#include <cstdint>

#include "Common/Gui/dialog/SetupValue.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/EditIntItem.h"

namespace dialog {

class DialogVoice : public menu::AbstractMenu {
public:
    enum itemType {
        itTitle = 0,
        itEmpty,
        itVolume,
        itTest,
        itFlarmTraffic,
        itCheckBoxBegin = itFlarmTraffic,
        itFlarmWarning,
        itFlarmObstacle,
        itFlarmHDistance,
        itFlarmVDistance,
        itExit,
        itCheckBoxFinish = itExit,
        itEmpty2,
        itEmpty3,
        itLast
    };
    static const int c_iCheckBoxes = itCheckBoxFinish - itCheckBoxBegin;

    DialogVoice();
    ~DialogVoice() override;

    void Init() override;
    int16_t GetCount() const override;
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnEdited() override;
    void UpdateOnSelected() override;

private:
    menu::EditIntItem m_itemVolume;
    menu::UserTextItem m_itemTest;
    menu::CheckBoxItem m_itemCB[c_iCheckBoxes];
    // A stored volume beyond the row's range stays until the volume is changed.
    SetupValue m_valueVolume;
};

}  // namespace dialog
