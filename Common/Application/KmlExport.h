// Converts a recorded IGC flight into a KML file with a three-dimensional
// path, one IGC line per step.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Common/Fat/File.h"

namespace core {

class KmlExport {
public:
    // One IGC line read per step, at most this many characters.
    static constexpr int c_iLineSize = 250;
    // Longest source and destination path, in characters.
    static constexpr size_t c_uiMaxPath = 39;

    KmlExport();
    ~KmlExport();

    KmlExport(const KmlExport&) = delete;
    KmlExport& operator=(const KmlExport&) = delete;

    // Exports "0:/FLIGHTS/<pIGC>.IGC" to "1:/<pIGC>.KML" with the values of
    // its logbook entry: starts the export and writes everything up to the
    // coordinates. uiDate is a Julian day, uiTime and uiLanding seconds since
    // midnight, the g-forces tenths of g. false when nothing was started or a
    // write failed (the partial file is removed, an earlier export stays). At
    // most 12 characters of the pilot text and 8 of the registration (their
    // logbook fields, which may be full without a terminator) are read.
    bool CopyKML(const char* pIGC, uint32_t uiDate, uint32_t uiTime, uint32_t uiLanding, char* acPilot, char* acRegNr,
                 int8_t iMaxGforce, int8_t iMinGforce, uint16_t uiMaxIAS, uint16_t uiMaxALT);
    // Opens the source and creates the destination's temporary file; false
    // while an export runs or when either fails.
    bool StartCopyKML(const char* pInputFile, const char* pOutputFile);
    // One step: converts one IGC line, or writes the end and closes.
    void CopyNextBatchKML();

    bool IsRunning() const { return m_bTransfer; }
    // The last export ended by an error; cleared when the next one starts.
    bool HasFailed() const { return m_bFailed; }
    // Source bytes read, in percent.
    uint8_t GetProgressPercentage() const;

    // Writes at most uiMaxChars characters of pcText to pcOut as XML
    // character data: & < > ' " as entities, control characters as spaces,
    // bytes above 0x7F as the UTF-8 form of their Latin-1 character. Stops
    // before an entity or character that would not fit (uiOutSize includes
    // the terminator); returns the length.
    static size_t EscapeText(const char* pcText, size_t uiMaxChars, char* pcOut, size_t uiOutSize);
    // The coordinate line of one B record ("+014.20575,+46.20575,00567\n")
    // and its position digits; false for a line that is no usable B record.
    static bool ConvertBRecord(const char* pcLine, char (&acOut)[32], int32_t& iLatitude, int32_t& iLongitude);

private:
    bool WriteText(const char* pcText);
    void Finish();
    void Fail();
    void Reset();

    bool m_bTransfer;
    bool m_bFailed;
    bool m_bLineContinues;  // the last read ended inside a line longer than the buffer
    int32_t m_iLastLongitude;
    int32_t m_iLastLatitude;
    uint32_t m_uiSizeOfOriginal;
    uint32_t m_uiAlreadyRead;  // source position after the last step
    fat::File m_FileInput;
    fat::File m_FileOutput;
    char m_acInputFile[50];
    char m_acOutputFile[50];
};

}  // namespace core
