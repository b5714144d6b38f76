/*
 * Serves a fixed logbook without any files. GetFlightInfo fills one shared entry from constant
 * texts and from numbers derived from the entry number. GetIGCSerial and GetIGCFileName build
 * their texts in static buffers that each later call overwrites. The fix, open, close and end
 * calls do nothing.
 */
#include "Common/Application/DemoLogger.h"

#include <cstdio>
#include <cstring>

#include "Common/JulianDay.h"

namespace igclogger {

namespace {

const char c_acBase36[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ~";

const char* const c_pcDemoFile = "222QC122";
const char* const c_pcDemoName = "Lena";
const char* const c_pcDemoSurname = "Marten";
const char* const c_pcDemoRegNr = "D-KDEM";
const char* const c_pcDemoCompId = "QK";

// 1..9 as digits, 10 upwards as letters from 'A'; '_' beyond 'Z'.
char OneChar(uint32_t uiValue) {
    // Index 0 gives '0', so values 0..35 map to '0'..'Z', and the table's last character '~' is
    // never reached here.
    return uiValue < 36 ? c_acBase36[uiValue] : '_';
}

// Copies a text into a fixed field, character for character.
template <size_t N>
void CopyField(char (&acField)[N], const char* pcText) {
    // Zeroing first ends a shorter text with NUL; a text of N or more characters fills the field
    // with no terminator, because strnlen stops at N.
    std::memset(acField, 0, N);
    std::memcpy(acField, pcText, strnlen(pcText, N));
}

}  // namespace

DemoLogger::DemoLogger() {
    m_uiSerialNr = 34232;
    m_iEndTimeout = 60;
}

DemoLogger::~DemoLogger() = default;

float DemoLogger::GetLastFixLongitude() { return 0.0f; }

float DemoLogger::GetLastFixLatitude() { return 0.0f; }

void DemoLogger::SetLastFixLongitude(float /*fLon*/) {}

void DemoLogger::SetLastFixLatitude(float /*fLat*/) {}

void DemoLogger::EndProcedure() {}

const char* DemoLogger::GetIGCSerial() {
    static char acSerial[4];
    // 46656 is 36 cubed, the first value with no three-digit form; at that cap the first digit
    // reads index 36, '~', giving "~00". The default 34232 splits into 26, 14, 32, that is "QEW".
    const uint32_t uiSerial = m_uiSerialNr <= 46656u ? m_uiSerialNr : 46656u;
    acSerial[0] = c_acBase36[uiSerial / 1296u];
    acSerial[1] = c_acBase36[uiSerial % 1296u / 36u];
    acSerial[2] = c_acBase36[uiSerial % 36u];
    acSerial[3] = '\0';
    return acSerial;
}

uint16_t DemoLogger::GetNumberOfFlights() { return c_uiFlights; }

uint16_t DemoLogger::GetNumberOfFlights(bool /*bOpenCloseFile*/) { return c_uiFlights; }

FlightInfo* DemoLogger::GetFlightInfo(uint16_t uiID, bool /*bOpenCloseFile*/) {
    if (IsRunning() || uiID >= c_uiFlights) {
        return nullptr;
    }
    m_sFlightInfo.uiFlightID = 0;
    CopyField(m_sFlightInfo.acIGCFileName, c_pcDemoFile);
    // Entry uiID is dated day uiID+1 of January 2017, with take-off and landing growing linearly:
    // entry 0 has 5234 and 7321, entry 1 has 12555 and 12555.
    m_sFlightInfo.uiDate = common::JulianDay::Create(2017, 1, int32_t(uiID) + 1);
    m_sFlightInfo.uiTakeOff = uint32_t(uiID) * 7321u + 5234u;
    m_sFlightInfo.uiLanding = uint32_t(uiID) * 5234u + 7321u;
    CopyField(m_sFlightInfo.acName, c_pcDemoName);
    CopyField(m_sFlightInfo.acSurname, c_pcDemoSurname);
    CopyField(m_sFlightInfo.acRegNr, c_pcDemoRegNr);
    CopyField(m_sFlightInfo.acCompId, c_pcDemoCompId);
    return &m_sFlightInfo;
}

bool DemoLogger::OpenInfoFile() { return true; }

void DemoLogger::CloseInfoFile() {}

uint32_t DemoLogger::GetFlightDuration() { return 2342; }

int16_t DemoLogger::GetEndTimeout() { return 60; }

const char* DemoLogger::GetIGCFileName(uint32_t /*uiDt*/) {
    static char acName[13];
    const uint32_t uiYear = 2017, uiMonth = 1, uiDay = 1;
    // With the serial "QEW" and daily flight number 1 this gives "711ZQEW1", eight characters
    // within the 13-byte buffer.
    std::snprintf(acName, sizeof acName, "%c%c%cZ%s%c", OneChar(uiYear % 10u), OneChar(uiMonth), OneChar(uiDay),
                  GetIGCSerial(), OneChar(m_sLoggerInfo.byDailyFlightNr));
    return acName;
}

}  // namespace igclogger
