/*
 * Holds a pointer to the view it was given, and activate and deactivate do nothing.
 */
#include "gui/src/page/MiniPagePresenter.h"

MiniPagePresenter::MiniPagePresenter(MiniPageView& rView) : m_pView(&rView) {}

MiniPagePresenter::~MiniPagePresenter() = default;

void MiniPagePresenter::activate() {}

void MiniPagePresenter::deactivate() {}
