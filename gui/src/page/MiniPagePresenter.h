// The one presenter of the front end: it only knows the screen it was made for.
#pragma once

#include <touchgfx/mvp/Presenter.hpp>

#include "gui/src/model/ModelListener.h"

class MiniPageView;

class MiniPagePresenter : public touchgfx::Presenter, public ModelListener {
public:
    explicit MiniPagePresenter(MiniPageView& rView);
    ~MiniPagePresenter() override;

    void activate() override;
    void deactivate() override;

    MiniPageView& GetView() const { return *m_pView; }

private:
    MiniPageView* m_pView;
};
