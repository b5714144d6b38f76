#include "gui/src/page/AbstractTitleCardPage.h"

#include <images/BitmapDatabase.hpp>

#include "Common/Gui/dialog/AbstractDialog.h"

namespace page {

AbstractTitleCardPage::AbstractTitleCardPage(touchgfx::TypedTextId title, touchgfx::BitmapId icon)
    : AbstractMiniPage() {
    m_imgLogo.setBitmap(touchgfx::Bitmap(BITMAP_P_INIT_LOGO_MORLA_ID));
    add(m_imgLogo);

    m_txtTitle.setTypedText(touchgfx::TypedText(title));
    m_txtTitle.setColor(GetColor(0, 233, 60));
    add(m_txtTitle);

    m_imgSlider.setBitmap(touchgfx::Bitmap(BITMAP_C_ACTIVE_LINE_START_ID));
    m_imgIcon.setBitmap(touchgfx::Bitmap(icon));
    m_imgIcon.setAlpha(200);
}

AbstractTitleCardPage::~AbstractTitleCardPage() = default;

void AbstractTitleCardPage::MakeLayout() {
    m_imgLogo.setXY(-45, static_cast<int16_t>(160 - m_imgLogo.getHeight() / 2));
    m_imgLogo.setAlpha(150);
    m_txtTitle.setPosition(63, 128, 200, 60);
    m_imgSlider.setXY(21, 120);
    m_imgIcon.setXY(37, 142);
    // The frame shows its rows only once it has a size; it may come here before any other
    // page has given it one.
    if (m_pDialog != nullptr) {
        m_pDialog->SetSize(getWidth(), getHeight());
        m_pDialog->setXY(0, 0);
    }
}

void AbstractTitleCardPage::ShowTitleCard(bool bShow) {
    m_txtTitle.setVisible(bShow);
    m_imgIcon.setVisible(bShow);
    m_imgSlider.setVisible(bShow);
}

}  // namespace page
