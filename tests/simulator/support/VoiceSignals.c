/* Test helper: a stand-in voice player that tells how it was started: what a broken pipe
 * (SIGPIPE) does to it, "default" or "ignored", followed by " blocked" when it is blocked.
 * It writes "SIGPIPE <that>" as one line into voice-signals.txt in its working folder, whole
 * at once (written beside it, then renamed over it). Exit status 0, 1 when it cannot write. */
#include <signal.h>
#include <stdio.h>

int main(void) {
    struct sigaction action;
    sigset_t blocked;
    if (sigaction(SIGPIPE, NULL, &action) != 0 || sigprocmask(SIG_BLOCK, NULL, &blocked) != 0) {
        return 1;
    }
    FILE* file = fopen("voice-signals.tmp", "w");
    if (file == NULL) {
        return 1;
    }
    const int written = fprintf(file, "SIGPIPE %s%s\n", action.sa_handler == SIG_IGN ? "ignored" : "default",
                                sigismember(&blocked, SIGPIPE) == 1 ? " blocked" : "");
    if (fclose(file) != 0 || written < 0) {
        return 1;
    }
    return rename("voice-signals.tmp", "voice-signals.txt") == 0 ? 0 : 1;
}
