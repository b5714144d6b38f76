/*
 * Tests the quick pop-up alone on a test display, with the hub and settings from the quick-dialog
 * support. A subclass reads the shown title, value and unit. OK walks the six steps and then
 * closes. Each knob step is stored at once within its limits; QNH can be shown in inches of
 * mercury. The volume step follows the speed-command mode, the pop-up closes by itself after three
 * refreshes without a change, cancel keeps what was written, and the pop-up can also open at
 * MacCready.
 */
#include "gui/src/dialog/QuickDialogVolume.h"

#include <string>

#include <gtest/gtest.h>
#include <texts/TextKeysAndLanguages.hpp>

#include "gui/src/dialog/support/QuickDialogTestSupport.h"

namespace {

using dialog::QuickDialogVolume;
using quicktest::Hub;
using quicktest::Narrow;
using quicktest::Settings;

// The quick dialog with its texts readable.
class Volume : public QuickDialogVolume {
public:
    // Value and Unit turn the dialog's value and unit buffers into std::string through Narrow, so
    // they compare with plain literals.
    std::string Value() const { return Narrow(m_achValue); }
    std::string Unit() const { return Narrow(m_achUnit); }
    touchgfx::TypedTextId Title() const { return m_txtTitle.getTypedText().getId(); }
    bool TextHidden() const { return !m_txtText.isVisible(); }
};

class QuickDialogVolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts the hub and settings back to their starting values; adding the dialog to the
        // display lets Redraw draw it.
        quicktest::Reset();
        m_display.Add(m_dlg);
    }
    void TearDown() override { m_display.Remove(m_dlg); }

    // One refresh of the pop-up (the main page drives it at 1000 ms).
    void Refresh() {
        // The clock starts at 10000 and moves 1000 per call; the closing test counts these calls.
        m_uiNow += 1000;
        m_dlg.Update(m_uiNow);
    }
    // OK until the given step is shown.
    void GoTo(QuickDialogVolume::Mode eMode) {
        // Always opens at the volume step, so qmVolume needs no OK and qmBrightnes needs five.
        m_dlg.Show(true);
        while (m_dlg.GetMode() != eMode) {
            m_dlg.HandleOk();
        }
    }

    quicktest::Display m_display;
    Volume m_dlg;
    uint32_t m_uiNow = 10000;
};

TEST_F(QuickDialogVolumeTest, OkStepsThroughTheSixValuesAndCloses) {
    Settings().SetVarioVolume(40);
    Settings().GetSystem().SetMc(1.5f);
    Settings().SetBallast(60.0f);
    Settings().GetSystem().SetBugs(0.1f);
    Settings().GetSystem().SetQnh(1008.0f);
    Settings().GetSystem().SetBrightness(70);
    EXPECT_FALSE(m_dlg.isVisible());

    struct Step {
        QuickDialogVolume::Mode eMode;
        touchgfx::TypedTextId uiTitle;
        const char* pcValue;
        const char* pcUnit;
        const char* pcPng;
    };
    // Bugs of 0.1 shows as 10 percent, and MacCready keeps one decimal while the other values show
    // none.
    const Step aSteps[] = {
        {QuickDialogVolume::qmVolume, T_D_POPUP_VOLUME, "40", "%", "quick-volume"},
        {QuickDialogVolume::qmMC, T_D_POPUP_MACCREADY, "1.5", "m/s", "quick-maccready"},
        {QuickDialogVolume::qmBallast, T_D_POPUP_BALLAST, "60", "kg", "quick-ballast"},
        {QuickDialogVolume::qmBugs, T_D_POPUP_BUGS, "10", "%", "quick-bugs"},
        {QuickDialogVolume::qmQNH, T_D_POPUP_QNH, "1008", "hPa", "quick-qnh"},
        {QuickDialogVolume::qmBrightnes, T_D_POPUP_BRIGHTNESS, "70", "%", "quick-brightness"},
    };
    m_dlg.Show(true);
    for (const Step& s : aSteps) {
        SCOPED_TRACE(s.pcPng);
        EXPECT_TRUE(m_dlg.isVisible());
        EXPECT_TRUE(Hub().IsMenuMode());
        EXPECT_EQ(s.eMode, m_dlg.GetMode());
        EXPECT_EQ(s.uiTitle, m_dlg.Title());
        EXPECT_EQ(s.pcValue, m_dlg.Value());
        EXPECT_EQ(s.pcUnit, m_dlg.Unit());
        // Every one of the six steps keeps the extra text line hidden.
        EXPECT_TRUE(m_dlg.TextHidden());

        m_display.Redraw();
        m_display.Save(s.pcPng);
        // The mask darkens the corner; the green title, the white value and the light icon
        // lie on the dark panel.
        EXPECT_LT(m_display.At(3, 3).r + m_display.At(3, 3).g + m_display.At(3, 3).b, 60);
        EXPECT_GT(m_display.Count(15, 95, 296, 35, quicktest::IsGreen), 30);
        EXPECT_GT(m_display.Count(60, 125, 210, 60, quicktest::IsLight), 60);
        EXPECT_GT(m_display.Count(43, 143, 32, 32, quicktest::IsLight), 20);
        // After the sixth step this OK closes the pop-up.
        EXPECT_TRUE(m_dlg.HandleOk());
    }
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(QuickDialogVolume::qmIdle, m_dlg.GetMode());
    EXPECT_FALSE(Hub().IsMenuMode());
    // Nothing changed, every value was stored as it was.
    EXPECT_EQ(40, Hub().GetVarioVolume());
    EXPECT_NEAR(1.5f, Hub().GetMacCready(false), 1e-4f);
    EXPECT_EQ(70, Hub().GetBrightness());
}

