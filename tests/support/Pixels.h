// Pixel helpers of the drawing tests: colours as the display stores them, counting pixels
// in a rectangle, UTF-16 texts as bytes, and the framebuffer written as PNG into the test
// program's output folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

#include <touchgfx/hal/HALHeadless.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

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

// Writes the framebuffer as PNG into the test output folder; returns the path.
inline std::string SavePng(const touchgfx::HALHeadless& rHal, const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(FS_TEST_OUTPUT_DIR, ec);
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
    rHal.savePng(path.c_str());
    return path;
}

}  // namespace testsupport
