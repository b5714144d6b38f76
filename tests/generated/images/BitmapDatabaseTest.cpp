// The bitmap catalogue: ids and sizes, where each image is transparent or opaque, light or
// dark, and that the icons differ.
#include <images/BitmapDatabase.hpp>

#include <gtest/gtest.h>
#include <png.h>
#include <touchgfx/Bitmap.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using touchgfx::Bitmap;

// One row per bitmap: the generated constant, the index it must equal, a name used in traces and
// failure messages, and the expected pixel size. Tests also look rows up as kExpected[id], so a
// row's position must equal its id.
struct Expected {
    uint16_t constant;
    int id;
    const char* name;
    int width;
    int height;
};

// Rows are in id order with no gaps, 0 to 121. EveryIdHasItsSize asserts 122 rows and that each
// constant equals its id. The icon tests read names through kExpected[id], so adding a bitmap
// means inserting a row at its id and raising both counts of 122.
const Expected kExpected[] = {
    {BITMAP_MORLAS_LOGO_ID, 0, "MORLAS_LOGO", 202, 47},
    {BITMAP_W_VARIO_NAVBOX_MASK_ID, 1, "W_VARIO_NAVBOX_MASK", 77, 226},
    {BITMAP_RESERVED_2_ID, 2, "RESERVED_2", 1, 1},
    {BITMAP_RESERVED_3_ID, 3, "RESERVED_3", 1, 1},
    {BITMAP_C_ACTIVE_LINE_ID, 4, "C_ACTIVE_LINE", 320, 70},
    {BITMAP_C_ACTIVE_LINE_START_ID, 5, "C_ACTIVE_LINE_START", 65, 88},
    {BITMAP_D_ICON_NMEA_21_ID, 6, "D_ICON_NMEA_21", 20, 20},
    {BITMAP_D_ICON_NMEA_26_ID, 7, "D_ICON_NMEA_26", 26, 26},
    {BITMAP_D_ICON_NMEA_32_ID, 8, "D_ICON_NMEA_32", 32, 32},
    {BITMAP_D_ICON_BALLAST_21_ID, 9, "D_ICON_BALLAST_21", 20, 20},
    {BITMAP_D_ICON_BALLAST_26_ID, 10, "D_ICON_BALLAST_26", 26, 26},
    {BITMAP_D_ICON_BALLAST_32_ID, 11, "D_ICON_BALLAST_32", 32, 32},
    {BITMAP_D_ICON_BRIGHTNESS_21_ID, 12, "D_ICON_BRIGHTNESS_21", 20, 20},
    {BITMAP_D_ICON_BRIGHTNESS_26_ID, 13, "D_ICON_BRIGHTNESS_26", 26, 26},
    {BITMAP_D_ICON_BRIGHTNESS_32_ID, 14, "D_ICON_BRIGHTNESS_32", 32, 32},
    {BITMAP_D_ICON_BUGS_21_ID, 15, "D_ICON_BUGS_21", 20, 20},
    {BITMAP_D_ICON_BUGS_26_ID, 16, "D_ICON_BUGS_26", 26, 26},
    {BITMAP_D_ICON_BUGS_32_ID, 17, "D_ICON_BUGS_32", 32, 32},
    {BITMAP_D_ICON_BULLET_POINT_ID, 18, "D_ICON_BULLET_POINT", 4, 4},
    {BITMAP_D_ICON_CANCEL_21_ID, 19, "D_ICON_CANCEL_21", 20, 20},
    {BITMAP_D_ICON_CANCEL_26_ID, 20, "D_ICON_CANCEL_26", 26, 26},
    {BITMAP_D_ICON_CANCEL_32_ID, 21, "D_ICON_CANCEL_32", 32, 32},
    {BITMAP_D_ICON_DETAILS_21_ID, 22, "D_ICON_DETAILS_21", 21, 21},
    {BITMAP_D_ICON_DETAILS_26_ID, 23, "D_ICON_DETAILS_26", 26, 26},
    {BITMAP_D_ICON_DETAILS_32_ID, 24, "D_ICON_DETAILS_32", 32, 32},
    {BITMAP_D_ICON_ELEVATION_26_ID, 25, "D_ICON_ELEVATION_26", 26, 26},
    {BITMAP_D_ICON_ELEVATION_31_ID, 26, "D_ICON_ELEVATION_31", 20, 20},
    {BITMAP_D_ICON_ELEVATION_32_ID, 27, "D_ICON_ELEVATION_32", 32, 32},
    {BITMAP_D_ICON_GPS_INFO_21_ID, 28, "D_ICON_GPS_INFO_21", 20, 20},
    {BITMAP_D_ICON_GPS_INFO_26_ID, 29, "D_ICON_GPS_INFO_26", 26, 26},
    {BITMAP_D_ICON_GPS_INFO_32_ID, 30, "D_ICON_GPS_INFO_32", 32, 32},
    {BITMAP_D_ICON_INFO_21_ID, 31, "D_ICON_INFO_21", 20, 20},
    {BITMAP_D_ICON_INFO_26_ID, 32, "D_ICON_INFO_26", 26, 26},
    {BITMAP_D_ICON_INFO_32_ID, 33, "D_ICON_INFO_32", 32, 32},
    {BITMAP_D_ICON_LOC_21_ID, 34, "D_ICON_LOC_21", 20, 20},
    {BITMAP_D_ICON_LOC_26_ID, 35, "D_ICON_LOC_26", 26, 26},
    {BITMAP_D_ICON_LOC_32_ID, 36, "D_ICON_LOC_32", 32, 32},
    {BITMAP_D_ICON_LOGBOOK_21_ID, 37, "D_ICON_LOGBOOK_21", 20, 20},
    {BITMAP_D_ICON_LOGBOOK_26_ID, 38, "D_ICON_LOGBOOK_26", 26, 26},
    {BITMAP_D_ICON_LOGBOOK_32_ID, 39, "D_ICON_LOGBOOK_32", 32, 32},
    {BITMAP_D_ICON_MACCREADY_21_ID, 40, "D_ICON_MACCREADY_21", 20, 20},
    {BITMAP_D_ICON_MACCREADY_26_ID, 41, "D_ICON_MACCREADY_26", 26, 26},
    {BITMAP_D_ICON_MACCREADY_32_ID, 42, "D_ICON_MACCREADY_32", 32, 32},
    {BITMAP_D_ICON_OK_21_ID, 43, "D_ICON_OK_21", 20, 20},
    {BITMAP_D_ICON_OK_26_ID, 44, "D_ICON_OK_26", 26, 26},
    {BITMAP_D_ICON_OK_32_ID, 45, "D_ICON_OK_32", 32, 32},
    {BITMAP_D_ICON_OPTIONS_21_ID, 46, "D_ICON_OPTIONS_21", 20, 20},
    {BITMAP_D_ICON_OPTIONS_26_ID, 47, "D_ICON_OPTIONS_26", 26, 26},
    {BITMAP_D_ICON_OPTIONS_32_ID, 48, "D_ICON_OPTIONS_32", 32, 32},
    {BITMAP_D_ICON_PAGES_21_ID, 49, "D_ICON_PAGES_21", 20, 20},
    {BITMAP_D_ICON_PAGES_26_ID, 50, "D_ICON_PAGES_26", 26, 26},
    {BITMAP_D_ICON_PAGES_32_ID, 51, "D_ICON_PAGES_32", 32, 32},
    {BITMAP_D_ICON_PILOT_21_ID, 52, "D_ICON_PILOT_21", 20, 20},
    {BITMAP_D_ICON_PILOT_26_ID, 53, "D_ICON_PILOT_26", 26, 26},
    {BITMAP_D_ICON_PILOT_32_ID, 54, "D_ICON_PILOT_32", 32, 32},
    {BITMAP_D_ICON_POLAR_21_ID, 55, "D_ICON_POLAR_21", 20, 20},
    {BITMAP_D_ICON_POLAR_26_ID, 56, "D_ICON_POLAR_26", 26, 26},
    {BITMAP_D_ICON_POLAR_32_ID, 57, "D_ICON_POLAR_32", 32, 32},
    {BITMAP_D_ICON_SECURITY_21_ID, 58, "D_ICON_SECURITY_21", 20, 20},
    {BITMAP_D_ICON_SECURITY_26_ID, 59, "D_ICON_SECURITY_26", 26, 26},
    {BITMAP_D_ICON_SECURITY_32_ID, 60, "D_ICON_SECURITY_32", 32, 32},
    {BITMAP_D_ICON_SETQNH_21_ID, 61, "D_ICON_SETQNH_21", 20, 20},
    {BITMAP_D_ICON_SETQNH_26_ID, 62, "D_ICON_SETQNH_26", 26, 26},
    {BITMAP_D_ICON_SETQNH_32_ID, 63, "D_ICON_SETQNH_32", 32, 32},
    {BITMAP_D_ICON_SETUP_21_ID, 64, "D_ICON_SETUP_21", 20, 20},
    {BITMAP_D_ICON_SETUP_26_ID, 65, "D_ICON_SETUP_26", 26, 26},
    {BITMAP_D_ICON_SETUP_32_ID, 66, "D_ICON_SETUP_32", 32, 32},
    {BITMAP_D_ICON_UNITS_21_ID, 67, "D_ICON_UNITS_21", 20, 20},
    {BITMAP_D_ICON_UNITS_26_ID, 68, "D_ICON_UNITS_26", 26, 26},
    {BITMAP_D_ICON_UNITS_32_ID, 69, "D_ICON_UNITS_32", 32, 32},
    {BITMAP_D_ICON_VARIOSC_21_ID, 70, "D_ICON_VARIOSC_21", 20, 20},
    {BITMAP_D_ICON_VARIOSC_26_ID, 71, "D_ICON_VARIOSC_26", 26, 26},
    {BITMAP_D_ICON_VARIOSC_32_ID, 72, "D_ICON_VARIOSC_32", 32, 32},
    {BITMAP_D_ICON_VOICE_21_ID, 73, "D_ICON_VOICE_21", 20, 20},
    {BITMAP_D_ICON_VOICE_26_ID, 74, "D_ICON_VOICE_26", 26, 26},
    {BITMAP_D_ICON_VOICE_32_ID, 75, "D_ICON_VOICE_32", 32, 32},
    {BITMAP_D_ICON_VOLUME_21_ID, 76, "D_ICON_VOLUME_21", 20, 20},
    {BITMAP_D_ICON_VOLUME_26_ID, 77, "D_ICON_VOLUME_26", 26, 26},
    {BITMAP_D_ICON_VOLUME_32_ID, 78, "D_ICON_VOLUME_32", 32, 32},
    {BITMAP_D_POPUP_SKIN_ID, 79, "D_POPUP_SKIN", 296, 261},
    {BITMAP_P_FL_BEEM_00_ID, 80, "P_FL_BEEM_00", 42, 98},
    {BITMAP_P_FL_I_GLD_ID, 81, "P_FL_I_GLD", 32, 32},
    {BITMAP_P_FL_I_HEL_ID, 82, "P_FL_I_HEL", 32, 32},
    {BITMAP_P_FL_I_PARA_ID, 83, "P_FL_I_PARA", 32, 32},
    {BITMAP_P_FL_I_PLANE_ID, 84, "P_FL_I_PLANE", 32, 32},
    {BITMAP_P_FL_OBSTACLE_ID, 85, "P_FL_OBSTACLE", 138, 84},
    {BITMAP_P_FL_W_CIRCLE_ID, 86, "P_FL_W_CIRCLE", 170, 170},
    {BITMAP_P_GPS_DATE_ID, 87, "P_GPS_DATE", 26, 26},
    {BITMAP_P_GPS_LAT_ID, 88, "P_GPS_LAT", 26, 26},
    {BITMAP_P_GPS_LON_ID, 89, "P_GPS_LON", 26, 26},
    {BITMAP_P_GPS_SAT_ID, 90, "P_GPS_SAT", 26, 26},
    {BITMAP_P_GPS_TIME_ID, 91, "P_GPS_TIME", 26, 26},
    {BITMAP_P_INIT_LOGO_ID, 92, "P_INIT_LOGO", 74, 54},
    {BITMAP_P_INIT_LOGO_MORLA_ID, 93, "P_INIT_LOGO_MORLA", 200, 214},
    {BITMAP_P_NAV_PLANE_ID, 94, "P_NAV_PLANE", 46, 29},
    {BITMAP_P_NAVBOX_MASK_ID, 95, "P_NAVBOX_MASK", 285, 112},
    {BITMAP_P_TA_BG_ID, 96, "P_TA_BG", 89, 181},
    {BITMAP_RESERVED_97_ID, 97, "RESERVED_97", 1, 1},
    {BITMAP_SIMBACKGROUND_ID, 98, "SIMBACKGROUND", 320, 320},
    {BITMAP_W_BOTTOM_MASK_ID, 99, "W_BOTTOM_MASK", 178, 54},
    {BITMAP_W_FL_ALT_IND_ID, 100, "W_FL_ALT_IND", 52, 52},
    {BITMAP_W_LINE_ID, 101, "W_LINE", 91, 4},
    {BITMAP_W_PROGRESS_BAR_MASK_ID, 102, "W_PROGRESS_BAR_MASK", 125, 7},
    {BITMAP_W_TOP_MASK_ID, 103, "W_TOP_MASK", 178, 54},
    {BITMAP_W_VARIO_AVG_ID, 104, "W_VARIO_AVG", 10, 10},
    {BITMAP_W_VARIO_BAT_GREEN_ID, 105, "W_VARIO_BAT_GREEN", 16, 12},
    {BITMAP_W_VARIO_BAT_RED_ID, 106, "W_VARIO_BAT_RED", 16, 12},
    {BITMAP_W_VARIO_BAT_YELLOW_ID, 107, "W_VARIO_BAT_YELLOW", 16, 12},
    {BITMAP_W_VARIO_MASK_ID, 108, "W_VARIO_MASK", 324, 320},
    {BITMAP_W_VARIO_MC_ID, 109, "W_VARIO_MC", 10, 10},
    {BITMAP_W_VARIO_SC_ICON_ID, 110, "W_VARIO_SC_ICON", 24, 24},
    {BITMAP_W_VARIO_SCALE_10_ID, 111, "W_VARIO_SCALE_10", 321, 320},
    {BITMAP_W_VARIO_SCALE_20_ID, 112, "W_VARIO_SCALE_20", 321, 321},
    {BITMAP_W_VARIO_SCALE_2_5_ID, 113, "W_VARIO_SCALE_2_5", 321, 320},
    {BITMAP_W_VARIO_SCALE_5_ID, 114, "W_VARIO_SCALE_5", 321, 320},
    {BITMAP_W_VARIO_THERMAL_ID, 115, "W_VARIO_THERMAL", 10, 10},
    {BITMAP_W_VARIO_VARIO_ICON_ID, 116, "W_VARIO_VARIO_ICON", 24, 24},
    {BITMAP_W_WIND_BT_ID, 117, "W_WIND_BT", 12, 14},
    {BITMAP_W_WIND_FLARM_ID, 118, "W_WIND_FLARM", 12, 10},
    {BITMAP_W_WIND_GPS_BAD_ID, 119, "W_WIND_GPS_BAD", 11, 11},
    {BITMAP_W_WIND_GPS_OK_ID, 120, "W_WIND_GPS_OK", 11, 11},
    {BITMAP_W_WIND_SKIN_ID, 121, "W_WIND_SKIN", 64, 111},
};

