/*
 * Holds the airfield list, a sort index of pointers into it and a sorted list of the countries
 * present. The Reader loads binary databases and comma-separated text files in steps. Each
 * LoadInSequence call returns a percentage or a negative error, and the index is rebuilt once the
 * read reaches 100. AIP text is read whole and parsed at once. Save writes a header and every
 * record to a temporary file that CommitFile moves into place. Because the index holds addresses
 * of airfields, any change that moves the list must be followed by UpdateIndex.
 */
#include "Common/Application/AirfieldContainer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Common/Application/ParserAFAIP.h"
#include "Common/Fat/CommitFile.h"
#include "Common/Fat/Fat.h"

namespace data {

namespace {

const char c_acMagic[AirfieldContainer::Reader::c_uiMagicSize] = {'A', 'I', 'R', 'F', 'P', 'M', '1', '\0'};
const uint16_t c_uiVersion = 1;
// Airfields a binary database can hold (16-bit count).
const size_t c_uiMaxSaved = 65535;

// A name and a finite position other than exactly (0, 0).
bool IsSortable(const Airfield& af) {
    // Parse sets a bad position to (0, 0), so such airfields, unnamed ones and non-finite
    // positions stay out of the index.
    if (af.GetName()[0] == '\0') {
        return false;
    }
    const float fLat = af.GetLatitude();
    const float fLon = af.GetLongitude();
    return !(fLat == 0.0f && fLon == 0.0f) && std::isfinite(fLat) && std::isfinite(fLon);
}

int32_t Percent(uint32_t uiDone, uint32_t uiAll) {
    // For example, 250 of 1000 gives 25. The 64-bit product keeps large file sizes from
    // overflowing, and an empty total counts as done.
    if (uiAll == 0 || uiDone >= uiAll) {
        return 100;
    }
    return static_cast<int32_t>(static_cast<uint64_t>(uiDone) * 100u / uiAll);
}

}  // namespace

// ---------------------------------------------------------------------------
// Reader

AirfieldContainer::Reader::Reader() : m_file(), m_iCount(0), m_byType(0) {}

int32_t AirfieldContainer::Reader::Start(const char* pcFileName, ConAirfield& vA) {
    // Loading never merges into an existing list.
    if (!vA.empty()) {
        return eNotEmpty;
    }
    m_file.Close();
    m_iCount = 0;
    if (pcFileName == nullptr || !m_file.Open(pcFileName, file::aRead)) {
        return eOpen;
    }
    // The type is chosen by ".qka" anywhere in the name; every other file must carry the binary
    // magic.
    if (std::strstr(pcFileName, ".qka") != nullptr) {
        m_byType = 1;
        return Update(vA);
    }
    m_byType = 0;
    char acMagic[c_uiMagicSize] = {};
    if (m_file.Read(acMagic, c_uiMagicSize) != static_cast<int32_t>(c_uiMagicSize) ||
        std::memcmp(acMagic, c_acMagic, c_uiMagicSize) != 0) {
        m_file.Close();
        return eMagic;
    }
    uint16_t uiVersion = 0;
    uint16_t uiCount = 0;
    m_file >> uiVersion;
    // Older versions are accepted; only newer ones are refused.
    if (uiVersion > c_uiVersion) {
        m_file.Close();
        return eVersion;
    }
    m_file >> uiCount;
    // The file must hold the records it announces; nothing is allocated for
    // records that are not there.
    const uint64_t uiNeeded = c_uiHeaderSize + static_cast<uint64_t>(uiCount) * Airfield::c_uiRecordSize;
    // For example, 100 records need c_uiHeaderSize + 4800 bytes; a shorter file fails before any
    // allocation.
    if (m_file.GetSize() < uiNeeded || !m_file.Seek(c_uiHeaderSize)) {
        m_file.Close();
        return eDamaged;
    }
    // Pre-filled with default entries that Update overwrites in order, a step at a time.
    vA.assign(uiCount, Airfield());
    return Update(vA);
}

int32_t AirfieldContainer::Reader::Update(ConAirfield& vA) {
    if (m_byType == 0) {
        const int32_t iAll = static_cast<int32_t>(vA.size());
        if (!m_file.IsOpen()) {
            // A closed file means either that all records were read or that an earlier step
            // failed, which is reported again.
            return m_iCount >= iAll ? 100 : eDamaged;
        }
        // Each call reads at most c_iStepRecords records.
        const int32_t iEnd = std::min(m_iCount + c_iStepRecords, iAll);
        for (; m_iCount < iEnd; ++m_iCount) {
            Airfield af;
            if (!af.Read(m_file)) {
                // The rest stays default entries, which no list shows.
                m_file.Close();
                return eDamaged;
            }
            // The stored object type decides nothing: this is an airfield.
            af.SetObjectType(Waypoint::otAirfield);
            vA[static_cast<size_t>(m_iCount)] = af;
        }
        if (m_iCount >= iAll) {
            m_file.Close();
        }
        return Percent(static_cast<uint32_t>(m_iCount), static_cast<uint32_t>(iAll));
    }

    if (!m_file.IsOpen()) {
        return 100;
    }
    // The default column order is restored before every step.
    Airfield::SetDefaultQKAFormat();
    Airfield af;
    for (int32_t i = 0; i < c_iStepLines; ++i) {
        if (!af.Parse(m_file)) {
            break;  // the end of the text (file closed) or a line that is no airfield
        }
        vA.push_back(af);
    }
    if (!m_file.IsOpen()) {
        return 100;
    }
    const uint32_t uiPos = m_file.GetPos();
    const uint32_t uiSize = m_file.GetSize();
    // For text, m_iCount holds the byte position reached, clamped to the int32 range.
    m_iCount = static_cast<int32_t>(std::min<uint32_t>(uiPos, 0x7FFFFFFFu));
    if (uiPos >= uiSize) {
        m_file.Close();
        return 100;
    }
    return Percent(uiPos, uiSize);
}

// ---------------------------------------------------------------------------
// Container

const char* AirfieldContainer::GetMagic() {
    return c_acMagic;
}

AirfieldContainer::AirfieldContainer() : m_vAirfield(), m_reader(), m_sort(), m_vCountry() {
    m_vAirfield.reserve(c_iReserve);
    m_vCountry.reserve(c_iCountryReserve);
}

void AirfieldContainer::Clear() {
    // The sort refers to the airfields: it goes with them.
    m_sort.Clear();
    m_vAirfield.clear();
    m_vCountry.clear();
}

void AirfieldContainer::AddToIndex(const Airfield& af) {
    if (!IsSortable(af)) {
        return;
    }
    // Holds the address of the airfield, which stays valid only until the list reallocates.
    m_sort.GetCon().emplace_back(&af, 0.0f, 0.0f);
    const uint16_t uiCountry = static_cast<uint16_t>(af.GetCountry());
    // Countries stay sorted and unique: inserting 5 into {3, 7} gives {3, 5, 7}, and a second 5 is
    // skipped.
    const ConCountry::iterator it = std::lower_bound(m_vCountry.begin(), m_vCountry.end(), uiCountry);
    if (it == m_vCountry.end() || *it != uiCountry) {
        m_vCountry.insert(it, uiCountry);
    }
}

void AirfieldContainer::UpdateIndex() {
    m_sort.Clear();
    m_vCountry.clear();
    m_sort.GetCon().reserve(m_vAirfield.size());
    for (const Airfield& af : m_vAirfield) {
        AddToIndex(af);
    }
}

int32_t AirfieldContainer::LoadInSequence(const char* pcFileName) {
    // The first call opens the file, and later calls continue the read already in progress.
    const int32_t iResult = m_reader.IsReading() ? m_reader.Update(m_vAirfield)
                                                 : m_reader.Start(pcFileName, m_vAirfield);
    if (iResult == 100) {
        UpdateIndex();
    } else if (iResult < 0 && iResult != eNotEmpty) {
        m_sort.Clear();
    }
    return iResult;
}

bool AirfieldContainer::Load(const char* pcFileName, AirfieldInputFileType aift, bool* pbUnmapped) {
    if (aift == aiftQKA) {
        if (pcFileName != nullptr) {
            core::RemoveTemporaryOf(pcFileName);
        }
        // Every step reads at least one record or line, so the loop ends; it
        // stops at an error and is not cut short before the end of the file.
        int32_t iResult;
        do {
            iResult = LoadInSequence(pcFileName);
        } while (iResult >= 0 && iResult < 100);
        return iResult == 100;
    }

    fat::File file;
    if (pcFileName == nullptr || !file.Open(pcFileName, file::aRead)) {
        return false;
    }
    const uint32_t uiSize = file.GetSize();
    // Oversized files are refused before the buffer is allocated.
    if (uiSize > c_uiMaxAIPFileSize) {
        return false;
    }
    // The extra zero byte terminates the text for the parser.
    std::vector<char> vText(static_cast<size_t>(uiSize) + 1, '\0');
    uint32_t uiDone = 0;
    while (uiDone < uiSize) {
        const int32_t iRead = file.Read(vText.data() + uiDone, uiSize - uiDone);
        // Reads may come back partial, so the loop continues. A failed or empty read stops it, and
        // the size check below then fails the load.
        if (iRead < 1) {
            break;
        }
        uiDone += static_cast<uint32_t>(iRead);
    }
    file.Close();
    if (uiDone != uiSize) {
        return false;
    }
    parse::ParserAFAIP parser;
    const bool bSource = parser.SetSource(vText.data());
    // Airfields that fail to parse are skipped and the rest are appended to the list. The result
    // reports only whether the source was accepted.
    for (int32_t i = 0; i < parser.GetAirfieldCount(); ++i) {
        if (parser.ParseNext()) {
            m_vAirfield.push_back(parser.GetAirfield());
        }
    }
    if (pbUnmapped != nullptr) {
        *pbUnmapped = parser.IsUnmapped();
    }
    UpdateIndex();
    return bSource;
}

bool AirfieldContainer::Save(const char* pcFileName) const {
    // The count is stored in 16 bits.
    if (pcFileName == nullptr || m_vAirfield.size() > c_uiMaxSaved) {
        return false;  // the count would not fit: an existing file stays
    }
    // Written beside the database and moved into place when complete.
    fat::File file;
    if (!core::MakeFoldersOf(pcFileName) || !file.Open(core::TempFileOf(pcFileName).c_str(), file::aWriteNew)) {
        return false;
    }
    bool bOk = file.Write(c_acMagic, Reader::c_uiMagicSize) == static_cast<int32_t>(Reader::c_uiMagicSize);
    file << c_uiVersion << static_cast<uint16_t>(m_vAirfield.size());
    // Five reserved words bring the header to its fixed size. The check below confirms the header
    // ends exactly where Reader seeks to.
    for (int i = 0; i < 5; ++i) {
        file << static_cast<uint32_t>(0);
    }
    bOk = file.GetPos() == Reader::c_uiHeaderSize && bOk;
    for (const Airfield& af : m_vAirfield) {
        // Putting the call first writes every record even after an earlier failure; the failure is
        // still carried in bOk.
        bOk = af.Write(file) && bOk;
    }
    return core::CommitFile(file, pcFileName, bOk);
}

int32_t AirfieldContainer::GetAirfieldIndex(const char* pcICAO) const {
    if (pcICAO == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < m_vAirfield.size(); ++i) {
        // Exact, case-sensitive match; the first match wins.
        if (std::strcmp(m_vAirfield[i].GetCode(), pcICAO) == 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

AirfieldContainer& AirfieldContainer::operator<<(const Airfield& af) {
    // If push_back moves the list, every stored address is stale and the index is rebuilt.
    // Otherwise only the new airfield is added.
    const Airfield* pOld = m_vAirfield.data();
    m_vAirfield.push_back(af);
    if (m_vAirfield.data() != pOld) {
        // The list has moved: the sort must not refer to the old places.
        UpdateIndex();
    } else {
        AddToIndex(m_vAirfield.back());
    }
    return *this;
}

}  // namespace data
