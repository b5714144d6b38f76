// Panels and backdrops of menus, pop-ups and pages, the FLARM warning pictures and the logos.
#include <cmath>

#include "tools/bitmapgen/Draw.h"
#include "tools/bitmapgen/Images.h"

namespace bitmapgen {

namespace {

constexpr double kDeg = M_PI / 180.0;

void Fill(cairo_t* cr, Rgb c, double alpha = 1.0) {
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

}  // namespace

// Highlight band of the current menu row: a deep blue band with bright edges, clearly set
// off from the screen background, dark enough for green, white, yellow and blue texts.
void ActiveLine(cairo_t* cr, int w, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 10 / 255.0, 62 / 255.0, 90 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 3 / 255.0, 34 / 255.0, 54 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 10 / 255.0, 62 / 255.0, 90 / 255.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, C(60, 170, 210));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    cairo_rectangle(cr, 0, h - 2, w, 2);
    cairo_fill(cr);
}

// Prepared but never shown: a tab in the highlight colours.
void ActiveLineStart(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    RoundRectPath(cr, 1, 1, w - 2.0, h - 2.0, 12);
    Fill(cr, C(8, 58, 82));
    cairo_new_path(cr);
    cairo_rectangle(cr, w - 6.0, 10, 3, h - 20.0);
    Fill(cr, C(60, 170, 210));
}

// The quick dialogs' frame: an opaque dark panel with a ring round the dial's centre, which
// lies at (131, 126) inside the panel (the panel sits at (29, 34) on the display).
void PopupSkin(cairo_t* cr, int, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 22 / 255.0, 42 / 255.0, 54 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 9 / 255.0, 21 / 255.0, 29 / 255.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, C(70, 112, 132));
    cairo_new_path(cr);
    CirclePath(cr, 131, 126, 121);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    SetColor(cr, C(70, 112, 132), 0.5);
    cairo_new_path(cr);
    CirclePath(cr, 131, 126, 116);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

namespace {

// Semi-transparent dark backdrop of headers and footers; denser towards its outer edge
// (the top for a header, the bottom for a footer).
void HeaderBackdrop(cairo_t* cr, int w, int h, bool top) {
    cairo_new_path(cr);
    RoundRectPath(cr, 0.5, 0.5, w - 1.0, h - 1.0, 18);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top ? 0 : h, 0, top ? h : 0);
    cairo_pattern_add_color_stop_rgba(g, 0, kPanel.r, kPanel.g, kPanel.b, 0.86);
    cairo_pattern_add_color_stop_rgba(g, 1, kPanel.r, kPanel.g, kPanel.b, 0.62);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace

void TopMask(cairo_t* cr, int w, int h) { HeaderBackdrop(cr, w, h, true); }
void BottomMask(cairo_t* cr, int w, int h) { HeaderBackdrop(cr, w, h, false); }

// The direction beam: a red translucent wedge from its apex at the bottom edge (local x 19,
// the rotation centre) opening upward, denser towards its far end.
void FlarmBeam(cairo_t* cr, int, int h) {
    const double ax = 19, ay = h;
    const double half = 10.5;
    const double len = h;
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_arc(cr, ax, ay, len, (-90 - half) * kDeg, (-90 + half) * kDeg);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(ax, ay, 0, ax, ay, len);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0, 0, 0.30);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0, 0, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Obstacle: a light pylon with power lines on the overlay background.
void FlarmObstacle(cairo_t* cr, int w, int h) {
    SetColor(cr, kLightIcon);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double cx = w / 2.0;
    const double top = 6, base = h - 4.0;
    // Legs.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 17, base);
    cairo_line_to(cr, cx - 4, top + 8);
    cairo_line_to(cr, cx, top);
    cairo_line_to(cr, cx + 4, top + 8);
    cairo_line_to(cr, cx + 17, base);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Lattice.
    cairo_set_line_width(cr, 1.6);
    const double levels[] = {top + 8, top + 26, top + 46, base};
    for (int i = 0; i + 1 < 4; ++i) {
        const double y0 = levels[i], y1 = levels[i + 1];
        const double x0 = 4 + 13 * (y0 - top - 8) / (base - top - 8);
        const double x1 = 4 + 13 * (y1 - top - 8) / (base - top - 8);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - x0, y0);
        cairo_line_to(cr, cx + x1, y1);
        cairo_move_to(cr, cx + x0, y0);
        cairo_line_to(cr, cx - x1, y1);
        cairo_move_to(cr, cx - x1, y1);
        cairo_line_to(cr, cx + x1, y1);
        cairo_stroke(cr);
    }
    // Cross arms.
    cairo_set_line_width(cr, 2.6);
    const double arms[][2] = {{top + 12, 22}, {top + 26, 16}};
    for (const auto& arm : arms) {
        StrokeLine(cr, cx - arm[1], arm[0], cx + arm[1], arm[0], 2.6);
    }
    // Sagging cables to both sides.
    cairo_set_line_width(cr, 1.7);
    for (const auto& arm : arms) {
        for (int side = -1; side <= 1; side += 2) {
            const double x0 = cx + side * arm[1];
            const double x1 = side < 0 ? 1.0 : w - 1.0;
            const double y = arm[0] + 3;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y);
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.35, y + 14, x0 + (x1 - x0) * 0.7, y + 12, x1, y + 2);
            cairo_stroke(cr);
        }
    }
    // Warning balls on the upper cables.
    SetColor(cr, C(255, 90, 40));
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        CirclePath(cr, cx + side * 43, top + 26.5, 3.6);
        cairo_fill(cr);
    }
}

