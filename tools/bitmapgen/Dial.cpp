// The vario dial: mask, scales, markers, batteries, scale-type icons, the wind widget's
// skin and icons, and the round display mask laid over everything.
//
// Dial geometry: centre (160, 160); a value v of full scale R lies at the dial angle
// a(v) = -90 + 136 * v / R degrees, clockwise from 12 o'clock. The needle covers radius
// 130..158, the markers sit on radius 140, the speed-command arc is the ring 125..131.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/bitmapgen/Draw.h"
#include "tools/bitmapgen/Images.h"

namespace bitmapgen {

namespace {

constexpr double kCx = 160;
constexpr double kCy = 160;
constexpr double kHoleRadius = 131.5;  // fully transparent inside: pages show through
constexpr double kGapStart = 73;       // dark gap on the right, dial degrees
constexpr double kGapEnd = 130;
constexpr double kDeg = M_PI / 180.0;

// The path of an annular sector between two dial angles (clockwise from a0 to a1).
void SectorPath(cairo_t* cr, double r0, double r1, double a0, double a1) {
    // Dial degrees are clockwise from 12 o'clock; cairo's are clockwise from 3 o'clock.
    const double c0 = (a0 - 90) * kDeg;
    const double c1 = (a1 - 90) * kDeg;
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, kCy, r1, c0, c1);
    cairo_arc_negative(cr, kCx, kCy, r0, c1, c0);
    cairo_close_path(cr);
}

}  // namespace

void VarioMask(cairo_t* cr, int, int) {
    // Light rim everywhere, with a soft radial shade towards the inner edge.
    SetColor(cr, kRim);
    cairo_paint(cr);
    cairo_pattern_t* shade = cairo_pattern_create_radial(kCx, kCy, kHoleRadius, kCx, kCy, kHoleRadius + 9);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.55, 0.62, 0.66, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.55, 0.62, 0.66, 0);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_pattern_destroy(shade);

    // Dark gap on the right between the scale's ends, out to the image's edge.
    SetColor(cr, kGap);
    cairo_new_path(cr);
    SectorPath(cr, kHoleRadius, 400, kGapStart, kGapEnd);
    cairo_fill(cr);
    // A thin light edge along the gap's border.
    SetColor(cr, C(120, 150, 165));
    for (double a : {kGapStart, kGapEnd}) {
        StrokeLine(cr, DialX(kCx, kHoleRadius, a), DialY(kCy, kHoleRadius, a), DialX(kCx, 400, a), DialY(kCy, 400, a), 1.2,
                   CAIRO_LINE_CAP_BUTT);
    }

    // The display's content shows through the centre.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    CirclePath(cr, kCx, kCy, kHoleRadius);
    cairo_fill(cr);
    cairo_restore(cr);

    // The gap reaches a little further in around the page name (display x 248 + 100 / 2
    // centred, y 140..155), so that every page name lies wholly on it.
    SetColor(cr, kGap);
    cairo_new_path(cr);
    RoundRectPath(cr, 278, 135, 30, 25, 6);
    cairo_fill(cr);
}

namespace {

// Ticks and labels of one scale: full scale R, a tick every `step`, the value of every
// `labelEvery`-th tick labelled.
void DrawScale(cairo_t* cr, double fullScale, double step, int labelEvery) {
    SetColor(cr, kDark);
    const int n = static_cast<int>(std::lround(fullScale / step));
    for (int i = -n; i <= n; ++i) {
        const double v = i * step;
        const double a = -90 + 136 * v / fullScale;
        const bool major = (i % labelEvery) == 0 || std::abs(i) == n;
        const double r0 = major ? 145.5 : 151.5;
        const double width = major ? 2.4 : 1.5;
        StrokeLine(cr, DialX(kCx, r0, a), DialY(kCy, r0, a), DialX(kCx, 158.5, a), DialY(kCy, 158.5, a), width,
                   CAIRO_LINE_CAP_BUTT);
        if (i % labelEvery == 0) {
            char label[16];
            std::snprintf(label, sizeof label, "%d", std::abs(static_cast<int>(std::lround(v))));
            TextCentered(cr, Face::CondensedMedium, 12.5, DialX(kCx, 138.5, a), DialY(kCy, 138.5, a), label);
        }
    }
}

}  // namespace

void VarioScale2_5(cairo_t* cr, int, int) { DrawScale(cr, 2.5, 0.5, 2); }
void VarioScale5(cairo_t* cr, int, int) { DrawScale(cr, 5, 0.5, 2); }
void VarioScale10(cairo_t* cr, int, int) { DrawScale(cr, 10, 1, 2); }
void VarioScale20(cairo_t* cr, int, int) { DrawScale(cr, 20, 1, 5); }

