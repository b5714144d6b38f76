/*
 * Keeps one frame buffer of width x height pixels, a single dirty rectangle and a ring of queued
 * keys for the application. Invalidations grow the dirty rectangle. frame() hands the application
 * at most one queued key and a tick, then redraws and presents only the dirty area, which it keeps
 * as the last redrawn region. The constructor makes this object the static instance and sets the
 * static display size.
 */
#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HAL.hpp>
#include <touchgfx/lcd/DisplayBuffer.hpp>

#include <assert.h>

#include <algorithm>

namespace touchgfx
{
HAL* HAL::instance = nullptr;
int16_t HAL::DISPLAY_WIDTH = 0;
int16_t HAL::DISPLAY_HEIGHT = 0;

HAL::HAL(int16_t w, int16_t h)
    : width(w), height(h), frameBuffer(static_cast<size_t>(w) * h, 0), dirtyRegion(), lastRedrawn(), listener(nullptr),
      invalidationHook(nullptr), invalidationContext(nullptr), frameCount(0), keyFifo(), keyHead(0), keyCount(0)
{
    instance = this;
    DISPLAY_WIDTH = w;
    DISPLAY_HEIGHT = h;
}

HAL::~HAL()
{
    // The static instance is cleared only when it is this object, so a HAL constructed later is
    // left in place.
    if (instance == this)
    {
        instance = nullptr;
    }
    if (DisplayBuffer::pixels() == frameBuffer.data())
    {
        DisplayBuffer::set(nullptr, 0, 0);
    }
}

Application* HAL::getListener() const
{
    return listener ? listener : Application::getInstance();
}

uint8_t HAL::keyByte(int32_t keyCode)
{
    if (keyCode >= 0 && keyCode <= 255)
    {
        return static_cast<uint8_t>(keyCode);
    }
    // Codes outside 0..255 wrap through unsigned arithmetic: -1 becomes 4294967295 - 70, and its
    // low byte is 185.
    return static_cast<uint8_t>(static_cast<uint32_t>(keyCode) - 70u);
}

void HAL::queueKey(uint8_t key)
{
    // When the ring is full, the new key is dropped; otherwise it goes to slot (keyHead +
    // keyCount) mod KEY_FIFO_SIZE.
    if (keyCount >= KEY_FIFO_SIZE)
    {
        return;
    }
    keyFifo[(keyHead + keyCount) % KEY_FIFO_SIZE] = key;
    ++keyCount;
}

void HAL::invalidateArea(const Rect& area, const Drawable* source)
{
    const Rect clipped = area & Rect(0, 0, width, height);
    if (invalidationHook)
    {
        invalidationHook(source, clipped, invalidationContext);
    }
    dirtyRegion.expandToFit(clipped);
}

void HAL::invalidateAll()
{
    invalidateArea(Rect(0, 0, width, height));
}

void HAL::frame()
{
    ++frameCount;
    Application* app = getListener();
    if (app)
    {
        app->performPendingTransition();
        // Only one key is handled per frame, so keys queued together reach the application over
        // successive frames.
        if (keyCount > 0)
        {
            const uint8_t key = keyFifo[keyHead];
            keyHead = (keyHead + 1) % KEY_FIFO_SIZE;
            --keyCount;
            app->handleKeyEvent(key);
        }
        app->handleTickEvent();
    }
    if (dirtyRegion.isEmpty())
    {
        lastRedrawn = Rect();
        return;
    }
    // The dirty rectangle is cleared before redraw, so any invalidation made while drawing is
    // handled in the next frame.
    lastRedrawn = dirtyRegion;
    dirtyRegion = Rect();
    redraw(lastRedrawn);
    present();
}

void HAL::redraw()
{
    redraw(Rect(0, 0, width, height));
}

void HAL::redraw(const Rect& area)
{
    const Rect r = area & Rect(0, 0, width, height);
    if (r.isEmpty())
    {
        return;
    }
    DisplayBuffer::set(frameBuffer.data(), width, height);
    Application* app = getListener();
    const Screen* screen = app ? app->getCurrentScreen() : nullptr;
    // Black beneath whatever the screen leaves uncovered.
    bool covered = false;
    if (screen && screen->getRootContainer().isVisible())
    {
        // The black fill is skipped only when the visible root container's solid area covers all
        // of r.
        covered = (screen->getRootContainer().getSolidRectInParent() & r) == r;
    }
    if (!covered)
    {
        DisplayBuffer::fillRect(r, 0, 255);
    }
    if (screen)
    {
        screen->draw(r);
    }
}

void HAL::endOfRun()
{
    Application* app = getListener();
    if (app)
    {
        app->endOfRun();
    }
}
} // namespace touchgfx
