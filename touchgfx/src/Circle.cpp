#include <touchgfx/widgets/canvas/Circle.hpp>

#include <math.h>
#include <string.h>

#include <algorithm>

namespace touchgfx
{
namespace
{
const float kDegToRad = 3.14159265358979f / 180.0f;
const float kPi = 3.14159265358979f;
} // namespace

void Circle::parameters(float (&p)[PARAMETERS]) const
{
    p[0] = cx;
    p[1] = cy;
    p[2] = radius;
    p[3] = lineWidth;
    p[4] = arcStart;
    p[5] = arcEnd;
    p[6] = capPrecision > 0 ? 1.0f : 0.0f;
}

void Circle::buildOutline(Outline& outline) const
{
    float now[PARAMETERS];
    parameters(now);
    if (!builtValid || memcmp(now, builtFrom, sizeof now) != 0)
    {
        built.clear();
        addContours(built);
        memcpy(builtFrom, now, sizeof now);
        builtValid = true;
    }
    outline.append(built);
}

void Circle::addContours(Outline& outline) const
{
    float start = arcStart;
    float end = arcEnd;
    if (start > end)
    {
        std::swap(start, end);
    }
    const bool full = end - start >= 360.0f;
    const bool caps = capPrecision > 0;

    if (lineWidth <= 0.0f)
    {
        if (radius <= 0.0f)
        {
            return;
        }
        if (full)
        {
            outline.circle(cx, cy, radius, true);
        }
        else if (end > start)
        {
            // A sector.
            outline.moveTo(cx, cy);
            outline.arcTo(cx, cy, radius, start * kDegToRad, end * kDegToRad);
        }
        return;
    }

    const float half = lineWidth / 2.0f;
    const float rOut = radius + half;
    const float rIn = std::max(0.0f, radius - half);
    if (full)
    {
        outline.circle(cx, cy, rOut, true);
        if (rIn > 0.0f)
        {
            outline.circle(cx, cy, rIn, false);
        }
        return;
    }

    const float a0 = start * kDegToRad;
    const float a1 = end * kDegToRad;
    if (end == start)
    {
        if (caps)
        {
            outline.circle(cx + radius * sinf(a0), cy - radius * cosf(a0), half, true);
        }
        return;
    }

    outline.moveTo(cx + rOut * sinf(a0), cy - rOut * cosf(a0));
    outline.arcTo(cx, cy, rOut, a0, a1);
    if (caps)
    {
        // Half disc about the end point, bulging forward (clockwise).
        const float ex = cx + radius * sinf(a1);
        const float ey = cy - radius * cosf(a1);
        const float ux = sinf(a1);
        const float uy = -cosf(a1);
        const float tx = cosf(a1);
        const float ty = sinf(a1);
        const int n = Outline::segmentsFor(kPi, half);
        for (int i = 1; i < n; ++i)
        {
            const float phi = kPi * static_cast<float>(i) / static_cast<float>(n);
            outline.lineTo(ex + half * (cosf(phi) * ux + sinf(phi) * tx), ey + half * (cosf(phi) * uy + sinf(phi) * ty));
        }
    }
    if (rIn > 0.0f)
    {
        outline.arcTo(cx, cy, rIn, a1, a0);
    }
    else
    {
        outline.lineTo(cx, cy);
    }
    if (caps)
    {
        // Half disc about the start point, bulging backward.
        const float sx = cx + radius * sinf(a0);
        const float sy = cy - radius * cosf(a0);
        const float ux = sinf(a0);
        const float uy = -cosf(a0);
        const float tx = cosf(a0);
        const float ty = sinf(a0);
        const int n = Outline::segmentsFor(kPi, half);
        for (int i = 1; i < n; ++i)
        {
            const float phi = kPi + kPi * static_cast<float>(i) / static_cast<float>(n);
            outline.lineTo(sx + half * (cosf(phi) * ux + sinf(phi) * tx), sy + half * (cosf(phi) * uy + sinf(phi) * ty));
        }
    }
}
} // namespace touchgfx
