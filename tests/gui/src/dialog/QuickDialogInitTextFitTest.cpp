// The start-up dialog's texts on the real front end, measured with the kit's font metrics:
// every glider of the built-in list and the longest pilot names the character wheel allows,
// in English and German. A text is whole when its glyphs lie inside its area, inside every
// container around it and inside the round display, and when it touches no other text or
// the step's icon; a summary line wider than its window scrolls far enough to show its end.
#include "gui/src/dialog/QuickDialogInit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Texts.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/GliderSimpleDataCon.h"
#include "gui/src/page/MiniPageInit.h"
#include "gui/support/FrontEndHarness.h"
#include "gui/support/TextInk.h"

namespace {

using dialog::QuickDialogInit;
using frontendtest::Device;
using frontendtest::FrontEndHarness;
using testsupport::AbsoluteInkBox;
using testsupport::InkCut;
using testsupport::Narrow;
using testsupport::ShownText;

class QuickDialogInitTextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device().ResetFlight();
        Device().SetMenuMode(false);
        m_iPolar = Device().GetSettings()->GetGlider().GetPolarIndex();
    }
    void TearDown() override {
        Device().GetSettings()->GetGlider().SetPolarIndex(m_iPolar);
        touchgfx::Texts::setLanguage(ENG);
        Device().ResetFlight();
        Device().SetMenuMode(false);
    }

    // Runs the front end until the start-up dialog shows its pilot step.
    static QuickDialogInit& OpenDialog(FrontEndHarness& h) {
        for (int i = 0; i < 400; ++i) {
            if (h.Shows<MiniPageInitView>() &&
                static_cast<MiniPageInitView&>(h.View()).GetHostedPage().GetDialogInit().GetMode() == QuickDialogInit::omPilot) {
                break;
            }
            h.Step(1);
        }
        EXPECT_TRUE(h.Shows<MiniPageInitView>());
        return static_cast<MiniPageInitView&>(h.View()).GetHostedPage().GetDialogInit();
    }

    // Texts of the dialog that are cut or touch the icon or each other; the summary lines
    // that scroll are checked against their windows instead.
    static std::vector<std::string> Faults(const QuickDialogInit& rDlg) {
        std::vector<const touchgfx::TextArea*> texts;
        testsupport::CollectShownTexts(rDlg, texts);
        std::vector<std::string> faults;
        touchgfx::Rect icon = rDlg.GetIcon().getAbsoluteRect();
        for (size_t i = 0; i < texts.size(); ++i) {
            const touchgfx::TextArea& t = *texts[i];
            const std::string name = "\"" + Narrow(ShownText(t)) + "\"";
            const bool bScrolls = (&t == &rDlg.GetInfo(0) && rDlg.GetInfoOverflow(0) > 0) ||
                                  (&t == &rDlg.GetInfo(1) && rDlg.GetInfoOverflow(1) > 0);
            const std::string cut = InkCut(t);
            if (!cut.empty() && !(bScrolls && cut == "a container")) {
                faults.push_back(name + " is cut by " + cut);
            }
            const touchgfx::Rect ink = AbsoluteInkBox(t);
            if (rDlg.GetIcon().isVisible() && ink.intersect(icon)) {
                faults.push_back(name + " touches the icon");
            }
            for (size_t k = i + 1; k < texts.size(); ++k) {
                if (ink.intersect(AbsoluteInkBox(*texts[k]))) {
                    faults.push_back(name + " touches \"" + Narrow(ShownText(*texts[k])) + "\"");
                }
            }
        }
        return faults;
    }

    int32_t m_iPolar = 0;
};

