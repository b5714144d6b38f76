#ifndef TOUCHGFX_SRC_RASTERIZER_HPP
#define TOUCHGFX_SRC_RASTERIZER_HPP

#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>
#include <touchgfx/widgets/canvas/Outline.hpp>

#include <vector>

#include "CoverageRuns.hpp"

namespace touchgfx
{
/**
 * Scan conversion with exact area coverage: every edge deposits its signed area into the
 * cells of the rows it crosses, a running sum along each row gives the winding-weighted
 * coverage, and its magnitude clamped to 1 gives the non-zero fill. Only touched cells are
 * kept; between two of them the coverage is constant and is painted as one span.
 */
class Rasterizer
{
public:
    /**
     * Fills the outline (coordinates relative to the display point offsetX, offsetY) inside
     * the display rectangle frame, handing the covered spans inside clip (a part of frame) to
     * the painter. The coverage of a pixel depends on frame, never on clip, so a part drawn
     * alone comes out as it does when the whole frame is drawn.
     */
    void fill(const Outline& outline, float offsetX, float offsetY, const Rect& frame, const Rect& clip,
              const AbstractPainter& painter, uint8_t widgetAlpha);

private:
    /** The signed area one edge leaves in one cell of a row. */
    struct Cell
    {
        int x;
        float area;
    };

    static void add(std::vector<Cell>& line, int x, float area) { line.push_back(Cell{x, area}); }

    /**
     * Sets up the raster of outline inside frame and adds its edges for the frame rows
     * [clipTop, clipBottom); false when nothing of it lies there.
     */
    bool scan(const Outline& outline, float offsetX, float offsetY, const Rect& frame, int clipTop, int clipBottom);
    void addEdge(float x0, float y0, float x1, float y1);
    void accumulate(float x0, float y0, float x1, float y1);
    void sortCells(std::vector<Cell>& cells);
    static void insertionSort(Cell* cells, size_t n);
    /** Hands the spans of covered pixels of one row, left to right, to emit(x, length, coverage). */
    template <typename Emit>
    void emitRow(std::vector<Cell>& cells, Emit emit);

    // Display position of the raster's top-left pixel.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Rows of the raster that are painted: [rowLow, rowHigh).
    int rowLow = 0;
    int rowHigh = 0;
    std::vector<std::vector<Cell>> rows;
    std::vector<Cell> mergeBuffer;
    CoverageRuns clipped;
};
} // namespace touchgfx

#endif
