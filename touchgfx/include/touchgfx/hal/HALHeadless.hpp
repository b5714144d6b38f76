#ifndef TOUCHGFX_HAL_HALHEADLESS_HPP
#define TOUCHGFX_HAL_HALHEADLESS_HPP

#include <touchgfx/hal/HAL.hpp>

#include <stdio.h>

namespace touchgfx
{
/**
 * The frame loop without a window and without sleeping, for tests: frames run on request,
 * key bytes are injected, the framebuffer is readable and can be saved as PNG. It keeps a
 * settable clock that advances 16 ms per frame; the application may read it as its
 * calendar-second source (currentTimeSeconds()).
 */
class HALHeadless : public HAL
{
public:
    static const uint32_t FRAME_MS = 16;

    explicit HALHeadless(int16_t width = 320, int16_t height = 320);
    HALHeadless(NoDMA&, LCD16bpp&, SDL2TouchController&, int16_t width, int16_t height);
    ~HALHeadless() override;

    /** Runs frames until stop() is called or the frame limit is reached, then releases the live screen. */
    void taskEntry() override;
    void stop() { stopRequested = true; }
    void setFrameLimit(uint32_t frames) { frameLimit = frames; }

    /** Runs n frames. */
    void step(uint32_t n = 1);

    /** Queues a key byte for the next frames (one per frame). */
    void pressKey(uint8_t key) { queueKey(key); }

    const uint16_t* framebuffer() const { return getFrameBuffer(); }
    uint16_t pixel(int x, int y) const;

    /** Writes the framebuffer as an 8-bit RGB PNG; false on failure. */
    bool savePng(const char* path) const;

    void setTimeSeconds(uint32_t seconds) { clockMs = static_cast<uint64_t>(seconds) * 1000; }
    void advanceSeconds(uint32_t seconds) { clockMs += static_cast<uint64_t>(seconds) * 1000; }
    uint32_t getTimeSeconds() const { return static_cast<uint32_t>(clockMs / 1000); }
    uint64_t getTimeMilliseconds() const { return clockMs; }

    /** The clock of the live headless driver in whole seconds (0 without one). */
    static uint32_t currentTimeSeconds();

private:
    uint64_t clockMs;
    bool stopRequested;
    uint32_t frameLimit;
};

/** Writes width x height RGB565 pixels (row-major) as an 8-bit RGB PNG file. */
bool writePngRGB565(const char* path, const uint16_t* pixels, int width, int height);
/**
 * The same into the open file (left open, its data flushed to the system); a failure is told
 * on stderr with name.
 */
bool writePngRGB565(FILE* file, const char* name, const uint16_t* pixels, int width, int height);
} // namespace touchgfx

#endif
