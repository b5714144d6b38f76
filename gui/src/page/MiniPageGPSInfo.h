// The GPS information page: fix state with the satellite count, position, UTC time and date.
#pragma once

#include <touchgfx/Unicode.hpp>
#include <touchgfx/widgets/Image.hpp>
#include <touchgfx/widgets/TextArea.hpp>
#include <touchgfx/widgets/TextAreaWithWildcard.hpp>

#include "gui/src/page/AbstractMiniPage.h"

namespace page {

// The fields below form five groups (status, latitude, longitude, time and date), each with an
// icon, a one-wildcard text and that text's character buffer.
class MiniPageGPSInfo : public AbstractMiniPage {
public:
    MiniPageGPSInfo();
    ~MiniPageGPSInfo() override;

    // Consumed; nothing happens.
    bool HandleOk() override;
    void InitUI() override;
    void UpdateUI() override;
    void MakeLayout() override;

    // Invalidates the five value texts.
    void Invalidate();

protected:
    touchgfx::Image m_imgMask;
    touchgfx::TextArea m_txtTitle;
    touchgfx::Image m_imgTitle;
    touchgfx::Image m_imgStatus;
    touchgfx::TextAreaWithOneWildcard m_txtStatus;
    // A buffer of N UnicodeChar holds at most N - 1 characters before its terminating zero: nine
    // for the status, thirteen for each coordinate, fourteen for the time and ten for the date.
    touchgfx::Unicode::UnicodeChar m_acStatus[10];
    touchgfx::Image m_imgLat;
    touchgfx::TextAreaWithOneWildcard m_txtLat;
    touchgfx::Unicode::UnicodeChar m_acLat[14];
    touchgfx::Image m_imgLon;
    touchgfx::TextAreaWithOneWildcard m_txtLon;
    touchgfx::Unicode::UnicodeChar m_acLon[14];
    touchgfx::Image m_imgTime;
    touchgfx::TextAreaWithOneWildcard m_txtTime;
    touchgfx::Unicode::UnicodeChar m_acTime[15];
    touchgfx::Image m_imgDate;
    touchgfx::TextAreaWithOneWildcard m_txtDate;
    touchgfx::Unicode::UnicodeChar m_acDate[11];
};

}  // namespace page
