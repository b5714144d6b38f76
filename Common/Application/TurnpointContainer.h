// The turnpoint database: the points of up to four CUP files, loaded a bounded
// number of lines per step, and the fixed list of the pilot's own points.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "Common/Application/Turnpoint.h"
#include "Common/Application/TurnpointContainerIndex.h"
#include "Common/Application/WaypointSort.h"
#include "Common/CRC/CRC32.h"
#include "Common/Fat/File.h"

namespace file {
class AbstractFile;
}

namespace data {

typedef std::vector<Turnpoint> ConTurnpoint;

class TurnpointContainer {
public:
    enum State {
        sIdle = 0,
        sLoading = 1,
        sReady = 2
    };

    // File names of one load.
    static constexpr int c_iMaxFiles = 4;
    // Entries of the user list.
    static constexpr int c_iUserCount = 50;
    // Points and sort items reserved at construction.
    static constexpr int c_iReserve = 2000;

    // Reads one CUP file.
    class Reader {
    public:
        static constexpr int c_iPathSize = 256;
        static constexpr int c_iLineSize = 1024;
        // Lines read per step.
        static constexpr int c_iStepLines = 20;

        Reader();

        // Folder put before names that do not begin with '/'.
        void SetPath(const char* pPath);
        // The file name with the folder and ".cup"; empty when it does not fit.
        // The text lies in the line buffer.
        const char* GetPathFileName(const char* pcFileName);
        // Opens the file and stops behind its header or before its first
        // waypoint; true when one of them was found.
        bool Start(const char* pcFileName, ConTurnpoint& vTP);
        // Reads up to 20 lines into vTP, leaving out a point whose position
        // and name are those of a point already in vTP; true while more
        // remain. *pbParseOK becomes false for a line that is neither blank
        // nor a waypoint.
        bool Update(ConTurnpoint& vTP, int32_t iMaxCount, bool* pbParseOK);
        // Every character is white space.
        static bool IsEmpty(const char* pch);

        bool IsReading() const { return m_bActive; }
        // File position behind the end-of-waypoints line, 0 when none was met.
        int32_t GetAfterRelatedTaskPos() const { return m_iAfterRelatedTaskPos; }
        // CRC-32 of the lines read after the header.
        uint32_t GetCrc() const { return m_crc.Get(); }
        // Frees the duplicate check's table once a load is done.
        void ClearIndex() { m_index.Clear(); }

    private:
        void Stop();
        // The waypoints begin at uiPos.
        void StartData(uint32_t uiPos);
        void Reserve(ConTurnpoint& vTP, int32_t iMaxCount);

        char m_acPath[c_iPathSize];
        fat::File m_file;
        char m_acLineBuf[c_iLineSize];
        bool m_bActive;
        int32_t m_iAfterRelatedTaskPos;
        common::CRC32 m_crc;
        // The points of the list being filled, for the duplicate check.
        TurnpointContainerIndex m_index;
        uint32_t m_uiDataPos;
        bool m_bReserved;
    };

    TurnpointContainer();
    TurnpointContainer(const TurnpointContainer&) = delete;
    TurnpointContainer& operator=(const TurnpointContainer&) = delete;

    void SetPath(const char* pPath) { m_reader.SetPath(pPath); }
    const char* GetPathFileName(const char* pcFile) { return m_reader.GetPathFileName(pcFile); }

    // Starts loading the files of a list ended by a null entry (the first four
    // names count). With bLoadNow the files are read at once and the state is
    // idle afterwards; otherwise the owner calls UpdateLoad until IsReady.
    // False, with nothing changed, unless the state is idle.
    bool Load(const char* const* ppcFiles, bool bFirstFile, bool bLoadNow);
    // One loading step.
    void UpdateLoad();
    bool IsReady() const { return m_eState == sReady; }
    State GetState() const { return m_eState; }
    void ResetState() { m_eState = sIdle; }

    int32_t GetCount() const { return static_cast<int32_t>(m_vTurnpoint.size()); }
    const Turnpoint& GetTurnpoint(int32_t i) const {
        assert(i >= 0 && i < GetCount());
        return m_vTurnpoint[static_cast<size_t>(i)];
    }
    const ConTurnpoint& GetTurnpoints() const { return m_vTurnpoint; }
    // The most points loaded; -1 for no limit.
    void SetMaxCount(int32_t iMaxCount) { m_iMaxCount = iMaxCount; }
    int32_t GetMaxCount() const { return m_iMaxCount; }

    // Whether a file of the last load opened and every line of it was read.
    bool IsFileLoaded(int iFile) const;
    int32_t GetFileCount() const { return m_iFileCount; }
    // Points that came from the first file.
    int32_t GetTaskFileCount() const { return m_iTPTaskFile; }
    int32_t GetAfterRelatedTaskPos() const { return m_iAfterRelatedTaskPos; }
    uint32_t GetTaskFileCrc() const { return m_uiTaskFileCrc; }

    // Refills the sort with every valid loaded point, then every valid user
    // point. Call after the lists change: the items refer to the points.
    void UpdateSort();
    WaypointSort& GetSort() { return m_sort; }
    const WaypointSort& GetSort() const { return m_sort; }

    // The first loaded, else the first user point of that name (16 characters).
    const Turnpoint* Find(const char* pcName) const;

    void InitUserTurnpoints();
    // Copies the point into the first free user entry; false when all are used.
    bool AddUserTP(const Turnpoint* pTP);
    void RemoveUserTP(const char* pchName);
    void RemoveUserMarkers();
    int32_t GetUserTurnpointsValidCount() const;
    const Turnpoint& GetUserTurnpoint(int32_t i) const {
        assert(i >= 0 && i < c_iUserCount);
        return m_vUser[static_cast<size_t>(i)];
    }
    // Index of the user entry holding the marker, -1 when none.
    int GetMarkerIndex() const { return m_iMarker; }

    bool WriteUserTurnpoints(file::AbstractFile& f) const;
    // False, with the list unchanged, for another version, another count or a
    // record that cannot be read.
    bool ReadUserTurnpoints(file::AbstractFile& f);
    // Header, every loaded point, the end-of-waypoints marker; true when all
    // of it was written.
    bool WriteCUP(file::AbstractFile& rFile) const;

private:
    // Removes the user entries that match, keeping the order and 50 entries.
    template <typename Pred>
    void RemoveUserIf(Pred bMatch);

    ConTurnpoint m_vTurnpoint;
    ConTurnpoint m_vUser;
    int32_t m_iMaxCount;
    WaypointSort m_sort;
    Reader m_reader;
    const char* const* m_ppcFiles;
    bool m_abLoad[c_iMaxFiles];
    int32_t m_iFileIndex;
    int32_t m_iFileCount;
    State m_eState;
    int m_iMarker;
    int32_t m_iTPTaskFile;
    int32_t m_iAfterRelatedTaskPos;
    uint32_t m_uiTaskFileCrc;
    bool m_bFirstFile;
};

}  // namespace data
