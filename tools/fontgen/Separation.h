// Separate parts of a glyph (the dot of an i or a j, umlaut dots, the point of ? and !, the two
// points of a colon): parts whose outlines share no height. At small sizes hinting can pull such
// a part onto the body, so that "i" reads "l"; these helpers find the parts, lift them apart on
// the pixel grid and check a rendered glyph for a background row between each part and the next.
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

}  // namespace fontgen
