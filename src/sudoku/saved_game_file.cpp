// SPDX-License-Identifier: GPL-3.0-or-later
// The reader and writer of a player's game file.
#include "sudoku/saved_game_file.h"

#include <algorithm>

#include "playerdata/records.h"
#include "sudoku/legacy_history.h"

namespace {

// Reads fields strictly: once a read comes up short, every later read fails too.
class FieldReader {
public:
    // The stream is borrowed: the reader neither closes nor rewinds it.
    explicit FieldReader(std::FILE* in) : in(in) {}

    // Once `ok` is false the stream is no longer touched and v becomes 0, so a caller may chain
    // several reads with || and test them once.
    bool byte(std::uint8_t& v) {
        const int c = ok ? std::fgetc(in) : EOF;
        ok = c != EOF;
        v = ok ? static_cast<std::uint8_t>(c) : 0;
        return ok;
    }
    bool u32(std::uint32_t& v) {
        unsigned char b[4];
        ok = ok && std::fread(b, 1, 4, in) == 4;
        // The first byte is the highest: 56 D5 A7 E3 gives 0x56D5A7E3. Widening each byte before
        // the shift keeps a first byte of 0x80 or more out of the sign bit of an int.
        v = ok ? (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3] : 0;
        return ok;
    }
    bool u16(std::uint16_t& v) {
        unsigned char b[2];
        ok = ok && std::fread(b, 1, 2, in) == 2;
        v = ok ? static_cast<std::uint16_t>((b[0] << 8) | b[1]) : 0;
        return ok;
    }
    // Reads a count byte and that many bytes into `values`; false on a short
    // read or a count above `max` (nothing then fits the field).
    bool counted(std::uint8_t& count, std::uint8_t* values, int max) {
        if (!byte(count)) return false;
        // Tested before the loop, so `values` needs room for `max` bytes only. `tooMany` tells the
        // caller that the false result means a bad value and not a short file.
        if (count > max) {
            tooMany = true;
            return false;
        }
        for (int k = 0; k < count; ++k)
            if (!byte(values[k])) return false;
        return true;
    }
    // Consumes a byte if there is one, so it can only be asked once, after the last field.
    bool atEnd() { return std::fgetc(in) == EOF; }