// Reads the raw BitmapData from the generated array by position, without going through a Bitmap
// object. There is no bounds check, so id must be below getInstanceSize().
const Bitmap::BitmapData& Entry(int id) { return BitmapDatabase::getInstance()[id]; }

// Channels are widened to int on a 0–255 scale, so the tests can sum them and take signed
// differences without wrapping.
struct Px {
    int r, g, b, a;
};

// Expands an RGB565 pixel to 8-bit channels by bit replication: shift left, then copy the top bits
// into the freed low bits, so 0 stays 0 and full scale becomes 255. For example r5 = 31 gives 248
// | 7 = 255, g6 = 63 gives 252 | 3 = 255, and r5 = 16 gives 128 | 4 = 132. Alpha comes separately
// from the bitmap's alpha plane. x and y must lie inside the bitmap.
Px At(const Bitmap::BitmapData& bmp, int x, int y) {
    const uint16_t v = Bitmap::pixel(bmp, x, y);
    // Red is in bits 15–11, green in bits 10–5 and blue in bits 4–0 of the 16-bit value.
    const int r5 = (v >> 11) & 31, g6 = (v >> 5) & 63, b5 = v & 31;
    return Px{(r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2), Bitmap::alpha(bmp, x, y)};
}

// Looks up the entry by id and samples the same way.
Px At(int id, int x, int y) { return At(Entry(id), x, y); }

