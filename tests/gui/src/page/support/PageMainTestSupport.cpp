/*
 * Support code for the pagemaintest fixture. It reaches the shared device's settings, reads the
 * active user's profile file, writes a FlarmNet file, and adds or clears traffic.
 * MainPageTest::SetUp resets the navbox and indicator state before it builds a fresh
 * FrontEndHarness and moves it to the main page. Press and Keys queue keys and run one frame each.
 * CountNear compares pixels after reducing both the target and the display to the same 5-6-5
 * channels.
 */
#include "gui/src/page/support/PageMainTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Common/Gui/dialog/AbstractDialog.h"
#include "Common/Gui/menu/AbstractMenu.h"
#include "gui/src/common/ApplicationObjects.h"
#include "gui/src/page/MiniPageViews.h"

namespace pagemaintest {

set::AbstractSettings& Settings() {
    return *frontendtest::Device().GetSettings();
}

settings::Indicators& Indicators0() {
    return Settings().GetUser().GetIndicators(0);
}

settings::NavBoxes& NavBoxes() {
    return Settings().GetUser().GetNavboxes();
}

namespace {

std::string UserFilePath() {
    char acPath[64];
    // The file name comes from the active user index: index 3 gives "internal/USERS/3.user".
    std::snprintf(acPath, sizeof acPath, "internal/USERS/%u.user", unsigned(Settings().GetSystem().GetActiveUserIndex()));
    return acPath;
}

// Field of a FlarmNet line: the text padded with blanks to its width.
std::string Field(const char* pcText, size_t uiWidth) {
    // A null text counts as empty. resize pads with blanks or cuts to the width, so "ASK21" at
    // width 7 becomes "ASK21  ".
    std::string s(pcText != nullptr ? pcText : "");
    s.resize(uiWidth, ' ');
    return s;
}

}  // namespace

std::vector<uint8_t> ReadUserFile() {
    std::ifstream in(UserFilePath(), std::ios::binary);
    // An absent file leaves the stream failed, so the iterators yield nothing and the vector is
    // empty.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ReadUserFile(set::User& rUser) {
    const std::vector<uint8_t> image = ReadUserFile();
    // Only an image of exactly c_uiSize bytes is decoded. A shorter, longer or missing file
    // returns false and leaves rUser untouched.
    if (image.size() != set::User::c_uiSize) {
        return false;
    }
    rUser.Decode(image.data());
    return true;
}

void WriteFlarmNet(const std::vector<FlarmNetLine>& lines) {
    std::filesystem::create_directories("internal/FLARM");
    std::ofstream out("internal/FLARM/FLARM.FLN", std::ios::binary | std::ios::trunc);
    // A header line of six zeros comes before the records.
    out << "000000\n";
    for (const FlarmNetLine& l : lines) {
        char acId[8];
        std::snprintf(acId, sizeof acId, "%06X", unsigned(l.uiId));
        // Each record has 6 + 21 + 21 + 21 + 7 + 3 + 7 = 86 characters, the third field always
        // blank. Each character is then written as two hex digits, 172 per line, in the order the
        // lines are given.
        const std::string decoded = std::string(acId) + Field(l.pcPilot, 21) + Field("", 21) + Field(l.pcType, 21) +
                                    Field(l.pcRegistration, 7) + Field(l.pcCallsign, 3) + Field(l.pcFrequency, 7);
        for (unsigned char c : decoded) {
            char acHex[3];
            std::snprintf(acHex, sizeof acHex, "%02X", unsigned(c));
            out << acHex;
        }
        out << '\n';
    }
}

void AddTraffic(uint32_t uiId) {
    model::AbstractModel::PFLAA p;
    p.m_uiId = uiId;
    p.m_iNorthRel = 500;
    p.m_iEastRel = 300;
    p.m_iVerticalRel = 50;
    p.m_iAircraftType = 1;
    frontendtest::Device().SetFlarmObject(&p);
}

void ClearTraffic() {
    model::AbstractModel& rModel = frontendtest::Device();
    // At most 100 ageing steps. The loop stops early once the table is empty.
    for (int i = 0; i < 100 && rModel.GetFlarmObjectsCount() > 0; ++i) {
        rModel.UpdateFlarmItemAge();
    }
}

void MainPageTest::SetUp() {
    frontendtest::TestDeviceModel& rDevice = frontendtest::Device();
    rDevice.ResetFlight();
    rDevice.SetSCMode(false);
    rDevice.SetSelectedNavbox(0);
    // The count and needle are reset for both the false and true variants of the indicator set.
    Indicators0().SetNumberOfNavBox(2, false);
    Indicators0().SetNumberOfNavBox(2, true);
    Indicators0().SetNeedle(0, false);
    Indicators0().SetNeedle(0, true);
    NavBoxes().Initialize();

    // A new harness for each test, so the frames and keys of one test do not carry into the next.
    m_pHarness.reset(new frontendtest::FrontEndHarness());
    // The start-up screen first, then straight on to the main page.
    m_pHarness->Step(1);
    m_pHarness->App().Navigate(1);
    m_pHarness->Step(2);
    ASSERT_TRUE(m_pHarness->Shows<MiniPageMainView>());
}

void MainPageTest::TearDown() {
    m_pHarness.reset();
}

page::MiniPageMain& MainPageTest::Page() {
    // A failed cast records a test failure when the harness shows another page.
    page::MiniPageMain* pPage = dynamic_cast<page::MiniPageMain*>(m_pHarness->Page());
    EXPECT_NE(nullptr, pPage);
    return *pPage;
}

dialog::AbstractDialog& MainPageTest::Frame() {
    return frontendtest::SharedDialog();
}

void MainPageTest::Press(uint8_t uiKey) {
    m_pHarness->Queue(uiKey);
    m_pHarness->Step(1);
}

void MainPageTest::Keys(const char* pcKeys) {
    for (const char* p = pcKeys; *p != '\0'; ++p) {
        Press(static_cast<uint8_t>(*p));
    }
}

void MainPageTest::OpenInFrame(menu::AbstractMenu& rMenu) {
    dialog::AbstractDialog& rFrame = Frame();
    // As the pages do when they open a menu.
    View().ShowWind(false);
    rFrame.SetDialog(&rMenu);
    rFrame.setVisible(true);
    // Update(0) and invalidate make the menu draw in the frame run by the next Step.
    rFrame.Update(0);
    rFrame.invalidate();
    m_pHarness->Step(1);
}

int MainPageTest::CountNear(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, int tol) const {
    const uint16_t c = frontendtest::Rgb(r, g, b);
    // The target goes through the same RGB565 rounding as the display, then each channel is scaled
    // to 0 to 255. A full 5-bit red of 31 becomes 255 and a 6-bit green of 32 becomes 129.
    const int cr = ((c >> 11) & 0x1F) * 255 / 31;
    const int cg = ((c >> 5) & 0x3F) * 255 / 63;
    const int cb = (c & 0x1F) * 255 / 31;
    int n = 0;
    // The area is clipped to the 320 x 320 display, so parts of the rectangle outside it count
    // nothing.
    for (int yy = std::max(0, y); yy < std::min(320, y + h); ++yy) {
        for (int xx = std::max(0, x); xx < std::min(320, x + w); ++xx) {
            const uint16_t p = m_pHarness->Pixel(xx, yy);
            const int pr = ((p >> 11) & 0x1F) * 255 / 31;
            const int pg = ((p >> 5) & 0x3F) * 255 / 63;
            const int pb = (p & 0x1F) * 255 / 31;
            n += std::abs(pr - cr) <= tol && std::abs(pg - cg) <= tol && std::abs(pb - cb) <= tol ? 1 : 0;
        }
    }
    return n;
}

}  // namespace pagemaintest
