#ifndef TOUCHGFX_TRANSITIONS_TRANSITION_HPP
#define TOUCHGFX_TRANSITIONS_TRANSITION_HPP

namespace touchgfx
{
/** The change from one screen to the next; the base is done at once. */
class Transition
{
public:
    Transition() : done(true) {}
    virtual ~Transition() {}
    virtual void handleTickEvent() {}
    virtual void init() {}
    virtual void tearDown() {}
    bool isDone() const { return done; }

protected:
    bool done;
};
} // namespace touchgfx

#endif
