// Pixel helpers of the drawing tests: colours as the display stores them, counting pixels
// in a rectangle, UTF-16 texts as bytes, and the framebuffer kept to be written as PNG into
// the test program's output folder when the test fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <touchgfx/hal/HALHeadless.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "support/FailureImages.h"

#ifndef FS_TEST_OUTPUT_DIR
#define FS_TEST_OUTPUT_DIR "."
#endif

namespace testsupport {

// RGB565 of a 24-bit colour.
inline uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return touchgfx::DisplayBuffer::toRGB565(r, g, b);
}

// The 8-bit channels of a display pixel.
struct Rgb8 {
    int r;
    int g;
    int b;
};

inline Rgb8 Split(uint16_t p) {
    using touchgfx::DisplayBuffer;
    return Rgb8{DisplayBuffer::red8(p), DisplayBuffer::green8(p), DisplayBuffer::blue8(p)};
}

// Text of a UTF-16 buffer as Latin-1 bytes (units above 0xFF become '?').
inline std::string Narrow(const uint16_t* pText) {
    std::string s;
    for (; pText != nullptr && *pText != 0; ++pText) {
        s += *pText <= 0xFF ? static_cast<char>(*pText) : '?';
    }
    return s;
}

// True for a test of one pixel: of its RGB565 value or of its channels.
template <typename Pred>
constexpr bool c_bPixelTest = std::is_invocable_v<Pred, Rgb8> || std::is_invocable_v<Pred, uint16_t>;

// Text of a UTF-16 buffer as it stands.
inline std::u16string Text(const uint16_t* pText) {
    std::u16string s;
    for (; pText != nullptr && *pText != 0; ++pText) {
        s += static_cast<char16_t>(*pText);
    }
    return s;
}

// Colour tests of the system's colours, with room for blended edges.
// The title green (0, 233, 60).
inline bool IsGreen(const Rgb8& c) {
    return c.r < 90 && c.g > 180 && c.b < 120;
}
// The selection yellow (255, 245, 7).
inline bool IsYellow(const Rgb8& c) {
    return c.r > 220 && c.g > 210 && c.b < 80;
}
// The warning red (255, 0, 0).
inline bool IsRed(const Rgb8& c) {
    return c.r > 220 && c.g < 60 && c.b < 60;
}
// White text and lines, their blended edges too.
inline bool IsWhitish(const Rgb8& c) {
    return c.r > 180 && c.g > 180 && c.b > 180;
}
// White and the light greys, without the edges.
inline bool IsLight(const Rgb8& c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}
// True when the pixel is within iTol of (r, g, b) in each channel.
inline bool Near(uint16_t uiPixel, int r, int g, int b, int iTol = 12) {
    const Rgb8 c = Split(uiPixel);
    const auto within = [iTol](int a, int want) { return a - want <= iTol && want - a <= iTol; };
    return within(c.r, r) && within(c.g, g) && within(c.b, b);
}

// Pixels inside (x, y, w, h) of the display for which pred holds.
template <typename Pred, typename = std::enable_if_t<c_bPixelTest<Pred>>>
int CountIf(const touchgfx::HALHeadless& rHal, int x, int y, int w, int h, Pred pred) {
    int n = 0;
    for (int yy = y < 0 ? 0 : y; yy < y + h && yy < rHal.getDisplayHeight(); ++yy) {
        for (int xx = x < 0 ? 0 : x; xx < x + w && xx < rHal.getDisplayWidth(); ++xx) {
            const uint16_t p = rHal.pixel(xx, yy);
            if constexpr (std::is_invocable_v<Pred, Rgb8>) {
                n += pred(Split(p)) ? 1 : 0;
            } else {
                n += pred(p) ? 1 : 0;
            }
        }
    }
    return n;
}

// Pixels of colour c inside (x, y, w, h).
inline int Count(const touchgfx::HALHeadless& rHal, uint16_t c, int x, int y, int w, int h) {
    return CountIf(rHal, x, y, w, h, [c](uint16_t p) { return p == c; });
}

// Keeps the framebuffer as it is now, written as PNG into the test output folder if the
// running test fails; returns the path it is written to.
inline std::string SavePng(const touchgfx::HALHeadless& rHal, const std::string& name) {
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
    const int iWidth = rHal.getDisplayWidth();
    const int iHeight = rHal.getDisplayHeight();
    const uint16_t* pFrame = rHal.framebuffer();
    std::vector<uint16_t> pixels;
    if (pFrame != nullptr) {
        pixels.assign(pFrame, pFrame + static_cast<size_t>(iWidth) * iHeight);
    }
    WriteIfTestFails([path, pixels = std::move(pixels), iWidth, iHeight] {
        std::error_code ec;
        std::filesystem::create_directories(FS_TEST_OUTPUT_DIR, ec);
        touchgfx::writePngRGB565(path.c_str(), pixels.data(), iWidth, iHeight);
    });
    return path;
}

}  // namespace testsupport
