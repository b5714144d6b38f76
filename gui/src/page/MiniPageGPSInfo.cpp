/*
 * Text page with five icon rows: GPS status and satellite count, latitude, longitude, UTC time and
 * date. The constructor adds the mask, title and title icon, then each row through AddRow, which
 * binds a text area to its own wide-character buffer as a wildcard. MakeLayout moves everything
 * into place, and UpdateUI, on each refresh, formats the model's values into those buffers and
 * then invalidates the five value texts. Placeholders replace the date and time when the year is
 * too early, and replace the coordinates when there is no valid fix.
 */
#include "gui/src/page/MiniPageGPSInfo.h"

#include <cstdint>
#include <cstdio>

#include <images/BitmapDatabase.hpp>
#include <texts/TextKeysAndLanguages.hpp>
#include <touchgfx/Application.hpp>
#include <touchgfx/Bitmap.hpp>
#include <touchgfx/Color.hpp>
#include <touchgfx/TypedText.hpp>

#include "Common/Application/AbstractModel.h"
#include "Common/Format.h"
#include "Common/JulianDay.h"
#include "gui/src/page/MiniPageView.h"

namespace page {

namespace {

// The degree sign of the coordinate texts, a Latin-1 byte.
const char c_chDegree = static_cast<char>(0xB0);
// Dates before this year come from a receiver that has not got its time yet.
const int32_t c_iFirstValidYear = 2020;

// N comes from the array type, so the copy is bounded by the destination's own size.
template <int N>
void Copy(touchgfx::Unicode::UnicodeChar (&acDst)[N], const char* pcSrc) {
    touchgfx::Unicode::strncpy(acDst, pcSrc, static_cast<uint16_t>(N));
}

// Each row gets its own icon and text area, but all rows share the typed text T_P_GPS_VALUE and
// differ only in their buffer.
void AddRow(touchgfx::Container& rPage, touchgfx::Image& rIcon, touchgfx::BitmapId id,
            touchgfx::TextAreaWithOneWildcard& rText, const touchgfx::Unicode::UnicodeChar* pBuffer) {
    // The bitmap is cached before it is set on the icon; the icon stays at (0, 0) until MakeLayout
    // places it.
    touchgfx::Bitmap::cache(id);
    rIcon.setBitmap(touchgfx::Bitmap(id));
    rIcon.setXY(0, 0);
    rPage.add(rIcon);
    rText.setTypedText(touchgfx::TypedText(T_P_GPS_VALUE));
    rText.setColor(touchgfx::Color::getColorFrom24BitRGB(255, 255, 255));
    rText.setWildcard(pBuffer);
    rPage.add(rText);
}

}  // namespace

MiniPageGPSInfo::MiniPageGPSInfo()
    : AbstractMiniPage(), m_acStatus(), m_acLat(), m_acLon(), m_acTime(), m_acDate() {
    m_imgMask.setBitmap(touchgfx::Bitmap(BITMAP_W_TOP_MASK_ID));
    // A start position only; MakeLayout moves the mask to y = 30.
    m_imgMask.setXY(static_cast<int16_t>(160 - m_imgMask.getWidth() / 2), -16);
    add(m_imgMask);

    m_txtTitle.setTypedText(touchgfx::TypedText(T_P_GPS_TITLE));
    m_txtTitle.setColor(GetColor(255, 255, 255));
    m_txtTitle.setAlpha(180);
    add(m_txtTitle);

    touchgfx::Bitmap::cache(BITMAP_D_ICON_GPS_INFO_21_ID);
    m_imgTitle.setBitmap(touchgfx::Bitmap(BITMAP_D_ICON_GPS_INFO_21_ID));
    m_imgTitle.setXY(0, 0);
    add(m_imgTitle);

    AddRow(*this, m_imgStatus, BITMAP_P_GPS_SAT_ID, m_txtStatus, m_acStatus);
    AddRow(*this, m_imgLat, BITMAP_P_GPS_LAT_ID, m_txtLat, m_acLat);
    AddRow(*this, m_imgLon, BITMAP_P_GPS_LON_ID, m_txtLon, m_acLon);
    AddRow(*this, m_imgTime, BITMAP_P_GPS_TIME_ID, m_txtTime, m_acTime);
    AddRow(*this, m_imgDate, BITMAP_P_GPS_DATE_ID, m_txtDate, m_acDate);

    // The values are refreshed on a shorter interval than on the traffic page.
    SetRefreshInterval(500);
}

MiniPageGPSInfo::~MiniPageGPSInfo() = default;

// OK is consumed and does nothing on this page.
bool MiniPageGPSInfo::HandleOk() {
    return true;
}

void MiniPageGPSInfo::InitUI() {
    // The base setup runs before the layout.
    AbstractMiniPage::InitUI();
    MakeLayout();
}

void MiniPageGPSInfo::MakeLayout() {
    // Title, icon and mask use fixed coordinates on the 320 px page.
    m_imgMask.setXY(static_cast<int16_t>(160 - m_imgMask.getWidth() / 2), 30);
    m_imgTitle.setXY(150, 36);
    m_imgTitle.setAlpha(114);
    m_txtTitle.setPosition(58, 54, 200, 60);

    touchgfx::Image* const apIcons[5] = {&m_imgStatus, &m_imgLat, &m_imgLon, &m_imgTime, &m_imgDate};
    touchgfx::TextAreaWithOneWildcard* const apTexts[5] = {&m_txtStatus, &m_txtLat, &m_txtLon, &m_txtTime,
                                                           &m_txtDate};
    for (int i = 0; i < 5; ++i) {
        // Rows are 31 px apart: row 0 at y = 96 and row 4 at y = 220, with each text 3 px above
        // its icon.
        apIcons[i]->setXY(85, static_cast<int16_t>(96 + 31 * i));
        apTexts[i]->setPosition(118, static_cast<int16_t>(93 + 31 * i), 115, 30);
    }
}

void MiniPageGPSInfo::UpdateUI() {
    if (m_pModel == nullptr) {
        return;
    }
    MiniPageView* pView = CurrentView();
    if (pView != nullptr) {
        pView->GetVario().SetPageName("GPS");
        pView->ShowWind(false);
    }

    const model::StatusGPS eStatus = m_pModel->GetGPSStatus();
    // Holds "BAD / " or "3D / " plus a count and the terminator; snprintf truncates anything
    // longer.
    char acStatus[15];
    switch (eStatus) {
    case model::sgNotValid:
        // Without a valid fix the satellite count is still shown.
        std::snprintf(acStatus, sizeof(acStatus), "BAD / %d", static_cast<int>(m_pModel->GetGPSSatellites()));
        break;
    case model::sgLastFix:
        std::snprintf(acStatus, sizeof(acStatus), "%s", "LAST FIX");
        break;
    // Any status other than no-fix and last-fix, the 3D fix included, shows "3D" with the count.
    default:
        std::snprintf(acStatus, sizeof(acStatus), "3D / %d", static_cast<int>(m_pModel->GetGPSSatellites()));
        break;
    }
    Copy(m_acStatus, acStatus);

    common::JulianDay jd;
    jd.SetInternal(m_pModel->GetDate());
    // A year below 2020 shows placeholders for both the date and the time.
    if (jd.GetYear() < c_iFirstValidYear) {
        Copy(m_acDate, "--.--.----");
        Copy(m_acTime, "--:--:--");
    } else {
        Copy(m_acDate, common::FormatDate(jd, common::dfDDMMYYYY));
        touchgfx::Unicode::snprintf(m_acTime, sizeof(m_acTime) / sizeof(m_acTime[0]), "%s UTC",
                                    common::FormatSecs(static_cast<uint32_t>(m_pModel->GetTimeUTC()), true, true));
    }

    // A last fix still shows coordinates; only the no-fix state shows dashes.
    if (eStatus == model::sgNotValid) {
        Copy(m_acLat, "----");
        Copy(m_acLon, "----");
    } else {
        // At most 12 characters each.
        const float fLat = m_pModel->GetGpsLatitude();
        const float fLon = m_pModel->GetGpsLongitude();
        touchgfx::Unicode::strncpy(m_acLat, common::Format(fLat, 'N', 'S', c_chDegree, common::afDMS), 13);
        touchgfx::Unicode::strncpy(m_acLon, common::Format(fLon, 'E', 'W', c_chDegree, common::afDMS), 13);
    }

    Invalidate();
}

// Only the five value texts are invalidated; the title, icons and mask don't change after layout.
void MiniPageGPSInfo::Invalidate() {
    m_txtStatus.invalidate();
    m_txtLat.invalidate();
    m_txtLon.invalidate();
    m_txtTime.invalidate();
    m_txtDate.invalidate();
}

}  // namespace page
