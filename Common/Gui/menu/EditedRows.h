// A set of row ids 0..63: the rows of a menu whose value the pilot set. A menu that stores
// when it is left writes these and no other: a row the pilot only saw may show what memory
// held before a late read.
#pragma once

#include <cassert>
#include <cstdint>

namespace menu {

class EditedRows {
public:
    static constexpr int c_iRows = 64;

    EditedRows() : m_uiMask(0) {}

    void Clear() { m_uiMask = 0; }
    void Mark(int iId) {
        assert(iId >= 0 && iId < c_iRows);
        m_uiMask |= uint64_t{1} << iId;
    }
    // No row (a negative id) is never marked.
    bool IsMarked(int iId) const {
        assert(iId < c_iRows);
        return iId >= 0 && (m_uiMask & (uint64_t{1} << iId)) != 0;
    }
    bool IsAnyMarked() const { return m_uiMask != 0; }

private:
    uint64_t m_uiMask;
};

}  // namespace menu
