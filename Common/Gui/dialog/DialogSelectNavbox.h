// The list of navbox kinds from which the main page fills the selected navbox: row r
// shows kind r - 1. The choice reaches the page through the dialog's select handler.
#pragma once

#include <cstdint>

#include "Common/Gui/menu/AbstractItem.h"
#include "Common/Gui/menu/AbstractMenu.h"

namespace dialog {

class DialogSelectNavbox : public menu::AbstractMenu {
public:
    enum ItemType : int16_t {
        itTitle = 0,
        itEmpty1,
        itTimeUTC,
        itTimeLocal,
        itFlightTime,
        itLegTime,
        itTaskTimeElapsed,
        itTaskTimeRemaining,
        itAltitude,
        itAltQNHft,
        itFlightLevel,
        itThermalGain,
        itFlarmAlt,
        itDistTPPage,
        itDistAPTPage,
        itDistTSKPage,
        itDistNRSTPage,
        itFlarmDist,
        itFGTPPage,
        itFGAPTPage,
        itFGTSKPage,
        itFGNRSTPage,
        itTAS,
        itIAS,
        itGS,
        itSpeedToFly,
        itVario,
        itIntegrator,
        itVarioNetto,
        itVarioRelative,
        itThermalAverage,
        itThermalMax,
        itFlarmClimb,
        itTRK,
        itBRGTp,
        itBRGTsk,
        itBRGApt,
        itBRGNrst,
        itOAT,
        itENL,
        itGforce,
        itFlarmId,
        itE,
        itE_Tp,
        itE_Apt,
        itE_Tsk,
        itE_Nrst,
        itEmpty2,
        itEmpty3,
        itLast
    };

    DialogSelectNavbox();
    ~DialogSelectNavbox() override;

    int16_t GetCount() const override;
    // The shared item named after the row's kind; title and empty rows otherwise.
    menu::AbstractItem* GetItem(int16_t iIndex) override;
    void UpdateOnExit() override;

    // Name of the kind listed in row iIndex, or null for a row without a kind.
    static const char* GetKindName(int16_t iIndex);

private:
    menu::UserTextItem m_itemText;
};

}  // namespace dialog
