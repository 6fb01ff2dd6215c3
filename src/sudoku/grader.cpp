// SPDX-License-Identifier: GPL-3.0-or-later
// The human-style grader.
//
// Sections: Names / The pencil-mark grid the techniques work on /
// Singles / Locked candidates and subsets / Fish, wings and coloring /
// Chains / Grading.
#include "sudoku/grader.h"

#include <algorithm>
#include <cstdint>

namespace sudoku {

// ---------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------

const char* techniqueName(Technique t) {
    static const char* const kNames[kTechniqueCount] = {
        "hidden single", "naked single", "locked candidates", "naked pair", "hidden pair",
        "naked triple", "hidden triple", "naked quad", "hidden quad", "X-Wing", "Swordfish",
        "XY-Wing", "XYZ-Wing", "coloring", "chain", "trial"};
    return kNames[static_cast<int>(t)];
}

namespace {

inline int bitCount(unsigned m) { return digitCount(m); }
inline int lowDigit(unsigned m) { return __builtin_ctz(m); }  // 0-based digit
inline int highDigit(unsigned m) { return 31 - __builtin_clz(m); }

// Candidate n stands for digit n % 9 in cell n / 9.
constexpr int kCandidates = kCells * 9;
// Chains are followed no further than this many links.
constexpr int kMaxChainLinks = 200;

// A small fixed-size adjacency list: at most four partners per node.
struct Links {
    static constexpr int kMax = kCandidates;
    int to[kMax][4];
    std::uint8_t count[kMax];
    Links() { reset(kMax); }
    void reset(int n) { std::fill(count, count + n, std::uint8_t(0)); }
    void join(int a, int b) {
        add(a, b);
        add(b, a);
    }
    void add(int a, int b) {
        for (int k = 0; k < count[a]; ++k)
            if (to[a][k] == b) return;
        if (count[a] < 4) to[a][count[a]++] = b;
    }
};

// Calls f(mask) for every subset of `from` with exactly n bits, in
// increasing order, until f returns true.
template <typename F>
bool forEachCombo(unsigned from, int n, F f) {
    // (m - from) & from steps to the next larger subset of `from`.
    for (unsigned m = (0u - from) & from; m; m = (m - from) & from)
        if (bitCount(m) == n && f(m)) return true;
    return false;
}

// ---------------------------------------------------------------------------
// The pencil-mark grid the techniques work on
// ---------------------------------------------------------------------------

class Marks {
public:
    explicit Marks(const Grid& g) {
        for (int c = 0; c < kCells; ++c) cand_[c] = kAllDigits;
        open_ = kCells;
        for (int c = 0; c < kCells; ++c) {
            if (!g[c]) continue;
            if (g[c] > 9 || !(cand_[c] & (1u << (g[c] - 1)))) valid_ = false;
            else place(c, g[c] - 1);
        }
    }

    bool valid() const { return valid_; }
    int open() const { return open_; }
    bool stuckCell() const {
        for (int c = 0; c < kCells; ++c)
            if (!value_[c] && !cand_[c]) return true;
        return false;
    }

    bool apply(Technique t);
    // From now on the steps taken are described in *step.
    void record(Step* step) { record_ = step; }
    void ruleOut(const RuledOut& out) {
        for (int c = 0; c < kCells; ++c) cand_[c] &= std::uint16_t(~out[c]);
    }
    // The links of the chain that made the last chain step.
    int lastChainLinks() const { return lastChainLinks_; }

    Grid cells() const {
        Grid g;
        for (int c = 0; c < kCells; ++c) g[c] = value_[c];
        return g;
    }
    // False when some cell lost the digit of `solution`.
    bool agreesWith(const Grid& solution) const {
        for (int c = 0; c < kCells; ++c) {
            if (value_[c] ? value_[c] != solution[c] : !(cand_[c] & (1u << (solution[c] - 1))))
                return false;
        }
        return true;
    }

private:
    const Tables& tab() const { return tab_; }

