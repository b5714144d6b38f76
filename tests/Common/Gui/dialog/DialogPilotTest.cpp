#include "Common/Gui/dialog/DialogPilot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Fat/FaultHook.h"
#include "tests/Common/Fat/VolumeFiles.h"
#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using setuptest::Frame;
using setuptest::Hub;
using setuptest::Store;

class DialogPilotTest : public setuptest::SetupTest {
protected:
    settings::Pilot& Pilot() { return Store().GetUser().GetPilot(); }
    void SetMasses(float fPilot, float fCopilot) {
        Pilot().GetMass().SetPilot(fPilot);
        Pilot().GetMass().SetSecondPilot(fCopilot);
    }
    // Opens the pilot menu from the setup menu.
    void OpenPilot() {
        Open(m_setup);
        Keys("C");
        ASSERT_EQ(T_D_SETUP_PILOT, Frame().GetDialog()->GetItem(0)->GetTextID());
    }
    // Leaves the pilot menu by its exit row and the setup menu by its own; the settings are saved.
    void LeaveAll(int iExitRow) {
        menu::AbstractMenu* pMenu = Frame().GetDialog();
        for (int i = 0; i < 20 && pMenu->GetCurrentIndex() < iExitRow; ++i) {
            Keys("S");
        }
        ASSERT_EQ(iExitRow, pMenu->GetCurrentIndex());
        Keys("C");
        ASSERT_EQ(&m_setup, Frame().GetDialog());
        Keys("10SC");
        ASSERT_EQ(1, ExitCount());
    }

    dialog::DialogSetup m_setup;
};

TEST_F(DialogPilotTest, MainUnitEditsWeightAndReserveAndStoresThemInSI) {
    SetMasses(80.0f, 70.0f);
    Store().GetUser().SetReserve(300.0f);
    WriteAndReload();

    OpenPilot();
    EXPECT_EQ(7, Frame().GetDialog()->GetCount());
    Keys("C5SC");  // weight 80 -> 85 kg
    Keys("SC3SC");  // reserve 300 -> 303 m
    Save("pilot_main");
    LeaveAll(dialog::DialogPilot::itExit);

    setuptest::StoredSettings stored;
    EXPECT_FLOAT_EQ(85.0f, stored->GetUser().GetPilot().GetMass().GetPilot());
    EXPECT_FLOAT_EQ(70.0f, stored->GetUser().GetPilot().GetMass().GetSecondPilot());
    EXPECT_FLOAT_EQ(303.0f, stored->GetUser().GetReserve());
    // A main unit writes the names of the user list back.
    EXPECT_STREQ("JOHN", stored->GetUser().GetPilot().GetName());
    EXPECT_STREQ("DOE", stored->GetUser().GetPilot().GetSurname());
}

TEST_F(DialogPilotTest, PoundsRangeAndConversion) {
    Store().GetSystem().GetUnits().SetWeight(1);
    SetMasses(90.0f, 70.0f);
    WriteAndReload();

    OpenPilot();
    dialog::DialogPilot* pPilot = static_cast<dialog::DialogPilot*>(Frame().GetDialog());
    menu::EditIntItem* pWeight = static_cast<menu::EditIntItem*>(pPilot->GetItem(dialog::DialogPilot::itWeight));
    EXPECT_EQ(88, pWeight->GetMin());
    EXPECT_EQ(440, pWeight->GetMax());
    EXPECT_EQ(198, pWeight->GetValue());
    Keys("C2SC");  // 200 lb
    EXPECT_EQ("200lb", RowValue(2));
    LeaveAll(dialog::DialogPilot::itExit);

    setuptest::StoredSettings stored;
    EXPECT_NEAR(90.8f, stored->GetUser().GetPilot().GetMass().GetPilot(), 0.01f);
}

TEST_F(DialogPilotTest, UntouchedValuesStayAsStored) {
    Store().GetSystem().GetUnits().SetWeight(1);
    SetMasses(80.3f, 75.4f);
    Store().GetUser().SetReserve(123.4f);
    WriteAndReload();

    OpenPilot();
    Keys("S");
    LeaveAll(dialog::DialogPilot::itExit);
    setuptest::StoredSettings stored;
    EXPECT_FLOAT_EQ(80.3f, stored->GetUser().GetPilot().GetMass().GetPilot());
    EXPECT_FLOAT_EQ(75.4f, stored->GetUser().GetPilot().GetMass().GetSecondPilot());
    EXPECT_FLOAT_EQ(123.4f, stored->GetUser().GetReserve());
}

