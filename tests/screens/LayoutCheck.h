// Layout check of a drawn screen: walks the visible drawables of a tree in drawing order with
// their display rectangles and reports
//  - "cut": a glyph of a text that reaches past its text area, an ancestor or the display;
//  - "overlap": two visible texts that share a pixel, or a text and an icon, two icons, or a
//    text and a ring or arc, that touch;
//  - "covered": a text or icon that something drawn later hides only in part, or lets show
//    through (a translucent cover); one hidden whole counts as not shown.
// Icons are images up to c_iIconSize pixels in both directions; larger images and boxes are
// backdrops: what lies on a backdrop drawn before it is fine. Rings, arcs and discs (canvas
// circles) count where they show: a solid backdrop drawn after the earlier of such a drawing
// and a text hides their touching. Other canvas drawings (lines, shapes) are neither.
#pragma once

#include <string>
#include <vector>

#include <touchgfx/hal/Types.hpp>

namespace touchgfx {
class Drawable;
}

namespace screens {

struct Finding {
    std::string m_kind;   // "cut", "edge", "overlap" or "covered"
    std::string m_first;  // the text or icon concerned, e.g. text "Flarm" or image 12
    std::string m_second; // what cuts, overlaps or covers it
    touchgfx::Rect m_where;

    std::string ToString() const;
};

constexpr int c_iIconSize = 64;

// Every finding of the tree below root, in drawing order.
std::vector<Finding> CheckLayout(const touchgfx::Drawable& root);

}  // namespace screens