    bool tooMany = false;  // a count out of range stopped the reading

private:
    std::FILE* in;
    bool ok = true;
};

void writeByte(std::FILE* out, int v) { std::fputc(v, out); }

void writeU16(std::FILE* out, std::uint16_t v) {
    writeByte(out, v >> 8);
    writeByte(out, v & 0xFF);
}

void writeCounted(std::FILE* out, std::uint8_t count, const std::uint8_t* values) {
    writeByte(out, count);
    std::fwrite(values, 1, count, out);
}

// Reads the first 16 bytes. The magic is judged before the version, so another kind of file is
// Foreign whatever its fifth byte holds. `version` goes back to the caller, which picks the layout
// of the rest by it.
GameFileStatus readHeader(FieldReader& r, SavedGame& g, std::uint8_t& version) {
    std::uint32_t magic = 0, index = 0, time = 0;
    std::uint8_t difficulty = 0, cursor = 0, mode = 0;
    if (!r.u32(magic)) return GameFileStatus::Truncated;
    if (magic != kSavedGameMagic) return GameFileStatus::Foreign;
    if (!r.byte(version)) return GameFileStatus::Truncated;
    if (version > kSavedGameVersion) return GameFileStatus::NewerVersion;
    if (version < kSavedGameFirstVersion) return GameFileStatus::WrongVersion;
    if (!r.byte(difficulty) || !r.u32(index) || !r.u32(time) || !r.byte(cursor) || !r.byte(mode))
        return GameFileStatus::Truncated;
    // The mode must be checked while it is still a byte: the comparison with 1 below would turn a
    // mode of 2 into a plain digit cursor, and no later check could notice.
    if (mode > 1 || (cursor >= SavedGame::kCells && cursor != kSavedNoCursor)) return GameFileStatus::OutOfRange;
    g.difficulty = difficulty;
    // A negative index, like a difficulty above 3, is left for the range check.
    g.puzzleIndex = static_cast<std::int32_t>(index);
    g.playTime = time;
    // 255 in the file stands for -1 in the game, as a byte cannot hold a negative cell.
    g.cursor = cursor == kSavedNoCursor ? SavedGame::kNoCursor : cursor;
    g.pencilCursor = mode == 1;
    return GameFileStatus::Ok;
}

// Only the mark count is bounded here. A digit of 12 or a mark of 0 is read as it stands and
// refused later by the checks on the whole game or its history.
GameFileStatus readContent(FieldReader& r, Cell& c) {
    if (!r.byte(c.digit) || !r.counted(c.markCount, c.marks.data(), Cell::kMaxMarks))
        return r.tooMany ? GameFileStatus::OutOfRange : GameFileStatus::Truncated;
    return GameFileStatus::Ok;
}

GameFileStatus readCells(FieldReader& r, SavedGame& g) {
    // Two passes, because the file holds all 81 givens before the first cell's digit and marks.
    for (Cell& c : g.cells)
        if (!r.byte(c.given)) return GameFileStatus::Truncated;
    for (Cell& c : g.cells) {
        const GameFileStatus s = readContent(r, c);
        if (s != GameFileStatus::Ok) return s;
    }
    return GameFileStatus::Ok;
}

GameFileStatus readUndo(FieldReader& r, LegacyHistory& g) {
    std::uint32_t count = 0;
    if (!r.u32(count)) return GameFileStatus::Truncated;
    // The count is checked before anything is reserved, so no length in a
    // damaged file can ask for more memory than the bound allows.
    if (count > SavedGame::kMaxUndo) return GameFileStatus::OutOfRange;
    g.undo.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        SavedUndo u;
        if (!r.byte(u.kind) || !r.byte(u.cell) || !r.byte(u.value)) return GameFileStatus::Truncated;
        // Only this kind is followed by marks in the file. Reading a count for another kind would
        // take the next entry's first byte and shift everything after it.
        if (u.kind == SavedUndo::SetDigit && !r.counted(u.markCount, u.marks.data(), SavedUndo::kMaxMarks))
            return r.tooMany ? GameFileStatus::OutOfRange : GameFileStatus::Truncated;
        g.undo.push_back(u);
    }
    return GameFileStatus::Ok;
}

GameFileStatus readRedo(FieldReader& r, LegacyHistory& g) {
    std::uint32_t count = 0;
    if (!r.u32(count)) return GameFileStatus::Truncated;
    // Checked before reserving, as the undo count is.
    if (count > SavedGame::kMaxUndo) return GameFileStatus::OutOfRange;
    g.redo.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        SavedRedo step;
        std::uint8_t joined = 0;
        if (!r.byte(step.kind) || !r.byte(step.cell) || !r.byte(step.digit) || !r.byte(joined))
            return GameFileStatus::Truncated;
        // Refused here because the bool below cannot keep the difference between 0 and, say, 7.
        if (joined > 1) return GameFileStatus::OutOfRange;
        step.joined = joined == 1;
        g.redo.push_back(step);
    }
    return GameFileStatus::Ok;
}

GameFileStatus readHints(FieldReader& r, SavedGame& g) {
    if (!r.u32(g.hintsUsed)) return GameFileStatus::Truncated;
    // There is no count in the file: the 81 entries of the array fix how much is read. Bits above
    // 0x1FF are left for checkRuledOut.
    for (std::uint16_t& bits : g.ruledOut)
        if (!r.u16(bits)) return GameFileStatus::Truncated;
    return GameFileStatus::Ok;
}

// The flags have no count of their own; there is one per undo entry, so readUndo must have filled
// g.undo before this runs.
GameFileStatus readJoined(FieldReader& r, LegacyHistory& g) {
    for (SavedUndo& u : g.undo) {
        std::uint8_t joined = 0;
        if (!r.byte(joined)) return GameFileStatus::Truncated;
        if (joined > 1) return GameFileStatus::OutOfRange;
        u.joined = joined == 1;
    }
    return GameFileStatus::Ok;
}

