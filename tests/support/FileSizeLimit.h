// Lowers the largest file size a write may reach (a full disk for this
// process) while in scope. A write past it fails with EFBIG: its signal is
// taken as the simulator program takes it, from the default as a terminal
// starts the program. Works for every user, root included.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include "simulator/RefusedWrites.h"

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t uiBytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        sigaction(SIGPIPE, nullptr, &m_oldPipe);
        sigaction(SIGXFSZ, nullptr, &m_oldFileSize);
        signal(SIGXFSZ, SIG_DFL);
        simulator::SurviveRefusedWrites();
        struct rlimit lim = m_old;
        lim.rlim_cur = uiBytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        sigaction(SIGXFSZ, &m_oldFileSize, nullptr);
        sigaction(SIGPIPE, &m_oldPipe, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old;
    struct sigaction m_oldPipe;
    struct sigaction m_oldFileSize;
};

}  // namespace testsupport
