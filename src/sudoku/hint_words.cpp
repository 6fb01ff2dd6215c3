// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/hint_words.h"

#include <cctype>

namespace sudoku {

namespace {

const char* const kKindNames[3] = {"row", "column", "box"};
const char* const kKindPlurals[3] = {"rows", "columns", "boxes"};
// What else a cell of a unit of each kind sees.
const char* const kOtherUnits[3] = {"column or box", "row or box", "row or column"};
// The techniques' names as a sentence uses them.
const char* const kCalled[kTechniqueCount] = {
    "a hidden single", "a naked single", "locked candidates", "a naked pair", "a hidden pair", "a naked triple",
    "a hidden triple", "a naked quad", "a hidden quad", "an X-Wing", "a Swordfish", "an XY-Wing", "an XYZ-Wing",
    "coloring", "a chain", "trial"};
const char* const kCounts[5] = {"no", "one", "two", "three", "four"};

std::string num(int n) { return std::to_string(n); }
int kindOf(int unit) { return unit / 9; }

std::string capital(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// "a, b and c".
std::string joinAnd(const std::vector<std::string>& parts) {
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) s += i + 1 == parts.size() ? " and " : ", ";
        s += parts[i];
    }
    return s;
}

std::vector<int> digitsOf(unsigned mask) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if (mask & (1u << (d - 1))) digits.push_back(d);
    return digits;
}

int onlyDigit(unsigned mask) { return __builtin_ctz(mask) + 1; }

// "2 or 7", "2, 5 or 9".
std::string digitChoice(unsigned mask) {
    std::string s;
    const std::vector<int> digits = digitsOf(mask);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) s += i + 1 == digits.size() ? " or " : ", ";
        s += num(digits[i]);
    }
    return s;
}

std::vector<int> cellsOf(const std::vector<Elimination>& list) {
    std::vector<int> cells;
    for (const Elimination& e : list) cells.push_back(e.cell);
    return cells;
}

unsigned digitsOf(const std::vector<Elimination>& list) {
    unsigned digits = 0;
    for (const Elimination& e : list) digits |= e.digits;
    return digits;
}

// Cells of one unit, named by what tells them apart there: "columns 2 and 7"
// in a row, "rows 1 and 4" in a column, full names in a box.
std::string cellsIn(int unit, const std::vector<int>& cells) {
    std::vector<std::string> parts;
    if (kindOf(unit) == 2 && cells.size() > 2) return std::string("the ") + kCounts[cells.size()] + " marked cells";
    if (kindOf(unit) == 2) {
        for (int c : cells) parts.push_back(cellName(c));
        return joinAnd(parts);
    }
    for (int c : cells) parts.push_back(num(kindOf(unit) == 0 ? colOf(c) + 1 : rowOf(c) + 1));
    return std::string(cells.size() == 1 ? kKindNames[1 - kindOf(unit)] : kKindPlurals[1 - kindOf(unit)]) + " " +
           joinAnd(parts);
}

// "row 9, column 3", "row 9, column 3 and row 9, column 1", "4 cells".
std::string cellsPhrase(const std::vector<int>& cells) {
    if (cells.size() > 2) return num(static_cast<int>(cells.size())) + " cells";
    std::vector<std::string> parts;
    for (int c : cells) parts.push_back(cellName(c));
    return joinAnd(parts);
}

// What an elimination takes away: "the 4 from row 9, column 3", "the 5s
// from 3 cells", "3 and 8 from row 5, column 1"; `from` is the word
// before the cells.
std::string removalPhrase(const std::vector<Elimination>& removed, const char* from = " from ") {
    const unsigned digits = digitsOf(removed);
    const std::string where = from + cellsPhrase(cellsOf(removed));
    if (digitCount(digits) == 1) {
        const std::string d = num(onlyDigit(digits));
        return (removed.size() == 1 ? "the " + d : "the " + d + "s") + where;
    }
    if (removed.size() == 1) return digitList(digits) + where;
    return "the marked candidates" + where;
}

// ---- the sentences of each technique ------------------------------------------------

using Builder = std::string (*)(const Step&, const Grid&);

std::string singleWhere(const Step& s, const Grid&) {
    return "Look at " + unitName(s.unit) + ": one cell can hold a " + num(s.placed) + ".";
}

std::string singleWhy(const Step& s, const Grid& board) {
    int open = 0;
    for (int c : tables().unitCells[s.unit]) open += board[c] == 0;
    if (open == 1)
        return capital(unitName(s.unit)) + " has one empty cell left, " + cellName(s.cell) + ", and " +
               num(s.placed) + " is the digit it lacks.";
    return "The other empty cells of " + unitName(s.unit) + " each see a " + num(s.placed) + " in their " +
           kOtherUnits[kindOf(s.unit)] + ", so only " + cellName(s.cell) + " can hold it.";
}

