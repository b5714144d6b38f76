// Airspace classes and types as the CUB airspace format stores them
// (type in the low four bits of an item's style byte, class in bits 4..6).
#pragma once

#include <cstdint>

namespace cub {

enum Type : uint8_t {
    atUnknown = 0,
    atCTR = 1,
    atR = 2,
    atP = 3,
    atD = 4,
    atTRA = 5,
    atTMA = 6,
    atTIZ = 7,
    atAWY = 8,
    atCTA = 9,
    atGliderSec = 10,
    atTMZ = 11,
    atMATZ = 12,
    atEnd = 13
};

enum Class : uint8_t {
    acUnknown = 0,
    acA = 1,
    acB = 2,
    acC = 3,
    acD = 4,
    acE = 5,
    acF = 6,
    acG = 7,
    acEnd = 8
};

// Kind of an airspace limit (floor in the low four bits of an item's limit byte,
// ceiling in the high four).
enum AltAttr : uint8_t {
    aaUnknown = 0,
    aaAGL = 1,
    aaMSL = 2,
    aaFL = 3,
    aaUnlimited = 4,
    aaNotam = 5
};

}  // namespace cub
