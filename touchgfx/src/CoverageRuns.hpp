#ifndef TOUCHGFX_SRC_COVERAGERUNS_HPP
#define TOUCHGFX_SRC_COVERAGERUNS_HPP

#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace touchgfx
{
/**
 * The covered pixels of a filled outline, in display coordinates, row by row: long spans
 * of one coverage as they are, neighbouring short ones as one run of per-pixel coverage.
 * Painted again, any part comes out as the rasteriser paints it. A per-pixel run painted
 * whole keeps the pixels below it and its result; painted in the same colour and alpha over
 * the same pixels again, the result is put back instead of blended.
 */
class CoverageRuns
{
public:
    void clear()
    {
        runs.clear();
        values.clear();
        blendKnown = false;
    }

    /** Adds a span of count pixels of row y from column x; spans come row by row, left to right. */
    void add(int x, int y, int count, uint8_t coverage);

    /** Paints the part inside clip (which lies in the display); keepBlends: keeps the blends of whole runs. */
    void paint(const Rect& clip, const AbstractPainter& painter, uint8_t widgetAlpha, bool keepBlends = true);

    bool empty() const { return runs.empty(); }

    /** Memory held. */
    size_t bytes() const
    {
        return runs.capacity() * sizeof(Run) + values.capacity() + (before.capacity() + after.capacity()) * sizeof(uint16_t);
    }

    /** Holds no more memory than the runs need. */
    void fit()
    {
        runs.shrink_to_fit();
        values.shrink_to_fit();
    }

    /** Gives the memory back. */
    void release()
    {
        std::vector<Run>().swap(runs);
        std::vector<uint8_t>().swap(values);
        std::vector<uint16_t>().swap(before);
        std::vector<uint16_t>().swap(after);
        blendKnown = false;
    }

private:
    /** Spans shorter than this are kept pixel by pixel. */
    static const int MIN_SPAN = 8;

    struct Run
    {
        int16_t y;
        int16_t x;
        int16_t count;
        // Coverage of the whole run, or 0 with the per-pixel values from values[offset].
        uint8_t coverage;
        // Per-pixel run: before[offset...] and after[offset...] hold its last blend.
        bool stored;
        uint32_t offset;
    };

    /** Whether results of painter at widgetAlpha can be stored; forgets those of another blend. */
    bool storable(const AbstractPainter& painter, uint8_t widgetAlpha);
    void paintStored(Run& run, const AbstractPainter& painter, uint8_t widgetAlpha);

    std::vector<Run> runs;
    std::vector<uint8_t> values;
    std::vector<uint16_t> before;
    std::vector<uint16_t> after;
    // The colour and alpha (painter x widget) of the stored results.
    bool blendKnown = false;
    uint32_t blendColor = 0;
    uint8_t blendAlpha = 0;
};
} // namespace touchgfx

#endif
