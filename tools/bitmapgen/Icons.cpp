// Pictograms: menu icon families, GPS page icons and FLARM traffic icons.
// Menu and GPS icons are designed on a 24-unit grid and drawn at each native size
// (the grid is scaled, never the pixels), white on transparency.
#include <cmath>

#include "tools/bitmapgen/Draw.h"
#include "tools/bitmapgen/Images.h"

namespace bitmapgen {

namespace {

constexpr double kDeg = M_PI / 180.0;

// Starts a 24-unit grid on a w x h image, white ink, round joins.
void Grid(cairo_t* cr, int w, int h) {
    // The grid scales by the shorter side and is centred on the longer one. Example: 32 x 24 gives
    // s 1 and a shift of (4, 0).
    const double s = (w < h ? w : h) / 24.0;
    cairo_translate(cr, (w - 24.0 * s) / 2, (h - 24.0 * s) / 2);
    cairo_scale(cr, s, s);
    SetColor(cr, kWhite);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void Stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, width);
}

// xy holds n points as consecutive x,y pairs, so it must have at least 2n values and n at least 1.
void Polyline(cairo_t* cr, const double* xy, int n, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < n; ++i) {
        cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    }
    Stroke(cr, width);
}

// Only builds and closes the path; the caller fills it.
void Polygon(cairo_t* cr, const double* xy, int n) {
    cairo_new_path(cr);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < n; ++i) {
        cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    }
    cairo_close_path(cr);
}

void Disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    cairo_fill(cr);
}

void Ring(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    Stroke(cr, width);
}

// Runs drawing with the clear operator (cuts holes into what is drawn).
template <typename F>
void Cut(cairo_t* cr, F draw) {
    // Save and restore keep the clear operator inside draw, so anything it paints becomes
    // transparent without changing later drawing.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    draw();
    cairo_restore(cr);
}

}  // namespace

void IconNmea(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Line(cr, 3.5, 8, 19.5, 8, 2.2);
    const double head1[] = {15.5, 4, 19.5, 8, 15.5, 12};
    Polyline(cr, head1, 3, 2.2);
    Line(cr, 20.5, 16, 4.5, 16, 2.2);
    const double head2[] = {8.5, 12, 4.5, 16, 8.5, 20};
    Polyline(cr, head2, 3, 2.2);
}

void IconBallast(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double cx = 12, cy = 15, r = 6.8, tipY = 2.2;
    // theta is the angle between the tip-to-centre line and the radius to the tangent point
    // (acos(6.8 / 12.8) is about 58 degrees), so the arc meets the two straight edges from the tip
    // smoothly.
    const double theta = std::acos(r / (cy - tipY));
    cairo_new_path(cr);
    cairo_move_to(cr, cx, tipY);
    // The arc runs between the two tangent points the long way round the bottom, giving a drop
    // whose point is at tipY.
    cairo_arc(cr, cx, cy, r, -M_PI / 2 + theta, 1.5 * M_PI - theta);
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr, [&] {
        cairo_new_path(cr);
        // A short arc on the lower left is erased out of the filled drop.
        cairo_arc(cr, cx, cy, 3.8, 95 * kDeg, 165 * kDeg);
        Stroke(cr, 1.6);
    });
}

void IconBrightness(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Disc(cr, 12, 12, 4.6);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 45 * kDeg;
        // Eight rays 45 degrees apart, starting at 12 o'clock, reach from radius 7.6 to 10.6 and
        // leave a gap of 3 units around the disc.
        Line(cr, 12 + 7.6 * std::sin(a), 12 - 7.6 * std::cos(a), 12 + 10.6 * std::sin(a), 12 - 10.6 * std::cos(a), 2.1);
    }
}

