#ifndef TOUCHGFX_HAL_HAL_HPP
#define TOUCHGFX_HAL_HAL_HPP

#include <touchgfx/hal/Tags.hpp>
#include <touchgfx/hal/Types.hpp>

#include <vector>

namespace touchgfx
{
class Application;
class Drawable;

/**
 * The display and the frame loop shared by the drivers: a width x height RGB565 framebuffer
 * (row-major uint16_t), the region invalidated since the last redraw and a bounded FIFO of
 * key bytes. One frame: (1) the pending screen transition, (2) at most one key byte,
 * (3) the tick, (4) when something was invalidated, a redraw of the invalidated region and
 * present().
 */
class HAL
{
public:
    HAL(int16_t width, int16_t height);
    virtual ~HAL();

    static HAL* getInstance() { return instance; }

    /** Runs the loop; returns when it ends (after the live screen has been released). */
    virtual void taskEntry() = 0;

    /** Prepares the driver; called once by touchgfx_generic_init. */
    virtual void initialize() {}

    void setListener(Application* app) { listener = app; }
    Application* getListener() const;

    /** Runs one frame. */
    void frame();

    /** Queues one key byte (dropped when the FIFO is full). */
    void queueKey(uint8_t key);
    bool hasPendingKeys() const { return keyCount > 0; }

    /** The byte a key code gives: the code when it is 255 or less, else the low byte of (code - 70). */
    static uint8_t keyByte(int32_t keyCode);

    /** Adds a display rectangle to the region to redraw; the hook (if any) sees every call. */
    void invalidateArea(const Rect& area, const Drawable* source = nullptr);
    void invalidateAll();

    /** The region invalidated since the last redraw, and the one the last frame redrew. */
    const Rect& getDirtyRegion() const { return dirtyRegion; }
    const Rect& getLastRedrawnRegion() const { return lastRedrawn; }

    typedef void (*InvalidationHook)(const Drawable* source, const Rect& area, void* context);
    void setInvalidationHook(InvalidationHook hook, void* context)
    {
        invalidationHook = hook;
        invalidationContext = context;
    }

    /** Draws the current screen into the framebuffer (whole display). */
    void redraw();

    /** Draws the part `area` (display coordinates) of the current screen; the rest stays as it is. */
    void redraw(const Rect& area);

    uint16_t* getFrameBuffer() { return frameBuffer.data(); }
    const uint16_t* getFrameBuffer() const { return frameBuffer.data(); }
    int16_t getDisplayWidth() const { return width; }
    int16_t getDisplayHeight() const { return height; }
    uint32_t getFrameCount() const { return frameCount; }

    static int16_t DISPLAY_WIDTH;
    static int16_t DISPLAY_HEIGHT;

protected:
    /** Shows the framebuffer after a redraw. */
    virtual void present() {}

    /** Releases the live screen at the end of the loop. */
    void endOfRun();

private:
    static HAL* instance;

    int16_t width;
    int16_t height;
    std::vector<uint16_t> frameBuffer;
    Rect dirtyRegion;
    Rect lastRedrawn;
    Application* listener;
    InvalidationHook invalidationHook;
    void* invalidationContext;
    uint32_t frameCount;

    static const int KEY_FIFO_SIZE = 32;
    uint8_t keyFifo[KEY_FIFO_SIZE];
    int keyHead;
    int keyCount;

    HAL(const HAL&) = delete;
    HAL& operator=(const HAL&) = delete;
};
} // namespace touchgfx

#endif
