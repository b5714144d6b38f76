#ifndef TOUCHGFX_MVP_VIEW_HPP
#define TOUCHGFX_MVP_VIEW_HPP

#include <touchgfx/Screen.hpp>

namespace touchgfx
{
/** A screen with its presenter (null until bound by the transition). */
template <class T>
class View : public Screen
{
public:
    View() : presenter(nullptr) {}
    void bind(T& p) { presenter = &p; }

protected:
    T* presenter;
};
} // namespace touchgfx

#endif
