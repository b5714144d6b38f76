/*
 * Holds the running application in a static pointer that getInstance returns. Tick, click, gesture
 * and drag events are forwarded to the current screen, or dropped while there is none. Key events
 * are ignored. A requested screen change waits as a callback until performPendingTransition runs
 * it.
 */
#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>

namespace touchgfx
{
Application* Application::instance = nullptr;

Application::Application() : pendingScreenTransitionCallback(nullptr), currentScreen(nullptr)
{
    // The most recently constructed application becomes the instance.
    instance = this;
}

Application::~Application()
{
    // Only the registered application clears the pointer, so destroying another one leaves the
    // instance set.
    if (instance == this)
    {
        instance = nullptr;
    }
}

Application* Application::getInstance()
{
    return instance;
}

void Application::handleTickEvent()
{
    if (currentScreen)
    {
        currentScreen->handleTickEvent();
    }
}

void Application::handleKeyEvent(uint8_t /*key*/)
{
}

void Application::handleClickEvent(const ClickEvent& event)
{
    if (currentScreen)
    {
        currentScreen->handleClickEvent(event);
    }
}

void Application::handleGestureEvent(const GestureEvent& event)
{
    if (currentScreen)
    {
        currentScreen->handleGestureEvent(event);
    }
}

void Application::handleDragEvent(const DragEvent& event)
{
    if (currentScreen)
    {
        currentScreen->handleDragEvent(event);
    }
}

void Application::performPendingTransition()
{
    GenericCallback<>* cb = pendingScreenTransitionCallback;
    // Cleared before running, so the callback runs at most once and any transition it queues
    // itself is kept.
    pendingScreenTransitionCallback = nullptr;
    if (cb && cb->isValid())
    {
        cb->execute();
    }
}

bool Application::isRootOfCurrentScreen(const Drawable& d) const
{
    // Compared by address: only that exact container counts as the root.
    return currentScreen && &currentScreen->getRootContainer() == &d;
}
} // namespace touchgfx
