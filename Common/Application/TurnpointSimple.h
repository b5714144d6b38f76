// The compact point of the declared task; the name "NO_NAME" marks a free slot.
#pragma once

#include <cstdint>

namespace data {

struct sTP {
    float fLatitude;   // rad
    float fLongitude;  // rad
    float fElevation;  // m
    char acName[12];
};

class TurnpointSimple {
public:
    static constexpr const char* c_pcNoName = "NO_NAME";
    // Size of the image inside the stored settings.
    static constexpr uint32_t c_uiImageSize = 24;

    TurnpointSimple();

    // All zero, name "NO_NAME".
    void Initialize();
    void Copy(const TurnpointSimple* pSrc) { m_tp = pSrc->m_tp; }
    void Copy(const sTP* pSrc) { m_tp = *pSrc; }
    sTP& GetTP() { return m_tp; }
    const sTP& GetTP() const { return m_tp; }

    const char* GetName() const { return m_tp.acName; }
    float GetLatitude() const { return m_tp.fLatitude; }
    float GetLongitude() const { return m_tp.fLongitude; }
    float GetElevation() const { return m_tp.fElevation; }

    // Named (not "NO_NAME") and not exactly at latitude and longitude 0.
    bool IsTpValid() const;
    // The image inside the stored settings (c_uiImageSize bytes); the name
    // reads back terminated.
    template <class V, class T>
    static void Fields(V& v, T& t) {
        v.F32(t.m_tp.fLatitude);
        v.F32(t.m_tp.fLongitude);
        v.F32(t.m_tp.fElevation);
        v.CString(t.m_tp.acName);
    }
    void EncodeImage(uint8_t* p) const;
    void DecodeImage(const uint8_t* p);

    // Bearing (rad) and distance (m) from the position to the point.
    void GetBearingDistance(float fLon, float fLat, float& fBear, float& fDist) const;

private:
    sTP m_tp;
};

}  // namespace data
