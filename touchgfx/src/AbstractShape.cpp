/*
 * Turns a shape's corners into one closed contour. Each corner is scaled, rotated by angle degrees
 * and offset by originX and originY, in the order getNumPoints reports.
 */
#include <touchgfx/widgets/canvas/AbstractShape.hpp>

#include <math.h>

namespace touchgfx
{
void AbstractShape::buildOutline(Outline& outline) const
{
    const int n = getNumPoints();
    // Fewer than three corners enclose no area, so no contour is added.
    if (n < 3)
    {
        return;
    }
    // Degrees to radians: with angle 90, c is 0 and s is 1, so corner (1, 0) lands one pixel below
    // the origin.
    const float rad = angle * 3.14159265358979f / 180.0f;
    const float c = cosf(rad);
    const float s = sinf(rad);
    for (int i = 0; i < n; ++i)
    {
        const float px = getCornerX(i) * scale;
        const float py = getCornerY(i) * scale;
        // Clockwise on the screen (y grows downwards).
        const float x = originX + px * c - py * s;
        const float y = originY + px * s + py * c;
        if (i == 0)
        {
            outline.moveTo(x, y);
        }
        else
        {
            outline.lineTo(x, y);
        }
    }
}
} // namespace touchgfx
