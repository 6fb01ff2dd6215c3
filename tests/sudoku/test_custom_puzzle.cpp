// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle from the command line: its text is read strictly, it must have
// exactly one solution, a file may hold it, and it is graded.
#include <gtest/gtest.h>

#include <string>

#include "sudoku/custom_puzzle.h"
#include "sudoku/solver.h"
#include "test_support.h"

namespace {

// A known puzzle with one solution, and that solution.
const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string withCell(std::string s, int k, char ch) {
    return s.replace(static_cast<std::size_t>(k), 1, 1, ch);
}

struct Case {
    const char* what;
    std::string text;
    bool ok;
    const char* errorPart;  // a word the error line must hold
};

class CustomPuzzleTest : public testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("custom-puzzle"); }
    void TearDown() override { testsupport::removeTree(dir); }
    std::string dir;
};

TEST_F(CustomPuzzleTest, TextIsCheckedCellByCellAndForOneSolution) {
    std::string zeros = kPuzzle;
    for (char& ch : zeros) if (ch == '.') ch = '0';
    const Case cases[] = {
        {"dots", kPuzzle, true, ""},
        {"zeros", zeros, true, ""},
        {"white space around", "  " + kPuzzle + "\n", true, ""},
        {"solved grid", kSolution, true, ""},
        {"short", kPuzzle.substr(0, 80), false, "80"},
        {"long", kPuzzle + "1", false, "82"},
        {"bad character", withCell(kPuzzle, 40, 'x'), false, "cell 41"},
        {"space inside", withCell(kPuzzle, 2, ' '), false, "cell 3"},
        {"repeated given", withCell(kPuzzle, 2, '5'), false, "no solution"},
        {"nearly solved", withCell(withCell(kSolution, 0, '.'), 80, '0'), true, ""},
        {"empty grid", std::string(81, '.'), false, "more than one"},
    };
    for (const Case& c : cases) {
        CustomPuzzle p;
        std::string error;
        EXPECT_EQ(readCustomPuzzle(c.text, p, error), c.ok) << c.what << ": " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
        }
    }
}

TEST_F(CustomPuzzleTest, AGridWithNoPlaceForADigitHasNoSolution) {
    // No repeat among the givens, yet no digit fits cell 0: its row holds
    // 1..8 and its column a 9.
    std::string blocked(81, '.');
    for (int k = 1; k <= 8; ++k) blocked[k] = static_cast<char>('0' + k);
    blocked[9] = '9';
    CustomPuzzle q;
    std::string error;
    EXPECT_FALSE(readCustomPuzzle(blocked, q, error));
    EXPECT_EQ(error, "the puzzle has no solution");
}

// The name beside "Custom" is the hardest technique the puzzle needs.
TEST_F(CustomPuzzleTest, APuzzleIsNamedByTheHardestTechniqueItNeeds) {
    const struct {
        const char* puzzle;
        const char* hardest;
    } cases[] = {
        {"53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", "hidden single"},
        {"7...951.4.1.72463...4.187.5647831.5.193452876.8.96741347.5893.135.176.4...12435.7", "naked single"},
        {"521369847387451692.9.728135..28..3...58913.2...3..2..8879234561.1..9728323.18..7.",
         "locked candidates"},
        {"5..31...8.935.826...8..935.682493..5719.5.4833451876299.18......569.183.8.......6", "hidden pair"},
        {".8791.5341..85.7925...37186478125369361789425925643871.14398.577...61.488...7..13", "XYZ-Wing"},
        {".8..2675.....8..247.295.1.8.2.37.5.....812..7..76.5.8..73..1..595..6......153..7.", "chain"},
        // Beyond every technique: solvable only by trying digits.
        {"8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..", "trial and error"},
    };
    for (const auto& c : cases) {
        CustomPuzzle p;
        std::string error;
        ASSERT_TRUE(readCustomPuzzle(c.puzzle, p, error)) << c.puzzle << ": " << error;
        EXPECT_EQ(p.hardest, c.hardest) << c.puzzle;
    }
    // A refused puzzle is not graded.
    CustomPuzzle refused;
    std::string error;
    EXPECT_FALSE(readCustomPuzzle(std::string(81, '.'), refused, error));
    EXPECT_EQ(refused.hardest, "");
}

TEST_F(CustomPuzzleTest, TwoSolutionsAreRefused) {
    // Four cells of a rectangle opened in the solution, where the two digits
    // can trade places, leave two solutions; the rectangle is searched for.
    CustomPuzzle p;
    std::string error;
    ASSERT_TRUE(parsePuzzleText(kSolution, p, error));
    bool found = false;
    for (int a = 0; a < 81 && !found; ++a) {
        for (int b = a + 1; b < 81 && !found; ++b) {
            CustomPuzzle open = p;
            for (int k = 0; k < 81; ++k) {
                const bool inRows = k / 9 == a / 9 || k / 9 == b / 9;
                const bool inColumns = k % 9 == a % 9 || k % 9 == b % 9;
                if (inRows && inColumns) open.cells[k] = 0;
            }
            if (a / 9 != b / 9 && a % 9 != b % 9 && sudoku::countSolutions(open.cells) == 2) {
                std::string text;
                for (std::uint8_t d : open.cells) text += d ? static_cast<char>('0' + d) : '.';
                CustomPuzzle q;
                EXPECT_FALSE(readCustomPuzzle(text, q, error));
                EXPECT_EQ(error, "the puzzle has more than one solution");
                found = true;
            }
        }
    }
    EXPECT_TRUE(found) << "the solution has a rectangle of two swappable pairs";
}

TEST_F(CustomPuzzleTest, AFileHoldsThePuzzle) {
    const std::string path = dir + "/puzzle.txt";
    ASSERT_TRUE(testsupport::writeFile(path, kPuzzle + "\n"));
    CustomPuzzle p;
    std::string error;
    ASSERT_TRUE(readCustomPuzzle(path, p, error)) << error;
    EXPECT_EQ(p.cells[0], 5);
    EXPECT_EQ(p.cells[2], 0);
    EXPECT_EQ(p.cells[80], 9);
    const SavedGame game = customGame(p);
    for (int k = 0; k < 81; ++k) {
        EXPECT_EQ(game.cells[k].given, p.cells[k]) << k;
        EXPECT_EQ(game.cells[k].digit, 0) << k;
    }
    EXPECT_EQ(checkSavedGame(game), GameProblem::None);

    ASSERT_TRUE(testsupport::writeFile(path, kPuzzle.substr(3)));
    EXPECT_FALSE(readCustomPuzzle(path, p, error));
    EXPECT_NE(error.find("78"), std::string::npos) << error;
    EXPECT_FALSE(readCustomPuzzle(dir + "/missing.txt", p, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

}  // namespace
