/*
 * Tests KmlExport in three areas: turning one IGC B record into a KML coordinate line, escaping
 * pilot and aircraft texts for XML, and whole exports. A whole export is started with CopyKML and
 * then driven by repeated CopyNextBatchKML calls until IsRunning turns false. Flights are written
 * as host files under internal/FLIGHTS of a temporary working directory. The result is read back
 * from external, parsed with rapidxml and checked both as XML and byte by byte. Further cases
 * cover refused names, a busy exporter, an oversized source and a write failure that must leave no
 * file behind.
 */
#include "Common/Application/KmlExport.h"

#include <gtest/gtest.h>
#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Application/AbstractLogger.h"
#include "Common/JulianDay.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Application/StorageFaults.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::HostExists;
using volumetest::ReadHost;
using volumetest::WriteHost;

// The three fixed pieces of every export: a 39-byte XML declaration, a 45-byte kml start tag, and
// the 60-byte closing run that follows the last coordinate line.
const char* const c_pcHead = "<?xml version='1.0' encoding='UTF-8'?>\n";
const char* const c_pcKml = "<kml xmlns='http://www.opengis.net/kml/2.2'>\n";
const char* const c_pcTail = "</coordinates> </LineString> </Placemark> </Document> </kml>";

// A B record at 10:15:00, 46°12.345' N, 014°12.345' E, altitudes 00512 and 00567.
const char* const c_pcFix = "B1015004612345N01412345EA0051200567";

// B record with the given position digits and GPS altitude.
std::string Fix(const char* pcTime, const char* pcLat, char chNS, const char* pcLon, char chEW, const char* pcAlt) {
    // Fields in order: time (6), latitude as degrees and thousandths of minutes (7), hemisphere,
    // longitude (8), hemisphere, 'A', pressure altitude 00500, the given GPS altitude (5), then 12
    // trailing digits, so every record built here is 47 characters long.
    return std::string("B") + pcTime + pcLat + chNS + pcLon + chEW + "A00500" + pcAlt + "008091200000";
}

// Texts pulled out of one exported file; sFile keeps the raw bytes for the layout checks.
struct Export {
    std::string sFile;
    std::string sCoordinates;  // text of the coordinates element
    std::string sName;
    std::string sDescription;
    std::string sXmlns;
};

// Parses the exported file; fails the test when it is not well-formed.
Export Parse(const std::string& sFile) {
    Export e;
    e.sFile = sFile;
    // rapidxml parses in place and writes into its buffer, so the text is copied into a writable,
    // zero-terminated vector that outlives every value() read below.
    std::vector<char> vText(sFile.begin(), sFile.end());
    vText.push_back('\0');
    rapidxml::xml_document<> doc;
    try {
        doc.parse<rapidxml::parse_full>(vText.data());
    } catch (const rapidxml::parse_error& err) {
        ADD_FAILURE() << "not well-formed: " << err.what();
        return e;
    }
    const rapidxml::xml_node<>* pKml = doc.first_node("kml");
    if (pKml == nullptr) {
        ADD_FAILURE() << "no kml element";
        return e;
    }
    if (const rapidxml::xml_attribute<>* pNs = pKml->first_attribute("xmlns")) {
        e.sXmlns = pNs->value();
    }
    const rapidxml::xml_node<>* pDoc = pKml->first_node("Document");
    if (pDoc == nullptr) {
        ADD_FAILURE() << "no Document element";
        return e;
    }
    e.sName = pDoc->first_node("name")->value();
    e.sDescription = pDoc->first_node("description")->value();
    const rapidxml::xml_node<>* pPlacemark = pDoc->first_node("Placemark");
    e.sCoordinates = pPlacemark->first_node("LineString")->first_node("coordinates")->value();
    return e;
}

// Turns a calendar date into the internal Julian day number that CopyKML takes.
uint32_t Jd(int iY, int iM, int iD) { return common::JulianDay(iY, iM, iD).GetInternal(); }

