/*
 * Supplies the device-specific parts of the IGC recorder base. These are fixed recorder, GPS and
 * pressure-sensor texts for the header, fixed start and stop thresholds, and the last fix read
 * live from m_pGps. The last-fix and last-record-time setters store nothing, and GetLastRecTime
 * always returns 0.
 */
#include "Common/Application/MorlaLoggerIGC.h"

#include "Common/Application/GpsNMEA.h"

namespace igclogger {

LoggerIGC::LoggerIGC() : m_dt(dtMorla), m_ds(ds80) {}

LoggerIGC::~LoggerIGC() = default;

float LoggerIGC::GetLastFixLongitude() { return m_pGps != nullptr ? m_pGps->GetLongitude() : 0.0f; }

float LoggerIGC::GetLastFixLatitude() { return m_pGps != nullptr ? m_pGps->GetLatitude() : 0.0f; }

void LoggerIGC::SetLastFixLongitude(float /*fLon*/) {}

void LoggerIGC::SetLastFixLatitude(float /*fLat*/) {}

void LoggerIGC::SetLastRecTime(uint32_t /*uiTime*/) {}

uint32_t LoggerIGC::GetLastRecTime() { return 0; }

void LoggerIGC::SignFlight() {
    // The closing line break is written before CloseFlightFile so that it lands in this flight's
    // file.
    SaveText("\r\n");
    CloseFlightFile();
}

const char* LoggerIGC::GetFrType() { return "Quenmark, Morla Simulator"; }

const char* LoggerIGC::GetGpsType() { return "uBLOX-MAX-8,72ch,max50000m"; }

const char* LoggerIGC::GetAltSensor() { return "MEAS,MS5607,max25000m"; }

float LoggerIGC::GetLoggerStartGroundSpeed() { return 5.0f; }

float LoggerIGC::GetLoggerStopGroundSpeed() { return 3.0f; }

float LoggerIGC::GetLoggerStopAltitude() { return 3000.0f; }

int16_t LoggerIGC::GetStartSpeed() { return 5; }

}  // namespace igclogger
