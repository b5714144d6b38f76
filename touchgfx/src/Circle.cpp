#include <touchgfx/lcd/DisplayBuffer.hpp>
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

/** Pixels of a ring row worked out at a time. */
const int kRowChunk = 128;

int floorToInt(float v)
{
    const int i = static_cast<int>(v);
    return static_cast<float>(i) > v ? i - 1 : i;
}

int ceilToInt(float v)
{
    const int i = static_cast<int>(v);
    return static_cast<float>(i) < v ? i + 1 : i;
}

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/** Whether v is a whole number of half pixels. */
bool onHalfPixels(float v)
{
    const float twice = 2.0f * v;
    return fabsf(twice) < 1.0e6f && static_cast<float>(static_cast<int>(twice)) == twice;
}
} // namespace

bool Circle::isWholeRing() const
{
    return lineWidth > 0.0f && radius > 0.0f && fabsf(arcEnd - arcStart) >= 360.0f;
}

void Circle::draw(const Rect& invalidatedArea) const
{
    if (!isWholeRing())
    {
        CanvasWidget::draw(invalidatedArea);
        return;
    }
    if (!getPainter() || getAlpha() == 0 || !DisplayBuffer::pixels())
    {
        return;
    }
    Rect abs = invalidatedArea;
    translateRectToAbsolute(abs);
    const Rect clip = abs & getClippedAbsoluteRect() & DisplayBuffer::rect();
    if (clip.isEmpty())
    {
        return;
    }
    drawRing(clip, static_cast<float>(abs.x - invalidatedArea.x) + cx, static_cast<float>(abs.y - invalidatedArea.y) + cy);
}

void Circle::drawRing(const Rect& clip, float centreX, float centreY) const
{
    // A pixel is covered when its centre lies less than half a pixel outside the outer edge
    // and more than half a pixel outside the inner edge.
    const float half = lineWidth / 2.0f;
    const float outer = radius + half + 0.5f;
    const float inner = radius - half - 0.5f;
    const int top = std::max<int>(clip.y, floorToInt(centreY - outer));
    const int bottom = std::min<int>(clip.bottom(), ceilToInt(centreY + outer));
    // With the centre on a pixel edge or a pixel centre, rows y and mirrorY - y are alike, and
    // so are columns x and mirrorX - x: each is worked out once.
    const bool rowsMirror = onHalfPixels(centreY);
    const int mirrorY = rowsMirror ? static_cast<int>(2.0f * centreY) - 1 : 0;
    const bool columnsMirror = onHalfPixels(centreX);
    const int mirrorX = columnsMirror ? static_cast<int>(2.0f * centreX) - 1 : 0;
    for (int y = top; y < bottom; ++y)
    {
        const int twin = mirrorY - y;
        const bool twinToo = rowsMirror && twin != y && twin >= top && twin < bottom;
        if (twinToo && twin < y)
        {
            continue; // drawn with its twin
        }
        const RingRow row{y, twinToo ? twin : y, mirrorX};
        const float dy = static_cast<float>(y) + 0.5f - centreY;
        const float dy2 = dy * dy;
        const float outside = outer * outer - dy2;
        if (outside <= 0.0f)
        {
            continue;
        }
        // Columns whose centres lie within the outer edge: [from, to).
        const float reach = sqrtf(outside);
        const int from = floorToInt(centreX - reach - 0.5f) + 1;
        const int to = ceilToInt(centreX + reach - 0.5f);
        // Columns whose centres lie within the inner edge: [holeFrom, holeTo), not covered.
        const float hole = inner > 0.0f ? inner * inner - dy2 : 0.0f;
        const float holeReach = hole > 0.0f ? sqrtf(hole) : 0.0f;
        const int holeFrom = ceilToInt(centreX - holeReach - 0.5f);
        const int holeTo = floorToInt(centreX + holeReach - 0.5f) + 1;
        const bool hollow = hole > 0.0f && holeFrom < holeTo;
        if (columnsMirror)
        {
            // The left part, and through it the right one; a middle column is its own mirror.
            const int middle = floorDiv(mirrorX, 2);
            const int leftEnd = hollow ? std::min(holeFrom, middle + 1) : middle + 1;
            paintRingPart(clip, row, from, leftEnd, true, centreX, dy2);
        }
        else if (hollow)
        {
            paintRingPart(clip, row, from, holeFrom, false, centreX, dy2);
            paintRingPart(clip, row, holeTo, to, false, centreX, dy2);
        }
        else
        {
            paintRingPart(clip, row, from, to, false, centreX, dy2);
        }
    }
}

void Circle::paintRingPart(const Rect& clip, const RingRow& row, int from, int to, bool mirrored, float centreX, float dy2) const
{
    const float half = lineWidth / 2.0f;
    const float outerEdge = radius + half + 0.5f;
    // Without a hole the inner edge lies where no pixel is.
    const float innerEdge = radius - half > 0.0f ? radius - half + 0.5f : -1.0f;
    uint8_t coverage[kRowChunk];
    uint8_t reversed[kRowChunk];
    for (int x0 = from; x0 < to; x0 += kRowChunk)
    {
        const int n = std::min(kRowChunk, to - x0);
        // Columns of the mirrored chunk: [mirrorFrom, mirrorFrom + n), less one that is its own mirror.
        const int mirrorFrom = row.mirrorX - (x0 + n - 1);
        const bool shown = x0 < clip.right() && x0 + n > clip.x;
        const bool mirrorShown = mirrored && mirrorFrom < clip.right() && mirrorFrom + n > clip.x;
        if (!shown && !mirrorShown)
        {
            continue;
        }
        // Coverage of the disc within the outer edge less that of the disc within the inner
        // one, clamped as integers so that the loop takes several pixels at a time.
        for (int i = 0; i < n; ++i)
        {
            const float dx = static_cast<float>(x0 + i) + 0.5f - centreX;
            const float d = sqrtf(dx * dx + dy2);
            const int outside = std::min(std::max(static_cast<int>((outerEdge - d) * 255.0f + 0.5f), 0), 255);
            const int inside = std::min(std::max(static_cast<int>((innerEdge - d) * 255.0f + 0.5f), 0), 255);
            coverage[i] = static_cast<uint8_t>(outside - inside);
        }
        if (shown)
        {
            paintRingPixels(clip, row, x0, coverage, n);
        }
        if (mirrorShown)
        {
            std::reverse_copy(coverage, coverage + n, reversed);
            const int self = mirrorFrom == x0 + n - 1 ? 1 : 0;
            paintRingPixels(clip, row, mirrorFrom + self, reversed + self, n - self);
        }
    }
}

void Circle::paintRingPixels(const Rect& clip, const RingRow& row, int x, const uint8_t* coverage, int n) const
{
    int first = std::max(0, clip.x - x);
    int last = std::min(n, clip.right() - x) - 1;
    while (first <= last && coverage[first] == 0)
    {
        ++first;
    }
    while (last >= first && coverage[last] == 0)
    {
        --last;
    }
    if (first > last)
    {
        return;
    }
    getPainter()->paint(x + first, row.y, last - first + 1, coverage + first, getAlpha());
    if (row.twin != row.y)
    {
        getPainter()->paint(x + first, row.twin, last - first + 1, coverage + first, getAlpha());
    }
}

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
