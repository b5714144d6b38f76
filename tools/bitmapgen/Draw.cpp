/*
 * Loads three FreeType typefaces into file-level slots and offers cairo helpers that build paths,
 * stroke lines, place text and map dial angles to points. LoadFaces must succeed before any text
 * helper runs, because SelectFace reads the slot whose index is the Face value, and LoadOne fills
 * slots 0, 1 and 2 in the enum's order. FreeFaces tears down in a fixed order: cairo faces, then
 * cairo's caches, then FreeType faces, then the library. The path helpers only add sub-paths and
 * leave filling or stroking to the caller. StrokeLine and the text helpers clear the current path
 * first.
 */
#include "tools/bitmapgen/Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

namespace bitmapgen {

namespace {

// Shared by every function here and set by LoadFaces, so the text helpers depend on LoadFaces
// having run first.
FT_Library g_library = nullptr;
// Each slot stays null until its file loads, so FreeFaces can release a partial load.
FT_Face g_ftFaces[3] = {nullptr, nullptr, nullptr};
cairo_font_face_t* g_faces[3] = {nullptr, nullptr, nullptr};

bool LoadOne(int index, const std::string& path) {
    if (FT_New_Face(g_library, path.c_str(), 0, &g_ftFaces[index]) != 0) {
        std::fprintf(stderr, "bitmapgen: cannot read typeface %s\n", path.c_str());
        return false;
    }
    // The cairo face wraps the FreeType face rather than owning it, which is why FreeFaces
    // destroys the cairo faces before calling FT_Done_Face.
    g_faces[index] = cairo_ft_font_face_create_for_ft_face(g_ftFaces[index], 0);
    return cairo_font_face_status(g_faces[index]) == CAIRO_STATUS_SUCCESS;
}

void SelectFace(cairo_t* cr, Face face, double size) {
    cairo_set_font_face(cr, g_faces[static_cast<int>(face)]);
    cairo_set_font_size(cr, size);
    // Unhinted outlines with grey anti-aliasing: the same pixels on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

bool LoadFaces(const std::string& medium, const std::string& semiBold, const std::string& semiBoldItalic) {
    if (FT_Init_FreeType(&g_library) != 0) {
        std::fprintf(stderr, "bitmapgen: FreeType cannot be initialised\n");
        return false;
    }
    // The && chain stops at the first face that fails, so later slots stay null and FreeFaces
    // skips them.
    return LoadOne(0, medium) && LoadOne(1, semiBold) && LoadOne(2, semiBoldItalic);
}

void FreeFaces() {
    for (int i = 0; i < 3; ++i) {
        if (g_faces[i] != nullptr) {
            cairo_font_face_destroy(g_faces[i]);
            g_faces[i] = nullptr;
        }
    }
    // Cairo keeps fonts in caches; release them before the FreeType faces go.
    cairo_debug_reset_static_data();
    for (int i = 0; i < 3; ++i) {
        if (g_ftFaces[i] != nullptr) {
            FT_Done_Face(g_ftFaces[i]);
            g_ftFaces[i] = nullptr;
        }
    }
    if (g_library != nullptr) {
        FT_Done_FreeType(g_library);
        g_library = nullptr;
    }
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double k = M_PI / 180.0;
    cairo_new_sub_path(cr);
    // The four quarter arcs run clockwise on screen (y grows downward), starting at the top-right
    // corner, and each arc's end joins the next with a straight edge; with r above half of w or h
    // the arcs overlap.
    cairo_arc(cr, x + w - r, y + r, r, -90 * k, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 90 * k);
    cairo_arc(cr, x + r, y + h - r, r, 90 * k, 180 * k);
    cairo_arc(cr, x + r, y + r, r, 180 * k, 270 * k);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, cairo_line_cap_t cap) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, cap);
    cairo_stroke(cr);
}

void TextCentered(cairo_t* cr, Face face, double size, double cx, double cy, const std::string& text) {
    SelectFace(cr, face, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_new_path(cr);
    // Centres the ink box, not the advance. Example: width 20, x_bearing 1 and cx 50 put the
    // origin at x 39, so ink spans 40..60; y_bearing -10, height 10 and cy 30 put the baseline at
    // 35, so ink spans 25..35.
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_show_text(cr, text.c_str());
}

void TextAt(cairo_t* cr, Face face, double size, double x, double y, const std::string& text) {
    SelectFace(cr, face, size);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

double TextInkWidth(cairo_t* cr, Face face, double size, const std::string& text) {
    SelectFace(cr, face, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Ink width, so side bearings and trailing spaces do not count.
    return e.width;
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle under this scale becomes the ellipse; the path keeps that shape after
    // cairo_restore, and restoring stops later strokes from being stretched by the scale.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void TaperedWing(cairo_t* cr, double x0, double x1, double y, double rootChord, double tipChord, double cx) {
    cairo_new_sub_path(cr);
    // Builds a hexagon: tips at x0 and x1 are tipChord tall, and the middle vertices at cx are
    // rootChord tall, so both edges taper from the root out to each tip.
    cairo_move_to(cr, x0, y - tipChord / 2);
    cairo_line_to(cr, cx, y - rootChord / 2);
    cairo_line_to(cr, x1, y - tipChord / 2);
    cairo_line_to(cr, x1, y + tipChord / 2);
    cairo_line_to(cr, cx, y + rootChord / 2);
    cairo_line_to(cr, x0, y + tipChord / 2);
    cairo_close_path(cr);
}

// A glider from above (also the own-ship symbol of the navigation pages).
void GliderPath(cairo_t* cr, double cx, double top, double length, double span) {
    // Proportions follow length. Example: length 26 puts the wing 7.8 below top, gives the
    // fuselage a half-width of 1.95, and sets the tailplane at 23.9 below top with a half-span of
    // 6.76.
    const double wingY = top + length * 0.3;
    Ellipse(cr, cx, top + length / 2, length * 0.075, length / 2);
    TaperedWing(cr, cx - span / 2, cx + span / 2, wingY, length * 0.15, length * 0.07, cx);
    TaperedWing(cr, cx - length * 0.26, cx + length * 0.26, top + length * 0.92, length * 0.1, length * 0.06, cx);
}


// Angle 0 points to 12 o'clock and 90 to 3 o'clock because y grows downward: DialX(0, 10, 90) is
// 10 and DialY(0, 10, 90) is 0.
double DialX(double cx, double r, double aDeg) { return cx + r * std::sin(aDeg * M_PI / 180.0); }
double DialY(double cy, double r, double aDeg) { return cy - r * std::cos(aDeg * M_PI / 180.0); }

}  // namespace bitmapgen
