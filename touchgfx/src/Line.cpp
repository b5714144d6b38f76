/*
 * Builds the closed polygon outline of a line of width lineWidth from (x1, y1) to (x2, y2). The
 * line becomes a rectangle along its direction. Square caps lengthen it by half the width at each
 * end, and round caps close it with half-circle fans. A zero-length line becomes a circle or
 * square as wide as the line, or nothing.
 */
#include <touchgfx/widgets/canvas/Line.hpp>

#include <math.h>

namespace touchgfx
{
namespace
{
const float kPi = 3.14159265358979f;
} // namespace

void Line::buildOutline(Outline& outline) const
{
    // A width of zero or less draws nothing.
    if (lineWidth <= 0.0f)
    {
        return;
    }
    const float half = lineWidth / 2.0f;
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float length = sqrtf(dx * dx + dy * dy);
    // With no direction there is no normal to offset by: round and square caps draw a dot as wide
    // as the line, and any other style draws nothing.
    if (length == 0.0f)
    {
        if (style == ROUND_CAP_ENDING)
        {
            outline.circle(x1, y1, half, true);
        }
        else if (style == SQUARE_CAP_ENDING)
        {
            outline.moveTo(x1 - half, y1 - half);
            outline.lineTo(x1 + half, y1 - half);
            outline.lineTo(x1 + half, y1 + half);
            outline.lineTo(x1 - half, y1 + half);
        }
        return;
    }
    // Unit direction and normal.
    const float ux = dx / length;
    const float uy = dy / length;
    const float nx = -uy;
    const float ny = ux;
    float sx = x1;
    float sy = y1;
    float ex = x2;
    float ey = y2;
    // Square caps push each end outward by half the width; for example, width 4 adds 2 along the
    // direction at both ends.
    if (style == SQUARE_CAP_ENDING)
    {
        sx -= ux * half;
        sy -= uy * half;
        ex += ux * half;
        ey += uy * half;
    }
    // The outline runs forward along the +normal side and back along the -normal side, giving one
    // contour.
    outline.moveTo(sx + nx * half, sy + ny * half);
    outline.lineTo(ex + nx * half, ey + ny * half);
    if (style == ROUND_CAP_ENDING)
    {
        // segmentsFor sizes a half turn at radius half; steps 1..n-1 are the inner points, since
        // the side corners supply the arc's two ends.
        const int n = Outline::segmentsFor(kPi, half);
        for (int i = 1; i < n; ++i)
        {
            const float phi = kPi * static_cast<float>(i) / static_cast<float>(n);
            // From +normal through the forward direction to -normal.
            outline.lineTo(ex + half * (cosf(phi) * nx + sinf(phi) * ux), ey + half * (cosf(phi) * ny + sinf(phi) * uy));
        }
    }
    outline.lineTo(ex - nx * half, ey - ny * half);
    outline.lineTo(sx - nx * half, sy - ny * half);
    // The start cap is the contour's last stretch; no point repeats the first, because the
    // rasterizer joins the last point back to the first.
    if (style == ROUND_CAP_ENDING)
    {
        const int n = Outline::segmentsFor(kPi, half);
        for (int i = 1; i < n; ++i)
        {
            const float phi = kPi * static_cast<float>(i) / static_cast<float>(n);
            // From -normal through the backward direction to +normal.
            outline.lineTo(sx + half * (-cosf(phi) * nx - sinf(phi) * ux), sy + half * (-cosf(phi) * ny - sinf(phi) * uy));
        }
    }
}
} // namespace touchgfx
