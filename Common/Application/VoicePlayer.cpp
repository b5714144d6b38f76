/*
 * Plays a list of clip numbers by starting an external voice program with the language and the
 * numbers as arguments, then waiting for it to end. On Windows the arguments are joined into one
 * command line for std::system. Elsewhere they go to posix_spawn as an argument vector, with no
 * shell, once the program is found to be a regular executable file.
 */
#include "Common/Application/VoicePlayer.h"

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

AbstractVoicePlayer::~AbstractVoicePlayer() = default;

#ifdef _WIN32
const char* const VoicePlayer::c_pcProgram = ".\\internal\\AUDIO\\voice.exe";
#else
const char* const VoicePlayer::c_pcProgram = "internal/AUDIO/voice";
#endif

int VoicePlayer::FormatCommand(char* pcBuf, int iSize, const char* pcLanguage,
                               const uint8_t* pbyClips, int iCount)
{
    if (pcBuf == nullptr || iSize <= 0) {
        return 0;
    }
    pcBuf[0] = '\0';
    int iLen = std::snprintf(pcBuf, static_cast<size_t>(iSize), ".\\internal\\AUDIO\\voice.exe %s ",
                             pcLanguage);
    // The loop stops as soon as snprintf reports truncation. The result is then capped at iSize -
    // 1, the length actually in the buffer; for example "en" with clips 3 and 12 ends in "en 3 12
    // ".
    for (int i = 0; i < iCount && iLen >= 0 && iLen < iSize; ++i) {
        const int iAdd = std::snprintf(pcBuf + iLen, static_cast<size_t>(iSize - iLen), "%u ",
                                       static_cast<unsigned>(pbyClips[i]));
        if (iAdd < 0) {
            break;
        }
        iLen += iAdd;
    }
    return iLen < 0 ? 0 : (iLen < iSize ? iLen : iSize - 1);
}

void VoicePlayer::Play(const char* pcLanguage, const uint8_t* pbyClips, int iCount)
{
    if (pcLanguage == nullptr || pbyClips == nullptr || iCount <= 0) {
        return;
    }
    // The clamp keeps the argument arrays below, which are sized by c_iMaxClips, in bounds.
    if (iCount > c_iMaxClips) {
        iCount = c_iMaxClips;
    }
#ifdef _WIN32
    char acCommand[c_iCommandSize];
    FormatCommand(acCommand, c_iCommandSize, pcLanguage, pbyClips, iCount);
    std::system(acCommand);
#else
    // A missing program, a folder or a file without execute permission: silence.
    struct stat st;
    if (stat(c_pcProgram, &st) != 0 || !S_ISREG(st.st_mode) || access(c_pcProgram, X_OK) != 0) {
        return;
    }

    char acProgram[32];
    char acLanguage[4];
    char aacClip[c_iMaxClips][4];
    // The vector holds the program, the language, each clip and the null pointer that ends the
    // vector.
    char* apArgv[2 + c_iMaxClips + 1];
    std::snprintf(acProgram, sizeof acProgram, "%s", c_pcProgram);
    std::snprintf(acLanguage, sizeof acLanguage, "%s", pcLanguage);
    int iArg = 0;
    apArgv[iArg++] = acProgram;
    apArgv[iArg++] = acLanguage;
    for (int i = 0; i < iCount; ++i) {
        std::snprintf(aacClip[i], sizeof aacClip[i], "%u", static_cast<unsigned>(pbyClips[i]));
        apArgv[iArg++] = aacClip[i];
    }
    apArgv[iArg] = nullptr;

    pid_t pid = 0;
    if (posix_spawn(&pid, c_pcProgram, nullptr, nullptr, apArgv, environ) != 0) {
        return;
    }
    int iStatus = 0;
    // The wait is retried when a signal interrupts it, so Play returns only after the player has
    // exited.
    while (waitpid(pid, &iStatus, 0) == -1 && errno == EINTR) {
    }
#endif
}
