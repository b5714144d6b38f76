/*
 * Connects canvas widgets to the rasterizer. draw builds the widget's outline into a shared
 * scratch Outline and lets the shared Rasterizer fill it through the widget's painter, clipped to
 * the invalidated area and the screen. getMinimalRect takes pixel bounds from the same outline, so
 * invalidateContent marks only what is drawn. The renderer's buffer calls only record the buffer
 * they are given. PainterRGB565 blends coverage into the 16-bit display.
 */
#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/canvas/CanvasWidget.hpp>
#include <touchgfx/widgets/canvas/CanvasWidgetRenderer.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include <math.h>

#include <algorithm>

#include "Rasterizer.hpp"

namespace touchgfx
{
uint8_t* CanvasWidgetRenderer::memoryBuffer = nullptr;
unsigned CanvasWidgetRenderer::memoryBufferSize = 0;

void CanvasWidgetRenderer::setupBuffer(uint8_t* buffer, unsigned bufferSize)
{
    memoryBuffer = buffer;
    // A null buffer is recorded with size 0, so getBufferSize agrees with hasBuffer.
    memoryBufferSize = buffer ? bufferSize : 0;
}

void CanvasWidgetRenderer::resetBuffer()
{
    memoryBuffer = nullptr;
    memoryBufferSize = 0;
}

bool CanvasWidgetRenderer::hasBuffer()
{
    return memoryBuffer != nullptr;
}

unsigned CanvasWidgetRenderer::getBufferSize()
{
    return memoryBufferSize;
}

namespace
{
// One display, one thread: the scratch state is shared by every canvas widget.
Outline& scratchOutline()
{
    static Outline outline;
    return outline;
}

Rasterizer& scratchRasterizer()
{
    static Rasterizer rasterizer;
    return rasterizer;
}
} // namespace

void CanvasWidget::draw(const Rect& invalidatedArea) const
{
    // Without a painter, at alpha 0, or without display memory nothing can show.
    if (!painter || alpha == 0 || !DisplayBuffer::pixels())
    {
        return;
    }
    Rect abs = invalidatedArea;
    translateRectToAbsolute(abs);
    const Rect clip = abs & DisplayBuffer::rect();
    if (clip.isEmpty())
    {
        return;
    }
    Outline& outline = scratchOutline();
    // The scratch outline is shared by every widget, and buildOutline adds to it, so it must start
    // empty.
    outline.clear();
    buildOutline(outline);
    // Fewer than three points enclose no area.
    if (outline.empty())
    {
        return;
    }
    // The widget's own (0, 0) in display coordinates. For a widget at (100, 40) with invalidated
    // (5, 5), abs starts at (105, 45), giving an origin of (100, 40).
    const float originX = static_cast<float>(abs.x - invalidatedArea.x);
    const float originY = static_cast<float>(abs.y - invalidatedArea.y);
    // The widget's visible screen area; clip is the part of it to redraw now.
    const Rect frame = getClippedAbsoluteRect() & DisplayBuffer::rect();
    scratchRasterizer().fill(outline, originX, originY, frame, clip, *painter, alpha);
}

namespace
{
// The pixel edge at or beyond v (below it, or above it with up), held to 0..size; a value
// that is no number gives the widget's edge on that side.
int16_t pixelEdge(float v, int16_t size, bool up)
{
    const float limit = static_cast<float>(size);
    // Clamped to 0..size. fminf and fmaxf return the other operand for a NaN, so a NaN becomes 0
    // going down and size going up.
    const float held = up ? fmaxf(fminf(v, limit), 0.0f) : fminf(fmaxf(v, 0.0f), limit);
    // Going down 3.2 gives 3; going up 7.6 gives 8.
    return static_cast<int16_t>(up ? ceilf(held) : floorf(held));
}
} // namespace

Rect CanvasWidget::getMinimalRect() const
{
    Outline& outline = scratchOutline();
    outline.clear();
    buildOutline(outline);
    if (outline.empty())
    {
        return Rect();
    }
    // Bounds start from the first point, which exists because the outline is not empty.
    float minX = outline.points[0].x;
    float minY = outline.points[0].y;
    float maxX = minX;
    float maxY = minY;
    for (const Outline::Point& p : outline.points)
    {
        minX = fminf(minX, p.x);
        minY = fminf(minY, p.y);
        maxX = fmaxf(maxX, p.x);
        maxY = fmaxf(maxY, p.y);
    }
    // Pixel i covers [i, i + 1): the columns and rows the outline reaches, within the widget.
    const int16_t x0 = pixelEdge(minX, getWidth(), false);
    const int16_t y0 = pixelEdge(minY, getHeight(), false);
    const int16_t x1 = pixelEdge(maxX, getWidth(), true);
    const int16_t y1 = pixelEdge(maxY, getHeight(), true);
    // Points spanning (2.5, 1) to (10.2, 6) in a 20 x 20 widget give Rect(2, 1, 9, 5).
    return Rect(x0, y0, static_cast<int16_t>(x1 - x0), static_cast<int16_t>(y1 - y0)) & Rect(0, 0, getWidth(), getHeight());
}

void CanvasWidget::invalidateContent() const
{
    Rect content = getMinimalRect();
    // An outline outside the widget invalidates nothing.
    if (!content.isEmpty())
    {
        invalidateRect(content);
    }
}

namespace
{
/** Blends colour (r, g, b) into count pixels at coverage x alpha each, by the display's blending rule. */
template <bool Opaque>
void blendCoverageRow(uint16_t* p, const uint8_t* coverage, int count, colortype color, uint16_t alpha)
{
    const uint16_t r = color.red();
    const uint16_t g = color.green();
    const uint16_t b = color.blue();
    for (int i = 0; i < count; ++i)
    {
        // With Opaque the combined alpha is 255, so coverage is the pixel alpha and no multiply is
        // needed.
        const uint16_t a = Opaque ? coverage[i] : DisplayBuffer::mulAlpha16(coverage[i], alpha);
        // Each channel is weighted by a, with 128 added for rounding, and the pixel below keeps
        // weight 255 - a.
        p[i] = DisplayBuffer::mixPremultiplied(p[i], static_cast<uint16_t>(r * a + 128), static_cast<uint16_t>(g * a + 128),
                                               static_cast<uint16_t>(b * a + 128), static_cast<uint16_t>(255 - a));
    }
}
} // namespace

void PainterRGB565::paint(int x, int y, int count, const uint8_t* coverage, uint8_t widgetAlpha) const
{
    // A widget alpha of 255 leaves the painter's alpha unchanged.
    const uint8_t a = widgetAlpha == 255 ? alpha : DisplayBuffer::mulAlpha(alpha, widgetAlpha);
    const int from = std::max(x, 0);
    // The row is held to the display's columns. With x = -3, count = 10 and width 480, from is 0
    // and to is 7.
    const int to = std::min(x + count, static_cast<int>(DisplayBuffer::width()));
    // Fully transparent, no display, a row off screen, or no columns left: nothing to blend.
    if (a == 0 || !DisplayBuffer::pixels() || y < 0 || y >= DisplayBuffer::height() || from >= to)
    {
        return;
    }
    uint16_t* p = DisplayBuffer::pixelAt(from, y);
    // Skips the coverage of the cut-off columns: 3 values in the example above.
    const uint8_t* c = coverage + (from - x);
    // The template is picked once per row, not per pixel.
    if (a == 255)
    {
        blendCoverageRow<true>(p, c, to - from, color, a);
    }
    else
    {
        blendCoverageRow<false>(p, c, to - from, color, a);
    }
}

void PainterRGB565::paintSpan(int x, int y, int count, uint8_t coverage, uint8_t widgetAlpha) const
{
    const uint8_t a = widgetAlpha == 255 ? alpha : DisplayBuffer::mulAlpha(alpha, widgetAlpha);
    // Coverage times alpha gives one pixel alpha for the whole span, which fillSpan applies.
    const uint8_t pixelAlpha = a == 255 ? coverage : DisplayBuffer::mulAlpha(coverage, a);
    DisplayBuffer::fillSpan(x, y, count, color, pixelAlpha);
}
} // namespace touchgfx
