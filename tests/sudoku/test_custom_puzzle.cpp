// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle from the command line: its text is read in the common layouts and
// nothing else, it must have exactly one solution, a file may hold it (a
// small regular file, refused unread otherwise), and it is graded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

// k counts from 0 while the error messages count cells from 1, so index 40 is reported as cell 41.
// The string is taken by value, so the constants stay as they are.
std::string withCell(std::string s, int k, char ch) {
    return s.replace(static_cast<std::size_t>(k), 1, 1, ch);
}

// errorPart is looked at only when ok is false.
struct Case {
    const char* what;
    std::string text;
    bool ok;
    const char* errorPart;  // a word the error line must hold
};

class CustomPuzzleTest : public testing::Test {
protected:
    // Each test gets its own directory, removed again with its contents even when a check fails.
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
        {"a space for a cell", withCell(kPuzzle, 2, ' '), false, "has 80"},
        {"escape character", withCell(kPuzzle, 2, '\x1b'), false, "cell 3 holds '\\x1b'"},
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

// kPuzzle laid out in rows of nine, each cell followed by `gap`, a `bar`
// between boxes, each row ending in `end`, and `frame` (when not "") as a
// line between bands of rows.
std::string laidOut(const std::string& gap, const std::string& bar, const std::string& end,
                    const std::string& frame, char empty = '.') {
    std::string out;
    for (int r = 0; r < 9; ++r) {
        if (r > 0 && r % 3 == 0 && !frame.empty()) out += frame + end;
        for (int c = 0; c < 9; ++c) {
            if (c > 0 && c % 3 == 0) out += bar;
            const char ch = kPuzzle[static_cast<std::size_t>(r * 9 + c)];
            out += ch == '.' ? empty : ch;
            out += gap;
        }
        out += end;
    }
    return out;
}

TEST_F(CustomPuzzleTest, TheCommonLayoutsAreReadAndOthersRefused) {
    const std::string bom = "\xEF\xBB\xBF";
    // The printed layout of qqwing: spaced cells, '|' between boxes and a
    // frame line of '-' and '+' between bands.
    const std::string framed = laidOut(" ", "| ", "\n", "------+-------+------");
    const Case cases[] = {
        {"one line of 81", kPuzzle, true, ""},
        {"one line and a trailing space", kPuzzle + " ", true, ""},
        {"nine lines of nine", laidOut("", "", "\n", ""), true, ""},
        {"nine lines, Windows line ends", laidOut("", "", "\r\n", ""), true, ""},
        {"cells between spaces", laidOut(" ", "", "\n", ""), true, ""},
        {"tabs between cells", laidOut("\t", "", "\n", ""), true, ""},
        {"boxes between bars", laidOut("", "|", "\n", ""), true, ""},
        {"a framed grid", framed, true, ""},
        {"a grid framed with '+' corners", laidOut(" ", "| ", "\n", "-------+-------+-------"), true, ""},
        {"a frame of '-' only", laidOut(" ", "| ", "\n", "---------------------"), true, ""},
        {"underscores for empty cells", laidOut("", "", "\n", "", '_'), true, ""},
        {"zeros in a framed grid", laidOut(" ", "| ", "\n", "------+-------+------", '0'), true, ""},
        {"a byte order mark", bom + kPuzzle + "\n", true, ""},
        {"a byte order mark before a framed grid", bom + framed, true, ""},
        {"a byte order mark in the middle", kPuzzle.substr(0, 40) + bom + kPuzzle.substr(40), false, "cell 41"},
        {"a framed grid with a cell short", framed.substr(0, framed.size() - 3) + "\n", false, "has 80"},
        {"two puzzles", framed + "\n" + framed, false, "has 162"},
        {"a comment line", "# my puzzle\n" + kPuzzle, false, "cell 1 holds '#'"},
        {"a letter for a cell", laidOut(" ", "| ", "\n", "------+-------+------").replace(0, 1, "x"), false,
         "cell 1 holds 'x'"},
        {"an '=' frame", laidOut(" ", "| ", "\n", "======+=======+======"), false, "holds '='"},
        {"commas between cells", laidOut(",", "", "\n", ""), false, "holds ','"},
        {"a UTF-8 letter", withCell(kPuzzle, 5, 'X').replace(5, 1, "\xC3\xA9"), false, "cell 6 holds '\\xc3'"},
        {"a NUL byte", withCell(kPuzzle, 9, '\0'), false, "cell 10 holds '\\x00'"},
        {"nothing", "", false, "has 0"},
    };
    for (const Case& c : cases) {
        CustomPuzzle p;
        std::string error;
        const bool ok = parsePuzzleText(c.text, p, error);
        EXPECT_EQ(ok, c.ok) << c.what << ": " << error;
        if (ok) {
            CustomPuzzle expected;
            ASSERT_TRUE(parsePuzzleText(kPuzzle, expected, error));
            EXPECT_EQ(p.cells, expected.cells) << c.what;
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
            EXPECT_EQ(error.find('\x1b'), std::string::npos) << c.what;
        }
    }
}

TEST_F(CustomPuzzleTest, AGridWithNoPlaceForADigitHasNoSolution) {
    // No repeat among the givens, yet no digit fits cell 0: its row holds
    // 1..8 and its column a 9.
    std::string blocked(81, '.');
    for (int k = 1; k <= 8; ++k) blocked[k] = static_cast<char>('0' + k);
    // Index 9 is row 1, column 0, so it shares a column with cell 0.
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
        // A refused puzzle ends the test here, since there would be no grade to compare.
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
            // Each try starts from the full solution again, or cells opened for earlier pairs
            // would add up.
            CustomPuzzle open = p;
            for (int k = 0; k < 81; ++k) {
                // a and b are opposite corners; a cell in one of their rows and one of their
                // columns is a corner of the rectangle. With a = 3 and b = 31 these are cells 3,
                // 4, 30 and 31, holding 6 7 above 7 6, and trading them gives the second solution.
                const bool inRows = k / 9 == a / 9 || k / 9 == b / 9;
                const bool inColumns = k % 9 == a % 9 || k % 9 == b % 9;
                if (inRows && inColumns) open.cells[k] = 0;
            }
            // Corners in one row or column would open two cells, not four, so they are passed over
            // before the costlier count of solutions.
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
    // Without this the test would pass with nothing checked if no rectangle had been found.
    EXPECT_TRUE(found) << "the solution has a rectangle of two swappable pairs";
}

TEST_F(CustomPuzzleTest, AFileHoldsThePuzzle) {
    const std::string path = dir + "/puzzle.txt";
    ASSERT_TRUE(testsupport::writeFile(path, kPuzzle + "\n"));
    CustomPuzzle p;
    std::string error;
    // The argument may be the puzzle text or the path of a file that holds it; the newline ending
    // the file is trimmed like other outer white space.
    ASSERT_TRUE(readCustomPuzzle(path, p, error)) << error;
    EXPECT_EQ(p.cells[0], 5);
    EXPECT_EQ(p.cells[2], 0);
    EXPECT_EQ(p.cells[80], 9);
    const SavedGame game = customGame(p);
    for (int k = 0; k < 81; ++k) {
        EXPECT_EQ(game.cells[k].given, p.cells[k]) << k;
        // Givens and the player's digits are separate fields, so digit is 0 even in a cell with a
        // given.
        EXPECT_EQ(game.cells[k].digit, 0) << k;
    }
    EXPECT_EQ(checkSavedGame(game), GameProblem::None);

    // Dropping the first three characters leaves 78, and finding that count in the error shows
    // that the file's text was measured, not the path.
    ASSERT_TRUE(testsupport::writeFile(path, kPuzzle.substr(3)));
    EXPECT_FALSE(readCustomPuzzle(path, p, error));
    EXPECT_NE(error.find("78"), std::string::npos) << error;
    EXPECT_FALSE(readCustomPuzzle(dir + "/missing.txt", p, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

// Only a regular file of at most 64 KiB is read, and anything else is refused
// before a byte of it is: a FIFO without a writer would wait for ever, a
// device or a huge file would fill the memory.
TEST_F(CustomPuzzleTest, OnlyASmallRegularFileIsRead) {
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = dir + "/huge.txt";  // 1 GiB, sparse: costs no disk
    {
        std::FILE* f = std::fopen(huge.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        ASSERT_EQ(truncate(huge.c_str(), 1LL << 30), 0);
    }
    // The puzzle padded with spaces to exactly the bound, and one byte past it.
    std::string atBound = kPuzzle;
    atBound.resize(static_cast<std::size_t>(kMaxPuzzleFileBytes), ' ');
    ASSERT_TRUE(testsupport::writeFile(dir + "/at-bound.txt", atBound));
    ASSERT_TRUE(testsupport::writeFile(dir + "/past-bound.txt", atBound + " "));
    ASSERT_TRUE(testsupport::writeFile(dir + "/short.txt", kPuzzle.substr(1)));
    ASSERT_TRUE(testsupport::writeFile(dir + "/framed.txt", laidOut(" ", "| ", "\n", "------+-------+------")));
    ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0700), 0);
    const struct {
        std::string argument;
        bool ok;
        const char* errorPart;
    } cases[] = {
        {dir + "/at-bound.txt", true, ""},
        {dir + "/framed.txt", true, ""},
        {fifo, false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {"/dev/null", false, "not a regular file"},
        {dir + "/folder", false, "is a folder"},
        {huge, false, "larger than 64 KiB"},
        {dir + "/past-bound.txt", false, "larger than 64 KiB"},
        {dir + "/short.txt", false, "short.txt': a puzzle has 81 cells, this one has 80"},
        {dir + "/missing.txt", false, "missing.txt' is neither 81 cells nor a file"},
        {dir + "/\x1b[31mred", false, "/\\x1b[31mred' is neither"},
    };
    for (const auto& c : cases) {
        CustomPuzzle p;
        std::string error;
        EXPECT_EQ(readCustomPuzzle(c.argument, p, error), c.ok) << c.argument << ": " << error;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.argument << ": " << error;
        EXPECT_EQ(error.find('\x1b'), std::string::npos) << c.argument;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.argument;
    }
}

// A launcher runs the game in its data folder and names the folder it was
// called from: a relative file is read there, and an argument of cells is
// taken as it would be without the launcher.
TEST_F(CustomPuzzleTest, TheCallersFolderHoldsRelativeFilesOnly) {
    ASSERT_TRUE(testsupport::writeFile(dir + "/mine.txt", kPuzzle + "\n"));
    const struct {
        std::string argument;
        bool ok;
        const char* errorPart;
        const char* notInError;
    } cases[] = {
        {"mine.txt", true, "", ""},
        {dir + "/mine.txt", true, "", ""},
        {kPuzzle, true, "", ""},
        {kPuzzle + " ", true, "", ""},
        {" " + kPuzzle + "\n", true, "", ""},
        {kPuzzle.substr(1), false, "this one has 80", "/"},
        {kPuzzle.substr(1) + " ", false, "this one has 80", "/"},
        {"other.txt", false, "'other.txt' is neither", "/"},
    };
    for (const auto& c : cases) {
        CustomPuzzle p;
        std::string error;
        EXPECT_EQ(readCustomPuzzle(c.argument, p, error, dir), c.ok) << c.argument << ": " << error;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.argument << ": " << error;
        if (*c.notInError) {
            EXPECT_EQ(error.find(c.notInError), std::string::npos) << c.argument << ": " << error;
        }
    }
}

}  // namespace