// A stored mass or reserve that the menu cannot set is damaged: read as its default, shown
// and stored so.
TEST_F(DialogPilotTest, AStoredMassOrReserveOutsideTheRangeIsReadAsItsDefault) {
    SetMasses(300.0f, 70.0f);
    Store().GetUser().SetReserve(5000.0f);
    WriteAndReload();

    OpenPilot();
    EXPECT_EQ("85kg", RowValue(2));
    LeaveAll(dialog::DialogPilot::itExit);
    setuptest::StoredSettings stored;
    EXPECT_FLOAT_EQ(85.0f, stored->GetUser().GetPilot().GetMass().GetPilot());
    EXPECT_FLOAT_EQ(200.0f, stored->GetUser().GetReserve());
}

TEST_F(DialogPilotTest, SecondaryUnitEditsTheNamesAndListsThePilots) {
    Hub().m_bSecondary = true;
    OpenPilot();
    EXPECT_EQ(10, Frame().GetDialog()->GetCount());
    // The active pilot's list entry: surname, a blank, name.
    Keys("C");
    EXPECT_EQ("DOE JOHN", RowValue(2));
    Save("pilot_list");
    Keys("X");

    Keys("SC");  // surname
    ASSERT_TRUE(Keyboard().isVisible());
    Type("SMITH&");
    EXPECT_FALSE(Keyboard().isVisible());
    Save("pilot_secondary");
    EXPECT_EQ("SMITH", RowValue(2));
    LeaveAll(dialog::DialogPilot::it2Exit);

    setuptest::StoredSettings stored;
    EXPECT_STREQ("SMITH", stored->GetUser().GetPilot().GetSurname());
    EXPECT_STREQ("JOHN", stored->GetUser().GetPilot().GetName());
    EXPECT_STREQ("SMITH", stored->GetMorlaUser(0)->GetSurname());
}

TEST_F(DialogPilotTest, ListTextsAreCutToElevenCharactersAndAPoint) {
    Pilot().SetName("ALEXANDER");
    Pilot().SetSurname("MULLER");
    WriteAndReload();
    Hub().m_bSecondary = true;
    OpenPilot();
    Keys("C");
    EXPECT_EQ("MULLER ALEX.", RowValue(2));
}

TEST_F(DialogPilotTest, AnEmptyNameIsStoredAsEmpty) {
    Hub().m_bSecondary = true;
    OpenPilot();
    Keys("2SC");  // name
    Type("$&");  // clear, then end the entry
    EXPECT_FALSE(Keyboard().isVisible());
    LeaveAll(dialog::DialogPilot::it2Exit);
    setuptest::StoredSettings stored;
    EXPECT_STREQ("EMPTY", stored->GetUser().GetPilot().GetName());
}

TEST_F(DialogPilotTest, AVarioChangeMadeBeforeOpeningPilotSurvives) {
    Store().GetSystem().SetTelevel(100.0f);
    Store().GetUser().GetVarioSc().SetIntTime(20);
    WriteAndReload();

    Open(m_setup);
    Keys("2SC");  // Vario/SC
    Keys("8SC3SC");  // integration time 20 -> 23 s
    EXPECT_EQ(23, Store().GetUser().GetVarioSc().GetIntTime());
    Keys("X");
    Keys("2WC");  // Pilot
    ASSERT_EQ(T_D_SETUP_PILOT, Frame().GetDialog()->GetItem(0)->GetTextID());
    EXPECT_EQ(23, Store().GetUser().GetVarioSc().GetIntTime());
    LeaveAll(dialog::DialogPilot::itExit);
    setuptest::StoredSettings stored;
    EXPECT_EQ(23, stored->GetUser().GetVarioSc().GetIntTime());
}

