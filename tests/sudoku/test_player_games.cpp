// SPDX-License-Identifier: GPL-3.0-or-later
// Each player's game goes to its own file with the profiles and comes back
// at the next start; a file that cannot be used means no game and is moved
// aside once; deleting a player deletes their game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/os.h"
#include "playerdata/player_roster.h"
#include "playerdata/safe_file.h"
#include "saved_game_bytes.h"
#include "sudoku/game_moves.h"
#include "sudoku/player_games.h"
#include "sudoku/puzzle_library.h"
#include "sudoku/solver.h"
#include "test_support.h"

namespace {

// Runs PlayerGames and PlayerRoster together against real files in the per-user folder, which is
// emptied before and after each test. Once attach() has tied the two, keep(), drop() and a roster
// reset change the state in memory, and roster.saveAll() brings the game files into line with it.
// restart() builds a second, separate pair that knows only what is on disk, so a test changes the
// first pair or the files, restarts, and then checks `later`. gameOn() takes its givens from the
// shipped library because loading compares a game's givens with its puzzle.
bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A game on puzzle `index` of `difficulty`'s shipped library with a digit and
// marks, played as moves.
SavedGame gameOn(int difficulty, int index, std::uint32_t time) {
    const PuzzleLibrary library(difficulty);
    const std::unique_ptr<Puzzle> puzzle(library.read(index));
    SavedGame g;
    g.difficulty = difficulty;
    g.puzzleIndex = index;
    g.playTime = time;
    for (int k = 0; k < 81; ++k) g.cells[k].given = static_cast<std::uint8_t>(puzzle->cells[k]);
    int filled = 0;
    for (int k = 0; k < 81 && filled < 2; ++k) {
        if (g.cells[k].given) continue;
        if (filled++ == 0) {
            moves::play(g, moves::setDigit(g, k, 1 + index % 9));
        } else {
            moves::play(g, moves::addMark(g, k, 9));
            moves::play(g, moves::addMark(g, k, 3));
        }
    }
    return g;
}

class PlayerGamesTest : public testing::Test {
protected:
    void SetUp() override {
        clearUserFolder();
        games.attach(roster);
    }
    void TearDown() override { clearUserFolder(); }
    static void clearUserFolder() { testsupport::removeTree(E2::os().userDataFolder(E2::kUserDataFolder)); }

    void addPlayer(int slot, const std::string& name) {
        roster.select(slot);
        roster.current().name = name;
    }
    // A fresh roster and its games read from the files, as at the next start.
    void restart() {
        // Replacing `later` discards the pair from an earlier restart. The games must be attached
        // before loadAll(), because no other call here loads them; the fixture's own roster and
        // games keep their old state.
        later = std::make_unique<Later>();
        later->games.attach(later->roster);
        later->roster.loadAll();
    }

