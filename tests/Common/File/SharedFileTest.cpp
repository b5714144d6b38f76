/*
 * Checks that the shared file keeps one volume file, returns the same pointer on each call, and
 * that this file starts closed and can be opened through the pointer.
 */
#include "Common/File/SharedFile.h"

#include <gtest/gtest.h>

#include "support/TempWorkDir.h"

namespace {

TEST(SharedFile, HoldsOneClosedVolumeFile) {
    testsupport::TempWorkDir dir;
    file::SharedFile shared;
    fat::File* pFile = shared.GetFile();
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(shared.GetFile(), pFile);
    EXPECT_FALSE(pFile->IsOpen());
    EXPECT_TRUE(pFile->Open("0:/shared.bin", file::aWriteNew));
    EXPECT_TRUE(shared.GetFile()->IsOpen());
}

}  // namespace
