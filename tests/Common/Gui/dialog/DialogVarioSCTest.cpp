/*
 * Drives the vario and speed-command setup menu, reached from setup by two rows down and OK. Each
 * edit is written to the settings at once, and the values reach the file once setup is left. The
 * tests cover the tone frequencies limiting each other and range choice, including a range not in
 * the table. They also cover speed and silence shown in the chosen units, floats that must not
 * drift when other rows are edited, and out-of-list values shown blank and kept. The audio-test
 * trigger is covered too. The fixture seeds every value in its constructor, and the helpers open
 * the menu, move the highlight and leave back through setup.
 */
#include "Common/Gui/dialog/DialogVarioSC.h"

#include <gtest/gtest.h>

#include <vector>

#include <texts/TextKeysAndLanguages.hpp>

#include "gui/src/dialog/DialogSetup.h"
#include "gui/src/dialog/support/SetupTestSupport.h"

namespace {

using dialog::DialogVarioSC;
using setuptest::Frame;
using setuptest::Hub;
using setuptest::Store;

class DialogVarioSCTest : public setuptest::SetupTest {
protected:
    // Known starting values; speeds given in km/h are divided by 3.6 to store m/s, so 120 km/h
    // becomes 33.33 m/s.
    DialogVarioSCTest() {
        settings::VarioSc& r = Vario();
        r.SetZeroVarioFrequency(700);
        r.SetPositiveVarioFrequency(1000);
        r.SetNegativeVarioFrequency(400);
        r.SetRange(5.0f);
        r.SetFilter(1.0f);
        r.SetIntTime(20);
        r.SetScMode(2);
        r.SetScSpeed(120.0f / 3.6f);
        r.SetScSilence(0.5f);
        r.SetVarioSilence(-0.5f);
        r.SetMaxScSpeed(200.0f / 3.6f);
        r.SetAltitudeSensor(settings::VarioSc::asIGC);
        Store().GetSystem().SetTelevel(100.0f);
        Store().GetSystem().SetScSwitch(1);
    }
    settings::VarioSc& Vario() { return Store().GetUser().GetVarioSc(); }
    // The title check proves the vario menu is on top before the dialog is cast to it.
    DialogVarioSC& OpenVario() {
        Open(m_setup);
        Keys("2SC");
        EXPECT_EQ(T_D_SETUP_VARIO_SC, Frame().GetDialog()->GetItem(0)->GetTextID());
        return *static_cast<DialogVarioSC*>(Frame().GetDialog());
    }
    // The caller must name the item type that row really holds, since the cast is unchecked.
    template <typename T>
    T& Item(DialogVarioSC& r, int iRow) {
        return *static_cast<T*>(r.GetItem(static_cast<int16_t>(iRow)));
    }
    // Moves the highlight to row iRow of the open menu.
    void GoTo(int iRow) {
        menu::AbstractMenu* pMenu = Frame().GetDialog();
        // One "S" or "W" per step toward the row. The cap of 30 presses turns an unreachable row
        // into the assertion failing rather than an endless loop.
        for (int i = 0; i < 30 && pMenu->GetCurrentIndex() != iRow; ++i) {
            Keys(pMenu->GetCurrentIndex() < iRow ? "S" : "W");
        }
        ASSERT_EQ(iRow, pMenu->GetCurrentIndex());
    }
    // Leaves by this menu's exit row back to setup, then goes 10 rows down and presses OK on
    // setup's exit. It expects exactly one exit and resets the count for the next leave.
    void LeaveAll() {
        GoTo(DialogVarioSC::itExit);
        Keys("C");
        ASSERT_EQ(&m_setup, Frame().GetDialog());
        Keys("10SC");
        ASSERT_EQ(1, ExitCount());
        m_iExits = 0;
    }

