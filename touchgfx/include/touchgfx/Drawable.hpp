#ifndef TOUCHGFX_DRAWABLE_HPP
#define TOUCHGFX_DRAWABLE_HPP

#include <touchgfx/hal/Types.hpp>

namespace touchgfx
{
/**
 * Base of everything on a screen: a rectangle relative to its parent, visibility, and a link
 * to the parent and the next sibling. Setters do not invalidate; callers invalidate explicitly.
 * The destructor never touches parent or siblings.
 */
class Drawable
{
public:
    Drawable() : rect(), visible(true), parent(nullptr), nextSibling(nullptr) {}
    virtual ~Drawable() {}

    /** Draws the part `invalidatedArea` (relative to this drawable, already clipped) into the display. */
    virtual void draw(const Rect& invalidatedArea) const = 0;

    /**
     * A part of this drawable's rectangle (its own coordinates) that draw() covers with opaque
     * pixels whatever lies beneath; empty when there is none. What it hides need not be drawn.
     */
    virtual Rect getSolidRect() const { return Rect(); }

    /** getSolidRect() in the parent's coordinates, clipped to this drawable's rectangle. */
    Rect getSolidRectInParent() const;

    virtual void setX(int16_t x) { rect.x = x; }
    virtual void setY(int16_t y) { rect.y = y; }
    virtual void setXY(int16_t x, int16_t y)
    {
        rect.x = x;
        rect.y = y;
    }
    virtual void setWidth(int16_t width) { rect.width = width; }
    virtual void setHeight(int16_t height) { rect.height = height; }
    virtual void setPosition(int16_t x, int16_t y, int16_t width, int16_t height)
    {
        setXY(x, y);
        setWidth(width);
        setHeight(height);
    }

    int16_t getX() const { return rect.x; }
    int16_t getY() const { return rect.y; }
    int16_t getWidth() const { return rect.width; }
    int16_t getHeight() const { return rect.height; }
    const Rect& getRect() const { return rect; }

    virtual void setVisible(bool vis) { visible = vis; }
    bool isVisible() const { return visible; }

    Drawable* getParent() const { return parent; }
    Drawable* getNextSibling() const { return nextSibling; }

    /** Marks this drawable's area (clipped by its ancestors and the display) for redrawing. */
    void invalidate() const;

    /** Marks part of this drawable (relative to it) for redrawing. */
    void invalidateRect(Rect& invalidatedArea) const;

    /** Moves a rectangle given relative to this drawable into display coordinates. */
    void translateRectToAbsolute(Rect& r) const;

    /** This drawable's rectangle in display coordinates (not clipped). */
    Rect getAbsoluteRect() const;

    /**
     * This drawable's rectangle in display coordinates clipped by every ancestor: the area a
     * redraw of the whole screen hands to draw().
     */
    Rect getClippedAbsoluteRect() const;

    /** True when this drawable and all its ancestors are visible. */
    bool isVisibleOnScreen() const;

    virtual void handleTickEvent() {}
    virtual void handleClickEvent(const ClickEvent&) {}
    virtual void handleGestureEvent(const GestureEvent&) {}
    virtual void handleDragEvent(const DragEvent&) {}

protected:
    Rect rect;
    bool visible;

private:
    friend class Container;
    Drawable* parent;
    Drawable* nextSibling;

    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
};
} // namespace touchgfx

#endif