    PlayerRoster roster;
    PlayerGames games;
    struct Later {
        PlayerRoster roster;
        PlayerGames games;
    };
    std::unique_ptr<Later> later;
};

TEST_F(PlayerGamesTest, EachPlayersGameComesBackAfterARestart) {
    addPlayer(0, "ann");
    addPlayer(1, "bob");
    addPlayer(3, "cy");
    // Index 4000 does not fit in one byte, so a puzzle index cut to 8 bits on the way to disk
    // would show up. Both games are kept with time 0, and the saved time has to come from the
    // profile.
    const SavedGame ann = gameOn(0, 11, 0), bob = gameOn(3, 4000, 0);
    games.keep(0, ann);
    games.keep(1, bob);
    EXPECT_TRUE(roster.profile(0).inProgress);
    EXPECT_TRUE(roster.profile(1).inProgress);
    EXPECT_FALSE(roster.profile(3).inProgress);
    roster.profile(0).playTime = 65432;  // the clock ran on after the game was kept
    roster.profile(1).playTime = 1234;
    roster.saveAll();
    EXPECT_TRUE(exists(PlayerGames::filePath(0)));
    EXPECT_TRUE(exists(PlayerGames::filePath(1)));
    EXPECT_FALSE(exists(PlayerGames::filePath(3)));

    restart();
    SavedGame annAgain = ann, bobAgain = bob;
    annAgain.playTime = 65432;
    bobAgain.playTime = 1234;
    ASSERT_TRUE(later->games.has(0));
    ASSERT_TRUE(later->games.has(1));
    EXPECT_EQ(*later->games.game(0), annAgain);
    EXPECT_EQ(*later->games.game(1), bobAgain);
    for (int slot : {2, 3, 4}) EXPECT_FALSE(later->games.has(slot)) << slot;
    const bool expectedInProgress[] = {true, true, false, false, false};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(later->roster.profile(slot).inProgress, expectedInProgress[slot]) << slot;
    EXPECT_EQ(later->roster.profile(0).playTime, 65432u);
    EXPECT_EQ(later->roster.profile(1).difficulty, 3);
}

TEST_F(PlayerGamesTest, TheGameFileDecidesTheProfilesTimeAndDifficulty) {
    addPlayer(2, "dee");
    games.keep(2, gameOn(1, 5, 0));
    roster.profile(2).playTime = 777;
    roster.saveAll();
    // A profile written without its game (a save that broke off half-way).
    PlayerProfile stale = roster.profile(2);
    // Only the profile file is rewritten, so the two files now disagree: time 5 and difficulty 0
    // against 777 and 1 in the game file. After the restart the game's values must win.
    stale.playTime = 5;
    stale.difficulty = 0;
    ASSERT_TRUE(writeFileSafely(PlayerRoster::filePath(2), [&](std::FILE* out) { stale.write(out); }));
    restart();
    EXPECT_EQ(later->roster.profile(2).playTime, 777u);
    EXPECT_EQ(later->roster.profile(2).difficulty, 1);
}

TEST_F(PlayerGamesTest, DroppedAndDeletedPlayersGamesLeaveTheDiskAtTheNextSave) {
    addPlayer(0, "ann");
    addPlayer(1, "bob");
    addPlayer(2, "cy");
    for (int slot : {0, 1, 2}) games.keep(slot, gameOn(0, slot, 0));
    roster.saveAll();
    // Only the roster is told here; the games learn of it through attach(), which is why has(1) is
    // false below without a call to drop(1).
    roster.reset(1);  // bob deleted
    games.drop(2);    // cy solved his puzzle
    EXPECT_FALSE(games.has(1));
    EXPECT_FALSE(roster.profile(1).inProgress);
    EXPECT_FALSE(roster.profile(2).inProgress);
    EXPECT_TRUE(exists(PlayerGames::filePath(1)));  // written with the profiles, not before
    roster.saveAll();
    EXPECT_TRUE(exists(PlayerGames::filePath(0)));
    EXPECT_FALSE(exists(PlayerGames::filePath(1)));
    EXPECT_FALSE(exists(PlayerGames::filePath(2)));
    restart();
    EXPECT_TRUE(later->games.has(0));
    EXPECT_FALSE(later->games.has(1));
    EXPECT_FALSE(later->games.has(2));
}

TEST_F(PlayerGamesTest, UnusableFilesMeanNoGameAndAreMovedAside) {
    // The givens come from puzzle 30 but the game claims puzzle 31, so the file is well formed and
    // fails only when its givens are compared with the library.
    const std::string otherPuzzle = [] {
        SavedGame g = gameOn(2, 30, 100);
        g.puzzleIndex = 31;
        return gamebytes::writtenBytes(g);
    }();
    // `saying` is the part of the message on stderr that tells this cause from the others.
    struct Case {
        const char* what;
        int slot;
        std::string bytes;
        const char* saying;
    };
    const std::vector<Case> cases = {
        {"empty", 1, "", "is empty"},
        {"cut short", 1, gamebytes::writtenBytes(gameOn(0, 3, 9)).substr(0, 200), "is cut short"},
        {"a profile", 1, std::string("\x50\x70\xB6\xF4", 4) + std::string(77, '\0'), "is not a game file"},
        {"another puzzle's givens", 1, otherPuzzle, "differ from its puzzle"},
        {"a free slot's game", 4, gamebytes::writtenBytes(gameOn(0, 3, 9)), "free player slot"},
    };
    // Slot 4 never gets a player, so the last case has a valid game that is refused only because
    // of its slot.
    addPlayer(1, "bob");
    roster.saveAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PlayerGames::filePath(c.slot);
        // Four cases share slot 1, and a copy left by an earlier one would keep this case's file
        // from being moved aside.
        std::remove(damagedPath(path).c_str());
        ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        testing::internal::CaptureStderr();
        restart();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(later->games.has(c.slot));
        EXPECT_FALSE(later->roster.profile(c.slot).inProgress);
        EXPECT_FALSE(exists(path));
        EXPECT_EQ(testsupport::readFile(damagedPath(path)), c.bytes);
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find(c.saying), std::string::npos) << said;
        EXPECT_NE(said.find(damagedPath(path)), std::string::npos) << said;
    }
}

