/*
 * Splits each row of packed 4-bit pixels into stretches of equal level. Long level-15 stretches
 * become full runs, and other non-zero stretches go to addPartial, which joins touching stretches
 * into one partial run and keeps its levels in coverage. rowStart holds the index of each row's
 * first run, plus one final entry.
 */
#include "GlyphRuns.hpp"

namespace touchgfx
{
namespace
{
class Row
{
public:
    Row(const uint8_t* data, int width) : bytes(data), width(width) {}

    // Two pixels share a byte, and the even pixel is in the low nibble: byte 0xA3 gives level 3 at
    // x=0 and level 10 at x=1.
    uint8_t level(int x) const { return static_cast<uint8_t>((bytes[x >> 1] >> ((x & 1) * 4)) & 0x0F); }

    /** End of the stretch of pixels of level n from x. */
    int endOf(int x, uint8_t n) const
    {
        while (x < width && level(x) == n)
        {
            ++x;
        }
        return x;
    }

private:
    const uint8_t* bytes;
    int width;
};
} // namespace

GlyphRuns::GlyphRuns(const uint8_t* data, int width, int height) : columns(width)
{
    const int stride = (width + 1) / 2;
    rowStart.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y)
    {
        rowStart.push_back(static_cast<uint32_t>(runs.size()));
        const Row row(data + static_cast<size_t>(y) * stride, width);
        int x = 0;
        while (x < width)
        {
            const uint8_t n = row.level(x);
            const int end = row.endOf(x, n);
            if (n == 15 && end - x >= MIN_FULL)
            {
                runs.push_back(Run{static_cast<uint16_t>(x), static_cast<uint16_t>(end - x), FULL});
            }
            else if (n != 0)
            {
                addPartial(x, end, n);
            }
            x = end;
        }
    }
    rowStart.push_back(static_cast<uint32_t>(runs.size()));
}

void GlyphRuns::addPartial(int x, int end, uint8_t n)
{
    // Only this row's runs are counted, so a partial run never joins the last run of the previous
    // row.
    const size_t rowRuns = runs.size() - rowStart.back();
    Run* last = rowRuns ? &runs.back() : nullptr;
    if (!last || last->first == FULL || last->x + last->length != x)
    {
        runs.push_back(Run{static_cast<uint16_t>(x), 0, static_cast<uint32_t>(coverage.size())});
        last = &runs.back();
    }
    coverage.insert(coverage.end(), static_cast<size_t>(end - x), n);
    last->length = static_cast<uint16_t>(last->length + end - x);
}
} // namespace touchgfx
