// SPDX-License-Identifier: GPL-3.0-or-later
// A test of the player's files that starts and ends with an empty per-user
// folder, no save failures forced and no file kept from being written.
#pragma once

#include <gtest/gtest.h>

#include "platform/os.h"
#include "playerdata/safe_file.h"
#include "test_support.h"

class EmptyUserFolderTest : public testing::Test {
protected:
    void SetUp() override { clearUserFolder(); }
    void TearDown() override {
        safeFileFaults() = SafeFileFaults();
        clearProtectedFiles();
        clearUserFolder();
    }
    static void clearUserFolder() { testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder)); }
};
