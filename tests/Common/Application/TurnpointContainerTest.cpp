/*
 * Checks the waypoint container and its step-wise reader against CUP files written into the
 * internal volume folder of a fresh work folder, and against the fixed-size record that holds its
 * user points. Load takes a name list ended by nullptr, a flag that asks for the task count, and a
 * flag that, when true, reads to the end inside the call. When that flag is false the container
 * stays in sLoading, and UpdateLoad must be called until IsReady. The tests cover files with and
 * without a header, the related-tasks end marker, duplicates, limits, sorting, user points with
 * markers, and writing a CUP file back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Application/TurnpointContainer.h"
#include "Common/CRC/CRC32.h"
#include "Common/Fat/File.h"
#include "Common/File/MemoryFile.h"
#include "Common/Map/FlatEarth.h"
#include "Common/MathEx.h"
#include "support/TempWorkDir.h"

namespace {

using data::ConTurnpoint;
using data::Turnpoint;
using data::TurnpointContainer;

// The header in the classic column order, name first. Loads skip it, so the checksums below are
// taken over the text that follows it.
const char c_acHeader[] = "name,code,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n";

// Binary mode keeps the line ends exactly as given. The checksum tests compare against the very
// bytes written here, so a text-mode stream that rewrote line ends would break them.
void WriteInternal(const std::string& sRel, const std::string& sContent) {
    const std::filesystem::path p = std::filesystem::path("internal") / sRel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << sContent;
}

// Copies a file of the shared test data into the TP folder of the internal volume, where the
// reader looks by default ("/TP/<name>.cup").
void CopyTestData(const std::string& sName) {
    std::ifstream in(testsupport::TestData("cup/" + sName), std::ios::binary);
    ASSERT_TRUE(in.good()) << sName;
    // The whole file is read into one string and written back unchanged.
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteInternal("TP/" + sName, s);
}

// A waypoint line of the classic 11 columns: i minutes north and east of 46N 14E.
std::string Line(const std::string& sName, int i) {
    char ach[160];
    // The number i sets the minutes of both coordinates: (i / 1000) % 60 whole minutes and i %
    // 1000 thousandths. For example, i = 1234 gives 4601.234N and 01401.234E, and i = 7 gives
    // 4600.007N, 01400.007E with code "C7". Every i below 60000 therefore gets its own position.
    std::snprintf(ach, sizeof ach, "\"%s\",\"C%d\",SI,46%02d.%03dN,014%02d.%03dE,500m,1,90,800m,123.500,\"\"\n",
                  sName.c_str(), i, (i / 1000) % 60, i % 1000, (i / 1000) % 60, i % 1000);
    return ach;
}

// Returns iCount consecutive lines named prefix plus number. Points(1, 3) gives P1, P2 and P3 at
// positions 1, 2 and 3.
std::string Points(int iFirst, int iCount, const char* pcPrefix = "P") {
    std::string s;
    for (int i = iFirst; i < iFirst + iCount; ++i) {
        s += Line(pcPrefix + std::to_string(i), i);
    }
    return s;
}

// Returns the names in the order the container holds the loaded points.
std::vector<std::string> LoadedNames(const TurnpointContainer& c) {
    std::vector<std::string> v;
    for (const Turnpoint& tp : c.GetTurnpoints()) {
        v.emplace_back(tp.GetName());
    }
    return v;
}

// Every call without coordinates gives the same position, so the user points built with it differ
// only by name.
Turnpoint Named(const char* pcName, float fLon = 0.25f, float fLat = 0.8f) {
    Turnpoint tp;
    tp.Set(pcName, fLon, fLat, 300.0f);
    return tp;
}

// Returns all c_iUserCount slots, empty ones included, so a freed slot shows up as "".
std::vector<std::string> UserNames(const TurnpointContainer& c) {
    std::vector<std::string> v;
    for (int i = 0; i < TurnpointContainer::c_iUserCount; ++i) {
        v.emplace_back(c.GetUserTurnpoint(i).GetName());
    }
    return v;
}

// Each test gets its own temporary work folder, so files written by one test are never seen by
// another.
class TurnpointContainerTest : public ::testing::Test {
protected:
    testsupport::TempWorkDir m_dir;
};

TEST_F(TurnpointContainerTest, FileNames) {
    TurnpointContainer::Reader r;
    // A bare name gets the default folder and ".cup" added. A name that already starts with '/'
    // only gets the extension.
    EXPECT_STREQ(r.GetPathFileName("Alps"), "/TP/Alps.cup");
    EXPECT_STREQ(r.GetPathFileName("/data/x"), "/data/x.cup");
    r.SetPath("1:/WPT/");
    EXPECT_STREQ(r.GetPathFileName("Alps"), "1:/WPT/Alps.cup");
    // A name that does not fit is not cut into another name.
    EXPECT_STREQ(r.GetPathFileName(std::string(1100, 'a').c_str()), "");
    ConTurnpoint v;
    // The same over-long name also makes Start fail and leaves the reader idle.
    EXPECT_FALSE(r.Start(std::string(1100, 'a').c_str(), v));
    EXPECT_FALSE(r.IsReading());
}

TEST_F(TurnpointContainerTest, UpperCaseExtensionIsFound) {
    WriteInternal("TP/Alps.CUP", std::string(c_acHeader) + Points(1, 3));
    TurnpointContainer::Reader r;
    ConTurnpoint v;
    ASSERT_TRUE(r.Start("Alps", v));
    bool bOk = true;
    // Update returns true while lines remain. bOk is cleared only when a line fails, so it is
    // still true here after a clean file.
    while (r.Update(v, -1, &bOk)) {
    }
    EXPECT_EQ(v.size(), 3u);
    EXPECT_TRUE(bOk);
    EXPECT_FALSE(r.IsReading());
    EXPECT_FALSE(r.Start("Missing", v));
    EXPECT_FALSE(r.IsReading());
}

TEST_F(TurnpointContainerTest, HeaderAndFortyFiveWaypointsInThreeSteps) {
    const std::string sBody = Points(1, 45);
    WriteInternal("TP/a.cup", std::string(c_acHeader) + sBody);
    TurnpointContainer::Reader r;
    ConTurnpoint v;
    // Start only opens the file and reads the header. No point is added yet.
    ASSERT_TRUE(r.Start("a", v));
    EXPECT_TRUE(v.empty());
    bool bOk = true;
    // Each Update reads up to 20 lines. With 45 points the three steps reach 20, 40 and then 45,
    // and the last step returns false.
    EXPECT_TRUE(r.Update(v, -1, &bOk));
    EXPECT_EQ(v.size(), 20u);
    EXPECT_TRUE(r.Update(v, -1, &bOk));
    EXPECT_EQ(v.size(), 40u);
    EXPECT_FALSE(r.Update(v, -1, &bOk));
    EXPECT_EQ(v.size(), 45u);
    EXPECT_FALSE(r.IsReading());
    EXPECT_TRUE(bOk);
    // Without an end marker the position after the related tasks stays 0.
    EXPECT_EQ(r.GetAfterRelatedTaskPos(), 0);
    // The checksum covers every line behind the header.
    EXPECT_EQ(r.GetCrc(), common::CRC32::Calc(sBody.data(), static_cast<int>(sBody.size())));
    EXPECT_STREQ(v[0].GetName(), "P1");
    EXPECT_STREQ(v[44].GetName(), "P45");
}

// The points of both files are loaded in list order. The second file begins with an empty line
// instead of a header, so its first data line is still read in the classic column order and not in
// the swapped order the first file declared.
TEST_F(TurnpointContainerTest, FirstWaypointOfAFileWithoutHeaderIsKept) {
    // Read right after a file whose header reorders the columns.
    WriteInternal("TP/reordered.cup",
                  "code,name,country,lat,lon,elev,style,rwdir,rwlen,freq,desc\n\"X1\",\"SWAPPED\",SI,4601.000N,"
                  "01401.000E,500m,1,0,0m,,\"\"\n");
    WriteInternal("TP/plain.cup", "\n" + Points(1, 3));
    TurnpointContainer c;
    const char* apc[] = {"reordered", "plain", nullptr};
    ASSERT_TRUE(c.Load(apc, false, true));
    EXPECT_EQ(LoadedNames(c), (std::vector<std::string>{"SWAPPED", "P1", "P2", "P3"}));
    EXPECT_STREQ(c.GetTurnpoint(1).GetCode(), "C1");
    EXPECT_TRUE(c.IsFileLoaded(1));
}

TEST_F(TurnpointContainerTest, EndMarkerEndsTheWaypoints) {
    // The offset expected below is the byte just past the marker line, that is, the length of this
    // header, ten points and marker together.
    const std::string sHead = std::string(c_acHeader) + Points(1, 10) + "-----Related Tasks-----\n";
    WriteInternal("TP/task.cup", sHead + "\"T1\",\"P1\",\"P2\",\"P3\",\"P4\",\"P5\",\"P6\",\"P7\",\"P8\",\"P9\",\"P10\"\n" +
                                     Points(11, 5));
    TurnpointContainer c;
    const char* apc[] = {"task", nullptr};
    ASSERT_TRUE(c.Load(apc, true, true));
    EXPECT_EQ(c.GetCount(), 10);
    EXPECT_EQ(c.GetTaskFileCount(), 10);
    EXPECT_EQ(c.GetAfterRelatedTaskPos(), static_cast<int32_t>(sHead.size()));
    // The checksum runs from the end of the header through the marker line. It does not cover the
    // task line or the five points after the marker.
    const std::string sCrc = sHead.substr(std::strlen(c_acHeader));
    EXPECT_EQ(c.GetTaskFileCrc(), common::CRC32::Calc(sCrc.data(), static_cast<int>(sCrc.size())));
    // A blocking load ends in sIdle, not in the ready state of a step-wise load, so a later Load
    // is accepted again.
    EXPECT_EQ(c.GetState(), TurnpointContainer::sIdle);
}

TEST_F(TurnpointContainerTest, DuplicatesLoadOnce) {
    // The fourth line repeats P2 at position 2 and is dropped. In two.cup, P3 at 3 repeats a point
    // of one.cup and is dropped. P3 at 4 differs in position and Q3 at 3 differs in name, so both
    // are kept.
    WriteInternal("TP/one.cup", std::string(c_acHeader) + Points(1, 3) + Line("P2", 2));
    WriteInternal("TP/two.cup", std::string(c_acHeader) + Line("P3", 3) + Line("P3", 4) + Line("Q3", 3));
    TurnpointContainer c;
    const char* apc[] = {"one", "two", nullptr};
    ASSERT_TRUE(c.Load(apc, true, true));
    EXPECT_EQ(LoadedNames(c), (std::vector<std::string>{"P1", "P2", "P3", "P3", "Q3"}));
    // The task count is 3, the points kept from the first file of the list.
    EXPECT_EQ(c.GetTaskFileCount(), 3);
}

// Many repeats of position and name (names in either case, the equator from
// both sides), over two files and across reading steps: exactly the first point
// of each position and name is kept, in the order read, as a plain scan of the
// points read so far keeps them.
TEST_F(TurnpointContainerTest, DuplicateCheckKeepsTheFirstOfEachPositionAndName) {
    std::vector<std::string> vLine;
    for (int i = 0; i < 700; ++i) {
        // iPos runs through 0..12. Each line combines one of 13 positions with one of 22 names,
        // n0..n10 or N0..N10, which compare case-sensitively.
        const int iPos = (i * 5) % 13;
        char acLat[16];
        if (iPos < 2) {
            // The two lowest positions lie on the equator. Odd i write 'S', giving a latitude of
            // -0, and even i give +0. Equal compares treat the two as one position, but the kept
            // point must carry the sign of the first line read.
            std::snprintf(acLat, sizeof acLat, "0000.000%c", i % 2 != 0 ? 'S' : 'N');
        } else {
            std::snprintf(acLat, sizeof acLat, "46%02d.000N", iPos);
        }
        char ach[160];
        std::snprintf(ach, sizeof ach, "\"%c%d\",\"C\",SI,%s,014%02d.500E,500m,1,90,800m,123.500,\"\"\n",
                      i % 3 == 0 ? 'n' : 'N', (i * 7) % 11, acLat, iPos);
        vLine.push_back(ach);
    }
    std::string sOne = c_acHeader, sTwo = c_acHeader;
    for (size_t i = 0; i < vLine.size(); ++i) {
        (i < 400 ? sOne : sTwo) += vLine[i];
    }
    WriteInternal("TP/one.cup", sOne);
    WriteInternal("TP/two.cup", sTwo);

    ConTurnpoint vExpected;
    // Parse is set to the classic column order here, matching the header the two files carry, so
    // the reference reads the lines the same way as the loader.
    Turnpoint::SetDefaultCUPFormat();
    for (const std::string& sLine : vLine) {
        // Parse is given a copy of the line ended by a nul byte.
        std::vector<char> vBuf(sLine.begin(), sLine.end());
        vBuf.push_back('\0');
        Turnpoint tp;
        ASSERT_TRUE(tp.Parse(vBuf.data()));
        bool bSeen = false;
        // This is a plain quadratic scan used as the reference. Floats are compared with ==, so -0
        // and +0 count as the same position.
        for (const Turnpoint& o : vExpected) {
            bSeen = bSeen || (o.GetLongitude() == tp.GetLongitude() && o.GetLatitude() == tp.GetLatitude() &&
                              std::strcmp(o.GetName(), tp.GetName()) == 0);
        }
        if (!bSeen) {
            vExpected.push_back(tp);
        }
    }
    // The bounds make sure there are enough kept points and enough repeats for the test to mean
    // something. At most 13 × 22 = 286 distinct pairs are possible.
    ASSERT_GT(vExpected.size(), 50u);
    ASSERT_LT(vExpected.size(), 200u);

    TurnpointContainer c;
    const char* apc[] = {"one", "two", nullptr};
    for (int iLoad = 0; iLoad < 2; ++iLoad) {  // a second load starts afresh
        ASSERT_TRUE(c.Load(apc, true, true));
        ASSERT_EQ(c.GetCount(), static_cast<int32_t>(vExpected.size()));
        for (size_t i = 0; i < vExpected.size(); ++i) {
            const Turnpoint& tp = c.GetTurnpoint(static_cast<int32_t>(i));
            EXPECT_STREQ(tp.GetName(), vExpected[i].GetName()) << i;
            EXPECT_EQ(tp.GetLatitude(), vExpected[i].GetLatitude()) << i;
            // == cannot tell -0 from +0, so the sign is checked on its own.
            EXPECT_EQ(std::signbit(tp.GetLatitude()), std::signbit(vExpected[i].GetLatitude())) << i;
            EXPECT_EQ(tp.GetLongitude(), vExpected[i].GetLongitude()) << i;
        }
    }
}

TEST_F(TurnpointContainerTest, RealFilesStepByStepThenSorted) {
    for (const char* pc : {"waypoints.cup", "waypoints2.cup", "waypoints3.cup", "test.cup"}) {
        CopyTestData(pc);
    }
    TurnpointContainer c;
    const char* apc[] = {"waypoints", "waypoints2", "waypoints3", "test", nullptr};
    // A step-wise load leaves the work to UpdateLoad. The step limit of 100 keeps a stuck load
    // from hanging the test.
    ASSERT_TRUE(c.Load(apc, true, false));
    EXPECT_EQ(c.GetState(), TurnpointContainer::sLoading);
    EXPECT_EQ(c.GetFileCount(), 4);
    int iSteps = 0;
    while (!c.IsReady() && iSteps < 100) {
        c.UpdateLoad();
        ++iSteps;
    }
    ASSERT_TRUE(c.IsReady());
    // More than eight steps show that the files were really read in parts.
    EXPECT_GT(iSteps, 8);
    // The three small files hold the same five points; test.cup 90 more.
    EXPECT_EQ(c.GetTaskFileCount(), 5);
    EXPECT_EQ(c.GetCount(), 95);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(c.IsFileLoaded(i)) << i;
    }
    EXPECT_STREQ(c.GetTurnpoint(0).GetName(), "ACONCAGUA");
    EXPECT_EQ(c.GetTurnpoint(1).GetType(), Turnpoint::tAirfieldPaved);
    EXPECT_GT(c.GetAfterRelatedTaskPos(), 0);

    // The sort holds every point; nearest to Bergneustadt first.
    data::WaypointSort& sort = c.GetSort();
    ASSERT_EQ(sort.GetCon().size(), 95u);
    const Turnpoint* pHome = c.Find("BERGNEUSTADT");
    ASSERT_NE(pHome, nullptr);
    // Start takes the number of entries to sort and the origin. Continue is then called until it
    // returns false.
    ASSERT_TRUE(sort.Start(10, pHome->GetLongitude(), pHome->GetLatitude(), -1.0f));
    while (sort.Continue(false)) {
    }
    EXPECT_STREQ(sort.GetCon()[0].GetWaypoint()->GetName(), "BERGNEUSTADT");
    EXPECT_LT(sort.GetCon()[0].GetDistance(), 200.0f);
    // The reference distance is a brute-force search for the nearest point other than the first
    // entry, measured with the same flat-earth projection from home.
    const common::FlatEarth fe(pHome->GetLongitude(), pHome->GetLatitude());
    float fBest = 1e30f;
    for (int i = 0; i < c.GetCount(); ++i) {
        if (&c.GetTurnpoint(i) != sort.GetCon()[0].GetWaypoint()) {
            fBest = std::fmin(fBest, fe.GetDistanceFromWGS(c.GetTurnpoint(i).GetLongitude(),
                                                            c.GetTurnpoint(i).GetLatitude()));
        }
    }
    EXPECT_NEAR(sort.GetCon()[1].GetDistance(), fBest, 1.0f);
    for (int i = 1; i < 10; ++i) {
        EXPECT_LE(sort.GetCon()[i - 1].GetDistance(), sort.GetCon()[i].GetDistance());
    }

    // Landable first, then by course, then by name.
    ASSERT_TRUE(sort.Start(5, pHome->GetLongitude(), pHome->GetLatitude(), -1.0f));
    while (sort.Continue(true)) {
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(static_cast<const Turnpoint*>(sort.GetCon()[i].GetWaypoint())->IsAirfield());
    }
    // A course of 3.1 makes the first five entries lie within a quarter turn of that course from
    // home.
    ASSERT_TRUE(sort.Start(5, pHome->GetLongitude(), pHome->GetLatitude(), 3.1f));
    while (sort.Continue(false)) {
    }
    for (int i = 0; i < 5; ++i) {
        const data::WaypointSortItem& si = sort.GetCon()[i];
        EXPECT_LT(std::fabs(common::AngleDifferencePiPi(si.GetCourse(), 3.1f)), 3.1415927f / 2.0f);
    }
    data::ConWaypointSortItem v;
    // Filtering on "BERG" must leave at least two entries, and BERGHEIM comes first.
    sort.GetFilteredSort(v, "BERG", nullptr, route::cUnknown, false);
    ASSERT_GE(v.size(), 2u);
    EXPECT_STREQ(v[0].GetWaypoint()->GetName(), "BERGHEIM");
}

TEST_F(TurnpointContainerTest, EuregioFileLoads) {
    CopyTestData("euregio9.cup");
    TurnpointContainer c;
    const char* apc[] = {"euregio9", nullptr};
    ASSERT_TRUE(c.Load(apc, true, true));
    EXPECT_EQ(c.GetCount(), 99);
    EXPECT_TRUE(c.IsFileLoaded(0));
    EXPECT_STREQ(c.GetTurnpoint(2).GetName(), "03AILERTCHEN FLP");
    // The runway length of the third point is read from this real file, as a check that its
    // columns parse.
    EXPECT_EQ(c.GetTurnpoint(2).GetRunwayLength(), 558);
}

TEST_F(TurnpointContainerTest, BadLinesAndMissingFilesClearTheirFlags) {
    // The blank and whitespace-only lines at the end of good.cup are not bad lines. bad.cup keeps
    // the two points read before its bad line but loses its flag, so the count is 2 + 2 = 4.
    WriteInternal("TP/good.cup", std::string(c_acHeader) + Points(1, 2) + "\r\n   \n");
    WriteInternal("TP/bad.cup", std::string(c_acHeader) + Points(3, 2) + "this is no waypoint\n");
    TurnpointContainer c;
    const char* apc[] = {"good", "", "missing", "bad", nullptr};
    ASSERT_TRUE(c.Load(apc, false, true));
    EXPECT_EQ(c.GetFileCount(), 3);
    EXPECT_EQ(c.GetCount(), 4);
    EXPECT_TRUE(c.IsFileLoaded(0));
    EXPECT_TRUE(c.IsFileLoaded(1));
    EXPECT_FALSE(c.IsFileLoaded(2));
    EXPECT_FALSE(c.IsFileLoaded(3));
    EXPECT_EQ(c.GetTaskFileCount(), 0);  // not asked for
}

TEST_F(TurnpointContainerTest, OnlyFourNamesAreRead) {
    const char* apc[] = {"a", "b", "c", "d", "e", nullptr};
    int i = 0;
    for (const char* pc : {"a", "b", "c", "d", "e"}) {
        // The files have no header, so each file's single line is its first waypoint and is kept.
        // The numbers step by 10 (P0, P10, ...), so the names show which files were read.
        WriteInternal(std::string("TP/") + pc + ".cup", Points(10 * i, 1));
        ++i;
    }
    TurnpointContainer c;
    // Only the first four names of the list are loaded. The fifth file "e" is never read.
    ASSERT_TRUE(c.Load(apc, false, true));
    EXPECT_EQ(c.GetFileCount(), 4);
    EXPECT_EQ(LoadedNames(c), (std::vector<std::string>{"P0", "P10", "P20", "P30"}));
}

TEST_F(TurnpointContainerTest, LimitStopsTheReadingAtOnce) {
    WriteInternal("TP/big.cup", std::string(c_acHeader) + Points(1, 300));
    WriteInternal("TP/more.cup", std::string(c_acHeader) + Points(400, 300));
    TurnpointContainer c;
    // Both files hold 300 points each. Loading must stop at 25 points and not keep stepping
    // through the remaining lines, which the bound of eight steps checks.
    c.SetMaxCount(25);
    const char* apc[] = {"big", "more", nullptr};
    ASSERT_TRUE(c.Load(apc, true, false));
    int iSteps = 0;
    while (!c.IsReady()) {
        c.UpdateLoad();
        ++iSteps;
    }
    EXPECT_EQ(c.GetCount(), 25);
    EXPECT_LE(iSteps, 8);
    // All 25 points come from the first file, so the task count equals the total.
    EXPECT_EQ(c.GetTaskFileCount(), 25);
}

TEST_F(TurnpointContainerTest, BlockingLoadReadsLongFilesToTheEnd) {
    // More than 500 steps of 20 lines.
    std::string s = c_acHeader;
    // The 10500 blank lines take 525 steps of 20 lines, so a blocking load that stopped after 500
    // steps would never reach LAST.
    s.append(10500, '\n');
    s += Line("LAST", 7);
    WriteInternal("TP/long.cup", s);
    TurnpointContainer c;
    const char* apc[] = {"long", nullptr};
    ASSERT_TRUE(c.Load(apc, true, true));
    EXPECT_EQ(LoadedNames(c), (std::vector<std::string>{"LAST"}));
    EXPECT_EQ(c.GetSort().GetCon().size(), 1u);
    EXPECT_EQ(c.GetState(), TurnpointContainer::sIdle);
}

TEST_F(TurnpointContainerTest, LoadOnlyWhenIdleAndSortEmptiedWithThePoints) {
    WriteInternal("TP/a.cup", std::string(c_acHeader) + Points(1, 5));
    TurnpointContainer c;
    const char* apc[] = {"a", nullptr};
    ASSERT_TRUE(c.Load(apc, false, false));
    while (!c.IsReady()) {
        c.UpdateLoad();
    }
    // The end of a step-wise load fills the sort with the loaded points without any call to
    // UpdateSort.
    EXPECT_EQ(c.GetSort().GetCon().size(), 5u);
    EXPECT_FALSE(c.Load(apc, false, false));  // ready: refused until reset
    EXPECT_EQ(c.GetCount(), 5);
    c.ResetState();
    ASSERT_TRUE(c.Load(apc, false, false));
    // The sort no longer refers to the emptied list.
    EXPECT_TRUE(c.GetSort().GetCon().empty());
    EXPECT_EQ(c.GetCount(), 0);
    c.UpdateSort();  // while loading: only the user points
    EXPECT_TRUE(c.GetSort().GetCon().empty());
    while (!c.IsReady()) {
        c.UpdateLoad();
    }
    EXPECT_EQ(c.GetSort().GetCon().size(), 5u);
}

TEST_F(TurnpointContainerTest, NoFileList) {
    TurnpointContainer c;
    // A null list is accepted and loads nothing.
    ASSERT_TRUE(c.Load(nullptr, true, true));
    EXPECT_EQ(c.GetCount(), 0);
    EXPECT_EQ(c.GetFileCount(), 0);
}

TEST_F(TurnpointContainerTest, UserPointsAddFindRemove) {
    TurnpointContainer c;
    const Turnpoint alpha = Named("ALPHA");
    ASSERT_TRUE(c.AddUserTP(&alpha));
    const Turnpoint beta = Named("BETA");
    ASSERT_TRUE(c.AddUserTP(&beta));
    EXPECT_TRUE(c.GetUserTurnpoint(1).IsUserDefined());
    const Turnpoint gamma = Named("GAMMA");
    ASSERT_TRUE(c.AddUserTP(&gamma));
    EXPECT_EQ(c.GetUserTurnpointsValidCount(), 3);

    // A free third entry is filled first.
    c.RemoveUserTP("BETA");
    std::vector<std::string> vExpected(50, "");
    vExpected[0] = "ALPHA";
    vExpected[1] = "GAMMA";
    EXPECT_EQ(UserNames(c), vExpected);
    const Turnpoint atZero = Named("ZERO", 0.0f, 0.0f);
    ASSERT_TRUE(c.AddUserTP(&atZero));  // (0, 0): the entry stays free
    const Turnpoint delta = Named("DELTA");
    ASSERT_TRUE(c.AddUserTP(&delta));
    EXPECT_STREQ(c.GetUserTurnpoint(2).GetName(), "DELTA");

    // Find returns the address of the user slot itself. Names are compared case-sensitively, and
    // an empty name finds nothing.
    EXPECT_EQ(c.Find("GAMMA"), &c.GetUserTurnpoint(1));
    EXPECT_EQ(c.Find("gamma"), nullptr);
    EXPECT_EQ(c.Find(""), nullptr);
    c.UpdateSort();
    // The sort holds only the three filled slots. Neither the free slots nor ZERO are included.
    EXPECT_EQ(c.GetSort().GetCon().size(), 3u);
}

TEST_F(TurnpointContainerTest, UserListIsFullAtFifty) {
    TurnpointContainer c;
    for (int i = 0; i < 50; ++i) {
        const Turnpoint tp = Named(("U" + std::to_string(i)).c_str());
        ASSERT_TRUE(c.AddUserTP(&tp));
    }
    const Turnpoint extra = Named("EXTRA");
    // The 51st point is refused and leaves no trace that Find could see.
    EXPECT_FALSE(c.AddUserTP(&extra));
    EXPECT_EQ(c.GetUserTurnpointsValidCount(), 50);
    EXPECT_EQ(c.Find("EXTRA"), nullptr);
}

TEST_F(TurnpointContainerTest, MarkerFollowsItsEntry) {
    TurnpointContainer c;
    for (const char* pc : {"A", "B", "#MARK", "C"}) {
        const Turnpoint tp = Named(pc);
        c.AddUserTP(&tp);
    }
    // The marker index follows the slot of the '#' entry: 2 here, then 1 once A is removed and the
    // later slots move up.
    EXPECT_EQ(c.GetMarkerIndex(), 2);
    c.RemoveUserTP("A");
    EXPECT_EQ(c.GetMarkerIndex(), 1);
    EXPECT_STREQ(c.GetUserTurnpoint(c.GetMarkerIndex()).GetName(), "#MARK");
    c.RemoveUserTP("C");
    EXPECT_EQ(c.GetMarkerIndex(), 1);
    c.RemoveUserTP("#MARK");
    EXPECT_EQ(c.GetMarkerIndex(), -1);

    const Turnpoint m1 = Named("#M1");
    const Turnpoint m2 = Named("#M2");
    c.AddUserTP(&m1);
    c.AddUserTP(&m2);
    // With two marker entries the index names the later one, slot 2.
    EXPECT_EQ(c.GetMarkerIndex(), 2);
    c.RemoveUserMarkers();
    EXPECT_EQ(c.GetMarkerIndex(), -1);
    // Removing all markers leaves only B, moved up to slot 0.
    EXPECT_EQ(c.GetUserTurnpointsValidCount(), 1);
    EXPECT_STREQ(c.GetUserTurnpoint(0).GetName(), "B");
}

TEST_F(TurnpointContainerTest, UserRecordRoundTrip) {
    TurnpointContainer c;
    for (const char* pc : {"ONE", "#HERE", "TWO"}) {
        const Turnpoint tp = Named(pc, 0.3f, 0.7f);
        c.AddUserTP(&tp);
    }
    std::vector<char> vMem(20000);
    file::MemoryFile f(vMem.data(), static_cast<uint32_t>(vMem.size()));
    ASSERT_TRUE(c.WriteUserTurnpoints(f));
    // The record is always 4 header bytes plus 50 entries of 340 bytes, however many slots are
    // filled: 4 + 17000 = 17004 bytes.
    EXPECT_EQ(f.GetPos(), 4u + 340u * 50u);

    TurnpointContainer d;
    const Turnpoint old = Named("OLD");
    d.AddUserTP(&old);
    f.Seek(0);
    // Reading replaces all slots, so the OLD entry is gone and the marker index is taken over from
    // the record.
    ASSERT_TRUE(d.ReadUserTurnpoints(f));
    EXPECT_EQ(UserNames(d), UserNames(c));
    EXPECT_EQ(d.GetMarkerIndex(), 1);
    EXPECT_TRUE(d.GetUserTurnpoint(2).IsUserDefined());
    EXPECT_FLOAT_EQ(d.GetUserTurnpoint(2).GetLatitude(), 0.7f);

    // A list without marker read over one with a marker leaves no stale index.
    TurnpointContainer e;
    std::vector<char> vMem2(20000);
    file::MemoryFile g(vMem2.data(), static_cast<uint32_t>(vMem2.size()));
    ASSERT_TRUE(e.WriteUserTurnpoints(g));
    g.Seek(0);
    // The empty record is read over a list that held a marker, and the index must drop to -1.
    ASSERT_TRUE(d.ReadUserTurnpoints(g));
    EXPECT_EQ(d.GetMarkerIndex(), -1);
    EXPECT_EQ(d.GetUserTurnpointsValidCount(), 0);
}

TEST_F(TurnpointContainerTest, DamagedUserRecordsChangeNothing) {
    TurnpointContainer c;
    const Turnpoint tp = Named("KEEP");
    c.AddUserTP(&tp);
    std::vector<char> vGood(20000);
    {
        TurnpointContainer src;
        const Turnpoint other = Named("OTHER");
        src.AddUserTP(&other);
        file::MemoryFile f(vGood.data(), static_cast<uint32_t>(vGood.size()));
        src.WriteUserTurnpoints(f);
    }
    struct Case {
        const char* pcWhat;
        uint16_t uiVersion;
        uint16_t uiCount;
        uint32_t uiSize;
    };
    // Versions 0 and 2 are refused, and so is a count of 49. So is any record cut short, whether
    // inside entry 30 or in its last 10 bytes.
    const Case aCase[] = {
        {"version 2", 2, 50, 4 + 340 * 50},
        {"version 0", 0, 50, 4 + 340 * 50},
        {"49 entries", 1, 49, 4 + 340 * 50},
        {"cut in entry 30", 1, 50, 4 + 340 * 30 + 100},
        {"cut in a picture name", 1, 50, 4 + 340 * 50 - 10},
    };
    for (const Case& k : aCase) {
        // The stream ends at the cut.
        std::vector<char> v(vGood.begin(), vGood.begin() + k.uiSize);
        // Bytes 0–1 hold the version and bytes 2–3 the entry count, written here with the low byte
        // first.
        v[0] = static_cast<char>(k.uiVersion);
        v[1] = 0;
        v[2] = static_cast<char>(k.uiCount);
        v[3] = 0;
        file::MemoryFile h(v.data(), static_cast<uint32_t>(v.size()));
        h.Write(v.data(), static_cast<uint32_t>(v.size()));
        h.Seek(0);
        EXPECT_FALSE(c.ReadUserTurnpoints(h)) << k.pcWhat;
        // After every failed read the earlier user list must be untouched: KEEP stays in slot 0
        // and the count stays 1.
        EXPECT_STREQ(c.GetUserTurnpoint(0).GetName(), "KEEP") << k.pcWhat;
        EXPECT_EQ(c.GetUserTurnpointsValidCount(), 1) << k.pcWhat;
    }
}

TEST_F(TurnpointContainerTest, WriteCUPReadsBack) {
    CopyTestData("waypoints3.cup");
    TurnpointContainer c;
    const char* apc[] = {"waypoints3", nullptr};
    ASSERT_TRUE(c.Load(apc, false, true));
    ASSERT_EQ(c.GetCount(), 5);
    {
        fat::File f;
        ASSERT_TRUE(f.Open("/TP/copy.cup", file::aWriteNew));
        // The copy is written through the file layer as "/TP/copy.cup", so the second container
        // can load it by name.
        EXPECT_TRUE(c.WriteCUP(f));
        f.Close();
    }
    TurnpointContainer d;
    const char* apcCopy[] = {"copy", nullptr};
    ASSERT_TRUE(d.Load(apcCopy, true, true));
    ASSERT_EQ(d.GetCount(), 5);
    // A position past the related tasks greater than 0 shows that the written file also carries
    // the end marker.
    EXPECT_GT(d.GetAfterRelatedTaskPos(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(c.GetTurnpoint(i) == d.GetTurnpoint(i)) << i;
        EXPECT_STREQ(c.GetTurnpoint(i).GetCode(), d.GetTurnpoint(i).GetCode());
        EXPECT_EQ(c.GetTurnpoint(i).GetType(), d.GetTurnpoint(i).GetType());
        EXPECT_EQ(c.GetTurnpoint(i).GetRunwayLength(), d.GetTurnpoint(i).GetRunwayLength());
    }
    // A picture list with a ';' and spaces survives the round trip as one field.
    EXPECT_STREQ(d.GetTurnpoint(0).GetPictureName(), "Aconcagua Mountain.jpeg;The-Mtn-A.jpg");

    // A stream that cannot take it all reports the failure.
    char acSmall[200];
    file::MemoryFile small(acSmall, sizeof acSmall);
    // A 200-byte memory stream cannot hold five points, and the write must report false.
    EXPECT_FALSE(c.WriteCUP(small));
}

}  // namespace
