// Writes the system refuses end no program: a write to a pipe whose reader has gone (a log
// viewer quit) fails with EPIPE, a write past the largest file size the process may write (a
// file size limit) with EFBIG, and each is told as any refused write is.
#pragma once

#include <signal.h>

namespace simulator {

inline void OnRefusedWrite(int) {}

// Takes the signals of a refused write (SIGPIPE, SIGXFSZ) so that the write fails instead of
// ending the program, whose status then still tells what became of the run. Caught, not
// ignored: the programs it starts get the default; one ignored by the caller stays ignored.
inline void SurviveRefusedWrites() {
    const int aiSignals[] = {SIGPIPE, SIGXFSZ};
    for (const int iSignal : aiSignals) {
        struct sigaction action = {};
        if (sigaction(iSignal, nullptr, &action) == 0 && action.sa_handler == SIG_DFL) {
            action.sa_handler = OnRefusedWrite;
            sigemptyset(&action.sa_mask);
            action.sa_flags = 0;
            sigaction(iSignal, &action, nullptr);
        }
    }
}

}  // namespace simulator
