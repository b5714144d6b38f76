#ifndef TOUCHGFX_TRANSITIONS_NOTRANSITION_HPP
#define TOUCHGFX_TRANSITIONS_NOTRANSITION_HPP

#include <touchgfx/transitions/Transition.hpp>

namespace touchgfx
{
/** Shows the new screen at once. */
class NoTransition : public Transition
{
public:
    NoTransition() {}
};
} // namespace touchgfx

#endif