void VarioNavboxMask(cairo_t* cr, int w, int h) {
    // Opaque dark panel behind the navbox column; its left edge steps in around the two
    // middle boxes, which sit further right, and ends at the display's right edge. A notch at
    // the top-left leaves the dial's scale unit and the scale's top tick uncovered; below the
    // bottom box's title the edge steps in twice, so the pages' range number (on the outer
    // ring, x 217..267 from y 237 of the display) and the scale-type icon (x 235..258 from
    // y 263) stay whole while the bottom box's value keeps its panel. The panel lies at
    // display x 320 - w, y 160 - h / 2.
    const double r = 9;
    const double inner = 18;  // left edge beside the middle boxes
    const double y1 = 88, y2 = 164;
    const double notchW = 36, notchH = 12.5, notchR = 5;
    const double lower = 12;     // left edge beside the range number, from display y 234
    const double yLower = 187;
    const double icon = 17;      // left edge beside the icon, from display y 260
    const double yIcon = 213;
    const double lowerR = 4;
    const double iconR = 2.5;
    cairo_new_path(cr);
    cairo_move_to(cr, notchW + r, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, icon + lowerR, h);
    cairo_arc(cr, icon + lowerR, h - lowerR, lowerR, 90 * kDeg, 180 * kDeg);
    cairo_line_to(cr, icon, yIcon + iconR);
    cairo_arc_negative(cr, icon - iconR, yIcon + iconR, iconR, 0, -90 * kDeg);
    cairo_line_to(cr, lower + iconR, yIcon);
    cairo_arc(cr, lower + iconR, yIcon - iconR, iconR, 90 * kDeg, 180 * kDeg);
    cairo_line_to(cr, lower, yLower + lowerR);
    cairo_arc_negative(cr, lower - lowerR, yLower + lowerR, lowerR, 0, -90 * kDeg);
    cairo_line_to(cr, lowerR, yLower);
    cairo_arc(cr, lowerR, yLower - lowerR, lowerR, 90 * kDeg, 180 * kDeg);
    cairo_line_to(cr, 0, y2 + r);
    cairo_arc(cr, r, y2 + r, r, 180 * kDeg, 270 * kDeg);
    cairo_line_to(cr, inner - r, y2);
    cairo_arc_negative(cr, inner - r, y2 - r, r, 90 * kDeg, 0);
    cairo_line_to(cr, inner, y1 + r);
    cairo_arc_negative(cr, inner - r, y1 + r, r, 0, -90 * kDeg);
    cairo_line_to(cr, r, y1);
    cairo_arc(cr, r, y1 - r, r, 90 * kDeg, 180 * kDeg);
    cairo_line_to(cr, 0, notchH + r);
    cairo_arc(cr, r, notchH + r, r, 180 * kDeg, 270 * kDeg);
    cairo_line_to(cr, notchW - notchR, notchH);
    cairo_arc_negative(cr, notchW - notchR, notchH - notchR, notchR, 90 * kDeg, 0);
    cairo_line_to(cr, notchW, r);
    cairo_arc(cr, notchW + r, r, r, 180 * kDeg, 270 * kDeg);
    cairo_close_path(cr);
    SetColor(cr, kPanel);
    cairo_fill_preserve(cr);
    SetColor(cr, C(70, 105, 122));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Rim markers: three shapes in three colours, each with a dark edge for the light rim.

void MarkerAverage(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    CirclePath(cr, w / 2.0, h / 2.0, 4.1);
    SetColor(cr, C(20, 120, 230));
    cairo_fill_preserve(cr);
    SetColor(cr, kDark);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void MarkerMacCready(cairo_t* cr, int w, int h) {
    const double c = w / 2.0, r = 4.4;
    cairo_new_path(cr);
    cairo_move_to(cr, c, h / 2.0 - r);
    cairo_line_to(cr, c + r, h / 2.0);
    cairo_line_to(cr, c, h / 2.0 + r);
    cairo_line_to(cr, c - r, h / 2.0);
    cairo_close_path(cr);
    SetColor(cr, kYellow);
    cairo_fill_preserve(cr);
    SetColor(cr, kDark);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

void MarkerThermal(cairo_t* cr, int w, int) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2.0, 0.9);
    cairo_line_to(cr, w - 0.8, 8.9);
    cairo_line_to(cr, 0.8, 8.9);
    cairo_close_path(cr);
    SetColor(cr, C(235, 35, 25));
    cairo_fill_preserve(cr);
    SetColor(cr, kDark);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

namespace {

void Battery(cairo_t* cr, Rgb fill, int bars) {
    SetColor(cr, kLightIcon);
    cairo_new_path(cr);
    RoundRectPath(cr, 0.75, 1.25, 12.5, 9.5, 1.2);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 13.5, 4, 2.5, 4);
    cairo_fill(cr);
    SetColor(cr, fill);
    for (int i = 0; i < bars; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 2.5 + i * 3.5, 3, 2.5, 6);
        cairo_fill(cr);
    }
}

}  // namespace

void BatteryGreen(cairo_t* cr, int, int) { Battery(cr, kGreen, 3); }
void BatteryYellow(cairo_t* cr, int, int) { Battery(cr, kYellow, 2); }
void BatteryRed(cairo_t* cr, int, int) { Battery(cr, C(255, 40, 30), 1); }