// Luma weights 0.299, 0.587 and 0.114 sum to 1, so white gives 255.0 and black 0, and thresholds
// such as 170 or 60 are on that scale. Alpha is ignored, so a fully transparent pixel still has a
// luma from its colour bits.
double Lum(const Px& p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

class BitmapDatabaseTest : public ::testing::Test {
protected:
    // Registers the generated database with TouchGFX before each test, so that Bitmap(id) in
    // EveryIdHasItsSize can resolve widths and heights by id.
    void SetUp() override { Bitmap::registerBitmapDatabase(BitmapDatabase::getInstance(), BitmapDatabase::getInstanceSize()); }
};

// --- Catalogue -------------------------------------------------------------------------------

TEST_F(BitmapDatabaseTest, EveryIdHasItsSize) {
    // ASSERT rather than EXPECT, because the loop below walks the table and would be meaningless
    // if the database held a different number of entries.
    ASSERT_EQ(122, BitmapDatabase::getInstanceSize());
    // The table must cover every id, so a bitmap added to the database without a row fails here.
    ASSERT_EQ(122u, sizeof(kExpected) / sizeof(kExpected[0]));
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        // The constant must equal the row's position, because Entry and kExpected[id] both index
        // by that number.
        EXPECT_EQ(e.id, e.constant);
        // Goes through the database registered in SetUp, so this also checks that registration
        // resolves every id.
        const Bitmap bmp(e.constant);
        EXPECT_EQ(e.width, bmp.getWidth());
        EXPECT_EQ(e.height, bmp.getHeight());
    }
    // An id outside the catalogue reports width 0 instead of reading some other bitmap.
    EXPECT_EQ(0, Bitmap(touchgfx::BITMAP_INVALID).getWidth());
}

