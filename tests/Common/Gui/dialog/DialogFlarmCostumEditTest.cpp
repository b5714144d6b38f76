/*
 * Drives the FLARM details dialog in the main page's frame with simulated keys, over a FlarmNet
 * list written once per process and the device's list of custom records. Each test adds a traffic
 * object, selects its id and opens the menu. It then reads the rows' texts, enabled state and
 * frequency, leaves by the exit row, and asks the device what the custom list holds. An object
 * found in FlarmNet with a callsign is shown read-only and stores nothing, while an unknown
 * object, or one whose FlarmNet callsign is "N/A", is editable and its edit is saved on exit.
 * SetUp and TearDown empty the traffic table so no test sees another test's objects.
 */
#include "Common/Gui/dialog/DialogFlarmCostumEdit.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "Common/Application/AbstractFlarmNet.h"
#include "Common/Fat/File.h"
#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/EditIntItem.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "gui/src/page/support/PageMainTestSupport.h"
#include "tests/Common/Application/StorageFaults.h"

namespace pagemaintest {
namespace {

typedef dialog::DialogFlarmCostumEdit Menu;

// Ids of the objects of these tests (each test its own: the identity lists remember the
// last record they read).
const uint32_t c_uiFlarmNetId = 0xDD0001;
const uint32_t c_uiFlarmNetNaId = 0xDD0002;
const uint32_t c_uiFlarmNetOtherId = 0xDD0003;

// Fixture over the main page test support: m_menu is the dialog under test, and the helpers read
// its rows by the dialog's item enum.
class DialogFlarmCostumEditTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        // The static lambda writes the FlarmNet list only on the first SetUp in the process, and
        // later tests reuse it. The second record has "N/A" as callsign and "0" as frequency, and
        // the third is used only as another object in the table.
        static const bool s_bWritten = [] {
            WriteFlarmNet({{c_uiFlarmNetId, "Anna", "Discus 2b", "D-1234", "AB", "123.500"},
                           {c_uiFlarmNetNaId, "", "Ka 8", "D-5678", "N/A", "0"},
                           {c_uiFlarmNetOtherId, "Ben", "LS 4", "D-9999", "XY", "122.800"}});
            return true;
        }();
        (void)s_bWritten;
        // Cleared after the base SetUp so the table starts empty, whatever an earlier test left.
        ClearTraffic();
    }
    void TearDown() override {
        MainPageTest::TearDown();
        ClearTraffic();
    }

    std::string Text(Menu::ItemEraType eRow) {
        // The dynamic_cast with EXPECT_NE makes a row of another type fail the test and return ""
        // instead of crashing.
        auto* pItem = dynamic_cast<menu::EditTextItem*>(m_menu.GetItem(eRow));
        EXPECT_NE(nullptr, pItem);
        return pItem != nullptr ? pItem->GetValue() : "";
    }
    // The static_cast assumes the frequency row is an EditFloatItem.
    float Frequency() { return static_cast<menu::EditFloatItem*>(m_menu.GetItem(Menu::itFrequency))->GetValue(); }
    bool Enabled(Menu::ItemEraType eRow) { return m_menu.GetItem(eRow)->IsEnabled(); }
    bool Custom(uint32_t uiId, sFlarmNet& rRec) {
        // Cleared first so that a failed search leaves no field of an earlier record in rRec.
        rRec.Clear();
        return frontendtest::Device().SearchForFlarmCustomInfo(uiId, rRec);
    }
    // The selected object's details in the frame.
    void Open(uint32_t uiId) {
        AddTraffic(uiId);
        frontendtest::Device().SetSelectedFlarmId(uiId);
        OpenInFrame(m_menu);
    }
    // OK on the row's text opens the editor with the wheel; iTurns wheel steps change the
    // first character; then OK until the wheel closes.
    void TypeThrough(Menu::ItemEraType eRow, int iTurns = 0) {
        // Steps down until the row is reached; this assumes the highlight starts at or above eRow,
        // otherwise OK is pressed on another row.
        while (m_menu.GetCurrentIndex() < eRow) {
            Press(KEY_CW);
        }
        Press(KEY_OK);
        ASSERT_TRUE(View().IsKeyboardActive());
        for (int i = 0; i < iTurns; ++i) {
            Press(KEY_CW);
        }
        // At most 40 presses, so an editor that never closes fails the ASSERT below instead of
        // hanging the test.
        for (int i = 0; i < 40 && View().IsKeyboardActive(); ++i) {
            Press(KEY_OK);
        }
        ASSERT_FALSE(View().IsKeyboardActive());
    }
    void Exit() {
        // The exit row is the last the highlight reaches; after OK on it the frame must be hidden.
        while (m_menu.GetCurrentIndex() < Menu::itExit) {
            Press(KEY_CW);
        }
        Press(KEY_OK);
        EXPECT_FALSE(Frame().isVisible());
    }

