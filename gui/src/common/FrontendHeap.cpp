/*
 * Holds the program's one heap in a function-local static; building a heap makes the application
 * schedule its first screen.
 */
#include "gui/src/common/FrontendHeap.h"

FrontendHeap& FrontendHeap::getInstance() {
    static FrontendHeap s_instance;
    return s_instance;
}

FrontendHeap::FrontendHeap()
    : touchgfx::MVPHeap(presenters, views, transitions, app), presenters(), views(), transitions(), model(), app(model, *this) {
    app.showPage();
}

FrontendHeap::~FrontendHeap() = default;