TEST_F(PlayerGamesTest, EveryDamagedFileIsKeptAsideUnderANameOfItsOwn) {
    addPlayer(1, "bob");
    roster.saveAll();
    const std::string path = PlayerGames::filePath(1);
    for (const char* bytes : {"first", "second", "third"}) {
        ASSERT_TRUE(testsupport::writeFile(path, bytes));
        testing::internal::CaptureStderr();
        restart();
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(later->games.has(1));
        later->roster.saveAll();
    }
    EXPECT_FALSE(exists(path));
    EXPECT_EQ(testsupport::readFile(damagedPath(path)), "first");
    EXPECT_EQ(testsupport::readFile(damagedPath(path, 1)), "second");
    EXPECT_EQ(testsupport::readFile(damagedPath(path, 2)), "third");
}

// What stays on disk when a file of a slot is in a state the game must not
// write over: the game file keeps its bytes through a whole run and its save.
TEST_F(PlayerGamesTest, FilesTheGameCannotUseSafelyStayAsTheyAre) {
    addPlayer(0, "ann");
    games.keep(0, gameOn(0, 1, 5));
    roster.saveAll();
    const std::string game = PlayerGames::filePath(0), profile = PlayerRoster::filePath(0);
    const std::string gameBytes = testsupport::readFile(game), profileBytes = testsupport::readFile(profile);
    std::string newer = gameBytes;
    newer[4] = char(kSavedGameVersion + 1);
    std::string flipped = profileBytes;
    flipped[0] = char(flipped[0] ^ 0x10);
    const struct {
        const char* state;
        std::function<void()> arrange;
        std::string gameAfter;     // the game file after the run's save
        std::string profileAfter;  // the profile file after it ("" for any)
    } cases[] = {
        {"unreadable game", [&] { safeFileFaults().failReadOf = game; }, gameBytes, profileBytes},
        {"unreadable profile", [&] { safeFileFaults().failReadOf = profile; }, gameBytes, profileBytes},
        {"game of a later version", [&] { ASSERT_TRUE(testsupport::writeFile(game, newer)); }, newer, ""},
        {"profile with a flipped magic bit", [&] { ASSERT_TRUE(testsupport::writeFile(profile, flipped)); },
         gameBytes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(testsupport::writeFile(game, gameBytes));
        ASSERT_TRUE(testsupport::writeFile(profile, profileBytes));
        clearProtectedFiles();
        c.arrange();
        testing::internal::CaptureStderr();
        restart();
        safeFileFaults() = SafeFileFaults();
        later->roster.saveAll();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testsupport::readFile(game), c.gameAfter);
        if (!c.profileAfter.empty()) {
            EXPECT_EQ(testsupport::readFile(profile), c.profileAfter);
        }
        EXPECT_NE(said.find("left as it is"), std::string::npos) << said;
        EXPECT_FALSE(exists(damagedPath(game)));
    }
    clearProtectedFiles();
}

TEST_F(PlayerGamesTest, APipeInPlaceOfTheFileIsNoGameAndDoesNotBlock) {
    addPlayer(0, "ann");
    roster.saveAll();
    const std::string path = PlayerGames::filePath(0);
    // Opening a pipe for reading normally waits until something opens it for writing, so a plain
    // open would hang the test here. The pipe is not kept aside, and the later save must put a
    // regular file in its place.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    restart();
    EXPECT_FALSE(later->games.has(0));
    EXPECT_FALSE(exists(damagedPath(path)));
    later->games.keep(0, gameOn(0, 1, 5));
    later->roster.saveAll();
    restart();
    EXPECT_TRUE(later->games.has(0));
}

// A game shared with the board that plays it: the moves made after it was
// kept are in the file written at the next save.
TEST_F(PlayerGamesTest, ASharedGameIsWrittenWithTheMovesMadeSinceItWasKept) {
    addPlayer(0, "ann");
    auto shared = std::make_shared<SavedGame>(gameOn(0, 21, 0));
    games.keepShared(0, shared);
    EXPECT_TRUE(roster.profile(0).inProgress);
    const int open = [&] {
        for (int k = 80; k >= 0; --k)
            if (shared->cells[k].open() && shared->cells[k].shown() == 0) return k;
        return -1;
    }();
    ASSERT_GE(open, 0);
    ASSERT_TRUE(moves::play(*shared, moves::addMark(*shared, open, 4)));
    moves::undo(*shared);  // and something to redo
    roster.profile(0).playTime = 4321;
    roster.saveAll();
    restart();
    ASSERT_TRUE(later->games.has(0));
    SavedGame expected = *shared;
    expected.playTime = 4321;
    EXPECT_EQ(*later->games.game(0), expected);
    EXPECT_TRUE(later->games.game(0)->history.canRedo());
}