void IconBugs(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    // Legs and feelers first, the body over them.
    for (int side = -1; side <= 1; side += 2) {
        Line(cr, 12 + side * 3, 11, 12 + side * 8.5, 8.5, 1.7);
        Line(cr, 12 + side * 3, 14.5, 12 + side * 9, 14.5, 1.7);
        Line(cr, 12 + side * 3, 18, 12 + side * 8.5, 21, 1.7);
        Line(cr, 12 + side * 1.2, 4.5, 12 + side * 4, 1.8, 1.5);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 12, 14.5);
    cairo_scale(cr, 4.8, 6.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The scaled unit circle survives the restore, so the fill uses the normal matrix.
    cairo_restore(cr);
    cairo_fill(cr);
    Disc(cr, 12, 6.2, 2.8);
    // A thin cut down the middle splits the body into two halves.
    Cut(cr, [&] { Line(cr, 12, 9.5, 12, 20.5, 1.1); });
}

void IconBullet(cairo_t* cr, int w, int h) {
    SetColor(cr, kWhite);
    cairo_new_path(cr);
    // The radius comes from w alone, and no grid is used: the disc is sized in pixels.
    CirclePath(cr, w / 2.0, h / 2.0, w / 2.0);
    cairo_fill(cr);
}

void IconCancel(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Line(cr, 5, 5, 19, 19, 3.2);
    Line(cr, 19, 5, 5, 19, 3.2);
}

void IconOk(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double check[] = {3.8, 12.8, 9.5, 18.5, 20.5, 6};
    Polyline(cr, check, 3, 3.2);
}

void IconDetails(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 10, 10, 6.3, 2.2);
    Line(cr, 14.8, 14.8, 20.5, 20.5, 3.2);
}

void IconElevation(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double mountain[] = {1.5, 21, 8.5, 9, 12.2, 14.5, 15, 11, 22.5, 21};
    Polygon(cr, mountain, 5);
    cairo_fill(cr);
    Line(cr, 18.5, 8.5, 18.5, 2, 1.9);
    const double head[] = {16, 4.5, 18.5, 2, 21, 4.5};
    Polyline(cr, head, 3, 1.9);
}

void IconGpsInfo(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double cx = 12, cy = 9.5, r = 7, tipY = 22.5;
    // Same tangent method as the ballast drop, flipped: acos(7 / 13) with the tip below the
    // centre.
    const double theta = std::acos(r / (tipY - cy));
    cairo_new_path(cr);
    cairo_move_to(cr, cx, tipY);
    cairo_arc(cr, cx, cy, r, M_PI / 2 + theta, 2.5 * M_PI - theta);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The hole is erased after the fill, so it shows the transparent background.
    Cut(cr, [&] { Disc(cr, cx, cy, 2.9); });
}

void IconInfo(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 9.8, 2.1);
    Disc(cr, 12, 7.4, 1.6);
    // Butt caps stop the stem exactly at 10.5 and 17.8; the cap stays set on this context for
    // later strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Line(cr, 12, 10.5, 12, 17.8, 2.6);
}

void IconLoc(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 9.8, 1.9);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 12, 12);
    cairo_scale(cr, 4.3, 9.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Stroke(cr, 1.6);
    Line(cr, 2.2, 12, 21.8, 12, 1.6);
    Line(cr, 4.2, 6.8, 19.8, 6.8, 1.4);
    Line(cr, 4.2, 17.2, 19.8, 17.2, 1.4);
}

void IconLogbook(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_new_path(cr);
    RoundRectPath(cr, 4.5, 2.5, 15, 19, 1.8);
    Stroke(cr, 2);
    Line(cr, 8, 3, 8, 21, 1.8);
    Line(cr, 11, 8, 16.5, 8, 1.6);
    Line(cr, 11, 12, 16.5, 12, 1.6);
    Line(cr, 11, 16, 14.5, 16, 1.6);
}

void IconMacCready(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 10, 2);
    TextCentered(cr, Face::CondensedSemiBold, 11.5, 12, 12, "MC");
}

void IconOptions(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double ys[] = {5.5, 12, 18.5};
    const double knobs[] = {8, 16, 10.5};
    for (int i = 0; i < 3; ++i) {
        Line(cr, 3, ys[i], 21, ys[i], 1.8);
        // Clearing a disc of radius 4 before drawing the 2.8 knob leaves a transparent ring of 1.2
        // between knob and line.
        Cut(cr, [&] { Disc(cr, knobs[i], ys[i], 4); });
        Disc(cr, knobs[i], ys[i], 2.8);
    }
}

