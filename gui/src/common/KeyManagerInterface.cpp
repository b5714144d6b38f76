#include "gui/src/common/KeyManagerInterface.h"

namespace core {

KeyManagerInterface::~KeyManagerInterface() = default;

bool KeyManagerInterface::ManageKey(uint8_t uiKey) {
    if (uiKey > 90) {
        uiKey = static_cast<uint8_t>(uiKey - 32);
    }
    switch (uiKey) {
    case 'W':
    case c_uiKeyCursorUp:
        return HandleKnob1(false);
    case 'S':
    case c_uiKeyCursorDown:
        return HandleKnob1(true);
    case 'C':
    case c_uiKeyReturn:
        return HandleOk();
    case 'V':
    case c_uiKeyRightShift - 32:
        return HandleLongPressOk();
    case '8':
    case c_uiKeyPad1 + 7:
        return HandleSimulatorPitch(true);
    case '2':
    case c_uiKeyPad1 + 1:
        return HandleSimulatorPitch(false);
    case '4':
    case c_uiKeyPad1 + 3:
        return HandleSimulatorRoll(false);
    case '6':
    case c_uiKeyPad1 + 5:
        return HandleSimulatorRoll(true);
    case '5':
    case c_uiKeyPad1 + 4:
        return ResetSimulatorPosition();
    case '1':
    case c_uiKeyPad1:
        return ToggleFlarmWarning();
    case '3':
    case c_uiKeyPad1 + 2:
        return ToggleFlarmObstacle();
    case '+':
    case c_uiKeyPadPlus:
        return HandleSimulatorSpeed(true);
    case '-':
    case c_uiKeyPadMinus:
        return HandleSimulatorSpeed(false);
    default:
        return false;
    }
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
