// The program that plays a list of numbered voice clips. The system hands it
// only the language word and the clip numbers, never text taken from data.
#pragma once

#include <cstdint>

class AbstractVoicePlayer {
public:
    // The longest list one call plays.
    static constexpr int c_iMaxClips = 30;

    virtual ~AbstractVoicePlayer();
    // Plays the clips in order and returns when playing has ended.
    // pcLanguage is "en" or "de".
    virtual void Play(const char* pcLanguage, const uint8_t* pbyClips, int iCount) = 0;
};

// Runs the external player program of the working directory and waits for
// it: on Windows through the command processor, elsewhere as
// internal/AUDIO/voice with the language and the clip numbers as its
// arguments, without a shell. A missing or not executable program plays
// nothing and reports nothing; the player's exit status is not checked.
class VoicePlayer : public AbstractVoicePlayer {
public:
    // Path of the player program relative to the working directory.
    static const char* const c_pcProgram;
    // Room for the command text (at most 200 characters and the terminator).
    static constexpr int c_iCommandSize = 201;

    void Play(const char* pcLanguage, const uint8_t* pbyClips, int iCount) override;

    // The command text of the Windows build: ".\internal\AUDIO\voice.exe ",
    // the language and a blank, then each clip number followed by a blank.
    // Returns the length written (cut to the buffer).
    static int FormatCommand(char* pcBuf, int iSize, const char* pcLanguage,
                             const uint8_t* pbyClips, int iCount);
};
