/*
 * A polygon with a fixed number of corners, stored here as zero-initialised floats and read back
 * through getCornerX/getCornerY when the outline is built.
 */
#ifndef TOUCHGFX_WIDGETS_CANVAS_SHAPE_HPP
#define TOUCHGFX_WIDGETS_CANVAS_SHAPE_HPP

#include <assert.h>

#include <touchgfx/widgets/canvas/AbstractShape.hpp>

namespace touchgfx
{
/** A polygon of N corners. */
template <int N>
class Shape : public AbstractShape
{
public:
    Shape() : corners() {}

    int getNumPoints() const override { return N; }

    void setCorner(int i, float x, float y) override
    {
        assert(i >= 0 && i < N);
        corners[i].x = x;
        corners[i].y = y;
    }

    // An index outside 0..N-1 reads as 0 instead of touching the array.
    float getCornerX(int i) const override { return i >= 0 && i < N ? corners[i].x : 0.0f; }
    float getCornerY(int i) const override { return i >= 0 && i < N ? corners[i].y : 0.0f; }

private:
    ShapePoint<float> corners[N];
};
} // namespace touchgfx

#endif