GameFileStatus statusOf(GameProblem problem) {
    switch (problem) {
        case GameProblem::None:
            return GameFileStatus::Ok;
        case GameProblem::OutOfRange:
            return GameFileStatus::OutOfRange;
        case GameProblem::Contradiction:
            return GameFileStatus::Contradiction;
        case GameProblem::Solved:
            return GameFileStatus::Solved;
    }
    // Reached only by a value that is none of the enumerators; it is then treated as damage.
    return GameFileStatus::OutOfRange;
}

GameFileStatus readMove(FieldReader& r, Move& move) {
    std::uint8_t count = 0;
    if (!r.byte(count)) return GameFileStatus::Truncated;
    // A move that changes nothing is refused, and so is one with more changes than the board has
    // cells. This also bounds the resize below.
    if (count == 0 || count > SavedGame::kCells) return GameFileStatus::OutOfRange;
    move.changes.resize(count);
    for (CellChange& c : move.changes) {
        if (!r.byte(c.cell)) return GameFileStatus::Truncated;
        GameFileStatus s = readContent(r, c.before);
        if (s == GameFileStatus::Ok) s = readContent(r, c.after);
        if (s != GameFileStatus::Ok) return s;
    }
    return GameFileStatus::Ok;
}

GameFileStatus readMoves(FieldReader& r, SavedGame& g) {
    std::uint32_t count = 0, done = 0;
    if (!r.u32(count) || !r.u32(done)) return GameFileStatus::Truncated;
    // Checked before anything is reserved, as the older counts are.
    if (done > count || done > SavedGame::kMaxUndo || count - done > SavedGame::kMaxUndo)
        return GameFileStatus::OutOfRange;
    g.history.moves.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        Move move;
        const GameFileStatus s = readMove(r, move);
        if (s != GameFileStatus::Ok) return s;
        g.history.moves.push_back(std::move(move));
    }
    // Moves before this index are done and the rest wait to be redone, so the value is the
    // position in the list just read.
    g.history.done = done;
    return GameFileStatus::Ok;
}

// Versions 1 and 2: the undo entries, and in version 2 the steps to redo,
// the hints and which entries are joined; the entries become moves.
GameFileStatus readLegacy(FieldReader& r, SavedGame& g, std::uint8_t version) {
    LegacyHistory legacy;
    GameFileStatus s = readUndo(r, legacy);
    // The calls follow the order of the file, which is why the joined flags of the undo entries
    // come last, after the redo steps and the hints. A version 1 file has none of these, and the
    // hint fields keep the zeros that readSavedGame set.
    if (s == GameFileStatus::Ok && version >= 2) s = readRedo(r, legacy);
    if (s == GameFileStatus::Ok && version >= 2) s = readHints(r, g);
    if (s == GameFileStatus::Ok && version >= 2) s = readJoined(r, legacy);
    if (s != GameFileStatus::Ok) return s;
    // The old entries are turned into moves only after they passed this check. Both calls look at
    // g as well, so its cells must have been read already.
    const GameProblem problem = checkLegacyHistory(legacy, g);
    if (problem != GameProblem::None) return statusOf(problem);
    g.history = historyOf(legacy, g);
    return GameFileStatus::Ok;
}

// Files hold each cell's marks in the order they were typed (the older
// ones) or in rising order; the game keeps them in rising order.
void sortMarks(SavedGame& g) {
    // Relies on the mark counts having been bounded by `counted` while reading, since each sort
    // goes by its cell's count.
    for (Cell& c : g.cells) c.sortMarks();
    for (Move& m : g.history.moves)
        for (CellChange& c : m.changes) {
            c.before.sortMarks();
            c.after.sortMarks();
        }
}

// The counterpart of readContent. The given is left out: the board writes its givens in a block of
// their own, and a move never touches a given cell.
void writeContent(std::FILE* out, const Cell& c) {
    writeByte(out, c.digit);
    writeCounted(out, c.markCount, c.marks.data());
}

