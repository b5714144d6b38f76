/*
 * Tests for fat::File, a handle on a host file reached through volume paths, where "0:" and "1:"
 * land in the "internal" and "external" folders of a fresh work folder per test. The tests cover
 * open modes, reads and writes on one position, truncation, line and whole-file reads, and the
 * binary stream operators. They also check that sizes and positions saturate at 32 bits, that
 * names match without regard to case, and that escaping names, folders, FIFOs and links at a
 * changed file's name are refused. Fault seams and a forked child cover what can only be caught at
 * the moment of opening.
 */
#include "Common/Fat/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>

#include "Common/Fat/FaultHook.h"
#include "support/TempWorkDir.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace {

namespace fs = std::filesystem;
using volumetest::ReadHost;
using volumetest::WriteHost;

// The File owns its host file, so copying is refused at compile time and moving is the only way to
// hand one on; a noexcept move also lets standard containers move files rather than copy them.
static_assert(!std::is_copy_constructible<fat::File>::value, "a copy would close the host file twice");
static_assert(!std::is_copy_assignable<fat::File>::value, "a copy would close the host file twice");
static_assert(std::is_nothrow_move_constructible<fat::File>::value, "files are handed on by moving");

// A File that was never opened fails every call with -1, false, nullptr or zero, and the failing
// calls leave the last result at FR_INVALID_OBJECT, as the second check shows.
TEST(FatFile, NewFileIsNotOpen) {
    testsupport::TempWorkDir dir;
    fat::File f;
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.GetLastResult(), FR_INVALID_OBJECT);
    char ach[4];
    EXPECT_EQ(f.Read(ach, 4), -1);
    EXPECT_EQ(f.Write("ab", 2), -1);
    EXPECT_FALSE(f.Seek(0));
    EXPECT_FALSE(f.Sync());
    EXPECT_FALSE(f.Truncate());
    EXPECT_EQ(f.ReadLine(ach, 4), nullptr);
    EXPECT_EQ(f.GetSize(), 0u);
    EXPECT_EQ(f.GetPos(), 0u);
    EXPECT_EQ(f.GetLastResult(), FR_INVALID_OBJECT);
    EXPECT_FALSE(f.Close());
}

TEST(FatFile, OpenModes) {
    testsupport::TempWorkDir dir;
    const fs::path pFile = dir.Path() / "internal/SYSTEM/a.bin";
    fat::File f;

    // aRead: a missing file fails.
    EXPECT_FALSE(f.Open("0:/SYSTEM/a.bin", file::aRead));
    // A failed open reports FR_DISK_ERR and leaves nothing on the host; aReadWrite needs the file
    // to exist just as aRead does.
    EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(volumetest::HostExists(pFile));
    EXPECT_FALSE(f.Open("0:/SYSTEM/a.bin", file::aReadWrite));

    // aWrite creates (the folder must exist) and appends.
    EXPECT_FALSE(f.Open("0:/SYSTEM/a.bin", file::aWrite));
    // The open before this failed because the SYSTEM folder was missing: opening creates files,
    // never folders.
    fs::create_directory(dir.Path() / "internal/SYSTEM");
    ASSERT_TRUE(f.Open("0:/SYSTEM/a.bin", file::aWrite));
    EXPECT_TRUE(f.IsLastValid());
    EXPECT_EQ(f.Write("abc", 3), 3);
    EXPECT_TRUE(f.Close());
    // A second aWrite open adds after the existing "abc" instead of starting over.
    ASSERT_TRUE(f.Open("0:/SYSTEM/a.bin", file::aWrite));
    EXPECT_EQ(f.Write("def", 3), 3);
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(ReadHost(pFile), "abcdef");

    // aRead reads and never writes.
    ASSERT_TRUE(f.Open("0:/SYSTEM/a.bin", file::aRead));
    EXPECT_EQ(f.Write("X", 1), -1);
    EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
    char ach[8] = {};
    // Read returns the count it actually got, 6 of the 8 asked for, once the file ends.
    EXPECT_EQ(f.Read(ach, 8), 6);
    EXPECT_EQ(std::string(ach, 6), "abcdef");
    f.Close();
    EXPECT_EQ(ReadHost(pFile), "abcdef");

    // aWriteNew empties.
    ASSERT_TRUE(f.Open("0:/SYSTEM/a.bin", file::aWriteNew));
    EXPECT_EQ(f.Write("Z", 1), 1);
    f.Close();
    EXPECT_EQ(ReadHost(pFile), "Z");

    // An unknown mode opens nothing.
    EXPECT_FALSE(f.Open("0:/SYSTEM/a.bin", static_cast<file::Access>(7)));
    EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
    EXPECT_EQ(ReadHost(pFile), "Z");
}

