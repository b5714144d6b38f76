/*
 * Turns an IGC flight file into a KML document in steps. CopyKML builds both paths, calls
 * StartCopyKML to open the source and a temporary destination, and writes the header up to an open
 * coordinates element. Each CopyNextBatchKML call reads one source line and appends the
 * coordinates of a B record whose position changed; the end of the file or a G record leads to
 * Finish, which closes the elements and commits the temporary file over the destination. Any
 * failed read or write goes to Fail, which deletes the temporary file and sets the failure flag.
 * m_bTransfer marks a running export and blocks a second start.
 */
#include "Common/Application/KmlExport.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/Application/AbstractLogger.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"
#include "Common/Format.h"
#include "Common/JulianDay.h"

namespace core {

namespace {

const char* const c_pcXmlDeclaration = "<?xml version='1.0' encoding='UTF-8'?>\n";
const char* const c_pcKmlOpen = "<kml xmlns='http://www.opengis.net/kml/2.2'>\n";
// The coordinates element is left open here; each accepted B record adds one
// longitude,latitude,altitude line inside it.
const char* const c_pcPlacemark =
    "<Placemark> <name>3D flight path</name> <description></description> \t\t\t\t<styleUrl>#yellowLineGreenPoly</styleUrl> "
    "<LineString> <extrude>1</extrude> <tessellate>1</tessellate> \t\t\t\t<altitudeMode>absolute</altitudeMode> <coordinates>";
// Closes, in one write, the coordinates, LineString and Placemark opened by c_pcPlacemark and the
// Document and kml elements CopyKML opened, so Finish needs no other closing text.
const char* const c_pcEnd = "</coordinates> </LineString> </Placemark> </Document> </kml>";

const char* const c_pcLineColor = "7f00ffff";
const char* const c_pcPolyColor = "7f00ff00";
const int c_iLineWidth = 4;

// Texts read from the caller, and their escaped forms, are bounded so that
// no closing tag is ever cut.
// Each text is read up to the size of its logbook field, which may be full
// without a terminator.
const size_t c_uiPilotChars = sizeof(igclogger::FlightInfo::acName);
const size_t c_uiRegNrChars = sizeof(igclogger::FlightInfo::acRegNr);
const size_t c_uiMaxPilot = 160;
const size_t c_uiMaxRegNr = 48;

// B record columns, counted from 0.
const size_t c_uiLatitude = 7;    // DDMMmmm
// The hemisphere letter after the latitude; anything but 'N' gives a minus sign.
const size_t c_uiNorth = 14;
const size_t c_uiLongitude = 15;  // DDDMMmmm
// The hemisphere letter after the longitude; anything but 'E' gives a minus sign.
const size_t c_uiEast = 23;
const size_t c_uiGpsAltitude = 30;
// A line shorter than this lacks part of the GPS altitude in columns 30 to 34, so ConvertBRecord
// rejects it.
const size_t c_uiMinBRecord = 35;

// A terminator inside the range is no digit, so the check fails there without reading past it.
bool AreDigits(const char* pc, size_t uiN) {
    for (size_t ui = 0; ui < uiN; ++ui) {
        if (pc[ui] < '0' || pc[ui] > '9') {
            return false;
        }
    }
    return true;
}

// Only for ranges AreDigits accepted; at most eight digits are read, and 99999999 stays inside
// int32_t.
int32_t ToInt(const char* pc, size_t uiN) {
    int32_t i = 0;
    for (size_t ui = 0; ui < uiN; ++ui) {
        i = i * 10 + (pc[ui] - '0');
    }
    return i;
}

// Thousandths of minutes (MMmmm) as a fraction of a degree in five digits.
int32_t MinutesToFraction(int32_t iMinutes) { return (iMinutes * 100) / 60; }

// Tenths of g with their own sign and one decimal: -5 gives "-0.5".
void FormatTenths(int iTenths, char (&acOut)[16]) {
    // The sign is written on its own because -5 / 10 is 0, which %d would print without a minus;
    // the digits come from the absolute value.
    const int iAbs = std::abs(iTenths);
    std::snprintf(acOut, sizeof acOut, "%s%d.%d", iTenths < 0 ? "-" : "", iAbs / 10, iAbs % 10);
}

// Trailing CR and LF are not counted, so a 35-character record followed by \r\n measures 35.
size_t LineLength(const char* pcLine) {
    size_t uiLen = std::strlen(pcLine);
    while (uiLen > 0 && (pcLine[uiLen - 1] == '\n' || pcLine[uiLen - 1] == '\r')) {
        --uiLen;
    }
    return uiLen;
}

}  // namespace

// Constructed idle; StartCopyKML calls Reset before using these fields, which replaces the
// last-position values with -1.
KmlExport::KmlExport()
    : m_bTransfer(false),
      m_bFailed(false),
      m_bLineContinues(false),
      m_iLastLongitude(0),
      m_iLastLatitude(0),
      m_uiSizeOfOriginal(0),
      m_uiAlreadyRead(0),
      m_acInputFile(),
      m_acOutputFile() {}

KmlExport::~KmlExport() {
    if (m_bTransfer) {
        Fail();  // no partial export stays behind
    }
}

size_t KmlExport::EscapeText(const char* pcText, size_t uiMaxChars, char* pcOut, size_t uiOutSize) {
    assert(pcOut != nullptr && uiOutSize > 0);
    size_t uiLen = 0;
    // The output is a terminated empty string even for a null or empty input.
    pcOut[0] = '\0';
    if (pcText == nullptr) {
        return 0;
    }
    for (size_t uiChar = 0; uiChar < uiMaxChars && pcText[uiChar] != '\0'; ++uiChar) {
        const unsigned char uch = static_cast<unsigned char>(pcText[uiChar]);
        char acPiece[8];
        switch (uch) {
            case '&':
                std::strcpy(acPiece, "&amp;");
                break;
            case '<':
                std::strcpy(acPiece, "&lt;");
                break;
            case '>':
                std::strcpy(acPiece, "&gt;");
                break;
            case '\'':
                std::strcpy(acPiece, "&apos;");
                break;
            case '"':
                std::strcpy(acPiece, "&quot;");
                break;
            default:
                // Bytes below 0x20 and from 0x7F to 0x9F each become one space.
                if (uch < 0x20 || (uch >= 0x7F && uch < 0xA0)) {
                    acPiece[0] = ' ';
                    acPiece[1] = '\0';
                } else if (uch >= 0xA0) {
                    // A Latin-1 byte equals its code point, so two UTF-8 bytes suffice: 0xE9 gives
                    // 0xC3 0xA9.
                    acPiece[0] = static_cast<char>(0xC0 | (uch >> 6));
                    acPiece[1] = static_cast<char>(0x80 | (uch & 0x3F));
                    acPiece[2] = '\0';
                } else {
                    acPiece[0] = static_cast<char>(uch);
                    acPiece[1] = '\0';
                }
                break;
        }
        const size_t uiPiece = std::strlen(acPiece);
        // The + 1 keeps room for the terminator: with uiOutSize 8 and 5 bytes written, "&amp;"
        // would need 11 and ends the copy, so no entity or UTF-8 pair is ever split.
        if (uiLen + uiPiece + 1 > uiOutSize) {
            break;
        }
        // Copying uiPiece + 1 moves the terminator too, so pcOut is terminated after every piece.
        std::memcpy(pcOut + uiLen, acPiece, uiPiece + 1);
        uiLen += uiPiece;
    }
    return uiLen;
}

bool KmlExport::ConvertBRecord(const char* pcLine, char (&acOut)[32], int32_t& iLatitude, int32_t& iLongitude) {
    acOut[0] = '\0';
    // Only lines starting with B are position fixes; the length comes from LineLength, so line
    // endings do not count toward the 35 columns.
    if (pcLine == nullptr || pcLine[0] != 'B' || LineLength(pcLine) < c_uiMinBRecord) {
        return false;
    }
    const char* pcLat = pcLine + c_uiLatitude;
    const char* pcLon = pcLine + c_uiLongitude;
    const char* pcAlt = pcLine + c_uiGpsAltitude;
    if (!AreDigits(pcLat, 7) || !AreDigits(pcLon, 8)) {
        return false;
    }
    // The altitude may start with a minus sign; its five characters are later written as they
    // stand, e.g. "-0012".
    if (!((pcAlt[0] == '-' || (pcAlt[0] >= '0' && pcAlt[0] <= '9')) && AreDigits(pcAlt + 1, 4))) {
        return false;
    }
    const int32_t iLatMinutes = ToInt(pcLat + 2, 5);
    const int32_t iLonMinutes = ToInt(pcLon + 3, 5);
    // Minutes of 60.000 or more are refused: 60000 would give a fraction of 100000, six digits
    // that no longer fit the five-digit field.
    if (iLatMinutes >= 60000 || iLonMinutes >= 60000) {
        return false;
    }
    // The position digits, without hemisphere, go back to the caller for the duplicate check in
    // CopyNextBatchKML.
    iLatitude = ToInt(pcLat, 7);
    iLongitude = ToInt(pcLon, 8);
    // Longitude comes first: 01412345 with E gives "+014." plus 12345 * 100 / 60 = 20575, latitude
    // 4612345 with N gives "+46.20575", then the altitude; the whole line takes 27 characters plus
    // the terminator.
    std::snprintf(acOut, sizeof acOut, "%c%.3s.%05d,%c%.2s.%05d,%.5s\n", pcLine[c_uiEast] == 'E' ? '+' : '-', pcLon,
                  static_cast<int>(MinutesToFraction(iLonMinutes)), pcLine[c_uiNorth] == 'N' ? '+' : '-', pcLat,
                  static_cast<int>(MinutesToFraction(iLatMinutes)), pcAlt);
    return true;
}

// Returns every field to the idle state, m_bFailed included; the files are not touched, so callers
// close them first.
void KmlExport::Reset() {
    m_bTransfer = false;
    m_bFailed = false;
    m_bLineContinues = false;
    m_iLastLongitude = -1;  // no B record gives a negative position
    m_iLastLatitude = -1;
    m_uiSizeOfOriginal = 0;
    m_uiAlreadyRead = 0;
    m_acInputFile[0] = '\0';
    m_acOutputFile[0] = '\0';
}

bool KmlExport::StartCopyKML(const char* pInputFile, const char* pOutputFile) {
    // Refuses to start over a running export, so its open files and temporary output stay as they
    // are.
    if (m_bTransfer) {
        return false;
    }
    // Reset clears the previous failure flag before any check, so an early false here leaves
    // HasFailed false.
    Reset();
    // Names that do not fit the 50-character buffers are refused rather than cut.
    if (pInputFile == nullptr || pOutputFile == nullptr || std::strlen(pInputFile) >= sizeof m_acInputFile ||
        std::strlen(pOutputFile) >= sizeof m_acOutputFile) {
        return false;
    }
    std::strcpy(m_acInputFile, pInputFile);
    std::strcpy(m_acOutputFile, pOutputFile);
    // A flight whose size reads saturated (4 GiB or more) has no end to tell
    // a failed read from.
    if (!m_FileInput.Open(m_acInputFile, file::aRead) || m_FileInput.GetSize() == fat::File::c_uiSaturated) {
        m_FileInput.Close();
        Reset();
        return false;
    }
    // Kept to tell, when ReadLine returns nothing, the end of the file from a read error.
    m_uiSizeOfOriginal = m_FileInput.GetSize();
    // Written beside the destination, which an earlier export may hold, and
    // moved over it when complete.
    if (!m_FileOutput.Open(core::TempFileOf(m_acOutputFile).c_str(), file::aWriteNew)) {
        m_FileInput.Close();
        Reset();
        return false;
    }
    m_bTransfer = true;
    return true;
}

bool KmlExport::CopyKML(const char* pIGC, uint32_t uiDate, uint32_t uiTime, uint32_t uiLanding, char* acPilot,
                        char* acRegNr, int8_t iMaxGforce, int8_t iMinGforce, uint16_t uiMaxIAS, uint16_t uiMaxALT) {
    // A running export is refused before any path is built.
    if (m_bTransfer || !igclogger::IsPlainFileName(pIGC, c_uiMaxPath)) {
        return false;
    }
    char acInput[c_uiMaxPath + 1];
    char acOutput[c_uiMaxPath + 1];
    // The prefix and suffix take 15 characters, so a name of up to 24 characters fits the
    // 40-character input buffer; the output form adds only 7.
    const int iIn = std::snprintf(acInput, sizeof acInput, "0:/FLIGHTS/%s.IGC", pIGC);
    const int iOut = std::snprintf(acOutput, sizeof acOutput, "1:/%s.KML", pIGC);
    if (iIn < 0 || size_t(iIn) >= sizeof acInput || iOut < 0 || size_t(iOut) >= sizeof acOutput) {
        return false;  // a cut name would name another file
    }
    if (!StartCopyKML(acInput, acOutput)) {
        return false;
    }

    char acDate[16];
    char acTakeOff[16];
    char acLanding[16];
    common::CopyString(acDate, common::FormatDate(common::JulianDay(uiDate), common::dfDDMMYYYY), sizeof acDate);
    common::CopyString(acTakeOff, common::FormatSecs(uiTime, false, true), sizeof acTakeOff);
    common::CopyString(acLanding, common::FormatSecs(uiLanding, false, true), sizeof acLanding);
    char acPilotXml[c_uiMaxPilot + 1];
    char acRegNrXml[c_uiMaxRegNr + 1];
    // Pilot and registration are read at most to the size of their logbook fields and escaped, so
    // markup characters in them cannot break the document.
    EscapeText(acPilot, c_uiPilotChars, acPilotXml, sizeof acPilotXml);
    EscapeText(acRegNr, c_uiRegNrChars, acRegNrXml, sizeof acRegNrXml);
    char acMinG[16];
    char acMaxG[16];
    FormatTenths(iMinGforce, acMinG);
    FormatTenths(iMaxGforce, acMaxG);

    char acBuf[384];
    // Each write runs only after all earlier ones succeeded; the first failure skips the rest and
    // reaches Fail below.
    bool bOk = WriteText(c_pcXmlDeclaration) && WriteText(c_pcKmlOpen);
    if (bOk) {
        std::snprintf(acBuf, sizeof acBuf, "<Document><name>Flight %s %s</name>", acDate, acTakeOff);
        bOk = WriteText(acBuf);
    }
    if (bOk) {
        static const char c_acDescription[] = "<description>Take-off: %s\nLanding: %s\nPilot: %s\nAircraft: %s\n";
        static_assert(sizeof c_acDescription + sizeof acTakeOff + sizeof acLanding + sizeof acPilotXml +
                              sizeof acRegNrXml <=
                          sizeof acBuf,
                      "the description holds the longest texts");
        std::snprintf(acBuf, sizeof acBuf, c_acDescription, acTakeOff, acLanding, acPilotXml, acRegNrXml);
        bOk = WriteText(acBuf);
    }
    if (bOk) {
        std::snprintf(acBuf, sizeof acBuf,
                      "Max. Alt.: %i m\nMax. IAS: %i km/h\nG-force: %sg  -  %sg\nExported by Skelder.</description>",
                      int(uiMaxALT), int(uiMaxIAS), acMinG, acMaxG);
        bOk = WriteText(acBuf);
    }
    if (bOk) {
        std::snprintf(acBuf, sizeof acBuf,
                      "<Style id=\"yellowLineGreenPoly\"><LineStyle><color>%s</color><width>%i</width></LineStyle>"
                      "<PolyStyle><color>%s</color></PolyStyle></Style>",
                      c_pcLineColor, c_iLineWidth, c_pcPolyColor);
        bOk = WriteText(acBuf);
    }
    if (bOk) {
        bOk = WriteText(c_pcPlacemark);
    }
    if (!bOk) {
        // Closes both files and deletes the temporary output, leaving any earlier KML at the
        // destination.
        Fail();
        return false;
    }
    // The coordinates element stays open; CopyNextBatchKML must be called until IsRunning turns
    // false.
    return true;
}

void KmlExport::CopyNextBatchKML() {
    if (!m_bTransfer) {
        return;
    }
    char acLine[c_iLineSize + 1];
    // One line per call keeps each step short; the buffer holds c_iLineSize characters plus the
    // terminator.
    if (m_FileInput.ReadLine(acLine, sizeof acLine) == nullptr) {
        // The end of the file, or a read error before it.
        if (m_FileInput.GetPos() < m_uiSizeOfOriginal) {
            Fail();
        } else {
            Finish();
        }
        return;
    }
    // The position after this line feeds GetProgressPercentage.
    m_uiAlreadyRead = m_FileInput.GetPos();
    const size_t uiLen = std::strlen(acLine);
    const bool bContinuation = m_bLineContinues;
    // A read without a trailing newline means the line goes on; its first part is examined, and
    // later parts are skipped until one ends in a newline. An empty read also counts as
    // continuing.
    m_bLineContinues = uiLen == 0 || acLine[uiLen - 1] != '\n';
    if (bContinuation) {
        return;  // the rest of a line longer than the buffer is no record
    }
    // The first G record ends the export: nothing after it is read, and Finish closes the
    // document.
    if (acLine[0] == 'G') {
        Finish();
        return;
    }
    char acCoordinates[32];
    int32_t iLatitude = 0;
    int32_t iLongitude = 0;
    // A record whose position digits equal the last written ones adds nothing, so a stationary
    // aircraft repeats no points; after Reset the -1 values make the first valid record count.
    if (ConvertBRecord(acLine, acCoordinates, iLatitude, iLongitude) &&
        (iLatitude != m_iLastLatitude || iLongitude != m_iLastLongitude)) {
        if (!WriteText(acCoordinates)) {
            Fail();
            return;
        }
        m_iLastLatitude = iLatitude;
        m_iLastLongitude = iLongitude;
    }
}

uint8_t KmlExport::GetProgressPercentage() const {
    // Zero before a source size is known and for an empty source, which also avoids dividing by
    // zero.
    if (m_uiSizeOfOriginal == 0) {
        return 0;
    }
    // Computed in 64 bits because 100 times a 32-bit position can overflow 32 bits; e.g. 1,000,000
    // of 4,000,000 bytes gives 25, and the result is capped at 100.
    const uint64_t uiPercent = uint64_t(m_uiAlreadyRead) * 100u / m_uiSizeOfOriginal;
    return static_cast<uint8_t>(uiPercent > 100u ? 100u : uiPercent);
}

bool KmlExport::WriteText(const char* pcText) {
    const size_t uiLen = std::strlen(pcText);
    // A short write counts as failure, not only an error return.
    return m_FileOutput.Write(pcText, uint32_t(uiLen)) == int32_t(uiLen);
}

void KmlExport::Finish() {
    // The end text is written before the input closes; its result goes to CommitFile, and a failed
    // commit becomes Fail, which deletes the temporary file.
    const bool bWritten = WriteText(c_pcEnd);
    m_FileInput.Close();
    if (!core::CommitFile(m_FileOutput, m_acOutputFile, bWritten)) {
        Fail();
        return;
    }
    // Progress reads 100 percent once the KML is in place.
    m_uiAlreadyRead = m_uiSizeOfOriginal;
    m_bTransfer = false;
}

// Clears m_bTransfer and sets m_bFailed, which stays set until the next StartCopyKML resets it.
void KmlExport::Fail() {
    m_FileInput.Close();
    m_FileOutput.Close();
    // After Reset no name is stored, so nothing is deleted when no export was set up.
    if (m_acOutputFile[0] != '\0') {
        fat::Delete(core::TempFileOf(m_acOutputFile).c_str());
    }
    m_bTransfer = false;
    m_bFailed = true;
}

}  // namespace core
