// Every row of the setup menu tree in the dialog frame, in English and German, measured with
// the kit's font metrics: each menu and select box reachable from the setup menu is shown with
// every item as the current row in turn, the name fields holding the longest name the
// character wheel writes. No text may be cut by its area, by its row or by the round display.
#include "gui/src/page/MiniPageSetup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "Common/Gui/menu/TextParameterItem.h"
#include "Common/Gui/menu/support/MenuTestSupport.h"
#include "gui/support/FrontEndTest.h"
#include "gui/support/TextInk.h"
#include "support/Keys.h"

namespace {

using frontendtest::Device;
using frontendtest::FrontEndHarness;
using frontendtest::FrontEndTest;
using frontendtest::SharedDialog;
using testsupport::KEY_CCW;
using testsupport::KEY_LONG_OK;
using testsupport::KEY_OK;
using testsupport::Narrow;

class MiniPageSetupTextFitTest : public FrontEndTest {
protected:
    void TearDown() override {
        touchgfx::Texts::setLanguage(ENG);
        FrontEndTest::TearDown();
    }

    static bool ToSetupMenu(FrontEndHarness& h) {
        if (!h.RunUntilMain()) {
            return false;
        }
        h.Press(KEY_CCW);
        h.Press(KEY_OK);
        return h.Shows<MiniPageSetupView>() && Device().IsMenuMode();
    }

    // Cut texts of the rows the frame shows now.
    static void CollectFaults(const std::string& where, std::vector<std::string>& faults) {
        for (const std::string& cut : testsupport::CutTexts(SharedDialog())) {
            faults.push_back(where + ": " + cut);
        }
    }

    // Shows every item of the menu as the current row, then each menu below it.
    void Walk(FrontEndHarness& h, menu::AbstractMenu* pMenu, const std::string& path, std::vector<std::string>& faults) {
        if (pMenu == nullptr || !m_visited.insert(pMenu).second) {
            return;
        }
        std::vector<menu::AbstractMenu*> below;
        for (int16_t i = 0; i < pMenu->GetCount(); ++i) {
            menu::AbstractItem* pItem = pMenu->GetItem(i);
            if (pItem == nullptr) {
                continue;
            }
            if (pItem->GetType() == menu::mitEditText) {
                auto* pText = static_cast<menu::EditTextItem*>(pItem);
                pText->SetValue(std::string(static_cast<size_t>(std::min<int>(12, pText->GetMaxLen())), 'W').c_str());
            }
            if (pItem->GetMenu() != nullptr && pItem->GetMenu() != pMenu && !pItem->IsTitle()) {
                below.push_back(pItem->GetMenu());
            }
        }
        SharedDialog().SetDialog(pMenu);
        pMenu->MoveCurrentItem(static_cast<int16_t>(-pMenu->GetCount()));
        for (int16_t n = 0; n < pMenu->GetCount(); ++n) {
            SharedDialog().Update(0);
            h.Step(1);
            menu::AbstractItem* pCurrent = pMenu->GetCurrentItem();
            touchgfx::Unicode::UnicodeChar ach[32] = {};
            if (pCurrent != nullptr) {
                pCurrent->GetText(ach, 31);
            }
            CollectFaults(path + " > " + Narrow(std::u16string(reinterpret_cast<const char16_t*>(ach))), faults);
            const int16_t iBefore = pMenu->GetCurrentIndex();
            pMenu->MoveCurrentItem(1);
            if (pMenu->GetCurrentIndex() == iBefore) {
                break;
            }
        }
        for (menu::AbstractMenu* pBelow : below) {
            Walk(h, pBelow, path + " >>", faults);
        }
    }

    std::set<menu::AbstractMenu*> m_visited;
};

TEST_F(MiniPageSetupTextFitTest, EveryRowOfTheSetupTreeIsWholeInEnglishAndGerman) {
    FrontEndHarness h;
    ASSERT_TRUE(ToSetupMenu(h));
    page::MiniPageSetup& rPage = static_cast<MiniPageSetupView&>(h.View()).GetHostedPage();
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        touchgfx::Texts::setLanguage(lang);
        m_visited.clear();
        std::vector<std::string> faults;
        Walk(h, &rPage.GetSetupMenu(), lang == ENG ? "Setup" : "Einstellungen", faults);
        EXPECT_GT(m_visited.size(), 10u);
        EXPECT_EQ(std::vector<std::string>(), faults);
        SharedDialog().SetDialog(&rPage.GetSetupMenu());
        SharedDialog().Update(0);
        h.Step(2);
        h.Save(lang == ENG ? "text-fit-setup-en" : "text-fit-setup-de");
    }
    h.Press(KEY_LONG_OK);
}

// The pilot's and copilot's name rows (shown on a second-seat unit) with twelve W, the widest
// name the wheel writes, at every distance from the centre row.
TEST_F(MiniPageSetupTextFitTest, NameRowsShowTheLongestNameWhole) {
    FrontEndHarness h;
    ASSERT_TRUE(ToSetupMenu(h));
    menu::EditTextItem aItems[4];
    const touchgfx::TypedTextId aText[4] = {T_S_PILOT_NAME, T_S_PILOT_SURNAME, T_S_PILOT_COPILOT_NAME, T_S_PILOT_COPILOT_SURNAME};
    for (int i = 0; i < 4; ++i) {
        aItems[i].Set(aText[i], -1);
        aItems[i].SetMaxLen(12);
    }
    menutest::ListMenu names({&aItems[0], &aItems[1], &aItems[2], &aItems[3]});
    names.Title().Set(T_D_SETUP_PILOT, BITMAP_D_ICON_PILOT_21_ID);
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        touchgfx::Texts::setLanguage(lang);
        m_visited.clear();
        std::vector<std::string> faults;
        Walk(h, &names, "Pilot", faults);
        EXPECT_EQ(std::vector<std::string>(), faults);
    }
    names.MoveCurrentItem(static_cast<int16_t>(-names.GetCount()));
    names.MoveCurrentItem(1);
    SharedDialog().Update(0);
    h.Step(2);
    h.Save("text-fit-setup-names");
    page::MiniPageSetup& rPage = static_cast<MiniPageSetupView&>(h.View()).GetHostedPage();
    SharedDialog().SetDialog(&rPage.GetSetupMenu());
    h.Press(KEY_LONG_OK);
}

}  // namespace