TEST_F(QuickDialogVolumeTest, EveryKnobStepIsWrittenAtOnceWithinTheRange) {
    struct Case {
        QuickDialogVolume::Mode eMode;
        int iSteps;  // positive clockwise
        float fExpected;
        const char* pcValue;
    };
    // Starting values: volume 50, MacCready 0, ballast 0, bugs 0, QNH 1013.25, brightness 50.
    const Case aCases[] = {
        {QuickDialogVolume::qmVolume, 3, 65.0f, "65"},
        {QuickDialogVolume::qmVolume, 20, 100.0f, "100"},
        {QuickDialogVolume::qmVolume, -20, 0.0f, "0"},
        {QuickDialogVolume::qmMC, 3, 0.3f, "0.3"},
        {QuickDialogVolume::qmMC, -2, 0.0f, "0.0"},
        {QuickDialogVolume::qmMC, 60, 5.0f, "5.0"},
        {QuickDialogVolume::qmBallast, 4, 20.0f, "20"},
        {QuickDialogVolume::qmBallast, 60, 250.0f, "250"},
        {QuickDialogVolume::qmBugs, 7, 7.0f, "7"},
        {QuickDialogVolume::qmBugs, 40, 25.0f, "25"},
        {QuickDialogVolume::qmQNH, 2, 1015.25f, "1015"},
        {QuickDialogVolume::qmQNH, -200, 900.0f, "900"},
        {QuickDialogVolume::qmBrightnes, -20, 5.0f, "5"},
        {QuickDialogVolume::qmBrightnes, 20, 100.0f, "100"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.eMode << " steps " << c.iSteps);
        // Each case starts again from the starting values, not from where the previous case left
        // them.
        quicktest::Reset();
        GoTo(c.eMode);
        // Taken after GoTo, because opening itself stores once, so only knob steps are counted.
        const int iSyncs = Hub().m_iSyncs;
        for (int i = 0; i < (c.iSteps < 0 ? -c.iSteps : c.iSteps); ++i) {
            EXPECT_TRUE(m_dlg.HandleKnob1(c.iSteps > 0));
        }
        // Each step is stored on its own, also the ones the limit stopped.
        EXPECT_EQ(iSyncs + (c.iSteps < 0 ? -c.iSteps : c.iSteps), Hub().m_iSyncs);
        EXPECT_EQ(c.pcValue, m_dlg.Value());
        float fModel = 0.0f;
        switch (c.eMode) {
            case QuickDialogVolume::qmVolume: fModel = Hub().GetVarioVolume(); break;
            case QuickDialogVolume::qmMC: fModel = Hub().GetMacCready(false); break;
            case QuickDialogVolume::qmBallast: fModel = Hub().GetBallast(false); break;
            case QuickDialogVolume::qmBugs: fModel = Hub().GetBugs(); break;
            case QuickDialogVolume::qmQNH: fModel = Hub().GetQNH(false); break;
            case QuickDialogVolume::qmBrightnes: fModel = Hub().GetBrightness(); break;
            default: break;
        }
        EXPECT_NEAR(c.fExpected, fModel, 1e-3f);
        // Closed so that the next GoTo opens afresh at the volume.
        m_dlg.Hide();
    }
}