TEST(FatFile, ReadOnlyHostFileOpensForReading) {
    testsupport::TempWorkDir dir;
    const fs::path pFile = dir.Path() / "internal/ro.txt";
    WriteHost(pFile, "readonly");
    // With no write permission for anyone, aRead still opens, so that mode asks the host for
    // reading only.
    fs::permissions(pFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fat::File f;
    ASSERT_TRUE(f.Open("0:/ro.txt", file::aRead));
    std::string s;
    EXPECT_TRUE(f.ReadAll(s));
    EXPECT_EQ(s, "readonly");
}

TEST(FatFile, FoldersAreNotFiles) {
    testsupport::TempWorkDir dir;
    fs::create_directories(dir.Path() / "internal/SUB");
    fat::File f;
    // A host folder is refused in every mode, also by aWriteNew, which leaves the folder standing;
    // the bare volume "0:" is refused too.
    for (file::Access e : {file::aRead, file::aReadWrite, file::aWrite, file::aWriteNew}) {
        EXPECT_FALSE(f.Open("0:/SUB", e)) << int(e);
        EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
    }
    EXPECT_FALSE(f.Open("0:", file::aRead));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "internal/SUB"));
}

// Puts a FIFO in the place of the file at the moment it is opened.
void FifoAtOpen(const char* pcHostPath) {
    ::unlink(pcHostPath);
    ::mkfifo(pcHostPath, 0666);
}

// A FIFO that takes the file's place between any look at the name and the
// open is refused at once in every mode; no writer ever comes.
TEST(FatFile, AFifoPutAtTheNameAtTheOpenDoesNotHoldIt) {
    testsupport::TempWorkDir dir;
    for (file::Access e : {file::aRead, file::aReadWrite, file::aWrite, file::aWriteNew}) {
        SCOPED_TRACE(int(e));
        fs::remove(dir.Path() / "internal/a.bin");
        WriteHost(dir.Path() / "internal/a.bin", "abc");
        // Flushed before fork, so output buffered in this process is not written a second time by
        // the child.
        std::fflush(nullptr);
        // The open runs in a child, so an open that hangs on the FIFO blocks only the child, which
        // can then be killed.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            fat::fault::SetOpenSeam(FifoAtOpen);
            fat::File f;
            // _exit skips the child's exit handlers; status 0 means the open was refused, and 1
            // means the FIFO was opened as a file.
            _exit(f.Open("0:/a.bin", e) ? 1 : 0);
        }
        // A bound only to fail fast: the open refuses at once or hangs for good.
        int iStatus = 0;
        pid_t done = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Polls every 10 ms for up to 60 s; on time out the child is killed and reaped, and the
        // check after that fails.
        while ((done = waitpid(pid, &iStatus, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until) {
            usleep(10000);
        }
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &iStatus, 0);
        }
        ASSERT_EQ(done, pid) << "the open waits for a writer of the FIFO";
        EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0) << "a FIFO was opened as a file";
        // The FIFO is still at the name, so the refused open neither removed nor replaced it.
        EXPECT_TRUE(fs::is_fifo(dir.Path() / "internal/a.bin"));
    }
}

