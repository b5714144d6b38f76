// Holder of one volume file, closed until used.
#pragma once

#include "Common/Fat/File.h"

namespace file {

class SharedFile {
public:
    SharedFile() = default;

    fat::File* GetFile() { return &m_file; }

private:
    fat::File m_file;
};

}  // namespace file
