/*
 * Opens the password dialog from the setup menu and types five-digit numbers into its entry. Every
 * number reaches the setup's password callback, which the fixture records. Some numbers also run
 * an action on the hub, counted by its m_i counters, and may leave a notice read with TakeNotice.
 * After each number the entry is back at 0. The constructor zeroes the counters so each test
 * counts from zero, and tests that change the hub's recorder or bin flag set them back.
 */
#include "Common/Gui/dialog/DialogPassword.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Common/Application/DemoLogger.h"
#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogPassword;
using setuptest::Frame;
using setuptest::Hub;

class DialogPasswordTest : public setuptest::SetupTest {
protected:
    // The callback is set on the setup menu before any test opens it, so every number typed below
    // is recorded in m_aiEntered.
    DialogPasswordTest() : m_callback(this, &DialogPasswordTest::OnPassword) {
        m_setup.SetPasswordCallback(&m_callback);
        Hub().m_iDeleteAllFiles = 0;
        Hub().m_iDeleteAllBin = 0;
        Hub().m_iEmptyLogbook = 0;
        Hub().m_iInitDemo = 0;
    }
    void OnPassword(int i) { m_aiEntered.push_back(i); }
    // Types a five-digit number into the entry; the fifth digit ends the input.
    void Enter(const char* pcDigits) {
        GoTo(DialogPassword::itPassword);
        Keys("C");
        ASSERT_TRUE(Keyboard().isVisible());
        Type(pcDigits);
        // The fifth digit closes the keyboard without an OK.
        EXPECT_FALSE(Keyboard().isVisible());
    }
    int32_t Entry() {
        return static_cast<menu::EditIntItem*>(Frame().GetDialog()->GetItem(DialogPassword::itPassword))->GetValue();
    }

    dialog::DialogSetup m_setup;
    touchgfx::Callback<DialogPasswordTest, int> m_callback;
    std::vector<int> m_aiEntered;
};

TEST_F(DialogPasswordTest, ANumberThatIsNoCodeOnlyReachesTheCallback) {
    OpenFromSetup(m_setup, dialog::DialogSetup::itPassword);
    Enter("12345");
    ASSERT_EQ(1u, m_aiEntered.size());
    EXPECT_EQ(12345, m_aiEntered[0]);
    EXPECT_EQ(0, Entry());
    // The entry is reset to 0 and shown as five zeros.
    EXPECT_EQ("00000", RowValue(2));
    Save("password");
    // A number that is no code runs no action.
    EXPECT_EQ(0, Hub().m_iDeleteAllFiles + Hub().m_iDeleteAllBin + Hub().m_iEmptyLogbook + Hub().m_iInitDemo);
}

TEST_F(DialogPasswordTest, TheDemoCodeTwiceRestoresBothFlags) {
    OpenFromSetup(m_setup, dialog::DialogSetup::itPassword);
    Enter("81357");
    EXPECT_TRUE(Hub().GetDemoMode());
    EXPECT_TRUE(Hub().GetDemoFlarmWarning());
    Enter("81357");
    EXPECT_FALSE(Hub().GetDemoMode());
    EXPECT_FALSE(Hub().GetDemoFlarmWarning());
    // The same code toggles demo mode and the demo FLARM warning on, then off, and each entry runs
    // the demo init.
    EXPECT_EQ(2, Hub().m_iInitDemo);
    EXPECT_EQ(2u, m_aiEntered.size());
}

TEST_F(DialogPasswordTest, EachCodeRunsItsOwnActionOnce) {
    OpenFromSetup(m_setup, dialog::DialogSetup::itPassword);
    Enter("38251");
    Enter("62841");
    Enter("73152");
    EXPECT_EQ(1, Hub().m_iDeleteAllFiles);
    EXPECT_EQ(1, Hub().m_iEmptyLogbook);
    EXPECT_EQ(1, Hub().m_iDeleteAllBin);
    EXPECT_EQ(0, Hub().m_iInitDemo);
    Enter("40513");
    // The copy code also reaches the callback, making four entries.
    EXPECT_EQ(4u, m_aiEntered.size());
}

