// Key bytes of the simulator keyboard that the test front ends understand, plus two of
// their own for the handlers no simulator key reaches.
#pragma once

#include <cstdint>

namespace testsupport {

const uint8_t KEY_CCW = 'W';
const uint8_t KEY_CW = 'S';
const uint8_t KEY_OK = 'C';
const uint8_t KEY_LONG_OK = 'V';
const uint8_t KEY_CANCEL = 'X';
const uint8_t KEY_KNOB2_CW = 'K';
// The demo model's traffic alarm.
const uint8_t KEY_TRAFFIC_ALARM = '1';

}  // namespace testsupport
