// The bytes of a game file built field by field from the layout (the newest
// version and the first), apart from the game's own writer, and a way to read
// bytes through the game's reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "playerdata/file_bytes.h"
#include "sudoku/saved_game.h"
#include "sudoku/saved_game_file.h"

namespace gamebytes {

constexpr std::size_t kCellsOffset = 97;    // the first cell's digit
constexpr std::size_t kHeaderAndGivens = 97;

inline std::string byte(int v) { return std::string(1, static_cast<char>(v)); }

inline std::string header(const SavedGame& g, std::uint32_t magic = kSavedGameMagic, int version = 2) {
    return filebytes::u32(magic) + byte(version) + byte(g.difficulty) +
           filebytes::u32(static_cast<std::uint32_t>(g.puzzleIndex)) + filebytes::u32(g.playTime) +
           byte(g.cursor < 0 ? 255 : g.cursor) + byte(g.pencilCursor ? 1 : 0);
}

inline std::string cells(const SavedGame& g) {
    std::string b;
    for (const SavedCell& c : g.cells) b += byte(c.given);
    for (const SavedCell& c : g.cells) {
        b += byte(c.digit) + byte(c.markCount);
        for (int k = 0; k < c.markCount; ++k) b += byte(c.marks[k]);
    }
    return b;
}

inline std::string undo(const SavedGame& g) {
    std::string b = filebytes::u32(static_cast<std::uint32_t>(g.undo.size()));
    for (const SavedUndo& u : g.undo) {
        b += byte(u.kind) + byte(u.cell) + byte(u.value);
        if (u.kind == SavedUndo::SetDigit) {
            b += byte(u.markCount);
            for (int k = 0; k < u.markCount; ++k) b += byte(u.marks[k]);
        }
    }
    return b;
}

inline std::string u16(int v) { return byte(v >> 8) + byte(v & 0xFF); }

// What version 2 adds after the undo entries.
inline std::string redo(const SavedGame& g) {
    std::string b = filebytes::u32(static_cast<std::uint32_t>(g.redo.size()));
    for (const SavedRedo& r : g.redo) b += byte(r.kind) + byte(r.cell) + byte(r.digit) + byte(r.joined ? 1 : 0);
    return b;
}

inline std::string hints(const SavedGame& g) {
    std::string b = filebytes::u32(g.hintsUsed);
    for (std::uint16_t bits : g.ruledOut) b += u16(bits);
    return b;
}

inline std::string joined(const SavedGame& g) {
    std::string b;
    for (const SavedUndo& u : g.undo) b += byte(u.joined ? 1 : 0);
    return b;
}

inline std::string gameBytes(const SavedGame& g) {
    return header(g) + cells(g) + undo(g) + redo(g) + hints(g) + joined(g);
}

// The file as the game wrote it before version 2: it ends after the undo
// entries (whatever `g` holds to redo, of hints or of joined entries is not
// in it).
inline std::string version1Bytes(const SavedGame& g) { return header(g, kSavedGameMagic, 1) + cells(g) + undo(g); }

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
