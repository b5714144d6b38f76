#ifndef TOUCHGFX_SRC_GLYPHRUNS_HPP
#define TOUCHGFX_SRC_GLYPHRUNS_HPP

#include <touchgfx/Font.hpp>

#include <vector>

namespace touchgfx
{
/**
 * The rows of a 4-bit glyph cut into runs of neighbouring visible pixels (coverage 1..15):
 * full runs of at least MIN_FULL pixels of coverage 15, and partial runs of the pixels
 * between, each with its coverage as one byte. Pixels of coverage 0 belong to no run.
 */
class GlyphRuns
{
public:
    struct Run
    {
        uint16_t x;
        uint16_t length;
        uint32_t first; ///< Index of the first coverage byte of a partial run; FULL for a full run.
    };

    static constexpr uint32_t FULL = 0xFFFFFFFF;
    /** Shorter stretches of full coverage stay in the partial runs around them. */
    static constexpr int MIN_FULL = 4;

    /** Cuts width x height pixels of 4-bit data (low nibble first, rows padded to bytes). */
    GlyphRuns(const uint8_t* data, int width, int height);

    int width() const { return columns; }

    /** The runs of row y, left to right: [begin, end). */
    const Run* rowBegin(int y) const { return runs.data() + rowStart[y]; }
    const Run* rowEnd(int y) const { return runs.data() + rowStart[y + 1]; }

    /** The coverage (1..15) of the pixels of a partial run. */
    const uint8_t* levels(const Run& r) const { return coverage.data() + r.first; }

private:
    /** Appends x..end of level n to the partial run ending at x, or starts one. */
    void addPartial(int x, int end, uint8_t n);

    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;
    std::vector<uint8_t> coverage;
    int columns;
};
} // namespace touchgfx

#endif