void IconPages(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_new_path(cr);
    RoundRectPath(cr, 8.5, 2.5, 12, 15.5, 1.2);
    Stroke(cr, 1.8);
    // The wide stroke is cleared first so a margin opens around the front page where it overlaps
    // the back page outline.
    Cut(cr, [&] {
        cairo_new_path(cr);
        RoundRectPath(cr, 3.5, 6.5, 12, 15.5, 1.2);
        Stroke(cr, 4.2);
    });
    cairo_new_path(cr);
    RoundRectPath(cr, 3.5, 6.5, 12, 15.5, 1.2);
    cairo_fill(cr);
    // The text lines are erased out of the filled front page.
    Cut(cr, [&] {
        Line(cr, 6.3, 11.5, 12.7, 11.5, 1.3);
        Line(cr, 6.3, 15, 12.7, 15, 1.3);
        Line(cr, 6.3, 18.5, 10.5, 18.5, 1.3);
    });
}

void IconPilot(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Disc(cr, 12, 7.5, 4.6);
    cairo_new_path(cr);
    // From pi to 2 pi runs over the top because y grows downward; closing joins the ends across
    // the diameter, leaving an upper half disc.
    cairo_arc(cr, 12, 22, 8.6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void IconPolar(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double axes[] = {3.5, 2.5, 3.5, 20.5, 21.5, 20.5};
    Polyline(cr, axes, 3, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 6.5, 8.5);
    cairo_curve_to(cr, 9, 4.5, 13.5, 5, 20.5, 16.5);
    Stroke(cr, 2.2);
    Disc(cr, 10.6, 5.9, 1.9);
}

void IconSecurity(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_new_path(cr);
    cairo_move_to(cr, 7.3, 11);
    cairo_line_to(cr, 7.3, 8);
    cairo_arc(cr, 12, 8, 4.7, M_PI, 2 * M_PI);
    cairo_line_to(cr, 16.7, 11);
    Stroke(cr, 2.2);
    cairo_new_path(cr);
    RoundRectPath(cr, 4.5, 10.5, 15, 11, 1.6);
    cairo_fill(cr);
    // Keyhole: a round hole plus a slot, both cut from the lock body.
    Cut(cr, [&] {
        Disc(cr, 12, 15, 1.7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        Line(cr, 12, 15, 12, 19, 1.4);
    });
}

void IconSetQnh(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 9.8, 2);
    // Seven ticks, -120 to 120 in steps of 40 degrees, leave the bottom of the dial open.
    for (int a = -120; a <= 120; a += 40) {
        Line(cr, DialX(12, 6.2, a), DialY(12, 6.2, a), DialX(12, 8, a), DialY(12, 8, a), 1.4);
    }
    Line(cr, 12, 12, DialX(12, 6.8, 45), DialY(12, 6.8, 45), 2.1);
    Disc(cr, 12, 12, 1.9);
    Line(cr, 8.5, 18.2, 15.5, 18.2, 1.6);
}

void IconSetup(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const int teeth = 8;
    const double rOut = 10.4, rIn = 7.6;
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double c = i * 360.0 / teeth;
        // Each tooth has a root at c±16 degrees on rIn and a tip at c±10 degrees on rOut. With
        // teeth 45 degrees apart, the straight edge from c+16 to the next root at c+29 forms the
        // gap.
        const double pts[4][2] = {{rIn, c - 16}, {rOut, c - 10}, {rOut, c + 10}, {rIn, c + 16}};
        for (int k = 0; k < 4; ++k) {
            const double x = DialX(12, pts[k][0], pts[k][1]);
            const double y = DialY(12, pts[k][0], pts[k][1]);
            // Only the very first point moves; all 32 points join into one closed outline.
            if (i == 0 && k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr, [&] { Disc(cr, 12, 12, 3.3); });
}

void IconUnits(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_translate(cr, 12, 12);
    // A negative angle turns the ruler counter-clockwise on screen.
    cairo_rotate(cr, -35 * kDeg);
    cairo_new_path(cr);
    RoundRectPath(cr, -11, -4.5, 22, 9, 1.2);
    Stroke(cr, 1.8);
    for (int i = 0; i < 7; ++i) {
        // Seven ticks from x -8 to 8.2 hang from the top edge, and even ticks reach further (to
        // 0.8) than odd ones (to -1.6).
        const double x = -8 + i * 2.7;
        Line(cr, x, -4.5, x, i % 2 == 0 ? 0.8 : -1.6, 1.4);
    }
}

void IconVarioSc(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Line(cr, 7.5, 20.5, 7.5, 3.5, 2.2);
    const double up[] = {3.8, 7.2, 7.5, 3.5, 11.2, 7.2};
    Polyline(cr, up, 3, 2.2);
    Line(cr, 16.5, 3.5, 16.5, 20.5, 2.2);
    const double down[] = {12.8, 16.8, 16.5, 20.5, 20.2, 16.8};
    Polyline(cr, down, 3, 2.2);
}

void IconVoice(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_new_path(cr);
    RoundRectPath(cr, 2.5, 3.5, 19, 13, 3.2);
    Stroke(cr, 2);
    const double tail[] = {7.5, 16.8, 6, 21.5, 12.5, 16.8};
    Polyline(cr, tail, 3, 2);
    Disc(cr, 7.5, 10, 1.5);
    Disc(cr, 12, 10, 1.5);
    Disc(cr, 16.5, 10, 1.5);
}

void IconVolume(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    const double speaker[] = {2.5, 9, 6.5, 9, 11.5, 4.5, 11.5, 19.5, 6.5, 15, 2.5, 15};
    Polygon(cr, speaker, 6);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 12, 12, 4.6, -45 * kDeg, 45 * kDeg);
    Stroke(cr, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, 12, 12, 8.6, -50 * kDeg, 50 * kDeg);
    Stroke(cr, 1.8);
}

// GPS page icons.

void GpsDate(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_new_path(cr);
    RoundRectPath(cr, 3, 4.5, 18, 16.5, 2);
    Stroke(cr, 1.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, 3, 4.5, 18, 4.5);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Line(cr, 7.5, 2.5, 7.5, 6, 2);
    Line(cr, 16.5, 2.5, 16.5, 6, 2);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            cairo_new_path(cr);
            // Two rows of three squares, 4.8 apart across and 4.4 apart down.
            cairo_rectangle(cr, 6.2 + col * 4.8, 11.8 + row * 4.4, 2.6, 2.6);
            cairo_fill(cr);
        }
    }
}

