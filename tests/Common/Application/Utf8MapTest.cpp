/*
 * Tests parse::Utf8Map, a table keyed by a character's raw UTF-8 bytes that holds a short
 * replacement text and the context where the character was first seen. The table is loaded from an
 * XML map file under internal and written back to it by Sync or the destructor. Lookups add
 * unknown characters up to a cap, and texts are truncated to fixed lengths. The file tests check
 * that escaping survives a save and reload. They also check that a broken map file is moved aside,
 * and that a map file that cannot be opened or read, or a save cut short, leaves the previous file
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/Application/Utf8Map.h"
#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"

namespace {

using parse::MappingData;
using parse::Utf8Map;

// A missing file gives an empty string, since a stream that failed to open yields an empty range.
std::string ReadInternal(const std::string& sRel) {
    std::ifstream in(std::filesystem::path("internal") / sRel, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The internal folder is created first so the write does not fail for a missing parent; the stream
// is a temporary, so the file is closed at the end of the statement.
void WriteInternal(const std::string& sRel, const std::string& sContent) {
    std::filesystem::create_directories("internal");
    std::ofstream(std::filesystem::path("internal") / sRel, std::ios::binary) << sContent;
}

// Parse gets a writable copy of s that ends in a NUL.
bool ParseText(Utf8Map& map, std::string s) {
    std::vector<char> v(s.begin(), s.end());
    v.push_back('\0');
    return map.Parse(v.data());
}

TEST(Utf8MapTest, CodesAndLengths) {
    struct Case {
        const char* pc;
        uint32_t uiCode;
        int iLen;
    };
    // The key is the character's bytes packed high to low, not the decoded code point: C3 A9 gives
    // 0xC3A9. The length follows the lead byte but stops at the end of the text, and a byte that
    // cannot lead a sequence counts as one.
    const Case aCase[] = {
        {"a", 0x61, 1},
        {"\xC3\xA9", 0xC3A9, 2},
        {"\xE2\x82\xAC", 0xE282AC, 3},
        {"\xF0\x9F\x98\x80x", 0xF09F9880, 4},
        {"\xC3", 0xC3, 1},          // cut at the end of the text
        {"\xE2\x82", 0xE282, 2},
        {"\xFF\x41", 0xFF, 1},      // not a lead byte
        {"\x80", 0x80, 1},
        {"", 0, 0},
    };
    for (const Case& k : aCase) {
        int iLen = -1;
        EXPECT_EQ(Utf8Map::GetCode(k.pc, &iLen), k.uiCode) << k.pc;
        EXPECT_EQ(iLen, k.iLen) << k.pc;
    }
    // A null length pointer is accepted and only the code is returned.
    EXPECT_EQ(Utf8Map::GetCode("\xC5\xBE", nullptr), 0xC5BEu);
}

class Utf8MapFileTest : public ::testing::Test {
protected:
    // Lives for the whole test, so the relative internal paths used by the map and the helpers
    // resolve inside it.
    testsupport::TempWorkDir m_dir;
};

TEST_F(Utf8MapFileTest, ParseReadsReplacementsAndContexts) {
    // The named file does not exist, so only the parsed text fills the map.
    Utf8Map map("missing.xml");
    ASSERT_TRUE(ParseText(map,
                          "<?xml version=\"1.0\"?>\n<map>\n"
                          "<char context=\"Brezice\" utf=\"\xC5\xBE\">z</char>\n"
                          "<char context=\"Strasse\" utf=\"\xC3\x9F\">ss</char>\n"
                          "<char utf=\"\xC3\xA9\">abcd</char>\n"
                          "<char context=\"x\">q</char>\n"
                          "<other utf=\"a\">b</other>\n"
                          "<char context=\"later\" utf=\"\xC5\xBE\">Z</char>\n"
                          "</map>"));
    // Six elements give four entries: the other element is skipped, a char without utf is keyed 0,
    // and the second char for C5 BE replaces the first.
    EXPECT_EQ(map.GetCount(), 4u);
    // Find on a known code returns the stored entry as it is; the context passed is ignored and
    // nothing is added.
    const MappingData& z = map.Find(0xC5BE, "ignored");
    EXPECT_STREQ(z.m_achMap, "Z");
    EXPECT_STREQ(z.m_achContext, "later");
    EXPECT_STREQ(map.Find(0xC39F, "").m_achMap, "ss");
    // abcd is cut to abc: a replacement keeps at most three characters.
    EXPECT_STREQ(map.Find(0xC3A9, "").m_achMap, "abc");
    EXPECT_STREQ(map.Find(0xC3A9, "").m_achContext, "");
    EXPECT_STREQ(map.Find(0, "").m_achMap, "q");  // no utf attribute: the empty text
    EXPECT_EQ(map.GetCount(), 4u);

    // Ascending code order.
    std::vector<uint32_t> v;
    // Iteration from GetBegin to GetEnd runs in ascending key order.
    for (Utf8Map::Map::const_iterator it = map.GetBegin(); it != map.GetEnd(); ++it) {
        v.push_back(it->first);
    }
    EXPECT_EQ(v, (std::vector<uint32_t>{0, 0xC39F, 0xC3A9, 0xC5BE}));
}

TEST_F(Utf8MapFileTest, MalformedTextGivesAnEmptyMap) {
    Utf8Map map("missing.xml");
    ASSERT_TRUE(ParseText(map, "<map><char utf=\"a\">b</char></map>"));
    EXPECT_EQ(map.GetCount(), 1u);
    // A mismatched closing tag fails the parse and empties the map that was filled before.
    EXPECT_FALSE(ParseText(map, "<map><char utf=\"a\">b</chr></map>"));
    EXPECT_EQ(map.GetCount(), 0u);
    // An unterminated attribute value fails as well.
    EXPECT_FALSE(ParseText(map, "<map><char utf=\"a>b</char></map>"));
    std::string sDeep = "<map>";
    for (int i = 0; i < 200000; ++i) {
        sDeep += "<c>";
    }
    // 200000 nested elements are refused.
    EXPECT_FALSE(ParseText(map, sDeep));
    // Well-formed XML without char elements parses but adds nothing.
    EXPECT_TRUE(ParseText(map, "<other/>"));
    EXPECT_EQ(map.GetCount(), 0u);
}

TEST_F(Utf8MapFileTest, FindAddsUnknownCharactersWithTheirContext) {
    Utf8Map map("missing.xml");
    const std::string sLong(300, 'x');
    // An unknown code is added with an empty replacement and its context cut to 128 characters.
    const MappingData& md = map.Find(0xC48D, sLong.c_str());
    EXPECT_STREQ(md.m_achMap, "");
    EXPECT_EQ(std::string(md.m_achContext), std::string(128, 'x'));
    EXPECT_EQ(map.GetCount(), 1u);
    // A second Find returns the same entry object and keeps the first context.
    EXPECT_EQ(&map.Find(0xC48D, "other"), &md);
    EXPECT_EQ(std::string(map.Find(0xC48D, "other").m_achContext), std::string(128, 'x'));

    // Update changes the entry in place, so the reference held from Find sees the new text.
    map.Update(0xC48D, "cz!");
    EXPECT_STREQ(md.m_achMap, "cz!");
    // Update on an unknown code inserts it, with its text cut to three characters.
    map.Update(0xC48E, "long");
    EXPECT_STREQ(map.Find(0xC48E, "").m_achMap, "lon");

    MappingData mdIn;
    // Unterminated texts.
    std::memset(mdIn.m_achMap, 'k', sizeof mdIn.m_achMap);
    std::memset(mdIn.m_achContext, 'k', sizeof mdIn.m_achContext);
    // Insert bounds and terminates both texts, so unterminated input still yields kkk and 128 k.
    map.Insert(0xC48F, mdIn);
    EXPECT_STREQ(map.Find(0xC48F, "").m_achMap, "kkk");
    EXPECT_EQ(std::string(map.Find(0xC48F, "").m_achContext), std::string(128, 'k'));
    EXPECT_EQ(map.GetCount(), 3u);
}

TEST_F(Utf8MapFileTest, EntriesAreBounded) {
    Utf8Map map("missing.xml");
    // Ten codes more than the cap are looked up; the map stops at c_uiMaxEntries.
    for (uint32_t ui = 0; ui < Utf8Map::c_uiMaxEntries + 10; ++ui) {
        map.Find(0xE0000000u + ui, "ctx");
    }
    EXPECT_EQ(map.GetCount(), Utf8Map::c_uiMaxEntries);
    // A lookup past the cap still returns an entry with an empty replacement, without adding one.
    EXPECT_STREQ(map.Find(0xEFFFFFFFu, "ctx").m_achMap, "");
    EXPECT_EQ(map.GetCount(), Utf8Map::c_uiMaxEntries);
}

TEST_F(Utf8MapFileTest, WrittenBackAndReadAgain) {
    {
        Utf8Map map("map.xml");
        EXPECT_EQ(map.GetCount(), 0u);
        map.Update(0xC5BE, "z");
        // A context holding UTF-8, an ampersand, quotes and tags must survive escaping on save and
        // unescaping on load.
        map.Find(0xE282AC, "Price 5 \xE2\x82\xAC & \"more\" <b>'x'</b>");
        // The replacement text needs escaping as well.
        map.Update(0x4F, "<&");
        EXPECT_TRUE(map.Sync());
    }  // the destructor writes again
    const std::string sFile = ReadInternal("map.xml");
    // The utf attribute holds the character's raw UTF-8 bytes rather than an escape.
    EXPECT_NE(sFile.find("utf=\"\xE2\x82\xAC\""), std::string::npos);

    Utf8Map again("map.xml");
    ASSERT_EQ(again.GetCount(), 3u);
    EXPECT_STREQ(again.Find(0xC5BE, "").m_achMap, "z");
    EXPECT_STREQ(again.Find(0xE282AC, "").m_achMap, "");
    EXPECT_STREQ(again.Find(0xE282AC, "").m_achContext, "Price 5 \xE2\x82\xAC & \"more\" <b>'x'</b>");
    EXPECT_STREQ(again.Find(0x4F, "").m_achMap, "<&");
    EXPECT_EQ(again.GetCount(), 3u);
}

TEST_F(Utf8MapFileTest, MalformedFileIsKeptAsideAndNeverOverwritten) {
    const std::string sBroken = "<map><char utf=\"\xC5\xBE\">z</char>";  // no closing tag
    WriteInternal("broken.xml", sBroken);
    {
        Utf8Map map("broken.xml");
        EXPECT_EQ(map.GetCount(), 0u);
        map.Find(0xC3A9, "seen");
    }
    // The unreadable file is moved, byte for byte, into CORRUPTED under a numbered name.
    EXPECT_EQ(ReadInternal("CORRUPTED/1_broken.xml"), sBroken);
    // A second broken file gets a name of its own.
    WriteInternal("broken.xml", sBroken + "x");
    {
        Utf8Map map("broken.xml");
    }
    EXPECT_EQ(ReadInternal("CORRUPTED/1_broken.xml"), sBroken);
    // Numbering goes on at 2, and the earlier copy is not written over.
    EXPECT_EQ(ReadInternal("CORRUPTED/2_broken.xml"), sBroken + "x");
    {
        Utf8Map map("broken.xml");
        EXPECT_EQ(map.GetCount(), 0u);  // the new map
    }

    // When it cannot be moved aside it stays in place, untouched.
    std::filesystem::remove_all("internal/CORRUPTED");
    // A plain file named CORRUPTED makes moving the broken file aside fail.
    WriteInternal("CORRUPTED", "a file in the folder's place");
    WriteInternal("stuck.xml", sBroken);
    {
        Utf8Map map("stuck.xml");
        map.Update(0xC3A9, "e");
        // With the broken file still in place, Sync does not write.
        EXPECT_FALSE(map.Sync());
    }
    EXPECT_EQ(ReadInternal("stuck.xml"), sBroken);

    // A missing file is created.
    {
        Utf8Map map("new.xml");
        // The destructor creates the missing map file from the entries held.
        map.Update(0xC3A9, "e");
    }
    Utf8Map created("new.xml");
    EXPECT_STREQ(created.Find(0xC3A9, "").m_achMap, "e");
}

// A map file that is there but does not open or cannot be read stays where
// it is as it is: not moved aside, not written over by a sync or the end.
TEST_F(Utf8MapFileTest, AMapFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* pcName;
        void (*pfnArm)(uint32_t);
    };
    const Case aCase[] = {{"open fails", fat::fault::ArmOpen}, {"read fails", fat::fault::ArmRead}};
    {
        Utf8Map map("map.xml");
        map.Update(0xC5BE, "z");
        map.Update(0xC3A9, "e");
        ASSERT_TRUE(map.Sync());
    }
    const std::string sGood = ReadInternal("map.xml");
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.pcName);
        {
            // Arming with 1 makes an open or a read fail during the constructor's load; the fault
            // is disarmed right after.
            c.pfnArm(1);
            Utf8Map map("map.xml");
            fat::fault::Disarm();
            // After the failed load the map is empty, and Sync returns false instead of replacing
            // the good file.
            EXPECT_EQ(map.GetCount(), 0u);
            map.Update(0xC2A0, " ");
            EXPECT_FALSE(map.Sync());
        }
        EXPECT_EQ(ReadInternal("map.xml"), sGood);
        EXPECT_FALSE(std::filesystem::exists("internal/CORRUPTED"));
    }
    Utf8Map again("map.xml");
    // Without a fault, the two entries saved before are read.
    EXPECT_EQ(again.GetCount(), 2u);
}

TEST_F(Utf8MapFileTest, ASaveCutByAFullCardLeavesTheLastMap) {
    {
        Utf8Map map("map.xml");
        map.Update(0xC5BE, "z");
        ASSERT_TRUE(map.Sync());
    }
    const std::string sGood = ReadInternal("map.xml");
    {
        // While limit is in scope, files may not grow beyond 200 bytes, far less than 64 new
        // entries need.
        storagetest::FileSizeLimit limit(200);
        Utf8Map map("map.xml");
        for (uint32_t ui = 0; ui < 64; ++ui) {
            map.Update(0xE28080 + ui, "x");
        }
        EXPECT_FALSE(map.Sync());
    }  // the destructor's save is cut as well
    EXPECT_EQ(ReadInternal("map.xml"), sGood);
    // A failed save leaves neither a partial map.xml nor its temporary file.
    EXPECT_FALSE(std::filesystem::exists("internal/map.xml.tmp"));
    Utf8Map again("map.xml");
    EXPECT_STREQ(again.Find(0xC5BE, "").m_achMap, "z");
}

TEST_F(Utf8MapFileTest, BlankReplacementsSurviveSaveAndReload) {
    {
        Utf8Map map("map.xml");
        // Replacements made only of spaces, or with spaces at their ends, must not be trimmed on
        // save or load.
        map.Update(0xC2A0, " ");     // no-break space
        map.Update(0xE28083, "  ");  // em space
        map.Update(0xE28093, " - ");
        map.Update(0xC3A9, "e");
        ASSERT_TRUE(map.Sync());
    }
    Utf8Map again("map.xml");
    EXPECT_STREQ(again.Find(0xC2A0, "").m_achMap, " ");
    EXPECT_STREQ(again.Find(0xE28083, "").m_achMap, "  ");
    EXPECT_STREQ(again.Find(0xE28093, "").m_achMap, " - ");
    EXPECT_STREQ(again.Find(0xC3A9, "").m_achMap, "e");
}

TEST_F(Utf8MapFileTest, MapFilesWrittenBeforeReadTheSame) {
    // A map file in a layout written earlier: an encoding declaration, indentation, an entity in a
    // context, a leading space in a replacement and an empty element.
    WriteInternal("old.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n"
                  "  <char context=\"a &amp; b\" utf=\"\xC3\xA9\">e</char>\n"
                  "  <char context=\"\" utf=\"\xC5\xBE\"> z</char>\n"
                  "  <char context=\"\" utf=\"\xE2\x82\xAC\"></char>\n"
                  "</map>\n");
    Utf8Map map("old.xml");
    ASSERT_EQ(map.GetCount(), 3u);
    EXPECT_STREQ(map.Find(0xC3A9, "").m_achMap, "e");
    EXPECT_STREQ(map.Find(0xC3A9, "").m_achContext, "a & b");
    EXPECT_STREQ(map.Find(0xC5BE, "").m_achMap, " z");
    // An empty element reads as an empty replacement.
    EXPECT_STREQ(map.Find(0xE282AC, "").m_achMap, "");
}

TEST_F(Utf8MapFileTest, InstanceLivesForTheRun) {
    // GetInstance returns one shared map for the whole run, backed by utf8.xml.
    Utf8Map* p = Utf8Map::GetInstance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Utf8Map::GetInstance(), p);
    EXPECT_STREQ(p->GetFileName(), "utf8.xml");
}

}  // namespace
