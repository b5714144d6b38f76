// Separate parts of a glyph (the dot of an i or a j, umlaut dots, the point of ? and !, the two
// points of a colon): parts whose outlines share no height. At small sizes hinting can pull such
// a part onto the body, so that "i" reads "l"; these helpers find the parts, lift them apart on
// the pixel grid and check a rendered glyph for a background row between each part and the next.
// Beside a letter, a dot level with the letter's bar reads as part of the bar ("Ti" as a long T
// and a dotless i); the pen room that keeps a background column between them is measured here too.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

namespace fontgen {

/** Contours of an outline grouped by height: groups share no row of the outline, top group first. */
std::vector<std::vector<int>> OutlineParts(const FT_Outline& outline);

/**
 * Moves the parts above each gap of the hinted outline (26.6 pixels) up until a full pixel row
 * lies free between every part and the next; the lowest part stays in place. A body moves by whole
 * pixels; a small part (a dot, an accent) comes to fill whole rows right above the free row.
 */
void LiftParts(FT_Outline& outline, const std::vector<std::vector<int>>& parts);

/** 8-bit coverage at 4 bits per pixel (0..15). */
inline unsigned FourBits(unsigned coverage) { return (coverage * 15 + 127) / 255; }

/** Bands of rows with ink at 4 bits per pixel, separated by rows of background, in 8-bit coverage. */
int InkBands(const std::vector<uint8_t>& coverage, int width, int height);

/** A rendered glyph: 8-bit coverage, its first row top rows above the baseline, its first column left of the pen. */
struct GlyphInk {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
    const std::vector<uint8_t>* coverage = nullptr;
};

/**
 * Pixels to add to the pen between two glyphs so that a background column (at 4 bits per pixel)
 * separates the top band of the right glyph's ink rows (its dot or umlaut dots) from the left
 * glyph's ink in every row they share; 0 when they stand apart already.
 */
int DotClearance(const GlyphInk& left, const GlyphInk& right);

}  // namespace fontgen