// A main unit writes the names of the user list back on exit: a failed open or
// read of any file while the menu opens never leaves the pilot renamed.
TEST_F(DialogPilotTest, AFileThatCannotBeReadWhileTheMenuOpensNeverRenamesThePilot) {
    fat::fault::ArmOpen(0);
    fat::fault::ArmRead(0);
    OpenPilot();
    const uint32_t auiCounts[] = {fat::fault::GetOpenCount(), fat::fault::GetReadCount()};
    LeaveAll(dialog::DialogPilot::itExit);
    for (int iKind = 0; iKind < 2; ++iKind) {
        for (uint32_t k = 1; k <= auiCounts[iKind]; ++k) {
            SCOPED_TRACE(std::string(iKind == 0 ? "open " : "read ") + std::to_string(k) + " fails");
            m_iExits = 0;
            fat::fault::ArmOpen(iKind == 0 ? k : 0);
            fat::fault::ArmRead(iKind == 1 ? k : 0);
            OpenPilot();
            fat::fault::Disarm();
            LeaveAll(dialog::DialogPilot::itExit);
            setuptest::StoredSettings stored;
            EXPECT_STREQ("JOHN", stored->GetUser().GetPilot().GetName());
            EXPECT_STREQ("DOE", stored->GetUser().GetPilot().GetSurname());
        }
    }
}

// The pilot menu saves when it opens and loads the profile again. After a save that
// fails, what the pilot set (the ballast, as the quick dialog sets it) stays: the profile
// that cannot be read (a FIFO at its name) or written (a folder at its temporary's name)
// is not read over it, "Not saved" is told, and once the file is back leaving the menus
// stores his value.
TEST_F(DialogPilotTest, OpenedAfterAFailedSaveItKeepsWhatThePilotSet) {
    const std::filesystem::path profile = "internal/USERS/0.user";
    for (const bool bFifo : {true, false}) {
        SCOPED_TRACE(bFifo ? "profile cannot be read" : "profile cannot be written");
        m_iExits = 0;
        Store().SetBallast(50.0f);
        WriteAndReload();
        std::filesystem::copy_file(profile, "0.user.aside", std::filesystem::copy_options::overwrite_existing);
        Hub().SetBallast(65.0f, false);
        while (Hub().TakeNotice() != model::AbstractModel::nNone) {
        }
        const std::filesystem::path blocked = bFifo ? profile : std::filesystem::path("internal/USERS/0.user.tmp");
        if (bFifo) {
            std::filesystem::remove(profile);
            ASSERT_EQ(0, ::mkfifo(profile.c_str(), 0666));
        } else {
            std::filesystem::create_directory(blocked);
        }

        OpenPilot();
        EXPECT_EQ(model::AbstractModel::nNotSaved, Hub().TakeNotice());
        EXPECT_FLOAT_EQ(65.0f, Store().GetBallast());
        EXPECT_TRUE(Store().IsRead());

        std::filesystem::remove(blocked);
        std::filesystem::copy_file("0.user.aside", profile, std::filesystem::copy_options::overwrite_existing);
        LeaveAll(dialog::DialogPilot::itExit);
        EXPECT_FLOAT_EQ(65.0f, Store().GetBallast());
        setuptest::StoredSettings stored;
        EXPECT_FLOAT_EQ(65.0f, stored->GetBallast());
        EXPECT_STREQ("JOHN", stored->GetUser().GetPilot().GetName());
    }
}

// A save that writes the profile but fails at its backup (a folder at the backup's
// temporary name) leaves the slot holding a value the pilot then sets back: the pilot menu,
// whose save fails again (a folder at the profile's temporary name), never reads the slot
// over what he set back.
TEST_F(DialogPilotTest, AValueSetBackAfterAHalfFailedSaveIsNotReadOver) {
    Store().SetBallast(50.0f);
    WriteAndReload();
    const std::filesystem::path backupTemp = "internal/USERS/0.userb.tmp";
    const std::filesystem::path profileTemp = "internal/USERS/0.user.tmp";
    Hub().SetBallast(65.0f, false);
    std::filesystem::create_directory(backupTemp);
    OpenPilot();
    EXPECT_EQ(model::AbstractModel::nNotSaved, Hub().TakeNotice());
    LeaveAll(dialog::DialogPilot::itExit);
    std::filesystem::remove(backupTemp);
    {
        setuptest::StoredSettings stored;
        ASSERT_FLOAT_EQ(65.0f, stored->GetBallast());  // the primary was written
    }

    m_iExits = 0;
    Hub().SetBallast(50.0f, false);
    std::filesystem::create_directory(profileTemp);
    OpenPilot();
    EXPECT_EQ(model::AbstractModel::nNotSaved, Hub().TakeNotice());
    EXPECT_FLOAT_EQ(50.0f, Store().GetBallast());
    std::filesystem::remove(profileTemp);
    LeaveAll(dialog::DialogPilot::itExit);
    setuptest::StoredSettings stored;
    EXPECT_FLOAT_EQ(50.0f, stored->GetBallast());
}

