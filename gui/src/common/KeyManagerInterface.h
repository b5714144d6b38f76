// Turns a key byte of the simulator keyboard into the instrument's inputs (knob, OK, long OK)
// and the simulator's own commands. The screen and the application both implement it; the
// screen gets every key first.
#pragma once

#include <cstdint>

namespace core {

class KeyManagerInterface {
public:
    KeyManagerInterface() = default;
    virtual ~KeyManagerInterface();

    // What a key byte stands for.
    enum Input {
        inNone,
        inKnobCcw,
        inKnobCw,
        inOk,
        inLongOk,
        inPitchUp,
        inPitchDown,
        inRollLeft,
        inRollRight,
        inLevel,
        inTrafficAlarm,
        inObstacleAlarm,
        inFaster,
        inSlower
    };
    // The input of one key byte. A byte above 90 loses 32 first, so lower-case letters act
    // as upper-case ones and right Shift (159) becomes 127.
    static Input GetInput(uint8_t uiKey);
    // The key is one of the instrument's own controls (knob, OK, long OK), not a key of the
    // simulator's and not a key that does nothing.
    static bool IsControl(uint8_t uiKey);

    // Dispatches one key byte; true when the chosen operation consumed it.
    virtual bool ManageKey(uint8_t uiKey);

    // Main knob, one detent; bCW true = clockwise.
    virtual bool HandleKnob1(bool bCW);
    virtual bool HandleOk();
    virtual bool HandleLongPressOk();
    // Simulator: nose up (bUD) or down.
    virtual bool HandleSimulatorPitch(bool bUD);
    // Simulator: bank right (bLR) or left.
    virtual bool HandleSimulatorRoll(bool bLR);
    // Simulator: wings and nose level.
    virtual bool ResetSimulatorPosition();
    // Simulator: the demo FLARM alarms on and off.
    virtual bool ToggleFlarmWarning();
    virtual bool ToggleFlarmObstacle();
    virtual bool ToggleFlarmZone();
    // Simulator: faster (bInc) or slower.
    virtual bool HandleSimulatorSpeed(bool bInc);

    // Key bytes of the keys without a letter or digit (see the simulator driver).
    static constexpr uint8_t c_uiKeyCursorDown = 11;
    static constexpr uint8_t c_uiKeyCursorUp = 12;
    static constexpr uint8_t c_uiKeyReturn = 13;
    static constexpr uint8_t c_uiKeyPadMinus = 16;
    static constexpr uint8_t c_uiKeyPadPlus = 17;
    static constexpr uint8_t c_uiKeyPad1 = 19;  // keypad 1..9 give 19..27
    static constexpr uint8_t c_uiKeyRightShift = 159;
};

}  // namespace core
