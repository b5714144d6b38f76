/*
 * Tests the start-up sequence QuickDialogInit, which goes through the pilot, elevation, QNH and
 * info steps to done, one step for each OK or cancel. Init exposes the dialog's protected text
 * buffers and widgets so tests can read what is shown. The fixture resets the shared quicktest hub
 * and settings before building a fresh dialog on the display, and TearDown clears the voice
 * playlist so announcements do not carry into the next test. Look redraws, saves a picture and
 * requires minimum counts of green and light pixels in two fixed areas.
 */
#include "gui/src/dialog/QuickDialogInit.h"

#include <string>

#include <gtest/gtest.h>
#include <texts/TextKeysAndLanguages.hpp>

#include "Common/Application/AbstractVoiceAnnouncement.h"
#include "Common/Application/GliderSimpleDataCon.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "gui/src/dialog/support/QuickDialogTestSupport.h"

namespace {

using dialog::QuickDialogInit;
using quicktest::Hub;
using quicktest::Narrow;
using quicktest::Settings;

// The start-up dialog with its texts readable.
class Init : public QuickDialogInit {
public:
    // Narrow turns the dialog's wide-character buffers into std::string for comparison.
    std::string Value() const { return Narrow(m_achValue); }
    std::string Name() const { return Narrow(m_achName); }
    std::string Unit() const { return Narrow(m_achUnit); }
    std::string Info(int i) const { return Narrow(m_achInfo[i]); }
    touchgfx::TypedTextId Title() const { return m_txtTitle.getTypedText().getId(); }
    bool ValueShown() const { return m_txtValue.isVisible(); }
    bool NameShown() const { return m_txtName.isVisible(); }
    bool InfoShown() const { return m_txtInfo[0].isVisible() && m_txtInfo[1].isVisible(); }
    int16_t ValueY() const { return m_txtValue.getY(); }
};

// The voice announcement queued at position i of the hub's playlist.
int16_t Announced(int i) {
    return Hub().GetVoice()->GetPlayListEntry(i);
}

class QuickDialogInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before construction because constructing the dialog changes shared state,
        // such as clearing the initial-setup-finished flag.
        quicktest::Reset();
        m_pDlg.reset(new Init());
        m_display.Add(*m_pDlg);
    }
    void TearDown() override {
        // The dialog is taken off the display before it is destroyed, so the display holds no
        // pointer to a freed widget.
        m_display.Remove(*m_pDlg);
        m_pDlg.reset();
        Hub().GetVoice()->ClearPlayList();
    }

    // Every OK must report itself handled, even in the done state.
    void Ok(int n) {
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(m_pDlg->HandleOk());
        }
    }
    void Knob(int n, bool bCW) {
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(m_pDlg->HandleKnob1(bCW));
        }
    }
    void Look(const char* pcName) {
        m_display.Redraw();
        m_display.Save(pcName);
        EXPECT_GT(m_display.Count(15, 95, 296, 35, quicktest::IsGreen), 30) << pcName;
        EXPECT_GT(m_display.Count(43, 143, 32, 32, quicktest::IsLight), 20) << pcName;
    }

    quicktest::Display m_display;
    std::unique_ptr<Init> m_pDlg;
};

TEST_F(QuickDialogInitTest, BuiltHiddenWithTheSetupNotFinished) {
    // Although the flag is set, constructing the dialog clears it again.
    Hub().SetInitialSetupFinished(true);
    Init dlg;
    EXPECT_FALSE(Hub().IsInitialSetupFinished());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(QuickDialogInit::omInit, dlg.GetMode());
    EXPECT_EQ(0, dlg.GetPilotId());
    // Nothing happens before the sequence is opened.
    EXPECT_TRUE(dlg.HandleOk());
    EXPECT_EQ(QuickDialogInit::omInit, dlg.GetMode());
}