// For every entry: colour and alpha planes exist, the format is RGB565, the declared solid
// rectangle lies inside the image, and every pixel in it is fully opaque. The ASSERT inside the
// pixel loop stops the test at the first bad pixel.
TEST_F(BitmapDatabaseTest, EveryEntryIsRgb565WithAlphaAndATrueSolidRect) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const Bitmap::BitmapData& bmp = Entry(e.id);
        ASSERT_NE(nullptr, bmp.data);
        ASSERT_NE(nullptr, bmp.alphaData);
        EXPECT_EQ(Bitmap::RGB565, bmp.format);
        // The bounds are asserted before the pixel loop, so that loop never samples outside the
        // image.
        ASSERT_LE(bmp.solidRect_x + bmp.solidRect_width, bmp.width);
        ASSERT_LE(bmp.solidRect_y + bmp.solidRect_height, bmp.height);
        for (int y = bmp.solidRect_y; y < bmp.solidRect_y + bmp.solidRect_height; ++y) {
            for (int x = bmp.solidRect_x; x < bmp.solidRect_x + bmp.solidRect_width; ++x) {
                ASSERT_EQ(255, At(bmp, x, y).a) << x << "," << y;
            }
        }
    }
    // Images that are opaque throughout report themselves as one solid rectangle.
    const Bitmap::BitmapData& popup = Entry(BITMAP_D_POPUP_SKIN_ID);
    // The pop-up skin is expected to be opaque everywhere, so its solid rectangle spans the full
    // 296 x 261.
    EXPECT_EQ(popup.width, popup.solidRect_width);
    EXPECT_EQ(popup.height, popup.solidRect_height);
}

// The literal ids 2, 3 and 97 are the RESERVED rows of kExpected. Each must be 1 x 1 and fully
// transparent, so drawing one shows nothing.
TEST_F(BitmapDatabaseTest, UnlistedIdsAreTransparentPlaceholders) {
    for (int id : {2, 3, 97}) {
        EXPECT_EQ(1, Entry(id).width);
        EXPECT_EQ(1, Entry(id).height);
        EXPECT_EQ(0, At(id, 0, 0).a);
    }
}

// --- Images laid over every page ---------------------------------------------------------------

TEST_F(BitmapDatabaseTest, SimulatorBackgroundMasksOnlyOutsideTheRoundDisplay) {
    // The 320 x 320 background is centred on (160, 160). Pixels within radius 155 must be fully
    // transparent. Pixels at 163 or more must be opaque black; r + g + b == 0 needs every expanded
    // channel at zero. The 155–163 ring is left unchecked, except that somewhere in the image a
    // partly transparent pixel must exist.
    const Bitmap::BitmapData& bmp = Entry(BITMAP_SIMBACKGROUND_ID);
    bool softEdge = false;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 320; ++x) {
            // The +0.5 measures from the pixel centre, so the four middle pixels (159..160,
            // 159..160) each lie about 0.71 from the centre and the test is symmetric.
            const double r = std::hypot(x + 0.5 - 160, y + 0.5 - 160);
            const Px p = At(bmp, x, y);
            if (r <= 155) {
                ASSERT_EQ(0, p.a) << x << "," << y;  // nothing of the display is covered
            } else if (r >= 163) {
                ASSERT_EQ(255, p.a) << x << "," << y;
                ASSERT_EQ(0, p.r + p.g + p.b) << x << "," << y;
            }
            // softEdge accumulates over the whole image, so a single partly transparent pixel
            // anywhere is enough.
            softEdge = softEdge || (p.a > 0 && p.a < 255);
        }
    }
    EXPECT_TRUE(softEdge);  // anti-aliased rim
    // Spot checks. (160, 8) is at distance 151.5 and (270, 160) at 110.5, both already covered by
    // the loop. (230, 300) is at about 157.2, inside the unchecked ring, so it pins that point to
    // fully transparent as well.
    for (auto xy : {std::make_pair(160, 160), std::make_pair(160, 8), std::make_pair(8, 160), std::make_pair(270, 160),
                    std::make_pair(230, 300)}) {
        EXPECT_EQ(0, At(bmp, xy.first, xy.second).a) << xy.first << "," << xy.second;
    }
    // (0, 0) is about 225.6 from the centre and (20, 20) about 197.3, both beyond 163, so these
    // repeat the opaque-black rule at the corners.
    for (auto xy : {std::make_pair(0, 0), std::make_pair(319, 0), std::make_pair(0, 319), std::make_pair(319, 319),
                    std::make_pair(20, 20)}) {
        const Px p = At(bmp, xy.first, xy.second);
        EXPECT_EQ(255, p.a) << xy.first << "," << xy.second;
        EXPECT_EQ(0, p.r + p.g + p.b) << xy.first << "," << xy.second;
    }
    // Along the rim the coverage passes through intermediate values.
    const int a = At(bmp, 46, 46).a;  // centre ~160.5 from the middle
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 255);
}

// Dial angle of a value v on full scale R: clockwise from 12 o'clock.
double DialAngle(double v, double range) { return -90 + 136 * v / range; }
// With DialAngle, v = -R gives -226 degrees, v = 0 gives -90 and v = +R gives 46, a sweep of 272
// degrees. x = 160 + r·sin(a), floored to a pixel column. At a = -90 and r = 155 that is x = 5 (9
// o'clock); at a = 46 it is 160 + 111.5, so x = 271.
int DialX(double r, double a) { return static_cast<int>(std::floor(160 + r * std::sin(a * M_PI / 180))); }
// y = 160 − r·cos(a), because screen y grows downward and angle 0 must point up. At a = 46 and r =
// 155 this is 160 − 107.7, so y = 52, giving the probe (271, 52) for +R.
int DialY(double r, double a) { return static_cast<int>(std::floor(160 - r * std::cos(a * M_PI / 180))); }

