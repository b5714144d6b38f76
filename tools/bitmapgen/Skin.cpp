// The device skin of the simulator window: the instrument's housing with the display window,
// the rotary knobs and the OK button.
#include <cmath>

#include "tools/bitmapgen/Draw.h"
#include "tools/bitmapgen/Images.h"

namespace bitmapgen {

namespace {

// Draws the knob from the bottom layer up, each fill covering the one before: an offset shadow, a
// rim with a vertical gradient and notches, a smaller top face, then the pointer groove.
void Knob(cairo_t* cr, double cx, double cy, double r) {
    // Shadow.
    cairo_new_path(cr);
    // Shifted down and right and one pixel wider than the knob, so a crescent of shadow shows
    // below the rim.
    CirclePath(cr, cx + 1.5, cy + 3, r + 1);
    SetColor(cr, C(0, 0, 0), 0.45);
    cairo_fill(cr);
    // Knurled rim.
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.42, 0.44, 0.48);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.13, 0.14, 0.16);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    SetColor(cr, C(20, 21, 24), 0.8);
    // The notch count grows with the radius and truncates: r 42 gives 58 notches, r 24 gives 33
    // (from 33.6).
    const int notches = static_cast<int>(r * 1.4);
    for (int i = 0; i < notches; ++i) {
        const double a = i * 360.0 / notches;
        // Each notch runs from 0.84 r out to half a pixel inside the rim; the top face (0.78 r)
        // later covers nothing of them.
        StrokeLine(cr, DialX(cx, r * 0.84, a), DialY(cy, r * 0.84, a), DialX(cx, r - 0.5, a), DialY(cy, r - 0.5, a), 1.2,
                   CAIRO_LINE_CAP_BUTT);
    }
    // Top face.
    const double top = r * 0.78;
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, top);
    // The gradient's inner circle sits up and left of the centre, so the face's light spot falls
    // at the upper left.
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - top * 0.35, cy - top * 0.45, top * 0.1, cx, cy, top);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.50, 0.53, 0.58);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.20, 0.21, 0.24);
    cairo_set_source(cr, face);
    // The path is kept so the dark outline strokes the same circle the gradient filled.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    SetColor(cr, C(12, 13, 15));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Pointer groove.
    SetColor(cr, C(220, 224, 228), 0.85);
    // The groove's width scales with the knob: r 42 gives a 3.36 px stroke from 0.85 to 0.45 of
    // the face radius.
    StrokeLine(cr, cx, cy - top * 0.85, cx, cy - top * 0.45, r * 0.08, CAIRO_LINE_CAP_ROUND);
}

// Same shadow and gradient scheme as the knob, with an outline and a centred label whose size is
// 0.75 r (r 20 gives 15).
void Button(cairo_t* cr, double cx, double cy, double r, const char* label) {
    cairo_new_path(cr);
    CirclePath(cr, cx + 1, cy + 2.5, r + 1);
    SetColor(cr, C(0, 0, 0), 0.45);
    cairo_fill(cr);
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.38, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.17, 0.19);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, C(10, 11, 13));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SetColor(cr, C(205, 210, 216));
    TextCentered(cr, Face::CondensedSemiBold, r * 0.75, cx, cy, label);
}

}  // namespace

// Painted back to front onto the skin surface from the desk colour through the housing and display
// frame to the controls and name.
void DrawDeviceSkin(cairo_t* cr, int w, int h) {
    // Desk behind the device (the window's corners).
    SetColor(cr, C(18, 19, 22));
    // Covers the whole surface, so the corners outside the rounded housing are opaque in the
    // written PNG.
    cairo_paint(cr);

    // Housing.
    cairo_new_path(cr);
    // The 2 px inset leaves room for the 1.5 px outline inside the surface.
    RoundRectPath(cr, 2, 2, w - 4.0, h - 4.0, 34);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.22, 0.235, 0.26);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.12, 0.13, 0.15);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    SetColor(cr, C(88, 94, 104));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // Display window: a black glass frame around the 320 x 320 display.
    const double dx = kSkinDisplayX, dy = kSkinDisplayY;
    cairo_new_path(cr);
    // 334 is 320 plus 7 on each side, so the bezel is a 7 px frame round the display.
    RoundRectPath(cr, dx - 7, dy - 7, 334, 334, 32);
    SetColor(cr, kBezel);
    cairo_fill_preserve(cr);
    SetColor(cr, C(70, 75, 84));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The black area is exactly the display's 320 x 320 at the skin's display offset.
    cairo_rectangle(cr, dx, dy, 320, 320);
    SetColor(cr, C(0, 0, 0));
    cairo_fill(cr);

    // Controls below the display: the main knob in the middle, a second knob on the left,
    // the OK button on the right.
    const double cy = dy + 320 + 70;
    // The knobs and the button share a row 70 px below the display; the side controls sit 62 px in
    // from each edge.
    Knob(cr, w / 2.0, cy, 42);
    Knob(cr, 62, cy, 24);
    Button(cr, w - 62.0, cy, 20, "OK");

    SetColor(cr, C(112, 118, 128));
    // The name sits centred 16 px above the bottom edge of the housing.
    TextCentered(cr, Face::CondensedSemiBoldItalic, 13, w / 2.0, h - 16.0, "MorlaS");
}

}  // namespace bitmapgen