// Exports flight sName and runs the conversion to its end.
bool RunExport(core::KmlExport& kml, const char* pcName, const char* pcPilot = "Anna Berg", const char* pcReg = "D-1234",
               int8_t iMaxG = 32, int8_t iMinG = -5, std::vector<int>* pProgress = nullptr) {
    std::string sPilot(pcPilot);
    std::string sReg(pcReg);
    // Take-off at 10*3600+15*60 = 36900 s and landing at 43500 s show up in the description as
    // 10:15 and 12:05; 143 and 1834 are the maximum IAS and altitude.
    if (!kml.CopyKML(pcName, Jd(2015, 1, 1), 10 * 3600 + 15 * 60, 12 * 3600 + 5 * 60, sPilot.data(), sReg.data(), iMaxG,
                     iMinG, 143, 1834)) {
        return false;
    }
    // At most 1000 batches are run, so a conversion that never ends fails the test instead of
    // hanging it; the percentage is sampled after each batch.
    for (int i = 0; i < 1000 && kml.IsRunning(); ++i) {
        kml.CopyNextBatchKML();
        if (pProgress != nullptr) {
            pProgress->push_back(kml.GetProgressPercentage());
        }
    }
    // Success needs the conversion to have stopped and to have flagged no failure.
    return !kml.IsRunning() && !kml.HasFailed();
}

TEST(KmlExport, ConvertsTheBRecordOfAFix) {
    char acOut[32];
    int32_t iLat = 0;
    int32_t iLon = 0;
    // 46°12.345' becomes 46 + 12.345/60 = 46.20575. The line holds longitude first, then latitude,
    // then the GPS altitude 00567 rather than the pressure altitude 00512. It is 27 characters
    // long with its line feed, and the raw digit values come back in iLat and iLon.
    ASSERT_TRUE(core::KmlExport::ConvertBRecord(c_pcFix, acOut, iLat, iLon));
    EXPECT_STREQ(acOut, "+014.20575,+46.20575,00567\n");
    EXPECT_EQ(std::strlen(acOut), 27u);
    EXPECT_EQ(iLat, 4612345);
    EXPECT_EQ(iLon, 1412345);

    // South and west give minus signs; a negative altitude is taken as it stands.
    ASSERT_TRUE(core::KmlExport::ConvertBRecord(Fix("000005", "3315500", 'S', "15112250", 'W', "-0012").c_str(), acOut,
                                                iLat, iLon));
    // Digits are cut, not rounded: 33°15.500' is 33.258333…, written as 33.25833, and 151°12.250'
    // is written as 151.20416.
    EXPECT_STREQ(acOut, "-151.20416,-33.25833,-0012\n");

    // Each record is rejected: too short, a non-digit in a numeric field, a minus inside the
    // altitude, a minutes value of 65, a type letter other than B, and an empty string.
    const std::string sBad[] = {
        "B1015004612345N01412345EA005120056",    // 34 characters
        "B1015004612a45N01412345EA0051200567",   // letter in the latitude
        "B1015004612345N0141 345EA0051200567",   // blank in the longitude
        "B1015004612345N01412345EA00512005x7",   // letter in the altitude
        "B1015004612345N01412345EA005120-567",   // minus inside the altitude
        "B1015004665000N01412345EA0051200567",   // 65 minutes
        "X1015004612345N01412345EA0051200567",
        "",
    };
    for (const std::string& s : sBad) {
        EXPECT_FALSE(core::KmlExport::ConvertBRecord(s.c_str(), acOut, iLat, iLon)) << s;
    }
}

TEST(KmlExport, EscapesTextsForXml) {
    char acOut[64];
    // Each XML special character becomes its entity, and the returned length equals the length of
    // the written text.
    const size_t uiLen = core::KmlExport::EscapeText("A<B&C>\"'", 64, acOut, sizeof acOut);
    EXPECT_EQ(uiLen, std::strlen(acOut));
    EXPECT_STREQ(acOut, "A&lt;B&amp;C&gt;&quot;&apos;");
    // The tab and each control byte, 0x01, 0x7f and 0x85, become one blank each.
    core::KmlExport::EscapeText("a\tb\x01\x7f\x85z", 64, acOut, sizeof acOut);
    EXPECT_STREQ(acOut, "a b   z");
    // The bytes 0xFC and 0xE9 are taken as Latin-1 and written as two-byte UTF-8 sequences.
    core::KmlExport::EscapeText("M\xfcller \xe9", 64, acOut, sizeof acOut);
    EXPECT_STREQ(acOut, "M\xc3\xbcller \xc3\xa9");
    // A percent sign is copied as text, not taken as a format directive.
    core::KmlExport::EscapeText("100%s", 64, acOut, sizeof acOut);
    EXPECT_STREQ(acOut, "100%s");
    // A bounded text never ends in a cut entity.
    char acSmall[8];
    // With 8 bytes of room, "ab&amp;" fills 7 plus the terminator. In "abc&d" the entity would
    // need bytes 4 to 8, so it is dropped whole and the text stops at "abc".
    core::KmlExport::EscapeText("ab&cd", 64, acSmall, sizeof acSmall);
    EXPECT_STREQ(acSmall, "ab&amp;");
    core::KmlExport::EscapeText("abc&d", 64, acSmall, sizeof acSmall);
    EXPECT_STREQ(acSmall, "abc");
    // A full field without terminator is read up to its size only.
    const char acField[8] = {'D', '-', 'K', 'A', 'B', 'C', 'D', 'E'};
    // The source size of 8 bounds the read, so no terminator is needed after the eight characters.
    core::KmlExport::EscapeText(acField, sizeof acField, acOut, sizeof acOut);
    EXPECT_STREQ(acOut, "D-KABCDE");
}