// The 324 x 320 mask must be transparent within radius 130, except in the name-tab rectangle, and
// opaque from radius 133 outward. The 130–133 ring is unchecked, leaving room for anti-aliasing.
TEST_F(BitmapDatabaseTest, VarioMaskIsOpenInsideAndLightAlongTheScale) {
    const int id = BITMAP_W_VARIO_MASK_ID;
    const Bitmap::BitmapData& bmp = Entry(id);
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const double r = std::hypot(x + 0.5 - 160, y + 0.5 - 160);
            // The rectangle x ≥ 277, 134 ≤ y < 161 is only exempted from the transparency check.
            // It is not required to be opaque here; the dark spot checks further down sample
            // around it.
            const bool bNameTab = x >= 277 && y >= 134 && y < 161;  // the gap behind the page name
            if (r <= 130 && !bNameTab) {
                ASSERT_EQ(0, At(bmp, x, y).a) << x << "," << y;  // pages and the speed-command arc show
            } else if (r >= 133) {
                ASSERT_EQ(255, At(bmp, x, y).a) << x << "," << y;
            }
        }
    }
    // Light rim band along the whole scale, where the dark ticks and labels go.
    for (int a = -226; a <= 46; a += 4) {
        for (double r : {139.0, 152.0, 159.0}) {
            EXPECT_GT(Lum(At(bmp, DialX(r, a), DialY(r, a))), 170) << "angle " << a << " radius " << r;
        }
    }
    // The dark scale name and unit, in both places, stand on the light rim.
    for (auto xy : {std::make_pair(286, 81), std::make_pair(288, 93), std::make_pair(246, 38), std::make_pair(248, 50)}) {
        EXPECT_GT(Lum(At(bmp, xy.first, xy.second)), 170) << xy.first << "," << xy.second;
    }
    // Dark gap behind the white page name and the battery.
    for (auto xy : {std::make_pair(300, 147), std::make_pair(298, 171), std::make_pair(310, 150), std::make_pair(318, 200)}) {
        // Luma below 60, the same darkness bound the tick checks use.
        EXPECT_LT(Lum(At(bmp, xy.first, xy.second)), 60) << xy.first << "," << xy.second;
    }
}

// For each of the four scales: transparent within radius 131, a dark, mostly opaque tick at every
// step at radius 155, and transparency halfway between ticks. It also checks that there is ink in
// a small box near 9 o'clock and nothing at 3 o'clock.
TEST_F(BitmapDatabaseTest, ScalesHaveDarkTicksOnTransparencyAtTheDialAngles) {
    struct Scale {
        int id;
        double range;
        double step;
    };
    // Tick counts follow range / step: 2.5 / 0.5 gives 11 ticks, 5 / 0.5 gives 21, 10 / 1 gives 21
    // and 20 / 1 gives 41.
    const Scale scales[] = {{BITMAP_W_VARIO_SCALE_2_5_ID, 2.5, 0.5},
                            {BITMAP_W_VARIO_SCALE_5_ID, 5, 0.5},
                            {BITMAP_W_VARIO_SCALE_10_ID, 10, 1},
                            {BITMAP_W_VARIO_SCALE_20_ID, 20, 1}};
    for (const Scale& s : scales) {
        SCOPED_TRACE(s.range);
        const Bitmap::BitmapData& bmp = Entry(s.id);
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                if (std::hypot(x + 0.5 - 160, y + 0.5 - 160) < 131) {
                    ASSERT_EQ(0, At(bmp, x, y).a) << x << "," << y;
                }
            }
        }
        // A tick on every step, from -R (at -226 degrees) over 0 (9 o'clock) to +R (+46).
        for (double v = -s.range; v <= s.range + 1e-9; v += s.step) {
            // The loop bound's +1e-9 keeps the final v = +R tick even if summing the steps lands a
            // hair above it.
            const double a = DialAngle(v, s.range);
            // Radius 155 is where each tick is probed; at v = 0 that is pixel (5, 160).
            const Px p = At(bmp, DialX(155, a), DialY(155, a));
            EXPECT_GT(p.a, 150) << "tick at " << v;
            // A tick must be both more than 150 alpha and darker than luma 60.
            EXPECT_LT(Lum(p), 60) << "tick at " << v;
            // Transparent halfway to the next tick.
            const double between = DialAngle(v + s.step / 2, s.range);
            // After the last tick the midpoint would lie past +R, outside the scale's sweep, so it
            // is not checked.
            if (v < s.range) {
                EXPECT_EQ(0, At(bmp, DialX(155, between), DialY(155, between)).a) << "between " << v;
            }
        }
        // The label "0" at 9 o'clock and nothing beyond the scale's ends in the gap.
        int ink = 0;
        // A 12 x 14 box (168 pixels) at x 16–27, y 153–166, just inside the 9 o'clock tick. More
        // than 8 pixels with alpha above 128 must be present.
        for (int y = 153; y < 167; ++y) {
            for (int x = 16; x < 28; ++x) {
                ink += At(bmp, x, y).a > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 8);
        // Angle 90 is 3 o'clock, outside the -226..46 sweep; the probe is pixel (312, 160).
        EXPECT_EQ(0, At(bmp, DialX(152, 90), DialY(152, 90)).a);
    }
}

// Screen coordinates are sampled every 8 px, starting 3 px in and 5 px down inside each 60 x 70
// box. They are shifted into mask coordinates by subtracting (243, 47). Samples in the stepped
// cut-out must be transparent. Samples near its edge are skipped. All others must be opaque with
// luma below 50.
TEST_F(BitmapDatabaseTest, NavboxMaskIsDarkAndOpaqueBehindTheFourNavboxes) {
    // Navboxes of 60 x 70 at (247, 63), (265, 113), (265, 163), (247, 213); the mask lies at (243, 47).
    // Below the bottom box's title the pages' range number (to x 254) and the scale-type icon
    // (to x 258, from y 263) keep their place left of the panel.
    const int boxes[][2] = {{247, 63}, {265, 113}, {265, 163}, {247, 213}};
    for (const auto& b : boxes) {
        // b[1] + dy − 47 < 220 keeps the mask row below 220 of its 226 rows.
        for (int dy = 5; dy < 70 && b[1] + dy - 47 < 220; dy += 8) {
            // x < 318 keeps the mask column below 75 of its 77 columns.
            for (int dx = 3; dx < 60 && b[0] + dx < 318; dx += 8) {
                const int x = b[0] + dx;
                const int y = b[1] + dy;
                // Two steps, in screen coordinates: x < 253 from y 236 down, and x < 258 from y
                // 262 down.
                const bool bOpen = (y >= 236 && x < 253) || (y >= 262 && x < 258);
                if (bOpen) {
                    EXPECT_EQ(0, At(BITMAP_W_VARIO_NAVBOX_MASK_ID, x - 243, y - 47).a) << x << "," << y;
                    continue;
                }
                // A 4 px band around each step (232 against 236, 257 against 253, 258 against 262,
                // 262 against 258) is left unchecked for the anti-aliased border.
                if ((y >= 232 && x < 257) || (y >= 258 && x < 262)) {
                    continue;  // the border of the steps
                }
                const Px p = At(BITMAP_W_VARIO_NAVBOX_MASK_ID, x - 243, y - 47);
                EXPECT_EQ(p.a, 255) << x << "," << y;
                EXPECT_LT(Lum(p), 50);
            }
        }
    }
}

