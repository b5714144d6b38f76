/*
 * Provides the file-name check for names read from stored records, the zeroing and CRC of the two
 * logbook records, and the base recorder's constructor and default answers, which a derived
 * recorder can override.
 */
#include "Common/Application/AbstractLogger.h"

#include <cstring>

#include "Common/CRC/CRC16.h"

namespace igclogger {

bool IsPlainFileName(const char* pcName, size_t uiField) {
    if (pcName == nullptr || uiField == 0) {
        return false;
    }
    // memchr bounds the search to uiField bytes, so a name that fills its field with no terminator
    // is refused before the loop below could run past it.
    const void* pEnd = std::memchr(pcName, '\0', uiField);
    if (pEnd == nullptr || pcName[0] == '\0') {
        return false;
    }
    for (const char* pc = pcName; *pc != '\0'; ++pc) {
        const unsigned char uch = static_cast<unsigned char>(*pc);
        if (uch < 0x20 || uch == 0x7F || uch == '/' || uch == '\\' || uch == ':') {
            return false;
        }
    }
    // Any ".." is refused, even inside a longer name.
    return std::strstr(pcName, "..") == nullptr;
}

void FlightInfo::Clear() { std::memset(this, 0, sizeof *this); }

void LoggerInfo::Clear() { std::memset(this, 0, sizeof *this); }

uint16_t LoggerInfo::ComputeCrc() const {
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
    // Only the first c_uiCrcBytes of the image are summed, so the stored uiCrc at its end never
    // feeds into its own check.
    return common::CRC16::Calc(abyImage, int(c_uiCrcBytes));
}

AbstractLogger::AbstractLogger()
    : m_uiSerialNr(0),
      m_bIsStarted(false),
      m_bTakeoffDetected(false),
      m_iTakeoffTime(0),
      m_iEndTimeout(0),
      m_bReadyToEndFlight(false) {
    m_sLoggerInfo.Clear();
    m_sFlightInfo.Clear();
}

AbstractLogger::~AbstractLogger() = default;

bool AbstractLogger::RemoveFlightFromLogbook(uint16_t /*uiFlightId*/) { return false; }

bool AbstractLogger::IsInitialized() { return false; }

bool AbstractLogger::EmptyLogbook() { return true; }

bool AbstractLogger::SetEvent(uint16_t /*uiNrOfFix*/) { return true; }

}  // namespace igclogger