TEST(KmlExport, ExportsAWellFormedFlightPath) {
    testsupport::TempWorkDir dir;
    std::ostringstream igc;
    igc << "AQKEQEW\r\nHFDTEDATE:010115,01\r\nHFPLTPILOT:Anna Berg\r\n";
    // The first fix, at 46°12.000' and 14°12.000', yields the line +014.20000,+46.20000,00500.
    igc << Fix("101400", "4612000", 'N', "01412000", 'E', "00500") << "\r\n";
    igc << c_pcFix << "\r\n";
    // Same position as the record before it, so it adds no coordinate line.
    igc << c_pcFix << "\r\n";                                  // standing still: no line
    igc << "B1015024612345N0141234\r\n";                       // short: no line
    igc << "LSTART\r\n";
    // A line longer than the buffer: its continuation is no record.
    igc << "L" << std::string(249, 'x') << Fix("101503", "4613000", 'N', "01413000", 'E', "00999") << "\r\n";
    igc << "E101503PEV\r\n";
    igc << Fix("101504", "4612400", 'N', "01412500", 'E', "00580") << "\r\n";
    // The last record is followed only by the end of the file, which also ends the conversion.
    igc << Fix("101505", "4612400", 'N', "01412600", 'E', "00581") << "\r\n";  // no G record follows
    WriteHost(dir.Path() / "internal/FLIGHTS/51HXABC1.igc", igc.str());

    core::KmlExport kml;
    std::vector<int> vProgress;
    // The pilot and aircraft texts carry every XML special character, so the file only parses if
    // they were escaped; Parse gives them back unescaped.
    ASSERT_TRUE(RunExport(kml, "51HXABC1", "Ann <B>&\"Co\"", "D-12'4", 32, -5, &vProgress));
    // Progress must reach 100 and never go down between batches.
    EXPECT_EQ(vProgress.back(), 100);
    for (size_t i = 1; i < vProgress.size(); ++i) {
        EXPECT_LE(vProgress[i - 1], vProgress[i]);
    }

    const std::string sFile = ReadHost(dir.Path() / "external/51HXABC1.KML");
    const Export e = Parse(sFile);
    EXPECT_EQ(e.sXmlns, "http://www.opengis.net/kml/2.2");
    // The name comes from Jd(2015,1,1) and the 10:15 take-off. The G-force range is given in
    // tenths, so -5 and 32 read as -0.5g and 3.2g.
    EXPECT_EQ(e.sName, "Flight 01.01.2015 10:15");
    EXPECT_EQ(e.sDescription,
              "Take-off: 10:15\nLanding: 12:05\nPilot: Ann <B>&\"Co\"\nAircraft: D-12'4\n"
              "Max. Alt.: 1834 m\nMax. IAS: 143 km/h\nG-force: -0.5g  -  3.2g\nExported by Skelder.");
    // 12.400' gives .20666 and 12.500' gives .20833, again cut, not rounded. The repeated fix, the
    // short record and the overlong L line left no lines.
    EXPECT_EQ(e.sCoordinates,
              "+014.20000,+46.20000,00500\n"
              "+014.20575,+46.20575,00567\n"
              "+014.20833,+46.20666,00580\n"
              "+014.21000,+46.20666,00581\n");

    // Byte layout: the fixed parts and line feeds only.
    EXPECT_EQ(sFile.compare(0, 39, c_pcHead), 0);
    EXPECT_EQ(sFile.compare(39, 45, c_pcKml), 0);
    const size_t uiPlacemark = sFile.find("<Placemark>");
    const size_t uiCoordinates = sFile.find("<coordinates>") + std::strlen("<coordinates>");
    // A fixed 230 bytes of markup separate the Placemark start from the coordinate text.
    EXPECT_EQ(uiCoordinates - uiPlacemark, 230u);
    // Nothing but the four 27-byte coordinate lines stands between the coordinates start tag and
    // the closing run.
    EXPECT_EQ(sFile.size() - std::strlen(c_pcTail), uiCoordinates + 4 * 27);
    EXPECT_EQ(sFile.substr(sFile.size() - 60), c_pcTail);
    // Input lines end in CR LF, yet the output holds only line feeds.
    EXPECT_EQ(sFile.find('\r'), std::string::npos);
    EXPECT_NE(sFile.find("<Style id=\"yellowLineGreenPoly\"><LineStyle><color>7f00ffff</color><width>4</width>"
                         "</LineStyle><PolyStyle><color>7f00ff00</color></PolyStyle></Style>"),
              std::string::npos);

    // A second export of the same flight replaces the first, with its first fix.
    ASSERT_TRUE(RunExport(kml, "51HXABC1", "Ann <B>&\"Co\"", "D-12'4"));
    // The second export must produce identical bytes, so the standing-still check starts afresh
    // and the first fix is written again.
    EXPECT_EQ(ReadHost(dir.Path() / "external/51HXABC1.KML"), sFile);
}