// The open that never blocks leaves a file that blocks: reads and writes of
// an opened file wait as any other, in every mode. The host hands out the
// lowest free descriptor, so the file's is the one a probe had just before.
TEST(FatFile, AnOpenedFileBlocksAgain) {
    testsupport::TempWorkDir dir;
    const fs::path file = dir.Path() / "internal/a.bin";
    for (file::Access e : {file::aRead, file::aReadWrite, file::aWrite, file::aWriteNew}) {
        SCOPED_TRACE(int(e));
        WriteHost(file, "abc");
        // Closing the probe frees the lowest descriptor, and the File's open takes that same
        // number, so iProbe then names the File's descriptor.
        const int iProbe = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(iProbe, 0);
        ::close(iProbe);
        fat::File f;
        ASSERT_TRUE(f.Open("0:/a.bin", e));
        struct stat stOpened;
        struct stat stFile;
        ASSERT_EQ(::fstat(iProbe, &stOpened), 0);
        ASSERT_EQ(::stat(file.c_str(), &stFile), 0);
        ASSERT_TRUE(stOpened.st_dev == stFile.st_dev && stOpened.st_ino == stFile.st_ino) << "not the file's descriptor";
        const int iStatus = ::fcntl(iProbe, F_GETFL);
        ASSERT_GE(iStatus, 0);
        // Even if the open itself never blocks, O_NONBLOCK must be clear on the descriptor it
        // leaves.
        EXPECT_EQ(iStatus & O_NONBLOCK, 0);
    }
}

TEST(FatFile, ReadAtTheEndReportsFailure) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/f.bin", "12345");
    fat::File f;
    ASSERT_TRUE(f.Open("0:/f.bin", file::aRead));
    char ach[8];
    EXPECT_EQ(f.Read(ach, 3), 3);
    // The second read is short, 2 bytes, and still FR_OK; only a read that finds nothing at all
    // fails with FR_DISK_ERR.
    EXPECT_EQ(f.Read(ach, 8), 2);
    EXPECT_EQ(f.GetLastResult(), FR_OK);
    EXPECT_EQ(f.Read(ach, 8), -1);
    EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
    EXPECT_FALSE(f.IsLastValid());
    // Seeking back makes the data readable again.
    EXPECT_TRUE(f.Seek(1));
    EXPECT_EQ(f.GetPos(), 1u);
    EXPECT_EQ(f.Read(ach, 1), 1);
    EXPECT_EQ(ach[0], '2');
}

TEST(FatFile, ReadAndWriteOnOneHandle) {
    testsupport::TempWorkDir dir;
    const fs::path pFile = dir.Path() / "internal/rw.bin";
    WriteHost(pFile, "0123456789");
    fat::File f;
    ASSERT_TRUE(f.Open("0:/rw.bin", file::aReadWrite));
    char ach[8] = {};
    EXPECT_EQ(f.Read(ach, 3), 3);
    // Reads and writes share one position. Reading 3 and writing 2 moves it to 5, so the next read
    // gets "56789"; writing "A" at 0 leaves the read at 1, giving "12", and the file ends as
    // "A12XY56789".
    EXPECT_EQ(f.Write("XY", 2), 2);  // lands at position 3
    EXPECT_EQ(f.Read(ach, 5), 5);    // continues after the written bytes
    EXPECT_EQ(std::string(ach, 5), "56789");
    EXPECT_TRUE(f.Seek(0));
    EXPECT_EQ(f.Write("A", 1), 1);
    EXPECT_EQ(f.Read(ach, 2), 2);
    EXPECT_EQ(std::string(ach, 2), "12");
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(ReadHost(pFile), "A12XY56789");
}

