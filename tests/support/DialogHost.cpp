/*
 * Hosts a dialog frame on a headless 320 x 320 HAL as the current application, so key bytes
 * pressed into the HAL come back through handleKeyEvent and are routed to the character wheel or
 * to the frame. The constructor attaches the frame, its exit callback and the screen, and the
 * destructor undoes each in turn. Keys and Type drive the HAL one frame per key press. Type needs
 * the wheel to have been opened by the frame through ActivateKeyboard.
 */
#include "support/DialogHost.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/KitResources.h"
#include "support/Pixels.h"

namespace testsupport {

DialogHost::DialogHost(dialog::Dialog& rFrame)
    : touchgfx::Application(),
      m_rFrame(rFrame),
      m_hal(320, 320),
      m_screen(),
      m_keyboard(),
      m_callbackExit(this, &DialogHost::CallExit),
      m_iUnconsumed(0),
      m_iExits(0) {
    RegisterKitResources();
    m_hal.setListener(this);
    currentScreen = &m_screen;
    m_rFrame.SetExitHandler(&m_callbackExit);
    m_rFrame.SetSelectHandler(nullptr);
    m_rFrame.SetSize(320, 320);
    m_rFrame.setXY(0, 0);
    m_rFrame.setVisible(true);
    m_screen.add(m_rFrame);
    m_keyboard.setVisible(false);
}

DialogHost::~DialogHost() {
    // No editor stays in a row of the shared frame beyond the test.
    if (m_rFrame.GetDialog() != nullptr && (m_rFrame.GetLineEditor() != nullptr || m_rFrame.IsNumberEditActive())) {
        m_rFrame.HandleExit();
    }
    m_rFrame.SetExitHandler(nullptr);
    m_rFrame.SetSelectHandler(nullptr);
    m_screen.remove(m_rFrame);
    currentScreen = nullptr;
    m_hal.setListener(nullptr);
}

void DialogHost::ActivateKeyboard(edit::AbstractLineEditor* pEditor) {
    m_keyboard.Activate(pEditor);
}

void DialogHost::DeactivateKeyboard() {
    m_keyboard.Deactivate();
}

bool DialogHost::Route(uint8_t uiKey) {
    // The wheel's visibility decides the route: knob turns and OK go to the wheel while it is
    // shown, but cancel, long OK and the second knob always go to the frame.
    const bool bWheel = m_keyboard.isVisible();
    switch (uiKey) {
    case KEY_CCW:
    case KEY_CW:
        return bWheel ? m_keyboard.HandleKnob1(uiKey == KEY_CW) : m_rFrame.HandleKnob1(uiKey == KEY_CW);
    case KEY_OK:
        return bWheel ? m_keyboard.HandleOk() : m_rFrame.HandleOk();
    case KEY_LONG_OK:
        for (int i = 0; i < 3; ++i) {
            m_rFrame.HandleExit();
        }
        return true;
    case KEY_CANCEL:
        return m_rFrame.HandleCancel();
    case KEY_KNOB2_CW:
        return m_rFrame.HandleKnob2(true);
    default:
        return false;
    }
}

void DialogHost::handleKeyEvent(uint8_t uiKey) {
    // Keys are upper-cased first, so "s" steps the knob as "S" does. A key that Route has no case
    // for, or whose handler returns false, counts as unconsumed.
    if (!Route(static_cast<uint8_t>(std::toupper(uiKey)))) {
        ++m_iUnconsumed;
    }
}

void DialogHost::Key(uint8_t uiKey) {
    m_hal.pressKey(uiKey);
    m_hal.step(1);
    Redraw();
}

void DialogHost::Keys(const char* pchKeys) {
    int iRepeat = 0;
    for (; *pchKeys != '\0'; ++pchKeys) {
        if (std::isdigit(static_cast<unsigned char>(*pchKeys))) {
            // Digits build one count: "12S" gives twelve clockwise steps. Digits at the end of the
            // string are dropped.
            iRepeat = iRepeat * 10 + (*pchKeys - '0');
            continue;
        }
        // A count of 0 means none was given, so the key is pressed once.
        for (int i = 0; i < (iRepeat == 0 ? 1 : iRepeat); ++i) {
            m_hal.pressKey(static_cast<uint8_t>(*pchKeys));
            m_hal.step(1);
        }
        iRepeat = 0;
    }
    Redraw();
}

void DialogHost::Type(const char* pchText) {
    for (; *pchText != '\0' && m_keyboard.isVisible(); ++pchText) {
        // At most 60 clockwise steps per character. If the wheel never shows it, ASSERT_EQ fails
        // and returns from Type, so the rest of the text is not typed.
        for (int iGuard = 0; iGuard < 60 && m_keyboard.GetCurrentChar() != *pchText; ++iGuard) {
            Keys("S");
        }
        ASSERT_EQ(*pchText, m_keyboard.GetCurrentChar());
        Keys("C");
    }
}

void DialogHost::Redraw() {
    m_hal.redraw();
}

std::string DialogHost::Save(const std::string& name) const {
    return SavePng(m_hal, name);
}

int DialogHost::Count(uint16_t c, int x, int y, int w, int h) const {
    return testsupport::Count(m_hal, c, x, y, w, h);
}

}  // namespace testsupport
