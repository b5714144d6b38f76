// The text catalogue: every text id with its English and German text, font and alignment,
// language switching, the wildcard texts, and the generator's checks of the text table.
#include <texts/TextKeysAndLanguages.hpp>
#include <texts/TypedTextDatabase.hpp>

#include <fonts/ApplicationFontProvider.hpp>
#include <gtest/gtest.h>
#include <touchgfx/Texts.hpp>
#include <touchgfx/TypedText.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempWorkDir.h"

namespace {

using touchgfx::Texts;
using touchgfx::TypedText;
using touchgfx::Unicode;

// One row of the expected catalogue per text id. The tests check every row against the generated
// enum, both language tables, the shared font list and the glyph data of the chosen font.
struct ExpectedText {
    // The generated enum constant for the row. The catalogue test asserts that it equals id before
    // looking anything up, so a reordered or renamed key fails there first.
    int constant;
    // The id the row expects. The rows run from 0 upward without gaps, in the same order as the
    // generated keys.
    int id;
    // An index into TypedTextDatabase::getFonts(). The font list has 26 entries, so valid values
    // are 0 to 25. The same index is used in both languages.
    int font;
    // Compared in both languages. Alignment comes from the single database instance that English
    // and German share, so it cannot differ between them.
    touchgfx::Alignment alignment;
    const char* english;  // UTF-8; "\x02" is the wildcard placeholder
    // UTF-8, like english. Many rows repeat the English wording, and the tests expect exactly
    // these bytes, trailing blanks included.
    const char* german;
};

// The whole expected catalogue, one row per text key. The catalogue test asserts that it has 217
// rows. Rows whose English is exactly "\x02" are the wildcard texts; the wildcard test counts them
// and expects 46. Adding, removing or reordering a text in the generator's table means editing
// this array and those counts together.
const ExpectedText kTexts[] = {
    {T_FLARM_E, 0, 2, touchgfx::CENTER, "E", "O"},
    {T_FLARM_W, 1, 2, touchgfx::CENTER, "W", "W"},
    {T_FLARM_N, 2, 2, touchgfx::CENTER, "N", "N"},
    {T_FLARM_S, 3, 2, touchgfx::CENTER, "S", "S"},
    {T_FLARM_ZOOM, 4, 2, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_SETUP_VALUE, 5, 8, touchgfx::LEFT, "\x02", "\x02"},
    {T_D_SETUP_TITLE, 6, 8, touchgfx::LEFT, "Setup", "Titel"},
    {T_D_SETUP_EMPTY, 7, 8, touchgfx::LEFT, " ", " "},
    {T_D_SETUP_EXIT, 8, 8, touchgfx::LEFT, "Exit", "Verlassen"},
    {T_D_SETUP_TITLE_VALUE, 9, 3, touchgfx::CENTER, "\x02", "\x02"},
    {T_NAVBOX_NAV_TITLE, 10, 14, touchgfx::LEFT, "\x02", "\x02"},
    {T_NAVBOX_NAV_UNITS, 11, 14, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_NAV_VALUE, 12, 20, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_SMALL_TITLE, 13, 14, touchgfx::LEFT, "\x02", "\x02"},
    {T_NAVBOX_SMALL_UNITS, 14, 14, touchgfx::LEFT, "\x02", "\x02"},
    {T_NAVBOX_SMALL_VALUE, 15, 19, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_TINY_VALUE, 16, 21, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_NORMAL_TITLE, 17, 16, touchgfx::LEFT, "\x02", "\x02"},
    {T_NAVBOX_NORMAL_VALUE, 18, 22, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_NORMAL_UNITS, 19, 16, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_BIG_TITLE, 20, 17, touchgfx::LEFT, "\x02", "\x02"},
    {T_NAVBOX_BIG_UNITS, 21, 17, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_BIG_VALUE, 22, 9, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_HUGE_TITLE, 23, 10, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_HUGE_UNITS, 24, 10, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_HUGE_VALUE, 25, 18, touchgfx::RIGHT, "\x02", "\x02"},
    {T_NAVBOX_CENTER_TITLE, 26, 14, touchgfx::CENTER, "\x02", "\x02"},
    {T_NAVBOX_CENTER_UNITS, 27, 14, touchgfx::CENTER, "\x02", "\x02"},
    {T_NAVBOX_CENTER_VALUE, 28, 17, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_SETUP_ITEM_LEVEL_4, 29, 4, touchgfx::LEFT, "\x02", "\x02"},
    {T_D_SETUP_ITEM_LEVEL_3_R, 30, 5, touchgfx::RIGHT, "\x02", "\x02"},
    {T_D_SETUP_ITEM_LEVEL_3, 31, 5, touchgfx::LEFT, "\x02", "\x02"},
    {T_D_SETUP_ITEM_LEVEL_2, 32, 6, touchgfx::LEFT, "\x02", "\x02"},
    {T_D_SETUP_ITEM_LEVEL_1, 33, 7, touchgfx::LEFT, "\x02", "\x02"},
    {T_D_SETUP_TEXT_VALUE, 34, 8, touchgfx::RIGHT, "\x02", "\x02"},
    {T_D_SETUP_TEXT_CENTER_VALUE, 35, 8, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_TITLE, 36, 3, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_SETUP_FLARM_OBJECT, 37, 8, touchgfx::LEFT, "Details", "Details"},
    {T_D_SETUP_VOICE, 38, 8, touchgfx::LEFT, "Voice", "Stimme"},
    {T_D_SETUP_LOCALISATION, 39, 8, touchgfx::LEFT, "Localisation", "Lokalisierung"},
    {T_D_SETUP_UNITS, 40, 8, touchgfx::LEFT, "Units", "Einheit"},
    {T_D_SETUP_USER_PORT, 41, 8, touchgfx::LEFT, "Data port", "Daten Port"},
    {T_D_SETUP_INFO, 42, 8, touchgfx::LEFT, "Info", "Info"},
    {T_D_SETUP_PILOT, 43, 8, touchgfx::LEFT, "Pilot", "Pilot"},
    {T_D_SETUP_VARIO_SC, 44, 8, touchgfx::LEFT, "Vario/SC", "Vario/SC"},
    {T_D_SETUP_GLIDER, 45, 8, touchgfx::LEFT, "Glider", "Segelflug."},
    {T_D_SETUP_PAGES, 46, 8, touchgfx::LEFT, "Pages", "Seiten"},
    {T_D_SETUP_PASSWORD, 47, 8, touchgfx::LEFT, "Password", "Passwort"},
    {T_S_UNITS_ALTITUDE, 48, 7, touchgfx::LEFT, "Altitude", "Höhe"},
    {T_S_UNITS_CLIMB_RATE, 49, 7, touchgfx::LEFT, "Climb rate", "Steigrate"},
    {T_S_UNITS_SPEED, 50, 7, touchgfx::LEFT, "Speed", "Geschwindigkeit"},
    {T_S_UNITS_WIND_SPEED, 51, 7, touchgfx::LEFT, "Wind speed", "Windgeschw."},
    {T_S_UNITS_DISTANCE, 52, 7, touchgfx::LEFT, "Distance", "Distanz"},
    {T_S_UNITS_PRESSURE, 53, 7, touchgfx::LEFT, "Pressure", "Druck"},
    {T_S_UNITS_TEMPERATURE, 54, 7, touchgfx::LEFT, "Temperature", "Temperatur"},
    {T_S_UNITS_MASS, 55, 7, touchgfx::LEFT, "Mass", "Masse"},
    {T_S_UNITS_AREA, 56, 7, touchgfx::LEFT, "Area", "Fläche"},
    {T_S_INFO_SERIAL, 57, 1, touchgfx::LEFT, "Serial nr.", "Serien Nummer"},
    {T_S_INFO_IGC, 58, 1, touchgfx::LEFT, "IGC nr.", "IGC Nummer"},
    {T_S_INFO_FW, 59, 1, touchgfx::LEFT, "Firmware", "Firmware "},
    {T_S_INFO_HW, 60, 1, touchgfx::LEFT, "Hardware", "Hardware"},
    {T_S_INFO_VOLTAGE, 61, 1, touchgfx::LEFT, "Voltage", "Spannung"},
    {T_S_INFO_BACKUP_BATTERY, 62, 1, touchgfx::LEFT, "Backup battery", "Reserve Batterie"},
    {T_D_FLARM_TYPE, 63, 7, touchgfx::LEFT, "Type", "Type"},
    {T_D_FLARM_REGISTRATION, 64, 7, touchgfx::LEFT, "Registration", "Registration"},
    {T_D_FLARM_CALLSIGN, 65, 7, touchgfx::LEFT, "Callsign", "Callsign"},
    {T_D_FLARM_FREQUENCY, 66, 7, touchgfx::LEFT, "Frequency", "Frequency"},
    {T_D_FLARM_ID, 67, 7, touchgfx::LEFT, "Flarm ID", "Flarm ID"},
    {T_D_FLARM_TITLE_EDIT, 68, 7, touchgfx::LEFT, "Flarm edit", "Flarm edit"},
    {T_D_FLARM_TITLE_INFO, 69, 7, touchgfx::LEFT, "Details", "Details"},
    {T_S_VOICE_VOLUME, 70, 7, touchgfx::LEFT, "Volume", "Lautstärke"},
    {T_S_VOICE_TEST, 71, 7, touchgfx::LEFT, "Voice test", "Sprachtest"},
    {T_S_VOICE_MIXER, 72, 7, touchgfx::LEFT, "Mix (vario - voice)", "Mix (Vario - Stimme)"},
    {T_S_VOICE_FLARM_TRAFFIC, 73, 7, touchgfx::LEFT, "Flarm traffic", "Flarm Verkehr"},
    {T_S_VOICE_FLARM_WARNINGS, 74, 7, touchgfx::LEFT, "Flarm warning", "Flarm Warnung"},
    {T_S_VOICE_FLARM_OBSTACLE, 75, 7, touchgfx::LEFT, "Flarm obstacle", "Flarm Hindernis"},
    {T_S_VOICE_FLARM_V_DISTANCE, 76, 7, touchgfx::LEFT, "Flarm v. distance", "Flarm v. Distanz"},
    {T_S_VOICE_FLARM_H_DISTANCE, 77, 7, touchgfx::LEFT, "Flarm h. distance", "Flarm h. Distanz"},
    {T_S_LOC_TITLE, 78, 7, touchgfx::LEFT, "Localisation", "Lokalisierung"},
    {T_S_LOC_LANG, 79, 7, touchgfx::LEFT, "Language", "Sprache"},
    {T_S_LOC_TIMEZONE, 80, 7, touchgfx::LEFT, "Timezone", "Zeitzone"},
    {T_S_USER_PORT_USER_1, 81, 7, touchgfx::LEFT, "Data 2 port", "Daten 2 Port"},
    {T_FLARM_WARNING_DIST, 82, 9, touchgfx::CENTER, "\x02", "\x02"},
    {T_W_FLARM_UNIT, 83, 6, touchgfx::CENTER, "\x02", "\x02"},
    {T_F_ZONE_SKYDIVER, 84, 10, touchgfx::CENTER, "Skydiver zone", "Skydiver zone"},
    {T_F_ZONE_AD, 85, 10, touchgfx::CENTER, "AD zone", "AD zone"},
    {T_F_ZONE_MILITARY, 86, 10, touchgfx::CENTER, "Military zone", "Military zone"},
    {T_F_ZONE_KITE, 87, 10, touchgfx::CENTER, "Kite zone", "Kite zone"},
    {T_F_ZONE_WINCH, 88, 10, touchgfx::CENTER, "Winch zone", "Winch zone"},
    {T_F_ZONE_RC, 89, 10, touchgfx::CENTER, "RC zone", "RC zone"},
    {T_F_ZONE_UAS, 90, 10, touchgfx::CENTER, "UAS zone", "UAS zone"},
    {T_F_ZONE_AEROBATIC, 91, 10, touchgfx::CENTER, "Aerobatic zone", "Aerobatic zone"},
    {T_F_ZONE_DANGER, 92, 10, touchgfx::CENTER, "Danger zone", "Danger zone"},
    {T_F_ZONE_PROHIBITED, 93, 10, touchgfx::CENTER, "Prohibited zone", "Prohibited zone"},
    {T_F_ZONE_UNKNOWN, 94, 10, touchgfx::CENTER, "Unknown zone", "Unknown zone"},
    {T_W_FL_WARNING, 95, 7, touchgfx::CENTER, "Warning!", "Warnung!"},
    {T_W_FL_TYPE_TRAFIC, 96, 7, touchgfx::CENTER, "Traffic", "Traffic"},
    {T_W_FL_TYPE_OBSTACLE, 97, 7, touchgfx::CENTER, "Obstacle", "Obstacle"},
    {T_W_FL_TYPE_ZONE, 98, 7, touchgfx::CENTER, "Zone", "Zone"},
    {T_W_FL_ALT, 99, 7, touchgfx::CENTER, "\x02", "\x02"},
    {T_P_INIT_FLYWITH, 100, 5, touchgfx::CENTER, "Fly with Quenmark", "Fly with Quenmark"},
    {T_P_INIT_FW, 101, 5, touchgfx::CENTER, "\x02", "\x02"},
    {T_W_VARIO_PAGE_NAME, 102, 12, touchgfx::CENTER, "\x02", "\x02"},
    {T_W_VARIO_SCALE_NAME_UNITS, 103, 13, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_NAVBOX_SELECT_TITLE, 104, 7, touchgfx::LEFT, "Select navbox", "Wähle NavBox"},
    {T_D_NB_NR_OF, 105, 7, touchgfx::LEFT, "Nr. of navboxes", "Anzahl der NavBoxen"},
    {T_D_NB_NEEDLE_TYPE, 106, 7, touchgfx::LEFT, "Needle type", "Nadel Typ"},
    {T_D_POPUP_VALUE, 107, 0, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_POPUP_VOLUME, 108, 23, touchgfx::CENTER, "Volume Vario", "Lautstärke Vario"},
    {T_D_POPUP_VOLUME_SC, 109, 23, touchgfx::CENTER, "Volume SC", "Lautstärke SC"},
    {T_D_POPUP_BALLAST, 110, 23, touchgfx::CENTER, "Ballast", "Ballast"},
    {T_D_POPUP_MACCREADY, 111, 23, touchgfx::CENTER, "MacCready", "MacCready"},
    {T_D_POPUP_QNH, 112, 23, touchgfx::CENTER, "QNH", "QNH"},
    {T_D_POPUP_BRIGHTNESS, 113, 23, touchgfx::CENTER, "Brightness", "Helligkeit"},
    {T_D_POPUP_BUGS, 114, 23, touchgfx::CENTER, "Bugs", "Mücken"},
    {T_D_POPUP_UNITS, 115, 6, touchgfx::CENTER, "\x02", "\x02"},
    {T_W_WIND_DIR, 116, 24, touchgfx::CENTER, "\x02", "\x02"},
    {T_W_WIND_SPEED, 117, 24, touchgfx::CENTER, "\x02", "\x02"},
    {T_W_WIND_UNITS, 118, 13, touchgfx::CENTER, "\x02", "\x02"},
    {T_S_PILOT_ACTIVE, 119, 7, touchgfx::LEFT, "Active pilot", "Aktiver Pilot"},
    {T_S_PILOT_NAME, 120, 7, touchgfx::LEFT, "Name", "Name"},
    {T_S_PILOT_SURNAME, 121, 7, touchgfx::LEFT, "Surname", "Nachname"},
    {T_S_PILOT_WEIGHT, 122, 7, touchgfx::LEFT, "Weight", "Gewicht"},
    {T_S_PILOT_RESERVE, 123, 7, touchgfx::LEFT, "Reserve", "Reserve"},
    {T_S_PILOT_COPILOT_NAME, 124, 7, touchgfx::LEFT, "Copilot name", "Copilot Name"},
    {T_S_PILOT_COPILOT_SURNAME, 125, 7, touchgfx::LEFT, "Copilot surname", "Copilot Nachname"},
    {T_S_PILOT_COPILOT_WEIGHT, 126, 7, touchgfx::LEFT, "Copilot weight", "Copilot Gewicht"},
    {T_S_PILOT_FG_MC, 127, 7, touchgfx::LEFT, "FG MC", "FG MC"},
    {T_S_POLAR_SELECT_GLIDER, 128, 7, touchgfx::LEFT, "Select glider", "Segelflugzeug"},
    {T_S_POLAR_POLAR_A, 129, 7, touchgfx::LEFT, "Polar A", "Polare A"},
    {T_S_POLAR_POLAR_B, 130, 7, touchgfx::LEFT, "Polar B", "Polare B"},
    {T_S_POLAR_POLAR_C, 131, 7, touchgfx::LEFT, "Polar C", "Polare C"},
    {T_S_POLAR_EMPTY_MASS, 132, 7, touchgfx::LEFT, "Empty mass", "Leergewicht"},
    {T_S_POLAR_REF_MASS, 133, 7, touchgfx::LEFT, "Reference mass", "Referenzgewicht"},
    {T_S_POLAR_MAX_MASS, 134, 7, touchgfx::LEFT, "Max mass", "Maximalgewicht"},
    {T_S_POLAR_WING_AREA, 135, 7, touchgfx::LEFT, "Wing area", "Flügelfläche"},
    {T_S_POLAR_DUMP_RATE, 136, 7, touchgfx::LEFT, "Dump rate", "Dump rate"},
    {T_S_PAGES_THERMAL_ASSIST, 137, 7, touchgfx::LEFT, "Thermal assistant", "Thermik Assistent"},
    {T_S_PAGES_FLARM, 138, 7, touchgfx::LEFT, "Flarm radar", "Flarm Radar"},
    {T_S_PAGES_TP, 139, 7, touchgfx::LEFT, "Turn-point", "Wendepunkt"},
    {T_S_PAGES_APT, 140, 7, touchgfx::LEFT, "Airport", "Flugplatz"},
    {T_S_PAGES_TSK, 141, 7, touchgfx::LEFT, "Task", "Aufgabe"},
    {T_S_PAGES_NRST, 142, 7, touchgfx::LEFT, "Nearest", "Nächster"},
    {T_S_PAGES_GPS, 143, 7, touchgfx::LEFT, "Gps info", "GPS Information"},
    {T_S_PAGES_AS, 144, 7, touchgfx::LEFT, "Airspace", "Luftraum"},
    {T_S_VARIO_ALT_SENSOR, 145, 7, touchgfx::LEFT, "Altitude sensor", "Höhen Sensor"},
    {T_S_VARIO_ZERO_FREQ, 146, 7, touchgfx::LEFT, "Zero frequency", "Null Frequenz"},
    {T_S_VARIO_POS_FREQ, 147, 7, touchgfx::LEFT, "Positive frequency", "Positive Frequenz"},
    {T_S_VARIO_NEG_FREQ, 148, 7, touchgfx::LEFT, "Negative frequency", "Negative Frequenz"},
    {T_S_VARIO_RANGE, 149, 7, touchgfx::LEFT, "Range", "Bereich"},
    {T_S_VARIO_TEST, 150, 7, touchgfx::LEFT, "Audio test", "Hörprobe"},
    {T_S_VARIO_FILTER, 151, 7, touchgfx::LEFT, "Filter", "Filter"},
    {T_S_VARIO_TE_LEVEL, 152, 7, touchgfx::LEFT, "TE level", "TE Level"},
    {T_S_VARIO_INT_TIME, 153, 7, touchgfx::LEFT, "Integration time", "Integral Zeit"},
    {T_S_VARIO_VARIO_SILENCE, 154, 7, touchgfx::LEFT, "Vario silence", "Vario lautlos"},
    {T_S_VARIO_MAX_SC_SPEED, 155, 7, touchgfx::LEFT, "Max SC speed", "Maximale Sollfahrt"},
    {T_S_VARIO_SC_MODE, 156, 7, touchgfx::LEFT, "SC mode", "Sollfahrt Modus"},
    {T_S_VARIO_SC_SWITCH, 157, 7, touchgfx::LEFT, "SC switch", "Sollfahrt Schalter"},
    {T_S_VARIO_SC_SPEED, 158, 7, touchgfx::LEFT, "SC speed", "Sollfahrt Geschwind."},
    {T_S_VARIO_SC_SILENCE, 159, 7, touchgfx::LEFT, "SC silence", "Sollfahrt lautlos"},
    {T_D_TA_OPT_TITLE, 160, 7, touchgfx::LEFT, "Thermal assistant", "Thermik Assistent"},
    {T_D_TA_OPT_AUTO, 161, 7, touchgfx::LEFT, "Auto switch", "Auto Schalter"},
    {T_D_TA_OPT_MC, 162, 7, touchgfx::LEFT, "MacCready colors", "MacCready Farben"},
    {T_D_TA_OPT_BEEP, 163, 7, touchgfx::LEFT, "Max beep / offset", "Max Piep / Versatz"},
    {T_TA_WIND, 164, 21, touchgfx::CENTER, "\x02", "\x02"},
    {T_TA_VALUE, 165, 25, touchgfx::RIGHT, "\x02", "\x02"},
    {T_P_GPS_VALUE, 166, 7, touchgfx::LEFT, "\x02", "\x02"},
    {T_P_GPS_TITLE, 167, 5, touchgfx::CENTER, "GPS Info", "GPS Information"},
    {T_P_SETUP_TITLE, 168, 19, touchgfx::CENTER, "Setup", "Konfig."},
    {T_P_LOGBOOK_TITLE, 169, 19, touchgfx::CENTER, "Logbook", "Flugbuch"},
    {T_D_INIT_SELECT_PILOT, 170, 23, touchgfx::CENTER, "Select Pilot", "Auswahl Pilot"},
    {T_D_INIT_SET_ELEVATION, 171, 23, touchgfx::CENTER, "Set Elevation", "Setze Höhe"},
    {T_D_INIT_SET_QNH, 172, 23, touchgfx::CENTER, "Set QNH", "Setze QNH"},
    {T_D_INIT_SET_NAME, 173, 23, touchgfx::CENTER, "\x02", "\x02"},
    {T_D_INIT_INFO, 174, 23, touchgfx::CENTER, "Info", "Info"},
    {T_D_INIT_INFO_VALUE, 175, 23, touchgfx::LEFT, "\x02", "\x02"},
    {T_P_LOGBOOK_HEADER_TITLE, 176, 5, touchgfx::CENTER, "Logbook", "Flugbuch"},
    {T_P_STAT_TITLE, 177, 5, touchgfx::CENTER, "Flight statistic", "Flugstatistik"},
    {T_P_STAT_DURATION, 178, 21, touchgfx::LEFT, "Duration", "Duration"},
    {T_P_STAT_TAKEOFF, 179, 21, touchgfx::LEFT, "Takeoff", "Takeoff"},
    {T_D_FLARM_TITLE, 180, 7, touchgfx::LEFT, "Flarm", "Flarm"},
    {T_D_FLARM_ZOOM, 181, 8, touchgfx::LEFT, "Zoom", "Zoom"},
    {T_D_FLARM_DETAILS, 182, 8, touchgfx::LEFT, "Details", "Details"},
    {T_DIALOG_AS_OTHER, 183, 7, touchgfx::CENTER, "Other", "Other"},
    {T_DIALOG_AS_CLASSAB, 184, 7, touchgfx::CENTER, "Class A, B", "Class A, B"},
    {T_DIALOG_AS_CLASSA, 185, 7, touchgfx::CENTER, "Class A", "Class A"},
    {T_DIALOG_AS_CLASSB, 186, 7, touchgfx::CENTER, "Class B", "Class B"},
    {T_DIALOG_AS_CLASSC, 187, 7, touchgfx::CENTER, "Class C", "Class C"},
    {T_DIALOG_AS_CLASSD, 188, 7, touchgfx::CENTER, "Class D", "Class D"},
    {T_DIALOG_AS_CLASSE, 189, 7, touchgfx::CENTER, "Class E", "Class E"},
    {T_DIALOG_AS_CLASSF, 190, 7, touchgfx::CENTER, "Class F", "Class F"},
    {T_DIALOG_AS_CLASSG, 191, 7, touchgfx::CENTER, "Class G", "Class G"},
    {T_MENUITEM_AS_CTR, 192, 7, touchgfx::LEFT, "CTR", "CTR"},
    {T_MENUITEM_AS_P, 193, 7, touchgfx::LEFT, "Prohib", "Prohib"},
    {T_MENUITEM_AS_D, 194, 7, touchgfx::LEFT, "Danger", "Danger"},
    {T_MENUITEM_AS_R, 195, 7, touchgfx::LEFT, "Restr", "Restr"},
    {T_MENUITEM_AS_TMA, 196, 7, touchgfx::LEFT, "TMA", "TMA"},
    {T_MENUITEM_AS_AIRWAY, 197, 7, touchgfx::LEFT, "AWY", "AWY"},
    {T_MENUITEM_AS_GLIDER, 198, 7, touchgfx::LEFT, "GLD", "GLD"},
    {T_MENUITEM_AS_MILITARY, 199, 7, touchgfx::LEFT, "MATZ", "MATZ"},
    {T_MENUITEM_AS_TRA, 200, 7, touchgfx::LEFT, "TRA", "TRA"},
    {T_MENUITEM_AS_TIZ, 201, 7, touchgfx::LEFT, "TIZ", "TIZ"},
    {T_MENUITEM_AS_CTA, 202, 7, touchgfx::LEFT, "CTA", "CTA"},
    {T_MENUITEM_AS_TMZ, 203, 7, touchgfx::LEFT, "TMZ", "TMZ"},
    {T_MENUITEM_AS_OTHER, 204, 7, touchgfx::LEFT, "Other", "Other"},
    {T_MENUITEM_AS_CLASSA, 205, 7, touchgfx::LEFT, "(A)", "(A)"},
    {T_MENUITEM_AS_CLASSB, 206, 7, touchgfx::LEFT, "(B)", "(B)"},
    {T_MENUITEM_AS_CLASSC, 207, 7, touchgfx::LEFT, "(C)", "(C)"},
    {T_MENUITEM_AS_CLASSD, 208, 7, touchgfx::LEFT, "(D)", "(D)"},
    {T_MENUITEM_AS_CLASSE, 209, 7, touchgfx::LEFT, "(E)", "(E)"},
    {T_MENUITEM_AS_CLASSF, 210, 7, touchgfx::LEFT, "(F)", "(F)"},
    {T_MENUITEM_AS_CLASSG, 211, 7, touchgfx::LEFT, "(G)", "(G)"},
    {T_W_NOT_SAVED, 212, 7, touchgfx::CENTER, "Not saved", "Nicht gespeichert"},
    {T_W_LOGBOOK_NOT_SAVED, 213, 7, touchgfx::CENTER, "Logbook not saved", "Logbuch nicht gespeichert"},
    {T_W_POLAR_CANNOT_FLY, 214, 7, touchgfx::CENTER, "Polar cannot fly", "Polare nicht fliegbar"},
    {T_D_LIST_UNREADABLE, 215, 8, touchgfx::LEFT, "Cannot be read", "Nicht lesbar"},
    {T_D_INIT_LIST_UNREADABLE, 216, 23, touchgfx::CENTER, "List cannot be read", "Liste nicht lesbar"},
};

// UTF-8 (at most three bytes per character) to UTF-16.
std::u16string Utf16(const char* s) {
    // Decodes by hand so that expected and actual strings compare as the same 16-bit code units.
    // It needs no library and no locale.
    std::u16string out;
    // Walks the input until the terminating NUL. Each branch advances p past the bytes it
    // consumed, which is why the loop header has no increment.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p;) {
        // ASCII bytes map one to one onto code points.
        if (*p < 0x80) {
            out += static_cast<char16_t>(*p++);
        } else if ((*p & 0xE0) == 0xC0) {
            // Takes the low five bits of the lead byte and the low six bits of the continuation
            // byte. For example, "ä" is 0xC3 0xA4, which gives (0x03 << 6) | 0x24 = 0xE4.
            out += static_cast<char16_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else {
            // Every other lead byte is treated as the start of a three-byte sequence: 4 + 6 + 6
            // bits. This covers all characters the catalogue uses.
            out += static_cast<char16_t>(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        }
    }
    return out;
}

// Copies a null-terminated touchgfx string into a std::u16string so that gtest can compare and
// print it. A null pointer yields an empty string, so a missing text fails the comparison instead
// of crashing the test.
std::u16string Of(const Unicode::UnicodeChar* s) {
    std::u16string out;
    // Stops at the terminating 0 without copying it, so the result's length is the number of
    // visible code units.
    for (; s != nullptr && *s != 0; ++s) {
        out += static_cast<char16_t>(*s);
    }
    return out;
}

// Fixture for the catalogue tests. The current language is global state in Texts, so each test
// starts from English and puts English back afterwards.
class TextsTest : public ::testing::Test {
protected:
    // Registers this fixture's Texts before any test body runs. The fixture's own m_texts.getText
    // calls and the TypedText lookups here are expected to see the same table.
    void SetUp() override {
        TypedText::registerTexts(&m_texts);
        // Every test starts in English, whatever an earlier test left behind.
        Texts::setLanguage(ENG);
    }
    // Restores English even after a failing test. Without this, a test that stops while German is
    // active would change what later tests read.
    void TearDown() override { Texts::setLanguage(ENG); }

    // Owned by the fixture. It outlives every lookup made during a test, which matters because
    // only its address is handed to registerTexts.
    Texts m_texts;
};

// Pins the sizes and the two language ids that the other tests rely on. The key count, the
// expected rows and the database size must all be 217.
TEST_F(TextsTest, CatalogueHasItsKeysAndLanguages) {
    EXPECT_EQ(217, NUMBER_OF_TEXT_KEYS);
    EXPECT_EQ(217u, sizeof(kTexts) / sizeof(kTexts[0]));
    EXPECT_EQ(217, TypedTextDatabase::getInstanceSize());
    EXPECT_EQ(0, ENG);
    EXPECT_EQ(1, DE);
    EXPECT_EQ(2, NUMBER_OF_LANGUAGES);
    // The spot checks pin the first key and the order near the end of the table, so a text
    // inserted in the middle shows up as a shifted constant.
    EXPECT_EQ(0, T_FLARM_E);
    EXPECT_EQ(211, T_MENUITEM_AS_CLASSG);
    EXPECT_EQ(213, T_W_LOGBOOK_NOT_SAVED);
    EXPECT_EQ(214, T_W_POLAR_CANNOT_FLY);
    // SetUp has just selected English, which is language 0.
    EXPECT_EQ(0, Texts::getLanguage());
}

TEST_F(TextsTest, EveryTextHasItsWordingFontAndAlignmentInBothLanguages) {
    // The font pointers are compared against this list by the index each row gives.
    const touchgfx::Font* const* fonts = TypedTextDatabase::getFonts();
    for (const ExpectedText& e : kTexts) {
        // Every failure inside this iteration reports the row's id.
        SCOPED_TRACE(e.id);
        // This is an ASSERT so the test stops at the first mismatch. Every later lookup in the row
        // uses e.id, and with a wrong id it would report misleading differences.
        ASSERT_EQ(e.id, e.constant);
        // TypedTextId is an integer id, so the row's int needs a cast.
        const TypedText t(static_cast<touchgfx::TypedTextId>(e.id));
        ASSERT_TRUE(t.hasValidId());
        // Selected on each iteration because the end of the previous iteration left German active.
        Texts::setLanguage(ENG);
        EXPECT_EQ(Utf16(e.english), Of(t.getText()));
        // The same wording must come through both TypedText and the registered Texts instance. The
        // two lookup paths must agree.
        EXPECT_EQ(Utf16(e.english), Of(m_texts.getText(t.getId())));
        // Fonts are compared by pointer, so the text must use exactly the font object at that
        // index in the shared list.
        EXPECT_EQ(fonts[e.font], t.getFont());
        EXPECT_EQ(e.alignment, t.getAlignment());
        // All texts in this catalogue are left to right.
        EXPECT_EQ(touchgfx::TEXT_DIRECTION_LTR, t.getTextDirection());
        Texts::setLanguage(DE);
        // For rows whose German matches the English, this also checks that German is not left
        // empty.
        EXPECT_EQ(Utf16(e.german), Of(t.getText()));
        // Font and alignment never change with the language.
        EXPECT_EQ(fonts[e.font], t.getFont());
        EXPECT_EQ(e.alignment, t.getAlignment());
    }
}

// Switches the global language back and forth and shows that an existing TypedText reads the new
// language's text without being recreated.
TEST_F(TextsTest, SwitchingLanguageSwitchesTheTexts) {
    const TypedText exit(T_D_SETUP_EXIT);
    EXPECT_EQ(u"Exit", Of(exit.getText()));
    Texts::setLanguage(DE);
    EXPECT_EQ(DE, Texts::getLanguage());
    EXPECT_EQ(u"Verlassen", Of(exit.getText()));
    // German falls back to English where the table lists no German text; blanks are kept.
    EXPECT_EQ(u"Details", Of(TypedText(T_D_SETUP_FLARM_OBJECT).getText()));
    // The German text keeps its trailing blank, while the English one at the end of this test has
    // none. Whitespace therefore travels through the generator unchanged.
    EXPECT_EQ(u"Firmware ", Of(TypedText(T_S_INFO_FW).getText()));
    // A text made of a single blank stays a blank and does not become an empty string.
    EXPECT_EQ(u" ", Of(TypedText(T_D_SETUP_EMPTY).getText()));
    // The single-letter compass texts also differ by language. The German letter for this key is
    // not the English one.
    EXPECT_EQ(u"O", Of(TypedText(T_FLARM_E).getText()));
    Texts::setLanguage(ENG);
    EXPECT_EQ(u"Firmware", Of(TypedText(T_S_INFO_FW).getText()));
    // Switching back restores the English text of the same keys.
    EXPECT_EQ(u"E", Of(TypedText(T_FLARM_E).getText()));
}

// States the expected German texts as raw code points rather than as UTF-8 literals. This way, a
// fault in the source file's encoding or in Utf16 cannot hide a wrong table entry.
TEST_F(TextsTest, UmlautsAndTypographicSignsAreTheirCodePoints) {
    Texts::setLanguage(DE);
    // Each array lists the UTF-16 code units the text must contain, in order. The values above
    // 0x7F must come through as single code units.
    const std::u16string hoehe = {0x48, 0xF6, 0x68, 0x65};
    EXPECT_EQ(hoehe, Of(TypedText(T_S_UNITS_ALTITUDE).getText()));
    const std::u16string muecken = {0x4D, 0xFC, 0x63, 0x6B, 0x65, 0x6E};
    EXPECT_EQ(muecken, Of(TypedText(T_D_POPUP_BUGS).getText()));
    const std::u16string laut = {0x4C, 0x61, 0x75, 0x74, 0x73, 0x74, 0xE4, 0x72, 0x6B, 0x65};
    EXPECT_EQ(laut, Of(TypedText(T_S_VOICE_VOLUME).getText()));
    // Here the expected value does go through Utf16, with two non-ASCII characters in one word.
    EXPECT_EQ(Utf16("Flügelfläche"), Of(TypedText(T_S_POLAR_WING_AREA).getText()));
    Texts::setLanguage(ENG);
    // After switching back, an English text of the zone group reads as its table entry.
    EXPECT_EQ(u"Military zone", Of(TypedText(T_F_ZONE_MILITARY).getText()));
}

// A wildcard text must consist of exactly one 0x0002 code unit followed by the terminator, in both
// languages. Anything more or less would change what the placeholder substitution produces.
TEST_F(TextsTest, WildcardTextsAreThePlaceholderAlone) {
    int wildcards = 0;
    for (const ExpectedText& e : kTexts) {
        // Rows are selected by their English text alone. Each such row in the table also has
        // "\x02" as its German text.
        if (std::string(e.english) != "\x02") {
            continue;
        }
        ++wildcards;
        // The language is switched inside the loop, and TearDown resets it when the test ends.
        for (touchgfx::LanguageId lang : {ENG, DE}) {
            Texts::setLanguage(lang);
            const Unicode::UnicodeChar* s = TypedText(static_cast<touchgfx::TypedTextId>(e.id)).getText();
            // This must be an ASSERT because the next two lines index into s.
            ASSERT_NE(nullptr, s);
            // The placeholder must be the first code unit.
            EXPECT_EQ(0x0002, s[0]) << e.id;
            // The text must end right after the placeholder.
            EXPECT_EQ(0, s[1]) << e.id;
        }
    }
    // Pins the number of wildcard texts, so turning a wildcard into a wording, or the other way
    // round, fails here as well as in the catalogue test.
    EXPECT_EQ(46, wildcards);
}

// An out-of-range language id and an out-of-range text id are refused. Neither one changes state
// or returns data.
TEST_F(TextsTest, UnknownLanguageAndIdAreRefused) {
    Texts::setLanguage(DE);
    // NUMBER_OF_LANGUAGES is one past the last valid language (DE = 1). The call is expected to
    // leave German selected.
    Texts::setLanguage(NUMBER_OF_LANGUAGES);
    EXPECT_EQ(DE, Texts::getLanguage());
    // The lookup still returns the German text, which confirms that the refused call did not
    // switch tables.
    EXPECT_EQ(u"Verlassen", Of(TypedText(T_D_SETUP_EXIT).getText()));
    // NUMBER_OF_TEXT_KEYS is one past the last valid id (216), and looking it up gives null rather
    // than a neighbouring text.
    EXPECT_EQ(nullptr, m_texts.getText(NUMBER_OF_TEXT_KEYS));
    // Asking for the database of an unknown language gives null.
    EXPECT_EQ(nullptr, TypedTextDatabase::getInstance(NUMBER_OF_LANGUAGES));
    // English and German share one font and alignment database. This is why the catalogue test
    // finds the same font and alignment in both languages.
    EXPECT_EQ(TypedTextDatabase::getInstance(ENG), TypedTextDatabase::getInstance(DE));
}

// The database's font list must be exactly the fonts that ApplicationFontProvider hands out, at
// the same ids.
TEST_F(TextsTest, FontListIsTheProvidersFontsInIdOrder) {
    // 26 fonts, so valid font ids in the table are 0 to 25. The generator rejects font 26 below.
    ASSERT_EQ(26, TypedTextDatabase::getFontCount());
    const touchgfx::Font* const* fonts = TypedTextDatabase::getFonts();
    // Repeated calls return the same array, so pointers taken from it earlier stay comparable.
    EXPECT_EQ(fonts, TypedTextDatabase::getFonts());
    ApplicationFontProvider provider;
    for (touchgfx::FontId id = 0; id < 26; ++id) {
        // Each entry must be the very font object the provider returns for that id.
        EXPECT_EQ(provider.getFont(id), fonts[id]) << id;
    }
}

// Every character of every text, in both languages, must have a glyph in the font the row names.
// Otherwise the text would render with missing characters.
TEST_F(TextsTest, EveryCharacterLiesInItsFont) {
    const touchgfx::Font* const* fonts = TypedTextDatabase::getFonts();
    for (const ExpectedText& e : kTexts) {
        // German and English are checked against the same font, because a text's font does not
        // change with the language.
        for (const char* s : {e.english, e.german}) {
            for (char16_t c : Utf16(s)) {
                // The wildcard placeholder is not looked up, since it never has a glyph of its
                // own.
                if (c == 0x0002) {
                    continue;
                }
                const touchgfx::GlyphNode* g = fonts[e.font]->getGlyph(c);
                // This must be an ASSERT because the next line reads through g.
                ASSERT_NE(nullptr, g);
                // Besides getting some glyph back, the node must belong to the character that was
                // asked for. A glyph for a different character would draw the wrong shape.
                EXPECT_EQ(c, g->unicode) << "text " << e.id << " font " << e.font;
            }
        }
    }
}

// Every glyph of every text, in both languages, lies in the text's line box: between the top
// of the font's height and its last row below the baseline, and across no more than the
// font's own overhang left of the first advance and right of the last.
TEST_F(TextsTest, EveryGlyphLiesInTheLineBoxOfItsText) {
    // Runs both languages because the German texts use other characters and widths than the
    // English ones.
    for (touchgfx::LanguageId lang : {ENG, DE}) {
        Texts::setLanguage(lang);
        // This walks the text ids the database actually serves, rather than kTexts, and takes each
        // text's font from TypedText itself.
        for (touchgfx::TypedTextId id = 0; id < NUMBER_OF_TEXT_KEYS; ++id) {
            const TypedText text(id);
            const touchgfx::Font* pFont = text.getFont();
            ASSERT_NE(nullptr, pFont);
            // A glyph's top is measured upward from the baseline. So baseline minus top is the
            // glyph's first row counted down from the top of the line.
            const int iBaseline = pFont->getBaseline();
            // The horizontal pen position, advanced by each glyph's advance. Kerning is not
            // applied.
            int pen = 0;
            // iLeft and iRight start at 0, so the box always contains the pen origin. A text
            // without visible pixels passes with an empty box.
            int iLeft = 0;
            int iRight = 0;
            // A null text ends the walk at once, just as Of treats it.
            for (const Unicode::UnicodeChar* p = text.getText(); p != nullptr && *p != 0; ++p) {
                if (*p == 0x0002) {
                    continue;
                }
                const touchgfx::GlyphNode* g = pFont->getGlyph(*p);
                ASSERT_NE(nullptr, g);
                // Glyphs without pixels, such as a blank, take no part in the box. Only their
                // advance moves the pen.
                if (g->width > 0 && g->height > 0) {
                    SCOPED_TRACE(testing::Message() << "language " << lang << ", text " << id << ", U+" << std::hex << *p);
                    // The glyph must not start above the top of the line. For example, with
                    // baseline 20 and top 15, the glyph's first row is 5.
                    EXPECT_GE(iBaseline - g->top, 0);
                    // The last row must lie inside the font height. For example, with baseline 20,
                    // top 15 and height 18, the glyph ends at row 23, which fails for a font
                    // height of 22.
                    EXPECT_LE(iBaseline - g->top + g->height, pFont->getFontHeight());
                    // The leftmost pixel is the pen position plus the glyph's left offset. A first
                    // glyph with left = -2 gives iLeft = -2.
                    iLeft = std::min(iLeft, pen + g->left);
                    // The rightmost pixel column reached so far, relative to the text's origin.
                    iRight = std::max(iRight, pen + g->left + g->width);
                }
                pen += g->advance;
            }
            // Pixels may reach left of the origin only as far as the font's declared left
            // overhang. The example above needs getMaxPixelsLeft() of at least 2.
            EXPECT_GE(iLeft, -pFont->getMaxPixelsLeft()) << "language " << lang << ", text " << id;
            // Pixels may reach past the final pen position only as far as the font's declared
            // right overhang.
            EXPECT_LE(iRight, pen + pFont->getMaxPixelsRight()) << "language " << lang << ", text " << id;
        }
    }
}

// --- The generator's checks of the text table ---------------------------------------------------

struct GeneratorCase {
    // Label shown through SCOPED_TRACE when this case fails.
    const char* what;
    const char* table;  // lines of texts.tsv
    // Whether the generator is expected to exit with status 0.
    bool succeeds;
    // A fragment that must appear in the generator's error output. It is not checked when the case
    // succeeds.
    const char* message;
};

// One valid table, then one table per rule the generator enforces. Each failing table breaks
// exactly one rule and is otherwise valid.
const GeneratorCase kGeneratorCases[] = {
    {"valid table", "0\tT_A\t7\tleft\t\"Warning!\"\t\n1\tT_B\t11\tcentre\t\"\\u0002\"\t\"\\u0002\"\n", true, ""},
    {"missing glyph", "0\tT_A\t5\tleft\t\"Warning!\"\t\n", false, "'!' (U+0021), which font 5 lacks"},
    {"missing glyph in German", "0\tT_A\t9\tright\t\"12\"\t\"Höhe\"\n", false, "DE text of T_A uses 'H'"},
    {"gap in ids", "0\tT_A\t7\tleft\t\"A\"\t\n2\tT_B\t7\tleft\t\"B\"\t\n", false, "without gaps"},
    {"duplicate name", "0\tT_A\t7\tleft\t\"A\"\t\n1\tT_A\t7\tleft\t\"B\"\t\n", false, "duplicate name T_A"},
    {"name without T_", "0\tA_TEXT\t7\tleft\t\"A\"\t\n", false, "must begin with T_"},
    {"font out of range", "0\tT_A\t26\tleft\t\"A\"\t\n", false, "font id '26'"},
    {"unknown alignment", "0\tT_A\t7\tmiddle\t\"A\"\t\n", false, "alignment 'middle'"},
    {"unquoted text", "0\tT_A\t7\tleft\tA\t\n", false, "quoted string"},
    {"missing field", "0\tT_A\t7\tleft\t\"A\"\n", false, "6 tab-separated fields"},
};

// Writes each case's table to a temporary directory, runs the generator on it together with the
// real font and glyph tables, and checks either its output or its error message.
TEST(TextGeneratorTest, ChecksTheTableAndTheGlyphsOfEachFont) {
    // The directory is reused by every case, and each case overwrites the table and the error
    // file.
    testsupport::TempWorkDir dir;
    for (const GeneratorCase& c : kGeneratorCases) {
        SCOPED_TRACE(c.what);
        // The temporary stream is flushed and closed at the end of this statement, before the
        // generator runs. The table is written after a comment line.
        std::ofstream(dir.Path() / "texts.tsv") << "# test table\n" << c.table;
        // The command names texts.tsv, out and errors.txt relative to its working directory, while
        // the test writes and reads them under dir.Path(). Both must therefore resolve to the same
        // directory.
        const std::string command = std::string(FS_TEXTGEN) + " --texts texts.tsv --fonts " + FS_FONT_TABLES +
                                    "/fonts.tsv --glyphs " + FS_FONT_TABLES + "/glyphsets.tsv --out out 2> errors.txt";
        // std::system runs the command through the shell, which applies the 2> redirection. Only
        // zero versus non-zero is compared.
        const int status = std::system(command.c_str());
        std::ifstream errors(dir.Path() / "errors.txt");
        // Reads the whole error file into one string. The extra parentheses keep the declaration
        // from being parsed as a function.
        const std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
        if (c.succeeds) {
            // On success, the error text is printed to help explain an unexpected failure.
            EXPECT_EQ(0, status) << text;
            // The German language source must be among the generated files.
            EXPECT_TRUE(std::filesystem::exists(dir.Path() / "out/src/LanguageDe.cpp"));
        } else {
            EXPECT_NE(0, status);
            // The error must contain the case's fragment, for example the font id that was
            // rejected.
            EXPECT_NE(std::string::npos, text.find(c.message)) << text;
            // Every error must name the table file as the place the problem was found.
            EXPECT_NE(std::string::npos, text.find("texts.tsv:")) << text;
        }
    }
}

}  // namespace