TEST_F(BitmapDatabaseTest, NavboxMaskLeavesTheScaleUnitAndTheTopTickUncovered) {
    // The mask lies at (243, 47) and is drawn over the scale unit text box (225, 44, 47, 12).
    for (int y = 0; y < 44 + 12 - 47; ++y) {
        for (int x = 0; x < 225 + 47 - 243; ++x) {
            EXPECT_EQ(0, At(BITMAP_W_VARIO_NAVBOX_MASK_ID, x, y).a) << x << "," << y;
        }
    }
    // No tick of any scale at the scale's top end lies under the mask (its tip may touch the
    // anti-aliased fringe of the mask's border); the label beneath it may.
    for (int id : {BITMAP_W_VARIO_SCALE_2_5_ID, BITMAP_W_VARIO_SCALE_5_ID, BITMAP_W_VARIO_SCALE_10_ID,
                   BITMAP_W_VARIO_SCALE_20_ID}) {
        // Over the 45 x 12 screen window at (243..287, 47..58), each scale pixel with alpha above
        // 100 needs the mask there to be below alpha 40. More than 15 such pixels must exist, so
        // the window really holds ink. The +R tick probe at (271, 52) lands at mask (28, 5),
        // inside it.
        int tick = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 45; ++x) {
                if (At(id, 243 + x, 47 + y).a > 100) {
                    ++tick;
                    EXPECT_LT(At(BITMAP_W_VARIO_NAVBOX_MASK_ID, x, y).a, 40) << id << " at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(tick, 15) << id;
    }
    // Beside and below the notch the panel stays dark.
    for (auto xy : {std::make_pair(50, 3), std::make_pair(70, 1), std::make_pair(3, 30), std::make_pair(20, 16)}) {
        const Px p = At(BITMAP_W_VARIO_NAVBOX_MASK_ID, xy.first, xy.second);
        EXPECT_GT(p.a, 200) << xy.first << "," << xy.second;
        EXPECT_LT(Lum(p), 50) << xy.first << "," << xy.second;
    }
}

// Covers the 64 x 111 wind skin. Eight rows through the three text boxes must be fully opaque with
// luma above 180 from x 2 to 40. There must be a dark opaque disc around (21, 47). Each status
// icon must contain dark ink.
TEST_F(BitmapDatabaseTest, WindSkinIsALightPanelForDarkTexts) {
    // Direction (1, 17), speed (1, 70) and unit (1, 89) texts, 40 x 20 each: light wherever
    // their digits reach (down to y 34 for the direction).
    for (int y : {17, 22, 28, 34, 70, 80, 90, 99}) {
        for (int x = 2; x < 41; ++x) {
            const Px p = At(BITMAP_W_WIND_SKIN_ID, x, y);
            EXPECT_EQ(255, p.a) << x << "," << y;
            EXPECT_GT(Lum(p), 180) << x << "," << y;
        }
    }
    // (50, 30) lies right of the text column and must also be light.
    EXPECT_GT(Lum(At(BITMAP_W_WIND_SKIN_ID, 50, 30)), 180);
    // A dark opaque disc behind the white wind arrow centred at (21, 47), 8 px long either way.
    for (int dy = -9; dy <= 9; dy += 3) {
        for (int dx = -9; dx <= 9; dx += 3) {
            // Sampling every 3 px from -9 to 9 and keeping only points with dx² + dy² ≤ 81 leaves
            // 29 points inside radius 9.
            if (dx * dx + dy * dy > 81) {
                continue;
            }
            const Px p = At(BITMAP_W_WIND_SKIN_ID, 21 + dx, 47 + dy);
            EXPECT_EQ(255, p.a) << dx << "," << dy;
            EXPECT_LT(Lum(p), 60) << dx << "," << dy;
        }
    }
    // Light again beside the disc, where the status icons sit.
    EXPECT_GT(Lum(At(BITMAP_W_WIND_SKIN_ID, 40, 47)), 180);
    // The dark and coloured icons of the skin have ink.
    for (int id : {BITMAP_W_WIND_BT_ID, BITMAP_W_WIND_FLARM_ID, BITMAP_W_WIND_GPS_BAD_ID, BITMAP_W_WIND_GPS_OK_ID}) {
        const Bitmap::BitmapData& bmp = Entry(id);
        int darkInk = 0;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                const Px p = At(bmp, x, y);
                // Dark ink means alpha above 200 and luma below 140; more than 10 such pixels are
                // required per icon.
                darkInk += (p.a > 200 && Lum(p) < 140) ? 1 : 0;
            }
        }
        EXPECT_GT(darkInk, 10) << id;
    }
}

TEST_F(BitmapDatabaseTest, PanelsAndBackdrops) {
    // Pop-up skin: opaque and dark where title, value, unit and icon go (skin at (29, 34)).
    for (auto xy : {std::make_pair(148, 70), std::make_pair(148, 120), std::make_pair(148, 170), std::make_pair(30, 125)}) {
        // Coordinates are inside the 296 x 261 skin; the first three share x 148 at three heights.
        const Px p = At(BITMAP_D_POPUP_SKIN_ID, xy.first, xy.second);
        EXPECT_EQ(255, p.a);
        EXPECT_LT(Lum(p), 60);
    }
    // Highlight band of the current menu row: opaque and clearly not the screen background.
    const Px band = At(BITMAP_C_ACTIVE_LINE_ID, 160, 35);
    EXPECT_EQ(255, band.a);
    // The distance is the sum of absolute channel differences and must exceed 40. For example, a
    // white band would give 224 + 204 + 193 = 621.
    EXPECT_GT(std::abs(band.r - 31) + std::abs(band.g - 51) + std::abs(band.b - 62), 40);
    // Header and footer backdrops: dark and see-through.
    for (int id : {BITMAP_W_TOP_MASK_ID, BITMAP_W_BOTTOM_MASK_ID}) {
        // (89, 27) is the exact centre of the 178 x 54 masks. The alpha must be strictly partial
        // (101–244) and the luma below 40.
        const Px p = At(id, 89, 27);
        EXPECT_GT(p.a, 100);
        EXPECT_LT(p.a, 245);
        EXPECT_LT(Lum(p), 40);
    }
    // Thermal assistant backdrop: dark in the middle, around (160, 160).
    EXPECT_GT(At(BITMAP_P_TA_BG_ID, 44, 90).a, 200);
    EXPECT_LT(Lum(At(BITMAP_P_TA_BG_ID, 44, 90)), 40);
    // Progress bar frame: a dark track over the full length at y 3.
    for (int x = 3; x <= 121; x += 6) {
        EXPECT_EQ(255, At(BITMAP_W_PROGRESS_BAR_MASK_ID, x, 3).a);
        EXPECT_LT(Lum(At(BITMAP_W_PROGRESS_BAR_MASK_ID, x, 3)), 40);
    }
    // Zero line: white.
    EXPECT_EQ(255, At(BITMAP_W_LINE_ID, 45, 2).a);
    EXPECT_GT(Lum(At(BITMAP_W_LINE_ID, 45, 2)), 250);
}

