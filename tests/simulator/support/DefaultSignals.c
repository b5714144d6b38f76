/* Test helper: runs a program as a terminal starts it, with a hang-up (SIGHUP), a broken pipe
 * (SIGPIPE) and a file size limit passed (SIGXFSZ) at their default dispositions and not
 * blocked, whatever its caller ignores (nohup ignores SIGHUP, and a shell cannot take back a
 * signal ignored when it started).
 * Usage: simulator_default_signals program [argument...]
 * Exit status 127 when the program cannot be run. */
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 127;
    }
    const int signals[] = {SIGHUP, SIGPIPE, SIGXFSZ};
    sigset_t set;
    sigemptyset(&set);
    for (size_t i = 0; i < sizeof signals / sizeof signals[0]; ++i) {
        signal(signals[i], SIG_DFL);
        sigaddset(&set, signals[i]);
    }
    sigprocmask(SIG_UNBLOCK, &set, NULL);
    execvp(argv[1], argv + 1);
    perror(argv[1]);
    return 127;
}
