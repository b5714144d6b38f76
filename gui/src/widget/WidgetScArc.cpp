/*
 * Draws an arc along the dial from 9 o'clock (-90 degrees) to the current speed command, scaled
 * against the model's maximal vario times m_fVarioFrac. Positive values run toward m_iMaxAngle and
 * negative ones toward m_iMinAngle. InitSC configures the arc, and AddWidgets must be called once
 * to put it on screen. UpdateCritical redraws it only when the value moved by at least 0.05, while
 * UpdateUI does nothing.
 */
#include "gui/src/widget/WidgetScArc.h"

#include <cmath>

#include "Common/Application/AbstractModel.h"

namespace widget {

namespace {
// The zero point of the scale: 9 o'clock.
const int c_iZeroAngle = -90;
}  // namespace

WidgetScArc::WidgetScArc()
    : m_iX(160), m_iY(160), m_iRadius(146), m_iMinAngle(-226), m_iMaxAngle(46), m_fVarioFrac(1.0f), m_fOldSc(-10.0f) {
    SetRefreshInterval(500);
    remove(m_background);
}

WidgetScArc::~WidgetScArc() = default;

void WidgetScArc::InitUI() {
    InitImages();
    InitSC();
}

void WidgetScArc::InitImages() {}

void WidgetScArc::InitSC() {
    m_painterSc.setColor(GetColor(0, 233, 60));
    m_painterSc.setAlpha(255);
    m_scArc.setPosition(0, 0, 320, 320);
    m_scArc.setCenter(static_cast<float>(m_iX), static_cast<float>(m_iY));
    // The ring lies 18 px inside the dial radius, at 128 px around (160, 160).
    m_scArc.setRadius(static_cast<float>(m_iRadius - 18));
    m_scArc.setLineWidth(6);
    m_scArc.setCapPrecision(18);
    m_scArc.setPainter(m_painterSc);
    // The arc is empty until UpdateSC draws a value.
    m_scArc.setArc(0, 0);
}

void WidgetScArc::AddWidgets() {
    add(m_scArc);
}

void WidgetScArc::UpdateCritical() {
    UpdateSC();
}

void WidgetScArc::UpdateUI() {}

bool WidgetScArc::UpdateSC() {
    if (m_pModel == nullptr) {
        return false;
    }
    const float fSc = m_pModel->GetSC(false);
    const float fM = m_pModel->GetMaximalVario(false) * m_fVarioFrac;
    // Without a usable full scale or value there is nothing to scale: keep the arc.
    if (!(fM > 0.0f) || !std::isfinite(fM) || !std::isfinite(fSc)) {
        return false;
    }
    // Changes under 0.05 are ignored, so a value that hovers does not make the arc redraw every
    // tick.
    if (std::fabs(m_fOldSc - fSc) < 0.05f) {
        return false;
    }

    // Beyond the full scale the arc ends at the scale's end either way; bounding the
    // value first keeps the angle a small number.
    const float fBounded = fSc > fM ? fM : (fSc < -fM ? -fM : fSc);

    int iStart = c_iZeroAngle;
    int iEnd = c_iZeroAngle;
    if (fSc >= 0.0f) {
        // With the defaults the span is 46 - (-90) = 136 degrees. A speed command of half the full
        // scale gives 68, so the arc ends at -22.
        const int iSpan = m_iMaxAngle - c_iZeroAngle;
        const float fAngle = std::roundf(static_cast<float>(iSpan) * fBounded / fM);
        iEnd = (std::isfinite(fAngle) ? static_cast<int>(fAngle) : iSpan) + c_iZeroAngle;
        if (iEnd > m_iMaxAngle) {
            iEnd = m_iMaxAngle;
        }
    } else {
        // This span is also 136. A value of -fM gives -136, so the arc starts at -226, the minimum
        // angle.
        const int iSpan = c_iZeroAngle - m_iMinAngle;
        const float fAngle = std::roundf(static_cast<float>(iSpan) * fBounded / fM);
        iStart = (std::isfinite(fAngle) ? static_cast<int>(fAngle) : -iSpan) + c_iZeroAngle;
        if (iStart < m_iMinAngle) {
            iStart = m_iMinAngle;
        }
    }

    // Hiding and invalidating before setArc redraws the old arc's area. Showing and invalidating
    // afterwards covers the new one, so no trace of the longer arc stays behind.
    m_scArc.setVisible(false);
    m_scArc.invalidate();
    m_scArc.setArc(static_cast<float>(iStart), static_cast<float>(iEnd));
    m_scArc.setVisible(true);
    m_scArc.invalidate();
    m_fOldSc = fSc;
    return true;
}

}  // namespace widget