void GpsLat(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 9.8, 1.8);
    Line(cr, 2.2, 12, 21.8, 12, 2);
    Line(cr, 4, 7, 20, 7, 1.6);
    Line(cr, 4, 17, 20, 17, 1.6);
}

void GpsLon(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 9.8, 1.8);
    Line(cr, 12, 2.2, 12, 21.8, 2);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, 12, 12);
    cairo_scale(cr, 5.2, 9.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Stroke(cr, 1.6);
}

void GpsSat(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    cairo_save(cr);
    cairo_translate(cr, 12, 12);
    // The body and panels are drawn in this rotated frame; the restore below puts the signal arcs
    // back in the upright grid.
    cairo_rotate(cr, -45 * kDeg);
    cairo_new_path(cr);
    cairo_rectangle(cr, -3, -3.6, 6, 7.2);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, side < 0 ? -11.5 : 5, -3, 6.5, 6);
        Stroke(cr, 1.5);
        Line(cr, side * 3, 0, side * 5, 0, 1.5);
        // Each panel's divider sits at its centre, 8.25 from the body.
        Line(cr, side < 0 ? -8.25 : 8.25, -3, side < 0 ? -8.25 : 8.25, 3, 1.2);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // Both signal arcs lie in the lower-right quarter around (15.5, 15.5).
    cairo_arc(cr, 15.5, 15.5, 5.5, 20 * kDeg, 70 * kDeg);
    Stroke(cr, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, 15.5, 15.5, 8.5, 15 * kDeg, 75 * kDeg);
    Stroke(cr, 1.6);
}

