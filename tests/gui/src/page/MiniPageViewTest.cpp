/*
 * Tests how MiniPageScreen hosts one page, using RecordingPage as the hosted page. RecordingPage
 * logs every input it gets as a short token and returns m_bConsume, so a test sees both what
 * reached the page and what the screen does with a key the page declines. The fixture creates the
 * application objects before the screen through its ObjectsFirst base. Only Build runs
 * setupScreen, and TearDown tears down only when Build ran. The tests cover the root container's
 * child order, where the page sits, key routing past the FLARM overlay and the character wheel,
 * update pacing, and what tearDown detaches from the shared dialog frame and overlay.
 */
#include "gui/src/page/MiniPageView.h"

#include <string>
#include <vector>

#include <images/BitmapDatabase.hpp>
#include <gtest/gtest.h>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/editor/EditorContainer.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "gui/src/page/MiniPageViews.h"
#include "gui/src/widget/WidgetFlarmWarning.h"
#include "gui/support/FrontEndHarness.h"

namespace {

// A page that notes the keys it is offered and what the screen looked like when activated.
class RecordingPage : public page::AbstractMiniPage {
public:
    // Each handler appends its token and a blank through Note, so a clockwise knob step adds "k+
    // ". A whole sequence reads like "k+ k- ok ".
    bool HandleKnob1(bool bCW) override { return Note(bCW ? "k+" : "k-"); }
    bool HandleKnob2(bool bCW) override { return Note(bCW ? "k2+" : "k2-"); }
    bool HandleOk() override { return Note("ok"); }
    bool HandleLongPressOk() override { return Note("long"); }
    bool HandleCancel() override { return Note("cancel"); }
    bool HandleF1() override { return Note("f1"); }
    bool HandleF2() override { return Note("f2"); }
    // Counts UpdateUI calls, so a test can see how many of the screen's updates reached the page.
    void UpdateUI() override { ++m_iUI; }
    // Records IsActive at the moment Activate runs. The setup test expects true, which shows the
    // screen marks the page active before it calls Activate.
    void Activate() override {
        m_bActivated = true;
        m_bWasActive = IsActive();
    }
    // The screen places the page from this value: true gives 320 x 340 at (0, 0), false gives 320
    // x 320 at (0, 10).
    bool IsFullscreen() const override { return m_bFullscreen; }

    std::string m_keys;
    // The value every handler returns. Set it to false to see whether the screen consumes a key
    // itself or passes it on.
    bool m_bConsume = true;
    bool m_bFullscreen = true;
    bool m_bActivated = false;
    bool m_bWasActive = false;
    int m_iUI = 0;

private:
    // Always appends, even when the key is declined, so m_keys lists every key offered to the page
    // and not only the handled ones.
    bool Note(const char* pc) {
        m_keys += pc;
        m_keys += ' ';
        return m_bConsume;
    }
};

typedef MiniPageScreen<RecordingPage> RecordingScreen;

// A menu with no items: GetItem returns null for any index. It serves as dialog content without
// needing real rows.
class EmptyMenu : public menu::AbstractMenu {
public:
    menu::AbstractItem* GetItem(int16_t) override { return nullptr; }
};

// Walks the sibling list from the first child. Its order is the drawing order, so index 0 is drawn
// at the bottom.
std::vector<const touchgfx::Drawable*> Children(const touchgfx::Container& c) {
    std::vector<const touchgfx::Drawable*> out;
    for (const touchgfx::Drawable* d = c.getFirstChild(); d != nullptr; d = d->getNextSibling()) {
        out.push_back(d);
    }
    return out;
}

// The application objects exist before the screen is built.
struct ObjectsFirst {
    // Base classes are built before members, so Device() runs before m_screen is constructed.
    ObjectsFirst() { frontendtest::Device(); }
};

class MiniPageViewTest : public ::testing::Test, private ObjectsFirst {
protected:
    // Skips tearDownScreen when Build never ran, or when a test already tore the screen down and
    // cleared m_bSetUp.
    void TearDown() override {
        if (m_bSetUp) {
            m_screen.tearDownScreen();
        }
    }
    void Build() {
        m_screen.setupScreen();
        m_bSetUp = true;
    }
    RecordingPage& Page() { return m_screen.GetHostedPage(); }

