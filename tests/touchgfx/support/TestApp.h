#ifndef TESTS_TOUCHGFX_SUPPORT_TESTAPP_H
#define TESTS_TOUCHGFX_SUPPORT_TESTAPP_H

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HALHeadless.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <vector>

namespace testsupport
{
/** An application that shows a screen given by the test and records the events it gets. */
class TestApp : public touchgfx::Application
{
public:
    void show(touchgfx::Screen* s) { currentScreen = s; }
    void handleKeyEvent(uint8_t key) override { events.push_back(key); }
    void handleTickEvent() override
    {
        events.push_back(-1);
        touchgfx::Application::handleTickEvent();
    }
    std::vector<int> events; ///< key bytes, -1 for a tick
};

/** RGB565 of an 8-bit colour. */
inline uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return touchgfx::DisplayBuffer::toRGB565(r, g, b);
}

/** The 5/6/5 channels of a pixel. */
struct Channels
{
    int r;
    int g;
    int b;
};
inline Channels Split(uint16_t p)
{
    return Channels{(p >> 11) & 0x1F, (p >> 5) & 0x3F, p & 0x1F};
}
} // namespace testsupport

#endif