TEST(FatFile, StreamOperatorsThroughTheVolume) {
    testsupport::TempWorkDir dir;
    fat::File f;
    ASSERT_TRUE(f.Open("1:/rec.bin", file::aWriteNew));
    f << uint16_t(2) << int32_t(-5) << 2.5f << std::string("Name");
    f.Close();
    // The bytes show the layout: uint16 2 is 02 00, int32 -5 is FB FF FF FF, float 2.5 is 00 00 20
    // 40, and the string is a 16-bit length 04 00 followed by its letters, 16 bytes in all.
    EXPECT_EQ(ReadHost(dir.Path() / "external/rec.bin"),
              std::string("\x02\x00\xFB\xFF\xFF\xFF\x00\x00\x20\x40\x04\x00Name", 16));
    ASSERT_TRUE(f.Open("1:/rec.bin", file::aRead));
    // CheckVersion takes the leading uint16 and returns it here, so the next >> reads -5.
    EXPECT_EQ(f.CheckVersion("Rec", 2), 2);
    int32_t i = 0;
    float v = 0;
    std::string s;
    f >> i >> v >> s;
    EXPECT_EQ(i, -5);
    EXPECT_EQ(v, 2.5f);
    EXPECT_EQ(s, "Name");
    // A truncated record: the string length promises more than is there.
    f.Close();
    // The length field promises 0x10 = 16 letters, but only "Na" follows.
    WriteHost(dir.Path() / "external/cut.bin", std::string("\x02\x00\x10\x00Na", 6));
    ASSERT_TRUE(f.Open("1:/cut.bin", file::aRead));
    EXPECT_EQ(f.CheckVersion("Rec", 2), 2);
    f >> s;
    EXPECT_EQ(s, "Na");
    uint32_t ui = 77;
    // With nothing left to read, >> leaves ui at its former 77.
    f >> ui;
    EXPECT_EQ(ui, 77u);
}

TEST(FatFile, TruncateCutsAtThePosition) {
    testsupport::TempWorkDir dir;
    const fs::path pFile = dir.Path() / "internal/t.bin";
    WriteHost(pFile, "0123456789");
    fat::File f;
    ASSERT_TRUE(f.Open("0:/t.bin", file::aReadWrite));
    ASSERT_TRUE(f.Seek(6));
    // "ab" may still sit in the File's buffer; Truncate writes it out first and then cuts at
    // position 8, so the file becomes "012345ab".
    EXPECT_EQ(f.Write("ab", 2), 2);  // still buffered
    EXPECT_TRUE(f.Truncate());
    EXPECT_EQ(f.GetLastResult(), FR_OK);
    EXPECT_EQ(f.GetSize(), 8u);
    EXPECT_EQ(f.GetPos(), 8u);
    char ach[4];
    EXPECT_EQ(f.Read(ach, 4), -1);  // nothing beyond the cut
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(ReadHost(pFile), "012345ab");

    ASSERT_TRUE(f.Open("0:/t.bin", file::aRead));
    ASSERT_TRUE(f.Seek(2));
    // A handle opened with aRead cannot truncate, and the host file stays as it was.
    EXPECT_FALSE(f.Truncate());  // read only
    EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
    f.Close();
    EXPECT_EQ(ReadHost(pFile), "012345ab");
}

TEST(FatFile, SizeKeepsThePosition) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/s.bin", std::string(1234, 'x'));
    fat::File f;
    ASSERT_TRUE(f.Open("0:/s.bin", file::aRead));
    ASSERT_TRUE(f.Seek(100));
    // GetSize leaves the position where Seek put it.
    EXPECT_EQ(f.GetSize(), 1234u);
    EXPECT_EQ(f.GetPos(), 100u);
}

// Sizes that 32 bits cannot hold never wrap to a small one (the files are
// sparse, so cheap).
TEST(FatFile, SizesOf4GiBAndMoreReadAsTheLargest) {
    testsupport::TempWorkDir dir;
    const fs::path big = dir.Path() / "internal/big.bin";
    WriteHost(big, "x");
    const struct {
        uintmax_t uiHost;
        uint32_t uiSize;
    } aCases[] = {
        {0xFFFFFFFEu, 0xFFFFFFFEu},
        {0xFFFFFFFFu, 0xFFFFFFFFu},
        {uintmax_t(1) << 32, 0xFFFFFFFFu},
        {(uintmax_t(1) << 32) + 200, 0xFFFFFFFFu},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.uiHost);
        fs::resize_file(big, c.uiHost);
        fat::File f;
        ASSERT_TRUE(f.Open("0:/big.bin", file::aRead));
        EXPECT_EQ(f.GetSize(), c.uiSize);
        EXPECT_EQ(f.GetPos(), 0u);
    }
}

