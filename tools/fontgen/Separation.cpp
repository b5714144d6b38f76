/*
 * Finds the vertically separate parts of a glyph outline, lifts them apart on the pixel grid and
 * inspects rendered coverage. OutlineParts sorts contours by their top and groups those whose
 * exact vertical extents overlap; LiftParts takes those groups, top first, and walks the gaps from
 * the bottom up, raising each upper group and all groups above it. InkBands and DotClearance work
 * on rendered 8-bit coverage quantized to 4 bits. Outline positions are 26.6 fixed point, 64 units
 * to the pixel.
 */
#include "tools/fontgen/Separation.h"

#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <type_traits>

namespace fontgen {

namespace {

// Vertical extent of a contour or part in outline units, bottom below top.
struct Span {
    FT_Pos bottom;
    FT_Pos top;
};

/** Exact vertical extent of one contour. */
Span ContourSpan(const FT_Outline& outline, int contour) {
    // contours holds each contour's last point index, so contour c starts one past the previous
    // contour's end.
    const int first = contour == 0 ? 0 : outline.contours[contour - 1] + 1;
    const int last = outline.contours[contour];
    // A one-contour view over the same points; its end index is relative to the view's first point
    // and has the contours element type so its address can stand in for that array.
    std::remove_pointer_t<decltype(outline.contours)> end = static_cast<decltype(end)>(last - first);
    FT_Outline one = outline;
    one.n_contours = 1;
    one.n_points = static_cast<decltype(one.n_points)>(last - first + 1);
    one.points = outline.points + first;
    one.tags = outline.tags + first;
    one.contours = &end;
    FT_BBox box;
    // FT_Outline_Get_BBox includes curve extremes, not just control points.
    FT_Outline_Get_BBox(&one, &box);
    return Span{box.yMin, box.yMax};
}

Span PartSpan(const FT_Outline& outline, const std::vector<int>& part) {
    // Needs a non-empty part; the first contour is seen again in the loop, which leaves the span
    // unchanged.
    Span s = ContourSpan(outline, part.front());
    for (int c : part) {
        const Span t = ContourSpan(outline, c);
        s.bottom = std::min(s.bottom, t.bottom);
        s.top = std::max(s.top, t.top);
    }
    return s;
}

/** Calls f on every point of the part's contours. */
template <typename F>
void EachPoint(FT_Outline& outline, const std::vector<int>& part, F f) {
    for (int c : part) {
        const int first = c == 0 ? 0 : outline.contours[c - 1] + 1;
        for (int p = first; p <= outline.contours[c]; ++p) {
            f(outline.points[p]);
        }
    }
}

void Raise(FT_Outline& outline, const std::vector<int>& part, FT_Pos dy) {
    EachPoint(outline, part, [dy](FT_Vector& v) { v.y += dy; });
}

/** Maps the part's extent onto bottom .. bottom + height (26.6). */
void Fit(FT_Outline& outline, const std::vector<int>& part, const Span& span, FT_Pos bottom, FT_Pos height) {
    EachPoint(outline, part, [&](FT_Vector& v) {
        // Linear map of span.bottom to bottom and span.top to bottom + height; the divisor must be
        // non-zero, which LiftParts ensures by its height > 0 check.
        v.y = bottom + FT_MulDiv(v.y - span.bottom, height, span.top - span.bottom);
    });
}

// Floor division by 64: 65 gives 1, -1 gives -1, -64 gives -1.
FT_Pos FloorPixel(FT_Pos v) { return v >= 0 ? v / 64 : -((-v + 63) / 64); }

// Ceiling via the floor of the negation: 65 gives 2, 64 gives 1.
FT_Pos CeilPixel(FT_Pos v) { return -FloorPixel(-v); }

}  // namespace

std::vector<std::vector<int>> OutlineParts(const FT_Outline& outline) {
    std::vector<std::pair<Span, int>> contours;
    for (int c = 0; c < outline.n_contours; ++c) {
        contours.emplace_back(ContourSpan(outline, c), c);
    }
    std::sort(contours.begin(), contours.end(), [](const std::pair<Span, int>& a, const std::pair<Span, int>& b) {
        // Highest top first; equal tops keep contour order so the grouping is deterministic.
        return a.first.top != b.first.top ? a.first.top > b.first.top : a.second < b.second;
    });
    std::vector<std::vector<int>> parts;
    FT_Pos bottom = 0;
    for (const auto& c : contours) {
        // A contour starts a new part only if its top lies strictly below the lowest bottom so
        // far; e.g. an i's dot (700..560) then its body (500..0) form two parts.
        if (parts.empty() || c.first.top < bottom) {
            parts.push_back({});
            bottom = c.first.bottom;
        }
        parts.back().push_back(c.second);
        bottom = std::min(bottom, c.first.bottom);
    }
    return parts;
}

void LiftParts(FT_Outline& outline, const std::vector<std::vector<int>>& parts) {
    // Pairs each part with the one below it, lowest pair first; since a lift moves every higher
    // part too, upper gaps are checked at their new heights.
    for (size_t k = parts.size(); k-- > 1;) {
        const Span upper = PartSpan(outline, parts[k - 1]);
        const Span lower = PartSpan(outline, parts[k]);
        // At least one whole pixel row between the floor of the upper bottom and the ceiling of
        // the lower top means they already stand apart.
        if (FloorPixel(upper.bottom) - CeilPixel(lower.top) >= 1) {
            continue;
        }
        // Whole pixels that put the upper bottom's pixel one row above the lower top's: lower top
        // 330 (ceil 6), upper bottom 360 (floor 5) gives 128.
        FT_Pos rise = (CeilPixel(lower.top) + 1 - FloorPixel(upper.bottom)) * 64;
        const FT_Pos height = upper.top - upper.bottom;
        if (height > 0 && 2 * height < lower.top - lower.bottom) {
            // A dot or an accent: whole rows, standing on the row above the free one.
            const FT_Pos bottom = (CeilPixel(lower.top) + 1) * 64;
            // Height rounded to the nearest whole row, at least one: 100 gives 128, 20 gives 64.
            const FT_Pos rows = std::max<FT_Pos>(64, (height + 32) & ~63);
            Fit(outline, parts[k - 1], upper, bottom, rows);
            // Higher parts move by as much as this part's top did, keeping their distance to it.
            rise = bottom + rows - upper.top;
        } else {
            Raise(outline, parts[k - 1], rise);
        }
        for (size_t j = 0; j + 1 < k; ++j) {
            Raise(outline, parts[j], rise);
        }
    }
}

// Counts rows that have ink after a row without; coverage up to 8 quantizes to 0 and counts as
// background.
int InkBands(const std::vector<uint8_t>& coverage, int width, int height) {
    int bands = 0;
    bool previous = false;
    for (int y = 0; y < height; ++y) {
        bool ink = false;
        for (int x = 0; x < width; ++x) {
            ink = ink || FourBits(coverage[static_cast<size_t>(y) * width + x]) > 0;
        }
        bands += ink && !previous ? 1 : 0;
        previous = ink;
    }
    return bands;
}

namespace {

bool Inked(const GlyphInk& g, int x, int y) {
    return FourBits((*g.coverage)[static_cast<size_t>(y) * g.width + x]) > 0;
}

/** Column of the first (or, from the right, the last) ink in a row; -1 for a row without ink. */
int EdgeInk(const GlyphInk& g, int y, bool fromRight) {
    for (int i = 0; i < g.width; ++i) {
        const int x = fromRight ? g.width - 1 - i : i;
        if (Inked(g, x, y)) {
            return x;
        }
    }
    return -1;
}

}  // namespace

// Scans only the right glyph's top band of ink rows, stopping at the first blank row after it, and
// aligns each row with the left glyph's row at the same height above the baseline.
int DotClearance(const GlyphInk& left, const GlyphInk& right) {
    int need = 0;
    bool band = false;
    for (int y = 0; y < right.height; ++y) {
        const int rightInk = EdgeInk(right, y, false);
        if (rightInk < 0) {
            if (band) {
                break;
            }
            continue;
        }
        band = true;
        const int leftRow = left.top - (right.top - y);
        const int leftInk = leftRow >= 0 && leftRow < left.height ? EdgeInk(left, leftRow, true) : -1;
        if (leftInk < 0) {
            continue;
        }
        // Columns of background between the two inks, the right glyph's pen at the left's advance.
        const int gap = (left.advance + right.left + rightInk) - (left.left + leftInk) - 1;
        // E.g. left advance 10, last left ink at column 9, right's first ink at its column 0 with
        // left offsets 0: gap 0, so 1 px is needed.
        need = std::max(need, 1 - gap);
    }
    return need;
}

}  // namespace fontgen