std::string nakedSingleWhere(const Step& s, const Grid&) {
    return "Look at " + cellName(s.cell) + ": only one digit fits there.";
}

std::string nakedSingleWhy(const Step& s, const Grid&) {
    return "Its row, column and box already hold every digit but " + num(s.placed) + ", so " + num(s.placed) +
           " is all that is left for it.";
}

std::string lockedWhere(const Step& s, const Grid&) {
    return "Look at the " + num(s.digit) + "s of " + unitName(s.units[0]) + ".";
}

std::string lockedWhy(const Step& s, const Grid&) {
    const std::string d = num(s.digit);
    return "In " + unitName(s.units[0]) + " the " + d + " can only go in " + unitName(s.units[1]) +
           ", so no cell of " + unitName(s.units[1]) + " outside " + unitName(s.units[0]) + " can hold a " + d + ".";
}

int subsetSize(const Step& s) { return static_cast<int>(s.proof.size()); }

std::string nakedSubsetWhere(const Step& s, const Grid&) {
    const std::string n = kCounts[subsetSize(s)];
    return "Look at " + unitName(s.unit) + ": " + n + " cells hold only " + n + " digits between them.";
}

std::string nakedSubsetWhy(const Step& s, const Grid&) {
    return "In " + unitName(s.unit) + ", " + cellsIn(s.unit, s.proof) + " can hold only " +
           digitList(digitsOf(s.uses)) + ", so those digits go there and no other cell of " + unitName(s.unit) +
           " can hold them.";
}

std::string hiddenSubsetWhere(const Step& s, const Grid&) {
    const std::string n = kCounts[subsetSize(s)];
    return "Look at " + unitName(s.unit) + ": " + n + " digits fit in only " + n + " cells.";
}

std::string hiddenSubsetWhy(const Step& s, const Grid&) {
    return "In " + unitName(s.unit) + " the " + digitList(digitsOf(s.uses)) + " fit only in " +
           cellsIn(s.unit, s.proof) + ", so those cells hold them and not " + digitChoice(digitsOf(s.eliminations)) +
           ".";
}

// A fish's rows (or columns) and the lines they cover.
std::vector<int> fishBase(const Step& s) {
    return std::vector<int>(s.units.begin(), s.units.begin() + static_cast<long>(s.units.size() / 2));
}
std::vector<int> fishCover(const Step& s) {
    return std::vector<int>(s.units.begin() + static_cast<long>(s.units.size() / 2), s.units.end());
}

std::string fishWhere(const Step& s, const Grid&) {
    return "Look at the " + num(s.digit) + "s of " + unitList(fishBase(s)) + ".";
}

std::string fishWhy(const Step& s, const Grid&) {
    const std::string d = num(s.digit), cover = unitList(fishCover(s));
    return "In " + unitList(fishBase(s)) + " the " + d + " fits only in " + cover + ", so these " +
           kKindPlurals[kindOf(s.units[0])] + " take the " + d + "s of " + cover + " and no other cell of " +
           cover + " can hold a " + d + ".";
}

std::string wingWhere(const Step& s, const Grid&) {
    return "Look at " + cellName(s.proof[0]) + " and the two marked cells it sees.";
}

std::string xyWingWhy(const Step& s, const Grid&) {
    const unsigned pivot = s.uses[0].digits, a = pivot & s.uses[1].digits, b = pivot & s.uses[2].digits;
    const std::string z = num(s.digit);
    return capital(cellName(s.proof[0])) + " holds " + digitChoice(pivot) + ". With " + num(onlyDigit(a)) + ", " +
           cellName(s.proof[1]) + " is a " + z + "; with " + num(onlyDigit(b)) + ", " + cellName(s.proof[2]) +
           " is. So no cell that sees both can hold a " + z + ".";
}

std::string xyzWingWhy(const Step& s, const Grid&) {
    const std::string z = num(s.digit);
    return capital(cellName(s.proof[0])) + " holds " + digitChoice(s.uses[0].digits) + " and the cells it sees " +
           digitChoice(s.uses[1].digits) + " and " + digitChoice(s.uses[2].digits) +
           ". Whatever it holds, one of the three is a " + z + ", so no cell that sees all three can hold a " + z +
           ".";
}

std::string coloringWhere(const Step& s, const Grid&) {
    return "Look at the " + num(s.digit) + "s that have only two places in a row, column or box.";
}