    void place(int c, int d) {
        if (record_) {
            record_->cell = c;
            record_->placed = d + 1;
        }
        value_[c] = static_cast<std::uint8_t>(d + 1);
        cand_[c] = 0;
        --open_;
        for (int p : tab().peers[c]) cand_[p] &= std::uint16_t(~(1u << d));
    }
    bool eliminate(int c, unsigned mask) {
        if (!(cand_[c] & mask)) return false;
        if (record_) noteElimination(c, std::uint16_t(cand_[c] & mask));
        cand_[c] &= std::uint16_t(~mask);
        return true;
    }
    // Positions (0..8 within the unit) of the cells of unit u that may hold d.
    unsigned positions(int u, int d) const {
        unsigned m = 0;
        for (int i = 0; i < 9; ++i)
            if (cand_[tab().unitCells[u][i]] & (1u << d)) m |= 1u << i;
        return m;
    }
    // positions(u, d) of every digit d, in one pass over the unit.
    void allPositions(int u, unsigned (&pos)[9]) const {
        std::fill(pos, pos + 9, 0u);
        for (int i = 0; i < 9; ++i)
            for (unsigned m = cand_[tab().unitCells[u][i]]; m; m &= m - 1) pos[lowDigit(m)] |= 1u << i;
    }

    // What the step being recorded works in, and the cells proving it.
    void note(int unit, int digit) {
        if (!record_) return;
        record_->unit = unit;
        record_->digit = digit;
    }
    // The step looks at unit u (lit on the board for the player).
    void look(int u) {
        if (record_) record_->units.push_back(u);
    }
    // The step's reasoning rests on the candidates `digits` of cell c.
    void use(int c, unsigned digits) {
        if (!record_ || !digits) return;
        for (Elimination& e : record_->uses)
            if (e.cell == c) {
                e.digits = std::uint16_t(e.digits | digits);
                return;
            }
        record_->uses.push_back({c, std::uint16_t(digits)});
    }
    void prove(int c) {
        if (record_ && std::find(record_->proof.begin(), record_->proof.end(), c) == record_->proof.end())
            record_->proof.push_back(c);
    }
    void noteElimination(int c, std::uint16_t digits) {
        for (Elimination& e : record_->eliminations)
            if (e.cell == c) {
                e.digits |= digits;
                return;
            }
        record_->eliminations.push_back({c, digits});
    }
    // Notes unit u and proves the cells at the positions of `which` in it.
    // Also uses `digits` of those cells (as they were before the step).
    void proveAll(int u, const int* cells, unsigned which, unsigned digits) {
        note(u, 0);
        look(u);
        for (int i = 0; i < 9; ++i)
            if (which & (1u << i)) {
                prove(cells[i]);
                use(cells[i], cand_[cells[i]] & digits);
            }
    }
    // Locked candidates: the places `pos` of d in unit `in` all lie in unit
    // `also`; true.
    bool proveLocked(int in, int also, int d, unsigned pos) {
        note(in, d + 1);
        look(in);
        look(also);
        for (int i = 0; i < 9; ++i)
            if (pos & (1u << i)) {
                prove(tab().unitCells[in][i]);
                use(tab().unitCells[in][i], 1u << d);
            }
        return true;
    }
    // A wing's pivot and pincers, about digit z (a mask); true.
    bool proveWing(int p, int q1, int q2, unsigned z) {
        note(-1, lowDigit(z) + 1);
        for (int c : {p, q1, q2}) {
            prove(c);
            use(c, cand_[c]);
        }
        return true;
    }
    void proveCluster(int d, const int* cells, int size) {
        note(-1, d + 1);
        for (int k = 0; k < size; ++k) {
            prove(cells[k]);
            use(cells[k], 1u << d);
        }
    }
    // The placed peer of c holding digit d, or -1.
    int placedPeer(int c, int d) const {
        for (int p : tab().peers[c])
            if (value_[p] == d + 1) return p;
        return -1;
    }

    bool hiddenSingle();
    bool nakedSingle();
    bool lockedCandidates();
    bool nakedSubset(int n);
    bool hiddenSubset(int n);
    bool fish(int n);
    bool xyWing();
    bool xyzWing();
    bool coloring();
    bool coloringDigit(int d, const unsigned (&unitPos)[kUnits][9]);
    bool chain();
    void buildStrongLinks();
    int followChain(int x, int maxLinks, bool apply);

