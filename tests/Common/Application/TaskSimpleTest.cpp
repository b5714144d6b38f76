/*
 * Tests data::TaskSimple, a fixed array of c_iSlots turnpoint slots, each with its own observation
 * zone. Slot 0 holds the take-off and slot 1 the start; with n turnpoints in slots 2..n+1, the
 * finish sits at n+2 and the landing at n+3. The helpers lay points out in metres on one flat
 * projection, so each test can state its geometry in plain east and north offsets. The tests cover
 * a new task's defaults, insert and remove with their bounds and the navigate index, leg
 * distances, task types, reversal, and zone orientation. They also cover the consistency check and
 * the byte image, with its offsets and its rejection of damaged input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Application/TaskSimple.h"
#include "Common/Map/FlatEarth.h"

namespace {

using data::AbstractObsZone;
using data::TaskSimple;

const float c_fPi = 3.14159265f;
// One projection shared by every helper, so all metre offsets in the tests are relative to the
// same reference position.
const common::FlatEarth c_fe(0.2f, 0.8f);

// Slot byInd at fEast, fNorth metres from the reference position.
void Place(TaskSimple& t, uint8_t byInd, float fEast, float fNorth, const char* pcName) {
    float fLon, fLat;
    c_fe.GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    // SetTp overwrites the slot in place and shifts nothing; every point gets an elevation of 100
    // m.
    t.SetTp(byInd, fLon, fLat, 100.0f, pcName);
}

bool Insert(TaskSimple& t, uint8_t byInd, float fEast, float fNorth, const char* pcName) {
    float fLon, fLat;
    c_fe.GetWGSFromFlat(fEast, fNorth, fLon, fLat);
    // Unlike Place, InsertTp shifts the following slots up by one and returns false when the slot
    // is refused.
    return t.InsertTp(byInd, fLon, fLat, 100.0f, pcName);
}

std::vector<std::string> Names(const TaskSimple& t) {
    std::vector<std::string> v;
    // Covers all slots, including unused ones that read "NO_NAME", so comparing two results checks
    // the whole array.
    for (int i = 0; i < TaskSimple::c_iSlots; ++i) {
        v.emplace_back(t.GetTp(static_cast<uint8_t>(i)).GetName());
    }
    return v;
}

std::vector<int> ZoneTypes(const TaskSimple& t) {
    std::vector<int> v;
    for (int i = 0; i < TaskSimple::c_iSlots; ++i) {
        v.push_back(t.GetZone(static_cast<uint8_t>(i)).GetType());
    }
    return v;
}

// Take-off T, start S, n turnpoints P1.., finish F, landing L.
TaskSimple Task(int n) {
    TaskSimple t;
    for (int i = 0; i < n; ++i) {
        const std::string s = "P" + std::to_string(i + 1);
        // Inserting at 2+i appends after the previous turnpoint and pushes the finish zone one
        // slot further, so P1..Pn end up 1 km apart along the east axis.
        EXPECT_TRUE(Insert(t, static_cast<uint8_t>(2 + i), 1000.0f * (i + 1), 0.0f, s.c_str()));
    }
    // These run after the inserts because Place does not shift anything: the finish and landing
    // slots are known only once all n turnpoints are in. T and L lie 5 km south of S, and F lies
    // 500 m north of S.
    Place(t, 0, 0, -5000, "T");
    Place(t, 1, 0, 0, "S");
    Place(t, static_cast<uint8_t>(n + 2), 0, 500, "F");
    Place(t, static_cast<uint8_t>(n + 3), 0, -5000, "L");
    return t;
}

TEST(TaskSimpleTest, NewTask) {
    const TaskSimple t;
    EXPECT_EQ(t.GetNrOfTpUsed(), 0);
    // With no turnpoints the finish directly follows the start, so its zone sits in slot 2 and
    // navigation begins at the start.
    EXPECT_EQ(t.GetNavigateTp(), 1);
    EXPECT_EQ(t.GetDeclaraionDate().GetInternal(), common::JulianDay::Create(2014, 8, 14));
    EXPECT_EQ(t.GetDeclaraionTime(), 0u);
    EXPECT_EQ(t.GetZone(1).GetType(), AbstractObsZone::tStart);
    EXPECT_TRUE(t.GetZone(1).IsLine());
    // A new task starts with a start line of R1 3000 and a finish line of R1 1000; every other
    // slot gets a point zone.
    EXPECT_FLOAT_EQ(t.GetZone(1).GetR1(), 3000.0f);
    EXPECT_EQ(t.GetZone(2).GetType(), AbstractObsZone::tFinish);
    EXPECT_TRUE(t.GetZone(2).IsLine());
    EXPECT_FLOAT_EQ(t.GetZone(2).GetR1(), 1000.0f);
    for (int i = 0; i < TaskSimple::c_iSlots; ++i) {
        EXPECT_STREQ(t.GetTp(static_cast<uint8_t>(i)).GetName(), "NO_NAME");
        if (i != 1 && i != 2) {
            EXPECT_EQ(t.GetZone(static_cast<uint8_t>(i)).GetType(), AbstractObsZone::tPoint);
        }
    }
    EXPECT_STREQ(t.GetTp(17).GetName(), "NO_NAME");  // wraps modulo 16
    // Comparing addresses shows that slot 17 is the same zone object as slot 1, not an equal copy.
    EXPECT_EQ(&t.GetZone(17), &t.GetZone(1));
    EXPECT_TRUE(t.IsConsistent());
}

TEST(TaskSimpleTest, SetTpCutsTheName) {
    TaskSimple t;
    t.SetTp(3, 0.1f, 0.2f, 300.0f, "ABCDEFGHIJKLMNOP");
    // The 16-character name is kept as its first 11 characters, which fit the 12-byte name field
    // of the image.
    EXPECT_STREQ(t.GetTp(3).GetName(), "ABCDEFGHIJK");
    EXPECT_FLOAT_EQ(t.GetTp(3).GetLongitude(), 0.1f);
    EXPECT_FLOAT_EQ(t.GetTp(3).GetLatitude(), 0.2f);
    EXPECT_FLOAT_EQ(t.GetTp(3).GetElevation(), 300.0f);
}

TEST(TaskSimpleTest, Insert) {
    TaskSimple t;
    ASSERT_TRUE(Insert(t, 2, 1000, 0, "A"));
    EXPECT_EQ(t.GetNrOfTpUsed(), 1);
    EXPECT_EQ(t.GetNavigateTp(), 1);
    EXPECT_STREQ(t.GetTp(2).GetName(), "A");
    EXPECT_EQ(t.GetZone(2).GetType(), AbstractObsZone::tPoint);
    // Inserting at slot 2 on a new task moves the finish zone from 2 to 3.
    EXPECT_EQ(t.GetZone(3).GetType(), AbstractObsZone::tFinish);  // finish moved to 3
    EXPECT_EQ(t.GetZone(1).GetType(), AbstractObsZone::tStart);

    ASSERT_TRUE(Insert(t, 1, 0, 0, "B"));  // allowed; the navigate index follows
    EXPECT_EQ(t.GetNavigateTp(), 2);
    EXPECT_EQ(t.GetNrOfTpUsed(), 2);
    // Inserting before the start shifts the start zone into slot 2, and the navigate index follows
    // it from 1 to 2.
    EXPECT_EQ(t.GetZone(2).GetType(), AbstractObsZone::tStart);

    // Refused slots change nothing.
    const std::vector<std::string> vBefore = Names(t);
    // With n = 2 the landing is in slot 5, so 6 lies past it, 0 is the take-off, and 16 and 200
    // lie beyond the array.
    for (uint8_t by : {uint8_t(0), uint8_t(6), uint8_t(16), uint8_t(200)}) {
        EXPECT_FALSE(Insert(t, by, 0, 0, "X")) << int(by);
        EXPECT_EQ(t.GetNrOfTpUsed(), 2);
        EXPECT_EQ(t.GetNavigateTp(), 2);
        EXPECT_EQ(Names(t), vBefore);
    }
    EXPECT_TRUE(Insert(t, 5, 0, 0, "Y"));  // n + 3: in front of the landing
}

TEST(TaskSimpleTest, ThirteenthInsertIsRefused) {
    // Twelve turnpoints fill all 16 slots: T, S, P1..P12 in slots 2..13, F in 14 and L in 15.
    TaskSimple t = Task(12);
    EXPECT_EQ(t.GetNrOfTpUsed(), 12);
    EXPECT_STREQ(t.GetTp(14).GetName(), "F");
    EXPECT_STREQ(t.GetTp(15).GetName(), "L");
    const std::vector<std::string> vBefore = Names(t);
    EXPECT_FALSE(Insert(t, 2, 0, 0, "X"));
    EXPECT_EQ(Names(t), vBefore);
    EXPECT_EQ(t.GetNrOfTpUsed(), 12);
    data::TurnpointSimple tp;
    // The overload that takes a TurnpointSimple pointer refuses in the same way once the array is
    // full.
    EXPECT_FALSE(t.InsertTp(3, &tp));
}

TEST(TaskSimpleTest, Remove) {
    TaskSimple t = Task(2);
    EXPECT_EQ(Names(t)[4], "F");
    // Task(2) holds T S P1 P2 F L in slots 0..5. Removing P2 from slot 3 moves F into 3 and L into
    // 4, and the count drops to 1.
    ASSERT_TRUE(t.RemoveTp(3));
    EXPECT_EQ(t.GetNrOfTpUsed(), 1);
    EXPECT_STREQ(t.GetTp(3).GetName(), "F");
    EXPECT_EQ(t.GetZone(3).GetType(), AbstractObsZone::tFinish);
    EXPECT_STREQ(t.GetTp(4).GetName(), "L");
    EXPECT_STREQ(t.GetTp(15).GetName(), "NO_NAME");

    // Start, finish and landing are cleared; the count stays.
    t.GetZone(1).SetR1(5000.0f);
    // Removing the start restores the default start zone: R1 returns to 3000 even though 5000 was
    // set just before.
    ASSERT_TRUE(t.RemoveTp(1));
    EXPECT_STREQ(t.GetTp(1).GetName(), "NO_NAME");
    EXPECT_EQ(t.GetZone(1).GetType(), AbstractObsZone::tStart);
    EXPECT_FLOAT_EQ(t.GetZone(1).GetR1(), 3000.0f);
    ASSERT_TRUE(t.RemoveTp(3));
    EXPECT_STREQ(t.GetTp(3).GetName(), "NO_NAME");
    EXPECT_EQ(t.GetZone(3).GetType(), AbstractObsZone::tFinish);
    ASSERT_TRUE(t.RemoveTp(4));
    EXPECT_STREQ(t.GetTp(4).GetName(), "NO_NAME");
    ASSERT_TRUE(t.RemoveTp(0));
    // Removing take-off, start, finish and landing clears those slots but leaves the turnpoint
    // count at 1.
    EXPECT_EQ(t.GetNrOfTpUsed(), 1);

    // Free slots and slots beyond the array are refused.
    for (uint8_t by : {uint8_t(5), uint8_t(15), uint8_t(16), uint8_t(255)}) {
        // With one turnpoint the landing is in slot 4, so slot 5 and above are free.
        EXPECT_FALSE(t.RemoveTp(by)) << int(by);
        EXPECT_EQ(t.GetNrOfTpUsed(), 1);
    }
}

TEST(TaskSimpleTest, RemoveFollowsNavigateIndex) {
    TaskSimple t = Task(3);  // P1..P3 in slots 2..4
    // The navigate index points at P2 in slot 3.
    t.SetNavigateTp(3);
    // P1 sits before the navigate index, so the index drops to 2 and still names P2.
    ASSERT_TRUE(t.RemoveTp(2));  // before the navigate index
    EXPECT_EQ(t.GetNavigateTp(), 2);
    EXPECT_STREQ(t.GetTp(2).GetName(), "P2");
    // Slot 3 now holds P3, which lies after the index, so the index stays at 2.
    ASSERT_TRUE(t.RemoveTp(3));  // after it
    EXPECT_EQ(t.GetNavigateTp(), 2);
    EXPECT_STREQ(t.GetTp(2).GetName(), "P2");
    EXPECT_STREQ(t.GetTp(3).GetName(), "F");
}

TEST(TaskSimpleTest, LegDistance) {
    TaskSimple t = Task(1);  // S (0, 0), P1 (1000, 0)
    float fBrg, fDist;
    // Index 0 yields a bearing and distance of zero, even though T and S lie 5 km apart.
    t.GetLegDistance(0, fBrg, fDist);
    EXPECT_FLOAT_EQ(fBrg, 0.0f);
    EXPECT_FLOAT_EQ(fDist, 0.0f);
    t.GetLegDistance(2, fBrg, fDist);
    EXPECT_NEAR(fDist, 1000.0f, 2.0f);
    // Leg 2 runs from S to P1, 1000 m due east, which gives a bearing of π/2 radians measured
    // clockwise from north.
    EXPECT_NEAR(fBrg, c_fPi / 2, 1e-3);
}

// A task with two turnpoints and the given corners in kilometres.
TaskSimple Triangle(float fSX, float fSY, float fBX, float fBY, float fCX, float fCY, float fFX, float fFY) {
    // Arguments are in kilometres. The two inserts put the finish in slot 4, and the take-off and
    // landing stay unnamed.
    TaskSimple t;
    EXPECT_TRUE(Insert(t, 2, fBX * 1000, fBY * 1000, "B"));
    EXPECT_TRUE(Insert(t, 3, fCX * 1000, fCY * 1000, "C"));
    Place(t, 1, fSX * 1000, fSY * 1000, "S");
    Place(t, 4, fFX * 1000, fFY * 1000, "F");
    return t;
}

TEST(TaskSimpleTest, TaskTypes) {
    float fTotal;
    // 100 km legs, start and finish 500 m apart.
    EXPECT_EQ(Triangle(0, 0, 100, 0, 50, 86.6f, 0, 0.5f).GetTaskType(fTotal), data::ttFAITriangle);
    EXPECT_NEAR(fTotal, 300000.0f, 3000.0f);
    // Start and finish just over 1000 m apart.
    EXPECT_EQ(Triangle(0, 0, 100, 0, 50, 86.6f, 0, 1.01f).GetTaskType(fTotal), data::ttTriangle);
    EXPECT_EQ(Triangle(0, 0, 100, 0, 50, 86.6f, 0, 0.99f).GetTaskType(fTotal), data::ttFAITriangle);
    // 200, 60, 140 km: 60 is below 28 % of 400.
    EXPECT_EQ(Triangle(0, 0, 200, 0, 140, 0, 0, 0).GetTaskType(fTotal), data::ttTriangle);
    // 600 km: 200 km legs qualify, a 300 km leg (50 %) does not.
    EXPECT_EQ(Triangle(0, 0, 200, 0, 100, 173.2f, 0, 0).GetTaskType(fTotal), data::ttFAITriangle);
    EXPECT_GT(fTotal, 500000.0f);
    EXPECT_EQ(Triangle(0, 0, 300, 0, 150, 0, 0, 0).GetTaskType(fTotal), data::ttTriangle);

    TaskSimple t;
    // An empty task is not valid, while a start and finish 20 km apart with no turnpoint makes a
    // general task.
    EXPECT_EQ(t.GetTaskType(fTotal), data::ttNotValid);
    Place(t, 1, 0, 0, "S");
    Place(t, 2, 0, 20000, "F");
    EXPECT_EQ(t.GetTaskType(fTotal), data::ttGeneral);  // no turnpoint
    // Task(1) returns to near its start, so it is out and return; the three turnpoints of Task(3)
    // lie on a line and make a general task.
    EXPECT_EQ(Task(1).GetTaskType(fTotal), data::ttOutAndReturn);
    EXPECT_EQ(Task(3).GetTaskType(fTotal), data::ttGeneral);
}

TEST(TaskSimpleTest, Reverse) {
    const struct {
        int n;
        std::vector<std::string> vNames;
    } aCase[] = {{0, {"L", "F", "S", "T"}},
                 {1, {"L", "F", "P1", "S", "T"}},
                 {2, {"L", "F", "P2", "P1", "S", "T"}}};
    for (const auto& c : aCase) {
        for (bool bZones : {false, true}) {
            TaskSimple t = Task(c.n);
            t.SetNavigateTp(2);
            const std::vector<int> vTypes = ZoneTypes(t);
            // Reverse mirrors the used slots 0..n+3, so the landing moves to slot 0 and the
            // take-off to slot n+3. The navigate index keeps its number.
            t.Reverse(bZones);
            std::vector<std::string> v = Names(t);
            // Cuts off the unused "NO_NAME" slots beyond the task.
            v.resize(c.vNames.size());
            EXPECT_EQ(v, c.vNames) << c.n;
            EXPECT_EQ(t.GetNavigateTp(), 2);
            const std::vector<int> vAfter = ZoneTypes(t);
            // With bZones, slot 1 receives the finish zone and slot n+2 the start zone; without
            // it, each slot keeps its zone type.
            if (bZones) {
                EXPECT_EQ(vAfter[1], AbstractObsZone::tFinish) << c.n;
                EXPECT_EQ(vAfter[c.n + 2], AbstractObsZone::tStart) << c.n;
            } else {
                EXPECT_EQ(vAfter, vTypes) << c.n;
            }
        }
    }
}

TEST(TaskSimpleTest, ZoneOrientations) {
    TaskSimple t;
    // The layout is S at the origin, B 10 km north of it, and F 10 km east of B.
    ASSERT_TRUE(Insert(t, 2, 0, 10000, "B"));  // north of the start
    Place(t, 0, 0, -5000, "T");
    Place(t, 1, 0, 0, "S");
    Place(t, 3, 10000, 10000, "F");  // east of B
    Place(t, 4, 10000, 10000, "L");
    t.CalculateZoneOrientations();
    EXPECT_NEAR(t.GetZone(1).GetA21(), 0.0f, 1e-2);             // start: toward B
    // B lies between the bearing back to S (south, π) and the bearing out to F (east, π/2); their
    // bisector is 3π/4.
    EXPECT_NEAR(t.GetZone(2).GetA21(), 3 * c_fPi / 4, 1e-2);    // bisector of south and east
    // The finish faces back toward B, which lies due west (3π/2).
    EXPECT_NEAR(t.GetZone(3).GetA21(), 3 * c_fPi / 2, 1e-2);    // finish: back toward B
    EXPECT_TRUE(t.GetZone(1).IsLine());
    EXPECT_TRUE(t.GetZone(3).IsLine());
    EXPECT_FALSE(t.GetZone(2).IsLine());

    // Fixed zones keep their direction; dStart points at the start; a start
    // zone that is a sector is no line.
    t.GetZone(2).SetDirection(AbstractObsZone::dFixed);
    t.GetZone(2).SetA21(1.0f, true);
    t.GetZone(3).SetDirection(AbstractObsZone::dStart);
    t.GetZone(1).SetA1(c_fPi / 4);
    t.CalculateZoneOrientations();
    EXPECT_FLOAT_EQ(t.GetZone(2).GetA21(), 1.0f);
    // From F at (10 km, 10 km), the start lies to the south-west, at 5π/4.
    EXPECT_NEAR(t.GetZone(3).GetA21(), 5 * c_fPi / 4, 1e-2);
    EXPECT_FALSE(t.GetZone(1).IsLine());
}

TEST(TaskSimpleTest, Consistency) {
    TaskSimple t = Task(2);
    EXPECT_TRUE(t.IsConsistent());
    // Task(2) uses slots up to the landing at 5, so 5 is the highest navigate index accepted.
    t.SetNavigateTp(5);
    EXPECT_TRUE(t.IsConsistent());
    t.SetNavigateTp(6);
    EXPECT_FALSE(t.IsConsistent());
    t.SetNavigateTp(-1);
    EXPECT_FALSE(t.IsConsistent());
    t.SetNavigateTp(1);
    // A negative radius fails the check even in slot 9, which lies beyond the task, so every slot
    // is checked.
    t.GetZone(9).SetR1(-5.0f);
    EXPECT_FALSE(t.IsConsistent());
}

std::vector<uint8_t> Image(const TaskSimple& t) {
    // The buffer is c_uiImageSize bytes long and prefilled with 0xAA; EncodeImage writes into it.
    std::vector<uint8_t> v(TaskSimple::c_uiImageSize, 0xAA);
    t.EncodeImage(v.data());
    return v;
}

TEST(TaskSimpleTest, ImageLayoutAndRoundTrip) {
    TaskSimple t = Task(2);
    t.SetNavigateTp(3);
    t.SetDeclaration(common::JulianDay(2024, 7, 1), 36000);
    t.GetZone(3).SetMoveDistanceRadial(500.0f, 1.0f, true);
    const std::vector<uint8_t> v = Image(t);

    float f;
    // The image starts with 16 turnpoint records of 24 bytes each: the latitude is at record
    // offset 0 and the 12-byte name at offset 12.
    memcpy(&f, v.data() + 24 + 12 * 0, 4);  // slot 1 latitude
    EXPECT_FLOAT_EQ(f, t.GetTp(1).GetLatitude());
    EXPECT_EQ(memcmp(v.data() + 24 * 2 + 12, "P1", 3), 0);
    // Zone records of 36 bytes follow from byte 384 (16 × 24), so zone 3 starts at 384 + 108 =
    // 492.
    const size_t uiZone3 = 384 + 36 * 3;
    EXPECT_EQ(v[uiZone3 + 0] | v[uiZone3 + 1] | v[uiZone3 + 2] | v[uiZone3 + 3], 0);  // type word
    memcpy(&f, v.data() + uiZone3 + 8, 4);
    EXPECT_FLOAT_EQ(f, 3000.0f);  // R1
    EXPECT_EQ(v[uiZone3 + 25], AbstractObsZone::tPoint);
    memcpy(&f, v.data() + uiZone3 + 32, 4);
    EXPECT_FLOAT_EQ(f, 500.0f);  // move radius
    // After the 16 zones (384 + 576 = 960) come the little-endian count (960) and navigate index
    // (962) as 16-bit values, then the declaration date (964) and time (968) as 32-bit values.
    EXPECT_EQ(v[960] | (v[961] << 8), 2);
    EXPECT_EQ(v[962] | (v[963] << 8), 3);
    EXPECT_EQ(static_cast<uint32_t>(v[964] | (v[965] << 8) | (v[966] << 16) | (v[967] << 24)),
              common::JulianDay::Create(2024, 7, 1));
    EXPECT_EQ(static_cast<uint32_t>(v[968] | (v[969] << 8) | (v[970] << 16) | (v[971] << 24)), 36000u);

    TaskSimple r;
    // Decoding restores names, count, navigate index, declaration and every zone, and re-encoding
    // gives the same bytes.
    ASSERT_TRUE(r.DecodeImage(v.data()));
    EXPECT_EQ(Names(r), Names(t));
    EXPECT_EQ(r.GetNrOfTpUsed(), 2);
    EXPECT_EQ(r.GetNavigateTp(), 3);
    EXPECT_EQ(r.GetDeclaraionDate(), common::JulianDay(2024, 7, 1));
    EXPECT_EQ(r.GetDeclaraionTime(), 36000u);
    for (int i = 0; i < TaskSimple::c_iSlots; ++i) {
        EXPECT_TRUE(r.GetZone(static_cast<uint8_t>(i)) == t.GetZone(static_cast<uint8_t>(i))) << i;
    }
    EXPECT_EQ(Image(r), v);
}

TEST(TaskSimpleTest, DamagedImagesGiveANewTask) {
    const std::vector<uint8_t> good = Image(Task(2));
    const struct {
        const char* pcWhat;
        size_t uiPos;
        std::vector<uint8_t> vBytes;
    } aCase[] = {
        {"count 13", 960, {13, 0}},
        {"navigate index 20", 962, {20, 0}},
        {"navigate index -1", 962, {0xFF, 0xFF}},
        {"negative R1", 384 + 36 * 5 + 8, {0, 0, 0x80, 0xBF}},  // -1.0f
        {"NaN A1", 384 + 36 * 2 + 12, {0, 0, 0xC0, 0x7F}},
        {"zone type 7", 384 + 36 * 4 + 25, {7}},
    };
    for (const auto& c : aCase) {
        std::vector<uint8_t> bad = good;
        // Each case overwrites a few bytes of the good image, starting at uiPos.
        std::copy(c.vBytes.begin(), c.vBytes.end(), bad.begin() + static_cast<long>(c.uiPos));
        // Starting from Task(1) shows the reset: a failed decode leaves a new task with count 0,
        // not the one turnpoint it held before.
        TaskSimple r = Task(1);
        EXPECT_FALSE(r.DecodeImage(bad.data())) << c.pcWhat;
        EXPECT_EQ(r.GetNrOfTpUsed(), 0) << c.pcWhat;
        EXPECT_EQ(r.GetNavigateTp(), 1) << c.pcWhat;
        EXPECT_STREQ(r.GetTp(2).GetName(), "NO_NAME") << c.pcWhat;
        EXPECT_TRUE(r.IsConsistent()) << c.pcWhat;
    }

    // Names without terminator are cut at their last byte.
    std::vector<uint8_t> full = good;
    // Fills the 12-byte name field of slot 2 with no terminator; decoding accepts it and keeps 11
    // characters.
    memset(full.data() + 24 * 2 + 12, 'N', 12);
    TaskSimple r;
    ASSERT_TRUE(r.DecodeImage(full.data()));
    EXPECT_EQ(std::string(r.GetTp(2).GetName()), std::string(11, 'N'));
}

}  // namespace