bool inProof(const Step& s, int cell) {
    for (int c : s.proof)
        if (c == cell) return true;
    return false;
}

std::string coloringWhy(const Step& s, const Grid&) {
    const std::string d = num(s.digit);
    const std::string start = "The marked " + d + "s come in pairs, the only two places for a " + d +
                              " in a row, column or box, so they take turns: one turn holds the " + d + "s. ";
    const std::vector<int> cells = cellsOf(s.eliminations);
    if (inProof(s, cells[0]))
        return start + "Two cells of one turn see each other, so that turn is wrong: remove its " + d + "s.";
    return start + capital(cellsPhrase(cells)) +
           (cells.size() == 1 ? " sees both turns, so it cannot hold a " : " see both turns, so none can hold a ") + d +
           ".";
}

std::string chainWhere(const Step& s, const Grid&) {
    return "Look at the " + num(s.digit) + " in " + cellName(s.proof[0]) + " and the marked cells linked to it.";
}

std::string chainWhy(const Step& s, const Grid&) {
    const std::string start = cellName(s.proof[0]), d = num(s.digit);
    if (s.cell >= 0)
        return "If " + start + " did not hold the " + d +
               ", the marked links, each forcing the next, would end in a clash. So it holds the " + d + ".";
    return "If " + start + " holds the " + d + ", it rules out " + removalPhrase(s.eliminations, " in ") +
           ". If it does not, the marked links, each forcing the next, rule that out too. Either way it goes.";
}

std::string trialWords(const Step&, const Grid&) { return "No simple step is left: try a digit and see."; }

struct Words {
    Builder where;
    Builder why;
};

const Words kWords[kTechniqueCount] = {
    {singleWhere, singleWhy},              // hidden single
    {nakedSingleWhere, nakedSingleWhy},    // naked single
    {lockedWhere, lockedWhy},              // locked candidates
    {nakedSubsetWhere, nakedSubsetWhy},    // naked pair
    {hiddenSubsetWhere, hiddenSubsetWhy},  // hidden pair
    {nakedSubsetWhere, nakedSubsetWhy},    // naked triple
    {hiddenSubsetWhere, hiddenSubsetWhy},  // hidden triple
    {nakedSubsetWhere, nakedSubsetWhy},    // naked quad
    {hiddenSubsetWhere, hiddenSubsetWhy},  // hidden quad
    {fishWhere, fishWhy},                  // X-Wing
    {fishWhere, fishWhy},                  // Swordfish
    {wingWhere, xyWingWhy},                // XY-Wing
    {wingWhere, xyzWingWhy},               // XYZ-Wing
    {coloringWhere, coloringWhy},          // coloring
    {chainWhere, chainWhy},                // chain
    {trialWords, trialWords},              // trial
};

const Words& wordsOf(const Step& s) { return kWords[static_cast<int>(s.technique)]; }

}  // namespace

std::string digitList(unsigned digits) {
    std::vector<std::string> parts;
    for (int d : digitsOf(digits)) parts.push_back(num(d));
    return joinAnd(parts);
}

std::string unitList(const std::vector<int>& units) {
    if (units.empty()) return "";
    std::vector<std::string> parts;
    for (int u : units) parts.push_back(num(u % 9 + 1));
    return std::string(units.size() == 1 ? kKindNames[kindOf(units[0])] : kKindPlurals[kindOf(units[0])]) + " " +
           joinAnd(parts);
}

std::string hintWhere(const Hint& hint, const Grid& board) {
    switch (hint.kind) {
        case Hint::Kind::None:
            return "No hint.";
        case Hint::Kind::WrongDigit:
            return "The " + num(board[hint.wrongCell]) + " in " + cellName(hint.wrongCell) +
                   " is wrong: press H again to take it out.";
        case Hint::Kind::Step:
            break;
    }
    return wordsOf(hint.step).where(hint.step, board);
}

std::string hintWhy(const Step& step, const Grid& board) { return wordsOf(step).why(step, board); }

std::string hintOutcome(const Step& step) {
    const std::string called = std::string(" This is called ") + kCalled[static_cast<int>(step.technique)] + ".";
    if (step.cell >= 0) return "So the " + num(step.placed) + " goes in " + cellName(step.cell) + "." + called;
    return "So remove " + removalPhrase(step.eliminations) + "." + called;
}

std::string hintRemoved(const Step& step) { return "Removed " + removalPhrase(step.eliminations) + "."; }

std::string hintErased(int digit, int cell) {
    return "Removed the " + num(digit) + " in " + cellName(cell) + ". Undo puts it back.";
}

}  // namespace sudoku
