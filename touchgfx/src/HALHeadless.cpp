/*
 * Runs the HAL without a window: step adds FRAME_MS to clockMs and draws one frame for each step.
 * taskEntry steps until a stop is requested or frameLimit frames have run, then calls endOfRun.
 * pixel and savePng read the frame buffer. The most recently constructed HALHeadless is kept in
 * liveHeadless for the static currentTimeSeconds. writePngRGB565 widens RGB565 pixels to 8-bit RGB
 * and encodes them with libpng's simplified API, either to a path or, through a buffer in memory,
 * to an open FILE.
 */
#include <touchgfx/hal/HALHeadless.hpp>

#include <errno.h>
#include <png.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <new>

namespace touchgfx
{
namespace
{
HALHeadless* liveHeadless = nullptr;
} // namespace

HALHeadless::HALHeadless(int16_t width, int16_t height)
    : HAL(width, height), clockMs(0), stopRequested(false), frameLimit(0)
{
    liveHeadless = this;
}

HALHeadless::HALHeadless(NoDMA&, LCD16bpp&, SDL2TouchController&, int16_t width, int16_t height)
    : HALHeadless(width, height)
{
}

HALHeadless::~HALHeadless()
{
    if (liveHeadless == this)
    {
        liveHeadless = nullptr;
    }
}

uint32_t HALHeadless::currentTimeSeconds()
{
    // Returns zero while no HALHeadless exists.
    return liveHeadless ? liveHeadless->getTimeSeconds() : 0;
}

void HALHeadless::step(uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i)
    {
        clockMs += FRAME_MS;
        frame();
    }
}

void HALHeadless::taskEntry()
{
    stopRequested = false;
    uint32_t frames = 0;
    // A frameLimit of 0 means no limit; with a limit of 3, exactly three frames run unless
    // stopRequested is set first.
    while (!stopRequested && (frameLimit == 0 || frames < frameLimit))
    {
        step(1);
        ++frames;
    }
    endOfRun();
}

uint16_t HALHeadless::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= getDisplayWidth() || y >= getDisplayHeight())
    {
        // Pixels outside the display read as 0, the same value as a black pixel.
        return 0;
    }
    return getFrameBuffer()[y * getDisplayWidth() + x];
}

bool HALHeadless::savePng(const char* path) const
{
    return writePngRGB565(path, getFrameBuffer(), getDisplayWidth(), getDisplayHeight());
}

namespace
{
// Told on stderr as every refused image is; false.
bool refused(const char* name, const char* reason)
{
    fprintf(stderr, "Unable to write %s: %s\n", name, reason);
    return false;
}

// size bytes, or null where the system has no memory to give: never an exception.
std::unique_ptr<uint8_t[]> allocateBytes(size_t size)
{
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size]);
}

// The image description of width x height 8-bit RGB pixels.
png_image rgbImage(int width, int height)
{
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    return image;
}

// The 8-bit RGB rows of width x height RGB565 pixels; null where their memory cannot be had.
std::unique_ptr<uint8_t[]> rgbRows(const uint16_t* pixels, int width, int height)
{
    // The count is computed in size_t, so a large width times height is not multiplied in int.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::unique_ptr<uint8_t[]> rgb = allocateBytes(count * 3);
    if (!rgb)
    {
        return rgb;
    }
    for (size_t i = 0; i < count; ++i)
    {
        const uint16_t p = pixels[i];
        const unsigned r = (p >> 11) & 0x1F;
        const unsigned g = (p >> 5) & 0x3F;
        const unsigned b = p & 0x1F;
        // Each channel is widened by repeating its top bits in the freed low bits, so 0 stays 0
        // and the maximum reaches 255: red 31 gives 248 | 7 = 255, and green 63 gives 252 | 3 =
        // 255.
        rgb[3 * i] = static_cast<uint8_t>((r << 3) | (r >> 2));
        rgb[3 * i + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
        rgb[3 * i + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
    }
    return rgb;
}

bool isImage(const uint16_t* pixels, int width, int height)
{
    return pixels && width > 0 && height > 0;
}
} // namespace

bool writePngRGB565(const char* path, const uint16_t* pixels, int width, int height)
{
    if (!path || !isImage(pixels, width, height))
    {
        return false;
    }
    const std::unique_ptr<uint8_t[]> rgb = rgbRows(pixels, width, height);
    if (!rgb)
    {
        return refused(path, strerror(ENOMEM));
    }
    png_image image = rgbImage(width, height);
    // The row stride is width * 3 bytes, matching the packed rgb rows; a failed write frees the
    // image's libpng state before returning.
    if (!png_image_write_to_file(&image, path, 0, rgb.get(), width * 3, nullptr))
    {
        refused(path, image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

bool writePngRGB565(FILE* file, const char* name, const uint16_t* pixels, int width, int height)
{
    if (!file || !name || !isImage(pixels, width, height))
    {
        return false;
    }
    png_image image = rgbImage(width, height);
    // Encoded in memory, then written here: a write the system refuses is told with its
    // reason (a full disk as such), which libpng's own writer gives as "Write Error".
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const std::unique_ptr<uint8_t[]> rgb = rgbRows(pixels, width, height);
    // The PNG buffer is allocated only once the RGB rows exist, so a failure of either allocation
    // is reported as ENOMEM.
    const std::unique_ptr<uint8_t[]> png = rgb ? allocateBytes(size) : nullptr;
    if (!png)
    {
        return refused(name, strerror(ENOMEM));
    }
    if (!png_image_write_to_memory(&image, png.get(), &size, 0, rgb.get(), width * 3, nullptr))
    {
        refused(name, image.message);
        png_image_free(&image);
        return false;
    }
    // fflush makes buffered write errors show here, where errno still gives their reason.
    if (fwrite(png.get(), 1, size, file) != size || fflush(file) != 0)
    {
        return refused(name, strerror(errno));
    }
    return true;
}
} // namespace touchgfx