TEST(KmlExport, GRecordEndsTheConversionAndTextsStayBounded) {
    testsupport::TempWorkDir dir;
    std::ostringstream igc;
    igc << c_pcFix << "\n";
    igc << "G0123456789ABCDEF\n";
    igc << Fix("101504", "4612400", 'N', "01412500", 'E', "00580") << "\n";
    WriteHost(dir.Path() / "internal/FLIGHTS/F2.IGC", igc.str());

    core::KmlExport kml;
    const std::string sLongPilot(300, '&');
    // The 8-character aircraft text grows to 32 bytes when escaped, and 300 ampersands would grow
    // to 1500. The checks below show that the lines after the pilot still appear, and that -128
    // and 0 read as -12.8g and 0.0g.
    ASSERT_TRUE(RunExport(kml, "F2", sLongPilot.c_str(), "<<<<<<<<", 0, -128));
    const Export e = Parse(ReadHost(dir.Path() / "external/F2.KML"));
    // Only the fix before the G record is exported; the fix after it is ignored.
    EXPECT_EQ(e.sCoordinates, "+014.20575,+46.20575,00567\n");
    EXPECT_NE(e.sDescription.find("Aircraft: <<<<<<<<\n"), std::string::npos);
    EXPECT_NE(e.sDescription.find("G-force: -12.8g  -  0.0g\n"), std::string::npos);
    EXPECT_NE(e.sDescription.find("Exported by Skelder."), std::string::npos);
}

TEST(KmlExport, FullLogbookFieldsAreReadToTheirSizeOnly) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/FLIGHTS/F3.IGC", std::string(c_pcFix) + "\n");
    igclogger::FlightInfo info;
    info.Clear();
    // acName is filled to its full size with no terminator, so the read must stop at its end and
    // not run on into acSurname.
    std::memcpy(info.acName, "ABCDEFGHIJKL", sizeof info.acName);  // full: no terminator
    std::memcpy(info.acSurname, "Surname", 8);
    std::memcpy(info.acRegNr, "D-1234XY", sizeof info.acRegNr);
    std::memcpy(info.acCompId, "CID", 4);
    core::KmlExport kml;
    ASSERT_TRUE(kml.CopyKML("F3", Jd(2015, 1, 1), 0, 0, info.acName, info.acRegNr, 0, 0, 0, 0));
    while (kml.IsRunning()) {
        kml.CopyNextBatchKML();
    }
    const Export e = Parse(ReadHost(dir.Path() / "external/F3.KML"));
    // "Surname" does not follow the name, which shows the read stopped at the field size.
    EXPECT_NE(e.sDescription.find("Pilot: ABCDEFGHIJKL\nAircraft: D-1234XY\n"), std::string::npos) << e.sDescription;
}