    Menu m_menu;
};

TEST_F(DialogFlarmCostumEditTest, FlarmNetObjectIsShownReadOnly) {
    Open(c_uiFlarmNetId);
    Save("flarm-details-flarmnet");
    EXPECT_TRUE(m_menu.IsObjInList());
    // The id is shown as six lowercase hex digits: 0xDD0001 gives "dd0001".
    EXPECT_EQ("dd0001", Text(Menu::itFlarmId));
    EXPECT_EQ("AB", Text(Menu::itCallsign));
    EXPECT_EQ("Discus 2b", Text(Menu::itType));
    EXPECT_EQ("D-1234", Text(Menu::itRegistration));
    // The list's "123.500" is read as 123.5.
    EXPECT_FLOAT_EQ(123.5f, Frequency());
    for (Menu::ItemEraType e : {Menu::itFlarmId, Menu::itCallsign, Menu::itType, Menu::itRegistration, Menu::itFrequency}) {
        EXPECT_FALSE(Enabled(e)) << e;
    }
    // OK on a row changes nothing and opens no editor.
    Keys("SC");
    EXPECT_FALSE(View().IsKeyboardActive());
    EXPECT_EQ("AB", Text(Menu::itCallsign));
    Exit();
    sFlarmNet rec;
    // Leaving a read-only object adds no record to the custom list.
    EXPECT_FALSE(Custom(c_uiFlarmNetId, rec));
}

TEST_F(DialogFlarmCostumEditTest, UnknownObjectGetsACustomCallsign) {
    const uint32_t uiId = 0xDD1001;
    Open(uiId);
    EXPECT_FALSE(m_menu.IsObjInList());
    EXPECT_EQ("dd1001", Text(Menu::itFlarmId));
    EXPECT_FALSE(Enabled(Menu::itFlarmId));
    for (Menu::ItemEraType e : {Menu::itCallsign, Menu::itType, Menu::itRegistration}) {
        // Each text row of an unknown object shows "N/A" and can be edited.
        EXPECT_EQ("N/A", Text(e)) << e;
        EXPECT_TRUE(Enabled(e)) << e;
    }
    EXPECT_EQ(0.0f, Frequency());
    Save("flarm-details-unknown");

    // The callsign editor starts from "A"; finishing it gives "A".
    TypeThrough(Menu::itCallsign);
    EXPECT_EQ("A", Text(Menu::itCallsign));
    Exit();

    sFlarmNet rec;
    // The record saved on exit holds the id, the edited callsign, "N/A" for the untouched text
    // rows, an empty pilot and frequency 0.
    ASSERT_TRUE(Custom(uiId, rec));
    EXPECT_EQ(uiId, rec.m_uiId);
    EXPECT_STREQ("A", rec.m_acCallsign);
    EXPECT_STREQ("N/A", rec.m_acType);
    EXPECT_STREQ("N/A", rec.m_acRegistration);
    EXPECT_STREQ("", rec.m_acPilot);
    EXPECT_EQ(0.0f, rec.m_fFrequency);
}

TEST_F(DialogFlarmCostumEditTest, FlarmNetCallsignNotAvailableCountsAsUnknown) {
    Open(c_uiFlarmNetNaId);
    EXPECT_FALSE(m_menu.IsObjInList());
    EXPECT_EQ("N/A", Text(Menu::itType));
    EXPECT_TRUE(Enabled(Menu::itType));
    // Left without an edit: nothing stored.
    Exit();
    sFlarmNet rec;
    // Opening and leaving without an edit stores nothing, even for an editable object.
    EXPECT_FALSE(Custom(c_uiFlarmNetNaId, rec));
}

