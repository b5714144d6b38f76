// Helpers for the persistence tests: failing writes and snapshots of the
// host files around the volumes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Common/Fat/FaultHook.h"
#include "support/FileSizeLimit.h"
#include "tests/Common/Fat/VolumeFiles.h"

namespace storagetest {

using testsupport::FileSizeLimit;

// Every regular file below root with its content, keyed by relative path.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[std::filesystem::relative(entry.path(), root).string()] = volumetest::ReadHost(entry.path());
        }
    }
    return files;
}

// Names of files below root that end in suffix.
inline size_t CountWithSuffix(const std::filesystem::path& root, const std::string& suffix) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            ++n;
        }
    }
    return n;
}

typedef std::map<std::string, std::string> Files;

// Replaces the volume folders below root by files (a Snapshot of root).
inline void Restore(const std::filesystem::path& root, const Files& files) {
    std::filesystem::remove_all(root / "internal");
    std::filesystem::remove_all(root / "external");
    for (const auto& file : files) {
        std::filesystem::create_directories((root / file.first).parent_path());
        volumetest::WriteHost(root / file.first, file.second);
    }
}

// After a save that reported bOk: every file below root is as it was before
// (old) or as an undisturbed save left it (now), and nothing else is left
// behind; a save that reported success left all of them as now, but for
// sUntold, a file whose state the save does not report (old or now). After a
// failed save the files whose names begin with sRebuilt, which the save builds
// anew from what it left, may hold a third state: the caller looks at them.
inline void ExpectOldOrNew(const Files& old, const Files& now, const Files& after, bool bOk,
                           const std::string& sUntold = "", const std::string& sRebuilt = "") {
    if (bOk) {
        Files told = after;
        const auto itUntold = told.find(sUntold);
        if (itUntold != told.end() && old.count(sUntold) == 1 && itUntold->second == old.at(sUntold)) {
            itUntold->second = now.count(sUntold) == 1 ? now.at(sUntold) : itUntold->second;
        }
        EXPECT_TRUE(told == now) << "a save that reported success left other files";
        return;
    }
    for (const auto& file : after) {
        if (!sRebuilt.empty() && file.first.compare(0, sRebuilt.size(), sRebuilt) == 0) {
            continue;
        }
        const auto itOld = old.find(file.first);
        const auto itNow = now.find(file.first);
        const bool bKnown = (itOld != old.end() && itOld->second == file.second) ||
                            (itNow != now.end() && itNow->second == file.second);
        EXPECT_TRUE(bKnown) << file.first << " is neither the last good copy nor the new one";
    }
    for (const auto& file : old) {
        // A file the save removes may be gone; any other is still there.
        EXPECT_TRUE(after.count(file.first) == 1 || now.count(file.first) == 0) << file.first << " was lost";
    }
}

// One undisturbed run of a save: the files before and after it and the number of
// operations it counted.
struct Undisturbed {
    Files old;
    Files now;
    uint32_t uiOperations = 0;
};

inline void RunUndisturbed(const std::filesystem::path& root, const std::function<void()>& prepare,
                           const std::function<bool()>& act, Undisturbed& run) {
    prepare();
    run.old = Snapshot(root);
    fat::fault::Arm(0);
    ASSERT_TRUE(act()) << "the undisturbed save fails";
    run.uiOperations = fat::fault::GetCount();
    run.now = Snapshot(root);
    ASSERT_GT(run.uiOperations, 0u);
}

// The write-fault sweep: act() (the save) runs once undisturbed and then once
// for every write, flush, force, rename and close it makes, with that
// operation failing. prepare() sets up the last good state below root before
// each run (Restore helps); check(bOk), when given, looks further after each
// run. With bReported false the save reports no failure (best effort): after
// each run every file is still only the old or the new one.
inline void SweepWriteFaults(const std::filesystem::path& root, const std::function<void()>& prepare,
                             const std::function<bool()>& act, const std::function<void(bool)>& check = nullptr,
                             bool bReported = true) {
    Undisturbed run;
    RunUndisturbed(root, prepare, act, run);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(run.old != run.now) << "the save changes nothing";
    for (uint32_t k = 1; k <= run.uiOperations; ++k) {
        SCOPED_TRACE("operation " + std::to_string(k) + " of " + std::to_string(run.uiOperations) + " fails");
        prepare();
        fat::fault::Arm(k);
        const bool bOk = act() && bReported;
        fat::fault::Disarm();
        ExpectOldOrNew(run.old, run.now, Snapshot(root), bOk);
        if (check) {
            check(bOk);
        }
        if (::testing::Test::HasFailure()) {
            return;  // one broken step tells enough
        }
    }
}