// Emptying the logbook and deleting the binary files tell an act that was
// not done, and only that: without a recorder nothing is emptied.
TEST_F(DialogPasswordTest, EmptyingTheLogbookAndDeletingTheBinFilesTellAFailure) {
    igclogger::DemoLogger recorder;
    struct Case {
        const char* pcCode;
        igclogger::AbstractLogger* pRecorder;
        bool bDeleted;
        model::AbstractModel::Notice eTold;
    };
    // Each case gives the code, the recorder attached, whether deleting the bin files succeeds,
    // and the one notice expected.
    const Case aCase[] = {
        {"62841", nullptr, true, model::AbstractModel::nLogbookNotSaved},
        {"62841", &recorder, true, model::AbstractModel::nNone},
        {"73152", nullptr, false, model::AbstractModel::nNotSaved},
        {"73152", nullptr, true, model::AbstractModel::nNone},
    };
    OpenFromSetup(m_setup, dialog::DialogSetup::itPassword);
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::string(c.pcCode) + (c.pRecorder != nullptr ? " with a recorder" : "") +
                     (c.bDeleted ? "" : ", a file left"));
        // Drains pending notices so the one checked comes from this entry.
        while (Hub().TakeNotice() != model::AbstractModel::nNone) {
        }
        Hub().AttachLogger(c.pRecorder);
        Hub().m_bDeleteAllBin = c.bDeleted;
        Enter(c.pcCode);
        EXPECT_EQ(int(c.eTold), int(Hub().TakeNotice()));
        // Exactly one notice per entry.
        EXPECT_EQ(int(model::AbstractModel::nNone), int(Hub().TakeNotice()));
        EXPECT_EQ(0, Entry());
    }
    // Restores the hub for later tests.
    Hub().AttachLogger(nullptr);
    Hub().m_bDeleteAllBin = true;
    // Both logbook cases count as a try, with or without a recorder, and both bin cases run the
    // delete.
    EXPECT_EQ(2, Hub().m_iEmptyLogbook);
    EXPECT_EQ(2, Hub().m_iDeleteAllBin);
}

// The copy of the damaged settings files to the card tells a failure as a failed save does.
TEST_F(DialogPasswordTest, TheCopyOfTheDamagedFilesTellsAFailure) {
    std::filesystem::create_directories("internal/CORRUPTED");
    {
        // A damaged settings file in the internal folder, to be copied to external/CORRUPTED.
        std::ofstream("internal/CORRUPTED/7_system.set") << "damaged";
    }
    while (Hub().TakeNotice() != model::AbstractModel::nNone) {
    }
    OpenFromSetup(m_setup, dialog::DialogSetup::itPassword);
    Enter("40513");
    // A copy that succeeds tells nothing.
    EXPECT_EQ(int(model::AbstractModel::nNone), int(Hub().TakeNotice()));
    std::ifstream copy("external/CORRUPTED/7_system.set");
    std::string sCopy;
    copy >> sCopy;
    EXPECT_EQ("damaged", sCopy);

    // A card whose folder for the copies is a file takes none.
    std::filesystem::remove_all("external/CORRUPTED");
    {
        // A plain file where the folder for the copies should be.
        std::ofstream("external/CORRUPTED") << "not a folder";
    }
    Enter("40513");
    EXPECT_EQ(int(model::AbstractModel::nNotSaved), int(Hub().TakeNotice()));
    EXPECT_EQ(0, Entry());
    // The failed copy still reached the callback.
    EXPECT_EQ(2u, m_aiEntered.size());

    // A file whose name is too long to be listed whole is not left out in silence.
    std::filesystem::remove_all("external/CORRUPTED");
    {
        // A second damaged file, with a 40-character name.
        std::ofstream("internal/CORRUPTED/" + std::string(40, 'n')) << "damage";
    }
    Enter("40513");
    EXPECT_EQ(int(model::AbstractModel::nNotSaved), int(Hub().TakeNotice()));
    // The file that could be copied is there, though the failure was told.
    EXPECT_TRUE(std::filesystem::exists("external/CORRUPTED/7_system.set"));
}

TEST_F(DialogPasswordTest, LeavingMidEntryClosesTheEditorAndClearsTheEntry) {
    OpenFromSetup(m_setup, dialog::DialogSetup::itPassword);
    // X and V each leave the dialog in the middle of an entry.
    for (const char* pcLeave : {"X", "V"}) {
        GoTo(DialogPassword::itPassword);
        Keys("C");
        ASSERT_TRUE(Keyboard().isVisible());
        Type("81");
        Keys(pcLeave);
        EXPECT_FALSE(Keyboard().isVisible()) << pcLeave;
        EXPECT_EQ(nullptr, Frame().GetLineEditor()) << pcLeave;
        EXPECT_TRUE(m_aiEntered.empty());
        Open(m_setup);
        // Reopened from the setup menu, the entry shows 0, so the two typed digits were dropped.
        Keys("9SC");
        EXPECT_EQ(0, Entry());
    }
    // The partial "81" never ran the demo init.
    EXPECT_EQ(0, Hub().m_iInitDemo);
}

}  // namespace
