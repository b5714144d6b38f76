/*
 * Approximates arcs and circles by polylines, with a step count that keeps each chord close to the
 * true curve.
 */
#include <touchgfx/widgets/canvas/Outline.hpp>

#include <math.h>

namespace touchgfx
{
int Outline::segmentsFor(float span, float r)
{
    // Chord error below 1/50 pixel.
    const float tolerance = 0.02f;
    span = fabsf(span);
    if (r <= tolerance)
    {
        return 4;
    }
    // 2*acos(1 - tol/r) is the largest step whose chord stays within tol of the arc. For example,
    // r = 10 gives about 0.127 rad, so a half turn needs 25 steps; the count is then clamped to
    // 4..2048.
    const float step = 2.0f * acosf(1.0f - tolerance / r);
    int n = static_cast<int>(ceilf(span / step));
    if (n < 4)
    {
        n = 4;
    }
    if (n > 2048)
    {
        n = 2048;
    }
    return n;
}

void Outline::arcTo(float cx, float cy, float r, float a0, float a1)
{
    const int n = segmentsFor(a1 - a0, r);
    for (int i = 0; i <= n; ++i)
    {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        // Angle 0 points up (smaller y), and growing angles turn clockwise on a y-down screen.
        lineTo(cx + r * sinf(a), cy - r * cosf(a));
    }
}

void Outline::circle(float cx, float cy, float r, bool clockwise)
{
    const float full = 6.283185307179586f;
    const int n = segmentsFor(full, r);
    moveTo(cx, cy - r);
    // The loop starts at the top and stops one step short of it; the contour is closed by joining
    // its last point back to the first.
    for (int i = 1; i < n; ++i)
    {
        float a = full * static_cast<float>(i) / static_cast<float>(n);
        if (!clockwise)
        {
            a = -a;
        }
        lineTo(cx + r * sinf(a), cy - r * cosf(a));
    }
}
} // namespace touchgfx
