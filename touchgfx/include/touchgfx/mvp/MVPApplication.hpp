#ifndef TOUCHGFX_MVP_MVPAPPLICATION_HPP
#define TOUCHGFX_MVP_MVPAPPLICATION_HPP

#include <touchgfx/Application.hpp>
#include <touchgfx/Screen.hpp>
#include <touchgfx/hal/HAL.hpp>
#include <touchgfx/mvp/MVPHeap.hpp>
#include <touchgfx/mvp/Presenter.hpp>
#include <touchgfx/transitions/Transition.hpp>

namespace touchgfx
{
/** An application whose screens, presenters and transitions live in an MVPHeap. */
class MVPApplication : public Application
{
public:
    MVPApplication() : currentPresenter(nullptr), currentTransition(nullptr) {}

    /** Tears the live screen down and destroys it, its presenter and its transition. */
    void endOfRun() override;

protected:
    Presenter* currentPresenter;
    Transition* currentTransition;
};

/** Tears down and destroys the current screen, presenter and transition (in their storage). */
void releaseCurrentScreen(Screen** currentScreen, Presenter** currentPresenter, Transition** currentTransition);

/**
 * Replaces the current screen: the old screen is torn down, its presenter deactivated, and
 * screen, presenter and transition destroyed; then the transition, the screen and the
 * presenter (constructed from the screen) are built in the heap's storage and bound to each
 * other and to the model, the screen is set up, the presenter activated and the whole
 * display invalidated.
 */
template <class ScreenT, class PresenterT, class TransT, class ModelT>
PresenterT* makeTransition(Screen** currentScreen, Presenter** currentPresenter, MVPHeap& heap,
                           Transition** currentTransition, ModelT* model)
{
    releaseCurrentScreen(currentScreen, currentPresenter, currentTransition);

    TransT& transition = heap.transitionStorage.allocate<TransT>();
    ScreenT& screen = heap.screenStorage.allocate<ScreenT>();
    PresenterT& presenter = heap.presenterStorage.allocate<PresenterT>(screen);
    screen.bind(presenter);
    model->bind(&presenter);
    presenter.bind(model);

    *currentTransition = &transition;
    *currentScreen = &screen;
    *currentPresenter = &presenter;

    screen.setupScreen();
    presenter.activate();
    if (HAL::getInstance())
    {
        HAL::getInstance()->invalidateAll();
    }
    return &presenter;
}
} // namespace touchgfx

#endif
