// Drawing helpers of the bitmap generator: colours, paths, text with the Barlow faces.
#pragma once

#include <cairo.h>

#include <string>

namespace bitmapgen {

struct Rgb {
    double r;
    double g;
    double b;
};

// A colour from 8-bit channels.
constexpr Rgb C(int r, int g, int b) { return Rgb{r / 255.0, g / 255.0, b / 255.0}; }

// Colours shared with the screens.
constexpr Rgb kWhite = C(255, 255, 255);
constexpr Rgb kDark = C(6, 28, 40);            // dark texts and marker lines on the dial
constexpr Rgb kScreenBg = C(31, 51, 62);       // screen background
constexpr Rgb kGreen = C(0, 233, 60);          // titles, "good"
constexpr Rgb kYellow = C(255, 245, 7);        // selection, speed command
constexpr Rgb kRed = C(255, 0, 0);             // warnings
constexpr Rgb kOverlayBg = C(65, 97, 115);     // FLARM overlay background
// Colours of our own images.
constexpr Rgb kRim = C(214, 224, 230);         // light rim band of the dial
constexpr Rgb kGap = C(13, 29, 39);            // dark gap of the dial and dark panels
constexpr Rgb kPanel = C(10, 24, 33);          // dark backdrop panels
constexpr Rgb kLightIcon = C(228, 236, 240);   // light pictograms
constexpr Rgb kBezel = C(8, 9, 11);            // black glass frame around the display

// The typefaces used for lettering (loaded by LoadFaces).
enum class Face { CondensedMedium, CondensedSemiBold, CondensedSemiBoldItalic };

// Loads the three faces from TrueType files; false (with a message) when one cannot be read.
bool LoadFaces(const std::string& medium, const std::string& semiBold, const std::string& semiBoldItalic);
void FreeFaces();

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Paths (new sub-paths; the caller fills or strokes).
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void CirclePath(cairo_t* cr, double cx, double cy, double r);

// An ellipse sub-path.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A wing (or tailplane) sub-path across x0..x1 at height y, chords at the root (cx) and tips.
void TaperedWing(cairo_t* cr, double x0, double x1, double y, double rootChord, double tipChord, double cx);
// Sub-paths of a glider seen from above, nose up: fuselage, wings and tailplane.
void GliderPath(cairo_t* cr, double cx, double top, double length, double span);

// A stroked line with the given width and cap.
void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
                cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND);

// Text placed by its ink box: centred on (cx, cy).
void TextCentered(cairo_t* cr, Face face, double size, double cx, double cy, const std::string& text);
// Text whose origin (left end of the baseline) lies at (x, y).
void TextAt(cairo_t* cr, Face face, double size, double x, double y, const std::string& text);
// Width of the ink box of a text.
double TextInkWidth(cairo_t* cr, Face face, double size, const std::string& text);

// A point at radius r and dial angle a (degrees clockwise from 12 o'clock) around (cx, cy).
double DialX(double cx, double r, double aDeg);
double DialY(double cy, double r, double aDeg);

}  // namespace bitmapgen
