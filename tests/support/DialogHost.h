// A headless front end for the dialog tests: one screen holding the dialog frame (320 x 320
// at 0, 0, visible) and the character wheel, with key bytes routed as the screen host routes
// them (knob and OK to the wheel while it is open). Long OK leaves the menu as a page does
// (three exits).
#pragma once

#include <cstdint>
#include <string>

#include <touchgfx/Application.hpp>
#include <touchgfx/Callback.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Gui/editor/KeyboardHost.h"
#include "Common/Gui/widget/WidgetKeyboard.h"
#include "gui/src/dialog/Dialog.h"
#include "support/Keys.h"

namespace testsupport {

class DialogHost : public touchgfx::Application, public edit::KeyboardHost {
public:
    explicit DialogHost(dialog::Dialog& rFrame);
    ~DialogHost() override;

    DialogHost(const DialogHost&) = delete;
    DialogHost& operator=(const DialogHost&) = delete;

    void ActivateKeyboard(edit::AbstractLineEditor* pEditor) override;
    void DeactivateKeyboard() override;
    void handleKeyEvent(uint8_t uiKey) override;

    // Feeds the key bytes one frame each, then redraws: 'S'/'W' knob, 'C' OK, 'V' long OK,
    // 'X' cancel, 'K' second knob; digits repeat the next key ("5S" = five clockwise steps).
    void Keys(const char* pchKeys);
    void Key(uint8_t uiKey);
    // Chooses each character in the wheel (turning clockwise from the one under the cursor)
    // and moves on with OK.
    void Type(const char* pchText);

    dialog::Dialog& Frame() { return m_rFrame; }
    widget::WidgetKeyboard& Keyboard() { return m_keyboard; }
    // Keys the screen did not consume.
    int Unconsumed() const { return m_iUnconsumed; }
    int ExitCount() const { return m_iExits; }
    touchgfx::GenericCallback<void, void>* ExitHandler() { return &m_callbackExit; }

    // Further drawables on the screen, above the frame.
    void Add(touchgfx::Drawable& rD) { m_screen.add(rD); }
    void Remove(touchgfx::Drawable& rD) { m_screen.remove(rD); }

    void Redraw();
    uint16_t Pixel(int x, int y) const { return m_hal.pixel(x, y); }
    // Writes the framebuffer into the test output folder; returns the path.
    std::string Save(const std::string& name) const;
    // Pixels of colour c inside the rectangle (x, y, w, h) of the display.
    int Count(uint16_t c, int x, int y, int w, int h) const;

protected:
    // The frame's exit handler: counts the exits.
    virtual void OnExit() { ++m_iExits; }

    dialog::Dialog& m_rFrame;
    touchgfx::HALHeadless m_hal;
    touchgfx::Screen m_screen;
    widget::WidgetKeyboard m_keyboard;
    touchgfx::Callback<DialogHost, void, void> m_callbackExit;
    int m_iUnconsumed;
    int m_iExits;

private:
    void CallExit() { OnExit(); }
    bool Route(uint8_t uiKey);
};

}  // namespace testsupport