    RecordingScreen m_screen;
    bool m_bSetUp = false;
};

TEST_F(MiniPageViewTest, SetupPutsEverythingInDrawingOrder) {
    dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();
    widget::WidgetFlarmWarning& rWarning = frontendtest::SharedFlarmWarning();
    // Made visible before Build so the test can check that setup hides the shared frame again.
    rDialog.setVisible(true);
    Build();

    const std::vector<const touchgfx::Drawable*> children = Children(m_screen.getRootContainer());
    // Children in order: 0 background box, 1 page, 2 cover, 3 vario dial, 4 unchecked, 5 to 4 +
    // uiNotice the notice parts, then the FLARM overlay and the mask on top. That gives 7 +
    // uiNotice in all.
    const size_t uiNotice = 2 + MiniPageView::c_uiNoticeLines;  // rim, background and the lines
    ASSERT_EQ(7u + uiNotice, children.size());
    EXPECT_EQ(&Page(), children[1]);
    // The cover of the page under a notice, hidden, beneath the dial.
    EXPECT_FALSE(children[2]->isVisible());
    EXPECT_EQ(touchgfx::Rect(0, 0, 320, 320), children[2]->getRect());
    EXPECT_EQ(&m_screen.GetVario(), children[3]);
    for (size_t ui = 5; ui < 5 + uiNotice; ++ui) {
        EXPECT_FALSE(children[ui]->isVisible()) << "the message box, hidden, under the overlay";
    }
    EXPECT_EQ(&rWarning, children[5 + uiNotice]);  // the overlay under the mask
    const touchgfx::Image* pMask = dynamic_cast<const touchgfx::Image*>(children[6 + uiNotice]);
    ASSERT_NE(nullptr, pMask);
    EXPECT_EQ(BITMAP_SIMBACKGROUND_ID, pMask->getBitmap().getId());
    EXPECT_EQ(touchgfx::Rect(0, 0, 320, 320), pMask->getRect());
    const touchgfx::Box* pBg = dynamic_cast<const touchgfx::Box*>(children[0]);
    ASSERT_NE(nullptr, pBg);
    EXPECT_EQ(touchgfx::Rect(0, 0, 320, 320), pBg->getRect());
    EXPECT_EQ(m_screen.GetColor(31, 51, 62), pBg->getColor());

    // The shared frame lies inside the page, hidden; the overlay is hidden.
    EXPECT_EQ(&Page(), rDialog.getParent());
    EXPECT_FALSE(rDialog.isVisible());
    EXPECT_FALSE(rWarning.isVisible());
    EXPECT_FALSE(m_screen.IsKeyboardActive());
    EXPECT_TRUE(m_screen.IsWindVisible());

    // Full-screen page: 320 x 340 at (0, 0), active before it is activated.
    EXPECT_EQ(touchgfx::Rect(0, 0, 320, 340), Page().getRect());
    EXPECT_TRUE(Page().m_bActivated);
    EXPECT_TRUE(Page().m_bWasActive);
    EXPECT_EQ(m_screen.GetPage(), &Page());
    EXPECT_EQ(320, RecordingScreen::GetTotalW());
    EXPECT_EQ(340, RecordingScreen::GetTotalH());
}

TEST_F(MiniPageViewTest, PageThatIsNotFullscreenSitsTenPixelsLower) {
    Page().m_bFullscreen = false;
    Build();
    EXPECT_EQ(touchgfx::Rect(0, 10, 320, 320), Page().getRect());
}

TEST_F(MiniPageViewTest, KeysGoToThePageFirst) {
    Build();
    // 'S', 'w', 'C' and key 159 reach the page as "k+", "k-", "ok" and "long", in that order.
    EXPECT_TRUE(m_screen.ManageKey('S'));
    EXPECT_TRUE(m_screen.ManageKey('w'));
    EXPECT_TRUE(m_screen.ManageKey('C'));
    EXPECT_TRUE(m_screen.ManageKey(159));
    EXPECT_TRUE(m_screen.HandleKnob2(true));
    EXPECT_TRUE(m_screen.HandleCancel());
    EXPECT_TRUE(m_screen.HandleF1());
    EXPECT_TRUE(m_screen.HandleF2());
    EXPECT_EQ("k+ k- ok long k2+ cancel f1 f2 ", Page().m_keys);

    // What the page leaves goes on; the simulator keys never stop at the screen.
    Page().m_bConsume = false;
    // With the page declining, each of these returns false, so the screen does not consume any of
    // them itself.
    EXPECT_FALSE(m_screen.ManageKey('S'));
    EXPECT_FALSE(m_screen.ManageKey('8'));
    EXPECT_FALSE(m_screen.ManageKey('1'));
    EXPECT_FALSE(m_screen.ManageKey('+'));
}

TEST_F(MiniPageViewTest, FlarmWarningSwallowsKnobStepsButNotOk) {
    Build();
    m_screen.ShowFlarmWarning();
    ASSERT_TRUE(m_screen.IsFlarmWarningVisable());
    EXPECT_EQ(touchgfx::Rect(0, 0, 320, 320), frontendtest::SharedFlarmWarning().getRect());
    Page().m_bConsume = false;
    // While the overlay is up, knob steps 'S' and 'W' return true without reaching the page. 'C'
    // and 'V' still reach it as "ok" and "long" and return false, because the page declines them.
    EXPECT_TRUE(m_screen.ManageKey('S'));  // consumed: no page change
    EXPECT_TRUE(m_screen.ManageKey('W'));
    EXPECT_FALSE(m_screen.ManageKey('C'));
    EXPECT_FALSE(m_screen.ManageKey('V'));
    EXPECT_EQ("ok long ", Page().m_keys);

    m_screen.HideFlarmWarning();
    EXPECT_FALSE(m_screen.IsFlarmWarningVisable());
    // Once the overlay is hidden, 'S' reaches the page again as "k+" and returns false, because
    // m_bConsume is still false.
    EXPECT_FALSE(m_screen.ManageKey('S'));
    EXPECT_EQ("ok long k+ ", Page().m_keys);
}

TEST_F(MiniPageViewTest, OpenCharacterWheelTakesKnobAndOk) {
    Build();
    edit::EditorText* pEditor = edit::EditorContainer::GetInstance().GetEditorText();
    pEditor->SetMaxLength(8);
    pEditor->SetValue("AB");
    // The editor must be active with a value before ActivateKeyboard, so the wheel has a text to
    // write into.
    pEditor->SetActive(true, false);
    m_screen.ActivateKeyboard(pEditor);
    ASSERT_TRUE(m_screen.IsKeyboardActive());

    const char chBefore = pEditor->GetChar();
    EXPECT_TRUE(m_screen.ManageKey('S'));
    EXPECT_NE(chBefore, pEditor->GetChar());  // the wheel wrote the next character
    // 'C' is taken by the wheel and never reaches the page, while 'V' and Cancel still do. That is
    // why m_keys holds only "long cancel ".
    EXPECT_TRUE(m_screen.ManageKey('C'));
    EXPECT_TRUE(m_screen.ManageKey('V'));  // long OK still reaches the page
    EXPECT_TRUE(m_screen.HandleCancel());
    EXPECT_EQ("long cancel ", Page().m_keys);

    m_screen.DeactivateKeyboard();
    // The editor is deactivated after the keyboard so the next 'S' is routed to the page as a knob
    // step.
    pEditor->SetActive(false, false);
    EXPECT_FALSE(m_screen.IsKeyboardActive());
    EXPECT_TRUE(m_screen.ManageKey('S'));
    EXPECT_EQ("long cancel k+ ", Page().m_keys);
}

TEST_F(MiniPageViewTest, UpdateReachesThePageWithTheClock) {
    Build();
    // Three updates 5 ms apart produce two UpdateUI calls.
    m_screen.Update(1000);
    m_screen.Update(1005);
    m_screen.Update(1010);
    EXPECT_EQ(2, Page().m_iUI);  // the page's 10 ms interval
}

TEST_F(MiniPageViewTest, TearDownLeavesNothingOfThePageInTheSharedObjects) {
    dialog::AbstractDialog& rDialog = frontendtest::SharedDialog();
    widget::WidgetFlarmWarning& rWarning = frontendtest::SharedFlarmWarning();
    Build();
    m_screen.ShowFlarmWarning();

    // The page opens its menu with an exit handler.
    EmptyMenu menu;
    bool bExited = false;
    struct ExitNote {
        void Exit() { *m_pb = true; }
        bool* m_pb;
    } note{&bExited};
    // The handler writes through note into bExited. It only flips if the shared frame still runs
    // this handler later.
    touchgfx::Callback<ExitNote, void, void> onExit(&note, &ExitNote::Exit);
    rDialog.SetDialog(&menu);
    rDialog.SetExitHandler(&onExit);
    rDialog.setVisible(true);

    // Torn down by hand; clearing m_bSetUp keeps the fixture's TearDown from tearing down a second
    // time.
    m_screen.tearDownScreen();
    m_bSetUp = false;
    EXPECT_EQ(nullptr, m_screen.GetPage());
    EXPECT_EQ(nullptr, rDialog.getParent());
    EXPECT_EQ(nullptr, rWarning.getParent());
    EXPECT_EQ(nullptr, m_screen.getRootContainer().getFirstChild());
    // Page has no children left after teardown, so the shared dialog frame is no longer among
    // them.
    EXPECT_EQ(nullptr, Page().getFirstChild());
    EXPECT_FALSE(rDialog.isVisible());
    EXPECT_EQ(nullptr, rDialog.GetDialog());
    // After teardown the frame holds no menu, so Update has nothing to draw.
    rDialog.Update(0);  // no menu: nothing to draw

    // The next screen starts from a clean frame: a top-level exit there runs only its own handler.
    EmptyMenu other;
    rDialog.SetDialog(&other);
    // A top-level exit on the new content must not call the handler set before teardown. bExited
    // stays false only if tearDown dropped it.
    rDialog.HandleExit();
    EXPECT_FALSE(bExited);
    // Leaves the shared frame without this test's local menu and the overlay hidden for the tests
    // that follow.
    rDialog.ClearDialog();
    rWarning.Hide();
}

}  // namespace
