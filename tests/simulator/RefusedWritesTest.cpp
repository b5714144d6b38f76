#include "simulator/RefusedWrites.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "support/TempWorkDir.h"

namespace {

const int c_iWrongDisposition = 100;

// A write the system refuses with iSignal: past a file size limit of 100 bytes, or into a
// pipe whose reader has gone. Returns the errno of the refused write (0: none refused).
int RefusedWrite(int iSignal) {
    const char acBytes[50] = {};
    int fd = -1;
    if (iSignal == SIGXFSZ) {
        const struct rlimit lim = {100, RLIM_INFINITY};
        fd = open("limited.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        setrlimit(RLIMIT_FSIZE, &lim);
    } else {
        int aiPipe[2];
        if (pipe(aiPipe) != 0) {
            return 0;
        }
        close(aiPipe[0]);
        fd = aiPipe[1];
    }
    for (int i = 0; i < 3; ++i) {
        if (write(fd, acBytes, sizeof(acBytes)) < 0) {
            return errno;
        }
    }
    return 0;
}

// In a child process started as its caller leaves the signal (default or ignored): the
// program's set-up, then a refused write. The child's exit status is the write's errno, or
// c_iWrongDisposition when the set-up left a disposition other than the one its programs
// should inherit; a child ended by a signal gives 128 + the signal.
int RunChild(int iSignal, bool bCallerIgnores) {
    const pid_t pid = fork();
    if (pid == 0) {
        signal(iSignal, bCallerIgnores ? SIG_IGN : SIG_DFL);
        simulator::SurviveRefusedWrites();
        struct sigaction action = {};
        sigaction(iSignal, nullptr, &action);
        // Caught, so that the programs it starts get the default; an ignored one stays so.
        const bool bRight = bCallerIgnores ? action.sa_handler == SIG_IGN
                                           : action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL;
        _exit(bRight ? RefusedWrite(iSignal) : c_iWrongDisposition);
    }
    int iStatus = 0;
    if (pid < 0 || waitpid(pid, &iStatus, 0) != pid) {
        return -1;
    }
    return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : 128 + WTERMSIG(iStatus);
}

// A write past the file size limit or into a dead pipe fails with its reason instead of
// ending the program, whether the caller left the signal at its default or ignored it.
TEST(RefusedWrites, AWriteTheSystemRefusesFailsWithItsReason) {
    const struct {
        const char* pcWhat;
        int iSignal;
        bool bCallerIgnores;
        int iErrno;
    } cases[] = {
        {"past the file size limit", SIGXFSZ, false, EFBIG},
        {"past the file size limit, the signal ignored by the caller", SIGXFSZ, true, EFBIG},
        {"into a dead pipe", SIGPIPE, false, EPIPE},
        {"into a dead pipe, the signal ignored by the caller", SIGPIPE, true, EPIPE},
    };
    const testsupport::TempWorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcWhat);
        EXPECT_EQ(RunChild(c.iSignal, c.bCallerIgnores), c.iErrno);
    }
}

}  // namespace
