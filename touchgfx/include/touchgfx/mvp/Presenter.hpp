/*
 * Presenter base whose activate and deactivate hooks do nothing; only subclasses construct it.
 */
#ifndef TOUCHGFX_MVP_PRESENTER_HPP
#define TOUCHGFX_MVP_PRESENTER_HPP

namespace touchgfx
{
class Presenter
{
public:
    virtual ~Presenter() {}
    virtual void activate() {}
    virtual void deactivate() {}

protected:
    Presenter() {}
};
} // namespace touchgfx

#endif
