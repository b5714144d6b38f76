// The bitmap catalogue: the id of every image and access to the table of their pixels.
// The pixels themselves are drawn at build time by the bitmap generator.
#ifndef IMAGES_BITMAPDATABASE_HPP
#define IMAGES_BITMAPDATABASE_HPP

#include <touchgfx/Bitmap.hpp>

#include <stdint.h>

// Each id is a const at namespace scope, which in C++ has internal linkage, so every file that
// includes this header gets its own copy without a clash at link time. The ids run from 0 to 121
// without a gap, 122 in all, and each is the index of its entry in the table that getInstance
// returns.
const uint16_t BITMAP_MORLAS_LOGO_ID = 0;
// This mask id stands at 1, apart from the other names beginning W_, which start at 99.
const uint16_t BITMAP_W_VARIO_NAVBOX_MASK_ID = 1;
// With no gap in the numbering, these two names hold positions 2 and 3, so every later id keeps
// its index in the table.
const uint16_t BITMAP_RESERVED_2_ID = 2;
const uint16_t BITMAP_RESERVED_3_ID = 3;
const uint16_t BITMAP_C_ACTIVE_LINE_ID = 4;
const uint16_t BITMAP_C_ACTIVE_LINE_START_ID = 5;
// Most icon names here take three ids in a row, one for each suffix 21, 26 and 32. NMEA has 6, 7
// and 8, so a name's 26 variant is its 21 id plus 1 and its 32 variant is plus 2.
const uint16_t BITMAP_D_ICON_NMEA_21_ID = 6;
const uint16_t BITMAP_D_ICON_NMEA_26_ID = 7;
const uint16_t BITMAP_D_ICON_NMEA_32_ID = 8;
const uint16_t BITMAP_D_ICON_BALLAST_21_ID = 9;
const uint16_t BITMAP_D_ICON_BALLAST_26_ID = 10;
const uint16_t BITMAP_D_ICON_BALLAST_32_ID = 11;
const uint16_t BITMAP_D_ICON_BRIGHTNESS_21_ID = 12;
const uint16_t BITMAP_D_ICON_BRIGHTNESS_26_ID = 13;
const uint16_t BITMAP_D_ICON_BRIGHTNESS_32_ID = 14;
const uint16_t BITMAP_D_ICON_BUGS_21_ID = 15;
const uint16_t BITMAP_D_ICON_BUGS_26_ID = 16;
const uint16_t BITMAP_D_ICON_BUGS_32_ID = 17;
// The bullet point has a single id and no size suffix, so the three-in-a-row groups after it start
// one later than before: CANCEL starts at 19, not 18.
const uint16_t BITMAP_D_ICON_BULLET_POINT_ID = 18;
const uint16_t BITMAP_D_ICON_CANCEL_21_ID = 19;
const uint16_t BITMAP_D_ICON_CANCEL_26_ID = 20;
const uint16_t BITMAP_D_ICON_CANCEL_32_ID = 21;
const uint16_t BITMAP_D_ICON_DETAILS_21_ID = 22;
const uint16_t BITMAP_D_ICON_DETAILS_26_ID = 23;
const uint16_t BITMAP_D_ICON_DETAILS_32_ID = 24;
// The elevation icons carry the suffixes 26, 31 and 32 rather than 21, 26 and 32, so this name has
// no 21 variant and its first id is the 26 one.
const uint16_t BITMAP_D_ICON_ELEVATION_26_ID = 25;
const uint16_t BITMAP_D_ICON_ELEVATION_31_ID = 26;
const uint16_t BITMAP_D_ICON_ELEVATION_32_ID = 27;
const uint16_t BITMAP_D_ICON_GPS_INFO_21_ID = 28;
const uint16_t BITMAP_D_ICON_GPS_INFO_26_ID = 29;
const uint16_t BITMAP_D_ICON_GPS_INFO_32_ID = 30;
const uint16_t BITMAP_D_ICON_INFO_21_ID = 31;
const uint16_t BITMAP_D_ICON_INFO_26_ID = 32;
const uint16_t BITMAP_D_ICON_INFO_32_ID = 33;
const uint16_t BITMAP_D_ICON_LOC_21_ID = 34;
const uint16_t BITMAP_D_ICON_LOC_26_ID = 35;
const uint16_t BITMAP_D_ICON_LOC_32_ID = 36;
const uint16_t BITMAP_D_ICON_LOGBOOK_21_ID = 37;
const uint16_t BITMAP_D_ICON_LOGBOOK_26_ID = 38;
const uint16_t BITMAP_D_ICON_LOGBOOK_32_ID = 39;
const uint16_t BITMAP_D_ICON_MACCREADY_21_ID = 40;
const uint16_t BITMAP_D_ICON_MACCREADY_26_ID = 41;
const uint16_t BITMAP_D_ICON_MACCREADY_32_ID = 42;
const uint16_t BITMAP_D_ICON_OK_21_ID = 43;
const uint16_t BITMAP_D_ICON_OK_26_ID = 44;
const uint16_t BITMAP_D_ICON_OK_32_ID = 45;
const uint16_t BITMAP_D_ICON_OPTIONS_21_ID = 46;
const uint16_t BITMAP_D_ICON_OPTIONS_26_ID = 47;
const uint16_t BITMAP_D_ICON_OPTIONS_32_ID = 48;
const uint16_t BITMAP_D_ICON_PAGES_21_ID = 49;
const uint16_t BITMAP_D_ICON_PAGES_26_ID = 50;
const uint16_t BITMAP_D_ICON_PAGES_32_ID = 51;
const uint16_t BITMAP_D_ICON_PILOT_21_ID = 52;
const uint16_t BITMAP_D_ICON_PILOT_26_ID = 53;
const uint16_t BITMAP_D_ICON_PILOT_32_ID = 54;
const uint16_t BITMAP_D_ICON_POLAR_21_ID = 55;
const uint16_t BITMAP_D_ICON_POLAR_26_ID = 56;
const uint16_t BITMAP_D_ICON_POLAR_32_ID = 57;
const uint16_t BITMAP_D_ICON_SECURITY_21_ID = 58;
const uint16_t BITMAP_D_ICON_SECURITY_26_ID = 59;
const uint16_t BITMAP_D_ICON_SECURITY_32_ID = 60;
const uint16_t BITMAP_D_ICON_SETQNH_21_ID = 61;
const uint16_t BITMAP_D_ICON_SETQNH_26_ID = 62;
const uint16_t BITMAP_D_ICON_SETQNH_32_ID = 63;
const uint16_t BITMAP_D_ICON_SETUP_21_ID = 64;
const uint16_t BITMAP_D_ICON_SETUP_26_ID = 65;
const uint16_t BITMAP_D_ICON_SETUP_32_ID = 66;
const uint16_t BITMAP_D_ICON_UNITS_21_ID = 67;
const uint16_t BITMAP_D_ICON_UNITS_26_ID = 68;
const uint16_t BITMAP_D_ICON_UNITS_32_ID = 69;
const uint16_t BITMAP_D_ICON_VARIOSC_21_ID = 70;
const uint16_t BITMAP_D_ICON_VARIOSC_26_ID = 71;
const uint16_t BITMAP_D_ICON_VARIOSC_32_ID = 72;
const uint16_t BITMAP_D_ICON_VOICE_21_ID = 73;
const uint16_t BITMAP_D_ICON_VOICE_26_ID = 74;
const uint16_t BITMAP_D_ICON_VOICE_32_ID = 75;
const uint16_t BITMAP_D_ICON_VOLUME_21_ID = 76;
const uint16_t BITMAP_D_ICON_VOLUME_26_ID = 77;
const uint16_t BITMAP_D_ICON_VOLUME_32_ID = 78;
const uint16_t BITMAP_D_POPUP_SKIN_ID = 79;
const uint16_t BITMAP_P_FL_BEEM_00_ID = 80;
const uint16_t BITMAP_P_FL_I_GLD_ID = 81;
const uint16_t BITMAP_P_FL_I_HEL_ID = 82;
const uint16_t BITMAP_P_FL_I_PARA_ID = 83;
const uint16_t BITMAP_P_FL_I_PLANE_ID = 84;
const uint16_t BITMAP_P_FL_OBSTACLE_ID = 85;
const uint16_t BITMAP_P_FL_W_CIRCLE_ID = 86;
const uint16_t BITMAP_P_GPS_DATE_ID = 87;
const uint16_t BITMAP_P_GPS_LAT_ID = 88;
const uint16_t BITMAP_P_GPS_LON_ID = 89;
const uint16_t BITMAP_P_GPS_SAT_ID = 90;
const uint16_t BITMAP_P_GPS_TIME_ID = 91;
const uint16_t BITMAP_P_INIT_LOGO_ID = 92;
const uint16_t BITMAP_P_INIT_LOGO_MORLA_ID = 93;
const uint16_t BITMAP_P_NAV_PLANE_ID = 94;
const uint16_t BITMAP_P_NAVBOX_MASK_ID = 95;
const uint16_t BITMAP_P_TA_BG_ID = 96;
// Like 2 and 3, this name fills position 97, so the ids after it stay in step with the table.
const uint16_t BITMAP_RESERVED_97_ID = 97;
const uint16_t BITMAP_SIMBACKGROUND_ID = 98;
const uint16_t BITMAP_W_BOTTOM_MASK_ID = 99;
const uint16_t BITMAP_W_FL_ALT_IND_ID = 100;
const uint16_t BITMAP_W_LINE_ID = 101;
const uint16_t BITMAP_W_PROGRESS_BAR_MASK_ID = 102;
const uint16_t BITMAP_W_TOP_MASK_ID = 103;
const uint16_t BITMAP_W_VARIO_AVG_ID = 104;
const uint16_t BITMAP_W_VARIO_BAT_GREEN_ID = 105;
const uint16_t BITMAP_W_VARIO_BAT_RED_ID = 106;
const uint16_t BITMAP_W_VARIO_BAT_YELLOW_ID = 107;
const uint16_t BITMAP_W_VARIO_MASK_ID = 108;
const uint16_t BITMAP_W_VARIO_MC_ID = 109;
const uint16_t BITMAP_W_VARIO_SC_ICON_ID = 110;
// The scale ids follow the text order of their suffixes, not their numeric value: 10 is 111, 20 is
// 112, 2_5 is 113 and 5 is 114.
const uint16_t BITMAP_W_VARIO_SCALE_10_ID = 111;
const uint16_t BITMAP_W_VARIO_SCALE_20_ID = 112;
const uint16_t BITMAP_W_VARIO_SCALE_2_5_ID = 113;
const uint16_t BITMAP_W_VARIO_SCALE_5_ID = 114;
const uint16_t BITMAP_W_VARIO_THERMAL_ID = 115;
const uint16_t BITMAP_W_VARIO_VARIO_ICON_ID = 116;
const uint16_t BITMAP_W_WIND_BT_ID = 117;
const uint16_t BITMAP_W_WIND_FLARM_ID = 118;
const uint16_t BITMAP_W_WIND_GPS_BAD_ID = 119;
const uint16_t BITMAP_W_WIND_GPS_OK_ID = 120;
// This is the highest id, 121. An id can be used as a table index only while it stays below
// getInstanceSize(), so the table must hold at least 122 entries for every id here to name a real
// bitmap.
const uint16_t BITMAP_W_WIND_SKIN_ID = 121;

namespace BitmapDatabase
{
/** The first entry of the bitmap table; entry i is the bitmap of id i. */
const touchgfx::Bitmap::BitmapData* getInstance();

/** The number of entries of the bitmap table. */
uint16_t getInstanceSize();
} // namespace BitmapDatabase

#endif
