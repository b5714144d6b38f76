#ifndef TOUCHGFX_WIDGETS_CANVAS_CANVASWIDGET_HPP
#define TOUCHGFX_WIDGETS_CANVAS_CANVASWIDGET_HPP

#include <touchgfx/Drawable.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>
#include <touchgfx/widgets/canvas/Outline.hpp>

namespace touchgfx
{
/**
 * Base of the anti-aliased vector widgets. Geometry is in widget coordinates, continuous,
 * with integer values on pixel edges; the outline is filled with the non-zero rule, by exact
 * area coverage, and clipped to the widget and its ancestors. Nothing is drawn without a
 * painter.
 */
class CanvasWidget : public Drawable
{
public:
    CanvasWidget() : painter(nullptr), alpha(255) {}

    virtual void setPainter(AbstractPainter& p) { painter = &p; }
    AbstractPainter* getPainter() const { return painter; }

    void setAlpha(uint8_t a) { alpha = a; }
    uint8_t getAlpha() const { return alpha; }

    void draw(const Rect& invalidatedArea) const override;

    /**
     * The smallest part of the widget (widget coordinates) that holds every pixel its outline
     * touches; empty when it draws nothing.
     */
    Rect getMinimalRect() const;
    /** Invalidates only the part the outline touches, not the whole widget. */
    void invalidateContent() const;

protected:
    /** Adds the widget's outline (closed contours in widget coordinates). */
    virtual void buildOutline(Outline& outline) const = 0;

private:
    AbstractPainter* painter;
    uint8_t alpha;
};
} // namespace touchgfx

#endif