// Arms the k-th open, read or look of volume files (k = 0: none): kind 0
// the opens, 1 the reads, 2 the looks at names (status, folder listings), 3
// the host's own listing steps (a folder opened for listing, an entry read),
// those of the case-insensitive lookup of a name too.
inline void ArmReadFault(int iKind, uint32_t uiAt) {
    fat::fault::ArmOpen(iKind == 0 ? uiAt : 0);
    fat::fault::ArmRead(iKind == 1 ? uiAt : 0);
    fat::fault::ArmLook(iKind == 2 ? uiAt : 0);
    fat::fault::ArmListing(iKind == 3 ? uiAt : 0);
}

// The read-fault sweep: act() runs once undisturbed, counting the opens and
// reads of volume files, the looks at stored names and the listing steps it
// makes, then once for each of them with that open, read, look or step failing. A file that is
// there but cannot be opened or read, and a name that cannot be looked at,
// are never taken for nothing there: act() reports success only where it
// left every file as the undisturbed run did, and otherwise every file is the
// old or the new one and nothing stored is lost. prepare() sets up the state
// below root before each run; check(bOk), when given, looks further after
// each run. With bLooks false the looks and listings are left out (for a
// store whose answer to a name that cannot be looked at is to take another). sUntold
// names a file (as Snapshot does) whose state act() does not report, sRebuilt
// the start of the names a failed act() may build anew (see ExpectOldOrNew).
inline void SweepReadFaults(const std::filesystem::path& root, const std::function<void()>& prepare,
                            const std::function<bool()>& act, const std::function<void(bool)>& check = nullptr,
                            bool bLooks = true, const std::string& sUntold = "", const std::string& sRebuilt = "") {
    prepare();
    const Files old = Snapshot(root);
    fat::fault::Arm(0);
    ArmReadFault(0, 0);
    ASSERT_TRUE(act()) << "the undisturbed run fails";
    const uint32_t auiCount[] = {fat::fault::GetOpenCount(), fat::fault::GetReadCount(), fat::fault::GetLookCount(),
                                 fat::fault::GetListingCount()};
    const char* const apcKind[] = {"open ", "read ", "look ", "listing step "};
    const Files now = Snapshot(root);
    ASSERT_GT(auiCount[0], 0u);
    for (int iKind = 0; iKind < (bLooks ? 4 : 2); ++iKind) {
        for (uint32_t uiAt = 1; uiAt <= auiCount[iKind]; ++uiAt) {
            SCOPED_TRACE(apcKind[iKind] + std::to_string(uiAt) + " of " + std::to_string(auiCount[iKind]) + " fails");
            prepare();
            ArmReadFault(iKind, uiAt);
            const bool bOk = act();
            fat::fault::Disarm();
            ExpectOldOrNew(old, now, Snapshot(root), bOk, sUntold, sRebuilt);
            if (check) {
                check(bOk);
            }
            if (::testing::Test::HasFailure()) {
                return;  // one broken step tells enough
            }
        }
    }
}

// Exit status of a process that crashed on purpose.
constexpr int c_iCrashed = 86;

// The operation before which the process crashes (1 = the first).
inline uint32_t& CrashPoint() {
    static uint32_t s_uiCrashAt = 0;
    return s_uiCrashAt;
}

inline void CrashBefore(fat::fault::Operation) {
    static uint32_t s_uiSeen = 0;
    if (++s_uiSeen == CrashPoint()) {
        _exit(c_iCrashed);  // nothing flushed, nothing closed: as a crash or a power cut of the program
    }
}

// Temporary files below root: the commit path's "*.tmp" and the logbook's own.
inline size_t CountTemporaries(const std::filesystem::path& root) {
    return CountWithSuffix(root, ".tmp") + CountWithSuffix(root, "tmpLB.qkb");
}

// The crash sweep: act() (the save) runs once undisturbed to count its
// writes, flushes, forces, renames and closes, then once for each of them in
// a child process that ends abruptly just before it. After each crash
// restart() is the next start of the stores the save wrote to: every file
// below root is then the old or the new one, and no temporary file is left.
inline void SweepCrashes(const std::filesystem::path& root, const std::function<void()>& prepare,
                         const std::function<bool()>& act, const std::function<void()>& restart) {
    Undisturbed run;
    RunUndisturbed(root, prepare, act, run);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (uint32_t k = 1; k <= run.uiOperations; ++k) {
        SCOPED_TRACE("crash before operation " + std::to_string(k) + " of " + std::to_string(run.uiOperations));
        prepare();
        std::fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            CrashPoint() = k;
            fat::fault::Arm(0);
            fat::fault::Observe(CrashBefore);
            act();
            _exit(0);
        }
        int iStatus = 0;
        ASSERT_EQ(waitpid(pid, &iStatus, 0), pid);
        ASSERT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == c_iCrashed) << "the save did not reach the step";
        restart();
        ExpectOldOrNew(run.old, run.now, Snapshot(root), false);
        EXPECT_EQ(CountTemporaries(root), 0u) << "a temporary file outlived the start";
        if (::testing::Test::HasFailure()) {
            return;  // one broken step tells enough
        }
    }
}

}  // namespace storagetest