// The game solved by its last move is graded and dropped a moment later; a
// save in between writes it as it was before that move, which undo and redo
// still know, and leaves the game in play alone.
TEST_F(PlayerGamesTest, AGameSolvedByItsLastMoveIsWrittenAsItWasBeforeIt) {
    addPlayer(0, "ann");
    auto shared = std::make_shared<SavedGame>(gameOn(1, 9, 0));
    sudoku::Grid givens{}, solution{};
    for (int k = 0; k < 81; ++k) givens[k] = shared->cells[k].given;
    ASSERT_EQ(sudoku::countSolutions(givens, 1, &solution), 1);
    for (int k = 0; k < 81; ++k)
        if (shared->cells[k].open()) moves::play(*shared, moves::setDigit(*shared, k, solution[k]));
    ASSERT_TRUE(isSolved(shared->cells));
    SavedGame beforeLast = *shared;
    moves::undo(beforeLast);
    ASSERT_FALSE(isSolved(beforeLast.cells));
    beforeLast.playTime = 777;
    games.keepShared(0, shared);
    roster.profile(0).playTime = 777;
    roster.saveAll();
    EXPECT_TRUE(isSolved(shared->cells));
    EXPECT_EQ(shared->history.redoable(), 0u);

    restart();
    ASSERT_TRUE(later->games.has(0));
    EXPECT_EQ(*later->games.game(0), beforeLast);
    SavedGame again = *later->games.game(0);
    ASSERT_TRUE(moves::redo(again));
    EXPECT_EQ(again.cells, shared->cells);
}

TEST_F(PlayerGamesTest, SlotsOutsideTheRosterHoldNothing) {
    // The valid slots are 0 to 4, so 5 and -1 lie just outside at either end. keep() ignores them,
    // and game() answers with a null pointer.
    games.keep(5, gameOn(0, 1, 5));
    games.keep(-1, gameOn(0, 1, 5));
    EXPECT_FALSE(games.has(5));
    EXPECT_FALSE(games.has(-1));
    EXPECT_EQ(games.game(5), nullptr);
}

}  // namespace

TEST_F(PlayerGamesTest, ACustomGameIsPlayedForTheRunAndNeverWritten) {
    addPlayer(0, "ann");
    const SavedGame dealt = gameOn(0, 11, 0);
    games.keep(0, dealt);
    roster.saveAll();
    const std::string before = testsupport::readFile(PlayerGames::filePath(0));
    ASSERT_FALSE(before.empty());

    SavedGame custom = gameOn(1, 3, 0);
    custom.puzzleIndex = 0;  // not the library's puzzle 0: it must never be read back
    games.keepCustom(0, custom, "Custom: X-Wing");
    EXPECT_EQ(games.customName(0), "Custom: X-Wing");
    EXPECT_TRUE(roster.profile(0).inProgress);
    roster.saveAll();
    EXPECT_EQ(testsupport::readFile(PlayerGames::filePath(0)), before);

    // A dealt game in its place is written as usual again.
    games.keep(0, gameOn(2, 7, 0));
    EXPECT_FALSE(games.isCustom(0));
    roster.saveAll();
    EXPECT_NE(testsupport::readFile(PlayerGames::filePath(0)), before);
    const std::string dealtBytes = testsupport::readFile(PlayerGames::filePath(0));
    games.keepCustom(0, custom, "");
    EXPECT_EQ(games.customName(0), "custom");
    // Dropped, the custom game gives the dealt one back, file and all.
    games.drop(0);
    EXPECT_FALSE(games.isCustom(0));
    ASSERT_TRUE(games.has(0));
    EXPECT_EQ(games.game(0)->puzzleIndex, 7);
    roster.saveAll();
    EXPECT_EQ(testsupport::readFile(PlayerGames::filePath(0)), dealtBytes);
    // Deleting the player takes both.
    games.keepCustom(0, custom, "");
    roster.reset(0);
    EXPECT_FALSE(games.has(0));
    roster.saveAll();
    EXPECT_FALSE(exists(PlayerGames::filePath(0)));
}
