/*
 * Tests the start-up page: its layout, the once-a-second counter, the pilot dialog on the ground,
 * the flying restart without a dialog, the language taken from the locale, and that an inactive
 * page does not count. InitPage only exposes the page's protected drawables for checking. Every
 * fixture test starts from reset shared quicktest state with a 320 by 340 active page on a test
 * display. Teardown detaches the page and puts the global text language back to English, because
 * some tests change it.
 */
#include "gui/src/page/MiniPageInit.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "gui/src/dialog/support/QuickDialogTestSupport.h"

namespace {

using dialog::QuickDialogInit;
using page::MiniPageInit;
using quicktest::Hub;
using quicktest::Settings;

// The start-up page with its drawables readable.
class InitPage : public MiniPageInit {
public:
    // Converts the page's wide firmware string to a narrow std::string so it can be compared with
    // a literal.
    std::string Firmware() const { return quicktest::Narrow(m_acFw); }
    const touchgfx::Image& LogoBase() const { return m_imgLogoBase; }
    const touchgfx::Image& Logo() const { return m_imgLogo; }
    const touchgfx::TextArea& FlyWith() const { return m_txtFlyWith; }
    const touchgfx::TextArea& Fw() const { return m_txtFw; }
};

class MiniPageInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        quicktest::Reset();
        m_pPage.reset(new InitPage());
        // The page is 320 wide, so its horizontal centre is at 160, which the layout checks below
        // use.
        m_pPage->SetSize(320, 340);
        m_pPage->setXY(0, 0);
        m_pPage->SetActive(true);
        m_display.Add(*m_pPage);
    }
    void TearDown() override {
        m_display.Remove(*m_pPage);
        m_pPage.reset();
        // The text language is global to touchgfx, so a test that switches it would otherwise leak
        // into later tests.
        touchgfx::Texts::setLanguage(ENG);
    }

    // The screen's clock runs on; the page redraws once a second of it.
    void Second() {
        // Each call adds 56 steps of 18 ms, which is 1008 ms, just over one second, so the page
        // counts exactly once per call.
        for (int i = 0; i < 56; ++i) {
            m_uiMs += 18;
            m_pPage->Update(m_uiMs);
        }
    }

    quicktest::Display m_display;
    std::unique_ptr<InitPage> m_pPage;
    // Starts at one 18 ms step, so the first update has a nonzero time.
    uint32_t m_uiMs = 18;
};

TEST_F(MiniPageInitTest, ShowsEmblemWordmarkAndFirmware) {
    EXPECT_EQ("FW: 1.0.B6", m_pPage->Firmware());
    // The emblem base starts left of the page edge and is cut off there.
    EXPECT_EQ(-45, m_pPage->LogoBase().getX());
    EXPECT_EQ(160 - m_pPage->LogoBase().getHeight() / 2, m_pPage->LogoBase().getY());
    EXPECT_EQ(150, m_pPage->LogoBase().getAlpha());
    EXPECT_EQ(160, m_pPage->Logo().getX() + m_pPage->Logo().getWidth() / 2);
    EXPECT_EQ(160, m_pPage->Logo().getY() + m_pPage->Logo().getHeight() / 2);
    EXPECT_EQ(touchgfx::Rect(0, 185, 320, 20), m_pPage->FlyWith().getRect());
    EXPECT_EQ(touchgfx::Rect(0, 285, 320, 20), m_pPage->Fw().getRect());
    EXPECT_EQ(220, m_pPage->Fw().getAlpha());

    // The page is updated once before the redraw, so the saved image shows the page after its
    // first update.
    m_pPage->Update(m_uiMs);
    m_display.Redraw();
    m_display.Save("startup-page-alone");
    // White "Fly with Quenmark" and firmware texts, the light wordmark in the middle.
    EXPECT_GT(m_display.Count(40, 185, 240, 20, quicktest::IsLight), 40);
    EXPECT_GT(m_display.Count(100, 285, 120, 20, quicktest::IsLight), 10);
    EXPECT_GT(m_display.Count(59, 137, 202, 47, quicktest::IsLight), 200);
}

