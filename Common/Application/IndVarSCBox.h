// The value kinds a navbox can show; stored as one byte in the layout settings.
#pragma once

#include <cstdint>

namespace data {

// Values are implicit and consecutive from indEmpty = 0, so each kind's stored byte depends on its
// position: inserting or reordering entries changes what bytes already saved in a layout mean.
enum eIndVarSCBox : uint8_t {
    indEmpty = 0,
    indTimeUTC,
    indTimeLocal,
    indFlightTime,
    indLegTime,
    indTaskTimeElapsed,
    indTaskTimeRemaining,
    indAltitude,
    indAltQNHft,
    indFlightLevel,
    indThermalGain,
    indFlarmAlt,
    indDistTPPage,
    indDistAPTPage,
    indDistTSKPage,
    indDistNRSTPage,
    indFlarmDist,
    indFGTPPage,
    indFGAPTPage,
    indFGTSKPage,
    indFGNRSTPage,
    indTAS,
    indIAS,
    indGS,
    indSpeedToFly,
    indVario,
    indIntegrator,
    indVarioNetto,
    indVarioRelative,
    indThermalAverage,
    indThermalMax,
    indFlarmClimb,
    indTRK,
    indBRGTp,
    indBRGTsk,
    indBRGApt,
    indBRGNrst,
    indOAT,
    indENL,
    indGforce,
    indFlarmId,
    indE,
    indE_Tp,
    indE_Apt,
    indE_Tsk,
    indE_Nrst,
    // An alias equal to indFlarmId that adds no value of its own; indE and the indE_ entries come
    // after it in the order.
    indLastValidForNavBox = indFlarmId
};

}  // namespace data