// A position of 4 GiB or more (reached by reading on from the last seek below it) reads as
// the largest, never wrapped to a small one; the size does not move it.
TEST(FatFile, PositionsOf4GiBAndMoreReadAsTheLargest) {
    testsupport::TempWorkDir dir;
    const fs::path big = dir.Path() / "internal/big.bin";
    WriteHost(big, "x");
    fs::resize_file(big, (uintmax_t(1) << 32) + 300);
    const struct {
        uint32_t uiSeek;
        uint32_t uiRead;
        uint32_t uiPos;  // at uiSeek + uiRead
    } aCases[] = {
        {0xFFFFFFFEu, 0, 0xFFFFFFFEu},
        {0xFFFFFFFEu, 1, 0xFFFFFFFFu},
        {0xFFFFFFFEu, 2, 0xFFFFFFFFu},    // at 4 GiB
        {0xFFFFFFFEu, 202, 0xFFFFFFFFu},  // 200 bytes beyond
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.uiSeek + uint64_t(c.uiRead));
        fat::File f;
        ASSERT_TRUE(f.Open("0:/big.bin", file::aRead));
        ASSERT_TRUE(f.Seek(c.uiSeek));
        char ach[256];
        if (c.uiRead > 0) {
            ASSERT_EQ(f.Read(ach, c.uiRead), int32_t(c.uiRead));
        }
        // GetPos is checked both before and after GetSize to show that asking for the size does
        // not move the position.
        EXPECT_EQ(f.GetPos(), c.uiPos);
        EXPECT_EQ(f.GetSize(), 0xFFFFFFFFu);
        EXPECT_EQ(f.GetPos(), c.uiPos);
    }
}

TEST(FatFile, ReadLineKeepsTheLineEnd) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/l.txt", "ab\r\ncdefgh\nz");
    fat::File f;
    ASSERT_TRUE(f.Open("0:/l.txt", file::aRead));
    char ach[8];
    // The size counts the terminating zero. With 1 there is no room for any letter, so the call
    // returns nullptr and consumes nothing; with 4, "cde" is taken mid-line and the next call goes
    // on with "fgh\n".
    EXPECT_EQ(f.ReadLine(ach, 1), nullptr);  // no room: nothing consumed
    // Line ends, "\r\n" included, are kept; the last line may have none, and after it ReadLine
    // returns nullptr.
    EXPECT_STREQ(f.ReadLine(ach, 8), "ab\r\n");
    EXPECT_STREQ(f.ReadLine(ach, 4), "cde");
    EXPECT_STREQ(f.ReadLine(ach, 8), "fgh\n");
    EXPECT_STREQ(f.ReadLine(ach, 8), "z");
    EXPECT_EQ(f.ReadLine(ach, 8), nullptr);
}

TEST(FatFile, ReadAllFromThePosition) {
    testsupport::TempWorkDir dir;
    const std::string sData = volumetest::Pattern(1300);
    WriteHost(dir.Path() / "internal/all.bin", sData);
    WriteHost(dir.Path() / "internal/empty.bin", "");
    fat::File f;
    std::string s = "old";
    ASSERT_TRUE(f.Open("0:/all.bin", file::aRead));
    // ReadAll replaces the string's content ("old" is gone) with everything from the position to
    // the end.
    EXPECT_TRUE(f.ReadAll(s));
    EXPECT_EQ(s, sData);
    ASSERT_TRUE(f.Seek(1000));
    EXPECT_TRUE(f.ReadAll(s));
    EXPECT_EQ(s, sData.substr(1000));
    // At the end, and for an empty file, ReadAll returns false and leaves the string empty.
    EXPECT_FALSE(f.ReadAll(s));  // at the end
    EXPECT_EQ(s, "");
    ASSERT_TRUE(f.Open("0:/empty.bin", file::aRead));
    EXPECT_FALSE(f.ReadAll(s));
}