namespace {

// A dark disc with a light edge: readable on the dark gap and on the light rim.
void ScaleIconDisc(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    CirclePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1.2);
    SetColor(cr, kDark);
    cairo_fill_preserve(cr);
    SetColor(cr, C(190, 208, 216));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

void ScaleIconVario(cairo_t* cr, int w, int h) {
    ScaleIconDisc(cr, w, h);
    SetColor(cr, kWhite);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StrokeLine(cr, 12, 6, 12, 18, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 8.6, 9.2);
    cairo_line_to(cr, 12, 5.6);
    cairo_line_to(cr, 15.4, 9.2);
    cairo_move_to(cr, 8.6, 14.8);
    cairo_line_to(cr, 12, 18.4);
    cairo_line_to(cr, 15.4, 14.8);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void ScaleIconSc(cairo_t* cr, int w, int h) {
    ScaleIconDisc(cr, w, h);
    SetColor(cr, kYellow);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, 7.5, 7.5);
    cairo_line_to(cr, 11.5, 12);
    cairo_line_to(cr, 7.5, 16.5);
    cairo_move_to(cr, 12.5, 7.5);
    cairo_line_to(cr, 16.5, 12);
    cairo_line_to(cr, 12.5, 16.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The wind widget's light panel and its dark or coloured icons.

void WindSkin(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    RoundRectPath(cr, 0.75, 0.75, w - 1.5, h - 1.5, 11);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.90, 0.93, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.85, 0.88);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, C(120, 145, 158));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Separator between the direction with its arrow and the speed.
    SetColor(cr, C(150, 170, 180));
    StrokeLine(cr, 6, 64.5, 38, 64.5, 1, CAIRO_LINE_CAP_ROUND);
    // A dark disc behind the white wind arrow (centred at (21, 47), reaching 8 px out); it
    // stays clear of the direction digits above (down to y 33) and the separator below.
    cairo_new_path(cr);
    CirclePath(cr, 21, 47, 11.5);
    SetColor(cr, kScreenBg);
    cairo_fill_preserve(cr);
    SetColor(cr, C(120, 145, 158));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void WindLink(cairo_t* cr, int w, int) {
    const double cx = w / 2.0;
    SetColor(cr, C(20, 95, 175));
    cairo_new_path(cr);
    CirclePath(cr, cx, 11.5, 1.6);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.5);
    for (double r : {4.3, 8.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, 11.5, r, -135 * kDeg, -45 * kDeg);
        cairo_stroke(cr);
    }
}

void WindFlarm(cairo_t* cr, int w, int) {
    // A small aircraft with two signal strokes.
    SetColor(cr, kDark);
    const double cx = w / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 0.8);
    cairo_line_to(cr, cx + 0.9, 3.5);
    cairo_line_to(cr, cx + 5.6, 5.2);
    cairo_line_to(cr, cx + 5.6, 6.4);
    cairo_line_to(cr, cx + 0.9, 6.0);
    cairo_line_to(cr, cx + 0.7, 8.0);
    cairo_line_to(cr, cx + 2.4, 9.2);
    cairo_line_to(cr, cx - 2.4, 9.2);
    cairo_line_to(cr, cx - 0.7, 8.0);
    cairo_line_to(cr, cx - 0.9, 6.0);
    cairo_line_to(cr, cx - 5.6, 6.4);
    cairo_line_to(cr, cx - 5.6, 5.2);
    cairo_line_to(cr, cx - 0.9, 3.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void WindGpsBad(cairo_t* cr, int w, int h) {
    SetColor(cr, C(215, 30, 25));
    cairo_new_path(cr);
    CirclePath(cr, w / 2.0, h / 2.0, 4.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    StrokeLine(cr, 2.6, 2.6, w - 2.6, h - 2.6, 1.5, CAIRO_LINE_CAP_ROUND);
    StrokeLine(cr, w - 2.6, 2.6, 2.6, h - 2.6, 1.5, CAIRO_LINE_CAP_ROUND);
}

void WindGpsOk(cairo_t* cr, int w, int h) {
    SetColor(cr, C(0, 150, 55));
    cairo_new_path(cr);
    CirclePath(cr, w / 2.0, h / 2.0, 3.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    CirclePath(cr, w / 2.0, h / 2.0, 1.7);
    cairo_fill(cr);
    const double c = w / 2.0;
    StrokeLine(cr, c, 0, c, 1.8, 1.3, CAIRO_LINE_CAP_BUTT);
    StrokeLine(cr, c, h - 1.8, c, h, 1.3, CAIRO_LINE_CAP_BUTT);
    StrokeLine(cr, 0, c, 1.8, c, 1.3, CAIRO_LINE_CAP_BUTT);
    StrokeLine(cr, w - 1.8, c, w, c, 1.3, CAIRO_LINE_CAP_BUTT);
}

// The round display mask of the simulated instrument: black outside the round glass, fully
// transparent inside it, with an anti-aliased edge.
void SimBackground(cairo_t* cr, int w, int h) {
    SetColor(cr, C(0, 0, 0));
    cairo_paint(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_new_path(cr);
    CirclePath(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace bitmapgen
