// SPDX-License-Identifier: GPL-3.0-or-later
// The save a moment after input: due once per burst of input, at most kDelay
// after its first event, and no reason to wake an idle loop when none is due.
#include "app/auto_save.h"

#include <gtest/gtest.h>

#include "core/tde.h"

namespace {

TEST(AutoSave, SavesOnceAMomentAfterTheFirstUnsavedInput) {
    AutoSave a;
    int saves = 0;
    a.save = [&saves] { ++saves; };
    EXPECT_EQ(a.restTime(100), kRestForever);
    EXPECT_FALSE(a.saveIfDue(100000));
    a.inputTaken(1000);
    a.inputTaken(1400);  // later input does not put the save off
    EXPECT_EQ(a.restTime(1100), AutoSave::kDelay - 100);
    EXPECT_FALSE(a.saveIfDue(1000 + AutoSave::kDelay - 1));
    EXPECT_TRUE(a.saveIfDue(1000 + AutoSave::kDelay));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(a.saveIfDue(5000));
    EXPECT_EQ(a.restTime(5000), kRestForever);
    // Across the clock's wrap.
    a.inputTaken(0xFFFFFF00u);
    EXPECT_EQ(a.restTime(0xFFFFFF00u), AutoSave::kDelay);
    EXPECT_FALSE(a.saveIfDue(0xFFFFFFF0u));
    EXPECT_TRUE(a.saveIfDue(AutoSave::kDelay));
    EXPECT_EQ(saves, 2);
}

}  // namespace