TEST_F(MiniPageInitTest, OnTheGroundTheDialogOpensOnTheFourthUpdate) {
    // The first update runs at once.
    m_pPage->Update(m_uiMs);
    EXPECT_EQ(1, m_pPage->GetCounter());
    // The first update sets the counter to 1, and the next two seconds take it to 2 and 3 while
    // the dialog stays closed.
    for (int i = 2; i <= 3; ++i) {
        Second();
        EXPECT_EQ(i, m_pPage->GetCounter());
        EXPECT_FALSE(m_pPage->GetDialogInit().isVisible());
        EXPECT_TRUE(m_pPage->HandleKnob1(true));  // the knob cannot leave the page
        EXPECT_FALSE(m_pPage->HandleOk());
    }
    EXPECT_EQ(MiniPageInit::omInit, m_pPage->GetMode());
    Second();
    EXPECT_EQ(5, m_pPage->GetCounter());
    EXPECT_EQ(MiniPageInit::omFinished, m_pPage->GetMode());
    EXPECT_TRUE(m_pPage->GetDialogInit().isVisible());
    EXPECT_EQ(QuickDialogInit::omPilot, m_pPage->GetDialogInit().GetMode());
    EXPECT_FALSE(m_pPage->Logo().isVisible());
    EXPECT_TRUE(Hub().IsMenuMode());
    EXPECT_TRUE(Hub().IsIntroFinished());
    EXPECT_FALSE(m_pPage->IsFinished());
    m_display.Redraw();
    m_display.Save("startup-page-dialog-alone");

    // Keys go to the dialog while it is open.
    EXPECT_TRUE(m_pPage->HandleKnob1(true));
    EXPECT_EQ(2, m_pPage->GetDialogInit().GetPilotId());
    // The first three OKs move on within the dialog; only the fourth finishes the page and saves
    // the settings once.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_pPage->HandleOk());
        EXPECT_FALSE(m_pPage->IsFinished());
    }
    EXPECT_TRUE(m_pPage->HandleOk());
    EXPECT_TRUE(m_pPage->IsFinished());
    EXPECT_EQ(1, Settings().m_iSaves);
    // Later updates never open it again.
    Second();
    Second();
    EXPECT_EQ(QuickDialogInit::omDone, m_pPage->GetDialogInit().GetMode());
}

TEST_F(MiniPageInitTest, FlyingRestartFinishesWithoutDialog) {
    // The flying state and a pilot range of 10 are set before the first update. Four updates then
    // finish the page with no dialog and no save.
    Hub().SetFlying(true);
    Settings().GetUser().GetVarioSc().SetRange(10.0f);
    m_pPage->Update(m_uiMs);
    Second();
    Second();
    EXPECT_FALSE(m_pPage->IsFinished());
    Second();
    EXPECT_TRUE(m_pPage->IsFinished());
    EXPECT_EQ(MiniPageInit::omFinished, m_pPage->GetMode());
    EXPECT_FALSE(m_pPage->GetDialogInit().isVisible());
    EXPECT_TRUE(Hub().IsInitialSetupFinished());
    EXPECT_FALSE(Hub().IsMenuMode());
    // The dial takes the pilot's range, not the hub's default.
    EXPECT_FLOAT_EQ(10.0f, Hub().GetVarioScale());
    EXPECT_EQ(0, Settings().m_iSaves);
}

TEST_F(MiniPageInitTest, LanguageFromTheLocaleOnTheFourthUpdate) {
    struct Case {
        settings::Locale::TranslationLanguage eLocale;
        touchgfx::LanguageId before;
        touchgfx::LanguageId after;
    };
    // German and English switch the language away from the one set before. Norwegian Bokmal and
    // any language keep it.
    const Case aCases[] = {
        {settings::Locale::German, 0, 1},
        {settings::Locale::English, 1, 0},
        {settings::Locale::NorwegianBokmal, 0, 0},
        {settings::Locale::NorwegianBokmal, 1, 1},
        {settings::Locale::AnyLanguage, 1, 1},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(::testing::Message() << "locale " << c.eLocale << " from " << int(c.before));
        quicktest::Reset();
        Settings().GetSystem().GetLocale().SetLanguage(c.eLocale);
        touchgfx::Texts::setLanguage(c.before);
        // This page is not on the display, and its times are a whole second apart, so each update
        // counts once.
        InitPage page;
        page.SetSize(320, 340);
        page.SetActive(true);
        page.Update(1000);
        page.Update(2000);
        page.Update(3000);
        // Three updates leave the language as it was; the locale is applied only on the fourth.
        EXPECT_EQ(c.before, touchgfx::Texts::getLanguage());
        page.Update(4000);
        EXPECT_EQ(c.after, touchgfx::Texts::getLanguage());
    }
}

TEST_F(MiniPageInitTest, InactivePageDoesNotCount) {
    m_pPage->SetActive(false);
    // Four seconds pass between the two updates, yet an inactive page keeps its counter at 0.
    m_pPage->Update(1000);
    m_pPage->Update(5000);
    EXPECT_EQ(0, m_pPage->GetCounter());
}

}  // namespace