TEST_F(QuickDialogInitTest, ShowOpensThePilotStepAndStartsTheValuesAfresh) {
    Settings().GetSystem().SetMc(2.0f);
    Settings().GetSystem().SetBugs(0.15f);
    Settings().GetSystem().SetQnh(990.0f);
    Settings().GetSystem().SetElevationOffset(35.0f);
    Hub().SetAltitude(412.0f);
    // Show resets MacCready, bugs and elevation offset to 0 and QNH to 1013.25, takes the
    // elevation from the measured altitude (412), and announces the pilot choice.
    m_pDlg->Show();
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_TRUE(Hub().IsMenuMode());
    EXPECT_EQ(QuickDialogInit::omPilot, m_pDlg->GetMode());
    EXPECT_EQ(T_D_INIT_SELECT_PILOT, m_pDlg->Title());
    EXPECT_EQ("Berger", m_pDlg->Value());
    EXPECT_EQ("Anna", m_pDlg->Name());
    EXPECT_TRUE(m_pDlg->NameShown());
    EXPECT_EQ(QuickDialogInit::c_iSurnameY, m_pDlg->ValueY());
    EXPECT_EQ(AbstractVoiceAnnouncement::cSelectPilot, Announced(0));

    EXPECT_FLOAT_EQ(412.0f, Hub().GetElevation());
    EXPECT_FLOAT_EQ(0.0f, Settings().GetSystem().GetMc());
    EXPECT_FLOAT_EQ(0.0f, Settings().GetSystem().GetBugs());
    EXPECT_FLOAT_EQ(1013.25f, Hub().GetQNH(true));
    EXPECT_FLOAT_EQ(0.0f, Settings().GetSystem().GetElevationOffset());
    Look("init-pilot");
}

TEST_F(QuickDialogInitTest, RecorderRunningKeepsQnhMacCreadyBugsAndOffset) {
    Settings().GetSystem().SetMc(2.0f);
    Settings().GetSystem().SetBugs(0.15f);
    Settings().GetSystem().SetQnh(990.0f);
    Settings().GetSystem().SetElevationOffset(35.0f);
    Hub().SetLogger(&quicktest::Logger());
    // While the recorder is running, the first OK keeps every earlier value.
    quicktest::Logger().SetRunning(true);
    Hub().SetAltitude(412.0f);
    m_pDlg->Show();
    Ok(1);
    EXPECT_FLOAT_EQ(412.0f, Hub().GetElevation());
    EXPECT_FLOAT_EQ(2.0f, Settings().GetSystem().GetMc());
    EXPECT_FLOAT_EQ(0.15f, Settings().GetSystem().GetBugs());
    EXPECT_FLOAT_EQ(990.0f, Hub().GetQNH(true));
    EXPECT_FLOAT_EQ(35.0f, Settings().GetSystem().GetElevationOffset());

    // A recorder that is not recording does not protect them.
    quicktest::Logger().SetRunning(false);
    m_pDlg->InitValues();
    EXPECT_FLOAT_EQ(0.0f, Settings().GetSystem().GetMc());
    EXPECT_FLOAT_EQ(1013.25f, Hub().GetQNH(true));
}

TEST_F(QuickDialogInitTest, PilotKnobWrapsBothWays) {
    m_pDlg->Show();
    Knob(1, true);  // clockwise from the first: the last
    // With three users, the knob's clockwise step counts down with wrap: 0 to 2, then back to 0
    // anticlockwise, then 1 and 2, and the second knob's clockwise step goes from 2 to 1.
    EXPECT_EQ(2, m_pDlg->GetPilotId());
    EXPECT_EQ("Fink", m_pDlg->Value());
    EXPECT_EQ("Eva", m_pDlg->Name());
    Knob(1, false);  // anticlockwise from the last: the first
    EXPECT_EQ(0, m_pDlg->GetPilotId());
    Knob(2, false);
    EXPECT_EQ(2, m_pDlg->GetPilotId());
    EXPECT_TRUE(m_pDlg->HandleKnob2(true));  // one step, also on the second knob
    EXPECT_EQ(1, m_pDlg->GetPilotId());
    EXPECT_EQ("Dorn", m_pDlg->Value());
    EXPECT_EQ("Carl", m_pDlg->Name());
}

