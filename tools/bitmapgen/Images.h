// The images of the bitmap catalogue: one drawing function per image.
#pragma once

#include <cairo.h>

#include <vector>

namespace bitmapgen {

// Draws an image of w x h pixels onto a cleared (transparent) surface.
using DrawFn = void (*)(cairo_t* cr, int w, int h);

struct ImageEntry {
    int id;
    const char* name;  // the part of the id constant between BITMAP_ and _ID
    int width;
    int height;
    DrawFn draw;
};

// Every bitmap of the catalogue, in id order (ids 0 .. n-1 without gaps).
const std::vector<ImageEntry>& Catalogue();

// The device skin drawn around the display in the simulator window.
constexpr int kSkinWidth = 370;
constexpr int kSkinHeight = 478;
constexpr int kSkinDisplayX = 25;
constexpr int kSkinDisplayY = 24;
void DrawDeviceSkin(cairo_t* cr, int w, int h);

// Menu icon families (white pictograms, drawn at their native size).
void IconNmea(cairo_t* cr, int w, int h);
void IconBallast(cairo_t* cr, int w, int h);
void IconBrightness(cairo_t* cr, int w, int h);
void IconBugs(cairo_t* cr, int w, int h);
void IconBullet(cairo_t* cr, int w, int h);
void IconCancel(cairo_t* cr, int w, int h);
void IconDetails(cairo_t* cr, int w, int h);
void IconElevation(cairo_t* cr, int w, int h);
void IconGpsInfo(cairo_t* cr, int w, int h);
void IconInfo(cairo_t* cr, int w, int h);
void IconLoc(cairo_t* cr, int w, int h);
void IconLogbook(cairo_t* cr, int w, int h);
void IconMacCready(cairo_t* cr, int w, int h);
void IconOk(cairo_t* cr, int w, int h);
void IconOptions(cairo_t* cr, int w, int h);
void IconPages(cairo_t* cr, int w, int h);
void IconPilot(cairo_t* cr, int w, int h);
void IconPolar(cairo_t* cr, int w, int h);
void IconSecurity(cairo_t* cr, int w, int h);
void IconSetQnh(cairo_t* cr, int w, int h);
void IconSetup(cairo_t* cr, int w, int h);
void IconUnits(cairo_t* cr, int w, int h);
void IconVarioSc(cairo_t* cr, int w, int h);
void IconVoice(cairo_t* cr, int w, int h);
void IconVolume(cairo_t* cr, int w, int h);

// GPS page icons.
void GpsDate(cairo_t* cr, int w, int h);
void GpsLat(cairo_t* cr, int w, int h);
void GpsLon(cairo_t* cr, int w, int h);
void GpsSat(cairo_t* cr, int w, int h);
void GpsTime(cairo_t* cr, int w, int h);

// FLARM traffic icons.
void TrafficGlider(cairo_t* cr, int w, int h);
void TrafficHelicopter(cairo_t* cr, int w, int h);
void TrafficParaglider(cairo_t* cr, int w, int h);
void TrafficPlane(cairo_t* cr, int w, int h);

// Vario dial and its widgets.
void VarioMask(cairo_t* cr, int w, int h);
void VarioScale2_5(cairo_t* cr, int w, int h);
void VarioScale5(cairo_t* cr, int w, int h);
void VarioScale10(cairo_t* cr, int w, int h);
void VarioScale20(cairo_t* cr, int w, int h);
void VarioNavboxMask(cairo_t* cr, int w, int h);
void MarkerAverage(cairo_t* cr, int w, int h);
void MarkerMacCready(cairo_t* cr, int w, int h);
void MarkerThermal(cairo_t* cr, int w, int h);
void BatteryGreen(cairo_t* cr, int w, int h);
void BatteryRed(cairo_t* cr, int w, int h);
void BatteryYellow(cairo_t* cr, int w, int h);
void ScaleIconSc(cairo_t* cr, int w, int h);
void ScaleIconVario(cairo_t* cr, int w, int h);
void WindSkin(cairo_t* cr, int w, int h);
void WindLink(cairo_t* cr, int w, int h);
void WindFlarm(cairo_t* cr, int w, int h);
void WindGpsBad(cairo_t* cr, int w, int h);
void WindGpsOk(cairo_t* cr, int w, int h);
void SimBackground(cairo_t* cr, int w, int h);

// Panels, masks, overlay pictures and logos.
void ActiveLine(cairo_t* cr, int w, int h);
void ActiveLineStart(cairo_t* cr, int w, int h);
void PopupSkin(cairo_t* cr, int w, int h);
void TopMask(cairo_t* cr, int w, int h);
void BottomMask(cairo_t* cr, int w, int h);
void FlarmBeam(cairo_t* cr, int w, int h);
void FlarmObstacle(cairo_t* cr, int w, int h);
void FlarmCircle(cairo_t* cr, int w, int h);
void FlarmAltitudeMarker(cairo_t* cr, int w, int h);
void ZeroLine(cairo_t* cr, int w, int h);
void ProgressBarFrame(cairo_t* cr, int w, int h);
void ThermalBackground(cairo_t* cr, int w, int h);
void NavPlane(cairo_t* cr, int w, int h);
void NavboxPanel(cairo_t* cr, int w, int h);
void Wordmark(cairo_t* cr, int w, int h);
void Emblem(cairo_t* cr, int w, int h);
void SmallEmblem(cairo_t* cr, int w, int h);
void Empty(cairo_t* cr, int w, int h);

}  // namespace bitmapgen
