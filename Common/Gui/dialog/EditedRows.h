// The rows of a menu the pilot edited since it was opened, by the menu's own row ids
// (0..31). A menu that stores when it is left writes these and no other: a row the pilot
// only saw may show what memory held before a late read.
#pragma once

#include <cassert>
#include <cstdint>

namespace dialog {

class EditedRows {
public:
    EditedRows() : m_uiMask(0) {}

    void Clear() { m_uiMask = 0; }
    void Mark(int iId) {
        assert(iId >= 0 && iId < 32);
        m_uiMask |= 1u << iId;
    }
    bool IsMarked(int iId) const { return iId >= 0 && iId < 32 && (m_uiMask & (1u << iId)) != 0; }
    bool IsAnyMarked() const { return m_uiMask != 0; }

private:
    uint32_t m_uiMask;
};

}  // namespace dialog
