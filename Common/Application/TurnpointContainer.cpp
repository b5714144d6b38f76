/*
 * Gathers turnpoints from up to four CUP files into one list, reading a bounded number of lines
 * per step, and keeps a fixed list of 50 user points beside it. Load resets the list and counts
 * the names. Each UpdateLoad call then either lets the Reader take up to 20 lines of the open file
 * or starts the next name; at the end of the list it marks the state ready, frees the duplicate
 * index and rebuilds the sort. The Reader finds the header or first waypoint, skips duplicate
 * points, checksums the lines and reserves room from the bytes per line of its first step. The
 * sort holds pointers into both lists, so it is emptied before they are cleared and refilled after
 * they change.
 */
#include "Common/Application/TurnpointContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Common/File/AbstractFile.h"
#include "Common/Format.h"

namespace data {

namespace {

// A name not starting with '/' is joined directly behind this folder, so the folder keeps its
// trailing slash: "A" becomes "/TP/A.cup".
const char c_acDefaultPath[] = "/TP/";
// The most points room is made for ahead of reading them.
const uint64_t c_uiMaxReserve = 1u << 20;
// Find compares only this many characters, so two names that differ only after the 16th character
// find the same point.
const size_t c_uiNameLen = 16;

// A name and a position other than exactly (0, 0).
bool IsUsable(const Turnpoint& tp) {
    // AddUserTP takes the first entry failing this test as free, and the loader drops lines that
    // fail it.
    return tp.GetName()[0] != '\0' && !(tp.GetLatitude() == 0.0f && tp.GetLongitude() == 0.0f);
}

// A point the sort can measure: usable, with a finite position.
bool IsSortable(const Turnpoint& tp) {
    return IsUsable(tp) && std::isfinite(tp.GetLatitude()) && std::isfinite(tp.GetLongitude());
}

bool WriteText(file::AbstractFile& f, const char* pc) {
    // A short or negative return from Write counts as failure.
    const uint32_t uiLen = static_cast<uint32_t>(std::strlen(pc));
    return f.Write(pc, uiLen) == static_cast<int32_t>(uiLen);
}

}  // namespace

// ---------------------------------------------------------------------------
// Reader

TurnpointContainer::Reader::Reader()
    : m_acPath(),
      m_file(),
      m_acLineBuf(),
      m_bActive(false),
      m_iAfterRelatedTaskPos(0),
      m_crc(),
      m_index(),
      m_uiDataPos(0),
      m_bReserved(false) {
    SetPath(c_acDefaultPath);
}

void TurnpointContainer::Reader::SetPath(const char* pPath) {
    // A null path gives an empty folder, so relative names are then used as given, plus ".cup".
    common::CopyString(m_acPath, pPath != nullptr ? pPath : "", c_iPathSize);
}

const char* TurnpointContainer::Reader::GetPathFileName(const char* pcFileName) {
    int iLen = -1;
    if (pcFileName != nullptr) {
        if (pcFileName[0] == '/') {
            // An absolute name ignores the folder: "/X/A" becomes "/X/A.cup".
            iLen = std::snprintf(m_acLineBuf, c_iLineSize, "%s.cup", pcFileName);
        } else {
            iLen = std::snprintf(m_acLineBuf, c_iLineSize, "%s%s.cup", m_acPath, pcFileName);
        }
    }
    // A null name leaves iLen at -1, and snprintf returns the full length it wanted, so 1024 or
    // more means the text was cut.
    if (iLen < 0 || iLen >= c_iLineSize) {
        m_acLineBuf[0] = '\0';  // a cut name would open another file
    }
    return m_acLineBuf;
}

void TurnpointContainer::Reader::Stop() {
    m_file.Close();
    m_bActive = false;
}

bool TurnpointContainer::Reader::Start(const char* pcFileName, ConTurnpoint& /*vTP*/) {
    m_iAfterRelatedTaskPos = 0;
    m_crc.Reset();
    // Any file still open from an earlier read is closed before the new one opens.
    Stop();
    // A file without a header is read with the default columns, whatever the
    // header of a file read before declared.
    Turnpoint::SetDefaultCUPFormat();

    GetPathFileName(pcFileName);
    const size_t uiLen = std::strlen(m_acLineBuf);
    if (uiLen == 0) {
        return false;
    }
    if (!m_file.Open(m_acLineBuf, file::aRead)) {
        // The retry swaps the last three characters for "CUP", so "/TP/A.cup" becomes "/TP/A.CUP"
        // for file systems that compare case; the length test keeps the copy inside the buffer.
        if (uiLen < 3) {
            return false;
        }
        std::memcpy(m_acLineBuf + uiLen - 3, "CUP", 3);
        if (!m_file.Open(m_acLineBuf, file::aRead)) {
            return false;
        }
    }

    m_bActive = true;
    for (;;) {
        // The start of each line is kept so it can be read again after the header test has split
        // it.
        const uint32_t uiLineStart = m_file.GetPos();
        if (m_file.ReadLine(m_acLineBuf, c_iLineSize) == nullptr) {
            break;
        }
        // StartData records where the waypoints begin, which Reserve uses to measure bytes per
        // line.
        if (Turnpoint::SetCUPFormat(m_acLineBuf)) {
            StartData(m_file.GetPos());
            return true;  // reading goes on behind the header
        }
        // The header test has split the line: read it again as a waypoint.
        if (!m_file.Seek(uiLineStart) || m_file.ReadLine(m_acLineBuf, c_iLineSize) == nullptr) {
            break;
        }
        Turnpoint tp;
        // Lines that are neither a header nor a usable waypoint, such as blank ones, are skipped
        // and the search goes on.
        tp.Parse(m_acLineBuf);
        if (IsUsable(tp)) {
            // The file has no header, so its points are read with the default columns.
            Turnpoint::SetDefaultCUPFormat();
            m_file.Seek(uiLineStart);  // Update reads the first waypoint again
            StartData(uiLineStart);
            return true;
        }
    }
    m_file.Seek(0);
    return false;
}

bool TurnpointContainer::Reader::Update(ConTurnpoint& vTP, int32_t iMaxCount, bool* pbParseOK) {
    if (!m_bActive) {
        return false;
    }
    m_index.Sync(vTP);
    for (int i = 0; i < c_iStepLines; ++i) {
        if (m_file.ReadLine(m_acLineBuf, c_iLineSize) == nullptr) {
            Stop();
            return false;
        }
        // The test comes after a line was read, so the line that meets the limit is dropped; a
        // limit of zero or less, -1 by default, means no limit.
        if (iMaxCount > 0 && static_cast<int32_t>(vTP.size()) >= iMaxCount) {
            // Nothing more is taken from this file: stop reading it at once.
            Stop();
            return false;
        }
        const size_t uiLen = std::strlen(m_acLineBuf);
        // The checksum covers every line read after the header, blank ones and the
        // end-of-waypoints line included.
        m_crc.Update(reinterpret_cast<const unsigned char*>(m_acLineBuf), static_cast<int>(uiLen));
        // Blankness is tested before Parse, which splits the line in place.
        const bool bEmpty = IsEmpty(m_acLineBuf);

        Turnpoint tp;
        if (!tp.Parse(m_acLineBuf)) {
            // Parse fails only on the end-of-waypoints line, so reading stops there and the rest
            // of the file is not taken as waypoints.
            m_iAfterRelatedTaskPos = static_cast<int32_t>(m_file.GetPos());
            Stop();
            return false;
        }
        if (IsUsable(tp)) {
            if (!m_index.Contains(vTP, tp)) {
                // Duplicates are dropped silently and do not clear *pbParseOK; the index is synced
                // after each push_back, which may move the points.
                vTP.push_back(tp);
                m_index.Sync(vTP);
            }
        } else if (!bEmpty && pbParseOK != nullptr) {
            *pbParseOK = false;
        }
    }
    // Only a step that read all 20 lines gets here; a step that meets the end of the file returns
    // earlier.
    Reserve(vTP, iMaxCount);
    return true;
}

void TurnpointContainer::Reader::StartData(uint32_t uiPos) {
    m_uiDataPos = uiPos;
    // Cleared so that the estimate is made again for each new file.
    m_bReserved = false;
}

// Room for the points the rest of the file holds, judged by the lines of the
// first step, so that the list does not move its points again and again.
void TurnpointContainer::Reader::Reserve(ConTurnpoint& vTP, int32_t iMaxCount) {
    if (m_bReserved) {
        return;
    }
    m_bReserved = true;
    const uint64_t uiPos = m_file.GetPos();
    const uint64_t uiSize = m_file.GetSize();
    // Nothing read since the data began, which would divide by zero, or nothing left to read: no
    // estimate.
    if (uiPos <= m_uiDataPos || uiSize <= uiPos) {
        return;
    }
    // Data starting at 100 and the first step ending at 2100 gives 100 bytes a line; with size
    // 102100, 100000*20/2000 = 1000 lines, plus a quarter and 20 makes 1270 more points wanted.
    uint64_t uiMore = (uiSize - uiPos) * c_iStepLines / (uiPos - m_uiDataPos);
    uiMore += uiMore / 4 + c_iStepLines;
    uint64_t uiWant = std::min<uint64_t>(vTP.size() + uiMore, c_uiMaxReserve);
    if (iMaxCount > 0) {
        uiWant = std::min<uint64_t>(uiWant, static_cast<uint64_t>(iMaxCount));
    }
    // reserve only ever grows the list.
    if (uiWant > vTP.capacity()) {
        vTP.reserve(static_cast<size_t>(uiWant));
    }
}

bool TurnpointContainer::Reader::IsEmpty(const char* pch) {
    if (pch == nullptr) {
        return true;
    }
    for (; *pch != '\0'; ++pch) {
        const char ch = *pch;
        // An empty string counts as blank.
        if (!(ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f')) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Container

TurnpointContainer::TurnpointContainer()
    : m_vTurnpoint(),
      m_vUser(),
      m_iMaxCount(-1),
      m_sort(),
      m_reader(),
      m_ppcFiles(nullptr),
      m_abLoad(),
      m_iFileIndex(0),
      m_iFileCount(0),
      m_eState(sIdle),
      m_iMarker(-1),
      m_iTPTaskFile(0),
      m_iAfterRelatedTaskPos(0),
      m_uiTaskFileCrc(common::CRC32().Get()),
      m_bFirstFile(false) {
    m_vTurnpoint.reserve(c_iReserve);
    m_sort.GetCon().reserve(c_iReserve);
    m_vUser.reserve(c_iUserCount);
    InitUserTurnpoints();
}

bool TurnpointContainer::Load(const char* const* ppcFiles, bool bFirstFile, bool bLoadNow) {
    Turnpoint::SetDefaultCUPFormat();
    // The default columns are set even when refused; after a stepped load the state stays ready,
    // so the owner must call ResetState before loading again.
    if (m_eState != sIdle) {
        return false;
    }
    // The sort refers to the points: empty it with them.
    m_sort.Clear();
    m_vTurnpoint.clear();
    m_ppcFiles = ppcFiles;
    m_eState = sLoading;
    m_iFileIndex = 0;
    m_iFileCount = 0;
    // Entries start as loaded and are cleared when a file fails to start or holds a bad line; a
    // slot with an empty name stays true.
    for (int i = 0; i < c_iMaxFiles; ++i) {
        m_abLoad[i] = true;
    }
    if (ppcFiles != nullptr) {
        // Counting stops at a null entry; empty names are left out of the count but still take an
        // index in UpdateLoad.
        for (int i = 0; i < c_iMaxFiles && ppcFiles[i] != nullptr; ++i) {
            if (ppcFiles[i][0] != '\0') {
                ++m_iFileCount;
            }
        }
    }
    m_iTPTaskFile = 0;
    m_iAfterRelatedTaskPos = 0;
    // The value of a fresh CRC stands for a task file that gave no lines.
    m_uiTaskFileCrc = common::CRC32().Get();
    m_bFirstFile = bFirstFile;
    if (!bLoadNow) {
        return true;
    }
    // Every step reads at least one line or moves on to the next file, so the
    // load ends; it is not cut short, which would leave points unread.
    while (m_eState != sReady) {
        UpdateLoad();
    }
    // Back to idle, so the next Load is accepted.
    m_eState = sIdle;
    return true;
}

void TurnpointContainer::UpdateLoad() {
    if (m_eState != sLoading) {
        return;
    }
    // The next file starts only on a later call, after Update has stopped this one.
    if (m_reader.IsReading()) {
        bool bParseOK = true;
        m_reader.Update(m_vTurnpoint, m_iMaxCount, &bParseOK);
        // m_iFileIndex was advanced after Start, so the file being read is one below it: while the
        // second file is read it is 2, clearing entry 1.
        if (!bParseOK && m_iFileIndex >= 1 && m_iFileIndex <= c_iMaxFiles) {
            m_abLoad[m_iFileIndex - 1] = false;
        }
        return;
    }
    // The index is 1 only once the first file is done, since it advances after each Start; the
    // reader still holds that file's figures until the next Start resets them.
    if (m_iFileIndex == 1) {
        // The first file is the task's file.
        if (m_ppcFiles[0][0] != '\0') {
            m_iAfterRelatedTaskPos = m_reader.GetAfterRelatedTaskPos();
            m_uiTaskFileCrc = m_reader.GetCrc();
        }
        if (m_bFirstFile) {
            // No later file has added points yet, so the count is the first file's points; without
            // bFirstFile it stays 0.
            m_iTPTaskFile = GetCount();
        }
    }
    // Only the first four names of the list are read.
    const char* pcName = nullptr;
    if (m_ppcFiles != nullptr && m_iFileIndex < c_iMaxFiles) {
        pcName = m_ppcFiles[m_iFileIndex];
    }
    if (pcName != nullptr) {
        if (pcName[0] != '\0') {
            m_abLoad[m_iFileIndex] = m_reader.Start(pcName, m_vTurnpoint);
        }
        ++m_iFileIndex;
    } else {
        m_eState = sReady;
        m_reader.ClearIndex();
        UpdateSort();
    }
}

bool TurnpointContainer::IsFileLoaded(int iFile) const {
    if (iFile < 0 || iFile >= c_iMaxFiles) {
        return false;
    }
    return m_abLoad[iFile];
}

void TurnpointContainer::UpdateSort() {
    m_sort.Clear();
    ConWaypointSortItem& con = m_sort.GetCon();
    // Room for every point, so the sort's list grows at most once.
    con.reserve(m_vTurnpoint.size() + m_vUser.size());
    // While loading, the list still grows and may move its points.
    if (m_eState != sLoading) {
        for (const Turnpoint& tp : m_vTurnpoint) {
            if (IsSortable(tp)) {
                con.emplace_back(&tp, 0.0f, 0.0f);
            }
        }
    }
    for (const Turnpoint& tp : m_vUser) {
        if (IsSortable(tp)) {
            con.emplace_back(&tp, 0.0f, 0.0f);
        }
    }
}

const Turnpoint* TurnpointContainer::Find(const char* pcName) const {
    if (pcName == nullptr || pcName[0] == '\0') {
        return nullptr;
    }
    // Loaded points are searched first, so a user point with the same name as a loaded one is
    // never returned.
    for (const Turnpoint& tp : m_vTurnpoint) {
        if (std::strncmp(tp.GetName(), pcName, c_uiNameLen) == 0) {
            return &tp;
        }
    }
    for (const Turnpoint& tp : m_vUser) {
        if (std::strncmp(tp.GetName(), pcName, c_uiNameLen) == 0) {
            return &tp;
        }
    }
    return nullptr;
}

void TurnpointContainer::InitUserTurnpoints() {
    m_vUser.assign(c_iUserCount, Turnpoint());
    m_iMarker = -1;
}

bool TurnpointContainer::AddUserTP(const Turnpoint* pTP) {
    if (pTP == nullptr) {
        return false;
    }
    for (size_t i = 0; i < m_vUser.size(); ++i) {
        if (!IsUsable(m_vUser[i])) {
            m_vUser[i] = *pTP;
            m_vUser[i].SetUserDefined(true);
            // A newer marker takes over the index; the older marker entry stays in the list.
            if (m_vUser[i].IsMarker()) {
                m_iMarker = static_cast<int>(i);
            }
            return true;
        }
    }
    // All 50 entries are in use: the stored record holds exactly 50.
    return false;
}

template <typename Pred>
void TurnpointContainer::RemoveUserIf(Pred bMatch) {
    // A stable compaction: kept entries move left in order, the freed tail is refilled with
    // default points, and the marker index follows its entry or becomes -1 if it was removed, so a
    // marker at 3 moves to 2 when entry 1 is removed.
    const int iSize = static_cast<int>(m_vUser.size());
    int iWrite = 0;
    int iMarker = -1;
    for (int i = 0; i < iSize; ++i) {
        if (bMatch(m_vUser[i])) {
            continue;
        }
        if (i == m_iMarker) {
            iMarker = iWrite;
        }
        if (iWrite != i) {
            m_vUser[iWrite] = m_vUser[i];
        }
        ++iWrite;
    }
    for (; iWrite < iSize; ++iWrite) {
        m_vUser[iWrite] = Turnpoint();
    }
    m_iMarker = iMarker;
}

void TurnpointContainer::RemoveUserTP(const char* pchName) {
    if (pchName == nullptr) {
        return;
    }
    // A full-name compare, unlike Find's 16 characters; every entry of that name is removed.
    RemoveUserIf([pchName](const Turnpoint& tp) { return std::strcmp(tp.GetName(), pchName) == 0; });
}

void TurnpointContainer::RemoveUserMarkers() {
    RemoveUserIf([](const Turnpoint& tp) { return tp.IsMarker(); });
    m_iMarker = -1;
}

int32_t TurnpointContainer::GetUserTurnpointsValidCount() const {
    int32_t iCount = 0;
    for (const Turnpoint& tp : m_vUser) {
        if (IsUsable(tp)) {
            ++iCount;
        }
    }
    return iCount;
}

bool TurnpointContainer::WriteUserTurnpoints(file::AbstractFile& f) const {
    // This version and count are what ReadUserTurnpoints checks for.
    f << static_cast<uint16_t>(1) << static_cast<uint16_t>(m_vUser.size());
    bool bOk = true;
    for (const Turnpoint& tp : m_vUser) {
        // Writing goes on after a failure; the call stands before && so it is never skipped.
        bOk = tp.Write(f) && bOk;
    }
    return bOk;
}

bool TurnpointContainer::ReadUserTurnpoints(file::AbstractFile& f) {
    if (f.CheckVersion("UserTurnpoints", 1) == 0) {
        return false;
    }
    uint16_t uiCount = 0;
    f >> uiCount;
    if (uiCount != c_iUserCount) {
        return false;
    }
    // Read into a copy: a record cut short leaves the list as it was.
    ConTurnpoint v(c_iUserCount);
    int iMarker = -1;
    for (int i = 0; i < c_iUserCount; ++i) {
        if (!v[i].Read(f)) {
            return false;
        }
        v[i].SetUserDefined(true);
        // With several markers the last one read becomes the marker index.
        if (v[i].IsMarker()) {
            iMarker = i;
        }
    }
    // Element by element: the sort refers to the entries.
    m_vUser.resize(c_iUserCount);
    for (int i = 0; i < c_iUserCount; ++i) {
        m_vUser[i] = v[i];
    }
    m_iMarker = iMarker;
    return true;
}

bool TurnpointContainer::WriteCUP(file::AbstractFile& rFile) const {
    // Only loaded points are written, not user points, and each line is written even after an
    // earlier one failed.
    bool bOk = WriteText(rFile, Turnpoint::GetCUPHeader());
    char acLine[Turnpoint::c_iCUPLineSize];
    for (const Turnpoint& tp : m_vTurnpoint) {
        tp.Write(acLine);
        bOk = WriteText(rFile, acLine) && bOk;
    }
    bOk = WriteText(rFile, Turnpoint::GetCUPEndMarker()) && bOk;
    return bOk;
}

}  // namespace data