    const Tables& tab_ = tables();
    std::uint16_t cand_[kCells];
    std::uint8_t value_[kCells] = {};
    int open_ = 0;
    bool valid_ = true;
    Links strong_;  // the strong links between candidates, for chains
    int lastChainLinks_ = 0;
    Step* record_ = nullptr;
};

bool Marks::apply(Technique t) {
    switch (t) {
        case Technique::HiddenSingle: return hiddenSingle();
        case Technique::NakedSingle: return nakedSingle();
        case Technique::LockedCandidates: return lockedCandidates();
        case Technique::NakedPair: return nakedSubset(2);
        case Technique::HiddenPair: return hiddenSubset(2);
        case Technique::NakedTriple: return nakedSubset(3);
        case Technique::HiddenTriple: return hiddenSubset(3);
        case Technique::NakedQuad: return nakedSubset(4);
        case Technique::HiddenQuad: return hiddenSubset(4);
        case Technique::XWing: return fish(2);
        case Technique::Swordfish: return fish(3);
        case Technique::XYWing: return xyWing();
        case Technique::XYZWing: return xyzWing();
        case Technique::Coloring: return coloring();
        case Technique::Chain: return chain();
        case Technique::Trial: return false;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Singles
// ---------------------------------------------------------------------------

// Each single is a step of its own: one digit placed.
bool Marks::hiddenSingle() {
    for (int u = 0; u < kUnits; ++u) {
        // The digits with one place in the unit: seen once, never twice.
        unsigned once = 0, twice = 0;
        for (int c : tab().unitCells[u]) {
            twice |= once & cand_[c];
            once |= cand_[c];
        }
        const unsigned single = once & ~twice;
        if (!single) continue;
        const int d = lowDigit(single);
        if (record_) {
            note(u, d + 1);
            look(u);
            // The digits that keep d out of the unit's other open cells.
            for (int c : tab().unitCells[u])
                if (!value_[c] && !(cand_[c] & (1u << d)) && placedPeer(c, d) >= 0) prove(placedPeer(c, d));
        }
        place(tab().unitCells[u][lowDigit(positions(u, d))], d);
        return true;
    }
    return false;
}

bool Marks::nakedSingle() {
    for (int c = 0; c < kCells; ++c) {
        if (!value_[c] && bitCount(cand_[c]) == 1) {
            if (record_) {
                note(-1, lowDigit(cand_[c]) + 1);
                for (int u : {rowOf(c), 9 + colOf(c), 18 + boxOf(c)}) look(u);
                // One placed peer for every other digit.
                for (int e = 0; e < 9; ++e)
                    if (e != lowDigit(cand_[c]) && placedPeer(c, e) >= 0) prove(placedPeer(c, e));
            }
            place(c, lowDigit(cand_[c]));
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Locked candidates and subsets
// ---------------------------------------------------------------------------

bool Marks::lockedCandidates() {
    // Pointing: a box's candidates for d all lie on one line.
    unsigned unitPos[9];
    for (int b = 18; b < kUnits; ++b) {
        allPositions(b, unitPos);
        for (int d = 0; d < 9; ++d) {
            const unsigned pos = unitPos[d];
            if (bitCount(pos) < 2) continue;
            const int first = tab().unitCells[b][lowDigit(pos)];
            bool sameRow = true, sameCol = true;
            for (int i = 0; i < 9; ++i) {
                if (!(pos & (1u << i))) continue;
                const int c = tab().unitCells[b][i];
                sameRow &= rowOf(c) == rowOf(first);
                sameCol &= colOf(c) == colOf(first);
            }
            if (!sameRow && !sameCol) continue;
            const int line = sameRow ? rowOf(first) : 9 + colOf(first);
            bool progress = false;
            for (int c : tab().unitCells[line])
                if (boxOf(c) != b - 18) progress |= eliminate(c, 1u << d);
            if (progress) return proveLocked(b, line, d, pos);
        }
    }
    // Claiming: a line's candidates for d all lie in one box.
    for (int line = 0; line < 18; ++line) {
        allPositions(line, unitPos);
        for (int d = 0; d < 9; ++d) {
            const unsigned pos = unitPos[d];
            if (bitCount(pos) < 2) continue;
            const int box = boxOf(tab().unitCells[line][lowDigit(pos)]);
            bool sameBox = true;
            for (int i = 0; i < 9; ++i)
                if (pos & (1u << i)) sameBox &= boxOf(tab().unitCells[line][i]) == box;
            if (!sameBox) continue;
            bool progress = false;
            for (int c : tab().unitCells[18 + box]) {
                const bool onLine = line < 9 ? rowOf(c) == line : colOf(c) == line - 9;
                if (!onLine) progress |= eliminate(c, 1u << d);
            }
            if (progress) return proveLocked(line, 18 + box, d, pos);
        }
    }
    return false;
}

bool Marks::nakedSubset(int n) {
    for (int u = 0; u < kUnits; ++u) {
        const int* cells = tab().unitCells[u];
        unsigned openMask = 0;
        for (int i = 0; i < 9; ++i)
            if (!value_[cells[i]]) openMask |= 1u << i;
        if (bitCount(openMask) <= n) continue;
        const bool found = forEachCombo(openMask, n, [&](unsigned m) {
            unsigned digits = 0;
            for (int i = 0; i < 9; ++i)
                if (m & (1u << i)) digits |= cand_[cells[i]];
            if (bitCount(digits) != n) return false;
            bool progress = false;
            for (int i = 0; i < 9; ++i)
                if ((openMask & ~m) & (1u << i)) progress |= eliminate(cells[i], digits);
            if (progress) proveAll(u, cells, m, digits);
            return progress;
        });
        if (found) return true;
    }
    return false;
}

bool Marks::hiddenSubset(int n) {
    for (int u = 0; u < kUnits; ++u) {
        const int* cells = tab().unitCells[u];
        unsigned pos[9], digits = 0;
        allPositions(u, pos);
        for (int d = 0; d < 9; ++d)
            if (pos[d]) digits |= 1u << d;
        if (bitCount(digits) <= n) continue;
        const bool found = forEachCombo(digits, n, [&](unsigned m) {
            unsigned where = 0;
            for (int d = 0; d < 9; ++d)
                if (m & (1u << d)) where |= pos[d];
            if (bitCount(where) != n) return false;
            bool progress = false;
            for (int i = 0; i < 9; ++i)
                if (where & (1u << i)) progress |= eliminate(cells[i], kAllDigits & ~m);
            if (progress) proveAll(u, cells, where, m);
            return progress;
        });
        if (found) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Fish, wings and coloring
// ---------------------------------------------------------------------------

bool Marks::fish(int n) {
    unsigned linePos[18][9];
    for (int line = 0; line < 18; ++line) allPositions(line, linePos[line]);
    for (int d = 0; d < 9; ++d) {
        for (int byColumns = 0; byColumns < 2; ++byColumns) {
            unsigned cross[9], eligible = 0;
            for (int line = 0; line < 9; ++line) {
                cross[line] = linePos[byColumns * 9 + line][d];
                const int k = bitCount(cross[line]);
                if (k >= 2 && k <= n) eligible |= 1u << line;
            }
            const bool found = forEachCombo(eligible, n, [&](unsigned lines) {
                unsigned covered = 0;
                for (int line = 0; line < 9; ++line)
                    if (lines & (1u << line)) covered |= cross[line];
                if (bitCount(covered) != n) return false;
                bool progress = false;
                for (int line = 0; line < 9; ++line) {
                    if (lines & (1u << line)) continue;
                    for (int x = 0; x < 9; ++x) {
                        if (!(covered & (1u << x))) continue;
                        const int c = byColumns ? x * 9 + line : line * 9 + x;
                        progress |= eliminate(c, 1u << d);
                    }
                }
                if (progress && record_) {
                    note(-1, d + 1);
                    for (int line = 0; line < 9; ++line)
                        if (lines & (1u << line)) look(byColumns * 9 + line);
                    for (int x = 0; x < 9; ++x)
                        if (covered & (1u << x)) look((1 - byColumns) * 9 + x);
                    for (int line = 0; line < 9; ++line)
                        for (int x = 0; x < 9; ++x)
                            if ((lines & (1u << line)) && (cross[line] & (1u << x))) {
                                prove(byColumns ? x * 9 + line : line * 9 + x);
                                use(byColumns ? x * 9 + line : line * 9 + x, 1u << d);
                            }
                }
                return progress;
            });
            if (found) return true;
        }
    }
    return false;
}

bool Marks::xyWing() {
    for (int p = 0; p < kCells; ++p) {
        const unsigned pivot = cand_[p];
        if (bitCount(pivot) != 2) continue;
        for (int q1 : tab().peers[p]) {
            const unsigned a = cand_[q1];
            if (bitCount(a) != 2 || bitCount(a & pivot) != 1) continue;
            const unsigned z = a & ~pivot;
            const unsigned want = (pivot & ~a) | z;
            for (int q2 : tab().peers[p]) {
                if (q2 == q1 || cand_[q2] != want) continue;
                bool progress = false;
                for (int c = 0; c < kCells; ++c)
                    if (c != q1 && c != q2 && sees(c, q1) && sees(c, q2))
                        progress |= eliminate(c, z);
                if (progress) return proveWing(p, q1, q2, z);
            }
        }
    }
    return false;
}

bool Marks::xyzWing() {
    for (int p = 0; p < kCells; ++p) {
        const unsigned pivot = cand_[p];
        if (bitCount(pivot) != 3) continue;
        for (int q1 : tab().peers[p]) {
            const unsigned a = cand_[q1];
            if (bitCount(a) != 2 || (a & ~pivot)) continue;
            for (int q2 : tab().peers[p]) {
                const unsigned b = cand_[q2];
                if (q2 <= q1 || bitCount(b) != 2 || (b & ~pivot) || a == b) continue;
                const unsigned z = a & b;
                bool progress = false;
                for (int c = 0; c < kCells; ++c)
                    if (c != p && c != q1 && c != q2 && sees(c, p) && sees(c, q1) && sees(c, q2))
                        progress |= eliminate(c, z);
                if (progress) return proveWing(p, q1, q2, z);
            }
        }
    }
    return false;
}

bool Marks::coloring() {
    unsigned pos[kUnits][9];
    for (int u = 0; u < kUnits; ++u) allPositions(u, pos[u]);
    for (int d = 0; d < 9; ++d)
        if (coloringDigit(d, pos)) return true;
    return false;
}

// Simple coloring on one digit: the cells joined by conjugate pairs (the
// only two places for d in some unit) alternate between true and false.
bool Marks::coloringDigit(int d, const unsigned (&unitPos)[kUnits][9]) {
    const unsigned bit = 1u << d;
    static thread_local Links links;
    links.reset(kCells);
    for (int u = 0; u < kUnits; ++u) {
        const unsigned pos = unitPos[u][d];
        if (bitCount(pos) != 2) continue;
        links.join(tab().unitCells[u][lowDigit(pos)], tab().unitCells[u][highDigit(pos)]);
    }
    int color[kCells];
    std::fill(color, color + kCells, -1);
    for (int start = 0; start < kCells; ++start) {
        if (color[start] >= 0 || links.count[start] == 0) continue;
        int comp[kCells], size = 0;
        comp[size++] = start;
        color[start] = 0;
        for (int i = 0; i < size; ++i)
            for (int k = 0; k < links.count[comp[i]]; ++k) {
                const int o = links.to[comp[i]][k];
                if (color[o] >= 0) continue;
                color[o] = 1 - color[comp[i]];
                comp[size++] = o;
            }
        // Two cells of one colour that see each other: that colour is false.
        for (int i = 0; i < size; ++i)
            for (int j = i + 1; j < size; ++j) {
                if (color[comp[i]] != color[comp[j]] || !sees(comp[i], comp[j])) continue;
                const int wrong = color[comp[i]];
                for (int k = 0; k < size; ++k)
                    if (color[comp[k]] == wrong) eliminate(comp[k], bit);
                proveCluster(d, comp, size);
                return true;
            }
        // A cell outside the cluster that sees both colours cannot hold d.
        bool progress = false;
        for (int c = 0; c < kCells; ++c) {
            if (!(cand_[c] & bit) || color[c] >= 0) continue;
            bool seen[2] = {false, false};
            for (int k = 0; k < size; ++k)
                if (sees(c, comp[k])) seen[color[comp[k]]] = true;
            if (seen[0] && seen[1]) progress |= eliminate(c, bit);
        }
        if (progress) {
            proveCluster(d, comp, size);
            return true;
        }
        for (int k = 0; k < size; ++k) color[comp[k]] = 2;  // done with this cluster
    }
    return false;
}

// ---------------------------------------------------------------------------
// Chains
// ---------------------------------------------------------------------------

// Alternating inference chains. A candidate X is assumed false and the
// consequences followed breadth first: a false candidate makes its strong
// partners true (the other digit of a two-digit cell, the other place of d
// in a unit with two), a true one makes its weak partners false (the cell's
// other digits, d in every peer). Reaching a contradiction proves X;
// otherwise every candidate that sees X and was made false by the chain is
// eliminated, since it is false whether X is true or not. A person looks for
// the shortest chain first, so every candidate is tried and the one with the
// shortest conclusion wins; its length in links is the step's length.
bool Marks::chain() {
    buildStrongLinks();
    int best = 0, bestX = -1;
    for (int x = 0; x < kCells * 9; ++x) {
        if (!(cand_[x / 9] & (1u << (x % 9)))) continue;
        const int links = followChain(x, best ? best - 1 : kMaxChainLinks, false);
        if (links) {
            best = links;
            bestX = x;
        }
    }
    if (bestX < 0) return false;
    lastChainLinks_ = followChain(bestX, best, true);
    return true;
}

void Marks::buildStrongLinks() {
    strong_.reset(kCandidates);
    for (int c = 0; c < kCells; ++c)
        if (bitCount(cand_[c]) == 2)
            strong_.join(c * 9 + lowDigit(cand_[c]), c * 9 + highDigit(cand_[c]));
    unsigned unitPos[9];
    for (int u = 0; u < kUnits; ++u) {
        allPositions(u, unitPos);
        for (int d = 0; d < 9; ++d) {
            const unsigned pos = unitPos[d];
            if (bitCount(pos) != 2) continue;
            strong_.join(tab().unitCells[u][lowDigit(pos)] * 9 + d,
                         tab().unitCells[u][highDigit(pos)] * 9 + d);
        }
    }
}

// The chain from "x is false", at most maxLinks links long: the links of its
// shortest conclusion, 0 for none. With `apply` the conclusions of that
// length are carried out.
int Marks::followChain(int x, int maxLinks, bool apply) {
    // depth[n] for the node "candidate n is false", depth[kCandidates + n]
    // for "n is true"; 0 is unreached, otherwise links from x plus one.
    static thread_local std::uint8_t depth[2 * kCandidates];
    static thread_local int queue[2 * kCandidates];
    // parent[node]: the node it was reached from, for the cells of the chain.
    static thread_local std::int16_t parent[2 * kCandidates];
    std::fill(depth, depth + 2 * kCandidates, std::uint8_t(0));
    const int xc = x / 9, xd = x % 9;
    int head = 0, tail = 0;
    depth[x] = 1;
    parent[x] = static_cast<std::int16_t>(x);
    queue[tail++] = x;
    bool contradiction = false;
    int clash = -1;  // a node whose opposite was reached too
    auto reach = [&](int node, int from, int links) {
        if (depth[node]) return;
        depth[node] = static_cast<std::uint8_t>(links + 1);
        parent[node] = static_cast<std::int16_t>(from);
        const int opposite = node < kCandidates ? node + kCandidates : node - kCandidates;
        if (depth[opposite] && clash < 0) clash = node;
        contradiction |= depth[opposite] != 0;
        queue[tail++] = node;
    };
    // Proves the cells on the way from x to node and uses its candidates.
    auto proveWay = [&](int node) {
        for (int n = node;; n = parent[n]) {
            prove((n % kCandidates) / 9);
            use((n % kCandidates) / 9, 1u << (n % 9));
            if (n == x) break;
        }
    };
    // An eliminable candidate: it sees x (or shares its cell) and the chain
    // made it false.
    auto eliminable = [&](int n) {
        const int c = n / 9, d = n % 9;
        return n != x && (cand_[c] & (1u << d)) && depth[n] &&
               (c == xc ? true : d == xd && sees(c, xc));
    };
    int links = 0;
    while (head < tail && links < maxLinks) {
        const int levelEnd = tail;
        ++links;
        for (; head < levelEnd; ++head) {
            const int n = queue[head];
            if (n < kCandidates) {
                for (int k = 0; k < strong_.count[n]; ++k) reach(kCandidates + strong_.to[n][k], n, links);
                continue;
            }
            const int t = n - kCandidates, tc = t / 9, td = t % 9;
            for (unsigned m = cand_[tc] & ~(1u << td); m; m &= m - 1) reach(tc * 9 + lowDigit(m), n, links);
            for (int p : tab().peers[tc])
                if (cand_[p] & (1u << td)) reach(p * 9 + td, n, links);
        }
        bool found = contradiction;
        for (int i = levelEnd; i < tail && !found; ++i) found = queue[i] < kCandidates && eliminable(queue[i]);
        if (!found) continue;
        if (!apply) return links;
        note(-1, xd + 1);
        prove(xc);  // the chain's first cell comes first
        if (contradiction) {
            if (record_) {
                proveWay(clash);
                proveWay(clash < kCandidates ? clash + kCandidates : clash - kCandidates);
            }
            place(xc, xd);
            return links;
        }
        for (int i = levelEnd; i < tail; ++i) {
            if (queue[i] >= kCandidates || !eliminable(queue[i])) continue;
            if (record_) proveWay(queue[i]);
            eliminate(queue[i] / 9, 1u << (queue[i] % 9));
        }
        return links;
    }
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Grading
// ---------------------------------------------------------------------------

bool nextStep(const Grid& g, const RuledOut& ruledOut, Step& step, Technique limit) {
    step = Step{};
    Marks marks(g);
    if (!marks.valid() || marks.open() == 0) return false;
    marks.ruleOut(ruledOut);
    if (marks.stuckCell()) return false;
    marks.record(&step);
    for (int t = 0; t <= static_cast<int>(limit); ++t) {
        if (!marks.apply(static_cast<Technique>(t))) continue;
        step.technique = static_cast<Technique>(t);
        return true;
    }
    step = Step{};
    return false;
}

Grade grade(const Grid& g, Technique limit, const Grid* solution) {
    Grade result;
    Marks marks(g);
    if (!marks.valid()) {
        result.hardest = Technique::Trial;
        return result;
    }
    while (marks.open() > 0) {
        bool progress = false;
        if (!marks.stuckCell()) {
            for (int t = 0; t <= static_cast<int>(limit) && !progress; ++t) {
                if (!marks.apply(static_cast<Technique>(t))) continue;
                progress = true;
                if (solution && !marks.agreesWith(*solution)) result.lostSolution = true;
                ++result.uses[t];
                if (static_cast<Technique>(t) == Technique::Chain) {
                    result.longestChain = std::max(result.longestChain, marks.lastChainLinks());
                    result.chainLinks += marks.lastChainLinks();
                }
                result.hardest = std::max(result.hardest, static_cast<Technique>(t));
            }
        }
        if (!progress) {
            result.hardest = Technique::Trial;
            ++result.uses[static_cast<int>(Technique::Trial)];
            result.cells = marks.cells();
            return result;
        }
    }
    result.solved = true;
    result.cells = marks.cells();
    return result;
}

}  // namespace sudoku