TEST_F(DialogFlarmCostumEditTest, UnknownFrequencyStepsIntoTheBand) {
    const uint32_t uiId = 0xDD1002;
    Open(uiId);
    Keys("SSSS");  // frequency row
    ASSERT_EQ(Menu::itFrequency, m_menu.GetCurrentIndex());
    // OK starts the edit, and one step from 0 jumps to 108.0, the band's lower end.
    Keys("CS");
    EXPECT_FLOAT_EQ(108.0f, Frequency());
    Keys("CSCSC");  // 0.1 and 0.005 steps, then the edit ends
    // Worked: 108.0 + 0.1 + 0.005 = 108.105, compared within 1e-4 because of float rounding.
    EXPECT_NEAR(108.105f, Frequency(), 1e-4f);
    Exit();
    sFlarmNet rec;
    ASSERT_TRUE(Custom(uiId, rec));
    EXPECT_NEAR(108.105f, rec.m_fFrequency, 1e-4f);
    // Only the frequency was edited, so the text rows keep "N/A" in the saved record.
    EXPECT_STREQ("N/A", rec.m_acCallsign);
}

TEST_F(DialogFlarmCostumEditTest, CustomRecordIsEditedKeepingTheFullType) {
    const uint32_t uiId = 0xDD1003;
    sFlarmNet stored;
    stored.Clear();
    stored.m_uiId = uiId;
    std::strcpy(stored.m_acCallsign, "QQ");
    std::strcpy(stored.m_acType, "Nimbus 4DM long name");
    std::strcpy(stored.m_acRegistration, "D-KXYZ");
    stored.m_fFrequency = 200.0f;  // outside the band: shown bounded
    ASSERT_TRUE(frontendtest::Device().UpdateFlarmCustomInfo(uiId, stored));

    Open(uiId);
    EXPECT_FALSE(m_menu.IsObjInList());
    EXPECT_EQ("QQ", Text(Menu::itCallsign));
    EXPECT_EQ("Nimbus 4DM long name", Text(Menu::itType));
    // The stored 200 is shown as 137.0, the band's upper end.
    EXPECT_FLOAT_EQ(137.0f, Frequency());

    // One wheel step changes the first character, so the callsign differs from "QQ" but keeps its
    // two characters.
    TypeThrough(Menu::itCallsign, 1);
    const std::string callsign = Text(Menu::itCallsign);
    EXPECT_NE("QQ", callsign);
    EXPECT_EQ(2u, callsign.size());
    TypeThrough(Menu::itType);
    // Typing through the type without a step keeps all of the stored long type.
    EXPECT_EQ("Nimbus 4DM long name", Text(Menu::itType));
    Exit();
    sFlarmNet rec;
    ASSERT_TRUE(Custom(uiId, rec));
    EXPECT_EQ(callsign, rec.m_acCallsign);
    EXPECT_STREQ("Nimbus 4DM long name", rec.m_acType);
    EXPECT_STREQ("D-KXYZ", rec.m_acRegistration);
    // The exit saves the bounded 137.0, not the stored 200.
    EXPECT_FLOAT_EQ(137.0f, rec.m_fFrequency);
}

// The pilot of a custom record, which the menu never shows, stays in the list's record
// when the record is edited.
TEST_F(DialogFlarmCostumEditTest, EditingACustomRecordKeepsItsPilot) {
    const uint32_t uiId = 0xDD1006;
    sFlarmNet stored;
    stored.Clear();
    stored.m_uiId = uiId;
    std::strcpy(stored.m_acPilot, "Carla Weiss-Oberhuber");  // 21 characters, the field full
    std::strcpy(stored.m_acCallsign, "QQ");
    std::strcpy(stored.m_acType, "ASW 20");
    ASSERT_TRUE(frontendtest::Device().UpdateFlarmCustomInfo(uiId, stored));

    Open(uiId);
    TypeThrough(Menu::itCallsign, 1);
    const std::string callsign = Text(Menu::itCallsign);
    ASSERT_NE("QQ", callsign);
    Exit();

    // The record as the list file holds it.
    fat::File list;
    ASSERT_TRUE(list.Open("0:/FLARM/USER.net", file::aRead));
    // The list file is a run of fixed-size records. The loop stops at the first record whose id
    // matches, and each Read must return a whole record.
    const uint32_t uiCount = list.GetSize() / sFlarmNet::c_uiSize;
    sFlarmNet rec;
    rec.Clear();
    for (uint32_t ui = 0; ui < uiCount && rec.m_uiId != uiId; ++ui) {
        uint8_t abyRec[sFlarmNet::c_uiSize];
        ASSERT_EQ(int32_t(sizeof abyRec), list.Read(abyRec, sizeof abyRec));
        rec.Decode(abyRec);
    }
    list.Close();
    ASSERT_EQ(uiId, rec.m_uiId);
    EXPECT_STREQ("Carla Weiss-Oberhuber", rec.m_acPilot);
    EXPECT_EQ(callsign, rec.m_acCallsign);
    EXPECT_STREQ("ASW 20", rec.m_acType);
}

