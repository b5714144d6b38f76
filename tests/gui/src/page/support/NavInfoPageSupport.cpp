#include "gui/src/page/support/NavInfoPageSupport.h"

#include <filesystem>
#include <system_error>

#include <touchgfx/lcd/DisplayBuffer.hpp>

#include "Common/Application/AbstractSettings.h"
#include "Common/Application/Turnpoint.h"
#include "Common/Map/FlatEarth.h"
#include "gui/src/page/MiniPageTpNavigation.h"

#ifndef FS_TEST_OUTPUT_DIR
#define FS_TEST_OUTPUT_DIR "."
#endif

namespace navinfotest {

frontendtest::TestDeviceModel& Device() {
    return frontendtest::Device();
}

void ResetModel() {
    frontendtest::TestDeviceModel& m = Device();
    m.ResetFlight();
    m.SetFlightTime(0);
    m.SetTakeOff(0);
    m.SetMenuMode(false);
    m.SetGpsLongitudeLatitude(model::DeviceModel::c_fStartLongitude, model::DeviceModel::c_fStartLatitude);
    m.SetGpsTrack(0.0f);
    m.SetGPSStatus(model::sg3D);
    m.SetGpsSatellites(8);
    set::AbstractSettings& s = *m.GetSettings();
    s.GetSystem().GetUnits() = settings::Units();
    s.GetUser().SetTPZoom(page::MiniPageTpNavigation::c_uiZoomFactory);
    s.GetNavigation().GetActiveTp().Reset();
    m.CalculateTPNavigation();
}

void SetUnits(uint8_t byDistance, uint8_t byAltitude) {
    settings::Units& rUnits = Device().GetSettings()->GetSystem().GetUnits();
    rUnits.SetDistance(byDistance);
    rUnits.SetAltitude(byAltitude);
}

void PlaceTurnpoint(const char* pcName, float fEast, float fNorth, float fElevation) {
    frontendtest::TestDeviceModel& m = Device();
    float fLon = 0.0f;
    float fLat = 0.0f;
    common::FlatEarth(m.GetGpsLongitude(), m.GetGpsLatitude()).GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    data::Turnpoint& rTp = m.GetSettings()->GetNavigation().GetActiveTp();
    rTp.Reset();
    rTp.Set(pcName, fLon, fLat, fElevation);
    m.CalculateTPNavigation();
}

uint16_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return touchgfx::DisplayBuffer::toRGB565(r, g, b);
}

Rgb8 Split(uint16_t p) {
    using touchgfx::DisplayBuffer;
    return Rgb8{DisplayBuffer::red8(p), DisplayBuffer::green8(p), DisplayBuffer::blue8(p)};
}

std::string Narrow(const uint16_t* pText) {
    std::string s;
    for (; pText != nullptr && *pText != 0; ++pText) {
        s += *pText <= 0xFF ? static_cast<char>(*pText) : '?';
    }
    return s;
}

std::string SavePng(const touchgfx::HALHeadless& rHal, const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(FS_TEST_OUTPUT_DIR, ec);
    const std::string path = std::string(FS_TEST_OUTPUT_DIR) + "/" + name + ".png";
    rHal.savePng(path.c_str());
    return path;
}

}  // namespace navinfotest
