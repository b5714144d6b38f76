// The flight statistics page: takes the logbook's position while the glider flies and shows
// the take-off time and the flight duration; after landing it asks the front end to show the
// position again, which then brings the logbook page.
#pragma once

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>
#include <touchgfx/widgets/canvas/PainterRGB888.hpp>

#include "gui/src/page/AbstractMiniPage.h"

namespace page {

class MiniPageStatistics : public AbstractMiniPage {
public:
    MiniPageStatistics();
    ~MiniPageStatistics() override;

    // Not consumed.
    bool HandleOk() override;
    void InitUI() override;
    void UpdateUI() override;
    void MakeLayout() override;

protected:
    touchgfx::Image m_imgMaskTop;
    touchgfx::Image m_imgMaskBottom;
    touchgfx::TextArea m_txtTitle;
    touchgfx::Image m_imgTitle;
    touchgfx::PainterRGB888 m_painter;
    touchgfx::TextArea m_txtDur;
    touchgfx::TextAreaWithOneWildcard m_txtDurValue;
    touchgfx::Unicode::UnicodeChar m_achDurValue[9];
    touchgfx::TextArea m_txtTO;
    touchgfx::TextAreaWithOneWildcard m_txtTOValue;
    touchgfx::Unicode::UnicodeChar m_achTOValue[9];
};

}  // namespace page
