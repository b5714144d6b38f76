#include "gui/src/page/AbstractMiniPage.h"

#include "Common/Gui/dialog/AbstractDialog.h"
#include "gui/src/common/ApplicationObjects.h"

namespace page {

AbstractMiniPage::AbstractMiniPage()
    : widget::AbstractWidget(), m_bActive(false), m_pDialog(core::ApplicationObjects::GetInstance().GetDialog()) {
    // Pages show the screen's background unless they add the box back themselves.
    remove(m_background);
    SetRefreshInterval(10);
}

AbstractMiniPage::~AbstractMiniPage() = default;

void AbstractMiniPage::Update(uint32_t uiTime) {
    if (m_bActive) {
        widget::AbstractWidget::Update(uiTime);
    }
}

bool AbstractMiniPage::HandleKnob1(bool) {
    return false;
}

bool AbstractMiniPage::HandleKnob2(bool) {
    return true;
}

bool AbstractMiniPage::HandleOk() {
    return false;
}

bool AbstractMiniPage::HandleLongPressOk() {
    return false;
}

bool AbstractMiniPage::HandleCancel() {
    return false;
}

bool AbstractMiniPage::HandleF1() {
    return true;
}

bool AbstractMiniPage::HandleF2() {
    return true;
}

void AbstractMiniPage::InitUI() {}

void AbstractMiniPage::Activate() {}

void AbstractMiniPage::ShowScArc(bool) {}

bool AbstractMiniPage::IsScArcVisible() const {
    return false;
}

int AbstractMiniPage::GetPreferredWidth() const {
    return 0;
}

bool AbstractMiniPage::IsFullscreen() const {
    return true;
}

void AbstractMiniPage::MakeLayout() {}

bool AbstractMiniPage::IsMenuMode() const {
    return m_pDialog != nullptr && m_pDialog->isVisible();
}

void AbstractMiniPage::AddMissingFixCross(touchgfx::Line (&aLine)[2], touchgfx::AbstractPainter& painter) {
    for (touchgfx::Line& line : aLine) {
        line.setPosition(0, 0, 320, 320);
        line.setLineWidth(5);
        line.setPainter(painter);
        line.setVisible(false);
        add(line);
    }
    aLine[0].setLine(60, 60, 260, 260);
    aLine[1].setLine(60, 260, 260, 60);
}

}  // namespace page
