// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a game file built field by field from the layout (version 3,
// and versions 1 and 2 from a history in their own form), apart from the
// game's own writer, and a way to read bytes through the game's reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "playerdata/file_bytes.h"
#include "sudoku/legacy_history.h"
#include "sudoku/saved_game.h"
#include "sudoku/saved_game_file.h"

namespace gamebytes {

constexpr std::size_t kCellsOffset = 97;  // the first cell's digit

inline std::string byte(int v) { return std::string(1, static_cast<char>(v)); }

inline std::string u16(int v) { return byte(v >> 8) + byte(v & 0xFF); }

inline std::string header(const SavedGame& g, int version = 3, std::uint32_t magic = kSavedGameMagic) {
    return filebytes::u32(magic) + byte(version) + byte(g.difficulty) +
           filebytes::u32(static_cast<std::uint32_t>(g.puzzleIndex)) + filebytes::u32(g.playTime) +
           byte(g.cursor < 0 ? 255 : g.cursor) + byte(g.pencilCursor ? 1 : 0);
}

// A cell's digit, mark count and marks.
inline std::string content(const Cell& c) {
    std::string b = byte(c.digit) + byte(c.markCount);
    for (int k = 0; k < c.markCount; ++k) b += byte(c.marks[k]);
    return b;
}

// The givens, then every cell's content.
inline std::string cells(const SavedGame& g) {
    std::string b;
    for (const Cell& c : g.cells) b += byte(c.given);
    for (const Cell& c : g.cells) b += content(c);
    return b;
}

inline std::string hints(const SavedGame& g) {
    std::string b = filebytes::u32(g.hintsUsed);
    for (std::uint16_t bits : g.ruledOut) b += u16(bits);
    return b;
}

inline std::string move(const Move& m) {
    std::string b = byte(static_cast<int>(m.changes.size()));
    for (const CellChange& c : m.changes) b += byte(c.cell) + content(c.before) + content(c.after);
    return b;
}

inline std::string history(const History& h) {
    std::string b = filebytes::u32(static_cast<std::uint32_t>(h.moves.size())) +
                    filebytes::u32(static_cast<std::uint32_t>(h.done));
    for (const Move& m : h.moves) b += move(m);
    return b;
}

// Version 3, the one the game writes.
inline std::string gameBytes(const SavedGame& g) { return header(g) + cells(g) + hints(g) + history(g.history); }

// ---- versions 1 and 2 ----

inline std::string undo(const LegacyHistory& h) {
    std::string b = filebytes::u32(static_cast<std::uint32_t>(h.undo.size()));
    for (const SavedUndo& u : h.undo) {
        b += byte(u.kind) + byte(u.cell) + byte(u.value);
        if (u.kind == SavedUndo::SetDigit) {
            b += byte(u.markCount);
            for (int k = 0; k < u.markCount; ++k) b += byte(u.marks[k]);
        }
    }
    return b;
}

inline std::string redo(const LegacyHistory& h) {
    std::string b = filebytes::u32(static_cast<std::uint32_t>(h.redo.size()));
    for (const SavedRedo& r : h.redo) b += byte(r.kind) + byte(r.cell) + byte(r.digit) + byte(r.joined ? 1 : 0);
    return b;
}

inline std::string joined(const LegacyHistory& h) {
    std::string b;
    for (const SavedUndo& u : h.undo) b += byte(u.joined ? 1 : 0);
    return b;
}

// The cells of `g` (its own history left out) with the older history `h`:
// version 2 holds everything, version 1 ends after the undo entries.
inline std::string version2Bytes(const SavedGame& g, const LegacyHistory& h) {
    return header(g, 2) + cells(g) + undo(h) + redo(h) + hints(g) + joined(h);
}

inline std::string version1Bytes(const SavedGame& g, const LegacyHistory& h) {
    return header(g, 1) + cells(g) + undo(h);
}

// ---- through the game's reader and writer ----

// Runs the game's reader over `bytes`.
inline GameFileStatus readBytes(const std::string& bytes, SavedGame& game) {
    std::FILE* f = std::tmpfile();
    if (!f) return GameFileStatus::Empty;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    const GameFileStatus status = readSavedGame(f, game);
    std::fclose(f);
    return status;
}

// What the game's writer makes of `game`.
inline std::string writtenBytes(const SavedGame& game) {
    std::FILE* f = std::tmpfile();
    if (!f) return std::string();
    writeSavedGame(f, game);
    std::string bytes(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    const std::size_t got = std::fread(&bytes[0], 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(got);
    return bytes;
}

}  // namespace gamebytes