// The pilot menu over a profile gone with its backup that cannot be made again (a folder
// at its temporary's name): the read fails and memory keeps the pilot's profile; nothing
// of the defaults is stored, and the list keeps every pilot.
TEST_F(DialogPilotTest, AProfileGoneAndUnwritableLeavesMemoryAndTheListAsTheyWere) {
    const char* const apcNames[][2] = {{"JOHN", "DOE"}, {"ANNA", "BERG"}, {"EVA", "FINK"}};
    for (uint8_t ui = 0; ui < 3; ++ui) {
        Store().GetSystem().SetActiveUserIndex(ui);
        Pilot().SetName(apcNames[ui][0]);
        Pilot().SetSurname(apcNames[ui][1]);
        SetMasses(ui == 1 ? 97.0f : 70.0f, 70.0f);
        Store().GetUser().SetReserve(300.0f);
        Store().SetBallast(ui == 1 ? 65.0f : 0.0f);
        WriteAndReload();
    }
    ASSERT_TRUE(Store().LoadUser(1));
    ASSERT_TRUE(Store().SaveSettings(true, false));
    const std::string sList = volumetest::ReadHost("internal/USERS/users.list");
    std::filesystem::remove("internal/USERS/1.user");
    std::filesystem::remove("internal/USERS/1.userb");
    const std::filesystem::path blocked = "internal/USERS/1.user.tmp";
    std::filesystem::create_directory(blocked);

    OpenPilot();
    EXPECT_EQ(model::AbstractModel::nNotSaved, Hub().TakeNotice());
    EXPECT_EQ("97kg", RowValue(2));
    EXPECT_EQ("300m", RowValue(3));
    EXPECT_FLOAT_EQ(65.0f, Store().GetBallast());
    EXPECT_STREQ("ANNA", Pilot().GetName());
    LeaveAll(dialog::DialogPilot::itExit);
    EXPECT_FALSE(std::filesystem::exists("internal/USERS/1.user"));
    EXPECT_EQ(sList, volumetest::ReadHost("internal/USERS/users.list"));

    std::filesystem::remove(blocked);
    EXPECT_TRUE(Store().SaveSettings(true, false));
    EXPECT_EQ(sList, volumetest::ReadHost("internal/USERS/users.list"));
    setuptest::StoredSettings stored;
    EXPECT_EQ(1, stored->GetSystem().GetActiveUserIndex());
    EXPECT_STREQ("ANNA", stored->GetUser().GetPilot().GetName());
    EXPECT_FLOAT_EQ(97.0f, stored->GetUser().GetPilot().GetMass().GetPilot());
    EXPECT_FLOAT_EQ(65.0f, stored->GetBallast());
    EXPECT_EQ(4, stored->GetUsersCount());
}

