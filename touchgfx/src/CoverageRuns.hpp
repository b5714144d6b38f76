#ifndef TOUCHGFX_SRC_COVERAGERUNS_HPP
#define TOUCHGFX_SRC_COVERAGERUNS_HPP

#include <touchgfx/hal/Types.hpp>
#include <touchgfx/widgets/canvas/AbstractPainter.hpp>

#include <stdint.h>

#include <vector>

namespace touchgfx
{
/**
 * The covered pixels of a filled outline, in display coordinates, row by row: long spans
 * of one coverage as they are, neighbouring short ones as one run of per-pixel coverage, so
 * that the painter blends them in batches.
 */
class CoverageRuns
{
public:
    void clear()
    {
        runs.clear();
        values.clear();
    }

    /** Adds a span of count pixels of row y from column x; spans come row by row, left to right. */
    void add(int x, int y, int count, uint8_t coverage);

    /** Paints the part inside clip (which lies in the display). */
    void paint(const Rect& clip, const AbstractPainter& painter, uint8_t widgetAlpha) const;

    bool empty() const { return runs.empty(); }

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
        uint32_t offset;
    };

    std::vector<Run> runs;
    std::vector<uint8_t> values;
};
} // namespace touchgfx

#endif
