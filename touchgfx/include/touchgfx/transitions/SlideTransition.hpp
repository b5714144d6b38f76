#ifndef TOUCHGFX_TRANSITIONS_SLIDETRANSITION_HPP
#define TOUCHGFX_TRANSITIONS_SLIDETRANSITION_HPP

#include <touchgfx/transitions/Transition.hpp>

namespace touchgfx
{
enum Direction
{
    EAST = 0,
    WEST = 1,
    NORTH = 2,
    SOUTH = 3
};

/** A slide in a direction; this kit has no animation, so it is done at once. */
template <Direction templateDirection>
class SlideTransition : public Transition
{
public:
    SlideTransition() {}
};
} // namespace touchgfx

#endif
