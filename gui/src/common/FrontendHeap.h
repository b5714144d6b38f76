// The storage of the front end: the application, its kit-side model and room for exactly one
// presenter, one screen (sized for the largest screen type) and one transition at a time.
#pragma once

#include <touchgfx/mvp/MVPHeap.hpp>
#include <touchgfx/mvp/Partition.hpp>
#include <touchgfx/mvp/TypeList.hpp>
#include <touchgfx/transitions/NoTransition.hpp>

#include "gui/src/common/FrontendApplication.h"
#include "gui/src/model/Model.h"
#include "gui/src/page/MiniPagePresenter.h"
#include "gui/src/page/MiniPageViews.h"

class FrontendHeap : public touchgfx::MVPHeap {
public:
    typedef touchgfx::TypeList<MiniPagePresenter> PresenterTypes;
    typedef touchgfx::TypeList<MiniPageInitView, MiniPageMainView, MiniPageThermalAssistantView, MiniPageFlarmView,
                               MiniPageTpNavigationView, MiniPageGPSInfoView, MiniPageLogbookView,
                               MiniPageStatisticsView, MiniPageSetupView>
        ViewTypes;
    typedef touchgfx::TypeList<touchgfx::NoTransition> TransitionTypes;

    // The program's one heap, built on the first call.
    static FrontendHeap& getInstance();

    // Builds the front end and schedules the start-up screen (which builds the application
    // objects). The program uses getInstance(); tests build heaps of their own, one at a time.
    FrontendHeap();
    ~FrontendHeap() override;

    touchgfx::Partition<PresenterTypes, 1> presenters;
    touchgfx::Partition<ViewTypes, 1> views;
    touchgfx::Partition<TransitionTypes, 1> transitions;
    // The model comes before the application, which keeps a reference to it.
    Model model;
    FrontendApplication app;
};
