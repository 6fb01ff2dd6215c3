// SPDX-License-Identifier: GPL-3.0-or-later
#include "sudoku/hint_words.h"

#include "core/translate.h"

namespace sudoku {

namespace {

// TRANSLATORS: the names of rows, columns and boxes (3x3 blocks) as the
// hint sentences use them, {1} the number; the plural names come with a
// list of numbers ("2 and 7").
const char* const kKindNames[3] = {N_("row {1}"), N_("column {1}"), N_("box {1}")};
const char* const kKindPlurals[3] = {N_("rows {1}"), N_("columns {1}"), N_("boxes {1}")};
// A technique's name in the sentence that ends the third press.
const char* const kCalled[kTechniqueCount] = {
    N_("This is called a hidden single."), N_("This is called a naked single."),
    N_("This is called locked candidates."), N_("This is called a naked pair."),
    N_("This is called a hidden pair."),   N_("This is called a naked triple."),
    N_("This is called a hidden triple."), N_("This is called a naked quad."),
    N_("This is called a hidden quad."),   N_("This is called an X-Wing."),
    N_("This is called a Swordfish."),     N_("This is called an XY-Wing."),
    N_("This is called an XYZ-Wing."),     N_("This is called coloring."),
    N_("This is called a chain."),         N_("This is called trial.")};

std::string num(int n) { return std::to_string(n); }
int kindOf(int unit) { return unit / 9; }

// A sentence whose first letter is a capital also when a name in lower
// case begins it.
std::string sentence(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// The sentence of a translated pattern with its placeholders filled.
std::string say(const char* pattern, const std::vector<std::string>& args) {
    return sentence(formatText(tr(pattern), args));
}

std::string unitWords(int unit) { return formatText(tr(kKindNames[kindOf(unit)]), {num(unit % 9 + 1)}); }

// TRANSLATORS: a cell named by its row and its column.
std::string cellWords(int cell) {
    return formatText(tr("row {1}, column {2}"), {num(rowOf(cell) + 1), num(colOf(cell) + 1)});
}

// "a, b and c"; "a, b or c" with `last` the translated pattern before the last part.
std::string joinParts(const std::vector<std::string>& parts, const char* last) {
    std::string s = parts.empty() ? "" : parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i)
        // TRANSLATORS: the parts of a list before its last, as in "1, 2 and 9".
        s = formatText(i + 1 == parts.size() ? last : tr("{1}, {2}"), {s, parts[i]});
    return s;
}

// TRANSLATORS: the last two parts of a list, as in "1, 2 and 9", "row 1,
// column 2 and row 1, column 6".
std::string joinAnd(const std::vector<std::string>& parts) { return joinParts(parts, tr("{1} and {2}")); }

std::vector<int> digitsOf(unsigned mask) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if (mask & (1u << (d - 1))) digits.push_back(d);
    return digits;
}

int onlyDigit(unsigned mask) { return __builtin_ctz(mask) + 1; }

// The last two of the digits a cell may hold, as in "2, 5 or 9"; some
// languages say "or" otherwise before the 8 (Spanish "7 u 8").
std::string digitChoice(unsigned mask) {
    std::vector<std::string> parts;
    for (int d : digitsOf(mask)) parts.push_back(num(d));
    // TRANSLATORS: the last two of the digits a cell may hold, as in "2, 5 or 9".
    const char* last = tr("{1} or {2}");
    // TRANSLATORS: the same when the last digit is an 8.
    if (!parts.empty() && parts.back() == "8") last = trc("before the digit 8", "{1} or {2}");
    return joinParts(parts, last);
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

std::vector<std::string> cellNames(const std::vector<int>& cells) {
    std::vector<std::string> parts;
    for (int c : cells) parts.push_back(cellWords(c));
    return parts;
}

// Cells of one unit, named by what tells them apart there: "columns 2 and 7"
// in a row, "rows 1 and 4" in a column, full names in a box.
std::string cellsIn(int unit, const std::vector<int>& cells) {
    static const char* const kMarkedCells[5] = {"", "", "", N_("the three marked cells"),
                                                N_("the four marked cells")};
    if (kindOf(unit) == 2 && cells.size() > 2) return tr(kMarkedCells[cells.size()]);
    if (kindOf(unit) == 2) return joinAnd(cellNames(cells));
    std::vector<std::string> parts;
    for (int c : cells) parts.push_back(num(kindOf(unit) == 0 ? colOf(c) + 1 : rowOf(c) + 1));
    const int other = 1 - kindOf(unit);
    return formatText(tr(cells.size() == 1 ? kKindNames[other] : kKindPlurals[other]), {joinAnd(parts)});
}

// "row 9, column 3", "row 9, column 3 and row 9, column 1", "4 cells".
std::string cellsPhrase(const std::vector<int>& cells) {
    if (cells.size() <= 2) return joinAnd(cellNames(cells));
    const unsigned long n = cells.size();
    // TRANSLATORS: {1} is the count of cells, always more than two; it
    // stands where the cell names would, after "from" or "in".
    return formatText(trn("{1} cell", "{1} cells", n), {num(static_cast<int>(n))});
}

// What an elimination takes away, said in one of four whole sentences of a
// set: one digit from one cell, one digit from several, several digits from
// one cell, the marked candidates of several cells.
using RemovalSentences = const char* const[4];

std::string removal(RemovalSentences& forms, const std::vector<Elimination>& removed,
                    std::vector<std::string> args = {}) {
    const unsigned digits = digitsOf(removed);
    const bool oneDigit = digitCount(digits) == 1;
    const int form = oneDigit ? (removed.size() == 1 ? 0 : 1) : (removed.size() == 1 ? 2 : 3);
    args.push_back(oneDigit ? num(onlyDigit(digits)) : digitList(digits));
    args.push_back(cellsPhrase(cellsOf(removed)));
    return say(forms[form], args);
}

// TRANSLATORS: {1} the digit or digits, {2} the cells they are taken from.
RemovalSentences kSoRemove = {N_("So remove the {1} from {2}."), N_("So remove the {1}s from {2}."),
                              N_("So remove {1} from {2}."), N_("So remove the marked candidates from {2}.")};
// TRANSLATORS: said once an elimination was made; {1} the digit or
// digits, {2} the cells they were taken from.
RemovalSentences kRemoved = {N_("Removed the {1} from {2}."), N_("Removed the {1}s from {2}."),
                             N_("Removed {1} from {2}."), N_("Removed the marked candidates from {2}.")};
// TRANSLATORS: {1} the cell a chain starts from, {2} its digit, {3} the
// digit or digits ruled out, {4} the cells they are ruled out in.
RemovalSentences kChainRulesOut = {N_("If {1} holds the {2}, it rules out the {3} in {4}."),
                                   N_("If {1} holds the {2}, it rules out the {3}s in {4}."),
                                   N_("If {1} holds the {2}, it rules out {3} in {4}."),
                                   N_("If {1} holds the {2}, it rules out the marked candidates in {4}.")};

// ---- the sentences of each technique ------------------------------------------------

using Builder = std::string (*)(const Step&, const Grid&);

std::string singleWhere(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a row, column or box, {2} a digit.
    return say(N_("Look at {1}: one cell can hold a {2}."), {unitWords(s.unit), num(s.placed)});
}

std::string singleWhy(const Step& s, const Grid& board) {
    int open = 0;
    for (int c : tables().unitCells[s.unit]) open += board[c] == 0;
    if (open == 1)
        // TRANSLATORS: {1} a row, column or box, {2} its empty cell, {3} the digit.
        return say(N_("{1} has one empty cell left, {2}, and {3} is the digit it lacks."),
                   {unitWords(s.unit), cellWords(s.cell), num(s.placed)});
    // TRANSLATORS: {1} a row (a column, a box in the next two), {2} a digit,
    // {3} the one cell that can hold it.
    static const char* const kOthers[3] = {
        N_("The other empty cells of {1} each see a {2} in their column or box, so only {3} can hold it."),
        N_("The other empty cells of {1} each see a {2} in their row or box, so only {3} can hold it."),
        N_("The other empty cells of {1} each see a {2} in their row or column, so only {3} can hold it.")};
    return say(kOthers[kindOf(s.unit)], {unitWords(s.unit), num(s.placed), cellWords(s.cell)});
}

std::string nakedSingleWhere(const Step& s, const Grid&) {
    return say(N_("Look at {1}: only one digit fits there."), {cellWords(s.cell)});
}

std::string nakedSingleWhy(const Step& s, const Grid&) {
    return say(N_("Its row, column and box already hold every digit but {1}, so {1} is all that is left for it."),
               {num(s.placed)});
}

std::string lockedWhere(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a digit, {2} a row, column or box, or a list of rows
    // or columns ("rows 6 and 9").
    return say(N_("Look at the {1}s of {2}."), {num(s.digit), unitWords(s.units[0])});
}

std::string lockedWhy(const Step& s, const Grid&) {
    // TRANSLATORS: {1} and {3} a row, column or box, {2} a digit.
    return say(N_("In {1} the {2} can only go in {3}, so no cell of {3} outside {1} can hold a {2}."),
               {unitWords(s.units[0]), num(s.digit), unitWords(s.units[1])});
}

int subsetSize(const Step& s) { return static_cast<int>(s.proof.size()); }

std::string nakedSubsetWhere(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a row, column or box.
    static const char* const kSizes[3] = {N_("Look at {1}: two cells hold only two digits between them."),
                                          N_("Look at {1}: three cells hold only three digits between them."),
                                          N_("Look at {1}: four cells hold only four digits between them.")};
    return say(kSizes[subsetSize(s) - 2], {unitWords(s.unit)});
}

std::string nakedSubsetWhy(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a row, column or box, {2} the cells ("columns 4 and
    // 6", "the three marked cells"), {3} their digits ("4 and 6").
    return say(N_("In {1}, {2} can hold only {3}, so those digits go there and no other cell of {1} can hold them."),
               {unitWords(s.unit), cellsIn(s.unit, s.proof), digitList(digitsOf(s.uses))});
}

std::string hiddenSubsetWhere(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a row, column or box.
    static const char* const kSizes[3] = {N_("Look at {1}: two digits fit in only two cells."),
                                          N_("Look at {1}: three digits fit in only three cells."),
                                          N_("Look at {1}: four digits fit in only four cells.")};
    return say(kSizes[subsetSize(s) - 2], {unitWords(s.unit)});
}

std::string hiddenSubsetWhy(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a row, column or box, {2} the digits ("2 and 6"),
    // {3} the cells ("columns 2 and 6"), {4} the other digits ("4 or 7").
    return say(N_("In {1} the {2} fit only in {3}, so those cells hold them and not {4}."),
               {unitWords(s.unit), digitList(digitsOf(s.uses)), cellsIn(s.unit, s.proof),
                digitChoice(digitsOf(s.eliminations))});
}

// A fish's rows (or columns) and the lines they cover.
std::vector<int> fishBase(const Step& s) {
    return std::vector<int>(s.units.begin(), s.units.begin() + static_cast<long>(s.units.size() / 2));
}
std::vector<int> fishCover(const Step& s) {
    return std::vector<int>(s.units.begin() + static_cast<long>(s.units.size() / 2), s.units.end());
}

std::string fishWhere(const Step& s, const Grid&) {
    return say(N_("Look at the {1}s of {2}."), {num(s.digit), unitList(fishBase(s))});
}

std::string fishWhy(const Step& s, const Grid&) {
    // TRANSLATORS: {1} the rows (the columns in the second), {2} a digit,
    // {3} the columns (the rows) they cover, as "rows 6 and 9".
    static const char* const kByKind[2] = {
        N_("In {1} the {2} fits only in {3}, so these rows take the {2}s of {3} and no other cell of {3} can hold a "
           "{2}."),
        N_("In {1} the {2} fits only in {3}, so these columns take the {2}s of {3} and no other cell of {3} can hold "
           "a {2}.")};
    return say(kByKind[kindOf(s.units[0])], {unitList(fishBase(s)), num(s.digit), unitList(fishCover(s))});
}

std::string wingWhere(const Step& s, const Grid&) {
    return say(N_("Look at {1} and the two marked cells it sees."), {cellWords(s.proof[0])});
}

std::string xyWingWhy(const Step& s, const Grid&) {
    const unsigned pivot = s.uses[0].digits, a = pivot & s.uses[1].digits, b = pivot & s.uses[2].digits;
    // TRANSLATORS: {1} the pivot cell, {2} its two digits ("3 or 8"), {3}
    // and {6} one of them each, {4} and {7} the two cells it sees, {5} the
    // digit one of them must be.
    return say(N_("{1} holds {2}. With {3}, {4} is a {5}; with {6}, {7} is. So no cell that sees both can hold a "
                  "{5}."),
               {cellWords(s.proof[0]), digitChoice(pivot), num(onlyDigit(a)), cellWords(s.proof[1]), num(s.digit),
                num(onlyDigit(b)), cellWords(s.proof[2])});
}

std::string xyzWingWhy(const Step& s, const Grid&) {
    // TRANSLATORS: {1} the pivot cell, {2} its digits ("2, 6 or 9"), {3}
    // and {4} those of the two cells it sees, {5} the digit one of the
    // three must be.
    return say(N_("{1} holds {2} and the cells it sees {3} and {4}. Whatever it holds, one of the three is a {5}, so "
                  "no cell that sees all three can hold a {5}."),
               {cellWords(s.proof[0]), digitChoice(s.uses[0].digits), digitChoice(s.uses[1].digits),
                digitChoice(s.uses[2].digits), num(s.digit)});
}

std::string coloringWhere(const Step& s, const Grid&) {
    return say(N_("Look at the {1}s that have only two places in a row, column or box."), {num(s.digit)});
}

bool inProof(const Step& s, int cell) {
    for (int c : s.proof)
        if (c == cell) return true;
    return false;
}

std::string coloringWhy(const Step& s, const Grid&) {
    const std::string d = num(s.digit);
    // TRANSLATORS: the first sentence of a coloring hint; the "turns" are
    // the two colours of the chain of pairs. {1} a digit.
    const std::string start = say(N_("The marked {1}s come in pairs, the only two places for a {1} in a row, column "
                                     "or box, so they take turns: one turn holds the {1}s."),
                                  {d}) +
                              " ";
    const std::vector<int> cells = cellsOf(s.eliminations);
    if (inProof(s, cells[0]))
        return start + say(N_("Two cells of one turn see each other, so that turn is wrong: remove its {1}s."), {d});
    if (cells.size() > 2) {
        const unsigned long n = cells.size();
        // TRANSLATORS: {1} the count of cells, always more than two; {2} a digit.
        return start + sentence(formatText(trn("{1} cell sees both turns, so none can hold a {2}.",
                                               "{1} cells see both turns, so none can hold a {2}.", n),
                                           {num(static_cast<int>(n)), d}));
    }
    // TRANSLATORS: {1} one cell (two cells in the second), {2} a digit.
    return start + say(cells.size() == 1 ? N_("{1} sees both turns, so it cannot hold a {2}.")
                                         : N_("{1} see both turns, so none can hold a {2}."),
                       {cellsPhrase(cells), d});
}

std::string chainWhere(const Step& s, const Grid&) {
    // TRANSLATORS: {1} a digit, {2} the cell that holds it as a candidate.
    return say(N_("Look at the {1} in {2} and the marked cells linked to it."), {num(s.digit), cellWords(s.proof[0])});
}

std::string chainWhy(const Step& s, const Grid&) {
    const std::string start = cellWords(s.proof[0]), d = num(s.digit);
    if (s.cell >= 0)
        // TRANSLATORS: {1} a cell, {2} a digit.
        return say(N_("If {1} did not hold the {2}, the marked links, each forcing the next, would end in a clash. So "
                      "it holds the {2}."),
                   {start, d});
    return removal(kChainRulesOut, s.eliminations, {start, d}) + " " +
           say(N_("If it does not, the marked links, each forcing the next, rule that out too. Either way it goes."),
               {});
}

std::string trialWords(const Step&, const Grid&) { return tr("No simple step is left: try a digit and see."); }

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
    if (units.size() == 1) return unitWords(units[0]);
    std::vector<std::string> parts;
    for (int u : units) parts.push_back(num(u % 9 + 1));
    return formatText(tr(kKindPlurals[kindOf(units[0])]), {joinAnd(parts)});
}

std::string hintWhere(const Hint& hint, const Grid& board) {
    switch (hint.kind) {
        case Hint::Kind::None:
            return tr("No hint.");
        case Hint::Kind::WrongDigit:
            // TRANSLATORS: {1} a digit the player entered, {2} its cell.
            return say(N_("The {1} in {2} is wrong: press H again to take it out."),
                       {num(board[hint.wrongCell]), cellWords(hint.wrongCell)});
        case Hint::Kind::Step:
            break;
    }
    return wordsOf(hint.step).where(hint.step, board);
}

std::string hintWhy(const Step& step, const Grid& board) { return wordsOf(step).why(step, board); }

std::string hintOutcome(const Step& step) {
    const std::string called = tr(kCalled[static_cast<int>(step.technique)]);
    if (step.cell >= 0)
        // TRANSLATORS: {1} a digit, {2} its cell.
        return say(N_("So the {1} goes in {2}."), {num(step.placed), cellWords(step.cell)}) + " " + called;
    return removal(kSoRemove, step.eliminations) + " " + called;
}

std::string hintRemoved(const Step& step) { return removal(kRemoved, step.eliminations); }

std::string hintErased(int digit, int cell) {
    // TRANSLATORS: {1} the wrong digit taken out, {2} its cell.
    return say(N_("Removed the {1} in {2}. Undo puts it back."), {num(digit), cellWords(cell)});
}

}  // namespace sudoku
