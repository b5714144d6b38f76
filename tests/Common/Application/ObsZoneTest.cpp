/*
 * Tests ObsZone observation zones. It covers defaults per type, inside tests in flat metres (x
 * east, y north from the zone centre) and in longitude and latitude, crossing checks, angle
 * clamping, nearest points, moving the target within a zone, equality and copying, and the binary
 * record. Polar and Zone build positions and zones. Written and ReadInto pass records through a
 * MemoryFile so layout, version 1 reading and rejection of bad records can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "Common/Application/ObsZone.h"
#include "Common/File/MemoryFile.h"
#include "Common/Map/FlatEarth.h"

namespace {

using data::AbstractObsZone;
using data::ObsZone;

const float c_fPi = 3.14159265f;

// Flat position at bearing fBrgDeg (clockwise from north) and distance fDist.
void Polar(float fBrgDeg, float fDist, float& fX, float& fY) {
    // Uses double precision so points placed one metre or one degree from a boundary stay on the
    // intended side. For example, Polar(90, 1000) gives (1000, 0).
    const double d = fBrgDeg * 3.14159265358979323846 / 180.0;
    fX = static_cast<float>(std::sin(d) * fDist);
    fY = static_cast<float>(std::cos(d) * fDist);
}

// Sets direction before A21 and passes true to SetA21. MoveAndKeepValid shows that this first
// orientation leaves any move untouched.
ObsZone Zone(AbstractObsZone::Type eType, float fA21, float fR1, float fA1, float fR2, float fA2,
             AbstractObsZone::Direction eDir) {
    ObsZone z(eType);
    z.SetDirection(eDir);
    z.SetA21(fA21, true);
    z.SetR1(fR1);
    z.SetA1(fA1);
    z.SetR2(fR2);
    z.SetA2(fA2);
    return z;
}

TEST(ObsZoneTest, Defaults) {
    ObsZone plain;
    EXPECT_EQ(plain.GetType(), AbstractObsZone::tStart);
    EXPECT_EQ(plain.GetDirection(), AbstractObsZone::dSymmetric);
    EXPECT_FLOAT_EQ(plain.GetR1(), 0.0f);
    EXPECT_FALSE(plain.IsAutoNext());
    EXPECT_FALSE(plain.IsLine());
    EXPECT_FLOAT_EQ(plain.GetMoveRadial(), c_fPi);
    EXPECT_FLOAT_EQ(plain.GetMoveRadius(), 0.0f);

    const struct {
        AbstractObsZone::Type eType;
        AbstractObsZone::Direction eDir;
        float fR1, fA1;
        bool bLine;
    } aCase[] = {{AbstractObsZone::tStart, AbstractObsZone::dNext, 3000.0f, c_fPi / 2, true},
                 {AbstractObsZone::tPoint, AbstractObsZone::dSymmetric, 3000.0f, c_fPi / 4, false},
                 {AbstractObsZone::tFinish, AbstractObsZone::dPrevious, 1000.0f, c_fPi / 2, true}};
    // Constructor defaults per type. A start is a 3000 m line facing the next point, with A1 =
    // pi/2. A point is a 3000 m sector with a half-angle of pi/4. A finish is a 1000 m line facing
    // the previous point.
    for (const auto& c : aCase) {
        ObsZone z(c.eType);
        EXPECT_EQ(z.GetType(), c.eType);
        EXPECT_EQ(z.GetDirection(), c.eDir);
        EXPECT_FLOAT_EQ(z.GetR1(), c.fR1);
        EXPECT_FLOAT_EQ(z.GetA1(), c.fA1);
        EXPECT_FLOAT_EQ(z.GetR2(), 0.0f);
        EXPECT_FLOAT_EQ(z.GetA21(), 0.0f);
        EXPECT_TRUE(z.IsAutoNext());
        EXPECT_EQ(z.IsLine(), c.bLine);
        EXPECT_FALSE(z.IsMoved());
    }
}

TEST(ObsZoneTest, InsideTestTable) {
    // The default point zone and the symmetric zones with A21 = 0 open south, so (0, -1000) is
    // inside and (0, 1000) is not.
    const ObsZone point(AbstractObsZone::tPoint);
    const ObsZone start(AbstractObsZone::tStart);
    const ObsZone cylinder =
        Zone(AbstractObsZone::tPoint, 0.0f, 500.0f, c_fPi, 0.0f, 0.0f, AbstractObsZone::dSymmetric);
    const ObsZone keyhole =
        Zone(AbstractObsZone::tPoint, 0.0f, 3000.0f, c_fPi / 4, 500.0f, c_fPi, AbstractObsZone::dSymmetric);
    const ObsZone sector =
        Zone(AbstractObsZone::tPoint, 0.0f, 3000.0f, c_fPi / 4, 0.0f, 0.0f, AbstractObsZone::dSymmetric);
    // A point zone whose axis is A21 itself, and a finish line whose axis is A21 + pi.
    const ObsZone previous =
        Zone(AbstractObsZone::tPoint, 0.0f, 3000.0f, c_fPi / 4, 0.0f, 0.0f, AbstractObsZone::dPrevious);
    // The start cases show a half width of R1 = 3000, exclusive at exactly 3000. The depth limit
    // lies between 5999 and 6001 m, twice R1. The centre itself counts as outside.
    const ObsZone finish(AbstractObsZone::tFinish);

    const struct {
        const char* pcWhat;
        const ObsZone* pZone;
        float fX, fY;
        bool bInside;
    } aCase[] = {
        {"point zone south", &point, 0, -1000, true},
        {"point zone north", &point, 0, 1000, false},
        {"point zone centre", &point, 0, 0, true},
        {"start line behind", &start, 0, -100, true},
        {"start line ahead", &start, 0, 100, false},
        {"start line cross = R1", &start, 3000, -100, false},
        {"start line cross just inside", &start, 2999, -100, true},
        {"start line depth just inside", &start, 0, -5999, true},
        {"start line depth just outside", &start, 0, -6001, false},
        {"start line centre", &start, 0, 0, false},
        {"cylinder inside", &cylinder, 499, 0, true},
        {"cylinder inside north", &cylinder, 0, 499, true},
        {"cylinder diagonal", &cylinder, 300, 300, true},
        {"cylinder outside", &cylinder, 501, 0, false},
        {"cylinder centre", &cylinder, 0, 0, true},
        {"keyhole at right angles", &keyhole, 300, 0, true},
        {"sector at right angles", &sector, 300, 0, false},
        {"keyhole centre", &keyhole, 0, 0, true},
        {"sector centre", &sector, 0, 0, true},
        {"sector just inside radius", &sector, 0, -2999, true},
        {"sector just outside radius", &sector, 0, -3001, false},
        {"previous axis is A21", &previous, 0, 1000, true},
        {"previous not behind", &previous, 0, -1000, false},
        {"finish line axis A21 + pi", &finish, 0, -100, true},
        {"finish line ahead", &finish, 0, 100, false},
    };
    for (const auto& c : aCase) {
        // Passing null for the two outputs means only the inside result is wanted.
        EXPECT_EQ(c.pZone->IsInside(c.fX, c.fY, nullptr, nullptr), c.bInside) << c.pcWhat;
    }

    // Sector edges: 44 degrees off the axis inside, 46 degrees outside.
    float fX, fY;
    // With A1 = pi/4 as the half-angle, 180 ± 44 degrees falls inside the sector and 180 + 46
    // falls outside.
    Polar(180.0f + 44.0f, 2000.0f, fX, fY);
    EXPECT_TRUE(sector.IsInside(fX, fY, nullptr, nullptr));
    Polar(180.0f - 44.0f, 2000.0f, fX, fY);
    EXPECT_TRUE(sector.IsInside(fX, fY, nullptr, nullptr));
    Polar(180.0f + 46.0f, 2000.0f, fX, fY);
    EXPECT_FALSE(sector.IsInside(fX, fY, nullptr, nullptr));
    // The inner cylinder of the keyhole, opposite the sector.
    Polar(5.0f, 499.0f, fX, fY);
    EXPECT_TRUE(keyhole.IsInside(fX, fY, nullptr, nullptr));
    Polar(5.0f, 501.0f, fX, fY);
    EXPECT_FALSE(keyhole.IsInside(fX, fY, nullptr, nullptr));

    float fCross = -1, fDot = -1;
    // For a line, fDot is the distance behind the line and fCross the distance along it. The point
    // (0, -100) gives 100 and 0.
    start.IsInside(0.0f, -100.0f, &fCross, &fDot);
    EXPECT_NEAR(fDot, 100.0f, 1e-3);
    EXPECT_NEAR(fCross, 0.0f, 1e-3);
}

TEST(ObsZoneTest, InsideWithGeographicPositions) {
    const ObsZone cylinder =
        Zone(AbstractObsZone::tPoint, 0.0f, 500.0f, c_fPi, 0.0f, 0.0f, AbstractObsZone::dSymmetric);
    const float fLon0 = 0.2f, fLat0 = 0.8f;
    const common::FlatEarth fe(fLon0, fLat0);
    float fLon, fLat;
    // The geographic overload takes the point first, then the zone centre. 480 m east is inside
    // the 500 m cylinder, 520 m south is not.
    fe.GetWGSFromFlat(480.0f, 0.0f, fLon, fLat);
    EXPECT_TRUE(cylinder.IsInside(fLon, fLat, fLon0, fLat0));
    fe.GetWGSFromFlat(0.0f, -520.0f, fLon, fLat);
    EXPECT_FALSE(cylinder.IsInside(fLon, fLat, fLon0, fLat0));
}

TEST(ObsZoneTest, HasCrossed) {
    const ObsZone start(AbstractObsZone::tStart);
    // A crossing needs the first flag true and the second false, a cross distance within R1 and a
    // depth within about 6000 m. A point zone ignores the distances.
    EXPECT_FALSE(start.HasCrossed(true, false, 3500.0f, 100.0f));
    EXPECT_TRUE(start.HasCrossed(true, false, 100.0f, 100.0f));
    EXPECT_FALSE(start.HasCrossed(true, false, 100.0f, 6001.0f));
    EXPECT_FALSE(start.HasCrossed(true, true, 100.0f, 100.0f));
    EXPECT_FALSE(start.HasCrossed(false, false, 100.0f, 100.0f));
    const ObsZone point(AbstractObsZone::tPoint);
    EXPECT_TRUE(point.HasCrossed(true, false, 9000.0f, 9000.0f));
}

TEST(ObsZoneTest, MinMaxAngleAcrossNorth) {
    // The range runs from 350 through north to 10 degrees. Angles inside it come back unchanged.
    // Others go to the nearer end: 170 is 160 from 10 but 180 from 350, so it gives 10; 200 is 150
    // from 350 but 170 from 10, so it gives 350.
    const float fStart = 350.0f * c_fPi / 180, fEnd = 10.0f * c_fPi / 180;
    const auto Deg = [](float f) { return f * 180.0f / c_fPi; };
    EXPECT_NEAR(Deg(AbstractObsZone::GetMinMaxAngle(5.0f * c_fPi / 180, fStart, fEnd)), 5.0f, 1e-3);
    EXPECT_NEAR(Deg(AbstractObsZone::GetMinMaxAngle(355.0f * c_fPi / 180, fStart, fEnd)), 355.0f, 1e-3);
    EXPECT_NEAR(Deg(AbstractObsZone::GetMinMaxAngle(20.0f * c_fPi / 180, fStart, fEnd)), 10.0f, 1e-3);
    EXPECT_NEAR(Deg(AbstractObsZone::GetMinMaxAngle(170.0f * c_fPi / 180, fStart, fEnd)), 10.0f, 1e-3);
    EXPECT_NEAR(Deg(AbstractObsZone::GetMinMaxAngle(200.0f * c_fPi / 180, fStart, fEnd)), 350.0f, 1e-3);
    EXPECT_NEAR(Deg(AbstractObsZone::GetMinMaxAngle(340.0f * c_fPi / 180, fStart, fEnd)), 350.0f, 1e-3);
}

TEST(ObsZoneTest, NearestPointOnArcAcrossNorth) {
    // Sector opening north (A21 south): the arc runs from 315 to 45 degrees.
    const ObsZone z = Zone(AbstractObsZone::tPoint, c_fPi, 1000.0f, c_fPi / 4, 0.0f, 0.0f,
                           AbstractObsZone::dSymmetric);
    const struct {
        float fBrg, fExpected;
    } aCase[] = {{10, 10}, {350, 350}, {90, 45}, {300, 315}, {200, 315}, {160, 45}};
    for (const auto& c : aCase) {
        float fX, fY, fNX, fNY, fEX, fEY;
        Polar(c.fBrg, 5000.0f, fX, fY);
        z.GetNearestPointOnArc(1000.0f, c_fPi / 4, fX, fY, fNX, fNY);
        Polar(c.fExpected, 1000.0f, fEX, fEY);
        EXPECT_NEAR(fNX, fEX, 0.05) << c.fBrg;
        EXPECT_NEAR(fNY, fEY, 0.05) << c.fBrg;
    }
}

TEST(ObsZoneTest, NearestPoints) {
    const ObsZone sector =
        Zone(AbstractObsZone::tPoint, 0.0f, 3000.0f, c_fPi / 4, 0.0f, 0.0f, AbstractObsZone::dSymmetric);
    float fNX, fNY;
    // For a point on the far side of the apex, the nearest point is the zone centre.
    sector.GetNearestPoint(0.0f, 5000.0f, fNX, fNY, false);  // opposite side: the centre
    EXPECT_NEAR(fNX, 0.0f, 0.05);
    EXPECT_NEAR(fNY, 0.0f, 0.05);
    sector.GetNearestPoint(0.0f, -4000.0f, fNX, fNY, false);  // beyond the arc
    EXPECT_NEAR(fNX, 0.0f, 0.05);
    EXPECT_NEAR(fNY, -3000.0f, 0.05);
    sector.GetNearestPoint(10.0f, -20.0f, fNX, fNY, false);  // inside: itself
    EXPECT_FLOAT_EQ(fNX, 10.0f);
    EXPECT_FLOAT_EQ(fNY, -20.0f);
    // Due east, 1000 m: the nearest point lies on the edge at 135 degrees.
    sector.GetNearestPoint(1000.0f, 0.0f, fNX, fNY, false);
    EXPECT_NEAR(fNX, 500.0f, 0.1);
    EXPECT_NEAR(fNY, -500.0f, 0.1);

    const ObsZone keyhole =
        Zone(AbstractObsZone::tPoint, 0.0f, 3000.0f, c_fPi / 4, 500.0f, c_fPi, AbstractObsZone::dSymmetric);
    keyhole.GetNearestPoint(0.0f, 800.0f, fNX, fNY, false);  // the inner circle
    EXPECT_NEAR(fNX, 0.0f, 0.05);
    EXPECT_NEAR(fNY, 500.0f, 0.05);

    const ObsZone start(AbstractObsZone::tStart);
    // With the flag true, the start is treated as a line along y = 0. The point projects onto it
    // and is clamped to ±R1, so x = 5000 becomes 3000.
    start.GetNearestPoint(5000.0f, 200.0f, fNX, fNY, true);  // along the line, clamped
    EXPECT_NEAR(fNX, 3000.0f, 0.05);
    EXPECT_NEAR(fNY, 0.0f, 0.05);
    start.GetNearestPoint(-1000.0f, 200.0f, fNX, fNY, true);
    EXPECT_NEAR(fNX, -1000.0f, 0.05);
    EXPECT_NEAR(fNY, 0.0f, 0.05);

    // A zero-length segment returns its start. Projections past an end are clamped to that end, so
    // (15, 5) maps to x = 10.
    AbstractObsZone::GetNearestPointOnLine(0, 0, 0, 0, 5, 5, fNX, fNY);
    EXPECT_FLOAT_EQ(fNX, 0.0f);
    EXPECT_FLOAT_EQ(fNY, 0.0f);
    AbstractObsZone::GetNearestPointOnLine(0, 0, 10, 0, 5, 5, fNX, fNY);
    EXPECT_FLOAT_EQ(fNX, 5.0f);
    EXPECT_FLOAT_EQ(fNY, 0.0f);
    AbstractObsZone::GetNearestPointOnLine(0, 0, 10, 0, 15, 5, fNX, fNY);
    EXPECT_FLOAT_EQ(fNX, 10.0f);

    // Geographic form: a point outside a cylinder comes back on its circle.
    const ObsZone cylinder =
        Zone(AbstractObsZone::tPoint, 0.0f, 500.0f, c_fPi, 0.0f, 0.0f, AbstractObsZone::dSymmetric);
    const float fLon0 = 0.2f, fLat0 = 0.8f;
    const common::FlatEarth fe(fLon0, fLat0);
    float fLon, fLat, fNLon, fNLat;
    fe.GetWGSFromFlat(2000.0f, 0.0f, fLon, fLat);
    cylinder.GetNearestPoint(fLon, fLat, fLon0, fLat0, fNLon, fNLat);
    float fX, fY;
    fe.GetFlatFromWGS(fNLon, fNLat, fX, fY);
    EXPECT_NEAR(fX, 500.0f, 0.5);
    EXPECT_NEAR(fY, 0.0f, 0.5);
}

TEST(ObsZoneTest, MoveAndKeepValid) {
    ObsZone z(AbstractObsZone::tPoint);  // sector opening south
    // The default point sector opens south with R1 = 3000. A move of 2000 m south fits. A move
    // north with the check active is refused, leaving the previous move in place.
    z.SetMoveDistanceRadial(2000.0f, c_fPi, false);
    EXPECT_TRUE(z.IsMoved());
    z.SetMoveDistanceRadial(2000.0f, 0.0f, false);  // north: outside, refused
    EXPECT_FLOAT_EQ(z.GetMoveRadial(), c_fPi);
    // The north offset is cos(pi) * 2000 = -2000 and the east offset is sin(pi) * 2000, about 0.
    EXPECT_NEAR(z.GetMoveNorth(), -2000.0f, 1e-2);
    EXPECT_NEAR(z.GetMoveEast(), 0.0f, 1e-2);

    // Still fits after a small turn.
    z.SetA21(0.1f, false);
    EXPECT_FLOAT_EQ(z.GetMoveRadial(), c_fPi);
    EXPECT_FLOAT_EQ(z.GetMoveRadius(), 2000.0f);
    // Fits only after turning to the new sector angle.
    z.SetA21(c_fPi / 2, false);
    EXPECT_NEAR(z.GetMoveRadial(), 3 * c_fPi / 2, 1e-5);
    EXPECT_FLOAT_EQ(z.GetMoveRadius(), 2000.0f);
    // Fits nowhere.
    z.SetMoveDistanceRadial(3500.0f, 3 * c_fPi / 2, true);
    z.SetA21(0.0f, false);
    EXPECT_FALSE(z.IsMoved());
    EXPECT_NEAR(z.GetMoveRadial(), c_fPi, 1e-5);
    // The first orientation keeps the move as it is.
    z.SetMoveDistanceRadial(3500.0f, 0.0f, true);
    // When SetA21 is passed true, the 3500 m move is kept without being checked.
    z.SetA21(1.0f, true);
    EXPECT_FLOAT_EQ(z.GetMoveRadius(), 3500.0f);

    z.SetR1(4000.0f);
    EXPECT_FALSE(z.IsMoved());

    // A radius of exactly 1 m still counts as not moved, while 1.01 m counts as moved.
    z.SetMoveRadius(1.0f);
    EXPECT_FALSE(z.IsMoved());
    z.SetMoveRadius(1.01f);
    EXPECT_TRUE(z.IsMoved());

    // MoveInside: a target outside goes to the boundary; a keyhole centre stays.
    ObsZone c = Zone(AbstractObsZone::tPoint, 0.0f, 500.0f, c_fPi, 0.0f, 0.0f, AbstractObsZone::dSymmetric);
    // 800 m lies outside the 500 m cylinder. MoveInside pulls it back to the boundary along the
    // same radial.
    c.SetMoveDistanceRadial(800.0f, c_fPi / 2, true);
    c.MoveInside();
    EXPECT_NEAR(c.GetMoveRadius(), 500.0f, 0.05);
    EXPECT_NEAR(c.GetMoveRadial(), c_fPi / 2, 1e-4);
    ObsZone k =
        Zone(AbstractObsZone::tPoint, 0.0f, 3000.0f, c_fPi / 4, 500.0f, c_fPi, AbstractObsZone::dSymmetric);
    // A zero move in a keyhole already lies inside, so it stays at zero.
    k.MoveInside();
    EXPECT_FLOAT_EQ(k.GetMoveRadius(), 0.0f);

    // The moved point in longitude and latitude.
    c.SetMoveDistanceRadial(400.0f, c_fPi / 2, false);
    float fLon, fLat, fX, fY;
    // Converts the 400 m east move into longitude and latitude around the given centre. The result
    // is checked by converting it back to flat coordinates.
    c.GetMovedPoint(0.2f, 0.8f, fLon, fLat);
    common::FlatEarth(0.2f, 0.8f).GetFlatFromWGS(fLon, fLat, fX, fY);
    EXPECT_NEAR(fX, 400.0f, 0.5);
    EXPECT_NEAR(fY, 0.0f, 0.5);
}

TEST(ObsZoneTest, EqualityAndCopy) {
    ObsZone a(AbstractObsZone::tPoint), b(AbstractObsZone::tPoint);
    EXPECT_TRUE(a == b);
    b.SetDirection(AbstractObsZone::dNext);
    EXPECT_FALSE(a == b);
    b = a;
    // A difference of 5e-6 in R1 is within the equality tolerance, so the zones still compare
    // equal.
    b.SetR1(3000.0f + 5e-6f);
    EXPECT_TRUE(a == b);

    // A copy takes the line flag as the source reports it.
    ObsZone p(AbstractObsZone::tPoint);
    p.SetLine(true);
    const ObsZone q(p);
    EXPECT_EQ(q.GetRecord().m_bLine, 0);
    ObsZone r;
    r = p;
    EXPECT_EQ(r.GetRecord().m_bLine, 0);
}

std::vector<uint8_t> Written(const ObsZone& z) {
    // Four spare bytes mean Write is not limited by the buffer. GetPos then shows the exact record
    // size.
    std::vector<uint8_t> v(ObsZone::c_uiRecordSize + 4);
    file::MemoryFile f(v.data(), static_cast<uint32_t>(v.size()));
    EXPECT_TRUE(z.Write(f));
    EXPECT_EQ(f.GetPos(), ObsZone::c_uiRecordSize);
    v.resize(ObsZone::c_uiRecordSize);
    return v;
}

bool ReadInto(const std::vector<uint8_t>& rec, ObsZone& z) {
    std::vector<uint8_t> mem(rec.size() + 1);
    file::MemoryFile f(mem.data(), static_cast<uint32_t>(mem.size()));
    f.Write(rec.data(), static_cast<uint32_t>(rec.size()));
    // Rewinds so Read starts at the first record byte written just above.
    f.Seek(0);
    return z.Read(f);
}

void PutF32(std::vector<uint8_t>& v, size_t uiPos, float f) {
    // Copies the float's four bytes at uiPos in native representation, matching how the test reads
    // the record's fields.
    memcpy(v.data() + uiPos, &f, 4);
}

TEST(ObsZoneTest, RecordLayoutAndRoundTrip) {
    ObsZone z = Zone(AbstractObsZone::tFinish, 1.25f, 2500.0f, c_fPi / 2, 0.0f, 0.0f,
                     AbstractObsZone::dPrevious);
    z.SetMoveDistanceRadial(100.0f, 2.0f, true);
    const std::vector<uint8_t> v = Written(z);
    // Version 2 layout as checked here: version at 0, direction at 2, type at 4, then floats A21
    // at 6 and R1 at 10. A1, R2 and A2 follow at 14, 18 and 22. Byte 26 is 1, the move radial and
    // radius sit at 27 and 31, and the line byte is at 35.
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[2], AbstractObsZone::dPrevious);
    EXPECT_EQ(v[4], AbstractObsZone::tFinish);
    float f;
    memcpy(&f, v.data() + 6, 4);
    EXPECT_FLOAT_EQ(f, 1.25f);
    memcpy(&f, v.data() + 10, 4);
    EXPECT_FLOAT_EQ(f, 2500.0f);
    EXPECT_EQ(v[26], 1);
    memcpy(&f, v.data() + 27, 4);
    EXPECT_FLOAT_EQ(f, 2.0f);
    memcpy(&f, v.data() + 31, 4);
    EXPECT_FLOAT_EQ(f, 100.0f);
    EXPECT_EQ(v[35], 1);

    ObsZone r;
    ASSERT_TRUE(ReadInto(v, r));
    EXPECT_TRUE(r == z);
    EXPECT_TRUE(r.IsLine());
}

TEST(ObsZoneTest, Version1DerivesLineFlag) {
    const struct {
        AbstractObsZone::Type eType;
        float fA1, fA2;
        bool bLine;
    } aCase[] = {{AbstractObsZone::tStart, c_fPi / 2, 0.0f, true},
                 {AbstractObsZone::tStart, c_fPi / 4, 0.0f, false},
                 {AbstractObsZone::tFinish, c_fPi / 2, 0.0f, true},
                 {AbstractObsZone::tFinish, c_fPi / 2, 0.5f, false},
                 {AbstractObsZone::tPoint, c_fPi / 2, 0.0f, false}};
    for (const auto& c : aCase) {
        ObsZone z(c.eType);
        z.SetA1(c.fA1);
        z.SetA2(c.fA2);
        // The stored line flag is set to the opposite of the expected value, so the result must
        // come from the version 1 rule and not from the record.
        z.SetLine(!c.bLine);
        std::vector<uint8_t> v = Written(z);
        // Marking the record as version 1 and dropping byte 35 gives the shorter record. The line
        // flag is then true only for starts and finishes with A1 = pi/2 and A2 = 0.
        v[0] = 1;
        v.resize(35);
        ObsZone r;
        ASSERT_TRUE(ReadInto(v, r));
        EXPECT_EQ(r.IsLine(), c.bLine) << c.eType << " " << c.fA1;
    }
}

TEST(ObsZoneTest, BadRecordsLeaveZoneUnchanged) {
    const ObsZone good = Zone(AbstractObsZone::tPoint, 0.5f, 2000.0f, c_fPi / 4, 0.0f, 0.0f,
                              AbstractObsZone::dSymmetric);
    const std::vector<uint8_t> v = Written(good);
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    const float fInf = std::numeric_limits<float>::infinity();
    const struct {
        const char* pcWhat;
        size_t uiPos;  // 0: the version byte
        float fValue;
        int iByte;     // >= 0: the byte at uiPos instead of a float
    } aCase[] = {
        {"version 0", 0, 0, 0},          {"version 3", 0, 0, 3},
        {"direction 5", 2, 0, 5},        {"type 3", 4, 0, 3},
        {"negative R1", 10, -1.0f, -1},  {"negative R2", 18, -0.5f, -1},
        {"NaN A21", 6, fNaN, -1},        {"infinite R1", 10, fInf, -1},
        {"A1 above pi", 14, 3.2f, -1},   {"A2 below 0", 22, -0.01f, -1},
        {"NaN move radius", 31, fNaN, -1},
    };
    // Each case corrupts one field of a valid record. Read must fail and leave the finish zone
    // equal to its earlier copy.
    for (const auto& c : aCase) {
        std::vector<uint8_t> bad = v;
        if (c.iByte >= 0) {
            bad[c.uiPos] = static_cast<uint8_t>(c.iByte);
        } else {
            PutF32(bad, c.uiPos, c.fValue);
        }
        ObsZone z(AbstractObsZone::tFinish);
        const ObsZone before = z;
        EXPECT_FALSE(ReadInto(bad, z)) << c.pcWhat;
        EXPECT_TRUE(z == before) << c.pcWhat;
    }
    // Cut short.
    for (size_t n : {size_t(1), size_t(20), size_t(35)}) {
        std::vector<uint8_t> cut(v.begin(), v.begin() + static_cast<long>(n));
        ObsZone z(AbstractObsZone::tFinish);
        const ObsZone before = z;
        EXPECT_FALSE(ReadInto(cut, z)) << n;
        EXPECT_TRUE(z == before) << n;
    }
    // Angles of exactly pi (within the tolerance) are accepted.
    std::vector<uint8_t> edge = v;
    // pi rounded to float, and pi plus 5e-6, both pass the range check for A1 and A2.
    PutF32(edge, 14, 3.1415927f);
    PutF32(edge, 22, 3.1415927f + 5e-6f);
    ObsZone z;
    EXPECT_TRUE(ReadInto(edge, z));
}

}  // namespace
