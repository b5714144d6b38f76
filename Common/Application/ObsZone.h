// Observation zone of a task point: the zone defaults of each type, the binary
// record and the moved target of an assigned-area task.
#pragma once

#include <cstdint>

#include "Common/Application/AbstractObsZone.h"

namespace file {
class AbstractFile;
}

namespace data {

class ObsZone : public AbstractObsZone {
public:
    // Size of the stored record (version 2).
    static constexpr uint32_t c_uiRecordSize = 36;
    // Size of the image inside the stored settings.
    static constexpr uint32_t c_uiImageSize = 36;

    // Everything 0, move radial pi.
    ObsZone();
    explicit ObsZone(Type eType);
    ObsZone(const ObsZone& o);
    ObsZone& operator=(const ObsZone& o);
    ~ObsZone() override = default;

    void Initialize(Type eType) override;
    // Keeps a moved target valid unless bFirst.
    void SetA21(float fA21, bool bFirst) override;
    void SetR1(float fR1) override;
    void SetA1(float fA1) override;
    void SetR2(float fR2) override;
    void SetA2(float fA2) override;

    bool operator==(const ObsZone& o) const;
    bool operator!=(const ObsZone& o) const { return !(*this == o); }

    void ResetMove();
    float GetMoveNorth() const;
    float GetMoveEast() const;
    float GetMoveRadius() const { return m_fMoveRadius; }
    float GetMoveRadial() const { return m_fMoveRadial; }
    void SetMoveRadius(float fR) { m_fMoveRadius = fR; }
    void SetMoveRadial(float fA) { m_fMoveRadial = fA; }
    bool IsMoved() const { return m_fMoveRadius > 1.0f; }
    // Takes the target at fR metres, bearing fPhi when forced or inside the zone.
    void SetMoveDistanceRadial(float fR, float fPhi, bool bForce);
    // Moves a target outside the zone to the zone's nearest point.
    void MoveInside();
    // Longitude and latitude of the moved target of a zone centred there.
    void GetMovedPoint(float fObsZoneLon, float fObsZoneLat, float& fLon, float& fLat) const;

    bool Write(file::AbstractFile& f) const;
    // False, with the zone unchanged, for a bad version, a record cut short or
    // values no zone can have.
    bool Read(file::AbstractFile& f);

    // The image inside the stored settings: a type word (stored as 0, ignored
    // on reading), then the fields (c_uiImageSize bytes).
    template <class V, class Z>
    static void Fields(V& v, Z& z) {
        v.Pad(4);
        v.F32(z.m_sObsZone.m_fA21);
        v.F32(z.m_sObsZone.m_fR1);
        v.F32(z.m_sObsZone.m_fA1);
        v.F32(z.m_sObsZone.m_fR2);
        v.F32(z.m_sObsZone.m_fA2);
        v.U8(z.m_sObsZone.m_eDir);
        v.U8(z.m_sObsZone.m_eType);
        v.U8(z.m_sObsZone.m_bAutoNext);
        v.U8(z.m_sObsZone.m_bLine);
        v.F32(z.m_fMoveRadial);
        v.F32(z.m_fMoveRadius);
    }
    void EncodeImage(uint8_t* p) const;
    // False, with the zone unchanged, for values no zone can have.
    bool DecodeImage(const uint8_t* p);

    // Record and move hold values a zone can have (see IsValidRecord).
    bool IsConsistent() const;

protected:
    float m_fMoveRadial;
    float m_fMoveRadius;
};

}  // namespace data