TEST_F(QuickDialogInitTextFitTest, SummaryOfEveryGliderIsWholeOrScrollsToItsEnd) {
    FrontEndHarness h;
    QuickDialogInit& rDlg = OpenDialog(h);
    const glider::GliderSimpleDataCon con;
    ASSERT_EQ(179, con.GetCount());
    struct Widest {
        int iWidth = 0;
        int32_t iPolar = 0;
    } widest;
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        touchgfx::Texts::setLanguage(lang);
        for (int32_t iPolar = -1; iPolar < con.GetCount(); ++iPolar) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", polar " << iPolar);
            Device().GetSettings()->GetGlider().SetPolarIndex(iPolar);
            rDlg.SetMode(QuickDialogInit::omInfo);
            const std::string line = Narrow(ShownText(rDlg.GetInfo(0)));
            ASSERT_EQ(iPolar < 0 ? std::string("Glider: User polar") : std::string("Glider: ") + con.GetData(iPolar)->GetName(), line);
            EXPECT_EQ(std::vector<std::string>(), Faults(rDlg));
            for (int i = 0; i < 2; ++i) {
                // The window lies in the free space right of the icon; a line that does not
                // fit moves until its end shows.
                const touchgfx::Rect window = rDlg.GetInfoWindow(i).getAbsoluteRect();
                EXPECT_GE(window.x, rDlg.GetIcon().getAbsoluteRect().right());
                EXPECT_LE(window.right(), 272);
                // (measured by advances plus a pixel, so a few pixels more than the ink needs)
                const int iOver = std::max(0, AbsoluteInkBox(rDlg.GetInfo(i)).right() - window.right());
                EXPECT_GE(rDlg.GetInfoOverflow(i), iOver) << Narrow(ShownText(rDlg.GetInfo(i)));
                EXPECT_LE(rDlg.GetInfoOverflow(i), iOver + 3) << Narrow(ShownText(rDlg.GetInfo(i)));
            }
            if (rDlg.GetInfo(0).getTextWidth() > widest.iWidth) {
                widest.iWidth = rDlg.GetInfo(0).getTextWidth();
                widest.iPolar = iPolar;
            }
        }
    }

    // The widest name scrolls: it rests at the start, moves to its end and comes back.
    touchgfx::Texts::setLanguage(ENG);
    Device().GetSettings()->GetGlider().SetPolarIndex(widest.iPolar);
    rDlg.SetMode(QuickDialogInit::omInfo);
    h.Step(2);
    h.Save("text-fit-summary-widest-start");
    const int iOver = rDlg.GetInfoOverflow(0);
    ASSERT_GT(iOver, 0);
    EXPECT_EQ(0, rDlg.GetInfoOverflow(1));
    int iMax = 0;
    bool bBack = false;
    const int iCycle = 2 * (QuickDialogInit::c_iScrollRest + iOver * QuickDialogInit::c_iScrollStep);
    for (int i = 0; i < iCycle + 2; ++i) {
        h.Step(1);
        iMax = std::max<int>(iMax, rDlg.GetInfoOffset(0));
        if (iMax == iOver && rDlg.GetInfoOffset(0) == iOver) {
            if (bBack == false && i < iCycle / 2 + 5) {
                h.Save("text-fit-summary-widest-end");
            }
        }
        bBack = bBack || (iMax == iOver && rDlg.GetInfoOffset(0) == 0);
        EXPECT_EQ(0, rDlg.GetInfoOffset(1));
    }
    EXPECT_EQ(iOver, iMax);
    EXPECT_TRUE(bBack);
}

TEST_F(QuickDialogInitTextFitTest, LongestPilotNamesAreWholeBesideTheIcon) {
    FrontEndHarness h;
    QuickDialogInit& rDlg = OpenDialog(h);
    // Twelve characters is the most the wheel writes; W is its widest letter.
    const char* const apcNames[] = {"W", "ABCDEFGHIJKL", "MMMMMMMMMMMM", "WWWWWWWWWWWW"};
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        touchgfx::Texts::setLanguage(lang);
        for (const char* pcName : apcNames) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", " << pcName);
            rDlg.SetName(pcName);
            rDlg.SetValue(pcName);
            EXPECT_EQ(std::vector<std::string>(), Faults(rDlg));
        }
    }
    h.Step(2);
    h.Save("text-fit-pilot-longest");
}

}  // namespace
