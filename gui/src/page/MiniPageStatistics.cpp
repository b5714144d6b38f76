/*
 * Builds a page with two labelled values, the take-off time and the flight duration, over top and
 * bottom mask images. The constructor adds the widgets with placeholder texts, and MakeLayout
 * places them. UpdateUI runs once a second and writes new values into the wildcard buffers. Once
 * the model reports no flight, it asks the front end to show the position again.
 */
#include "gui/src/page/MiniPageStatistics.h"

#include <cstdint>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Format.h"
#include "gui/src/common/FrontendApplication.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

MiniPageStatistics::MiniPageStatistics()
    : AbstractMiniPage(), m_painter(0, 255), m_achDurValue(), m_achTOValue() {
    m_imgMaskTop.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
    m_imgMaskTop.setXY(0, 0);
    add(m_imgMaskTop);

    m_imgMaskBottom.setBitmap(touchgfx::Bitmap(BITMAP_W_BOTTOM_MASK_ID));
    m_imgMaskBottom.setXY(0, 200);
    add(m_imgMaskBottom);

    m_txtTitle.setTypedText(touchgfx::TypedText(T_P_STAT_TITLE));
    m_txtTitle.setColor(GetColor(255, 255, 255));
    m_txtTitle.setAlpha(180);
    add(m_txtTitle);

    const touchgfx::colortype green = GetColor(0, 233, 60);
    const touchgfx::colortype white = GetColor(255, 255, 255);

    m_txtDur.setTypedText(touchgfx::TypedText(T_P_STAT_DURATION));
    m_txtDur.setColor(green);
    add(m_txtDur);

    // Nine characters fit the buffer: the eight of the placeholder plus the terminator.
    touchgfx::Unicode::strncpy(m_achDurValue, "--:--:--", 9);
    m_txtDurValue.setTypedText(touchgfx::TypedText(T_NAVBOX_NORMAL_VALUE));
    m_txtDurValue.setColor(white);
    m_txtDurValue.setWildcard(m_achDurValue);
    add(m_txtDurValue);

    m_txtTO.setTypedText(touchgfx::TypedText(T_P_STAT_TAKEOFF));
    m_txtTO.setColor(green);
    add(m_txtTO);

    touchgfx::Unicode::strncpy(m_achTOValue, "--:--:--", 9);
    m_txtTOValue.setTypedText(touchgfx::TypedText(T_NAVBOX_NORMAL_VALUE));
    m_txtTOValue.setColor(white);
    m_txtTOValue.setWildcard(m_achTOValue);
    add(m_txtTOValue);

    SetRefreshInterval(1000);
}

MiniPageStatistics::~MiniPageStatistics() = default;

bool MiniPageStatistics::HandleOk() {
    return false;
}

void MiniPageStatistics::InitUI() {
    AbstractMiniPage::InitUI();
    MakeLayout();
}

void MiniPageStatistics::MakeLayout() {
    // Both masks are centred horizontally on x 160.
    m_imgMaskTop.setXY(static_cast<int16_t>(160 - m_imgMaskTop.getWidth() / 2), 30);
    m_imgMaskBottom.setXY(static_cast<int16_t>(160 - m_imgMaskBottom.getWidth() / 2), 240);
    m_imgTitle.setXY(150, 38);
    m_imgTitle.setAlpha(114);
    m_txtTitle.setPosition(58, 45, 200, 60);
    m_txtTO.setPosition(60, 83, 80, 30);
    m_txtTOValue.setPosition(0, 95, 260, 60);
    m_txtDur.setPosition(60, 163, 80, 30);
    m_txtDurValue.setPosition(0, 175, 260, 60);
}

void MiniPageStatistics::UpdateUI() {
    // Without a model nothing is updated and the placeholders stay.
    if (m_pModel == nullptr) {
        return;
    }
    MiniPageView* pView = CurrentView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("Stat.");
        pView->ShowWind(false);
    }
    if (!m_pModel->IsFlying()) {
        // Landed: the logbook page takes the position again.
        ShowPageAgain();
    }

    int32_t iTime = m_pModel->GetFlightTime();
    // A negative flight time is shown as zero.
    if (iTime < 0) {
        iTime = 0;
    }
    // Only hours and minutes are shown, so 3725 s gives 01:02. The 9-character buffer holds this
    // text and its terminator.
    touchgfx::Unicode::snprintf(m_achDurValue, 9, "%02d:%02d", iTime / 3600, (iTime % 3600) / 60);
    m_txtDurValue.invalidate();

    // The text from FormatSecs is cut to fit the 9-character buffer.
    touchgfx::Unicode::strncpy(m_achTOValue, common::FormatSecs(m_pModel->GetTakeoffTime(), false, true), 9);
    m_txtTOValue.invalidate();
}

}  // namespace page