TEST_F(BitmapDatabaseTest, FlarmWarningPictures) {
    // Radar ring: dots on radius 83 around (85, 85), open inside.
    EXPECT_GT(At(BITMAP_P_FL_W_CIRCLE_ID, 85, 2).a, 200);
    EXPECT_GT(At(BITMAP_P_FL_W_CIRCLE_ID, 167, 85).a, 200);
    EXPECT_EQ(0, At(BITMAP_P_FL_W_CIRCLE_ID, 85, 85).a);
    EXPECT_EQ(0, At(BITMAP_P_FL_W_CIRCLE_ID, 85, 20).a);
    // Beam: a red translucent wedge from its apex at the bottom edge at x 19, opening upward.
    const Px apex = At(BITMAP_P_FL_BEEM_00_ID, 19, 96);
    EXPECT_GT(apex.a, 0);
    EXPECT_LT(apex.a, 255);
    const Px far = At(BITMAP_P_FL_BEEM_00_ID, 19, 4);
    EXPECT_GT(far.a, 150);
    EXPECT_GT(far.r, 200);
    EXPECT_LT(far.g + far.b, 40);
    EXPECT_EQ(0, At(BITMAP_P_FL_BEEM_00_ID, 5, 90).a);
    EXPECT_EQ(0, At(BITMAP_P_FL_BEEM_00_ID, 33, 90).a);
    EXPECT_EQ(0, At(BITMAP_P_FL_BEEM_00_ID, 0, 0).a);
    // Altitude marker: light, with a dark edge, transparent in its corners.
    EXPECT_GT(Lum(At(BITMAP_W_FL_ALT_IND_ID, 30, 26)), 240);
    EXPECT_EQ(0, At(BITMAP_W_FL_ALT_IND_ID, 0, 0).a);
    // The own glider: white in its middle, transparent in the corners.
    EXPECT_GT(Lum(At(BITMAP_P_NAV_PLANE_ID, 23, 14)), 240);
    EXPECT_EQ(0, At(BITMAP_P_NAV_PLANE_ID, 0, 28).a);
}

// --- Icons ---------------------------------------------------------------------------------------

// Coverage mask of an icon (alpha above half).
std::vector<bool> Mask(int id) {
    // The mask is flattened row-major, index y·width + x, so two masks line up pixel for pixel
    // only when the bitmaps have the same size.
    const Bitmap::BitmapData& bmp = Entry(id);
    std::vector<bool> m;
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            // Alpha 128 and above counts as covered.
            m.push_back(At(bmp, x, y).a > 127);
        }
    }
    return m;
}

// Returns the share of the union of the two masks where they disagree, that is 1 minus their
// Jaccard overlap. Example: 40 and 40 covered pixels with 30 shared give 20 differing pixels over
// a union of 50, so 0.4. Two empty masks give 0. Callers pass equal-sized bitmaps: menu icons are
// width-checked first, and each small-icon group shares one size in kExpected.
double Difference(int a, int b) {
    const std::vector<bool> ma = Mask(a), mb = Mask(b);
    int differ = 0, ink = 0;
    for (size_t i = 0; i < ma.size(); ++i) {
        differ += ma[i] != mb[i] ? 1 : 0;
        ink += (ma[i] || mb[i]) ? 1 : 0;
    }
    return ink ? static_cast<double>(differ) / ink : 0;
}

TEST_F(BitmapDatabaseTest, MenuIconsAreWhiteOnTransparencyAndDistinct) {
    // The first id of each family of three (largest last).
    std::vector<int> families;
    // Starts at id 6 and steps by 3 while below 78. That yields 6, 9, 12, 15, then 19 through 76
    // after the bullet shift, which is 24 family starts. The last one is 76, VOLUME_21.
    for (int id = BITMAP_D_ICON_NMEA_21_ID; id < BITMAP_D_ICON_VOLUME_32_ID; id += 3) {
        if (id == BITMAP_D_ICON_BULLET_POINT_ID) {
            // The ++id and the loop's += 3 together move every later family start one id further
            // along.
            ++id;  // the bullet stands alone between the families
        }
        families.push_back(id);
    }
    // Asserts that exactly 24 family starts were found before any sizes are compared.
    ASSERT_EQ(24u, families.size());
    for (int first : families) {
        for (int id = first; id < first + 3; ++id) {
            const Bitmap::BitmapData& bmp = Entry(id);
            // Uses kExpected[id] for the name, which relies on the table being in id order.
            SCOPED_TRACE(kExpected[id].name);
            int ink = 0;
            for (int y = 0; y < bmp.height; ++y) {
                for (int x = 0; x < bmp.width; ++x) {
                    const Px p = At(bmp, x, y);
                    // Every near-opaque pixel (alpha above 200) must be almost white, with luma
                    // above 240.
                    if (p.a > 200) {
                        ++ink;
                        EXPECT_GT(Lum(p), 240);
                    }
                }
            }
            // Coverage must lie between 10% and 60% of the area, using integer division. For 32 x
            // 32 that means more than 102 and fewer than 614 pixels; for 20 x 20, more than 40 and
            // fewer than 240.
            EXPECT_GT(ink, bmp.width * bmp.height / 10);
            EXPECT_LT(ink, bmp.width * bmp.height * 6 / 10);
            EXPECT_EQ(0, At(bmp, 0, 0).a);
        }
    }
    // Icons of the same size differ clearly from one another.
    for (int size = 0; size < 3; ++size) {
        for (size_t i = 0; i < families.size(); ++i) {
            for (size_t j = i + 1; j < families.size(); ++j) {
                const int a = families[i] + size, b = families[j] + size;
                // Only widths are compared. DETAILS_21 is 21 wide, so it is also paired with none
                // of the 20-wide icons at offset 0. ELEVATION's 26 and 20 px icons sit at offsets
                // 0 and 1, so they are skipped against the other families there.
                if (Entry(a).width != Entry(b).width) {
                    continue;  // the elevation family's sizes are swapped
                }
                // More than a quarter of the union of the two masks must differ.
                EXPECT_GT(Difference(a, b), 0.25) << kExpected[a].name << " vs " << kExpected[b].name;
            }
        }
    }
    // Check boxes show their state with OK and CANCEL.
    EXPECT_GT(Difference(BITMAP_D_ICON_OK_32_ID, BITMAP_D_ICON_CANCEL_32_ID), 0.6);
    EXPECT_GT(Difference(BITMAP_D_ICON_OK_21_ID, BITMAP_D_ICON_CANCEL_21_ID), 0.6);
}