TEST_F(QuickDialogInitTest, EmptyUserListStaysOnTheFirstEntry) {
    // With no users, the knob leaves the id at 0 and the value empty, and four OKs still reach
    // done with user 0 active.
    Settings().m_users.clear();
    m_pDlg->Show();
    Knob(1, true);
    Knob(1, false);
    EXPECT_EQ(0, m_pDlg->GetPilotId());
    EXPECT_EQ("", m_pDlg->Value());
    Ok(4);
    EXPECT_EQ(QuickDialogInit::omDone, m_pDlg->GetMode());
    EXPECT_EQ(0, Settings().GetSystem().GetActiveUserIndex());
}

TEST_F(QuickDialogInitTest, ElevationStepsByOneUnitWithinItsLimits) {
    struct Case {
        uint8_t uiUnit;  // altitude unit option: 0 metres, 1 feet
        float fAltitude;
        int iSteps;  // positive clockwise, on the second knob tens
        bool bKnob2;
        const char* pcValue;
        const char* pcUnit;
    };
    // Traced: 244 m plus 3 steps gives 247 and minus 2 on the second knob gives 224 (tens). 1995 m
    // and 2000 m both stop at 2000, and 3 m drops to 0. In feet, 244 m shows as about 800, so +4
    // gives 804 and +3 tens gives 830; 1828 m stops at 6000 ft.
    const Case aCases[] = {
        {0, 244.0f, 3, false, "247", "m"},  {0, 244.0f, -2, true, "224", "m"},
        {0, 1995.0f, 1, true, "2000", "m"}, {0, 2000.0f, 1, false, "2000", "m"},
        {0, 3.0f, -1, true, "0", "m"},      {1, 244.0f, 4, false, "804", "ft"},
        {1, 244.0f, 3, true, "830", "ft"},  {1, 1828.0f, 5, true, "6000", "ft"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(::testing::Message() << "unit " << int(c.uiUnit) << " from " << c.fAltitude << " steps " << c.iSteps);
        quicktest::Reset();
        Settings().GetSystem().GetUnits().SetAltitude(c.uiUnit);
        Hub().SetAltitude(c.fAltitude);
        Init dlg;
        dlg.Show();
        dlg.HandleOk();
        ASSERT_EQ(QuickDialogInit::omElevation, dlg.GetMode());
        EXPECT_EQ(T_D_INIT_SET_ELEVATION, dlg.Title());
        EXPECT_EQ(c.pcUnit, dlg.Unit());
        EXPECT_FALSE(dlg.NameShown());
        // Without the first-name line, the value sits at y 112 instead of c_iSurnameY.
        EXPECT_EQ(112, dlg.ValueY());
        for (int i = 0; i < (c.iSteps < 0 ? -c.iSteps : c.iSteps); ++i) {
            EXPECT_TRUE(c.bKnob2 ? dlg.HandleKnob2(c.iSteps > 0) : dlg.HandleKnob1(c.iSteps > 0));
        }
        EXPECT_EQ(c.pcValue, dlg.Value());
        // The hub's elevation, converted to the chosen unit, must match the shown value, so each
        // step is stored and not only drawn.
        EXPECT_NEAR(std::stof(c.pcValue), Hub().Convert(Hub().GetElevation(), model::ucAltitude, true), 0.01f);
    }
}

TEST_F(QuickDialogInitTest, ElevationSetAboveTheMeasuredAltitudeRaisesTheQnh) {
    Hub().SetAltitude(0.0f);
    m_pDlg->Show();
    Ok(1);
    EXPECT_EQ(AbstractVoiceAnnouncement::cSetElevation, Announced(0));
    Look("init-elevation");
    for (int i = 0; i < 10; ++i) {
        m_pDlg->HandleKnob2(true);
    }
    EXPECT_EQ("100", m_pDlg->Value());
    Hub().GetVoice()->ClearPlayList();
    Ok(1);
    EXPECT_EQ(QuickDialogInit::omQNH, m_pDlg->GetMode());
    EXPECT_EQ(T_D_INIT_SET_QNH, m_pDlg->Title());
    EXPECT_EQ(AbstractVoiceAnnouncement::cSetQNH, Announced(0));
    EXPECT_EQ("hPa", m_pDlg->Unit());
    // An elevation 100 m above the measured altitude raises QNH by about 11.95 hPa, to about 1025
    // as shown.
    EXPECT_NEAR(1013.25f + 11.95f, Hub().GetQNH(true), 0.2f);
    EXPECT_EQ("1025", m_pDlg->Value());
    Look("init-qnh");

    // 950..1050 hPa here, one hPa per step.
    m_pDlg->HandleKnob1(true);
    EXPECT_EQ("1026", m_pDlg->Value());
    for (int i = 0; i < 5; ++i) {
        m_pDlg->HandleKnob2(true);
    }
    // The second knob's steps stop at 1050, and further down at 950.
    EXPECT_FLOAT_EQ(1050.0f, Hub().GetQNH(true));
    for (int i = 0; i < 15; ++i) {
        m_pDlg->HandleKnob2(false);
    }
    EXPECT_FLOAT_EQ(950.0f, Hub().GetQNH(true));
}

TEST_F(QuickDialogInitTest, QnhInInchesOfMercury) {
    Settings().GetSystem().GetUnits().SetPressure(1);
    m_pDlg->Show();
    Ok(2);
    // In inches of mercury the value shows two decimals, starting from 29.92; the second knob
    // reaches 31.00 and 28.05 in the asserted steps.
    EXPECT_EQ("29.92", m_pDlg->Value());
    for (int i = 0; i < 10; ++i) {
        m_pDlg->HandleKnob2(true);
    }
    EXPECT_FLOAT_EQ(31.0f, Hub().GetQNH(false));
    EXPECT_EQ("31.00", m_pDlg->Value());
    for (int i = 0; i < 20; ++i) {
        m_pDlg->HandleKnob2(false);
    }
    EXPECT_FLOAT_EQ(28.05f, Hub().GetQNH(false));
}

TEST_F(QuickDialogInitTest, InfoShowsGliderAndReserve) {
    const glider::GliderSimpleDataCon con;
    struct Case {
        int32_t iPolar;
        uint8_t uiAltUnit;
        std::string sGlider;
        const char* pcReserve;
    };
    const Case aCases[] = {
        {3, 0, std::string("Glider: ") + con.GetData(3)->GetName(), "Reserve: 300m"},
        {-1, 0, "Glider: User polar", "Reserve: 300m"},
        {200, 1, "Glider: ---", "Reserve: 984ft"},
        {con.GetCount(), 0, "Glider: ---", "Reserve: 300m"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.sGlider);
        quicktest::Reset();
        Settings().GetGlider().SetPolarIndex(c.iPolar);
        Settings().GetSystem().GetUnits().SetAltitude(c.uiAltUnit);
        Init dlg;
        m_display.Add(dlg);
        dlg.Show();
        dlg.HandleOk();
        dlg.HandleOk();
        dlg.HandleOk();
        ASSERT_EQ(QuickDialogInit::omInfo, dlg.GetMode());
        EXPECT_EQ(T_D_INIT_INFO, dlg.Title());
        // Only the first 29 characters of the expected line are compared.
        EXPECT_EQ(c.sGlider.substr(0, 29), dlg.Info(0));
        EXPECT_EQ(c.pcReserve, dlg.Info(1));
        EXPECT_TRUE(dlg.InfoShown());
        EXPECT_FALSE(dlg.ValueShown());
        if (c.iPolar == 3) {
            m_display.Redraw();
            m_display.Save("init-info");
            EXPECT_GT(m_display.Count(100, 130, 140, 64, quicktest::IsLight), 60);
        }
        m_display.Remove(dlg);
    }
}

TEST_F(QuickDialogInitTest, LastOkSavesOnceAndStaysOpen) {
    Settings().m_fLoadedRange = 8.0f;
    m_pDlg->Show();
    Knob(1, false);  // Carl Dorn
    // The first three OKs reach the info step without saving or finishing the setup.
    Ok(3);
    EXPECT_EQ(0, Settings().m_iSaves);
    EXPECT_FALSE(Hub().IsInitialSetupFinished());
    // The fourth OK makes user 1 active, reads and loads that user once, saves once, leaves menu
    // mode, and takes the vario scale from the loaded range of 8.
    Ok(1);
    EXPECT_EQ(QuickDialogInit::omDone, m_pDlg->GetMode());
    EXPECT_EQ(1, Settings().GetSystem().GetActiveUserIndex());
    EXPECT_EQ(1, Settings().m_iLastReadUser);
    EXPECT_EQ(1, Hub().m_iUserDbLoads);
    EXPECT_EQ(1, Settings().m_iSaves);
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_FLOAT_EQ(8.0f, Hub().GetVarioScale());
    EXPECT_TRUE(Hub().IsInitialSetupFinished());

    // Done: it stays visible and never closes itself; further keys change nothing.
    EXPECT_TRUE(m_pDlg->isVisible());
    uint32_t uiTime = 5000;
    for (int i = 0; i < 10; ++i, uiTime += 1000) {
        m_pDlg->Update(uiTime);
    }
    EXPECT_TRUE(m_pDlg->isVisible());
    // After done, OK and cancel are still consumed, but nothing is saved again.
    Ok(2);
    EXPECT_TRUE(m_pDlg->HandleCancel());
    EXPECT_EQ(1, Settings().m_iSaves);
    EXPECT_EQ(QuickDialogInit::omDone, m_pDlg->GetMode());
}

TEST_F(QuickDialogInitTest, CancelAdvancesLikeOk) {
    m_pDlg->Show();
    // Each cancel advances one step, as OK does, and the fourth one finishes with a single save.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m_pDlg->HandleCancel());
    }
    EXPECT_EQ(QuickDialogInit::omDone, m_pDlg->GetMode());
    EXPECT_EQ(1, Settings().m_iSaves);
    // Confirmed without turning: the first entry of the list.
    EXPECT_EQ(0, Settings().GetSystem().GetActiveUserIndex());
}

