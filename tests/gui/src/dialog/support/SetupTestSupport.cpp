#include "gui/src/dialog/support/SetupTestSupport.h"

#include <cctype>
#include <cstdlib>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Gui/editor/AbstractLineEditor.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/menu/WidgetItem.h"
#include "support/KitResources.h"

namespace setuptest {

namespace {

dialog::Dialog& FrameInstance() {
    static dialog::Dialog s_frame;
    return s_frame;
}

core::ApplicationObjects::Objects BuildObjects() {
    return core::ApplicationObjects::Objects{&Hub(), &FrameInstance(), nullptr};
}

}  // namespace

set::Settings& Store() {
    static set::Settings s_store;
    return s_store;
}

TestHub& Hub() {
    static TestHub s_hub(&Store());
    static const bool s_bInstalled = [] {
        core::ApplicationObjects::SetBuilder(&BuildObjects);
        return true;
    }();
    (void)s_bInstalled;
    return s_hub;
}

dialog::Dialog& Frame() {
    Hub();
    return *static_cast<dialog::Dialog*>(core::ApplicationObjects::GetInstance().GetDialog());
}

void RegisterResources() {
    testsupport::RegisterKitResources();
    touchgfx::Texts::setLanguage(ENG);
}

StoredSettings::StoredSettings() : m_pStore(new set::Settings()) {
    EXPECT_TRUE(m_pStore->ReadSystem(true));
    EXPECT_TRUE(m_pStore->ReadUser(m_pStore->GetSystem().GetActiveUserIndex(), false, nullptr, true));
}

std::string Narrow(const uint16_t* pText) {
    std::string s;
    for (; pText != nullptr && *pText != 0; ++pText) {
        s += *pText > 0xFF ? '?' : static_cast<char>(*pText);
    }
    return s;
}

SetupTest::SetupTest()
    : touchgfx::Application(),
      m_dir(),
      m_hal(320, 320),
      m_screen(),
      m_keyboard(),
      m_callbackExit(this, &SetupTest::OnExit),
      m_iExits(0) {
    RegisterResources();
    set::Settings& rStore = Store();
    Hub();
    // A fresh store in the new folder: the defaults are written, then one named pilot.
    EXPECT_TRUE(rStore.InitToFactory());
    EXPECT_TRUE(rStore.ReadSystem(true));
    EXPECT_TRUE(rStore.ReadUser(0, false, nullptr, true));
    rStore.GetUser().GetPilot().SetName("JOHN");
    rStore.GetUser().GetPilot().SetSurname("DOE");
    rStore.GetSystem().GetUnits() = settings::Units();
    WriteAndReload();
    Hub().m_bSecondary = false;
    Hub().SetDemoMode(false);
    Hub().SetDemoFlarmWarning(false);
    Hub().SetAudioTestMode(model::atmIdle);

    m_hal.setListener(this);
    currentScreen = &m_screen;
    dialog::Dialog& frame = Frame();
    frame.SetExitHandler(&m_callbackExit);
    frame.SetSelectHandler(nullptr);
    frame.SetSize(320, 320);
    frame.setXY(0, 0);
    frame.setVisible(true);
    m_screen.add(frame);
    m_keyboard.setVisible(false);
}

void SetupTest::TearDown() {
    Frame().ClearDialog();
    m_keyboard.setVisible(false);
}

SetupTest::~SetupTest() {
    dialog::Dialog& frame = Frame();
    frame.SetExitHandler(nullptr);
    m_screen.remove(frame);
    currentScreen = nullptr;
    touchgfx::Texts::setLanguage(ENG);
}

void SetupTest::WriteAndReload() {
    set::Settings& rStore = Store();
    rStore.GetUser().GetPilot();
    EXPECT_TRUE(rStore.SaveSettings(true, false));
    EXPECT_TRUE(rStore.ReadSystem(true));
    EXPECT_TRUE(rStore.ReadUser(rStore.GetSystem().GetActiveUserIndex(), false, nullptr, true));
}

void SetupTest::Open(menu::AbstractMenu& rMenu) {
    Frame().SetDialog(&rMenu);
    Redraw();
}

void SetupTest::GoTo(int iRow) {
    menu::AbstractMenu* pMenu = Frame().GetDialog();
    ASSERT_NE(nullptr, pMenu);
    for (int i = 0; i < 60 && pMenu->GetCurrentIndex() != iRow; ++i) {
        Keys(pMenu->GetCurrentIndex() < iRow ? "S" : "W");
    }
    ASSERT_EQ(iRow, pMenu->GetCurrentIndex());
}

void SetupTest::OpenFromSetup(menu::AbstractMenu& rSetup, int iRow) {
    Open(rSetup);
    GoTo(iRow);
    Keys("C");
    ASSERT_NE(&rSetup, Frame().GetDialog());
}

void SetupTest::LeaveToSetupAndExit(menu::AbstractMenu& rSetup) {
    menu::AbstractMenu* pMenu = Frame().GetDialog();
    ASSERT_NE(nullptr, pMenu);
    int iExit = -1;
    for (int16_t i = 2; i < pMenu->GetCount() && iExit < 0; ++i) {
        menu::AbstractItem* pItem = pMenu->GetItem(i);
        if (pItem != nullptr && pItem->IsExit()) {
            iExit = i;
        }
    }
    ASSERT_GE(iExit, 2);
    GoTo(iExit);
    Keys("C");
    ASSERT_EQ(&rSetup, Frame().GetDialog());
    const int iExits = m_iExits;
    GoTo(rSetup.GetCount() - 3);
    Keys("C");
    ASSERT_EQ(iExits + 1, m_iExits);
}

void SetupTest::OnExit() {
    ++m_iExits;
    // As the setup page does when its menu is left.
    Store().SaveSettings(false, false);
}

void SetupTest::ActivateKeyboard(edit::AbstractLineEditor* pEditor) {
    m_keyboard.Activate(pEditor);
}

void SetupTest::DeactivateKeyboard() {
    m_keyboard.Deactivate();
}

void SetupTest::handleKeyEvent(uint8_t uiKey) {
    dialog::Dialog& frame = Frame();
    switch (uiKey) {
        case KEY_CCW:
        case KEY_CW: {
            const bool bCW = uiKey == KEY_CW;
            if (m_keyboard.isVisible()) {
                m_keyboard.HandleKnob1(bCW);
            } else {
                frame.HandleKnob1(bCW);
            }
            break;
        }
        case KEY_OK:
            if (m_keyboard.isVisible()) {
                m_keyboard.HandleOk();
            } else {
                frame.HandleOk();
            }
            break;
        case KEY_LONG_OK:
            for (int i = 0; i < 3; ++i) {
                frame.HandleExit();
            }
            break;
        case KEY_CANCEL:
            frame.HandleCancel();
            break;
        default:
            break;
    }
}

void SetupTest::Keys(const char* pchKeys) {
    int iRepeat = 0;
    for (; *pchKeys != '\0'; ++pchKeys) {
        if (std::isdigit(static_cast<unsigned char>(*pchKeys))) {
            iRepeat = iRepeat * 10 + (*pchKeys - '0');
            continue;
        }
        for (int i = 0; i < (iRepeat == 0 ? 1 : iRepeat); ++i) {
            m_hal.pressKey(static_cast<uint8_t>(*pchKeys));
            m_hal.step(1);
        }
        iRepeat = 0;
    }
    Redraw();
}

void SetupTest::Type(const char* pchText) {
    // For each character the wheel turns clockwise until it shows it, then OK moves on.
    for (; *pchText != '\0' && m_keyboard.isVisible(); ++pchText) {
        for (int iGuard = 0; iGuard < 60 && m_keyboard.GetCurrentChar() != *pchText; ++iGuard) {
            Keys("S");
        }
        ASSERT_EQ(*pchText, m_keyboard.GetCurrentChar());
        Keys("C");
    }
}

void SetupTest::Redraw() {
    m_hal.redraw();
}

std::string SetupTest::Save(const std::string& name) const {
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
    m_hal.savePng(path.c_str());
    return path;
}

std::string SetupTest::RowValue(int r) {
    return Narrow(Frame().GetRow(r).GetValueAch());
}

std::string SetupTest::RowTitle(int r) {
    return Narrow(Frame().GetRow(r).GetTitleAch());
}

}  // namespace setuptest
