/*
 * Releases the active screen, presenter and transition when an MVP application's run ends.
 */
#include <touchgfx/mvp/MVPApplication.hpp>

namespace touchgfx
{
// Both teardown hooks run before either object is destroyed. The objects are ended by explicit
// destructor calls, which leave their storage in place, and each pointer is nulled so a repeated
// call does nothing.
void releaseCurrentScreen(Screen** currentScreen, Presenter** currentPresenter, Transition** currentTransition)
{
    if (*currentScreen)
    {
        (*currentScreen)->tearDownScreen();
    }
    if (*currentPresenter)
    {
        (*currentPresenter)->deactivate();
    }
    if (*currentScreen)
    {
        (*currentScreen)->~Screen();
        *currentScreen = nullptr;
    }
    if (*currentPresenter)
    {
        (*currentPresenter)->~Presenter();
        *currentPresenter = nullptr;
    }
    if (*currentTransition)
    {
        (*currentTransition)->~Transition();
        *currentTransition = nullptr;
    }
}

void MVPApplication::endOfRun()
{
    // The pending transition callback is dropped before the screen it refers to is released.
    pendingScreenTransitionCallback = nullptr;
    releaseCurrentScreen(&currentScreen, &currentPresenter, &currentTransition);
}
} // namespace touchgfx