// A size or position that reads saturated may stand for any beyond it: no
// seek goes there, while the places below stay reachable (sparse, so cheap).
TEST(FatFile, ASaturatedSizeIsNoPlaceToSeekTo) {
    testsupport::TempWorkDir dir;
    const fs::path big = dir.Path() / "internal/big.bin";
    WriteHost(big, "head");
    fs::resize_file(big, (uintmax_t(1) << 32) + 200);
    fat::File f;
    ASSERT_TRUE(f.Open("0:/big.bin", file::aReadWrite));
    // A host size of 2^32+200 reads as c_uiSaturated.
    ASSERT_EQ(f.GetSize(), fat::File::c_uiSaturated);
    // Seeking to the saturated value is refused, since it may stand for any position beyond it,
    // while one below it, 0xFFFFFFFE, is reached.
    EXPECT_FALSE(f.Seek(f.GetSize()));
    EXPECT_FALSE(f.IsLastValid());
    ASSERT_TRUE(f.Seek(f.GetSize() - 1));
    EXPECT_EQ(f.GetPos(), 0xFFFFFFFEu);
}

TEST(FatFile, MovingHandsOverTheHostFile) {
    testsupport::TempWorkDir dir;
    fat::File a;
    ASSERT_TRUE(a.Open("0:/m.bin", file::aWriteNew));
    // Moving leaves the source closed and hands the open file over with its position after "xy".
    fat::File b(std::move(a));
    EXPECT_FALSE(a.IsOpen());
    EXPECT_TRUE(b.IsOpen());
    EXPECT_EQ(b.Write("xy", 2), 2);
    fat::File c;
    ASSERT_TRUE(c.Open("0:/other.bin", file::aWriteNew));
    // Assigning closes c's own other.bin, which stays on the host empty, and c goes on writing
    // m.bin, so "z" follows "xy".
    c = std::move(b);  // closes other.bin, takes m.bin
    EXPECT_EQ(c.Write("z", 1), 1);
    EXPECT_TRUE(c.Close());
    EXPECT_EQ(ReadHost(dir.Path() / "internal/m.bin"), "xyz");
    EXPECT_TRUE(volumetest::HostExists(dir.Path() / "internal/other.bin"));
}

TEST(FatFile, ReopeningClosesTheFormerFile) {
    testsupport::TempWorkDir dir;
    fat::File f;
    ASSERT_TRUE(f.Open("0:/one.bin", file::aWriteNew));
    f.Write("1", 1);
    // Opening a File that is already open closes the former file, and the "1" written to it
    // reaches the host.
    ASSERT_TRUE(f.Open("0:/two.bin", file::aWriteNew));
    f.Write("2", 1);
    f.Close();
    EXPECT_EQ(ReadHost(dir.Path() / "internal/one.bin"), "1");
    EXPECT_EQ(ReadHost(dir.Path() / "internal/two.bin"), "2");
}

TEST(FatFile, BadPathsFailWithInvalidNameAndWriteNothing) {
    testsupport::TempWorkDir dir;
    fs::create_directory(dir.Path() / "cwd");
    // The current folder is moved inside the work folder, so even a name taken relative to it
    // would show up in the count at the end.
    fs::current_path(dir.Path() / "cwd");
    const std::string sLong = "0:/" + std::string(120, 'L');
    // Each name is refused: ".." climbing out of a volume, a drive inside the path, a backslash
    // path with no volume, and a 120-letter name.
    const char* apc[] = {"0:/../escape.bin", "1:/A/../../escape.bin", "0:/C:/escape.bin", "..\\escape.bin", sLong.c_str()};
    for (const char* pc : apc) {
        for (file::Access e : {file::aWrite, file::aWriteNew, file::aReadWrite, file::aRead}) {
            fat::File f;
            EXPECT_FALSE(f.Open(pc, e)) << pc;
            EXPECT_EQ(f.GetLastResult(), FR_INVALID_NAME) << pc;
            EXPECT_FALSE(f.IsOpen());
        }
    }
    // Nothing beside the work folder, nothing in it.
    EXPECT_EQ(volumetest::CountEntries(dir.Path()), 1u);
}

