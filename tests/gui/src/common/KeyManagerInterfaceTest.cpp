/*
 * Checks how core::KeyManagerInterface::ManageKey routes each input byte to exactly one of its
 * virtual operations. RecordingKeys overrides every operation to store the operation's name in
 * m_last and return m_bResult, so a test can see which operation a byte reached and what ManageKey
 * hands back. The tests cover the mapped bytes, bytes that reach nothing, agreement of IsControl
 * with the knob and OK bytes over all 256 values, and the base class's defaults.
 */
#include "gui/src/common/KeyManagerInterface.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Records the operation a key reached; answers with a chosen result.
class RecordingKeys : public core::KeyManagerInterface {
public:
    // Each override records a name that also tells the direction, so "knob+" and "knob-" show
    // which way a byte turned the knob.
    bool HandleKnob1(bool bCW) override { return Note(bCW ? "knob+" : "knob-"); }
    bool HandleOk() override { return Note("ok"); }
    bool HandleLongPressOk() override { return Note("longok"); }
    bool HandleSimulatorPitch(bool bUD) override { return Note(bUD ? "pitch+" : "pitch-"); }
    bool HandleSimulatorRoll(bool bLR) override { return Note(bLR ? "roll+" : "roll-"); }
    bool ResetSimulatorPosition() override { return Note("level"); }
    bool ToggleFlarmWarning() override { return Note("flarm"); }
    bool ToggleFlarmObstacle() override { return Note("obstacle"); }
    bool ToggleFlarmZone() override { return Note("zone"); }
    bool HandleSimulatorSpeed(bool bInc) override { return Note(bInc ? "speed+" : "speed-"); }

    // Stays empty when ManageKey reaches no operation; OtherBytesDoNothing relies on this to prove
    // nothing ran.
    std::string m_last;
    // Returned by every operation; setting it to false shows whether ManageKey passes the
    // operation's answer through unchanged.
    bool m_bResult = true;

private:
    // Common body of all overrides: remembers the operation, then answers with the chosen result.
    bool Note(const char* pc) {
        m_last = pc;
        return m_bResult;
    }
};

// One expectation: an input byte and the name the recorder must hold after ManageKey handles it.
struct KeyCase {
    int iByte;
    const char* pcOperation;
};

// Several bytes share one operation, for example 'W', 'w' and 12 all turn the knob one step back.
TEST(KeyManagerInterfaceTest, EveryKeyByteReachesItsOperation) {
    const KeyCase aCases[] = {
        {'W', "knob-"},    {'w', "knob-"},     {12, "knob-"},      {'S', "knob+"},     {'s', "knob+"},
        {11, "knob+"},     {'C', "ok"},        {'c', "ok"},        {13, "ok"},         {'V', "longok"},
        {'v', "longok"},   {159, "longok"},    {'8', "pitch+"},    {26, "pitch+"},     {'2', "pitch-"},
        {20, "pitch-"},    {'4', "roll-"},     {22, "roll-"},      {'6', "roll+"},     {24, "roll+"},
        {'5', "level"},    {23, "level"},      {'1', "flarm"},     {19, "flarm"},      {'3', "obstacle"},
        {21, "obstacle"},  {'+', "speed+"},    {17, "speed+"},     {'-', "speed-"},    {16, "speed-"},
    };
    for (const KeyCase& c : aCases) {
        // A fresh recorder for each byte, so a name left by an earlier byte cannot satisfy the
        // check.
        RecordingKeys keys;
        EXPECT_TRUE(keys.ManageKey(static_cast<uint8_t>(c.iByte))) << "byte " << c.iByte;
        EXPECT_EQ(c.pcOperation, keys.m_last) << "byte " << c.iByte;
    }
}

TEST(KeyManagerInterfaceTest, OtherBytesDoNothing) {
    // Raw 127 folds to 95; cursor left/right, keypad Enter, 7, 9 and 0, Escape, the main-row
    // "=" key and letters without a meaning reach no operation.
    const int aiBytes[] = {0, 9, 10, 18, 25, 27, 28, 61, 127, 'A', 'a', 'x', '0', '7', '9', 200, 255};
    // For each of these bytes, ManageKey must return false and leave m_last empty.
    for (int iByte : aiBytes) {
        RecordingKeys keys;
        EXPECT_FALSE(keys.ManageKey(static_cast<uint8_t>(iByte))) << "byte " << iByte;
        EXPECT_EQ("", keys.m_last) << "byte " << iByte;
    }
}

// The instrument's controls are the bytes that reach the knob, OK or long OK, and no others.
TEST(KeyManagerInterfaceTest, ControlsAreTheBytesOfTheKnobAndOk) {
    // IsControl is checked against what ManageKey actually did: 'S' records "knob+" and must be a
    // control, while '1' records "flarm" and must not.
    for (int i = 0; i < 256; ++i) {
        RecordingKeys keys;
        keys.ManageKey(static_cast<uint8_t>(i));
        const bool bControl =
            keys.m_last == "knob-" || keys.m_last == "knob+" || keys.m_last == "ok" || keys.m_last == "longok";
        EXPECT_EQ(bControl, core::KeyManagerInterface::IsControl(static_cast<uint8_t>(i))) << "byte " << i;
    }
}

TEST(KeyManagerInterfaceTest, ResultOfTheOperationIsReturned) {
    RecordingKeys keys;
    keys.m_bResult = false;
    // The byte still reaches its operation ("knob+"), but ManageKey returns that operation's
    // false.
    EXPECT_FALSE(keys.ManageKey('S'));
    EXPECT_EQ("knob+", keys.m_last);

    // The defaults consume nothing; the alert-zone alarm has no key.
    core::KeyManagerInterface plain;
    // The unmodified base class answers false for every byte, so none of its default operations
    // consumes a key.
    for (int i = 0; i < 256; ++i) {
        EXPECT_FALSE(plain.ManageKey(static_cast<uint8_t>(i)));
    }
    EXPECT_FALSE(plain.ToggleFlarmZone());
}

}  // namespace
