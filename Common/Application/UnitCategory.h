// Kinds of values that carry a unit; the user picks a unit per kind. The
// underlying type is fixed so that values outside the list stay defined.
#pragma once

namespace model {

enum UnitCategory : int {
    ucNoUnit = 0,
    ucAltitude = 1,
    ucVario = 2,
    ucDistance = 3,
    ucSpeed = 4,
    ucWindSpeed = 5,
    ucPressure = 6,
    ucTemperature = 7,
    ucMass = 8,
    ucArea = 9,
    ucLast = 10,
    ucTime = 11,
    ucFrequency = 12,
    ucFrequencyHz = 13,
    ucPercent = 14,
    ucAngle = 15,
    ucBallastDumpRate = 16,
    ucTimeMin = 17
};

}  // namespace model
