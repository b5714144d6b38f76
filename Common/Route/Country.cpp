/*
 * Maps country values to short codes, long names and world regions through one constant table, and
 * parses codes back into values. Lookups by value index the table directly. Countries sit at their
 * own number, and US states sit one row lower because cAll has no table row and answers from a
 * separate row. Parsing uses an index of rows sorted by the upper-cased first two characters of
 * their codes; the index is built on the first call, and parsing returns the lowest matching row.
 * Region names come from a second small table indexed by the Region value.
 */
#include "Common/Route/Country.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Common/Format.h"

namespace route {

namespace {

// pcShort is the code that ParseCountry compares against, and pcLong is the display name.
struct CountryRow {
    const char* pcShort;
    const char* pcLong;
    Country eCountry;
    Region eRegion;
};

// Rows 0 to 241 carry the country of their own number, rows 242 to 300 the
// states (value = row + 1); the last three rows exist only for parsing.
constexpr CountryRow s_aCountry[] = {
    {"--", "Unknown", cUnknown, rUnknown},
    {"AF", "Afghanistan", cAF, rAS},
    {"AL", "Albania", cAL, rEU},
    {"DZ", "Algeria", cDZ, rAF},
    {"AS", "American Samoa", cAS, rOC},
    {"AD", "Andorra", cAD, rEU},
    {"AO", "Angola", cAO, rAF},
    {"AI", "Anguilla", cAI, rNA},
    {"AQ", "Antarctica", cAQ, rAN},
    {"AG", "Antigua and Barbuda", cAG, rNA},
    {"AR", "Argentina", cAR, rSA},
    {"AM", "Armenia", cAM, rAS},
    {"AW", "Aruba", cAW, rNA},
    {"AU", "Australia", cAU, rOC},
    {"AT", "Austria", cAT, rEU},
    {"AZ", "Azerbaidjan", cAZ, rAS},
    {"BH", "Bahrain", cBH, rAS},
    {"BD", "Bangladesh", cBD, rAS},
    {"BB", "Barbados", cBB, rNA},
    {"BY", "Belarus", cBY, rEU},
    {"BE", "Belgium", cBE, rEU},
    {"BZ", "Belize", cBZ, rNA},
    {"BJ", "Benin", cBJ, rAF},
    {"BM", "Bermuda", cBM, rNA},
    {"BT", "Bhutan", cBT, rAS},
    {"BO", "Bolivia", cBO, rSA},
    {"BA", "Bosnia-Herzegovina", cBA, rEU},
    {"BW", "Botswana", cBW, rAF},
    {"BV", "Bouvet Island", cBV, rAN},
    {"BR", "Brazil", cBR, rSA},
    {"IO", "British Indian Ocean Territory", cIO, rAS},
    {"VG", "Virgin Islands (British)", cVG, rNA},
    {"BN", "Brunei Darussalam", cBN, rAS},
    {"BG", "Bulgaria", cBG, rEU},
    {"BF", "Burkina Faso", cBF, rAF},
    {"BI", "Burundi", cBI, rAF},
    {"CI", "Ivory Coast", cCI, rAF},
    {"KH", "Cambodia", cKH, rAS},
    {"CM", "Cameroon", cCM, rAF},
    {"CA", "Canada", cCA, rNA},
    {"CV", "Cape Verde", cCV, rAF},
    {"KY", "Cayman Islands", cKY, rNA},
    {"CF", "Central African Republic", cCF, rAF},
    {"TD", "Chad", cTD, rAF},
    {"CL", "Chile", cCL, rSA},
    {"CN", "China", cCN, rAS},
    {"CX", "Christmas Island", cCX, rAS},
    {"CC", "Cocos Islands", cCC, rAS},
    {"CO", "Colombia", cCO, rSA},
    {"KM", "Comoros", cKM, rAF},
    {"CG", "Congo", cCG, rAF},
    {"CK", "Cook Islands", cCK, rOC},
    {"CR", "Costa Rica", cCR, rNA},
    {"HR", "Croatia", cHR, rEU},
    {"CU", "Cuba", cCU, rNA},
    {"CY", "Cyprus", cCY, rEU},
    {"CZ", "Czech Republic", cCZ, rEU},
    {"CD", "DR Congo", cCD, rAF},
    {"DK", "Denmark", cDK, rEU},
    {"DJ", "Djibouti", cDJ, rAF},
    {"DM", "Dominica", cDM, rNA},
    {"DO", "Dominican Republic", cDO, rNA},
    {"TL", "East Timor", cTL, rAS},
    {"EC", "Ecuador", cEC, rSA},
    {"EG", "Egypt", cEG, rAF},
    {"SV", "El Salvador", cSV, rNA},
    {"GQ", "Equatorial Guinea", cGQ, rAF},
    {"ER", "Eritrea", cER, rAF},
    {"EE", "Estonia", cEE, rEU},
    {"ET", "Ethiopia", cET, rAF},
    {"FO", "Faeroe Islands", cFO, rEU},
    {"FK", "Falkland Islands", cFK, rSA},
    {"FJ", "Fiji", cFJ, rOC},
    {"FI", "Finland", cFI, rEU},
    {"MK", "Macedonia", cMK, rEU},
    {"FR", "France", cFR, rEU},
    {"GF", "French Guiana", cGF, rSA},
    {"PF", "French Polynesia", cPF, rOC},
    {"TF", "French Southern Territories", cTF, rAN},
    {"GA", "Gabon", cGA, rAF},
    {"GE", "Georgia", cGE, rAS},
    {"DE", "Germany", cDE, rEU},
    {"GH", "Ghana", cGH, rAF},
    {"GI", "Gibraltar", cGI, rEU},
    {"GR", "Greece", cGR, rEU},
    {"GL", "Greenland", cGL, rNA},
    {"GD", "Grenada", cGD, rNA},
    {"GP", "Guadeloupe", cGP, rNA},
    {"GU", "Guam", cGU, rOC},
    {"GT", "Guatemala", cGT, rNA},
    {"GN", "Guinea", cGN, rAF},
    {"GW", "Guinea-Bissau", cGW, rAF},
    {"GY", "Guyana", cGY, rSA},
    {"HT", "Haiti", cHT, rNA},
    {"HM", "Heard Island and McDonald Islands", cHM, rAN},
    {"HN", "Honduras", cHN, rNA},
    {"HK", "Hong Kong", cHK, rAS},
    {"HU", "Hungary", cHU, rEU},
    {"IS", "Iceland", cIS, rEU},
    {"IN", "India", cIN, rAS},
    {"ID", "Indonesia", cID, rAS},
    {"IR", "Iran", cIR, rAS},
    {"IQ", "Iraq", cIQ, rAS},
    {"IE", "Ireland", cIE, rEU},
    {"IL", "Israel", cIL, rAS},
    {"IT", "Italy", cIT, rEU},
    {"JM", "Jamaica", cJM, rNA},
    {"JP", "Japan", cJP, rAS},
    {"JO", "Jordan", cJO, rAS},
    {"KZ", "Kazakhstan", cKZ, rAS},
    {"KE", "Kenya", cKE, rAF},
    {"KI", "Kiribati", cKI, rOC},
    {"KW", "Kuwait", cKW, rAS},
    {"KG", "Kyrgyzstan", cKG, rAS},
    {"LA", "Laos", cLA, rAS},
    {"LV", "Latvia", cLV, rEU},
    {"LB", "Lebanon", cLB, rAS},
    {"LS", "Lesotho", cLS, rAF},
    {"LR", "Liberia", cLR, rAF},
    {"LY", "Libya", cLY, rAF},
    {"LI", "Liechtenstein", cLI, rEU},
    {"LT", "Lithuania", cLT, rEU},
    {"LU", "Luxembourg", cLU, rEU},
    {"MO", "Macau", cMO, rAS},
    {"MG", "Madagascar", cMG, rAF},
    {"MW", "Malawi", cMW, rAF},
    {"MY", "Malaysia", cMY, rAS},
    {"MV", "Maldives", cMV, rAS},
    {"ML", "Mali", cML, rAF},
    {"MT", "Malta", cMT, rEU},
    {"MH", "Marshall Islands", cMH, rOC},
    {"MQ", "Martinique", cMQ, rNA},
    {"MR", "Mauritania", cMR, rAF},
    {"MU", "Mauritius", cMU, rAF},
    {"YT", "Mayotte", cYT, rAF},
    {"MX", "Mexico", cMX, rNA},
    {"FM", "Micronesia", cFM, rOC},
    {"MD", "Moldova", cMD, rEU},
    {"MC", "Monaco", cMC, rEU},
    {"MN", "Mongolia", cMN, rAS},
    {"ME", "Montenegro", cME, rEU},
    {"MS", "Montserrat", cMS, rNA},
    {"MA", "Morocco", cMA, rAF},
    {"MZ", "Mozambique", cMZ, rAF},
    {"MM", "Myanmar", cMM, rAS},
    {"NA", "Namibia", cNA, rAF},
    {"NR", "Nauru", cNR, rOC},
    {"NP", "Nepal", cNP, rAS},
    {"NL", "Netherlands", cNL, rEU},
    {"AN", "Netherlands Antilles", cAN, rNA},
    {"NC", "New Caledonia", cNC, rOC},
    {"NZ", "New Zealand", cNZ, rOC},
    {"NI", "Nicaragua", cNI, rNA},
    {"NE", "Niger", cNE, rAF},
    {"NG", "Nigeria", cNG, rAF},
    {"NU", "Niue", cNU, rOC},
    {"NF", "Norfolk Island", cNF, rOC},
    {"KP", "North Korea", cKP, rAS},
    {"MP", "Northern Marianas", cMP, rOC},
    {"NO", "Norway", cNO, rEU},
    {"OM", "Oman", cOM, rAS},
    {"PK", "Pakistan", cPK, rAS},
    {"PW", "Palau", cPW, rOC},
    {"PA", "Panama", cPA, rNA},
    {"PG", "Papua New Guinea", cPG, rOC},
    {"PY", "Paraguay", cPY, rSA},
    {"PE", "Peru", cPE, rSA},
    {"PH", "Philippines", cPH, rAS},
    {"PN", "Pitcairn Islands", cPN, rOC},
    {"PL", "Poland", cPL, rEU},
    {"PT", "Portugal", cPT, rEU},
    {"PR", "Puerto Rico", cPR, rNA},
    {"QA", "Qatar", cQA, rAS},
    {"RE", "Reunion", cRE, rAF},
    {"RO", "Romania", cRO, rEU},
    {"RU", "Russia", cRU, rEU},
    {"RW", "Rwanda", cRW, rAF},
    {"ST", "Sao Tome and Principe", cST, rAF},
    {"SH", "Saint Helena", cSH, rAF},
    {"KN", "Saint Kitts and Nevis", cKN, rNA},
    {"LC", "Saint Lucia", cLC, rNA},
    {"PM", "Saint Pierre and Miquelon", cPM, rNA},
    {"VC", "Saint Vincent and the Grenadines", cVC, rNA},
    {"WS", "Samoa", cWS, rOC},
    {"SM", "San Marino", cSM, rEU},
    {"SA", "Saudi Arabia", cSA, rAS},
    {"SN", "Senegal", cSN, rAF},
    {"RS", "Serbia", cRS, rEU},
    {"SC", "Seychelles", cSC, rAF},
    {"SL", "Sierra Leone", cSL, rAF},
    {"SG", "Singapore", cSG, rAS},
    {"SK", "Slovakia", cSK, rEU},
    {"SI", "Slovenia", cSI, rEU},
    {"SB", "Solomon Islands", cSB, rOC},
    {"SO", "Somalia", cSO, rAF},
    {"ZA", "South Africa", cZA, rAF},
    {"GS", "South Georgia and the South Sandwich Islands", cGS, rAN},
    {"KR", "South Korea", cKR, rAS},
    {"ES", "Spain", cES, rEU},
    {"LK", "Sri Lanka", cLK, rAS},
    {"SD", "Sudan", cSD, rAF},
    {"SR", "Suriname", cSR, rSA},
    {"SJ", "Svalbard and Jan Mayen", cSJ, rEU},
    {"SZ", "Swaziland", cSZ, rAF},
    {"SE", "Sweden", cSE, rEU},
    {"CH", "Switzerland", cCH, rEU},
    {"SY", "Syria", cSY, rAF},
    {"TW", "Taiwan", cTW, rAS},
    {"TJ", "Tajikistan", cTJ, rAS},
    {"TZ", "Tanzania", cTZ, rAF},
    {"TH", "Thailand", cTH, rAS},
    {"BS", "Bahamas", cBS, rNA},
    {"GM", "Gambia", cGM, rAF},
    {"TG", "Togo", cTG, rAF},
    {"TK", "Tokelau", cTK, rOC},
    {"TO", "Tonga", cTO, rOC},
    {"TT", "Trinidad and Tobago", cTT, rNA},
    {"TN", "Tunisia", cTN, rAF},
    {"TR", "Turkey", cTR, rEU},
    {"TM", "Turkmenistan", cTM, rAS},
    {"TC", "Turks and Caicos Islands", cTC, rNA},
    {"TV", "Tuvalu", cTV, rOC},
    {"VI", "US Virgin Islands", cVI, rNA},
    {"UG", "Uganda", cUG, rAF},
    {"UA", "Ukraine", cUA, rEU},
    {"AE", "U. Arab Emirates", cAE, rAS},
    {"GB", "U. Kingdom", cGB, rEU},
    {"US", "U. States", cUS, rNA},
    {"UM", "U. States Minor Outlying Islands", cUM, rNA},
    {"UY", "Uruguay", cUY, rSA},
    {"UZ", "Uzbekistan", cUZ, rAS},
    {"VU", "Vanuatu", cVU, rOC},
    {"VA", "Vatican City", cVA, rEU},
    {"VE", "Venezuela", cVE, rSA},
    {"VN", "Vietnam", cVN, rAS},
    {"WF", "Wallis and Futuna", cWF, rOC},
    {"EH", "Western Sahara", cEH, rAF},
    {"YE", "Yemen", cYE, rAS},
    {"RS", "Serbia", cYU, rEU},
    {"ZM", "Zambia", cZM, rAF},
    {"ZW", "Zimbabwe", cZW, rAF},
    {"XK", "Kosovo", cXK, rEU},
    {"US-AL", "Alabama", cusAL, rNA},
    {"US-AK", "Alaska", cusAK, rNA},
    {"US-AZ", "Arizona", cusAZ, rNA},
    {"US-AR", "Arkansas", cusAR, rNA},
    {"US-CA", "California", cusCA, rNA},
    {"US-CO", "Colorado", cusCO, rNA},
    {"US-CT", "Connecticut", cusCT, rNA},
    {"US-DE", "Delaware", cusDE, rNA},
    {"US-DC", "District of Columbia", cusDC, rNA},
    {"US-FL", "Florida", cusFL, rNA},
    {"US-GA", "Georgia", cusGA, rNA},
    {"US-HI", "Hawaii", cusHI, rNA},
    {"US-ID", "Idaho", cusID, rNA},
    {"US-IL", "Illinois", cusIL, rNA},
    {"US-IN", "Indiana", cusIN, rNA},
    {"US-IA", "Iowa", cusIA, rNA},
    {"US-KS", "Kansas", cusKS, rNA},
    {"US-KY", "Kentucky", cusKY, rNA},
    {"US-LA", "Louisiana", cusLA, rNA},
    {"US-ME", "Maine", cusME, rNA},
    {"US-MD", "Maryland", cusMD, rNA},
    {"US-MA", "Massachussetts", cusMA, rNA},
    {"US-MI", "Michigan", cusMI, rNA},
    {"US-MN", "Minnesota", cusMN, rNA},
    {"US-MS", "Mississippi", cusMS, rNA},
    {"US-MO", "Missouri", cusMO, rNA},
    {"US-MT", "Montana", cusMT, rNA},
    {"US-NE", "Nebraska", cusNE, rNA},
    {"US-NV", "Nevada", cusNV, rNA},
    {"US-NH", "New Hampshire", cusNH, rNA},
    {"US-NJ", "New Jersey", cusNJ, rNA},
    {"US-NM", "New Mexico", cusNM, rNA},
    {"US-NY", "New York", cusNY, rNA},
    {"US-NC", "North Carolina", cusNC, rNA},
    {"US-ND", "North Dakota", cusND, rNA},
    {"US-OH", "Ohio", cusOH, rNA},
    {"US-OK", "Oklahoma", cusOK, rNA},
    {"US-OR", "Oregon", cusOR, rNA},
    {"US-PA", "Pennsylvania", cusPA, rNA},
    {"US-RI", "Rhode Island", cusRI, rNA},
    {"US-SC", "South Carolina", cusSC, rNA},
    {"US-SD", "South Dakota", cusSD, rNA},
    {"US-TN", "Tennessee", cusTN, rNA},
    {"US-TX", "Texsas", cusTX, rNA},
    {"US-UT", "Utah", cusUT, rNA},
    {"US-VT", "Vermont", cusVT, rNA},
    {"US-VA", "Virginia", cusVA, rNA},
    {"US-WA", "Washington", cusWA, rNA},
    {"US-WV", "West Virginia", cusWV, rNA},
    {"US-WI", "Wisconsin", cusWI, rNA},
    {"US-WY", "Wyoming", cusWY, rNA},
    {"US-AS", "American Samoa", cusAS, rNA},
    {"US-GU", "Guam", cusGU, rNA},
    {"US-MP", "Northern Mariana Islands", cusMP, rNA},
    {"US-PR", "Puerto Rico", cusPR, rNA},
    {"US-VI", "Virgin Islands", cusVI, rNA},
    {"US-FM", "Federated States of Micronesia", cusFM, rNA},
    {"US-MH", "Marshall Islands", cusMH, rNA},
    {"US-PW", "Palau", cusPW, rNA},
    {"UK", "U. Kingdom", cGB, rEU},
    {"RS", "", cRS, rEU},
    {"ME", "", cME, rEU},
};

// The count is 242 country rows (values 0 to 241), 59 state rows (values 243 to 301) and three
// parse-only rows. Adding a row without updating the count fails the build.
constexpr int c_iRowCount = static_cast<int>(sizeof(s_aCountry) / sizeof(s_aCountry[0]));
static_assert(c_iRowCount == 304, "country table size");

// Compile-time check of the index arithmetic in GetRow: country value i must sit at row i, and
// state value i at row i - 1. For example, cusAL = 243 sits at row 242. Reordering or inserting a
// row breaks the build here instead of returning wrong names.
constexpr bool RowsMatchValues() {
    for (int i = 0; i <= cXK; ++i) {
        if (s_aCountry[i].eCountry != i) {
            return false;
        }
    }
    for (int i = cusAL; i <= cusPW; ++i) {
        if (s_aCountry[i - 1].eCountry != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsMatchValues(), "country rows out of order");

// Code and name of rUnknown to rSA.
const char* const s_apcRegion[][2] = {
    {"--", "Unknown"},
    {"AF", "Africa"},
    {"AN", "Antartica"},
    {"AS", "Asia"},
    {"EU", "Europe"},
    {"NA", "North America"},
    {"OC", "Oceania"},
    {"SA", "South America"},
};

// cAll has no table row, so it does not shift the states; GetRow hands out this row for it.
const CountryRow c_rowAll = {"--", "All", cAll, rUnknown};

// Values outside both ranges and other than cAll, such as cEnd or a negative number, fall back to
// row 0, the unknown row.
const CountryRow& GetRow(Country eC) {
    if (eC >= cUnknown && eC <= cXK) {
        return s_aCountry[eC];
    }
    if (eC >= cusAL && eC <= cusPW) {
        return s_aCountry[eC - 1];
    }
    if (eC == cAll) {
        return c_rowAll;
    }
    return s_aCountry[0];
}

// First two characters of a code, in upper case, as one key.
uint16_t KeyOf(char c0, char c1) {
    // Upper-casing both characters makes parsing ignore case. Example: "de" gives 'D' << 8 | 'E' =
    // 0x4445. A one-character text has a low byte of 0, so "d" gives 0x4400.
    return static_cast<uint16_t>((std::toupper(static_cast<unsigned char>(c0)) << 8) |
                                 std::toupper(static_cast<unsigned char>(c1)));
}

// Row numbers ordered by the key of their code, in table order within a key.
struct KeyedRow {
    // Key of the first two code characters; "US" and every "US-xx" row share one key.
    uint16_t uiKey;
    uint16_t uiRow;
    // Ties are broken by row number because std::sort is not stable. This keeps the rows of one
    // key in table order, which the early break in ParseCountry relies on.
    bool operator<(const KeyedRow& o) const { return uiKey != o.uiKey ? uiKey < o.uiKey : uiRow < o.uiRow; }
};

// Built once, on the first call, as a function-local static, whose initialization is thread-safe
// in C++11. Every later call returns the same sorted array.
const std::array<KeyedRow, c_iRowCount>& KeyedRows() {
    static const std::array<KeyedRow, c_iRowCount> s_a = [] {
        std::array<KeyedRow, c_iRowCount> a{};
        for (int i = 0; i < c_iRowCount; ++i) {
            // Every code has at least two characters.
            a[i] = {KeyOf(s_aCountry[i].pcShort[0], s_aCountry[i].pcShort[1]), static_cast<uint16_t>(i)};
        }
        std::sort(a.begin(), a.end());
        return a;
    }();
    return s_a;
}

}  // namespace

// A row matches when its code and pCN agree up to the end of the shorter one,
// so only rows whose code begins like pCN can match: the rows of one key for
// two or more characters, of one first character for one.
Country ParseCountry(const char* pCN) {
    // A null pointer is treated like the empty text.
    if (pCN == nullptr || pCN[0] == '\0') {
        return s_aCountry[0].eCountry;  // the empty text matches the first row
    }
    const std::array<KeyedRow, c_iRowCount>& aRow = KeyedRows();
    // With one character the second key byte is open, so the search must cover every key that has
    // that first byte.
    const bool bOneChar = pCN[1] == '\0';
    // Example: "d" searches keys 0x4400 to 0x44FF, which is every code starting with D, while "de"
    // searches only key 0x4445. Row 0 in lo and 0xFFFF in hi make the bounds include every row of
    // the end keys.
    const KeyedRow lo = {bOneChar ? KeyOf(pCN[0], '\0') : KeyOf(pCN[0], pCN[1]), 0};
    const KeyedRow hi = {static_cast<uint16_t>(bOneChar ? lo.uiKey | 0xFF : lo.uiKey), 0xFFFF};
    // c_iRowCount means that no row has matched yet.
    int iFirst = c_iRowCount;
    for (auto it = std::lower_bound(aRow.begin(), aRow.end(), lo); it != aRow.end() && !(hi < *it); ++it) {
        // Across different keys the row numbers are not ascending, so for one character the
        // smallest matching row is kept over the whole range instead of the first one found.
        // Example: "uk" reaches only row 301 and yields cGB.
        if (it->uiRow < iFirst && common::StrCaseCmp(s_aCountry[it->uiRow].pcShort, pCN) == 0) {
            iFirst = it->uiRow;
            // Within one key the rows are in table order, so the first match is the lowest row.
            // "RS" therefore gives cRS, never cYU or the parse-only "RS" row.
            if (!bOneChar) {
                break;  // table order within the key
            }
        }
    }
    return iFirst < c_iRowCount ? s_aCountry[iFirst].eCountry : cUnknown;
}

// Returns the table's static string literal; nothing is allocated.
const char* GetCountryShortName(Country eC) {
    return GetRow(eC).pcShort;
}

const char* GetCountryLongName(Country eC) {
    return GetRow(eC).pcLong;
}

// cAll and values without a row answer rUnknown.
Region GetRegionForCountry(Country eC) {
    return GetRow(eC).eRegion;
}

// rAll, rLastRegion and any other value outside rUnknown to rSA get the empty text, not "Unknown".
const char* GetRegionName(Region eR) {
    if (eR >= rUnknown && eR <= rSA) {
        return s_apcRegion[eR][1];
    }
    return "";
}

}  // namespace route