TEST_F(QuickDialogVolumeTest, QnhInInchesOfMercuryShowsTwoDecimalsAndStepsByOneHectopascal) {
    // Unit 1 shows 1013.25 hPa as "29.92".
    Settings().GetSystem().GetUnits().SetPressure(1);
    GoTo(QuickDialogVolume::qmQNH);
    EXPECT_EQ("29.92", m_dlg.Value());
    // GetQNH(false) gives the shown unit and GetQNH(true) gives hPa, so one step is 1 hPa
    // converted into the shown unit.
    const float fStep = Hub().Convert(1.0f, model::ucPressure, true);
    const float fStart = Hub().GetQNH(false);
    m_dlg.HandleKnob1(true);
    EXPECT_NEAR(fStart + fStep, Hub().GetQNH(false), 1e-4f);
    EXPECT_NEAR(1014.25f, Hub().GetQNH(true), 0.01f);

    // 150 more steps go past 1100 hPa and stop there; 250 steps down stop at 900 hPa.
    for (int i = 0; i < 150; ++i) {
        m_dlg.HandleKnob1(true);
    }
    EXPECT_NEAR(1100.0f, Hub().GetQNH(true), 0.01f);
    EXPECT_EQ("32.48", m_dlg.Value());
    for (int i = 0; i < 250; ++i) {
        m_dlg.HandleKnob1(false);
    }
    EXPECT_NEAR(900.0f, Hub().GetQNH(true), 0.01f);
    EXPECT_EQ("26.58", m_dlg.Value());
}

TEST_F(QuickDialogVolumeTest, VolumeGoesToTheModeCurrentWhenStored) {
    Settings().SetVarioVolume(30);
    Settings().SetScVolume(70);
    m_dlg.Show(true);
    EXPECT_EQ(T_D_POPUP_VOLUME, m_dlg.Title());
    EXPECT_EQ("30", m_dlg.Value());

    // The speed-command mode starts while the vario volume is shown.
    Hub().SetSCMode(true);
    m_dlg.HandleKnob1(true);
    EXPECT_EQ(35, Hub().GetScVolume());
    EXPECT_EQ(30, Hub().GetVarioVolume());
    m_dlg.Hide();

    // Opened in speed-command mode the step shows the SC volume and its own title.
    m_dlg.Show(true);
    EXPECT_EQ(T_D_POPUP_VOLUME_SC, m_dlg.Title());
    EXPECT_EQ("35", m_dlg.Value());
}

TEST_F(QuickDialogVolumeTest, ClosesOnTheThirdRefreshAfterTheLastChange) {
    GoTo(QuickDialogVolume::qmMC);
    Refresh();
    Refresh();
    // Turning the knob starts the count of refreshes again, so two more refreshes leave the pop-up
    // open and the third closes it.
    m_dlg.HandleKnob1(true);  // the count starts again
    Refresh();
    Refresh();
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_TRUE(Hub().IsMenuMode());
    Refresh();
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_EQ(QuickDialogVolume::qmIdle, m_dlg.GetMode());
    // Kept: no undo.
    EXPECT_NEAR(0.1f, Hub().GetMacCready(false), 1e-4f);

    // Closed in the middle of the sequence, the next opening starts at the volume.
    m_dlg.Show(true);
    EXPECT_EQ(QuickDialogVolume::qmVolume, m_dlg.GetMode());
    EXPECT_TRUE(m_dlg.isVisible());
}

TEST_F(QuickDialogVolumeTest, CancelClosesAndKeepsWhatWasWritten) {
    GoTo(QuickDialogVolume::qmBugs);
    m_dlg.HandleKnob1(true);
    m_dlg.HandleKnob1(true);
    EXPECT_TRUE(m_dlg.HandleCancel());
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_EQ(QuickDialogVolume::qmIdle, m_dlg.GetMode());
    // Two steps from 0 gave 2.
    EXPECT_EQ(2, Hub().GetBugs());

    // Idle, the knob is answered and changes nothing.
    EXPECT_TRUE(m_dlg.HandleKnob1(true));
    EXPECT_EQ(2, Hub().GetBugs());
    EXPECT_FALSE(m_dlg.isVisible());
}

TEST_F(QuickDialogVolumeTest, ShowWithoutStartOpensAtMacCready) {
    const int iSyncs = Hub().m_iSyncs;
    // Opening without the start goes straight to MacCready and stores once, showing "0.0" from the
    // starting value 0.
    m_dlg.Show(false);
    EXPECT_EQ(QuickDialogVolume::qmMC, m_dlg.GetMode());
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_TRUE(Hub().IsMenuMode());
    EXPECT_EQ(iSyncs + 1, Hub().m_iSyncs);
    EXPECT_EQ("0.0", m_dlg.Value());
}

}  // namespace