// Taking the smaller value before subtracting keeps `first` from wrapping: with 20 done moves it
// is 0. With 100005 done and 3 to redo, `first` is 5 and `last` is 100008, so 100003 moves are
// written.
void writeMoves(std::FILE* out, const History& h) {
    // The newest kMaxUndo done moves and the next kMaxUndo undone ones.
    const std::size_t first = h.done - std::min<std::size_t>(h.done, SavedGame::kMaxUndo);
    const std::size_t last = h.done + std::min<std::size_t>(h.redoable(), SavedGame::kMaxUndo);
    writeU32(out, static_cast<std::uint32_t>(last - first));
    // Counted from `first`, not from the start of the history: in the example above 100000 is
    // written, which matches the shortened list a reader will see.
    writeU32(out, static_cast<std::uint32_t>(h.done - first));
    for (std::size_t i = first; i < last; ++i) {
        const Move& m = h.moves[i];
        writeByte(out, static_cast<int>(m.changes.size()));
        for (const CellChange& c : m.changes) {
            writeByte(out, c.cell);
            writeContent(out, c.before);
            writeContent(out, c.after);
        }
    }
}

}  // namespace

GameFileStatus readSavedGame(std::FILE* in, SavedGame& game) {
    // Clears whatever the caller passed in. The readers append moves and leave some fields alone
    // for older versions, so old contents would otherwise mix with the file's.
    game = SavedGame();
    FieldReader r(in);
    std::uint8_t first = 0;
    if (!r.byte(first)) return GameFileStatus::Empty;
    // The byte was read only to tell an empty file from a cut one. It goes back so that readHeader
    // finds the magic whole; one byte of push-back is what the C library guarantees.
    std::ungetc(first, in);
    std::uint8_t version = 0;
    GameFileStatus s = readHeader(r, game, version);
    // Each step runs only if all before it succeeded, as it starts where the last one stopped.
    // Version 3 has the hints ahead of the moves.
    if (s == GameFileStatus::Ok) s = readCells(r, game);
    if (s == GameFileStatus::Ok && version >= 3) s = readHints(r, game);
    if (s == GameFileStatus::Ok && version >= 3) s = readMoves(r, game);
    if (s == GameFileStatus::Ok && version < 3) s = readLegacy(r, game, version);
    if (s != GameFileStatus::Ok) return s;
    // Asked before the values are checked, so a file with both extra bytes and a contradiction is
    // reported as TrailingBytes.
    if (!r.atEnd()) return GameFileStatus::TrailingBytes;
    sortMarks(game);
    // A solved board comes back as Solved and not Ok, so callers must treat it as a file without a
    // usable game.
    return statusOf(checkSavedGame(game));
}

// The order of the fields must match readHeader, readCells, readHints and readMoves exactly, since
// nothing in the file names them. The game is written without being checked, and a failed write
// shows only in the stream's error state.
void writeSavedGame(std::FILE* out, const SavedGame& game) {
    writeU32(out, kSavedGameMagic);
    writeByte(out, kSavedGameVersion);
    writeByte(out, game.difficulty);
    writeU32(out, static_cast<std::uint32_t>(game.puzzleIndex));
    writeU32(out, game.playTime);
    writeByte(out, game.cursor == SavedGame::kNoCursor ? kSavedNoCursor : game.cursor);
    writeByte(out, game.pencilCursor ? 1 : 0);
    for (const Cell& c : game.cells) writeByte(out, c.given);
    for (const Cell& c : game.cells) writeContent(out, c);
    writeU32(out, game.hintsUsed);
    for (std::uint16_t bits : game.ruledOut) writeU16(out, bits);
    writeMoves(out, game.history);
}

// Each text is a string literal, so the caller must not free it. It starts with a verb, to follow
// the name of the file in a sentence.
const char* describeGameFileStatus(GameFileStatus status) {
    switch (status) {
        case GameFileStatus::Ok:
            return "is a game in progress";
        case GameFileStatus::Empty:
            return "is empty";
        case GameFileStatus::Foreign:
            return "is not a game file";
        case GameFileStatus::WrongVersion:
            return "has a version this game does not know";
        case GameFileStatus::NewerVersion:
            return "is from a newer version of the game";
        case GameFileStatus::Truncated:
            return "is cut short";
        case GameFileStatus::OutOfRange:
            return "holds values out of range";
        case GameFileStatus::Contradiction:
            return "holds digits that contradict its puzzle";
        case GameFileStatus::Solved:
            return "holds a solved puzzle";
        case GameFileStatus::TrailingBytes:
            return "has bytes after its end";
    }
    return "is damaged";
}
