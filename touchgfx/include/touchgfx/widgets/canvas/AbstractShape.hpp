#ifndef TOUCHGFX_WIDGETS_CANVAS_ABSTRACTSHAPE_HPP
#define TOUCHGFX_WIDGETS_CANVAS_ABSTRACTSHAPE_HPP

#include <touchgfx/widgets/canvas/CanvasWidget.hpp>

namespace touchgfx
{
template <typename T>
struct ShapePoint
{
    T x;
    T y;
};

/**
 * A filled polygon. Display point of corner p = widget position + origin + R(angle)(scale p),
 * the angle in degrees, positive clockwise on the screen. Geometry follows every change; no
 * cache update is needed.
 */
class AbstractShape : public CanvasWidget
{
public:
    AbstractShape() : originX(0), originY(0), angle(0), scale(1) {}

    virtual int getNumPoints() const = 0;
    virtual void setCorner(int i, float x, float y) = 0;
    virtual float getCornerX(int i) const = 0;
    virtual float getCornerY(int i) const = 0;

    /** Sets the first getNumPoints() corners from an array. */
    template <typename T>
    void setShape(const ShapePoint<T>* points)
    {
        for (int i = 0; i < getNumPoints(); ++i)
        {
            setCorner(i, static_cast<float>(points[i].x), static_cast<float>(points[i].y));
        }
    }

    void setOrigin(float x, float y)
    {
        originX = x;
        originY = y;
    }
    float getOriginX() const { return originX; }
    float getOriginY() const { return originY; }

    void setAngle(float degrees) { angle = degrees; }
    float getAngle() const { return angle; }
    void updateAngle(float degrees) { angle = degrees; }

    void setScale(float s) { scale = s; }
    float getScale() const { return scale; }

    /** Nothing to do: the outline is computed at every draw. */
    void updateAbstractShapeCache() {}

protected:
    void buildOutline(Outline& outline) const override;

private:
    float originX;
    float originY;
    float angle;
    float scale;
};
} // namespace touchgfx

#endif
