#include "Common/Application/AbstractLogger.h"

#include <cstring>

#include "Common/Application/SettingsImage.h"
#include "Common/CRC/CRC16.h"

namespace igclogger {

bool IsPlainFileName(const char* pcName, size_t uiField) {
    if (pcName == nullptr || uiField == 0) {
        return false;
    }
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
    return std::strstr(pcName, "..") == nullptr;
}

void FlightInfo::Clear() { std::memset(this, 0, sizeof *this); }

void FlightInfo::Encode(uint8_t (&abyImage)[c_uiSize]) const {
    settings::ImageWriter w(abyImage, c_uiSize);
    w.U16(uiFlightID);
    w.Bytes(acIGCFileName, sizeof acIGCFileName);
    w.At(32);
    w.U32(uiDate);
    w.U32(uiTakeOff);
    w.U32(uiLanding);
    w.At(44);
    w.Bytes(acName, sizeof acName);
    w.Bytes(acSurname, sizeof acSurname);
    w.Bytes(acRegNr, sizeof acRegNr);
    w.Bytes(acCompId, sizeof acCompId);
    w.At(84);
    w.I8(iMinGforce);
    w.I8(iMaxGforce);
    w.U16(uiMaxALT);
    w.U16(uiMaxIAS);
    w.At(90);
    w.Bytes(m_abyFree, sizeof m_abyFree);
    w.At(106);
    w.Zero(2);
    w.At(c_uiSize);
}

void FlightInfo::Decode(const uint8_t (&abyImage)[c_uiSize]) {
    settings::ImageReader r(abyImage, c_uiSize);
    uiFlightID = r.U16();
    r.Bytes(acIGCFileName, sizeof acIGCFileName);
    r.At(32);
    uiDate = r.U32();
    uiTakeOff = r.U32();
    uiLanding = r.U32();
    r.At(44);
    r.Bytes(acName, sizeof acName);
    r.Bytes(acSurname, sizeof acSurname);
    r.Bytes(acRegNr, sizeof acRegNr);
    r.Bytes(acCompId, sizeof acCompId);
    r.At(84);
    iMinGforce = r.I8();
    iMaxGforce = r.I8();
    uiMaxALT = r.U16();
    uiMaxIAS = r.U16();
    r.At(90);
    r.Bytes(m_abyFree, sizeof m_abyFree);
    r.At(106);
    r.Skip(2);
    r.At(c_uiSize);
}

void LoggerInfo::Clear() { std::memset(this, 0, sizeof *this); }

void LoggerInfo::Encode(uint8_t (&abyImage)[c_uiSize]) const {
    settings::ImageWriter w(abyImage, c_uiSize);
    w.U32(jdLastLogFileDate);
    w.U32(uiTakeoffTime);
    w.U8(byIsFlying);
    w.U8(byDailyFlightNr);
    w.At(c_uiCrcBytes);
    w.U16(uiCrc);
    w.At(c_uiSize);
}

void LoggerInfo::Decode(const uint8_t (&abyImage)[c_uiSize]) {
    settings::ImageReader r(abyImage, c_uiSize);
    jdLastLogFileDate = r.U32();
    uiTakeoffTime = r.U32();
    byIsFlying = r.U8();
    byDailyFlightNr = r.U8();
    r.At(c_uiCrcBytes);
    uiCrc = r.U16();
    r.At(c_uiSize);
}

uint16_t LoggerInfo::ComputeCrc() const {
    uint8_t abyImage[c_uiSize];
    Encode(abyImage);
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
