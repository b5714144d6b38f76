// Base of the pages that show a title card (the faded logo, a title and its icon) and open
// their menu in the shared dialog frame.
#pragma once

#include <touchgfx/Bitmap.hpp>
#include <touchgfx/TypedText.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>

#include "gui/src/page/AbstractMiniPage.h"

namespace page {

class AbstractTitleCardPage : public AbstractMiniPage {
public:
    ~AbstractTitleCardPage() override;

    // The card in its place; the dialog frame over the whole page.
    void MakeLayout() override;

protected:
    // Adds the logo and the title; the icon and the slider are prepared but not added.
    AbstractTitleCardPage(touchgfx::TypedTextId title, touchgfx::BitmapId icon);

    // Shows or hides the title with its icon and slider (the logo stays).
    void ShowTitleCard(bool bShow);

    touchgfx::Image m_imgLogo;
    touchgfx::TextArea m_txtTitle;
    touchgfx::Image m_imgSlider;
    touchgfx::Image m_imgIcon;
};

}  // namespace page