TEST_F(QuickDialogInitTest, SecondaryUnitFinishesAtThePilotStep) {
    Hub().m_bSecondary = true;
    m_pDlg->Show();
    // Two anticlockwise steps go from 0 to 2; on a secondary unit, the pilot step's OK finishes
    // the sequence.
    Knob(2, false);
    Ok(1);
    EXPECT_EQ(QuickDialogInit::omDone, m_pDlg->GetMode());
    EXPECT_EQ(2, Settings().GetSystem().GetActiveUserIndex());
    EXPECT_EQ(1, Settings().m_iSaves);
    EXPECT_TRUE(Hub().IsInitialSetupFinished());
}

TEST_F(QuickDialogInitTest, NeverClosesItselfAndFollowsASetupFinishedElsewhere) {
    m_pDlg->Show();
    uint32_t uiTime = 1000;
    for (int i = 0; i < 8; ++i, uiTime += 1000) {
        m_pDlg->Update(uiTime);
        EXPECT_TRUE(m_pDlg->isVisible());
        EXPECT_EQ(QuickDialogInit::omPilot, m_pDlg->GetMode());
    }
    Hub().SetInitialSetupFinished(true);
    // Once the hub reports the setup finished, the next Update jumps to done.
    m_pDlg->Update(uiTime);
    EXPECT_EQ(QuickDialogInit::omDone, m_pDlg->GetMode());
    EXPECT_TRUE(m_pDlg->isVisible());
    // Finished elsewhere: nothing is saved here.
    EXPECT_EQ(0, Settings().m_iSaves);
}

TEST_F(QuickDialogInitTest, HideSavesUnlessToldNotTo) {
    m_pDlg->Show();
    // Hide(false) closes without saving, leaves menu mode and returns to omInit; the default Hide
    // saves once.
    m_pDlg->Hide(false);
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_FALSE(Hub().IsMenuMode());
    EXPECT_EQ(QuickDialogInit::omInit, m_pDlg->GetMode());
    EXPECT_EQ(0, Settings().m_iSaves);
    m_pDlg->Show();
    m_pDlg->Hide();
    EXPECT_EQ(1, Settings().m_iSaves);
    EXPECT_EQ(QuickDialogInit::omInit, m_pDlg->GetMode());
}

}  // namespace
