/*
 * Holds the splitter and field readers that every NMEA sentence passes through, plus the few
 * record helpers with bodies. Parse(char*) cuts the text into NUL-terminated fields in place,
 * records each field's start offset in one static table, stores the text, table and count in the
 * object, then calls the virtual Parse(data, fields, count) that a derived parser supplies.
 * GetInt, GetFloat and GetCoordinate read single fields from those offsets.
 */
#include "Common/Application/ParserNMEA.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "Common/Format.h"
#include "Common/MathEx.h"

namespace common {

float ParserNMEA::PFLAA::GetDistance() const {
    // Widened before squaring: with both values at -32768 the sum is 2147483648, one past the
    // int32 range. North 3 m, east 4 m gives 5.
    const int64_t iN = m_iNorthRel;
    const int64_t iE = m_iEastRel;
    return static_cast<float>(std::sqrt(static_cast<double>(iN * iN + iE * iE)));
}

// A field set to -1 is reset to its own constant, for example iWp1 back to 60; every other value
// is kept.
void ParserNMEA::PFPM0::ClearImidiateRequests() {
    if (iWp0 == -1) {
        ClearWp0();
    }
    if (iWp1 == -1) {
        ClearWp1();
    }
    if (iWp2 == -1) {
        ClearWp2();
    }
    if (iWp3 == -1) {
        ClearWp3();
    }
}

void ParserNMEA::PFPM2::ClearVariables() {
    fMC = -1.0f;
    fBugs = -1.0f;
    fBalast = -1.0f;
    fVolume = -1.0f;
}

ParserNMEA::ParserNMEA()
    : m_bDebug(false), m_pcData(nullptr), m_pbyField(nullptr), m_byFieldCount(0), m_uiLastRecTime(0) {}

ParserNMEA::~ParserNMEA() = default;

// Ignores its arguments so that a parser without a derived override recognises nothing.
ParserNMEA::Sentence ParserNMEA::Parse(const char*, const uint8_t*, uint8_t) {
    return sInvalid;
}

ParserNMEA::Sentence ParserNMEA::Parse(char* data) {
    // Shared by all parser objects.
    static uint8_t auiField[28];
    static uint32_t uiFieldCount;

    if (data == nullptr) {
        return sInvalid;
    }
    // Offsets are bytes: a longer text would alias its fields.
    const size_t uiLen = strnlen(data, static_cast<size_t>(c_iMaxLength) + 1u);
    if (uiLen > static_cast<size_t>(c_iMaxLength)) {
        return sInvalid;
    }

    uiFieldCount = 0;
    auiField[0] = 0;
    // Every ',' or '*' becomes a NUL, and the next byte's offset is stored. For "$GPGGA,123,*5A"
    // the offsets are 0, 7, 11 and 12, the count is 3, and fields 0 to count exist.
    for (size_t i = 0; i < uiLen; ++i) {
        if (data[i] == ',' || data[i] == '*') {
            // The 24th separator is rejected. Table slots 0 to 23 are the most this loop writes.
            if (uiFieldCount + 1u > static_cast<uint32_t>(c_iMaxSeparators)) {
                return sInvalid;
            }
            data[i] = '\0';
            ++uiFieldCount;
            // Since i is below 256 here, i + 1 fits in a byte.
            auiField[uiFieldCount] = static_cast<uint8_t>(i + 1u);
        }
    }

    m_pcData = data;
    // Points at the static table, so the next Parse on any parser object changes the offsets this
    // object sees. The text itself stays in the caller's buffer, which must outlive the reading.
    m_pbyField = auiField;
    m_byFieldCount = static_cast<uint8_t>(uiFieldCount);
    // The virtual call, so the derived parser's override receives the split fields.
    return Parse(data, auiField, static_cast<uint8_t>(uiFieldCount));
}

// This system reads no sentence: the readers are empty.
bool ParserNMEA::ParseRMC() { return true; }
bool ParserNMEA::ParseGGA() { return true; }
bool ParserNMEA::ParseGSA() { return true; }
bool ParserNMEA::ParseGNS() { return true; }
bool ParserNMEA::ParseGSV(S_GSV) { return true; }
bool ParserNMEA::ParsePFLAU() { return true; }
bool ParserNMEA::ParsePFLAA() { return true; }
bool ParserNMEA::ParsePFLAC() { return true; }
bool ParserNMEA::ParsePFLAE() { return true; }
bool ParserNMEA::ParsePFLAL() { return true; }
bool ParserNMEA::ParsePFLAQ() { return true; }
bool ParserNMEA::ParsePMWP() { return true; }
bool ParserNMEA::ParsePMGRB() { return true; }
bool ParserNMEA::ParseC302() { return true; }
bool ParserNMEA::ParsePCAID() { return true; }
bool ParserNMEA::ParsePGRMZ() { return true; }
bool ParserNMEA::ParsePFPM0() { return true; }
bool ParserNMEA::ParsePFPM2() { return true; }
bool ParserNMEA::ParseRPYL() { return true; }

int ParserNMEA::GetInt(const char* p, int n) {
    if (p == nullptr) {
        return 0;
    }
    int iV = 0;
    // Stops at the first non-digit or after n characters. With n = 2, "4807.038" gives 48.
    for (int i = 0; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
        const int iDigit = p[i] - '0';
        // Saturates at INT_MAX instead of overflowing.
        if (iV > (INT_MAX - iDigit) / 10) {
            return INT_MAX;
        }
        iV = iV * 10 + iDigit;
    }
    return iV;
}

int ParserNMEA::GetInt(const char* p) {
    return common::StrToInt(p, 0);
}

float ParserNMEA::GetFloat(const char* p) {
    return common::StrToFloat(p);
}

float ParserNMEA::GetCoordinate(const char* p, int degDigits) {
    if (p == nullptr || degDigits < 0) {
        return 0.0f;
    }
    // The minutes follow the degree digits; without them there is no coordinate.
    const size_t uiDeg = static_cast<size_t>(degDigits);
    // A text of no more than degDigits characters gives 0.
    if (strnlen(p, uiDeg + 1u) <= uiDeg) {
        return 0.0f;
    }
    const double dDeg = static_cast<double>(GetInt(p, degDigits));
    const double dMin = static_cast<double>(GetFloat(p + degDigits));
    // For "4807.038" with two degree digits: 48 + 7.038 / 60 = 48.1173 degrees, returned in
    // radians.
    return static_cast<float>(common::Rad(dDeg + dMin / 60.0));
}

}  // namespace common
