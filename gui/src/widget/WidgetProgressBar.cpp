/*
 * Draws a value as a green horizontal line over a mask image. The range comes from SetMinMaxRange,
 * and Update turns a value into the line's end x and invalidates the widget. The timed hooks
 * UpdateUI and UpdateCritical do nothing, so the bar moves only when Update is called.
 */
#include "gui/src/widget/WidgetProgressBar.h"

#include <cmath>

#include <images/BitmapDatabase.hpp>
#include <touchgfx/Bitmap.hpp>

namespace widget {

namespace {
// The line's canvas; the line starts at x 3 on the middle row.
const int16_t c_iLineWidth = 127;
const int16_t c_iLineHeight = 10;
const float c_fLineX = 3.0f;
const float c_fLineY = 4.0f;
}  // namespace

// The base's background is removed. The line is added after the mask so it is drawn on top of it.
WidgetProgressBar::WidgetProgressBar() : m_fMinValue(0.0f), m_fMaxValue(1.0f) {
    SetRefreshInterval(1000);
    remove(m_background);
    add(m_imgMask);
    add(m_progressLine);
}

WidgetProgressBar::~WidgetProgressBar() = default;

void WidgetProgressBar::InitUI() {
    touchgfx::Bitmap::cache(BITMAP_W_PROGRESS_BAR_MASK_ID);
    m_imgMask.setBitmap(touchgfx::Bitmap(BITMAP_W_PROGRESS_BAR_MASK_ID));
    m_imgMask.setXY(0, 0);
    setHeight(8);

    m_painterLine.setColor(GetColor(0, 233, 60));
    m_painterLine.setAlpha(255);
    // The canvas width set here is the iW that Update reads, so changing it rescales the bar.
    m_progressLine.setPosition(0, 0, c_iLineWidth, c_iLineHeight);
    m_progressLine.setLineWidth(7);
    m_progressLine.setLineEndingStyle(1);
    m_progressLine.setPainter(m_painterLine);
    // A zero-length line at the origin, so the bar shows nothing until the first Update.
    m_progressLine.setLine(0, 0, 0, 0);
}

void WidgetProgressBar::UpdateUI() {}

void WidgetProgressBar::UpdateCritical() {}

void WidgetProgressBar::SetMinMaxRange(float fMin, float fMax) {
    m_fMinValue = fMin;
    m_fMaxValue = fMax;
}

void WidgetProgressBar::Update(float fVal) {
    const int iW = m_progressLine.getWidth();
    int iEndX = 3;
    if (std::isnan(fVal) || std::isnan(m_fMinValue) || std::isnan(m_fMaxValue)) {
        // No number to show: the empty bar.
        iEndX = 3;
    } else if (fVal <= m_fMinValue) {
        iEndX = 3;
    } else if (fVal > m_fMaxValue) {
        iEndX = iW - 6;
    } else {
        // min < fVal <= max, so the fraction lies in (0, 1].
        const float fFrac = (fVal - m_fMinValue) / (m_fMaxValue - m_fMinValue);
        // Maps (0, 1] onto x 4 to iW - 5. With iW 127 and a fraction of 0.5, this gives 0.5 * 118
        // + 4 = 63.
        const float fX = fFrac * static_cast<float>(iW - 9) + 4.0f;
        // A non-finite end, for example from an infinite range, falls back to the empty bar at x
        // 3.
        iEndX = std::isfinite(fX) ? static_cast<int>(fX) : 3;
    }
    m_progressLine.setLine(c_fLineX, c_fLineY, static_cast<float>(iEndX), c_fLineY);
    invalidate();
}

}  // namespace widget