TEST_F(BitmapDatabaseTest, SmallIconSetsAreDistinct) {
    // Each group holds icons of one size according to kExpected (32, 26, 10 and 24 px square), so
    // pixels pair up by position.
    const std::vector<std::vector<int>> groups = {
        {BITMAP_P_FL_I_GLD_ID, BITMAP_P_FL_I_HEL_ID, BITMAP_P_FL_I_PARA_ID, BITMAP_P_FL_I_PLANE_ID},
        {BITMAP_P_GPS_DATE_ID, BITMAP_P_GPS_LAT_ID, BITMAP_P_GPS_LON_ID, BITMAP_P_GPS_SAT_ID, BITMAP_P_GPS_TIME_ID},
        {BITMAP_W_VARIO_AVG_ID, BITMAP_W_VARIO_MC_ID, BITMAP_W_VARIO_THERMAL_ID},
        {BITMAP_W_VARIO_SC_ICON_ID, BITMAP_W_VARIO_VARIO_ICON_ID},
    };
    for (const auto& g : groups) {
        for (size_t i = 0; i < g.size(); ++i) {
            for (size_t j = i + 1; j < g.size(); ++j) {
                // Distinct in shape or in colour.
                const Bitmap::BitmapData& a = Entry(g[i]);
                const Bitmap::BitmapData& b = Entry(g[j]);
                int colourDiff = 0;
                for (int y = 0; y < a.height; ++y) {
                    for (int x = 0; x < a.width; ++x) {
                        const Px pa = At(a, x, y), pb = At(b, x, y);
                        // A pixel counts as a colour difference when it is near-opaque in both
                        // icons and the channel differences sum to more than 100.
                        colourDiff += (pa.a > 200 && pb.a > 200 && std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b) > 100)
                                          ? 1
                                          : 0;
                    }
                }
                // A pair passes on shape (more than 30% disagreement) or on colour (differing
                // pixels above 10% of the area, more than 102 at 32 x 32).
                EXPECT_TRUE(Difference(g[i], g[j]) > 0.3 || colourDiff > a.width * a.height / 10)
                    << kExpected[g[i]].name << " vs " << kExpected[g[j]].name;
            }
        }
    }
    // Markers stand out on the light rim: each has dark edge pixels.
    for (int id : {BITMAP_W_VARIO_AVG_ID, BITMAP_W_VARIO_MC_ID, BITMAP_W_VARIO_THERMAL_ID}) {
        int dark = 0;
        // Scans the whole 10 x 10 marker. More than 6 pixels must have alpha above 150 and luma
        // below 70.
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                dark += (At(id, x, y).a > 150 && Lum(At(id, x, y)) < 70) ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 6) << id;
    }
    // Batteries: green, yellow and red fill.
    EXPECT_GT(At(BITMAP_W_VARIO_BAT_GREEN_ID, 3, 6).g, 200);
    EXPECT_LT(At(BITMAP_W_VARIO_BAT_GREEN_ID, 3, 6).r, 60);
    EXPECT_GT(At(BITMAP_W_VARIO_BAT_YELLOW_ID, 3, 6).r, 200);
    EXPECT_GT(At(BITMAP_W_VARIO_BAT_YELLOW_ID, 3, 6).g, 200);
    EXPECT_GT(At(BITMAP_W_VARIO_BAT_RED_ID, 3, 6).r, 200);
    EXPECT_LT(At(BITMAP_W_VARIO_BAT_RED_ID, 3, 6).g, 80);
    // (10, 6) must be empty in the red battery.
    EXPECT_EQ(0, At(BITMAP_W_VARIO_BAT_RED_ID, 10, 6).a);  // one bar only
}

// --- Device skin -----------------------------------------------------------------------------

TEST(DeviceSkinTest, IsAPngBesideTheSimulatorWithTheDisplayWindow) {
    // The libpng simplified API needs a zeroed png_image with the version set before reading. The
    // begin and finish calls return nonzero on success.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(0, png_image_begin_read_from_file(&image, FS_SKIN_FILE)) << FS_SKIN_FILE;
    // The format is set before PNG_IMAGE_SIZE, so the buffer is sized for 4 bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // Row stride 0 asks for tightly packed rows, which is what the at() indexing below assumes.
    ASSERT_NE(0, png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    // The display (320 x 320 at (25, 24)) fits inside with the controls below it.
    EXPECT_GE(w, 25 + 320 + 20);
    EXPECT_GE(h, 24 + 320 + 80);
    // Byte offset (y·w + x)·4, computed in size_t; index 0 is red and index 3 is alpha.
    auto at = [&](int x, int y) { return &rgba[(static_cast<size_t>(y) * w + x) * 4]; };
    EXPECT_EQ(255, at(10, 200)[3]);
    // The housing around the display is dark; the knob below it is lighter.
    EXPECT_LT(at(12, 200)[0], 90);
    // The sample is centred horizontally and 50 px below the display's bottom edge, at y 394.
    EXPECT_GT(at(w / 2, 24 + 320 + 50)[0], 40);
}

}  // namespace