TEST_F(DialogFlarmCostumEditTest, AFailedSaveShowsWhatIsStored) {
    const uint32_t uiId = 0xDD1005;
    sFlarmNet stored;
    stored.Clear();
    stored.m_uiId = uiId;
    std::strcpy(stored.m_acCallsign, "QQ");
    std::strcpy(stored.m_acType, "LS 8");
    ASSERT_TRUE(frontendtest::Device().UpdateFlarmCustomInfo(uiId, stored));

    Open(uiId);
    TypeThrough(Menu::itCallsign, 1);
    ASSERT_NE("QQ", Text(Menu::itCallsign));
    {
        storagetest::FileSizeLimit limit(32);  // a full card: the list of one record does not fit
        Exit();
    }
    // After the failed save the rows show the stored record again, not the edit.
    EXPECT_EQ("QQ", Text(Menu::itCallsign));
    EXPECT_EQ("LS 8", Text(Menu::itType));
    EXPECT_TRUE(View().IsWarningVisible());  // "Not saved"
    sFlarmNet rec;
    // The record in the list is the one stored before, untouched by the failed save.
    ASSERT_TRUE(Custom(uiId, rec));
    EXPECT_STREQ("QQ", rec.m_acCallsign);

    // A save that succeeds shows and keeps the edit, and tells nothing.
    H().Step(FrontendApplication::c_iNoticeMs / FrontendApplication::c_iMsPerTick + 1);
    ASSERT_FALSE(View().IsWarningVisible());
    Open(uiId);
    TypeThrough(Menu::itCallsign, 1);
    const std::string callsign = Text(Menu::itCallsign);
    Exit();
    // A save that succeeds leaves the edited callsign shown and raises no warning.
    EXPECT_EQ(callsign, Text(Menu::itCallsign));
    EXPECT_FALSE(View().IsWarningVisible());
    ASSERT_TRUE(Custom(uiId, rec));
    EXPECT_EQ(callsign, rec.m_acCallsign);
}

TEST_F(DialogFlarmCostumEditTest, WithoutTheSelectedObjectNothingIsEditable) {
    // No traffic at all.
    frontendtest::Device().SetSelectedFlarmId(0xDD1004);
    // With no traffic the selected id cannot be found, so the menu has no object.
    OpenInFrame(m_menu);
    EXPECT_FALSE(m_menu.HasObject());
    // The selected id has left the table while another aircraft is in it.
    AddTraffic(c_uiFlarmNetOtherId);
    // Init looks up the selected id again in the table, which now holds only another aircraft.
    m_menu.Init();
    EXPECT_FALSE(m_menu.HasObject());
    // With no object the rows are empty and all of them are disabled.
    EXPECT_EQ("", Text(Menu::itFlarmId));
    EXPECT_EQ("", Text(Menu::itType));
    for (Menu::ItemEraType e : {Menu::itFlarmId, Menu::itCallsign, Menu::itType, Menu::itRegistration, Menu::itFrequency}) {
        EXPECT_FALSE(Enabled(e)) << e;
    }
    Save("flarm-details-none");
    Keys("SC");
    EXPECT_FALSE(View().IsKeyboardActive());
    Exit();
    sFlarmNet rec;
    // Nothing is stored under the selected id, under 0, or under the other aircraft's id.
    EXPECT_FALSE(Custom(0xDD1004, rec));
    EXPECT_FALSE(Custom(0, rec));
    EXPECT_FALSE(Custom(c_uiFlarmNetOtherId, rec));

    // By index: the traffic object in that slot; an index beyond the table gives none.
    model::AbstractModel& rModel = frontendtest::Device();
    const int iLast = rModel.GetFlarmObjectsCount() - 1;
    ASSERT_GE(iLast, 0);
    // Init with an index takes the object in that table slot: the last slot gives its id, and one
    // past it gives none.
    m_menu.Init(static_cast<short>(iLast));
    EXPECT_TRUE(m_menu.HasObject());
    EXPECT_EQ(rModel.GetFlarmObject(iLast).m_uiId, m_menu.GetFlarmId());
    m_menu.Init(static_cast<short>(iLast + 1));
    EXPECT_FALSE(m_menu.HasObject());
}

}  // namespace
}  // namespace pagemaintest
