/*
 * Keeps the user's identity list in memory as decoded records plus a vector of record indices
 * sorted by id, with equal ids in file order. Build reads the file once in blocks of 64 records
 * and sorts the indices. Find bisects that order for the first record of an id. Put replaces or
 * appends one record and moves its index so the order stays sorted; it asserts that Build has run.
 */
#include "Common/Application/FlarmCustomIndex.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "Common/Fat/File.h"

namespace {

// Records read at once.
const uint32_t c_uiRecordsPerRead = 64;

}  // namespace

FlarmCustomIndex::FlarmCustomIndex() : m_vRecord(), m_vOrder(), m_bBuilt(false) {}

void FlarmCustomIndex::Drop() {
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<sFlarmNet>().swap(m_vRecord);
    std::vector<uint32_t>().swap(m_vOrder);
    m_bBuilt = false;
}

void FlarmCustomIndex::Build(const char* pcFileName, uint32_t uiMaxCount) {
    Drop();
    // Set before the open, so a file that cannot be opened still leaves the index built with no
    // records.
    m_bBuilt = true;
    fat::File f;
    if (!f.Open(pcFileName, file::aRead)) {
        return;
    }
    const uint32_t uiCount = std::min(f.GetSize() / sFlarmNet::c_uiSize, uiMaxCount);
    m_vRecord.reserve(uiCount);
    uint8_t abyBuf[sFlarmNet::c_uiSize * c_uiRecordsPerRead];
    for (uint32_t uiFirst = 0; uiFirst < uiCount; uiFirst += c_uiRecordsPerRead) {
        const uint32_t uiWant = std::min(c_uiRecordsPerRead, uiCount - uiFirst);
        int32_t iRead = -1;
        // Each block seeks to its own offset; the block starting at record 128 seeks to 128 *
        // c_uiSize.
        if (f.Seek(uiFirst * sFlarmNet::c_uiSize)) {
            iRead = f.Read(abyBuf, uiWant * sFlarmNet::c_uiSize);
        }
        // A short read keeps only its whole records, and a failed or negative read counts as none.
        const uint32_t uiWhole = iRead > 0 ? static_cast<uint32_t>(iRead) / sFlarmNet::c_uiSize : 0;
        for (uint32_t i = 0; i < uiWhole; ++i) {
            sFlarmNet r;
            r.Decode(abyBuf + i * sFlarmNet::c_uiSize);
            m_vRecord.push_back(r);
        }
        // Loading stops at the first block that came back short, so no record after a read gap is
        // taken.
        if (uiWhole < uiWant) {
            break;
        }
    }
    f.Close();
    m_vOrder.resize(m_vRecord.size());
    std::iota(m_vOrder.begin(), m_vOrder.end(), 0u);
    // stable_sort keeps equal ids in file order, so the first entry of an id holds its lowest
    // record index, which is what Find returns.
    std::stable_sort(m_vOrder.begin(), m_vOrder.end(),
                     [this](uint32_t a, uint32_t b) { return m_vRecord[a].m_uiId < m_vRecord[b].m_uiId; });
}

std::vector<uint32_t>::iterator FlarmCustomIndex::Where(uint32_t id, uint32_t i) {
    // Orders by id, then by record index, as Build leaves the order, so lower_bound lands on the
    // exact entry (id, i) or on the place it belongs.
    return std::lower_bound(m_vOrder.begin(), m_vOrder.end(), i, [this, id](uint32_t uiEntry, uint32_t uiRecord) {
        const uint32_t uiEntryId = m_vRecord[uiEntry].m_uiId;
        return uiEntryId != id ? uiEntryId < id : uiEntry < uiRecord;
    });
}

int32_t FlarmCustomIndex::Find(uint32_t id) const {
    // Compares ids only, which gives the first entry of id and so its lowest record index.
    const auto it = std::lower_bound(m_vOrder.begin(), m_vOrder.end(), id,
                                     [this](uint32_t uiEntry, uint32_t uiId) { return m_vRecord[uiEntry].m_uiId < uiId; });
    if (it == m_vOrder.end() || m_vRecord[*it].m_uiId != id) {
        return -1;
    }
    return static_cast<int32_t>(*it);
}

void FlarmCustomIndex::Put(uint32_t i, const sFlarmNet& rec) {
    assert(m_bBuilt && i <= m_vRecord.size());
    if (i < m_vRecord.size()) {
        // The old entry is looked up under the record's old id before the record is overwritten,
        // because after that its id no longer locates it.
        const auto it = Where(m_vRecord[i].m_uiId, i);
        assert(it != m_vOrder.end() && *it == i);
        m_vOrder.erase(it);
        m_vRecord[i] = rec;
    } else {
        m_vRecord.push_back(rec);
    }
    // Reinserted under the new id; ties go by index, so with id 5 at records 0 and 2, record 1
    // with id 5 goes between them.
    m_vOrder.insert(Where(rec.m_uiId, i), i);
}
