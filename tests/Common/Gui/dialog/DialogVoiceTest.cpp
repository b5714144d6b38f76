/*
 * Drives the voice setup menu. The tests cover default volume and switch states before any
 * settings exist, and volume and switch edits written at once and kept in the file. They also
 * cover OK on the test row asking the model for a voice test, and a volume beyond 100 kept until
 * it is edited.
 */
#include "Common/Gui/dialog/DialogVoice.h"

#include <gtest/gtest.h>

#include <images/BitmapDatabase.hpp>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogVoice;
using setuptest::Frame;
using setuptest::Hub;
using setuptest::Store;

class DialogVoiceTest : public setuptest::SetupTest {
protected:
    settings::Voice& Voice() { return Store().GetUser().GetVoice(); }
    dialog::DialogSetup m_setup;
};

TEST(DialogVoiceDefaults, BeforeTheFirstInit) {
    // Makes sure the hub exists before the menu is constructed.
    setuptest::Hub();
    DialogVoice voice;
    EXPECT_EQ(50, static_cast<menu::EditIntItem*>(voice.GetItem(DialogVoice::itVolume))->GetValue());
    // The checkbox rows 4 to 8 should show on, on, off, on, off.
    const bool abOn[] = {true, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(abOn[i], static_cast<menu::CheckBoxItem*>(voice.GetItem(static_cast<int16_t>(4 + i)))->IsChecked());
    }
}

TEST_F(DialogVoiceTest, VolumeAndSwitchesAreStoredAtOnce) {
    Voice().SetVolume(95);
    // All bits above the low five are set; of the low five only the traffic bit is set.
    Voice().GetVoiceFlags().SetWord(0xFFFFFFE0u | (1u << settings::Voice::sVoiceFlags::bFlTrafic));
    WriteAndReload();
    OpenFromSetup(m_setup, dialog::DialogSetup::itVoice);
    EXPECT_EQ(12, Frame().GetDialog()->GetCount());
    // Two steps from 95 stop at the maximum of 100.
    Keys("C2S");  // 95 -> 100, and no further
    EXPECT_EQ(100, Voice().GetVolume());
    Keys("C");

    GoTo(DialogVoice::itFlarmObstacle);
    EXPECT_EQ(BITMAP_D_ICON_CANCEL_32_ID, Frame().GetRow(2).GetIcon(0).getBitmap().getId());
    Keys("C");
    EXPECT_EQ(BITMAP_D_ICON_OK_32_ID, Frame().GetRow(2).GetIcon(0).getBitmap().getId());
    Save("voice_obstacle_on");
    const uint32_t uiWord = Voice().GetVoiceFlags().GetWord();
    // Switching the obstacle row on adds exactly one low bit next to traffic, and the upper bits,
    // which have no rows here, stay set.
    EXPECT_EQ(0xFFFFFFE0u | 0x5u, uiWord);

    LeaveToSetupAndExit(m_setup);
    setuptest::StoredSettings stored;
    EXPECT_EQ(100, stored->GetUser().GetVoice().GetVolume());
    EXPECT_EQ(0xFFFFFFE5u, stored->GetUser().GetVoice().GetVoiceFlags().GetWord());
}

TEST_F(DialogVoiceTest, OkOnVoiceTestAsksTheModel) {
    OpenFromSetup(m_setup, dialog::DialogSetup::itVoice);
    EXPECT_FALSE(Hub().StartVoiceTestPending());
    GoTo(DialogVoice::itTest);
    Keys("C");
    EXPECT_TRUE(Hub().StartVoiceTestPending());
}

TEST_F(DialogVoiceTest, AVolumeOutsideTheRangeIsKeptUntilChanged) {
    Voice().SetVolume(180);
    WriteAndReload();
    OpenFromSetup(m_setup, dialog::DialogSetup::itVoice);
    // 180 is shown as 100%, and editing another row does not rewrite the stored 180.
    EXPECT_EQ("100%", RowValue(2));
    GoTo(DialogVoice::itFlarmTraffic);
    Keys("C");
    EXPECT_EQ(180, Voice().GetVolume());
}

}  // namespace
