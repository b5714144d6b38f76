// Width and height in pixels.
#pragma once

#include <cstdint>

namespace gui {

// Neither constructor checks the sign; Rect::SetSize turns a width of 0 into x2 = x1 - 1.
class Size {
public:
    Size() : m_iWidth(0), m_iHeight(0) {}
    Size(int32_t iWidth, int32_t iHeight) : m_iWidth(iWidth), m_iHeight(iHeight) {}

    int32_t GetWidth() const { return m_iWidth; }
    int32_t GetHeight() const { return m_iHeight; }

private:
    int32_t m_iWidth;
    int32_t m_iHeight;
};

}  // namespace gui
