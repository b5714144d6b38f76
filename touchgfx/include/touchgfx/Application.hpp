#ifndef TOUCHGFX_APPLICATION_HPP
#define TOUCHGFX_APPLICATION_HPP

#include <touchgfx/Callback.hpp>
#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
class Drawable;
class Screen;

/**
 * Receives the frame's events. The constructor registers the instance. The frame runs the
 * pending screen transition first (clearing the pointer before executing it), then at most
 * one key, then the tick.
 */
class Application
{
public:
    Application();
    virtual ~Application();

    static Application* getInstance();

    /** Default: the current screen's tick. */
    virtual void handleTickEvent();
    /** Default: nothing. */
    virtual void handleKeyEvent(uint8_t key);
    /** Default: forwarded to the current screen. */
    virtual void handleClickEvent(const ClickEvent& event);
    virtual void handleGestureEvent(const GestureEvent& event);
    virtual void handleDragEvent(const DragEvent& event);

    /** Runs and clears the pending screen transition, if any. */
    void performPendingTransition();

    /** Called when the driver's loop has ended: releases the live screen. Default: nothing. */
    virtual void endOfRun() {}

    /** The status the program ends with once endOfRun has run. Default: 0, a clean end. */
    virtual int endStatus() const { return 0; }

    Screen* getCurrentScreen() const { return currentScreen; }

    /** True when d is the root container of the screen being shown. */
    bool isRootOfCurrentScreen(const Drawable& d) const;

    /** The screen change to run at the start of the next frame (null = none). */
    GenericCallback<>* pendingScreenTransitionCallback;

protected:
    Screen* currentScreen;

private:
    static Application* instance;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};
} // namespace touchgfx

#endif