    dialog::DialogSetup m_setup;
};

TEST_F(DialogVarioSCTest, EditsAreStoredAtOnceAndReachTheFiles) {
    WriteAndReload();
    DialogVarioSC& rVario = OpenVario();
    EXPECT_EQ(20, rVario.GetCount());

    GoTo(DialogVarioSC::itZeroFreq);
    // Three steps move 700 to 730, so each step here is 10 Hz.
    Keys("C3SC");  // 700 -> 730 Hz
    EXPECT_EQ(730, Vario().GetZeroVarioFrequency());

    GoTo(DialogVarioSC::itFilter);
    // The filter value is edited in two digit groups, so OK is pressed twice; two steps in the
    // first group turn 1.0 into 3.0.
    Keys("C2SCC");  // 1.0 -> 3.0 s (two digit groups)
    EXPECT_FLOAT_EQ(3.0f, Vario().GetFilter());

    GoTo(DialogVarioSC::itRange);
    Keys("CSC");  // 10 m/s
    EXPECT_FLOAT_EQ(10.0f, Vario().GetRange());

    GoTo(DialogVarioSC::itSCMode);
    // One entry up from Speed (2) is Circling (1). That mode disables the speed row, and going
    // back to Speed enables it again.
    Keys("CWC");  // Circling
    EXPECT_EQ(1, Vario().GetScMode());
    EXPECT_FALSE(Item<menu::AbstractItem>(rVario, DialogVarioSC::itSCSpeed).IsEnabled());
    Save("vario_circling");
    Keys("CSC");  // Speed
    EXPECT_EQ(2, Vario().GetScMode());
    EXPECT_TRUE(Item<menu::AbstractItem>(rVario, DialogVarioSC::itSCSpeed).IsEnabled());

    LeaveAll();
    setuptest::StoredSettings stored;
    const settings::VarioSc& r = stored->GetUser().GetVarioSc();
    EXPECT_EQ(730, r.GetZeroVarioFrequency());
    EXPECT_FLOAT_EQ(3.0f, r.GetFilter());
    EXPECT_FLOAT_EQ(10.0f, r.GetRange());
    EXPECT_EQ(2, r.GetScMode());
    // The speed row was never edited, so the seeded 33.33 m/s must come back within 1e-4.
    EXPECT_NEAR(120.0f / 3.6f, r.GetScSpeed(), 1e-4f);
    EXPECT_FLOAT_EQ(100.0f, stored->GetSystem().GetTeLevel());
}

TEST_F(DialogVarioSCTest, FrequenciesLimitEachOther) {
    WriteAndReload();
    DialogVarioSC& rVario = OpenVario();
    menu::EditIntItem& rZero = Item<menu::EditIntItem>(rVario, DialogVarioSC::itZeroFreq);
    // With the negative tone at 400 and the positive at 1000, the zero tone may range from 450 to
    // 950. Forty steps up clamp at 950, and the positive tone's minimum then becomes 1000.
    EXPECT_EQ(450, rZero.GetMin());
    EXPECT_EQ(950, rZero.GetMax());
    GoTo(DialogVarioSC::itZeroFreq);
    Keys("C40SC");
    EXPECT_EQ(950, Vario().GetZeroVarioFrequency());
    EXPECT_EQ(1000, Item<menu::EditIntItem>(rVario, DialogVarioSC::itPosFreq).GetMin());
}

TEST_F(DialogVarioSCTest, RangeTwoAndAHalfAndAnUnknownRange) {
    Vario().SetRange(2.5f);
    WriteAndReload();
    DialogVarioSC& rVario = OpenVario();
    // 2.5 m/s is the first entry of the range list.
    EXPECT_EQ(0, Item<menu::SelectBoxItem>(rVario, DialogVarioSC::itRange).GetCurrentItem());
    GoTo(DialogVarioSC::itFilter);
    // The filter edit writes the settings at once, but the range it stores must stay 2.5.
    Keys("CSCC");
    EXPECT_FLOAT_EQ(2.5f, Vario().GetRange());
    LeaveAll();

    Vario().SetRange(7.0f);
    WriteAndReload();
    OpenVario();
    GoTo(DialogVarioSC::itRange);
    // 7 m/s is not a list entry, so the row shows blank.
    EXPECT_EQ("", RowValue(2));
    Save("vario_unknown_range");
    // An edit of another row leaves it; a range chosen is one of the table.
    GoTo(DialogVarioSC::itFilter);
    Keys("CSCC");
    EXPECT_FLOAT_EQ(7.0f, Vario().GetRange());
    GoTo(DialogVarioSC::itRange);
    // One step down in the opened list stores 5 m/s, a table value, in place of 7.
    Keys("CSC");
    EXPECT_FLOAT_EQ(5.0f, Vario().GetRange());
}

TEST_F(DialogVarioSCTest, SpeedCommandInKnotsAndMph) {
    Store().GetSystem().GetUnits().SetSpeed(2);  // knots
    // 30 m/s is about 58.3 kts; the row shows 58 within its 50 to 80 kts bounds.
    Vario().SetScSpeed(30.0f);                    // 58.3 kts
    WriteAndReload();
    DialogVarioSC& rVario = OpenVario();
    menu::EditIntItem& rSpeed = Item<menu::EditIntItem>(rVario, DialogVarioSC::itSCSpeed);
    EXPECT_EQ(50, rSpeed.GetMin());
    EXPECT_EQ(80, rSpeed.GetMax());
    EXPECT_EQ(58, rSpeed.GetValue());
    GoTo(DialogVarioSC::itSCSpeed);
    Keys("C2SC");
    // Two steps give 60 kts, stored as 60 × 0.514444 m/s.
    EXPECT_NEAR(60.0f * 0.514444f, Vario().GetScSpeed(), 0.01f);
    LeaveAll();

    // In mph the km/h range converted: no speed valid in km/h is clamped.
    Store().GetSystem().GetUnits().SetSpeed(1);
    Vario().SetScSpeed(155.0f / 3.6f);
    WriteAndReload();
    DialogVarioSC& rVarioMph = OpenVario();
    menu::EditIntItem& rMph = Item<menu::EditIntItem>(rVarioMph, DialogVarioSC::itSCSpeed);
    EXPECT_EQ(62, rMph.GetMin());
    EXPECT_EQ(99, rMph.GetMax());
    // 155 km/h is about 96.3 mph, shown as 96 within 62 to 99.
    EXPECT_EQ(96, rMph.GetValue());
}

TEST_F(DialogVarioSCTest, UntouchedValuesDoNotDriftWhileOtherRowsAreEdited) {
    // These values fall between the display steps of their rows, and with the vario unit set to
    // knots the silences are shown converted. Writing back a shown value would therefore change
    // them.
    Vario().SetScSpeed(33.3f);
    Vario().SetVarioSilence(-0.37f);
    Vario().SetScSilence(0.43f);
    Vario().SetMaxScSpeed(55.55f);
    Store().GetSystem().GetUnits().SetVario(1);
    WriteAndReload();
    // Three open, edit and leave rounds move the integration time by +1, -1 and +1, from 20 to 21.
    // The other values must come back unchanged to float precision.
    for (int i = 0; i < 3; ++i) {
        OpenVario();
        GoTo(DialogVarioSC::itIntTime);
        Keys(i % 2 == 0 ? "CSC" : "CWC");
        LeaveAll();
    }
    setuptest::StoredSettings stored;
    const settings::VarioSc& r = stored->GetUser().GetVarioSc();
    EXPECT_FLOAT_EQ(33.3f, r.GetScSpeed());
    EXPECT_FLOAT_EQ(-0.37f, r.GetVarioSilence());
    EXPECT_FLOAT_EQ(0.43f, r.GetScSilence());
    EXPECT_FLOAT_EQ(55.55f, r.GetMaxScSpeed());
    EXPECT_EQ(21, r.GetIntTime());
}

TEST_F(DialogVarioSCTest, SpeedCommandSilenceIsShownInTheVarioUnit) {
    Store().GetSystem().GetUnits().SetVario(1);  // knots
    Vario().SetScSilence(1.0f);
    WriteAndReload();
    DialogVarioSC& rVario = OpenVario();
    // 1.0 m/s shown in knots is about 1.944.
    EXPECT_NEAR(1.944f, Item<menu::EditFloatItem>(rVario, DialogVarioSC::itSCSilence).GetValue(), 0.01f);
    GoTo(DialogVarioSC::itSCSilence);
    // No OK follows: the step alone adds 0.1 kt, and that is written back converted to m/s.
    Keys("CS");  // +0.1 kts
    EXPECT_NEAR((1.944f + 0.1f) * 0.514444f, Vario().GetScSilence(), 0.01f);
}

TEST_F(DialogVarioSCTest, ValuesOutsideTheirListsShowBlankAndAreKept) {
    // Four values outside their lists or bounds; 2500 Hz lies far above the zero tone's 950
    // maximum.
    Vario().SetAltitudeSensor(static_cast<settings::VarioSc::AltitudeSensor>(9));
    Store().GetSystem().SetScSwitch(7);
    Vario().SetScMode(5);
    Vario().SetZeroVarioFrequency(2500);
    WriteAndReload();
    OpenVario();
    // The row highlighted on opening shows blank for sensor 9.
    EXPECT_EQ("", RowValue(2));
    GoTo(DialogVarioSC::itSCSwitch);
    EXPECT_EQ("", RowValue(2));
    GoTo(DialogVarioSC::itFilter);
    // The filter edit writes the settings, yet every out-of-range value must come through as it
    // was.
    Keys("CSCC");
    EXPECT_EQ(9, Vario().GetAltitudeSensor());
    EXPECT_EQ(7, Store().GetSystem().GetScSwitch());
    EXPECT_EQ(5, Vario().GetScMode());
    EXPECT_EQ(2500, Vario().GetZeroVarioFrequency());
    // Opening a list on such a value shows its nearest entry; cancel keeps the value.
    GoTo(DialogVarioSC::itSCMode);
    Keys("C");
    EXPECT_EQ("Speed", RowValue(2));
    Keys("X");
    EXPECT_EQ(5, Vario().GetScMode());
}

TEST_F(DialogVarioSCTest, TheAudioTestStartsOnlyWhenIdle) {
    WriteAndReload();
    OpenVario();
    GoTo(DialogVarioSC::itAudioTest);
    EXPECT_EQ("Test audio", RowValue(2));
    Keys("C");
    // OK while idle requests atmInit. Once a test is running (atmUp), OK leaves the mode alone.
    EXPECT_EQ(model::atmInit, Hub().GetAudioTestMode());
    Hub().SetAudioTestMode(model::atmUp);
    Keys("C");
    EXPECT_EQ(model::atmUp, Hub().GetAudioTestMode());
}

}  // namespace