TEST(KmlExport, RefusedNamesAndMissingSourcesCreateNothing) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/FLIGHTS/ok.igc", std::string(c_pcFix) + "\n");
    WriteHost(dir.Path() / "internal/victim.IGC", std::string(c_pcFix) + "\n");
    core::KmlExport kml;
    // Refused here: a name with no flight file, one that climbs out with .., one with a slash, an
    // empty one, one with a colon and a 26-character one, plus a null name below.
    const char* const apcNames[] = {"missing", "../victim", "a/b", "", "C:x", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    for (const char* pcName : apcNames) {
        EXPECT_FALSE(RunExport(kml, pcName)) << pcName;
        EXPECT_FALSE(kml.IsRunning());
    }
    EXPECT_FALSE(RunExport(kml, nullptr));
    // No refused start may leave even an empty file in external.
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "external"), 0u);

    // While one export runs, another is refused.
    std::string sPilot = "P";
    std::string sReg = "R";
    ASSERT_TRUE(kml.CopyKML("ok", Jd(2015, 1, 1), 0, 0, sPilot.data(), sReg.data(), 0, 0, 0, 0));
    EXPECT_FALSE(kml.CopyKML("ok", Jd(2015, 1, 1), 0, 0, sPilot.data(), sReg.data(), 0, 0, 0, 0));
    // A busy exporter also refuses a start given explicit source and target paths, and the running
    // export carries on.
    EXPECT_FALSE(kml.StartCopyKML("0:/FLIGHTS/ok.igc", "1:/other.KML"));
    EXPECT_TRUE(kml.IsRunning());
}

// A flight whose size reads saturated (4 GiB or more; sparse, so cheap) has no
// end a failed read could be told from: not exported, the earlier export kept.
TEST(KmlExport, AFlightOf4GiBOrMoreIsNotExported) {
    testsupport::TempWorkDir dir;
    const std::filesystem::path flight = dir.Path() / "internal/FLIGHTS/big.igc";
    WriteHost(flight, std::string(c_pcFix) + "\n");
    // Resizing to 2^32 bytes makes a sparse file, so the test costs almost no disk space.
    std::filesystem::resize_file(flight, uintmax_t(1) << 32);
    WriteHost(dir.Path() / "external/big.KML", "an earlier export");
    core::KmlExport kml;
    std::string sPilot = "P";
    std::string sReg = "R";
    // The refusal comes before anything is written, so the earlier KML stays and is the only entry
    // in external.
    EXPECT_FALSE(kml.CopyKML("big", Jd(2015, 1, 1), 0, 0, sPilot.data(), sReg.data(), 0, 0, 0, 0));
    EXPECT_FALSE(kml.IsRunning());
    EXPECT_EQ(ReadHost(dir.Path() / "external/big.KML"), "an earlier export");
    EXPECT_EQ(volumetest::CountEntries(dir.Path() / "external"), 1u);
}

TEST(KmlExport, WriteFailureRemovesThePartialFile) {
    testsupport::TempWorkDir dir;
    std::ostringstream igc;
    // Each latitude differs (46°00.000', 46°00.010', …), so all 300 fixes produce a line.
    for (int i = 0; i < 300; ++i) {
        char acLat[8];
        std::snprintf(acLat, sizeof acLat, "46%05d", i * 10);
        igc << Fix("101500", acLat, 'N', "01412345", 'E', "00567") << "\r\n";
    }
    WriteHost(dir.Path() / "internal/FLIGHTS/long.igc", igc.str());
    core::KmlExport kml;
    {
        // 300 lines of 27 bytes need far more than 2000 bytes, so a write fails part way; the
        // limit ends with the scope.
        storagetest::FileSizeLimit limit(2000);
        EXPECT_FALSE(RunExport(kml, "long"));
    }
    EXPECT_TRUE(kml.HasFailed());
    EXPECT_FALSE(kml.IsRunning());
    EXPECT_FALSE(HostExists(dir.Path() / "external/long.KML"));
    // Neither the target nor a .tmp file may survive a failed export.
    EXPECT_FALSE(HostExists(dir.Path() / "external/long.KML.tmp"));

    // The failure flag is cleared by the next export.
    ASSERT_TRUE(RunExport(kml, "long"));
    EXPECT_FALSE(kml.HasFailed());
    const std::string sCoordinates = Parse(ReadHost(dir.Path() / "external/long.KML")).sCoordinates;
    // One line feed per coordinate line shows that all 300 fixes made it into the file.
    EXPECT_EQ(std::count(sCoordinates.begin(), sCoordinates.end(), '\n'), 300);
}

}  // namespace
