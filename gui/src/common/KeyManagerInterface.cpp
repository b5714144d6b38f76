/*
 * Maps raw key bytes from the simulator keyboard onto an Input value and passes each input to a
 * virtual handler. GetInput folds the byte and picks the input. IsControl and ManageKey both go
 * through GetInput, so one table decides both what counts as an instrument control and which
 * handler runs. Every handler here returns false, so a key counts as consumed only when a derived
 * class overrides its handler and returns true.
 */
#include "gui/src/common/KeyManagerInterface.h"

namespace core {

KeyManagerInterface::~KeyManagerInterface() = default;

KeyManagerInterface::Input KeyManagerInterface::GetInput(uint8_t uiKey) {
    // Letters 'a'..'z' (97..122) become 'A'..'Z', and right Shift 159 becomes 127, which is why
    // its case below is written as c_uiKeyRightShift - 32. Bytes at or below 90 pass unchanged:
    // digits, '+', '-', and the cursor and keypad codes.
    if (uiKey > 90) {
        uiKey = static_cast<uint8_t>(uiKey - 32);
    }
    switch (uiKey) {
    case 'W':
    case c_uiKeyCursorUp:
        return inKnobCcw;
    case 'S':
    case c_uiKeyCursorDown:
        return inKnobCw;
    case 'C':
    case c_uiKeyReturn:
        return inOk;
    case 'V':
    case c_uiKeyRightShift - 32:
        return inLongOk;
    case '8':
    // A keypad key is c_uiKeyPad1 plus its digit minus 1. Keypad 8 is 19 + 7 = 26 and gives the
    // same input as the digit '8'.
    case c_uiKeyPad1 + 7:
        return inPitchUp;
    case '2':
    case c_uiKeyPad1 + 1:
        return inPitchDown;
    case '4':
    case c_uiKeyPad1 + 3:
        return inRollLeft;
    case '6':
    case c_uiKeyPad1 + 5:
        return inRollRight;
    case '5':
    case c_uiKeyPad1 + 4:
        return inLevel;
    case '1':
    case c_uiKeyPad1:
        return inTrafficAlarm;
    case '3':
    case c_uiKeyPad1 + 2:
        return inObstacleAlarm;
    case '+':
    case c_uiKeyPadPlus:
        return inFaster;
    case '-':
    case c_uiKeyPadMinus:
        return inSlower;
    default:
        return inNone;
    }
}

bool KeyManagerInterface::IsControl(uint8_t uiKey) {
    switch (GetInput(uiKey)) {
    case inKnobCcw:
    case inKnobCw:
    case inOk:
    case inLongOk:
        return true;
    default:
        return false;
    }
}

bool KeyManagerInterface::ManageKey(uint8_t uiKey) {
    // Each input names one handler, and the direction handlers get a bool. For example, cursor up
    // (12) gives inKnobCcw and so calls HandleKnob1(false).
    switch (GetInput(uiKey)) {
    case inKnobCcw:
        return HandleKnob1(false);
    case inKnobCw:
        return HandleKnob1(true);
    case inOk:
        return HandleOk();
    case inLongOk:
        return HandleLongPressOk();
    case inPitchUp:
        return HandleSimulatorPitch(true);
    case inPitchDown:
        return HandleSimulatorPitch(false);
    case inRollLeft:
        return HandleSimulatorRoll(false);
    case inRollRight:
        return HandleSimulatorRoll(true);
    case inLevel:
        return ResetSimulatorPosition();
    case inTrafficAlarm:
        return ToggleFlarmWarning();
    case inObstacleAlarm:
        return ToggleFlarmObstacle();
    case inFaster:
        return HandleSimulatorSpeed(true);
    case inSlower:
        return HandleSimulatorSpeed(false);
    case inNone:
        return false;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool KeyManagerInterface::HandleKnob1(bool) {
    return false;
}

bool KeyManagerInterface::HandleOk() {
    return false;
}

bool KeyManagerInterface::HandleLongPressOk() {
    return false;
}

bool KeyManagerInterface::HandleSimulatorPitch(bool) {
    return false;
}

bool KeyManagerInterface::HandleSimulatorRoll(bool) {
    return false;
}

bool KeyManagerInterface::ResetSimulatorPosition() {
    return false;
}

bool KeyManagerInterface::ToggleFlarmWarning() {
    return false;
}

bool KeyManagerInterface::ToggleFlarmObstacle() {
    return false;
}

bool KeyManagerInterface::ToggleFlarmZone() {
    return false;
}

bool KeyManagerInterface::HandleSimulatorSpeed(bool) {
    return false;
}

}  // namespace core
