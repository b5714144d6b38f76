#ifndef TOUCHGFX_CONTAINERS_CONTAINER_HPP
#define TOUCHGFX_CONTAINERS_CONTAINER_HPP

#include <touchgfx/Drawable.hpp>

namespace touchgfx
{
/**
 * A drawable holding children, drawn in the order they were added (later ones on top) and
 * clipped to the container. A drawable has at most one parent. The destructor leaves the
 * children and their links alone.
 */
class Container : public Drawable
{
public:
    Container() : firstChild(nullptr) {}

    /** Appends d as the last child; d must not have a parent. */
    virtual void add(Drawable& d);

    /** Unlinks d when it is a child; otherwise nothing. */
    virtual void remove(Drawable& d);

    /** Unlinks every child. */
    virtual void removeAll();

    /** True when d is a direct child. */
    virtual bool contains(const Drawable& d) const;

    Drawable* getFirstChild() const { return firstChild; }

    void draw(const Rect& invalidatedArea) const override;

    /** The largest solid part of a visible child, clipped to the container. */
    Rect getSolidRect() const override;

protected:
    Drawable* firstChild;
};
} // namespace touchgfx

#endif
