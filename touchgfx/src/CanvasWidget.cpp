#include <touchgfx/lcd/DisplayBuffer.hpp>
#include <touchgfx/widgets/canvas/CanvasWidget.hpp>
#include <touchgfx/widgets/canvas/CanvasWidgetRenderer.hpp>
#include <touchgfx/widgets/canvas/PainterRGB565.hpp>

#include "CoverageCache.hpp"
#include "Rasterizer.hpp"

namespace touchgfx
{
uint8_t* CanvasWidgetRenderer::memoryBuffer = nullptr;
unsigned CanvasWidgetRenderer::memoryBufferSize = 0;

void CanvasWidgetRenderer::setupBuffer(uint8_t* buffer, unsigned bufferSize)
{
    memoryBuffer = buffer;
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
    outline.clear();
    buildOutline(outline);
    if (outline.empty())
    {
        return;
    }
    const float originX = static_cast<float>(abs.x - invalidatedArea.x);
    const float originY = static_cast<float>(abs.y - invalidatedArea.y);
    const Rect frame = getClippedAbsoluteRect() & DisplayBuffer::rect();
    const CoverageRuns* kept = CoverageCache::shared().find(outline, originX, originY, frame, scratchRasterizer());
    if (kept)
    {
        kept->paint(clip, *painter, alpha);
        return;
    }
    scratchRasterizer().fill(outline, originX, originY, frame, clip, *painter, alpha);
}

void PainterRGB565::paint(int x, int y, int count, const uint8_t* coverage, uint8_t widgetAlpha) const
{
    const uint8_t a = widgetAlpha == 255 ? alpha : DisplayBuffer::mulAlpha(alpha, widgetAlpha);
    DisplayBuffer::blendCoverage(x, y, count, coverage, color, a);
}

void PainterRGB565::paintSpan(int x, int y, int count, uint8_t coverage, uint8_t widgetAlpha) const
{
    const uint8_t a = widgetAlpha == 255 ? alpha : DisplayBuffer::mulAlpha(alpha, widgetAlpha);
    const uint8_t pixelAlpha = a == 255 ? coverage : DisplayBuffer::mulAlpha(coverage, a);
    DisplayBuffer::fillSpan(x, y, count, color, pixelAlpha);
}
} // namespace touchgfx
