#ifndef TOUCHGFX_SRC_RASTERIZER_HPP
#define TOUCHGFX_SRC_RASTERIZER_HPP

#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>
#include <touchgfx/widgets/canvas/Outline.hpp>

#include <vector>

namespace touchgfx
{
/**
 * Scan conversion with exact area coverage: every edge deposits its signed area into a
 * cell grid, a running sum along each row gives the winding-weighted coverage, and its
 * magnitude clamped to 1 gives the non-zero fill.
 */
class Rasterizer
{
public:
    /**
     * Fills the outline (coordinates relative to the display point offsetX, offsetY) inside
     * the display rectangle clip, handing every covered row to the painter.
     */
    void fill(const Outline& outline, float offsetX, float offsetY, const Rect& clip, const AbstractPainter& painter,
              uint8_t widgetAlpha);

private:
    void addEdge(float x0, float y0, float x1, float y1);
    void accumulate(float x0, float y0, float x1, float y1);

    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<float> cells;
    std::vector<uint8_t> row;
};
} // namespace touchgfx

#endif
