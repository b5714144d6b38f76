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


#include "Common/Application/AbstractModel.h"
#include "Common/Application/Settings.h"
#include "gui/src/dialog/Dialog.h"
#include "support/DialogHost.h"
#include "support/Keys.h"
#include "support/Pixels.h"
#include "support/TempWorkDir.h"
#include "support/TestHub.h"
#include "support/TestObjects.h"

namespace setuptest {

class TestHub : public testsupport::TestHub {
public:
    using testsupport::TestHub::TestHub;

    void DeleteAllFiles() override { ++m_iDeleteAllFiles; }
    bool DeleteAllBin() override {
        ++m_iDeleteAllBin;
        return m_bDeleteAllBin;
    }
    // The model's own: false while no recorder is attached.
    bool EmptyLogbook() override {
        ++m_iEmptyLogbook;
        return model::AbstractModel::EmptyLogbook();
    }
    void AttachLogger(igclogger::AbstractLogger* pLogger) { m_pLogger = pLogger; }
    void InitDemo() override { ++m_iInitDemo; }
    bool IsSecondary() const override { return m_bSecondary; }
    uint32_t GetSerialNr() const override { return m_uiSerial; }

    bool StartVoiceTestPending() { return StartVoiceTest(); }

    int m_iDeleteAllFiles = 0;
    int m_iDeleteAllBin = 0;
    bool m_bDeleteAllBin = true;  // what DeleteAllBin reports
    int m_iEmptyLogbook = 0;
    int m_iInitDemo = 0;
    bool m_bSecondary = false;
    uint32_t m_uiSerial = 4000123u;
};

// The settings store, hub and dialog frame of the test program, installed on first use.
using Objects = testsupport::TestObjects<set::Settings, TestHub, dialog::Dialog>;
inline set::Settings& Store() { return Objects::Settings(); }
inline TestHub& Hub() { return Objects::Hub(); }
inline dialog::Dialog& Frame() { return Objects::Frame(); }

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

using testsupport::KEY_CANCEL;
using testsupport::KEY_CCW;
using testsupport::KEY_CW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;
using testsupport::Narrow;

// The test's working folder, made before the front end.
struct WorkDir {
    testsupport::TempWorkDir m_dir;
};

// The test fixture: a fresh working folder with the settings files written by the store
// (defaults, one pilot "DOE JOHN"), metric units, English texts, and the dialog host.
class SetupTest : public ::testing::Test, protected WorkDir, public testsupport::DialogHost {
public:
    SetupTest();
    ~SetupTest() override;
    // Takes the menu out of the frame while the test's menus still exist.
    void TearDown() override;

    // Writes the settings in memory to the files and reads them back into memory.
    void WriteAndReload();
    // Shows the menu in the frame (as a page opens its menu).
    void Open(menu::AbstractMenu& rMenu);
    // The text shown in the value of visible row r (0..4), and its title.
    std::string RowValue(int r);
    std::string RowTitle(int r);
    // Moves the highlight of the shown menu to row iRow.
    void GoTo(int iRow);
    // Opens setup row iRow (2..11) of the setup menu.
    void OpenFromSetup(menu::AbstractMenu& rSetup, int iRow);
    // Leaves the shown menu by its exit row, then the setup menu by its own (which saves).
    void LeaveToSetupAndExit(menu::AbstractMenu& rSetup);

protected:
    // As the setup page does when its menu is left: the settings are saved.
    void OnExit() override;
};

}  // namespace setuptest