// The pilots list of a second-seat unit while users.list cannot be read: its one row says
// so, choosing it chooses nobody, and once the list reads again its names come back.
TEST_F(DialogPilotTest, APilotListThatCannotBeReadSaysSoAndChoosingItKeepsTheActivePilot) {
    const char* const apcNames[][2] = {{"JOHN", "DOE"}, {"ANNA", "BERG"}, {"EVA", "FINK"}};
    for (uint8_t ui = 0; ui < 3; ++ui) {
        Store().GetSystem().SetActiveUserIndex(ui);
        Pilot().SetName(apcNames[ui][0]);
        Pilot().SetSurname(apcNames[ui][1]);
        WriteAndReload();
    }
    Hub().m_bSecondary = true;
    const std::filesystem::path list = "internal/USERS/users.list";
    const std::filesystem::path aside = "users.list.aside";
    const struct {
        const char* pcCase;
        void (*pfnMake)(const std::filesystem::path&);
    } aCases[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(0, ::mkfifo(p.c_str(), 0666)); }},
        {"open fails", nullptr},
        {"read fails", nullptr},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pcCase);
        m_iExits = 0;
        OpenPilot();
        menu::AbstractMenu* pPilot = Frame().GetDialog();
        menu::SelectBoxItem* pActive =
            static_cast<menu::SelectBoxItem*>(pPilot->GetItem(dialog::DialogPilot::it2ActivePilot));
        EXPECT_EQ(2, pActive->GetCurrentItem());
        EXPECT_EQ("FINK EVA", RowValue(2));
        Keys("C");  // the pilots list
        dialog::SelectBoxPilots* pList = static_cast<dialog::SelectBoxPilots*>(Frame().GetDialog());
        ASSERT_EQ(pPilot, pList->GetParent());
        if (c.pfnMake != nullptr) {
            // Made while the list is away: asked anew when it is shown.
            Keys("X");
            std::filesystem::rename(list, aside);
            c.pfnMake(list);
            Keys("C");
        } else {
            // Fails while the list is shown: followed as the setup page does.
            (c.pcCase[0] == 'o' ? fat::fault::ArmOpen : fat::fault::ArmRead)(1);
            EXPECT_TRUE(pList->Follow());
            fat::fault::Disarm();
        }
        ASSERT_EQ(pList, Frame().GetDialog());
        EXPECT_TRUE(pList->IsUnreadable());
        ASSERT_EQ(5, pList->GetCount());
        EXPECT_EQ(T_D_LIST_UNREADABLE, pList->GetItem(2)->GetTextID());
        EXPECT_EQ(2, pList->GetCurrentIndex());
        Keys("SW");
        EXPECT_EQ(2, pList->GetCurrentIndex());
        Keys("C");  // chooses the row
        ASSERT_EQ(pPilot, Frame().GetDialog());
        EXPECT_EQ(2, pActive->GetCurrentItem());
        EXPECT_EQ("FINK EVA", RowValue(2));  // the profile's own names
        if (c.pfnMake != nullptr) {
            std::filesystem::remove(list);
            std::filesystem::rename(aside, list);
        }

        Keys("C");  // readable again
        ASSERT_EQ(pList, Frame().GetDialog());
        EXPECT_FALSE(pList->IsUnreadable());
        EXPECT_FALSE(pList->Follow());
        for (int16_t i = 0; i < 3; ++i) {
            EXPECT_EQ(std::string(apcNames[i][1]) + " " + apcNames[i][0], pList->GetItemText(static_cast<int16_t>(i + 2)));
        }
        Keys("X");
        EXPECT_EQ(2, pActive->GetCurrentItem());
        LeaveAll(dialog::DialogPilot::it2Exit);

        // Nobody else became the active pilot, and no profile took another's names.
        setuptest::StoredSettings stored;
        EXPECT_EQ(2, stored->GetSystem().GetActiveUserIndex());
        EXPECT_STREQ("EVA", stored->GetUser().GetPilot().GetName());
        for (uint8_t ui = 0; ui < 3; ++ui) {
            EXPECT_STREQ(apcNames[ui][0], stored->GetMorlaUser(ui)->GetName());
        }
    }
}

}  // namespace

namespace {

class DialogPilotNoUsersTest : public setuptest::SetupTest {
protected:
    dialog::DialogSetup m_setup;
};

TEST_F(DialogPilotNoUsersTest, AnEmptyPilotListKeepsTheHighlightAndNothingStops) {
    setuptest::Hub().m_bSecondary = true;
    OpenFromSetup(m_setup, dialog::DialogSetup::itPilot);
    std::remove("internal/USERS/users.list");
    ASSERT_EQ(0, setuptest::Store().GetUsersCount());
    Keys("C");  // the pilots list
    menu::AbstractMenu* pList = Frame().GetDialog();
    EXPECT_EQ(4, pList->GetCount());
    Keys("SW");
    EXPECT_EQ(2, pList->GetCurrentIndex());
    Keys("C");
    EXPECT_EQ(dialog::DialogPilot::it2ActivePilot, Frame().GetDialog()->GetCurrentIndex());
    Save("pilot_no_users");
}

}  // namespace