TEST(FatFile, NamesAreFoundWithoutRegardToCase) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "external/TP/alps.CUP", "alps");
    fat::File f;
    ASSERT_TRUE(f.Open("1:/tp/ALPS.cup", file::aRead));
    std::string s;
    f.ReadAll(s);
    EXPECT_EQ(s, "alps");
    // The new file takes the existing TP folder found by case and keeps its own letters as given,
    // "New.cup"; no "tp" folder is made.
    ASSERT_TRUE(f.Open("1:/tp/New.cup", file::aWriteNew));
    f.Close();
    EXPECT_TRUE(volumetest::HostExists(dir.Path() / "external/TP/New.cup"));
    EXPECT_FALSE(volumetest::HostExists(dir.Path() / "external/tp"));
}

// A file changed in place is never reached through a link in its own place,
// nor does it have a second name: what is written would change another file.
TEST(FatFile, InPlaceChangesRefuseALinkAtTheFilesName) {
    testsupport::TempWorkDir dir;
    WriteHost(dir.Path() / "internal/KEEP/victim.bin", "inside");
    WriteHost(dir.Path() / "outside.bin", "outside");
    fs::create_symlink("KEEP/victim.bin", dir.Path() / "internal/sym.bin");
    fs::create_hard_link(dir.Path() / "outside.bin", dir.Path() / "internal/hard.bin");
    for (const char* pc : {"0:/sym.bin", "0:/hard.bin"}) {
        // A symlink or a hard link at the file's own name makes aWrite and aReadWrite fail with
        // FR_DISK_ERR before anything is written; both targets, the link and the link count stay
        // as they were.
        for (file::Access e : {file::aWrite, file::aReadWrite}) {
            SCOPED_TRACE(std::string(pc) + ", access " + std::to_string(int(e)));
            fat::File f;
            EXPECT_FALSE(f.Open(pc, e));
            EXPECT_FALSE(f.IsOpen());
            EXPECT_EQ(f.GetLastResult(), FR_DISK_ERR);
            EXPECT_EQ(f.Write("x", 1), -1);
        }
    }
    EXPECT_EQ(ReadHost(dir.Path() / "internal/KEEP/victim.bin"), "inside");
    EXPECT_EQ(ReadHost(dir.Path() / "outside.bin"), "outside");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "internal/sym.bin"));
    EXPECT_EQ(fs::hard_link_count(dir.Path() / "outside.bin"), 2u);

    // Reading follows them as before.
    for (const auto& c : {std::make_pair("0:/sym.bin", "inside"), std::make_pair("0:/hard.bin", "outside")}) {
        fat::File f;
        ASSERT_TRUE(f.Open(c.first, file::aRead)) << c.first;
        std::string s;
        f.ReadAll(s);
        EXPECT_EQ(s, c.second);
    }
}

// Only the file's own name counts: the volume folder and the folders on the
// way may be reached through links, and a file is changed in place there.
TEST(FatFile, InPlaceChangesFollowLinksToTheFoldersAbove) {
    testsupport::TempWorkDir dir;
    fs::create_directories(dir.Path() / "store/internal/sub");
    // Here the volume folder itself and the "inside" folder are both symlinks; only the last part
    // of the name is checked for links.
    fs::create_directory_symlink("store/internal", dir.Path() / "internal");
    fs::create_directory_symlink("sub", dir.Path() / "store/internal/inside");
    WriteHost(dir.Path() / "store/internal/sub/rw.bin", "abc");
    fat::File f;
    ASSERT_TRUE(f.Open("0:/inside/log.bin", file::aWrite));
    EXPECT_EQ(f.Write("12", 2), 2);
    EXPECT_TRUE(f.Close());
    // The second aWrite open appends, so log.bin holds "123"; rw.bin gets "X" at position 1 and
    // becomes "aXc".
    ASSERT_TRUE(f.Open("0:/inside/log.bin", file::aWrite));
    EXPECT_EQ(f.Write("3", 1), 1);
    EXPECT_TRUE(f.Close());
    ASSERT_TRUE(f.Open("0:/inside/rw.bin", file::aReadWrite));
    EXPECT_TRUE(f.Seek(1));
    EXPECT_EQ(f.Write("X", 1), 1);
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(ReadHost(dir.Path() / "store/internal/sub/log.bin"), "123");
    EXPECT_EQ(ReadHost(dir.Path() / "store/internal/sub/rw.bin"), "aXc");
}

}  // namespace