// The radar ring of the warning: light dots on radius 83 around (85, 85), larger dots at
// the twelve clock sectors.
void FlarmCircle(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0, r = 83;
    SetColor(cr, kLightIcon);
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5.0;
        const bool sector = i % 6 == 0;
        cairo_new_path(cr);
        CirclePath(cr, DialX(cx, r, a), DialY(cy, r, a), sector ? 2.2 : 1.2);
        cairo_fill(cr);
    }
    SetColor(cr, kLightIcon, 0.35);
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, 41.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The other aircraft's altitude marker: a light arrow pointing left, with a dark edge so it
// reads on the sky blue as on the ground brown.
void FlarmAltitudeMarker(cairo_t* cr, int w, int h) {
    const double cy = h / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, 4, cy);
    cairo_line_to(cr, 22, cy - 15);
    cairo_line_to(cr, 22, cy - 6.5);
    cairo_line_to(cr, w - 5.0, cy - 6.5);
    cairo_line_to(cr, w - 5.0, cy + 6.5);
    cairo_line_to(cr, 22, cy + 6.5);
    cairo_line_to(cr, 22, cy + 15);
    cairo_close_path(cr);
    SetColor(cr, kDark, 0.85);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    Fill(cr, kWhite);
}

void ZeroLine(cairo_t* cr, int, int) {
    SetColor(cr, kWhite);
    cairo_paint(cr);
}

// Dark rounded track under the progress bar's green line.
void ProgressBarFrame(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    RoundRectPath(cr, 0.5, 0.5, w - 1.0, h - 1.0, (h - 1.0) / 2);
    SetColor(cr, C(5, 16, 22));
    cairo_fill_preserve(cr);
    SetColor(cr, C(80, 112, 128));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Dark panel of the thermal assistant behind the wind arrow and texts.
void ThermalBackground(cairo_t* cr, int w, int h) {
    // It ends 12 px above the bitmap's bottom, clear of the altitude below it (the page lays
    // the bitmap out from display y 70, the altitude's text from y 245).
    cairo_new_path(cr);
    RoundRectPath(cr, 0.5, 0.5, w - 1.0, h - 13.0, 30);
    SetColor(cr, kPanel, 0.9);
    cairo_fill_preserve(cr);
    SetColor(cr, C(60, 92, 108), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Never shown: a dark panel for a row of navboxes.
void NavboxPanel(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    RoundRectPath(cr, 0.5, 0.5, w - 1.0, h - 1.0, 14);
    SetColor(cr, kPanel, 0.8);
    cairo_fill(cr);
}

namespace {

// The emblem: a glider banking above the coils of a thermal, inside a ring (white).
void EmblemShape(cairo_t* cr, double cx, double cy, double r) {
    SetColor(cr, kWhite);
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    cairo_set_line_width(cr, r * 0.075);
    cairo_stroke(cr);
    // Coils of the thermal, narrowing and fading upward.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        Ellipse(cr, cx, cy + r * (0.62 - 0.24 * i), r * (0.42 - 0.07 * i), r * 0.1);
        SetColor(cr, kWhite, 1.0 - 0.25 * i);
        cairo_set_line_width(cr, r * 0.045);
        cairo_stroke(cr);
    }
    // The glider, banked into the turn.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.28);
    cairo_rotate(cr, -14 * kDeg);
    cairo_new_path(cr);
    GliderPath(cr, 0, -r * 0.3, r * 0.62, r * 1.5);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void Emblem(cairo_t* cr, int w, int h) { EmblemShape(cr, w / 2.0, h / 2.0, (w < h ? w : h) / 2.0 - 6); }

void SmallEmblem(cairo_t* cr, int w, int h) { EmblemShape(cr, w / 2.0, h / 2.0, (w < h ? w : h) / 2.0 - 2); }

// The wordmark: the system's name in the italic cut with a green swoosh beneath.
void Wordmark(cairo_t* cr, int w, int h) {
    SetColor(cr, kWhite);
    TextCentered(cr, Face::CondensedSemiBoldItalic, 40, w / 2.0, h / 2.0 - 4, "MorlaS");
    SetColor(cr, kGreen);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, h - 7.0);
    cairo_curve_to(cr, w * 0.35, h - 1.0, w * 0.65, h - 3.0, w - 12.0, h - 12.0);
    cairo_curve_to(cr, w * 0.65, h - 5.5, w * 0.35, h - 4.0, 14, h - 7.0);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Empty(cairo_t*, int, int) {}

}  // namespace bitmapgen
