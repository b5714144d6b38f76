// Support for the setup menu tests: a model hub with the real settings store, whose files
// live in the test's temporary working folder; the one dialog frame; both installed in the
// application objects. A headless front end holds the frame and the character wheel on one
// screen and routes key bytes as the screen host does; leaving the top menu saves the
// settings, as the setup page does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Application/Settings.h"
#include "Common/Gui/editor/KeyboardHost.h"
#include "Common/Gui/widget/WidgetKeyboard.h"
#include "gui/src/dialog/Dialog.h"
#include "support/TempWorkDir.h"

namespace setuptest {

class TestHub : public model::AbstractModel {
public:
    explicit TestHub(set::AbstractSettings* pSettings) { m_pSettings = pSettings; }

    void DeleteAllFiles() override { ++m_iDeleteAllFiles; }
    void DeleteAllBin() override { ++m_iDeleteAllBin; }
    bool EmptyLogbook() override {
        ++m_iEmptyLogbook;
        return true;
    }
    void InitDemo() override { ++m_iInitDemo; }
    bool IsSecondary() const override { return m_bSecondary; }
    uint32_t GetSerialNr() const override { return m_uiSerial; }

    bool StartVoiceTestPending() { return StartVoiceTest(); }

    int m_iDeleteAllFiles = 0;
    int m_iDeleteAllBin = 0;
    int m_iEmptyLogbook = 0;
    int m_iInitDemo = 0;
    bool m_bSecondary = false;
    uint32_t m_uiSerial = 4000123u;
};

// The settings store and hub of the test program, installed on first use.
set::Settings& Store();
TestHub& Hub();
dialog::Dialog& Frame();

// Registers the generated bitmaps, fonts and texts with the kit and selects English.
void RegisterResources();

// The settings files as the store wrote them, read by a store of their own.
class StoredSettings {
public:
    StoredSettings();
    set::Settings& operator*() { return *m_pStore; }
    set::Settings* operator->() { return m_pStore.get(); }

private:
    std::unique_ptr<set::Settings> m_pStore;
};

// Key bytes: knob counter-clockwise / clockwise, OK, long OK, cancel.
const uint8_t KEY_CCW = 'W';
const uint8_t KEY_CW = 'S';
const uint8_t KEY_OK = 'C';
const uint8_t KEY_LONG_OK = 'V';
const uint8_t KEY_CANCEL = 'X';

// The test fixture: a fresh working folder with the settings files written by the store
// (defaults, one pilot "DOE JOHN"), metric units, English texts, and the front end.
class SetupTest : public ::testing::Test, public touchgfx::Application, public edit::KeyboardHost {
public:
    SetupTest();
    ~SetupTest() override;
    // Takes the menu out of the frame while the test's menus still exist.
    void TearDown() override;

    void ActivateKeyboard(edit::AbstractLineEditor* pEditor) override;
    void DeactivateKeyboard() override;
    void handleKeyEvent(uint8_t uiKey) override;

    // Writes the settings in memory to the files and reads them back into memory.
    void WriteAndReload();
    // Shows the menu in the frame (as a page opens its menu).
    void Open(menu::AbstractMenu& rMenu);
    // Feeds the key bytes one frame each, then redraws. 'S'/'W' knob, 'C' OK, 'V' long OK,
    // 'X' cancel; digits repeat the next key ("5S" = five clockwise steps).
    void Keys(const char* pchKeys);
    // Chooses character ch in the wheel (from the character under the cursor) and moves on.
    void Type(const char* pchText);
    void Redraw();
    std::string Save(const std::string& name) const;
    // The text shown in the value of visible row r (0..4), and its title.
    std::string RowValue(int r);
    std::string RowTitle(int r);
    int ExitCount() const { return m_iExits; }
    // Moves the highlight of the shown menu to row iRow.
    void GoTo(int iRow);
    // Opens setup row iRow (2..11) of the setup menu.
    void OpenFromSetup(menu::AbstractMenu& rSetup, int iRow);
    // Leaves the shown menu by its exit row, then the setup menu by its own (which saves).
    void LeaveToSetupAndExit(menu::AbstractMenu& rSetup);

    widget::WidgetKeyboard& Keyboard() { return m_keyboard; }

protected:
    void OnExit();

    testsupport::TempWorkDir m_dir;
    touchgfx::HALHeadless m_hal;
    touchgfx::Screen m_screen;
    widget::WidgetKeyboard m_keyboard;
    touchgfx::Callback<SetupTest, void, void> m_callbackExit;
    int m_iExits;
};

// Text of a UTF-16 buffer as 8-bit characters (above 0xFF: '?').
std::string Narrow(const uint16_t* pText);

}  // namespace setuptest
