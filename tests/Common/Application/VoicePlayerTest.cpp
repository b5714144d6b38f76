/*
 * Checks VoicePlayer, which runs the program internal/AUDIO/voice with the language and clip
 * numbers as separate arguments and waits for it to end. The fixture writes a shell script at that
 * relative path that records its argument vector to args.txt. It keeps a testsupport::TempWorkDir
 * alive for the whole test. Process is expected to pass the queue through this player and empty
 * it, and to stay silent when the program is missing, not executable or a folder. FormatCommand
 * builds the backslash-path command text into a fixed buffer.
 */
#include "Common/Application/VoicePlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Application/CommonSettings.h"
#include "Common/Application/VoiceAnnouncement.h"
#include "support/MemorySettings.h"
#include "support/TempWorkDir.h"

namespace {

namespace fs = std::filesystem;

using PlainSettings = testsupport::MemorySettings;

class VoicePlayerTest : public ::testing::Test {
protected:
    // A stand-in player that writes its argument vector, one per line.
    void InstallPlayer(fs::perms perms)
    {
        fs::create_directories("internal/AUDIO");
        {
            std::ofstream f("internal/AUDIO/voice");
            // The script sleeps, writes to args.tmp and then renames it, so args.txt only ever
            // appears complete. Reading it right after Play succeeds only if Play waited for the
            // program to end.
            f << "#!/bin/sh\n"
                 "sleep 0.1\n"
                 "for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp\n"
                 "mv args.tmp args.txt\n";
        }
        // The caller picks the permissions, so a test can install the script without execute
        // rights.
        fs::permissions("internal/AUDIO/voice", perms);
    }
    // Returns one entry per line of args.txt, or nothing if the file does not exist.
    std::vector<std::string> RecordedArgs() const
    {
        std::vector<std::string> v;
        std::ifstream f("args.txt");
        std::string s;
        while (std::getline(f, s)) {
            v.push_back(s);
        }
        return v;
    }

    testsupport::TempWorkDir m_dir;
};

TEST_F(VoicePlayerTest, RunsThePlayerWithAnArgumentVectorAndWaits)
{
    InstallPlayer(fs::perms::owner_all);
    VoicePlayer player;
    const uint8_t aby[] = {60, 2, 61};
    // The expected vector shows argv[0] as the relative path, then the language, then each clip in
    // decimal.
    player.Play("en", aby, 3);
    // The call returned after the player ended: its output is complete.
    EXPECT_EQ(RecordedArgs(), (std::vector<std::string>{"internal/AUDIO/voice", "en", "60", "2", "61"}));
}

TEST_F(VoicePlayerTest, ProcessPlaysTheQueueInTheLocaleLanguage)
{
    InstallPlayer(fs::perms::owner_all);
    PlainSettings set;
    set.GetSystem().GetLocale().SetLanguage(settings::Locale::German);
    set.GetUser().GetVoice().GetVoiceFlags().SetWord(0x1F);
    VoiceAnnouncement voice;
    voice.SetSettings(&set);
    // The German locale produces "de", and the flags set above let this level-2 alarm queue all of
    // its clips.
    voice.SayFlarm(2, 3, 500, 30);
    voice.Process();
    EXPECT_EQ(RecordedArgs(), (std::vector<std::string>{"internal/AUDIO/voice", "de", "50", "3", "61",
                                                        "5", "28", "62", "63"}));
    EXPECT_EQ(voice.GetPlayListEntry(0), -1);

    // Nothing queued: the player is not started.
    fs::remove("args.txt");
    voice.Process();
    EXPECT_FALSE(fs::exists("args.txt"));
}

TEST_F(VoicePlayerTest, MissingOrUnusablePlayerDropsTheClipsSilently)
{
    VoiceAnnouncement voice;
    // Queues one clip, runs Process with stdout and stderr captured, and requires no output and an
    // emptied queue. This voice has no settings or player attached.
    const auto run = [&]() {
        voice.SayTaskStarted();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        voice.Process();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(voice.GetPlayListEntry(0), -1);
    };
    run();  // no internal folder at all

    InstallPlayer(fs::perms::owner_read | fs::perms::owner_write);  // not executable
    run();
    EXPECT_FALSE(fs::exists("args.txt"));

    fs::remove("internal/AUDIO/voice");
    fs::create_directory("internal/AUDIO/voice");  // a folder of that name
    run();
    EXPECT_FALSE(fs::exists("args.txt"));
}

TEST(VoicePlayerCommandTest, CommandTextOfTheCommandProcessor)
{
    char ac[VoicePlayer::c_iCommandSize];
    const uint8_t aby[] = {60, 2, 61};
    // The return value is the length of the text written. Every clip, including the last one, is
    // followed by a space.
    const int n = VoicePlayer::FormatCommand(ac, sizeof ac, "en", aby, 3);
    EXPECT_STREQ(ac, ".\\internal\\AUDIO\\voice.exe en 60 2 61 ");
    EXPECT_EQ(n, static_cast<int>(std::string(ac).size()));

    // Thirty clips of three digits fit into 200 characters.
    uint8_t abyMax[30];
    for (uint8_t& by : abyMax) {
        by = 255;
    }
    // The prefix ".\internal\AUDIO\voice.exe " is 27 characters, "de " adds 3 and thirty "255 "
    // add 120, for 150 in total.
    EXPECT_LE(VoicePlayer::FormatCommand(ac, sizeof ac, "de", abyMax, 30), 200);
    EXPECT_EQ(std::string(ac).substr(std::string(ac).size() - 4), "255 ");

    // A short buffer is cut, never overrun.
    char acShort[12];
    // Twelve bytes hold 11 characters plus the terminator. The return value is the cut length, not
    // the full length.
    EXPECT_EQ(VoicePlayer::FormatCommand(acShort, sizeof acShort, "en", aby, 3), 11);
    EXPECT_EQ(std::string(acShort), ".\\internal\\");
}

}  // namespace