namespace {

// Records each value the menu sends to its scale callback, in order.
class VarioScaleTest : public setuptest::SetupTest {
protected:
    VarioScaleTest() : m_callback(this, &VarioScaleTest::OnScale) {}
    void OnScale(float f) { m_afScale.push_back(f); }

    touchgfx::Callback<VarioScaleTest, float> m_callback;
    std::vector<float> m_afScale;
};

TEST_F(VarioScaleTest, ANewRangeGoesToTheDialAndTheModelAtOnce) {
    setuptest::Store().GetUser().GetVarioSc().SetRange(5.0f);
    dialog::DialogVarioSC vario;
    // The menu is opened directly, not from setup, with the callback attached before opening.
    vario.SetScaleCallback(&m_callback);
    Open(vario);
    GoTo(DialogVarioSC::itRange);
    Keys("CSC");  // 10 m/s
    // Exactly one call carries the new range, and the setting already holds it.
    ASSERT_EQ(1u, m_afScale.size());
    EXPECT_FLOAT_EQ(10.0f, m_afScale[0]);
    EXPECT_FLOAT_EQ(10.0f, setuptest::Store().GetUser().GetVarioSc().GetRange());
    // Another edit with the same range leaves the dial alone.
    GoTo(DialogVarioSC::itIntTime);
    Keys("CSC");
    EXPECT_EQ(1u, m_afScale.size());
}

}  // namespace