void GpsTime(cairo_t* cr, int w, int h) {
    Grid(cr, w, h);
    Ring(cr, 12, 12, 9.8, 2);
    Line(cr, 12, 12, 12, 5.8, 2);
    Line(cr, 12, 12, 16.5, 14.5, 2);
    Disc(cr, 12, 12, 1.6);
}

// FLARM traffic icons: white aircraft seen from above, nose up, with a dark outline so they
// stay clear over the red beam and the overlay background.

namespace {

// Fills the current path white over a dark halo of the given width.
void HaloFill(cairo_t* cr, double halo) {
    // Stroking first and filling over it hides the inner half of the halo, so only halo/2 shows
    // outside the shape; 2.6 leaves 1.3.
    SetColor(cr, kDark, 0.9);
    cairo_set_line_width(cr, halo);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

}  // namespace

// w and h are ignored: the glider is laid out in fixed units around x 16, from 3 to 29 down.
void TrafficGlider(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    GliderPath(cr, 16, 3, 26, 29);
    HaloFill(cr, 2.6);
}

void TrafficHelicopter(cairo_t* cr, int, int) {
    // Main rotor blades first (two long blades across the rotor disc), the body over them.
    const double cx = 16, cy = 13;
    // Two blades 90 degrees apart, each 28 long through (cx, cy). The 3.6 dark stroke under the
    // 1.6 white one leaves 1.0 of outline on each side.
    for (double a : {18.0, 108.0}) {
        const double dx = 14 * std::cos(a * kDeg), dy = 14 * std::sin(a * kDeg);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - dx, cy - dy);
        cairo_line_to(cr, cx + dx, cy + dy);
        SetColor(cr, kDark, 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 3.6);
        cairo_stroke_preserve(cr);
        SetColor(cr, kWhite);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Fuselage, tail boom and tail bar share one path, so one halo outlines them all and the white
    // fill covers the halo where they overlap.
    cairo_new_path(cr);
    Ellipse(cr, cx, cy + 1, 4.6, 6.6);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, cx - 1.1, cy + 6, 2.2, 10);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, cx - 4.5, cy + 14, 9, 2.2);
    HaloFill(cr, 2.6);
    SetColor(cr, kDark);
    // Drawn last so the dark hub sits on top of the white body.
    Disc(cr, cx, cy, 1.4);
}

void TrafficParaglider(cairo_t* cr, int, int) {
    // Lines from the canopy to the pilot.
    const double px = 16, py = 26.5;
    const double ends[][2] = {{4.5, 14.5}, {10, 11}, {22, 11}, {27.5, 14.5}};
    for (const auto& e : ends) {
        cairo_new_path(cr);
        cairo_move_to(cr, e[0], e[1]);
        cairo_line_to(cr, px, py);
        SetColor(cr, kDark, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        SetColor(cr, kWhite);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Canopy: a curved band.
    cairo_new_path(cr);
    // Outer arc radius 15 and inner arc radius 10.5, drawn back the other way, close into a band
    // arching above (16, 24), since angles between 180 and 360 degrees lie above the centre.
    cairo_arc(cr, 16, 24, 15, 208 * kDeg, 332 * kDeg);
    cairo_arc_negative(cr, 16, 24, 10.5, 326 * kDeg, 214 * kDeg);
    cairo_close_path(cr);
    // The pilot joins the canopy's path so both get the same halo fill.
    Ellipse(cr, px, py, 2.6, 2.6);
    HaloFill(cr, 2.6);
}

void TrafficPlane(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    Ellipse(cr, 16, 16, 2.9, 12.5);
    TaperedWing(cr, 2, 30, 12.5, 6, 4.5, 16);
    TaperedWing(cr, 9.5, 22.5, 26, 3.6, 2.8, 16);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, 10.5, 2.2, 11, 1.8);
    HaloFill(cr, 2.6);
}

void NavPlane(cairo_t* cr, int w, int h) {
    cairo_new_path(cr);
    // The glider fills the image, leaving 1.2 above and below and 1 on each side.
    GliderPath(cr, w / 2.0, 1.2, h - 2.4, w - 2.0);
    HaloFill(cr, 1.6);
}

}  // namespace bitmapgen
